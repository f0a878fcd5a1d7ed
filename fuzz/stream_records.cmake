suite_fuzz(NAME stream_records SOURCE ${SUITE_ROOT}/fuzz/stream_records.cpp LIBS stats_data)
