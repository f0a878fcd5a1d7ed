// The Classic two-population window opened the user's way (module 2010 under the Classic
// edition), driven through its controls, checked on its model, its labels and its pictures.
#include "classic/modules/sampling/ui/sampling2form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

#include "classic/app/edition.h"
#include "classic/modules/sampling/twopopulationpictures.h"
#include "common/frame/onscreen.h"
#include "common/frame/hintset.h"
#include "common/messages/messages.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/sampling/samplingexperiment.h"
#include "stats/modules/sampling/ui/tests/setupquestion.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/overlap.h"
#include "testsupport/ui/screen.h"

namespace classic {
namespace {

// Opens the two-population window as a modal, runs a test's checks inside it and closes it again,
// so that each test works on a live window driven through its own buttons, boxes and timers. SetUp
// fills the program-wide edition, profile, random seed and set-up before the window exists, and
// TearDown puts them back. The helpers move a run on without waiting: FallThrough ticks the fall
// timer by hand on the fixture's clock, FastPairs draws pairs in fast mode. The checks then read
// the run's model, the labels and the pixels of the finished pictures.
struct ClassicTwoPopulationWindow : ::testing::Test {
    // CurrentProfile holds only a bare pointer to this object, so the fixture has to own it for as
    // long as the window is open.
    std::unique_ptr<stats::tinstelobject> profile;
    // Answers queued here serve the window's questions. Open adds a "no" only when the queue is
    // empty, so a test that wants another answer must fill it first.
    common::trecordingsink sink;
    // Time in milliseconds as the run bar sees it. It stands still unless a test adds to it, so a
    // tick called by hand needs its interval added first.
    int64_t now = 1000000;

    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        RegisterSampling2Module();
        profile = std::make_unique<stats::tinstelobject>();
        stats::CurrentProfile = profile.get();
        // A fixed seed makes the drawn samples repeatable, which the tests with numeric tolerances
        // lean on.
        rtl::SetRandSeed(2010);
        // The set-up is program-wide; without the reset a shape or sample size chosen in one test
        // would be there in the next.
        stats::CurrentDistSampling2.reset();
    }
    void TearDown() override {
        // Cleared here because the profile itself is destroyed with the fixture, after TearDown,
        // and the global would then dangle.
        stats::CurrentProfile = nullptr;
        stats::CurrentDistSampling2.reset();
        stats::SetEdition(stats::tedition());
    }

    // The checks run inside the modal window, while startenmodule has not yet returned. An ASSERT
    // that fails in `checks` leaves only that function: the window is still closed below and `ran`
    // is still set. `ran` stays false when no modal came or it was of another type, and the last
    // line reports that.
    void Open(const std::function<void(Tsampling2Form&)>& checks) {
        SetSampling2Clock([this] { return now; });
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tsampling2Form*>(m);
            ASSERT_NE(w, nullptr) << "Tabulon's window opened for 2010";
            // Lets the events of opening be handled first, so that the activation sent next meets
            // a window already shown.
            QTest::qWait(1);
            Activate(*w);
            checks(*w);
            ran = true;
            // An edited set-up asks on closing; these tests drop the edit unless they answer.
            if (sink.answers.empty() && w->Setup().changed.on) sink.answers.push_back(common::mrNo);
            // Closing the window ends the modal loop, which lets startenmodule return.
            w->okbtn->click();
        });
        int code = Sampling2ModuleCode;
        stats::startenmodule(code);
        EXPECT_TRUE(ran);
    }

    // sendEvent delivers at once, so the window has dealt with the activation by the time this
    // returns. Tests also call it to play a return from another window.
    static void Activate(Tsampling2Form& w) {
        QEvent e(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &e);
    }

    // Ticks Timer2 until the fall phase leaves `phase`, each tick one interval later; gives back
    // the landed counts seen on the way.
    std::vector<int> FallThrough(Tsampling2Form& w, int phase) {
        // The loop stops when the phase changes, when the timer is switched off or after 5000
        // ticks, so a fall that never ends fails a later check and does not hang the test.
        common::SimulationRunControl& c = w.RunControl();
        std::vector<int> landed;
        for (int guard = 0; w.FallPhase() == phase && c.timer2().enabled && guard < 5000; ++guard) {
            // The clock moves before the tick, as the fall would otherwise see no time passed
            // since the previous one.
            now += c.timer2().interval;
            c.Timer2Timer();
            const stats::tsamplepair* p = w.Run().Current();
            int n = 0;
            // Phase 1 counts the landed values of sample 1; for another phase sample 2 is counted.
            // The tick that ends the phase is counted too, as its entry is added before the loop
            // looks at the phase again.
            for (const stats::tposition& v : phase == 1 ? p->values1 : p->values2) n += v.landed ? 1 : 0;
            landed.push_back(n);
        }
        return landed;
    }
};

