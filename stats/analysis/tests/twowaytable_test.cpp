/*
 * Exercises a cross table of counts: its totals, the percentages and texts of its cells, the
 * insertion and removal of lines, and its binary form in memory, on disk and over HTTP. A table of
 * n rows and m columns holds (n + 2) × (m + 2) cells: index 0 is the heading, 1 to n or m the
 * data, the last index the totals. Typing into a cell leaves the totals stale until ComputeTotals,
 * or an operation that recomputes them, has run. The file tests push bytes from the builders below
 * through Read and compare the result or expect read_error. CurrentTable and the decimal separator
 * are shared by the whole program, so the tests that change them also reset them.
 */
#include "stats/analysis/twowaytable.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/records/streamrecords.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/httpserver.h"

namespace stats {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes Written(const tvulmat& t)
{
    stream::MemoryStream m;
    t.WriteToStream(m);
    return m.Bytes();
}

// Each call reads from a fresh stream that starts at the first byte. A read_error passes through
// to the caller, which the refusal tests depend on.
std::unique_ptr<tvulmat> Read(const Bytes& b)
{
    stream::MemoryStream m(b);
    return tvulmat::ReadFromStream(m);
}

// A first-version file (fields 1 to 7) of n by m whole-number cells, written by hand.
Bytes FirstVersionFile(int32_t n, int32_t m, const std::vector<int32_t>& cells, size_t rownames, size_t colnames)
{
    stream::MemoryStream s;
    // The counts go out as given and are not compared with the cells or names that follow. This
    // lets a test announce 10000 rows and supply three cells.
    stream::WriteInt32(s, n);
    stream::WriteInt32(s, m);
    for (int32_t v : cells)
        stream::WriteInt32(s, v);
    common::WriteShortStringList(std::vector<std::string>(rownames, "r"), s);
    common::WriteShortStringList(std::vector<std::string>(colnames, "c"), s);
    common::WriteShortStringList({"a comment"}, s);
    stream::WriteByte(s, 0);
    return s.Bytes();
}

// The 2 by 2 first-version table with data cells 1, 2, 3, 4 (totals stored as 0).
Bytes SmallFirstVersionFile()
{
    std::vector<int32_t> cells(16, 0);
    // The cells lie row by row, four to a row (2 data columns + 2), so cell (r, c) is at r * 4 +
    // c: (1, 1) is 5, (1, 2) is 6, (2, 1) is 9 and (2, 2) is 10.
    cells[5] = 1, cells[6] = 2, cells[9] = 3, cells[10] = 4;
    return FirstVersionFile(2, 2, cells, 4, 4);
}

// A table with every field set, cells that only an 80-bit real holds.
std::unique_ptr<tvulmat> FullTable()
{
    auto t = std::make_unique<tvulmat>(3, 2);
    // Both name lists also cover the heading and totals lines, so 3 rows take 5 names and 2
    // columns take 4. Empty names, a non-ASCII byte and a long name are included because a length
    // or text error in the list format would show on them.
    t->rownames = {"", "Yes", "No", std::string(254, 'x'), "end"};
    t->colnames = {"", "Left", "Right \xe9", ""};
    t->comments = {"first line", "", "third line"};
    t->rowvar = "Answer";
    // 255 characters is the longest variable name that is written whole, so this one must come
    // back unchanged.
    t->colvar = std::string(255, 'v');
    t->transposed = true;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j)
            t->Cell(i, j) = extended(i * 10 + j) / 3;
    t->ComputeTotals();
    return t;
}

// Where field 7 of a written file ends: after it only the variable names, version and real
// cells follow.
size_t EndOfFirstVersion(const tvulmat& t)
{
    // Real cells take 10 bytes each and the version number 4. An empty name takes 4 bytes, another
    // one 5 plus its text. For FullTable the part after field 7 is 200 + 4 + 11 + 260 = 475 bytes.
    size_t realcells = size_t(t.nrows + 2) * size_t(t.ncols + 2) * 10;
    auto textbytes = [](const std::string& s) { return s.empty() ? 4 : 4 + 1 + std::min<size_t>(s.size(), 255); };
    return Written(t).size() - realcells - 4 - textbytes(t.rowvar) - textbytes(t.colvar);
}

