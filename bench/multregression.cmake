# Multiple regression of one variable on 10 independents over 1 000 000 cases (goal under 1 s),
# against a plain loop summing the same cross products in long double, and the residuals.
suite_bench(NAME multregression SOURCES ${SUITE_ROOT}/bench/multregression.cpp LIBS stats_analysis)