// The lowest byte of the canvas colour is red and the third is blue, the reverse of the usual
// hexadecimal notation: 0x0000FF gives QColor(255, 0, 0).
QColor Colour(canvas::TColor c) {
    const uint32_t rgb = canvas::ColorToRGB(c);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Counts exact matches only, so a blended edge pixel is not counted. Rows run from y1 up to but
// not including y2; a negative y2 means down to the bottom of the picture.
int PixelsOf(const canvas::tbitmap& b, canvas::TColor colour, int y1 = 0, int y2 = -1) {
    const QImage img = b.Image();
    const QColor want = Colour(colour);
    int n = 0;
    for (int y = y1; y < (y2 < 0 ? img.height() : y2); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == want ? 1 : 0;
    return n;
}

// The tick marks on a row under the baseline: the runs of dark pixels.
int TicksOnRow(const canvas::tbitmap& b, int y) {
    const QImage img = b.Image();
    int runs = 0;
    bool in = false;
    for (int x = 0; x < img.width(); ++x) {
        // A mark counts once however wide it is, since only the step from light to dark adds a
        // run: dark pixels at x = 10, 11 and 50 give 2.
        const bool dark = img.pixelColor(x, y).lightness() < 100;
        if (dark && !in) ++runs;
        in = dark;
    }
    return runs;
}

// Row y itself is included. A y at or past the bottom looks at no pixel and gives true.
bool AllWhiteBelow(const canvas::tbitmap& b, int y) {
    const QImage img = b.Image();
    for (int yy = y; yy < img.height(); ++yy)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, yy) != QColor(Qt::white)) return false;
    return true;
}

// `count` is the total of the run and not a number to add: after FastPairs(w, 4), FastPairs(w, 5)
// takes one more pair. A run that is going is continued, an idle window is started. The run is
// left going, so callers press Stopbutton themselves.
void FastPairs(Tsampling2Form& w, int count) {
    w.SpeedButton2->click();
    if (!w.RunControl().running()) w.Startbutton->click();
    while (w.Run().showncount < count) {
        // The output step is called directly, with no timer tick before it to make pairs due, so
        // at least one is put down as owed. A larger debt is left as it is.
        w.RunControl().owed = std::max(w.RunControl().owed, 1);
        w.toonuitvoer();
    }
}

