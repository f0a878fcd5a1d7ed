# The column-aggregate pre-pass of a formula over a million cases, against a plain loop over the
# same case values.
suite_bench(NAME formulaprepass SOURCES ${SUITE_ROOT}/bench/formulaprepass.cpp LIBS stats_formula)
