#include "platform/print/printjob.h"

#include <cstdlib>
#include <filesystem>

#include <memory>

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/print/printsetup.h"
#include "platform/shell/shell.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

namespace fs = std::filesystem;

// The poppler tools read what was really written.
QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const std::string& pdf)
{
    const QString info = Run("pdfinfo", {QString::fromStdString(pdf)});
    for (const QString& line : info.split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

QString PdfText(const std::string& pdf, int page)
{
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
        print::SetPdfFileName(pdf_);
    }
    void TearDown() override
    {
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
    EXPECT_FALSE(PdfText(pdf_, 2).contains("first page text"));
    EXPECT_TRUE(PdfText(pdf_, 3).contains("third page text"));
}

TEST_F(PrintJobTest, JobReportsItsPageAndSize)
{
    print::tprintjob job("size");
    EXPECT_EQ(job.PdfFile(), pdf_);
    EXPECT_EQ(job.PageNumber(), 1);
    EXPECT_EQ(job.PageWidth(), print::PageWidth());
    EXPECT_EQ(job.PageHeight(), print::PageHeight());
    EXPECT_GT(job.DpiX(), 0);
    job.NewPage();
    EXPECT_EQ(job.PageNumber(), 2);
    job.End();
    EXPECT_TRUE(job.Ended());
    job.NewPage();  // after the end: nothing happens
    EXPECT_EQ(job.PageNumber(), 2);
    EXPECT_EQ(PdfPages(pdf_), 2);
}

TEST_F(PrintJobTest, AnUnwritableTargetIsAPrintError)
{
    print::SetPdfFileName((dir_ / "missing folder" / "x.pdf").string());
    EXPECT_THROW(print::tprintjob job("x"), print::print_error);
    EXPECT_THROW(print::PrintPages(ThreePages, "x"), print::print_error);
}

TEST_F(PrintJobTest, AbortStopsTheJobAndLeavesNoFile)
{
    {
        print::tprintjob job("aborted");
        job.Canvas().TextOut(10, 10, "half");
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
    EXPECT_EQ(print::CountPages([](print::tprintjob&) {}), 1);
    EXPECT_FALSE(fs::exists(pdf_));
}

TEST_F(PrintJobTest, PreviewDrawsTheSource)
{
    int drawn = 0;
    testsupport::OnNextModal([](QWidget* w) { w->close(); });
    const bool printed = print::ShowPrintPreview(nullptr, [&](print::tprintjob& job) {
        ++drawn;
        ThreePages(job);
    }, "Preview");
    EXPECT_FALSE(printed);
    EXPECT_GE(drawn, 1);
    EXPECT_FALSE(fs::exists(pdf_));  // a preview prints nothing
}

TEST_F(PrintJobTest, WithoutPrinterTheJobGoesToANumberedPdfThatIsOpened)
{
    if (print::HasSystemPrinter()) GTEST_SKIP() << "this machine has a printer";
    print::SetPdfFileName("");
    const std::string home = (dir_ / "home").string();
    fs::create_directories(dir_ / "home" / "Documents");
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(home));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home + "/.config"));
    const std::string docs = shell::SpecialFolder(shell::tfolder::Documents);
    shell::trecordingopener opener;
    std::string first;
    {
        print::tprintjob job("auto");
        first = job.PdfFile();
        job.Canvas().TextOut(10, 10, "automatic");
    }
    {
        print::tprintjob job("auto");
        EXPECT_NE(job.PdfFile(), first);
    }
    qputenv("HOME", oldHome);
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(fs::path(first).parent_path().string(), docs);
    EXPECT_EQ(fs::path(first).filename().string(), QCoreApplication::applicationName().toStdString() + " print 1.pdf");
    ASSERT_EQ(opener.Opened().size(), 2u);
    EXPECT_EQ(opener.Opened()[0].toLocalFile().toStdString(), first);
    EXPECT_TRUE(PdfText(first, 1).contains("automatic"));
}

}  // namespace
