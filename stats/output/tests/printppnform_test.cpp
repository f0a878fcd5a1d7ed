/*
 * Tests the dialog that puts chosen variables of a data set out as a table, with OutputTarget
 * picking the destination: 0 printer, 1 file, 2 clipboard, 3 word processor. The fixture swaps the
 * global data set for a small one of its own and sends print jobs to a PDF in a temporary folder,
 * so a test runs the dialog and then reads back the file, the clipboard or the PDF. Two writers
 * are compared: afsluitenopdracht gives a table with a "No." column, and afdrukken gives plain
 * lines under a title with the date. Accepting the dialog runs the first by default and the second
 * under the edition set up by the last fixture. Much of the state is global, so what a test
 * changes has to be put back before the next one starts.
 */
#include "stats/output/printppnform.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "pdftools.h"
#include "platform/print/print.h"
#include "platform/print/printjob.h"
#include "platform/rtl/rtl.h"
#include "platform/office/office.h"
#include "platform/office/worddocument.h"
#include <QTextDocument>
#include "platform/shell/shell.h"
#include "stats/app/globals.h"
#include "stats/app/tests/editionswitch.h"
#include "stats/app/settings.h"
#include "stats/data/dataset.h"
#include "stats/draw/chartaxes.h"
#include "stats/math/variableops.h"
#include "stats/output/outputforms.h"
#include "stats/output/printselform.h"
#include "stats/output/woordform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

namespace fs = std::filesystem;
using namespace stats;
using testsupport::OnNextModal;

// Binary mode keeps line ends as they were written. A file that cannot be opened reads as an empty
// string, so a comparison with "" holds for a missing file as well as for an empty one.
std::string PrintppnSlurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A data set of cases with a text variable "name" and an integer variable "age"; case k
// (1-based) holds "n<k>xxxx" and 10000 + k, the first "a" and 95, so the widths differ.
class PrintPpnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Tests within one process reuse the name, which works because TearDown removes the
        // folder.
        dir_ = fs::temp_directory_path() / ("printppnform_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // The file dialog starts in this folder, which the file choice test checks.
        DataFolder = dir_.string();
        OutputTarget = 0;
        OutputFileName.clear();
        OutputTextFile.Close();
        PrintUserName.clear();
        pdf_ = Path("out.pdf");
        print::SetPdfFileName(pdf_);
        // The previous data set is parked in saved_ for the length of the test and moved back by
        // TearDown.
        saved_ = std::move(CurrentDataSet);
        CurrentDataSet = NewDataSet();
        // The order of insertion matters: AddCases fills variable 0 as the text and variable 1 as
        // the integer.
        InsertVariable(*CurrentDataSet, nullptr, tvariabele::Create("name", KindText), -2);
        InsertVariable(*CurrentDataSet, nullptr, tvariabele::Create("age", KindInteger), -2);
    }
    void TearDown() override
    {
        // The text file is closed before its folder is deleted below.
        OutputTextFile.Close();
        OutputFileName.clear();
        OutputTarget = 0;
        print::SetPdfFileName("");
        // Moving the old set back drops the test's own, so the pointers given out by Shown must
        // not be used after the test body.
        CurrentDataSet = std::move(saved_);
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // Numbering goes on from the cases already present: AddCases(10) followed by AddCases(1) adds
    // "n11xxxx" with 10011.
    void AddCases(int n)
    {
        tsetup& ds = *CurrentDataSet;
        for (int i = 0; i < n; ++i) {
            tpersoon& c = AddCase(ds);
            // Read after AddCase, so the count already includes the new case and k starts at 1.
            const int k = ds.cases->Count();
            tgegrecord h;
            h.textvalue = k == 1 ? "a" : "n" + std::to_string(k) + "xxxx";
            SetCaseValue(ds, (*ds.variables)[0], c, h);
            // A fresh record, so that the text set for the first variable is not passed along with
            // the integer.
            h = tgegrecord{};
            h.intvalue = k == 1 ? 95 : 10000 + k;
            SetCaseValue(ds, (*ds.variables)[1], c, h);
        }
    }
    // Takes zero-based indexes, so {1, 4, 8} leaves out cases 2, 5 and 9. The count is set from
    // the length of the list, not added to, which is right for distinct indexes on a set where
    // nothing was deselected before.
    void Deselect(std::initializer_list<int> cases)
    {
        for (int i : cases) (*CurrentDataSet->cases)[i].setselected(false);
        CurrentDataSet->deselectedcount = int(cases.size());
    }
    // The pointers do not own the variables; they point into CurrentDataSet, in data set order.
    std::vector<tvariabele*> Shown() const
    {
        std::vector<tvariabele*> out;
        for (int i = 0; i < CurrentDataSet->variables->Count(); ++i) out.push_back(&(*CurrentDataSet->variables)[i]);
        return out;
    }
    // The dialog prepared with both variables chosen.
    void Ready(Tprintppnform& form, int target)
    {
        // Set before Prepare, which takes the radio button to select from OutputTarget.
        OutputTarget = target;
        form.Prepare(Shown());
        form.show();
        // Without a chosen variable the OK button stays disabled and there are no columns to
        // write.
        form.AddAllBtn->click();
    }
    // With the output file already open, the dialog writes to it without asking for a name, so no
    // modal dialog has to be answered.
    void UseFile()
    {
        OutputFileName = Path("out.txt");
        OutputTextFile.Open(OutputFileName);
    }
    std::string Title() const { return DataSetTitle(*CurrentDataSet); }

    fs::path dir_;
    std::string pdf_;
    std::unique_ptr<tsetup> saved_;
    // Collects the messages raised during a test, so that their number, text and kind can be
    // checked.
    common::trecordingsink sink_;
};

