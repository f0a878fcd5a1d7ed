// The sampling-distribution window opened the user's way (module 2004), driven through its
// controls, checked on its model, its labels and its pictures.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "common/frame/hintset.h"
#include "common/messages/messages.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/sampling/ui/samplingform.h"
#include "stats/modules/sampling/ui/tests/setupquestion.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

// Runs the sampling window as a modal dialog against a fresh profile and set-up, and checks what
// its controls do. Each test passes its checks to Open, which starts the module, lets the checks
// work on the live window and then closes it, so assertions after Open see what the window left
// behind. Questions and refusals go to the recording sink, whose answer queue has to be filled
// before the click that asks. The current set-up lasts for one test: two Open calls in the same
// test share it, while the next test starts from a new one. Many tests call timer handlers
// directly, to step a run without waiting for its clock.
struct SamplingWindow : ::testing::Test {
    tinstelobject profile;
    common::trecordingsink sink;

    void SetUp() override {
        // The global points at a member of the fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        CurrentProfile = &profile;
        // A fixed seed makes the drawn samples repeat from run to run, whatever tests ran before.
        rtl::SetRandSeed(2004);
        CurrentDistSampling = tdistsampling::Create();
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        CurrentDistSampling.reset();
    }

    // The callback is registered before the module starts, because startenmodule does not come
    // back until the window has closed. A fatal assertion inside `checks` leaves just that
    // function, so the window is still closed afterwards; if the modal is not a TsamplingForm,
    // `ran` stays false and the last line reports it.
    void Open(const std::function<void(TsamplingForm&)>& checks) {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<TsamplingForm*>(m);
            ASSERT_NE(w, nullptr);
            // Gives the event loop a turn, so that pending show and layout events are handled
            // before the checks look at visibility and geometry.
            QTest::qWait(1);
            checks(*w);
            ran = true;
            // An edited set-up asks on closing; these tests drop the edit unless they answer.
            if (sink.answers.empty() && w->Setup().changed.on) sink.answers.push_back(common::mrNo);
            // Closing has to come last: the question about an edited set-up is asked during this
            // click, and takes the answer queued above or by the test.
            w->BitBtn1->click();
        });
        int code = SamplingModuleCode;
        startenmodule(code);
        EXPECT_TRUE(ran);
    }
};

// Fast samples: each Fast step takes what the catch-up owes and shows it at once.
void FastSamples(TsamplingForm& w, int count) {
    // Start is clicked just when no run is going, so the helper can also continue one. The loop
    // steps by hand instead of waiting for a timer. As one step may take several samples, `taken`
    // can end above `count`; callers should test for at least that many.
    w.SpeedButton2->click();
    if (!w.RunControl().running()) w.Startbutton->click();
    while (w.Run().taken < count) w.volgendestap();
}

TEST_F(SamplingWindow, OpensFromItsTileAndShowsThePopulationFigures) {
    EXPECT_TRUE(HasModule(SamplingModuleCode));
    Open([](TsamplingForm& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Sampling distribution"));
        EXPECT_FALSE(w.Button1->isVisible());  // "Tests" is reached through a set-up only
        EXPECT_EQ(w.Notebook2->currentIndex(), 0);
        EXPECT_EQ(w.GroupDistributionStatistics->title(), QStringLiteral("Statistics: mean"));
        w.ComboBox1->setCurrentIndex(samplingkind::Exponential);
        EXPECT_EQ(w.Notebook1->currentIndex(), 3);
        // With lambda = 2 the mean and the standard deviation of the exponential distribution are
        // both 1 / 2 = 0.5, hence the two equal figures below.
        w.lambda->setValue(2);
        // "m = 0.5" and "s = 0.5" in the symbol font.
        EXPECT_EQ(w.LabelExpMean->text(), QStringLiteral("\u03BC = 0.5"));
        EXPECT_EQ(w.LabelExpSD->text(), QStringLiteral("\u03C3 = 0.5"));
        w.ComboBox1->setCurrentIndex(samplingkind::Proportions);
        EXPECT_EQ(w.Notebook4->currentIndex(), 1);
        EXPECT_FALSE(w.ComboBox2->isVisible());
        EXPECT_TRUE(w.ComboBox5->isVisible());
        EXPECT_EQ(w.LabelGreen->text(), QStringLiteral("Proportion Green 0.30"));

        std::vector<int> opened;
        // The hook catches the help request and returns true to report it handled. It refers to
        // the local `opened`, so it is taken out again right after the click, before that vector
        // goes out of scope.
        SetLocalHelp([&](int32_t context) {
            opened.push_back(context);
            return true;
        });
        w.HelpBtn->click();
        SetLocalHelp(nullptr);
        EXPECT_EQ(opened, std::vector<int>{1590});
        bool pictured = false;
        // The picture window is modal too and would block the click below, so its handler is set
        // first and closes it. Comparing with `w` proves that a second window came up, not the
        // sampling window again.
        testsupport::OnNextModal(
            [&](QWidget* m) {
                pictured = m != &w;
                m->close();
            },
            &w);
        w.BitBtn4->click();
        EXPECT_TRUE(pictured);
    });
}

