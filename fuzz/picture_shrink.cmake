suite_fuzz(NAME picture_shrink SOURCE ${SUITE_ROOT}/fuzz/picture_shrink.cpp LIBS platform_richtext)
