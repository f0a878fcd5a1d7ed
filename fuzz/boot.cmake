suite_fuzz(NAME boot SOURCE ${SUITE_ROOT}/fuzz/boot.cpp LIBS stats_modules_resampling)
