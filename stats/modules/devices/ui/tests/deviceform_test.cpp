// Modules 5025 and 5029 opened the user's way and driven through their controls' object names:
// the run of the default pool, the refusals, the steps of Normal and Step, the sample view, the
// spinner's disc, its refusals and runs, and the current data set while the windows are open.
#include "stats/modules/devices/ui/deviceform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "common/frame/onscreen.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/data/variable.h"
#include "testsupport/heappeak.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace fs = std::filesystem;

namespace stats {
namespace {

class DeviceWindows : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentProfile = &profile;
        CurrentBallPool.reset();
        CurrentSpinner.reset();
        BallPoolName.clear();
        SpinnerName.clear();
        rtl::SetRandSeed(5025);
        dir = fs::temp_directory_path() / ("deviceform_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        CurrentBallPool.reset();
        CurrentSpinner.reset();
        CurrentDataSet.reset();
        fs::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    void Open(int module, const std::function<void(tdeviceform&)>& drive) {
        SetDeviceClock([this] { return now; });
        bool driven = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<tdeviceform*>(m);
            ASSERT_NE(w, nullptr);
            driven = true;
            drive(*w);
            // The tests edit to check the edits, not to keep them: no save question.
            w->SetDocumentChanged(false);
            w->close();
        });
        int code = module;
        startenmodule(code);
        EXPECT_TRUE(driven);
    }
    // Runs the steps of the run until it stops (at most `limit`).
    static int RunToEnd(tdeviceform& w, int limit = 100000) {
        int steps = 0;
        while (w.Control().running() && steps < limit) {
            w.volgendestap();
            ++steps;
        }
        return steps;
    }
    static std::string Var(tdeviceform&, int i) { return (*CurrentDataSet->variables)[i].name; }
    static bool Has(const QImage& p, QRgb c) {
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (p.pixel(x, y) == c) return true;
        return false;
    }

    int64_t now = 1000000;
    common::trecordingsink sink;
    tinstelobject profile;
    fs::path dir;
};

TEST_F(DeviceWindows, TheDefaultPoolRunsFastAndTheDataSetComesBack) {
    EXPECT_TRUE(HasModule(BallPoolModuleCode));  // the "Ball pool" tile is live
    EXPECT_TRUE(HasModule(SpinnerModuleCode));
    CurrentDataSet = NewDataSet();
    tsetup* before = CurrentDataSet.get();
    Open(BallPoolModuleCode, [&](tdeviceform& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Ball pool");
        EXPECT_EQ(CurrentDataSet, nullptr);
        EXPECT_EQ(w.LMDSpinEdit1->value(), 1);
        EXPECT_EQ(w.LMDSpinEdit2->value(), 10);
        EXPECT_TRUE(w.RadioButton2->isChecked());
        EXPECT_FALSE(w.SpeedButton7->isEnabled());  // nothing to analyse yet
        // The pool is drawn: red, lime and yellow balls, no blue.
        EXPECT_TRUE(Has(w.DevicePicture(), qRgb(255, 0, 0)));
        EXPECT_TRUE(Has(w.DevicePicture(), qRgb(255, 255, 0)));
        EXPECT_FALSE(Has(w.DevicePicture(), qRgb(0, 0, 255)));
        w.SpeedButton6->click();
        w.Startbutton->click();
        ASSERT_TRUE(w.Control().running());
        // Blue (no balls) went behind yellow.
        EXPECT_EQ(w.Pool().colours[2].colour, 3);
        EXPECT_EQ(w.Pool().colours[3].colour, 2);
        EXPECT_EQ(w.DrawGrid1->item(2, 1)->text().toStdString(), "5");
        RunToEnd(w);
        ASSERT_NE(CurrentDataSet, nullptr);
        EXPECT_EQ(CurrentDataSet->previous, before);
        EXPECT_EQ(CurrentDataSet->cases->Count(), 10);
        EXPECT_EQ(Var(w, 0), "Red");
        EXPECT_EQ(Var(w, 1), "Lime");
        EXPECT_EQ(Var(w, 2), "Yellow");
        EXPECT_EQ(Var(w, 3), "Unique");
        EXPECT_EQ(Var(w, 4), "CB1");
        tvariabele& cb1 = (*CurrentDataSet->variables)[4];
        EXPECT_EQ(LabelText(cb1.labels(), 0), "Red");
        EXPECT_EQ(LabelText(cb1.labels(), 1), "Lime");
        EXPECT_EQ(LabelText(cb1.labels(), 2), "Yellow");
        for (int c = 0; c < 10; ++c) {
            const int k = CaseInteger(cb1, (*CurrentDataSet->cases)[c]);
            EXPECT_TRUE(k >= 0 && k <= 2) << k;
        }
        EXPECT_TRUE(w.SpeedButton7->isEnabled());
        EXPECT_EQ(w.DrawGrid4->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "CB1");
    });
    // The previous current data set is back; the pool stays, reordered.
    EXPECT_EQ(CurrentDataSet.get(), before);
    ASSERT_TRUE(CurrentBallPool);
    EXPECT_EQ(CurrentBallPool->colours[3].colour, 2);
    Open(BallPoolModuleCode, [](tdeviceform& w) { EXPECT_EQ(w.DrawGrid1->item(3, 1)->text().toStdString(), "0"); });
}

