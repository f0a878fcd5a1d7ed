// The formula-list reader: any bytes, read as a ".SRC" file. A list that is read, written and
// read again must come out the same; a refused one must leave the list as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/messages/messages.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/formulalist.h"
#include "graphing/graph/programvalues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static common::trecordingsink* sink = new common::trecordingsink;  // the newer-file warning
    sink->messages.clear();
    stream::MemoryStream in(data, size);
    auto list = graphing::tzoeklijst::Create();
    bool ok = false;
    try {
        ok = list->loadrest(in);
    } catch (const stream::read_error&) {
    }
    if (!ok) {
        if (!list->categories.empty())
            std::abort();  // refused whole
        return 0;
    }
    for (const auto& category : list->categories)
        for (const auto& e : category.entries) {
            bool defined = true;
            graphing::FunctieValue(*e->formula, 0.5L, defined);
        }
    stream::MemoryStream first;
    list->SaveToStream(first);
    first.Seek(0);
    auto again = graphing::tzoeklijst::Create();
    try {
        if (!again->loadrest(first))
            std::abort();
    } catch (const stream::read_error&) {
        std::abort();  // what was written must read back
    }
    stream::MemoryStream second;
    again->SaveToStream(second);
    if (second.Bytes() != first.Bytes() || again->aantalfuncties() != list->aantalfuncties())
        std::abort();
    return 0;
}
