# The contingency-table window on 20 000 cases of two labels variables of 100 classes, the
# largest table it takes (10 000 cells): count, lay out and show (goal under 500 ms), against the
# same for two variables of 10 classes.
suite_bench(NAME contingencywindow SOURCES ${SUITE_ROOT}/bench/contingencywindow.cpp LIBS stats_analysis_ui)
