# The binomial page at n = 4000 with its table and one drag step of the normal page, each into a
# 1920 x 1080 picture (goal under 16 ms each).
suite_bench(NAME distributionpages SOURCES ${SUITE_ROOT}/bench/distributionpages.cpp LIBS stats_modules_distributions)
