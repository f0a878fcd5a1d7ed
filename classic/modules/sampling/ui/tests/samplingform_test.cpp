// The Classic sampling-distribution window opened the user's way (module 2004 under the Classic
// edition), driven through its controls, checked on its model, its labels and its pictures.
#include "classic/modules/sampling/ui/samplingform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "classic/app/edition.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "common/widgets/spinrange.h"
#include "platform/rtl/rtl.h"
#include "stats/app/edition.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/sampling/ui/tests/setupquestion.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace classic {
namespace {

// Runs the sampling window modally for each test: SetUp installs the edition, profile and random
// seed, and Open starts the module, hands the window to the test's checks and closes it again. The
// checks therefore run inside the modal call, pressing controls and calling the window's timer
// methods directly, then reading the model, labels and pixels. Edition, profile and current set-up
// are globals, so they are set before a window opens and put back in TearDown. The fixture's clock
// stands still unless a test moves it, which makes the number of samples per step exact.
struct ClassicSamplingWindow : ::testing::Test {
    std::unique_ptr<stats::tinstelobject> profile;
    common::trecordingsink sink;
    // The fake clock in milliseconds. Open hands the window a function that reads this field at
    // each call, so adding to it inside the checks is seen by the next step.
    int64_t now = 1000000;

    // The edition comes first because the profile created after it takes that edition's defaults.
    // The fixed seed makes the random samples repeat from run to run, and dropping the current
    // set-up keeps one test's choices out of the next.
    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        RegisterSamplingModule();
        profile = std::make_unique<stats::tinstelobject>();  // the Classic defaults
        stats::CurrentProfile = profile.get();
        rtl::SetRandSeed(2004);
        stats::CurrentDistSampling.reset();
    }
    // The global profile pointer is cleared here, while the fixture still owns the object. The
    // unique_ptr frees it later, when the fixture is destroyed, and the global would otherwise be
    // left pointing at freed memory.
    void TearDown() override {
        stats::CurrentProfile = nullptr;
        stats::CurrentDistSampling.reset();
        stats::SetEdition(stats::tedition());
    }

    // Opens the window once and runs the checks in it; a test may call this more than once to see
    // a changed profile take effect. An ASSERT that fails inside the checks leaves the checks
    // alone, so the code after them still closes the window and lets the modal call return.
    void Open(const std::function<void(TsamplingForm&)>& checks) {
        SetSamplingClock([this] { return now; });
        bool ran = false;
        // The hook must be in place before the module starts, because that call does not come back
        // until the window is closed. Capturing the checks and the flag by reference works since
        // both outlive the modal call.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<TsamplingForm*>(m);
            ASSERT_NE(w, nullptr) << "Tabulon's window opened for 2004";
            // Runs the event loop for a moment so that events still queued from opening are
            // handled before the checks look at the window.
            QTest::qWait(1);
            checks(*w);
            ran = true;
            // An edited set-up asks on closing; these tests drop the edit unless they answer.
            if (sink.answers.empty() && w->Setup().changed.on) sink.answers.push_back(common::mrNo);
            w->BitBtn1->click();
        });
        int code = SamplingModuleCode;
        stats::startenmodule(code);
        // Without this flag a test whose window never opened would pass with none of its checks
        // run. A window of another type also leaves it false, because the ASSERT above returns
        // early.
        EXPECT_TRUE(ran);
    }
};

// sendEvent delivers at once and does not take ownership, so the event can live on the stack and
// its effects are there when the call returns.
void Activate(TsamplingForm& w) {
    QEvent e(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &e);
}

// A press, a move and a release over the population picture at class `cls` and a height in
// parts of the vertical axis.
void DrawAt(TsamplingForm& w, int cls, double height) {
    const stats::tchartframe& f = w.PopulationFrame();
    // The middle of the class's column, so that rounding at a column's edge cannot pick a
    // neighbour.
    const int x = f.axisstart + cls * f.w + f.w / 2;
    // Pixels count downwards, so the height is taken off the baseline: with a baseline of 280 and
    // a top of 20, a height of 0.5 gives 280 - 130 = 150. Height 0 is the baseline and 1 the top
    // of the axis.
    const int y = f.baseline - int(height * (f.baseline - f.top));
    w.PaintBox1Mouse(x, y, 0);
    w.PaintBox1Mouse(x, y, 1);
    w.PaintBox1Mouse(x, y, 2);
}

TEST_F(ClassicSamplingWindow, OpensWithTheClassicSetUp) {
    EXPECT_TRUE(stats::HasModule(SamplingModuleCode));
    Open([](TsamplingForm& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Sampling distribution"));
        EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("'Normal'"));
        EXPECT_EQ(w.ComboBox1->count(), 9);
        EXPECT_EQ(w.LMDSpinEdit5->value(), 6);
        EXPECT_EQ(w.ComboBox2->currentText(), QStringLiteral("Mean"));
        EXPECT_EQ(w.SamplesBox->title(), QStringLiteral("Stats mean"));
        EXPECT_EQ(w.Notebook1->currentIndex(), 1);
        EXPECT_EQ(w.PopulationLabels[0]->text(), QStringLiteral("20.00"));
        // Neither profile key is on in a Classic profile.
        EXPECT_FALSE(w.Button3->isVisible());
        EXPECT_FALSE(w.Button1->isVisible());
        EXPECT_EQ(w.Button3->text(), QStringLiteral("1000 X"));
        EXPECT_EQ(w.CheckBox5->text(), QStringLiteral("Separator"));
        EXPECT_EQ(w.CheckBox4->text(), QStringLiteral("In Distribution of samples"));
        EXPECT_EQ(w.Label44->text(), QStringLiteral("Number sample"));
        // The population is drawn in maroon bars.
        const stats::tchartframe& f = w.PopulationFrame();
        EXPECT_EQ(w.PopulationPicture().Canvas().Pixel(f.X(20.25L), f.baseline - 2), canvas::clMaroon);
    });
    // The profile is changed between two windows, so the second one must read it on opening. This
    // key shows the thousand button and leaves the test button hidden.
    profile->selbol_sampling1000 = true;
    Open([](TsamplingForm& w) {
        EXPECT_TRUE(w.Button3->isVisible());
        EXPECT_FALSE(w.Button1->isVisible());
    });
}

