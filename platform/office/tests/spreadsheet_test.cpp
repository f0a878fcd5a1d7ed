/*
 * Pins down the texts, the position and the refusals of spreadsheet reading and writing. Data
 * takes one of two ways: tworkbook::Save writes a file that ReadSheetFile or a look into its
 * archive entries then checks, or bytes made by hand go straight to ReadSheet, where ForeignXlsx
 * and Ods wrap XML fragments into an archive in memory. Grid flattens a range to one string, so a
 * comparison covers the place and the text of the cells together. Tests that read dates first set
 * the short date format, which is shared by the whole process.
 */
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <fstream>
#include <memory>

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "platform/office/office.h"
#include "platform/office/sheetreader.h"
#include "platform/office/workbook.h"
#include "platform/office/zipfiles.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "testsupport/desktoplocale.h"
#include "testsupport/guiapp.h"
#include "testsupport/scratchmount.h"

namespace {

namespace fs = std::filesystem;
using office::tsheetformat;
using office::tsheetrange;

// Gives a test an empty folder of its own; some tests count the files in it afterwards to see that
// a save left nothing behind.
class SpreadsheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("spreadsheet_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string Slurp(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static std::string Entry(const std::string& bytes, const std::string& name)
    {
        const office::tzipreader zip(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        // An entry that is not there gives an empty text, which then fails to parse as XML.
        return zip.Read(name, 1 << 26).value_or("");
    }
    static tsheetrange Read(const std::string& bytes, tsheetformat f)
    {
        return office::ReadSheet(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), f);
    }
    static std::string Zip(const std::vector<office::tzipentry>& entries)
    {
        const std::vector<uint8_t> b = office::WriteZip(entries);
        return std::string(b.begin(), b.end());
    }
    // All texts of a range row by row, cells joined by "|" and rows by "/".
    static std::string Grid(const tsheetrange& r)
    {
        // A block of two by two gives "a|b/1|2". Empty cells leave nothing between the bars, so
        // their number still shows how wide the row is.
        std::string s;
        for (int row = 0; row < r.rowcount; ++row) {
            if (row) s += "/";
            // Text takes the column first, then the row.
            for (int col = 0; col < r.colcount; ++col) s += (col ? "|" : "") + r.Text(col, row);
        }
        return s;
    }
    fs::path dir_;
};

TEST_F(SpreadsheetTest, WorkbookReadsBackToTheSameTexts)
{
    office::tworkbook wb;
    EXPECT_EQ(wb.AddSheet("Sheet1"), 0);
    // Texts that a spreadsheet would take for formulas if they were typed in; they must come back
    // unchanged.
    const char* names[] = {"name", "=1+1", "+31 6", "-dash", "@at"};
    for (int c = 0; c < 5; ++c) wb.SetText(0, c, names[c]);
    wb.SetNumber(1, 0, 3);
    wb.SetNumber(1, 1, 2.5);
    // The blanks go when the sheet is read, since the reader trims its texts.
    wb.SetText(1, 2, "  padded  ");
    wb.SetText(1, 3, "");  // an empty text leaves the cell empty
    // The only cell of row 2, at the last column: the four empty cells before it give the four
    // bars in front of 1E20, the shortest text of the value.
    wb.SetNumber(2, 4, 1e20);
    const std::string path = Path("book.xlsx");
    wb.Save(path);
    const std::string bytes = Slurp(path);
    const tsheetrange r = office::ReadSheetFile(path);
    EXPECT_EQ(r.colcount, 5);
    EXPECT_EQ(r.rowcount, 3);
    EXPECT_EQ(Grid(r), "name|=1+1|+31 6|-dash|@at/3|2.5|padded||/||||1E20");
    // Texts that look like formulas are text cells; the sheet holds no formula at all.
    const std::string sheet = Entry(bytes, "xl/worksheets/sheet1.xml");
    EXPECT_EQ(sheet.find("<f>"), std::string::npos);
    EXPECT_NE(Entry(bytes, "xl/sharedStrings.xml").find("=1+1"), std::string::npos);
}

TEST_F(SpreadsheetTest, ColumnsAreWideEnoughForTheirValues)
{
    office::tworkbook wb;
    wb.AddSheet("Sheet1");
    wb.SetText(0, 0, "Mean of the class results in March");  // 34 characters
    wb.SetText(1, 0, "short");
    wb.SetNumber(0, 1, 123456.789012);  // 13 characters
    wb.SetText(0, 2, "ab");             // fits the standard width
    wb.SetText(0, 4, "first line\na much longer second line");
    const std::string path = Path("wide.xlsx");
    wb.Save(path);
    pugi::xml_document sheet;
    const std::string xml = Entry(Slurp(path), "xl/worksheets/sheet1.xml");
    ASSERT_TRUE(sheet.load_buffer(xml.data(), xml.size()));
    std::map<int, double> widths;  // by 0-based column
    // A col element covers the columns min to max, counted from 1, so it is spread over the
    // columns one by one and shifted to start at 0.
    for (pugi::xml_node col : sheet.document_element().child("cols").children("col"))
        for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c) widths[c - 1] = col.attribute("width").as_double();
    // Column 3 is never written. Column 4 holds two lines, and the longer one, with 25 characters,
    // decides the width.
    const struct {
        int col;
        int characters;  // 0: the standard width
    } cases[] = {{0, 34}, {1, 13}, {2, 0}, {3, 0}, {4, 25}};
    for (const auto& c : cases) {
        if (c.characters == 0) {
            // count() does not create an entry; a column of standard width has no col element at
            // all.
            EXPECT_EQ(widths.count(c.col), 0u) << c.col;
        } else {
            // Leaves room for one to three characters of padding: 34 characters must give a width
            // from 35 to 37. A missing column reads as 0 here and fails.
            EXPECT_GE(widths[c.col], c.characters + 1) << c.col;
            EXPECT_LE(widths[c.col], c.characters + 3) << c.col;
        }
    }
}

