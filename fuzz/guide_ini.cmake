suite_fuzz(NAME guide_ini SOURCE ${SUITE_ROOT}/fuzz/guide_ini.cpp LIBS lessonbook_model)
