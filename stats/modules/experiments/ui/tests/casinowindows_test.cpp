// The roulette, fruit machine and dice-game windows opened the user's way (the module launcher,
// their tiles enabled) and driven through their controls: bets chosen on the table, 00, the end
// of a game with its message, the design window with its edits, the play's hours across an
// activation, the dice game's steps and labels, and the tool bars.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/ui/bankform.h"
#include "stats/modules/experiments/ui/fruitform.h"
#include "stats/modules/experiments/ui/rouletteform.h"
#include "stats/modules/experiments/ui/speelfruitform.h"
#include "stats/modules/experiments/ui/tests/experimentwindowtest.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

struct CasinoWindows : ::testing::Test {
    common::trecordingsink sink;
    // Settings the window works from; a test that needs others than the defaults changes them
    // before it calls Open.
    tinstelobject profile;

    void SetUp() override {
        // A fixed seed makes the random runs repeatable: the same throws lead to 00, to the ruin
        // of the players or to a win each time.
        rtl::SetRandomizeSeedForTests(132);
        CurrentProfile = &profile;
    }
    // CurrentProfile points into the fixture, so it is cleared before profile is destroyed, and
    // the seed is taken off so that it does not reach tests outside this fixture.
    void TearDown() override {
        CurrentProfile = nullptr;
        rtl::SetRandomizeSeedForTests(std::nullopt);
    }

    // W must be named at the call, since a lambda gives the compiler nothing to deduce it from.
    // The close function picks the button that ends the window, which is okbutton in some windows
    // and OKBtn in others.
    template <class W>
    void Open(int code, const std::function<void(W&)>& checks, const std::function<QAbstractButton*(W&)>& close) {
        OpenExperimentWindow<W>(code, checks, close);
    }
};

// Lets the window lose and regain activation without a window manager. sendEvent delivers at once
// and takes no ownership, so the events can live on the stack and both have been handled on
// return.
void Activate(QWidget& w) {
    QEvent out(QEvent::WindowDeactivate), in(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &out);
    QApplication::sendEvent(&w, &in);
}

// Reads the colour from the palette and not from painted pixels, so a panel's colour can be
// checked before any repaint.
QColor Background(const QWidget* w) { return w->palette().color(QPalette::Window); }

// Grid cell of table number n.
void ClickNumber(Tshowrouletteform& w, int n) { w.DrawGrid2Click((n - 1) / 3, (n - 1) % 3); }

