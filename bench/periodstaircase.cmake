# The financial-mathematics period graph: a staircase of 100 years with "Select" at 1000 periods
# (100 000 steps) drawn at 1920 x 1080 (goal 16 ms), beside one QPainter polyline of the same
# 100 000 points.
suite_bench(NAME periodstaircase SOURCES ${CMAKE_CURRENT_LIST_DIR}/periodstaircase.cpp LIBS graphing_modules_calculus)