TEST_F(SamplingWindow, ARunShowsTheSampleStatisticsAndRefusesHugeSamples) {
    Open([this](TsamplingForm& w) {
        w.ComboBox1->setCurrentIndex(samplingkind::UniformDiscrete);
        // Both ends at 1 leave one possible value, so each sample is constant whatever the
        // generator gives. The SD is then exactly 0, and skewness, which divides by the SD, has no
        // value and must show an empty text instead of a number.
        w.vangeheel->setValue(1);
        w.totgeheel->setValue(1);
        FastSamples(w, 3);
        EXPECT_EQ(w.Run().Current()->t, 6);
        EXPECT_EQ(w.SampleValues[2]->text(), QStringLiteral("0.00"));  // SD
        EXPECT_EQ(w.SampleValues[5]->text(), QString());                // skewness
        // The population is locked while a run is going, since samples from two populations would
        // otherwise mix in one distribution; Stop unlocks it.
        EXPECT_FALSE(w.ComboBox1->isEnabled());
        w.Stopbutton->click();
        EXPECT_TRUE(w.ComboBox1->isEnabled());

        // The size itself is accepted by the edit; the refusal comes at Start. `taken` must read 0
        // afterwards although the run above took at least three samples, so neither old nor new
        // samples are counted.
        w.RVSpinEdit5->setValue(10000);
        w.Startbutton->click();
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_EQ(sink.messages.back().text, "Sample too large");
        EXPECT_FALSE(w.RunControl().running());
        EXPECT_EQ(w.Run().taken, 0);
    });
}

TEST_F(SamplingWindow, ManyStatisticsTurnIntoBars) {
    // Set before the window opens, because the turbo button is expected to be visible from the
    // first check on.
    profile.selbol_sampling1000 = true;
    Open([](TsamplingForm& w) {
        ASSERT_TRUE(w.Button3->isVisible());
        EXPECT_EQ(w.Button3->text(), QStringLiteral("Turbo 1000"));
        w.Button3->click();  // from idle: a run of exactly 1000 samples
        EXPECT_TRUE(w.RunControl().running());
        EXPECT_EQ(w.Run().taken, 1000);
        // Exactly 1000 samples still show as separate dots. The 1001st, taken below, switches the
        // bars on and locks the check box, so this pair of checks pins the limit from both sides.
        EXPECT_FALSE(w.histogram->isChecked());
        // The run went back to Step mode: Next takes the 1001st.
        w.doorgaanbutton->click();
        EXPECT_EQ(w.Run().taken, 1001);
        EXPECT_TRUE(w.histogram->isChecked());
        EXPECT_FALSE(w.histogram->isEnabled());
        // The bars count fully shown samples only: the last one is still falling.
        EXPECT_EQ(w.Run().ShownCount(), 1000);
        w.Stopbutton->click();
        w.SpeedButton4->click();  // clear
        // Clearing gives the choice back to the user: the box is enabled again and the bars the
        // window had forced are off.
        EXPECT_TRUE(w.histogram->isEnabled());
        EXPECT_FALSE(w.histogram->isChecked());

        // A bar chart the user chose, unchecked after more than 2000 samples, clears everything.
        w.histogram->setChecked(true);
        // Three clicks add 1000 samples each, which carries the run to 3000, past the 2000 where
        // unchecking the box clears instead of going back to dots.
        for (int i = 0; i < 3; ++i) w.Button3->click();
        EXPECT_EQ(w.Run().taken, 3000);
        w.Stopbutton->click();
        w.histogram->setChecked(false);
        EXPECT_EQ(w.Run().taken, 0);
        EXPECT_TRUE(w.Run().samplestock.Empty());
        EXPECT_EQ(w.DistributionValues[0]->text(), QStringLiteral(".."));
    });
}

