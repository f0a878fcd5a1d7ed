suite_fuzz(NAME richtext_rtf_rewrite SOURCE ${SUITE_ROOT}/fuzz/richtext_rtf_rewrite.cpp LIBS platform_richtext)
