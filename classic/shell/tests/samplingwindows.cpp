// Tabulon Classic's sampling windows opened the user's way under the Classic edition: the
// proportion-sampling window (module 5016) with its two further pages, and "Draw many samples",
// which no visible entry opens: the test calls the data table's handler on the table module 1000
// opened.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "classic/modules/resampling/ui/samplebelgform.h"
#include "classic/shell/datatable/ppnform.h"
#include "classic/shell/tests/classictest.h"
#include "common/frame/overlaypaintbox.h"
#include "common/frame/titlepanel.h"
#include "platform/widgets/drawgrid.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/data/currentdataset.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/math/variableops.h"
#include "stats/shell/resourcesform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;
using testsupport::OnNextModal;

namespace {

// Turns Qt text into std::string, so that a failed comparison prints the text readably.
std::string S(const QString& q) { return q.toStdString(); }

// Each test changes the profile if it needs to, then opens a window through Proportion or
// ManySamples and does its checks in the callback while that window is open. The profile, the
// random seeds and CurrentDataSet are global state, so SetUp and TearDown surround every test with
// them.
class ClassicSampling : public classictest::ClassicTest {
protected:
    void SetUp() override {
        classictest::ClassicTest::SetUp();
        RegisterLaunchers();
        CurrentProfile->geheime_kans = 400;
        CurrentProfile->selbol_steekproef_omvang_steekproef = 20;
        CurrentProfile->selbol_steekproef_aantal_steekproef = 30;
        CurrentProfile->selbol_steekproef_omvang_populatie_nu = 1000;
        CurrentProfile->selbol_steekproef_trouw = true;
        CurrentProfile->selbol_steekproef_hypothese = true;
        CurrentProfile->selbol_steekproef_theorie = true;
        // Both the seed that Randomize takes and the current one are fixed, so a run draws the
        // same samples whether or not the window randomizes first.
        rtl::SetRandomizeSeedForTests(163);
        rtl::SetRandSeed(163);
    }
    void TearDown() override {
        // The fixed Randomize seed and the data set Population made are global and would otherwise
        // reach the next test. The base class cleans up last, after what this class added.
        rtl::SetRandomizeSeedForTests(std::nullopt);
        CurrentDataSet.reset();
        classictest::ClassicTest::TearDown();
    }

    // The handler has to be in place before startenmodule, which opens the window; drive then runs
    // while the window is up, and closing it lets startenmodule return. An ASSERT in the handler
    // leaves only the handler, so driven is checked afterwards to catch a window that never came
    // or was of another class.
    void Proportion(const std::function<void(classic::Tsamplebelgform&)>& drive) {
        bool driven = false;
        OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<classic::Tsamplebelgform*>(m);
            ASSERT_NE(w, nullptr) << m->metaObject()->className();
            driven = true;
            drive(*w);
            w->close();
        });
        int code = 5016;
        startenmodule(code);
        EXPECT_TRUE(driven);
    }
    // Calls the timer's handler by hand instead of waiting for real ticks, so the run takes no
    // clock time. The limit of 100 ticks turns a run that never ends into a failure instead of a
    // hang. The ASSERT leaves only this function; the caller goes on.
    static void RunWhole(classic::Tsamplebelgform& w) {
        w.SpeedButton2->click();
        w.Startbutton->click();
        for (int i = 0; i < 100 && w.Control().running(); ++i) w.Control().Timer1Timer();
        ASSERT_FALSE(w.Control().running());
    }
    // The page is looked up by pointer, so the answer does not depend on the order of the tabs. A
    // page that is not in the control has index -1, which also counts as not shown.
    static bool TabShown(classic::Tsamplebelgform& w, QWidget* page) {
        return w.PageControl1->isTabVisible(w.PageControl1->indexOf(page));
    }

    // As a member it is constructed before SetUp and lives until after TearDown, so it is there
    // whenever a test has a window open.
    TresourcesForm resources;
};

