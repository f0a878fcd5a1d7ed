suite_fuzz(NAME profilelist SOURCE ${SUITE_ROOT}/fuzz/profilelist.cpp LIBS classic_app stats_app)