// A workbook saved on a Dutch desktop (a decimal comma in the C library) is the same file as on
// any other: numbers and column widths are written with a point, as every spreadsheet reads them.
TEST_F(SpreadsheetTest, WorkbookOfADecimalCommaDesktopHoldsPointNumbers)
{
    std::string xml;
    {
        // The block ends the Dutch locale before the file is read back, so the reading and the
        // checks below run under the usual one. The sheet's XML is kept outside for them.
        testsupport::DutchLocale dutch;
        if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
        office::tworkbook wb;
        wb.AddSheet("Sheet1");
        wb.SetText(0, 0, "Mean of the class results in March");
        wb.SetNumber(1, 0, 2.5);
        wb.SetNumber(2, 0, -0.125);
        wb.SetNumber(3, 0, 1.5e-7);
        wb.Save(Path("dutch.xlsx"));
        xml = Entry(Slurp(Path("dutch.xlsx")), "xl/worksheets/sheet1.xml");
    }
    // The small number comes back with an exponent, as 1.5E-7.
    EXPECT_EQ(Grid(office::ReadSheetFile(Path("dutch.xlsx"))), "Mean of the class results in March/2.5/-0.125/1.5E-7");
    // The heading is not part of this entry's numbers, and no comma may appear anywhere in the
    // sheet's XML, neither in a value nor in a width.
    EXPECT_EQ(xml.find(','), std::string::npos) << xml;
    pugi::xml_document sheet;
    ASSERT_TRUE(sheet.load_buffer(xml.data(), xml.size()));
    // The fraction matters: a width written as "35,7" would be read up to the comma, as 35, and
    // fall below the limit.
    EXPECT_GE(sheet.document_element().child("cols").child("col").attribute("width").as_double(), 35.5);
}

