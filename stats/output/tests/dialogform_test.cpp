/*
 * Checks the shared set of file dialogs, the way one of them runs, and the replacing of file
 * extensions. The dialog tests copy a dialog from the holder, set its folder, queue an action for
 * the next modal window and then call Execute, which returns once that action has accepted or
 * rejected the window. The queueing must come first, because Execute does not return while its
 * window is open.
 */
#include "stats/output/dialogform.h"

#include <filesystem>
#include <string>

#include <unistd.h>

#include <QFileDialog>
#include <gtest/gtest.h>

#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using testsupport::OnNextModal;

class DialogFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number keeps test programs that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() / ("dialogform_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(DialogFormTest, HolderCarriesTheFilters)
{
    stats::Tdialogform& f = stats::DialogForm();
    ASSERT_EQ(f.txtOpenDialog.Filter.size(), 2u);
    ASSERT_EQ(f.txtSaveDialog.Filter.size(), 2u);
    EXPECT_EQ(f.txtOpenDialog.QtFilters(), (std::vector<std::string>{"Text file (*.TXT)", "All files (*.*)"}));
    EXPECT_EQ(f.tbnOpenDialog.QtFilters(), (std::vector<std::string>{"Files Tabulon (*.tbn)"}));
    EXPECT_EQ(f.tbnSaveDialog.DefaultExt, "tbn");
    EXPECT_EQ(f.txtSaveDialog.DefaultExt, "txt");
    EXPECT_EQ(f.SaveDialog1.DefaultExt, "jpg");
    EXPECT_EQ(f.SaveDialog1.QtFilters(), (std::vector<std::string>{"BMP-bestanden(*.bmp)", "JPEG-bestanden(*.jpg)"}));
}

TEST_F(DialogFormTest, SavingANameWithoutExtensionAddsTbn)
{
    // This is a copy, so the folder and name set here do not stay behind in the shared holder.
    stats::tfiledialog d = stats::DialogForm().tbnSaveDialog;
    d.InitialDir = dir_.string();
    const std::string typed = (dir_ / "survey").string();
    OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        EXPECT_EQ(fd->objectName(), "FileDialog");
        fd->selectFile(QString::fromStdString(typed));
        // accept() is protected in QFileDialog but public in QDialog; the cast reaches it, and the
        // virtual call still runs the file dialog's own version.
        static_cast<QDialog*>(fd)->accept();
    });
    ASSERT_TRUE(d.Execute());
    EXPECT_EQ(d.FileName, typed + ".tbn");
}

TEST_F(DialogFormTest, CancelKeepsTheNameAndTheChosenFilterIsKept)
{
    stats::tfiledialog d = stats::DialogForm().txtSaveDialog;
    d.InitialDir = dir_.string();
    d.FileName = "keep.txt";
    OnNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(d.Execute());
    EXPECT_EQ(d.FileName, "keep.txt");

    OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        fd->selectNameFilter("All files (*.*)");
        fd->selectFile(QString::fromStdString((dir_ / "notes.log").string()));
        static_cast<QDialog*>(fd)->accept();
    });
    ASSERT_TRUE(d.Execute());
    // Filters count from 1, so the second of the two gives 2.
    EXPECT_EQ(d.FilterIndex, 2);
    EXPECT_EQ(d.FileName, (dir_ / "notes.log").string());
}

TEST(ChangeFileExt, ReplacesOrAddsTheExtension)
{
    // Only a dot after the last slash starts an extension, and only the last such dot:
    // "/tmp/a.b/x" gets one added, "x.tar.gz" loses just ".gz".
    const std::pair<std::string, std::string> cases[] = {
        {"/tmp/x.bmp", "/tmp/x.JPG"},
        {"/tmp/x", "/tmp/x.JPG"},
        {"/tmp/a.b/x", "/tmp/a.b/x.JPG"},
        {"x.tar.gz", "x.tar.JPG"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(stats::ChangeFileExt(in, ".JPG"), out) << in;
}

}  // namespace
