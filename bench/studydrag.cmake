# A drag step of the line and of the parabola window (the plane restored from the picture and the
# rubber line or preview curve drawn) and a trigonometric drawing at k = 71, at 1920 x 1080,
# each against a plain copy of that picture (goal under 16 ms).
suite_bench(NAME studydrag SOURCES ${SUITE_ROOT}/bench/studydrag.cpp LIBS graphing_modules_study Qt6::Gui)
