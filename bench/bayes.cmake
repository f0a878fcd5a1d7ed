# One slider-drag step of the Bayes window's proportion page into a 1920 x 1080 picture (goal
# under 16 ms), beside the two beta curves' points alone.
suite_bench(NAME bayes SOURCES ${SUITE_ROOT}/bench/bayes.cpp LIBS stats_modules_bayes)
