// The reaction-time window opened the user's way (module 5005) and driven through its controls
// on a fixed seed and a stopwatch counter of the test's own: space-bar and mixed runs, false
// starts, the growing circle, deleting, saving, the data table, and the analysis menu with its
// splits, charts and the data grid it opens.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "common/frame/hintset.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/tests/editionswitch.h"
#include "stats/app/settings.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/boxplotform.h"
#include "stats/charts/ui/showallform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/charts/ui/showtaartform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/datasetfile.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/reactiondraw.h"
#include "stats/modules/experiments/ui/anareactform.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/reactieform.h"
#include "stats/modules/experiments/ui/showdataform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

// Drives the reaction-time window through its own buttons, keys and timer slot, then checks its
// model, messages and data sets. Open starts the module modally and hands the live window to a
// test's lambda; Run and Attempt play a game inside it, and windows opened from there are met by
// handlers registered before the click. Time comes from `now`, which Attempt advances by hand, and
// chance from a fixed seed, so a run gives the same scores each time. The profile and the seed are
// global state, set in SetUp and put back in TearDown.
struct ReactionWindow : ::testing::Test {
    common::trecordingsink sink;
    tinstelobject profile;
    fs::path dir;
    // The stopwatch that Open installs reads this through a captured `this`, so a change here is a
    // change in measured time at once.
    int64_t now = 0;  // the stopwatch's counter, in milliseconds

    void SetUp() override {
        // The seed fixes the mix of space-bar and mouse attempts. Tests that need both kinds to
        // occur depend on it, so another seed may upset their counts.
        rtl::SetRandomizeSeedForTests(128);
        // The process id in the name keeps test processes that run side by side out of each
        // other's files.
        dir = fs::temp_directory_path() / ("reaction_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        profile.set_plekbestanden = dir.string();
        CurrentProfile = &profile;
    }
    // CurrentProfile points into this fixture, so it is cleared before the fixture goes. The data
    // table viewer is removed because a test's viewer captures that test's locals by reference.
    void TearDown() override {
        CurrentProfile = nullptr;
        SetDataTableViewer(nullptr);
        rtl::SetRandomizeSeedForTests(std::nullopt);
        fs::remove_all(dir);
    }

    // Starts module 5005 as the menus do, runs the checks on its window and closes it.
    void Open(const std::function<void(TreactieForm&)>& checks) {
        // A fatal assertion in the handler leaves the handler and not the test, so this flag is
        // what shows that the window was found and the checks were called.
        bool ran = false;
        // Registered before startenmodule, because the window lives and closes inside that call.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<TreactieForm*>(m);
            ASSERT_NE(w, nullptr);
            // Lets the events pending from the opening be handled before the window is driven.
            QTest::qWait(1);
            // The second argument is the number of counts per second: with 1000, a step of 250 in
            // `now` is measured as 0.25 s.
            w->StopWatch() = TStopWatch([this] { return now; }, 1000);
            checks(*w);
            // Reached even when an assertion inside `checks` fails, since that returns from
            // `checks` alone; the window is then still closed and the module call can return.
            ran = true;
            w->close();
        });
        ASSERT_TRUE(HasModule(ReactionTimeModuleCode)) << "the tile of 5005 is greyed";
        int code = ReactionTimeModuleCode;
        startenmodule(code);
        EXPECT_TRUE(ran);
    }

    // The delay counted down, then the answer the attempt asks for after `ms`.
    void Attempt(TreactieForm& w, int64_t ms) {
        // Calls the timer's slot directly instead of waiting for real ticks. The limit of 40 turns
        // a stimulus that fails to appear into a failed assertion rather than an endless loop.
        for (int i = 0; i < 40 && !w.Model().stimulus; ++i) w.Timer1Timer();
        ASSERT_TRUE(w.Model().stimulus);
        // The clock moves after the stimulus has appeared and before the answer, so the recorded
        // time is exactly `ms`, whatever the machine's speed.
        now += ms;
        // The model decides which kind of answer this attempt wants. A mouse attempt is answered
        // with the button, which must be showing by then; the other kind with a key sent to the
        // window itself.
        if (w.Model().mouseattempt) {
            ASSERT_TRUE(w.bitbtn1->isVisible());
            w.bitbtn1->click();
        } else {
            QTest::keyClick(&w, Qt::Key_Space);
        }
    }
    // Plays a whole run for one player. Successive attempts take one millisecond longer: 12
    // attempts from 300 give 300, 301, up to 311. The run has to end by itself after the last
    // answer.
    void Run(TreactieForm& w, const char* player, int attempts, int64_t ms = 250) {
        w.ComboBox1->setEditText(QString::fromLatin1(player));
        w.SpinEdit1->setValue(attempts);
        w.OKbtn->click();
        for (int i = 0; i < attempts; ++i) Attempt(w, ms + i);
        ASSERT_FALSE(w.Model().running);
    }
    // Counts exact matches of the whole text, so trailing spaces and line ends in a message
    // matter.
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& m : sink.messages) n += m.text == text;
        return n;
    }
};

