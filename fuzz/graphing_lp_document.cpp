// The ".lp" reader: any bytes are read or refused; a model that is read, written and read again
// must come out the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/messages/messages.h"
#include "graphing/modules/lp/lpdocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static common::trecordingsink* sink = new common::trecordingsink;  // the wrong-tag message
    sink->messages.clear();
    stream::MemoryStream in(data, size);
    graphing::lp::t_lp model;
    try {
        if (!model.ReadFromStream(in))
            return 0;
    } catch (const stream::read_error&) {
        return 0;
    }
    stream::MemoryStream first;
    model.SaveToStream(first);
    first.Seek(0);
    graphing::lp::t_lp again;
    try {
        if (!again.ReadFromStream(first))
            std::abort();
    } catch (const stream::read_error&) {
        std::abort();  // what was written must read back
    }
    if (again.objective != model.objective || again.conditions != model.conditions ||
        again.commentary != model.commentary || again.minimise != model.minimise)
        std::abort();
    stream::MemoryStream second;
    again.SaveToStream(second);
    if (second.Bytes() != first.Bytes())
        std::abort();
    return 0;
}
