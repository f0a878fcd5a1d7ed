suite_fuzz(NAME frequencygrid SOURCE ${SUITE_ROOT}/fuzz/frequencygrid.cpp LIBS stats_modules_grid)
