// The distributions window's list reader (".dst") fed with any bytes. A short or damaged list is
// the only refusal; what was read writes a list that reads back equal, to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/stream/stream.h"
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
    return 0;
}