TEST_F(ClassicSampling, ProportionWindowHasItsTextsAndShowsBothPages) {
    Proportion([&](classic::Tsamplebelgform& w) {
        EXPECT_EQ(S(w.titel->Title()), "Sampling");
        EXPECT_EQ(S(w.Label6->text()), "Margin Error");
        EXPECT_EQ(S(w.MarginofError1->text()), "Margin Error");
        EXPECT_EQ(S(w.CheckBox1->text()), "Hide colors");
        EXPECT_EQ(S(w.PageControl1->tabText(2)), "Confidence intervals");
        EXPECT_EQ(S(w.PageControl1->tabText(3)), "Testing hypotheses");
        EXPECT_TRUE(TabShown(w, w.TabSheet3));
        EXPECT_TRUE(TabShown(w, w.TabSheet4));
        // The tab and the item are separate: the interval page shows although its item is hidden.
        EXPECT_FALSE(w.Confidenceintervals1->isVisible());
        EXPECT_TRUE(w.Testinghypotheses1->isVisible());
        // "Testing hypotheses" -> "Visible" takes the tab away and brings it back.
        w.Visible2->trigger();
        EXPECT_FALSE(TabShown(w, w.TabSheet4));
        w.Visible2->trigger();
        EXPECT_TRUE(TabShown(w, w.TabSheet4));
        // Compare and Significant show their controls, as in Tabulon.
        w.Compare1->setChecked(false);
        // Triggering a checkable action flips it, so it is unchecked first to make sure this
        // trigger switches it on.
        w.Compare1->trigger();
        // isVisibleTo asks whether the control would show if its page did, so the test need not
        // bring that page to the front.
        EXPECT_TRUE(w.GroupBox12->isVisibleTo(w.TabSheet4));
    });
}

// A run of ten million samples numbers its list into the millions: the number column shows the
// last one whole and the proportions stay in view beside the list's scroll bar.
TEST_F(ClassicSampling, ProportionListShowsALongRunsLastNumberWhole) {
    Proportion([&](classic::Tsamplebelgform& w) {
        w.LMDSpinEdit1->setValue(1);
        w.LMDSpinEdit2->setValue(10'000'000);
        w.SpeedButton2->click();
        w.Startbutton->click();
        // One tick is called by hand and the run is then stopped, so the test does not play out
        // ten million samples; the column must already be wide enough for the last number.
        w.Control().Timer1Timer();
        w.Stopbutton->click();
        QApplication::processEvents();
        const QFontMetrics fm(w.DrawGrid2->font());
        EXPECT_LE(fm.horizontalAdvance(QStringLiteral("10000000")) + 10, w.DrawGrid2->ColWidth(0));
        int columns = 0;
        for (int c = 0; c < w.DrawGrid2->ColCount(); ++c) columns += w.DrawGrid2->ColWidth(c);
        // The viewport leaves out the scroll bar, so columns that fit in it cannot run under the
        // bar.
        EXPECT_LE(columns, w.DrawGrid2->viewport()->width());
    });
}

TEST_F(ClassicSampling, WithoutTheProfilesSwitchNoItemBringsTheIntervalPage) {
    // Set before the window opens, as the test is about a window opened with the switch off.
    CurrentProfile->selbol_steekproef_trouw = false;
    Proportion([&](classic::Tsamplebelgform& w) {
        EXPECT_FALSE(TabShown(w, w.TabSheet3));
        // Visible2 stands first and last: the first trigger hides the hypothesis page and the last
        // brings it back, so the other items are tried while it is hidden and it shows again at
        // the end.
        for (QAction* a : {w.Visible2, w.Compare1, w.Significant1, w.Sizepopulation1, w.Numberofsamples1,
                           w.Clustering1, w.MarginofError1, w.Normaldistribution1, w.Visible2}) {
            a->trigger();
            EXPECT_FALSE(TabShown(w, w.TabSheet3)) << S(a->objectName());
        }
        EXPECT_TRUE(TabShown(w, w.TabSheet4));
    });
}

