// The Classic mixed-strategy window opened the user's way (module 5030 under the Classic edition,
// and "Explain mixed strategy" of the normal-form window), checked on its text box, its panes,
// its balloons and its font; the worked calculation's cases on the model.
#include "classic/modules/games/ui/mixedform.h"

#include <QApplication>
#include <QFontDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "classic/app/edition.h"
#include "common/frame/hintset.h"
#include "common/frame/picturebox.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/documentnames.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/games/gametree.h"
#include "stats/modules/games/mixed.h"
#include "stats/modules/games/mixedsearch.h"
#include "stats/modules/games/ui/gamesform.h"
#include "stats/modules/games/ui/normalform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace classic {
namespace {

// The edition, the mixed document's name and the current game are shared by the whole process, so
// SetUp clears them before a test and TearDown puts Tabulon's edition back and drops the game and
// the form creator. Without that, a game left by one test would be the start of the next.
struct ClassicMixedWindow : ::testing::Test {
    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        RegisterMixedModule();
        stats::MixedStrategiesName.clear();
        stats::ReplaceCurrentMixedGame(nullptr);
    }
    void TearDown() override {
        stats::ReplaceCurrentMixedGame(nullptr);
        stats::SetMixedFormCreator(nullptr);
        stats::SetEdition(stats::tedition());
    }
    // Opens the window through its module code and runs the checks while it is shown modally. The
    // handler has to be queued before startenmodule, which returns after the window has closed. An
    // ASSERT that fails inside the handler leaves only the handler, so ran stays false and the
    // last EXPECT reports it.
    void Open(const std::function<void(Tmixedform&)>& checks) {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tmixedform*>(m);
            ASSERT_NE(w, nullptr) << "Tabulon's window opened for 5030";
            // A maximized window does not keep a requested size, so it is made normal before the
            // resize; the checks on pane height count on 800.
            w->showNormal();
            w->resize(1200, 800);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            checks(*w);
            ran = true;
            w->OKBtn->click();
        });
        int code = stats::MixedStrategiesModuleCode;
        stats::startenmodule(code);
        EXPECT_TRUE(ran);
    }
};

// Empty parts are kept by split, so the blank line between the two players' calculations has its
// own index and the later ones do not shift.
std::vector<std::string> Lines(const QPlainTextEdit* memo) {
    std::vector<std::string> v;
    for (const QString& s : memo->toPlainText().split('\n')) v.push_back(s.toStdString());
    return v;
}

// A game with player 1's payoffs a (row by row) and player 2's b.
std::unique_ptr<stats::tmixed> Game(std::array<const char*, 4> a, std::array<const char*, 4> b) {
    auto g = stats::tmixed::CreateWithDefaults();
    for (int i = 0; i < 4; ++i) {
        // The four texts run along the rows: i = 2 gives row 1, column 0. The last index is the
        // player, 0 for player 1 and 1 for player 2.
        g->M[size_t(i / 2)][size_t(i % 2)][0].SetText(a[size_t(i)]);
        g->M[size_t(i / 2)][size_t(i % 2)][1].SetText(b[size_t(i)]);
    }
    // Comes after all eight payoffs are in, since the solution is worked out from them.
    g->Compute();
    return g;
}

