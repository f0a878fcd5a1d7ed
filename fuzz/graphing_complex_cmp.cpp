// The ".cmp" reader: any bytes are read or refused; a model that is read is written and read
// back the same, and its formula is evaluated on a grid of the domain without harm.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/messages/messages.h"
#include "graphing/modules/calculus/complexmodel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static common::trecordingsink* sink = new common::trecordingsink;  // the newer-version warning
    sink->messages.clear();
    stream::MemoryStream in(data, size);
    graphing::tcomplexobject model;
    try {
        if (!model.ReadFromStream(in))
            return 0;
    } catch (const stream::read_error&) {
        return 0;
    }
    stream::MemoryStream first;
    model.SaveToStream(first);
    first.Seek(0);
    graphing::tcomplexobject again;
    try {
        if (!again.ReadFromStream(first))
            std::abort();
    } catch (const stream::read_error&) {
        std::abort();  // what was written must read back
    }
    stream::MemoryStream second;
    again.SaveToStream(second);
    if (second.Bytes() != first.Bytes())
        std::abort();
    for (int i = -5; i <= 5; ++i)
        for (int j = -5; j <= 5; ++j) {
            graphing::tcomplex w;
            graphing::EvaluateComplex(model, {i * 0.7L, j * 0.9L}, w);
        }
    return 0;
}
