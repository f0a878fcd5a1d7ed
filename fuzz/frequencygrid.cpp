// The ".zrf" reader fed with any bytes. A short or damaged grid is the only refusal; a grid that
// was read is counted, sorted and shuffled, and what it writes reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/modules/grid/frektabel.h"

namespace {

void Check(bool ok)
{
    if (!ok) std::abort();
}

std::vector<uint8_t> Written(const stats::tfrektabel& g)
{
    stream::MemoryStream m;
    g.SaveToStream(m);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > stats::MaxGridFileBytes) return 0;
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tfrektabel> g;
    try {
        g = stats::tfrektabel::ReadFromStream(s);
    } catch (const stream::read_error&) {
        return 0;
    }
    Check(g->rows >= 0 && g->rows <= stats::MaxGridSize && g->columns >= 0 && g->columns <= stats::MaxGridSize);
    const std::vector<uint8_t> once = Written(*g);
    stream::MemoryStream m(once);
    auto back = stats::tfrektabel::ReadFromStream(m);
    Check(m.Remaining() == 0);
    Check(Written(*back) == once);

    g->Recount();
    Check(g->notexcluded + g->excludedcount == g->rows * g->columns);
    const auto counts = g->codecounts;
    rtl::SetRandSeed(size);
    g->Shuffle();
    g->Sort();
    g->MarkRectangle(-1, 1, 3, 200, 16);
    g->MarkRectangle(-1, 1, 3, 200, 16);
    g->Recount();
    Check(g->codecounts == counts);
    for (int32_t k = 1; k < g->rows * g->columns; ++k) Check(!stats::CellCodeBefore(g->cell(k), g->cell(k - 1)));
    return 0;
}
