// Quizwright on the 1024 x 768 screen classrooms project at, started the ways a teacher and a
// lesson item start it: the editor on a set, its try-out of the set, and the pupil's player. Each
// window opens whole inside the screen, frame and all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "common/frame/onscreen.h"
#include "questions/model/questionset.h"
#include "questions/shell/quizwrightstart.h"
#include "questions/ui/maaklessenform.h"
#include "questions/ui/quizwrightside.h"
#include "questions/ui/toonlessenform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace {

class QuizwrightOnSmallScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    // As the program starts.
    void SetUp() override
    {
        questions::StartQuizwrightSide();
        common::KeepWindowsInsideScreen();
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + "/set.les";
        auto set = questions::tles::CreateNew();
        questions::WriteLesson(*set, path.toStdString());
    }
    std::unique_ptr<QWidget> Start(std::vector<std::string> arguments)
    {
        const auto start = questions::ReadQuizwrightArguments(arguments);
        current = questions::StartLesson(start.setArguments, dir.path().toStdString());
        std::unique_ptr<QWidget> window = questions::ShowStartWindow(start, current);
        QTest::qWait(1);
        return window;
    }
    static void ExpectWhole(const QWidget& w)
    {
        EXPECT_EQ(testsupport::LeastSizeOffScreen(w), "");
        EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<questions::tles> current;
};

TEST_F(QuizwrightOnSmallScreen, TheEditorAndItsTryOutOfTheSet)
{
    std::unique_ptr<QWidget> window = Start({path.toStdString()});
    auto* editor = qobject_cast<questions::Tmaaklessenform*>(window.get());
    ASSERT_TRUE(editor);
    {
        SCOPED_TRACE("editor");
        ExpectWhole(*editor);
    }
    bool played = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* player = qobject_cast<questions::Ttoonlessenform*>(m);
        ASSERT_TRUE(player);
        QTest::qWait(1);
        SCOPED_TRACE("try-out");
        ExpectWhole(*player);
        played = true;
        player->close();
    });
    editor->Button1->click();
    EXPECT_TRUE(played);
    editor->close();
}

TEST_F(QuizwrightOnSmallScreen, ThePupilsPlayer)
{
    std::unique_ptr<QWidget> window = Start({"PLAY", path.toStdString()});
    auto* player = qobject_cast<questions::Ttoonlessenform*>(window.get());
    ASSERT_TRUE(player);
    ExpectWhole(*player);
    player->close();
}

}  // namespace
