suite_fuzz(NAME decisiontree_dt SOURCE ${SUITE_ROOT}/fuzz/decisiontree_dt.cpp LIBS stats_modules_decisions)
