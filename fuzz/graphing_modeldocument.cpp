// The four model readers: the first byte chooses the kind (".dvg", ".2de", ".sde", ".xy"), the
// rest is read as that kind's file. A model that is read, written and read again must come out
// the same, and its compiled formulas must evaluate.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/messages/messages.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/modeldocuments.h"

namespace {

void Evaluate(const graphing::tfunctie* f)
{
    if (!f || f->code.empty())
        return;
    bool defined = true;
    graphing::FunctieValue(*f, 0.5L, defined);
}

void Evaluate(const graphing::tdvobject& m)
{
    Evaluate(m.slope.get());
    Evaluate(m.comparefunction.get());
}
void Evaluate(const graphing::tsecdvobject& m)
{
    Evaluate(m.slope.get());
    Evaluate(m.comparefunction.get());
}
void Evaluate(const graphing::tlindvobject& m)
{
    Evaluate(m.formula1.get());
    Evaluate(m.formula2.get());
}
void Evaluate(const graphing::txyobject&) {}

template <class T>
void Check(const uint8_t* data, size_t size)
{
    stream::MemoryStream in(data, size);
    T model;
    try {
        if (!model.ReadFromStream(in))
            return;
    } catch (const stream::read_error&) {
        return;
    }
    Evaluate(model);
    stream::MemoryStream first;
    model.SaveToStream(first);
    first.Seek(0);
    T again;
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static common::trecordingsink* sink = new common::trecordingsink;  // the newer-file warning
    sink->messages.clear();
    if (size == 0)
        return 0;
    switch (data[0] % 4) {
    case 0: Check<graphing::tdvobject>(data + 1, size - 1); break;
    case 1: Check<graphing::tsecdvobject>(data + 1, size - 1); break;
    case 2: Check<graphing::tlindvobject>(data + 1, size - 1); break;
    default: Check<graphing::txyobject>(data + 1, size - 1); break;
    }
    return 0;
}
