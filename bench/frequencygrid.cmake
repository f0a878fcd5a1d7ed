# The frequency grid: a 100 x 100 grid recounted and drawn into a 1920 x 1080 bitmap (goal 16 ms,
# one frame), beside 10 000 rectangles filled straight with QPainter.
suite_bench(NAME frequencygrid SOURCES ${CMAKE_CURRENT_LIST_DIR}/frequencygrid.cpp LIBS stats_modules_grid)
