// The ".games" reader fed with any bytes. A newer version and a short or damaged file are the only
// refusals; a set that was read is solved, laid out in numbers and written, and what it writes
// reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/modules/games/gamesfile.h"

namespace {

void Check(bool ok)
{
    if (!ok) std::abort();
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
        t->PrepareStrategies();
        std::string message;
        // Small games only: the normal form grows with the product of the strategy counts.
        if (t->root->Check(message) && t->ProfileCount() > 0 && t->ProfileCount() <= 4096) {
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
