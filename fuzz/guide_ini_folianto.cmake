suite_fuzz(NAME guide_ini_folianto SOURCE ${SUITE_ROOT}/fuzz/guide_ini_folianto.cpp LIBS lessonbook_model)
