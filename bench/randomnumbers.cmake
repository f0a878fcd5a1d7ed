# The random-numbers window's experiments: 10 000 experiments of 10 integers with the formulas
# "count(v=6)" and "mean(v)" (goal under 100 ms) against the same draws without formulas.
suite_bench(NAME randomnumbers SOURCES ${SUITE_ROOT}/bench/randomnumbers.cpp LIBS stats_modules_devices)
