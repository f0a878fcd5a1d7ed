/*
 * Narrows the selection of a data set's cases by a test on one variable. Each filter only supplies
 * the test; Narrow runs it over the cases, clears marks, recounts the excluded cases and
 * invalidates the summaries, so these stay in step.
 */
#include "stats/math/recordfilter.h"

#include <algorithm>

#include "stats/math/variableops.h"

namespace stats {

namespace {

// One pass over the cases: a selected case stays selected while keep(case) holds; every case
// that ends excluded is counted.
template <class Keep>
int Narrow(tsetup& ds, Keep keep) {
    int32_t excluded = 0;
    for (tpersoon& c : *ds.cases) {
        // The test runs only for cases still selected, so no filter can bring a case back; the
        // count below includes those excluded earlier.
        if (c.selected() && !keep(c)) c.setselected(false);
        if (!c.selected()) ++excluded;
    }
    ds.deselectedcount = excluded;
    // The summaries count the selected cases only.
    InvalidateVariableSummaries(ds);
    return excluded;
}

template <class Value>
bool Compare(tcomparison comparison, Value value, extended bound) {
    switch (comparison) {
        case tcomparison::Less: return value < bound;
        case tcomparison::LessEqual: return value <= bound;
        case tcomparison::Equal: return value == bound;
        case tcomparison::GreaterEqual: return value >= bound;
        case tcomparison::Greater: return value > bound;
        // Callers handle missing values before comparing, so a value that gets here is present and
        // fails "**".
        case tcomparison::Missing: return false;
    }
    return false;
}

}  // namespace

int FilterByAnswers(tsetup& ds, const tvariabele& variable, uint64_t chosen) {
    return Narrow(ds, [&](const tpersoon& c) { return (CaseAnswers(variable, c) & chosen) != 0; });
}

int FilterByLabelValues(tsetup& ds, const tvariabele& variable, const std::vector<int32_t>& values) {
    // A sorted copy allows a binary search per case and leaves the caller's list in its order.
    std::vector<int32_t> sorted(values);
    std::sort(sorted.begin(), sorted.end());
    return Narrow(ds, [&](const tpersoon& c) {
        return std::binary_search(sorted.begin(), sorted.end(), CaseInteger(variable, c));
    });
}

int FilterByValue(tsetup& ds, const tvariabele& variable, tcomparison comparison, extended bound) {
    if (variable.kind == KindReal)
        return Narrow(ds, [&](const tpersoon& c) {
            const extended v = CaseReal(variable, c);
            return v == MissingReal || Compare(comparison, v, bound);
        });
    if (IsIntegerKind(variable.kind))
        return Narrow(ds, [&](const tpersoon& c) {
            const int32_t v = CaseInteger(variable, c);
            return v == MissingInteger || Compare(comparison, extended(v), bound);
        });
    // Another kind has no number to compare: its cases count as without a value.
    return Narrow(ds, [&](const tpersoon&) { return comparison != tcomparison::Missing; });
}

int RecountUnselected(tsetup& ds) {
    // A test that always holds changes no mark, leaving just the recount and the invalidated
    // summaries.
    return Narrow(ds, [](const tpersoon&) { return true; });
}

}  // namespace stats
