// The frequency table without a window: counting into classes and groups, cell texts, the
// layout and the drawn picture, and the data set the table becomes for the data plot.
#include "stats/charts/freqtable.h"

#include <gtest/gtest.h>

#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/draw/drawing.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

using namespace chartdata;

// Classes [0, 10), [10, 20), [20, 30) of x.
std::unique_ptr<tindeling> TensOfX(tsetup& ds)
{
    auto g = tindeling::CreateCopy(*Var(ds, X).grouping);
    g->variable = &Var(ds, X);
    g->division = 0;
    g->fixed.start = 0;
    g->fixed.width = 10;
    g->fixed.count = 3;
    return g;
}

// Seven values: 3 in the middle class, 30 (the top bound) and -1 counted nowhere, 10 - 1e-16
// in the class above it.
std::unique_ptr<tsetup> SevenValues()
{
    auto ds = DataSet();
    const extended xs[] = {1, 5, 9.99L, 10 - 1e-16L, 12, 19, 25, 30, -1};
    for (extended x : xs) AddCase(*ds, x, 0);
    UpdateVariableSummary(*ds, Var(*ds, X));
    return ds;
}

TEST(FrequencyTable, CountsAndCellTexts)
{
    auto ds = SevenValues();
    tfrequencytable t;
    t.frequencyGrouping = TensOfX(*ds);
    t.maakuitvoer(*ds);
    ASSERT_EQ(t.Groups(), 1);
    EXPECT_EQ(t.totalColumn, nullptr);
    ASSERT_EQ(t.Classes(), 3);
    const tfrekcolumn& c = t.frequencyTable[0];
    EXPECT_EQ(c.counts[0], 3);
    EXPECT_EQ(c.counts[1], 3);
    EXPECT_EQ(c.counts[2], 1);
    EXPECT_EQ(c.total, 7);
    EXPECT_EQ(tfrequencytable::CellText(c, "%", 1), "42.86");
    EXPECT_EQ(tfrequencytable::CellText(c, "Cumul.", 1), "6");
    EXPECT_EQ(tfrequencytable::CellText(c, "Cumul.%", 1), "85.71");
    EXPECT_EQ(tfrequencytable::TotalText(c, "Freq."), "7");
    EXPECT_EQ(tfrequencytable::TotalText(c, "Cumul.%"), "100%");
    EXPECT_EQ(PercentText(0, 0), "..");

    // Sub-columns: "Cumul.%" only with both boxes.
    struct {
        bool p, c;
        std::vector<std::string> headers;
    } cases[] = {
        {false, false, {"Freq."}},
        {true, false, {"Freq.", "%"}},
        {false, true, {"Freq.", "Cumul."}},
        {true, true, {"Freq.", "%", "Cumul.", "Cumul.%"}},
    };
    for (const auto& k : cases) {
        t.percentages = k.p;
        t.cumulative = k.c;
        EXPECT_EQ(t.SubHeaders(), k.headers);
    }
}

TEST(FrequencyTable, DividedColumnsAndEmptyGroups)
{
    auto ds = SevenValues();
    // Every value in group a except one 25 in b; the second grouping h leaves (b, q) and (b, r)
    // without cases.
    AddCase(*ds, 25, 0, 2, 1);
    Divide(*ds, true);
    tfrequencytable t;
    t.frequencyGrouping = TensOfX(*ds);
    t.maakuitvoer(*ds);
    ASSERT_EQ(t.Groups(), 6);
    ASSERT_NE(t.totalColumn, nullptr);
    EXPECT_EQ(t.frequencyTable[0].total, 7);  // (a, p)
    EXPECT_EQ(t.frequencyTable[3].total, 1);  // (b, p)
    EXPECT_EQ(t.frequencyTable[4].total, 0);
    EXPECT_EQ(tfrequencytable::CellText(t.frequencyTable[4], "%", 0), "..");
    EXPECT_EQ(t.totalColumn->total, 8);
    EXPECT_EQ(t.totalColumn->counts[2], 2);
    EXPECT_EQ(t.GroupName(*ds, 4), "b q");
}

