// The proportion-sampling window opened the user's way (module 5016, its tile enabled) and driven
// through its controls' object names on a clock of the test's own: Step builds a sample ball by
// ball over 1.5 s and remembers one Next, the run ends after "Number of samples", the refusals,
// saving, the data table, the hidden pages kept up to date, the formula view, and activation that
// leaves the population and the typed sizes alone.
#include "stats/modules/resampling/ui/samplebelgform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/data/currentdataset.h"
#include "stats/data/datasetfile.h"
#include "stats/draw/axisfont.h"
#include "stats/draw/dotwriter.h"
#include "stats/draw/drawing.h"
#include "stats/modules/resampling/tests/pixelcount.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace samplebelgform_test {

std::string S(const QString& s) { return s.toStdString(); }

class ProportionWindow : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentProfile = &profile;
        profile.geheime_kans = 500;
        profile.selbol_steekproef_omvang_steekproef = 20;
        profile.selbol_steekproef_aantal_steekproef = 5;
        profile.selbol_steekproef_omvang_populatie_nu = 1000;
        rtl::SetRandomizeSeedForTests(4242);
    }
    void TearDown() override {
        SetDataTableViewer(nullptr);
        rtl::SetRandomizeSeedForTests(std::nullopt);
        CurrentProfile = nullptr;
        CurrentDataSet.reset();
    }
    void Module(const std::function<void(Tsamplebelgform&)>& drive) {
        ASSERT_TRUE(HasModule(ProportionSamplingModuleCode));  // the tile of "Samples" is enabled
        bool driven = false;
        SetProportionSamplingClock([this] { return now; });
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tsamplebelgform*>(m);
            ASSERT_NE(w, nullptr);
            driven = true;
            drive(*w);
            w->close();
        });
        int code = ProportionSamplingModuleCode;
        startenmodule(code);
        EXPECT_TRUE(driven);
    }
    // Moves the clock and lets the Step animation draw what is due.
    void Wait(Tsamplebelgform& w, int ms) {
        now += ms;
        w.AnimationTick();
    }

    tinstelobject profile;
    common::trecordingsink sink;
    int64_t now = 1000;
};

TEST_F(ProportionWindow, OpensWithItsPagesAndTheTwoFurtherTabsHidden) {
    Module([&](Tsamplebelgform& w) {
        EXPECT_EQ(S(w.windowTitle()), "Simulations");
        EXPECT_EQ(S(w.titel->titellabel->text()), "Sampling for proportion");
        EXPECT_EQ(S(w.Startbutton->toolTip()), "Begin");
        EXPECT_EQ(w.PageControl1->count(), 4);
        EXPECT_TRUE(w.PageControl1->isTabVisible(0));
        EXPECT_FALSE(w.PageControl1->isTabVisible(2));
        EXPECT_FALSE(w.PageControl1->isTabVisible(3));
        EXPECT_FALSE(w.Confidenceintervals1->isVisible());
        EXPECT_FALSE(w.Testinghypotheses1->isVisible());
        EXPECT_EQ(w.Population().ballcount, 1000);
        EXPECT_EQ(w.Population().BlueCount(), 500);
        EXPECT_EQ(w.Population().clusterlevel, 3);
        EXPECT_EQ(S(w.Label1->text()), "= 0.500");
        EXPECT_FALSE(w.GroupBox1->isVisible());
        EXPECT_EQ(w.LMDSpinEdit1->minimum(), 1);  // no sample of no balls
        EXPECT_EQ(w.LMDSpinEdit3->value(), CompareCount(20, 0.5L));
    });
}

