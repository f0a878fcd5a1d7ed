# The recode dialog's rules over 1 000 000 cases, ten rules (goal under 100 ms), and "Transfer to
# labels" of 1 000 000 texts with 1000 distinct ones (goal under 1 s), each beside a plain loop
# over native arrays doing the same work.
suite_bench(NAME recoding SOURCES ${SUITE_ROOT}/bench/recoding.cpp LIBS stats_math)
