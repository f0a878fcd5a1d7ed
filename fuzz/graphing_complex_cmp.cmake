suite_fuzz(NAME graphing_complex_cmp SOURCE ${SUITE_ROOT}/fuzz/graphing_complex_cmp.cpp LIBS graphing_modules_calculus)
