suite_fuzz(NAME samplingexperiment SOURCE ${SUITE_ROOT}/fuzz/samplingexperiment.cpp LIBS stats_modules_sampling)
