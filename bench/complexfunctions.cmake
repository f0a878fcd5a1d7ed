# The complex functions window's drawing at P = 11: a full redraw with both grids and ten
# segments, and one follow step (6051 evaluations and their drawing, goal 16 ms), beside 6051
# evaluations of a real formula as long and the same polyline.
suite_bench(NAME complexfunctions SOURCES ${CMAKE_CURRENT_LIST_DIR}/complexfunctions.cpp LIBS graphing_modules_calculus)
