/*
 * Sends tables, lists, pictures and data sets through TwoordForm and reads the written files back,
 * from the XML in the zip or through openexcelfile. Files go to a folder of the test's own, and a
 * recording opener takes the place of the desktop, so the last recorded opening tells which file
 * to read. A form keeps its document and its workbook between calls: each output writes the
 * earlier ones again with the new one added. The fixture's haveapps_ decides whether applications
 * seem to be installed, and a test can change it halfway.
 */
#include "stats/output/woordform.h"

#include <filesystem>
#include <fstream>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "platform/office/office.h"
#include "platform/office/workbook.h"
#include "platform/office/zipfiles.h"
#include "platform/shell/shell.h"
#include "platform/stream/stream.h"
#include "stats/data/dataset.h"
#include "common/messages/messages.h"
#include "stats/output/outputforms.h"
#include "stats/output/printbmpform.h"
#include "stats/output/tabel.h"
#include "testsupport/qtapp.h"

namespace output_woordform_test {

namespace fs = std::filesystem;
using stats::ttabel;

// Reads in binary mode, as the files are zip archives whose bytes must stay as they are. A path
// that cannot be opened gives an empty string.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A desktop with (or without) its office applications, an output folder of the test's own, and
// the openings recorded.
class OfficeOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("output_woordform_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        office::SetOutputFolder(dir_.string());
        // The check looks at haveapps_ each time it is called, so a test can switch it after this
        // point. The application asked for is ignored: word processor and spreadsheet are present
        // or absent together. The previous check is kept for TearDown.
        check_ = office::SetApplicationCheck([this](const std::string&) { return haveapps_; });
    }
    void TearDown() override
    {
        // The installed check refers to this fixture, so it must be replaced before the fixture is
        // gone.
        office::SetApplicationCheck(check_);
        office::SetOutputFolder("");
        fs::remove_all(dir_);
    }
    std::string LastOpened() const
    {
        // The opener records URLs, which are turned back into a plain path here; the result is
        // empty when nothing was opened.
        return opener_.Opened().empty() ? std::string() : opener_.Opened().back().toLocalFile().toStdString();
    }

    fs::path dir_;
    bool haveapps_ = true;
    office::tapplicationcheck check_;
    shell::trecordingopener opener_;
    common::trecordingsink sink_;
};

// The word-processor file read back.
struct todt {
    // Owns the XML tree. The nodes handed out by the methods are only handles into it, so the todt
    // has to live as long as they are used.
    pugi::xml_document content;
    explicit todt(const std::string& path)
    {
        const std::string bytes = Slurp(path);
        const office::tzipreader zip(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        // A missing content.xml becomes an empty text, which fails to load and so is reported by
        // the check below.
        const std::string xml = zip.Read("content.xml", 1 << 24).value_or("");
        // By default pugixml drops text that is only white space. It is kept here, so that a lone
        // space between two pieces of text survives when they are joined.
        EXPECT_TRUE(content.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata));
    }
    pugi::xml_node Text() const { return content.document_element().child("office:body").child("office:text"); }
    pugi::xml_node Table(int i) const
    {
        // Counts i down to the wanted table, starting from 0. When there are fewer tables the
        // result is an empty node, which tests as false.
        for (pugi::xml_node t : Text().children("table:table"))
            if (i-- == 0) return t;
        return {};
    }
    // Row r's cell elements, covered ones included.
    std::vector<pugi::xml_node> Cells(pugi::xml_node table, int r) const
    {
        std::vector<pugi::xml_node> out;
        // Counts r down to 0 and past it, so exactly one row matches: with r = 1 the rows see 1, 0
        // and -1. Searching for "table-cell" in the name finds "table:covered-table-cell" too, so
        // an index in the result is the column number even in rows with merges.
        for (pugi::xml_node row : table.children("table:table-row"))
            if (r-- == 0)
                for (pugi::xml_node c : row.children())
                    if (std::string_view(c.name()).find("table-cell") != std::string_view::npos) out.push_back(c);
        return out;
    }
    std::string Border(pugi::xml_node cell, const char* side) const
    {
        // A cell carries no borders itself but names an automatic style that does. An unknown
        // style or an absent attribute gives an empty string, so the "none" expected by the tests
        // is a value really written to the file.
        const pugi::xml_node style = content.document_element().child("office:automatic-styles").find_child_by_attribute(
            "style:style", "style:name", cell.attribute("table:style-name").value());
        return style.child("style:table-cell-properties").attribute(side).value();
    }
    // Texts of the paragraphs before the first table.
    std::vector<std::string> Before() const
    {
        std::vector<std::string> out;
        for (pugi::xml_node n : Text().children()) {
            if (std::string_view(n.name()) == "table:table") break;
            if (std::string_view(n.name()) != "text:p") continue;
            // Text may stand directly in the paragraph or in spans, and both are gathered. Empty
            // paragraphs are kept as empty strings, which is why one appears ahead of the title in
            // the frame test.
            std::string s = n.child_value();
            for (pugi::xml_node span : n.children("text:span")) s += span.child_value();
            out.push_back(s);
        }
        return out;
    }
};

