# A slider change refreshes the open value tables: filling and formatting a 40-row table of ten
# curves with the texts measured in the table's font (goal under 1 ms), against a plain loop that
# evaluates the same curves at the same x values and writes each value with a fixed format.
suite_bench(NAME valuetables SOURCES ${CMAKE_CURRENT_LIST_DIR}/valuetables.cpp LIBS graphing_graph Qt6::Gui)
