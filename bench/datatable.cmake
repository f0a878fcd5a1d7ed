# The data table on a data set of a million cases: painting a full-screen viewport of the table
# and opening the window on the data set.
suite_bench(NAME datatable SOURCES ${CMAKE_CURRENT_LIST_DIR}/datatable.cpp LIBS stats_shell_datatable classic_shell_datatable classic_app)
