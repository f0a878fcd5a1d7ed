suite_fuzz(NAME sheetimport SOURCE ${SUITE_ROOT}/fuzz/sheetimport.cpp LIBS stats_data)