// A long lesson: the windows hold their results at the cost of the data set and the pictures'
// bookkeeping, not of a grid of items per experiment (it once cost 8.6 KB an experiment), and
// closing gives it back. Over 100 000 experiments: at most 1 KB an experiment in all (the
// random-numbers window's cost), most of it the window's first paint and first experiment (its
// backing store, pictures and caches, about 6 MB); from the 1000th experiment on, at most 64 bytes
// an experiment (the case list and the grid's rows; the case records lie in mapped blocks). After
// closing, 2 MB over what the heap held before the window opened (caches of fonts and pictures
// that the first window fills).
TEST_F(DeviceWindows, MemoryStaysWithTheResultsOverALongRunAndGoesWithTheWindow) {
    if (!testsupport::theappeak::Available()) GTEST_SKIP() << "needs the sanitizer's heap hooks";
    constexpr int Series = 100000, Settled = 1000;
    for (int module : {BallPoolModuleCode, SpinnerModuleCode}) {
        testsupport::theappeak heap;
        long long opened = 0, run = 0, settled = 0, late = 0;
        Open(module, [&](tdeviceform& w) {
            opened = heap.Held();
            w.LMDSpinEdit2->setValue(Series);
            w.SpeedButton6->click();
            w.Startbutton->click();
            ASSERT_TRUE(w.Control().running());
            // The steps as the clock gives them, the window's events handled between them as a
            // running program does.
            for (int steps = 0; w.Control().running() && steps < 2 * Series + 10; ++steps) {
                w.volgendestap();
                if (steps % 100 == 0) QApplication::processEvents();
                if (settled == 0 && w.Run().Cases() == Settled) {
                    QApplication::processEvents();
                    settled = heap.Held();
                }
            }
            ASSERT_EQ(w.Run().Cases(), Series);
            QTest::qWait(1);  // the grid paints its rows
            run = heap.Held() - opened;
            late = heap.Held() - settled;
        });
        const long long closed = heap.Held();
        EXPECT_LT(run, 1024LL * Series) << "module " << module << ": " << run / Series << " bytes per experiment";
        EXPECT_LT(late, 64LL * (Series - Settled))
            << "module " << module << ": " << late / (Series - Settled) << " bytes per experiment after the first "
            << Settled;
        EXPECT_LT(closed, 2000000LL) << "module " << module << " kept " << closed << " bytes after closing";
    }
}

