// The program itself, started with an argument list as a desktop or a lesson book starts it: it
// comes up with its start screen and ends cleanly, with exit code 0, when the session ends it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "lessonbook/author/programstart.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "testsupport/childprogram.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/programicon.h"

namespace {

namespace fs = std::filesystem;

TEST(FolioforgeStart, ComesUpWithABookAndEndsCleanly)
{
    const fs::path dir = fs::temp_directory_path() / ("folioforge_start_" + std::to_string(getpid()));
    fs::create_directories(dir);
    auto book = lessonbook::NewBook();
    book->fileName = book->fullFileName = (dir / "b.lpd").string();
    lessonbook::WriteBook(*book);
    const QStringList cases[] = {{QStringLiteral("b.lpd")}, {QStringLiteral("KELDRO"), QStringLiteral("b.lpd")}, {}};
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const auto r = testsupport::RunChildProgram(FOLIOFORGE_EXE, args, QString::fromStdString(dir.string()), 4000);
        EXPECT_TRUE(r.cameup);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.errors.find("runtime error"), std::string::npos) << r.errors;
        EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    }
    fs::remove_all(dir);
}

// Title bars, the task bar and the window switcher show Folioforge's own icon on every window.
TEST(FolioforgeStart, WindowsCarryTheProgramsOwnIcon)
{
    testsupport::tapplicationkeeper keeper;
    lessonbook::SetUpFolioforgeApplication();
    EXPECT_EQ(testsupport::ProgramIconFault("folioforge"), "");
}

}  // namespace
