// The data-set reader fed with any bytes, as a ".tbn" file or an embedded data set holds them.
// read_error is the only outcome bad bytes may have. A data set that was read must write back in
// both layouts and read again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/data/datasetfile.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

using Writer = void (*)(stats::tsetup&, stream::Stream&);

std::vector<uint8_t> Written(stats::tsetup& ds, Writer write)
{
    stream::MemoryStream m;
    write(ds, m);
    return m.Bytes();
}

// Once written, a data set reads back to what writes the same bytes again. The first writing
// may still change: a text read from a fixed-length field of the old layout can hold a zero
// character, which the current layout's text record ends at.
void StableThrough(stats::tsetup& ds, Writer write)
{
    std::vector<uint8_t> first = Written(ds, write);
    stream::MemoryStream m(first);
    std::unique_ptr<stats::tsetup> back = stats::LoadDataSetStream(m);
    Check(m.Remaining() == 0);
    std::vector<uint8_t> second = Written(*back, write);
    stream::MemoryStream again(second);
    std::unique_ptr<stats::tsetup> last = stats::LoadDataSetStream(again);
    Check(again.Remaining() == 0);
    Check(Written(*last, write) == second);
}

// Cases live in pooled chunks that go back to the heap when their last case goes. One case of
// every small record size kept for the whole run keeps those chunks, so the runs measure the
// reader rather than the making of chunks for each input's few cases.
void KeepCasePoolWarm()
{
    static std::vector<std::unique_ptr<stats::tpersoon>> keep = [] {
        std::vector<std::unique_ptr<stats::tpersoon>> cases;
        for (int size = 0; size <= 256; ++size)
            cases.push_back(stats::tpersoon::Create(size));
        return cases;
    }();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    KeepCasePoolWarm();
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tsetup> ds;
    try {
        ds = stats::LoadDataSetStream(s);
    } catch (const stream::read_error&) {
        return 0;
    }
    Check(ds->cases->blank != nullptr && !ds->grouped && !ds->firstgrouping);
    for (const stats::tvariabele& v : *ds->variables)
        Check(v.column == -1 && v.options().Count() <= stats::MaxStoredOptions);
    StableThrough(*ds, stats::WriteDataSetStream);
    StableThrough(*ds, stats::WriteDataSetStreamOld);
    return 0;
}
