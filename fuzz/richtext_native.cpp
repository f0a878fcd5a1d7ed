// The native rich-text reader: any input is read or refused with read_error; what is read
// lays out and writes again to bytes that read back.
#include <QAbstractTextDocumentLayout>

#include "fuzz/richtext_common.h"
#include "platform/richtext/native.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto doc = richtext_fuzz::ReadOrRefuse(
        [](const uint8_t* d, size_t n) { return richtext::ReadNative(d, n); }, data, size);
    if (!doc)
        return 0;
    doc->setTextWidth(400);
    (void)doc->documentLayout()->documentSize();
    richtext_fuzz::MustReadBack([](const std::vector<uint8_t>& b) { richtext::ReadNative(b); },
                                richtext::WriteNative(*doc));
    return 0;
}
