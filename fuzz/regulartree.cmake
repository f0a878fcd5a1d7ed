suite_fuzz(NAME regulartree SOURCE ${SUITE_ROOT}/fuzz/regulartree.cpp LIBS stats_modules_trees)
