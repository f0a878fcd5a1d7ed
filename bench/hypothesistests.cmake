# One marker-drag step of the binomial test page at n = 10 000 into a 1920 x 1080 picture (goal
# under 16 ms), beside the 10 001 point probabilities alone.
suite_bench(NAME hypothesistests SOURCES ${SUITE_ROOT}/bench/hypothesistests.cpp LIBS stats_modules_tests)
