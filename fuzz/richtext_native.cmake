suite_fuzz(NAME richtext_native SOURCE ${SUITE_ROOT}/fuzz/richtext_native.cpp LIBS platform_richtext)
