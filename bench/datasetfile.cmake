# Saving and opening a data-set file of 1 000 000 cases of 10 variables, against the raw bytes.
suite_bench(NAME datasetfile SOURCES ${SUITE_ROOT}/bench/datasetfile.cpp LIBS stats_data)
