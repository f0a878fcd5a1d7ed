suite_fuzz(NAME statsformula SOURCE ${SUITE_ROOT}/fuzz/statsformula.cpp LIBS stats_formula)