// The set-up is the window's document: New, Open and Close ask before an edited one goes (Cancel
// keeps it and opens no file dialog, No goes on), and Yes saves it through the window's Save.
TEST_F(DeviceWindows, AnEditedSetUpIsNotDroppedWithoutTheQuestion) {
    for (int module : {BallPoolModuleCode, SpinnerModuleCode}) {
        SCOPED_TRACE("module " + std::to_string(module));
        const std::string saved = Path(module == BallPoolModuleCode ? "kept.ball" : "kept.spin");
        int count = -1, dialogs = 0;
        bool closed = false;
        Open(module, [&](tdeviceform& w) {
            EXPECT_FALSE(w.DocumentChanged());
            w.PageControl1->setCurrentIndex(0);
            // A count typed for the first colour, in the grid's own editor.
            const QRect cell = w.DrawGrid1->visualRect(w.DrawGrid1->model()->index(0, 1));
            QTest::mouseClick(w.DrawGrid1->viewport(), Qt::LeftButton, {}, cell.center());
            ASSERT_TRUE(w.LMDSpinEdit3->isVisible());
            count = w.Pool().colours[0].count + 3;
            w.LMDSpinEdit3->setValue(count);
            EXPECT_TRUE(w.DocumentChanged());

            testsupport::OnNextModal([&](QWidget* m) {
                ++dialogs;
                static_cast<QDialog*>(m)->reject();
            }, &w);
            sink.messages.clear();
            for (QToolButton* b : {w.SpeedButton5, w.SpeedButton4, w.OKBtn}) {  // Open, New, Close
                sink.answers = {common::mrCancel};
                b->click();
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(w.Pool().colours[0].count, count) << b->objectName().toStdString();
            }
            EXPECT_EQ(dialogs, 0);
            // No lets Open go on to its file dialog (turned down here): the set-up stays, changed.
            sink.answers = {common::mrNo};
            w.SpeedButton5->click();
            EXPECT_EQ(dialogs, 1);
            EXPECT_TRUE(w.DocumentChanged());
            ASSERT_EQ(sink.messages.size(), 4u);
            for (const auto& m : sink.messages) EXPECT_EQ(m.text, "Save changes?");
            // Yes saves through Save, then the window closes.
            testsupport::ChooseFileOnNextModal(saved);
            sink.answers = {common::mrYes};
            w.OKBtn->click();
            closed = !w.isVisible();
        });
        EXPECT_TRUE(closed);
        std::unique_ptr<tball> back;
        if (module == BallPoolModuleCode)
            back = tball::LoadBallPoolFile(saved);
        else
            back = tspinner::LoadSpinnerFile(saved);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->colours[0].count, count);
    }
}

TEST_F(DeviceWindows, ClosingMidRunGivesTheDataSetBack) {
    CurrentDataSet = NewDataSet();
    tsetup* before = CurrentDataSet.get();
    for (int module : {BallPoolModuleCode, SpinnerModuleCode})
        Open(module, [&](tdeviceform& w) {
            w.Startbutton->click();
            w.volgendestap();
            ASSERT_TRUE(w.Control().running());
            EXPECT_NE(CurrentDataSet.get(), before);
        });
    EXPECT_EQ(CurrentDataSet.get(), before);
}

// Step is the speed button of the mode a window opens in; pressed before any Start it begins no
// run and draws nothing, and Start then runs as ever.
TEST_F(DeviceWindows, StepBeforeStartDrawsNothingAndStartRunsAfterwards) {
    for (int module : {BallPoolModuleCode, SpinnerModuleCode})
        Open(module, [&](tdeviceform& w) {
            SCOPED_TRACE(module);
            auto* step = w.findChild<QToolButton*>("SpeedButton0");
            ASSERT_NE(step, nullptr);
            step->click();
            step->click();
            EXPECT_FALSE(w.Control().running());
            EXPECT_EQ(CurrentDataSet, nullptr);
            w.Startbutton->click();
            ASSERT_TRUE(w.Control().running());
            step->click();
            ASSERT_NE(CurrentDataSet, nullptr);
            EXPECT_GE(CurrentDataSet->cases->Count(), 1);
        });
}

