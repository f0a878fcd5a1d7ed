/*
 * Runs print jobs from start to finish and judges them by the files they leave, reading page
 * counts and text back with the poppler tools. Fixture tests direct jobs to a PDF in a scratch
 * folder through the process-wide file name; the PrintFaults tests make the output itself fail and
 * look for the system's error text. A PDF is written when its job ends, so each test ends the job,
 * by End, Abort or the destructor, before it looks at the file.
 */
#include "platform/print/printjob.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fstream>
#include <functional>
#include <memory>

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/print/pdfoutput.h"
#include "platform/print/printsetup.h"
#include "platform/shell/shell.h"
#include "platform/stream/stream.h"
#include "testsupport/qtapp.h"
#include "testsupport/failingdevice.h"
#include "testsupport/scratchmount.h"
#include "testsupport/ui/modal.h"

namespace {

namespace fs = std::filesystem;

// The poppler tools read what was really written.
QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A program that is not installed or takes over 30 seconds gives an empty string, which the
    // callers' checks then fail on.
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const std::string& pdf)
{
    const QString info = Run("pdfinfo", {QString::fromStdString(pdf)});
    // "Pages:" has six characters, so "Pages:   3" is cut to "   3", trimmed and read as 3.
    for (const QString& line : info.split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    // No page line was found; -1 cannot be mistaken for a real count.
    return -1;
}

QString PdfText(const std::string& pdf, int page)
{
    // The same number as first and last page limits the text to that page, and the closing "-"
    // sends it to standard output, where Run collects it.
    return Run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout",
                             QString::fromStdString(pdf), "-"});
}

class PrintJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("printjob_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        pdf_ = (dir_ / "job.pdf").string();
        // Jobs take their file name when they are constructed, so it is set before the test body
        // runs.
        print::SetPdfFileName(pdf_);
    }
    void TearDown() override
    {
        // The name is process-wide and would otherwise still point into the removed folder for the
        // next test.
        print::SetPdfFileName("");
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::string pdf_;
};

// Three pages, each with its own text, to show the pages are really separate.
const print::tpagesource ThreePages = [](print::tprintjob& job) {
    const char* texts[] = {"first page text", "second page text", "third page text"};
    for (int i = 0; i < 3; ++i) {
        // A job starts with page 1 open, so three pages need two calls; calling on the first pass
        // too would leave an empty page in front.
        if (i > 0) job.NewPage();
        job.Canvas().TextOut(100, 100 + 50 * i, texts[i]);
    }
};

TEST_F(PrintJobTest, PagesGoIntoThePdfInOrder)
{
    print::PrintPages(ThreePages, "three");
    ASSERT_TRUE(fs::exists(pdf_));
    EXPECT_EQ(PdfPages(pdf_), 3);
    EXPECT_TRUE(PdfText(pdf_, 1).contains("first page text"));
    EXPECT_TRUE(PdfText(pdf_, 2).contains("second page text"));
    // Text repeated from page 1 would show that the pages were not separated.
    EXPECT_FALSE(PdfText(pdf_, 2).contains("first page text"));
    EXPECT_TRUE(PdfText(pdf_, 3).contains("third page text"));
}

// Names in every script, a right-to-left one among them and one as the documents hold it
// (Windows-1252), are printed as letters a PDF reader finds again, in their order.
TEST_F(PrintJobTest, NamesInEveryScriptPrintAsText)
{
    const QString names[] = {
        QStringLiteral("Zo\u00eb"), QStringLiteral("\u00c7a\u011fla"), QStringLiteral("\u0141ukasz"),
        QStringLiteral("Ng\u00f4 B\u1ea3o Ch\u00e2u"), QStringLiteral("\u0645\u062d\u0645\u062f"),
        QStringLiteral("\u738b\u82b3"),
    };
    print::PrintPages(
        [&](print::tprintjob& job) {
            int y = 100;
            // y grows before it is used, so the six names stand at 180, 260 and so on to 580, and
            // the line after the loop at 660.
            for (const QString& n : names) job.Canvas().TextOutW(100, y += 80, n);
            // The bytes E9 and 80 are the e with acute accent and the euro sign in Windows-1252;
            // the check at the end looks for them as Unicode.
            job.Canvas().TextOut(100, y + 80, "caf\xe9 \x80 5");
        },
        "names");
    // The reader gives Arabic as its shaped forms inside embedding marks: compatibility
    // normalisation gives the letters back.
    QString text = PdfText(pdf_, 1).normalized(QString::NormalizationForm_KC);
    text.remove(QChar(0x202B)).remove(QChar(0x202C));
    for (const QString& n : names) EXPECT_TRUE(text.contains(n)) << n.toStdString() << " in " << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("caf\u00e9 \u20ac 5"))) << text.toStdString();
}

