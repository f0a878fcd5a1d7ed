// The ".mrk" reader fed with any bytes. A newer version and a short or damaged document are the
// only refusals; a set that was read is laid out, drawn, stepped and written, and what it writes
// reads back to the same bytes.
#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/modules/markov/markovdraw.h"
#include "stats/modules/markov/varsmarkov.h"

namespace {

using namespace stats::varsmarkov;

void Check(bool ok)
{
    if (!ok) std::abort();
}

// The drawing measures its texts: one application for the fonts, made at the first input.
void Setup()
{
    static bool done = false;
    if (done) return;
    done = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

std::vector<uint8_t> Written(const tmatricen& set)
{
    stream::MemoryStream m;
    set.SaveToStream(m);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Setup();
    if (size > stats::varsmarkov::MaxMarkovFileBytes) return 0;
    stream::MemoryStream s(data, size);
    std::unique_ptr<tmatricen> set;
    try {
        set = tmatricen::ReadFromStream(s);
    } catch (const stats::newer_version_error&) {
        return 0;
    } catch (const stream::read_error&) {
        return 0;
    }
    const std::vector<uint8_t> once = Written(*set);
    stream::MemoryStream m(once);
    auto back = tmatricen::ReadFromStream(m);
    Check(m.Remaining() == 0);
    Check(Written(*back) == once);

    static canvas::tbitmap picture(320, 200);
    for (auto& matrix : set->items) {
        if (matrix->dimension > 40) continue;  // a picture of small sets is enough to cover the drawing
        matrix->PrepareDraws();
        if (!matrix->nodes[1].Placed()) AutoLayout(*matrix, 320, 200);
        twalkers walkers;
        walkers.Place(*matrix);
        walkers.Move(*matrix);
        tmarkovrun run;
        run.creeertoestanden(matrix->dimension);
        run.berekentoestanden(*matrix);
        tgraphview view;
        view.walkerDots = matrix->startValid;
        view.walkers = &walkers;
        view.run = &run;
        view.selectedFrom = view.selectedTo = 1;
        DrawGraph(matrix.get(), picture.Canvas(), view);
        view.running = true;
        view.step = 3;
        DrawGraph(matrix.get(), picture.Canvas(), view);
        HitTest(*matrix, 10, 10, true);
        stats::t_assen axes;
        tchartview chart{5, std::vector<bool>(size_t(matrix->dimension) + 2, true), &run};
        DrawChart(matrix.get(), picture.Canvas(), chart, axes);
    }
    return 0;
}
