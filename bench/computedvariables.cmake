# Computed variables over 1 000 000 cases: the formula dialog's evaluation of 2*[x]+1 into a
# variable and a formula-list DELETE of half the cases (goal under 200 ms each), against plain
# loops over the same case records.
suite_bench(NAME computedvariables SOURCES ${SUITE_ROOT}/bench/computedvariables.cpp LIBS stats_formula)
