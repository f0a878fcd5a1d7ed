# Tails and quantiles of the numerical library, in the body and far out.
suite_bench(NAME distributions SOURCES ${SUITE_ROOT}/bench/distributions.cpp LIBS stats_numerics)