TEST_F(CasinoWindows, RouletteBetsOnTheTableAndTwoZeros) {
    // Has to be set before Open: with false the window shows the 00 panel, while the default
    // profile of the later roulette test leaves it hidden.
    profile.selbol_nul = false;
    Open<Tshowrouletteform>(
        RouletteModuleCode,
        [&](Tshowrouletteform& w) {
            EXPECT_EQ(w.windowTitle(), "Roulette");
            EXPECT_EQ(w.titel->Title(), "Roulette");
            EXPECT_TRUE(w.dubbelnulpanel->isVisible());
            EXPECT_EQ(w.kind[0]->count(), 11);
            EXPECT_EQ(w.kind[0]->itemText(10), "Colour");
            EXPECT_EQ(w.radio[2]->text(), "Player 3");
            EXPECT_NE(w.findChild<QSpinBox*>("SpinEdit20"), nullptr);
            EXPECT_NE(w.findChild<QLabel*>("Label26"), nullptr);

            // Entering a control of a player's row makes that player current.
            QApplication::setActiveWindow(&w);
            // Keyboard focus needs an active window and handled events, hence the activation
            // before and processEvents after. The controls count from 0 and CurrentPlayer from 1,
            // so stake[6] belongs to player 7.
            w.stake[6]->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(w.stake[6]->hasFocus());
            EXPECT_EQ(w.CurrentPlayer(), 7);
            EXPECT_TRUE(w.radio[6]->isChecked());

            // "six" on 35 lies on 31; "four" on 36 on 32.
            w.radio[2]->click();
            // Number 35 is clicked as row 11, column 1. That is the last row and a six needs two,
            // so the bet moves up to rows 10 and 11 and covers 31 to 36.
            w.kind[2]->setCurrentIndex(5);
            ClickNumber(w, 35);
            EXPECT_EQ(w.CurrentPlayer(), 3);
            EXPECT_EQ(w.Model().players[2].anchor, 31);
            EXPECT_EQ(w.CurrentCovered().count(), 6u);
            EXPECT_TRUE(w.CurrentCovered().test(31));
            w.radio[3]->click();
            // Number 36 is row 11, column 2, the corner of the table. A four needs a row below and
            // a column to the right, so it shifts to 32 and covers 32, 33, 35 and 36; 34 lies in
            // column 0 and stays out.
            w.kind[3]->setCurrentIndex(4);
            ClickNumber(w, 36);
            EXPECT_EQ(w.Model().players[3].anchor, 32);
            EXPECT_TRUE(w.CurrentCovered().test(33) && w.CurrentCovered().test(35) && !w.CurrentCovered().test(34));
            w.kind[4]->setCurrentIndex(10);
            ClickNumber(w, 3);
            // Covered takes the player's number from 1, while kind, radio and Model().players are
            // indexed from 0.
            EXPECT_TRUE(w.Model().Covered(5).test(24));
            EXPECT_FALSE(w.Model().Covered(5).test(16));
            EXPECT_TRUE(w.radio[4]->toolTip().startsWith("Colour:"));

            // A run with plenty of assets until 00 comes: "00", its panel lit, every stake taken.
            w.SpinEdit21->setValue(100000);
            // With a stake of 1 a player can lose at most 2000 of the 100000 in the 2000 throws
            // allowed below, so nobody's ruin ends the run before 00 comes.
            w.SpinEdit22->setValue(1);
            w.BitBtn1->click();
            w.Startbutton->click();
            EXPECT_FALSE(w.BitBtn1->isEnabled());
            EXPECT_FALSE(w.assets[0]->isEnabled());
            // The bound keeps the test from hanging if 00 stays away; the assertion after the loop
            // then reports it.
            for (int i = 0; i < 2000 && w.Model().pocket != DoubleZero; ++i) w.doorgaanbutton->click();
            ASSERT_EQ(w.Model().pocket, DoubleZero);
            EXPECT_EQ(w.Label15->text(), "00");
            EXPECT_EQ(Background(w.dubbelnulpanel), QColor(Qt::green));
            EXPECT_EQ(Background(w.nulpanel), QColor(Qt::white));
            // Taken after the window's own throw of 00, so that the next throw, made on the model
            // alone, shows its effect by itself: ten stakes of 1 go to the bank and player 1 loses
            // 1.
            const int64_t bank = w.Model().bank;
            const int64_t before = w.Model().players[0].assets;
            w.Model().Throw(DoubleZero);
            EXPECT_EQ(w.Model().bank, bank + 10);
            EXPECT_EQ(w.Model().players[0].assets, before - 1);
            // That extra throw went past the window, so the label still shows the count from
            // before it, one lower than the model's.
            EXPECT_EQ(w.Label14->text().toInt(), w.Model().throws - 1);
            w.Stopbutton->click();
            EXPECT_TRUE(w.assets[0]->isEnabled());
            EXPECT_TRUE(sink.messages.empty());

            // The bank's bar turns red once the bank has paid out more.
            w.Model().bank = -400;
            // The bank was changed in the model only; showing entry 0, which stands for the bank,
            // brings its bar and label up to date.
            w.toonspeler(0);
            EXPECT_TRUE(w.Shape0->isVisible());
            EXPECT_EQ(Background(w.Shape0), QColor(Qt::red));
            EXPECT_EQ(w.Shape0->width(), 100);
            EXPECT_EQ(w.Label0->text(), "-400");
        },
        [](Tshowrouletteform& w) { return w.okbutton; });
}

