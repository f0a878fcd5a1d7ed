# Opening the descriptive-statistics and the frequency-table window on 1 000 000 cases (goal
# under 300 ms each), against a plain sort-and-sum and a plain counting loop over the same values.
suite_bench(NAME chartwindows SOURCES ${CMAKE_CURRENT_LIST_DIR}/chartwindows.cpp LIBS stats_charts_ui)
