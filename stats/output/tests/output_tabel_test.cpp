/*
 * Takes a ttabel from building to paper: text lines and clipboard text, merge order, layout sizes,
 * drawing into a bitmap, and a PDF that is read back. LayoutOnCanvas has to run before
 * DrawOnCanvas, and the drawing tests take the pixels to look at from the positions it leaves in
 * the table. Expected sizes are worked out from the same canvas's text metrics, so they hold for
 * whatever font is in use. The printing tests share process-wide state, the PDF file name and the
 * current profile, and put it back afterwards.
 */
#include "stats/output/tabel.h"

#include <filesystem>

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "pdftools.h"
#include "platform/print/print.h"
#include "platform/print/printjob.h"
#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "testsupport/qtapp.h"

namespace {

namespace fs = std::filesystem;
using stats::tcelbereik;
using stats::tlijn;
using stats::ttabel;

// Gives each cell a text that names its own place, such as "r1c0" for row 1, column 0, so swapped
// indexes show in a failure. With 0 rows the loops do nothing and only the title is set.
ttabel Filled(uint32_t rows, int32_t cols, const std::string& title)
{
    ttabel t(rows, cols);
    t.title = title;
    for (uint32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c) t.cells[r][size_t(c)].text = "r" + std::to_string(r) + "c" + std::to_string(c);
    return t;
}

TEST(OutputTable, NewTableDefaults)
{
    const ttabel t(2, 3);
    EXPECT_EQ(t.rowcount, 2u);
    EXPECT_EQ(t.colcount, 3);
    ASSERT_EQ(t.cells.size(), 2u);
    ASSERT_EQ(t.cells[1].size(), 3u);
    EXPECT_EQ(t.cells[1][2].align, 0);
    EXPECT_EQ(t.cells[1][2].background, 0xFFFFFFu);
    EXPECT_TRUE(t.wordframe);
    EXPECT_TRUE(t.noframe);
    EXPECT_FALSE(t.grid);
    EXPECT_EQ(t.eqfirst, -1);
    EXPECT_EQ(t.thickpen, 0);
    // There is one position more than there are rows or columns: the last entry is the bottom or
    // right edge, read further on as rowtops[3] and colleft[3].
    EXPECT_EQ(t.rowtops.size(), 3u);
    EXPECT_EQ(t.colleft.size(), 4u);
}

TEST(OutputTable, TextLinesAndClipboardText)
{
    struct tcase {
        const char* name;
        ttabel table;
        std::vector<std::string> lines;
        std::string clipboard;
    };
    // An empty title still takes the first entry of lines but is left out of the clipboard text.
    // With no rows the title is all that remains.
    const tcase cases[] = {
        {"empty title", Filled(2, 2, ""), {"", "r0c0\tr0c1", "r1c0\tr1c1"}, "r0c0\tr0c1\r\nr1c0\tr1c1\r\n"},
        {"one column", Filled(2, 1, "Title"), {"Title", "r0c0", "r1c0"}, "Title\r\nr0c0\r\nr1c0\r\n"},
        {"no rows", Filled(0, 3, "Only"), {"Only"}, "Only\r\n"},
    };
    for (const tcase& c : cases) {
        ttabel t = c.table;
        t.MakeTextLines();
        EXPECT_EQ(t.lines, c.lines) << c.name;
        t.MakeTextLines();  // made again, not appended
        EXPECT_EQ(t.lines.size(), c.lines.size()) << c.name;
        EXPECT_EQ(stats::TableClipboardText(t), c.clipboard) << c.name;
        stats::CopyTableToClipboard(t);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.clipboard) << c.name;
    }
}

TEST(OutputTable, MergesSortRightOneFirstWithinARow)
{
    ttabel t(4, 6);
    // The numbers are first column, first row, last column, last row. So {3, 0, 4, 0} covers
    // columns 3 and 4 of row 0 and appears below as the pair (0, 3), ahead of (0, 0) because
    // columns run from right to left within a row.
    t.merges = {{0, 2, 1, 2}, {3, 0, 4, 0}, {0, 0, 1, 0}, {2, 1, 3, 1}, {4, 1, 5, 1}};
    stats::SortMerges(t);
    std::vector<std::pair<int, int>> order;
    for (const tcelbereik& m : t.merges) order.emplace_back(m.row1, m.col1);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{0, 3}, {0, 0}, {1, 4}, {1, 2}, {2, 0}}));
}

class TableLayoutTest : public ::testing::Test {
protected:
    TableLayoutTest() : bitmap_(800, 400) {}
    canvas::tcanvas& Canvas() { return bitmap_.Canvas(); }
    canvas::tbitmap bitmap_;
};

