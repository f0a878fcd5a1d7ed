// The program itself, started with an argument list as a desktop or a lesson book starts it: it
// comes up with its window and ends cleanly, with exit code 0, when the session ends it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <QAction>

#include "lessonbook/author/starterform.h"
#include "lessonbook/model/book.h"
#include "lessonbook/reader/readermodules.h"
#include "lessonbook/reader/readerstart.h"
#include "lessonbook/model/bookfile.h"
#include "testsupport/childprogram.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/filechoicetexts.h"
#include "testsupport/ui/programicon.h"

namespace {

namespace fs = std::filesystem;

TEST(FoliantoStart, ComesUpWithABookAndEndsCleanly)
{
    const fs::path dir = fs::temp_directory_path() / ("folianto_start_" + std::to_string(getpid()));
    fs::create_directories(dir);
    auto book = lessonbook::NewBook(lessonbook::FoliantoFormat());
    book->fileName = book->fullFileName = (dir / "b.lpd").string();
    lessonbook::WriteBook(*book, lessonbook::FoliantoFormat());
    const QStringList cases[] = {{QStringLiteral("b.lpd")}, {QStringLiteral("KELDRO"), QStringLiteral("b.lpd")}, {}};
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const auto r = testsupport::RunChildProgram(FOLIANTO_EXE, args, QString::fromStdString(dir.string()), 4000);
        EXPECT_TRUE(r.cameup);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.errors.find("runtime error"), std::string::npos) << r.errors;
        EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    }
    fs::remove_all(dir);
}

// Title bars, the task bar and the window switcher show Folianto's own icon on every window,
// though Folioforge's start, and so its icon, is linked in too.
TEST(FoliantoStart, WindowsCarryTheProgramsOwnIcon)
{
    testsupport::tapplicationkeeper keeper;
    lessonbook::SetUpFoliantoApplication();
    EXPECT_EQ(testsupport::ProgramIconFault("folianto"), "");
}

// The pupil's "Open" shows the file choice in Dutch, as the reader's own texts are: no English
// label or button among Dutch menus.
TEST(FoliantoStart, ThePlatformsFileChoiceSpeaksDutch)
{
    testsupport::tapplicationkeeper keeper;
    lessonbook::SetUpFoliantoApplication();
    const fs::path dir = fs::temp_directory_path() / ("folianto_texts_" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        lessonbook::TstarterForm form((dir / "folianto").string(), {}, lessonbook::FoliantoStarter());
        form.programSearchRoots = std::vector<std::string>{};
        form.starteerstekeer();
        EXPECT_EQ(testsupport::EnglishInFileChoice([&] { form.findChild<QAction*>(QStringLiteral("Open1"))->trigger(); }), "");
    }
    fs::remove_all(dir);
}

}  // namespace
