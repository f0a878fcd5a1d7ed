// The two-population sampling window opened the user's way (module 2010), driven through its
// controls, checked on its model, its labels and its pictures.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>

#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/messages/messages.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/sampling/ui/sampling2form.h"
#include "stats/modules/sampling/ui/tests/setupquestion.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/overlap.h"
#include "testsupport/ui/screen.h"

namespace stats {
namespace {

// Each test starts from its own profile, a new two-population set-up, a fixed random seed and a
// clock that stands still until the test moves `now`. The sink holds the answers given to the
// window's questions; a test that expects a question queues its answer there.
struct TwoPopulationWindow : ::testing::Test {
    tinstelobject profile;
    common::trecordingsink sink;
    int64_t now = 1000;

    // This runs before a window exists, so a test can still change CurrentDistSampling2 ahead of
    // Open and have the window come up with those values.
    void SetUp() override {
        CurrentProfile = &profile;
        rtl::SetRandSeed(2010);
        CurrentDistSampling2 = tdistsampling::Create();
        Sampling2Clock = [this] { return now; };
    }
    // The profile pointer and the clock both refer to members of this fixture, so they have to be
    // cleared before it goes. CurrentDistSampling is dropped too, because one test creates it.
    void TearDown() override {
        CurrentProfile = nullptr;
        CurrentDistSampling2.reset();
        CurrentDistSampling.reset();
        Sampling2Clock = nullptr;
    }

    // Opens the window through the module registry and runs the checks while it is modal. The
    // callback has to be registered first, since it acts on the next modal window. `ran` stays
    // false when no window came or it was of another class; an ASSERT that fails inside `checks`
    // leaves just `checks`, so the window is still closed afterwards.
    void Open(const std::function<void(Tsampling2Form&)>& checks) {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tsampling2Form*>(m);
            ASSERT_NE(w, nullptr);
            // Lets the events pending from the opening be handled before the checks look at the
            // window.
            QTest::qWait(1);
            checks(*w);
            ran = true;
            // An edited set-up asks on closing; these tests drop the edit unless they answer.
            if (sink.answers.empty() && w->Setup().changed.on) sink.answers.push_back(common::mrNo);
            // Closing is what asks about an edited set-up, so the answer has to be queued before
            // this click.
            w->okbtn->click();
        });
        int code = Sampling2ModuleCode;
        startenmodule(code);
        EXPECT_TRUE(ran);
    }
};

// Brings the run to at least `count` pairs, starting it if it stands still. It steps the run
// directly instead of waiting for its timer: `owed` is raised to 1 where it is lower, so each call
// of toonuitvoer has a pair due, and a larger debt is kept. Calling it again with a higher count
// goes on with the same run.
void FastPairs(Tsampling2Form& w, int count) {
    w.SpeedButton2->click();
    if (!w.RunControl().running()) w.Startbutton->click();
    while (w.Run().showncount < count) {
        w.RunControl().owed = std::max(w.RunControl().owed, 1);
        w.toonuitvoer();
    }
}

// True when at least one pixel has exactly this colour; a blended edge pixel does not count. The
// colour holds red in its lowest byte, so 0x0000FF becomes QColor(255, 0, 0).
bool AnyPixelOf(const canvas::tbitmap& b, canvas::TColor colour) {
    const QImage img = b.Image();
    const QColor want(canvas::ColorToRGB(colour) & 0xFF, (canvas::ColorToRGB(colour) >> 8) & 0xFF,
                      (canvas::ColorToRGB(colour) >> 16) & 0xFF);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == want) return true;
    return false;
}

// The title of the statistics group follows the test chosen, and choosing proportions swaps the
// box of tests: ComboBox2 goes and ComboBox3 takes its place with the z-test.
TEST_F(TwoPopulationWindow, OpensByItsCodeWithItsTextsAndHelp) {
    EXPECT_TRUE(HasModule(Sampling2ModuleCode));
    Open([](Tsampling2Form& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Sampling from two populations"));
        EXPECT_EQ(w.ComboBox1->count(), 9);
        EXPECT_EQ(w.ComboBox1->itemText(0), QStringLiteral("'Normal'"));
        EXPECT_EQ(w.ComboBox1->itemText(3), QStringLiteral("'Exponential'"));
        EXPECT_EQ(w.GroupStatistics->title(), QStringLiteral("Statistics: t-test (equal variances)"));
        w.ComboBox2->setCurrentIndex(TestLevene);
        EXPECT_EQ(w.GroupStatistics->title(), QStringLiteral("Statistics: levene"));
        EXPECT_EQ(w.LabelNull->text().left(1), QStringLiteral("F"));
        EXPECT_FALSE(w.UpDownRight->isVisible());  // shifting is for shaped kinds
        w.ComboBox1->setCurrentIndex(twopopkind::Proportions);
        EXPECT_TRUE(w.ComboBox3->isVisible());
        EXPECT_FALSE(w.ComboBox2->isVisible());
        EXPECT_EQ(w.GroupStatistics->title(), QStringLiteral("Statistics: z-test"));
        EXPECT_EQ(w.Label50->text(), QStringLiteral("0.30"));
        EXPECT_EQ(w.Label51->text(), QStringLiteral("0.70"));

        std::vector<int> opened;
        // The handler stands in for the help viewer and notes the context asked for. It captures a
        // local vector, so it is taken out again right after the click.
        SetLocalHelp([&](int32_t context) {
            opened.push_back(context);
            return true;
        });
        w.infobutton->click();
        SetLocalHelp(nullptr);
        // Comparing the whole vector also catches a click that asks for help twice.
        EXPECT_EQ(opened, std::vector<int>{1535});
    });
}

