// The save prompt before a changed data set is dropped: each answer of the question and of the
// save dialog, and a save that fails.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <filesystem>

#include "stats/data/datasetfile.h"
#include "stats/app/globals.h"
#include "common/messages/messages.h"
#include "stats/shell/state/shellstate.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace fs = std::filesystem;
using namespace stats;

namespace {

using testsupport::OnNextModal;

// Gives each test an empty working folder and points DataFolder at it. The process id in the name
// keeps test processes that run side by side apart; tests within one process reuse the name, so
// the folder has to go after each of them.
class SavePrompt : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("saveprompt_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        DataFolder = dir_.string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Builds a data set marked as changed, without writing anything to disk. An empty path stands
    // for one that was never saved, which sends a Yes to the file dialog instead of straight to a
    // file.
    std::unique_ptr<tsetup> Changed(const std::string& name, const std::string& path) {
        auto ds = NewDataSet();
        ds->name = name;
        ds->path = path;
        ds->changed = true;
        return ds;
    }
    fs::path dir_;
};

// True means the caller may go on. The pointer check shows that an unchanged data set is neither
// dropped nor replaced.
TEST_F(SavePrompt, NothingToAskForNoDataSetOrAnUnchangedOne) {
    common::trecordingsink sink;
    std::unique_ptr<tsetup> none;
    EXPECT_TRUE(setupbewaren(none));
    auto unchanged = NewDataSet();
    tsetup* kept = unchanged.get();
    EXPECT_TRUE(setupbewaren(unchanged));
    EXPECT_EQ(unchanged.get(), kept);  // left as it was
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SavePrompt, CancelKeepsTheDataSetAndNoDropsIt) {
    common::trecordingsink sink;
    auto ds = Changed("class.tbn", (dir_ / "class.tbn").string());
    tsetup* kept = ds.get();
    sink.answers = {common::mrCancel};
    EXPECT_FALSE(setupbewaren(ds));
    EXPECT_EQ(ds.get(), kept);
    // The mark has to survive a cancel: an unchanged data set raises no question, so the next
    // prompt would pass over the unsaved work.
    EXPECT_TRUE(ds->changed);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "File class.tbn  has changed.\nSave?");
    EXPECT_EQ(sink.messages[0].caption, "Warning");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    EXPECT_EQ(sink.messages[0].buttons, common::mbYesNoCancel);
    EXPECT_FALSE(fs::exists(dir_ / "class.tbn"));

    // Asks again about the same data set, which the cancel above left in place. This time it is
    // dropped and still no file is written.
    sink.answers = {common::mrNo};
    EXPECT_TRUE(setupbewaren(ds));
    EXPECT_EQ(ds, nullptr);
    EXPECT_FALSE(fs::exists(dir_ / "class.tbn"));
}

TEST_F(SavePrompt, YesSavesUnderTheFileNameAndDrops) {
    common::trecordingsink sink;
    const fs::path file = dir_ / "class.tbn";
    auto ds = Changed("class.tbn", file.string());
    sink.answers = {common::mrYes};
    EXPECT_TRUE(setupbewaren(ds));
    EXPECT_EQ(ds, nullptr);
    ASSERT_TRUE(fs::exists(file));
    // Reading the file back shows that it holds a usable data set, not merely that something was
    // created.
    EXPECT_NO_THROW(LoadDataSetFile(file.string()));
    ASSERT_EQ(sink.messages.size(), 2u);  // the question and the save's own report
    EXPECT_NE(sink.messages[1].text.find("is saved on disk"), std::string::npos);
}

TEST_F(SavePrompt, NeverSavedAsksForANameAndCancelInTheDialogKeepsAll) {
    common::trecordingsink sink;
    auto ds = Changed("", "");
    tsetup* kept = ds.get();
    sink.answers = {common::mrYes};
    std::string folder;
    // The handler is set before the call, because the modal dialog holds up setupbewaren until
    // something closes it.
    OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        folder = fd->directory().absolutePath().toStdString();
        fd->reject();
    });
    EXPECT_FALSE(setupbewaren(ds));
    EXPECT_EQ(ds.get(), kept);
    EXPECT_TRUE(ds->changed);
    EXPECT_EQ(fs::path(folder), fs::canonical(dir_));  // the dialog opens in the working folder
    ASSERT_EQ(sink.messages.size(), 1u);
    // With an empty name, the one space before it and the two after it run together into three.
    EXPECT_EQ(sink.messages[0].text, "File   has changed.\nSave?");

    sink.answers = {common::mrYes};
    OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        // The name is given without an extension; the file expected below is fresh.tbn, so saving
        // has to add it.
        fd->selectFile(QString::fromStdString((dir_ / "fresh").string()));
        // QFileDialog declares accept() as protected, QDialog as public. The call goes through the
        // base class and, being virtual, still runs the file dialog's own version.
        static_cast<QDialog*>(fd)->accept();
    });
    EXPECT_TRUE(setupbewaren(ds));
    EXPECT_EQ(ds, nullptr);
    EXPECT_TRUE(fs::exists(dir_ / "fresh.tbn"));
}

// The folder in the path is never created, so the file cannot be written. The answer is then false
// as for a cancel, with the data set and its changed mark kept, and an error follows the question.
TEST_F(SavePrompt, AFailedSaveKeepsTheDataSet) {
    common::trecordingsink sink;
    auto ds = Changed("lost.tbn", (dir_ / "no such folder" / "lost.tbn").string());
    tsetup* kept = ds.get();
    sink.answers = {common::mrYes};
    EXPECT_FALSE(setupbewaren(ds));
    EXPECT_EQ(ds.get(), kept);
    EXPECT_TRUE(ds->changed);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].kind, common::mtError);
}

}  // namespace
