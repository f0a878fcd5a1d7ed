# The sequences window at 1920 x 1080: a graph-area redraw with three sequences to index 2000 and
# the visible table cells, one phase-animation tick at the last index 20 000 (what it adds) and
# the whole phase picture, each beside one QPainter polyline through the same points and a bare copy
# of the picture (goal under 16 ms).
suite_bench(NAME sequencewindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/sequencewindow.cpp LIBS graphing_modules_sequences Qt6::Gui)
