# Reading and laying out a 50-page rich-text document with 20 tables (goal under 200 ms).
suite_bench(NAME richtext SOURCES ${SUITE_ROOT}/bench/richtext.cpp LIBS platform_richtext)
