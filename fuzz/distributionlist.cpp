// The distributions window's list reader (".dst") fed with any bytes. A short or damaged list is
// the only refusal; what was read writes a list that reads back equal, to the same bytes, and is
// drawn as the plots page draws it when it opens.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/fontapp_common.h"
#include "platform/canvas/canvas.h"
#include "platform/stream/stream.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/distributions/distributionplots.h"
#include "stats/numerics/distributionlist.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

std::vector<uint8_t> Written(const stats::tfunctielijst& list)
{
    stream::MemoryStream m;
    list.WriteToStream(m);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tfunctielijst> list;
    try {
        list = stats::tfunctielijst::ReadFromStream(s);
    } catch (const stream::read_error&) {
        return 0;
    }
    const std::vector<uint8_t> once = Written(*list);
    Check(once.size() == 64 + list->distributions.size() * size_t(stats::tverdeling::RecordSize));
    Check(once.size() <= size);
    stream::MemoryStream m(once);
    auto back = stats::tfunctielijst::ReadFromStream(m);
    Check(m.Remaining() == 0);
    Check(*back == *list);
    Check(Written(*back) == once);

    // The plots page's picture, in bars and in sticks, on axes of its own.
    fontapp_fuzz::EnsureApplication();
    static canvas::tbitmap picture(400, 300);
    for (const bool bars : {true, false}) {
        stats::t_assen axes;
        const stats::tplotpicture drawn = stats::tekenverdelingen(*list, axes, picture, bars, canvas::clWhite);
        Check(drawn.values.size() == list->distributions.size());
        for (const auto& values : drawn.values) Check(values.size() <= size_t(4 * 400 + 2));
    }
    return 0;
}
