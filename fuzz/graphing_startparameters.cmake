suite_fuzz(NAME graphing_startparameters SOURCE ${SUITE_ROOT}/fuzz/graphing_startparameters.cpp LIBS graphing_shell_start)