TEST_F(ProportionWindow, StepBuildsASampleOverOneAndAHalfSecondsAndKeepsOneNext) {
    Module([&](Tsamplebelgform& w) {
        w.Startbutton->click();
        ASSERT_TRUE(w.Control().running());
        EXPECT_EQ(w.samplecounter(), 1);  // the first sample at once
        EXPECT_TRUE(w.Animating());
        EXPECT_EQ(w.Run()->ballsdrawn, 1);
        EXPECT_EQ(w.Run()->samplestaken, 0);
        Wait(w, 750);
        EXPECT_EQ(w.Run()->ballsdrawn, 11);
        // Two Nexts within the 1.5 s: one sample more, after this one.
        w.doorgaanbutton->click();
        w.doorgaanbutton->click();
        EXPECT_TRUE(w.steprequested());
        EXPECT_EQ(w.samplecounter(), 1);
        Wait(w, 750);
        EXPECT_EQ(w.Run()->samplestaken, 1);
        EXPECT_EQ(w.samplecounter(), 2);  // the remembered Next
        EXPECT_TRUE(w.Animating());
        Wait(w, 1500);
        EXPECT_EQ(w.Run()->samplestaken, 2);
        EXPECT_FALSE(w.Animating());
        EXPECT_EQ(w.samplecounter(), 2);
        EXPECT_EQ(S(w.Label30->text()), "2");
        EXPECT_TRUE(w.GroupBox1->isVisible());
        // Each Next one more.
        w.doorgaanbutton->click();
        Wait(w, 1500);
        EXPECT_EQ(w.Run()->samplestaken, 3);
        EXPECT_EQ(w.ListCellText(1, 3), std::to_string(w.Run()->bluecounts[2]));
        // Stop in the middle of a sample ends the run when the sample is done.
        w.doorgaanbutton->click();
        Wait(w, 100);
        w.Stopbutton->click();
        EXPECT_FALSE(w.Control().running());
        EXPECT_FALSE(w.Animating());
        EXPECT_EQ(w.Run()->samplestaken, 4);
        EXPECT_EQ(w.Run()->ballsdrawn, 20);
        EXPECT_TRUE(w.LMDSpinEdit1->isEnabled());
    });
}

TEST_F(ProportionWindow, TheRunEndsAfterTheNumberOfSamples) {
    Module([&](Tsamplebelgform& w) {
        w.LMDSpinEdit2->setValue(1);
        w.Startbutton->click();
        Wait(w, 1500);
        EXPECT_EQ(w.Run()->samplestaken, 1);
        EXPECT_FALSE(w.Control().running());
        // In Fast the samples come on the clock, whole, until the number is reached.
        w.LMDSpinEdit2->setValue(30);
        w.SpeedButton2->click();
        w.Startbutton->click();
        EXPECT_EQ(w.Run()->samplestaken, 1);
        EXPECT_FALSE(w.Animating());
        for (int i = 0; i < 40 && w.Control().running(); ++i) w.Control().Timer1Timer();
        EXPECT_FALSE(w.Control().running());
        EXPECT_EQ(w.Run()->samplestaken, 30);
        // Sorting reorders the list; the numbers stay 1 .. 30.
        w.Button2->click();
        for (int r = 2; r <= 30; ++r) EXPECT_LE(w.Run()->bluecounts[size_t(r - 2)], w.Run()->bluecounts[size_t(r - 1)]);
        EXPECT_EQ(w.ListCellText(0, 30), "30");
        // A changed sample size after the run leaves the listed proportions as they were.
        const std::string before = w.ListCellText(2, 5);
        w.LMDSpinEdit1->setValue(7);
        EXPECT_EQ(w.ListCellText(2, 5), before);
        // "." while idle does nothing.
        sink.messages.clear();
        QKeyEvent dot(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, ".");
        QApplication::sendEvent(&w, &dot);
        EXPECT_FALSE(w.Control().running());
    });
}