// Calls the picture box's handler directly. The event is of type MouseMove even for a press or a
// release: which handler is called decides what it means. A box without a handler is passed over,
// so drawing on a picture that does not take the mouse does nothing.
void Mouse(const std::function<void(QMouseEvent*)>& handler, int x, int y) {
    QMouseEvent e(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    if (handler) handler(&e);
}

// Press, move and release at class `cls` of a population picture, at a share of the axis height.
void DrawAt(common::tpicturebox* box, const stats::tchartframe& f, int cls, double share) {
    // The middle of the class's bar, the first bar starting half a width after axisstart: with
    // axisstart 10, w 6 and class 40, x = 10 + 3 + 240 + 3 = 256.
    const int x = f.axisstart + f.w / 2 + cls * f.w + f.w / 2;
    // Pixels count downwards, so the share is taken off the baseline: baseline 200, top 20 and
    // share 0.5 give y = 200 - 90 = 110.
    const int y = f.baseline - int(share * (f.baseline - f.top));
    Mouse(box->OnMousePress, x, y);
    Mouse(box->OnMouseMove, x, y);
    Mouse(box->OnMouseRelease, x, y);
}

// The window is looked at twice: untouched, for its texts, tables and empty statistic axis, and
// then after one fast pair, for the ticks and the first blue mark.
TEST_F(ClassicTwoPopulationWindow, ANewSetUpShowsTheNormalTablesAndTheClassicTexts) {
    Open([](Tsampling2Form& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Sampling distribution"));
        EXPECT_EQ(w.ComboBox1->count(), 9);
        EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("'Normal'"));
        EXPECT_EQ(w.ComboBox1->itemText(7), QStringLiteral("V form"));
        EXPECT_EQ(w.ComboBox2->count(), 3);
        EXPECT_EQ(w.LMDSpinEdit5->value(), 6);
        EXPECT_EQ(w.LMDSpinEdit1->value(), 15);
        EXPECT_EQ(w.GroupStatistics->title(), QStringLiteral("Stats t-test (equal variances)"));
        EXPECT_EQ(w.Label75->text(), QStringLiteral("Omvang steekproef"));
        EXPECT_EQ(w.Label7->text(), QStringLiteral("Size"));
        EXPECT_EQ(w.Button3->text(), QStringLiteral("1000 X"));
        EXPECT_TRUE(w.Memo3->isVisible());
        EXPECT_EQ(w.Notebook1->currentIndex(), 1);
        const stats::tclasspopulation& p1 = w.Run().pop1.classes;
        // The population is a table of class weights, so its mean and standard deviation come only
        // near 20 and 5.
        EXPECT_NEAR(double(p1.mean), 20, 0.3);
        EXPECT_NEAR(double(p1.sd), 5, 0.2);
        for (int i = 0; i < stats::PopulationClasses; ++i) EXPECT_EQ(w.Run().pop2.Weight(i), w.Run().pop1.Weight(i));
        EXPECT_EQ(w.Run().showncount, 0);
        // Red population 1, teal population 2.
        EXPECT_GT(PixelsOf(w.Population1Picture(), canvas::clRed), 100);
        EXPECT_GT(PixelsOf(w.Population2Picture(), canvas::clTeal), 100);
        EXPECT_FALSE(w.Label14->text().isEmpty());

        // Before the first pair the statistic's axis has no ticks; after it at most six.
        const stats::tchartframe f = w.StatisticFrame();
        EXPECT_TRUE(AllWhiteBelow(w.StatisticPicture(), f.baseline + 1));
        // Two text lines are kept free under the axis even while nothing is written there.
        EXPECT_EQ(f.baseline, w.StatisticPicture().Height() - 2 * f.textheight);
        FastPairs(w, 1);
        // The frame is fetched again because the first pair can give the axis another scale; `f`
        // is a copy from before it.
        const stats::tchartframe g = w.StatisticFrame();
        // Two rows under the baseline the axis line itself is out of the way, and only the ticks
        // cross the row.
        const int ticks = TicksOnRow(w.StatisticPicture(), g.baseline + 2);
        EXPECT_GE(ticks, 1);
        EXPECT_LE(ticks, 6);
        EXPECT_GT(PixelsOf(w.StatisticPicture(), canvas::clBlue, g.top, g.baseline), 0);
        w.Stopbutton->click();
    });
}

// On a screen of the size a user has.
class ClassicTwoPopulationOnScreen : public ClassicTwoPopulationWindow {
protected:
    // The screen is set for the whole suite, before its first window is made, and the start screen
    // comes back after its last test so that other suites are not affected.
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1280, 1024); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};

TEST_F(ClassicTwoPopulationOnScreen, InfoBalloonsStandBelowRightOfTheirPointsWithoutOverlapping) {
    Open([](Tsampling2Form& w) {
        w.inforbutton->click();
        const std::vector<widgets::TBalloonHint*> hints = w.Hints()->Hints();
        // The number is checked first, as the loop and the overlap check would pass on an empty
        // list.
        ASSERT_EQ(hints.size(), 7u);
        EXPECT_EQ(testsupport::OverlappingWindows({hints.begin(), hints.end()}), "");
        for (widgets::TBalloonHint* h : hints) {
            SCOPED_TRACE(h->objectName().toStdString());
            EXPECT_TRUE(h->BelowRight());
            EXPECT_TRUE(h->isVisible());
        }
        // The two at the top left: the kind list's balloon clear of the list, the general one below it.
        widgets::TBalloonHint* kind = w.Hints()->Hint(QStringLiteral("hintkind"));
        // The balloons' frames are in screen coordinates, so the list's rectangle is brought there
        // too before the two are compared.
        const QRect list(w.ComboBox1->mapToGlobal(QPoint(0, 0)), w.ComboBox1->size());
        // The top 20 pixels of the balloon's frame are left out of the comparison; only the part
        // below them must keep clear of the list.
        EXPECT_FALSE(kind->frameGeometry().adjusted(0, 20, 0, 0).intersects(list));
        EXPECT_LT(kind->frameGeometry().bottom(), w.Hints()->Hint(QStringLiteral("hintgeneral"))->frameGeometry().top());
    });
}

