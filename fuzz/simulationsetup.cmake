suite_fuzz(NAME simulationsetup SOURCE ${SUITE_ROOT}/fuzz/simulationsetup.cpp LIBS classic_app stats_app)