// Every player's assets and stake at the largest amount their edits take: each edit shows all
// its digits, the "Stake" caption stands over the stake edits, and the bar begins right of them.
TEST_F(CasinoWindows, RouletteAmountsAtTheirLargestShowEveryDigit) {
    Open<Tshowrouletteform>(
        RouletteModuleCode,
        [&](Tshowrouletteform& w) {
            for (int i = 0; i < RoulettePlayers; ++i) {
                SCOPED_TRACE("player " + std::to_string(i + 1));
                for (QSpinBox* edit : {w.assets[size_t(i)], w.stake[size_t(i)]}) {
                    edit->setValue(edit->maximum());
                    EXPECT_EQ(edit->maximum(), 1000000);
                    // The line edit inside the spin box is measured because its width is the room
                    // left for the digits beside the arrows.
                    const QLineEdit* text = edit->findChild<QLineEdit*>();
                    ASSERT_NE(text, nullptr);
                    EXPECT_LE(text->fontMetrics().horizontalAdvance(edit->text()), text->width())
                        << edit->objectName().toStdString();
                }
                EXPECT_LT(w.assets[size_t(i)]->geometry().right(), w.stake[size_t(i)]->x());
                EXPECT_LT(w.stake[size_t(i)]->geometry().right(), w.bar[size_t(i)]->x());
            }
            QLabel* stakehead = nullptr;
            for (QLabel* l : w.findChildren<QLabel*>())
                if (l->text() == "Stake" && l->parentWidget() == &w) stakehead = l;
            // Only a label placed directly on the window was accepted, so the same word inside a
            // nested box cannot be taken for the caption.
            ASSERT_NE(stakehead, nullptr);
            // Both positions are mapped to the window, as x() alone counts from each widget's own
            // parent.
            EXPECT_EQ(stakehead->mapTo(&w, QPoint()).x(), w.stake[0]->mapTo(&w, QPoint()).x());
        },
        [](Tshowrouletteform& w) { return w.okbutton; });
}

TEST_F(CasinoWindows, RouletteEndsInTheThrowOfTheLastRuinAndOkRefills) {
    Open<Tshowrouletteform>(
        RouletteModuleCode,
        [&](Tshowrouletteform& w) {
            EXPECT_FALSE(w.dubbelnulpanel->isVisible());
            w.wisbutton->click();
            EXPECT_EQ(w.Label14->text(), "...");
            // A player with nothing at Start sits out without a bar.
            w.assets[1]->setValue(0);
            EXPECT_FALSE(w.bar[1]->isVisible());
            w.SpinEdit22->setValue(100000);  // every player stakes all
            w.SpinEdit21->setValue(10);
            w.BitBtn1->click();
            // BitBtn1 has just handed 10 to every player, so player 2 has to be emptied after it
            // and not before.
            w.assets[1]->setValue(0);
            w.SpeedButton2->click();
            // The answer must be waiting before the run starts, because the message comes up
            // inside one of the ticks below.
            sink.answers.push_back(common::mrOk);
            w.Startbutton->click();
            EXPECT_EQ(w.Run().Timer1().interval(), 3);
            int last = 0;
            // The ticks are called directly, so the test does not wait for the clock, and the
            // bound ends the loop should the run never finish.
            for (int i = 0; i < 100000 && w.Run().control().running(); ++i) {
                // OK on the final message sets the count back, so it cannot be read afterwards.
                // The count from before each tick is kept instead: if it was 41 before the last
                // tick, the message must name 42.
                last = w.Model().throws;
                w.Run().control().Timer1Timer();
            }
            ASSERT_FALSE(w.Run().control().running());
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, "The game is finished after  " + std::to_string(last + 1) + "  throws.");
            EXPECT_EQ(sink.messages[0].kind, common::mtInformation);
            // OK refilled everybody and set the bank and the count back.
            EXPECT_EQ(w.Model().bank, 0);
            EXPECT_EQ(w.Label14->text(), "...");
            // Player 2, who started with nothing, is refilled along with the others.
            for (int i = 0; i < RoulettePlayers; ++i) EXPECT_EQ(w.Model().players[size_t(i)].assets, 10);
            EXPECT_TRUE(w.Startbutton->isEnabled());
            EXPECT_TRUE(w.BitBtn1->isEnabled());
            EXPECT_FALSE(w.Run().Timer1().isActive());

            // Activation gives the clock back as the mode has it.
            w.SpinEdit22->setValue(1);
            // High assets against a stake of 1 keep this run going while the activation is tested.
            w.SpinEdit21->setValue(1000);
            w.BitBtn1->click();
            w.SpeedButton1->click();
            w.Startbutton->click();
            // The two events are sent apart here, not through Activate, so that the stopped clock
            // can be seen between them.
            QEvent out(QEvent::WindowDeactivate), in(QEvent::WindowActivate);
            QApplication::sendEvent(&w, &out);
            EXPECT_FALSE(w.Run().Timer1().isActive());
            QApplication::sendEvent(&w, &in);
            EXPECT_TRUE(w.Run().Timer1().isActive());
            EXPECT_EQ(w.Run().Timer1().interval(), 1000);
            w.Stopbutton->click();

            // The message closed by its title bar closes the window as well.
            w.SpinEdit21->setValue(10);
            w.SpinEdit22->setValue(100000);
            w.BitBtn1->click();
            w.SpeedButton2->click();
            // mrCancel is what closing the message by its title bar answers. The count of 2 below
            // includes the message of the first run.
            sink.answers.push_back(common::mrCancel);
            w.Startbutton->click();
            for (int i = 0; i < 100000 && w.Run().control().running(); ++i) w.Run().control().Timer1Timer();
            EXPECT_EQ(sink.messages.size(), 2u);
            EXPECT_FALSE(w.isVisible());
        },
        [](Tshowrouletteform& w) { return w.okbutton; });
}

