// The sequence document reader fed with any bytes: a model that is read has compiled its lines
// and computed its first terms within the value tables; 100 terms more must stay within them
// too. What was read writes, reads again and writes the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "common/messages/messages.h"
#include "graphing/formula/evaluate.h"
#include "graphing/modules/sequences/sequencemodel.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// Every table holds its terms within its slots.
void CheckStore(const graphing::trecurobject& m)
{
    const auto& store = graphing::ValueTables();
    Check(store.size() == m.displayRecords.size());
    for (const auto& t : store)
        Check(t->upperindex < int32_t(t->values.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static common::trecordingsink* sink = new common::trecordingsink;  // the newer-file warning
    sink->messages.clear();
    stream::MemoryStream in(data, size);
    auto model = graphing::trecurobject::Create();
    try {
        if (!model->ReadFromStream(in))
            return 0;
    } catch (const stream::read_error&) {
        return 0;
    }
    CheckStore(*model);
    if (model->termsComplete)
        model->ExtendTerms(model->termEnd + 100);
    CheckStore(*model);
    model->FitValueRange();

    // What was written must read back.
    auto writeread = [](graphing::trecurobject& m, std::unique_ptr<graphing::trecurobject>& back) {
        stream::MemoryStream out;
        m.SaveToStream(out);
        out.Seek(0);
        back = graphing::trecurobject::Create();
        try {
            Check(back->ReadFromStream(out));
        } catch (const stream::read_error&) {
            std::abort();
        }
        return out.Bytes();
    };
    std::unique_ptr<graphing::trecurobject> again, third;
    writeread(*model, again);
    const auto second = writeread(*again, third);
    stream::MemoryStream last;
    third->SaveToStream(last);
    Check(last.Bytes() == second);
    return 0;
}