TEST_F(DeviceWindows, DrawingWithoutReplacementNeedsBallsEnough) {
    Open(BallPoolModuleCode, [&](tdeviceform& w) {
        w.LMDSpinEdit1->setValue(11);
        w.Startbutton->click();
        EXPECT_FALSE(w.Control().running());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Too few balls in bowl");
        w.RadioButton1->click();
        w.SpeedButton6->click();
        w.Startbutton->click();
        EXPECT_TRUE(w.Control().running());
        RunToEnd(w);
        EXPECT_EQ(CurrentDataSet->cases->Count(), 10);
        // Ten balls at a time without replacement: every ball once in each experiment.
        w.RadioButton2->click();
        w.LMDSpinEdit1->setValue(10);
        w.Startbutton->click();
        for (int e = 0; e < 10 && w.Control().running(); ++e) {
            w.volgendestap();
            if (!w.Control().running()) break;
            const auto& d = w.Run().drawnballs;
            EXPECT_EQ(std::set<int>(d.begin(), d.begin() + 10).size(), 10u);
        }
        // A pool without balls (as after New) does not start, with replacement too.
        sink.messages.clear();
        w.Control().stopsimuleren();
        // The edited set-up is dropped after the question.
        sink.answers = {common::mrNo};
        w.SpeedButton4->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Save changes?");
        EXPECT_FALSE(w.DocumentChanged());
        sink.messages.clear();
        EXPECT_EQ(w.Pool().totalballs, 0);
        w.RadioButton1->click();
        w.LMDSpinEdit1->setValue(1);
        w.Startbutton->click();
        EXPECT_FALSE(w.Control().running());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Too few balls in bowl");
    });
}

// Balls (or spins) at a time up to the edit's largest: an experiment of more than one case of the
// results holds is refused with the largest number that fits, the previous results kept; that
// many run. Colour balls are labels beside three colour counts, a uniform spinner's outcomes reals
// beside four real summaries.
TEST_F(DeviceWindows, MoreBallsAtATimeThanACaseHoldsAreRefusedWithTheLargestThatFits) {
    struct tcase {
        int module;
        int page;
        const char* refusal;
        int most;
    };
    for (const tcase& c : {tcase{BallPoolModuleCode, 0, "Too many balls at a time, maximum 12495", 12495},
                           tcase{SpinnerModuleCode, SpinnerDistributions, "Too many spins at a time, maximum 4995", 4995}}) {
        SCOPED_TRACE(c.module);
        Open(c.module, [&](tdeviceform& w) {
            w.PageControl1->setCurrentIndex(c.page);
            if (c.module == BallPoolModuleCode) w.RadioButton1->click();  // with replacement
            w.SpeedButton6->click();
            w.LMDSpinEdit2->setValue(2);
            w.Startbutton->click();
            RunToEnd(w);
            ASSERT_NE(CurrentDataSet, nullptr);
            sink.messages.clear();

            // A changed number of balls closes the results of the last run; the refused Start
            // changes nothing more.
            w.LMDSpinEdit1->setValue(w.LMDSpinEdit1->maximum());
            EXPECT_EQ(w.LMDSpinEdit1->value(), LargestBallsAtATime);
            const tsetup* before = CurrentDataSet.get();
            w.Startbutton->click();
            EXPECT_FALSE(w.Control().running());
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, c.refusal);
            EXPECT_EQ(CurrentDataSet.get(), before);
            EXPECT_TRUE(w.Startbutton->isEnabled());

            w.LMDSpinEdit1->setValue(c.most);
            w.Startbutton->click();
            ASSERT_TRUE(w.Control().running());
            w.volgendestap();
            EXPECT_GE(CurrentDataSet->cases->Count(), 1);
            EXPECT_EQ(CurrentDataSet->variables->Count(), w.Run().firstballvariable + c.most);
            w.Control().stopsimuleren();
        });
    }
}

