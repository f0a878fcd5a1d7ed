suite_fuzz(NAME richtext_rtf_native SOURCE ${SUITE_ROOT}/fuzz/richtext_rtf_native.cpp LIBS platform_richtext)