// Every sample's dot stamped in list order where the dot diagram stacks it: the picture a walk of
// the whole list draws.
QImage EverySampleStamped(const QImage& on, const tsample& run, const tdotstacks& s) {
    canvas::tbitmap b(on);
    canvas::tcanvas& c = b.Canvas();
    c.Pen.Color = canvas::clBlack;
    c.Brush.Color = canvas::clBlack;
    c.Brush.Style = canvas::bsSolid;
    {
        tdotwriter dots(c);
        std::vector<int> stacked(101, 0);
        for (int i = 0; i < run.samplestaken; ++i) {
            const int bar = (run.bluecounts[size_t(i)] - s.first) / s.group;
            if (bar < 0 || bar > 100) continue;
            const int k = ++stacked[size_t(bar)];
            const int x = int(rtl::Round(bar * s.wpx + s.x0)), y = int(rtl::Round(s.bottom - (k - 1) * s.dh));
            if (y > s.limit) dots.Ellipse(x - 4, y - 4, x + 4, y + 4);
        }
    }
    return b.Image().convertToFormat(on.format());
}

// A long Fast run's dot diagram draws from counts kept a sample at a time, each row of a stack
// once: the picture is the one that stamps every sample's dot, while the dots are 8 pixels apart
// and once they crowd closer than a pixel, samples sorted or not.
TEST_F(ProportionWindow, ALongRunsDotDiagramShowsEverySample) {
    Module([&](Tsamplebelgform& w) {
        w.LMDSpinEdit1->setValue(10);
        w.LMDSpinEdit2->setValue(6000);
        w.SpeedButton2->click();
        w.Startbutton->click();
        for (const int wanted : {30, 400, 6000}) {
            SCOPED_TRACE(testing::Message() << wanted << " samples");
            while (w.Control().running() && w.Run()->samplestaken < wanted) w.Control().Timer1Timer();
            ASSERT_EQ(w.Run()->samplestaken, wanted);
            const QImage drawn = w.Picture(4);
            const tdotstacks s = w.DotStacks();
            EXPECT_TRUE(EverySampleStamped(drawn, *w.Run(), s) == drawn) << "a sample's dot missing";
            // Over the dots' part of the chart, nothing but the dots on white.
            QImage white(drawn.size(), drawn.format());
            white.fill(Qt::white);
            const QImage dots = EverySampleStamped(white, *w.Run(), s);
            const int left = w.ResultAxes().verticalaxis.x1 + 1;
            for (int y = 0; y <= s.bottom + 4; ++y) {
                for (int x = left; x < drawn.width(); ++x) {
                    ASSERT_EQ(drawn.pixel(x, y), dots.pixel(x, y)) << "at " << x << ", " << y;
                }
            }
            if (wanted == 6000) {
                EXPECT_LT(s.dh, 1);  // the stacks' dots closer than a pixel
            }
        }
        ASSERT_FALSE(w.Control().running());
        // Sorting reorders the list, not the picture.
        const QImage before = w.Picture(4);
        w.Button2->click();
        w.tekentrekking4();
        EXPECT_TRUE(before == w.Picture(4));
    });
}

