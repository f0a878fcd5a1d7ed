suite_fuzz(NAME graphing_formula SOURCE ${SUITE_ROOT}/fuzz/graphing_formula.cpp LIBS graphing_formula)
