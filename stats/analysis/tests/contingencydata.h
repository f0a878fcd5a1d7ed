// Data sets of label variables for the contingency-table tests: a row variable "A" with classes
// a1 .. ar, a column variable "B" with b1 .. bc, a subgroup variable "S" (s1 .. sn), a second one
// "T" (t1 .. tm), an answer-set variable "M" with the options x, y, z, and a real variable "R".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/app/numbertext.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/math/division.h"

namespace stats::contingencydata {

enum { A, B, S, T, M, R };

inline tvariabele& Var(tsetup& ds, int i) { return (*ds.variables)[i]; }

inline void AddLabels(tvariabele& v, const std::string& prefix, int count)
{
    for (int i = 1; i <= count; ++i) {
        auto l = tlabelrec::Create();
        l->value = i;
        l->text = prefix + std::to_string(i);
        v.labels().Add(std::move(l));
    }
}

// r row classes, c column classes, n and m classes of the two subgroup variables.
inline std::unique_ptr<tsetup> DataSet(int r, int c, int n = 2, int m = 2)
{
    auto ds = NewDataSet();
    ds->name = "pupils.tbn";
    for (const char* name : {"A", "B", "S", "T"}) ds->variables->Add(tvariabele::Create(name, KindLabels));
    ds->variables->Add(tvariabele::Create("M", KindAnswerSet));
    ds->variables->Add(tvariabele::Create("R", KindReal));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    AddLabels(Var(*ds, A), "a", r);
    AddLabels(Var(*ds, B), "b", c);
    AddLabels(Var(*ds, S), "s", n);
    AddLabels(Var(*ds, T), "t", m);
    for (char code : std::string("xyz")) {
        auto o = tmultipunt::Create();
        o->code = code;
        o->text = std::string(1, code);
        Var(*ds, M).options().Add(std::move(o));
    }
    return ds;
}

// count cases with row class a, column class b (1-based label values), subgroups s and t, the
// answers and the real value.
inline void AddCases(tsetup& ds, int count, int a, int b, int s = 1, int t = 1, const std::string& answers = "",
                     extended real = 0)
{
    for (int k = 0; k < count; ++k) {
        tpersoon& c = stats::AddCase(ds);
        tgegrecord v;
        for (int i : {A, B, S, T}) {
            v.intvalue = i == A ? a : i == B ? b : i == S ? s : t;
            SetCaseValue(ds, Var(ds, i), c, v);
        }
        tgegrecord h;
        TextToAnswerSet(answers, h.answers);
        SetCaseValue(ds, Var(ds, M), c, h);
        tgegrecord x;
        x.realvalue = real;
        SetCaseValue(ds, Var(ds, R), c, x);
    }
}

// The cases of a table of counts, row by row, in subgroup s.
inline void AddTable(tsetup& ds, const std::vector<std::vector<int>>& counts, int s = 1, int t = 1)
{
    for (size_t i = 0; i < counts.size(); ++i)
        for (size_t j = 0; j < counts[i].size(); ++j) AddCases(ds, counts[i][j], int(i + 1), int(j + 1), s, t);
}

using chartdata::LabelGrouping;

// Divides the data set by S, and by T as well when two.
inline void Divide(tsetup& ds, bool two)
{
    ApplyDivision(ds, LabelGrouping(Var(ds, S)), two ? LabelGrouping(Var(ds, T)) : nullptr);
}

}  // namespace stats::contingencydata
