# The analysis-of-variance simulation: "1000 X" on both pages (goal 1 s each) and one timer tick
# with its redraw into a full-screen bitmap (goal 16 ms),
# also the Classic window's tick beside Tabulon's.
suite_bench(NAME anovasimulation SOURCES ${CMAKE_CURRENT_LIST_DIR}/anovasimulation.cpp LIBS stats_modules_tests classic_modules_tests_ui stats_modules_tests_ui)
