# Translating a survey of 100 items (goal under 500 ms) and writing and reading a survey with
# 1000 cases (goal under 200 ms), and generating its 100-item web site (goal under 2 s), each beside
# its raw reference.
suite_bench(NAME survey SOURCES ${SUITE_ROOT}/bench/survey.cpp LIBS stats_survey Qt6::Widgets)