TEST_F(ClassicSamplingWindow, TheMouseDrawsThePopulation) {
    Open([](TsamplingForm& w) {
        w.ComboBox1->setCurrentIndex(classickind::Uniform);
        // The top of the vertical axis stands for 0.05 here, so the drawing below at half its
        // height should store about 0.05 * 0.5 = 0.025. The tolerance of 0.002 leaves room for
        // rounding to whole pixels.
        EXPECT_EQ(w.Setup().populationscale, 0.05L);
        DrawAt(w, 30, 0.5);
        EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Own distribution"));
        EXPECT_EQ(w.Setup().populationkind, classickind::Own);
        EXPECT_NEAR(double(w.Setup().ownshape1[30]), 0.025, 0.002);
        // The neighbouring class still has the uniform height, which shows that an own
        // distribution starts as a copy of the shape on screen and that a press changes the class
        // under the mouse, not the ones beside it.
        EXPECT_EQ(w.Setup().ownshape1[31], 0.0125L);
        // Back to the normal table: its last class has no height.
        w.ComboBox1->setCurrentIndex(classickind::Normal);
        EXPECT_EQ(w.Model().population().heights[80], 0);
        // Proportions: only the two bars, their total kept.
        w.ComboBox1->setCurrentIndex(classickind::Proportions);
        EXPECT_EQ(w.Notebook1->currentIndex(), 0);
        EXPECT_TRUE(w.TrackBar1->isVisible());
        // Taken before drawing, since raising one bar must lower the other by the same amount. The
        // sum is compared to 1e-12 although a drawn height is good to 0.02 at best: the pixel
        // rounding may move a bar but not the total.
        const extended total = w.Model().population().heights[0] + w.Model().population().heights[1];
        // The second drawing overrules the first. Class 10 sets the first bar to about 0.7, then
        // class 70 sets the second to about 0.2 and the first takes up the rest, so the check
        // below looks for 0.2.
        DrawAt(w, 10, 0.7);
        DrawAt(w, 70, 0.2);
        DrawAt(w, 40, 0.9);  // between the bars: nothing
        EXPECT_NEAR(double(w.Model().population().heights[1]), 0.2, 0.02);
        EXPECT_NEAR(double(w.Model().population().heights[0] + w.Model().population().heights[1]), double(total), 1e-12);
        EXPECT_EQ(w.Setup().populationkind, classickind::Proportions);
    });
}

TEST_F(ClassicSamplingWindow, AnActivationStartsAnIdleWindowAfresh) {
    Open([](TsamplingForm& w) {
        w.SpeedButton2->click();
        w.Startbutton->click();
        // The step is called directly instead of waiting for the timer. With the clock standing
        // still it takes a single sample.
        w.volgendestap();
        ASSERT_GT(w.Model().taken, 0);
        // Copied to a local because the same counter is read again after the activation. A running
        // simulation must keep its samples, while the activation after Stop clears them along with
        // the stock and the labels.
        const int taken = w.Model().taken;
        Activate(w);  // a glance at the assignment window during the run
        EXPECT_EQ(w.Model().taken, taken);
        w.Stopbutton->click();
        Activate(w);  // the output window closed again
        EXPECT_EQ(w.Model().taken, 0);
        EXPECT_TRUE(w.Model().stock.Empty());
        EXPECT_EQ(w.SampleLabels[1]->text(), QStringLiteral(".."));
    });
}

TEST_F(ClassicSamplingWindow, AFastStepCatchesUpAtMostTenTenths) {
    Open([this](TsamplingForm& w) {
        w.SpeedButton2->click();
        w.Startbutton->click();
        // Start itself takes the first sample, so the later totals in this test count from 1.
        EXPECT_EQ(w.Model().taken, 1);
        EXPECT_EQ(w.Timer1().interval(), 100);
        now += 2000;  // the program was busy for two seconds
        w.volgendestap();
        // A step takes one sample plus one for each whole tenth of a second that passed, ten at
        // most: 2000 ms is 20 tenths, cut to 10, so 1 + 1 + 10 = 12.
        EXPECT_EQ(w.Model().taken, 12);
        now += 300;
        w.volgendestap();
        // 300 ms is 3 tenths, so 12 + 1 + 3 = 16. The ten tenths cut off in the step before are
        // dropped; had they been saved up, this step would have taken more.
        EXPECT_EQ(w.Model().taken, 16);
        w.SpeedButton1->click();
        EXPECT_EQ(w.Timer1().interval(), 2000);
    });
}

TEST_F(ClassicSamplingWindow, TheBurstTakesAThousand) {
    profile->selbol_sampling1000 = true;
    Open([](TsamplingForm& w) {
        w.SpeedButton1->click();
        // Pressed on an idle window, the button starts the run as well as taking the thousand, and
        // the speed chosen just before is in force again afterwards.
        w.Button3->click();
        EXPECT_TRUE(w.RunControl().running());
        EXPECT_EQ(w.Model().taken, 1000);
        EXPECT_EQ(w.RunControl().speedmode(), common::ModeNormal);
        EXPECT_EQ(w.Label42->text(), QStringLiteral("1000"));
        // The 1001st statistic switches the distribution to bars for good.
        EXPECT_TRUE(w.histogram->isEnabled());
        w.volgendestap();
        EXPECT_TRUE(w.histogram->isChecked());
        EXPECT_FALSE(w.histogram->isEnabled());
        w.Button3->click();
        // 1000 from the first burst, 1 from the step between and 1000 from this burst. The bars
        // being forced does not stop a further burst.
        EXPECT_EQ(w.Model().taken, 2001);
        EXPECT_EQ(w.RunControl().speedmode(), common::ModeNormal);
        // The refill size is back at its constant after a burst, so later steps top up the stock
        // by the usual amount.
        EXPECT_EQ(w.Model().refill, StockRefill);
    });
}

TEST_F(ClassicSamplingWindow, AStockAboveFifteenHundredForcesTheBars) {
    Open([](TsamplingForm& w) {
        w.SpeedButton2->click();
        w.Startbutton->click();
        // 1501 samples drawn ahead, 2 taken.
        w.Model().opvoorraad(1501 - w.Model().stock.Size());
        EXPECT_FALSE(w.histogram->isChecked());
        w.volgendestap();
        // Rules out the other reason for forced bars, more than 1000 statistics, so that the
        // switch can come from the stock alone.
        EXPECT_LT(w.Model().statistics.Count(), 1001);
        EXPECT_TRUE(w.histogram->isChecked());
        EXPECT_FALSE(w.histogram->isEnabled());
        w.Stopbutton->click();
        // Stopping gives the box back to the user.
        EXPECT_TRUE(w.histogram->isEnabled());
    });
}

