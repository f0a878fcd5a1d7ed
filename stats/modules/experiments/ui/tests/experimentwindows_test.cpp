// The coin, overbooking and randomized-response windows opened the user's way (the module
// launcher) and driven through their controls: runs on a fixed seed, the result grids, saving
// with its refusals and failures, the charts under the current data set, and the table and tree.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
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
#include "common/frame/titlepanel.h"
#include "platform/widgets/balloonhint.h"
#include "stats/draw/helptopic.h"
#include "common/messages/messages.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "stats/analysis/twowaytable.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/datasetfile.h"
#include "stats/data/variable.h"
#include "stats/modules/experiments/coinsdraw.h"
#include "stats/modules/experiments/ui/muntenform.h"
#include "stats/modules/experiments/ui/rrform.h"
#include "stats/modules/experiments/ui/shownoshowform.h"
#include "stats/modules/experiments/ui/tests/experimentwindowtest.h"
#include "stats/modules/trees/ui/readonlytabletree.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

// Opens a coin, overbooking or randomized-response window through the module launcher, works its
// controls and closes it with the button the test names. The checks run inside the window's modal
// loop, so a handler for a dialog or an answer to a question has to be queued before the click
// that brings it up. The tests share a fixed random seed, a sink that collects the messages, and a
// profile whose file folder is a temporary one. What a window saves is read back from that folder,
// and data lent to a chart or table is compared with the current set before and after.
struct ExperimentWindows : ::testing::Test {
    // Messages pile up here until a test clears them, so a count covers everything since the last
    // clear. Answers pushed beforehand reply to the questions a window asks.
    common::trecordingsink sink;
    tinstelobject profile;
    fs::path dir;

    void SetUp() override {
        rtl::SetRandomizeSeedForTests(126);
        // The process number keeps test programs that run side by side out of each other's folder.
        // Within one process the path is the same for every test, so TearDown has to empty it
        // again: two tests look for Coin0001.tbn here.
        dir = fs::temp_directory_path() / ("experiments_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        profile.set_plekbestanden = dir.string();
        CurrentProfile = &profile;
    }
    void TearDown() override {
        // The global points at a member of this fixture, so it is let go before the fixture is
        // destroyed.
        CurrentProfile = nullptr;
        // Without this the fixed seed would stay in force for tests of other fixtures in the same
        // program.
        rtl::SetRandomizeSeedForTests(std::nullopt);
        fs::remove_all(dir);
    }

    // The checks are a callback, so a failed ASSERT inside them leaves only that callback; the
    // launcher helper still goes on to click the closing button, and the modal window does not
    // hang.
    template <class W>
    void Open(int code, const std::function<void(W&)>& checks, const std::function<QAbstractButton*(W&)>& close) {
        OpenExperimentWindow<W>(code, checks, close);
    }
    // Matches a part of the text and looks through everything since the last clear, so a hit may
    // come from an earlier step of the test.
    bool Said(const std::string& part) const {
        for (const auto& m : sink.messages)
            if (m.text.find(part) != std::string::npos) return true;
        return false;
    }
    // Accepts the next save dialog with `file` (empty: the name offered), and tells what was offered.
    std::string AcceptSave(const std::string& file = {}) {
        auto offered = std::make_shared<std::string>();
        // The handler runs later, when the dialog opens and AcceptSave has long returned. That is
        // why it holds its own copies of what it needs instead of references to locals.
        testsupport::OnNextModal([offered, file](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr);
            *offered = d->selectedFiles().value(0).toStdString();
            if (!file.empty()) d->selectFile(QString::fromStdString(file));
            // QFileDialog declares accept as protected while QDialog has it public, so the call
            // goes through the base class; being virtual, it still runs the file dialog's version.
            static_cast<QDialog*>(d)->accept();
        });
        return {};
    }
};

