suite_fuzz(NAME graphing_formulalist SOURCE ${SUITE_ROOT}/fuzz/graphing_formulalist.cpp LIBS graphing_graph)