// A long Fast run with the Results or the hypothesis page shown: each picture counts only the
// samples since the last one into the stacks of its bars, and at every point of the run it is the
// picture, with the share within the margin or outside the critical values, that counting all the
// samples afresh gives; small and large samples (bars of several counts, some of both colours),
// dots and rectangles, and the stacks counted anew when the samples are sorted.
TEST_F(ProportionWindow, ALongRunsResultsAndHypothesisPicturesAreWhatCountingEverySampleGives) {
    struct tcase {
        int n;
        bool round;
        bool hypothesis;
    };
    const tcase cases[] = {{40, true, false}, {300, true, false}, {300, false, false}, {60, true, true}, {300, false, true}};
    for (const tcase& k : cases) {
        SCOPED_TRACE(testing::Message() << "n " << k.n << (k.round ? " round" : " rectangle")
                                        << (k.hypothesis ? " hypothesis" : " results"));
        Module([&](Tsamplebelgform& w) {
            w.resize(1100, 760);
            if (k.hypothesis && !w.Withtheory1->isChecked()) w.Withtheory1->trigger();
            w.PageControl1->setCurrentWidget(k.hypothesis ? w.TabSheet4 : w.TabSheet2);
            QApplication::processEvents();
            (k.round ? w.Round1 : w.Rectangle1)->trigger();
            w.MarginofError1->setChecked(true);
            w.Significant1->setChecked(true);
            w.LMDSpinEdit1->setValue(k.n);
            w.LMDSpinEdit2->setValue(700);
            if (k.hypothesis) w.LMDSpinEdit3->setValue(k.n / 2);
            w.SpeedButton2->click();
            w.Startbutton->click();
            ASSERT_NE(w.Run(), nullptr);
            const int box = k.hypothesis ? 1 : 2;
            auto draw = [&] {
                if (k.hypothesis)
                    w.tekenhypothese();
                else
                    w.tekentrekking();
                return w.Picture(box);
            };
            auto whole = [&] {
                for (tstackruns& stack : w.Run()->stacks) stack = tstackruns{};
                return draw();
            };
            for (const int wanted : {20, 250, 700}) {
                SCOPED_TRACE(testing::Message() << wanted << " samples");
                while (w.Control().running() && w.Run()->samplestaken < wanted) w.Control().Timer1Timer();
                ASSERT_EQ(w.Run()->samplestaken, wanted);
                const QImage shown = w.Picture(box);
                EXPECT_GT(Count(shown, qRgb(0, 255, 0)), 100);
                EXPECT_TRUE(draw() == shown) << "drawn again from the stacks kept";
                const int32_t inside = w.Run()->insidecount;
                EXPECT_TRUE(whole() == shown) << "the picture of every sample counted afresh";
                EXPECT_EQ(w.Run()->insidecount, inside);
            }
            ASSERT_FALSE(w.Control().running());
            w.Button2->click();  // sorted
            const QImage sorted = draw();
            EXPECT_TRUE(whole() == sorted) << "the sorted samples";
        });
    }
}

// A lesson-long run of many small samples numbers them into the millions: both lists, numbers
// right-aligned, give the run's last number room from the start.
TEST_F(ProportionWindow, TheListsShowTheLastSampleNumberOfALongRunWhole) {
    Module([&](Tsamplebelgform& w) {
        w.LMDSpinEdit1->setValue(1);
        w.LMDSpinEdit2->setValue(10'000'000);
        w.SpeedButton2->click();
        w.Startbutton->click();
        for (int i = 0; i < 3 && w.Control().running(); ++i) w.Control().Timer1Timer();
        w.Stopbutton->click();
        ASSERT_GE(w.Run()->samplestaken, 1);
        EXPECT_EQ(w.ListCellText(0, 1), "1");
        const QString last = QString::number(10'000'000);
        struct tcase {
            widgets::TDrawGrid* grid;
            int margin;  // the room the cell's drawing leaves right of its text
        } cases[] = {{w.DrawGrid2, 10}, {w.DrawGrid3, 5}};
        for (const tcase& c : cases) {
            const QFontMetrics fm(c.grid->font());
            EXPECT_LE(fm.horizontalAdvance(last) + c.margin, c.grid->ColWidth(0)) << S(c.grid->objectName());
        }
        // The list's columns, the wider first one with them, stand beside its scroll bar whole.
        QApplication::processEvents();
        int columns = 0;
        for (int c = 0; c < w.DrawGrid2->ColCount(); ++c) columns += w.DrawGrid2->ColWidth(c);
        EXPECT_LE(columns, w.DrawGrid2->viewport()->width());
    });
}

TEST_F(ProportionWindow, ASampleTooLargeWithoutReplacementIsRefused) {
    profile.selbol_steekproef_omvang_populatie_nu = 200;
    Module([&](Tsamplebelgform& w) {
        w.LMDSpinEdit1->setValue(195);
        ASSERT_TRUE(w.Withoutredrawal1->isChecked());
        w.Startbutton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Size of the sample too large");
        EXPECT_FALSE(w.Control().running());
        EXPECT_EQ(w.Run(), nullptr);
        w.Withredrawal1->trigger();
        w.SpeedButton2->click();
        w.Startbutton->click();
        EXPECT_TRUE(w.Control().running());
        EXPECT_EQ(w.Run()->samplestaken, 1);
        // The menu items of "Simulation " are locked during the run.
        EXPECT_FALSE(w.Withoutredrawal1->isEnabled());
        EXPECT_FALSE(w.LMDSpinEdit4->isEnabled());
    });
}

