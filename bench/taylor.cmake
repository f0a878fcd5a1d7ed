# A step of the Taylor window at degree 32 (501 points, 33 polylines, the picture to the screen)
# at 1920 x 1080 against the goal of 16 ms, beside a bare copy of the background with one
# polyline of 501 points; and the series of exp(sin x)/(1 + x^2) beside the formula's value at
# the 501 points.
suite_bench(NAME taylor SOURCES ${SUITE_ROOT}/bench/taylor.cpp LIBS graphing_modules_calculus Qt6::Gui)
