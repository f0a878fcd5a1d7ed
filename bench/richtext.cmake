# Reading and laying out a 50-page rich-text document with 20 tables (goal under 200 ms), and a
# comment of one word of a million letters against the same letters in words (goal under 1 s).
suite_bench(NAME richtext SOURCES ${SUITE_ROOT}/bench/richtext.cpp LIBS platform_richtext)