TEST(TwoWayTable, NewTableIsZeroCheckedAndNamed)
{
    tvulmat t(2, 3);
    EXPECT_EQ(t.rownames, (std::vector<std::string>{"B0", "B1", "B2", "B3"}));
    EXPECT_EQ(t.colnames, (std::vector<std::string>{"A0", "A1", "A2", "A3", "A4"}));
    EXPECT_EQ(t.comments, std::vector<std::string>{"Comments grid"});
    // 2 rows + 2 and, below, 3 columns + 2.
    ASSERT_EQ(t.cells.size(), 4u);
    for (const auto& row : t.cells) {
        ASSERT_EQ(row.size(), 5u);
        for (extended v : row)
            EXPECT_EQ(v, 0);
    }
    EXPECT_TRUE(t.CheckTotals());
    EXPECT_EQ(t.CellText(0, 4, false, dkCounts), "Total");
    EXPECT_EQ(t.CellText(3, 0, false, dkCounts), "Total");
    EXPECT_EQ(t.CellText(0, 0, false, dkCounts), "");
    EXPECT_TRUE(t.filename.empty() && t.rowvar.empty() && t.colvar.empty() && !t.transposed);
}

TEST(TwoWayTable, ExampleTotalsAndCellTexts)
{
    auto t = tvulmat::CreateExample();
    EXPECT_EQ(t->Cell(1, 3), 450);
    EXPECT_EQ(t->Cell(2, 3), 700);
    EXPECT_EQ(t->Cell(3, 1), 500);
    EXPECT_EQ(t->Cell(3, 2), 650);
    EXPECT_EQ(t->GrandTotal(), 1150);
    // The maximum is taken over data cells; the grand total of 1150 would otherwise win. Both
    // fractions come from cell (2, 2): 400 / 700 = 0.571 beats 250 / 450 = 0.556 in row 1, and 400
    // / 650 = 0.615 beats 300 / 500 = 0.6 in column 1.
    EXPECT_EQ(t->maxcell, 400);
    EXPECT_DOUBLE_EQ(double(t->maxrowfrac), 400.0 / 700);
    EXPECT_DOUBLE_EQ(double(t->maxcolfrac), 400.0 / 650);
    struct Case {
        int row, col;
        bool transposed;
        int kind;
        const char* text;
    } cases[] = {
        {1, 1, false, dkCounts, "200"},
        {1, 1, false, dkRowPercentages, "44.44 %"},
        {1, 1, false, dkColumnPercentages, "40.00 %"},
        {1, 1, false, dkTotalPercentages, "17.39 %"},
        {1, 3, false, dkRowPercentages, "100.00 %"},
        {3, 3, false, dkTotalPercentages, "100.00 %"},
        {0, 1, false, dkCounts, "Gymnasium"},
        {2, 0, false, dkRowPercentages, "Boy"},
        // Transposed: grid (r, c) is table (c, r), and row percentages follow the grid.
        {1, 2, true, dkRowPercentages, "60.00 %"},  // table (2, 1): 300 of its column's 500
        {0, 1, true, dkCounts, "Girl"},
        {2, 0, true, dkCounts, "Other school type"},
        {3, 1, true, dkCounts, "450"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t->CellText(c.row, c.col, c.transposed, c.kind), c.text)
            << c.row << "," << c.col << " transposed " << c.transposed << " kind " << c.kind;
    // The decimal separator of the program is used for percentages.
    rtl::SetDecimalSeparator(',');
    EXPECT_EQ(t->CellText(1, 1, false, dkRowPercentages), "44,44 %");
    // The separator is program-wide, so without this reset later tests in the same process would
    // get "44,44 %" where they expect a point.
    rtl::SetDecimalSeparator('.');
}

TEST(TwoWayTable, PercentagesWithoutDenominatorShowOnlyTheSign)
{
    tvulmat t(2, 2);
    t.Cell(1, 1) = 5;  // typed, totals not computed: every total is still 0
    for (int kind : {dkTotalPercentages, dkRowPercentages, dkColumnPercentages})
        EXPECT_EQ(t.CellText(1, 1, false, kind), " %") << kind;
    // A negative total counts as no denominator either, so 5 / -2 is not shown as a percentage.
    t.Cell(1, 3) = -2;
    EXPECT_EQ(t.CellText(1, 1, false, dkRowPercentages), " %");
    t.ComputeTotals();
    // Row 1 now adds up to 5 and its only filled cell is 5, hence the fraction 1. Row 2 adds up to
    // 0 and must not disturb the maximum.
    EXPECT_EQ(t.maxrowfrac, 1);
    EXPECT_EQ(t.CellText(2, 1, false, dkRowPercentages), " %");  // row 2 adds up to 0
}

TEST(TwoWayTable, CheckTotalsToleranceAndTypedValues)
{
    struct Case {
        extended offset;
        // The offsets bracket the tolerance from both sides: a difference of 0.000005 is accepted
        // and one of 0.00002 is refused, whatever the sign.
        bool ok;
    } cases[] = {{0, true}, {0.000005L, true}, {-0.000005L, true}, {0.00002L, false}, {-0.00002L, false}, {1, false}};
    for (const Case& c : cases) {
        auto t = tvulmat::CreateExample();
        t->Cell(3, 1) = 500 + c.offset;  // the typed total of column 1
        // CheckTotals comes first because the flags in rowok and colok tested below are its
        // result.
        EXPECT_EQ(t->CheckTotals(), c.ok) << double(c.offset);
        EXPECT_EQ(bool(t->colok[1]), c.ok);
        EXPECT_TRUE(t->colok[2]);
        EXPECT_TRUE(t->rowok[1] && t->rowok[2]);
        // The totals row adds its own cells: 500 + offset + 650 against 1150.
        EXPECT_EQ(bool(t->rowok[3]), c.ok);
        EXPECT_EQ(t->Cell(3, 1), 500 + c.offset) << "the check changes no cell";
    }
    // A typed data cell breaks its row and its column until the totals are computed.
    auto t = tvulmat::CreateExample();
    // Row 2 now adds up to 701 against a stored 700 and column 2 to 651 against 650. The totals
    // themselves are untouched, so row 1 and column 1 still agree.
    t->Cell(2, 2) = 401;
    EXPECT_FALSE(t->CheckTotals());
    EXPECT_FALSE(t->rowok[2]);
    EXPECT_FALSE(t->colok[2]);
    EXPECT_TRUE(t->rowok[1] && t->colok[1]);
    t->ComputeTotals();
    EXPECT_TRUE(t->CheckTotals());
    EXPECT_EQ(t->GrandTotal(), 1151);
}

TEST(TwoWayTable, InsertAndDeleteKeepNamesCellsAndTotalsInStep)
{
    auto t = tvulmat::CreateExample();
    // The new column takes index 2; the old column 2 moves to 3 and the totals to 4. Its name is
    // "?" and its cells are 0, so the row totals stay the same.
    t->InsertColumn(2);
    EXPECT_EQ(t->ncols, 3);
    EXPECT_EQ(t->colnames, (std::vector<std::string>{"A0", "Gymnasium", "?", "Other school type", "A3"}));
    EXPECT_EQ(t->Cell(1, 2), 0);
    EXPECT_EQ(t->Cell(1, 3), 250);
    EXPECT_EQ(t->Cell(1, 4), 450);
    t->Cell(1, 2) = 50;
    // With two data rows, index 3 is the totals row, so inserting there appends a data row. The 50
    // typed just before is not in the totals yet; the insertion brings the grand total from 1150
    // to 1200.
    t->InsertRow(3);  // before the totals row
    EXPECT_EQ(t->nrows, 3);
    EXPECT_EQ(t->rownames[3], "?");
    EXPECT_EQ(t->Cell(4, 2), 50) << "a stale total is recomputed";
    EXPECT_EQ(t->GrandTotal(), 1200);
    EXPECT_GE(t->rowok.size(), size_t(5));
    EXPECT_TRUE(t->CheckTotals());
    // This takes away 200 and 300. Row 1 keeps 50 + 250 = 300 and row 2 keeps 0 + 400, which gives
    // 700.
    t->DeleteColumn(1);
    EXPECT_EQ(t->colnames, (std::vector<std::string>{"A0", "?", "Other school type", "A3"}));
    EXPECT_EQ(t->Cell(1, 3), 300);
    EXPECT_EQ(t->Cell(2, 3), 400);
    EXPECT_EQ(t->GrandTotal(), 700);
    t->DeleteRow(1);
    EXPECT_EQ(t->rownames, (std::vector<std::string>{"B0", "Boy", "?", "B3"}));
    EXPECT_EQ(t->Cell(1, 2), 400);
    EXPECT_EQ(t->GrandTotal(), 400);
    // A row left at its old width would not show in the totals, so the shape of the cell grid is
    // checked separately.
    for (const auto& row : t->cells)
        EXPECT_EQ(row.size(), size_t(t->ncols) + 2);
    EXPECT_EQ(t->cells.size(), size_t(t->nrows) + 2);
}

TEST(TwoWayTableFile, WrittenAndReadBackIsEqual)
{
    auto t = FullTable();
    const Bytes b = Written(*t);
    auto back = Read(b);
    EXPECT_TRUE(SameTableContents(*t, *back));
    EXPECT_EQ(back->Cell(1, 1), extended(11) / 3) << "cells keep all 80 bits";
    // 11 / 3 has no exact binary form, so this inequality proves that the value carries more bits
    // than a double. Without it the check above could pass with cells that had been rounded on
    // both sides.
    EXPECT_NE(double(back->Cell(1, 1)), back->Cell(1, 1));
    // Every whole-number cell is -1, then the lists follow.
    stream::MemoryStream m(b);
    EXPECT_EQ(stream::ReadInt32(m), 3);
    EXPECT_EQ(stream::ReadInt32(m), 2);
    for (int i = 0; i < 5 * 4; ++i)
        ASSERT_EQ(stream::ReadInt32(m), -1) << i;
    // The writer cuts a variable name at 255 characters; a long list item is kept whole.
    t->rowvar = std::string(300, 'w');
    t->rownames[1] = std::string(400, 'y');
    auto cut = Read(Written(*t));
    EXPECT_EQ(cut->rowvar, std::string(255, 'w'));
    EXPECT_EQ(cut->rownames[1], std::string(400, 'y'));
    // Once the long name is cut, another round of reading and writing must give the same bytes.
    EXPECT_EQ(Written(*cut), Written(*Read(Written(*cut))));
}

TEST(TwoWayTableFile, FirstVersionFilesKeepTheirWholeNumberCells)
{
    auto t = Read(SmallFirstVersionFile());
    EXPECT_EQ(t->Cell(1, 1), 1);
    EXPECT_EQ(t->Cell(2, 2), 4);
    EXPECT_TRUE(t->rowvar.empty() && t->colvar.empty());
    EXPECT_EQ(t->comments, std::vector<std::string>{"a comment"});
    // Version 1 after the variable names: still the whole-number cells.
    Bytes b = SmallFirstVersionFile();
    stream::MemoryStream s(b);
    // Writing starts at the current position, so without moving to the end the names would
    // overwrite the row and column counts.
    s.Seek(s.Size());
    common::WriteStreamString(s, "Row");
    common::WriteStreamString(s, "Col");
    // Version 1 announces no real cells, so the stream may end here and the whole numbers read
    // earlier remain the data.
    stream::WriteInt32(s, 1);
    auto v1 = Read(s.Bytes());
    EXPECT_EQ(v1->Cell(2, 1), 3);
    EXPECT_EQ(v1->rowvar, "Row");
    EXPECT_EQ(v1->colvar, "Col");
}

TEST(TwoWayTableFile, EveryTruncationButTheFirstVersionIsRefused)
{
    auto t = FullTable();
    const Bytes b = Written(*t);
    const size_t firstversion = EndOfFirstVersion(*t);
    for (size_t len = 0; len < b.size(); ++len) {
        Bytes part(b.begin(), b.begin() + long(len));
        // A cut at exactly this length leaves a complete first-version file, which the reader
        // cannot tell from a genuine one. It is therefore accepted, with the -1 that the writer
        // puts in the whole-number cells.
        if (len == firstversion) {
            auto v1 = Read(part);
            EXPECT_EQ(v1->Cell(1, 1), -1) << "the first version's cells";
            EXPECT_EQ(v1->rownames, t->rownames);
            continue;
        }
        EXPECT_THROW(Read(part), stream::read_error) << len << " of " << b.size();
    }
}

TEST(TwoWayTableFile, ImpossibleCountsAreRefusedBeforeSizing)
{
    // 16 is (2 + 2) × (2 + 2), so in the cases using these cells the number of names is the only
    // thing wrong. Likewise "no rows" brings the 8 cells and the 2 and 4 names that its counts
    // call for, leaving the 0 as the reason for refusal.
    std::vector<int32_t> cells2x2(16, 0);
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"no rows", FirstVersionFile(0, 2, std::vector<int32_t>(8, 0), 2, 4)},
        {"negative columns", FirstVersionFile(2, -1, {}, 4, 1)},
        {"too many rows", FirstVersionFile(10001, 1, {}, 0, 0)},
        {"huge sizes", FirstVersionFile(2147483647, 2147483647, {}, 0, 0)},
        {"cells beyond the stream", FirstVersionFile(10000, 10000, {1, 2, 3}, 0, 0)},
        {"a row name short", FirstVersionFile(2, 2, cells2x2, 3, 4)},
        {"a row name too many", FirstVersionFile(2, 2, cells2x2, 5, 4)},
        {"column names short", FirstVersionFile(2, 2, cells2x2, 4, 0)},
    };
    for (const Case& c : cases)
        EXPECT_THROW(Read(c.bytes), stream::read_error) << c.what;
    // The largest accepted size is 10 000 lines.
    std::vector<int32_t> big(size_t(10002) * 3, 0);
    auto wide = Read(FirstVersionFile(10000, 1, big, 10002, 3));
    EXPECT_EQ(wide->nrows, 10000);
}

