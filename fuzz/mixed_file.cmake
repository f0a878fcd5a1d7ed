suite_fuzz(NAME mixed_file SOURCE ${SUITE_ROOT}/fuzz/mixed_file.cpp LIBS stats_modules_games)
