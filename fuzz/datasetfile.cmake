suite_fuzz(NAME datasetfile SOURCE ${SUITE_ROOT}/fuzz/datasetfile.cpp LIBS stats_data)
