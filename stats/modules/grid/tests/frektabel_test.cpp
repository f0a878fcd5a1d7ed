// The frequency grid: counts and flags, marks, the sort order, the shuffle and the random fill
// against what probability says, and the ".zrf" document with its refusals.
#include "stats/modules/grid/frektabel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/grid/griddraw.h"
#include "platform/rtl/rtl.h"
#include "stats/app/settings.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

// Saves through the const grid into memory, so two grids can be compared by the exact bytes they
// would put in a file.
std::vector<uint8_t> Written(const tfrektabel& g)
{
    stream::MemoryStream m;
    g.SaveToStream(m);
    return m.Bytes();
}

// Reads one grid and also checks that no byte is left over, so a reader that stops early fails in
// each test that calls this. The check is an EXPECT because an ASSERT cannot be used in a function
// that returns a value.
std::unique_ptr<tfrektabel> ReadBack(const std::vector<uint8_t>& bytes)
{
    stream::MemoryStream m(bytes);
    auto g = tfrektabel::ReadFromStream(m);
    EXPECT_EQ(m.Remaining(), 0);
    return g;
}

// Fills the grid down the columns: cell k is column k / rows, row k % rows. With 2 rows, {3, 17,
// 0, 0} puts 3 and 17 in column 0. The codes are written straight into the cells, so Recount must
// follow before a count or flag is read.
tfrektabel FromCodes(int32_t rows, int32_t columns, const std::vector<uint8_t>& codes)
{
    tfrektabel g;
    g.SetSize(rows, columns, false);
    for (size_t k = 0; k < codes.size(); ++k) g.cell(int32_t(k)) = codes[k];
    g.Recount();
    return g;
}

std::vector<uint8_t> Codes(const tfrektabel& g)
{
    std::vector<uint8_t> codes;
    for (int32_t k = 0; k < g.rows * g.columns; ++k) codes.push_back(g.cell(k));
    return codes;
}

TEST(FrequencyGrid, NewGridAndTheAnglingExample)
{
    tfrektabel fresh;
    EXPECT_EQ(fresh.rows, 0);
    EXPECT_EQ(fresh.columns, 0);
    EXPECT_EQ(fresh.comments, std::vector<std::string>{"Comments grid"});
    EXPECT_EQ(fresh.nocirclename, "No circle");
    EXPECT_FALSE(fresh.branchpercentages);

    auto g = tfrektabel::Angling();
    g->Recount();
    EXPECT_EQ(g->notexcluded, 170);
    EXPECT_EQ(g->bluecount, 170);
    EXPECT_EQ(g->crosscount, 75);
    // The tree test below splits these same figures: of the 29 circles 6 are crossed and 23 not,
    // which leaves 75 - 6 = 69 crosses without a circle and 170 - 29 - 69 = 72 cells with neither.
    EXPECT_EQ(g->circlecount, 29);
    EXPECT_EQ(g->codecounts[BlueCode | CrossBit | CircleBit], 6);
    EXPECT_EQ(g->total, 170);
    EXPECT_FALSE(g->colourvaries);
    EXPECT_TRUE(g->crossvaries);
    EXPECT_TRUE(g->circlevaries);
    // An ASSERT, because the lines below index as far as comments[3].
    ASSERT_EQ(g->comments.size(), 4u);
    EXPECT_EQ(g->comments[1], "");
    EXPECT_GT(g->comments[3].size(), 600u);
}

