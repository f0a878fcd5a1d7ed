# A redraw of the largest regular tree (243 outcomes) with its table into a 1920 x 1080 bitmap
# (goal under 16 ms), against the same lines, boxes and texts drawn straight with QPainter.
suite_bench(NAME regulartree SOURCES ${SUITE_ROOT}/bench/regulartree.cpp LIBS stats_modules_trees)
