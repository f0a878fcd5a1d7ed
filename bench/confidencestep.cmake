# One step of the confidence-interval simulation at sample size 100 000 (goal under 100 ms).
suite_bench(NAME confidencestep SOURCES ${SUITE_ROOT}/bench/confidencestep.cpp LIBS stats_analysis)
