suite_fuzz(NAME webanswers SOURCE ${SUITE_ROOT}/fuzz/webanswers.cpp LIBS stats_survey)
