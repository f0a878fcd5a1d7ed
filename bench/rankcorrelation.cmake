# Spearman's rho and Kendall's tau of 1 000 000 pairs (goal under 1 s), against the two sorts of
# plain pairs that any ranking needs, and the pair counts as defined (quadratic) on 20 000 pairs.
suite_bench(NAME rankcorrelation SOURCES ${SUITE_ROOT}/bench/rankcorrelation.cpp LIBS stats_ranktests)
