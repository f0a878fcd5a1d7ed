// The ".mrk" reader fed with any bytes. A newer version and a short or damaged document are the
// only refusals; a set that was read is computed as the window computes the matrix it shows, laid
// out, drawn, stepped and written, and what it writes reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/fontapp_common.h"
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

std::vector<uint8_t> Written(const tmatricen& set)
{
    stream::MemoryStream m;
    set.SaveToStream(m);
    return m.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fontapp_fuzz::EnsureApplication();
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

    // What the window computes for the matrix it shows first: the 100 powers and the states.
    if (!set->items.empty()) {
        tmatrix& first = *set->items.front();
        Check(first.dimension >= 1 && first.dimension <= MaxMarkovDimension);
        tmarkovrun run;
        run.creeermachten(powerCount, first.dimension);
        run.creeertoestanden(first.dimension);
        run.berekenmachten(first);
        run.berekentoestanden(first);
    }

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