TEST_F(ProportionWindow, SavingWantsARunAndWritesOneCasePerSample) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("samplebelgform_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Sample0001.tbn").string();
    Module([&](Tsamplebelgform& w) {
        EXPECT_FALSE(w.SpeedButton6Click());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Too few observations, at least 10");
        w.SpeedButton2->click();
        w.Startbutton->click();
        for (int i = 0; i < 10 && w.Control().running(); ++i) w.Control().Timer1Timer();
        ASSERT_EQ(w.Run()->samplestaken, 5);
        testsupport::ChooseFileOnNextModal(path);
        EXPECT_TRUE(w.SpeedButton6Click());
        // The data table on the results, and the program's data set back afterwards.
        int cases = 0;
        SetDataTableViewer([&](const std::string&) {
            cases = CurrentDataSet->cases->Count();
            EXPECT_EQ((*CurrentDataSet->variables)[0].name, "Number blue");
        });
        w.SpeedButton3->click();
        EXPECT_EQ(cases, 5);
        EXPECT_EQ(CurrentDataSet, nullptr);
    });
    std::unique_ptr<tsetup> saved = OpenDataSet(path);
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->variables->Count(), 2);
    EXPECT_EQ((*saved->variables)[0].name, "Number blue");
    EXPECT_EQ((*saved->variables)[1].name, "Proportion blue");
    EXPECT_EQ(saved->cases->Count(), 5);
    std::filesystem::remove_all(dir);
}

TEST_F(ProportionWindow, TheHiddenPagesAreKeptUpToDate) {
    Module([&](Tsamplebelgform& w) {
        w.SpeedButton2->click();
        w.Startbutton->click();
        for (int i = 0; i < 10 && w.Control().running(); ++i) w.Control().Timer1Timer();
        ASSERT_FALSE(w.Control().running());
        // Confidence intervals: n 20 with theory, p +- z sqrt(p (1 - p) / n).
        w.PageControl1->setCurrentWidget(w.findChild<QWidget*>("TabSheet3"));
        EXPECT_FALSE(w.Panel8->isVisible());
        EXPECT_TRUE(w.DrawGrid3->isVisible());
        EXPECT_EQ(w.IntervalText(0, 5), "5");
        const extended ph = w.Run()->Proportion(0);
        const extended d = 1.959964L * std::sqrt(ph * (1 - ph) / 20);
        EXPECT_EQ(w.IntervalText(2, 1), "(" + rtl::Format("%.3f", {ph - d}) + " ; " + rtl::Format("%.3f", {ph + d}) + " )");
        EXPECT_EQ(S(w.Label11->text()), std::to_string(w.Run()->correctcount));
        EXPECT_EQ(S(w.Label31->text()), "of 5");
        w.ComboBox3->setCurrentText("99");
        EXPECT_EQ(w.Intervals().confidencelevel, 0.99L);
        EXPECT_GT(Count(w.GridCell(w.DrawGrid3, 3, 1), qRgb(0, 255, 0)) + Count(w.GridCell(w.DrawGrid3, 3, 1), qRgb(255, 0, 0)), 0);
        // Testing hypotheses: the picture and the sentence.
        w.PageControl1->setCurrentWidget(w.findChild<QWidget*>("TabSheet4"));
        w.BothSides->setChecked(true);
        w.LMDSpinEdit3->setValue(13);
        EXPECT_TRUE(w.Test().hascritical);
        EXPECT_EQ(S(w.Label22->text()).find("of the drawings is at a equal or larger"), 6u);
        EXPECT_EQ(S(w.Label23->text()), "(Proportion  0.650 )");
        EXPECT_GT(Count(w.Picture(1), qRgb(0, 0, 0)), 100);
        // The empty level: no critical values, the sentence kept.
        const std::string sentence = S(w.Label22->text());
        w.ComboBox2->setCurrentText("");
        EXPECT_FALSE(w.Test().hascritical);
        EXPECT_EQ(S(w.Label22->text()), sentence);
        EXPECT_EQ(Count(w.Picture(1), qRgb(255, 0, 0)), 0);
        // Results: the histogram.
        w.PageControl1->setCurrentWidget(w.findChild<QWidget*>("TabSheet2"));
        EXPECT_GT(Count(w.Picture(2), qRgb(0, 255, 0)) + Count(w.Picture(2), qRgb(255, 0, 0)), 5 * 200);
    });
}

