suite_fuzz(NAME numberedit SOURCE ${SUITE_ROOT}/fuzz/numberedit.cpp LIBS common_numberedit stats_numerics)
