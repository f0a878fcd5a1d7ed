# The pie chart window of a labels variable of 1000 labels (the most a count holds) against ten
# windows of 100 labels: the goal is a chart of many labels that takes no more than ten of a tenth.
suite_bench(NAME manylabelpie SOURCES ${CMAKE_CURRENT_LIST_DIR}/manylabelpie.cpp LIBS stats_charts_ui)
