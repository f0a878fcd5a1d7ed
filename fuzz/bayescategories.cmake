suite_fuzz(NAME bayescategories SOURCE ${SUITE_ROOT}/fuzz/bayescategories.cpp LIBS stats_modules_bayes)