TEST(TwoWayTableFile, SaveAndOpenThroughFiles)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("twowaytable_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string name = (dir / "a.crs").string();
    auto t = FullTable();
    t->Cell(1, 3) = 12345;  // a stale stored total
    t->SaveToFile(name);
    auto back = tvulmat::CreateFromFile(name);
    EXPECT_EQ(back->filename, name);
    EXPECT_EQ(back->Cell(1, 3), back->Cell(1, 1) + back->Cell(1, 2)) << "totals are recomputed";
    EXPECT_TRUE(back->CheckTotals());
    EXPECT_TRUE(t->filename.empty()) << "saving does not name the table";

    EXPECT_THROW(tvulmat::CreateFromFile((dir / "missing.crs").string()), stream::read_error);
    {
        // The length is given because the text contains zero bytes. The six bytes hold the row
        // count 2 and only half of the column count. The temporary stream closes at the end of the
        // statement, so the bytes are on disk before the file is opened.
        std::ofstream(dir / "short.crs", std::ios::binary).write("\2\0\0\0\2\0", 6);
    }
    EXPECT_THROW(tvulmat::CreateFromFile((dir / "short.crs").string()), stream::read_error);
    // A folder in the way of the temporary file: the save fails and the old file stays whole.
    const Bytes before = stream::ReadWholeFile(name, MaxTableFileBytes);
    fs::create_directories(dir / "sub");
    EXPECT_THROW(tvulmat::CreateExample()->SaveToFile((dir / "sub").string()), stream::io_error);
    ::chmod(name.c_str(), 0444);
    EXPECT_THROW(tvulmat::CreateExample()->SaveToFile(name), stream::io_error);
    EXPECT_EQ(stream::ReadWholeFile(name, MaxTableFileBytes), before);
    // Deleting the read-only file works because that depends on the rights of its folder, not on
    // its own mode.
    fs::remove_all(dir);
}

