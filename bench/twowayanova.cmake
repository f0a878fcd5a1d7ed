# The two-way analysis of variance over 1 000 000 cases in a 6 × 5 design (goal under 200 ms),
# beside a native reference of the same passes over the cases.
suite_bench(NAME twowayanova SOURCES ${SUITE_ROOT}/bench/twowayanova.cpp LIBS stats_analysis)