TEST_F(SamplingWindow, ChartsShareTheirAxis) {
    Open([](TsamplingForm& w) {
        FastSamples(w, 40);
        w.Stopbutton->click();
        const tchartframe& pop = w.PopulationFrame();
        const std::vector<tposition>& dots = w.View().statisticdots;
        // Each dot's column is computed again from the population's frame. Equal pixels mean that
        // a sample mean stands straight below the same value in the population chart.
        for (const tposition& d : dots) EXPECT_EQ(d.x, pop.X(d.value));
        EXPECT_EQ(int(dots.size()), w.Run().ShownCount());
        EXPECT_GE(dots.size(), 40u);
        // A dot at its column is blue on the drawn picture.
        const tposition& first = dots.front();
        // The first dot belongs to the first sample taken, which ties the picture back to the
        // stored samples.
        EXPECT_EQ(first.value, extended(w.Run().samplestock[0].mean));
        EXPECT_EQ(w.DistributionPicture().Image().pixelColor(first.x, first.y), QColor(0, 0, 255));
        // The SD has an axis of its own, fitted to the SDs.
        w.ComboBox2->setCurrentIndex(1);
        const tchartframe& sd = w.DistributionFrameShown();
        EXPECT_NE(sd.scale, pop.scale);
        // Just the first and last values are compared with the ends of the axis; that covers the
        // whole collection as long as its values are kept in ascending order.
        EXPECT_LE(sd.lo, w.Run().collection.Value(0));
        EXPECT_GE(sd.hi, w.Run().collection.Value(w.Run().collection.Count() - 1));
        EXPECT_EQ(w.Run().Statistic(0), extended(w.Run().samplestock[0].sd));
    });
}

// Before any run as after one, and whatever order the charts take a new width in as the window
// is resized: the sample and the sampling distribution stand on the population's axis.
TEST_F(SamplingWindow, TheChartsShareTheAxisAfterAResize) {
    Open([](TsamplingForm& w) {
        for (const QSize size : {QSize(1366, 768), QSize(1000, 700), QSize(1600, 900)}) {
            w.resize(size);
            // Resize events are delivered through the event loop, so the frames are read after a
            // short wait.
            QTest::qWait(20);
            const tchartframe& pop = w.PopulationFrame();
            for (const tchartframe* other : {&w.SampleFrame(), &w.DistributionFrameShown()}) {
                EXPECT_EQ(other->axisstart, pop.axisstart) << size.width();
                // Two values are compared because a shared start alone would not show a different
                // scale: the charts could agree at 0 and drift apart at 2.
                EXPECT_EQ(other->X(0), pop.X(0)) << size.width();
                EXPECT_EQ(other->X(2), pop.X(2)) << size.width();
            }
        }
    });
}

TEST_F(SamplingWindow, AHiddenSampleChartIsPacedButNotDrawn) {
    Open([](TsamplingForm& w) {
        w.Button5->click();
        EXPECT_EQ(w.Button5->text(), QStringLiteral("Show sample"));
        EXPECT_FALSE(w.PaintBox2->isVisible());
        w.SpeedButton1->click();
        w.Startbutton->click();
        common::SimulationRunControl& c = w.RunControl();
        ASSERT_TRUE(c.timer2().enabled);
        // Both counters are noted before any further tick. The fall has to advance while the
        // number of drawn frames stays the same, which separates the pacing of the run from the
        // painting of the hidden chart.
        const int frames = w.SampleFramesDrawn();
        const int before = c.fall.fallcounter;
        // Lets real time pass before the tick. The check below asks for growth, not an exact step,
        // so extra ticks from the live timer during the wait do no harm.
        QTest::qWait(30);
        c.Timer2Timer();
        EXPECT_GT(c.fall.fallcounter, before);
        EXPECT_EQ(w.SampleFramesDrawn(), frames);
        // The fall ends, the statistic falls, and the next sample waits for it.
        while (c.timer2().enabled) c.Timer2Timer();
        EXPECT_TRUE(w.Timer3().isActive());
        // Twenty ticks are more than the statistic needs to land. It counts as shown once it has
        // landed, so ShownCount is read after timer 3 has stopped.
        for (int i = 0; i < 20; ++i) w.Timer3Timer();
        EXPECT_FALSE(w.Timer3().isActive());
        EXPECT_EQ(w.Run().ShownCount(), 1);
        // With both bar charts on, a normal-mode run keeps its clock.
        w.Histogramsample->setChecked(true);
        w.histogram->setChecked(true);
        // Calls the run's clock by hand to take the second sample. That timer must still be
        // enabled at the end, or the run would stall after this sample.
        c.Timer1Timer();
        while (c.timer2().enabled) c.Timer2Timer();
        for (int i = 0; i < 20; ++i) w.Timer3Timer();
        EXPECT_EQ(w.Run().taken, 2);
        EXPECT_TRUE(c.timer1().enabled);
        w.Stopbutton->click();
    });
}

