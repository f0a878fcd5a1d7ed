suite_fuzz(NAME games_efg SOURCE ${SUITE_ROOT}/fuzz/games_efg.cpp LIBS stats_modules_games)
