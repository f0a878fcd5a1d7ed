// Folioforge's locations file (see guide_common.h).
#include "fuzz/guide_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    guide_fuzz::Run(lessonbook::FolioforgeFormat(), data, size);
    return 0;
}