TEST(FrequencyGrid, CountsAndFlags)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> codes;
        int32_t colours;
        bool colourvaries, crossvaries, circlevaries;
        int32_t excluded;
    } cases[] = {
        {"Blue and White", {4, 0, 4, 0}, 2, true, false, false, 0},
        {"one colour, all crosses", {5, 5, 5, 5}, 1, false, false, false, 0},
        // the cell total counts the excluded cell, so the cross still varies
        {"all counted cells crossed, one excluded", {1, 1, 1, 17}, 1, false, true, false, 1},
        {"three colours and circles", {2, 4, 8, 0}, 3, true, false, true, 0},
    };
    for (const auto& c : cases) {
        const tfrektabel g = FromCodes(2, 2, c.codes);
        EXPECT_EQ(g.colourspresent, c.colours) << c.name;
        EXPECT_EQ(g.colourvaries, c.colourvaries) << c.name;
        EXPECT_EQ(g.crossvaries, c.crossvaries) << c.name;
        EXPECT_EQ(g.circlevaries, c.circlevaries) << c.name;
        EXPECT_EQ(g.excludedcount, c.excluded) << c.name;
        EXPECT_EQ(g.notexcluded + g.excludedcount, 4) << c.name;
        // Total adds up the twelve code counts. It equals notexcluded here because each counted
        // code in the cases is below 12.
        EXPECT_EQ(g.total, g.notexcluded) << c.name;
    }
    // codes 12 to 15 only come from a file: Green, with no count of their own
    const tfrektabel odd = FromCodes(1, 2, {13, 3});
    // 13 is 12 + 1: it counts as Green but lies past the last of the twelve code counts, so only
    // the 3 reaches the total.
    EXPECT_EQ(odd.greencount, 1);
    EXPECT_EQ(odd.total, 1);
}

TEST(FrequencyGrid, MarksOnARectangle)
{
    tfrektabel g = FromCodes(2, 2, {3, 17, 0, 0});
    // The corners are column, row, column, row, both ends included. A colour mark replaces the
    // colour and keeps cross and circle: 3 becomes 8 + 3 = 11. On an excluded cell it also lifts
    // the exclusion: 17 keeps its cross bit and becomes 8 + 1 = 9.
    g.MarkRectangle(0, 0, 0, 1, GreenCode);  // column 0: 3 -> 11, excluded 17 -> 9 counted again
    EXPECT_EQ(Codes(g), (std::vector<uint8_t>{11, 9, 0, 0}));
    g.MarkRectangle(1, 1, 1, 1, ExcludedCode);
    // The excluded cell goes from 16 to 17, yet crosscount below is 2, from the cells 11 and 9
    // alone.
    g.MarkRectangle(1, 1, 1, 1, CrossBit);  // on an excluded cell: the code changes, no count
    g.Recount();
    EXPECT_EQ(Codes(g), (std::vector<uint8_t>{11, 9, 0, 17}));
    EXPECT_EQ(g.crosscount, 2);
    // Cross and circle marks flip their bit instead of setting it: 11 loses its circle and becomes
    // 9, while 9 gains one and becomes 11. The excluded 17 becomes 19 and stays excluded.
    g.MarkRectangle(-5, -5, 50, 50, CircleBit);  // outside the grid: skipped
    EXPECT_EQ(Codes(g), (std::vector<uint8_t>{9, 11, 2, 19}));
    g.MarkRectangle(0, 0, 1, 1, 3);  // no such mark
    EXPECT_EQ(Codes(g), (std::vector<uint8_t>{9, 11, 2, 19}));
}

TEST(FrequencyGrid, SortOrder)
{
    tfrektabel g = FromCodes(5, 1, {16, 5, 0, 8, 7});
    g.Sort();
    // Blue comes first, then Green, White and the excluded cells. Within Blue, circle with cross
    // (7) goes before cross alone (5).
    EXPECT_EQ(Codes(g), (std::vector<uint8_t>{7, 5, 8, 0, 16}));

    rtl::SetRandSeed(11);
    tfrektabel big;
    big.SetSize(37, 23, true);
    big.MarkRectangle(3, 3, 9, 30, ExcludedCode);
    big.Recount();
    // Copied before the sort: sorting may only move cells, so a recount afterwards has to give the
    // same numbers.
    const auto counts = big.codecounts;
    big.Sort();
    big.Recount();
    EXPECT_EQ(big.codecounts, counts);
    // Asks that no cell belongs before its predecessor, which lets equal neighbours pass. A demand
    // for strict order would fail on the many repeated codes.
    for (int32_t k = 1; k < big.rows * big.columns; ++k)
        EXPECT_FALSE(CellCodeBefore(big.cell(k), big.cell(k - 1))) << k;
}

