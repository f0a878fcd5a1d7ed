# A 3-D pie of 1000 slices drawn at 1000 x 700 (goal under 200 ms), beside a plain QPainter drawing
# of the same 1000 wedges flat and the same 3-D pie of 100 slices.
suite_bench(NAME pieside SOURCES ${SUITE_ROOT}/bench/pieside.cpp LIBS platform_chart Qt6::Gui)
