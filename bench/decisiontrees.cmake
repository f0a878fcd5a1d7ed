# A rubber-band move and a stepwise step on a decision tree of 1000 nodes at 1920 x 1080 (goal
# under 16 ms each), and the 198-layer option lattice valued, laid out and drawn (goal under
# 100 ms) and scrolled (goal under 16 ms), each beside a plain copy of the picture.
suite_bench(NAME decisiontrees SOURCES ${SUITE_ROOT}/bench/decisiontrees.cpp LIBS stats_modules_decisions)
