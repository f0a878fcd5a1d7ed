# The regression-lines window: a Fast step of the simulation page with its repaint at 1920 x 1080
# after 5000 lines (goal one frame, 16 ms), beside the fit alone; a scroll of the bar picture of
# regression to the mean (goal 16 ms).
suite_bench(NAME regressionlines SOURCES ${CMAKE_CURRENT_LIST_DIR}/regressionlines.cpp LIBS stats_modules_regression)
