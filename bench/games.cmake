# The metronome's pendulum frame and the typing game's section after a key at 9999 digits, each at
# 1920 x 1080 (goal under a 16 ms frame), against a plain copy of that picture in the same run.
suite_bench(NAME games SOURCES ${SUITE_ROOT}/bench/games.cpp LIBS stats_modules_experiments)
