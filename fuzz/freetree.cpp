// The ".tree" reader fed with any bytes. A short or damaged file (read_error) and a later
// version are the only refusals; a tree that was read lays out, takes a typed probability, and
// what it writes reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/modules/trees/freetree.h"

namespace {

void Check(bool ok)
{
    if (!ok) std::abort();
}

std::vector<uint8_t> Written(const stats::tfreeboom& t)
{
    stream::MemoryStream m;
    t.SaveToStream(m);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tfreeboom> t;
    try {
        t = stats::tfreeboom::ReadFromStream(s);
    } catch (const stream::read_error&) {
        return 0;
    } catch (const stats::newer_version_error&) {
        return 0;
    }
    Check(t->NodeCount() <= stats::MaxFreeTreeNodes);
    // Without a canvas the texts measure 0: the placement still runs over every node.
    t->FormatTree();
    t->KeepMargins();
    t->HitTest(t->root->x + 5, t->root->y);
    if (!t->root->children.empty())
        stats::tfreetreeedit::EnterProbability(*t, *t->root->children[0], "1/3", false);
    const std::vector<uint8_t> once = Written(*t);
    stream::MemoryStream m(once);
    auto back = stats::tfreeboom::ReadFromStream(m);
    Check(m.Remaining() == 0);
    Check(Written(*back) == once);
    return 0;
}
