// The ".efg" text reader fed with any bytes as lines: it reads what it can and refuses only a tree
// beyond its limits; the tree it makes is laid out as the window lays it out, and exports.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fontapp_common.h"
#include "platform/canvas/canvas.h"
#include "platform/stream/stream.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') lines.emplace_back();
        else lines.back() += char(data[i]);
    }
    std::unique_ptr<stats::tgamesboom> t;
    try {
        t = stats::CreateFromEfg(lines);
        t->root->SetPendingAll(true);
        stats::LinkEfgInfosets(*t->root);
    } catch (const stream::read_error&) {
        return 0;  // beyond the import's limits
    }
    t->root->SetTree(t.get());
    t->root->ResolvePlayers();
    t->root->LinkParents();
    // What the window does next: strategies, marks and the layout of the whole tree.
    t->BuildLevelOrder();
    t->PrepareStrategies();
    t->RefreshMarks();
    stats::MeasureGameFont(*t, Picture());
    stats::LayoutGameTree(*t, Picture());
    const auto once = stats::ExportEfg(*t);
    Check(!once.empty() && once[0].rfind("EFG 2 R", 0) == 0);
    return 0;
}
