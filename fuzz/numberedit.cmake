suite_fuzz(NAME numberedit SOURCE ${SUITE_ROOT}/fuzz/numberedit.cpp LIBS stats_numberedit)