// The shown statistics counted into the classes one by one, as a picture at the run's start would.
std::vector<int> CountedAfresh(TsamplingForm& w, const thistogramclasses& h) {
    std::vector<int> counts(size_t(h.count), 0);
    tsamplingstock& m = w.Model();
    for (int i = 0; i < m.stock.Size(); ++i) {
        const extended v = m.Statistic(i);
        if (!m.Shown(i) || !Known(v) || v < h.lo - h.width * 1e-9L || v > h.lo + h.count * h.width + h.width * 1e-9L)
            continue;
        // The small addition before floor keeps a value on a class edge in the upper class when
        // rounding has left it a hair below. The clamp puts the far end of the axis in the last
        // class: with lo 0, width 0.5 and 80 classes, the value 40 gives index 80, which becomes
        // 79.
        ++counts[size_t(std::clamp(int(std::floor(double((v - h.lo) / h.width + 1e-9L))), 0, h.count - 1))];
    }
    return counts;
}

// A long Fast run keeps the summary of its statistics from sums, and the bars' class counts, updated
// a sample at a time: after thousands of samples its figures, the box's texts and the distribution
// drawn with the marks and the normal curve are those of all the statistics worked out again.
TEST_F(ClassicSamplingWindow, ALongRunSummarisesAsTheWholeListWould) {
    struct tcase {
        int shape, statistic;
        bool bars;
    };
    const tcase cases[] = {
        {classickind::Normal, 0, true},        // the mean in bars
        {classickind::RightSkewed, 3, true},   // the median: many equal statistics
        {classickind::TwoPeaks, 2, true},      // the variance, on its fitted axis
        {classickind::Exponential, 1, false},  // the standard deviation as dots, the run kept below the bars
        {classickind::Proportions, 0, true},
    };
    for (const tcase& k : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << k.shape << ", statistic " << k.statistic);
        Open([&](TsamplingForm& w) {
            w.ComboBox1->setCurrentIndex(k.shape);
            // With proportions the window shows ComboBox5 for the statistic instead of ComboBox2,
            // so there is nothing to choose here.
            if (k.shape != classickind::Proportions) w.ComboBox2->setCurrentIndex(k.statistic);
            for (QCheckBox* b : {w.CheckBox4, w.gemiddelde, w.mediaan, w.CheckBox1}) b->setChecked(true);
            w.histogram->setChecked(k.bars);
            w.SpeedButton2->click();
            w.Startbutton->click();
            // The dots case stops at 400 because more than 1000 statistics would force the bars
            // and the case would no longer test dots. The early stops check the running sums while
            // they are still short.
            for (const int wanted : k.bars ? std::vector<int>{4, 60, 3000} : std::vector<int>{4, 400}) {
                SCOPED_TRACE(testing::Message() << wanted << " samples");
                while (w.Model().taken < wanted) {
                    // A full second lets a step take its maximum of eleven samples, so a stop can
                    // overshoot: the first comparison comes at 12 samples, not 4.
                    now += 1000;
                    w.volgendestap();
                }
                stats::tuitkomst running;
                // The running summary is copied first because RecomputeStatistic works on the same
                // object. Comparing without a copy would set the new figures against themselves.
                // The label texts and the picture are saved for the same reason.
                running.CopySummaryFrom(w.Model().statistics.current);
                QString texts[9];
                for (int i = 0; i < 9; ++i) texts[i] = w.SamplesStatistics[size_t(i)]->text();
                const QImage drawn = w.DistributionPicture().Image().copy();
                if (k.bars) {
                    const thistogramclasses h = HistogramClasses(w.Model(), !w.Setup().zoomoff);
                    int counted = 0;
                    // The class counts must also be compared before the recomputation, while they
                    // are still those kept up a sample at a time.
                    EXPECT_EQ(w.Model().ClassCounts(h.lo, h.width, h.count, counted), CountedAfresh(w, h));
                }

                // Every statistic collected and summarised again, the classes counted afresh.
                w.Model().RecomputeStatistic();
                const stats::tuitkomst& whole = w.Model().statistics.current;
                EXPECT_EQ(running.count, whole.count);
                EXPECT_EQ(running.roundedsum, whole.roundedsum);
                for (auto field : {&stats::tuitkomst::sum, &stats::tuitkomst::mean, &stats::tuitkomst::sd,
                                   &stats::tuitkomst::skewness, &stats::tuitkomst::kurtosis,
                                   &stats::tuitkomst::sumsquareddeviations, &stats::tuitkomst::sumabsolutedeviations,
                                   &stats::tuitkomst::spreadabsolutedeviations}) {
                    const extended a = running.*field, b = whole.*field;
                    // Running sums and a fresh pass round differently, so these fields get a
                    // tolerance: 1e-9 for values up to 1, and in proportion above that, such as
                    // 5e-6 for 5000. Counts must agree exactly, and so must extremes, median and
                    // quartiles.
                    EXPECT_NEAR(double(a), double(b), 1e-9 * std::max(1.0, std::fabs(double(b))));
                }
                for (auto field : {&stats::tuitkomst::minimum, &stats::tuitkomst::maximum, &stats::tuitkomst::median,
                                   &stats::tuitkomst::firstquartile, &stats::tuitkomst::thirdquartile})
                    EXPECT_EQ(running.*field, whole.*field);
                // Labels and picture are made again from the recomputed summary. The texts must
                // then be the same, and the picture the same to the pixel.
                w.tekenlabelssample(true);
                for (int i = 0; i < 9; ++i) EXPECT_EQ(texts[i], w.SamplesStatistics[size_t(i)]->text()) << "label " << i;
                w.drawsamples();
                EXPECT_TRUE(drawn == w.DistributionPicture().Image()) << "the distribution drawn from the whole summary";
            }
            // Confirms that the case stayed in the form it set out to test: a dots case that had
            // been switched to bars would fail here.
            EXPECT_EQ(w.histogram->isChecked(), k.bars);
            w.Stopbutton->click();
        });
    }
}

