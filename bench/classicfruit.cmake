# A Fast play of Tabulon Classic's fruit machine with its repaint (goal under its 10 ms interval)
# against Tabulon's Fast play with its repaint, in the same run.
suite_bench(NAME classicfruit SOURCES ${SUITE_ROOT}/bench/classicfruit.cpp LIBS classic_modules_experiments_ui "$<LINK_LIBRARY:WHOLE_ARCHIVE,stats_modules_experiments_ui>")