TEST_F(TableLayoutTest, ColumnsRowsAndRulesGetTheirRoom)
{
    ttabel t = Filled(3, 3, "A title");
    t.cells[1][1].text = "a much wider text than the others";
    t.thickpen = 2;
    // A rule is first column, first row, last column, last row, side and style. Side 0 is right
    // and side 2 is under.
    t.rules = {{0, 0, 0, 2, 0, 0}, {0, 0, 2, 0, 2, 3}};  // right of column 0, under row 0
    t.LayoutOnCanvas(Canvas());
    const canvas::tcanvas& c = Canvas();
    const int w = c.TextWidth("W");
    EXPECT_EQ(t.hpad, w / 2);
    EXPECT_EQ(t.vpad, w / 4);
    const canvas::TTextMetric tm = c.GetTextMetrics();
    EXPECT_EQ(t.lineheight, tm.tmHeight + tm.tmExternalLeading);
    const int h = t.hpad, v = t.vpad;
    // Column 0: widest text, its own margins, the outer margin and the rule's room.
    EXPECT_EQ(t.colwidths[0], std::max(4 * h, c.TextWidth("r0c0")) + 2 * h + h + h);
    // A rule takes room on both of its sides, so column 1 is one hpad wider although the rule
    // belongs to column 0. In column 2 the same extra hpad is the outer margin.
    EXPECT_EQ(t.colwidths[1], c.TextWidth("a much wider text than the others") + 2 * h + h);
    EXPECT_EQ(t.colwidths[2], std::max(4 * h, c.TextWidth("r0c2")) + 2 * h + h);
    EXPECT_EQ(t.colleft[0], 2);
    EXPECT_EQ(t.colleft[3], 2 + t.colwidths[0] + t.colwidths[1] + t.colwidths[2]);
    EXPECT_EQ(t.textleft[0], 2 + 2 * h);
    EXPECT_EQ(t.textright[0], t.colleft[1] - 2 * h);  // its inset and the rule's
    EXPECT_EQ(t.textleft[1], t.colleft[1] + 2 * h);
    // The first row gets the outer margin above and the rule's room below, the second only the
    // rule's room above it, and the last only the outer margin. That makes 4, 3 and 3 times vpad
    // on top of the line height.
    EXPECT_EQ(t.rowheights[0], t.lineheight + v + 2 * v + v);
    EXPECT_EQ(t.rowheights[1], t.lineheight + 2 * v + v);
    EXPECT_EQ(t.rowheights[2], t.lineheight + v + 2 * v);
    // The title takes four thirds of a line, multiplied before dividing in whole numbers, and the
    // thick pen comes on top: a line height of 16 gives 64 / 3 = 21, plus 2 is 23.
    EXPECT_EQ(t.rowtops[0], t.lineheight * 4 / 3 + 2);
    EXPECT_EQ(t.texttop[0], t.rowtops[0] + 2 * v);
    EXPECT_EQ(t.texttop[1], t.rowtops[1] + 2 * v);
    EXPECT_EQ(t.totalwidth, t.colleft[3] + 2);
    EXPECT_EQ(t.totalheight, t.rowtops[3] + 2);
}

TEST_F(TableLayoutTest, MergedCellsAndEqualColumns)
{
    ttabel t = Filled(2, 4, "");
    t.cells[0][0].text = "a merged heading far wider than a column";
    t.merges = {{0, 0, 2, 1}};
    // Columns 1 up to and including 3 are to share one width; the default eqfirst of -1 asks for
    // no such group.
    t.eqfirst = 1;
    t.eqlast = 3;
    t.cells[1][2].text = "widest";
    t.LayoutOnCanvas(Canvas());
    // Layout itself writes align 3 into the six cells under the merge, changing the table it is
    // given. The cell beside the merge keeps its 0.
    for (int c = 0; c <= 2; ++c) EXPECT_EQ(t.cells[0][size_t(c)].align, 3);
    for (int c = 0; c <= 2; ++c) EXPECT_EQ(t.cells[1][size_t(c)].align, 3);
    EXPECT_EQ(t.cells[0][3].align, 0);
    // The merged text does not widen its columns.
    EXPECT_LT(t.colwidths[0], Canvas().TextWidth(t.cells[0][0].text));
    EXPECT_EQ(t.colwidths[1], t.colwidths[2]);
    EXPECT_EQ(t.colwidths[2], t.colwidths[3]);
    EXPECT_EQ(t.rowtops[0], 0);  // no title, no pen
}

