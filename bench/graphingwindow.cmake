# The graphing window's picture: the full redraw (tekenfuncties and the paint) at 1920 x 1080 of
# the plotting benchmark's document and of a 1000-point function, against the axes and plotters
# alone, and the marks moved with the mouse (updatescherm), against the frame of 60 per second.
suite_bench(NAME graphingwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphingwindow.cpp LIBS graphing_graph Qt6::Widgets)
