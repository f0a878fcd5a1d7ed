// The ".dt" reader fed with any bytes. A newer version and a short or damaged document are the
// only refusals; a tree that was read is laid out, hit-tested, edited and written, and what it
// writes reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/modules/decisions/decisiontree.h"

namespace {

void Check(bool ok)
{
    if (!ok) std::abort();
}

std::vector<uint8_t> Written(const stats::tbeslisboom& t)
{
    stream::MemoryStream m;
    t.SaveToStream(m);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tbeslisboom> t;
    try {
        t = stats::tbeslisboom::ReadFromStream(s, nullptr);
    } catch (const stats::newer_version_error&) {
        return 0;
    } catch (const stream::read_error&) {
        return 0;
    }
    // What was read stands as it was stored.
    const std::vector<uint8_t> once = Written(*t);
    stream::MemoryStream m(once);
    auto back = stats::tbeslisboom::ReadFromStream(m, nullptr);
    Check(m.Remaining() == 0);
    Check(Written(*back) == once);

    t->Prepare();
    t->HitTest(t->root->x + 1, t->root->y);
    t->BuildSteps();
    if (!t->root->children.empty()) {
        stats::tbeslistak* first = t->root->children[0].get();
        t->EnterProbability(first, "1/3");
        t->EnterProbability(first, "?");
        auto clip = t->Cut(first);
        if (clip)
            t->Paste(t->root.get(), *clip);
    }
    t->Layout();
    t->Prepare();
    return 0;
}