TEST_F(PrintJobTest, JobReportsItsPageAndSize)
{
    print::tprintjob job("size");
    EXPECT_EQ(job.PdfFile(), pdf_);
    EXPECT_EQ(job.PageNumber(), 1);
    // The job measures its own device, print::PageWidth the process-wide page; layouts made for
    // one must fit the other.
    EXPECT_EQ(job.PageWidth(), print::PageWidth());
    EXPECT_EQ(job.PageHeight(), print::PageHeight());
    EXPECT_GT(job.DpiX(), 0);
    job.NewPage();
    EXPECT_EQ(job.PageNumber(), 2);
    job.End();
    EXPECT_TRUE(job.Ended());
    job.NewPage();  // after the end: nothing happens
    EXPECT_EQ(job.PageNumber(), 2);
    // Two pages, not three: the NewPage after End added nothing to the file either.
    EXPECT_EQ(PdfPages(pdf_), 2);
}

TEST_F(PrintJobTest, AnUnwritableTargetIsAPrintError)
{
    print::SetPdfFileName((dir_ / "missing folder" / "x.pdf").string());
    // The job's destructor swallows print_error, so this passes only when the constructor throws.
    EXPECT_THROW(print::tprintjob job("x"), print::print_error);
    EXPECT_THROW(print::PrintPages(ThreePages, "x"), print::print_error);
}

TEST_F(PrintJobTest, AbortStopsTheJobAndLeavesNoFile)
{
    {
        print::tprintjob job("aborted");
        job.Canvas().TextOut(10, 10, "half");
        // Abort also ends the job, so the destructor at the closing brace returns at once and the
        // check below covers both.
        job.Abort();
        EXPECT_TRUE(job.Aborted());
        job.NewPage();
        EXPECT_EQ(job.PageNumber(), 1);
    }
    EXPECT_FALSE(fs::exists(pdf_));
}

TEST_F(PrintJobTest, CountPagesDrawsNothingOnThePrinter)
{
    EXPECT_EQ(print::CountPages(ThreePages), 3);
    // A source that draws nothing still counts as one page, because numbering starts at 1.
    EXPECT_EQ(print::CountPages([](print::tprintjob&) {}), 1);
    // CountPages draws into a temporary file of its own, so the named PDF must not appear.
    EXPECT_FALSE(fs::exists(pdf_));
}

TEST_F(PrintJobTest, PreviewDrawsTheSource)
{
    int drawn = 0;
    // Set up beforehand, because ShowPrintPreview does not return until its dialog is closed.
    testsupport::OnNextModal([](QWidget* w) { w->close(); });
    const bool printed = print::ShowPrintPreview(nullptr, [&](print::tprintjob& job) {
        ++drawn;
        ThreePages(job);
    }, "Preview");
    EXPECT_FALSE(printed);
    // The dialog may ask for the pages more than once, so only a lower limit is checked.
    EXPECT_GE(drawn, 1);
    EXPECT_FALSE(fs::exists(pdf_));  // a preview prints nothing
}

