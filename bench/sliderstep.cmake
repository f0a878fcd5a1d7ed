# One step of a slider of the graphing window: the frame's value changed by the thumb, applied to
# the formula, the graph drawn again at 1920 x 1080 and painted; a drag of 100 thumb moves as
# frames per second; a plain QPainter polyline of the same points as the yardstick.
suite_bench(NAME sliderstep SOURCES ${CMAKE_CURRENT_LIST_DIR}/sliderstep.cpp LIBS graphing_graph_ui Qt6::Widgets)