// Presses `button` (of the window `from`), expects a modal window of kind W, checks it and
// closes it.
template <class W>
void ExpectOpens(QWidget* from, QAbstractButton* button, const std::function<void(W&)>& checks) {
    // The click returns after the new window has closed, so `seen` can be tested right behind it.
    // W can't be deduced from a lambda, so callers name it.
    bool seen = false;
    testsupport::OnNextModal(
        [&](QWidget* m) {
            auto* w = qobject_cast<W*>(m);
            ASSERT_NE(w, nullptr) << button->text().toStdString();
            seen = true;
            checks(*w);
            w->close();
        },
        from);
    button->click();
    EXPECT_TRUE(seen) << button->text().toStdString();
}

TEST_F(ReactionWindow, TenSpaceBarAttemptsAndAFalseStart) {
    Open([&](TreactieForm& w) {
        EXPECT_EQ(w.windowTitle(), "Simulations");
        // There is nothing to analyse before the first run; the same button must be enabled once
        // the scores are in.
        EXPECT_FALSE(w.BitBtn2->isEnabled());
        w.SpinEdit1->setValue(10);
        w.OKbtn->click();
        EXPECT_FALSE(w.CheckBox1->isEnabled());
        EXPECT_FALSE(w.OKbtn->isEnabled());
        EXPECT_EQ(w.Label1->text(), "Attempt 1");
        // The space bar during the delay: the warning, nothing recorded, a new delay, same attempt.
        w.Timer1Timer();
        // The key goes to the player box rather than to the window, so this also shows that the
        // window catches the space bar while another control receives it.
        QTest::keyClick(w.ComboBox1, Qt::Key_Space);
        EXPECT_EQ(Count("Press the space bar AFTER the appearance of the button!"), 1);
        EXPECT_TRUE(w.Model().scores.empty());
        // The tick made just before the key press must be gone: the new delay counts from zero.
        EXPECT_EQ(w.Model().tickcount, 0);
        EXPECT_TRUE(w.Model().waiting);
        EXPECT_EQ(w.Label1->text(), "Attempt 1");
        EXPECT_TRUE(w.Timer1.isActive());
        for (int i = 0; i < 10; ++i) Attempt(w, 250);
        // Ten answers after the false start give ten scores, so the false start used up no
        // attempt.
        ASSERT_EQ(w.Model().scores.size(), 10u);
        // Exact comparison is possible because 250/1000 is 0.25, which binary floating point holds
        // without rounding.
        EXPECT_EQ(w.Model().scores[0].time, rtl::extended(250) / 1000);
        EXPECT_EQ(Count("Ready with the experiment\n\r"), 1);
        EXPECT_TRUE(w.BitBtn2->isEnabled());
        EXPECT_TRUE(w.OKbtn->isEnabled());
        EXPECT_FALSE(w.Idle.isActive());
        EXPECT_EQ(w.Model().GridText(1, 1), "250.00");
        EXPECT_EQ(w.Model().GridText(1, 3), "10");
        // The corner names the unit of the times, the clock's seconds being elsewhere.
        EXPECT_EQ(w.Model().GridText(0, 0), "ms");
        const QImage grid = w.DrawGrid1->grab().toImage();
        // The cell is shrunk by two pixels on each side to leave its border lines out of the count
        // below.
        const QRect corner = w.DrawGrid1->CellRect(0, 0).adjusted(2, 2, -2, -2);
        // The top left pixel serves as the background colour, and whatever differs from it counts
        // as text. The check therefore depends on no particular font or colour scheme.
        const QColor ground = grid.pixelColor(corner.topLeft());
        int ink = 0;
        for (int x = corner.left(); x <= corner.right(); ++x)
            for (int y = corner.top(); y <= corner.bottom(); ++y) ink += grid.pixelColor(x, y) != ground;
        EXPECT_GT(ink, 5) << "the corner is drawn empty";
        auto ds = w.Model().vertaalexperiment();
        const tvariabele& type = (*ds->variables)[0];
        ASSERT_EQ(type.labels().Count(), 1);
        EXPECT_EQ(type.labels()[0].text, "Space bar");
        // Code 0 is the space bar in a run without mouse attempts; mixed runs use other codes, 1
        // and 3.
        for (const tpersoon& c : *ds->cases) EXPECT_EQ(CaseInteger(type, c), 0);
    });
}

