suite_fuzz(NAME distributionlist SOURCE ${SUITE_ROOT}/fuzz/distributionlist.cpp LIBS stats_modules_distributions stats_numerics)
