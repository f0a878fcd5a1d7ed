// The data-set reader fed with any bytes, as a ".tbn" file or an embedded data set holds them.
// read_error is the only outcome bad bytes may have. A data set that was read must write back in
// both layouts and read again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/model/datasetfile.h"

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

// Once written, a data set reads back to what writes the same bytes again.
void StableThrough(stats::tsetup& ds, Writer write)
{
    std::vector<uint8_t> once = Written(ds, write);
    stream::MemoryStream m(once);
    std::unique_ptr<stats::tsetup> back = stats::LoadDataSetStream(m);
    Check(m.Remaining() == 0);
    Check(Written(*back, write) == once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
