# A Fast step of the second-order window (a Runge-Kutta step, its segment, the start marker over
# a copy of the picture) and a rebuild replaying 20 runs of 1000 steps, at 1920 x 1080, beside a
# plain copy of the picture and the same Runge-Kutta steps in plain long double (goal 16 ms); the
# rebuild drawing the states already stepped, and stepping every run again.
suite_bench(NAME secondorder SOURCES ${SUITE_ROOT}/bench/secondorder.cpp LIBS graphing_modules_diffeq Qt6::Gui)