// Where the window fits, each picture stands a quarter of the window's height less 30 high, frame
// and gap taken off, as it opens and made taller.
TEST_F(ClassicTwoPopulationOnScreen, ThePicturesTakeAQuarterOfTheHeightLessThirty) {
    // The division is in whole pixels: a height of 700 gives 670 / 4 - 12 = 155, and 61 more gives
    // 731 / 4 - 12 = 170. As 61 is no multiple of 4, the second pass meets another remainder.
    Open([](Tsampling2Form& w) {
        for (int height : {w.height(), w.height() + 61}) {
            SCOPED_TRACE(height);
            w.resize(w.width(), height);
            // The layout gives the boxes their new heights while events are handled; without this
            // the old heights would be measured.
            QCoreApplication::processEvents();
            // A resize can be limited by the window's smallest size or the screen; the formula
            // below is worth checking only if the height asked for was taken.
            ASSERT_EQ(w.height(), height);
            for (common::tpicturebox* box : {w.PaintBox1, w.PaintBox6, w.PaintBox2})
                EXPECT_EQ(box->height(), (height - 30) / 4 - 12) << box->objectName().toStdString();
        }
    });
}

// On the 1024 x 768 screen classrooms project at, the window opens whole inside it, frame and all,
// its pictures lower, with its buttons and tables in view.
class ClassicTwoPopulationOnSmallScreen : public ClassicTwoPopulationWindow {
protected:
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    // The window's first placement is what the test looks at, so the keeping inside is switched on
    // before Open makes the window.
    void SetUp() override {
        ClassicTwoPopulationWindow::SetUp();
        common::KeepWindowsInsideScreen();
    }
};

TEST_F(ClassicTwoPopulationOnSmallScreen, OpensWholeInsideTheScreen) {
    Open([](Tsampling2Form& w) {
        EXPECT_EQ(testsupport::LeastSizeOffScreen(w), "");
        EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
        EXPECT_EQ(testsupport::ControlsOutside(w, w), "");
        for (common::tpicturebox* box : {w.PaintBox1, w.PaintBox6, w.PaintBox2}) {
            SCOPED_TRACE(box->objectName().toStdString());
            // The pictures may shrink below the quarter rule here, but not under 68 pixels; the
            // rule's height is now the upper bound.
            EXPECT_GE(box->height(), 68);
            EXPECT_LE(box->height(), (w.height() - 30) / 4 - 12);
        }
        // A run still draws its pairs in the lower pictures.
        FastPairs(w, 1);
        EXPECT_GT(PixelsOf(w.Population1Picture(), canvas::clRed), 100);
        w.Stopbutton->click();
    });
}