TEST_F(SpreadsheetTest, FurtherSheetsGoIntoTheSameWorkbookAndTheLastIsActive)
{
    office::tworkbook wb;
    wb.AddSheet("Sheet1");
    wb.SetText(0, 0, "first");
    // The new sheet becomes the current one, so the SetText that follows writes to it and not to
    // the first.
    EXPECT_EQ(wb.AddSheet("Sheet 2"), 1);
    EXPECT_EQ(wb.Current(), 1);
    wb.SetText(4, 2, "second");
    wb.Save(Path("two.xlsx"));
    const std::string workbook = Entry(Slurp(Path("two.xlsx")), "xl/workbook.xml");
    EXPECT_NE(workbook.find("name=\"Sheet1\""), std::string::npos);
    EXPECT_NE(workbook.find("name=\"Sheet 2\""), std::string::npos);
    const tsheetrange r = office::ReadSheetFile(Path("two.xlsx"));
    // Only the active sheet is read. Its single cell makes a range of one by one, and firstrow and
    // firstcol keep the place it had in the sheet.
    EXPECT_EQ(Grid(r), "second");
    EXPECT_EQ(r.firstrow, 4);
    EXPECT_EQ(r.firstcol, 2);
}

TEST_F(SpreadsheetTest, WorkbookRefusesWhatTheFormatCannotHold)
{
    office::tworkbook wb;
    EXPECT_THROW(wb.SetText(0, 0, "x"), office::office_error);  // no sheet yet
    EXPECT_THROW(wb.Save(Path("none.xlsx")), office::office_error);
    // An empty name, three names with characters that Excel does not allow in sheet names, and one
    // of 34 characters where the format allows 31.
    for (const char* bad : {"", "a[b", "what?", "x/y", "0123456789012345678901234567890123"})
        EXPECT_THROW(wb.AddSheet(bad), office::office_error) << bad;
    wb.AddSheet("Data");
    // Sheet names that differ only in case count as the same name.
    EXPECT_THROW(wb.AddSheet("DATA"), office::office_error);
    // Rows and columns count from 0, so MaxRows and MaxCols are the first values outside; the last
    // cell of the sheet is accepted below.
    EXPECT_THROW(wb.SetNumber(office::tworkbook::MaxRows, 0, 1), office::office_error);
    EXPECT_THROW(wb.SetNumber(0, office::tworkbook::MaxCols, 1), office::office_error);
    EXPECT_THROW(wb.SetNumber(-1, 0, 1), office::office_error);
    EXPECT_NO_THROW(wb.SetNumber(office::tworkbook::MaxRows - 1, office::tworkbook::MaxCols - 1, 1));
    EXPECT_THROW(wb.Save(Path("missing folder/x.xlsx")), office::office_error);
    // The refused saves must leave no file in the folder, not even a partial one.
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 0u);
}

// A saved workbook is a save like any other: the umask's mode for a new file, the old file's
// mode kept, a write-protected file refused and kept.
TEST_F(SpreadsheetTest, SavingKeepsModesAndWriteProtection)
{
    office::tworkbook wb;
    wb.AddSheet("Data");
    wb.SetText(0, 0, "new");
    // The permission bits of the file. For a missing file it gives 01000, a value that none of the
    // checks expects, so the comparison fails.
    const auto mode = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 01000u;
    };
    // A fixed umask makes the result known: 0666 without 022 is 0644. The umask belongs to the
    // whole process and is put back right after the save.
    const mode_t before = ::umask(022);
    wb.Save(Path("new.xlsx"));
    ::umask(before);
    EXPECT_EQ(mode(Path("new.xlsx")), 0644u);

    // A mode that the umask would not give, so finding it after the next save shows that it was
    // taken from the old file.
    ASSERT_EQ(::chmod(Path("new.xlsx").c_str(), 0604), 0);
    wb.Save(Path("new.xlsx"));
    EXPECT_EQ(mode(Path("new.xlsx")), 0604u);

    // Replacing a file by renaming another over it needs write permission on the folder, not on
    // the file, so the refusal has to come from the old file's own mode.
    ASSERT_EQ(::chmod(Path("new.xlsx").c_str(), 0444), 0);
    const std::string old = Slurp(Path("new.xlsx"));
    wb.SetText(0, 0, "changed");
    try {
        wb.Save(Path("new.xlsx"));
        ADD_FAILURE() << "a write-protected workbook was replaced";
    } catch (const office::office_error& e) {
        // The message must carry the system's own words for EACCES, so the user learns why the
        // save failed.
        EXPECT_NE(std::string(e.what()).find(stream::SystemText(EACCES)), std::string::npos) << e.what();
    }
    EXPECT_EQ(Slurp(Path("new.xlsx")), old);
    // Still the one workbook: the refused save left no temporary file next to it.
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 1u);
}