TEST_F(ClassicSamplingWindow, WithBothBarChartsANormalRunWaitsForTheLanding) {
    Open([this](TsamplingForm& w) {
        w.histogram->setChecked(true);
        w.Histogramsample->setChecked(true);
        w.SpeedButton1->click();
        w.Startbutton->click();
        // With both charts as bars the clock waits while the sample falls; the animation timer
        // alone drives the run until the statistic has landed.
        EXPECT_FALSE(w.Timer1().isActive());
        EXPECT_TRUE(w.Timer2().isActive());
        EXPECT_EQ(w.Timer2().interval(), 17);  // round(1000 / 60)
        // Six values of 10 ticks each, then the statistic in 10 ticks of 100 ms.
        for (int i = 0; i < 200 && !w.StatisticFalling(); ++i) {
            // The fake clock moves 17 ms with each tick, as the real timer would. The loop needs
            // about 60 ticks and stops at 200, so a fall that never ends fails the ASSERT below
            // instead of hanging.
            now += 17;
            w.Timer2Timer();
        }
        ASSERT_TRUE(w.StatisticFalling());
        EXPECT_EQ(w.Timer2().interval(), 100);
        // The tick that landed the last value took the statistic's first step.
        for (int i = 0; i < 8; ++i) w.Timer2Timer();
        EXPECT_TRUE(w.Timer2().isActive());
        EXPECT_EQ(w.Model().Current()->shown, 0);
        // The tenth and last step: one was taken by the tick that landed the last value and eight
        // by the loop above. Until this tick the statistic counts as not shown; now it does, and
        // the hold timer starts.
        w.Timer2Timer();
        EXPECT_FALSE(w.Timer2().isActive());
        EXPECT_EQ(w.Model().Current()->shown, 1);
        EXPECT_FALSE(w.Timer1().isActive());
        EXPECT_TRUE(w.HoldTimer().isActive());
        EXPECT_EQ(w.HoldTimer().interval(), 1000);
        // The hold timer runs on real time, not on the fake clock, so the test has to wait out its
        // 1000 ms with the event loop running. Only then does the clock for the next sample start.
        QTest::qWait(1100);
        EXPECT_TRUE(w.Timer1().isActive());
        EXPECT_EQ(w.Timer1().interval(), 2000);
    });
}

TEST_F(ClassicSamplingWindow, OtherwiseTheClockStepsDuringTheFall) {
    Open([this](TsamplingForm& w) {
        w.SpeedButton1->click();
        w.Startbutton->click();
        EXPECT_TRUE(w.Timer1().isActive());
        now += 17 * 5;
        w.Timer2Timer();
        // The pointer is kept across the next sample to look at the first one again: its statistic
        // must count as shown although its fall was cut short, or it would be missing from the
        // distribution.
        const stats::tuitkomst* first = w.Model().Current();
        // A tick of the clock during the fall takes the next sample.
        w.RunControl().Timer1Timer();
        EXPECT_EQ(w.Model().taken, 2);
        EXPECT_NE(w.Model().Current(), first);
        EXPECT_EQ(first->shown, 1);
        // A mode change leaves the fall where it is.
        now += 17 * 3;
        w.Timer2Timer();
        const int counter = w.RunControl().fall.fallcounter;
        // Unless the counter had moved off zero, a mode change that reset the fall would pass
        // unnoticed.
        ASSERT_GT(counter, 0);
        w.SpeedButton0->click();
        EXPECT_EQ(w.RunControl().fall.fallcounter, counter);
    });
}

TEST_F(ClassicSamplingWindow, ASampleOfOneHasNoSpread) {
    Open([](TsamplingForm& w) {
        w.LMDSpinEdit5->setValue(1);
        EXPECT_EQ(w.Setup().samplesize1, 1);
        w.SpeedButton2->click();
        w.Startbutton->click();
        EXPECT_EQ(w.SampleLabels[0]->text(), QStringLiteral("1"));
        EXPECT_NE(w.SampleLabels[1]->text(), QStringLiteral(".."));
        // A single value has no spread, so these labels are blank rather than holding the dots of
        // a figure still to come. The two labels compared next agree because both are worked out
        // from that one value.
        for (int i : {2, 3, 4}) EXPECT_EQ(w.SampleLabels[size_t(i)]->text(), QString()) << i;
        EXPECT_EQ(w.SampleLabels[6]->text(), w.SampleLabels[7]->text());
    });
}

TEST_F(ClassicSamplingWindow, TheProportionSlidersFollowTheStatistic) {
    Open([](TsamplingForm& w) {
        w.ComboBox1->setCurrentIndex(classickind::Proportions);
        EXPECT_TRUE(w.ComboBox5->isVisible());
        EXPECT_FALSE(w.ComboBox2->isVisible());
        w.ComboBox5->setCurrentIndex(0);
        // The sliders are set as shares and must be rescaled when the statistic becomes a count:
        // with samples of six, 0.25 * 6 = 1.5 and 0.5 * 6 = 3. Going back divides by the sample
        // size again.
        w.Sliders(false) = {0.25L, 0.5L};
        w.ComboBox5->setCurrentIndex(1);  // "Count Green"
        EXPECT_EQ(w.SamplesBox->title(), QStringLiteral("Stats count green"));
        EXPECT_EQ(w.Sliders(false)[0], 1.5L);
        EXPECT_EQ(w.Sliders(false)[1], 3);
        w.ComboBox5->setCurrentIndex(0);
        EXPECT_EQ(w.Sliders(false)[0], 0.25L);
        EXPECT_EQ(w.Sliders(false)[1], 0.5L);
        // A proportions run counts the greens.
        w.SpeedButton2->click();
        w.Startbutton->click();
        const stats::tuitkomst* u = w.Model().Current();
        ASSERT_NE(u, nullptr);
        // A green counts as 1 and a red as 0, so the sum of the sample is its number of greens.
        EXPECT_EQ(w.ProportionLabels[2]->text(), QString::number(u->roundedsum));
    });
}

TEST_F(ClassicSamplingWindow, TheTestPageAndItsParameters) {
    profile->selbol_samplingtesten = true;
    Open([](TsamplingForm& w) {
        ASSERT_TRUE(w.Button1->isVisible());
        w.SpeedButton2->click();
        w.Startbutton->click();
        w.volgendestap();
        w.Button1->click();
        EXPECT_EQ(w.Notebook2->currentIndex(), 1);
        EXPECT_EQ(w.Setup().testpageshown, 1);
        EXPECT_EQ(w.LMDGroupBox9->title(), QStringLiteral("Stats z-test"));
        EXPECT_TRUE(w.Label78->text().startsWith(QStringLiteral("Normal")));
        w.ComboBox3->setCurrentIndex(1);
        EXPECT_TRUE(w.Label78->text().startsWith(QStringLiteral("Student")));
        // The two-sided 5 percent bound of Student's t with 5 degrees of freedom, one less than
        // the sample size of 6.
        EXPECT_NEAR(double(w.Sliders(true)[1]), 2.5706, 1e-4);
        // The t-test's mean acts at once.
        const stats::tsamplefigures& u = w.Model().stock[0];
        w.RVSpinEdit4->setValue(18);
        EXPECT_EQ(w.Setup().ttestmean, 18);
        // The sample already in stock is tested again against the new mean, t = (mean - 18) / (sd
        // / sqrt(6)), without drawing a new one.
        EXPECT_NEAR(double(w.Model().Statistic(0)), double((u.mean - 18) / (u.sd / std::sqrt(6.0L))), 1e-9);
        w.Button2->click();
        EXPECT_EQ(w.Notebook2->currentIndex(), 0);
        // Leaving the test page makes the same stocked sample answer with its mean again: which
        // statistic the model gives depends on the page shown.
        EXPECT_EQ(w.Model().Statistic(0), extended(u.mean));
    });
}