TEST_F(ClassicTwoPopulationWindow, ProportionsShowBothBarsTheirListAndTheirColours) {
    Open([](Tsampling2Form& w) {
        w.ComboBox1->setCurrentIndex(2);
        // Choosing the proportions must put both bars at 30 and swap the list of tests and the
        // notebook page along with them.
        EXPECT_EQ(w.TrackBar1->value(), 30);
        EXPECT_EQ(w.TrackBar2->value(), 30);
        EXPECT_TRUE(w.ComboBox3->isVisible());
        EXPECT_FALSE(w.ComboBox2->isVisible());
        EXPECT_FALSE(w.Memo3->isVisible());
        EXPECT_EQ(w.Notebook1->currentIndex(), 0);
        EXPECT_EQ(w.GroupStatistics->title(), QStringLiteral("Stats t-test (equal variances)"));
        // Silver-framed pools.
        EXPECT_GT(PixelsOf(w.Population1Picture(), canvas::clSilver), 0);
        EXPECT_GT(PixelsOf(w.Population1Picture(), canvas::clLime), 0);
        EXPECT_GT(PixelsOf(w.Population2Picture(), canvas::clGreen), 0);
        EXPECT_GT(PixelsOf(w.Population2Picture(), DarkRed), 0);

        // With 40 values in each sample both ones and zeros are very likely to turn up, which the
        // four colour checks at the end need.
        w.LMDSpinEdit5->setValue(40);
        w.LMDSpinEdit1->setValue(40);
        FastPairs(w, 1);
        // Two labelled ticks at the values 0 and 1 and none for the tenths between them.
        const canvas::tbitmap& s = w.SamplePicture();
        const stats::tchartframe f = w.SampleFrame();
        const int y = f.baseline + 2;
        const QImage img = s.Image();
        // The middle of the axis stands for the tenths: a tick there would darken the pixel at
        // 0.5.
        const int zero = f.X(0), one = f.X(1), half = f.X(0.5L);
        EXPECT_LT(img.pixelColor(zero, y).lightness(), 100);
        EXPECT_LT(img.pixelColor(one, y).lightness(), 100);
        EXPECT_EQ(img.pixelColor(half, y), QColor(Qt::white));
        // Sample 1: lime ones, red zeros; sample 2: green ones, dark red zeros.
        const stats::tsamplepair& p = *w.Run().Current();
        // Without a success in a sample its colour for ones could not be in the picture, and the
        // pixel check would fail for the wrong reason.
        ASSERT_GT(p.successes1, 0);
        ASSERT_GT(p.successes2, 0);
        EXPECT_GT(PixelsOf(s, canvas::clLime), 0);
        EXPECT_GT(PixelsOf(s, canvas::clRed), 0);
        EXPECT_GT(PixelsOf(s, canvas::clGreen), 0);
        EXPECT_GT(PixelsOf(s, DarkRed), 0);
        w.Stopbutton->click();
    });
}

TEST_F(ClassicTwoPopulationWindow, BeyondFiveHundredPairsTheStatisticIsABlueHistogram) {
    Open([](Tsampling2Form& w) {
        // One click takes its thousand pairs at once, well past the 500 where dots give way to
        // bars.
        w.Button3->click();
        EXPECT_GT(int(w.Run().samplestock.size()), 500);
        const stats::tchartframe f = w.StatisticFrame();
        // Bars side by side: on a row just above the baseline blue areas parted by black
        // outlines, which dots (and the curve's two tails) never give this often.
        const QImage img = w.StatisticPicture().Image();
        // Counts the places where blue, a dark outline and blue again follow each other directly.
        // Blue, black, blue counts one; white, black, blue counts none, and neither does blue,
        // black, white, blue, as the white pixel wipes out both marks.
        int parted = 0;
        QColor last = Qt::white;
        bool outline = false;
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, f.baseline - 2);
            if (c == Colour(canvas::clBlue)) {
                if (outline && last == Colour(canvas::clBlue)) ++parted;
                last = c;
                outline = false;
            } else if (c.lightness() < 60) {
                // `last` is left alone here, so the colour before the outline can still be
                // compared with the one after it.
                outline = true;
            } else {
                last = c;
                outline = false;
            }
        }
        EXPECT_GE(parted, 5);
        w.Stopbutton->click();
    });
}

