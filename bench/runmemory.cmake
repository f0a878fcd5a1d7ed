# Every window with a run bar, Tabulon's and then Tabulon Classic's, opened by its module code and
# run through 10 000 Fast experiments: the heap each experiment adds, against the random-numbers
# window's of the same run (goal: at most 2 times), and what stays after the window closes (goal:
# nothing). The module families are linked whole by stats/shell/CMakeLists.txt.
suite_bench(NAME runmemory SOURCES ${SUITE_ROOT}/bench/runmemory.cpp LIBS classic_shell)
