/*
 * Groups the selected cases by the value of one variable and builds a second data set from the
 * groups. AggregateDataSet first makes the columns, with a plan per usable choice recording where
 * its columns start, then the rows, noting in rowof which row a source case went to. A last pass
 * per plan adds the cases up in flat arrays indexed by row and class, and writes the results from
 * there. Making the columns and writing them share the same index arithmetic, so a change of order
 * in one must be made in the other.
 */
#include "stats/math/aggregation.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/rtl/rtl.h"
#include "stats/math/descriptives.h"
#include "stats/math/division.h"
#include "stats/math/freqtables.h"

namespace stats {

namespace {

// A real as a hash key: its bits, with -0 made +0 so that the two compare equal as reals do.
struct tkey {
    uint16_t se = 0;
    uint64_t mantissa = 0;
    bool operator==(const tkey&) const = default;
};
struct tkeyhash {
    size_t operator()(const tkey& k) const {
        uint64_t h = k.mantissa ^ (uint64_t(k.se) << 48) ^ (uint64_t(k.se) >> 16);
        // Folds the high bits into the low ones before and after the multiplication, since a hash
        // table may pick its bucket from the low bits alone.
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return size_t(h);
    }
};
tkey KeyOf(extended x) {
    if (x == 0) x = 0;
    tkey k;
    OrderedRealBits(x, k.se, k.mantissa);
    return k;
}

bool IsCategoryKind(int kind) { return kind == KindAnswerSet || kind == KindLabels; }

// The class part of a new variable's name.
std::string ClassSuffix(const tsetup& ds, int k) {
    if (!ds.grouped || !ds.firstgrouping) return std::string();
    auto title = [](const tindeling& g, int i) {
        return i >= 0 && i < int(g.titles.size()) ? g.titles[size_t(i)] : std::string();
    };
    // A class number is first * m + second: with m = 3, class 5 is first class 1 and second class
    // 2. The lower bound of 1 keeps the divisions below from dividing by zero.
    const int m = std::max(ds.secondclasscount, 1);
    std::string s = "_" + title(*ds.firstgrouping, k / m);
    if (ds.secondgrouping) s += "_" + title(*ds.secondgrouping, k % m);
    return s;
}

std::string WithoutBlanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// One category of a variable: an answer option's code mask or a label's value, and its text.
struct tcategory {
    uint64_t mask = 0;
    int32_t value = 0;
    std::string text;
};
// Keeps the order of the options or labels, which becomes the order of the columns. Only the field
// that fits the kind is filled, and other kinds give an empty list.
std::vector<tcategory> CategoriesOf(const tvariabele& v) {
    std::vector<tcategory> list;
    if (v.kind == KindAnswerSet) {
        for (const tmultipunt& o : v.options()) list.push_back({AnswerCodeMask(o.code), 0, o.text});
    } else if (v.kind == KindLabels) {
        for (const tlabelrec& l : v.labels()) list.push_back({0, l.value, l.text});
    }
    return list;
}

// The new variables of one choice, by statistic: index into the result's list per class (and
// per category for the two per-category statistics); -1 when not made.
struct tplan {
    const tvariabele* source = nullptr;
    int statistics = 0;
    std::vector<tcategory> categories;
    int mean = -1, sum = -1, count = -1, countcat = -1, percentcat = -1;  // first index of each block
};

}  // namespace

bool AggregateApplies(const tvariabele& variable, int statistic) {
    // Expects a single bit; a combination of bits matches no case and gives false.
    switch (statistic) {
        case AggregateMean:
        case AggregateSum:
        case AggregateCount: return variable.kind != KindAnswerSet;
        case AggregateCountCategory:
        case AggregatePercentCategory: return IsCategoryKind(variable.kind);
        default: return false;
    }
}

std::unique_ptr<tsetup> AggregateDataSet(tsetup& source, const tvariabele& by,
                                         const std::vector<taggregatechoice>& choices) {
    // The division as it stands now: classes may be stale after values changed.
    int classes = 1;
    const bool divided = source.grouped && source.firstgrouping;
    if (divided) {
        ComputeGroupStatistics(source);
        if (source.secondgrouping) ComputeSubgroupStatistics(source);
        // A division without first classes makes this 0: no statistic columns are then made, and
        // the result holds just the key column and its rows.
        classes = std::max(source.firstclasscount, 0) * std::max(source.secondclasscount, 1);
    }
    const bool hassecond = divided && source.secondgrouping != nullptr;
    // Gives -1 for a missing class or one outside the columns made, so that a cell index built
    // from the result stays inside the arrays.
    auto classof = [&](const tpersoon& c) -> int32_t {
        if (!divided) return 0;
        int32_t k = CombinedClass(c.firstclass(), c.secondclass(), std::max(source.secondclasscount, 1), hassecond);
        return k >= 0 && k < classes ? k : -1;
    };

    auto result = NewDataSet();
    tvarlist& vars = *result->variables;
    {
        auto first = tvariabele::CreateCopy(by);
        first->source = nullptr;
        first->showlabels = true;
        first->column = -1;
        // Must be added before the statistics, because vars[0] is taken as the key column further
        // down.
        vars.Add(std::move(first));
    }
    auto add = [&](const std::string& name, int16_t kind, int16_t decimals) {
        // Blanks go before the look-up, since two names that differ only in blanks become the same
        // name.
        std::string n = WithoutBlanks(name);
        if (FindVariableIndex(vars, n) >= 0) {
            const std::string unique = UniqueVariableName(vars, n);
            if (!unique.empty()) n = unique;
        }
        auto v = tvariabele::Create(n, kind);
        v->decimals = decimals;
        vars.Add(std::move(v));
        return vars.Count() - 1;
    };

    std::vector<tplan> plans;
    for (const taggregatechoice& ch : choices) {
        if (!ch.variable) continue;
        const tvariabele& v = *ch.variable;
        int chosen = 0;
        // Keeps the bits that apply: Mean and CountCategory (1 + 8) chosen for an answer set leave
        // 8.
        for (int b = 0; b < AggregateKinds; ++b)
            if ((ch.statistics & (1 << b)) && AggregateApplies(v, 1 << b)) chosen |= 1 << b;
        if (!chosen) continue;
        tplan p;
        p.source = &v;
        p.statistics = chosen;
        if (chosen & (AggregateCountCategory | AggregatePercentCategory)) p.categories = CategoriesOf(v);
        // Makes the columns of one statistic side by side, class varying fastest, and returns the
        // index of the first, or -1 when none was made. With 2 classes and a start of 4, category
        // 1 in class 1 is column 4 + 1 * 2 + 1 = 7.
        auto block = [&](int bit, const std::string& middle, int16_t kind, int16_t decimals, bool percategory) {
            if (!(chosen & bit)) return -1;
            int start = -1;
            const int categories = percategory ? int(p.categories.size()) : 1;
            for (int c = 0; c < categories; ++c)
                for (int k = 0; k < classes; ++k) {
                    std::string name = v.name + middle + (percategory ? p.categories[size_t(c)].text : std::string()) +
                                       ClassSuffix(source, k);
                    int at = add(name, kind, decimals);
                    if (start < 0) start = at;
                }
            return start;
        };
        p.mean = block(AggregateMean, "_Mean", KindReal, int16_t(v.decimals + 2), false);
        p.sum = block(AggregateSum, "_Sum", v.kind, v.decimals, false);
        p.count = block(AggregateCount, "_Count", KindInteger, 0, false);
        p.countcat = block(AggregateCountCategory, "_", KindInteger, 0, true);
        p.percentcat = block(AggregatePercentCategory, "%_", KindReal, 2, true);
        plans.push_back(std::move(p));
    }
    // Comes after the last column is added and before the first row is made, because rows are
    // created from the variable list as it stands.
    LayoutCaseRecord(vars);
    ResetBlankCase(*result);
    tvariabele& key = vars[0];

    // Rows: the label rows first, then the values in order of first occurrence.
    tppnlist& rows = *result->cases;
    // Maps a case's position in the source list to its row; -1 stays for unselected cases. The
    // accumulation below walks the list in the same order and relies on these positions.
    std::vector<int> rowof(size_t(source.cases->Count()), -1);
    // One record reused for all the values stored; before each store the member that fits the
    // target's kind is set.
    tgegrecord h;
    auto newrow = [&](const tgegrecord& value) {
        rows.Add(tpersoon::Create(vars));
        SetCaseValue(*result, key, rows[rows.Count() - 1], value);
        return rows.Count() - 1;
    };
    if (by.kind == KindAnswerSet) {
        int i = 0;
        for (const tpersoon& c : *source.cases) {
            if (c.selected()) {
                h.answers = CaseAnswers(by, c);
                rowof[size_t(i)] = newrow(h);
            }
            ++i;
        }
    } else {
        // Whole numbers share the map with reals: a 32-bit integer widens to a real exactly, so
        // different values keep different keys.
        std::unordered_map<tkey, int, tkeyhash> index;
        const bool real = by.kind == KindReal;
        if (by.kind == KindLabels) {
            // A label's row exists even when no case has its value; its counts and sums are then 0
            // and its means and percentages missing.
            for (const tlabelrec& l : by.labels()) {
                if (index.count(KeyOf(extended(l.value)))) continue;  // a value labelled twice has one row
                h.intvalue = l.value;
                index.emplace(KeyOf(extended(l.value)), newrow(h));
            }
        }
        int i = 0;
        for (const tpersoon& c : *source.cases) {
            if (c.selected()) {
                extended x;
                if (real) {
                    h.realvalue = x = CaseReal(by, c);
                } else {
                    h.intvalue = CaseInteger(by, c);
                    x = h.intvalue;
                }
                // One look-up both finds and reserves the entry, and a row is made only for a new
                // value. Without label rows, the values 5, 7, 5 give rows 0, 1, 0.
                auto [it, fresh] = index.try_emplace(KeyOf(x), -1);
                if (fresh) it->second = newrow(h);
                rowof[size_t(i)] = it->second;
            }
            ++i;
        }
    }
    const int rowcount = rows.Count();

    // Per choice: sums and counts per row and class, category counts per row, category and class.
    std::vector<extended> sums;
    std::vector<int32_t> counts, catcounts;
    for (const tplan& p : plans) {
        const tvariabele& v = *p.source;
        const size_t cells = size_t(rowcount) * size_t(classes);
        const size_t categories = p.categories.size();
        // Clears what the previous plan left while reusing its storage.
        sums.assign(cells, 0);
        counts.assign(cells, 0);
        catcounts.assign(cells * categories, 0);
        const bool answers = v.kind == KindAnswerSet;
        const bool real = v.kind == KindReal;
        const bool labels = v.kind == KindLabels && categories > 0;
        int i = -1;
        for (const tpersoon& c : *source.cases) {
            // Advanced before the tests, so that a skipped case still moves the position on.
            ++i;
            const int r = rowof[size_t(i)];
            if (r < 0) continue;  // not selected
            const int k = classof(c);
            if (k < 0) continue;  // in no class of the division
            // Row-major: with 3 classes, row 2 and class 1 share cell 2 * 3 + 1 = 7.
            const size_t cell = size_t(r) * size_t(classes) + size_t(k);
            if (answers) {
                // Counts the case even when it chose no option, so percentages are of cases. A
                // case may count in several categories: of 4 cases, 3 with one option and 2 with
                // another give 75 and 50.
                ++counts[cell];
                if (categories) {
                    const uint64_t set = CaseAnswers(v, c);
                    for (size_t cat = 0; cat < categories; ++cat)
                        if (set & p.categories[cat].mask) ++catcounts[cell * categories + cat];
                }
                continue;
            }
            extended x;
            int32_t n = 0;
            if (real) {
                x = CaseReal(v, c);
                // A missing value enters neither sum nor count, so means and percentages are taken
                // over the values present.
                if (x == MissingReal) continue;
            } else {
                n = CaseInteger(v, c);
                if (n == MissingInteger) continue;
                x = n;
            }
            sums[cell] += x;
            ++counts[cell];
            if (labels) {
                // The first label with the value takes the case. A value without a label still
                // raises the cell's count, so the percentages of a row may add up to less than
                // 100.
                for (size_t cat = 0; cat < categories; ++cat)
                    if (p.categories[cat].value == n) {
                        ++catcounts[cell * categories + cat];
                        break;
                    }
            }
        }
        for (int r = 0; r < rowcount; ++r) {
            tpersoon& row = rows[r];
            for (int k = 0; k < classes; ++k) {
                const size_t cell = size_t(r) * size_t(classes) + size_t(k);
                const int32_t count = counts[cell];
                if (p.mean >= 0) {
                    // An empty cell has no mean, while its sum below is stored as 0.
                    h.realvalue = count > 0 ? sums[cell] / count : MissingReal;
                    SetCaseValue(*result, vars[p.mean + k], row, h);
                }
                if (p.sum >= 0) {
                    tvariabele& target = vars[p.sum + k];
                    if (target.kind == KindReal) {
                        h.realvalue = sums[cell];
                    } else {
                        // The range is tested on the wide value, so the cast to 32 bits runs only
                        // when the result fits.
                        const extended rounded = extended(rtl::Round(sums[cell]));
                        // A sum beyond the integers has no integer value.
                        h.intvalue = rounded > LowestInteger && rounded < MissingInteger ? int32_t(rounded) : MissingInteger;
                    }
                    SetCaseValue(*result, target, row, h);
                }
                if (p.count >= 0) {
                    h.intvalue = count;
                    SetCaseValue(*result, vars[p.count + k], row, h);
                }
                for (size_t cat = 0; cat < categories; ++cat) {
                    const int32_t n = catcounts[cell * categories + cat];
                    // Columns run class fastest, but catcounts runs category fastest. With 2
                    // classes and 3 categories, category 1 in class 1 is column offset 3 but slot
                    // 4 of its row.
                    const int offset = int(cat) * classes + k;
                    if (p.countcat >= 0) {
                        h.intvalue = n;
                        SetCaseValue(*result, vars[p.countcat + offset], row, h);
                    }
                    if (p.percentcat >= 0) {
                        // Widening n first makes this a real division: 3 of 8 gives 37.5, not 0.
                        h.realvalue = count > 0 ? extended(n) / count * 100 : MissingReal;
                        SetCaseValue(*result, vars[p.percentcat + offset], row, h);
                    }
                }
            }
        }
    }
    // The values were stored after the columns were made, so a summary carried by a column, such
    // as the copied key, cannot be relied on.
    for (tvariabele& v : vars) v.summaryvalid = false;
    result->changed = false;
    return result;
}

}  // namespace stats
