# The X-bar chart of 100 000 subgroups: building and drawing (goal under 300 ms) and a redraw
# after an edit (goal under 50 ms), against a plain loop over the same values drawn with QPainter.
suite_bench(NAME controlchart SOURCES ${CMAKE_CURRENT_LIST_DIR}/controlchart.cpp LIBS stats_charts_ui)
