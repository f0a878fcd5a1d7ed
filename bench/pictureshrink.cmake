# A grey scan larger than a document holds, shrunk as it is read: PNG row by row against JPEG by
# libjpeg's reduction (goal under 2 s, the ratio's at most 3), its peak memory under a byte a pixel of the scan.
suite_bench(NAME pictureshrink SOURCES ${CMAKE_CURRENT_LIST_DIR}/pictureshrink.cpp LIBS platform_richtext)
