suite_fuzz(NAME namelist SOURCE ${SUITE_ROOT}/fuzz/namelist.cpp LIBS stats_modules_experiments)