TEST(SpreadsheetFaults, FullAndReadOnlyFileSystemsKeepTheOldWorkbook)
{
    for (bool full : {true, false}) {
        // In this loop fs is the small mounted file system of 256 KiB, not the std::filesystem
        // alias used elsewhere.
        testsupport::tscratchmount fs(256 * 1024);
        if (!fs.Mounted()) GTEST_SKIP() << fs.Reason();
        fs.Put("old.xlsx", "the old workbook");
        office::tworkbook wb;
        wb.AddSheet("Data");
        // Many different texts make the workbook large, so that writing it needs space the full
        // file system does not have.
        for (int row = 0; row < 20000; ++row) wb.SetText(row, 0, "text " + std::to_string(row * 7919));
        if (full)
            fs.Fill();
        else
            ASSERT_TRUE(fs.MakeReadOnly());
        EXPECT_THROW(wb.Save(fs.Path("old.xlsx")), office::office_error) << (full ? "full" : "read-only");
        // The old content must be whole and the old name the only one there, so neither a
        // half-written workbook nor a leftover file is accepted.
        EXPECT_EQ(fs.Get("old.xlsx"), "the old workbook");
        EXPECT_EQ(fs.Names(), std::vector<std::string>{"old.xlsx"});
    }
}

TEST_F(SpreadsheetTest, LongTextsAreCutBetweenCharacters)
{
    office::tworkbook wb;
    wb.AddSheet("S");
    // One character below the limit. The first two-byte character then fills the last place and
    // the second is cut off.
    std::string text(office::tworkbook::MaxTextLength - 1, 'a');
    text += "\xC3\xA9\xC3\xA9";  // two two-byte characters
    wb.SetText(0, 0, text);
    // 0xFF never occurs in UTF-8. It is expected back as U+FFFD, the bytes EF BF BD, with the text
    // around it kept.
    wb.SetText(0, 1, "bad \xFF byte");
    wb.Save(Path("long.xlsx"));
    const tsheetrange r = office::ReadSheetFile(Path("long.xlsx"));
    // The limit counts characters, not bytes: MaxTextLength - 1 single bytes plus the two bytes of
    // the last character kept.
    EXPECT_EQ(r.Text(0, 0).size(), size_t(office::tworkbook::MaxTextLength - 1 + 2));
    EXPECT_EQ(r.Text(0, 0).substr(r.Text(0, 0).size() - 2), "\xC3\xA9");
    EXPECT_EQ(r.Text(1, 0), "bad \xEF\xBF\xBD byte");
}