TEST_F(DeviceWindows, NormalPacesTheBallsAndStepRevealsThemOneByOne) {
    Open(BallPoolModuleCode, [&](tdeviceform& w) {
        w.LMDSpinEdit1->setValue(5);
        w.SpeedButton2->click();
        w.Startbutton->click();
        ASSERT_TRUE(w.Control().running());
        EXPECT_EQ(w.Run().Cases(), 1);
        EXPECT_EQ(w.Control().speedmode(), common::ModeNormal);
        // One experiment: the step that draws it, then one step per ball.
        int steps = 1;
        while (w.Run().Cases() == 1 && steps < 20) {
            w.volgendestap();
            ++steps;
        }
        EXPECT_EQ(steps, 7);  // the seventh step drew the second experiment
        EXPECT_EQ(w.RunBarInterval(), 100);
        w.Control().stopsimuleren();

        // Step mode, three balls: the row's balls come one by one, the summaries count them.
        w.LMDSpinEdit1->setValue(3);
        w.LMDRadioGroup2->button(ColourHowOften)->click();
        w.SpeedButton0->click();
        w.Startbutton->click();
        w.volgendestap();
        ASSERT_EQ(w.Run().Cases(), 1);
        auto balls = [&] {
            int shown = 0;
            for (int c = 0; c < 3; ++c)
                if (w.DrawGrid4->model()->index(0, 1 + w.Run().summarycolumns + c).data(Qt::DecorationRole).isValid()) ++shown;
            return shown;
        };
        auto counted = [&] {
            int n = 0;
            for (int c = 0; c < w.Run().summarycolumns; ++c) n += w.DrawGrid4->model()->index(0, 1 + c).data().toString().toInt();
            return n;
        };
        EXPECT_EQ(balls(), 0);
        EXPECT_EQ(counted(), 0);
        for (int k = 1; k <= 3; ++k) {
            w.volgendestap();
            EXPECT_EQ(balls(), k);
            EXPECT_EQ(counted(), k);
        }
        EXPECT_EQ(w.DrawGrid4->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Red");
    });
}

TEST_F(DeviceWindows, TheSampleViewTurnsIntoAHistogramAtFifty) {
    Open(BallPoolModuleCode, [&](tdeviceform& w) {
        w.LMDSpinEdit2->setValue(50);
        w.LMDRadioGroup2->button(ColourUnique)->click();
        w.SpeedButton6->click();
        w.Startbutton->click();
        for (int i = 1; i < 49; ++i) w.volgendestap();
        EXPECT_EQ(w.Run().Cases(), 49);
        EXPECT_FALSE(w.SampleView().histogram);
        EXPECT_FALSE(w.CheckBox1->isVisibleTo(&w));
        w.volgendestap();
        EXPECT_EQ(w.Run().Cases(), 50);
        EXPECT_TRUE(w.SampleView().histogram);
        EXPECT_TRUE(w.CheckBox1->isVisibleTo(&w));
        EXPECT_EQ(w.SampleView().top, CountAxisTop(50));  // one ball: every experiment one colour
        w.CheckBox1->click();
        EXPECT_EQ(w.SampleView().barlabels, std::vector<std::string>{"100.0%"});
    });
}

TEST_F(DeviceWindows, TheSpinnerDiscAndItsOutcomes) {
    Open(SpinnerModuleCode, [&](tdeviceform& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Spinner");
        // Red 108, lime 72, yellow 180 degrees clockwise from 12 o'clock.
        const QImage& p = w.DevicePicture();
        const int cx = p.width() / 2, cy = p.height() / 2, r = std::min(p.width(), p.height()) / 2 - 20;
        auto at = [&](double degrees) {
            const double t = (90 - degrees) * M_PI / 180;
            return p.pixel(cx + int(0.8 * r * std::cos(t)), cy - int(0.8 * r * std::sin(t)));
        };
        EXPECT_EQ(at(54), qRgb(255, 0, 0));
        EXPECT_EQ(at(105), qRgb(255, 0, 0));
        EXPECT_EQ(at(111), qRgb(0, 255, 0));
        EXPECT_EQ(at(177), qRgb(0, 255, 0));
        EXPECT_EQ(at(183), qRgb(255, 255, 0));
        EXPECT_EQ(at(357), qRgb(255, 255, 0));

        w.PageControl1->setCurrentIndex(SpinnerDistributions);
        w.ComboBox2->setCurrentIndex(DistNormal);
        w.Editmu->setText("100");
        w.Edits->setText("15");
        const std::vector<std::string> normal{"55", "70", "77.5", "85", "92.5", "100", "107.5", "115", "122.5", "130", "145"};
        EXPECT_EQ(w.DiscLabels(), normal);
        w.SpeedButton6->click();
        w.LMDSpinEdit2->setValue(3);
        w.Startbutton->click();
        RunToEnd(w);
        tvariabele& nb1 = (*CurrentDataSet->variables)[CurrentDataSet->variables->Count() - 1];
        EXPECT_EQ(nb1.name, "NB1");
        EXPECT_EQ(nb1.decimals, 2);

        // Unsound inputs: Start does nothing, and says nothing.
        w.ComboBox2->setCurrentIndex(DistUniform);
        EXPECT_EQ(w.RVSpinEdittot->maximum(), 1e11);
        EXPECT_EQ(w.RVSpinEdittot->minimum(), -1e11);
        EXPECT_EQ(w.RVSpinEdittot->singleStep(), 1);
        w.RVSpinEditvan->setValue(2);
        w.RVSpinEdittot->setValue(2);
        w.Startbutton->click();
        EXPECT_FALSE(w.Control().running());
        w.ComboBox2->setCurrentIndex(DistBernoulli);
        w.Editp->setText("1.5");
        w.Startbutton->click();
        EXPECT_FALSE(w.Control().running());
        EXPECT_TRUE(sink.messages.empty());

        // Fast, five spins, a hundred series: no waiting, the run stops at 100 cases.
        w.Editp->setText("0.3");
        w.LMDSpinEdit1->setValue(5);
        w.LMDSpinEdit2->setValue(100);
        w.Startbutton->click();
        ASSERT_TRUE(w.Control().running());
        const int steps = RunToEnd(w);
        EXPECT_EQ(CurrentDataSet->cases->Count(), 100);
        EXPECT_EQ(steps, 99);
        EXPECT_FALSE(w.Animating());

        // A disc without sectors (as after New) gives no outcome: Start does nothing.
        w.PageControl1->setCurrentIndex(SpinnerColours);
        sink.messages.clear();
        sink.answers = {common::mrNo};
        w.SpeedButton4->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Save changes?");
        sink.messages.clear();
        EXPECT_EQ(w.Pool().totalballs, 0);
        w.Startbutton->click();
        EXPECT_FALSE(w.Control().running());
        EXPECT_TRUE(sink.messages.empty());
    });
    EXPECT_FALSE(CurrentSpinner);  // the spinner goes with its window
}

TEST_F(DeviceWindows, TheSpinnerAnimatesAfterRecordingAndServesNextAfterwards) {
    Open(SpinnerModuleCode, [&](tdeviceform& w) {
        w.LMDSpinEdit1->setValue(2);
        w.Startbutton->click();  // Step mode: the first Next makes the first experiment
        w.volgendestap();
        ASSERT_EQ(w.Run().Cases(), 1);  // recorded before it is shown
        EXPECT_TRUE(w.Animating());
        EXPECT_EQ(w.Revealed(), 0);
        w.volgendestap();  // held until the animation ends
        EXPECT_EQ(w.Run().Cases(), 1);
        w.Control().Timer1Timer();  // the clock waits for the animation: nothing more is held
        EXPECT_EQ(w.Run().Cases(), 1);
        for (int i = 0; i < 1000 && w.Run().Cases() == 1; ++i) {
            now += 16;
            w.AnimationFrame();
        }
        // The held Next made the second experiment, which animates in its turn.
        EXPECT_EQ(w.Run().Cases(), 2);
        EXPECT_TRUE(w.Animating());
        for (int i = 0; i < 1000 && w.Animating(); ++i) {
            now += 16;
            w.AnimationFrame();
        }
        EXPECT_EQ(w.Run().Cases(), 2);  // one Next, one experiment
        w.volgendestap();
        EXPECT_TRUE(w.Animating());
        // Stop acts at once.
        w.stopbutton->click();
        EXPECT_FALSE(w.Animating());
        EXPECT_FALSE(w.Control().running());
        EXPECT_EQ(w.Revealed(), 3);
    });
}

TEST_F(DeviceWindows, TheAnalysisWindowsOpenOnTheResults) {
    Open(BallPoolModuleCode, [&](tdeviceform& w) {
        w.LMDSpinEdit1->setValue(2);
        w.SpeedButton6->click();
        w.Startbutton->click();
        RunToEnd(w);
        tsetup* results = CurrentDataSet.get();
        ASSERT_NE(results, nullptr);
        for (QToolButton* b : {w.SpeedButton7, w.BitBtn15}) {
            bool shown = false;
            QWidget* opened = nullptr;
            testsupport::OnNextModal([&](QWidget* m) {
                shown = true;
                opened = m;
                m->close();
            }, &w);
            b->click();
            EXPECT_TRUE(shown) << b->objectName().toStdString();
            EXPECT_NE(opened, &w);
            // The results are current again, whole.
            EXPECT_EQ(CurrentDataSet.get(), results);
            EXPECT_EQ(CurrentDataSet->variables->Count(), 6);
            EXPECT_EQ(CurrentDataSet->cases->Count(), 10);
        }
    });
}

TEST_F(DeviceWindows, FilesOpenAndRefused) {
    tball numbers;
    numbers.colourmode = false;
    numbers.valuelines = {"1 2 3"};
    numbers.SaveBallPool(Path("n.ball"));
    std::ofstream(Path("bad.ball")) << "xx";
    BallPoolName = Path("n.ball");
    Open(BallPoolModuleCode, [&](tdeviceform& w) {
        EXPECT_EQ(w.PageControl1->currentIndex(), 1);
        EXPECT_EQ(w.Memo1->toPlainText().toStdString(), "1 2 3");
        EXPECT_FALSE(w.OpenFile(Path("bad.ball")));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "The file " + Path("bad.ball") + " cannot be read");
        EXPECT_EQ(w.Memo1->toPlainText().toStdString(), "1 2 3");  // the set-up stays
        sink.messages.clear();
        EXPECT_FALSE(w.SaveFile(Path("no folder/x.ball")));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Saving failed ");
        w.LMDSpinEdit2->setValue(33);
        EXPECT_TRUE(w.SaveFile(Path("m.ball")));
        EXPECT_TRUE(w.OpenFile(Path("m.ball")));
        EXPECT_EQ(w.LMDSpinEdit2->value(), 33);
    });
}