// Follows one pair through the three phases of its fall: 1 while sample one falls, 2 for sample
// two, 3 for the statistic, and 0 once a fall is cut short. Timer2 drives the first two phases and
// Timer3 the last. Both are ticked by hand, so the outcome does not hang on real time.
TEST_F(TwoPopulationWindow, ANormalStepFallsSampleOneThenSampleTwoThenTheStatistic) {
    Open([this](Tsampling2Form& w) {
        common::SimulationRunControl& c = w.RunControl();
        w.SpeedButton1->click();
        w.Startbutton->click();
        ASSERT_NE(w.Run().Current(), nullptr);
        // This reference stays with the first pair. The second pair is fetched anew further down,
        // after the tick that takes it.
        const tsamplepair& p = *w.Run().Current();
        EXPECT_EQ(w.FallPhase(), 1);
        ASSERT_TRUE(c.timer2().enabled);
        // Whole-number division: 500 / 21 gives 23.
        EXPECT_EQ(c.timer2().interval, 500 / 21);
        // The guard runs on through both loops, so a fall that does not end fails the checks after
        // them instead of hanging the test.
        int guard = 0;
        while (w.FallPhase() == 1 && guard++ < 1000) {
            // The fall reads its time from the window's clock, so `now` has to move before each
            // tick.
            now += 5;
            c.Timer2Timer();
        }
        EXPECT_EQ(w.FallPhase(), 2);
        for (const tposition& v : p.values1) EXPECT_TRUE(v.landed);
        for (const tposition& v : p.values2) EXPECT_FALSE(v.landed);
        while (c.timer2().enabled && guard++ < 2000) {
            now += 5;
            c.Timer2Timer();
        }
        for (const tposition& v : p.values2) EXPECT_TRUE(v.landed);
        // All values lie in their charts now, yet the pair does not count as shown until its
        // statistic has landed as well.
        EXPECT_EQ(w.FallPhase(), 3);
        EXPECT_TRUE(w.Timer3().isActive());
        EXPECT_FALSE(p.shown);
        // Nine ticks must leave the statistic falling, which pins the landing to the tenth and not
        // merely to some later tick.
        for (int i = 0; i < 9; ++i) w.Timer3Timer();
        EXPECT_TRUE(w.Timer3().isActive());
        w.Timer3Timer();  // the tenth tick lands it
        EXPECT_FALSE(w.Timer3().isActive());
        EXPECT_TRUE(p.shown);
        EXPECT_EQ(w.LabelSampleNumber->text(), QStringLiteral("1"));
        EXPECT_TRUE(AnyPixelOf(w.SamplePicture(), canvas::clMaroon));
        EXPECT_TRUE(AnyPixelOf(w.SamplePicture(), canvas::clLime));
        EXPECT_TRUE(AnyPixelOf(w.StatisticPicture(), canvas::clRed));

        // "Bar chart" during the next fall lands the pair at once.
        c.Timer1Timer();
        // showncount takes in a pair when its fall begins: it is 2 already while the second pair
        // is in phase 1.
        ASSERT_EQ(w.Run().showncount, 2);
        EXPECT_EQ(w.FallPhase(), 1);
        w.histogramsample->setChecked(true);
        EXPECT_EQ(w.FallPhase(), 0);
        EXPECT_FALSE(c.timer2().enabled);
        const tsamplepair& q = *w.Run().Current();
        EXPECT_TRUE(q.shown);
        for (const tposition& v : q.values2) EXPECT_TRUE(v.landed);
        // Stopping gives the set-up controls back; the population box can be used again.
        w.Stopbutton->click();
        EXPECT_TRUE(w.ComboBox1->isEnabled());
    });
}

