# Every window with a run bar, Tabulon's, Tabulon Classic's and then Curvello's, opened by its
# module code and run through 10 000 Fast experiments: the heap each experiment adds, against the
# random-numbers window's of the same run (goal: at most 2 times), what stays after the window
# closes (goal: nothing), and the time of the last thousand experiments over the first thousand's
# (goal: at most twice the random-numbers window's). Tabulon's module families are linked whole by
# stats/shell/CMakeLists.txt, Curvello's by graphing/shell/CMakeLists.txt.
suite_bench(NAME runmemory SOURCES ${SUITE_ROOT}/bench/runmemory.cpp LIBS classic_shell graphing_shell)
