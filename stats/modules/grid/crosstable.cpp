// The contingency table of a frequency grid: which characteristics can be placed, the layout of
// the placed ones, the counts by category and the text of every cell.

#include "stats/modules/grid/frektabel.h"

#include "platform/rtl/rtl.h"

namespace stats {

namespace {

// The colour codes in the table's order of colours: Blue, Green, White.
constexpr uint8_t ColourOrder[3] = {BlueCode, GreenCode, 0};

// All three places are cleared first, so a list shorter than the last one leaves no old kind
// behind. Kinds past the third are ignored.
void SetKinds(std::array<int32_t, 3>& to, const std::vector<int32_t>& kinds)
{
    to.fill(crossNone);
    for (size_t i = 0; i < kinds.size() && i < to.size(); ++i) to[i] = kinds[i];
}

// Stops at the first crossNone, so a kind behind a gap is not counted: places must be filled from
// the front.
int32_t Placed(const std::array<int32_t, 3>& kinds)
{
    int32_t n = 0;
    while (n < 3 && kinds[size_t(n)] != crossNone) ++n;
    return n;
}

// The categories of the characteristics at a row (or column) of the table: the index per kind
// (colour, circle, cross), 3 for a kind not placed or summed over.
struct tcategories {
    int32_t colour = 3, circle = 3, cross = 3;
    // crossNone matches no branch, so the index of a characteristic not placed stays 3 and picks
    // the sums that CrossCounts keeps there.
    void Set(int32_t kind, int32_t i)
    {
        if (kind == crossColour) colour = i;
        else if (kind == crossCircle) circle = i;
        else if (kind == crossCross) cross = i;
    }
};

// Splits a value row (or column) number into the categories of its three characteristics;
// false for a header or total line.
bool Categories(int32_t line, int32_t headers, int32_t values, const std::array<int32_t, 3>& kinds,
                const std::array<int32_t, 3>& counts, tcategories& into)
{
    const int32_t v = line - headers;
    if (v < 0 || v >= values) return false;
    // Reads the line as a number of three digits with the category counts as bases, the last kind
    // running fastest; the inverse of DataRow and DataCol. With counts 3, 2, 2, value 7 gives a =
    // 7 / 4 = 1, b = 7 / 2 % 2 = 1 and k = 7 % 2 = 1. Each count must be at least 1 for the
    // divisions, which LayoutCrossTable ensures.
    const int32_t a = v / (counts[1] * counts[2]), b = v / counts[2] % counts[1], k = v % counts[2];
    into.Set(kinds[0], a);
    into.Set(kinds[1], b);
    into.Set(kinds[2], k);
    return true;
}

// The count is converted before it is multiplied by 100, so the product is not formed in 32-bit
// integers. 6 of 75 gives 8 percent, shown with two decimals.
std::string Percentage(int32_t count, int32_t total)
{
    if (total == 0) return ".";
    // The module's separator, as the tree's percentages, whatever the C library's locale.
    return rtl::Format("%4.2f", {rtl::extended(count) * 100 / total}) + " %";
}

}  // namespace

std::vector<tcrossvariable> tfrektabel::CrossVariables() const
{
    std::vector<tcrossvariable> list;
    if (colourvaries) {
        std::string name;
        for (const std::string* n : {&bluename, &greenname, &whitename})
            if (!n->empty()) name += *n + "/";
        if (!name.empty()) name.pop_back();
        list.push_back({name, crossColour});
    }
    if (circlevaries) list.push_back({circlename + "/" + nocirclename, crossCircle});
    if (crossvaries) list.push_back({crossname + "/" + nocrossname, crossCross});
    return list;
}

void tfrektabel::SetRowVariables(const std::vector<int32_t>& kinds) { SetKinds(crosslayout.rowkinds, kinds); }

void tfrektabel::SetColumnVariables(const std::vector<int32_t>& kinds) { SetKinds(crosslayout.colkinds, kinds); }

// Colour gives 0 when Recount found no cell to count; LayoutCrossTable raises that to 1 in its
// layout.
int32_t tfrektabel::CategoryCount(int32_t kind) const
{
    switch (kind) {
    case crossColour:
        return colourspresent;
    case crossCircle:
    case crossCross:
        return 2;
    default:
        return 1;
    }
}

std::string tfrektabel::ColourName(int32_t i) const
{
    const std::string* names[3] = {&bluename, &greenname, &whitename};
    const int32_t counts[3] = {bluecount, greencount, whitecount};
    // The index only moves on at a colour that has cells. With Green and White present, i = 1
    // passes Blue unchanged, drops to 0 at Green and finds White.
    for (int c = 0; c < 3; ++c)
        if (counts[c] > 0 && i-- == 0) return *names[c];
    return "";
}

std::string tfrektabel::CategoryName(int32_t kind, int32_t i) const
{
    switch (kind) {
    case crossColour:
        return ColourName(i);
    case crossCircle:
        return i == 0 ? circlename : nocirclename;
    case crossCross:
        return i == 0 ? crossname : nocrossname;
    default:
        return "";
    }
}

// Copies the category counts into the layout, so it must run again after a Recount or a change of
// the placed kinds. Three colours and cross in the rows with circle in the columns give 1 + 6 + 1
// = 8 table rows and 2 + 2 + 1 = 5 table columns.
void tfrektabel::LayoutCrossTable()
{
    tcrosslayout& l = crosslayout;
    const int32_t rowsplaced = Placed(l.rowkinds), colsplaced = Placed(l.colkinds);
    l.headerrows = l.headercols = l.tablerows = l.tablecols = 0;
    l.totalrow = l.totalcol = false;
    for (size_t i = 0; i < 3; ++i) {
        l.rowcategories[i] = CategoryCount(l.rowkinds[i]);
        l.colcategories[i] = CategoryCount(l.colkinds[i]);
        // a characteristic without categories (a colour of a grid without cells) takes one line
        if (l.rowcategories[i] < 1) l.rowcategories[i] = 1;
        if (l.colcategories[i] < 1) l.colcategories[i] = 1;
    }
    if (rowsplaced + colsplaced == 0) return;
    // A side with nothing placed still gets one header line, which carries the text "Count".
    l.headerrows = colsplaced > 1 ? colsplaced : 1;
    l.headercols = rowsplaced > 1 ? rowsplaced : 1;
    l.totalrow = l.rowcategories[0] > 1;
    l.totalcol = l.colcategories[0] > 1;
    l.tablerows = l.headerrows + l.ValueRows() + (l.totalrow ? 1 : 0);
    l.tablecols = l.headercols + l.ValueCols() + (l.totalcol ? 1 : 0);
}

tcrosscounts tfrektabel::CrossCounts() const
{
    tcrosscounts n{};
    for (int c = 0; c < 3; ++c)
        for (int h = 0; h < 2; ++h)
            for (int x = 0; x < 2; ++x) {
                // Category 0 means the mark is there, so index 0 adds the bit: Green with a circle
                // and no cross is 8 + 2 + 0 = 10.
                const int code = ColourOrder[c] + (h == 0 ? CircleBit : 0) + (x == 0 ? CrossBit : 0);
                n[size_t(c)][size_t(h)][size_t(x)] = codecounts[size_t(code)];
            }
    // the colour categories are the colours present: an absent colour's layer goes, the ones
    // behind it move up
    const int32_t present[3] = {bluecount, greencount, whitecount};
    tcrosscounts layers{};
    size_t to = 0;
    // Without Blue, Green lands in layer 0 and White in layer 1. ColourName numbers the colours
    // the same way, which keeps counts and header texts matched.
    for (size_t c = 0; c < 3; ++c)
        if (present[c] > 0) layers[to++] = n[c];
    n = layers;
    for (size_t c = 0; c < 3; ++c)
        for (size_t h = 0; h < 2; ++h)
            for (size_t x = 0; x < 2; ++x) {
                // Each count goes once into the seven sums that include it. The loops stay below
                // index 3, so no sum is read back as a count.
                const int32_t v = n[c][h][x];
                n[3][h][x] += v;
                n[c][3][x] += v;
                n[c][h][3] += v;
                n[3][3][x] += v;
                n[3][h][3] += v;
                n[c][3][3] += v;
                n[3][3][3] += v;
            }
    return n;
}

int32_t tfrektabel::CrossCellCount(const tcrosscounts& n, int32_t row, int32_t col) const
{
    const tcrosslayout& l = crosslayout;
    if (!l.HasTable() || row < l.headerrows || col < l.headercols || row >= l.tablerows || col >= l.tablecols) return 0;
    const bool totalrow = l.totalrow && row == l.tablerows - 1, totalcol = l.totalcol && col == l.tablecols - 1;
    if (totalrow && totalcol) return notexcluded;
    // The indices start at 3, the sum, and a total row leaves the row kinds there. With colour in
    // the rows and circle in the columns, the total row under the first circle column reads
    // n[3][0][3].
    tcategories at;
    if (!totalrow) Categories(row, l.headerrows, l.ValueRows(), l.rowkinds, l.rowcategories, at);
    if (!totalcol) Categories(col, l.headercols, l.ValueCols(), l.colkinds, l.colcategories, at);
    return n[size_t(at.colour)][size_t(at.circle)][size_t(at.cross)];
}

std::string tfrektabel::CrossCellText(const tcrosscounts& n, int32_t row, int32_t col, int32_t display) const
{
    const int32_t count = CrossCellCount(n, row, col);
    const tcrosslayout& l = crosslayout;
    switch (display) {
    // The base is the row's last cell. With nothing placed in the columns that is the value cell
    // itself, so a count above 0 shows 100 percent.
    case crossRowPercentages:
        return Percentage(count, CrossCellCount(n, row, l.tablecols - 1));
    case crossColumnPercentages:
        return Percentage(count, CrossCellCount(n, l.tablerows - 1, col));
    case crossTotalPercentages:
        return Percentage(count, notexcluded);
    default:
        return std::to_string(count);
    }
}

std::string tfrektabel::CrossHeaderText(int32_t row, int32_t col) const
{
    const tcrosslayout& l = crosslayout;
    if (!l.HasTable()) return "";
    const bool rowsplaced = l.rowkinds[0] != crossNone, colsplaced = l.colkinds[0] != crossNone;
    if (row < l.headerrows && col >= l.headercols) {
        if (l.totalcol && col == l.tablecols - 1) return row == 0 ? "Total" : "";
        if (!colsplaced) return row == 0 ? "Count" : "";
        const int32_t v = col - l.headercols, c2 = l.colcategories[1], c3 = l.colcategories[2];
        switch (row) {
        case 0:
            // The name stands only at the first column of its span. With three colours over cross,
            // c2 * c3 is 2, so value columns 0, 2 and 4 carry a colour name.
            return v % (c2 * c3) == 0 ? CategoryName(l.colkinds[0], v / (c2 * c3)) : "";
        case 1:
            return v % c3 == 0 ? CategoryName(l.colkinds[1], v / c3 % c2) : "";
        default:
            return CategoryName(l.colkinds[2], v % c3);
        }
    }
    // The row headers mirror the column headers, with column 0 for the outermost kind. The corner
    // where both meet fails both tests and stays empty, as do the value cells.
    if (col < l.headercols && row >= l.headerrows) {
        if (l.totalrow && row == l.tablerows - 1) return col == 0 ? "Total" : "";
        if (!rowsplaced) return col == 0 ? "Count" : "";
        const int32_t v = row - l.headerrows, r2 = l.rowcategories[1], r3 = l.rowcategories[2];
        switch (col) {
        case 0:
            return v % (r2 * r3) == 0 ? CategoryName(l.rowkinds[0], v / (r2 * r3)) : "";
        case 1:
            return v % r3 == 0 ? CategoryName(l.rowkinds[1], v / r3 % r2) : "";
        default:
            return CategoryName(l.rowkinds[2], v % r3);
        }
    }
    return "";
}

}  // namespace stats
