/*
 * Drives the output dialog and checks what arrives at each of its four targets: 0 printer, 1 file,
 * 2 clipboard, 3 Word. Most tests put lines in the form's memo and call doit, which sends them to
 * the target held in the global OutputTarget; the results are read back from disk, the clipboard,
 * an .odt document or a PDF. The target, the file name and the open text file are shared by all
 * forms, so the fixture resets them around each test. The last tests measure the printed PDF,
 * where positions are in points, 72 to the inch.
 */
#include "stats/output/printselform.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "pdftools.h"
#include "platform/office/office.h"
#include "platform/office/zipfiles.h"
#include "platform/print/print.h"
#include "platform/print/printjob.h"
#include "platform/rtl/rtl.h"
#include "platform/shell/shell.h"
#include "stats/app/globals.h"
#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "stats/output/woordform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using testsupport::OnNextModal;

namespace fs = std::filesystem;
using stats::OutputFileName;
using stats::OutputTarget;
using stats::OutputTextFile;

// Binary mode keeps the line ends as they are on disk, so the tests can compare exact bytes. A
// file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives each test a folder of its own and neutral output settings. The globals outlive the forms,
// so they are reset both before and after a test, and the text file is closed before its folder is
// removed.
class PrintSelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("output_printselform_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // The file choice is expected to open in this folder.
        stats::DataFolder = dir_.string();
        OutputTarget = 0;
        OutputFileName.clear();
        OutputTextFile.Close();
    }
    void TearDown() override
    {
        OutputTextFile.Close();
        OutputFileName.clear();
        OutputTarget = 0;
        print::SetPdfFileName("");
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // Replaces the memo's lines and sends them to the current target; close is handed to doit,
    // which for the file target decides whether the file stays open for the next block.
    void Output(stats::Tprintselform& form, const std::vector<std::string>& lines, bool close)
    {
        form.Memo1->Clear();
        for (const std::string& l : lines) form.Memo1->Add(l);
        form.doit(close);
    }
    fs::path dir_;
    common::trecordingsink sink_;
};

TEST_F(PrintSelTest, ControlsCarryTheirCaptions)
{
    stats::Tprintselform form;
    EXPECT_EQ(form.windowTitle(), "Output text");
    const char* captions[] = {" Output to printer", " Output to file", " Output to clipboard", "Word"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form.RadioItem(i)->text().toStdString(), captions[i]);
    EXPECT_EQ(form.findChild<QPushButton*>("OKBtn")->text(), "OK");
    EXPECT_EQ(form.findChild<QPushButton*>("CancelBtn")->text(), "Cancel");
    EXPECT_EQ(form.findChild<QPushButton*>("HelpBtn")->text(), "Help");
    EXPECT_FALSE(form.Memo1->isVisibleTo(&form));
    EXPECT_EQ(form.SaveDialog1.QtFilters(), (std::vector<std::string>{"text files (*.txt)", "any file(*.*)"}));
    EXPECT_EQ(form.SaveDialog1.DefaultExt, "txt");
}

// The form reads OutputTarget each time it is shown, not just when it is built, so a change made
// while it is hidden appears at the next show. A click writes the choice back at once, without OK.
TEST_F(PrintSelTest, ShowingSelectsTheTargetAndClickingStoresIt)
{
    OutputTarget = 2;
    stats::Tprintselform form;
    form.show();
    EXPECT_EQ(form.ItemIndex(), 2);
    form.findChild<QRadioButton*>("RadioGroup1_3")->click();
    EXPECT_EQ(OutputTarget, 3);
    form.hide();
    OutputTarget = 0;
    form.show();
    EXPECT_EQ(form.ItemIndex(), 0);
}

