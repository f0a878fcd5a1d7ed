suite_fuzz(NAME formulascript SOURCE ${SUITE_ROOT}/fuzz/formulascript.cpp LIBS stats_formula)
