# The Markov window's start of a 30-state matrix (100 powers and 1001 state vectors; goal under
# 50 ms) beside the bare 100 matrix products, and a fast-mode step (100 walkers moved, the diagram
# redrawn at 1920 x 1080; goal under 16 ms) beside a plain copy of the diagram.
suite_bench(NAME markov SOURCES ${SUITE_ROOT}/bench/markov.cpp LIBS stats_modules_markov)
