# The tree of a 100 x 100 two-way table, the table a contingency table of many classes lends to
# the table-and-tree window (build, fill and lay out; goal under 50 ms), against the same steps
# for the 20 x 20 table, the largest whose tree is still drawn.
suite_bench(NAME tabletree SOURCES ${SUITE_ROOT}/bench/tabletree.cpp LIBS stats_analysis)
