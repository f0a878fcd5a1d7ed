# Redrawing a line chart of 1000 points.
suite_bench(NAME chart SOURCES ${CMAKE_CURRENT_LIST_DIR}/chart.cpp LIBS platform_chart)
