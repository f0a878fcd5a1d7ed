/*
 * Turns statistical descriptions into the rows, headings and cell texts of a table. A caller picks
 * the row kinds with DescriptiveRows and hands them to Bind, which copies titles and names and
 * works out the column layout; Cell then answers for one column and row at a time. ItemOfColumn
 * translates a column into a description, and DescriptiveValueText formats its number with the
 * decimals that fit the statistic. The descriptions themselves are only pointed to, so they must
 * stay alive for as long as cells are asked for or until the next Bind.
 */
#include "stats/charts/descstats.h"

#include <algorithm>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"

namespace stats {

namespace {

std::string Fixed(extended value, int decimals)
{
    // The comparison is with the exact sentinel, so a missing value must get here unchanged,
    // without arithmetic on it.
    if (value == MissingReal) return "-";
    return rtl::Format("%1.*f", {decimals, value});
}

// Squaring the sentinel would give a number that Fixed no longer recognises and would print as
// digits, so a missing SD is passed on as missing.
extended Square(extended sd) { return sd == MissingReal ? MissingReal : sd * sd; }

std::string VariableName(const tvariabele* v) { return v ? v->name : std::string(); }

}  // namespace

const char* DescriptiveRowLabel(tdescrow row)
{
    switch (row) {
        case tdescrow::Header: return "Variable";
        case tdescrow::SecondHeader: return "";
        case tdescrow::Count: return "Number";
        case tdescrow::Mean: return "Mean";
        case tdescrow::Median: return "Median";
        case tdescrow::Mode: return "Mode";
        case tdescrow::Minimum: return "Minimum";
        case tdescrow::Maximum: return "Maximum";
        case tdescrow::SampleSD: return "SD sample";
        case tdescrow::PopulationSD: return "SD population";
        case tdescrow::SampleVariance: return "Variance sample";
        case tdescrow::PopulationVariance: return "Variance population";
        case tdescrow::LowerQuartile: return "Lower quartile";
        case tdescrow::UpperQuartile: return "Upper quartile";
        case tdescrow::QuartileDistance: return "Distance quartiles";
        case tdescrow::Skewness: return "Skewness";
        case tdescrow::Kurtosis: return "Kurtosis";
    }
    return "";
}

// The pushes follow the table order. secondheader has to agree with the division that Bind sees,
// because FixedRows counts two header rows as soon as there are two groupings.
std::vector<tdescrow> DescriptiveRows(const tdescchoice& choice, bool secondheader)
{
    std::vector<tdescrow> rows{tdescrow::Header};
    if (secondheader) rows.push_back(tdescrow::SecondHeader);
    rows.push_back(tdescrow::Count);
    rows.push_back(tdescrow::Mean);
    if (choice.median) rows.push_back(tdescrow::Median);
    if (choice.mode) rows.push_back(tdescrow::Mode);
    rows.push_back(tdescrow::Minimum);
    rows.push_back(tdescrow::Maximum);
    if (choice.sd) rows.push_back(tdescrow::SampleSD);
    if (choice.sd && choice.populationrows) rows.push_back(tdescrow::PopulationSD);
    if (choice.variance) rows.push_back(tdescrow::SampleVariance);
    if (choice.variance && choice.populationrows) rows.push_back(tdescrow::PopulationVariance);
    if (choice.quartiles) {
        rows.push_back(tdescrow::LowerQuartile);
        rows.push_back(tdescrow::UpperQuartile);
        rows.push_back(tdescrow::QuartileDistance);
    }
    if (choice.skewness) rows.push_back(tdescrow::Skewness);
    if (choice.kurtosis) rows.push_back(tdescrow::Kurtosis);
    return rows;
}

std::string DescriptiveValueText(tdescrow row, const tbesstat& s, int d, int e)
{
    // A description without values has every statistic missing, whatever its fields hold.
    const bool none = s.count <= 0;
    auto value = [&](extended v, int decimals) { return none ? std::string("-") : Fixed(v, decimals); };
    switch (row) {
        case tdescrow::Header:
        case tdescrow::SecondHeader: return "";
        case tdescrow::Count: return rtl::IntToStr(none ? 0 : s.count);
        // The mean gets one decimal more than the data plus the extra ones: with d = 1 and e = 3
        // it shows five.
        case tdescrow::Mean: return value(s.mean, d + e + 1);
        // An odd count has a middle value, shown as precisely as the data; an even count averages
        // two, which can need one more decimal: 2.1 and 2.4 give 2.25.
        case tdescrow::Median: return value(s.median, s.count % 2 == 1 ? d : d + 1);
        case tdescrow::Mode: return value(s.mode, d);
        case tdescrow::Minimum: return value(s.minimum, d);
        case tdescrow::Maximum: return value(s.maximum, d);
        case tdescrow::SampleSD: return value(s.samplesd, d + e + 2);
        case tdescrow::PopulationSD: return value(s.populationsd, d + e + 2);
        case tdescrow::SampleVariance: return value(Square(s.samplesd), d + e + 2);
        case tdescrow::PopulationVariance: return value(Square(s.populationsd), d + e + 2);
        case tdescrow::LowerQuartile: return value(s.lowerquartile, d + 1);
        case tdescrow::UpperQuartile: return value(s.upperquartile, d + 1);
        case tdescrow::QuartileDistance: {
            // Both quartiles are tested before subtracting: a difference with the sentinel in it
            // would look like a real distance.
            const bool missing = s.lowerquartile == MissingReal || s.upperquartile == MissingReal;
            return value(missing ? MissingReal : s.upperquartile - s.lowerquartile, d + 1);
        }
        case tdescrow::Skewness: return value(s.skewness, 4);
        case tdescrow::Kurtosis: return value(s.kurtosis, 4);
    }
    return "";
}

void tdesctable::Bind(const tsetup& dataset, const tstatisticslist& descriptions, std::vector<tdescrow> rows, int order,
                      int extradecimals)
{
    rows_ = std::move(rows);
    items_.clear();
    itemtexts_.clear();
    for (const tstatisticsitem& item : descriptions) {
        items_.push_back(item.object.get());
        itemtexts_.push_back(item.text);
    }
    groupings_ = 0;
    if (dataset.grouped && dataset.firstgrouping) groupings_ = dataset.secondgrouping ? 2 : 1;
    order_ = groupings_ == 2 ? order : 0;
    titles1_ = groupings_ > 0 ? dataset.firstgrouping->titles : std::vector<std::string>();
    titles2_ = groupings_ == 2 ? dataset.secondgrouping->titles : std::vector<std::string>();
    name1_ = groupings_ > 0 ? VariableName(dataset.firstgrouping->variable) : std::string();
    name2_ = groupings_ == 2 ? VariableName(dataset.secondgrouping->variable) : std::string();
    // At least 1, since the column arithmetic divides by them even when a grouping has no titles.
    g1_ = std::max<int>(1, int(titles1_.size()));
    g2_ = std::max<int>(1, int(titles2_.size()));
    extra_ = extradecimals;
}

// The descriptions run with the second grouping fastest. With g1_ = 2, g2_ = 3 and order 1,
// columns 1 to 6 show items 0, 3, 1, 4, 2, 5; column 4, for instance, has i = 1 and j = 1, so item
// 1 * 3 + 1 = 4.
int tdesctable::ItemOfColumn(int col) const
{
    if (col < 1 || col > int(items_.size())) return -1;
    if (groupings_ != 2 || order_ == 0) return col - 1;
    // Order two: blocks of the second grouping with the first inside.
    const int i = (col - 1) % g1_, j = (col - 1) / g1_;
    const int item = i * g2_ + j;
    return item < int(items_.size()) ? item : -1;
}

const tbesstat* tdesctable::Item(int col) const
{
    const int item = ItemOfColumn(col);
    return item < 0 ? nullptr : items_[size_t(item)];
}

void tdesctable::Cell(int col, int row, std::string& text, bool& label) const
{
    text.clear();
    label = col == 0;
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return;
    const tdescrow kind = rows_[size_t(row)];
    if (col == 0) {
        if (kind == tdescrow::Header) text = groupings_ == 0 ? "Variable" : (order_ == 0 ? name1_ : name2_);
        else if (kind == tdescrow::SecondHeader) text = order_ == 0 ? name2_ : name1_;
        else text = DescriptiveRowLabel(kind);
        return;
    }
    const int item = ItemOfColumn(col);
    if (item < 0) return;
    if (kind == tdescrow::Header || kind == tdescrow::SecondHeader) {
        if (groupings_ < 2) {
            if (kind == tdescrow::Header) text = itemtexts_[size_t(item)];
            return;
        }
        // The item number taken apart again: with g2_ = 3, item 4 is class 1 of the first grouping
        // and class 1 of the second, both counted from 0.
        const int i = item / g2_, j = item % g2_;
        auto title = [](const std::vector<std::string>& titles, int k) {
            return k < int(titles.size()) ? titles[size_t(k)] : std::string();
        };
        const bool outer = kind == tdescrow::Header;
        // Order one: the first grouping outside; order two: the second.
        text = (outer == (order_ == 0)) ? title(titles1_, i) : title(titles2_, j);
        return;
    }
    const tbesstat& s = *items_[size_t(item)];
    const int decimals = s.variable ? VariableDecimals(*s.variable) : 0;
    text = DescriptiveValueText(kind, s, decimals, extra_);
}

void tdesctable::HeaderBlock(int col, int& first, int& span) const
{
    first = col;
    span = 1;
    if (groupings_ != 2 || col < 1) return;
    // With blocks of 3 and six items, column 5 gives first = 1 + 4 / 3 * 3 = 4 and span 3; the
    // minimum shortens a last block that is not full.
    const int block = order_ == 0 ? g2_ : g1_;
    first = 1 + (col - 1) / block * block;
    span = std::min(block, ColCount() - first);
}

}  // namespace stats
