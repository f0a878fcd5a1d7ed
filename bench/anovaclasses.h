// The data sets of the benchmarks of the one-way analysis of variance of many classes: a real x
// and a labels variable g of `classes` classes of 101 cases.
#pragma once

#include <memory>
#include <string>

#include "bench/xorshift.h"
#include "stats/data/dataset.h"

namespace bench {

constexpr int CasesPerClass = 101;

// A real with two decimals and a labels variable of `classes` classes whose means climb by `climb`
// from one class to the next (0.3, a tenth of the spread within a class: near classes do not
// differ and far ones do). Means that climb over 1000 classes chain more subsets than can be
// numbered: those classes share one mean.
inline std::unique_ptr<stats::tsetup> AnovaClasses(int classes, stats::extended climb) {
    using namespace stats;
    txorshift values;
    std::unique_ptr<tsetup> ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("x", KindReal));
    ds->variables->Add(tvariabele::Create("g", KindLabels));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    ds->cases->Reserve(classes * CasesPerClass);
    auto& v = *ds->variables;
    tgegrecord h;
    for (int g = 0; g < classes; ++g) {
        for (int c = 0; c < CasesPerClass; ++c) {
            tpersoon& p = AddCase(*ds);
            h.intvalue = g + 1;
            SetCaseValue(*ds, v[1], p, h);
            h.realvalue = extended(values.Next() % 1000) / 100 + extended(g) * climb;
            SetCaseValue(*ds, v[0], p, h);
        }
    }
    auto grouping = tindeling::Create();
    grouping->variable = &v[1];
    for (int k = 1; k <= classes; ++k) {
        auto l = tlabelrec::Create();
        l->value = k;
        l->text = "G" + std::to_string(k);
        grouping->titles.push_back(l->text);
        grouping->labels.Add(std::move(l));
    }
    ds->firstgrouping = std::move(grouping);
    ds->grouped = true;
    return ds;
}

}  // namespace bench
