/*
 * Turns typed class bounds into a grouping's free division, and describes or recalculates its
 * fixed division. Typed bounds pass from LoadFreeRecords through SetText to StoreFreeRecords,
 * which cleans up the records themselves before copying them into the grouping. The fixed division
 * is read by ClassBoundariesText and rewritten by ChangeClassCount.
 */
#include "stats/data/classdesign.h"

#include <algorithm>
#include <cmath>

#include "stats/numerics/axisscale.h"
#include "stats/app/numbertext.h"

namespace stats {

void tfreerecord::SetText(const std::string& typed)
{
    text = typed;
    std::string error;
    // Reset first, so that no value of an earlier text remains if the conversion writes none.
    value = MissingReal;
    valid = TextToReal(typed, value, error);
}

void LoadFreeRecords(const tfreeindeling& free, tfreerecords& records)
{
    records.Clear();
    for (int i = 0; i < free.Count(); ++i) {
        auto record = std::make_unique<tfreerecord>();
        record->SetText(free.Strings(i));
        records.Add(std::move(record));
    }
}

void StoreFreeRecords(tfreerecords& records, tindeling& grouping, bool unequalpage)
{
    grouping.free.Clear();
    auto& items = records.Items();
    std::erase_if(items, [](const std::unique_ptr<tfreerecord>& r) { return !r->valid; });
    // Stable, so that of equal bounds the one typed first is the one kept.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->value < b->value; });
    // Runs from the end, so that a deletion does not shift the pairs still to be compared. Typed
    // bounds 3, 1, 3, 2 are sorted to 1, 2, 3, 3 and end as 1, 2, 3, just enough for a free
    // division.
    for (int i = records.Count() - 1; i >= 1; --i)
        if (records[i].value == records[i - 1].value) records.Delete(i);
    for (const tfreerecord& r : records) {
        auto boxed = std::make_unique<trealobject>();
        boxed->value = r.value;
        grouping.free.Add(r.text, std::move(boxed));
    }
    grouping.division = unequalpage && records.Count() >= 3 ? 1 : 0;
}

std::string ClassBoundariesText(const tindeling& grouping)
{
    const tfixedIndeling& f = grouping.fixed;
    if (f.start == MissingReal || f.width == MissingReal || !(f.width > 0) || f.count < 1) return {};
    const int count = f.count;
    const extended top = f.start + count * f.width;
    // Bounds beyond what a number text can hold give no text at all.
    constexpr extended reach = 9.2e18L;
    if (!std::isfinite(f.start) || !std::isfinite(top) || std::fabs(f.start) >= reach || std::fabs(top) >= reach)
        return {};
    auto bound = [&f](int i) { return f.start + i * f.width; };
    std::string s = "Boundaries classes:\n\n";
    const tvariabele* v = grouping.variable;
    if (v && v->kind == KindInteger) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) s += " - ";
            s += rtl::IntToStr(rtl::Round(bound(i)));
        }
        // The last number is the highest value of the last class. Start 10, width 5 and count 3
        // give "10 - 15 - 20 - 24"; with width 1 it would only repeat the last lower bound, so it
        // is left out.
        if (rtl::Round(f.width) > 1) s += " - " + rtl::IntToStr(rtl::Round(top) - 1);
        return s;
    }
    const int decimals = v ? VariableDecimals(*v) : tvariabele().decimals;
    auto text = [decimals](extended x) { return rtl::Format("%*.*f", {1, decimals, x}); };
    if (count > 5) {
        s += text(bound(0)) + " - " + text(bound(1)) + " - " + text(bound(2)) + " - ..... ";
        s += " - " + text(bound(count - 2)) + " - " + text(bound(count - 1));
    } else {
        for (int i = 0; i < count; ++i) {
            if (i > 0) s += " - ";
            s += text(bound(i));
        }
    }
    // One unit of the last decimal shown: with 1 decimal, start 0, width 0.5 and count 2 the text
    // ends "0.0 - 0.5 - 0.9". A unit as large as the class width gives no closing value.
    const extended unit = Power10(-std::min(decimals, 10));
    if (unit < f.width) s += " - " + text(top - unit);
    return s;
}

bool ChangeClassCount(tindeling& grouping, int count)
{
    if (count < 2 || count > 100) return false;
    grouping.fixed.count = int16_t(count);
    const tvariabele* v = grouping.variable;
    // Without a source there is no range to fit, so only the count changes and start and width
    // stay.
    if (!v || !v->source) return true;
    const tvariabele& source = *v->source;
    const bool integer = v->kind == KindInteger;
    extended low, high;
    // The observed range is read as it stands, from fields that UpdateVariableSummary fills;
    // nothing here refreshes it. With 5 values the design range is used, with 6 the observed one.
    if (source.valuecount > 5 && source.kind == v->kind) {
        low = integer ? extended(source.minint) : source.minreal;
        high = integer ? extended(source.maxint) : source.maxreal;
    } else {
        low = integer ? extended(v->designminint) : v->designminreal;
        high = integer ? extended(v->designmaxint) : v->designmaxreal;
    }
    extended start = 0, width = 0;
    ChooseAxisStepLimited(integer ? 0 : VariableDecimals(*v), low, high, count, start, width);
    grouping.fixed.start = start;
    grouping.fixed.width = width;
    return true;
}

}  // namespace stats