TEST_F(ClassicSampling, WithoutTheoryThePagesWaitForTheLastSample) {
    CurrentProfile->selbol_steekproef_theorie = false;
    CurrentProfile->selbol_steekproef_aantal_steekproef = 3;
    Proportion([&](classic::Tsamplebelgform& w) {
        w.SpeedButton1->click();  // normal: one sample a tick
        w.Startbutton->click();
        // With three samples at one a tick, the run is still going after this tick, which is the
        // state the next checks need.
        w.Control().Timer1Timer();
        ASSERT_TRUE(w.Control().running());
        // During the run a label takes the place of the grid here and of the chart on the other
        // page; after the last sample they change places.
        EXPECT_TRUE(w.Label24->isVisibleTo(w.TabSheet3));
        EXPECT_FALSE(w.DrawGrid3->isVisibleTo(w.TabSheet3));
        EXPECT_TRUE(w.Label26->isVisibleTo(w.TabSheet4));
        EXPECT_FALSE(w.PaintBox1->isVisibleTo(w.TabSheet4));
        for (int i = 0; i < 20 && w.Control().running(); ++i) w.Control().Timer1Timer();
        ASSERT_FALSE(w.Control().running());
        EXPECT_FALSE(w.Label24->isVisibleTo(w.TabSheet3));
        EXPECT_TRUE(w.DrawGrid3->isVisibleTo(w.TabSheet3));
        EXPECT_FALSE(w.Label26->isVisibleTo(w.TabSheet4));
        // The formula view leaves the hypothesis page's chart where it is.
        OnNextModal([](QWidget* m) { static_cast<QDialog*>(m)->reject(); }, &w);
        // The handler was set before this click because the click opens a modal dialog, which must
        // be rejected before the test can go on.
        w.BitBtn1->click();
        EXPECT_TRUE(w.PaintBox1->isVisibleTo(w.TabSheet4));
    });
}

// Below 20 the exact binomial interval of each count, from 20 on p^ +- z sqrt(p^(1 - p^)/n), in the
// grid and in the count of correct samples alike.
TEST_F(ClassicSampling, ExactIntervalsBelowTwentyNormalFromTwenty) {
    // The two sizes stand on either side of the change: 19 is the last with exact intervals, 20
    // the first with normal ones.
    for (int n : {19, 20}) {
        CurrentProfile->selbol_steekproef_omvang_steekproef = n;
        Proportion([&](classic::Tsamplebelgform& w) {
            RunWhole(w);
            w.PageControl1->setCurrentWidget(w.TabSheet3);
            const tsample& run = *w.Run();
            const extended p = run.trueproportion;
            int correct = 0, differs = 0;
            for (int i = 0; i < 30; ++i) {
                const int k = run.bluecounts[size_t(i)];
                const extended ph = extended(k) / n;
                // 1.959964 is the two-sided 95% point of the normal distribution. With n = 20 and
                // k = 10, ph is 0.5 and d about 0.219, so the grid should read "(0.281 ; 0.719 )".
                const extended d = 1.959964L * std::sqrt(ph * (1 - ph) / n);
                extended lo = ph - d, hi = ph + d;
                if (n < 20) {
                    // The exact bounds are looked up by the number of successes k, not by the
                    // sample's number, so samples with equal counts share an interval.
                    lo = w.Intervals().exactlower[size_t(k)];
                    hi = w.Intervals().exactupper[size_t(k)];
                    if (k == 0) {
                        EXPECT_EQ(lo, 0);
                    }
                    // Shows that the exact bounds really differ from the normal ones; without this
                    // the test would also pass if the tables held the normal values. A count of 0
                    // adds nothing, as both lower bounds are then 0.
                    if (std::fabs(lo - (ph - d)) > 0.001) ++differs;
                }
                // Sample i, counted from 0, stands in row i + 1.
                EXPECT_EQ(w.IntervalText(2, i + 1),
                          "(" + rtl::Format("%.3f", {lo}) + " ; " + rtl::Format("%.3f", {hi}) + " )")
                    << n << " " << i;
                if (lo <= p && p <= hi) ++correct;
            }
            if (n < 20) {
                EXPECT_GT(differs, 0);
            }
            // The tolerance of 1 allows for one sample judged differently here, as when an
            // interval's end lies almost on p. The label must match the run's own count exactly.
            EXPECT_NEAR(run.correctcount, correct, 1) << n;
            EXPECT_EQ(S(w.Label11->text()), std::to_string(run.correctcount));
        });
    }
}

