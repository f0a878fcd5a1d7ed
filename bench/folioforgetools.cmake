# The overview of a 500-item lesson book with its comments, and "Test files" on the same book
# (goal: each under 1 s), against reading the comments alone and asking for every file alone.
suite_bench(NAME folioforgetools SOURCES ${CMAKE_CURRENT_LIST_DIR}/folioforgetools.cpp LIBS lessonbook_author)
