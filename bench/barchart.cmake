# Drawing a 50-class histogram with the normal curve and the mean and median markers into a
# 1920 x 1080 chart bitmap (goal under 10 ms), against plain QPainter calls that draw the same
# marks on an image of that size.
suite_bench(NAME barchart SOURCES ${CMAKE_CURRENT_LIST_DIR}/barchart.cpp LIBS stats_charts)
