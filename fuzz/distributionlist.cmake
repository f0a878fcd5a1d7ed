suite_fuzz(NAME distributionlist SOURCE ${SUITE_ROOT}/fuzz/distributionlist.cpp LIBS stats_numerics)
