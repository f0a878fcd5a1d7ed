suite_fuzz(NAME graphing_profilelist SOURCE ${SUITE_ROOT}/fuzz/graphing_profilelist.cpp LIBS graphing_graph)