TEST_F(ReactionWindow, MixedRunsOfThreePlayersThenDeleting) {
    Open([&](TreactieForm& w) {
        w.CheckBox2->setChecked(true);
        Run(w, "Ann", 12, 300);
        Run(w, "Bob", 12, 200);
        // The second run's extremes only, the scores of both.
        EXPECT_EQ(w.Model().run.attempts, 12);
        ASSERT_EQ(w.Model().scores.size(), 24u);
        // Differs from the first player in case alone. It must become a third player, and its 2
        // attempts bring the total to 12 + 12 + 2 = 26.
        Run(w, "ann", 2);
        auto ds = w.Model().vertaalexperiment();
        const tvarlist& v = *ds->variables;
        int mouse = 0;
        for (int i = 0; i < ds->cases->Count(); ++i) {
            const int type = CaseInteger(v[0], (*ds->cases)[i]);
            // In a mixed run 1 stands for a space-bar attempt and 3 for a mouse attempt.
            EXPECT_TRUE(type == 1 || type == 3) << type;
            mouse += type == 3;
            // The attempt number runs on over the runs, from 1 to 26, and doesn't start again for
            // a new player.
            EXPECT_EQ(CaseInteger(v[3], (*ds->cases)[i]), i + 1);
        }
        // Both kinds have to occur among the 26 scores, hence the strict bounds on either side.
        EXPECT_GT(mouse, 0);
        EXPECT_LT(mouse, 26);
        ASSERT_EQ(v[2].labels().Count(), 3);
        EXPECT_EQ(LabelText(v[2].labels(), 1), "Ann");
        EXPECT_EQ(LabelText(v[2].labels(), 2), "Bob");
        EXPECT_EQ(LabelText(v[2].labels(), 3), "ann");
        EXPECT_EQ(w.ComboBox1->count(), 3);

        // This button clears the scores of all runs together with the player names, and what
        // depends on scores is disabled again.
        w.SpeedButton1->click();
        EXPECT_TRUE(w.Model().scores.empty());
        for (int col = 1; col <= 2; ++col)
            for (int row = 1; row <= 3; ++row) EXPECT_EQ(w.Model().GridText(col, row), "...");
        EXPECT_EQ(w.ComboBox1->count(), 0);
        EXPECT_EQ(w.Label1->text(), "....");
        EXPECT_FALSE(w.BitBtn2->isEnabled());
        EXPECT_FALSE(w.BitBtn8->isEnabled());
    });
}

