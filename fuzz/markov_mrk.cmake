suite_fuzz(NAME markov_mrk SOURCE ${SUITE_ROOT}/fuzz/markov_mrk.cpp LIBS stats_modules_markov)