TEST_F(TableLayoutTest, RulesAndMergesOutsideTheTableAreRangeErrors)
{
    struct tcase {
        const char* name;
        std::vector<tlijn> rules;
        std::vector<tcelbereik> merges;
    };
    // Rules may only lie between two columns or two rows. The sides are 0 right, 1 left, 2 under
    // and 3 above, so with 3 columns and 2 rows each of these rules falls on an outer edge. The
    // merge ends at column 3 while the last column is 2.
    const tcase cases[] = {
        {"right of the last column", {{2, 0, 2, 0, 0, 0}}, {}},
        {"left of the first column", {{0, 0, 0, 0, 1, 0}}, {}},
        {"under the last row", {{0, 1, 2, 1, 2, 0}}, {}},
        {"above the first row", {{0, 0, 2, 0, 3, 0}}, {}},
        {"merge past the table", {}, {{0, 0, 3, 0}}},
    };
    for (const tcase& c : cases) {
        ttabel t = Filled(2, 3, "");
        t.rules = c.rules;
        t.merges = c.merges;
        EXPECT_THROW(t.LayoutOnCanvas(Canvas()), std::out_of_range) << c.name;
    }
}

// The first column from the left that holds a dark pixel in rows y1 .. y2, or -1.
int FirstDark(const QImage& img, int x1, int x2, int y1, int y2)
{
    // x2 and y2 themselves are not searched. Only pixels darker than middle grey count, which
    // leaves out the pale edges of smoothed letters.
    for (int x = x1; x < x2; ++x)
        for (int y = y1; y < y2; ++y)
            if (qGray(img.pixel(x, y)) < 128) return x;
    return -1;
}
// Searches from x2 - 1 back to x1, so it gives the rightmost dark column, or -1 when there is
// none.
int LastDark(const QImage& img, int x1, int x2, int y1, int y2)
{
    for (int x = x2 - 1; x >= x1; --x)
        for (int y = y1; y < y2; ++y)
            if (qGray(img.pixel(x, y)) < 128) return x;
    return -1;
}

TEST_F(TableLayoutTest, DrawingPlacesTextsLinesAndFrame)
{
    ttabel t = Filled(3, 3, "Title");
    t.cells[1][2].align = 1;
    t.cells[2][1].align = 2;
    t.grid = true;
    t.noframe = false;
    t.thickpen = 2;
    t.thinpen = 1;
    t.LayoutOnCanvas(Canvas());
    t.DrawOnCanvas(10, 20, Canvas());
    const QImage& img = bitmap_.Image();
    // Layout positions count from the table's own top left, so the drawing origin is added to them
    // for each pixel looked up.
    const int x = 10, y = 20;
    auto rowband = [&](int r) { return std::make_pair(y + t.texttop[size_t(r)], y + t.texttop[size_t(r)] + t.lineheight); };
    // A grid line between the first two columns, across a row's middle.
    const int mid = y + (t.rowtops[1] + t.rowtops[2]) / 2;
    EXPECT_LT(qGray(img.pixel(x + t.colleft[1], mid)), 128);
    EXPECT_LT(qGray(img.pixel(x + t.colleft[2], mid)), 128);
    // The frame round the table, and nothing outside it on the right.
    EXPECT_LT(qGray(img.pixel(x + t.colleft[3], mid)), 128);
    EXPECT_EQ(LastDark(img, x + t.colleft[3] + 2, 800, y + t.rowtops[0], y + t.rowtops[3]), -1);
    // Right-aligned text ends at its right text edge; centred text is centred.
    auto [r1a, r1b] = rowband(1);
    // Staying 2 pixels off both column edges keeps the grid and frame lines out of the search;
    // otherwise the line would be found instead of the end of the text.
    const int last = LastDark(img, x + t.colleft[2] + 2, x + t.colleft[3] - 2, r1a, r1b);
    EXPECT_NEAR(last, x + t.textright[2] - 1, 2);
    auto [r2a, r2b] = rowband(2);
    const int l = FirstDark(img, x + t.colleft[1] + 2, x + t.colleft[2] - 2, r2a, r2b);
    const int r = LastDark(img, x + t.colleft[1] + 2, x + t.colleft[2] - 2, r2a, r2b);
    EXPECT_NEAR((l + r) / 2.0, x + (t.textleft[1] + t.textright[1]) / 2.0, 2);
    // The title above the table.
    EXPECT_NE(FirstDark(img, x, x + 200, y, y + t.rowtops[0] - 2), -1);
}

