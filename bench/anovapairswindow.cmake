# The one-way analysis of variance window on 1000 classes of 101 cases (499500 pairs, the first 4950
# listed on its Post Hoc page) against the same window on 100 classes.
suite_bench(NAME anovapairswindow SOURCES ${SUITE_ROOT}/bench/anovapairswindow.cpp LIBS stats_analysis_ui)
