// A data set of real variables built from columns, NaN standing for a missing value: the
// analyses' tests make their fixtures with it.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/data/grouping.h"

namespace analysistest {

using namespace stats;

struct tcolumn {
    std::string name;
    std::vector<double> values;
};

inline std::unique_ptr<tsetup> NumericSet(const std::vector<tcolumn>& columns)
{
    auto ds = NewDataSet();
    for (const tcolumn& c : columns) {
        auto v = tvariabele::Create(c.name, KindReal);
        v->decimals = 2;
        ds->variables->Add(std::move(v));
    }
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    const size_t n = columns.empty() ? 0 : columns[0].values.size();
    for (size_t r = 0; r < n; ++r) {
        tpersoon& c = AddCase(*ds);
        for (size_t i = 0; i < columns.size(); ++i) {
            tgegrecord h;
            h.realvalue = std::isnan(columns[i].values[r]) ? MissingReal : extended(columns[i].values[r]);
            SetCaseValue(*ds, (*ds->variables)[int(i)], c, h);
        }
    }
    return ds;
}

inline const tvariabele* Var(const tsetup& ds, const std::string& name)
{
    return &(*ds.variables)[FindVariableIndex(*ds.variables, name)];
}

// A grouping of the variable in `count` classes of width 1 from 0, bound to it: the division
// fixtures of the analyses' tests.
inline std::unique_ptr<tindeling> UnitClasses(tsetup& ds, tvariabele& v, int count)
{
    v.decimals = 0;
    UpdateVariableSummary(ds, v);
    auto g = tindeling::CreateCopy(*v.grouping);
    g->variable = &v;
    g->division = 0;
    g->fixed.count = int16_t(count);
    g->fixed.start = 0;
    g->fixed.width = 1;
    PrepareGrouping(*g);
    return g;
}

}  // namespace analysistest