// A sample size and a z-test's sigma typed past their ranges: the key that passes the range is
// refused with a message naming it, the field keeping what it showed before that key; a size
// within the range is typed as before.
TEST_F(ClassicSamplingWindow, ANumberTypedPastItsRangeIsToldTheRange) {
    common::TellSpinRanges();  // as every program's start installs it
    Open([this](TsamplingForm& w) {
        struct tcase {
            const char* field;
            const char* typed;
            const char* shown;
            const char* message;
        };
        // In the first case 2, 20, 200 and 2000 are within the range and the fifth key would make
        // 20000, so 2000 stays. In the second, the fourth key would pass 1000. The last case uses
        // the first field again, to show that a refusal does not block later typing.
        const tcase cases[] = {
            {"LMDSpinEdit5", "20000", "2000", "20000 is not allowed here: type a whole number from 1 to 10000."},
            {"RVSpinEdit2", "1234", "123", "1234 is not allowed here: type a number from 0 to 1000."},
            {"LMDSpinEdit5", "300", "300", ""},
        };
        for (const tcase& c : cases) {
            SCOPED_TRACE(std::string(c.field) + " " + c.typed);
            // Cleared for each case, so that the count of one message below belongs to this case.
            sink.messages.clear();
            // The table holds both a whole-number and a decimal field, so the lookup goes by
            // object name and uses their common base class.
            auto* spin = w.findChild<QAbstractSpinBox*>(QString::fromLatin1(c.field));
            ASSERT_NE(spin, nullptr);
            spin->setFocus();
            // With the old text selected, the first key replaces it; otherwise the digits would be
            // added to the number already there.
            spin->selectAll();
            QTest::keyClicks(spin, QString::fromLatin1(c.typed));
            EXPECT_EQ(spin->text(), QString::fromLatin1(c.shown));
            if (*c.message) {
                ASSERT_EQ(sink.messages.size(), 1u);
                EXPECT_EQ(sink.messages[0].text, c.message);
            } else {
                EXPECT_TRUE(sink.messages.empty());
            }
        }
        EXPECT_EQ(w.LMDSpinEdit5->value(), 300);
        EXPECT_EQ(w.RVSpinEdit2->value(), 123);
    });
}

TEST_F(ClassicSamplingWindow, ARefusedFileKeepsTheSetUp) {
    Open([this](TsamplingForm& w) {
        w.ComboBox1->setCurrentIndex(classickind::VShaped);
        const auto dir = std::filesystem::temp_directory_path();
        // A Tabulon file, version 5.
        stats::SetEdition(stats::tedition());
        const std::string tabulon = (dir / "tabulon5.sample").string();
        // Saved while the other edition is in force, because the edition decides the format
        // written. The Classic edition is restored before opening, since its reader is the one
        // that has to refuse the file.
        stats::tdistsampling().SaveToFile(tabulon);
        stats::SetEdition(ClassicEdition());
        EXPECT_FALSE(w.OpenSetupFile(tabulon));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, stats::NewerVersionMessage);
        EXPECT_EQ(w.Setup().populationkind, classickind::VShaped);
        // A Classic file saved and opened again.
        const std::string own = (dir / "classic.sample").string();
        w.LMDSpinEdit5->setValue(9);
        ASSERT_TRUE(w.SaveSetupFile(own));
        EXPECT_EQ(std::filesystem::file_size(own), uintmax_t(stats::ClassicSamplingFileSize));
        // Both values are changed after saving, so finding 9 and the V shape again proves that
        // they were read from the file and not merely left in the window.
        w.LMDSpinEdit5->setValue(4);
        w.ComboBox1->setCurrentIndex(classickind::Uniform);
        ASSERT_TRUE(w.OpenSetupFile(own));
        EXPECT_EQ(w.ComboBox1->currentIndex(), classickind::VShaped);
        EXPECT_EQ(w.LMDSpinEdit5->value(), 9);
        std::filesystem::remove(tabulon);
        std::filesystem::remove(own);
    });
}

TEST_F(ClassicSamplingWindow, TheRunDrawsItsSamples) {
    Open([this](TsamplingForm& w) {
        w.SpeedButton0->click();
        w.Startbutton->click();
        // In this mode the run waits for the user as soon as the first sample is taken, while the
        // values are still falling; the Next button further down takes the second.
        EXPECT_EQ(w.RunControl().runstate(), common::StateWaiting);
        // Let the six values fall.
        for (int i = 0; i < 100 && !w.StatisticFalling(); ++i) {
            now += 17;
            w.Timer2Timer();
        }
        const stats::tuitkomst* u = w.Model().Current();
        ASSERT_NE(u, nullptr);
        for (const auto& p : u->sampledots) EXPECT_EQ(p->landed, 1);
        const stats::tposition& p = *u->sampledots[0];
        // The dot's stored position is where it was painted, so the picture can be checked at the
        // dot itself.
        EXPECT_EQ(w.SamplePicture().Canvas().Pixel(p.x, p.y), canvas::clRed);
        w.doorgaanbutton->click();  // "Next"
        EXPECT_EQ(w.Model().taken, 2);
        EXPECT_EQ(w.Label42->text(), QStringLiteral("2"));
    });
}

// Whether the picture shows the text in the chart font, centred on x, as an axis label is.
bool ShowsLabel(const canvas::tbitmap& picture, const stats::tchartframe& f, int x, const std::string& text) {
    canvas::tbitmap expected(picture.Width(), picture.Height());
    canvas::tcanvas& c = expected.Canvas();
    stats::samplingpaint::Clear(c, expected.Width(), expected.Height());
    const int left = x - c.TextWidth(text) / 2, top = f.baseline + f.textheight;
    c.TextOut(left, top, text);
    int inked = 0;
    for (int y = top; y < top + c.TextHeight(text); ++y)
        for (int px = left; px < left + c.TextWidth(text); ++px) {
            const canvas::TColor want = c.Pixel(px, y);
            if (want == canvas::clWhite) continue;
            ++inked;
            if (picture.Canvas().Pixel(px, y) != want) return false;
        }
    // A text without ink, for instance one placed wholly outside the bitmap, would match anything;
    // it counts as not shown.
    return inked > 0;
}