// Three by three cells with the default settings, so noframe and wordframe are both on unless a
// test changes them.
ttabel ResultTable()
{
    ttabel t(3, 3);
    const char* texts[3][3] = {{"Group", "n", "mean"}, {"A", "12", "3.5"}, {"B", "9", "4.25"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) t.cells[size_t(r)][size_t(c)].text = texts[r][c];
    t.cells[0][1].underline = true;
    t.cells[1][1].align = 1;
    return t;
}

TEST_F(OfficeOutputTest, TableGoesToTheDocumentWithItsFrame)
{
    ttabel t = ResultTable();
    t.title = "Results";
    t.noframe = true;
    t.wordframe = true;
    stats::TwoordForm form;
    form.SendTableToWord(t);
    ASSERT_EQ(opener_.Opened().size(), 1u);
    EXPECT_EQ(LastOpened(), form.DocumentFile());
    EXPECT_EQ(fs::path(LastOpened()).parent_path(), dir_);
    const todt odt(LastOpened());
    EXPECT_EQ(odt.Before(), (std::vector<std::string>{"", "Results"}));
    const pugi::xml_node table = odt.Table(0);
    ASSERT_TRUE(table);
    const auto r0 = odt.Cells(table, 0), r1 = odt.Cells(table, 1), r2 = odt.Cells(table, 2);
    ASSERT_EQ(r0.size(), 3u);
    // The outer frame 1.5 pt, no lines inside (noframe removed them first).
    EXPECT_EQ(odt.Border(r0[0], "fo:border-top"), "1.50pt solid #000000");
    EXPECT_EQ(odt.Border(r0[0], "fo:border-left"), "1.50pt solid #000000");
    EXPECT_EQ(odt.Border(r2[2], "fo:border-bottom"), "1.50pt solid #000000");
    EXPECT_EQ(odt.Border(r2[2], "fo:border-right"), "1.50pt solid #000000");
    EXPECT_EQ(odt.Border(r1[1], "fo:border-top"), "none");
    EXPECT_EQ(odt.Border(r1[1], "fo:border-left"), "none");
    EXPECT_NE(std::string(r1[1].child("text:p").child("text:span").child_value()), "");
}

TEST_F(OfficeOutputTest, GridDrawsEveryInnerLineAndRulesSetTheirSides)
{
    ttabel t = ResultTable();
    t.grid = true;
    t.wordframe = false;
    // Rules are applied over the grid, and only on the edges they name. The edge right of column 1
    // becomes dashed in rows 1 and 2, while in row 0 it keeps the solid grid line.
    t.rules = {
        {0, 0, 2, 0, 2, 0},  // under row 0, thick
        {1, 1, 1, 2, 0, 1},  // right of column 1 in rows 1 and 2, dashed
        {0, 2, 0, 2, 3, 2},  // above row 2 in column 0: no line
    };
    stats::TwoordForm form;
    form.SendTableToWord(t);
    const todt odt(LastOpened());
    const pugi::xml_node table = odt.Table(0);
    const auto r0 = odt.Cells(table, 0), r1 = odt.Cells(table, 1), r2 = odt.Cells(table, 2);
    EXPECT_EQ(odt.Border(r0[0], "fo:border-right"), "0.25pt solid #000000");  // between the first two columns too
    EXPECT_EQ(odt.Border(r0[1], "fo:border-right"), "0.25pt solid #000000");
    // The grid covers inner edges only; with wordframe off the outside of the table stays bare.
    EXPECT_EQ(odt.Border(r0[2], "fo:border-right"), "none");
    EXPECT_EQ(odt.Border(r0[1], "fo:border-bottom"), "1.50pt solid #000000");
    // The rule names the top of row 2, but the edge is shared, so the bottom of the cell above
    // must lose its grid line as well.
    EXPECT_EQ(odt.Border(r1[0], "fo:border-bottom"), "none");
    EXPECT_EQ(odt.Border(r1[2], "fo:border-bottom"), "0.25pt solid #000000");
    EXPECT_EQ(odt.Border(r1[1], "fo:border-right"), "0.25pt dashed #000000");  // thin, as noframe is set
    // The same edge as the right side of column 1, seen from its neighbour: both cells must say
    // the same.
    EXPECT_EQ(odt.Border(r2[2], "fo:border-left"), "0.25pt dashed #000000");
    EXPECT_EQ(odt.Border(r0[0], "fo:border-top"), "none");
}

TEST_F(OfficeOutputTest, MergesOverSeveralRowsAreKept)
{
    ttabel t = ResultTable();
    t.merges = {{0, 1, 0, 2}, {1, 0, 2, 0}};  // column 0 over rows 1-2; row 0 over columns 1-2
    stats::TwoordForm form;
    form.SendTableToWord(t);
    const todt odt(LastOpened());
    const pugi::xml_node table = odt.Table(0);
    const auto r0 = odt.Cells(table, 0), r1 = odt.Cells(table, 1), r2 = odt.Cells(table, 2);
    EXPECT_EQ(std::string(r0[1].attribute("table:number-columns-spanned").value()), "2");
    EXPECT_EQ(std::string(r0[2].name()), "table:covered-table-cell");
    EXPECT_EQ(std::string(r1[0].attribute("table:number-rows-spanned").value()), "2");
    EXPECT_EQ(std::string(r2[0].name()), "table:covered-table-cell");
    // The merges were sorted for the word processor: by row, right one first.
    EXPECT_EQ(t.merges[0].row1, 0);
    EXPECT_EQ(t.merges[1].col1, 0);
}

TEST_F(OfficeOutputTest, EveryOutputIsOneMoreFileOfTheSameDocument)
{
    stats::TwoordForm form;
    form.lijstnaarword({"first block"});
    ttabel t = ResultTable();
    form.SendTableToWord(t);
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    form.plaatjenaarword(picture);
    // The clipboard takes ownership of the object, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setHtml("<p>pasted <b>rich</b> text</p>");
    QGuiApplication::clipboard()->setMimeData(mime);
    form.rtfnaarword();
    ASSERT_EQ(opener_.Opened().size(), 4u);
    EXPECT_NE(opener_.Opened()[0], opener_.Opened()[3]);
    const todt odt(LastOpened());
    // All text is joined before searching because the bold word splits the pasted sentence into
    // several nodes; "pasted rich text" can only be found across them.
    const std::string all = [&] {
        std::string s;
        for (pugi::xpath_node n : odt.content.select_nodes("//text()")) s += n.node().value();
        return s;
    }();
    EXPECT_NE(all.find("first block"), std::string::npos);
    EXPECT_NE(all.find("Group"), std::string::npos);
    EXPECT_NE(all.find("pasted rich text"), std::string::npos);
    EXPECT_TRUE(odt.content.select_node("//draw:image"));
    EXPECT_LT(all.find("first block"), all.find("Group"));
}

// Without a word processor the document is written all the same and the user told where it is;
// the next output tries the desktop again and opens the whole document once it can.
TEST_F(OfficeOutputTest, WithoutAWordProcessorTheFileIsWrittenItsPlaceSaidAndTriedAgain)
{
    // Both ways to a word processor are closed: the check finds no application, and the opener
    // reports failure.
    haveapps_ = false;
    opener_.SetResult(false);
    stats::TwoordForm form;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    form.plaatjenaarword(picture);
    // The picture is on the clipboard as well, so it can still be pasted by hand when no word
    // processor opens.
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixel(2, 2), QColor(Qt::red).rgb());
    form.lijstnaarword({"once"});
    ASSERT_EQ(sink_.messages.size(), 2u);
    const std::string first = form.DocumentFile();
    ASSERT_TRUE(fs::exists(first));
    EXPECT_NE(sink_.messages.back().text.find("No word processor could open the document"), std::string::npos);
    EXPECT_NE(sink_.messages.back().text.find(first), std::string::npos);
    haveapps_ = true;
    opener_.SetResult(true);
    form.lijstnaarword({"twice"});
    EXPECT_EQ(sink_.messages.size(), 2u);
    // The two failed attempts are recorded as openings too. Three outputs make three attempts, so
    // a failure does not stop the form from trying again.
    ASSERT_EQ(opener_.Opened().size(), 3u);
    const todt odt(LastOpened());
    std::string all;
    for (pugi::xpath_node n : odt.content.select_nodes("//text()")) all += n.node().value();
    EXPECT_NE(all.find("once"), std::string::npos);
    EXPECT_NE(all.find("twice"), std::string::npos);
    EXPECT_TRUE(odt.content.select_node("//draw:image"));
}