// The stored pairs keep what each test needs, so another test can be chosen after a run without
// drawing again: the count and the stock stay the same and only the statistic of each pair
// changes.
TEST_F(TwoPopulationWindow, SwitchingTheTestAfterARunRecomputesEveryPair) {
    Open([](Tsampling2Form& w) {
        FastPairs(w, 40);
        // The population and the sample sizes are locked while the run goes on, as the pairs
        // already drawn belong to them.
        EXPECT_FALSE(w.ComboBox1->isEnabled());
        EXPECT_FALSE(w.LMDSpinEdit1->isEnabled());
        w.Stopbutton->click();
        // Both figures are read after Stop, when no further pair can come in between them and the
        // comparison.
        const int count = w.Run().statlist.Count();
        const size_t stock = w.Run().samplestock.size();
        EXPECT_EQ(w.SummaryValues[0]->text(), QString::number(count));
        w.ComboBox2->setCurrentIndex(TestRankSum);
        EXPECT_EQ(w.Run().statlist.Count(), count);
        EXPECT_EQ(w.Run().samplestock.size(), stock);
        // This goes through the whole stock, so pairs drawn but not yet shown must have changed to
        // the rank sum too.
        for (const tstoredpair& p : w.Run().samplestock) EXPECT_EQ(p.Value(), p.ranksum());
        EXPECT_EQ(w.SummaryValues[0]->text(), QString::number(count));
        EXPECT_EQ(w.TestValues[2]->text().toStdString(), rtl::Format("%2.2f", {w.Run().Current()->ranksum}));
        // A size change clears the results.
        w.LMDSpinEdit5->setValue(7);
        EXPECT_EQ(w.Run().statlist.Count(), 0);
        EXPECT_EQ(w.SummaryValues[0]->text(), QStringLiteral(".."));
    });
}

// A long Fast run keeps the summary of its statistics from sums and the chart's bar and separator
// counts a pair at a time: at every point of the run its figures, the summary's texts and the chart
// with its bars, marks and separators' shares are those of every pair's statistic collected and
// counted again; a pair still falling in a Normal step stays out of them until it lands.
TEST_F(TwoPopulationWindow, ALongRunShowsWhatTheWholeListGives) {
    struct tcase {
        int kind, test;
    };
    const tcase cases[] = {
        {twopopkind::Normal, TestPooledT},
        {twopopkind::RightSkewed, TestRankSum},  // many equal statistics
        {twopopkind::Normal, TestLevene},
        {twopopkind::Proportions, TestProportionChiSquare},
    };
    // Every case opens a window of its own on the set-up the case before left behind, so kind,
    // test and separators are set anew each time.
    for (const tcase& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << ", test " << k.test);
        Open([&](Tsampling2Form& w) {
            // The population comes first, because it decides which of the two boxes holds the
            // test.
            w.ComboBox1->setCurrentIndex(k.kind);
            (w.Run().proportions() ? w.ComboBox3 : w.ComboBox2)->setCurrentIndex(k.test);
            w.CheckBox6->setChecked(true);  // the separators with their shares
            // Takes down what the run shows at this moment, has everything worked out again from
            // the stored pairs and compares the two. The copies must be made before Recompute,
            // which overwrites the summary they come from.
            auto same = [&](const char* when) {
                SCOPED_TRACE(when);
                stats::tuitkomst running;
                running.CopySummaryFrom(w.Run().statlist.current);
                QString texts[9];
                for (int i = 0; i < 9; ++i) texts[i] = w.SummaryValues[size_t(i)]->text();
                // A deep copy, as drawsamples draws over the bitmap below.
                const QImage drawn = w.StatisticPicture().Image().copy();
                const std::array<int, 3> observed = w.SeparatorsShown().observed;

                // Every statistic collected and summarised again; the separators stay where the
                // chart has put them.
                const std::array<extended, 2> separators = w.Run().separators;
                w.Run().Recompute();
                w.Run().separators = separators;
                const stats::tuitkomst& whole = w.Run().statlist.current;
                EXPECT_EQ(running.count, whole.count);
                // These three are built up from sums, where rounding depends on the order of
                // adding, so they may differ slightly. The margin is relative above 1 and fixed
                // below it: a mean of 250 may be off by 2.5e-7, one of 0.3 by 1e-9.
                for (auto field : {&stats::tuitkomst::mean, &stats::tuitkomst::sd, &stats::tuitkomst::skewness})
                    EXPECT_NEAR(double(running.*field), double(whole.*field),
                                1e-9 * std::max(1.0, std::fabs(double(whole.*field))));
                // These come from the ordered values and not from long sums, so they have to be
                // equal to the last bit.
                for (auto field : {&stats::tuitkomst::minimum, &stats::tuitkomst::maximum, &stats::tuitkomst::median,
                                   &stats::tuitkomst::firstquartile, &stats::tuitkomst::thirdquartile})
                    EXPECT_EQ(running.*field, whole.*field);
                // Fills the labels from the recomputed summary; the texts taken down before must
                // come out the same.
                w.tekenlabelssample(true);
                for (int i = 0; i < 9; ++i) EXPECT_EQ(texts[i], w.SummaryValues[size_t(i)]->text()) << "summary " << i;
                w.drawsamples();
                EXPECT_EQ(observed, w.SeparatorsShown().observed);
                // Compares the pictures pixel by pixel, so a bar one pixel too high or a mark out
                // of place fails.
                EXPECT_TRUE(drawn == w.StatisticPicture().Image()) << "the chart drawn from every pair";
            };
            // The three counts are stages of one run. Since `same` recomputes at each stage, the
            // next stage also shows that the running sums go on properly from recomputed ones.
            for (const int wanted : {4, 700, 3000}) {
                FastPairs(w, wanted);
                same(wanted == 4 ? "dots" : "bars");
            }
            // A Normal step: the falling pair joins the bars when it lands.
            w.SpeedButton1->click();
            // One pair falls due at Normal speed; toonuitvoer takes it and leaves it in the air.
            w.RunControl().owed = 1;
            w.toonuitvoer();
            ASSERT_NE(w.Run().Current(), nullptr);
            EXPECT_FALSE(w.Run().Current()->shown);
            // The falling pair must be missing on both sides: from the running figures and from
            // those collected again.
            same("falling");
            w.Stopbutton->click();  // lands it
            EXPECT_TRUE(w.Run().Current()->shown);
            same("landed");
        });
    }
}