TEST_F(ClassicSamplingWindow, TheProportionsAxesAndClasses) {
    Open([](TsamplingForm& w) {
        w.ComboBox1->setCurrentIndex(classickind::Proportions);
        w.ComboBox5->setCurrentIndex(1);  // "Count Green"
        w.SpeedButton2->click();
        w.Startbutton->click();
        const stats::tchartframe& s = w.SampleFrame();
        EXPECT_TRUE(ShowsLabel(w.SamplePicture(), s, s.X(0), "Red (0)"));
        EXPECT_TRUE(ShowsLabel(w.SamplePicture(), s, s.X(1), "Green (1)"));
        // "Count Green": 0 and the sample size at the end.
        const stats::tchartframe& d = w.DistributionFrame();
        // Counts of greens run from 0 to the sample size of 6. After the switch back to the
        // proportion the same axis ends at 1, so the frame is fetched again below.
        EXPECT_EQ(d.hi, 6);
        EXPECT_TRUE(ShowsLabel(w.DistributionPicture(), d, d.X(0), "0"));
        EXPECT_TRUE(ShowsLabel(w.DistributionPicture(), d, d.X(6), "6"));
        w.ComboBox5->setCurrentIndex(0);
        EXPECT_TRUE(ShowsLabel(w.DistributionPicture(), w.DistributionFrame(), w.DistributionFrame().X(1), "1"));
        EXPECT_TRUE(ShowsLabel(w.DistributionPicture(), w.DistributionFrame(), w.DistributionFrame().X(0.5L), "0.5"));
        w.stopsimuleren();
    });
    // With 80 values the possible counts 0 to 80 give 81 classes of width 1. With 81 values the
    // range seen decides: 30 to 50 is 21 counts, and 38 to 42, though only 5 counts, still gets 21
    // classes. From 100 to 400 there are 301 counts, put together by threes: 300 / 3 + 1 = 101
    // classes.
    struct Case {
        int n;
        extended minimum, maximum;
        thistogramclasses::tlayout layout;
        int classes;
        extended width;
    };
    // 80 values: a class per count; from 81 the counts seen so far decide.
    for (const Case& k : {Case{80, 30, 50, thistogramclasses::PerCount, 81, 1},
                          Case{81, 30, 50, thistogramclasses::CountRange, 21, 1},
                          Case{81, 38, 42, thistogramclasses::CountRange, 21, 1},
                          Case{500, 100, 400, thistogramclasses::CountRange, 101, 3}}) {
        stats::tdistsampling s;
        s.populationkind = classickind::Proportions;
        s.proportionstatistic = 1;
        s.samplesize1 = k.n;
        tsamplingstock m(s);
        // The extremes are filled in by hand in place of a run, since the layout is chosen from
        // them.
        m.minimum = k.minimum;
        m.maximum = k.maximum;
        const thistogramclasses h = HistogramClasses(m, false);
        EXPECT_EQ(h.layout, k.layout) << k.n;
        EXPECT_EQ(h.count, k.classes) << k.n << " " << k.minimum;
        EXPECT_EQ(h.width, k.width) << k.n;
    }
}

TEST_F(ClassicSamplingWindow, CountAxesAndTheSharedClassWidth) {
    // The top of the axis lies above the largest count, except that 80 still fits under 100. A
    // count equal to a round top moves on to the next, 100 to 150, and an empty chart still gets
    // 25, so that the scale never has zero height.
    canvas::tbitmap b(400, 300);
    stats::tchartframe f;
    f.axisstart = 40;
    f.top = 20;
    f.baseline = 280;
    for (auto [largest, top] : {std::pair{79, 100}, {80, 100}, {100, 150}, {0, 25}})
        EXPECT_EQ(DrawCountAxis(b.Canvas(), f, largest, 10), top) << largest;
    Open([](TsamplingForm& w) {
        const int before = w.SampleFrame().w;
        EXPECT_EQ(w.PopulationFrame().w, before);
        EXPECT_EQ(w.DistributionFrame().w, before);
        w.resize(w.width() / 2, w.height());
        // The resize has to be handled before the frames are read. The three pictures share one
        // class width, so that equal values stand in line beneath each other; all three must
        // shrink together.
        QCoreApplication::processEvents();
        const int after = w.SampleFrame().w;
        EXPECT_LT(after, before);
        EXPECT_EQ(w.PopulationFrame().w, after);
        EXPECT_EQ(w.DistributionFrame().w, after);
        // The value 0 stands at the same pixel in all three.
        EXPECT_EQ(w.PopulationFrame().X(0), w.SampleFrame().X(0));
    });
}

TEST_F(ClassicSamplingWindow, TheMedianMarkStandsAtItsDot) {
    Open([](TsamplingForm& w) {
        w.ComboBox2->setCurrentIndex(3);  // "Median"
        w.CheckBox4->setChecked(true);
        w.mediaan->setChecked(true);
        w.SpeedButton2->click();
        w.Startbutton->click();
        for (int i = 0; i < 8; ++i) w.volgendestap();
        w.stopsimuleren();
        tsamplingstock& m = w.Model();
        // Start takes one sample and the eight steps one each, as the clock stands still, which
        // makes nine. With an even count the median could lie between two samples and there would
        // be no dot to find.
        ASSERT_EQ(m.statistics.Count() % 2, 1) << "an odd count has a sample at its median";
        const extended median = m.statistics.current.median;
        const stats::tchartframe& f = w.DistributionFrame();
        std::vector<uint8_t> shown;
        const std::vector<stats::tposition> dots = StatisticDots(m, f, shown);
        const stats::tposition* at = nullptr;
        for (size_t i = 0; i < dots.size(); ++i)
            if (shown[i] && dots[i].value == median) at = &dots[i];
        // The flags run parallel to the dots, and a hidden dot cannot serve as the mark's place.
        // Should several shown dots equal the median, the search keeps the last; they share the
        // same x, which is the coordinate tested.
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(f.X(median), at->x);
        EXPECT_EQ(w.DistributionPicture().Canvas().Pixel(at->x, f.baseline + 2), canvas::clTeal);
    });
}