// The click on Start does the first experiment by itself, so a click and n steps leave n + 1
// records: Coins(w, 8) after Start gives 9.
void Coins(Tmuntenform& w, int experiments) {
    for (int i = 0; i < experiments; ++i) w.DoPendingSteps();
}

TEST_F(ExperimentWindows, CoinsRunSaveAndRefuseBelowTenExperiments) {
    Open<Tmuntenform>(
        CoinsModuleCode,
        [&](Tmuntenform& w) {
            EXPECT_EQ(w.titel->Title(), "Coins");
            w.SpeedButton2->click();
            w.Startbutton->click();
            // The number of throws is locked while a run goes on, so the experiments of one run
            // have the same size.
            EXPECT_FALSE(w.SpinEdit1->isEnabled());
            Coins(w, 8);
            ASSERT_EQ(w.Model().RecordCount(), 9);
            w.Stopbutton->click();
            // The handler is called directly, not through a click, because its result tells
            // whether something was saved. Nine records is the largest number that is still
            // refused.
            EXPECT_FALSE(w.SpeedButton6Click());
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, "Too few observations, at least 10");
            // The chart has the same lower limit of ten and adds a second message. No dialog
            // handler is queued here, since no window may open.
            w.SpeedButton3->click();
            EXPECT_EQ(sink.messages.size(), 2u);

            // Ten experiments, the last one stopped after its first throw.
            w.Startbutton->click();
            // Start begins anew and drops the nine earlier experiments: 1 from the click and 9
            // steps make 10, not 19.
            Coins(w, 9);
            // Back to Step: the next tick throws the first coin of the eleventh experiment.
            w.SpeedButton0->click();
            // One tick in Step mode is one throw, not a whole experiment. It opens record 11 and
            // leaves it unfinished.
            w.Run().control().Timer1Timer();
            ASSERT_EQ(w.Model().RecordCount(), 11);
            w.Stopbutton->click();
            // The two counters of a record add up to its throws, so a sum of 1 proves that the run
            // stopped after a single coin.
            EXPECT_EQ(w.Model().records.back().c[0] + w.Model().records.back().c[1], 1);
            AcceptSave();
            ASSERT_TRUE(w.SpeedButton6Click());
            EXPECT_TRUE(Said("is saved on disk"));
            auto ds = OpenDataSet((dir / "Coin0001.tbn").string());
            ASSERT_NE(ds, nullptr);
            ASSERT_EQ(ds->variables->Count(), 2);
            EXPECT_EQ((*ds->variables)[0].name, "Heads");
            EXPECT_EQ((*ds->variables)[1].name, "% Heads");
            // The unfinished experiment is saved as well: ten whole ones and the one with a single
            // throw give 11 cases. Cases and records both count from 0, so case 10 belongs to the
            // last record.
            ASSERT_EQ(ds->cases->Count(), 11);
            EXPECT_EQ(CaseInteger((*ds->variables)[0], (*ds->cases)[10]), w.Model().records.back().c[0]);
            EXPECT_EQ(CaseInteger((*ds->variables)[0], (*ds->cases)[3]), w.Model().records[3].c[0]);

            // A folder that is not there: "Saving failed " and no report of a saved file.
            sink.messages.clear();
            // The folder "gone" is never created, so the file cannot be written although the
            // dialog itself is accepted with a valid name.
            AcceptSave((dir / "gone" / "Coin0009.tbn").string());
            EXPECT_FALSE(w.SpeedButton6Click());
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, "Saving failed ");
        },
        [](Tmuntenform& w) { return w.BitBtn1; });
}

