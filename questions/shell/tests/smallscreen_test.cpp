// Quizwright on the 1024 x 768 screen classrooms project at, started the ways a teacher and a
// lesson item start it: the editor on a set, its try-out of the set, and the pupil's player. Each
// window opens whole inside the screen, frame and all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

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

// The temporary folder, the set file and the program's set are fresh for each test, while the
// screen is shared by the suite. A window the test holds in a local variable is destroyed before
// these members, so the set it was given outlives it.
class QuizwrightOnSmallScreen : public ::testing::Test {
protected:
    // Done once, before any test makes a window: ShowStartWindow sizes its form from the primary
    // screen at that moment.
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    // As the program starts.
    void SetUp() override
    {
        questions::StartQuizwrightSide();
        // QuizwrightMain makes this call itself, but Start enters below it, at ShowStartWindow, so
        // the fixture has to make it.
        common::KeepWindowsInsideScreen();
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + "/set.les";
        auto set = questions::tles::CreateNew();
        questions::WriteLesson(*set, path.toStdString());
    }
    // Takes the steps of QuizwrightMain without its event loop. The set goes into a member because
    // the form is built on a reference to that pointer, and the form is returned to the caller.
    std::unique_ptr<QWidget> Start(std::vector<std::string> arguments)
    {
        const auto start = questions::ReadQuizwrightArguments(arguments);
        current = questions::StartLesson(start.setArguments, dir.path().toStdString());
        std::unique_ptr<QWidget> window = questions::ShowStartWindow(start, current);
        // Lets the event loop run briefly, so that pending show and resize events are handled
        // before a caller measures the window.
        QTest::qWait(1);
        return window;
    }
    // An empty string means no fault. The second check uses the frame's rectangle, which counts
    // title bar and borders: with 1024 pixels available from x = 0, a frame 1024 wide passes and
    // one 1025 wide fails.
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
        // The braces end this trace here, so a later failure in the try-out is not labelled
        // "editor" too.
        SCOPED_TRACE("editor");
        ExpectWhole(*editor);
    }
    // The checks in the handler run only if a modal window appears; without this flag a button
    // that opens nothing would pass.
    bool played = false;
    // Set before the click, since the window must be met and closed while click() is still
    // running.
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

// On the screens school laptops give the program (1280 x 720 at 150 %, 1366 x 768), every window
// a teacher and a pupil open: the editor on a set and the dialogs of its buttons, the try-out of
// the set, and the pupil's player. Each opens whole, its buttons inside it.
class QuizwrightOnLaptopScreens : public ::testing::Test {
protected:
    // There is no matching set-up for the suite, because the test itself switches screens in its
    // loop.
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + "/set.les";
        questions::WriteLesson(*questions::tles::CreateNew(), path.toStdString());
    }
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<questions::tles> current;
};

TEST_F(QuizwrightOnLaptopScreens, EveryWindowOpensWhole)
{
    using Editor = questions::Tmaaklessenform;
    // What opens a dialog in front of the editor, by the button's name.
    const std::vector<std::pair<std::string, std::function<QPushButton*(Editor&)>>> dialogs{
        {"Probeer les", [](Editor& e) { return e.Button1; }},
        {"Sleepvraag", [](Editor& e) { return e.Sleepvraag; }},
        {"Invulvraag", [](Editor& e) { return e.Invulvraag; }},
        {"Keuzelijst", [](Editor& e) { return e.Keuzelijst; }},
        {"Andere les", [](Editor& e) { return e.AndereLes; }},
        {"Geluid", [](Editor& e) { return e.Geluid; }},
        {"Afleiders", [](Editor& e) { return e.BitBtn5; }},
        {"MultipleChoice", [](Editor& e) { return e.BitBtn1; }},
    };
    // Misfits are gathered instead of stopping the test, so one run names every window that fails
    // on any of the screens.
    std::vector<std::string> off;
    // The measuring function comes from the screen entry; an empty result adds nothing, and a
    // fault is stored as screen, window and fault.
    auto check = [&](const std::string& screen, const std::string& what, QWidget& w,
                     std::string (*offScreen)(QWidget&)) {
        const std::string o = offScreen(w);
        if (!o.empty()) off.push_back(screen + " " + what + ": " + o);
    };
    for (const testsupport::LaptopScreen& screen : testsupport::LaptopScreens()) {
        // Must come before the start below, which reads the screen's free area when it shows the
        // form.
        screen.use();
        // As the program starts.
        questions::StartQuizwrightSide();
        common::KeepWindowsInsideScreen();
        auto start = [&](std::vector<std::string> arguments) {
            const auto s = questions::ReadQuizwrightArguments(arguments);
            current = questions::StartLesson(s.setArguments, dir.path().toStdString());
            std::unique_ptr<QWidget> window = questions::ShowStartWindow(s, current);
            QTest::qWait(1);
            return window;
        };
        {
            // The block destroys the editor before the player's start replaces the set in current,
            // to which the editor was given a reference.
            std::unique_ptr<QWidget> window = start({path.toStdString()});
            auto* editor = qobject_cast<Editor*>(window.get());
            ASSERT_TRUE(editor);
            check(screen.name, "editor", *editor, screen.off);
            for (const auto& [name, button] : dialogs) {
                bool opened = false;
                testsupport::OnNextModal([&](QWidget* m) {
                    QTest::qWait(1);
                    check(screen.name, name, *m, screen.off);
                    opened = true;
                    m->close();
                });
                button(*editor)->click();
                // An expectation that does not stop the test, so the remaining buttons are still
                // tried.
                EXPECT_TRUE(opened) << name;
            }
            editor->close();
        }
        {
            std::unique_ptr<QWidget> window = start({"PLAY", path.toStdString()});
            ASSERT_TRUE(qobject_cast<questions::Ttoonlessenform*>(window.get()));
            check(screen.name, "player", *window, screen.off);
            window->close();
        }
        // Both windows are gone by now, so the set can be dropped before the next screen is put in
        // use.
        current.reset();
    }
    EXPECT_TRUE(off.empty()) << ::testing::PrintToString(off);
}

}  // namespace
