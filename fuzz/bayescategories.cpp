// The ".bayes" category reader fed with any bytes. A short or damaged file (read_error) and a
// newer one (newer_version_error) are the only refusals; a list that was read computes, and what
// it writes reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/modules/bayes/bayesmodel.h"

namespace {

void Check(bool ok)
{
    if (!ok) std::abort();
}

std::vector<uint8_t> Written(const stats::tbayescatlist& l)
{
    stream::MemoryStream m;
    l.SaveToStream(m);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tbayescatlist> l;
    try {
        l = stats::tbayescatlist::LoadFromStream(s);
    } catch (const stream::read_error&) {
        return 0;
    } catch (const stats::newer_version_error&) {
        return 0;
    }
    if (l->Count() > 0) {
        l->categorieen[0].object.prior.SetText("1/3");
        l->InsertCategory(false, l->Count() - 1);
        l->Calculate();
    }
    const std::vector<uint8_t> once = Written(*l);
    stream::MemoryStream m(once);
    auto back = stats::tbayescatlist::LoadFromStream(m);
    Check(m.Remaining() == 0);
    Check(back->Count() == l->Count());
    Check(Written(*back) == once);
    return 0;
}