TEST_F(ExperimentWindows, CoinResultsShowInTheBarChartAndTableWhileCurrent) {
    Open<Tmuntenform>(
        CoinsModuleCode,
        [&](Tmuntenform& w) {
            w.SpeedButton1->click();
            w.Startbutton->click();
            Coins(w, 11);
            w.Stopbutton->click();
            // Kept as a bare address for comparison: the same object must be current again
            // afterwards, not an equal copy.
            tsetup* before = CurrentDataSet.get();
            bool seen = false;
            // The click on SpeedButton3 does not return until the chart closes, so the lent data
            // set can be inspected only from inside this handler. The flag matters because the
            // checks in here would be skipped without a word if no chart opened.
            testsupport::OnNextModal([&](QWidget* m) {
                auto* chart = qobject_cast<Tshowhistform*>(m);
                ASSERT_NE(chart, nullptr);
                seen = true;
                EXPECT_EQ(chart->windowTitle(), "Bar chart 12 experiments");
                EXPECT_EQ(chart->HelpContext, 1550);
                EXPECT_TRUE(chart->IsBarChart());
                EXPECT_FALSE(chart->Histogram1->menuAction()->isVisible());
                EXPECT_TRUE(chart->Button5->isHidden());
                ASSERT_NE(CurrentDataSet, nullptr);
                EXPECT_EQ((*CurrentDataSet->variables)[0].name, "Heads");
                // One case for each experiment: 1 from Start and 11 steps make the 12 that the
                // window title names too.
                EXPECT_EQ(CurrentDataSet->cases->Count(), 12);
                chart->close();
            });
            w.SpeedButton3->click();
            EXPECT_TRUE(seen);
            EXPECT_EQ(CurrentDataSet.get(), before);
            // Reset, or the flag left by the chart would vouch for a table that never opened.
            seen = false;
            testsupport::OnNextModal([&](QWidget* m) {
                auto* table = qobject_cast<Tshowfrekform*>(m);
                ASSERT_NE(table, nullptr);
                seen = true;
                EXPECT_EQ(table->windowTitle(), "Frequency-table 12 experiments");
                EXPECT_TRUE(table->Button4->isHidden());
                table->close();
            });
            w.SpeedButton5->click();
            EXPECT_TRUE(seen);
            EXPECT_EQ(CurrentDataSet.get(), before);
        },
        [](Tmuntenform& w) { return w.BitBtn1; });
}

TEST_F(ExperimentWindows, CoinGridShowsTheLatestAndTheSpinButtonStepsTheText) {
    Open<Tmuntenform>(
        CoinsModuleCode,
        [&](Tmuntenform& w) {
            EXPECT_EQ(w.SpinEdit1->minimum(), 1) << "an experiment has at least one throw";
            w.SpinEdit1->setValue(10);
            w.SpeedButton2->click();
            w.Startbutton->click();
            Coins(w, 249);
            w.Stopbutton->click();
            // Start and 249 steps make 250 experiments, but below the heading the grid holds 199
            // rows. It keeps the latest, so row 1 shows 250 - 199 + 1 = 52 and row 199 shows 250.
            EXPECT_EQ(w.CellText(1, 0, 1), "52");
            EXPECT_EQ(w.CellText(1, 0, 199), "250");
            // Records count from 0, so experiment 250 is record 249.
            EXPECT_EQ(w.CellText(1, 1, 199), QString::number(w.Model().records[249].c[0]));
            EXPECT_EQ(w.CellText(1, 1, 0), "Heads");
            EXPECT_NE(w.ValueLabels[4]->text(), "....");

            // The step shrinks near 1: 0.9 gains 0.01, 0.99 gains 0.001, and at 0.995 the button
            // changes nothing.
            for (auto [from, to] : {std::pair{"0.9", "0.91"}, std::pair{"0.99", "0.991"}, std::pair{"0.995", "0.995"}}) {
                w.Edit1->setText(QString::fromLatin1(from));
                w.SpinButton3Up->click();
                EXPECT_EQ(w.Edit1->text().toStdString(), to);
            }
            EXPECT_NEAR(double(w.Model().p), 0.995, 1e-12);
            w.Edit1->setText(QStringLiteral("1.7"));
            EXPECT_NEAR(double(w.Model().p), 0.995, 1e-12) << "a probability above 1 is not taken";
        },
        [](Tmuntenform& w) { return w.BitBtn1; });
}