// A workbook as other programs write it: prefixed names, cells without references, inline and
// rich texts, booleans, errors, dates and times by their number formats.
std::string ForeignXlsx(const std::string& sheetdata, const std::string& workbookpr = "")
{
    // activeTab counts from 0, so 1 marks the sheet "Two", which gets the caller's cells. Its
    // elements carry the prefix x, which a reader has to resolve or ignore.
    const std::string wb =
        "<x:workbook xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" + workbookpr +
        "<x:bookViews><x:workbookView activeTab=\"1\"/></x:bookViews><x:sheets>"
        "<x:sheet name=\"One\" sheetId=\"1\" r:id=\"rId1\"/><x:sheet name=\"Two\" sheetId=\"2\" r:id=\"rId2\"/>"
        "</x:sheets></x:workbook>";
    // Targets come in both allowed forms, relative to the folder xl and absolute from the root of
    // the archive. The shared texts lie in strings.xml, so they are found by the relationship and
    // not by a usual name.
    const std::string rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://x/worksheet\" Target=\"worksheets/one.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://x/worksheet\" Target=\"/xl/worksheets/two.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://x/sharedStrings\" Target=\"strings.xml\"/>"
        "<Relationship Id=\"rId4\" Type=\"http://x/styles\" Target=\"styles.xml\"/></Relationships>";
    // Text 0 is "plain". Text 1 is made of two runs and reads "rich"; the phonetic hint in rPh is
    // not part of it.
    const std::string strings =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<si><t>plain</t></si><si><r><t>ri</t></r><r><t>ch</t></r><rPh><t>hint</t></rPh></si></sst>";
    // A cell's s attribute is an index into cellXfs: 0 general, 1 a built-in date, 2 a date with
    // time, 3 a number, 4 a built-in time. The d in format 165 stands in quotes and is a literal,
    // so that format must not be taken for a date.
    const std::string styles =
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd hh:mm\"/><numFmt numFmtId=\"165\" formatCode=\"&quot;d&quot;0.00\"/></numFmts>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/><xf numFmtId=\"20\"/></cellXfs></styleSheet>";
    // The sheet that is not active; a 99 in a result would mean that the wrong one was read.
    const std::string one = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                            "<row><c><v>99</v></c></row></sheetData></worksheet>";
    const std::string two = "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetData>" +
                            sheetdata + "</x:sheetData></x:worksheet>";
    return std::string(
        [&] {
            const std::vector<uint8_t> b = office::WriteZip({{"[Content_Types].xml", "<Types/>"},
                                                             {"xl/workbook.xml", wb},
                                                             {"xl/_rels/workbook.xml.rels", rels},
                                                             {"xl/strings.xml", strings},
                                                             {"xl/styles.xml", styles},
                                                             {"xl/worksheets/one.xml", one},
                                                             {"xl/worksheets/two.xml", two}});
            return std::string(b.begin(), b.end());
        }());
}

TEST_F(SpreadsheetTest, ForeignXlsxIsReadFromItsActiveSheet)
{
    rtl::SetShortDateFormat("yyyy-mm-dd");
    const std::string bytes = ForeignXlsx(
        "<x:row r=\"3\"><x:c r=\"B3\" t=\"s\"><x:v>0</x:v></x:c><x:c t=\"s\"><x:v>1</x:v></x:c>"
        "<x:c t=\"inlineStr\"><x:is><x:t> inline </x:t></x:is></x:c></x:row>"
        "<x:row><x:c r=\"B4\" t=\"b\"><x:v>1</x:v></x:c><x:c r=\"C4\" t=\"e\"><x:v>#DIV/0!</x:v></x:c>"
        "<x:c r=\"D4\" t=\"str\"><x:v>result</x:v></x:c></x:row>"
        "<x:row r=\"5\"><x:c r=\"B5\" s=\"1\"><x:v>45000</x:v></x:c><x:c r=\"C5\" s=\"2\"><x:v>45000.5</x:v></x:c>"
        "<x:c r=\"D5\" s=\"3\"><x:v>0.125</x:v></x:c></x:row>"
        "<x:row r=\"6\"><x:c r=\"B6\" s=\"4\"><x:v>0.75</x:v></x:c><x:c r=\"C6\"><x:v>1.0000000000000001E-3</x:v></x:c></x:row>");
    ASSERT_EQ(office::SheetFormatOf(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), tsheetformat::Xlsx);
    const tsheetrange r = Read(bytes, tsheetformat::Xlsx);
    // The first cell is B3, which is row 2 and column 1 counted from 0.
    EXPECT_EQ(r.firstrow, 2);
    EXPECT_EQ(r.firstcol, 1);
    // Cells without a reference follow the one before, so the first row fills B3, C3 and D3, and
    // the row without a number after row 3 is row 4. Day 45000 is 2023-03-15 and its .5 is noon;
    // 0.75 of a day is 18:00:00. 1.0000000000000001E-3 is the same double as 0.001. D6 is missing
    // and ends the text with a bar.
    EXPECT_EQ(Grid(r), "plain|rich|inline/TRUE|#DIV/0!|result/2023-03-15|2023-03-15 12:00:00|0.125/18:00:00|0.001|");
}