TEST_F(PrintSelTest, TwoBlocksToTheFileAreFramedAndOnDiskAtOnce)
{
    const std::string path = Path("out.txt");
    OutputFileName = path;
    OutputTextFile.Open(path);
    OutputTarget = 1;
    stats::Tprintselform form;
    Output(form, {"A", "B\tb"}, false);
    EXPECT_TRUE(OutputTextFile.IsOpen());
    // A block is an empty line, its lines and another empty line. Two blocks in a row therefore
    // have two empty lines between them, as the next comparison shows.
    EXPECT_EQ(Slurp(path), "\nA\nB\tb\n\n");  // read while the file is still open
    Output(form, {"C"}, false);
    EXPECT_EQ(Slurp(path), "\nA\nB\tb\n\n\nC\n\n");
    Output(form, {"D"}, true);
    EXPECT_FALSE(OutputTextFile.IsOpen());
    // After a single block closed it, the next output appends again.
    Output(form, {"caf\xE9"}, true);
    EXPECT_EQ(Slurp(path), "\nA\nB\tb\n\n\nC\n\n\nD\n\n\ncaf\xC3\xA9\n\n");
    EXPECT_TRUE(sink_.messages.empty());
}

// Outside the fixture: the child that runs the statement leaves no folder of its own behind.
TEST(OutputTextFile, LinesSurviveAProgramThatEndsWithTheFileOpen)
{
    // In this style the child starts the test program afresh and runs the test up to the
    // statement, so the removal below happens there too, before the child writes. The parent reads
    // the file only after the child has ended.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The same name in the child that runs the statement (it has a process number of its own).
    const std::string path = (fs::temp_directory_path() / "output_printselform_test_kept.txt").string();
    fs::remove(path);
    // _Exit runs no destructors and flushes no buffers, so the text can only be on disk if
    // WriteBlock itself passed it on to the system.
    EXPECT_EXIT(
        {
            stats::toutputtextfile f;
            f.Open(path);
            f.WriteBlock({"still here"});
            std::_Exit(0);  // no close, no exit handlers
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Slurp(path), "\nstill here\n\n");
    fs::remove(path);
}

TEST_F(PrintSelTest, ChoosingAFileOpensItForAppending)
{
    const std::string path = Path("existing.txt");
    std::ofstream(path) << "old\n";
    stats::Tprintselform form;
    form.show();
    form.SetItemIndex(1);
    // Selecting the item from code is followed by the click handler, which together stand for a
    // user's click on the file item.
    form.RadioGroup1Click();
    OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        EXPECT_EQ(fd->directory().absolutePath().toStdString(), dir_.string());
        fd->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(fd)->accept();
    });
    form.done(QDialog::Accepted);  // OK with the file item runs the file choice
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(OutputFileName, path);
    EXPECT_EQ(form.RadioItem(1)->text().toStdString(), "File " + path);
    EXPECT_EQ(OutputTarget, 1);
    Output(form, {"new"}, true);
    // The old line is kept and the new block follows with its own frame: "old\n", then
    // "\nnew\n\n".
    EXPECT_EQ(Slurp(path), "old\n\nnew\n\n");
}

// Accepting with the file item first asks for a file, so done() can return with the dialog still
// open. When that choice is cancelled and no file was set before, the selection and the global
// both return to 0.
TEST_F(PrintSelTest, CancellingTheFirstFileChoiceGoesBackToThePrinter)
{
    stats::Tprintselform form;
    form.show();
    form.SetItemIndex(1);
    form.RadioGroup1Click();
    OnNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    form.done(QDialog::Accepted);
    EXPECT_TRUE(form.isVisible());  // no file: the dialog stays
    EXPECT_EQ(form.ItemIndex(), 0);
    EXPECT_EQ(OutputTarget, 0);
    EXPECT_TRUE(OutputFileName.empty());
    form.done(QDialog::Accepted);  // the printer item closes at once
    EXPECT_FALSE(form.isVisible());
}