TEST_F(PrintPpnTest, CaptionsAndTheListMovesWithTheirButtons)
{
    AddCases(2);
    Tprintppnform form;
    EXPECT_EQ(form.windowTitle(), "Selection of variables for output");
    const char* captions[] = {" Output to printer", " Output to file", " Output to clipboard", "Word"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form.RadioItem(i)->text().toStdString(), captions[i]);
    EXPECT_EQ(form.CheckBox1->text(), "Selected records only");
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.SaveDialog1.QtFilters(), (std::vector<std::string>{"text files (*.txt)", "any file(*.*)"}));

    OutputTarget = 2;
    form.Prepare(Shown());
    form.show();
    EXPECT_EQ(form.ItemIndex(), 2);
    EXPECT_EQ(form.srclist->count(), 2);
    // OK depends on the destination list, which is still empty here; the first move below enables
    // it.
    EXPECT_FALSE(form.OKBtn->isEnabled());
    EXPECT_FALSE(form.RemoveBtn->isEnabled());
    // ">" moves the selected entry, and the source list selects the entry now at its place.
    form.srclist->setCurrentRow(0);
    form.AddBtn->click();
    EXPECT_EQ(form.DstList->item(0)->text(), "name");
    EXPECT_EQ(form.srclist->currentItem()->text(), "age");
    EXPECT_TRUE(form.OKBtn->isEnabled());
    EXPECT_EQ(form.Columns().size(), 1u);
    // The total is the sum of the widths of the chosen columns: one column here, two after ">>",
    // and 0 once all are moved back.
    EXPECT_EQ(form.TotalWidth(), VariableColumnWidth((*CurrentDataSet->variables)[0]));
    form.AddAllBtn->click();
    EXPECT_FALSE(form.AddBtn->isEnabled());
    EXPECT_FALSE(form.AddAllBtn->isEnabled());
    ASSERT_EQ(form.Columns().size(), 2u);
    EXPECT_EQ(form.Columns()[1].name, "age");
    EXPECT_EQ(form.TotalWidth(), VariableColumnWidth((*CurrentDataSet->variables)[0]) +
                                     VariableColumnWidth((*CurrentDataSet->variables)[1]));
    // Compares two conditions instead of fixing either, so it holds whether or not moving all
    // entries leaves one of them current.
    EXPECT_EQ(form.Label2->text().isEmpty(), form.DstList->currentItem() == nullptr);
    form.RemoveAllBtn->click();
    EXPECT_EQ(form.srclist->count(), 2);
    EXPECT_EQ(form.srclist->item(0)->text(), "name");  // moved back in order
    EXPECT_EQ(form.srclist->item(1)->text(), "age");
    EXPECT_EQ(form.TotalWidth(), 0);
    // Choosing a target stores it at once.
    form.RadioItem(3)->click();
    EXPECT_EQ(OutputTarget, 3);
}

