# A Fast rain repetition with its table row and redraw (also with the most drops, against a
# second) and a smoking draw with its leaf at 1920 x 1080 (both against a 10 ms tick), each beside
# a plain copy of the window's picture, and
# "Simulate" over the 3143 counties with both grids repainted (against 100 ms).
suite_bench(NAME rainsmoking SOURCES ${SUITE_ROOT}/bench/rainsmoking.cpp LIBS stats_modules_experiments_ui)
