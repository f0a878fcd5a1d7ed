# Aggregation of 1 000 000 cases into 1000 rows and one random sample of 600 000 of them (goal
# under 1 s each), against a plain hash-map aggregation and a plain partial shuffle with copies.
suite_bench(NAME aggregation SOURCES ${SUITE_ROOT}/bench/aggregation.cpp LIBS stats_math)
