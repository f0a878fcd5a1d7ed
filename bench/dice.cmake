# The dice window's Fast tick of 4000 throws of three dice with their bars at 1920 x 1080 (goal
# under 16 ms) and a Step throw with its bar (goal under 2 ms), each beside its yardstick.
suite_bench(NAME dice SOURCES ${SUITE_ROOT}/bench/dice.cpp LIBS stats_modules_devices common_runcontrol)