TEST_F(ClassicTwoPopulationWindow, SampleTwoFallsAfterSampleOneValueByValue) {
    struct tcase {
        int n1, n2;
    };
    // Both orders are played, so that neither the end of sample 1 nor that of sample 2 can depend
    // on which of the two is larger.
    for (const tcase t : {tcase{6, 15}, tcase{15, 6}}) {
        SCOPED_TRACE(t.n1);
        Open([&](Tsampling2Form& w) {
            w.LMDSpinEdit5->setValue(t.n1);
            w.LMDSpinEdit1->setValue(t.n2);
            w.SpeedButton0->click();
            w.Startbutton->click();
            ASSERT_EQ(w.FallPhase(), 1);
            // The pace of the first fall follows the size of sample 1, the sample that falls
            // first.
            EXPECT_EQ(w.RunControl().timer2().interval, common::tfallpacer::IntervalFor(t.n1));
            FallThrough(w, 1);
            ASSERT_EQ(w.FallPhase(), 2);
            const std::vector<int> landed = FallThrough(w, 2);
            // One value after the other, all of sample 2 before the statistic falls.
            const std::set<int> seen(landed.begin(), landed.end());
            // Each count from 0 to n2 - 1 must have been seen, so no two values landed in the same
            // tick: for n2 = 6 that is 0 to 5. The full count is left to the check on the values
            // themselves below.
            for (int k = 0; k < t.n2; ++k) EXPECT_TRUE(seen.count(k)) << k;
            EXPECT_EQ(w.FallPhase(), 3);
            for (const stats::tposition& v : w.Run().Current()->values2) EXPECT_TRUE(v.landed);
            EXPECT_EQ(int(w.Run().Current()->values2.size()), t.n2);
            // The pair counts as shown only when its statistic has landed, which is phase 3 and
            // still to come.
            EXPECT_FALSE(w.Run().Current()->shown);
            // The clock is not moved here: the statistic's fall goes by ticks, and ten must be
            // enough to end it.
            for (int i = 0; i < 10 && w.RunControl().timer2().enabled; ++i) w.RunControl().Timer2Timer();
            EXPECT_TRUE(w.Run().Current()->shown);
            EXPECT_EQ(w.FallPhase(), 0);
            w.Stopbutton->click();
        });
    }
}

TEST_F(ClassicTwoPopulationWindow, NormalModeHoldsASecondAfterTheFallAndBarsKeepTheClock) {
    Open([&](Tsampling2Form& w) {
        common::SimulationRunControl& c = w.RunControl();
        w.SpeedButton1->click();
        w.Startbutton->click();
        EXPECT_EQ(c.timer1().interval, 2000);
        // Dots: the clock waits while the pair falls.
        EXPECT_FALSE(c.timer1().enabled);
        FallThrough(w, 1);
        FallThrough(w, 2);
        for (int i = 0; i < 10 && c.timer2().enabled; ++i) c.Timer2Timer();
        // The landing starts the hold and not the clock; Timer1 must stay off until the hold has
        // run out.
        EXPECT_TRUE(w.HoldTimer().isActive());
        EXPECT_FALSE(c.timer1().enabled);
        // The hold is a real QTimer that does not follow the fixture's clock, so the test has to
        // wait in earnest, with a tenth of a second to spare over the second.
        QTest::qWait(1100);
        EXPECT_TRUE(c.timer1().enabled);

        // As bars a tick every 2 s takes a new pair and cuts a fall short.
        w.histogramsample->setChecked(true);
        now += 2000;
        c.Timer1Timer();
        // The number of pairs taken so far, including the one that has just begun to fall.
        const int taken = w.Run().showncount;
        ASSERT_EQ(w.FallPhase(), 1);
        EXPECT_TRUE(c.timer1().enabled);
        // One short tick leaves the pair in mid-fall, so the next tick of the clock really has
        // something to cut short.
        now += 10;
        c.Timer2Timer();
        now += 2000;
        c.Timer1Timer();
        EXPECT_EQ(w.Run().showncount, taken + 1);
        EXPECT_EQ(w.FallPhase(), 1);
        // The newest pair is taken but still falling, so one fewer is shown than taken: taken + 1
        // against taken.
        EXPECT_EQ(w.Run().ShownPairs(), taken);  // the cut pair's statistic joined the others
        w.Stopbutton->click();
    });
}

