# The combinatorics window's trees (one animation step and a show-everything redraw of the largest
# tree it draws, against a plain copy of that picture) and its tables to n = 100 with the Tables
# page's texts (against filling the factorial table alone), each pair in the same run.
suite_bench(NAME combinatorics SOURCES ${SUITE_ROOT}/bench/combinatorics.cpp LIBS stats_modules_experiments)
