# Stacking the dots of a dot plot: one tall column and many spread values.
suite_bench(NAME dotstack SOURCES ${CMAKE_CURRENT_LIST_DIR}/dotstack.cpp LIBS stats_draw)
