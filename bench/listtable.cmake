# The list window's value table: recomputing and formatting 40 rows of a ten-member family, as a
# slider change does, against a native loop that evaluates the same ten formulas at the 40 x values.
suite_bench(NAME listtable SOURCES ${CMAKE_CURRENT_LIST_DIR}/listtable.cpp LIBS graphing_graph Qt6::Widgets)