TEST(FrequencyGrid, ShuffleKeepsCountsAndPlacesEvenly)
{
    rtl::SetRandSeed(3);
    auto g = tfrektabel::Angling();
    g->Recount();
    const auto counts = g->codecounts;
    g->Shuffle();
    g->Recount();
    EXPECT_EQ(g->codecounts, counts);

    // one marked cell among 10: its place after a shuffle is uniform
    std::array<int, 10> seen{};
    for (int run = 0; run < 2000; ++run) {
        // Each run has its own fixed seed, so the runs differ from one another but the test gives
        // the same outcome every time.
        rtl::SetRandSeed(uint64_t(1000 + run));
        tfrektabel t = FromCodes(10, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        t.Shuffle();
        for (int k = 0; k < 10; ++k)
            if (t.cell(k) == 1) ++seen[size_t(k)];
    }
    // Chi-square against 2000 / 10 = 200 expected hits a place; a place hit 220 times adds 20 * 20
    // / 200 = 2. With 9 degrees of freedom an even shuffle goes over 27.88 about once in a
    // thousand.
    double chi = 0;
    for (int n : seen) chi += (n - 200.0) * (n - 200.0) / 200.0;
    EXPECT_LT(chi, 27.88);
}

TEST(FrequencyGrid, RandomFillProportions)
{
    const double n = 10000;
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
        rtl::SetRandSeed(seed);
        tfrektabel g;
        g.SetSize(100, 100, true);
        g.Recount();
        // Four standard deviations of a binomial count. For a chance of one half that is 4 * 50 =
        // 200, so 4800 to 5200 crosses pass; for one third it is 4 * 47.1, about 189 either side
        // of 3333.
        const double half = 4 * std::sqrt(0.25 / n) * n, third = 4 * std::sqrt(2.0 / 9 / n) * n;
        EXPECT_NEAR(g.crosscount, n / 2, half) << seed;
        EXPECT_NEAR(g.circlecount, n / 2, half) << seed;
        for (int32_t colour : {g.bluecount, g.greencount, g.whitecount}) EXPECT_NEAR(colour, n / 3, third) << seed;
        EXPECT_EQ(g.excludedcount, 0);
    }
}

// "label count (children ...)" of a subtree, depth first.
std::string TreeText(const tbranch& b)
{
    std::string s = b.label + " " + std::to_string(b.count);
    if (b.ChildCount() == 0) return s;
    s += " (";
    for (int k = 0; k < b.ChildCount(); ++k) s += (k ? ", " : "") + TreeText(*b.children[k]);
    return s + ")";
}

// The tests below read levelorder, leafcount, place and the node counts only after all five steps.
// Recount comes first even though FromCodes has already done it, because the example grid arrives
// here without one. The member function of the same name is just one of the steps.
void BuildTree(tfrektabel& g)
{
    g.Recount();
    g.SetLevelOrder();
    g.CountCells();
    g.BuildTree();
    g.UpdateTreeCounts();
}

