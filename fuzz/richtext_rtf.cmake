suite_fuzz(NAME richtext_rtf SOURCE ${SUITE_ROOT}/fuzz/richtext_rtf.cpp LIBS platform_richtext)