// Return in a number box takes the number typed: it presses no button, so no turbo run starts
// and the second population keeps its own set-up ("Make distributions equal" is not pressed).
TEST_F(TwoPopulationWindow, ReturnInANumberBoxStartsNoRun) {
    Open([](Tsampling2Form& w) {
        auto* mean = w.findChild<QDoubleSpinBox*>("gemnormaal");
        ASSERT_NE(mean, nullptr);
        int pressed = 0;
        // Counts clicks on any push button in the window, because Return in a dialog can press its
        // default button without the focus being there.
        for (QPushButton* b : w.findChildren<QPushButton*>())
            QObject::connect(b, &QPushButton::clicked, [&pressed] { ++pressed; });
        mean->setFocus();
        // With the old text selected, the typed 0.5 replaces it instead of being added to it.
        mean->selectAll();
        QTest::keyClicks(mean, "0.5");
        QTest::keyClick(mean, Qt::Key_Return);
        EXPECT_FALSE(w.RunControl().running());
        EXPECT_EQ(w.Run().showncount, 0);
        EXPECT_DOUBLE_EQ(mean->value(), 0.5);
        EXPECT_EQ(pressed, 0);
    });
}

// One click from idle both starts the run and shows the full thousand. The run is still going
// afterwards, so the test stops it itself.
TEST_F(TwoPopulationWindow, TurboTakesAThousandPairsAndTheChartBecomesAHistogram) {
    Open([](Tsampling2Form& w) {
        EXPECT_EQ(w.Button3->text(), QStringLiteral("Turbo 1000"));
        w.Button3->click();  // from idle: the run starts with exactly 1000 pairs
        EXPECT_TRUE(w.RunControl().running());
        EXPECT_EQ(w.Run().showncount, 1000);
        EXPECT_EQ(w.Run().statlist.Count(), 1000);
        EXPECT_EQ(w.SummaryValues[0]->text(), QStringLiteral("1000"));
        // More pairs than the chart draws as dots, so the red looked for below has to come from
        // bars.
        EXPECT_GT(int(w.Run().samplestock.size()), PairsAsDots);
        // Bars of the histogram, not 1000 dots (a stored pair has no dot place to give).
        EXPECT_TRUE(AnyPixelOf(w.StatisticPicture(), canvas::clRed));
        w.Stopbutton->click();
    });
}

// While the window waits it draws the first batch; Start moves it into the stock. A set-up
// changed after that batch was drawn gets pairs of its own.
TEST_F(TwoPopulationWindow, IdleTimeDrawsTheFirstBatchForTheSetUpShown) {
    Open([](Tsampling2Form& w) {
        // The batch size is read from the run control, so the test holds for whatever size is set
        // there.
        const int batch = w.RunControl().stockbatch;
        // Idle drawing needs the event loop, so this waits in steps of 5 ms, up to 500 of them or
        // about 2.5 seconds. The ASSERT after it tells a batch that came too late from a wrong
        // one.
        for (int i = 0; i < 500 && w.Run().DrawnAhead() < batch; ++i) QTest::qWait(5);
        ASSERT_EQ(w.Run().DrawnAhead(), batch);
        w.SpeedButton0->click();
        w.Startbutton->click();
        // The batch goes over whole: the stock holds exactly that many pairs right after Start.
        EXPECT_EQ(int(w.Run().samplestock.size()), batch);
        EXPECT_LE(w.Run().DrawnAhead(), 2);  // only the share a step draws for the next batch
        w.Stopbutton->click();

        // A full batch for the old set-up must be ready before the size and the mean change;
        // otherwise the check below could pass without anything having been thrown away.
        for (int i = 0; i < 500 && w.Run().DrawnAhead() < batch; ++i) QTest::qWait(5);
        w.LMDSpinEdit5->setValue(7);
        w.gemnormaal->setValue(50);
        w.Startbutton->click();
        ASSERT_EQ(int(w.Run().samplestock.size()), batch);
        // Nothing passed yet: every pair of the batch still has its whole record.
        for (size_t i = 0; i < size_t(batch); ++i) {
            const tsamplepair* p = w.Run().samplestock.Whole(i);
            ASSERT_NE(p, nullptr) << i;
            EXPECT_EQ(p->n1, 7);
            // With the population mean at 50, a sample mean above 40 tells new pairs from those
            // drawn under the old mean; n1 does the same for the size.
            EXPECT_GT(p->mean1, 40);
        }
        w.Stopbutton->click();
    });
}

