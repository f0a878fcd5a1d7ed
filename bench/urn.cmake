# Layout and drawing of the largest urn tree (200 nodes, node and branch labels, the table) into
# a 1920 x 1080 bitmap (goal under 16 ms), against the same lines, discs and texts drawn straight
# with QPainter.
suite_bench(NAME urn SOURCES ${SUITE_ROOT}/bench/urn.cpp LIBS stats_modules_trees)