TEST_F(SamplingWindow, DrawingOverAShapeMakesItOwnAndSaveKeepsIt) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("own.SAMPLE")).toStdString();
    Open([&](TsamplingForm& w) {
        w.ComboBox1->setCurrentIndex(samplingkind::TwoPeaks);
        const tchartframe& f = w.PopulationFrame();
        // The middle of class 20: twenty whole class widths plus half a width. With a start of 50
        // and a width of 10 that is 50 + 200 + 5 = 255, and the move below ends at 265, in class
        // 21. The height is midway between the top and the baseline.
        const int x = f.axisstart + 20 * f.w + f.w / 2, y = (f.top + f.baseline) / 2;
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseMove(w.PaintBox1, QPoint(x + f.w, y));
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(x + f.w, y));
        EXPECT_EQ(w.ComboBox1->currentIndex(), samplingkind::Own);
        EXPECT_EQ(w.Setup().populationkind, samplingkind::Own);
        const auto& h = w.Run().shape().heights;
        // Class 20 lies under the stroke and must differ from the built-in shape. Class 30 is
        // untouched and must equal it, which shows that the own shape starts as a copy and not
        // empty.
        EXPECT_NE(h[20], TwoPeaksShape[20]);
        EXPECT_EQ(h[30], TwoPeaksShape[30]);  // the rest of the shape stays
        ASSERT_TRUE(w.SaveSetupFile(path));
    });
    // Read back after the window has closed, so the drawn shape has to come from the file and not
    // from the window's memory.
    auto saved = tdistsampling::LoadFromFile(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->populationkind, samplingkind::Own);
    EXPECT_EQ(saved->ownshape1[30], TwoPeaksShape[30]);
    EXPECT_NE(saved->ownshape1[20], TwoPeaksShape[20]);
    EXPECT_EQ(saved->ownshape1[80], 0);
}

