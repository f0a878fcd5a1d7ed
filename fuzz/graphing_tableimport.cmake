suite_fuzz(NAME graphing_tableimport SOURCE ${SUITE_ROOT}/fuzz/graphing_tableimport.cpp LIBS graphing_graph)