// ---------------------------------------------------------------- many samples

// n cases: "x" with a value each, "one" with a single valid value.
void Population(int n) {
    CurrentDataSet = NewDataSet();
    InsertVariable(*CurrentDataSet, nullptr, tvariabele::Create("x", KindReal), -2);
    // The order of insertion matters: the loop below finds "x" at position 0 and "one" at position
    // 1.
    InsertVariable(*CurrentDataSet, nullptr, tvariabele::Create("one", KindReal), -2);
    for (int i = 0; i < n; ++i) {
        tpersoon& c = AddCase(*CurrentDataSet);
        tgegrecord h;
        // The values run from 0 to n - 1, so 100 cases hold 0 to 99 and no two are equal.
        h.realvalue = i;
        SetCaseValue(*CurrentDataSet, (*CurrentDataSet->variables)[0], c, h);
        if (i == 0) SetCaseValue(*CurrentDataSet, (*CurrentDataSet->variables)[1], c, h);
    }
}

// "Draw many samples" of the data table that module 1000 opens on the current data set, driven
// and closed; whether it opened.
bool ManySamples(const std::function<void(classic::Tsteekproevenform&)>& drive) {
    bool opened = false;
    // Two windows open one inside the other, so the handlers are nested: the outer one receives
    // the table and sets the inner one before calling the table's handler, which opens the second
    // window. The windows close in reverse order, after which startenmodule returns. If either
    // window is of another class, opened stays false.
    OnNextModal([&](QWidget* m) {
        auto* table = qobject_cast<classic::Tppnform*>(m);
        ASSERT_NE(table, nullptr) << m->metaObject()->className();
        OnNextModal([&](QWidget* m2) {
            auto* w = qobject_cast<classic::Tsteekproevenform*>(m2);
            ASSERT_NE(w, nullptr) << m2->metaObject()->className();
            opened = true;
            drive(*w);
            w->close();
        }, table);
        table->Steekproeventrekken1Click();
        table->close();
    });
    int code = 1000;
    startenmodule(code);
    return opened;
}