TEST_F(SamplingWindow, OpeningKeepsTheSetUpOnABadFileAndShowsTheTestPage) {
    QTemporaryDir dir;
    const std::string bad = dir.filePath(QStringLiteral("short.SAMPLE")).toStdString();
    const std::string good = dir.filePath(QStringLiteral("test.SAMPLE")).toStdString();
    // The explicit length keeps the embedded zero bytes; without it the string would end at the
    // first one. The temporary stream closes at the end of the statement, so the bytes are on disk
    // before the window reads them.
    std::ofstream(bad, std::ios::binary) << std::string("\x05\0\0\0abc", 7);
    tdistsampling withtest;
    withtest.testpageshown = 1;
    withtest.test = TestChiSquare;
    withtest.testintervalshifting = 1;
    withtest.SaveToFile(good);
    Open([&](TsamplingForm& w) {
        // The address is compared as well as a value. A failed load that swapped in a new object
        // would show by its address, and one that reset the object in place would lose the 9 set
        // here.
        tdistsampling* before = &w.Setup();
        w.RVSpinEdit5->setValue(9);
        EXPECT_FALSE(w.OpenSetupFile(bad));
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_NE(sink.messages.back().text.find("cannot be read"), std::string::npos);
        EXPECT_EQ(&w.Setup(), before);
        EXPECT_EQ(w.Setup().samplesize1, 9);

        ASSERT_TRUE(w.OpenSetupFile(good));
        EXPECT_EQ(w.Notebook2->currentIndex(), 1);
        EXPECT_EQ(w.Notebook3->currentIndex(), 2);
        EXPECT_TRUE(w.LabelReference->text().startsWith(QStringLiteral("Chi")));
        EXPECT_EQ(w.GroupDistributionStatistics->title(), QStringLiteral("Statistics: chi-square"));
        // Chi-square with n = 6: separators at 1.5 and 9 with the reference tails.
        const tseparatorpair& s = w.Separators(true);
        // The file was saved with the default sample size, so n is 6 and not the 9 typed before.
        // That gives 5 degrees of freedom, for which about 8.69% of the chi-square distribution
        // lies below 1.5 and 10.91% above 9.
        EXPECT_EQ(s.value[0], 1.5L);
        EXPECT_EQ(s.value[1], 9);
        EXPECT_NEAR(double(s.reference[0]) * 100, 8.69, 0.005);
        EXPECT_NEAR(double(s.reference[1]) * 100, 10.91, 0.005);
        // The legend is drawn at once.
        const QImage legend = w.LegendBoxes[2]->Picture();
        // Counts dark pixels instead of comparing with a stored image, so the check does not
        // depend on the font; a blank legend would give 0.
        int ink = 0;
        for (int y = 0; y < legend.height(); ++y)
            for (int x = 0; x < legend.width(); ++x) ink += legend.pixelColor(x, y).lightness() < 128 ? 1 : 0;
        EXPECT_GT(ink, 20);
        w.ComboBox3->setCurrentIndex(TestT);
        // 2.5706 is the value that cuts off the upper 2.5% of the t distribution with 5 degrees of
        // freedom, again from n = 6.
        EXPECT_NEAR(double(w.Separators(true).value[1]), 2.5706, 1e-4);
        // Dragging the upper separator moves it and its tail share with every move.
        const int x = w.Separators(true).pixel[1];
        const extended tail = w.Separators(true).reference[1];
        QTest::mousePress(w.PaintBox4, Qt::LeftButton, {}, QPoint(x + 2, 40));
        QTest::mouseMove(w.PaintBox4, QPoint(x - 40, 40));
        EXPECT_LT(w.Separators(true).value[1], 2.5);
        EXPECT_GT(w.Separators(true).reference[1], tail);
        QTest::mouseRelease(w.PaintBox4, Qt::LeftButton, {}, QPoint(x - 40, 40));
        EXPECT_TRUE(w.LabelReference->text().contains(QStringLiteral("5")));
        w.Button2->click();
        EXPECT_EQ(w.Notebook2->currentIndex(), 0);
        EXPECT_EQ(w.Setup().testpageshown, 0);
    });
}

TEST_F(SamplingWindow, ASetUpWithTheTestPageOpensOnIt) {
    // As a ".sample" named on the command line leaves it for the window.
    CurrentDistSampling->testpageshown = 1;
    CurrentDistSampling->testintervalshifting = 1;
    Open([](TsamplingForm& w) {
        EXPECT_EQ(w.Notebook2->currentIndex(), 1);
        EXPECT_EQ(w.Notebook3->currentIndex(), 0);
        EXPECT_EQ(w.GroupDistributionStatistics->title(), QStringLiteral("Statistics: z-test"));
        EXPECT_TRUE(w.LabelReference->text().startsWith(QStringLiteral("Normal")));
        EXPECT_EQ(w.Separators(true).value[0], -1.96L);
        EXPECT_EQ(w.Separators(true).value[1], 1.96L);
        // Limits of -1.96 and 1.96 leave about 2.5% of the standard normal distribution in each
        // tail.
        EXPECT_NEAR(double(w.Separators(true).reference[1]) * 100, 2.5, 0.01);
    });
}