// The window's own rules at the end of an experiment: quartiles from the fourth one on, the
// results' box in the funnel from the fourth one on (the theoretical silver one before), and the
// labels in percentages of the throws.
TEST_F(ExperimentWindows, CoinStatisticsAndTheBoxPlotFollowTheExperiments) {
    Open<Tmuntenform>(
        CoinsModuleCode,
        [&](Tmuntenform& w) {
            w.SpinEdit1->setValue(50);
            w.SpeedButton2->click();
            w.Startbutton->click();
            // Start and two steps finish three experiments, one short of the four that quartiles
            // need.
            Coins(w, 2);
            // Counts the pixels of exactly one colour in the box plot's part of the funnel. Two
            // pixels at each edge are left out so that the frame does not count, and the picture
            // is fetched on each call, so the result follows the latest drawing.
            auto panel = [&](QColor colour) {
                const canvas::TRect p = BoxPlotPanel(w.Views());
                const QImage img = w.FunnelPicture().Image();
                int n = 0;
                for (int y = p.Top + 2; y < p.Bottom - 2; ++y)
                    for (int x = p.Left + 2; x < p.Right - 2; ++x)
                        if (img.pixelColor(x, y) == colour) ++n;
                return n;
            };
            const QColor silver(192, 192, 192), yellow(255, 255, 0);
            EXPECT_EQ(w.Model().finished, 3);
            EXPECT_EQ(w.ValueLabels[4]->text(), "....");
            EXPECT_GT(panel(silver), 100);
            EXPECT_EQ(panel(yellow), 0);
            // The fourth experiment is the turning point: the quartile label gets a value and the
            // yellow box takes the place of the silver one.
            Coins(w, 1);
            EXPECT_NE(w.ValueLabels[4]->text(), "....");
            EXPECT_GT(panel(yellow), 20);
            EXPECT_EQ(panel(silver), 0);
            // Released, the box goes at once.
            w.boxplotbutton->click();
            EXPECT_EQ(panel(yellow) + panel(silver), 0);
            w.Stopbutton->click();
            const QString minimum = w.ValueLabels[2]->text();
            w.RadioButton4->click();
            // With 50 throws one head is 2 percent, so a minimum of 20 heads must read "40.0 %".
            // The count was read before the switch to percentages because the same label shows
            // both.
            EXPECT_EQ(w.ValueLabels[2]->text(), QString::number(minimum.toInt() * 2) + ".0 %");
        },
        [](Tmuntenform& w) { return w.BitBtn1; });
}

TEST_F(ExperimentWindows, TwoCoinsSaveSixVariables) {
    Open<Tmuntenform>(
        CoinsModuleCode,
        [&](Tmuntenform& w) {
            w.RadioButton2->click();
            EXPECT_TRUE(w.boxplotbutton->isHidden());
            EXPECT_EQ(w.Notebook2->currentIndex(), 1);
            w.SpeedButton2->click();
            w.Startbutton->click();
            Coins(w, 9);
            w.Stopbutton->click();
            EXPECT_EQ(w.CellText(2, 0, 10), "10");
            EXPECT_EQ(w.CellText(2, 3, 0), "2 Heads");
            AcceptSave();
            ASSERT_TRUE(w.SpeedButton6Click());
            auto ds = OpenDataSet((dir / "Coin0001.tbn").string());
            ASSERT_NE(ds, nullptr);
            // Two coins give three outcomes, 0, 1 or 2 heads, and each is saved as a count and as
            // a percentage: 3 * 2 = 6.
            ASSERT_EQ(ds->variables->Count(), 6);
            EXPECT_EQ((*ds->variables)[0].name, "0 Head");
            EXPECT_EQ((*ds->variables)[5].name, "% 2 Heads");
        },
        [](Tmuntenform& w) { return w.BitBtn1; });
}