// The x-extents of the runs of one colour along row y of the picture.
std::vector<std::pair<int, int>> ColourRuns(const QImage& image, int y, QRgb colour) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if ((image.pixel(x, y) & 0xffffff) != (colour & 0xffffff)) continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

int AxisPixel(const t_as& a, extended v) {
    return int(std::lround(double(a.x1 + (v - a.minimum) / (a.maximum - a.minimum) * (a.x2 - a.x1))));
}

// Every bar of the Results page stands where the axis drawn under it puts its count, as dots and
// as rectangles; the green bars of the margin lie over the green strip.
TEST_F(ProportionWindow, ResultBarsStandAtTheirCountsOnTheAxis) {
    profile.geheime_kans = 471;
    Module([&](Tsamplebelgform& w) {
        w.PageControl1->setCurrentWidget(w.TabSheet2);
        w.resize(1100, 760);
        QApplication::processEvents();
        w.MarginofError1->setChecked(false);
        w.LMDCheckBox1->setChecked(false);
        w.LMDSpinEdit1->setValue(10);
        w.LMDSpinEdit2->setValue(12);
        w.SpeedButton2->click();
        w.Startbutton->click();
        for (int i = 0; i < 40 && w.Control().running(); ++i) w.Control().Timer1Timer();
        ASSERT_EQ(w.Run()->samplestaken, 12);
        std::set<int> counts(w.Run()->bluecounts.begin(), w.Run()->bluecounts.begin() + 12);
        for (bool round : {true, false}) {
            (round ? w.Round1 : w.Rectangle1)->trigger();
            w.tekentrekking();
            const QImage image = w.Picture(2);
            const t_as& hx = w.ResultAxes().horizontalaxis;
            const t_as& vy = w.ResultAxes().verticalaxis;
            const double h = std::min(20.0, double(vy.y2 - vy.y1) / double(vy.maximum));
            const auto runs = ColourRuns(image, vy.y2 - int(h / 2), qRgb(0, 0, 255));
            ASSERT_EQ(runs.size(), counts.size()) << (round ? "round" : "rectangle");
            size_t i = 0;
            for (int c : counts) {
                const int at = AxisPixel(hx, c / 10.0L);
                EXPECT_LE(std::abs((runs[i].first + runs[i].second) / 2 - at), 1)
                    << "count " << c << (round ? " round" : " rectangle");
                ++i;
            }
        }
        // n 200 at p 0.471: the green rectangles cover what the green strip covers.
        w.MarginofError1->setChecked(true);
        w.LMDSpinEdit1->setValue(200);
        w.LMDSpinEdit2->setValue(400);
        w.Startbutton->click();
        for (int i = 0; i < 500 && w.Control().running(); ++i) w.Control().Timer1Timer();
        w.tekentrekking();
        const QImage image = w.Picture(2);
        const t_as& hx = w.ResultAxes().horizontalaxis;
        const t_as& vy = w.ResultAxes().verticalaxis;
        // The strip in green, the secret's black tip perhaps splitting it.
        auto strip = ColourRuns(image, hx.y1 - 3, qRgb(0, 255, 0));
        ASSERT_GE(strip.size(), 1u);
        strip[0].second = strip.back().second;
        int lowest = image.width(), highest = -1;
        for (int y = vy.y1; y < vy.y2; ++y)
            for (const auto& r : ColourRuns(image, y, qRgb(0, 255, 0))) {
                lowest = std::min(lowest, r.first);
                highest = std::max(highest, r.second);
            }
        ASSERT_GE(highest, 0);
        EXPECT_LE(std::abs(lowest - strip[0].first), 1);
        EXPECT_LE(std::abs(highest - strip[0].second), 1);
    });
}

