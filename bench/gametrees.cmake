# The normal form and the reduction of a three-player game tree of 4096 profiles (goal under
# 100 ms), against one pass over its 4096 payoff rows; the layout and painting of a 1000-node tree
# into a 1920 x 1080 picture (goal under 16 ms), against a plain copy of that picture.
suite_bench(NAME gametrees SOURCES ${SUITE_ROOT}/bench/gametrees.cpp LIBS stats_modules_games)