TEST_F(OfficeOutputTest, PictureWindowSendsToTheDocumentOnceTheFormsExist)
{
    // Not used by name, but it has to exist during the call: PictureToWordProcessor reaches a
    // document through these forms.
    stats::toutputforms forms;
    QImage picture(12, 12, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    stats::PictureToWordProcessor(picture);
    ASSERT_EQ(opener_.Opened().size(), 1u);
    EXPECT_TRUE(todt(LastOpened()).content.select_node("//draw:image"));
}

// ------------------------------------------------------------------------------ spreadsheet
std::unique_ptr<stats::tsetup> SampleData()
{
    auto ds = stats::NewDataSet();
    ds->variables->Add(stats::tvariabele::Create("count", stats::KindInteger));
    ds->variables->Add(stats::tvariabele::Create("weight", stats::KindReal));
    stats::tvariabele& answer = ds->variables->Add(stats::tvariabele::CreateYesNo());
    answer.name = "answer";
    ds->variables->Add(stats::tvariabele::Create("remark", stats::KindText));
    // The record layout is worked out from the list of variables, so it comes after the last one
    // is added and before the first case is made.
    stats::LayoutCaseRecord(*ds->variables);
    stats::ResetBlankCase(*ds);
    struct trow {
        int32_t count;
        rtl::extended weight;
        int32_t answer;
        const char* remark;
    };
    const trow rows[] = {
        {3, 2.5L, 1, "=SUM(A1:A9)"},
        {stats::MissingInteger, stats::MissingReal, 2, "caf\xE9"},
        {-7, 1.0L / 3, stats::MissingInteger, nullptr},
    };
    for (const trow& r : rows) {
        stats::tpersoon& c = stats::AddCase(*ds);
        // A new record for each case, so the text of the case before cannot remain when remark is
        // null.
        stats::tgegrecord h;
        h.intvalue = r.count;
        stats::SetCaseValue(*ds, (*ds->variables)[0], c, h);
        h.realvalue = r.weight;
        stats::SetCaseValue(*ds, (*ds->variables)[1], c, h);
        h.intvalue = r.answer;
        stats::SetCaseValue(*ds, (*ds->variables)[2], c, h);
        if (r.remark) h.textvalue = std::string(r.remark);
        stats::SetCaseValue(*ds, (*ds->variables)[3], c, h);
    }
    return ds;
}

TEST_F(OfficeOutputTest, DataSetExportReadsBackToTheSameTexts)
{
    auto ds = SampleData();
    stats::TwoordForm form;
    ASSERT_TRUE(form.startexcel());
    form.vulsheet(*ds);
    ASSERT_EQ(opener_.Opened().size(), 1u);
    int cols = 0;
    std::vector<std::string> list;
    EXPECT_EQ(form.openexcelfile(form.WorkbookFile(), cols, list), 4);
    EXPECT_EQ(cols, 4);
    // The list runs column by column: a variable's name, then its value in each of the three
    // cases. Missing values come back as empty texts, answer codes 1 and 2 as their labels, and
    // one third with fifteen digits.
    const std::vector<std::string> expected = {
        "count", "3", "", "-7",
        "weight", "2.5", "", "0.333333333333333",
        "answer", "Yes", "No", "",
        "remark", "=SUM(A1:A9)", "caf\xE9", "",
    };
    EXPECT_EQ(list, expected);
    // The text that looks like a formula is a text cell, never a formula.
    const std::string bytes = Slurp(form.WorkbookFile());
    const office::tzipreader zip(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(zip.Read("xl/worksheets/sheet1.xml", 1 << 24).value_or("").find("<f>"), std::string::npos);
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(OfficeOutputTest, ASecondExportAddsSheetTwoToTheSameWorkbook)
{
    auto ds = SampleData();
    stats::TwoordForm form;
    ASSERT_TRUE(form.startexcel());
    form.vulsheet(*ds);
    // Starting again on the same form keeps the workbook that is there, so the next export becomes
    // a second sheet instead of replacing the first.
    ASSERT_TRUE(form.startexcel());
    form.vulsheet(*ds);
    ASSERT_NE(form.Workbook(), nullptr);
    ASSERT_EQ(form.Workbook()->SheetCount(), 2);
    EXPECT_EQ(form.Workbook()->SheetName(0), "Sheet1");
    EXPECT_EQ(form.Workbook()->SheetName(1), "Sheet 2");
    ASSERT_EQ(opener_.Opened().size(), 2u);
    const std::string bytes = Slurp(LastOpened());
    const office::tzipreader zip(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const std::string workbook = zip.Read("xl/workbook.xml", 1 << 20).value_or("");
    EXPECT_NE(workbook.find("\"Sheet1\""), std::string::npos);
    EXPECT_NE(workbook.find("\"Sheet 2\""), std::string::npos);
}

TEST_F(OfficeOutputTest, InterruptingTheExportKeepsTheRowsWritten)
{
    auto ds = SampleData();
    stats::TwoordForm form;
    ASSERT_TRUE(form.startexcel());
    // Set up before the export because vulsheet does not return until it has finished. The timer
    // fires once events are handled during the export, when the window with the button exists; the
    // window is looked up among the top-level widgets as the test has no pointer to it.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<stats::Tabortexcelform*>(w)) {
                EXPECT_EQ(f->windowTitle(), "Transfer to Excel");
                EXPECT_EQ(f->Button1->text(), "Interrupt");
                f->Button1->click();
            }
    });
    form.vulsheet(*ds);
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "Transfer to Excel interrupted");
    EXPECT_EQ(sink_.messages[0].caption, "Information");
    int cols = 0;
    std::vector<std::string> list;
    form.openexcelfile(form.WorkbookFile(), cols, list);
    // Four columns with two entries each: stopping leaves a workbook that can be read, not a
    // half-written row.
    EXPECT_EQ(list.size(), 4u * 2u);  // the names and the first case
}

