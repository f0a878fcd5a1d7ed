# Building, summarising and sorting a data set of 1 000 000 cases of 10 variables.
suite_bench(NAME dataset SOURCES ${SUITE_ROOT}/bench/dataset.cpp LIBS stats_data)
