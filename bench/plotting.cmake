# Plotting's share of the graphing window's redraw: axes, grid and eight graphs into 1920 x 1080
# (goal under 10 ms at density 1) and one function through its computed points, with the share
# evaluating takes; --pictures=DIR writes sample pictures.
suite_bench(NAME plotting SOURCES ${CMAKE_CURRENT_LIST_DIR}/plotting.cpp LIBS graphing_graph Qt6::Widgets)
