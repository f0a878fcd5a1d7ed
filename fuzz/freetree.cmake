suite_fuzz(NAME freetree SOURCE ${SUITE_ROOT}/fuzz/freetree.cpp LIBS stats_modules_trees)
