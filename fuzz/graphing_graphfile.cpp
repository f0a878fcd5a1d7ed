// The graph-file reader: any bytes, read as a graph file. A document that is read is registered,
// fitted within the budget of an open and freed; written and read again it must come out the
// same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/messages/messages.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static common::trecordingsink* sink = new common::trecordingsink;  // the newer-file warning
    sink->messages.clear();
    stream::MemoryStream in(data, size);
    auto d = std::make_unique<graphing::tfunctielijst>();
    try {
        const int32_t version = stream::ReadInt32(in);
        stream::ReadByte(in);
        if (!d->ReadFromStream(in, version))
            return 0;
    } catch (const stream::read_error&) {
        return 0;
    }
    stream::MemoryStream first;
    d->SaveToStream(first);
    first.Seek(0);
    graphing::tfunctielijst again;
    try {
        if (!again.ReadFromStream(first, graphing::FileVersion))
            std::abort();
    } catch (const stream::read_error&) {
        std::abort();  // what was written must read back
    }
    stream::MemoryStream second;
    again.SaveToStream(second);
    if (second.Bytes() != first.Bytes())
        std::abort();
    graphing::RegisterGraphFunctions(*d);
    graphing::tworkbudget budget(graphing::tworkbudget::PerDocument);
    d->FitAxes(false, nullptr, 1e100L, &budget);
    graphing::CountFormulaCurves(*d);
    d.reset();  // its entries leave the name table; nothing compiled against them runs stale
    graphing::RegisterGraphFunctions(again);
    graphing::tworkbudget second_budget(graphing::tworkbudget::PerDocument);
    again.FitAxes(false, nullptr, 1e100L, &second_budget);
    graphing::RemoveGraphFunctions();
    return 0;
}