TEST_F(ReactionWindow, TheCircleGrowsInsideAndTheDelayResumesOnActivation) {
    Open([&](TreactieForm& w) {
        w.SpinEdit1->setValue(3);
        w.OKbtn->click();
        // Looking at another window stops the delay; coming back lets it count on.
        QEvent off(QEvent::WindowDeactivate);
        // sendEvent delivers at once, so the result can be checked on the next line without a
        // window manager, and the event may live on the stack.
        QApplication::sendEvent(&w, &off);
        EXPECT_FALSE(w.Timer1.isActive());
        QEvent on(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &on);
        EXPECT_TRUE(w.Timer1.isActive());

        for (int i = 0; i < 40 && !w.Model().stimulus; ++i) w.Timer1Timer();
        ASSERT_TRUE(w.Model().stimulus);
        EXPECT_FALSE(w.Timer1.isActive());
        const canvas::tbitmap& picture = w.Picture();
        EXPECT_EQ(picture.Canvas().Pixel(w.Model().x, w.Model().y), ReactionStimulusColour);
        // Two minutes later the circle fills half the smaller side and stays inside.
        w.Model().stimulustime -= 2.0 / 24 / 60;
        // stimulustime is counted in days, so 2.0 / 24 / 60 is two minutes. Moving the start back
        // stands in for waiting, and this call then works out the circle anew.
        w.toonstraal();
        const int half = std::min(picture.Width(), picture.Height()) / 2;
        EXPECT_EQ(w.Model().radius, half);
        // At full size the centre has no freedom along the smaller side. In a picture of 300 by
        // 200 the radius is 100, and y can only be 100 if both bounds are to hold.
        EXPECT_GE(w.Model().x - half, 0);
        EXPECT_LE(w.Model().x + half, picture.Width());
        EXPECT_GE(w.Model().y - half, 0);
        EXPECT_LE(w.Model().y + half, picture.Height());
        // Compares the start only, since the fraction after the seconds depends on the real time
        // that has passed.
        EXPECT_TRUE(w.Panel1->text().startsWith("02:00.")) << w.Panel1->text().toStdString();
        // A click on the drawing area is no answer; one on the panel beside it is.
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton);
        EXPECT_TRUE(w.Model().scores.empty());
        // The point near the corner is given explicitly because the default would be the middle of
        // the panel.
        QTest::mouseClick(w.Panel2, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(w.Model().scores.size(), 1u);
        EXPECT_EQ(w.Label1->text(), "Attempt 2");
    });
}

TEST_F(ReactionWindow, SavingOffersReacNumbersAndReportsAFailure) {
    Open([&](TreactieForm& w) {
        Run(w, "Ann", 3);
        testsupport::OnNextModal([](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->selectedFiles().value(0).endsWith("REAC0001.tbn")) << d->selectedFiles().value(0).toStdString();
            // accept is protected in QFileDialog but public in QDialog, hence the cast; the call
            // is virtual and still runs the file dialog's own version.
            static_cast<QDialog*>(d)->accept();
        });
        EXPECT_TRUE(w.SpeedButton4Click());
        // Reads the file back from the profile's folder, which shows both where it was saved and
        // that it can be opened.
        auto ds = OpenDataSet((dir / "REAC0001.tbn").string());
        ASSERT_NE(ds, nullptr);
        EXPECT_EQ(ds->cases->Count(), 3);
        EXPECT_EQ((*ds->variables)[2].name, "Player ");

        // The run has already left its closing message; without this the count of one below would
        // not hold.
        sink.messages.clear();
        testsupport::OnNextModal([this](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr);
            // The folder "gone" doesn't exist, so the file can't be created there.
            d->selectFile(QString::fromStdString((dir / "gone" / "REAC0009.tbn").string()));
            static_cast<QDialog*>(d)->accept();
        });
        EXPECT_FALSE(w.SpeedButton4Click());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Saving failed ");
    });
}

TEST_F(ReactionWindow, DataAnalysisShowsTheScoresAndGivesTheDataSetBack) {
    Open([&](TreactieForm& w) {
        Run(w, "Ann", 2);
        std::vector<std::string> names;
        // Records the variables of the data set that is current while the viewer runs, then
        // throws, so that the way back is tested on the failing path.
        SetDataTableViewer([&](const std::string&) {
            for (const tvariabele& v : *CurrentDataSet->variables) names.push_back(v.name);
            throw std::runtime_error("the table failed");
        });
        tsetup* before = CurrentDataSet.get();
        w.BitBtn3->click();
        EXPECT_EQ(names, (std::vector<std::string>{"Type", "Time", "Player ", "Number"}));
        // Compares addresses: the very same data set must be current again, not an equal one.
        EXPECT_EQ(CurrentDataSet.get(), before);
        EXPECT_TRUE(w.Timer1.isActive());
    });
}

