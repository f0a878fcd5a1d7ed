suite_fuzz(NAME survey SOURCE ${SUITE_ROOT}/fuzz/survey.cpp LIBS stats_survey)
