# The coin window's Fast experiment of 100 000 throws with its funnel (goal under its 100 ms
# tick) and a Step throw with its redraw at 1920 x 1080 (goal under 16 ms), each beside its
# yardstick in the same run.
suite_bench(NAME coinexperiments SOURCES ${SUITE_ROOT}/bench/coinexperiments.cpp LIBS stats_modules_experiments common_runcontrol)