TEST_F(CasinoWindows, FruitMachineDesignWindowEditsThePlayWindowsMachine) {
    Open<Tspeelfruitform>(
        FruitModuleCode,
        [&](Tspeelfruitform& w) {
            EXPECT_EQ(w.titel->Title(), "Play with the one armed bandit BIG WINNER");
            EXPECT_EQ(w.LabelExpected->text(), " 82.06 %");
            EXPECT_DOUBLE_EQ(w.LeverAngle(), 10);
            bool designed = false;
            // Must be set up before BitBtn1 is clicked: that click opens the design window modally
            // and returns only when it has closed, so these checks run inside it.
            testsupport::OnNextModal(
                [&](QWidget* m) {
                    auto* d = qobject_cast<Tfruitform*>(m);
                    ASSERT_NE(d, nullptr);
                    EXPECT_EQ(d->windowTitle(), " One armed bandit  BIG WINNER");
                    EXPECT_EQ(d->PercentageText(), "82.06%");
                    // The bar's stops on reel 2 from 8 to 0, typed in place.
                    d->DrawGrid1->setFocus();
                    // Cells are given as column and row, with headings in row 0 and column 0.
                    // Column 2, row 2 is therefore reel 2 of the second symbol,
                    // symbols[1]->counts[1].
                    ASSERT_TRUE(d->DrawGrid1->FocusCell(2, 2));
                    d->DrawGrid1->ShowEditor();
                    QLineEdit* e = d->DrawGrid1->InplaceEditor();
                    ASSERT_NE(e, nullptr);
                    e->selectAll();
                    QTest::keyClicks(e, "x0");  // letters do not get in
                    // The x is refused and the 0 replaces the selected 8. The model changes with
                    // the keystroke, without Enter, and the reel's total falls from 22 to 14.
                    EXPECT_EQ(w.Model().symbols[1]->counts[1], 0);
                    EXPECT_EQ(ReelTotals(w.Model().symbols)[1], 14);
                    EXPECT_NE(d->PercentageText(), "82.06%");
                    // Editing is for the stops only.
                    ASSERT_TRUE(d->DrawGrid1->FocusCell(4, 2));
                    // Whether the grid can be edited depends on the focused cell; column 4 lies
                    // past the three reels.
                    EXPECT_FALSE(d->DrawGrid1->HasOption(widgets::goEditing));
                    // A negative payout is taken.
                    ASSERT_TRUE(d->DrawGrid2->FocusCell(3, 1));
                    d->DrawGrid2->ShowEditor();
                    d->DrawGrid2->InplaceEditor()->selectAll();
                    // The minus sign arrives first and alone, so the editor has to let an
                    // unfinished number stand.
                    QTest::keyClicks(d->DrawGrid2->InplaceEditor(), "-5");
                    EXPECT_EQ(w.Model().prizes[0]->payout, -5);
                    designed = true;
                    d->closebtn->click();
                },
                &w);
            w.BitBtn1->click();
            // A failed ASSERT inside the lambda leaves only the lambda; this flag shows that the
            // design checks ran to their end.
            EXPECT_TRUE(designed);
            // The design window edited this window's own model, so the expected percentage here
            // has to follow once it closes.
            EXPECT_NE(w.LabelExpected->text(), " 82.06 %");
            EXPECT_EQ(w.LabelExpected2->text(), w.LabelExpected->text());

            // A reel without stops: no percentage, and Start does nothing.
            for (auto& s : w.Model().symbols) s->counts[0] = 0;
            // The stops were changed in the model directly, so the calculation is asked for by
            // hand. The first reel now totals 0, which leaves no combinations to take a percentage
            // of.
            w.docalculations();
            EXPECT_EQ(w.LabelExpected->text(), "");
            w.Startbutton->click();
            EXPECT_FALSE(w.Run().control().running());
            EXPECT_TRUE(w.BitBtn1->isEnabled());
        },
        [](Tspeelfruitform& w) { return w.okbutton; });
}

