# The Squares game's full board redraw at 1920 x 1080 (goal 16 ms) and a Fast catch-up tick of
# 1000 throws (goal 1 ms), and a minute of the fast-food shop with its labels and clock (goal
# 16 ms), each beside a plain copy of a 1920 x 1080 picture in the same run.
suite_bench(NAME squares SOURCES ${SUITE_ROOT}/bench/squares.cpp LIBS stats_modules_experiments_ui)