// The grid drawn in its passes is the grid drawn cell after cell, box, cross and circle, with
// every kind of cell (blue, green, white, crosses, circles, both, excluded).
TEST(FrequencyGrid, DrawnAsCellAfterCell)
{
    struct Size {
        int32_t columns, rows, width, height;
    };
    // The three sizes take the three ways through GridLayout. 1000 / 41 and 700 / 31 give cells of
    // 24 by 22 in a drawing of the box's size. 1920 / 101 = 19 and 1080 / 101 = 10 are raised to
    // 20, so the drawing grows to 2020 by 2020. 400 / 4 and 300 / 3 give 100, cut to 50, with
    // margins of 125 and 100.
    for (const Size z : {Size{40, 30, 1000, 700}, Size{100, 100, 1920, 1080}, Size{3, 2, 400, 300}}) {
        rtl::SetRandSeed(7);
        tfrektabel g;
        g.SetSize(z.rows, z.columns, true);
        // Overwrites the random fill to bring in codes that it need not give, such as the excluded
        // ones and 12 to 15, which are drawn as Green. No Recount is needed, since layout and
        // drawing read only the sizes and the cells.
        for (int32_t col = 0; col < g.columns; ++col)
            for (int32_t row = 0; row < g.rows; ++row)
                g.cells[size_t(col)][size_t(row)] = uint8_t(rtl::Random(20));
        const tgridlayout l = GridLayout(g, z.width, z.height);
        // Sized by the layout and not by the box, because the drawing of the 100 by 100 grid is
        // larger than its box.
        canvas::tbitmap drawn(l.width, l.height), expected(l.width, l.height);
        DrawFrequencyGrid(g, l, drawn.Canvas());
        canvas::tcanvas& c = expected.Canvas();
        c.Brush.Style = canvas::bsSolid;
        c.Brush.Color = canvas::clBtnFace;
        c.FillRect(canvas::TRect{0, 0, l.width, l.height});
        for (int32_t col = 0; col < g.columns; ++col)
            for (int32_t row = 0; row < g.rows; ++row) {
                const uint8_t code = g.cells[size_t(col)][size_t(row)];
                const int x = l.left + col * l.cellwidth, y = l.top + row * l.cellheight;
                const canvas::TRect box{x + 2, y + 2, x + l.cellwidth - 2, y + l.cellheight - 2};
                // Pen and brush are set again for every cell because a circle leaves the pen 2
                // wide and the brush clear. Without this the box after a circle would get a thick
                // frame and no fill.
                c.Pen.Width = 1;
                c.Pen.Color = canvas::clBlack;
                c.Brush.Style = canvas::bsSolid;
                c.Brush.Color = code >= ExcludedCode ? canvas::clSilver
                                : (code & 12) == BlueCode ? canvas::clAqua
                                : (code & 12) == 0        ? canvas::clWhite
                                                          : canvas::clLime;
                c.Rectangle(box);
                // Excluded codes such as 17 still carry a cross or circle bit, which must not be
                // drawn.
                if (code >= ExcludedCode) continue;
                if (code & CrossBit) {
                    c.MoveTo(box.Left, box.Top);
                    c.LineTo(box.Right, box.Bottom);
                    c.MoveTo(box.Right, box.Top);
                    c.LineTo(box.Left, box.Bottom);
                }
                if (code & CircleBit) {
                    c.Pen.Width = 2;
                    c.Brush.Style = canvas::bsClear;
                    c.Ellipse(box.Left + 5, box.Top + 5, box.Right - 5, box.Bottom - 5);
                }
            }
        // Compares whole images, so one differing pixel in a margin or gutter fails as much as one
        // in a cell.
        EXPECT_TRUE(drawn.Image() == expected.Image()) << z.columns << " x " << z.rows;
    }
}

