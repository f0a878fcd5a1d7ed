suite_fuzz(NAME tablefile SOURCE ${SUITE_ROOT}/fuzz/tablefile.cpp LIBS stats_analysis)
