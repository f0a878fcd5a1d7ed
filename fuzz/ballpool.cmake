suite_fuzz(NAME ballpool SOURCE ${SUITE_ROOT}/fuzz/ballpool.cpp LIBS stats_modules_devices)
