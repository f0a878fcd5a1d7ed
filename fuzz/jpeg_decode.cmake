suite_fuzz(NAME jpeg_decode SOURCE ${SUITE_ROOT}/fuzz/jpeg_decode.cpp LIBS platform_jpeg)
