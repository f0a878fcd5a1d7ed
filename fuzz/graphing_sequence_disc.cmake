suite_fuzz(NAME graphing_sequence_disc SOURCE ${SUITE_ROOT}/fuzz/graphing_sequence_disc.cpp LIBS graphing_modules_sequences)