TEST_F(SamplingWindow, AWaitingSamplingDocumentIsReadAndABadOneKeepsTheSetUp) {
    QTemporaryDir dir;
    const std::string good = dir.filePath(QStringLiteral("lesson.sampling")).toStdString();
    const std::string bad = dir.filePath(QStringLiteral("broken.sampling")).toStdString();
    tdistsampling lesson;
    lesson.populationkind = samplingkind::VShaped;
    lesson.samplesize1 = 25;
    lesson.SaveToFile(good);
    std::ofstream(bad, std::ios::binary) << std::string("\x05\0\0\0short", 9);
    PendingSamplingFileName = good;
    Open([](TsamplingForm& w) {
        EXPECT_EQ(w.ComboBox1->currentIndex(), samplingkind::VShaped);
        EXPECT_EQ(w.RVSpinEdit5->value(), 25);
        EXPECT_EQ(w.Run().shape().heights[0], VShape[0]);
    });
    // The window takes the name off as it reads the file; a name left behind would be loaded again
    // at the next opening.
    EXPECT_TRUE(PendingSamplingFileName.empty());
    // SetUp does not run between two Open calls, so the second window starts from the V-shaped
    // set-up with size 25. Finding it intact shows that the damaged file replaced nothing.
    PendingSamplingFileName = bad;
    Open([](TsamplingForm& w) {
        EXPECT_EQ(w.ComboBox1->currentIndex(), samplingkind::VShaped);  // what the last window left
        EXPECT_EQ(w.Setup().samplesize1, 25);
    });
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_NE(sink.messages.back().text.find("cannot be read"), std::string::npos);
}

TEST_F(SamplingWindow, ClosingThePopulationHintClosesTheOthers) {
    Open([](TsamplingForm& w) {
        w.inforbutton->click();
        common::thintset* hints = w.Hints();
        ASSERT_NE(hints, nullptr);
        ASSERT_EQ(hints->Hints().size(), 4u);
        for (auto* h : hints->Hints()) EXPECT_TRUE(h->isVisible());
        widgets::TBalloonHint* chooser = hints->Hint(QStringLiteral("hintchooser"));
        ASSERT_NE(chooser, nullptr);
        // One click on the chooser has to close all four hints, not just the one clicked.
        QTest::mouseClick(chooser, Qt::LeftButton);
        for (auto* h : hints->Hints()) EXPECT_FALSE(h->isVisible());
    });
}

auto Described(TsamplingForm& w) { return samplingtest::Described(w, w.RVSpinEdit5); }

// A press, a move and a release over the population picture at class `cls`, half-way up.
void DrawOver(TsamplingForm& w, int cls) {
    const tchartframe& f = w.PopulationFrame();
    const int x = f.axisstart + cls * f.w + f.w / 2, y = (f.top + f.baseline) / 2;
    QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(x, y));
    QTest::mouseMove(w.PaintBox1, QPoint(x + f.w, y));
    QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(x + f.w, y));
}

TEST_F(SamplingWindow, OpenAsksBeforeAnEditedSetUpGoes) {
    // Open belongs to the fixture, so the shared check receives it wrapped in a lambda, together
    // with the sink that holds messages and answers.
    samplingtest::CheckOpenAsksForAChangedSetup([this](auto checks) { Open(checks); },
                                                [](TsamplingForm& w) { return Described(w); }, sink, ".SAMPLE");
}

TEST_F(SamplingWindow, ClosingAsksForAnEditedSetUp) {
    // Open queues its own "no" just when the answer queue is empty, so an answer queued by the
    // check is the one the closing question gets.
    samplingtest::CheckCloseAsksForAnEditedSetUp([this](auto checks) { Open(checks); },
                                                 [](TsamplingForm& w) { return Described(w); }, sink, ".SAMPLE");
}

TEST_F(SamplingWindow, ASetUpFromTheCommandLineIsUnchanged) {
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("lesson.sample")).toStdString();
    tdistsampling lesson;
    lesson.samplesize1 = 12;
    lesson.testpageshown = 1;
    lesson.SaveToFile(file);
    ASSERT_TRUE(TakeSamplingArgument(file));
    Open([&](TsamplingForm& w) {
        EXPECT_EQ(w.RVSpinEdit5->value(), 12);
        // Filling the controls from the file also changes their values; that must not count as an
        // edit by the user.
        EXPECT_FALSE(w.Setup().changed.on);
        // Has to exist before the click, as it stands in for the file dialogs and counts them. No
        // message and one dialog together mean that nothing was asked first.
        samplingtest::tfiledialogs dialogs;
        w.BitBtn9->click();  // straight to the open dialog, which is cancelled
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(dialogs.shown, 1);
    });
}

