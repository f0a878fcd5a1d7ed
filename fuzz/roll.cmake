suite_fuzz(NAME roll SOURCE ${SUITE_ROOT}/fuzz/roll.cpp LIBS stats_modules_resampling)
