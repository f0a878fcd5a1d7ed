suite_fuzz(NAME textimport SOURCE ${SUITE_ROOT}/fuzz/textimport.cpp LIBS stats_data)
