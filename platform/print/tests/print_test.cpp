/*
 * Prints pictures into PDF files in a scratch folder and checks what reached the disk, then checks
 * page orientation and the scaling arithmetic. The printer settings belong to the process, so they
 * outlast a test and have to be put back by the fixture or by the test itself.
 */
#include "platform/print/print.h"

#include <filesystem>
#include <string>

#include <unistd.h>
#include <fstream>

#include <gtest/gtest.h>

#include "testsupport/qtapp.h"

namespace {

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's folder.
        dir_ = std::filesystem::temp_directory_path() / ("print_test_files_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        print::SetPdfFileName("");
        std::filesystem::remove_all(dir_);
    }
    static std::string Head(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // Four bytes are read into five zeroed ones, so the text stays terminated; a missing file
        // gives an empty string.
        char b[5] = {};
        in.read(b, 4);
        return b;
    }
    std::filesystem::path dir_;
};

TEST_F(PrintTest, PictureGoesToTheNamedPdf)
{
    const std::string pdf = (dir_ / "page.pdf").string();
    print::SetPdfFileName(pdf);
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    print::PrintPicture(img, QRect(100, 100, 400, 300), true);
    EXPECT_EQ(print::LastPdfFile(), pdf);
    // Fatal on failure, because file_size below throws for a missing file.
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(Head(pdf), "%PDF");
    EXPECT_GT(std::filesystem::file_size(pdf), 200u);

    const std::string second = (dir_ / "scaled.pdf").string();
    print::SetPdfFileName(second);
    print::PrintPictureScaledToPage(img);
    EXPECT_EQ(Head(second), "%PDF");
}

TEST_F(PrintTest, AnUnwritablePdfIsAPrintError)
{
    print::SetPdfFileName((dir_ / "no such folder" / "x.pdf").string());
    EXPECT_THROW(print::PrintPicture(QImage(), QRect(0, 0, 10, 10), false), print::print_error);
}

TEST_F(PrintTest, OrientationTurnsThePage)
{
    print::SetOrientation(print::torientation::Portrait);
    EXPECT_EQ(print::Orientation(), print::torientation::Portrait);
    EXPECT_GT(print::PageHeight(), print::PageWidth());
    EXPECT_GT(print::DpiX(), 0);
    print::SetOrientation(print::torientation::Landscape);
    EXPECT_EQ(print::Orientation(), print::torientation::Landscape);
    EXPECT_GT(print::PageWidth(), print::PageHeight());
    // TearDown does not reset the orientation, so the test ends on portrait.
    print::SetOrientation(print::torientation::Portrait);
}

TEST_F(PrintTest, ScaledToPageKeepsProportionsAndCentres)
{
    // The smaller factor wins: min(1000/200, 1000/100) = 5 gives 1000 by 500, and (1000 - 500) / 2
    // = 250 centres it.
    EXPECT_EQ(print::ScaledToPage(QSize(200, 100), QSize(1000, 1000)), QRect(0, 250, 1000, 500));
    EXPECT_EQ(print::ScaledToPage(QSize(100, 400), QSize(1000, 1000)), QRect(375, 0, 250, 1000));
    // A picture without a size has no proportions to keep and gets the whole page.
    EXPECT_EQ(print::ScaledToPage(QSize(0, 0), QSize(50, 60)), QRect(0, 0, 50, 60));
}

}  // namespace