TEST_F(ExperimentWindows, OverbookingFlightsFollowTheSettings) {
    Open<Tshownoshowform>(
        OverbookingModuleCode,
        [&](Tshownoshowform& w) {
            EXPECT_EQ(w.titel->Title(), "Reserve a seat on the plane");
            EXPECT_GE(w.Graph().xmaximum, 50);
            EXPECT_EQ(w.LMDSpinEdit2->maximum(), 99);
            // With this at 0 nobody stays away, which takes chance out of the flights: 100 seats
            // and 4 extra bookings bring 104 passengers every time, 4 too many. Start makes the
            // first flight and five clicks the rest, 6 in all.
            w.LMDSpinEdit2->setValue(0);
            w.LMDSpinEdit1->setValue(4);
            w.Startbutton->click();
            for (int i = 0; i < 5; ++i) w.doorgaanbutton->click();
            EXPECT_EQ(w.Model().flights, 6);
            for (int32_t shows : w.Model().shows) EXPECT_EQ(shows, 104);
            EXPECT_EQ(w.CellText(3, 6), "4");
            w.Stopbutton->click();

            w.LMDSpinEdit2->setValue(20);
            // Without extra bookings no more than 100 passengers can turn up, so nobody is left
            // behind and the loss comes from empty seats alone.
            w.LMDSpinEdit1->setValue(0);
            w.Startbutton->click();
            for (int i = 0; i < 9; ++i) w.doorgaanbutton->click();
            w.Stopbutton->click();
            EXPECT_EQ(w.ValueLabels[1]->text(), "0");
            // The loss and the graph are taken before the amount changes; the run has stopped, so
            // a difference afterwards can come only from recalculating flights already made.
            const QString loss = w.CellText(4, 3);
            const QImage graph = w.GraphPicture().Image();
            w.LMDSpinEdit4->setValue(900);
            const int empty = w.CellText(2, 3).toInt();
            EXPECT_EQ(w.CellText(4, 3), QString::number(empty * 900));
            // A full flight loses 0 at any amount, so the old and new loss can differ only when
            // seats stayed empty. Five empty seats would give 5 * 900 = 4500.
            if (empty > 0) {
                EXPECT_NE(w.CellText(4, 3), loss);
            }
            EXPECT_NE(w.GraphPicture().Image(), graph);
        },
        [](Tshownoshowform& w) { return w.okbtn; });
}

TEST_F(ExperimentWindows, RandomizedResponseRefusesUnusableSettingsAndAsksBeforeSaving) {
    Open<Trrform>(
        RandomizedResponseModuleCode,
        [&](Trrform& w) {
            EXPECT_EQ(w.Model().ExpectedText(1, 1), "35.0");
            EXPECT_EQ(w.Model().ExpectedText(3, 3), "100");
            // The two ends of the range and a text that is no number: each blanks the expected
            // table, and Start, though clicked, begins no run.
            for (const char* bad : {"0", "100", "abc"}) {
                w.Edit1->setText(QString::fromLatin1(bad));
                EXPECT_EQ(w.Model().ExpectedText(1, 1), "") << bad;
                w.Startbutton->click();
                EXPECT_FALSE(w.Run().control().running()) << bad;
            }
            w.Edit1->setText(QStringLiteral("30"));

            // Stopped after the first respondent: counts, no estimate.
            w.Startbutton->click();
            ASSERT_TRUE(w.Run().control().running());
            w.Stopbutton->click();
            EXPECT_EQ(w.Model().RecordCount(), 1);
            EXPECT_EQ(w.CellText(7, 1), "");
            EXPECT_TRUE(w.SpeedButton4->isEnabled());
            // Unlike the coin window, this one refuses fewer than ten records without a message.
            EXPECT_FALSE(w.SpeedButton6Click());
            EXPECT_TRUE(sink.messages.empty()) << "below ten the button does nothing";

            w.SpeedButton2->click();
            w.Startbutton->click();
            // A new run again: the click and nine steps make exactly 10, the smallest number that
            // can be saved, and the earlier respondent is gone.
            for (int i = 0; i < 9; ++i) w.DoPendingSteps();
            w.Stopbutton->click();
            ASSERT_EQ(w.Model().RecordCount(), 10);
            EXPECT_NE(w.CellText(7, 10), "");
            EXPECT_NE(w.ValueLabels[2]->text(), ".....");
            // The question comes before the file dialog, so both the answer and the dialog handler
            // must be waiting before the handler is called.
            sink.answers.push_back(common::mrYes);
            AcceptSave();
            ASSERT_TRUE(w.SpeedButton6Click());
            EXPECT_EQ(sink.messages[0].text, "Simulation finished. Save the results?");
            auto ds = OpenDataSet((dir / "RR0001.tbn").string());
            ASSERT_NE(ds, nullptr);
            ASSERT_EQ(ds->variables->Count(), 8);
            EXPECT_EQ(ds->cases->Count(), 10);
            // After No the save ends before any file dialog, so none is prepared here.
            sink.answers.push_back(common::mrNo);
            EXPECT_FALSE(w.SpeedButton6Click());
        },
        [](Trrform& w) { return w.BitBtn1; });
}

