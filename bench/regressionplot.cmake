# Redrawing the scatter plot of 100 000 points with the linear curve and its bands (goal under
# 100 ms), against the same points, line and bands drawn straight with QPainter from arrays.
suite_bench(NAME regressionplot SOURCES ${CMAKE_CURRENT_LIST_DIR}/regressionplot.cpp LIBS stats_analysis Qt6::Gui)