TEST_F(PrintPpnTest, FileOutputNumbersTheRowsAsTheDataTableDoesAndAppends)
{
    AddCases(10);
    Deselect({1, 4, 8});
    UseFile();
    Tprintppnform form;
    Ready(form, 1);
    // As prepared, the text has two spaces before the 7; once the check box has been clicked it
    // has one. Both forms are checked exactly.
    EXPECT_EQ(form.Label3->text(), "Number of records:  7");
    form.CheckBox1->click();
    EXPECT_EQ(form.Label3->text(), "Number of records: 10");
    form.CheckBox1->click();
    EXPECT_EQ(form.Label3->text(), "Number of records: 7");
    EXPECT_EQ(form.RadioItem(1)->text().toStdString(), " Output to file\r " + OutputFileName);

    form.done(QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    // The file output is framed by an empty line before the title and another after the last row.
    std::string expected = "\n" + Title() + "\nNo.\tname\tage\n1\ta\t95\n";
    // The number is the case's position in the data set, not a running count: with cases 2, 5 and
    // 9 left out, the rows read 1, 3, 4, 6, 7, 8, 10.
    for (int k : {3, 4, 6, 7, 8, 10}) expected += std::to_string(k) + "\tn" + std::to_string(k) + "xxxx\t" + std::to_string(10000 + k) + "\n";
    expected += "\n";
    EXPECT_EQ(PrintppnSlurp(OutputFileName), expected);  // read while the file is still open
    EXPECT_TRUE(OutputTextFile.IsOpen());

    // A second output in the run appends without asking for a file (no dialog would be answered).
    form.show();
    form.done(QDialog::Accepted);
    EXPECT_EQ(PrintppnSlurp(OutputFileName), expected + expected);
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(PrintPpnTest, TheFileIsChosenOnceAndCancellingWithoutOneGoesBackToThePrinter)
{
    AddCases(3);
    Tprintppnform form;
    Ready(form, 1);
    // The answer has to be registered before done(), because the modal dialog holds up that call
    // until it is closed.
    OnNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    form.done(QDialog::Accepted);
    // Without a file there is nowhere to write, so the form stays open and both the radio button
    // and the global target fall back to 0.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.ItemIndex(), 0);
    EXPECT_EQ(OutputTarget, 0);

    const std::string path = Path("chosen.txt");
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the dialog writes.
    std::ofstream(path) << "old\n";
    form.RadioItem(1)->click();
    OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        EXPECT_EQ(fd->directory().absolutePath().toStdString(), dir_.string());
        fd->selectFile(QString::fromStdString(path));
        // QFileDialog declares accept() protected while QDialog has it public. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(fd)->accept();
    });
    form.done(QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(OutputFileName, path);
    EXPECT_EQ(form.RadioItem(1)->text().toStdString(), "File " + path);
    // The old text must survive: "old\n" is followed by the empty line that opens the output
    // frame.
    EXPECT_EQ(PrintppnSlurp(path).substr(0, 5), "old\n\n");
    EXPECT_NE(PrintppnSlurp(path).find("3\tn3xxxx\t10003\n"), std::string::npos);
}

TEST_F(PrintPpnTest, NoIncludedCaseWritesNothing)
{
    AddCases(2);
    Deselect({0, 1});
    UseFile();
    struct tcase {
        int target;
        // True runs the line writer afdrukken, false the table writer afsluitenopdracht.
        bool line;
    };
    for (const tcase& t : {tcase{1, false}, tcase{0, false}, tcase{1, true}, tcase{2, true}}) {
        sink_.messages.clear();
        Tprintppnform form;
        Ready(form, t.target);
        if (t.line) form.afdrukken();
        else form.afsluitenopdracht();
        ASSERT_EQ(sink_.messages.size(), 1u) << t.target;
        EXPECT_EQ(sink_.messages[0].text, "No suitable records");
        EXPECT_EQ(sink_.messages[0].kind, common::mtInformation);
        // Not even the title may be written. The file is the one UseFile opened, shared by all
        // four rounds, so text left by one round would show up in the next.
        EXPECT_EQ(PrintppnSlurp(OutputFileName), "");
        EXPECT_FALSE(fs::exists(pdf_));
    }
}

TEST_F(PrintPpnTest, ClipboardGetsTheTableText)
{
    AddCases(2);
    Tprintppnform form;
    Ready(form, 2);
    form.afsluitenopdracht();
    // Clipboard text uses "\r\n" and has no empty lines around it, unlike the same table in a
    // file.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              Title() + "\r\nNo.\tname\tage\r\n1\ta\t95\r\n2\tn2xxxx\t10002\r\n");
}

TEST_F(PrintPpnTest, PrintoutNumbersFromOneAndAlignsTextLeftAndNumbersRight)
{
    AddCases(10);
    Deselect({1, 4, 8});
    Tprintppnform form;
    Ready(form, 0);
    form.afsluitenopdracht();
    ASSERT_EQ(PdfPageCount(pdf_), 1);
    const QString text = PdfText(pdf_);
    EXPECT_TRUE(text.contains("No."));
    std::vector<tpdfword> names, ages, numbers;
    for (const tpdfword& w : PdfWords(pdf_)) {
        // Sorts the words by shape: names are "a" or end in "xxxx", ages are "95" or start with
        // "100" (10003 to 10010), and a single digit above 0 is a row number. toInt() gives 0 for
        // anything that is no number, so other single characters drop out.
        if (w.text == "a" || w.text.endsWith("xxxx")) names.push_back(w);
        else if (w.text == "95" || w.text.startsWith("100")) ages.push_back(w);
        else if (w.text.size() == 1 && w.text.toInt() > 0) numbers.push_back(w);
    }
    ASSERT_EQ(names.size(), 7u);
    ASSERT_EQ(ages.size(), 7u);
    std::vector<int> printed;
    for (const tpdfword& w : numbers) printed.push_back(w.text.toInt());
    // On paper the rows count 1 to 7 without gaps, where the file output keeps the positions of
    // the cases.
    EXPECT_EQ(printed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // "a" and "n3xxxx" start together; "95" starts right of "10003", where both end.
    EXPECT_NEAR(names[0].x, names[1].x, 0.5);
    EXPECT_GT(ages[0].x, ages[1].x + 5);
}

TEST_F(PrintPpnTest, APageHoldsTheRowsOfOnePageAndTheNextRowStartsAnother)
{
    int r = 0;
    {
        // The number of rows is measured on a real job, which is then aborted because nothing is
        // to be printed.
        print::tprintjob job("measure");
        r = TableRowsPerPage(job);
        job.Abort();
    }
    ASSERT_GT(r, 3);
    // Exactly r cases fill one page, so the single case added later must be the only one on page
    // 2.
    AddCases(r);
    Tprintppnform form;
    Ready(form, 0);
    form.afsluitenopdracht();
    EXPECT_EQ(PdfPageCount(pdf_), 1);
    AddCases(1);
    // The form is not prepared again; the writer picks up the added case from the data set when it
    // runs.
    form.afsluitenopdracht();
    ASSERT_EQ(PdfPageCount(pdf_), 2);
    const QString second = PdfText(pdf_, 2);
    EXPECT_TRUE(second.contains("No."));
    EXPECT_TRUE(second.contains(QString("n%1xxxx").arg(r + 1)));
    // The "n" and "xxxx" around the number make the match exact: "n4xxxx" is not found inside
    // "n45xxxx".
    EXPECT_FALSE(second.contains(QString("n%1xxxx").arg(r)));
    EXPECT_TRUE(PdfText(pdf_, 1).contains(QString("n%1xxxx").arg(r)));
}

// More variables than the paper is wide: the columns go on in bands of whole columns, each
// with the header row, on the paper and in the orientation set up, nothing outside the page.
TEST_F(PrintPpnTest, AWideChoiceGoesOnInBandsOfWholeColumnsInsideThePage)
{
    tsetup& ds = *CurrentDataSet;
    for (int j = 3; j <= 16; ++j)
        InsertVariable(ds, nullptr, tvariabele::Create("measurement" + std::to_string(j), KindInteger), -2);
    for (int i = 1; i <= 4; ++i) {
        tpersoon& c = AddCase(ds);
        for (int j = 0; j < ds.variables->Count(); ++j) {
            tgegrecord h;
            h.textvalue = "case" + std::to_string(i);
            // Each value tells its case and column, so it can be counted on its own: case 2 in
            // column 5 holds 2000005.
            h.intvalue = 1000000 * i + j;
            SetCaseValue(ds, (*ds.variables)[j], c, h);
        }
    }
    struct tcase {
        QPageSize::PageSizeId paper;
        print::torientation orientation;
        double width;  // points
    };
    const tcase cases[] = {{QPageSize::A4, print::torientation::Portrait, 595},
                           {QPageSize::Letter, print::torientation::Landscape, 792}};
    // The printer is shared by the whole process, so its paper size is kept here and put back
    // after the loop. The loop uses EXPECT checks, which do not leave the test early, so the
    // restoring lines are reached.
    const QPageSize before = print::Printer().pageLayout().pageSize();
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.width);
        print::Printer().setPageSize(QPageSize(c.paper));
        print::SetOrientation(c.orientation);
        Tprintppnform form;
        Ready(form, 0);
        form.afsluitenopdracht();
        const int pages = PdfPageCount(pdf_);
        EXPECT_GE(pages, 2);
        // Every value once, whole, inside the page; every page heads its columns.
        std::map<QString, int> seen;
        for (const tpdfword& w : PdfWords(pdf_)) {
            ++seen[w.text];
            EXPECT_GE(w.x, 0) << w.text.toStdString();
            EXPECT_LE(w.right, c.width) << w.text.toStdString();
        }
        // j starts at 2, the first of the measurement columns.
        for (int i = 1; i <= 4; ++i)
            for (int j = 2; j < ds.variables->Count(); ++j)
                EXPECT_EQ(seen[QString::number(1000000 * i + j)], 1) << i << " " << j;
        // Four rows fit on one page, so a band takes a single page and each heading appears once
        // in the whole document.
        for (int j = 3; j <= 16; ++j) EXPECT_EQ(seen[QString("measurement%1").arg(j)], 1) << j;
        for (int p = 1; p <= pages; ++p) EXPECT_TRUE(PdfText(pdf_, p).contains("measurement")) << p;
        // Every band numbers its rows as the first does.
        for (int p = 1; p <= pages; ++p) EXPECT_TRUE(PdfText(pdf_, p).contains("No.")) << p;
    }
    print::Printer().setPageSize(before);
    print::SetOrientation(print::torientation::Portrait);
}