// Follows a drawn shape through two activations: in an idle window the pairs and the shift of
// population 2 go while the drawing stays, and in a running one nothing moves.
TEST_F(ClassicTwoPopulationWindow, ActivationResetsAnIdleWindowAndLeavesARunAlone) {
    Open([&](Tsampling2Form& w) {
        // Only population 1 takes the mouse; drawing it makes the own distribution.
        const stats::tchartframe f1 = w.PopulationFrame();
        // A copy of the weights, to be compared after the mouse has been over population 2.
        std::array<extended, stats::AllClasses> before = w.Run().pop2.weights;
        DrawAt(w.PaintBox6, f1, 40, 0.9);
        EXPECT_EQ(w.Run().pop2.weights, before);
        EXPECT_EQ(w.ComboBox1->currentIndex(), 1);
        DrawAt(w.PaintBox1, f1, 40, 0.9);
        EXPECT_EQ(w.ComboBox1->currentIndex(), 8);
        const extended drawn = w.Run().pop1.Weight(40);
        // The mouse gives a height in whole pixels, so the weight can be a little off 0.9 of the
        // scale; 2% of the scale is allowed.
        EXPECT_NEAR(double(drawn), double(0.9L * w.Setup().populationscale), double(0.02L * w.Setup().populationscale));
        EXPECT_EQ(w.Setup().populationkind, 8);
        // Compared exactly: the set-up must hold the very weight the run uses, or the shape would
        // change when the set-up is taken up again.
        EXPECT_EQ(w.Setup().ownshape1[40], drawn);

        // A shifted population 2 and a few pairs; the output window closes: all afresh.
        w.UpDownRight->click();
        FastPairs(w, 3);
        w.Stopbutton->click();
        // Makes sure the shift was there, as the check for equal populations after the activation
        // would prove nothing otherwise.
        EXPECT_NE(w.Run().pop2.weights, w.Run().pop1.weights);
        Activate(w);
        EXPECT_EQ(w.Run().showncount, 0);
        EXPECT_TRUE(w.Run().samplestock.empty());
        for (int i = 0; i < stats::PopulationClasses; ++i) EXPECT_EQ(w.Run().pop2.Weight(i), w.Run().pop1.Weight(i));
        EXPECT_EQ(w.Run().pop1.Weight(40), drawn);

        // During a run an activation changes nothing.
        FastPairs(w, 4);
        const size_t stocked = w.Run().samplestock.size();
        Activate(w);
        EXPECT_EQ(w.Run().showncount, 4);
        EXPECT_EQ(w.Run().samplestock.size(), stocked);
        // The run must also be able to go on after the activation, from its fourth pair to its
        // fifth.
        FastPairs(w, 5);
        EXPECT_EQ(w.Run().showncount, 5);
        w.Stopbutton->click();
    });
}

TEST_F(ClassicTwoPopulationWindow, ThePooledTOfEqualNormalTablesFollowsItsDistribution) {
    Open([](Tsampling2Form& w) {
        w.SpeedButton2->click();
        for (int k = 0; k < 10; ++k) w.Button3->click();
        ASSERT_GE(w.Run().showncount, 10000);
        double sum = 0;
        int beyond = 0, n = 0;
        for (const stats::tstoredpair& p : w.Run().samplestock) {
            // Written as "not smaller than" so that a t that is not a number is skipped along with
            // an infinite one: each comparison with NaN is false.
            if (!p.shown || !(std::fabs(double(p.pooledt())) < 1e30)) continue;
            sum += double(p.pooledt());
            beyond += std::fabs(double(p.pooledt())) > 1.96 ? 1 : 0;
            ++n;
        }
        ASSERT_GE(n, 10000);
        // The t with 19 degrees of freedom has a standard deviation of about 1.06, so the mean of
        // 10000 has one of about 0.011; 0.05 leaves ample room for chance.
        EXPECT_NEAR(sum / n, 0, 0.05);
        // Sizes 6 and 15 give 6 + 15 - 2 = 19 degrees of freedom, where about 6.5% lies beyond
        // 1.96 on the two sides together; under the normal curve it would be 5%. Chance moves the
        // share by about 0.25 points at 10000 pairs, so 0.8 is some three times that.
        EXPECT_NEAR(100.0 * beyond / n, 6.5, 0.8);
        w.Stopbutton->click();
    });
}

