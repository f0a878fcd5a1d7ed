suite_fuzz(NAME graphing_lp_document SOURCE ${SUITE_ROOT}/fuzz/graphing_lp_document.cpp LIBS graphing_modules_lp)
