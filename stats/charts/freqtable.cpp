/*
 * Counts the cases in each class of one grouping, shows the counts as a table with optional
 * percentages and running counts, and turns that table into a new data set. maakuitvoer fills one
 * column per group of the divided data set, plus a total column when there is a division. posities
 * then measures the table on a canvas, and teken and DrawPages draw from the stored counts and
 * sizes. After a change to the counts, the shown columns or the font, posities has to run again
 * before drawing. The header texts from SubHeaders double as the keys that choose what a cell
 * shows.
 */
#include "stats/charts/freqtable.h"

#include <algorithm>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"

namespace stats {

using canvas::tcanvas;

// Converting count before the multiplication keeps count * 100 out of 32-bit arithmetic; 1 of 3
// gives 33.33. An empty group gives two dots instead of a division by zero.
std::string PercentText(int32_t count, int32_t total)
{
    if (total == 0) return "..";
    return rtl::Format("%.2f", {extended(count) * 100 / total});
}

// A second grouping counts only beside a first one. Callers dereference firstgrouping only when
// the result is above 0, and secondgrouping only when it is 2.
int DivisionGroupings(const tsetup& dataset)
{
    if (!dataset.grouped || !dataset.firstgrouping) return 0;
    return dataset.secondgrouping ? 2 : 1;
}

// An undivided data set counts as one class here and in SecondClassCount, so their product is the
// number of group columns: 1 * 1 undivided, 3 * 1 with one grouping, 3 * 2 with two.
int FirstClassCount(const tsetup& dataset)
{
    return DivisionGroupings(dataset) > 0 ? int(dataset.firstgrouping->titles.size()) : 1;
}

int SecondClassCount(const tsetup& dataset)
{
    return DivisionGroupings(dataset) == 2 ? int(dataset.secondgrouping->titles.size()) : 1;
}

// Clearing comes first, so without a grouping the table is left empty rather than with old counts.
// The grouping is rebuilt before Classes() reads its classcount.
void tfrequencytable::maakuitvoer(tsetup& dataset)
{
    frequencyTable.Clear();
    totalColumn.reset();
    if (!frequencyGrouping) return;
    PrepareGrouping(*frequencyGrouping);
    RebuildGrouping(*frequencyGrouping);
    // One slot more than the class rows shown: 5 classes give 6 slots, none gives 1. Classes()
    // stops at MaxFrequencyClasses - 1 to leave room for it.
    const int size = std::clamp(Classes() + 1, 1, MaxFrequencyClasses);
    const int columns = DivisionGroupings(dataset) > 0 ? FirstClassCount(dataset) * SecondClassCount(dataset) : 1;
    for (int i = 0; i < columns; ++i) frequencyTable.AddColumn(size);
    if (DivisionGroupings(dataset) > 0) totalColumn = tfrekcolumn::Create(size);
    BuildFrequencyTable(dataset, frequencyTable, *frequencyGrouping);
    for (int i = 0; i < frequencyTable.Count(); ++i) frequencyTable[i].MakeCumulative();
    if (totalColumn) frequencyTable.SumColumns(*totalColumn);
}

int tfrequencytable::Classes() const
{
    if (!frequencyGrouping) return 0;
    return std::clamp<int>(frequencyGrouping->classcount, 0, MaxFrequencyClasses - 1);
}

std::vector<std::string> tfrequencytable::SubHeaders() const
{
    std::vector<std::string> headers{"Freq."};
    if (percentages) headers.push_back("%");
    if (cumulative) headers.push_back("Cumul.");
    if (percentages && cumulative) headers.push_back("Cumul.%");
    return headers;
}

// header must be one of the texts of SubHeaders: three are compared, and whatever is left falls
// through to the cumulative percentage. A class outside the column gives an empty cell.
std::string tfrequencytable::CellText(const tfrekcolumn& column, const std::string& header, int k)
{
    if (k < 0 || k >= column.classcount) return "";
    const int32_t count = column.counts[size_t(k)], cumul = column.cumulative[size_t(k)];
    if (header == "Freq.") return rtl::IntToStr(count);
    if (header == "%") return PercentText(count, column.total);
    if (header == "Cumul.") return rtl::IntToStr(cumul);
    return PercentText(cumul, column.total);
}

std::string tfrequencytable::TotalText(const tfrekcolumn& column, const std::string& header)
{
    if (header == "Freq." || header == "Cumul.") return rtl::IntToStr(column.total);
    return "100%";
}

std::string tfrequencytable::ClassTitle(int k) const
{
    if (!frequencyGrouping || k < 0 || k >= int(frequencyGrouping->titles.size())) return "";
    return frequencyGrouping->titles[size_t(k)];
}

// The second grouping runs fastest through the columns: with 3 second classes, group 4 is first
// class 4 / 3 = 1 and second class 4 % 3 = 1, counted from 0. The single column of an undivided
// table takes the counted variable's name.
std::string tfrequencytable::GroupName(const tsetup& dataset, int group) const
{
    const int groupings = DivisionGroupings(dataset);
    auto title = [](const tindeling& g, int i) {
        return i >= 0 && i < int(g.titles.size()) ? g.titles[size_t(i)] : std::string();
    };
    if (groupings == 0) return frequencyGrouping && frequencyGrouping->variable ? frequencyGrouping->variable->name : "";
    if (groupings == 1) return title(*dataset.firstgrouping, group);
    const int g2 = SecondClassCount(dataset);
    return title(*dataset.firstgrouping, group / g2) + " " + title(*dataset.secondgrouping, group % g2);
}

// Measures with the canvas's current font, so c must already carry the font that teken will draw
// with.
void tfrequencytable::posities(const tsetup& dataset, const tcanvas& c, int top, bool printing, int boxwidth)
{
    const int u = unitSize;
    const int groupings = DivisionGroupings(dataset);
    auto width = [&c](const std::string& s) { return c.TextWidth(s); };
    const int w = width("W");
    subColumns = int(SubHeaders().size());
    columnWidth = groupings > 0 ? dataset.firstgrouping->MaxTitleWidth(width) : width("Cumulative");
    columnWidth = std::max(columnWidth, width("Total")) + 2 * w;
    labelWidth = frequencyGrouping ? frequencyGrouping->MaxTitleWidth(width) : 0;
    if (frequencyGrouping && frequencyGrouping->variable)
        labelWidth = std::max(labelWidth, width(frequencyGrouping->variable->name));
    labelWidth += w;
    const canvas::TTextMetric metric = c.GetTextMetrics();
    lineHeight = metric.tmHeight + metric.tmExternalLeading + 2 * u;
    const int h = lineHeight;
    const int groups = FirstClassCount(dataset) * SecondClassCount(dataset);
    // A divided table has one column extra for the totals: 2 groups of 2 sub columns give 5
    // columns, beside the labels and a margin of two W's.
    const int m = groupings > 0 ? (groups * subColumns + 1) * columnWidth + labelWidth + 2 * w
                                : subColumns * columnWidth + labelWidth + 2 * w;
    // On paper or in a box that is too narrow the table starts one W from the left; otherwise it
    // is centred, but at most six W's in. With w = 10, a box of 1000 and m = 600, half the rest is
    // 200, so tableLeft becomes 60.
    if (printing || boxwidth < m) tableLeft = w;
    else tableLeft = std::min((boxwidth - m) / 2, 6 * w);
    tableRight = tableLeft + m - 1;
    tableTop = top + (tableTitle.empty() ? h : 3 * h);
    int header = 0;
    if (groupings == 1) header = 3 * u + h;
    if (groupings == 2) header = 3 * u + h + h + 5 * u;
    // The two rows beside the classes are the header and "Total". In an undivided table the 17u
    // are the 7u that ClassRowsTop adds, 5u under the class rows and 5u under the total, so
    // spacing changed in teken must be changed here too.
    tableBottom = tableTop + (Classes() + 2) * h + header + 17 * u;
}

// All but the title is placed relative to tableTop and tableBottom, which DrawPages relies on when
// it shifts them. The sub column count comes from posities but the headers are fetched anew, so
// percentages and cumulative must not change between the two calls.
void tfrequencytable::teken(const tsetup& dataset, tcanvas& c) const
{
    const int u = unitSize, h = lineHeight, s = subColumns;
    const int groupings = DivisionGroupings(dataset);
    const int g2 = SecondClassCount(dataset);
    const canvas::tfont font = c.Font;
    // With a clear brush the frame does not fill its inside and the texts paint no background over
    // the lines.
    c.Brush.Style = canvas::bsClear;
    c.Pen.Color = canvas::clBlack;

    auto right = [&](const std::string& text, int colleft, int y) {
        c.TextOut(colleft + columnWidth - 5 - c.TextWidth(text), y, text);
    };
    auto centred = [&](const std::string& text, int left, int width, int y) {
        c.TextOut(left + (width - c.TextWidth(text)) / 2, y, text);
    };
    auto line = [&](int x1, int y1, int x2, int y2) {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    // Left edge of sub column t of group g: with s = 2, group 1 and t = 1 give column 3. Groups()
    // as g gives the place after the last group, where the total column stands.
    auto subleft = [&](int g, int t) { return tableLeft + labelWidth + (g * s + t) * columnWidth; };

    // 1. The title, double size and bold, centred over the table but never left of the page.
    if (!tableTitle.empty()) {
        c.Font.Size = font.Size * 2;
        c.Font.SetBold(true);
        const int x = std::max(0, tableLeft + (tableRight - tableLeft - c.TextWidth(tableTitle)) / 2);
        c.TextOut(x, 10 * u, tableTitle);
        // The rest must be drawn in the font that posities measured with.
        c.Font = font;
    }
    // 2. The frame.
    c.Pen.Width = 2;
    c.Rectangle(tableLeft, tableTop, tableRight, tableBottom);
    c.Pen.Width = 1;

    // 3. The bands of the division.
    int y0 = tableTop;
    if (groupings > 0) {
        const tindeling& first = *dataset.firstgrouping;
        const int y1 = tableTop + h + 5 * u;
        line(tableLeft, y1, tableRight, y1);
        const std::string name1 = first.variable ? first.variable->name : std::string();
        c.TextOut(tableLeft + labelWidth - 5 - c.TextWidth(name1), tableTop + 3 * u, name1);
        for (int i = 0; i < int(first.titles.size()); ++i) {
            // A first class spans all its second classes: with g2 = 3, class 1 starts at group 3
            // and its title is centred over 3 * s columns.
            const int x = subleft(i * g2, 0);
            line(x, tableTop, x, y1);
            centred(first.titles[size_t(i)], x, g2 * s * columnWidth, tableTop + 3 * u);
        }
        y0 = y1;
        if (groupings == 2) {
            const tindeling& second = *dataset.secondgrouping;
            const int y2 = y1 + h + 5 * u;
            line(tableLeft, y2, tableRight, y2);
            const std::string name2 = second.variable ? second.variable->name : std::string();
            c.TextOut(tableLeft + labelWidth - 5 - c.TextWidth(name2), tableTop + h + 8 * u, name2);
            for (int g = 0; g < Groups(); ++g) {
                const int x = subleft(g, 0);
                line(x, y1, x, y2);
                centred(second.titles[size_t(g % g2)], x, s * columnWidth, y1 + 3 * u);
            }
            y0 = y2;
        }
    }
    // 4. The header row.
    const std::vector<std::string> headers = SubHeaders();
    const std::string name = frequencyGrouping && frequencyGrouping->variable ? frequencyGrouping->variable->name : "";
    c.TextOut(tableLeft + 5, y0 + 3 * u, name);
    for (int g = 0; g < Groups(); ++g)
        for (int t = 0; t < s; ++t) {
            const std::string& text = headers[size_t(t)];
            // Right-aligned, a header wider than its column would begin in the column before it,
            // so it starts at its own left edge instead.
            if (c.TextWidth(text) > columnWidth - 10) c.TextOut(subleft(g, t) + 5, y0 + 3 * u, text);
            else right(text, subleft(g, t), y0 + 3 * u);
        }
    // 5. and 6. The class rows and the total row.
    const int ya = ClassRowsTop(dataset);
    line(tableLeft, ya, tableRight, ya);
    const int k = Classes();
    for (int r = 0; r < k; ++r) c.TextOut(tableLeft + 5, ya + r * h + 3 * u, ClassTitle(r));
    const int yb = ya + k * h + 5 * u;
    line(tableLeft, yb, tableRight, yb);
    c.TextOut(tableLeft + 5, yb + 3 * u, "Total");
    // 7. The groups' columns.
    for (int g = 0; g < Groups(); ++g) {
        const tfrekcolumn& column = frequencyTable[g];
        for (int t = 0; t < s; ++t) {
            const int x = subleft(g, t);
            // Starting at y0 keeps the sub column lines out of the bands, where a title is centred
            // across several columns.
            line(x, y0, x, tableBottom);
            const std::string& header = headers[size_t(t)];
            for (int r = 0; r < k; ++r) right(CellText(column, header, r), x, ya + r * h + 3 * u);
            right(TotalText(column, header), x, yb + 3 * u);
        }
    }
    // 8. The total column of a divided data set.
    if (totalColumn) {
        const int x = subleft(Groups(), 0);
        line(x, tableTop, x, tableBottom);
        right("Total", x, y0 + 3);
        for (int r = 0; r < k; ++r) right(CellText(*totalColumn, "Freq.", r), x, ya + r * h + 3 * u);
        right(rtl::IntToStr(totalColumn->total), x, yb + 3 * u);
    }
    c.Brush.Style = canvas::bsSolid;
}

// DrawPages takes its seam from the same y as teken its rows, so the two stay in step. With u = 2,
// h = 20, tableTop = 60 and one grouping it is 60 + 30 + 14 + 20 = 124.
int tfrequencytable::ClassRowsTop(const tsetup& dataset) const
{
    // Under the bands of the division (teken's steps 3 and 4).
    const int groupings = DivisionGroupings(dataset);
    const int band = lineHeight + 5 * unitSize;
    const int y0 = tableTop + (groupings > 0 ? band : 0) + (groupings == 2 ? band : 0);
    return y0 + 7 * unitSize + lineHeight;
}

// Needs the sizes from posities and a page already begun: newpage is called between pages, not
// before the first or after the last.
void tfrequencytable::DrawPages(const tsetup& dataset, tcanvas& c, int pageheight, const std::function<void()>& newpage)
{
    if (tableBottom <= pageheight) {
        teken(dataset, c);
        return;
    }
    const int u = unitSize, h = lineHeight;
    const int ya = ClassRowsTop(dataset);
    const int top = tableTop, bottom = tableBottom;
    const int wide = tableRight + 10 * h;  // the title may reach beyond the table
    // Whole rows under the header: with pageheight 1000, ya = 124, u = 2 and h = 20 it is 866 / 20
    // = 43. The minimum of 1 keeps first rising, so the loop ends even when the header fills the
    // page.
    const int perpage = std::max(1, (pageheight - ya - 5 * u) / h);
    for (int first = 0;; first += perpage) {
        // The title and the header as on the first page, then the rows from first shifted up under
        // them: the whole table is drawn again, each part clipped to its place. The parts meet
        // 2u under the header's line, where no text of a row reaches (a row's letters start 3u
        // under its top and end about u into the next).
        const int seam = ya + 2 * u;
        c.SetClipRect(canvas::TRect{0, 0, wide, seam});
        teken(dataset, c);
        const int shift = first * h;
        const bool last = bottom - shift <= pageheight;
        // A full page stops 2u into the next row, exactly where the next page takes over at its
        // seam, so no strip is lost or repeated. On the last page the 2 extra pixels take in the
        // thick frame line.
        const int end = last ? bottom - shift + 2 : ya + perpage * h + 2 * u;
        tableTop = top - shift;
        tableBottom = bottom - shift;
        c.SetClipRect(canvas::TRect{0, seam, wide, end});
        teken(dataset, c);
        // Put back before the next page draws its header, and before the return, so the members
        // describe the unshifted table again.
        tableTop = top;
        tableBottom = bottom;
        c.ResetClip();
        if (last) return;
        // The clip cut off the frame's own bottom edge, so a line of the same width closes the
        // table on this page.
        c.Pen.Width = 2;
        c.MoveTo(tableLeft, end - 1);
        c.LineTo(tableRight + 1, end - 1);
        c.Pen.Width = 1;
        newpage();
    }
}

// Makes one case per class and none for the total row. The columns are indexed directly by
// Classes() and Groups(), so maakuitvoer must have run for the same grouping and division. The
// caller owns the result.
std::unique_ptr<tsetup> MakeFrequencyDataSet(const tfrequencytable& table, const tsetup& dataset)
{
    auto ds = NewDataSet();
    const bool divided = DivisionGroupings(dataset) > 0;
    const tvariabele* counted = table.frequencyGrouping ? table.frequencyGrouping->variable : nullptr;
    const std::string name = counted ? counted->name : std::string("Classes");
    tvarlist& vars = *ds->variables;
    auto add = [&](const std::string& varname, int16_t kind) -> int {
        auto v = tvariabele::Create(UniqueVariableName(vars, varname), kind);
        v->decimals = 2;
        vars.Add(std::move(v));
        return vars.Count() - 1;
    };
    add(name, KindText);
    struct tgroupvars {
        // -1 marks a column that is not shown: it gets no variable, and the loop below stores
        // nothing for it.
        int freq = -1, percent = -1, cumul = -1, cumulpercent = -1;
    };
    std::vector<tgroupvars> groups(size_t(table.Groups()));
    for (int g = 0; g < table.Groups(); ++g) {
        const std::string group = table.GroupName(dataset, g);
        groups[size_t(g)].freq = add("Freq. " + group, KindInteger);
        if (table.percentages) groups[size_t(g)].percent = add(divided ? group + " (%)" : "% " + name, KindReal);
        if (table.cumulative) groups[size_t(g)].cumul = add("Cumul. " + group, KindInteger);
        if (table.percentages && table.cumulative) groups[size_t(g)].cumulpercent = add("Cumul.% " + group, KindReal);
    }
    const int total = divided ? add("Total", KindInteger) : -1;
    // The record is laid out once the list of variables is complete and before the first case is
    // added, so add must not be called after this.
    LayoutCaseRecord(vars);
    ResetBlankCase(*ds);

    auto percent = [](int32_t count, int32_t all) {
        // An empty group gets a missing value where the table shows two dots.
        return all == 0 ? MissingReal : extended(count) * 100 / all;
    };
    tgegrecord value;
    for (int k = 0; k < table.Classes(); ++k) {
        tpersoon& c = AddCase(*ds);
        value.textvalue = table.ClassTitle(k);
        SetCaseValue(*ds, vars[0], c, value);
        // The same record carries the numbers next, so the text is dropped first.
        value.textvalue.reset();
        for (int g = 0; g < table.Groups(); ++g) {
            const tfrekcolumn& column = table.frequencyTable[g];
            const tgroupvars& gv = groups[size_t(g)];
            value.intvalue = column.counts[size_t(k)];
            SetCaseValue(*ds, vars[gv.freq], c, value);
            if (gv.percent >= 0) {
                value.realvalue = percent(column.counts[size_t(k)], column.total);
                SetCaseValue(*ds, vars[gv.percent], c, value);
            }
            if (gv.cumul >= 0) {
                value.intvalue = column.cumulative[size_t(k)];
                SetCaseValue(*ds, vars[gv.cumul], c, value);
            }
            if (gv.cumulpercent >= 0) {
                value.realvalue = percent(column.cumulative[size_t(k)], column.total);
                SetCaseValue(*ds, vars[gv.cumulpercent], c, value);
            }
        }
        if (total >= 0 && table.totalColumn) {
            value.intvalue = table.totalColumn->counts[size_t(k)];
            SetCaseValue(*ds, vars[total], c, value);
        }
    }
    return ds;
}

std::string FrequencyDataSetPath(const std::string& proposed)
{
    const size_t slash = proposed.find_last_of("/\\");
    // Searching for the dot after the last separator keeps one in a folder name, as in
    // "my.data/survey", from cutting the path short. Without a dot the whole proposed path is
    // kept.
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = proposed.find('.', start);
    return proposed.substr(0, dot) + "Freq." + ".tbn";
}

}  // namespace stats
