// The ".mixed" reader fed with any bytes. A short or damaged file is the only refusal; a game that
// was read is computed, its formulas and worked solution are written out, and what it saves reads
// back.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/modules/games/mixed.h"

namespace {

void Check(bool ok)
{
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > stats::MaxMixedFileBytes) return 0;  // the window's reader refuses these unread
    stream::MemoryStream s(data, size);
    std::unique_ptr<stats::tmixed> game;
    try {
        game = stats::tmixed::LoadFromStream(s);
    } catch (const stream::read_error&) {
        return 0;
    }
    game->Compute();
    game->MakeProbabilityTexts();
    game->EvaluateAtPointers();
    game->CompareNeighbours(game->x.value, game->y.value);
    for (int k = 0; k < 2; ++k) {
        (void)game->ProductFormulaText(k);
        (void)game->ExpandedFormulaText(k);
        (void)game->CollectedFormulaText(k);
    }
    Check(stats::WorkedSolutionLines(*game).size() >= 10);
    (void)game->MoveToEquilibrium();
    stream::MemoryStream out;
    game->SaveToStream(out);
    Check(out.Size() <= int64_t(stats::MaxMixedFileBytes));
    stream::MemoryStream back(out.Bytes());
    auto again = stats::tmixed::LoadFromStream(back);
    Check(again->names == game->names);
    return 0;
}
