# The data table's output dialog writing 1 000 000 cases of ten variables to the output file
# (goal under 3 s) and to the clipboard, streamed (at most 200 MB above the data set), beside a
# plain formatting loop that writes the same kind of lines.
suite_bench(NAME caselist SOURCES ${SUITE_ROOT}/bench/caselist.cpp LIBS stats_output)
