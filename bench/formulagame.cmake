# The finding-the-formula game at 1920 x 1080: judging an attempt with its maroon graph, and a
# redraw of the plane with 30 attempts, each against a plain copy of that picture (goal 16 ms).
suite_bench(NAME formulagame SOURCES ${SUITE_ROOT}/bench/formulagame.cpp LIBS graphing_modules_study Qt6::Gui)