TEST_F(ClassicSamplingWindow, TheVarianceHasItsOwnAxis) {
    profile->selbol_sampling1000 = true;
    Open([](TsamplingForm& w) {
        w.ComboBox2->setCurrentIndex(2);  // "Variance"
        w.histogram->setChecked(true);
        ASSERT_FALSE(w.LMDCheckBox1->isChecked());
        w.SpeedButton2->click();
        w.Button3->click();
        w.stopsimuleren();
        const stats::tchartframe& f = w.DistributionFrame();
        const tsamplingstock& m = w.Model();
        // The statistics are kept in ascending order, so the first is the smallest and the last
        // the largest. The fitted axis starts at the smallest, set 10 pixels and half a class in
        // from the axis, and ends beyond the largest, even with the zoom box unchecked.
        EXPECT_EQ(f.lo, m.statistics.Value(0));
        EXPECT_GT(f.hi, m.statistics.Value(m.statistics.Count() - 1));
        EXPECT_EQ(f.X(f.lo), f.axisstart + f.w / 2 + 10);
        // The mean stays on the population's axis.
        w.ComboBox2->setCurrentIndex(0);
        EXPECT_EQ(w.DistributionFrame().lo, 0);
        EXPECT_EQ(w.DistributionFrame().hi, 40);
    });
}

TEST_F(ClassicSamplingWindow, TheTestsOfSamplesOfSix) {
    profile->selbol_samplingtesten = true;
    Open([](TsamplingForm& w) {
        w.Button1->click();
        w.ComboBox3->setCurrentIndex(1);  // "t-test"
        EXPECT_EQ(w.LMDGroupBox9->title(), QStringLiteral("Stats t-test"));
        EXPECT_TRUE(w.Label78->text().contains(QStringLiteral("Student's t distribution")));
        EXPECT_TRUE(w.Label78->text().contains(QStringLiteral(" 5 degrees of freedom")));
        EXPECT_NEAR(double(w.Sliders(true)[0]), -2.5706, 1e-4);
        EXPECT_NEAR(double(w.Sliders(true)[1]), 2.5706, 1e-4);
        extended lo = 0, hi = 0;
        w.Model().TestBounds(lo, hi);
        EXPECT_EQ(lo, -3);
        EXPECT_EQ(hi, 3);
        w.ComboBox3->setCurrentIndex(2);  // "Chi-square"
        w.Model().TestBounds(lo, hi);
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 10);
        EXPECT_EQ(w.Sliders(true)[0], 1.5L);
        EXPECT_EQ(w.Sliders(true)[1], 9);
        EXPECT_EQ(w.Notebook3->currentIndex(), 2);
        // Up to 500 stocked samples are dots, from 501 bars with their count axis.
        w.ComboBox3->setCurrentIndex(0);
        tsamplingstock& m = w.Model();
        // The model is driven directly here, because steps through the window could not be relied
        // on to stop at exactly 500 stocked samples.
        m.StartRun(6);
        m.opvoorraad(500);
        m.Take(500, true);
        w.drawsamples();
        const stats::tchartframe& f = w.DistributionFrame();
        // The height of the first tick of the count axis, a fifth of the way up: with a baseline
        // of 280 and a top of 20 that is 280 - 52 = 228. Three pixels left of the axis it is white
        // while dots are drawn and black once the bars have their count axis.
        const int tick = f.baseline - (f.baseline - f.top) / 5;
        EXPECT_EQ(w.DistributionPicture().Canvas().Pixel(f.axisstart - 3, tick), canvas::clWhite);
        std::vector<uint8_t> shown;
        const stats::tposition first = StatisticDots(m, w.DistributionFrame(), shown).front();
        EXPECT_EQ(first.value, m.Statistic(0));
        EXPECT_EQ(w.DistributionPicture().Canvas().Pixel(first.x, first.y), canvas::clBlue);
        // Stocked, not taken: 500 samples have been taken, and one more drawn ahead is enough to
        // change the picture to bars.
        m.opvoorraad(1);
        w.drawsamples();
        EXPECT_EQ(w.DistributionPicture().Canvas().Pixel(f.axisstart - 3, tick), canvas::clBlack);
        // A new sigma of the z-test: every stocked sample's statistics again, and the picture.
        const QImage before = w.DistributionPicture().Image().copy();
        // A new sigma changes z for samples already drawn: with sigma 2.5 the divisor is 2.5 /
        // sqrt(6), about 1.02, so a mean of 21.02 gives a z near 1.
        w.RVSpinEdit2->setValue(2.5);
        for (int i = 0; i < m.stock.Size(); ++i) {
            ASSERT_NEAR(double(m.Statistic(i)), double((m.stock[i].mean - 20) / (2.5L / std::sqrt(6.0L))), 1e-9);
            // Full gives null for a sample that is not kept in full, so the stored z is compared
            // where there is one.
            if (const stats::tuitkomst* u = m.stock.Full(i)) {
                ASSERT_EQ(m.Statistic(i), u->z);
            }
        }
        EXPECT_NE(w.DistributionPicture().Image(), before);
    });
}

TEST_F(ClassicSamplingWindow, AZTestOfThePopulationsOwnSigma) {
    profile->selbol_samplingtesten = true;
    Open([](TsamplingForm& w) {
        w.Button1->click();
        const stats::tclasspopulation& p = w.Model().population();
        // With the population's own sigma and mean the null hypothesis is true and z is close to
        // standard normal, so about 5 percent of the samples should fall outside -1.96 and 1.96.
        w.RVSpinEdit2->setValue(double(p.sd));
        w.RVSpinEdit3->setValue(double(p.mean));
        w.CheckBox6->setChecked(true);
        tsamplingstock& m = w.Model();
        m.StartRun(6);
        while (m.taken < 10000) m.Take(10, true);
        w.drawsamples();
        EXPECT_NEAR(double(w.Sliders(true)[1]), 1.96, 1e-9);
        const std::array<extended, 2> shares = SliderShares(m, w.Sliders(true));
        // The shares are percentages. For 10000 samples the standard error of a 5 percent share is
        // about 0.22, so 0.7 allows a little over three of them.
        EXPECT_NEAR(double(shares[0] + shares[1]), 5, 0.7);
        // The sliders follow the mouse within 4 pixels.
        const stats::tchartframe& f = w.DistributionFrame();
        const int x = f.X(1.96L);
        w.SliderMouse(true, x + 4, 1);
        EXPECT_EQ(w.PaintBox11->cursor().shape(), Qt::PointingHandCursor);
        w.SliderMouse(true, x + 5, 1);
        EXPECT_EQ(w.PaintBox11->cursor().shape(), Qt::ArrowCursor);
        // A press 3 pixels off still takes hold of the slider, and while dragged it goes to the
        // mouse itself: the offset of the press is not kept, so it ends at the value of x + 40.
        w.SliderMouse(true, x + 3, 0);
        w.SliderMouse(true, x + 40, 1);
        w.SliderMouse(true, x + 40, 2);
        EXPECT_NEAR(double(w.Sliders(true)[1]), double(f.Value(x + 40)), 1e-9);
        // This press is far from the slider, which now stands at x + 40, so nothing is held and
        // the move after it must leave the value alone.
        w.SliderMouse(true, x - 100, 0);
        w.SliderMouse(true, x - 60, 1);
        EXPECT_NEAR(double(w.Sliders(true)[1]), double(f.Value(x + 40)), 1e-9);
    });
}