TEST_F(CasinoWindows, FruitMachinePlaysKeepTheirHoursAcrossAnActivation) {
    Open<Tspeelfruitform>(
        FruitModuleCode,
        [&](Tspeelfruitform& w) {
            w.SpeedButton2->click();
            w.Startbutton->click();
            EXPECT_FALSE(w.BitBtn1->isEnabled());
            EXPECT_FALSE(w.LMDSpinEdit1->isEnabled());
            EXPECT_EQ(w.Run().Timer1().interval(), 10);
            // Start plays once by itself, so the counter stands at 1 before the first tick.
            EXPECT_EQ(w.Model().counter, 1);  // the first play at once
            while (w.Model().counter < 600) w.Run().control().Timer1Timer();
            EXPECT_EQ(w.Model().HourText(1), QString::number(double(w.Model().hours[1]), 'f', 2).toStdString());
            EXPECT_EQ(w.DrawGrid1->Row(), 1);
            Activate(w);
            // An activation redraws the window but must neither play nor reset: the games and the
            // finished hour are still there.
            EXPECT_EQ(w.Model().counter, 600);
            EXPECT_NE(w.Model().HourText(1), "0.00");
            EXPECT_EQ(w.GroupBox2->title(), "Statistics of  600 games.");
            while (w.Model().counter < 3600) w.Run().control().Timer1Timer();
            EXPECT_EQ(w.DrawGrid1->RowCount(), 11);
            // An hour is 600 plays: the current row was 1 at 600 and is 3600 / 600 = 6 here.
            EXPECT_EQ(w.DrawGrid1->Row(), 6);
            EXPECT_FALSE(w.Timer3.isActive());  // no blinking in Fast mode
            EXPECT_FALSE(w.LabelObserved->text().isEmpty());
            w.Stopbutton->click();
            EXPECT_TRUE(w.BitBtn1->isEnabled());

            // Step mode pulls the lever on Timer2 and plays at its end; a win blinks on Timer3.
            w.SpeedButton0->click();
            w.Startbutton->click();
            EXPECT_TRUE(w.Timer2.isActive());
            EXPECT_EQ(w.Timer2.interval(), 25);
            // In Step mode Start sets the counter back and plays nothing yet; the play waits for
            // the lever.
            EXPECT_EQ(w.Model().counter, 0);
            // Eleven ticks make up one whole pull: the last one stops Timer2, leaves the lever at
            // 0 and makes the play.
            for (int i = 0; i < 11; ++i) w.Timer2Timer();
            EXPECT_FALSE(w.Timer2.isActive());
            EXPECT_EQ(w.Model().counter, 1);
            EXPECT_DOUBLE_EQ(w.LeverAngle(), 0);
            // The outcome depends on the draw, so the blinking is compared with won and not with a
            // fixed value.
            EXPECT_EQ(w.Timer3.isActive(), w.Model().won);
            // The copy keeps the old pixels, as a QImage detaches when it is painted on. toonshow
            // then stands in for one tick of the blinking and must alter the picture.
            const QImage before = w.MachinePicture().Image();
            if (w.Model().won) {
                w.toonshow();
                EXPECT_NE(w.MachinePicture().Image(), before);
            }
            w.Stopbutton->click();
            EXPECT_FALSE(w.Timer3.isActive());
        },
        [](Tspeelfruitform& w) { return w.okbutton; });
}