TEST_F(ClassicMixedWindow, TheDefaultGameWorkedOutInTheTextBox) {
    {
        // A window built without the launcher still has the placeholder text; the inner block
        // destroys it before the modal one opens.
        Tmixedform w;
        EXPECT_EQ(w.Memo1->toPlainText(), "Memo1");
    }
    Open([](Tmixedform& w) {
        EXPECT_EQ(w.windowTitle(), "Mixed games");
        EXPECT_FALSE(w.PaintBox3->isVisible());
        EXPECT_FALSE(w.RichView1->isVisible());
        EXPECT_TRUE(w.Memo1->isVisible());
        EXPECT_EQ(w.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(w.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The payoff picture takes the whole left pane.
        EXPECT_GT(w.PaintBox1->height(), w.height() - 100);
        const std::vector<std::string> lines = Lines(w.Memo1);
        // Eleven lines: four for player 1, a blank one, four for player 2, then the equilibrium
        // and the expected value.
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[0], "With the first player Payoff1(x=0) = " + w.Game().IndifferenceSides(0).first);
        // rfind with position 0 looks at the start of the line only, so 0 means that the line
        // begins with this text.
        EXPECT_EQ(lines[2].rfind("These are equal if ", 0), 0u);
        EXPECT_EQ(lines[3], "This means y = 1/4");
        EXPECT_EQ(lines[4], "");
        EXPECT_EQ(lines[8], "This means x = 1/5");
        EXPECT_EQ(lines[9], "The equilibrium point is (1/5 ; 1/4)");
        EXPECT_EQ(lines[10], "The expected value is ( 6.5 ; 3.4 )");
        for (const std::string& l : lines) EXPECT_EQ(l.find("EP1"), std::string::npos) << l;

        // The font button sets the text box too.
        testsupport::OnNextModal([](QWidget* m) {
            auto* d = qobject_cast<QFontDialog*>(m);
            ASSERT_NE(d, nullptr);
            QFont f(QStringLiteral("Courier"));
            f.setPointSize(17);
            d->setCurrentFont(f);
            d->accept();
        });
        // The dialog's handler is queued first because this click does not return until the font
        // dialog has closed.
        w.SpeedButton3->click();
        EXPECT_EQ(w.Memo1->font().pointSize(), 17);
    });
}

TEST_F(ClassicMixedWindow, InfoShowsThreeBalloonsAndTheSolutionsOneLeads) {
    Open([](Tmixedform& w) {
        w.inforbutton->click();
        ASSERT_NE(w.hints, nullptr);
        widgets::TBalloonHint* general = w.hints->Hint(QStringLiteral("shintalgemeen"));
        widgets::TBalloonHint* formulas = w.hints->Hint(QStringLiteral("shintformules"));
        widgets::TBalloonHint* solutions = w.hints->Hint(QStringLiteral("shintoplossen"));
        ASSERT_TRUE(general && formulas && solutions);
        EXPECT_TRUE(general->isVisible() && formulas->isVisible() && solutions->isVisible());
        // The tip is given in screen coordinates, 50 pixels right and down from the window's own
        // corner.
        EXPECT_EQ(general->TipPosition(), w.mapToGlobal(QPoint(50, 50)));
        EXPECT_TRUE(general->Text().contains("x is the probability of up; (1-x) is the probability of down."));
        EXPECT_TRUE(formulas->BelowLeft());
        EXPECT_EQ(solutions->TipPosition(), w.Memo1->mapToGlobal(w.Memo1->rect().center()));
        EXPECT_TRUE(solutions->Text().startsWith("Calculation of the mixed strategy of player 2"));
        // Closing the formulas balloon closes only that one.
        QTest::mouseClick(formulas, Qt::LeftButton);
        EXPECT_FALSE(formulas->isVisible());
        EXPECT_TRUE(general->isVisible());
        // Info is clicked again to bring the balloons back, so that the click on the solutions
        // balloon is tried with its two companions open.
        w.inforbutton->click();
        QTest::mouseClick(solutions, Qt::LeftButton);
        EXPECT_FALSE(general->isVisible());
        EXPECT_FALSE(formulas->isVisible());
        EXPECT_FALSE(solutions->isVisible());
    });
}

TEST(ClassicWorkedSolution, GamesWithoutAMixedEquilibrium) {
    // No window is needed here, so the test does without the fixture and sets and restores the
    // edition itself.
    stats::SetEdition(ClassicEdition());
    // Player 1 indifferent everywhere: p1 = 0, no y*, no lines 10 and 11.
    auto flat = Game({"1", "1", "1", "1"}, {"9", "1", "2", "4"});
    std::vector<std::string> lines = ClassicWorkedSolutionLines(*flat);
    // Nine lines are left when there is no equilibrium: the two blocks of four and the blank line
    // between them.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[3], "No solution");
    // Player 2 still yields a value: 9x + 2(1 - x) = x + 4(1 - x) gives 10x = 2, so x = 1/5.
    EXPECT_EQ(lines[8], "This means x = 1/5");
    // Player 2's payoffs all 0: every expression "0".
    auto zero = Game({"5", "7", "8", "6"}, {"0", "0", "0", "0"});
    lines = ClassicWorkedSolutionLines(*zero);
    ASSERT_EQ(lines.size(), 9u);
    // Player 1's half does not depend on player 2's zeros: 5y + 7(1 - y) = 8y + 6(1 - y) gives 4y
    // = 1, so y = 1/4.
    EXPECT_EQ(lines[3], "This means y = 1/4");
    EXPECT_EQ(lines[5], "With the second player Payoff2(y=0) = 0");
    EXPECT_EQ(lines[6], "With the second player Payoff2(y=1) = 0");
    EXPECT_EQ(lines[7], "These are equal if 0 = 0");
    // Player 2's text begins with a small letter, unlike player 1's "No solution", and the
    // comparison tells them apart.
    EXPECT_EQ(lines[8], "no solution");
    // y* = 2 lies outside [0, 1].
    auto outside = Game({"1", "2", "0", "0"}, {"9", "1", "2", "4"});
    // From y + 2(1 - y) = 0 comes y = 2. Compute stores that value all the same; it is the worked
    // lines that turn it down for its range.
    ASSERT_TRUE(outside->ystar);
    EXPECT_EQ(ClassicWorkedSolutionLines(*outside)[3], "No solution");
    stats::SetEdition(stats::tedition());
}

TEST_F(ClassicMixedWindow, ExplainMixedStrategyOfTheNormalForm) {
    stats::tinstelobject profile;
    // The global pointer refers to a local object, so it has to be cleared before the test
    // returns.
    stats::CurrentProfile = &profile;
    stats::GamesModule() = stats::tgamesmodule();
    auto t = stats::SimultaneousGameTree({{"3", "0"}, {"5", "1"}}, {{"3", "5"}, {"0", "1"}});
    t->name = "Games 1";
    std::vector<std::unique_ptr<stats::tgamesboom>> v;
    // A vector of unique_ptr cannot be filled from an initializer list, which would have to copy,
    // so the tree is moved in.
    v.push_back(std::move(t));
    stats::GamesModule().set = std::make_unique<stats::tgamesarray>(std::move(v));
    auto* games = new stats::TgamesForm;
    games->resize(1400, 900);
    games->prepareform();
    games->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(games));
    games->Button2->click();
    ASSERT_NE(games->NormalForm(), nullptr);
    bool classic = false;
    std::string memo;
    // The text is copied out while the window is open. Closing m rather than w ends the modal loop
    // even when the window is of another class.
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<Tmixedform*>(m);
        classic = w != nullptr;
        if (w) memo = w->Memo1->toPlainText().toStdString();
        m->close();
    });
    games->NormalForm()->Button1->click();
    EXPECT_TRUE(classic);
    EXPECT_EQ(memo.rfind("With the first player Payoff1(x=0) = ", 0), 0u);
    // The form goes first, while the module and the profile it was opened on are still in place.
    delete games;
    stats::GamesModule() = stats::tgamesmodule();
    stats::CurrentProfile = nullptr;
}

}  // namespace
}  // namespace classic
