/*
 * Keeps a grid of one-byte cell codes and turns it into counts, a frequency tree and a stored
 * document. Recount derives the counts and the flags for what varies from the cells; marking or
 * resizing does not update them, so Recount must follow. From its results SetLevelOrder picks the
 * tree's levels, BuildTree splits the twelve codes over the nodes as bit masks, and
 * UpdateTreeCounts adds up codecounts per node without looking at a cell. ReadFromStream and
 * SaveToStream must keep the same order of fields, since the data does not mark them.
 */
#include "stats/modules/grid/frektabel.h"

#include <algorithm>
#include <utility>

#include "common/records/streamrecords.h"
#include "common/records/textlines.h"
#include "platform/rtl/rtl.h"
#include "stats/app/documentreader.h"
#include "stats/app/settings.h"

namespace stats {

namespace {

[[noreturn]] void Damaged(const char* what) { throw stream::read_error(what); }

// Blue, Green, White: the order of the colours in a sorted grid (codes 12 to 15 count as Green).
int ColourRank(uint8_t code)
{
    const uint8_t colour = code & 12;
    return colour == BlueCode ? 0 : colour == 0 ? 2 : 1;
}

void QuickSort(tfrektabel& g, int32_t lo, int32_t hi)
{
    int32_t i = lo, j = hi;
    // The pivot is a copy, since the swaps below can move the cell it came from.
    const uint8_t pivot = g.cell(lo + (hi - lo) / 2);
    while (i <= j) {
        while (CellCodeBefore(g.cell(i), pivot)) ++i;
        while (CellCodeBefore(pivot, g.cell(j))) --j;
        // Cells equal to the pivot stop both scans and are swapped, after which i and j both step
        // on, so the loop ends even when all cells are alike. It leaves j below i, and the two
        // parts share no cell.
        if (i <= j) {
            std::swap(g.cell(i), g.cell(j));
            ++i;
            --j;
        }
    }
    if (lo < j) QuickSort(g, lo, j);
    if (i < hi) QuickSort(g, i, hi);
}

}  // namespace

// A strict order: equal codes, and two excluded ones, do not go before each other, which lets the
// scans of QuickSort stop at the pivot. Colour decides first, then cross, then circle, so the Blue
// codes sort as 7, 5, 6, 4; excluded cells end last.
bool CellCodeBefore(uint8_t a, uint8_t b)
{
    if (a == b || a >= ExcludedCode) return false;
    if (b >= ExcludedCode) return true;
    if (ColourRank(a) != ColourRank(b)) return ColourRank(a) < ColourRank(b);
    if ((a & CrossBit) != (b & CrossBit)) return (a & CrossBit) != 0;
    return (a & CircleBit) && !(b & CircleBit);
}

tfrektabel::tfrektabel() = default;

namespace {

// A set of codes with bit k for code k: CodesOf(4, 7) is 0x00F0.
constexpr uint16_t CodesOf(int first, int last)
{
    uint16_t set = 0;
    for (int k = first; k <= last; ++k) set |= uint16_t(1u << k);
    return set;
}
constexpr uint16_t WhiteCodes = CodesOf(0, 3), BlueCodes = CodesOf(4, 7), GreenCodes = CodesOf(8, 11);

uint16_t CodesWithBit(int bit, bool set)
{
    uint16_t codes = 0;
    for (int k = 0; k < CellCodeCount; ++k)
        if (((k & bit) != 0) == set) codes |= uint16_t(1u << k);
    return codes;
}

}  // namespace

void tbranch::Split(int level, const tfrektabel& g, int32_t& counter)
{
    if (level >= 3 || g.levelorder[size_t(level)] >= levelEnd) return;
    struct part {
        int32_t tag;
        uint16_t codes;
    };
    std::vector<part> parts;
    switch (g.levelorder[size_t(level)]) {
    case levelColour:
        // Expects at least two colours present, as when SetLevelOrder added this level. Green and
        // White give Green, then White; Blue and White give Blue, then White; a third part follows
        // only when all three are present.
        parts.push_back(g.bluecount == 0 ? part{tagGreen, GreenCodes} : part{tagBlue, BlueCodes});
        parts.push_back(g.bluecount > 0 && g.greencount > 0 ? part{tagGreen, GreenCodes} : part{tagWhite, WhiteCodes});
        if (g.colourspresent == 3) parts.push_back({tagWhite, WhiteCodes});
        break;
    case levelCross:
        parts = {{tagCross, CodesWithBit(CrossBit, true)}, {tagNoCross, CodesWithBit(CrossBit, false)}};
        break;
    default:
        parts = {{tagCircle, CodesWithBit(CircleBit, true)}, {tagNoCircle, CodesWithBit(CircleBit, false)}};
        break;
    }
    for (size_t k = 0; k < parts.size(); ++k) {
        auto child = std::make_unique<tbranch>();
        child->tag = parts[k].tag;
        // The child keeps only codes its parent has: Blue, 0x00F0, with cross, 0x0AAA, leaves
        // 0x00A0, the codes 5 and 7.
        child->codes = codes & parts[k].codes;
        child->label = g.TagName(child->tag);
        child->place = ++counter;
        child->Split(level + 1, g, counter);
        children[k] = std::move(child);
    }
}

// Each node is summed from codecounts by its own mask, not from its children, so no count depends
// on the order of the visits.
void tbranch::SumCounts(const tfrektabel& g)
{
    count = 0;
    for (int k = 0; k < CellCodeCount; ++k)
        if (codes & (1u << k)) count += g.codecounts[size_t(k)];
    for (auto& c : children)
        if (c) c->SumCounts(g);
}

void tfrektabel::SetLevelOrder()
{
    levelorder.fill(levelEnd);
    size_t n = 0;
    if (colourvaries) levelorder[n++] = levelColour;
    if (circlevaries) levelorder[n++] = levelCircle;
    if (crossvaries) levelorder[n++] = levelCross;
}

void tfrektabel::CountCells()
{
    // The product of the categories per level, 1 without levels: three colours, circle and cross
    // give 3 * 2 * 2 = 12.
    leafcount = 1;
    for (size_t k = 0; k < 3 && levelorder[k] < levelEnd; ++k)
        leafcount *= levelorder[k] == levelColour && colourspresent == 3 ? 3 : 2;
}

void tfrektabel::BuildTree()
{
    root = std::make_unique<tbranch>();
    root->label = "Total";
    root->codes = CodesOf(0, CellCodeCount - 1);
    int32_t counter = 0;
    if (levelorder[0] < levelEnd) root->Split(0, *this, counter);
    // All branches split to the same depth, so following the first children is enough: 0 for no
    // level or one, 1 for two, 2 for three.
    const tbranch* first = root->children[0].get();
    depthcode = !first || !first->children[0] ? 0 : !first->children[0]->children[0] ? 1 : 2;
}

void tfrektabel::UpdateTreeCounts()
{
    total = 0;
    for (int32_t n : codecounts) total += n;
    if (!root) return;
    root->SumCounts(*this);
    root->count = total;
}

std::string tfrektabel::TagName(int32_t tag) const
{
    switch (tag) {
    case tagBlue: return bluename;
    case tagGreen: return greenname;
    case tagCircle: return circlename;
    case tagCross: return crossname;
    case tagWhite: return whitename;
    case tagNoCircle: return nocirclename;
    case tagNoCross: return nocrossname;
    default: return {};
    }
}

void tfrektabel::SetTagName(int32_t tag, const std::string& name)
{
    // The order must match the numbers of ttag, and the range check keeps out the null at place 0.
    // Labels in a tree already built are copies and are not changed here.
    std::string* names[] = {nullptr, &bluename, &greenname, &circlename, &crossname, &whitename, &nocirclename, &nocrossname};
    if (tag >= 1 && tag <= 7) *names[tag] = name;
}

void tfrektabel::SetSize(int32_t newrows, int32_t newcolumns, bool random)
{
    rows = std::clamp(newrows, 0, MaxGridSize);
    columns = std::clamp(newcolumns, 0, MaxGridSize);
    cells.assign(size_t(columns), std::vector<uint8_t>(size_t(rows), 0));
    if (!random) return;
    for (auto& column : cells)
        for (uint8_t& c : column) {
            // Separate statements fix the order of the three draws, so the same random sequence
            // gives the same grid. Draws of 1, 0 and 2 make 1 + 0 + 8 = 9, Green with a cross.
            int code = rtl::Random(2);
            code += 2 * rtl::Random(2);
            const int colour = rtl::Random(3);
            code += colour == 1 ? BlueCode : colour == 2 ? GreenCode : 0;
            c = uint8_t(code);
        }
}

void tfrektabel::Resize(int32_t newrows, int32_t newcolumns)
{
    rows = std::clamp(newrows, 0, MaxGridSize);
    columns = std::clamp(newcolumns, 0, MaxGridSize);
    cells.resize(size_t(columns), std::vector<uint8_t>(size_t(rows), 0));
    for (auto& column : cells) column.resize(size_t(rows), 0);
}

// Takes the counts from the cells alone, so on a 0 by 0 grid it replaces counts loaded by
// ReadFromStream with zeros.
void tfrektabel::Recount()
{
    notexcluded = bluecount = greencount = whitecount = crosscount = circlecount = excludedcount = 0;
    codecounts.fill(0);
    for (const auto& column : cells)
        for (uint8_t c : column) {
            if (c >= ExcludedCode) {
                ++excludedcount;
                continue;
            }
            ++notexcluded;
            if (c & CrossBit) ++crosscount;
            if (c & CircleBit) ++circlecount;
            if (c < 4) ++whitecount;
            else if (c < 8) ++bluecount;
            else ++greencount;
            // 12 to 15 come only from a file: counted as Green, but no code of their own
            if (c < CellCodeCount) ++codecounts[c];
        }
    celltotal = rows * columns;
    colourspresent = (whitecount > 0) + (bluecount > 0) + (greencount > 0);
    colourvaries = colourspresent > 1;
    circlevaries = circlecount > 0 && circlecount < celltotal;
    crossvaries = crosscount > 0 && crosscount < celltotal;
    total = 0;
    for (int32_t n : codecounts) total += n;
}

void tfrektabel::MarkRectangle(int32_t firstcolumn, int32_t firstrow, int32_t lastcolumn, int32_t lastrow, int32_t mark)
{
    // Both ends are included and clipped to the grid; a rectangle with its ends reversed marks
    // nothing.
    for (int32_t c = std::max(firstcolumn, 0); c <= lastcolumn && c < columns; ++c)
        for (int32_t r = std::max(firstrow, 0); r <= lastrow && r < rows; ++r) {
            uint8_t& code = cells[size_t(c)][size_t(r)];
            switch (mark) {
            case 0:
            case BlueCode:
            // A colour keeps cross and circle but drops the other bits, exclusion too: 22 marked
            // Green becomes 8 + 2 = 10.
            case GreenCode: code = uint8_t(mark + (code & 3)); break;
            case CrossBit:
            case CircleBit:
            // These marks toggle, so a second one undoes the first, and an excluded cell gets its
            // old code back: 5 becomes 21, then 5 again.
            case ExcludedCode: code ^= uint8_t(mark); break;
            default: break;
            }
        }
}

void tfrektabel::Sort()
{
    // The test also keeps cell() from dividing by zero rows.
    if (rows * columns > 1) QuickSort(*this, 0, rows * columns - 1);
}

void tfrektabel::Shuffle()
{
    for (int32_t k = rows * columns - 1; k >= 1; --k) {
        // k + 1 lets a cell stay where it is; without that, some orders could not come up.
        const int32_t j = rtl::Random(k + 1);
        std::swap(cell(j), cell(k));
    }
}

std::unique_ptr<tfrektabel> tfrektabel::Angling()
{
    auto g = std::make_unique<tfrektabel>();
    g->SetSize(17, 10, false);
    g->bluename = "Fish in pond";
    g->greenname.clear();
    g->whitename.clear();
    g->crossname = "Experienced";
    g->circlename = "Caught";
    g->nocrossname = "Inexperienced";
    g->nocirclename = "Not caught";
    // 5 columns by 15 rows give the 75 crosses. The circles are 3 * 5 + 14 = 29, in two rectangles
    // that must not overlap because the mark toggles. Columns 5 and 6 by rows 2 to 4 get both, the
    // 6 cells. Blue can come last because it keeps these bits.
    g->MarkRectangle(5, 2, 9, 16, CrossBit);
    g->MarkRectangle(4, 0, 6, 4, CircleBit);
    g->MarkRectangle(0, 0, 0, 13, CircleBit);
    g->MarkRectangle(0, 0, 9, 16, BlueCode);
    g->comments = common::SplitTextLines(
        "example Angling\r\rDo fish have a memory? You can investigate this by checking whether or not fish that "
        "have been caught once are not easy to catch a second time.\r\nIn a pond are 170 fish, indicated by blue "
        "cells. A first catch was 75 fish, they were marked and put back into the pond.These fish are indicated by "
        "a cross. The fish caught a second time are indicated by a circle. Six marked fishes have been caught. The "
        "results of this investigation can be presented in two ways both in a frequency-tree and in a cross-table. "
        "By means of a button you can change the order in the tree and put percentages at the nodes. In the "
        "cross-table you can have numbers as well as percentages. A question could be whether you can decide, on "
        "the score of this results, that fish have a \"catching memory\".");
    return g;
}

std::string tfrektabel::FileCaption() const
{
    if (filepath.empty()) return {};
    if (ActiveProfile().selbol_longnaam) return "  File " + filepath;
    return "   File  " + common::FileNameFromPath(filepath);
}

std::unique_ptr<tfrektabel> tfrektabel::ReadFromStream(stream::Stream& s)
{
    auto g = std::make_unique<tfrektabel>();
    g->greenname = common::ReadStreamString(s);
    g->bluename = common::ReadStreamString(s);
    g->whitename = common::ReadStreamString(s);
    g->circlename = common::ReadStreamString(s);
    g->crossname = common::ReadStreamString(s);
    g->nocirclename = common::ReadStreamString(s);
    g->nocrossname = common::ReadStreamString(s);
    const int32_t r = stream::ReadInt32(s);
    const int32_t c = stream::ReadInt32(s);
    if (r < 0 || r > MaxGridSize || c < 0 || c > MaxGridSize)
        Damaged("The grid holds an impossible size: the file is damaged.");
    // The bytes must be there before SetSize makes room for the cells.
    s.Require(int64_t(r) * c);
    g->SetSize(r, c, false);
    for (auto& column : g->cells) s.ReadBuffer(column.data(), column.size());
    // Decided on the sizes as read: a file with 5 rows and 0 columns has no such block and goes
    // straight on to the comments.
    if (r == 0 && c == 0) {
        s.ReadBuffer(g->levelorder.data(), g->levelorder.size());
        // Twelve counts of up to INT32_MAX need 64 bits to be added up before the check.
        int64_t sum = 0;
        for (int32_t& n : g->codecounts) {
            n = stream::ReadInt32(s);
            if (n < 0) Damaged("The grid holds a negative count: the file is damaged.");
            sum += n;
        }
        if (sum > INT32_MAX) Damaged("The grid's counts are too large: the file is damaged.");
        g->total = int32_t(sum);
        s.ReadBuffer(g->reserved.data(), g->reserved.size());
    }
    // a grid of rows without columns has no cells and is written as 0 by 0
    if (c == 0) g->rows = 0;
    common::ReadShortStringList(s, g->comments);
    return g;
}

void tfrektabel::SaveToStream(stream::Stream& s) const
{
    for (const std::string* name : {&greenname, &bluename, &whitename, &circlename, &crossname, &nocirclename, &nocrossname})
        common::WriteStreamString(s, *name);
    // Rows without columns are written as 0, and the block of counts then follows, so the reader's
    // test on the sizes agrees with what is written.
    const int32_t r = columns == 0 ? 0 : rows;
    stream::WriteInt32(s, r);
    stream::WriteInt32(s, columns);
    for (const auto& column : cells) s.WriteBuffer(column.data(), column.size());
    if (r == 0 && columns == 0) {
        s.WriteBuffer(levelorder.data(), levelorder.size());
        for (int32_t n : codecounts) stream::WriteInt32(s, n);
        s.WriteBuffer(reserved.data(), reserved.size());
    }
    common::WriteShortStringList(comments, s);
}

void tfrektabel::SaveToFile(const std::string& path)
{
    // The document is complete in memory before the file is touched, and filepath changes only
    // once the save has succeeded.
    stream::MemoryStream m;
    SaveToStream(m);
    stream::SaveFileAtomic(path, m.Data(), m.Bytes().size());
    filepath = path;
}

std::unique_ptr<tfrektabel> tfrektabel::CreateFromFile(const std::string& pathOrAddress)
{
    auto g = ReadDocumentReported(pathOrAddress, MaxGridFileBytes, [](stream::Stream& s) { return ReadFromStream(s); });
    if (g) g->filepath = pathOrAddress;
    return g;
}

}  // namespace stats
