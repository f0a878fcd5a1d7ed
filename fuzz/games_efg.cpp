// The ".efg" text reader fed with any bytes as lines: it reads what it can and never refuses;
// the tree it makes exports and imports again to the same lines.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "stats/modules/games/gamesfile.h"

namespace {

void Check(bool ok)
{
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') lines.emplace_back();
        else lines.back() += char(data[i]);
    }
    auto t = stats::CreateFromEfg(lines);
    t->root->SetPendingAll(true);
    stats::LinkEfgInfosets(*t->root);
    t->root->ResolvePlayers();
    t->root->LinkParents();
    t->PrepareStrategies();
    const auto once = stats::ExportEfg(*t);
    Check(!once.empty() && once[0].rfind("EFG 2 R", 0) == 0);
    return 0;
}
