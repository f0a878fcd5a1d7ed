# Importing 10 000 web answers of 20 variables from the escaped answers file (goal under 2 s),
# against splitting the same file into lines and reading each entry's value natively.
suite_bench(NAME webanswers SOURCES ${CMAKE_CURRENT_LIST_DIR}/webanswers.cpp LIBS stats_survey)
