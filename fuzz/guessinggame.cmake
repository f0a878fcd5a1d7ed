suite_fuzz(NAME guessinggame SOURCE ${SUITE_ROOT}/fuzz/guessinggame.cpp LIBS stats_modules_devices)