TEST_F(ExperimentWindows, RandomizedResponseLendsItsTableToTheTableAndTree) {
    RegisterReadOnlyTableTree();
    CurrentTable = tvulmat::CreateExample();
    // A copy of the text, not a reference, since the current table is swapped while the window
    // lends its own.
    const std::string before = CurrentTable->rownames[1];
    Open<Trrform>(
        RandomizedResponseModuleCode,
        [&](Trrform& w) {
            bool seen = false;
            testsupport::OnNextModal([&](QWidget* m) {
                seen = true;
                ASSERT_NE(CurrentTable, nullptr);
                EXPECT_EQ(CurrentTable->rownames[1], "Real question");
                EXPECT_EQ(CurrentTable->rownames[2], "Altern. question");
                EXPECT_EQ(CurrentTable->colnames[1], "Yes");
                // The lent table holds the expected percentages, not counts of respondents, and
                // this works before any run. Rows and columns count from 1, and the cells add up
                // to 100.
                EXPECT_NEAR(double(CurrentTable->Cell(2, 1)), 18.0, 1e-9);
                EXPECT_NEAR(double(CurrentTable->GrandTotal()), 100.0, 1e-9);
                static_cast<QDialog*>(m)->reject();
            });
            w.Button1->click();
            EXPECT_TRUE(seen);
        },
        [](Trrform& w) { return w.BitBtn1; });
    ASSERT_NE(CurrentTable, nullptr);
    EXPECT_EQ(CurrentTable->rownames[1], before);
    // The example table is global and would otherwise stay current for later tests.
    CurrentTable.reset();
}

}  // namespace
}  // namespace stats

namespace stats {
namespace {

// The two numbers are the help topic the button must ask for and how many balloons Info opens. The
// three windows are opened one after another, each closed before the next starts.
TEST_F(ExperimentWindows, ToolBarsGiveHelpInfoAndTheWindowPicture) {
    Open<Tmuntenform>(
        CoinsModuleCode, [](Tmuntenform& w) { ExpectExperimentToolBar(w, 1070, 4, w.infobutton); },
        [](Tmuntenform& w) { return w.BitBtn1; });
    Open<Tshownoshowform>(
        OverbookingModuleCode, [](Tshownoshowform& w) { ExpectExperimentToolBar(w, 1420, 4, w.InfoButton); },
        [](Tshownoshowform& w) { return w.okbtn; });
    Open<Trrform>(
        RandomizedResponseModuleCode, [](Trrform& w) { ExpectExperimentToolBar(w, 1410, 3, w.infobutton); },
        [](Trrform& w) { return w.BitBtn1; });
}

}  // namespace
}  // namespace stats
