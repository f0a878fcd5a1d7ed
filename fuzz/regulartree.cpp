// The ".TRE" reader fed with any bytes. A short or damaged file is the only refusal; a tree that
// was read takes a typed probability, and what it writes reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>


#include "platform/stream/stream.h"
#include "stats/modules/trees/regulartree.h"

namespace {

void Check(bool ok)
{
    if (!ok) std::abort();
}

std::vector<uint8_t> Written(stats::tboom& t)
{
    stream::MemoryStream m;
    t.SaveToStream(m);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tboom> t;
    try {
        t = stats::tboom::ReadFromStream(s);
    } catch (const stream::read_error&) {
        return 0;
    }
    Check(t->buildable);
    t->EnterProbability(0, "1/3", false);
    const std::vector<uint8_t> once = Written(*t);
    stream::MemoryStream m(once);
    auto back = stats::tboom::ReadFromStream(m);
    Check(m.Remaining() == 0);
    Check(Written(*back) == once);
    return 0;
}