TEST_F(SpreadsheetTest, DamagedXlsxIsRefused)
{
    struct tcase {
        const char* name;
        std::string sheetdata;
    };
    // The workbook has two shared texts, so numbers 0 and 1 are valid. Column AAAA is the 18279th
    // of a sheet that ends at 16384, and row 1048577 is one past the last. A cell named A3 inside
    // row 2 contradicts its row.
    const tcase cases[] = {
        {"text number out of range", "<x:row><x:c t=\"s\"><x:v>7</x:v></x:c></x:row>"},
        {"negative text number", "<x:row><x:c t=\"s\"><x:v>-1</x:v></x:c></x:row>"},
        {"cell of another row", "<x:row r=\"2\"><x:c r=\"A3\"><x:v>1</x:v></x:c></x:row>"},
        {"column past the sheet", "<x:row r=\"1\"><x:c r=\"AAAA1\"><x:v>1</x:v></x:c></x:row>"},
        {"row zero", "<x:row r=\"0\"><x:c><x:v>1</x:v></x:c></x:row>"},
        {"row past the sheet", "<x:row r=\"1048577\"><x:c><x:v>1</x:v></x:c></x:row>"},
        {"broken xml", "<x:row><x:c>"},
    };
    for (const tcase& c : cases) EXPECT_THROW(Read(ForeignXlsx(c.sheetdata), tsheetformat::Xlsx), stream::read_error) << c.name;
    const std::string good = ForeignXlsx("<x:row><x:c><x:v>1</x:v></x:c></x:row>");
    // A zip archive has its directory at the end, so the first half of the file has none.
    EXPECT_THROW(Read(good.substr(0, good.size() / 2), tsheetformat::Xlsx), stream::read_error);
    EXPECT_THROW(Read(Zip({{"xl/other.xml", "x"}}), tsheetformat::Xlsx), stream::read_error);
}

TEST_F(SpreadsheetTest, Dates1904CountFromTheirOwnStart)
{
    rtl::SetShortDateFormat("yyyy-mm-dd");
    // Style 1 is a date. Day 0 is 1904-01-01 itself when the workbook counts from 1904.
    const tsheetrange r = Read(ForeignXlsx("<x:row><x:c s=\"1\"><x:v>0</x:v></x:c></x:row>", "<x:workbookPr date1904=\"1\"/>"),
                               tsheetformat::Xlsx);
    EXPECT_EQ(Grid(r), "1904-01-01");
}

std::string Ods(const std::string& tables, const std::string& active = "")
{
    const std::string content =
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>" +
        tables + "</office:spreadsheet></office:body></office:document-content>";
    // The mimetype entry comes first, as OpenDocument archives have it.
    std::vector<office::tzipentry> entries = {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
                                              {"content.xml", content}};
    // Without a name there is no settings.xml, so the archive marks no active sheet.
    if (!active.empty())
        entries.push_back({"settings.xml",
                           "<office:document-settings xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                           "xmlns:config=\"urn:oasis:names:tc:opendocument:xmlns:config:1.0\"><config:config-item-set>"
                           "<config:config-item config:name=\"ActiveTable\" config:type=\"string\">" +
                               active + "</config:config-item></config:config-item-set></office:document-settings>"});
    const std::vector<uint8_t> b = office::WriteZip(entries);
    return std::string(b.begin(), b.end());
}