// The edits' largest balls at a time and series are the files' largest too: a file at them opens
// in little time and memory, one beyond them (which once sized the result table first) is refused
// with the program's message and the set-up shown stays. The same holds for the spinner.
TEST_F(DeviceWindows, BallsAtATimeFromAFileStayWithinTheEdits) {
    if (!testsupport::theappeak::Available()) GTEST_SKIP() << "counted through the address sanitizer's hooks";
    for (const bool spinner : {false, true}) {
        SCOPED_TRACE(spinner ? "spinner" : "ball pool");
        const std::string largest = Path(spinner ? "largest.spin" : "largest.ball");
        const std::string beyond = Path(spinner ? "beyond.spin" : "beyond.ball");
        const std::string negative = Path(spinner ? "negative.spin" : "negative.ball");
        auto write = [&](const std::string& path, int32_t balls, int32_t series) {
            if (spinner) {
                tspinner s;
                s.ballsatatime = balls;
                s.series = series;
                s.SaveSpinner(path);
            } else {
                tball b;
                b.ballsatatime = balls;
                b.series = series;
                b.SaveBallPool(path);
            }
        };
        write(largest, LargestBallsAtATime, LargestSeries);
        write(beyond, LargestBallsAtATime + 1, 10);
        write(negative, 3, -1);
        sink.messages.clear();
        Open(spinner ? SpinnerModuleCode : BallPoolModuleCode, [&](tdeviceform& w) {
            EXPECT_EQ(w.LMDSpinEdit1->maximum(), LargestBallsAtATime);
            EXPECT_EQ(w.LMDSpinEdit2->maximum(), LargestSeries);
            {
                testsupport::theappeak peak;
                const auto start = std::chrono::steady_clock::now();
                EXPECT_TRUE(w.OpenFile(largest));
                // Only a hang is caught by time here: the sanitizers slow everything down.
                EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
                EXPECT_LE(peak.Peak(), 64LL << 20);
            }
            EXPECT_EQ(w.LMDSpinEdit1->value(), LargestBallsAtATime);
            EXPECT_EQ(w.Pool().ballsatatime, LargestBallsAtATime);
            EXPECT_EQ(w.Pool().series, LargestSeries);
            for (const std::string& bad : {beyond, negative}) {
                sink.messages.clear();
                EXPECT_FALSE(w.OpenFile(bad));
                ASSERT_EQ(sink.messages.size(), 1u);
                EXPECT_EQ(sink.messages[0].text, "The file " + bad + " cannot be read");
                EXPECT_EQ(w.Pool().ballsatatime, LargestBallsAtATime);
            }
        });
    }
}