TEST_F(TwoPopulationWindow, APairWithoutGreenShowsZeroGreenInTheTable) {
    // Set before the window opens, so it also has to show a proportion of 0 on its track bar.
    CurrentDistSampling2->populationkind = twopopkind::Proportions;
    CurrentDistSampling2->proportion1 = CurrentDistSampling2->proportion2 = 0;
    Open([](Tsampling2Form& w) {
        EXPECT_EQ(w.TrackBar1->value(), 0);
        FastPairs(w, 1);
        // No green is a real count and shows as 0, unlike a figure that cannot be worked out,
        // which shows as two dots.
        EXPECT_EQ(w.GreenValues[0]->text(), QStringLiteral("0"));
        EXPECT_EQ(w.ProportionTestValues[0]->text(), QStringLiteral("0.00"));
        const tpairtable t = PairTableCells(w.Run());
        // The cells go by column and then row. Columns 0 and 2 hold the red and green counts, 1
        // and 3 their expected counts and 4 the totals; rows 0 and 1 are the populations and row 2
        // the totals. With no green at all, the expected green of population 1 is its size times 0
        // over the total, hence 0.0.
        EXPECT_EQ(t.columns[2][2], "0");
        EXPECT_EQ(t.columns[3][0], "0.0");
        EXPECT_TRUE(AnyPixelOf(w.TablePicture(), canvas::clRed));  // the expected counts
        w.Stopbutton->click();
    });
}

// The pair's table is drawn as a picture: Ctrl+C in the window copies its figures as it shows
// them, the colours' names over their columns and the totals last; a table without a pair beeps
// and keeps the clipboard.
TEST_F(TwoPopulationWindow, CtrlCCopiesThePairTableAsItShows) {
    CurrentDistSampling2->populationkind = twopopkind::Proportions;
    Open([](Tsampling2Form& w) {
        // Key presses reach the window's shortcut while it is active, so the test waits for that
        // first.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // A known text on the clipboard shows whether the copy without a pair leaves it alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        FastPairs(w, 1);
        const tpairtable t = PairTableCells(w.Run());
        // One row as it should be copied: the name and five cells, with tabs between them. The
        // heading line has the same five tabs, so Red and Green stand over their counts and the
        // expected counts and totals have no heading.
        auto line = [&](const char* name, int r) {
            std::string s = name;
            for (int c = 0; c < 5; ++c) s += "\t" + t.columns[size_t(c)][size_t(r)];
            return s + "\r\n";
        };
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
                  "\tRed\t\tGreen\t\t\r\n" + line("Pop. 1", 0) + line("Pop. 2", 1) + line("", 2));
        // The grand total must be filled in, so the comparison above cannot succeed on a table of
        // empty cells.
        EXPECT_NE(t.columns[4][2], "");
        w.Stopbutton->click();
    });
}

TEST_F(TwoPopulationWindow, ShiftingAndMakingEqual) {
    Open([](Tsampling2Form& w) {
        w.gemnormaal->setValue(4);
        w.sprnormaal->setValue(2);
        // Copies the parameters of population 1 to population 2; the mean and the spread both have
        // to come across.
        w.Button1->click();
        EXPECT_EQ(w.gemnormaal2->value(), 4);
        EXPECT_EQ(w.sprnormaal2->value(), 2);
        w.ComboBox1->setCurrentIndex(twopopkind::VShaped);
        ASSERT_TRUE(w.UpDownRight->isVisible());
        // A copy and not a reference, since the clicks below change the weights in place.
        const auto before = w.Run().pop2.weights;
        for (int i = 0; i < 3; ++i) w.UpDownRight->click();
        EXPECT_NE(w.Run().pop2.weights, before);
        EXPECT_NE(w.Population2Values[0]->text(), w.Population1Values[0]->text());
        // Three steps back must restore every weight exactly, so moving the shape three classes
        // loses nothing at its edges. The labels have to follow both ways.
        for (int i = 0; i < 3; ++i) w.UpDownLeft->click();
        EXPECT_EQ(w.Run().pop2.weights, before);
        EXPECT_EQ(w.Population2Values[0]->text(), w.Population1Values[0]->text());
    });
}

