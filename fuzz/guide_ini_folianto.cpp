// Folianto's locations file (see guide_common.h).
#include "fuzz/guide_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    guide_fuzz::Run(lessonbook::FoliantoFormat(), data, size);
    return 0;
}