TEST_F(CasinoWindows, DiceGameStepsThroughTheThreePhases) {
    Open<Tbankform>(
        BankModuleCode,
        [&](Tbankform& w) {
            EXPECT_EQ(w.titel->Title(), "Dice game: Banks");
            EXPECT_EQ(w.windowTitle(), "Simulations");
            EXPECT_EQ(w.ListBox1->count(), 3);
            w.BitBtn2->click();
            // The extra parentheses keep the commas of the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(w.Model().cells, (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
            w.Startbutton->click();
            EXPECT_EQ(w.Label4->text(), "Game 1   Throw");
            EXPECT_EQ(w.ListBox1->currentRow(), 0);
            // Step mode's clock never comes round.
            EXPECT_EQ(w.Run().Timer1().interval(), common::trunprofile::NeverInterval);
            w.doorgaanbutton->click();
            EXPECT_EQ(w.ListBox1->currentRow(), 1);
            w.doorgaanbutton->click();
            const auto& d = w.Model().dice;
            // The model holds the dice from 0, the label shows them from 1: dice 0, 4 and 2 read
            // "Throw:1-5-3".
            EXPECT_EQ(w.Label4->text().toStdString(), "Game 1   Throw:" + std::to_string(d[0] + 1) + "-" +
                                                          std::to_string(d[1] + 1) + "-" + std::to_string(d[2] + 1));
            EXPECT_EQ(w.Model().paid, 3);
            EXPECT_EQ(w.Model().games, 1);
            // Normal and Fast: a tick is a whole game, each paying out 3.
            w.SpeedButton2->click();
            EXPECT_EQ(w.ListBox1->selectedItems().size(), 0);
            EXPECT_EQ(w.Run().Timer1().interval(), 100);
            for (int i = 0; i < 50; ++i) {
                w.Run().control().Timer1Timer();
                // Back in phase 0 after each tick means that no game is left half played between
                // ticks.
                ASSERT_EQ(w.Model().phase, 0);
                ASSERT_EQ(w.Model().paid, 3);
            }
            // The one game stepped through by hand and the 50 ticks.
            EXPECT_EQ(w.Model().games, 51);
            // Money only moves between the bank and the players, so the bank and all balances must
            // add up to 0 however the dice fell.
            int64_t total = w.Model().bank;
            for (int64_t b : w.Model().balance) total += b;
            EXPECT_EQ(total, 0);
            w.Stopbutton->click();
            // Typed characters are swallowed while no run goes.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
            // A widget that does not handle a key ignores it, which would leave the event
            // unaccepted; accepted with no run started means the window swallowed it.
            QApplication::sendEvent(&w, &key);
            EXPECT_TRUE(key.isAccepted());
            EXPECT_FALSE(w.Run().control().running());
        },
        [](Tbankform& w) { return w.OKBtn; });
}

TEST_F(CasinoWindows, ToolBarsGiveHelpInfoAndTheWindowPicture) {
    Open<Tshowrouletteform>(
        RouletteModuleCode, [](Tshowrouletteform& w) { ExpectExperimentToolBar(w, 1440, 5, w.infobutton); },
        [](Tshowrouletteform& w) { return w.okbutton; });
    Open<Tspeelfruitform>(
        FruitModuleCode, [](Tspeelfruitform& w) { ExpectExperimentToolBar(w, 520, 4, w.infobutton); },
        [](Tspeelfruitform& w) { return w.okbutton; });
    Open<Tbankform>(
        BankModuleCode,
        [](Tbankform& w) {
            // The button to test is passed along because this window calls it BitBtn1 where the
            // other two have infobutton.
            ExpectExperimentToolBar(w, 150, 4, w.BitBtn1);
            // A widget has focus only in an active window, and a test platform may not activate
            // it, so the focus is required only when the window is active.
            EXPECT_TRUE(w.BitBtn2->hasFocus() || !w.isActiveWindow());
        },
        [](Tbankform& w) { return w.OKBtn; });
}

}  // namespace
}  // namespace stats