TEST_F(ClassicSampling, ManySamplesFromTheDataTable) {
    // The starting sample size does not simply grow with the population: 250 cases start at 20,
    // fewer than the 33 for 100 cases.
    for (auto [cases, start] : {std::pair{100, 33}, std::pair{250, 20}, std::pair{1000, 100}}) {
        Population(cases);
        const bool opened = ManySamples([&](classic::Tsteekproevenform& form) {
            classic::Tsteekproevenform* w = &form;
            EXPECT_EQ(w->LMDSpinEdit1->value(), start) << cases;
            EXPECT_EQ(S(w->Label1->text()), "Size population  " + std::to_string(cases));
            EXPECT_EQ(S(w->findChild<QLabel*>("Label5")->text()), "Number samples");
            // Only the statistics page.
            EXPECT_EQ(w->CurrentPage(), 0);
            int shown = 0;
            for (int i = 0; i < w->PageControl1->count(); ++i) shown += w->PageControl1->isTabVisible(i);
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(S(w->PageControl1->tabText(w->PageControl1->currentIndex())), "Descriptive statistics");
            // One valid value suffices; the scatterplot page needs two.
            EXPECT_EQ(w->SrcList->count(), 2);
            EXPECT_EQ(w->ListBox2->count(), 1);
            // No visible path opens the window: it is looked at drawn here. The variables'
            // list shows its two names in dark text on the white list.
            w->resize(800, 600);
            const QImage drawn = w->grab().toImage();
            ASSERT_FALSE(drawn.isNull());
            const QImage list = w->SrcList->grab().toImage();
            // Counts pixels with a grey value under 100 on the scale of 0 to 255. An empty white
            // list would give 0, so more than 20 means that text was drawn.
            int dark = 0;
            for (int y = 0; y < list.height(); ++y)
                for (int x = 0; x < list.width(); ++x) dark += qGray(list.pixel(x, y)) < 100;
            EXPECT_GT(dark, 20);
            if (cases == 1000) drawn.save(QString::fromStdString(::testing::TempDir() + "manysamples.png"));
            if (cases == 100) {
                w->inforbutton->click();
                // Stays empty if no hint is visible, and the checks on its beginning and middle
                // then fail.
                std::string text;
                for (auto* h : w->findChildren<widgets::TBalloonHint*>())
                    if (h->isVisible()) text = S(h->Text());
                // rfind from position 0 can match only at the very start, so a result of 0 means
                // that the text begins with these words.
                EXPECT_EQ(text.rfind("The purpose of this module is to demonstrate the influence of the size of "
                                     "the sample on the sample results.\nTo see the effect",
                                     0),
                          0u)
                    << text;
                EXPECT_NE(text.find("it make sense to use a large file.\nOn the top half"), std::string::npos);
            }
        });
        EXPECT_TRUE(opened) << cases;
    }
}

// The sample size's spin edit stands 10 pixels right of its caption, however wide the window and
// the caption of the number of samples under it.
TEST_F(ClassicSampling, ManySamplesSampleSizeRightOfItsCaption) {
    for (auto [width, height] : {std::pair{800, 600}, std::pair{1400, 900}}) {
        Population(100);
        const bool opened = ManySamples([&](classic::Tsteekproevenform& form) {
            classic::Tsteekproevenform* w = &form;
            w->resize(width, height);
            // Lets the layout settle after the resize before any positions are read.
            QApplication::processEvents();
            const auto* caption = w->findChild<QLabel*>("Label4");
            const auto* below = w->findChild<QLabel*>("Label5");
            ASSERT_NE(caption, nullptr);
            ASSERT_NE(below, nullptr);
            EXPECT_EQ(S(caption->text()), "Sample size");
            // x() counts from the parent's left edge, so the two positions can be compared only if
            // both widgets have the same parent.
            ASSERT_EQ(w->LMDSpinEdit1->parentWidget(), caption->parentWidget());
            // Were the caption narrower than its text, the gap would be measured from a point
            // inside the words.
            EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
            EXPECT_EQ(w->LMDSpinEdit1->x(), caption->x() + caption->width() + classic::SampleSizeGap) << width;
            // On the caption's line, clear of the number of samples and of the statistics.
            const QRect spin = w->LMDSpinEdit1->geometry();
            // The spin edit's own left edge is used for x, so only the height of the caption's
            // middle is tested.
            EXPECT_TRUE(spin.contains(spin.left(), caption->geometry().center().y()));
            EXPECT_FALSE(spin.intersects(w->LMDSpinEdit2->geometry()));
            EXPECT_FALSE(spin.intersects(below->geometry()));
            // QRect's right() is the last pixel inside: a spin edit at 100 and 50 wide ends at
            // 149, so a group starting at 150 just passes.
            EXPECT_LT(spin.right(), w->LMDCheckGroup1->x());
            EXPECT_TRUE(w->LMDSpinEdit1->isVisible());
        });
        EXPECT_TRUE(opened) << width;
    }
}

}  // namespace
