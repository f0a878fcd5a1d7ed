# One node-drag step of a free tree of 1000 nodes (place, measure, draw the visible part into a
# 1920 x 1080 bitmap; goal under 16 ms), against the same lines and texts drawn with QPainter.
suite_bench(NAME freetree SOURCES ${SUITE_ROOT}/bench/freetree.cpp LIBS stats_modules_trees)
