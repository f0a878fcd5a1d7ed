# The data table's paste of a 5 MB block copied from a spreadsheet (four columns, a header row,
# decimal commas, CRLF line ends): goal under 2 s, and the memory it takes at its peak under 10
# times the pasted text; against the text import of the same cells from a file.
suite_bench(NAME paste SOURCES ${CMAKE_CURRENT_LIST_DIR}/paste.cpp LIBS stats_shell_datatable Qt6::Test)
