suite_fuzz(NAME graphing_functie SOURCE ${SUITE_ROOT}/fuzz/graphing_functie.cpp LIBS graphing_formula)