TEST_F(PrintSelTest, AFileThatCannotBeOpenedIsReported)
{
    stats::Tprintselform form;
    OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        // The folder in this path does not exist, so opening the file for writing fails. The name
        // must then stay unset, and one error is reported.
        fd->selectFile(QString::fromStdString(Path("no folder/x.txt")));
        static_cast<QDialog*>(fd)->accept();
    });
    form.Button1Click();
    EXPECT_TRUE(OutputFileName.empty());
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].kind, common::mtError);
}

TEST_F(PrintSelTest, ClipboardGetsTheLinesEachWithALineEnd)
{
    OutputTarget = 2;
    stats::Tprintselform form;
    Output(form, {"a\tb", "", "c"}, true);
    // Every line, the empty one and the last included, ends in a carriage return and line feed.
    // The frame of empty lines used for files is not added here.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "a\tb\r\n\r\nc\r\n");
}

TEST_F(PrintSelTest, WordTargetAppendsTheLinesToTheDocument)
{
    // The call hands back the check that was in force, which is put in place again at the end.
    auto check = office::SetApplicationCheck([](const std::string&) { return true; });
    office::SetOutputFolder(dir_.string());
    shell::trecordingopener opener;
    OutputTarget = 3;
    stats::Tprintselform form;
    Output(form, {"first", "second"}, true);
    ASSERT_EQ(opener.Opened().size(), 1u);
    const std::string odt = opener.Opened()[0].toLocalFile().toStdString();
    const std::string bytes = Slurp(odt);
    // An .odt document is a zip archive that keeps its text in content.xml, so the order of the
    // lines can be compared there.
    const office::tzipreader zip(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const std::string content = zip.Read("content.xml", 1 << 24).value_or("");
    EXPECT_LT(content.find("first"), content.find("second"));
    office::SetApplicationCheck(check);
    office::SetOutputFolder("");
}

// Sends the printer target to a PDF file, so that the tests can read the printed pages back. The
// base SetUp has to run first, since it creates the folder the PDF goes into, and the base
// TearDown clears the PDF name again.
class PrintLinesTest : public PrintSelTest {
protected:
    void SetUp() override
    {
        PrintSelTest::SetUp();
        pdf_ = Path("lines.pdf");
        print::SetPdfFileName(pdf_);
        stats::PrintUserName = "Ann";
        OutputTarget = 0;
    }
    void TearDown() override
    {
        stats::PrintUserName.clear();
        PrintSelTest::TearDown();
    }
    // Where the printable area starts on the paper, in points.
    static double MarginLeft() { return print::Printer().pageLayout().paintRect(QPageLayout::Point).left(); }
    std::string pdf_;
};

TEST_F(PrintLinesTest, PagesCarryTheHeaderAndTabsKeepHalfInchStops)
{
    std::vector<std::string> lines = {"alpha\tbeta\tgamma", "one\rtwo", "x\t\ty"};
    // Enough lines to run past the first page, so that the header is checked on a later page too.
    for (int i = 0; i < 150; ++i) lines.push_back("line" + std::to_string(i));
    stats::Tprintselform form;
    Output(form, lines, true);
    ASSERT_TRUE(fs::exists(pdf_));
    const int pages = PdfPageCount(pdf_);
    EXPECT_GE(pages, 2);
    // The header on every page (the text tool shows the four blanks as it lays them out).
    const QRegularExpression header("Output from Tabulon Ann\\s+" +
                                    QRegularExpression::escape(QString::fromStdString(rtl::DateToStr(rtl::Date()))));
    for (int p = 1; p <= pages; ++p) EXPECT_TRUE(PdfText(pdf_, p).contains(header)) << p;
    EXPECT_TRUE(PdfText(pdf_, pages).contains("line149"));

    const std::vector<tpdfword> words = PdfWords(pdf_);
    // Returns the first word with exactly this text. A missing word is recorded as a failure and
    // an empty one is returned, so the remaining checks still run.
    auto find = [&](const char* text) {
        for (const tpdfword& w : words)
            if (w.text == text) return w;
        ADD_FAILURE() << "no word " << text;
        return tpdfword{};
    };
    const double margin = MarginLeft();
    // Text starts 10 printer dots inside the margin, here turned into points: at 600 dots per inch
    // that is 10 * 72 / 600 = 1.2.
    const double start = 10.0 * 72 / print::DpiX();
    EXPECT_NEAR(find("alpha").x - margin, start, 0.6);
    for (const char* word : {"beta", "gamma"}) {
        // Half an inch is 36 points, so the distance from the margin divided by 36 must be close
        // to a whole number. The stops count from the margin, not from the start of the text.
        const double stops = (find(word).x - margin) / 36.0;
        EXPECT_NEAR(stops, std::round(stops), 0.02) << word;
    }
    EXPECT_NEAR(find("gamma").x - find("beta").x, 36.0 * std::round((find("gamma").x - find("beta").x) / 36.0), 0.3);
    // Two tabs in a row skip a stop; a line break prints the rest on the next line.
    EXPECT_NEAR(find("y").x - margin, 72.0, 0.6);
    EXPECT_NEAR(find("two").x, find("one").x, 0.3);
    EXPECT_GT(find("two").y, find("one").y);
    // The baseline test in numbers: if "one" is at 100 and "two" at 112, "x" must be at 2 * 112 -
    // 100 = 124.
    EXPECT_NEAR(find("x").y, 2 * find("two").y - find("one").y, 0.6);  // one line further on
    EXPECT_TRUE(sink_.messages.empty());
}

// A tab always moves forward. When the text before it ends exactly on a stop, the next piece has
// to go to the following stop instead of being printed directly against it.
TEST_F(PrintLinesTest, TextEndingOnAStopMovesToTheNextStop)
{
    // A piece whose end (after the start at 10) falls exactly on a stop, measured on the printer.
    // The line printer's face is monospaced, so every piece is a whole number of one width: the
    // jobs of this test start with a proportional face instead.
    struct tfontback {
        // The destructor puts the printer font back on every way out, including the early return
        // that GTEST_SKIP makes.
        canvas::tfont before = print::PrinterFont();
        ~tfontback() { print::SetPrinterFont(before); }
    } restore;
    print::SetPrinterFont(canvas::tfont{});
    std::string piece;
    {
        print::tprintjob job("measure");
        const int unit = job.DpiX() / 2;
        // Tries mixes of a wide and a narrow letter until the end of the text falls on a stop.
        // Both loops test piece, so the search ends at the first match.
        for (int wide = 0; wide < 40 && piece.empty(); ++wide)
            for (int narrow = 0; narrow < 120 && piece.empty(); ++narrow) {
                const std::string s = std::string(size_t(wide), 'W') + std::string(size_t(narrow), 'i');
                if (!s.empty() && (10 + job.Canvas().TextWidth(s)) % unit == 0) piece = s;
            }
        // The job is needed only for its measurements, so it is dropped instead of printed.
        job.Abort();
    }
    if (piece.empty()) GTEST_SKIP() << "no text of that width in this font";
    print::tprintjob measure("measure");
    // The number of the stop on which the piece ends. With 600 dots per inch a stop is 300 dots; a
    // width of 590 gives (10 + 590) / 300 = 2, so "after" is expected at stop 3, or 108 points.
    const int stops = (10 + measure.Canvas().TextWidth(piece)) / (measure.DpiX() / 2);
    measure.Abort();
    stats::Tprintselform form;
    Output(form, {piece + "\tafter"}, true);
    // Without this flag a PDF that lacks the word would pass, because the loop would check
    // nothing.
    bool found = false;
    for (const tpdfword& w : PdfWords(pdf_)) {
        if (w.text != "after") continue;
        found = true;
        EXPECT_NEAR(w.x - MarginLeft(), 36.0 * (stops + 1), 0.6);
    }
    EXPECT_TRUE(found);
}

// A line wider than the page goes on on the next lines, broken between words where it can be:
// every word printed once, in order, whole and inside the paper, in portrait and landscape.
TEST_F(PrintLinesTest, ALineWiderThanThePageGoesOnOnTheNextLines)
{
    std::string line = "Conclusion:";
    // Sixty numbered words, word10 to word69, make a lost, repeated or misplaced word visible in
    // the checks below.
    for (int i = 10; i < 70; ++i) line += " word" + std::to_string(i);
    line += "\tlast";
    // A text with no space in it has no place to break between words and must be split inside.
    const std::string unbroken(400, 'x');
    for (print::torientation o : {print::torientation::Portrait, print::torientation::Landscape}) {
        SCOPED_TRACE(o == print::torientation::Portrait ? "portrait" : "landscape");
        print::SetOrientation(o);
        stats::Tprintselform form;
        Output(form, {line, unbroken, "after"}, true);
        const double paper = print::Printer().pageLayout().fullRect(QPageLayout::Point).width();
        std::vector<tpdfword> words;
        for (const tpdfword& w : PdfWords(pdf_)) {
            EXPECT_LE(w.right, paper + 0.1) << w.text.toStdString();
            if (w.text.startsWith("word")) words.push_back(w);
        }
        // Exactly sixty, each equal to its expected name, shows that no word was cut at a line end
        // or printed twice.
        ASSERT_EQ(words.size(), 60u);
        for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(words[i].text, QString("word%1").arg(i + 10));
        // The last word lies lower than the first, so the line really was continued.
        EXPECT_GT(words.back().y, words.front().y);
        // The word longer than a line goes on whole over the next lines.
        const QString text = PdfText(pdf_);
        // The other lines contain no "x", so counting that letter over the whole PDF shows that
        // nothing was lost where the long word was split.
        EXPECT_EQ(QString(text).remove(QRegularExpression("[^x]")).size(), 400);
        EXPECT_TRUE(text.contains("last"));
        EXPECT_TRUE(text.contains("after"));
    }
    // The orientation is a global printer setting and would carry over into later tests.
    print::SetOrientation(print::torientation::Portrait);
}

TEST_F(PrintLinesTest, PrintingNotAllowedIsRefusedWithAWarning)
{
    auto profile = stats::tinstelobject::CreateDefault();
    profile->selbol_printen = false;
    stats::tinstelobject* old = stats::CurrentProfile;
    // The global holds a plain pointer to a profile that this test owns. The old pointer is put
    // back before the profile is destroyed at the end of the test.
    stats::CurrentProfile = profile.get();
    stats::Tprintselform form;
    Output(form, {"secret"}, true);
    stats::CurrentProfile = old;
    // The refusal comes before any printing, so no PDF is created and the user gets a single
    // warning.
    EXPECT_FALSE(fs::exists(pdf_));
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "Printing not allowed");
    EXPECT_EQ(sink_.messages[0].kind, common::mtWarning);
    EXPECT_EQ(sink_.messages[0].buttons, common::mbOK);
}

// CountPages runs the printing function on a job and returns how many pages it took: five lines
// fit on one page, 400 need more than three.
TEST_F(PrintLinesTest, PageCountFollowsThePageHeight)
{
    const std::vector<std::string> few(5, "x");
    EXPECT_EQ(print::CountPages([&](print::tprintjob& job) { stats::PrintTextPages(few, job); }), 1);
    const std::vector<std::string> many(400, "x");
    const int pages = print::CountPages([&](print::tprintjob& job) { stats::PrintTextPages(many, job); });
    EXPECT_GT(pages, 3);
    // The same lines with breaks inside them need the same pages.
    std::vector<std::string> joined;
    // Each entry holds two lines, so 200 entries equal the 400 above. The pair "\r\n" must count
    // as one break; taken as two it would give 600 lines and more pages.
    for (int i = 0; i < 200; ++i) joined.push_back("x\r\nx");
    EXPECT_EQ(print::CountPages([&](print::tprintjob& job) { stats::PrintTextPages(joined, job); }), pages);
}

}  // namespace
