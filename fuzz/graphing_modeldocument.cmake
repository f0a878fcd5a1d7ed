suite_fuzz(NAME graphing_modeldocument SOURCE ${SUITE_ROOT}/fuzz/graphing_modeldocument.cpp LIBS graphing_graph)
