# One step of a slider's automatic run at speed level 7 in the graphing window (module 1001 at
# 1280 x 1024, list window docked): the value moved, the graphs drawn and shown, against the 10 ms
# the run timer gives a step (40 steps of 10 ms across the range).
suite_bench(NAME graphingslider SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphingslider.cpp LIBS graphing_graph_ui Qt6::Widgets)
