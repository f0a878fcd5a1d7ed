// The ".crs" table-file reader fed with any bytes. A short or impossible stream is the only
// refusal; what was read writes a file that reads back to the same table and the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/analysis/twowaytable.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

std::vector<uint8_t> Written(const stats::tvulmat& t)
{
    stream::MemoryStream m;
    t.WriteToStream(m);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tvulmat> t;
    try {
        t = stats::tvulmat::ReadFromStream(s);
    } catch (const stream::read_error&) {
        return 0;
    }
    Check(t->rownames.size() == size_t(t->nrows) + 2 && t->colnames.size() == size_t(t->ncols) + 2);
    t->ComputeTotals();
    t->CheckTotals();
    for (int r = 0; r <= t->nrows + 1 && r < 4; ++r)
        for (int c = 0; c <= t->ncols + 1 && c < 4; ++c)
            for (int kind = 0; kind < 4; ++kind)
                t->CellText(r, c, kind % 2 == 1, kind);
    // Long list items and names are cut by the writer; from then on the bytes are stable.
    std::vector<uint8_t> once = Written(*t);
    stream::MemoryStream m(once);
    auto back = stats::tvulmat::ReadFromStream(m);
    Check(m.Remaining() == 0);
    std::vector<uint8_t> twice = Written(*back);
    stream::MemoryStream m2(twice);
    auto again = stats::tvulmat::ReadFromStream(m2);
    Check(Written(*again) == twice);
    Check(stats::SameTableContents(*back, *again));
    return 0;
}