TEST_F(SpreadsheetTest, OdsCellsRepeatsAndTextsAreRead)
{
    const std::string bytes = Ods(
        "<table:table table:name=\"First\"><table:table-row><table:table-cell><text:p>not this</text:p></table:table-cell>"
        "</table:table-row></table:table>"
        "<table:table table:name=\"Second\">"
        "<table:table-header-rows><table:table-row><table:table-cell table:number-columns-repeated=\"2\"/>"
        "<table:table-cell><text:p>a<text:s text:c=\"3\"/>b</text:p><text:p>line 2</text:p></table:table-cell>"
        "</table:table-row></table:table-header-rows>"
        "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell table:number-columns-repeated=\"2\"/>"
        "<table:table-cell table:number-columns-repeated=\"2\"><text:p><text:span>x</text:span><text:tab/>y"
        "<office:annotation><text:p>note</text:p></office:annotation></text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"16000\"/></table:table-row>"
        "<table:table-row><table:table-cell table:number-columns-repeated=\"2\"/><table:table-cell table:number-columns-spanned=\"2\">"
        "<text:p>merged</text:p></table:table-cell><table:covered-table-cell/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048572\"><table:table-cell table:number-columns-repeated=\"1024\"/></table:table-row>"
        "<table:table-row><table:table-cell><text:p>past the end</text:p></table:table-cell></table:table-row>"
        "</table:table>",
        "Second");
    ASSERT_EQ(office::SheetFormatOf(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), tsheetformat::Ods);
    // The row in the header group is row 0, and the repeated one gives rows 1 and 2. The 1048572
    // empty rows after row 3 bring the count to 1048576, the whole sheet, so the row "past the
    // end" is dropped.
    const tsheetrange r = Read(bytes, tsheetformat::Ods);
    EXPECT_EQ(r.firstrow, 0);
    // Two empty columns stand before the content in the rows that count, so the block starts at
    // column 2; the 16000 empty cells behind it do not widen it.
    EXPECT_EQ(r.firstcol, 2);
    ASSERT_EQ(r.rowcount, 4);
    // text:s with a count of 3 gives three blanks, and paragraphs of one cell are joined by a line
    // break. The note of the annotation is left out, and the cell covered by the merge is empty.
    EXPECT_EQ(Grid(r), "a   b\nline 2|/x\ty|x\ty/x\ty|x\ty/merged|");
    // Without a marked sheet the first is read.
    EXPECT_EQ(Grid(Read(Ods("<table:table table:name=\"A\"><table:table-row><table:table-cell office:value=\"2.50\" "
                             "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"/></table:table-row></table:table>"),
                         tsheetformat::Ods)),
              "2.5");
}

TEST_F(SpreadsheetTest, XlsxAndOdsGiveTheSameTextForTheSameValue)
{
    // The ods cells carry the texts LibreOffice shows for them; both readers give the value.
    rtl::SetShortDateFormat("dd.mm.yyyy");
    // The fragments are cut from the middle of a cell: they begin inside its start tag and end
    // within its value, and the loop below adds what opens and closes them. Day 45366 is
    // 2024-03-15, 366 days after day 45000. The expected dates are year first although the short
    // date format is set to another order.
    const struct {
        const char* name;
        const char* xlsx;  // the cell's type, style and value
        const char* ods;   // the cell's attributes and shown text
        const char* text;
    } cases[] = {
        {"number shown rounded", "s=\"3\"><x:v>0.005", "office:value-type=\"float\" office:value=\"0.005\"><text:p>0.01", "0.005"},
        {"percentage", "><x:v>0.5", "office:value-type=\"percentage\" office:value=\"0.5\"><text:p>50.00%", "0.5"},
        {"amount", "><x:v>12.5", "office:value-type=\"currency\" office:currency=\"EUR\" office:value=\"12.5\"><text:p>12,50 €", "12.5"},
        {"date", "s=\"1\"><x:v>45366", "office:value-type=\"date\" office:date-value=\"2024-03-15\"><text:p>15.03.2024", "2024-03-15"},
        {"date and time", "s=\"2\"><x:v>45366.5", "office:value-type=\"date\" office:date-value=\"2024-03-15T12:00:00\"><text:p>15.03.24 12:00",
         "2024-03-15 12:00:00"},
        {"time", "s=\"4\"><x:v>0.75", "office:value-type=\"time\" office:time-value=\"PT18H00M00S\"><text:p>06:00 PM", "18:00:00"},
        {"truth value", "t=\"b\"><x:v>1", "office:value-type=\"boolean\" office:boolean-value=\"true\"><text:p>WAAR", "TRUE"},
        {"text", "t=\"s\"><x:v>0", "office:value-type=\"string\"><text:p>plain", "plain"},
        {"text that looks like a number", "t=\"str\"><x:v>007", "office:value-type=\"string\"><text:p>007", "007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case sits alone in the first cell, so the grid is just its text.
        const std::string xlsx = ForeignXlsx(std::string("<x:row><x:c ") + c.xlsx + "</x:v></x:c></x:row>");
        const std::string ods = Ods(std::string("<table:table table:name=\"A\"><table:table-row><table:table-cell "
                                                "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" ") +
                                    c.ods + "</text:p></table:table-cell></table:table-row></table:table>");
        EXPECT_EQ(Grid(Read(xlsx, tsheetformat::Xlsx)), c.text);
        EXPECT_EQ(Grid(Read(ods, tsheetformat::Ods)), c.text);
    }
}

TEST_F(SpreadsheetTest, HugeRepeatedContentIsRefused)
{
    // A few hundred bytes ask for 1000000 x 16384 cells, over 16 thousand million against a
    // MaxSheetCells of 5 million. The reader must refuse by the count, before it makes the texts.
    const std::string bomb = Ods(
        "<table:table><table:table-row table:number-rows-repeated=\"1000000\">"
        "<table:table-cell table:number-columns-repeated=\"16384\"><text:p>x</text:p></table:table-cell>"
        "</table:table-row></table:table>");
    EXPECT_THROW(Read(bomb, tsheetformat::Ods), stream::read_error);
    EXPECT_THROW(Read(Ods(""), tsheetformat::Ods), stream::read_error);  // no sheet
}

TEST_F(SpreadsheetTest, CsvSeparatorsQuotesAndCharacters)
{
    struct tcase {
        const char* name;
        std::string text;
        std::string grid;
    };
    // A separator inside quotes does not count: in "x;y",b the comma wins. A line break at the end
    // adds no row, and one inside quotes belongs to the text. The ragged case has no separator in
    // its first line and is still split at semicolons; its blank line stays as an empty row and
    // short rows are filled up to three columns. 0xE9 before a semicolon is not valid UTF-8, so
    // that text is read as Windows-1252.
    const tcase cases[] = {
        {"semicolons", "a;b;c\n1;2;3\n", "a|b|c/1|2|3"},
        {"commas", "a,b\r\n1,2\r\n", "a|b/1|2"},
        {"tabs", "a\tb\n1\t2", "a|b/1|2"},
        {"separator in quotes", "\"x;y\",b\n1,2\n", "x;y|b/1|2"},
        {"quotes and line breaks", "\"say \"\"hi\"\"\";\"two\nlines\"\n", "say \"hi\"|two\nlines"},
        {"byte-order mark", "\xEF\xBB\xBFname;age\n", "name|age"},
        {"windows-1252", "caf\xE9;na\xEFve\n", "caf\xC3\xA9|na\xC3\xAFve"},
        {"ragged rows and blanks", "a\n\n  b  ;c;d\n", "a||/||/b|c|d"},
        {"empty", "", ""},
    };
    for (const tcase& c : cases) {
        const tsheetrange r = Read(c.text, tsheetformat::Csv);
        EXPECT_EQ(Grid(r), c.grid) << c.name;
    }
    // The unnamed stream is closed at the end of the statement, before the file is read.
    std::ofstream(Path("data.csv"), std::ios::binary) << "x;y\n1;2\n";
    EXPECT_EQ(Grid(office::ReadSheetFile(Path("data.csv"))), "x|y/1|2");
}

TEST_F(SpreadsheetTest, FormatIsKnownByContent)
{
    auto format = [](const std::string& b) {
        return office::SheetFormatOf(reinterpret_cast<const uint8_t*>(b.data()), b.size());
    };
    EXPECT_EQ(format("a;b\n"), tsheetformat::Csv);
    // The eight bytes in front are the signature of the compound files in which the older binary
    // Excel format is stored.
    EXPECT_THROW(format(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1rest", 12)), stream::read_error);
    // An OpenDocument archive, but of a text document: having a content.xml is not enough, the
    // type in mimetype decides.
    EXPECT_THROW(format(Zip({{"mimetype", "application/vnd.oasis.opendocument.text", true}, {"content.xml", "<x/>"}})),
                 stream::read_error);
    EXPECT_THROW(format(Zip({{"readme.txt", "hello"}})), stream::read_error);
    // The bytes begin like a zip archive, so they are judged as one and refused, not read as
    // separated text.
    EXPECT_THROW(format("PK\x03\x04 not really"), stream::read_error);
    // A file that cannot be opened is reported with the same exception as a damaged one, so
    // callers have one case to handle.
    EXPECT_THROW(office::ReadSheetFile(Path("no such file.xlsx")), stream::read_error);
}

}  // namespace