TEST_F(ReactionWindow, AnalysisMenuOfOnePlayerWithTheSpaceBarOnly) {
    Open([&](TreactieForm& w) {
        Run(w, "Ann", 10);
        tsetup* before = CurrentDataSet.get();
        bool seen = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* menu = qobject_cast<Tanareactform*>(m);
            ASSERT_NE(menu, nullptr);
            seen = true;
            EXPECT_EQ(menu->windowTitle(), "Reaction time");
            // One player and one kind of attempt leave nothing to divide by, so both choices are
            // disabled.
            EXPECT_FALSE(menu->RadioButton2->isEnabled());
            EXPECT_FALSE(menu->RadioButton3->isEnabled());
            EXPECT_FALSE(menu->GroupBox1->isVisibleTo(menu));
            ASSERT_NE(CurrentDataSet, nullptr);
            EXPECT_FALSE(CurrentDataSet->grouped);
            EXPECT_EQ(menu->measured->name, "Time");
            // The descriptive statistics of Time alone, without its variable and divide buttons.
            ExpectOpens<Tbesstaform>(menu, menu->BitBtn1, [](Tbesstaform& b) {
                ASSERT_EQ(b.chosenVariables.size(), 1u);
                EXPECT_EQ(b.chosenVariables[0]->name, "Time");
                EXPECT_FALSE(b.Button1->isVisible());
                EXPECT_FALSE(b.Button2->isVisible());
                EXPECT_FALSE(b.Splitsen1->isVisible());
            });
            // A window that fails: its message, and the scores stay current for the menu.
            tsetup* scores = CurrentDataSet.get();
            // Replaces the show-all window by one that throws; the normal starter is put back
            // right after the click.
            SetShowAllStarter([](tvariabele&) -> Tshowallform* { throw std::runtime_error("no room for show-all"); });
            menu->BitBtn9->click();
            SetShowAllStarter(nullptr);
            EXPECT_EQ(Count("no room for show-all"), 1);
            EXPECT_EQ(CurrentDataSet.get(), scores);
            // Closes the menu. It is modal, so the click that opened it returns only after this.
            menu->BitBtn8->click();
        });
        w.BitBtn2->click();
        EXPECT_TRUE(seen);
        EXPECT_EQ(CurrentDataSet.get(), before);
    });
}

// The older edition's menu reads "Reaction speed" and divides by storing the cases' classes only.
TEST_F(ReactionWindow, TheOlderEditionsMenuReadsReactionSpeedAndKeepsNoClassStatistics) {
    stats::tedition older = editiontest::OlderModelEdition();
    older.reactioncaption = "Reaction speed";
    // Declared before Open, so the edition is in force when the window and its menu are made.
    editiontest::teditionswitch edition(older);
    Open([&](TreactieForm& w) {
        w.CheckBox2->setChecked(true);
        Run(w, "Ann", 4);
        Run(w, "Bob", 4);
        bool seen = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* menu = qobject_cast<Tanareactform*>(m);
            ASSERT_NE(menu, nullptr);
            seen = true;
            EXPECT_EQ(menu->windowTitle(), "Reaction speed");
            tsetup& ds = *CurrentDataSet;
            ASSERT_TRUE(ds.grouped);
            // No choice was clicked: the menu itself divides by player on opening, which gives two
            // classes. They are valid while firststats stays empty.
            EXPECT_EQ(ds.firstclasscount, 2);
            EXPECT_TRUE(ds.firstclassesvalid);
            EXPECT_TRUE(ds.firststats.empty());
            menu->BitBtn8->click();
        });
        w.BitBtn2->click();
        EXPECT_TRUE(seen);
    });
}