TEST(TwoWayTableFile, OpensWebAddressesAndRefusesFailedOnes)
{
    const fs::path dir = fs::temp_directory_path() / ("twowaytableweb_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    FullTable()->SaveToFile((dir / "t.crs").string());
    testsupport::HttpServer server(dir.string());
    auto t = tvulmat::CreateFromFile(server.Url("/files/t.crs"));
    EXPECT_EQ(t->rowvar, "Answer");
    EXPECT_EQ(t->filename, server.Url("/files/t.crs"));
    // A failed download must surface as the same read_error as a bad local file, so callers need
    // only one handler for both.
    for (const char* path : {"/files/missing.crs", "/status/500", "/truncated", "/empty", "/bytes/100"})
        EXPECT_THROW(tvulmat::CreateFromFile(server.Url(path)), stream::read_error) << path;
    fs::remove_all(dir);
}

TEST(TwoWayTable, LentTableIsPutBack)
{
    CurrentTable = tvulmat::CreateExample();
    // The address is kept to show that the very same table object returns, not an equal copy.
    tvulmat* mine = CurrentTable.get();
    {
        tlenttable lent(std::make_unique<tvulmat>(3, 3));
        EXPECT_EQ(CurrentTable->nrows, 3);
    }
    EXPECT_EQ(CurrentTable.get(), mine);
    {
        // Lending must also work when there was no current table, and then has to put back null.
        // This also leaves no table behind for later tests.
        CurrentTable.reset();
        tlenttable lent(std::make_unique<tvulmat>(2, 4));
    }
    EXPECT_EQ(CurrentTable, nullptr);
}

TEST(TwoWayTableFile, FuzzSeeds)
{
    auto v1 = SmallFirstVersionFile();
    auto full = Written(*FullTable());
    auto example = Written(*tvulmat::CreateExample());
    // The seeds cover both layouts: the version-1 bytes end after field 7, while the other two go
    // on with variable names, version and real cells.
    fuzzseeds::WriteOrCheck("tablefile", {{"seed_example", example}, {"seed_full", full}, {"seed_version1", v1}});
}

}  // namespace
}  // namespace stats
