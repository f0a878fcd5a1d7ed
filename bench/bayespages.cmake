# The Bayes window's discrete, decision, two-sided and normal-distribution pages: drag and
# animation steps into a 1920 x 1080 picture (goal under 16 ms) and the 201-point expected-loss
# tables (goal under 50 ms), beside the normal page's grids alone and a marching-squares pass.
suite_bench(NAME bayespages SOURCES ${SUITE_ROOT}/bench/bayespages.cpp LIBS stats_modules_bayes)