TEST_F(OfficeOutputTest, NoSpreadsheetProgramIsAnError)
{
    haveapps_ = false;
    stats::TwoordForm form;
    EXPECT_FALSE(form.startexcel());
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].kind, common::mtError);
    // Calling this after a failed start is allowed: it writes and opens nothing.
    form.vulsheet(*SampleData());  // nothing to write into
    EXPECT_TRUE(opener_.Opened().empty());
}

TEST_F(OfficeOutputTest, AnUnreadableFileLeavesTheListAsItWas)
{
    stats::TwoordForm form;
    int cols = 7;
    std::vector<std::string> list = {"kept"};
    const std::string bad = (dir_ / "bad.xlsx").string();
    // Begins with the signature of a zip file, but no archive follows it.
    std::ofstream(bad, std::ios::binary) << "PK\x03\x04 broken";
    EXPECT_THROW(form.openexcelfile(bad, cols, list), stream::read_error);
    EXPECT_THROW(form.openexcelfile((dir_ / "missing.ods").string(), cols, list), stream::read_error);
    // Both results are untouched after a failure, so a caller can go on with what it had.
    EXPECT_EQ(cols, 7);
    EXPECT_EQ(list, (std::vector<std::string>{"kept"}));
    const std::string csv = (dir_ / "data.csv").string();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is read. Values are split at semicolons and lose the blanks round them, and the
    // new list replaces "kept" instead of being added to it.
    std::ofstream(csv, std::ios::binary) << "a; b \n 1 ;2\n";
    EXPECT_EQ(form.openexcelfile(csv, cols, list), 2);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "1", "b", "2"}));
}

}  // namespace output_woordform_test
