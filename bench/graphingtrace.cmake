# A trace move of the graphing window at 1920 x 1080: the all-graphs read-out over five formula
# curves (pick of values, texts, stacking and the yellow boxes), alone and with the mark update
# around it, against the five functions evaluated natively and the five boxes painted with Qt.
suite_bench(NAME graphingtrace SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphingtrace.cpp LIBS graphing_graph Qt6::Widgets)
