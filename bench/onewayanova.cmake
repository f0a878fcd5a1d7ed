# The one-way analysis of variance over 1 000 000 cases in 10 classes (goal under 500 ms), beside
# a native reference of the same sums and sorts, and Tabulon Classic's computation on the same data.
suite_bench(NAME onewayanova SOURCES ${SUITE_ROOT}/bench/onewayanova.cpp LIBS stats_analysis classic_analysis)
