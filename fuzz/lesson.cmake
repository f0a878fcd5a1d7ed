suite_fuzz(NAME lesson SOURCE ${SUITE_ROOT}/fuzz/lesson.cpp LIBS common_assignment)