// The disc of a discrete distribution marks every value: a file's range at the edits' ends is
// drawn at once (every how-manieth value ticked once they crowd the ring), one beyond them is
// refused with the program's message.
TEST_F(DeviceWindows, TheSpinnersDiscreteRangeStaysWithinItsEdits) {
    if (!testsupport::theappeak::Available()) GTEST_SKIP() << "counted through the address sanitizer's hooks";
    auto write = [&](const std::string& name, int32_t from, int32_t to) {
        tspinner s;
        s.spinnerpage = SpinnerDistributions;
        s.distribution = DistDiscrete;
        s.discretefrom = from;
        s.discreteto = to;
        s.SaveSpinner(Path(name));
        return Path(name);
    };
    const std::string widest = write("widest.spin", SmallestSpinnerWhole, LargestSpinnerWhole);
    const std::string below = write("below.spin", SmallestSpinnerWhole - 1, 6);
    const std::string above = write("above.spin", 1, LargestSpinnerWhole + 1);
    Open(SpinnerModuleCode, [&](tdeviceform& w) {
        EXPECT_EQ(w.SpinEditvan->minimum(), SmallestSpinnerWhole);
        EXPECT_EQ(w.SpinEditvan->maximum(), LargestSpinnerWhole);
        {
            testsupport::theappeak peak;
            const auto start = std::chrono::steady_clock::now();
            EXPECT_TRUE(w.OpenFile(widest));
            // Only a hang is caught by time here: the sanitizers slow everything down.
            EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
            EXPECT_LE(peak.Peak(), 64LL << 20);
        }
        EXPECT_EQ(w.SpinEditvan->value(), SmallestSpinnerWhole);
        // The disc is drawn, with its labels every hundred values, in order.
        ASSERT_EQ(w.DiscLabels().size(), size_t(11001));
        EXPECT_EQ(w.DiscLabels().front(), "-100000");
        EXPECT_EQ(w.DiscLabels()[1], "-99900");
        EXPECT_EQ(w.DiscLabels().back(), "1000000");
        for (const std::string& bad : {below, above}) {
            sink.messages.clear();
            EXPECT_FALSE(w.OpenFile(bad));
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, "The file " + bad + " cannot be read");
        }
    });
}

// On the 1024 x 768 screen classrooms project at, the ball pool and the spinner open whole inside
// it, frame and all.
class DeviceWindowsOnSmallScreen : public DeviceWindows {
protected:
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    void SetUp() override {
        DeviceWindows::SetUp();
        common::KeepWindowsInsideScreen();
    }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};

TEST_F(DeviceWindowsOnSmallScreen, OpenWholeInsideTheScreen) {
    for (int module : {BallPoolModuleCode, SpinnerModuleCode}) {
        SCOPED_TRACE(module);
        Open(module, [](tdeviceform& w) {
            EXPECT_EQ(testsupport::LeastSizeOffScreen(w), "");
            EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
        });
    }
}

}  // namespace
}  // namespace stats
