# Opening a 500-item lesson book in Folioforge's window until its first item shows (goal under
# 300 ms), against reading the same file into a book alone.
suite_bench(NAME folioforge SOURCES ${CMAKE_CURRENT_LIST_DIR}/folioforge.cpp LIBS lessonbook_author)
