# Opening a 500-item lesson book in Folioforge's window, and in Folianto's reader mode, until its
# first item shows (goal under 300 ms), against reading the same file into a book alone.
suite_bench(NAME folioforge SOURCES ${CMAKE_CURRENT_LIST_DIR}/folioforge.cpp LIBS lessonbook_reader lessonbook_author)
