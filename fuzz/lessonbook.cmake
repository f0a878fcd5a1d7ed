suite_fuzz(NAME lessonbook SOURCE ${SUITE_ROOT}/fuzz/lessonbook.cpp LIBS lessonbook_model)
