// Small data sets for the tests of the chart windows and their tables: a real "x" (2 decimals),
// an integer "n" and two label variables "g" (1 "a", 2 "b") and "h" (1 "p", 2 "q", 3 "r"), by
// which the data set can be divided once or twice.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/math/descriptives.h"
#include "stats/math/division.h"

namespace stats::chartdata {

enum { X, N, G, H };

inline tvariabele& Var(tsetup& ds, int i) { return (*ds.variables)[i]; }

inline void AddLabels(tvariabele& v, const std::vector<std::pair<int32_t, std::string>>& labels)
{
    for (const auto& [value, text] : labels) {
        auto l = tlabelrec::Create();
        l->value = value;
        l->text = text;
        v.labels().Add(std::move(l));
    }
}

inline std::unique_ptr<tsetup> DataSet()
{
    auto ds = NewDataSet();
    ds->name = "cases.tbn";
    ds->variables->Add(tvariabele::Create("x", KindReal));
    ds->variables->Add(tvariabele::Create("n", KindInteger));
    ds->variables->Add(tvariabele::Create("g", KindLabels));
    ds->variables->Add(tvariabele::Create("h", KindLabels));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    AddLabels(Var(*ds, G), {{1, "a"}, {2, "b"}});
    AddLabels(Var(*ds, H), {{1, "p"}, {2, "q"}, {3, "r"}});
    return ds;
}

// One case: x, n, g and h (the missing values where not given).
inline tpersoon& AddCase(tsetup& ds, extended x, int32_t n = MissingInteger, int32_t g = 1, int32_t h = 1)
{
    tpersoon& c = stats::AddCase(ds);
    tgegrecord v;
    v.realvalue = x;
    SetCaseValue(ds, Var(ds, X), c, v);
    v.intvalue = n;
    SetCaseValue(ds, Var(ds, N), c, v);
    v.intvalue = g;
    SetCaseValue(ds, Var(ds, G), c, v);
    v.intvalue = h;
    SetCaseValue(ds, Var(ds, H), c, v);
    return c;
}

// A grouping of a label variable by its labels, titled by their texts.
inline std::unique_ptr<tindeling> LabelGrouping(tvariabele& v)
{
    auto g = tindeling::CreateCopy(*v.grouping);
    g->variable = &v;
    PrepareGrouping(*g);
    RebuildGrouping(*g);
    return g;
}

// Divides the data set by g, and by h as well when two.
inline void Divide(tsetup& ds, bool two)
{
    ApplyDivision(ds, LabelGrouping(Var(ds, G)), two ? LabelGrouping(Var(ds, H)) : nullptr);
}

}  // namespace stats::chartdata
