// Quizwright on a pupil's dark desktop: the desktop's theme hands the program a dark palette before
// its start. The editor on a set, its try-out of the set and the pupil's player then write each
// text of their labels, buttons, fields and trees clearly off the colour behind it, as on a light
// desktop.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "questions/model/questionset.h"
#include "questions/shell/quizwrightstart.h"
#include "questions/ui/maaklessenform.h"
#include "questions/ui/quizwrightside.h"
#include "questions/ui/toonlessenform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/darkdesktop.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/programicon.h"

namespace {

class QuizwrightOnDarkDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = (dir.path() + "/set.les").toStdString();
        questions::WriteLesson(*questions::tles::CreateDefault(), path);
    }
    // The program's start, as it makes it.
    static void SetUpProgram()
    {
        questions::SetUpApplication();
        questions::StartQuizwrightSide();
    }
    std::unique_ptr<QWidget> Start(const std::vector<std::string>& arguments)
    {
        const auto start = questions::ReadQuizwrightArguments(arguments);
        current = questions::StartLesson(start.setArguments, dir.path().toStdString());
        std::unique_ptr<QWidget> window = questions::ShowStartWindow(start, current);
        QTest::qWait(1);
        return window;
    }
    // The editor on the set, then its try-out of the set.
    std::vector<std::string> UnreadableEditorAndTryOut()
    {
        std::unique_ptr<QWidget> window = Start({path});
        auto* editor = qobject_cast<questions::Tmaaklessenform*>(window.get());
        if (!editor) return {"no editor"};
        std::vector<std::string> faults = testsupport::UnreadableTexts(*editor);
        bool played = false;
        testsupport::OnNextModal([&](QWidget* m) {
            played = true;
            for (std::string& f : testsupport::UnreadableTexts(*m)) faults.push_back("try-out " + f);
            m->close();
        });
        editor->Button1->click();
        if (!played) faults.push_back("no try-out");
        editor->close();
        return faults;
    }
    std::vector<std::string> UnreadablePlayer()
    {
        std::unique_ptr<QWidget> window = Start({"PLAY", path});
        if (!qobject_cast<questions::Ttoonlessenform*>(window.get())) return {"no player"};
        std::vector<std::string> faults = testsupport::UnreadableTexts(*window);
        window->close();
        return faults;
    }

    testsupport::tapplicationkeeper keeper;
    QTemporaryDir dir;
    std::string path;
    std::unique_ptr<questions::tles> current;
};

TEST_F(QuizwrightOnDarkDesktop, TheEditorAndItsTryOutOfTheSetRead)
{
    const std::vector<std::string> faults = testsupport::UnreadableOnDarkDesktop(SetUpProgram, [this] { return UnreadableEditorAndTryOut(); });
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(QuizwrightOnDarkDesktop, ThePupilsPlayerReads)
{
    const std::vector<std::string> faults = testsupport::UnreadableOnDarkDesktop(SetUpProgram, [this] { return UnreadablePlayer(); });
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
