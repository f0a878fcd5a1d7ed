suite_fuzz(NAME games_file SOURCE ${SUITE_ROOT}/fuzz/games_file.cpp LIBS stats_modules_games)
