# A Fast step of the simultaneous-equations window (a Runge-Kutta step, four segments, four
# arrows, the four views copied for the screen) and a rebuild replaying 20 runs of 1000 steps
# (from their kept points and computed anew), at 1920 x 1080, beside a bare copy of the four
# bitmaps and the same steps in plain long double (goal 16 ms).
suite_bench(NAME simultaneous SOURCES ${SUITE_ROOT}/bench/simultaneous.cpp LIBS graphing_modules_diffeq Qt6::Gui)
