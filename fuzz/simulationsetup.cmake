suite_fuzz(NAME simulationsetup SOURCE ${SUITE_ROOT}/fuzz/simulationsetup.cpp LIBS stats_app)
