# Descriptive statistics of one variable over 1 000 000 cases (goal under 50 ms) and a 20 x 20
# cross table over 1 000 000 cases (goal under 100 ms).
suite_bench(NAME descriptives SOURCES ${SUITE_ROOT}/bench/descriptives.cpp LIBS stats_math)