TEST(FrequencyTree, LevelsCountsAndNumbering)
{
    auto angling = tfrektabel::Angling();
    BuildTree(*angling);
    // Colour does not vary in the example, so it gets no level, and the unused places at the end
    // hold the end mark.
    EXPECT_EQ(angling->levelorder, (std::array<uint8_t, 4>{levelCircle, levelCross, levelEnd, levelEnd}));
    EXPECT_EQ(TreeText(*angling->root), "Total 170 (Caught 29 (Experienced 6, Inexperienced 23), "
                                        "Not caught 141 (Experienced 69, Inexperienced 72))");
    EXPECT_EQ(angling->leafcount, 4);
    EXPECT_EQ(angling->depthcode, 1);
    const tbranch& caught = *angling->root->children[0];
    // Places number the nodes depth first, each parent before its children: Caught is 1, its two
    // children are 2 and 3, and Not caught follows with 4.
    EXPECT_EQ(caught.place, 1);
    EXPECT_EQ(caught.tag, tagCircle);
    EXPECT_EQ(caught.children[1]->place, 3);
    EXPECT_EQ(angling->root->children[1]->place, 4);

    // Blue and White with circles: Blue and White branches, no Green
    tfrektabel bw = FromCodes(2, 2, {4, 6, 0, 2});
    // Shows that the branch labels come from the grid's own names and not from fixed texts.
    bw.whitename = "Wh";
    BuildTree(bw);
    EXPECT_EQ(TreeText(*bw.root), "Total 4 (Blue 2 (Circle 1, No circle 1), Wh 2 (Circle 1, No circle 1))");

    // three colours and both marks: three levels, 12 leaves
    tfrektabel all = FromCodes(3, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    BuildTree(all);
    EXPECT_EQ(all.leafcount, 12);
    EXPECT_EQ(all.depthcode, 2);
    EXPECT_EQ(all.root->ChildCount(), 3);
    // Each colour takes 1 + 2 + 4 = 7 places, so the third colour stands at 1 + 14 = 15. Its first
    // child and that one's leaves take 16 to 18, its second child 19, and the leaves below it 20
    // and 21.
    EXPECT_EQ(all.root->children[2]->children[1]->children[1]->place, 21);  // 7 nodes per colour

    // nothing varies: the end mark first, a lone root
    tfrektabel same = FromCodes(2, 1, {5, 5});
    BuildTree(same);
    EXPECT_EQ(same.levelorder[0], levelEnd);
    EXPECT_EQ(same.root->ChildCount(), 0);
    EXPECT_EQ(same.root->count, 2);

    // one excluded cell, every other one crossed: the cross still varies, No cross counts 0
    tfrektabel excl = FromCodes(2, 2, {1, 1, 1, 17});
    BuildTree(excl);
    EXPECT_EQ(TreeText(*excl.root), "Total 3 (Cross 3, No cross 0)");
}

TEST(GridFile, ReadsBackAsWritten)
{
    rtl::SetRandSeed(7);
    tfrektabel g;
    g.SetSize(13, 7, true);
    g.MarkRectangle(0, 0, 2, 2, ExcludedCode);
    // A single byte above 127, which has to come back unchanged.
    g.bluename = "Bl\xE9u";
    g.greenname.clear();
    g.comments = {"one", "", std::string(255, 'x'), std::string(3000, 'y')};
    const std::vector<uint8_t> bytes = Written(g);
    auto back = ReadBack(bytes);
    EXPECT_EQ(Codes(*back), Codes(g));
    EXPECT_EQ(back->bluename, g.bluename);
    EXPECT_EQ(back->greenname, "");
    EXPECT_EQ(back->nocrossname, "No cross");
    // a line of exactly 255 characters gains the blank that keeps it whole
    EXPECT_EQ(back->comments, (std::vector<std::string>{"one", "", std::string(255, 'x') + " ", std::string(3000, 'y')}));
    // Starts from the grid that was read back and not from the first bytes: the blank added to the
    // line of 255 makes the second file differ from the first. From then on writing and reading
    // change nothing.
    EXPECT_EQ(Written(*back), Written(*ReadBack(Written(*back))));

    // the example keeps its long paragraph
    auto angling = tfrektabel::Angling();
    EXPECT_EQ(ReadBack(Written(*angling))->comments, angling->comments);

    // a grid of counts only
    tfrektabel counts;
    // Set by hand with no cells behind them. The total of 78 checked below is 1 + 2 + ... + 12,
    // worked out while reading.
    counts.codecounts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    counts.levelorder = {2, 0, 1, 3};
    counts.reserved[5] = 99;
    auto c = ReadBack(Written(counts));
    EXPECT_EQ(c->codecounts, counts.codecounts);
    EXPECT_EQ(c->levelorder, counts.levelorder);
    EXPECT_EQ(c->reserved, counts.reserved);
    EXPECT_EQ(c->total, 78);
    EXPECT_EQ(Written(*c), Written(counts));

    // rows without columns: written as 0 by 0 with the count block
    tfrektabel rowsonly;
    rowsonly.SetSize(5, 0, false);
    const std::vector<uint8_t> r = Written(rowsonly);
    EXPECT_EQ(r, Written(tfrektabel()));
    EXPECT_EQ(ReadBack(r)->rows, 0);

    // a name of 300 characters is saved as its first 255
    tfrektabel named;
    named.circlename = std::string(300, 'c');
    EXPECT_EQ(ReadBack(Written(named))->circlename, std::string(255, 'c'));
}

TEST(GridFile, Refusals)
{
    rtl::SetRandSeed(9);
    tfrektabel g;
    g.SetSize(4, 3, true);
    const std::vector<uint8_t> bytes = Written(g);
    // Cuts the file at every length short of the whole, so an end of data inside any field must
    // give a read_error and never a half-filled grid.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        stream::MemoryStream s(bytes.data(), cut);
        EXPECT_THROW(tfrektabel::ReadFromStream(s), stream::read_error) << cut;
    }
    // The grid without cells is cut as well, because its file carries the count block that the
    // grid with cells does not exercise.
    const std::vector<uint8_t> empty = Written(tfrektabel());
    for (size_t cut = 0; cut < empty.size(); ++cut) {
        stream::MemoryStream s(empty.data(), cut);
        EXPECT_THROW(tfrektabel::ReadFromStream(s), stream::read_error) << cut;
    }

    // the sizes follow the seven names of the default grid
    size_t sizes = 0;
    // Each name takes five bytes more than its letters. The seven names have 42 letters, so the
    // sizes start at byte 42 + 35 = 77.
    for (const char* name : {"Green", "Blue", "White", "Circle", "Cross", "No circle", "No cross"})
        sizes += 4 + std::string(name).size() + 1;
    // Takes the bytes by value, so each patch works on a fresh copy. The value goes in with its
    // lowest byte first; the cast to unsigned keeps the shifts of a negative value well defined.
    auto patched = [](std::vector<uint8_t> b, size_t at, int32_t value) {
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(uint32_t(value) >> (8 * i));
        stream::MemoryStream s(b);
        return tfrektabel::ReadFromStream(s);
    };
    // One below zero, one past 100, and a value whose product with the other size does not fit in
    // 32 bits. Both size fields are tried with each.
    for (int32_t bad : {-1, 101, 1 << 30}) {
        EXPECT_THROW(patched(bytes, sizes, bad), stream::read_error) << bad;
        EXPECT_THROW(patched(bytes, sizes + 4, bad), stream::read_error) << bad;
    }
    EXPECT_THROW(patched(bytes, sizes, 100), stream::read_error);  // more cells than bytes
    const size_t firstcount = sizes + 8 + 4;
    EXPECT_THROW(patched(empty, firstcount, -3), stream::read_error);
    // One count of INT32_MAX is accepted by itself. The grid is then written out again so that the
    // next count can be patched to 1, which takes the sum past what 32 bits hold.
    auto huge = patched(empty, firstcount, INT32_MAX);
    EXPECT_THROW(patched(Written(*huge), firstcount + 4, 1), stream::read_error);  // the sum overflows
}

