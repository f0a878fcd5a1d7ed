// Small populations for the resampling tests: columns of values, MissingReal for a missing one.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/data/variable.h"

namespace stats {

using Values = std::vector<extended>;

// A population of real variables (MissingReal for a missing value) and integer ones.
inline std::unique_ptr<tsetup> Population(const std::vector<std::pair<std::string, Values>>& columns, int16_t kind = KindReal) {
    auto ds = NewDataSet();
    for (const auto& [name, values] : columns) {
        auto v = tvariabele::Create(name, kind);
        v->decimals = 1;
        ds->variables->Add(std::move(v));
    }
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    const size_t n = columns.front().second.size();
    for (size_t i = 0; i < n; ++i) {
        tpersoon& c = AddCase(*ds);
        for (int j = 0; j < ds->variables->Count(); ++j) {
            const extended x = columns[size_t(j)].second[i];
            if (x == MissingReal) continue;
            tgegrecord& h = ds->valueholder;
            if (kind == KindReal) h.realvalue = x;
            else h.intvalue = int32_t(x);
            SetCaseValue(*ds, (*ds->variables)[j], c, h);
        }
    }
    return ds;
}

inline Values Range(int from, int to) {
    Values v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

}  // namespace stats