TEST_F(PrintPpnTest, APageTooShortForFourLinesPrintsOneRowOnEachPage)
{
    AddCases(3);
    // A printer of its own, so the tiny page does not affect the process-wide one.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(Path("short.pdf")));
    printer.setPageSize(QPageSize(QSizeF(60, 8), QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    {
        print::tprintjob job(printer, "short");
        // The row count does not drop below one, even on a page 8 mm high; with zero rows a page
        // the output could not advance.
        EXPECT_EQ(TableRowsPerPage(job), 1);
        std::vector<tmycolumn> columns(1);
        columns[0].name = "v";
        columns[0].width = 3;
        int rows = 0;
        // The callback fills in the values of one row and returns true when that row is the last.
        // It returns false, false, true here, which gives three rows on three pages.
        WriteLinePages(columns, "", "t", [&](std::vector<tmycolumn>& c) {
            c[0].valuetext = std::to_string(++rows);
            return rows == 3;
        }, job, nullptr);
        EXPECT_EQ(job.PageNumber(), 3);
        // The job is ended before the PDF is read back below.
        job.End();
    }
    EXPECT_EQ(PdfPageCount(Path("short.pdf")), 3);
}

TEST_F(PrintPpnTest, LineWriterTextRunToTheFileIsFramedAndClosesTheFile)
{
    AddCases(3);
    Deselect({1});
    UseFile();
    Tprintppnform form;
    Ready(form, 1);
    form.afdrukken();
    // Unlike the table writer, which leaves the file open for more output, this one closes it.
    EXPECT_FALSE(OutputTextFile.IsOpen());
    const std::string expected = "\n" + Title() + "\tDate" + rtl::DateToStr(rtl::Date()) +
                                 "\nname\tage\na\t95\nn3xxxx\t10003\n\n";
    EXPECT_EQ(PrintppnSlurp(OutputFileName), expected);
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(PrintPpnTest, LineWriterClipboardReplacesTheMemo)
{
    AddCases(1);
    // Declared first because the test works with the shared forms printselform and printppnform.
    toutputforms outputs;
    printselform->Memo1->Add("earlier output");
    Tprintppnform& form = *printppnform;
    Ready(form, 2);
    // The text expected below has no "earlier output", so this run clears the memo before adding
    // its lines.
    form.afdrukken();
    const std::string expected = Title() + "\tDate" + rtl::DateToStr(rtl::Date()) + "\r\nname\tage\r\na\t95\r\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected);
    // Without clearing, two empty lines part the new lines from the memo's.
    std::vector<tmycolumn> columns(1);
    columns[0].name = "x";
    // Target 2 is the clipboard and false keeps the memo's lines. The callback returns true at
    // once, so there is one row.
    WriteLines(columns, 2, false, "extra", "T", [](std::vector<tmycolumn>& c) {
        c[0].valuetext = "1";
        return true;
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              expected + "\r\n\r\nT\tDate" + rtl::DateToStr(rtl::Date()) + "\r\nextra\r\nx\r\n1\r\n");
}

TEST_F(PrintPpnTest, LineWriterPrintsTheFooterWithoutAUserName)
{
    AddCases(2);
    Tprintppnform form;
    Ready(form, 0);
    form.afdrukken();
    ASSERT_EQ(PdfPageCount(pdf_), 1);
    const QString text = PdfText(pdf_);
    for (const char* word : {"Tabulon", "Page 1", "Date", "name", "n2xxxx", "10002"}) EXPECT_TRUE(text.contains(word)) << word;
    EXPECT_FALSE(text.contains("Ann"));
    // The second run prints to the same PDF name, so the text read next is that of the new
    // printout.
    PrintUserName = "Ann";
    form.afdrukken();
    EXPECT_TRUE(PdfText(pdf_).contains("Ann"));
    // TearDown does not reset this global, so the test does it itself.
    PrintUserName.clear();
}

TEST_F(PrintPpnTest, LineWriterBreaksThePageBeforeTheLastTwoLines)
{
    AddCases(120);
    Tprintppnform form;
    Ready(form, 0);
    form.afdrukken();
    const int pages = PdfPageCount(pdf_);
    // With a single page the checks below would say nothing about page breaks.
    ASSERT_GT(pages, 1);
    for (int p = 1; p <= pages; ++p) {
        const QString text = PdfText(pdf_, p);
        EXPECT_TRUE(text.contains(QString("Page %1").arg(p))) << p;
        EXPECT_TRUE(text.contains("name")) << p;  // each page has the column header row
    }
    EXPECT_TRUE(PdfText(pdf_, pages).contains("n120xxxx"));
}

TEST_F(PrintPpnTest, PrintingNotAllowedStopsBothWriters)
{
    AddCases(2);
    auto profile = tinstelobject::CreateDefault();
    profile->selbol_printen = false;
    tinstelobject* old = CurrentProfile;
    CurrentProfile = profile.get();
    Tprintppnform form;
    Ready(form, 0);
    form.afsluitenopdracht();
    form.afdrukken();
    // Restored before the ASSERT below, which could leave the test early, and before profile is
    // destroyed and its pointer dangles.
    CurrentProfile = old;
    EXPECT_FALSE(fs::exists(pdf_));
    ASSERT_EQ(sink_.messages.size(), 2u);
    for (const auto& m : sink_.messages) {
        EXPECT_EQ(m.text, "Printing not allowed");
        EXPECT_EQ(m.kind, common::mtWarning);
    }
}

TEST_F(PrintPpnTest, PrinterSetupMeasuresTheProcessWidePrinterFont)
{
    const canvas::tfont original = print::PrinterFont();
    {
        print::tprintjob job("font");
        EXPECT_EQ(job.Canvas().Font, original);  // every job starts with the printer font
        job.Abort();
    }
    Tinstelprinterform form(nullptr, 17);
    form.show();
    const int narrow = PrinterCharWidth;
    ASSERT_GT(narrow, 0);
    EXPECT_EQ(form.Label2->text(), "17");
    // The maximum is a whole-number division of the page width by the character width: 1000 over
    // 60 would give 16.
    EXPECT_EQ(form.Label4->text().toInt(), print::Printer().width() / narrow);
    canvas::tfont large = original;
    large.Size = 16;
    print::SetPrinterFont(large);
    // Called by hand to measure again with the larger font. Wider characters mean fewer of them
    // fit on a line, so the maximum must fall.
    form.FormActivate();
    EXPECT_GT(PrinterCharWidth, narrow);
    EXPECT_LT(form.Label4->text().toInt(), print::Printer().width() / narrow);
    // The printer font is process-wide and would otherwise carry over into later tests.
    print::SetPrinterFont(original);
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_EQ(form.Label1->text(), "Number of characters per line");
    EXPECT_EQ(form.Label3->text(), "Maximum possible");
}

}  // namespace

// The older edition's OK: the records go line by line after the shared output window's file
// choice, and the header's date word is "Datum ".
class ClassicRecordsOutput : public PrintPpnTest {
protected:
    void SetUp() override
    {
        // The base comes first, since it creates the data set that AddCases fills.
        PrintPpnTest::SetUp();
        stats::tedition e;
        e.printdateword = e.textdateword = e.setupdateword = "Datum ";
        // Makes OK use the line writer, so the outputs below have no "No." column.
        e.recordslines = true;
        edition_ = std::make_unique<editiontest::teditionswitch>(e);
        AddCases(2);
    }
    void TearDown() override
    {
        // Done here so that it also happens when a failed ASSERT ends a test while the printer is
        // switched off.
        print::SetOffersPrinter(true);
        edition_.reset();
        PrintPpnTest::TearDown();
    }
    std::unique_ptr<editiontest::teditionswitch> edition_;
    // Built with the fixture object, so it is there before SetUp and the test body, which may use
    // the shared printppnform.
    toutputforms outputs_;
};

TEST_F(ClassicRecordsOutput, ClipboardAndFileLinesStartWithTheTitleAndTheDatumWord)
{
    Tprintppnform& form = *printppnform;
    Ready(form, 2);
    form.done(QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    const std::string date = rtl::DateToStr(rtl::Date());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              Title() + "\tDatum " + date + "\r\nname\tage\r\na\t95\r\nn2xxxx\t10002\r\n");

    // The file is chosen in the shared output window's dialog and appended to.
    const std::string path = Path("records.txt");
    std::ofstream(path) << "old\n";
    // Preparing the same form again starts the choice afresh: the header expected in the file has
    // each column once, not twice.
    Ready(form, 1);
    OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        fd->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(fd)->accept();
    });
    form.done(QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(OutputFileName, path);
    EXPECT_EQ(PrintppnSlurp(path), "old\n\n" + Title() + "\tDatum " + date + "\nname\tage\na\t95\nn2xxxx\t10002\n\n");

    // Cancelled, the choice does nothing: the dialog stays and the file keeps what it had.
    const std::string before = PrintppnSlurp(path);
    // OutputFileName still holds the earlier choice, yet this edition asks again, where the
    // default one goes on with its open file.
    Ready(form, 1);
    OnNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    form.done(QDialog::Accepted);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(PrintppnSlurp(path), before);
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(ClassicRecordsOutput, PrintingOffClosesAndNoPrinterKeepsTheDialog)
{
    auto profile = tinstelobject::CreateDefault();
    profile->selbol_printen = false;
    tinstelobject* old = CurrentProfile;
    CurrentProfile = profile.get();
    Tprintppnform form;
    Ready(form, 0);
    form.done(QDialog::Accepted);
    // Put back before the ASSERT, which could return from the test with the global still pointing
    // at the local profile.
    CurrentProfile = old;
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "Printing not allowed");
    EXPECT_EQ(sink_.messages[0].kind, common::mtWarning);
    EXPECT_FALSE(fs::exists(pdf_));

    sink_.messages.clear();
    // The two refusals end differently: printing not allowed closes the dialog, a missing printer
    // leaves it open for another choice.
    print::SetOffersPrinter(false);
    Ready(form, 0);
    form.done(QDialog::Accepted);
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "No printer connected");
    EXPECT_FALSE(fs::exists(pdf_));

    // With the PDF target the records are printed, "Datum " in the header.
    print::SetOffersPrinter(true);
    sink_.messages.clear();
    // No new Ready: the dialog is still open with its variables chosen, so accepting it again is
    // enough.
    form.done(QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(sink_.messages.empty());
    ASSERT_EQ(PdfPageCount(pdf_), 1);
    EXPECT_TRUE(PdfText(pdf_).contains("Datum"));
    EXPECT_TRUE(PdfText(pdf_).contains("n2xxxx"));
}

TEST_F(ClassicRecordsOutput, TheWordTargetSendsTheLinesToTheWordProcessor)
{
    // Documents go to the test's folder, which TearDown deletes.
    office::SetOutputFolder(dir_.string());
    // The stub reports every application as present, so the test does not depend on what is
    // installed. The call returns the previous check, which is set again after the output.
    const office::tapplicationcheck check = office::SetApplicationCheck([](const std::string&) { return true; });
    // Records what would be opened, so the test can count it at the end.
    shell::trecordingopener opener;
    Tprintppnform form;
    Ready(form, 3);
    form.done(QDialog::Accepted);
    office::SetApplicationCheck(check);
    office::SetOutputFolder("");
    EXPECT_FALSE(form.isVisible());
    // An ASSERT, because the next line dereferences the document.
    ASSERT_NE(woordForm().Document(), nullptr);
    const QString text = woordForm().Document()->Document().toPlainText();
    EXPECT_TRUE(text.contains(QString::fromStdString(Title() + "\tDatum "))) << text.toStdString();
    EXPECT_TRUE(text.contains("n2xxxx\t10002"));
    ASSERT_EQ(opener.Opened().size(), 1u);
}
