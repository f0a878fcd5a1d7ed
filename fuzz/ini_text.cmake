suite_fuzz(NAME ini_text SOURCE ${SUITE_ROOT}/fuzz/ini_text.cpp LIBS platform_ini)