TEST_F(TableLayoutTest, MergedTextIsCentredOverItsColumns)
{
    ttabel t = Filled(2, 3, "");
    t.cells[0][0].text = "merged";
    t.merges = {{0, 0, 1, 1}};  // columns 0 and 1 of rows 0 and 1
    t.LayoutOnCanvas(Canvas());
    t.DrawOnCanvas(10, 20, Canvas());
    const QImage& img = bitmap_.Image();
    const int y1 = 20 + t.texttop[0], y2 = y1 + t.lineheight;
    // Of the four merged cells only the first may show its text. If "r0c1" were drawn as well, the
    // outermost dark pixels would no longer lie evenly round the centre.
    const int l = FirstDark(img, 10 + t.colleft[0], 10 + t.colleft[2], y1, y2);
    const int r = LastDark(img, 10 + t.colleft[0], 10 + t.colleft[2], y1, y2);
    EXPECT_NEAR((l + r) / 2.0, 10 + (t.textleft[0] + t.textright[1]) / 2.0, 2);
    // The covered cells of the second row draw nothing.
    EXPECT_EQ(FirstDark(img, 10 + t.colleft[0], 10 + t.colleft[2], 20 + t.texttop[1], 20 + t.rowtops[2]), -1);
    // The cell beside the merge is drawn in this same row, so the blank found above does not come
    // from a row that was skipped altogether.
    EXPECT_NE(FirstDark(img, 10 + t.colleft[2], 10 + t.colleft[3], 20 + t.texttop[1], 20 + t.rowtops[2]), -1);
}

TEST_F(TableLayoutTest, RuleStylesDrawOrLeaveRoom)
{
    ttabel t = Filled(3, 2, "");
    t.thickpen = 3;
    t.thinpen = 1;
    t.rules = {{0, 0, 1, 0, 2, 0}, {0, 1, 1, 1, 2, 2}};  // under row 0 thick; under row 1 nothing
    t.LayoutOnCanvas(Canvas());
    t.DrawOnCanvas(0, 0, Canvas());
    const QImage& img = bitmap_.Image();
    const int midx = (t.colleft[0] + t.colleft[2]) / 2;
    EXPECT_LT(qGray(img.pixel(midx, t.rowtops[1])), 128);
    EXPECT_GE(qGray(img.pixel(midx, t.rowtops[2])), 128);
    EXPECT_EQ(t.rowheights[1], t.lineheight + 2 * t.vpad + 2 * t.vpad);  // both rules made room
}

class PrintTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number in the name keeps test programs that run at the same time out of each
        // other's folder.
        dir_ = fs::temp_directory_path() / ("output_tabel_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        pdf_ = (dir_ / "table.pdf").string();
        print::SetPdfFileName(pdf_);
    }
    void TearDown() override
    {
        print::SetPdfFileName("");
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::string pdf_;
    common::trecordingsink sink_;
};

TEST_F(PrintTableTest, LongTablesPrintWholeOnSeveralPages)
{
    ttabel t(400, 2);
    t.title = "Long table";
    t.grid = true;
    for (uint32_t r = 0; r < 400; ++r) {
        t.cells[r][0].text = "row" + std::to_string(r);
        t.cells[r][1].text = std::to_string(r * 7);
    }
    stats::PrintTable(t);
    ASSERT_TRUE(fs::exists(pdf_));
    const int pages = PdfPageCount(pdf_);
    EXPECT_GT(pages, 2);
    // Counting runs the same page code with a job of its own, so the number of pages known
    // beforehand must equal the number in the file.
    EXPECT_EQ(pages, print::CountPages([&](print::tprintjob& job) { stats::PrintTablePages(t, job); }));
    // Every row once, in order, no row cut between two pages.
    int next = 0;
    for (int p = 1; p <= pages; ++p) {
        const QString text = PdfText(pdf_, p);
        EXPECT_EQ(text.contains("Long table"), p == 1);
        const QRegularExpression row("\\brow(\\d+)\\b");
        for (auto it = row.globalMatch(text); it.hasNext();) {
            const int r = it.next().captured(1).toInt();
            EXPECT_EQ(r, next) << "page " << p;
            // Going on from the row just found, rather than counting up, makes one missing row
            // give one failure instead of a failure for each row after it.
            next = r + 1;
        }
    }
    // Catches output that stops early: rows 0 to 250 in perfect order would pass the loop above.
    EXPECT_EQ(next, 400);
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(PrintTableTest, PrintingNotAllowedPrintsNothing)
{
    auto profile = stats::tinstelobject::CreateDefault();
    profile->selbol_printen = false;
    stats::tinstelobject* old = stats::CurrentProfile;
    stats::CurrentProfile = profile.get();
    ttabel t = Filled(2, 2, "x");
    stats::PrintTable(t);
    // Put back before the checks, because a failing ASSERT leaves the test at once and the global
    // pointer would then outlive the profile.
    stats::CurrentProfile = old;
    EXPECT_FALSE(fs::exists(pdf_));
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "Printing not allowed");
    EXPECT_EQ(sink_.messages[0].caption, "Warning");
}

TEST_F(PrintTableTest, APrinterThatCannotStartIsReported)
{
    // The folder "missing" is never made, so the PDF file cannot be created there.
    print::SetPdfFileName((dir_ / "missing" / "x.pdf").string());
    ttabel t = Filled(1, 1, "");
    stats::PrintTable(t);
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].kind, common::mtError);
}

}  // namespace
