# Saving and opening a lesson book of 500 items, against the same bytes written and read raw.
suite_bench(NAME lessonbook SOURCES ${SUITE_ROOT}/bench/lessonbook.cpp LIBS lessonbook_model)
