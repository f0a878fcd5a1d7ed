suite_fuzz(NAME update_zip SOURCE ${SUITE_ROOT}/fuzz/update_zip.cpp LIBS platform_zip)
