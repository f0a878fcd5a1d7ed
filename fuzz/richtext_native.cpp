// The native rich-text reader: any input is read or refused with read_error; what is read
// lays out and writes again to bytes that read back.
#include <QAbstractTextDocumentLayout>

#include <cstdint>
#include <cstdlib>

#include "fuzz/richtext_common.h"
#include "platform/richtext/native.h"
#include "platform/stream/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    richtext_fuzz::Setup();
    std::unique_ptr<richtext::Document> doc;
    try {
        doc = richtext::ReadNative(data, size);
    } catch (const stream::read_error&) {
        return 0;
    }
    doc->setTextWidth(400);
    (void)doc->documentLayout()->documentSize();
    std::vector<uint8_t> again = richtext::WriteNative(*doc);
    try {
        richtext::ReadNative(again);
    } catch (const stream::read_error&) {
        std::abort();  // what we wrote we must read
    }
    return 0;
}
