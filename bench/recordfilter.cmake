# The record filters over 1 000 000 cases: by value ("> 25", goal under 50 ms) and by the formula
# condition [x] > @mean([x]) (pre-pass and evaluation, goal under 150 ms), each against a plain
# loop over the same case records.
suite_bench(NAME recordfilter SOURCES ${SUITE_ROOT}/bench/recordfilter.cpp LIBS stats_formula stats_math)