// Two files are written, one with proportions and one with a drawn population 2, and then read
// back while the window shows something else. The one-population set-up is there as a bystander.
TEST_F(TwoPopulationWindow, OpenKeepsPopulationTwoAndReplacesOnlyItsOwnSetUp) {
    QTemporaryDir dir;
    const std::string props = dir.filePath(QStringLiteral("p.SAMPLE2")).toStdString();
    const std::string own = dir.filePath(QStringLiteral("own.SAMPLE2")).toStdString();
    CurrentDistSampling = tdistsampling::Create();
    // An unusual size, so it shows if opening a two-population file touches the other set-up.
    CurrentDistSampling->samplesize1 = 33;
    Open([&](Tsampling2Form& w) {
        w.ComboBox1->setCurrentIndex(twopopkind::Proportions);
        w.TrackBar2->setValue(80);
        ASSERT_TRUE(w.SaveSetupFile(props));
        // An own distribution 2 drawn with the mouse.
        w.ComboBox1->setCurrentIndex(twopopkind::Own);
        // All weight goes to class 20. The shape is written straight into the set-up, so vulgmat
        // has to rebuild the populations from it before the save.
        w.Setup().ownshape2.fill(0);
        w.Setup().ownshape2[20] = 7;
        w.Run().vulgmat(false);
        ASSERT_TRUE(w.SaveSetupFile(own));
        // Moves away from both saved kinds, so the kind found after an open must have come from
        // the file.
        w.ComboBox1->setCurrentIndex(twopopkind::Uniform);

        ASSERT_TRUE(w.OpenSetupFile(props));
        EXPECT_EQ(w.TrackBar2->value(), 80);
        // Compared as a long double: 0.8 rounded to a double first would not be equal.
        EXPECT_EQ(w.Setup().proportion2, 0.8L);
        EXPECT_EQ(w.Label50->text(), QStringLiteral("0.80"));
        w.TrackBar2->setValue(50);  // the track bar answers after an open
        EXPECT_EQ(w.Setup().proportion2, 0.5L);
        EXPECT_EQ(w.Label50->text(), QStringLiteral("0.50"));
        EXPECT_EQ(CurrentDistSampling->samplesize1, 33);

        ASSERT_TRUE(w.OpenSetupFile(own));
        EXPECT_EQ(w.ComboBox1->currentIndex(), twopopkind::Own);
        EXPECT_EQ(w.Run().pop2.Weight(20), 7);
        EXPECT_EQ(w.Run().pop2.Weight(21), 0);
        EXPECT_EQ(w.Population2Values[0]->text(), QStringLiteral("10.25"));

        // A damaged file keeps the set-up there is.
        std::ofstream(dir.filePath(QStringLiteral("bad.SAMPLE2")).toStdString()) << "nonsense";
        // The address is kept as well as the contents, because a failed open must not even swap in
        // an equal set-up.
        tdistsampling* kept = &w.Setup();
        EXPECT_FALSE(w.OpenSetupFile(dir.filePath(QStringLiteral("bad.SAMPLE2")).toStdString()));
        EXPECT_EQ(&w.Setup(), kept);
        EXPECT_EQ(w.Run().pop2.Weight(20), 7);
    });
}

// A press, a move and a release over a population's picture at class `cls`, half-way up.
void DrawOn(Tsampling2Form& w, common::tpicturebox* box, int cls) {
    // The point is the middle of the class's column: its left edge is axisstart plus cls widths,
    // and half a width is added. For class 20 at a width of 4 pixels that is axisstart + 82. The
    // one frame gives the place for either population's box.
    const tchartframe& f = w.PopulationFrame();
    const int x = f.axisstart + cls * f.w + f.w / 2, y = (f.top + f.baseline) / 2;
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(x, y));
    QTest::mouseMove(box, QPoint(x, y));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(x, y));
}

TEST_F(TwoPopulationWindow, DrawingOnAPopulationMakesItOwnAndSaveKeepsBoth) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("drawn.SAMPLE2")).toStdString();
    Open([&](Tsampling2Form& w) {
        w.ComboBox1->setCurrentIndex(twopopkind::TwoPeaks);
        // Drawing on a standard shape turns the kind into Own. Both populations take over the
        // standard weights first, so the classes not drawn on keep them, in population 2 as well.
        DrawOn(w, w.PaintBox1, 20);
        EXPECT_EQ(w.ComboBox1->currentIndex(), twopopkind::Own);
        // The height drawn follows from the pixel and the frame, so the test asks for a change and
        // not for a certain weight.
        EXPECT_NE(w.Run().pop1.Weight(20), TwoPeaksShape[20]);
        EXPECT_EQ(w.Run().pop1.Weight(30), TwoPeaksShape[30]);
        EXPECT_EQ(w.Run().pop2.Weight(20), TwoPeaksShape[20]);  // population 2 keeps its shape
        DrawOn(w, w.PaintBox6, 60);
        EXPECT_NE(w.Run().pop2.Weight(60), TwoPeaksShape[60]);
        ASSERT_TRUE(w.SaveSetupFile(path));
    });
    // Read back after the window has closed, so the checks rest on the file alone and not on the
    // window's own state.
    auto saved = tdistsampling::LoadFromFile(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->populationkind, twopopkind::Own);
    EXPECT_NE(saved->ownshape1[20], TwoPeaksShape[20]);
    EXPECT_EQ(saved->ownshape1[30], TwoPeaksShape[30]);
    EXPECT_EQ(saved->ownshape2[20], TwoPeaksShape[20]);
    EXPECT_NE(saved->ownshape2[60], TwoPeaksShape[60]);
}

