// The program itself: started on a set, it comes up with its editor and stays until it is told
// to end, then ends with exit code 0 and a clean sanitizer report.
#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

#include "questions/model/questionset.h"
#include "questions/shell/quizwrightstart.h"
#include "questions/ui/quizwrightside.h"
#include "testsupport/childprogram.h"
#include "testsupport/ui/filechoicetexts.h"
#include "testsupport/ui/programicon.h"

namespace {

TEST(Start, ComesUpOnASetOrTheDefaultAndEndsCleanly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto set = questions::tles::CreateDefault();
    questions::WriteLesson(*set, (dir.path() + "/Begin1.les").toStdString());
    questions::WriteLesson(*set, (dir.path() + "/other.les").toStdString());
    const QStringList cases[] = {{"other.les"}, {}, {"missing.les"}};
    for (const QStringList& args : cases) {
        const auto r = testsupport::RunChildProgram(QUIZWRIGHT_EXE, args, dir.path(), 4000);
        const std::string shown = args.join(' ').toStdString();
        EXPECT_TRUE(r.cameup) << shown << "\n" << r.errors;
        ASSERT_TRUE(r.finished) << shown;
        EXPECT_EQ(r.status, QProcess::NormalExit) << shown;
        EXPECT_EQ(r.exitCode, 0) << shown << "\n" << r.errors;
        EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << shown << "\n" << r.errors;
    }
}

// Title bars, the task bar and the window switcher show Quizwright's own icon on every window.
TEST(Start, WindowsCarryTheProgramsOwnIcon)
{
    testsupport::tapplicationkeeper keeper;
    questions::SetUpApplication();
    EXPECT_EQ(testsupport::ProgramIconFault("quizwright"), "");
}

// The editor's "Open..." shows the file choice in Dutch, as Quizwright's own texts are: no English
// label or button among its Dutch menus.
TEST(Start, ThePlatformsFileChoiceSpeaksDutch)
{
    testsupport::tapplicationkeeper keeper;
    questions::SetUpApplication();
    questions::StartQuizwrightSide();
    std::unique_ptr<questions::tles> current = questions::tles::CreateDefault();
    std::unique_ptr<QWidget> editor = questions::ShowStartWindow({}, current);
    EXPECT_EQ(testsupport::EnglishInFileChoice([&] { editor->findChild<QAction*>(QStringLiteral("Open1"))->trigger(); }), "");
    editor.reset();
}

}  // namespace
