# The sequences module's terms: 10 000 terms of the default model and of three coupled
# sequences, and a slider change (start phase and extension to index 500, goal under 16 ms),
# each beside the same recurrences as a plain long double loop.
suite_bench(NAME sequences SOURCES ${CMAKE_CURRENT_LIST_DIR}/sequences.cpp LIBS graphing_modules_sequences)
