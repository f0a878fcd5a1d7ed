# The functions-of-two-variables window's pictures: a slider move at 50 x 50 steps (2601
# evaluations, 5000 triangles, goal 16 ms) and at 200 x 200, a level redraw on a valid grid and a
# resampling of 2500 points, beside 2601 evaluations of the formula and 5000 QPainter triangles.
suite_bench(NAME twovariables SOURCES ${CMAKE_CURRENT_LIST_DIR}/twovariables.cpp LIBS graphing_modules_calculus)
