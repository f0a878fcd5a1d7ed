suite_fuzz(NAME catalogue SOURCE ${SUITE_ROOT}/fuzz/catalogue.cpp LIBS lessonbook_model)
