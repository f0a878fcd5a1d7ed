// The RTF reader: any input is read or refused with read_error, and what is read lays out. That
// its RTF and native images read back is the work of richtext_rtf_rewrite and
// richtext_rtf_native: one run doing all three made each too slow to find anything.
#include <QAbstractTextDocumentLayout>

#include "fuzz/richtext_common.h"
#include "platform/richtext/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto doc = richtext_fuzz::ReadOrRefuse(
        [](const uint8_t* d, size_t n) { return richtext::ReadRtf(d, n); }, data, size);
    if (doc) {
        doc->setTextWidth(400);
        (void)doc->documentLayout()->documentSize();
    }
    return 0;
}
