# A Fast tick of the area window's tab "Area function" (ten strips, six methods, their dots and
# the picture shown) and one Simpson strip filled column by column with f drawn over it, at
# 1920 x 1080, beside PlotFunctie of f alone (goal: under the 15 ms of a Fast tick).
suite_bench(NAME area SOURCES ${SUITE_ROOT}/bench/area.cpp LIBS graphing_modules_study Qt6::Gui)