TEST_F(ReactionWindow, AnalysisMenuSplitsByPlayerAndKindAndOpensTheChartsAndGrid) {
    Open([&](TreactieForm& w) {
        w.CheckBox2->setChecked(true);
        Run(w, "Ann", 10);
        Run(w, "Bob", 10);
        tsetup* before = CurrentDataSet.get();
        bool seen = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* menu = qobject_cast<Tanareactform*>(m);
            ASSERT_NE(menu, nullptr);
            seen = true;
            EXPECT_TRUE(menu->GroupBox1->isVisibleTo(menu));
            EXPECT_TRUE(menu->RadioButton2->isEnabled());
            EXPECT_TRUE(menu->RadioButton3->isChecked());
            // The reference stays good through the clicks below because the menu regroups this
            // same data set in place.
            tsetup& ds = *CurrentDataSet;
            ASSERT_TRUE(ds.grouped);
            EXPECT_EQ(ds.firstgrouping->variable->name, "Player ");
            EXPECT_EQ(ds.firstclasscount, 2);
            menu->RadioButton2->click();
            ASSERT_TRUE(ds.grouped);
            EXPECT_EQ(ds.firstgrouping->variable->name, "Type");
            EXPECT_EQ(ds.firstclasscount, 2);
            // Only the kinds that occur become classes: mixed runs yield codes 1 and 3, so two
            // titles and none for the plain space bar.
            EXPECT_EQ(ds.firstgrouping->titles, (std::vector<std::string>{"Spacebar mixed", "mouse mixed"}));

            // Bar chart and frequency polygon: one window in its two modes, divided.
            for (QPushButton* b : {menu->BitBtn2, menu->BitBtn3}) {
                const bool bar = b == menu->BitBtn2;
                ExpectOpens<Tshowhistform>(menu, b, [bar](Tshowhistform& h) {
                    EXPECT_EQ(h.IsBarChart(), bar);
                    EXPECT_EQ(h.windowTitle(), bar ? "Bar chart" : "Frequency polygon");
                    EXPECT_EQ(h.HelpContext, bar ? 1550 : 1015);
                    EXPECT_EQ(h.GroupMode(), 1);
                    EXPECT_FALSE(h.Checknormaal->isVisible());
                    EXPECT_FALSE(h.Normaleverdeling1->isVisible());
                    for (QWidget* c : std::initializer_list<QWidget*>{h.Button1, h.Button5, h.BitBtn1})
                        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
                    EXPECT_FALSE(h.Splitsen1->isVisible());
                    EXPECT_FALSE(h.Variabele1->isVisible());
                });
            }

            // The box plot per group, the frequency table, the pie chart and show-all of Time,
            // without their divide buttons.
            ExpectOpens<Tboxplotform>(menu, menu->BitBtn6, [menu](Tboxplotform& p) {
                EXPECT_EQ(p.Variable(), menu->measured);
                EXPECT_FALSE(p.Button5->isVisible());
            });
            ExpectOpens<Tshowfrekform>(menu, menu->BitBtn4, [](Tshowfrekform& f) {
                EXPECT_FALSE(f.Button4->isVisible());
                EXPECT_FALSE(f.Splitsen1->isVisible());
            });
            ExpectOpens<Tshowtaartform>(menu, menu->BitBtn5, [](Tshowtaartform& t) {
                EXPECT_FALSE(t.Button5->isVisible());
                EXPECT_FALSE(t.BitBtn1->isVisible());
            });
            ExpectOpens<Tshowallform>(menu, menu->BitBtn9, [](Tshowallform&) {});

            // The data grid: a column per variable after the numbers, a row per score.
            ExpectOpens<Tshowdataform>(menu, menu->BitBtn7, [](Tshowdataform& d) {
                EXPECT_EQ(d.windowTitle(), "Data experiment");
                EXPECT_EQ(d.size(), QSize(540, 550));
                // One column of numbers plus Type, Time, Player and Number makes 5; a heading row
                // plus 2 times 10 scores makes 21.
                EXPECT_EQ(d.DrawGrid1->ColCount(), 5);
                EXPECT_EQ(d.DrawGrid1->RowCount(), 21);
            });

            menu->RadioButton1->click();
            EXPECT_FALSE(ds.grouped);
            // An undivided set counts as one class, not zero.
            EXPECT_EQ(ds.firstclasscount, 1);
            menu->BitBtn8->click();
        });
        w.BitBtn2->click();
        EXPECT_TRUE(seen);
        EXPECT_EQ(CurrentDataSet.get(), before);
    });
}

