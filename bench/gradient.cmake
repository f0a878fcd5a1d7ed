# The gradient window's steps at 1920 x 1080: a Fast tick of the slope graph (eleven sweep steps
# with their dots, the moving lines on the paint box's layer) against eleven bare evaluation
# pairs of f (goal 5 ms, the Fast interval), and a chord step with the overlay and the zoom
# window against a plain copy of the picture (goal 16 ms).
suite_bench(NAME gradient SOURCES ${SUITE_ROOT}/bench/gradient.cpp LIBS graphing_modules_study common_frame Qt6::Widgets)
