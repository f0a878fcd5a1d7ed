# One slider step of the diagram of change (1000 bars and its table) and one recomputation of the
# cobweb (101 points and its picture), at 1920 x 1080, each against PlotFunctie of the same
# formula alone (goal under 16 ms).
suite_bench(NAME calculusstudy SOURCES ${SUITE_ROOT}/bench/calculusstudy.cpp LIBS graphing_modules_study Qt6::Gui)
