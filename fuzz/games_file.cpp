// The ".games" reader fed with any bytes. A newer version and a short or damaged file are the only
// refusals; a set that was read is laid out as the window lays it out, solved and written, and
// what it writes reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "fuzz/fontapp_common.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/games/gamesdraw.h"
#include "stats/modules/games/gamesfile.h"

namespace {

void Check(bool ok)
{
    if (!ok) std::abort();
}

// The window's measuring canvas, in the tree's font.
canvas::tcanvas& Picture()
{
    fontapp_fuzz::EnsureApplication();
    static canvas::tbitmap picture(64, 64);
    stats::SetGameTreeFont(picture.Canvas());
    return picture.Canvas();
}

std::vector<uint8_t> Written(stats::tgamesarray& set)
{
    stream::MemoryStream m;
    stats::SaveGamesSet(set, m);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tgamesarray> set;
    try {
        set = stats::ReadGamesSet(s, "fuzz.games");
    } catch (const stats::newer_version_error&) {
        return 0;
    } catch (const stream::read_error&) {
        return 0;
    }
    for (auto& t : set->trees) {
        t->root->ResolvePlayers();
        t->root->LinkParents();
        // What the window does when it shows a tree: strategies, marks and the layout.
        t->BuildLevelOrder();
        t->PrepareStrategies();
        t->RefreshMarks();
        stats::MeasureGameFont(*t, Picture());
        stats::LayoutGameTree(*t, Picture());
        std::string message;
        // The normal form grows with the product of the strategy counts: one beyond its limit
        // is left uncomputed, and the induction of such a subgame says so.
        if (t->root->Check(message) && t->ProfileCount() > 0) {
            t->ComputeNormalForm();
            t->ReduceStrategies();
            t->SolveBackward(true);
        }
        t->PrepareDrawing();
    }
    const std::vector<uint8_t> once = Written(*set);
    stream::MemoryStream m(once);
    auto back = stats::ReadGamesSet(m, "fuzz.games");
    Check(m.Remaining() == 0);
    Check(Written(*back) == once);
    return 0;
}
