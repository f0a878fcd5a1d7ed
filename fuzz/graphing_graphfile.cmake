suite_fuzz(NAME graphing_graphfile SOURCE ${SUITE_ROOT}/fuzz/graphing_graphfile.cpp LIBS graphing_graph)
