# Another variable in the show-all window over 1 000 000 cases: all six panes recomputed and
# drawn (goal under 500 ms), against a plain sort and counting loop over the same values.
suite_bench(NAME showall SOURCES ${CMAKE_CURRENT_LIST_DIR}/showall.cpp LIBS stats_charts_ui)