// The drawn table: a frame of two pixels at the laid-out rectangle, every text inside it, and one
// more column line per group for every sub-column.
TEST(FrequencyTable, LayoutAndDrawing)
{
    auto ds = SevenValues();
    Divide(*ds, false);
    tfrequencytable t;
    t.frequencyGrouping = TensOfX(*ds);
    t.percentages = true;
    t.maakuitvoer(*ds);
    canvas::tbitmap b(800, 400);
    b.Canvas().Font = ChartFont();
    t.posities(*ds, b.Canvas(), 0, false, 800);
    EXPECT_EQ(t.subColumns, 2);
    EXPECT_EQ(t.tableTop, t.lineHeight);
    EXPECT_EQ(t.tableBottom, t.tableTop + 5 * t.lineHeight + 3 + t.lineHeight + 17);
    const int m = (2 * 2 + 1) * t.columnWidth + t.labelWidth + 2 * b.Canvas().TextWidth("W");
    EXPECT_EQ(t.tableRight - t.tableLeft + 1, m);
    EXPECT_LE(t.tableLeft, 6 * b.Canvas().TextWidth("W"));
    t.teken(*ds, b.Canvas());
    const QImage& img = b.Image();
    auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 100; };
    EXPECT_TRUE(dark(t.tableLeft, (t.tableTop + t.tableBottom) / 2));
    EXPECT_TRUE(dark(t.tableLeft + 10, t.tableTop));
    EXPECT_TRUE(dark(t.tableRight - 2, t.tableBottom - 1));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (x < t.tableLeft - 1 || x > t.tableRight + 1 || y < t.tableTop - 1 || y > t.tableBottom + 1) {
                ASSERT_FALSE(dark(x, y)) << x << "," << y;
            }
    // Along a row below the header: the frame, the label column's end, two sub-columns of two
    // groups and the total column each start with a vertical line.
    const int y = t.tableBottom - t.lineHeight - 1;
    int lines = 0;
    for (int x = t.tableLeft + 3; x < t.tableRight - 3; ++x)
        if (dark(x, y) && !dark(x - 1, y)) ++lines;
    EXPECT_EQ(lines, 5);

    // A title moves the table down by two lines and is drawn above it.
    t.tableTitle = "Lengths";
    t.posities(*ds, b.Canvas(), 0, false, 800);
    EXPECT_EQ(t.tableTop, 3 * t.lineHeight);
    canvas::tbitmap titled(800, 400);
    titled.Canvas().Font = ChartFont();
    t.teken(*ds, titled.Canvas());
    int ink = 0;
    for (int yy = 10; yy < t.tableTop - 2; ++yy)
        for (int x = 0; x < 800; ++x) ink += qGray(titled.Image().pixel(x, yy)) < 100;
    EXPECT_GT(ink, 20);
}

TEST(FrequencyTable, DataPlotDataSet)
{
    auto ds = SevenValues();
    AddCase(*ds, 25, 0, 2, 1);
    Divide(*ds, true);
    tfrequencytable t;
    t.frequencyGrouping = TensOfX(*ds);
    t.percentages = t.cumulative = true;
    t.maakuitvoer(*ds);
    auto plot = MakeFrequencyDataSet(t, *ds);
    const tvarlist& v = *plot->variables;
    ASSERT_EQ(v.Count(), 1 + 6 * 4 + 1);
    EXPECT_EQ(v[0].name, "x");
    EXPECT_EQ(v[0].kind, KindText);
    EXPECT_EQ(v[1].name, "Freq. a p");
    EXPECT_EQ(v[2].name, "a p (%)");
    EXPECT_EQ(v[2].kind, KindReal);
    EXPECT_EQ(v[3].name, "Cumul. a p");
    EXPECT_EQ(v[4].name, "Cumul.% a p");
    EXPECT_EQ(v[25].name, "Total");
    ASSERT_EQ(plot->cases->Count(), 3);
    const tpersoon& middle = (*plot->cases)[1];
    EXPECT_EQ(*middle.Text(v[0].offset), t.ClassTitle(1));
    EXPECT_EQ(CaseInteger(v[1], middle), 3);
    EXPECT_NEAR(double(CaseReal(v[2], middle)), 300.0 / 7, 1e-12);
    EXPECT_EQ(CaseInteger(v[3], middle), 6);
    // (b, q) has no cases: its percentages are missing, its counts 0.
    EXPECT_EQ(CaseInteger(v[17], middle), 0);
    EXPECT_EQ(CaseReal(v[18], middle), MissingReal);
    EXPECT_EQ(CaseReal(v[20], middle), MissingReal);
    EXPECT_EQ(CaseInteger(v[25], (*plot->cases)[2]), 2);

    // Not divided: "% x" and no total.
    ds->grouped = false;
    t.cumulative = false;
    t.maakuitvoer(*ds);
    auto single = MakeFrequencyDataSet(t, *ds);
    ASSERT_EQ(single->variables->Count(), 3);
    EXPECT_EQ((*single->variables)[1].name, "Freq. x");
    EXPECT_EQ((*single->variables)[2].name, "% x");
}

TEST(FrequencyTable, DataPlotFileName)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/home/pupil/data/cases0001.tbn", "/home/pupil/data/cases0001Freq..tbn"},
        {"/home/pupil/my.data/cases0001.tbn", "/home/pupil/my.data/cases0001Freq..tbn"},
        {"cases0002.tbn", "cases0002Freq..tbn"},
        {"C:\\v1.2\\cases.old.tbn", "C:\\v1.2\\casesFreq..tbn"},
    };
    for (const auto& [proposed, name] : cases) EXPECT_EQ(FrequencyDataSetPath(proposed), name);
}

}  // namespace
}  // namespace stats
