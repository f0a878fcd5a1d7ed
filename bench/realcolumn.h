// The data set several benchmarks share: one real variable x over a number of cases, values
// spread over 0 .. 50 by a fixed xorshift sequence, every hundredth case without a value, as
// real columns have.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stats/data/dataset.h"

namespace bench {

// A new data set of that shape; the empty real variables named in more follow x.
inline std::unique_ptr<stats::tsetup> MakeRealColumn(int cases, const std::vector<std::string>& more = {}) {
    auto ds = stats::NewDataSet();
    ds->variables->Add(stats::tvariabele::Create("x", stats::KindReal));
    for (const std::string& name : more) ds->variables->Add(stats::tvariabele::Create(name, stats::KindReal));
    stats::LayoutCaseRecord(*ds->variables);
    stats::ResetBlankCase(*ds);
    ds->cases->Reserve(cases);
    uint64_t s = 0x9E3779B97F4A7C15u;
    stats::tgegrecord h;
    for (int i = 0; i < cases; ++i) {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        h.realvalue = i % 100 == 99 ? stats::MissingReal : stats::extended(s >> 11) * 0x1.0p-53L * 50;
        stats::SetCaseValue(*ds, (*ds->variables)[0], stats::AddCase(*ds), h);
    }
    return ds;
}

// The one-column data set of that count, made once and kept for the whole run.
inline stats::tsetup& RealColumn(int cases) {
    static std::map<int, std::unique_ptr<stats::tsetup>> made;
    std::unique_ptr<stats::tsetup>& ds = made[cases];
    if (!ds) ds = MakeRealColumn(cases);
    return *ds;
}

}  // namespace bench