TEST_F(ReactionWindow, TheDataGridDrawsArrowsForNumbersTooWideAndCopiesThemWhole) {
    auto ds = NewDataSet();
    auto v = tvariabele::Create("Time", KindReal);
    v->decimals = 2;
    tvariabele& time = ds->variables->Add(std::move(v));
    // The variable is added before the record is laid out, and both come before the first case is
    // made.
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord h;
    h.realvalue = 12345678.25;
    SetCaseValue(*ds, time, AddCase(*ds), h);
    SetCaseValue(*ds, time, AddCase(*ds), h);
    tcurrentdataset current(ds);
    // Declared after `current`, so the form is destroyed first, while its data set is still the
    // current one.
    Tshowdataform form;
    form.prepareform();
    form.show();
    QTest::qWait(1);
    widgets::TDrawGrid& g = *form.DrawGrid1;
    EXPECT_EQ(g.ColCount(), 2);
    EXPECT_EQ(g.RowCount(), 3);
    g.SetColWidth(1, 40);
    // Pixels of the colour across the middle of the cell.
    auto across = [&](int row, QRgb colour) {
        // The shot is taken of the viewport, whose coordinates CellRect uses. Three pixels at each
        // end are skipped, and a pixel counts only if its colour matches exactly.
        const QRect cell = g.CellRect(1, row);
        QImage shot = g.viewport()->grab().toImage();
        int n = 0;
        for (int x = cell.left() + 3; x < cell.right() - 3; ++x) n += shot.pixel(x, cell.top() + cell.height() / 2) == colour;
        return n;
    };
    // Without the focus the current cell shows as selected: the arrow is white on the highlight.
    g.clearFocus();
    // The scan covers the width less 7 pixels, so this bound allows one miss: in a cell 40 wide,
    // 33 pixels are looked at and 32 must match.
    const int inner = g.CellRect(1, 1).width() - 8;
    EXPECT_GE(across(2, qRgb(0, 0, 0)), inner) << "a black line across the cell";
    EXPECT_GE(across(1, qRgb(255, 255, 255)), inner) << "white on the selected cell";
    g.SetColWidth(1, 160);
    // An unbroken line would give about 153 hits at this width, whereas digits cross the middle in
    // a few strokes.
    EXPECT_LT(across(2, qRgb(0, 0, 0)), 40) << "the number in place of the arrow";
    // Ctrl+C copies the selected cells with the numbers whole, also where a narrow column shows
    // the arrow.
    g.SetColWidth(1, 40);
    // Columns 0 to 1 and rows 0 to 2, so the headings and the case numbers are copied too.
    g.SetSelection({0, 0, 1, 2});
    // Emptied first, so that text left from before can't pass for the copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
    bool nottext = false, asnumber = false;
    const std::string value = CaseValueText(CurrentDataSet.get(), &time, &(*CurrentDataSet->cases)[0], nottext, asnumber);
    EXPECT_EQ(codec::FromQString(QGuiApplication::clipboard()->text()),
              "No.\t" + time.name + "\r\n1\t" + value + "\r\n2\t" + value + "\r\n");
    // The expected text comes from the program's own formatter; this checks separately that it
    // holds all the digits.
    EXPECT_NE(value.find("12345678"), std::string::npos) << value;
}

TEST_F(ReactionWindow, HelpInfoAndTheWindowPicture) {
    Open([&](TreactieForm& w) {
        std::vector<int> opened;
        SetLocalHelp([&](int32_t context) {
            opened.push_back(context);
            return true;
        });
        w.infobutton->click();
        EXPECT_EQ(opened, std::vector<int>{1400});
        // The handler refers to the local `opened`, so it is taken away before that goes out of
        // scope.
        SetLocalHelp(nullptr);
        w.inforbutton->click();
        ASSERT_EQ(w.hints->Hints().size(), 5u);
        for (auto* h : w.hints->Hints()) EXPECT_TRUE(h->isVisible());
        ASSERT_EQ(w.hints->Leader()->objectName(), "shintresultaat");
        // A click on the leading hint has to put away all five together.
        QTest::mouseClick(w.hints->Leader(), Qt::LeftButton);
        for (auto* h : w.hints->Hints()) EXPECT_FALSE(h->isVisible());
        // The space bar never presses Info.
        int clicks = 0;
        QObject::connect(w.inforbutton, &QToolButton::clicked, [&] { ++clicks; });
        // A Qt button is normally clicked by the space bar when it gets the key, so the window has
        // to keep the key from it.
        QTest::keyClick(w.inforbutton, Qt::Key_Space);
        EXPECT_EQ(clicks, 0);
        bool pictured = false;
        testsupport::OnNextModal(
            [&](QWidget* m) {
                // The reaction window is modal itself, so the test makes sure that the one found
                // is another.
                pictured = m != &w;
                m->close();
            },
            &w);
        w.BitBtn7->click();
        EXPECT_TRUE(pictured);
    });
}

}  // namespace
}  // namespace stats
