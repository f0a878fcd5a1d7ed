# The fruit machine's lever frame at 1920 x 1080 (goal under a 16 ms frame) against a plain copy of
# that picture, and a Fast roulette throw with its eleven bars (goal under its 3 ms tick) against
# the throw's draws alone, each pair in the same run.
suite_bench(NAME casino SOURCES ${SUITE_ROOT}/bench/casino.cpp LIBS stats_modules_experiments_ui)
