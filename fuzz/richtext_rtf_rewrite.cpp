// The RTF reader and writer: any input is read or refused with read_error, and the RTF written
// of what was read reads back.
#include "fuzz/richtext_common.h"
#include "platform/richtext/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto doc = richtext_fuzz::ReadOrRefuse(
        [](const uint8_t* d, size_t n) { return richtext::ReadRtf(d, n); }, data, size);
    if (doc)
        richtext_fuzz::MustReadBack([](const std::string& s) { richtext::ReadRtf(s); }, richtext::WriteRtf(*doc));
    return 0;
}