// The proportion chart's count axis steps by 100 while a bar holds a few hundred samples; a long
// run of small samples puts thousands in one bar, and then the axis takes a rounded step whose
// labels stand apart instead of crowding into one another.
TEST_F(ProportionWindow, TheProportionChartsCountAxisStepsForALongRun) {
    canvas::tbitmap measure;
    measure.SetSize(10, 10);
    measure.Canvas().Font = ChartFont();
    int th = 0;
    {
        tenlargedfont font(measure.Canvas());
        th = measure.Canvas().TextHeight("h");
    }
    const struct {
        int samples;
        std::vector<int> shares;  // the samples of each number blue, in thousandths
        bool hundreds;            // the axis keeps its step of 100
    } cases[] = {{300, {0, 0, 0, 0, 0, 834, 166}, true},
                 {20'000, {1, 10, 44, 117, 205, 246, 205, 117, 44, 10, 1}, false},
                 {200'000, {0, 0, 0, 0, 0, 1000}, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.samples);
        Module([&](Tsamplebelgform& w) {
            w.resize(1100, 720);
            QApplication::processEvents();
            w.LMDSpinEdit1->setValue(10);
            w.LMDSpinEdit2->setValue(k.samples);
            w.SpeedButton2->click();
            w.Startbutton->click();
            w.Stopbutton->click();
            // The rest of the run's samples through the model, as a lesson's run would take them.
            tsample& run = *w.Run();
            run.samplestaken = 0;
            run.records.clear();
            for (size_t blue = 0; blue < k.shares.size(); ++blue)
                for (int i = 0; i < int(int64_t(k.shares[blue]) * k.samples / 1000); ++i) {
                    run.bluedrawn = int32_t(blue);
                    StoreSample(run);
                }
            w.tekentrekking4();
            const t_as& vy = w.ResultAxes().verticalaxis;
            ASSERT_FALSE(vy.fixedticks);
            ASSERT_GT(vy.tickstep, 0);
            const int largest = *std::max_element(k.shares.begin(), k.shares.end()) * k.samples / 1000;
            EXPECT_GE(vy.maximum, largest);
            if (k.hundreds) {
                EXPECT_EQ(vy.tickstep, 100);
            } else {
                const double tens = std::pow(10.0, std::floor(std::log10(double(vy.tickstep))));
                const double lead = double(vy.tickstep) / tens;
                EXPECT_TRUE(lead == 1 || lead == 2 || lead == 2.5 || lead == 5) << double(vy.tickstep);
            }
            EXPECT_GT(-double(vy.tickpixels), th) << "labels " << double(vy.tickstep) << " apart";
            EXPECT_GE(vy.tickcount, 2);
        });
    }
}

TEST_F(ProportionWindow, WithoutTheoryThePagesWaitForTheWholeRun) {
    Module([&](Tsamplebelgform& w) {
        w.Withouttheory1->trigger();
        w.Startbutton->click();
        Wait(w, 1500);
        EXPECT_TRUE(w.Label24->isVisibleTo(w.findChild<QWidget*>("TabSheet3")));
        EXPECT_FALSE(w.DrawGrid3->isVisibleTo(w.findChild<QWidget*>("TabSheet3")));
        w.Stopbutton->click();  // stopped early: still the notes
        w.ComboBox3->setCurrentText("90");
        EXPECT_EQ(S(w.Label10->text()), "....");
        EXPECT_EQ(S(w.Label11->text()), "...");
        EXPECT_TRUE(w.Label26->isVisibleTo(w.findChild<QWidget*>("TabSheet4")));
        // A complete run: the simulated margin, shown in the list and explained by the formula view.
        w.SpeedButton2->click();
        w.Startbutton->click();
        for (int i = 0; i < 10 && w.Control().running(); ++i) w.Control().Timer1Timer();
        ASSERT_EQ(w.Run()->samplestaken, 5);
        EXPECT_FALSE(w.Label24->isVisibleTo(w.findChild<QWidget*>("TabSheet3")));
        EXPECT_NE(S(w.Label10->text()), "....");
        const extended f = w.Intervals().simmargin, ph = w.Run()->Proportion(0);
        EXPECT_EQ(w.IntervalText(2, 1), "(" + rtl::Format("%.3f", {ph - f}) + " ; " + rtl::Format("%.3f", {ph + f}) + " )");
        bool shown = false;
        testsupport::OnNextModal([&](QWidget* m) {
            const std::string text = qobject_cast<Tsample_toonrekenwijzeform*>(m)->RichViewEdit1->toPlainText().toStdString();
            EXPECT_NE(text.find("based on 5 samples.The size of each sample is 20."), std::string::npos) << text;
            EXPECT_NE(text.find("In this case the margin of error f= " + rtl::Format("%.3f", {f}) + "."), std::string::npos)
                << text;
            shown = true;
            m->close();
        });
        w.BitBtn1->click();
        EXPECT_TRUE(shown);
        // More samples asked for afterwards: the run counts as unfinished again.
        w.LMDSpinEdit2->setValue(6);
        w.ComboBox3->setCurrentText("95");
        EXPECT_EQ(S(w.Label10->text()), "....");
        EXPECT_EQ(S(w.Label11->text()), "...");
    });
}

TEST_F(ProportionWindow, TheFormulaViewShowsZAndTheHats) {
    Module([&](Tsamplebelgform& w) {
        bool shown = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* view = qobject_cast<Tsample_toonrekenwijzeform*>(m);
            ASSERT_NE(view, nullptr);
            shown = true;
            EXPECT_EQ(S(view->windowTitle()), "Confidence intervals");
            const std::string text = view->RichViewEdit1->toPlainText().toStdString();
            EXPECT_NE(text.find("The error margin is calculated for each sample with the formula "), std::string::npos);
            EXPECT_NE(text.find("1.96 *\xE2\x88\x9A ( p * ( 1 - p ) /  n)"), std::string::npos) << text;
            EXPECT_TRUE(view->RichViewEdit1->isReadOnly());
            view->RichViewEdit1->grab();
            EXPECT_EQ(view->RichViewEdit1->hatsdrawn, 2);
            view->close();
        });
        w.BitBtn1->click();
        EXPECT_TRUE(shown);
    });
}