TEST_F(PrintJobTest, AnAbortedJobKeepsAnOldFile)
{
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the job starts.
    std::ofstream(pdf_) << "old";
    {
        print::tprintjob job("aborted");
        job.Canvas().TextOut(10, 10, "half");
        job.Abort();
    }
    std::ifstream in(pdf_);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

// A PDF that cannot be written whole is reported with the platform's text and leaves the old
// file as it was: a full disk, a read-only mount, a write-protected file.
TEST(PrintFaults, PdfFilesThatCannotBeWrittenAreReportedAndKeepTheOldFile)
{
    enum class tfault { Full, ReadOnly, Protected };
    struct tcase {
        tfault fault;
        int error;
    };
    const std::string old = "the old PDF";
    // Each fault is paired with the errno whose system text the exception has to carry.
    for (const tcase& c : {tcase{tfault::Full, ENOSPC}, tcase{tfault::ReadOnly, EROFS}, tcase{tfault::Protected, EACCES}}) {
        testsupport::tscratchmount scratch(256 * 1024);
        if (!scratch.Mounted()) GTEST_SKIP() << scratch.Reason();
        scratch.Put("out.pdf", old);
        // Filled only after the old PDF is stored, which would otherwise find no room.
        if (c.fault == tfault::Full) scratch.Fill();
        if (c.fault == tfault::ReadOnly) {
            // Fatal on failure: on a writable mount the routes would succeed and test nothing.
            ASSERT_TRUE(scratch.MakeReadOnly());
        }
        if (c.fault == tfault::Protected) ::chmod(scratch.Path("out.pdf").c_str(), 0444);
        print::SetPdfFileName(scratch.Path("out.pdf"));
        // Noise does not compress, so the pages cannot fit the full disk's last block.
        QImage noise(300, 300, QImage::Format_RGB32);
        // The unsigned product wraps round, which scatters the colours of neighbouring pixels; no
        // random source is used, so every run prints the same picture.
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, uint(x * 7919 + y * 104729) * 2654435761u);
        // The three ways to print have to report a fault alike and spare the old file alike.
        const std::function<void()> routes[] = {
            [&] { print::PrintPicture(noise, QRect(0, 0, 1000, 1000), true); },
            [&] { print::PrintPictureScaledToPage(noise); },
            [&] {
                print::PrintPages([&](print::tprintjob& job) {
                    for (int page = 0; page < 3; ++page) {
                        if (page) job.NewPage();
                        job.Canvas().StretchDraw(canvas::TRect{0, 0, 1000, 1000}, noise);
                    }
                }, "pages");
            },
        };
        for (const auto& route : routes) {
            try {
                route();
                // Reached only when the route returned without throwing.
                ADD_FAILURE() << "no error for fault " << int(c.fault);
            } catch (const print::print_error& e) {
                // Searched for inside the message, which may hold more than the system's text.
                EXPECT_NE(std::string(e.what()).find(stream::SystemText(c.error)), std::string::npos) << e.what();
            }
            ::chmod(scratch.Path("out.pdf").c_str(), 0644);
            EXPECT_EQ(scratch.Get("out.pdf"), old);
            // Protected again for the next route, after the file was opened up above.
            if (c.fault == tfault::Protected) ::chmod(scratch.Path("out.pdf").c_str(), 0444);
            // No temporary or half-written file may stay beside the old one.
            EXPECT_EQ(scratch.Names(), std::vector<std::string>{"out.pdf"});
        }
        // This test has no fixture to reset the name, and the scratch mount goes away at the end
        // of the pass.
        print::SetPdfFileName("");
    }
}

// The printer a print dialog sets up to print to a file writes it as a save does; a preview on
// the same printer still draws into the preview.
TEST(PrintFaults, APrinterThatPrintsToAFileWritesItAsASave)
{
    testsupport::tscratchmount scratch;
    if (!scratch.Mounted()) GTEST_SKIP() << scratch.Reason();
    scratch.Put("chosen.pdf", "old");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(scratch.Path("chosen.pdf")));
    EXPECT_TRUE(print::PrintsToPdfFile(printer));
    ASSERT_TRUE(scratch.MakeReadOnly());
    // Only an error from the constructor can be seen here; one raised while the temporary job is
    // destroyed is caught in its destructor.
    EXPECT_THROW(print::tprintjob(printer, "chosen"), print::print_error);
    EXPECT_EQ(scratch.Get("chosen.pdf"), "old");

    QPrintPreviewWidget preview(&printer);
    // routed starts as true, so the check for false holds only if the handler really ran.
    bool previewed = false, routed = true;
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* p) {
        // Asked while the preview is painting: the same printer that counted as printing to a file
        // above must not count so here.
        routed = print::PrintsToPdfFile(*p);
        print::tprintjob job(*p, "preview");
        ThreePages(job);
        job.End();
        // Set last, so it also shows that the job ended without an exception.
        previewed = true;
    });
    preview.updatePreview();
    EXPECT_TRUE(previewed);
    EXPECT_FALSE(routed);
    EXPECT_EQ(preview.pageCount(), 3);
}