TEST_F(TwoPopulationWindow, SeparatorsDragAndCountTheirRegions) {
    Open([](Tsampling2Form& w) {
        FastPairs(w, 200);
        // Stopped first, so the count of 200 cannot change during the drag.
        w.Stopbutton->click();
        w.CheckBox6->setChecked(true);
        const tseparators2& s = w.SeparatorsShown();
        // The pooled t has n1 + n2 - 2 degrees of freedom, so 19 rests on sample sizes that total
        // 21. Other default sizes would change this area.
        EXPECT_NEAR(double(s.theoretical[0]), 0.0324, 1e-4);  // t with 19 degrees beyond -1.96
        // The three regions leave no gap and no overlap: each of the 200 statistics is in exactly
        // one.
        EXPECT_EQ(s.observed[0] + s.observed[1] + s.observed[2], 200);
        const int x = s.pixel[1];
        const int y = w.StatisticFrame().top + 10;
        // The press is 2 pixels beside the line, which must still take hold of it.
        QTest::mousePress(w.PaintBox3, Qt::LeftButton, {}, QPoint(x + 2, y));
        QTest::mouseMove(w.PaintBox3, QPoint(x - 60, y));
        QTest::mouseRelease(w.PaintBox3, Qt::LeftButton, {}, QPoint(x - 60, y));
        EXPECT_LT(w.Run().separators[1], 1.9L);
        // Moving the right separator towards the middle enlarges the tail beyond it, from 0.0324
        // to more than 0.04.
        EXPECT_GT(w.SeparatorsShown().theoretical[2], 0.04);
        // The line goes to the mouse itself: it ends at x - 60 and the 2 pixels of the press are
        // not carried along.
        EXPECT_EQ(w.SeparatorsShown().pixel[1], x - 60);
    });
}

TEST_F(TwoPopulationWindow, UndefinedStatisticsShowTwoDots) {
    // With one value in each sample there is no spread and the pooled t has 1 + 1 - 2 = 0 degrees
    // of freedom, so the t-test and Levene's test have no result.
    CurrentDistSampling2->samplesize1 = CurrentDistSampling2->samplesize2 = 1;
    Open([](Tsampling2Form& w) {
        FastPairs(w, 5);
        EXPECT_EQ(w.TestValues[0]->text(), QStringLiteral(".."));  // pooled t
        EXPECT_EQ(w.TestValues[3]->text(), QStringLiteral(".."));  // Levene
        EXPECT_EQ(w.NumericValues1[1]->text(), QString());         // no SD of one value
        EXPECT_EQ(w.SummaryValues[0]->text(), QStringLiteral(".."));  // nothing collected
        w.ComboBox2->setCurrentIndex(TestRankSum);
        // Ranks need no spread: the rank sum exists for single values, so the same five pairs are
        // all collected once that test is chosen.
        EXPECT_EQ(w.Run().statlist.Count(), 5);
        w.Stopbutton->click();
    });
}

// The Info balloons stand below and to the right of what they explain, none over another, none
// over the control it explains (its tail aside).
void ExpectBalloonsApart(Tsampling2Form& w) {
    common::thintset* hints = w.Hints();
    const std::vector<widgets::TBalloonHint*> all = hints->Hints();
    const std::vector<QWidget*> shown(all.begin(), all.end());
    EXPECT_EQ(testsupport::OverlappingWindows(shown), "");
    EXPECT_TRUE(hints->Hint(QStringLiteral("hintgeneral"))->Elliptic());
    // Pairs each balloon with the control it explains; the control's place on the screen is then
    // compared with the balloon's.
    const std::pair<const char*, QWidget*> explained[] = {
        {"hintkind", w.ComboBox1}, {"hintsize", w.LMDSpinEdit1}, {"hinttest", w.ComboBox2}, {"hintsave", w.BitBtn10}};
    for (auto [name, control] : explained) {
        SCOPED_TRACE(name);
        widgets::TBalloonHint* h = hints->Hint(QString::fromLatin1(name));
        const QRect g = h->frameGeometry();
        EXPECT_EQ(g.top(), h->TipPosition().y()) << "below its point";
        EXPECT_GT(g.center().x(), h->TipPosition().x()) << "to the right";
        const QRect c(control->mapToGlobal(QPoint(0, 0)), control->size());
        // The top 20 pixels, where the tail points at the control, are left out of the comparison.
        EXPECT_FALSE(g.adjusted(0, 20, 0, 0).intersects(c));
    }
}

// On a screen of the size a user has.
class TwoPopulationWindowOnScreen : public TwoPopulationWindow {
protected:
    // The screen is set once for the suite, before its first window opens, and put back after the
    // last, so other suites keep the starting screen.
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1280, 1024); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};

TEST_F(TwoPopulationWindowOnScreen, InfoBalloonsStandBelowRightOfTheirPointsApart) {
    Open([](Tsampling2Form& w) {
        w.inforbutton->click();
        ExpectBalloonsApart(w);
    });
}

// On the 1024 x 768 screen classrooms project at: the window opens whole inside it, frame and
// all, the charts taking less room than on a larger screen.
class TwoPopulationWindowOnSmallScreen : public TwoPopulationWindow {
protected:
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    // The base set-up has to be called here, as this override replaces it; without it there would
    // be no profile, seed or set-up.
    void SetUp() override {
        TwoPopulationWindow::SetUp();
        common::KeepWindowsInsideScreen();
    }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};