// Each control stored in the set-up marks it changed; what only the window shows does not, nor
// the bars the window switches on itself for a run of large samples.
TEST_F(SamplingWindow, EveryEditOfTheSetUpMarksIt) {
    // Each row holds a name, a preparation (null where none is needed), the edit itself and
    // whether that edit must mark the set-up. The preparation brings up the control that the edit
    // needs, such as the proportions population for its track bar.
    const std::vector<samplingtest::tmarkcase<TsamplingForm>> cases = {
        {"population", nullptr, [](TsamplingForm& w) { w.ComboBox1->setCurrentIndex(samplingkind::Exponential); }, true},
        {"its parameter", nullptr, [](TsamplingForm& w) { w.lambda->setValue(2); }, true},
        {"statistic", nullptr, [](TsamplingForm& w) { w.ComboBox2->setCurrentIndex(1); }, true},
        {"test", nullptr, [](TsamplingForm& w) { w.ComboBox3->setCurrentIndex(TestT); }, true},
        {"test parameter", nullptr, [](TsamplingForm& w) { w.RVSpinEdit2->setValue(3); }, true},
        {"mark at the population", nullptr, [](TsamplingForm& w) { w.CheckBox2->toggle(); }, true},
        {"spread mark", nullptr, [](TsamplingForm& w) { w.LMDRadioButton1->setChecked(true); }, true},
        {"distribution as bars", nullptr, [](TsamplingForm& w) { w.histogram->toggle(); }, true},
        {"zoom", nullptr, [](TsamplingForm& w) { w.LMDCheckBox1->toggle(); }, true},
        {"sample size", nullptr, [](TsamplingForm& w) { w.RVSpinEdit5->setValue(8); }, true},
        {"box plot", nullptr, [](TsamplingForm& w) { w.Boxplot->toggle(); }, false},
        {"proportion green", [](TsamplingForm& w) { w.ComboBox1->setCurrentIndex(samplingkind::Proportions); },
         [](TsamplingForm& w) { w.TrackBar1->setValue(55); }, true},
        {"drawn population", [](TsamplingForm& w) { w.ComboBox1->setCurrentIndex(samplingkind::TwoPeaks); },
         [](TsamplingForm& w) { DrawOver(w, 20); }, true},
        {"bars for a large sample's run", [](TsamplingForm& w) { w.RVSpinEdit5->setValue(1500); },
         [](TsamplingForm& w) {
             // The bars are checked while the run is on, to prove that the window did switch them
             // on; otherwise the expected "unchanged" would hold for no reason. Stop then leaves
             // the window idle for what follows.
             w.Startbutton->click();
             EXPECT_TRUE(w.Histogramsample->isChecked());
             w.Stopbutton->click();
         },
         false},
    };
    Open([&](TsamplingForm& w) { samplingtest::CheckMarks(w, cases); });
}

// The discrete population draws a line for every whole number between its ends, and its edits take
// 0 .. 1000. A hand-made set-up with ends beyond them (two thousand million apart, which also
// overflowed their difference) is refused as damaged, the set-up in hand kept; the edits' own
// ends still open.
TEST_F(SamplingWindow, OpeningRefusesDiscreteEndsBeyondTheEdits) {
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("discrete.SAMPLE")).toStdString();
    const struct {
        int32_t from, to;
        bool opens;
    } cases[] = {{0, 1000, true}, {-1, 6, false}, {1, 1001, false}, {-2000000000, 2000000000, false}};
    // The refused pairs -1 .. 6 and 1 .. 1001 each miss the range by one at one end. The last pair
    // is 4000000000 apart, more than the 2147483647 a 32-bit signed integer can hold.
    Open([&](TsamplingForm& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.from) + " .. " + std::to_string(c.to));
            tdistsampling e;
            e.populationkind = samplingkind::UniformDiscrete;
            e.discretefrom = c.from;
            e.discreteto = c.to;
            e.SaveToFile(file);
            // Taken afresh for each case, since the set-up in hand can be another object after a
            // file has opened.
            const tdistsampling* before = &w.Setup();
            // Cleared for each case, so that the count of one message below belongs to this file
            // alone.
            sink.messages.clear();
            EXPECT_EQ(w.OpenSetupFile(file), c.opens);
            if (c.opens) {
                EXPECT_TRUE(sink.messages.empty());
                EXPECT_EQ(w.Setup().discreteto, c.to);
                EXPECT_EQ(w.totgeheel->value(), c.to);
            } else {
                ASSERT_EQ(sink.messages.size(), 1u);
                EXPECT_NE(sink.messages[0].text.find("cannot be read"), std::string::npos);
                EXPECT_EQ(&w.Setup(), before);
            }
        }
    });
}

}  // namespace
}  // namespace stats