// The writer's result is checked: a device that fails its write is an error with its text.
TEST(PrintFaults, ADeviceThatFailsItsWriteIsAnError)
{
    testsupport::tfailingdevice device;
    print::tpdfoutput out(device, print::Printer());
    {
        // The painter lives in its own block because it must end, and so complete the document,
        // before Finish checks the result.
        QPainter p(&out.Writer());
        p.drawText(100, 100, "text");
    }
    try {
        out.Finish();
        ADD_FAILURE() << "the failed write went unseen";
    } catch (const print::print_error& e) {
        EXPECT_NE(std::string(e.what()).find(testsupport::tfailingdevice::Error), std::string::npos) << e.what();
    }
}

TEST_F(PrintJobTest, WithoutPrinterTheJobGoesToANumberedPdfThatIsOpened)
{
    if (print::HasSystemPrinter()) GTEST_SKIP() << "this machine has a printer";
    // Takes back the name given in SetUp, so that the job has to choose a file itself.
    print::SetPdfFileName("");
    const std::string home = (dir_ / "home").string();
    // No documents folder yet: printing makes it.
    fs::create_directories(dir_ / "home");
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(home));
    // The desktop's folder settings are read from here, so the user's own cannot lead the test to
    // the real documents folder.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home + "/.config"));
    // Asked while HOME still points to the test's folder; after the reset it would name another
    // one.
    const std::string docs = shell::SpecialFolder(shell::tfolder::Documents);
    // Collects the files that would be opened, so the test can check them.
    shell::trecordingopener opener;
    std::string first;
    {
        // End is not called: the destructor has to write and open the file.
        print::tprintjob job("auto");
        first = job.PdfFile();
        job.Canvas().TextOut(10, 10, "automatic");
    }
    {
        print::tprintjob job("auto");
        // The first file now exists, so the second job has to take another name.
        EXPECT_NE(job.PdfFile(), first);
    }
    // Put back before the checks, as a failed ASSERT leaves the test at once.
    qputenv("HOME", oldHome);
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(fs::path(first).parent_path().string(), docs);
    EXPECT_EQ(fs::path(first).filename().string(), QCoreApplication::applicationName().toStdString() + " print 1.pdf");
    // Fatal on failure, because the next line reads the first entry.
    ASSERT_EQ(opener.Opened().size(), 2u);
    EXPECT_EQ(opener.Opened()[0].toLocalFile().toStdString(), first);
    EXPECT_TRUE(PdfText(first, 1).contains("automatic"));
}

}  // namespace

namespace {

// "Print to file" in the set-up dialog leaves the printer a PDF format and a file name: every
// job goes there, not to a numbered file of the documents folder.
TEST_F(PrintJobTest, TheFileChosenInTheSetupTakesEveryJob)
{
    print::SetPdfFileName("");
    QPrinter& printer = print::Printer();
    // The printer is shared by the whole process, so its format is kept here and put back at the
    // end.
    const QPrinter::OutputFormat format = printer.outputFormat();
    const std::string chosen = (dir_ / "chosen.pdf").string();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(chosen));
    shell::trecordingopener opener;
    for (const char* text : {"first job", "second job"}) {
        print::tprintjob job("chosen");
        EXPECT_EQ(job.PdfFile(), chosen);
        job.Canvas().TextOut(10, 10, text);
        // The file is read inside the loop, before the job's destructor runs, so the job must be
        // ended first.
        job.End();
        EXPECT_TRUE(PdfText(chosen, 1).contains(text));
        EXPECT_EQ(print::LastPdfFile(), chosen);
    }
    // The user chose this file, so neither job may open it in the viewer.
    EXPECT_TRUE(opener.Opened().empty());
    printer.setOutputFileName(QString());
    printer.setOutputFormat(format);
}

}  // namespace