TEST_F(ProportionWindow, ActivationKeepsThePopulationAndTheTypedSizes) {
    Module([&](Tsamplebelgform& w) {
        // "Hide colours" before any sample: silver balls only.
        w.CheckBox1->setChecked(true);
        for (int col : {0, 1, 2}) {
            const QImage cell = w.GridCell(w.DrawGrid1, col, 0);
            EXPECT_GT(Count(cell, qRgb(192, 192, 192)), 20);
            EXPECT_EQ(Count(cell, qRgb(0, 255, 255)) + Count(cell, qRgb(255, 0, 255)), 0);
        }
        const std::vector<uint8_t> before = w.Population().isblue;
        w.LMDSpinEdit1->setValue(33);
        QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &deactivate);
        QApplication::sendEvent(&w, &activate);
        EXPECT_EQ(w.LMDSpinEdit1->value(), 33);
        EXPECT_EQ(w.Population().isblue, before);
        // A run draws the run's n, whatever the spin edit says afterwards.
        w.SpeedButton2->click();
        w.Startbutton->click();
        EXPECT_EQ(w.Run()->ballspersample, 33);
        QApplication::sendEvent(&w, &deactivate);
        QApplication::sendEvent(&w, &activate);
        for (int i = 0; i < 10 && w.Control().running(); ++i) w.Control().Timer1Timer();
        for (int i = 0; i < w.Run()->samplestaken; ++i) EXPECT_LE(w.Run()->Proportion(i), 1);
    });
}

}  // namespace samplebelgform_test
}  // namespace stats
