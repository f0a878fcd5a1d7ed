# The one-way analysis of variance with the pairwise comparisons of 100 classes of 101 cases (goal
# under 1 s), beside the same analysis of 10 classes and the pairs' tails summed one by one.
suite_bench(NAME anovapairs SOURCES ${SUITE_ROOT}/bench/anovapairs.cpp LIBS stats_analysis)
