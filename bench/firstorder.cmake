# A Fast cycle of the first-order window (two Runge-Kutta tracks, their segments and the line
# element over a copy of the picture) and a rebuild of its picture (grid field, a family of
# four, 20 stored runs of 1000 steps), at 1920 x 1080, beside a plain copy of the picture and
# the same Runge-Kutta steps in plain long double (goal under 16 ms).
suite_bench(NAME firstorder SOURCES ${SUITE_ROOT}/bench/firstorder.cpp LIBS graphing_modules_diffeq Qt6::Gui)
