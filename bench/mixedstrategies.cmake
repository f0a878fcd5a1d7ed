# A pointer drag of the mixed-strategies window: the 1920 x 1080 game page and the tree redrawn
# (goal under 16 ms), against a bare copy of the page's bitmap; the mixed-equilibrium search over
# a 6 x 6 normal form with nothing dominated (goal under 100 ms), against computing and reducing
# that normal form.
suite_bench(NAME mixedstrategies SOURCES ${SUITE_ROOT}/bench/mixedstrategies.cpp LIBS stats_modules_games)