TEST_F(TwoPopulationWindowOnSmallScreen, OpensWholeInsideTheScreen) {
    Open([](Tsampling2Form& w) {
        EXPECT_EQ(testsupport::LeastSizeOffScreen(w), "");
        // The frame with its title bar is measured against the part of the screen that is free for
        // windows, which is stricter than the window's inner area against the full screen.
        EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
    });
}

TEST_F(TwoPopulationWindow, ClosingTheChartsBalloonClosesTheOtherSix) {
    Open([](Tsampling2Form& w) {
        w.inforbutton->click();
        common::thintset* hints = w.Hints();
        ASSERT_NE(hints, nullptr);
        // The number is asserted first, so the loops below cannot pass on an empty or shorter
        // list.
        ASSERT_EQ(hints->Hints().size(), 7u);
        for (auto* h : hints->Hints()) EXPECT_TRUE(h->isVisible());
        widgets::TBalloonHint* chart = hints->Hint(QStringLiteral("hintchart"));
        ASSERT_NE(chart, nullptr);
        // A click on this one balloon has to hide the whole set, itself included.
        QTest::mouseClick(chart, Qt::LeftButton);
        for (auto* h : hints->Hints()) EXPECT_FALSE(h->isVisible());
    });
}

// Hands the shared set-up checks this window together with its spin box LMDSpinEdit5.
auto Described(Tsampling2Form& w) { return samplingtest::Described(w, w.LMDSpinEdit5); }

TEST_F(TwoPopulationWindow, OpenAsksBeforeAnEditedSetUpGoes) {
    // The shared check opens the window through this fixture's Open and gives its answers through
    // the sink. An answer it has queued is kept, because Open adds its own No just when the queue
    // is empty.
    samplingtest::CheckOpenAsksForAChangedSetup([this](auto checks) { Open(checks); },
                                                [](Tsampling2Form& w) { return Described(w); }, sink, ".SAMPLE2");
}

TEST_F(TwoPopulationWindow, ClosingAsksForAnEditedSetUp) {
    samplingtest::CheckCloseAsksForAnEditedSetUp([this](auto checks) { Open(checks); },
                                                 [](Tsampling2Form& w) { return Described(w); }, sink, ".SAMPLE2");
}

// Each control stored in the set-up marks it changed, and so do making population 2 equal to 1
// and moving a drawn population 2; moving a shape that is not saved does not.
TEST_F(TwoPopulationWindow, EveryEditOfTheSetUpMarksIt) {
    // Each case has a name, an optional preparation, the edit itself and whether the edit must
    // mark the set-up. The order matters: the last case has no preparation and relies on the case
    // before it having drawn population 2.
    const std::vector<samplingtest::tmarkcase<Tsampling2Form>> cases = {
        {"population", nullptr, [](Tsampling2Form& w) { w.ComboBox1->setCurrentIndex(twopopkind::Uniform); }, true},
        {"statistic", nullptr, [](Tsampling2Form& w) { w.ComboBox2->setCurrentIndex(TestRankSum); }, true},
        {"mean of population 1",
         [](Tsampling2Form& w) { w.ComboBox1->setCurrentIndex(twopopkind::Normal); },
         [](Tsampling2Form& w) { w.gemnormaal->setValue(3); }, true},
        {"sample size 2", nullptr, [](Tsampling2Form& w) { w.LMDSpinEdit1->setValue(9); }, true},
        {"marks at the population", nullptr, [](Tsampling2Form& w) { w.CheckBox2->toggle(); }, true},
        {"separators", nullptr, [](Tsampling2Form& w) { w.CheckBox6->toggle(); }, true},
        {"sample as bars", nullptr, [](Tsampling2Form& w) { w.histogramsample->toggle(); }, true},
        {"population 2 equal to 1", nullptr, [](Tsampling2Form& w) { w.Button1->click(); }, true},
        {"proportion green 2",
         [](Tsampling2Form& w) { w.ComboBox1->setCurrentIndex(twopopkind::Proportions); },
         [](Tsampling2Form& w) { w.TrackBar2->setValue(64); }, true},
        {"test of proportions", nullptr, [](Tsampling2Form& w) { w.ComboBox3->setCurrentIndex(TestProportionChiSquare); },
         true},
        {"a shape moved", [](Tsampling2Form& w) { w.ComboBox1->setCurrentIndex(twopopkind::VShaped); },
         [](Tsampling2Form& w) { w.UpDownRight->click(); }, false},
        {"drawn population 2", [](Tsampling2Form& w) { w.ComboBox1->setCurrentIndex(twopopkind::TwoPeaks); },
         [](Tsampling2Form& w) { DrawOn(w, w.PaintBox6, 60); }, true},
        {"drawn population 2 moved", nullptr, [](Tsampling2Form& w) { w.UpDownLeft->click(); }, true},
    };
    // All cases run in turn in a single window, so each one starts from the controls as the one
    // before left them.
    Open([&](Tsampling2Form& w) { samplingtest::CheckMarks(w, cases); });
}

}  // namespace
}  // namespace stats