TEST_F(ClassicSamplingWindow, EachTestParameterRedrawsItsOwnPage) {
    profile->selbol_samplingtesten = true;
    Open([](TsamplingForm& w) {
        w.Button1->click();
        // The z-test's edits stand in its text, right of sigma and of mu.
        EXPECT_EQ(w.RVSpinEdit2->parentWidget(), w.PaintBox10);
        EXPECT_EQ(w.RVSpinEdit2->y(), 5);
        EXPECT_GT(w.RVSpinEdit3->y(), w.RVSpinEdit2->y());
        EXPECT_GT(w.RVSpinEdit3->x(), w.RVSpinEdit2->x());
        // Copies, because each edit repaints these pictures in place.
        const QImage z = w.TestTextPicture(0).Image().copy(), t = w.TestTextPicture(1).Image().copy();
        w.RVSpinEdit3->setValue(18);
        EXPECT_NE(w.TestTextPicture(0).Image(), z);
        w.RVSpinEdit4->setValue(18);
        EXPECT_NE(w.TestTextPicture(1).Image(), t);
        // The proportion's test shows its own page, which its proportion redraws.
        w.ComboBox1->setCurrentIndex(classickind::Proportions);
        EXPECT_EQ(w.Notebook3->currentIndex(), 3);
        // The t-test picture is copied again, as the edit of its mean above has changed it. It
        // must now stay the same while the proportion's page is redrawn.
        const QImage t2 = w.TestTextPicture(1).Image().copy(), binomial = w.TestTextPicture(3).Image().copy();
        w.RVSpinEdit1->setValue(0.4);
        EXPECT_NE(w.TestTextPicture(3).Image(), binomial);
        EXPECT_EQ(w.TestTextPicture(1).Image(), t2);
    });
}

// Gives the shared set-up checks what they compare, with this window's own field for the sample
// size passed in.
auto Described(TsamplingForm& w) { return samplingtest::Described(w, w.LMDSpinEdit5); }

// The checks themselves are shared; the lambda lets them open this fixture's window without
// knowing its class. The message sink goes along so that questions can be answered and read.
TEST_F(ClassicSamplingWindow, OpenAsksBeforeAnEditedSetUpGoes) {
    samplingtest::CheckOpenAsksForAChangedSetup([this](auto checks) { Open(checks); },
                                                [](TsamplingForm& w) { return Described(w); }, sink, ".SAMPLE");
}

TEST_F(ClassicSamplingWindow, ClosingAsksForAnEditedSetUp) {
    samplingtest::CheckCloseAsksForAnEditedSetUp([this](auto checks) { Open(checks); },
                                                 [](TsamplingForm& w) { return Described(w); }, sink, ".SAMPLE");
}

// Each control stored in the set-up marks it changed; an activation, what only the window shows
// and the bars the window forces on a large stock do not.
TEST_F(ClassicSamplingWindow, EveryEditOfTheSetUpMarksIt) {
    // Each case has a name, a preparation or null, the edit and whether it must mark the set-up.
    // The cases share one window, so order matters: the last one chooses the normal population
    // again because the case before it left proportions. Toggling changes a box whatever state an
    // earlier case left it in.
    const std::vector<samplingtest::tmarkcase<TsamplingForm>> cases = {
        {"activation", nullptr, [](TsamplingForm& w) { Activate(w); }, false},
        {"population", nullptr, [](TsamplingForm& w) { w.ComboBox1->setCurrentIndex(classickind::Uniform); }, true},
        {"statistic", nullptr, [](TsamplingForm& w) { w.ComboBox2->setCurrentIndex(1); }, true},
        {"test", nullptr, [](TsamplingForm& w) { w.ComboBox3->setCurrentIndex(1); }, true},
        {"test parameter", nullptr, [](TsamplingForm& w) { w.RVSpinEdit2->setValue(7); }, true},
        {"mark in the sample", nullptr, [](TsamplingForm& w) { w.CheckBox3->toggle(); }, true},
        {"spread mark", nullptr, [](TsamplingForm& w) { w.LMDRadioButton2->setChecked(true); }, true},
        {"sample as bars", nullptr, [](TsamplingForm& w) { w.Histogramsample->toggle(); }, true},
        {"separator", nullptr, [](TsamplingForm& w) { w.CheckBox5->toggle(); }, true},
        {"zoom", nullptr, [](TsamplingForm& w) { w.LMDCheckBox1->toggle(); }, true},
        {"sample size", nullptr, [](TsamplingForm& w) { w.LMDSpinEdit5->setValue(9); }, true},
        {"box plot", nullptr, [](TsamplingForm& w) { w.boxplot->toggle(); }, false},
        {"drawn population", nullptr, [](TsamplingForm& w) { DrawAt(w, 30, 0.5); }, true},
        {"proportion green", [](TsamplingForm& w) { w.ComboBox1->setCurrentIndex(classickind::Proportions); },
         [](TsamplingForm& w) { w.TrackBar1->setValue(45); }, true},
        {"bars forced on a large stock",
         [](TsamplingForm& w) { w.ComboBox1->setCurrentIndex(classickind::Normal); },
         [](TsamplingForm& w) {
             // The stock is filled to 1501 as in the test of the forced bars. The box ends up
             // checked by the window and not by the user, which must not count as an edit.
             w.SpeedButton2->click();
             w.Startbutton->click();
             w.Model().opvoorraad(1501 - w.Model().stock.Size());
             w.volgendestap();
             EXPECT_TRUE(w.histogram->isChecked());
             w.Stopbutton->click();
         },
         false},
    };
    Open([&](TsamplingForm& w) { samplingtest::CheckMarks(w, cases); });
}

}  // namespace
}  // namespace classic
