# Opening the box plot and the pie chart window on 1 000 000 cases (goal under 300 ms each) and a
# resize of a grid of six pies (goal under 50 ms), against a plain sort, a plain counting loop and
# the chart layer drawing the same pies by itself.
suite_bench(NAME boxpiecharts SOURCES ${CMAKE_CURRENT_LIST_DIR}/boxpiecharts.cpp LIBS stats_charts_ui)
