suite_fuzz(NAME graphing_lp_model SOURCE ${SUITE_ROOT}/fuzz/graphing_lp_model.cpp LIBS graphing_modules_lp)