TEST_F(ClassicTwoPopulationWindow, AClassicFileKeepsItsShapeAndAnUndefinedStatisticIsLeftOut) {
    const std::string name = testing::TempDir() + "classic2pop.SAMPLE2";
    Open([&](Tsampling2Form& w) {
        w.ComboBox1->setCurrentIndex(4);  // "Left skewed"
        w.ComboBox2->setCurrentIndex(2);
        ASSERT_TRUE(w.SaveSetupFile(name));
        // Another shape is chosen first, so that "Left skewed" can only come back from the file.
        w.ComboBox1->setCurrentIndex(0);
        ASSERT_TRUE(w.OpenSetupFile(name));
        EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Left skewed"));
        EXPECT_EQ(w.GroupStatistics->title(), QString::fromUtf8("Stats s1\u00B2/s2\u00B2"));
        EXPECT_EQ(w.Run().kind(), stats::twopopkind::LeftSkewed);
        for (int i = 0; i < stats::PopulationClasses; ++i) EXPECT_EQ(w.Run().pop2.Weight(i), w.Run().pop1.Weight(i));

        // Samples of one have no variance: no statistic joins the distribution.
        w.LMDSpinEdit5->setValue(1);
        w.LMDSpinEdit1->setValue(1);
        FastPairs(w, 3);
        // The three pairs count as taken, yet none has a statistic to add: with one value the
        // divisor n - 1 of the variance is 0.
        EXPECT_TRUE(w.Run().statlist.Empty());
        const stats::tchartframe f = w.StatisticFrame();
        EXPECT_EQ(PixelsOf(w.StatisticPicture(), canvas::clBlue, f.top, f.baseline), 0);
        w.Stopbutton->click();
    });
    // The file named on the command line: the window opens on it.
    stats::CurrentDistSampling2.reset();
    // The name has to be handed over before the window opens, and the set-up is emptied first so
    // that the shape seen can only come from the file.
    ASSERT_TRUE(stats::TakeSamplingArgument(name));
    Open([](Tsampling2Form& w) {
        EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Left skewed"));
        EXPECT_EQ(w.ComboBox2->currentIndex(), 2);
        // The file was saved before the sizes were set to 1, so the first size is still 6.
        EXPECT_EQ(w.LMDSpinEdit5->value(), 6);
    });
    std::remove(name.c_str());
}

// Hands the shared set-up checks this window together with its box for the size of sample 1, the
// control that differs by window.
auto Described(Tsampling2Form& w) { return samplingtest::Described(w, w.LMDSpinEdit5); }

TEST_F(ClassicTwoPopulationWindow, OpenAsksBeforeAnEditedSetUpGoes) {
    // The shared check opens its windows through the fixture's Open and gets the sink to work
    // with, so the answers it queues take the place of the default "no".
    samplingtest::CheckOpenAsksForAChangedSetup([this](auto checks) { Open(checks); },
                                                [](Tsampling2Form& w) { return Described(w); }, sink, ".SAMPLE2");
}

TEST_F(ClassicTwoPopulationWindow, ClosingAsksForAnEditedSetUp) {
    samplingtest::CheckCloseAsksForAnEditedSetUp([this](auto checks) { Open(checks); },
                                                 [](Tsampling2Form& w) { return Described(w); }, sink, ".SAMPLE2");
}

// The Classic window's own parts (its activation, its list of tests, drawing on population 1
// only) keep to the marks of Tabulon's window.
TEST_F(ClassicTwoPopulationWindow, EveryEditOfTheSetUpMarksIt) {
    // The cases run in this order in one window, and the last value says whether the step must
    // mark the set-up as edited. An activation resets the run but is no edit, not even after a
    // drawing, so the last case must follow the drawn one.
    const std::vector<samplingtest::tmarkcase<Tsampling2Form>> cases = {
        {"activation", nullptr, [](Tsampling2Form& w) { Activate(w); }, false},
        {"population", nullptr, [](Tsampling2Form& w) { w.ComboBox1->setCurrentIndex(4); }, true},
        {"statistic", nullptr, [](Tsampling2Form& w) { w.ComboBox2->setCurrentIndex(2); }, true},
        {"sample size 2", nullptr, [](Tsampling2Form& w) { w.LMDSpinEdit1->setValue(11); }, true},
        {"drawn population 1", nullptr,
         [](Tsampling2Form& w) {
             const stats::tchartframe& f = w.PopulationFrame();
             const int x = f.axisstart + 30 * f.w, y = (f.top + f.baseline) / 2;
             // Real mouse events go through the widget here, unlike in DrawAt, so the path from
             // the picture box to its handlers is covered too.
             QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(x, y));
             QTest::mouseMove(w.PaintBox1, QPoint(x, y));
             QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(x, y));
         },
         true},
        {"activation after the drawing", nullptr, [](Tsampling2Form& w) { Activate(w); }, false},
    };
    Open([&](Tsampling2Form& w) { samplingtest::CheckMarks(w, cases); });
}

}  // namespace
}  // namespace classic
