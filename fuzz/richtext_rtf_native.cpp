// RTF read into the native format: any input is read or refused with read_error, and the native
// bytes written of what was read read back.
#include "fuzz/richtext_common.h"
#include "platform/richtext/native.h"
#include "platform/richtext/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto doc = richtext_fuzz::ReadOrRefuse(
        [](const uint8_t* d, size_t n) { return richtext::ReadRtf(d, n); }, data, size);
    if (doc)
        richtext_fuzz::MustReadBack([](const std::vector<uint8_t>& b) { richtext::ReadNative(b); },
                                    richtext::WriteNative(*doc));
    return 0;
}
