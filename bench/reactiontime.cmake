# The reaction-time window's refresh (clock text and growing circle) at 1920 x 1080, which runs
# on every idle pass and must stay under 2 ms, beside a plain fill of the same picture.
suite_bench(NAME reactiontime SOURCES ${SUITE_ROOT}/bench/reactiontime.cpp LIBS stats_modules_experiments)
