// Folianto and Folioforge on a pupil's dark desktop: the desktop's theme hands the program a dark
// palette before its start. Folianto's cover page and its reading page on a book with a comment,
// and Folioforge's book window, then write each text of their labels, buttons, fields, text views
// and trees clearly off the colour behind it, as on a light desktop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "common/messages/messages.h"
#include "lessonbook/author/programstart.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/tests/bookwindow.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/reader/readermodules.h"
#include "lessonbook/reader/readerstart.h"
#include "lessonbook/reader/tests/readerbook.h"
#include "lessonbook/ui/lessonbookside.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/darkdesktop.h"
#include "testsupport/ui/programicon.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;

class LessonBookOnDarkDesktop : public ::testing::Test {
protected:
    LessonBookOnDarkDesktop() { fs::create_directories(dir); }
    ~LessonBookOnDarkDesktop() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The window on screen at a classroom size, and what it does not show readably.
    static std::vector<std::string> Unreadable(TstarterForm& form)
    {
        form.setWindowState(Qt::WindowNoState);
        form.resize(1200, 800);
        form.show();
        QApplication::processEvents();
        return testsupport::UnreadableTexts(form);
    }
    static void SetUpFolianto()
    {
        SetUpFoliantoApplication();
        StartLessonbookSide(FoliantoProgram());
    }
    // Folianto started as a desktop starts it, with the arguments, on the light desktop and then on
    // the dark one.
    std::vector<std::string> UnreadableFolianto(const QStringList& arguments)
    {
        return testsupport::UnreadableOnDarkDesktop(SetUpFolianto, [&] {
            TstarterForm form((dir / "folianto").string(), arguments, FoliantoStarter());
            form.programSearchRoots = std::vector<std::string>{};
            form.starteerstekeer();
            return Unreadable(form);
        });
    }

    fs::path dir = fs::temp_directory_path() / ("darkdesktop_test_" + std::to_string(getpid()));
    common::trecordingsink sink;
    testsupport::tapplicationkeeper keeper;
};

TEST_F(LessonBookOnDarkDesktop, FoliantosCoverPageReads)
{
    const std::vector<std::string> faults = UnreadableFolianto({});
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(LessonBookOnDarkDesktop, FoliantosReadingPageReads)
{
    auto book = lessonbook::testing::ReaderBook(FoliantoFormat());
    book->fileName = book->fullFileName = (dir / "b.lpd").string();
    WriteBook(*book, FoliantoFormat());
    const std::vector<std::string> faults = UnreadableFolianto({QString::fromStdString((dir / "b.lpd").string())});
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(LessonBookOnDarkDesktop, FolioforgesBookWindowReads)
{
    auto book = lessonbook::testing::ReaderBook(FolioforgeFormat());
    const std::vector<std::string> faults = testsupport::UnreadableOnDarkDesktop(
        [] {
            SetUpFolioforgeApplication();
            StartLessonbookSide(FolioforgeProgram());
        },
        [&] { return Unreadable(*lessonbook::testing::WindowOnBook(*book, dir / "b.lpd", dir)); });
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
