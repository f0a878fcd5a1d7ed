// The RTF reader: any input is read or refused with read_error; what is read lays out, and
// its RTF and native images read back.
#include <QAbstractTextDocumentLayout>

#include <cstdint>
#include <cstdlib>

#include "fuzz/richtext_common.h"
#include "platform/richtext/native.h"
#include "platform/richtext/rtf.h"
#include "platform/stream/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    richtext_fuzz::Setup();
    std::unique_ptr<richtext::Document> doc;
    try {
        doc = richtext::ReadRtf(data, size);
    } catch (const stream::read_error&) {
        return 0;
    }
    doc->setTextWidth(400);
    (void)doc->documentLayout()->documentSize();
    try {
        richtext::ReadRtf(richtext::WriteRtf(*doc));
        richtext::ReadNative(richtext::WriteNative(*doc));
    } catch (const stream::read_error&) {
        std::abort();  // what we wrote we must read
    }
    return 0;
}