TEST(GridFile, OpenedAndSavedWhole)
{
    common::trecordingsink sink;
    tinstelobject profile;
    CurrentProfile = &profile;
    // The process number keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("grid_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "angling.ZRF").string();

    auto g = tfrektabel::Angling();
    // No caption as long as the grid has no path; SaveToFile sets the path, and the profile then
    // chooses between the full path and the bare file name.
    EXPECT_EQ(g->FileCaption(), "");
    g->SaveToFile(path);
    EXPECT_EQ(g->filepath, path);
    profile.selbol_longnaam = true;
    EXPECT_EQ(g->FileCaption(), "  File " + path);
    profile.selbol_longnaam = false;
    EXPECT_EQ(g->FileCaption(), "   File  angling.ZRF");

    auto back = tfrektabel::CreateFromFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->filepath, path);
    EXPECT_EQ(Codes(*back), Codes(*g));
    EXPECT_TRUE(sink.messages.empty());

    EXPECT_EQ(tfrektabel::CreateFromFile((dir / "missing.zrf").string()), nullptr);
    // A file that cannot be read gives a null pointer and exactly one message, not an exception.
    // The count rises to 2 for the cut file below.
    EXPECT_EQ(sink.messages.size(), 1u);
    const std::vector<uint8_t> bytes = Written(*g);
    const std::string cut = (dir / "cut.zrf").string();
    // The example's long comment alone is over 600 characters, so 100 bytes are surely a cut file.
    // The temporary stream closes at the end of the statement, before the file is opened again.
    std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 100);
    EXPECT_EQ(tfrektabel::CreateFromFile(cut), nullptr);
    EXPECT_EQ(sink.messages.size(), 2u);

    // a save that cannot be written throws and leaves the old file as it was
    fs::create_directories(dir / "ro");
    const std::string blocked = (dir / "ro" / "x.zrf").string();
    fs::create_directories(blocked);  // a folder where the file should go
    EXPECT_ANY_THROW(g->SaveToFile(blocked));
    // The failed save must not leave the grid pointing at the blocked path.
    EXPECT_EQ(g->filepath, path);
    // The profile is a local of this test, so the shared pointer is cleared before it goes out of
    // scope.
    CurrentProfile = nullptr;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace stats
