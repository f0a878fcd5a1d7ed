# The data table's text import of a class file of 50 000 rows (Dutch style: semicolons, decimal
# commas, a header row): goal under 2 s, and the memory it takes at its peak under 10 times the file.
suite_bench(NAME textimport SOURCES ${SUITE_ROOT}/bench/textimport.cpp LIBS stats_data)
