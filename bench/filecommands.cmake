# The data table's Merge (reading a file of 500 000 cases and appending them to 500 000) and the
# text export of 1 000 000 cases of 10 variables; goals under 2 s each.
suite_bench(NAME filecommands SOURCES ${SUITE_ROOT}/bench/filecommands.cpp LIBS stats_data)
