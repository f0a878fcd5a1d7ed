# The normal form and the reduction of a three-player game tree of 4096 profiles (goal under
# 100 ms), against one pass over its 4096 payoff rows; the layout and painting of a 1000-node tree
# into a 1920 x 1080 picture (goal under 16 ms), against a plain copy of that picture; a rubber-band
# move and an edit commit with the redraw of a 511-node tree, and the 64 x 64 normal form painted
# (each goal under 16 ms), against the same copy.
suite_bench(NAME gametrees SOURCES ${SUITE_ROOT}/bench/gametrees.cpp LIBS stats_modules_games_ui)
