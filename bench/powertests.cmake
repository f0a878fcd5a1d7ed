# The power window's two pictures at n = 1000 and one drag step of the power and the alternative
# window into 1920 x 1080 pictures (goal under 16 ms each), beside the binomial tails of the k
# range alone.
suite_bench(NAME powertests SOURCES ${SUITE_ROOT}/bench/powertests.cpp LIBS stats_modules_tests)
