// Tabulon Classic's regression-lines window opened the user's way (module 5010 under the Classic
// edition), driven through its controls, checked on its model, labels, table and pictures.
#include "classic/modules/regression/ui/regresptform.h"

#include <QFont>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "classic/app/edition.h"
#include "common/messages/messages.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace classic {
namespace {

std::string S(const QString& q) { return codec::FromQString(q); }

// Each test runs against process-wide state: the edition, the registered modules, the current
// profile, the current data set and the random seed. SetUp puts all but the data set in place and
// TearDown takes back the edition, profile and data set. The sink's recorded messages let a test
// read what the window told the user.
struct ClassicRegressionWindow : ::testing::Test {
    stats::tinstelobject profile;
    common::trecordingsink sink;

    void SetUp() override {
        // The edition goes in before the module is registered, so that 5010 starts under Classic.
        stats::SetEdition(ClassicEdition());
        RegisterRegressionModule();
        stats::CurrentProfile = &profile;
        // A fixed seed gives each run the same draws from rtl's generator, so the checks on
        // simulated lines do not vary with chance.
        rtl::SetRandSeed(5010);
    }
    void TearDown() override {
        // The profile is a member of the fixture, so the global pointer is cleared before the
        // fixture is destroyed and the pointer would dangle.
        stats::CurrentProfile = nullptr;
        stats::CurrentDataSet.reset();
        stats::SetEdition(stats::tedition());
    }

    // Runs the checks inside the window's modal loop. startenmodule returns only once the window
    // is closed, so the callback is registered first and ends by clicking BitBtn6. An ASSERT that
    // fails in the checks returns from the checks alone, so the window is still closed afterwards.
    void Open(const std::function<void(TregresptForm&)>& checks) {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<TregresptForm*>(m);
            // A failed ASSERT leaves only this callback; ran then stays false and the EXPECT after
            // startenmodule fails too.
            ASSERT_NE(w, nullptr) << "Tabulon's window opened for 5010";
            QTest::qWait(1);
            checks(*w);
            ran = true;
            w->BitBtn6->click();
        });
        int code = 5010;
        stats::startenmodule(code);
        // Catches the case in which no modal window came up at all and the checks were silently
        // skipped.
        EXPECT_TRUE(ran);
    }
};

// Looks for the colour in the 3 by 3 block round a point, so a line rounded one pixel off still
// counts: for (10, 20) it reads x 9 to 11 and y 19 to 21. Positions outside the image are skipped,
// and the mask drops alpha from the comparison.
bool Near(const QImage& image, int x, int y, canvas::TColor colour) {
    const QRgb want = qRgb(canvas::GetRValue(colour), canvas::GetGValue(colour), canvas::GetBValue(colour));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && (image.pixel(x + dx, y + dy) & 0xFFFFFF) == (want & 0xFFFFFF)) return true;
    return false;
}

// Scans the whole image for an exact match, so a false result proves that the colour is nowhere in
// the picture.
bool HasColour(const QImage& image, canvas::TColor colour) {
    const QRgb want = qRgb(canvas::GetRValue(colour), canvas::GetGValue(colour), canvas::GetBValue(colour));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) return true;
    return false;
}

// The whole text replaced in one edit, as a paste does.
void Type(common::tnumberedit* e, const char* text) {
    // With everything selected, insert replaces the old text; without it the new digits would join
    // the old ones.
    e->selectAll();
    e->insert(QString::fromLatin1(text));
}

TEST_F(ClassicRegressionWindow, OpensOnThePointsPageOfThreeWithTheClassicModel) {
    Open([](TregresptForm& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Regression lines"));
        ASSERT_EQ(w.PageControl1->count(), 3);
        EXPECT_EQ(w.PageControl1->tabText(0), QStringLiteral("Points"));
        EXPECT_EQ(w.PageControl1->tabText(1), QStringLiteral("Simulation "));
        EXPECT_EQ(w.PageControl1->tabText(2), QStringLiteral("Find best line"));
        EXPECT_EQ(w.PageControl1->currentIndex(), 0);
        // No R² on either page.
        for (QLabel* l : w.findChildren<QLabel*>()) EXPECT_FALSE(l->text().contains(QChar(0x00B2))) << S(l->text());
        EXPECT_FALSE(w.Label5->text().isEmpty());
        // The L suffix matters: where long double is wider than double, a plain 0.3 is a different
        // number and exact equality would fail.
        EXPECT_EQ(w.Simulation().beta1, 0.3L);
        EXPECT_EQ(w.Simulation().beta0, 0.6L);
        EXPECT_EQ(w.Simulation().sigma, 0.2L);
        EXPECT_EQ(w.Label7->text(), QStringLiteral("Slope"));
        EXPECT_EQ(w.Label8->text(), QStringLiteral("Constant"));
        EXPECT_EQ(w.Label6->text(), QStringLiteral("SD"));
        EXPECT_EQ(w.Label1->text(), QStringLiteral("y = 0.3 x + 0.6"));
        EXPECT_FALSE(w.tnumberedit2->tospin());
        EXPECT_EQ(w.Label17->text(), QStringLiteral("y = a x + b"));
        EXPECT_EQ(w.DrawGrid1->model()->columnCount(), 3);
        EXPECT_EQ(w.DrawGrid1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("a"));
        // The search page is the third, prepared when shown.
        w.PageControl1->setCurrentIndex(2);
        EXPECT_TRUE(w.Search().prepared);
        EXPECT_FALSE(w.Label16->text().isEmpty());
    });
}

TEST_F(ClassicRegressionWindow, TheModelTakesPlainNumbersOnlyAndTheLineMovesWhenDrawnAnew) {
    Open([](TregresptForm& w) {
        w.PageControl1->setCurrentIndex(1);
        const stats::tregressionsimulation& sim = w.Simulation();
        // Read as an expression this would be 0.5; the slope staying at 0.3 shows that the text
        // was refused.
        Type(w.tnumberedit2, "1/2");
        EXPECT_EQ(sim.beta1, 0.3L);
        Type(w.tnumberedit2, "0.5");
        EXPECT_EQ(sim.beta1, 0.5L);
        // An SD must be above zero: both 0 and -1 leave the last accepted value, 0.2, in the
        // model.
        Type(w.tnumberedit1, "0");
        EXPECT_EQ(sim.sigma, 0.2L);
        Type(w.tnumberedit1, "-1");
        EXPECT_EQ(sim.sigma, 0.2L);
        Type(w.tnumberedit1, "0.4");
        EXPECT_EQ(sim.sigma, 0.4L);

        // The slope 1 shows in Label1 at once; the lime model line keeps 0.3 until Clear.
        Type(w.tnumberedit2, "0.3");
        // The slope 0.5 was typed above, so the picture is first drawn anew with 0.3 to give the
        // next step a known line.
        w.wisbutton->click();
        Type(w.tnumberedit2, "1");
        EXPECT_EQ(w.Label1->text(), QStringLiteral("y = 1 x + 0.6"));
        // At x = 0.5 the two lines are well apart: slope 0.3 gives 0.75 and slope 1 gives 1.1. At
        // x = 0 both give 0.6 and could not be told from each other.
        const int x = sim.Px(0.5L);
        EXPECT_TRUE(Near(w.SimulationShown(), x, sim.Py(0.6L + 0.3L * 0.5L), canvas::clLime));
        EXPECT_FALSE(Near(w.SimulationShown(), x, sim.Py(0.6L + 0.5L), canvas::clLime));
        w.wisbutton->click();
        EXPECT_TRUE(Near(w.SimulationShown(), x, sim.Py(0.6L + 0.5L), canvas::clLime));
        EXPECT_FALSE(Near(w.SimulationShown(), x, sim.Py(0.6L + 0.3L * 0.5L), canvas::clLime));
        // The x positions are bare silver lines: no green strokes.
        EXPECT_TRUE(HasColour(w.SimulationShown(), canvas::clSilver));
        EXPECT_FALSE(HasColour(w.SimulationShown(), canvas::clGreen));
    });
}

TEST_F(ClassicRegressionWindow, AStepDrawsSquaresAndAThinRedLineAndFillsTheLabels) {
    Open([](TregresptForm& w) {
        w.PageControl1->setCurrentIndex(1);
        w.Startbutton->click();  // step mode: one line, then Next
        ASSERT_EQ(w.Simulation().lijnen.size(), 1u);
        // The model is locked while a run is on, and Stop below frees it again.
        EXPECT_FALSE(w.tnumberedit2->isEnabled());
        const stats::tlijn& l = w.Simulation().lijnen[0];
        EXPECT_EQ(S(w.Label17->text()), rtl::Format("y = %.4f x + %.4f", {rtl::extended(l.b1), rtl::extended(l.b0)}));
        EXPECT_EQ(S(w.Label18->text()), rtl::Format("s = %.4f", {rtl::extended(l.s)}));
        EXPECT_EQ(S(w.Label19->text()), rtl::Format("Correlation coefficient = %.4f", {rtl::extended(l.r)}));
        EXPECT_EQ(S(w.DrawGrid1->model()->index(0, 1).data().toString()), rtl::Format("%.4f", {rtl::extended(l.b1)}));
        EXPECT_EQ(S(w.DrawGrid1->model()->index(0, 2).data().toString()), rtl::Format("%.4f", {rtl::extended(l.b0)}));
        // Row 1 would hold a second line; after one step its cell is still empty.
        EXPECT_EQ(w.DrawGrid1->model()->index(1, 1).data().toString(), QString());
        // A square's corner 3 pixels from its point; no lime dots, a red line one pixel wide.
        const stats::tregressionsimulation& sim = w.Simulation();
        const QImage& shown = w.SimulationShown();
        const int px = sim.Px(sim.xwaarden[1]), py = sim.Py(sim.ywaarden[1]);
        // Black is 0 once alpha is masked off, so this pixel belongs to the square's outline.
        EXPECT_EQ(shown.pixel(px - 3, py - 3) & 0xFFFFFF, 0u);
        // Counts the red pixels in the single column at x = -1.5; a thicker line would give more
        // than two.
        const int cx = sim.Px(-1.5L);
        int red = 0;
        for (int y = 0; y < shown.height(); ++y)
            if ((shown.pixel(cx, y) & 0xFFFFFF) == 0xFF0000) ++red;
        EXPECT_GE(red, 1);
        EXPECT_LE(red, 2);  // a steep line may cross a column in two pixels
        w.Stopbutton->click();
        EXPECT_TRUE(w.tnumberedit2->isEnabled());

        // Clear: the estimate's labels back, the correlation left as it was.
        const QString correlation = w.Label19->text();
        w.wisbutton->click();
        EXPECT_EQ(w.Label17->text(), QStringLiteral("y = a x + b"));
        EXPECT_EQ(w.Label18->text(), QStringLiteral("s ="));
        EXPECT_EQ(w.Label19->text(), correlation);
        EXPECT_TRUE(w.Simulation().lijnen.empty());
    });
}

TEST_F(ClassicRegressionWindow, FastBeforeStartStepsOnTheClockUntilStep) {
    Open([](TregresptForm& w) {
        w.PageControl1->setCurrentIndex(1);
        // Start has not been clicked, so this steps and starts the clock without opening a run.
        w.SpeedButton2->click();
        EXPECT_EQ(w.Simulation().lijnen.size(), 1u);  // one step at once
        EXPECT_TRUE(w.RunControl().timer1().enabled);
        EXPECT_EQ(w.RunControl().timer1().interval, 10);
        // qWait runs the event loop, which the timer needs to fire. At 10 ms there is time for
        // about twenty steps; asking for more than three in all leaves room for a slow machine.
        QTest::qWait(200);
        const size_t fast = w.Simulation().lijnen.size();
        EXPECT_GT(fast, 3u);
        // The clock's steps do not count as a run: Start can still be clicked and running() stays
        // false.
        EXPECT_TRUE(w.Startbutton->isEnabled());
        EXPECT_FALSE(w.RunControl().running());
        w.SpeedButton0->click();
        EXPECT_FALSE(w.RunControl().timer1().enabled);
        const size_t stopped = w.Simulation().lijnen.size();
        // Six intervals of the fast clock, in which a timer still going would have added lines.
        QTest::qWait(60);
        EXPECT_EQ(w.Simulation().lijnen.size(), stopped);
        // Normal outside a run: a step at once and the 1 s clock.
        w.SpeedButton1->click();
        EXPECT_EQ(w.Simulation().lijnen.size(), stopped + 1);
        EXPECT_EQ(w.RunControl().timer1().interval, 1000);
        w.SpeedButton0->click();
    });
}

TEST_F(ClassicRegressionWindow, TheAnalysesNeedTenLinesAndShowTheConstantOnATemporarySet) {
    stats::CurrentDataSet = stats::NewDataSet();
    // The address alone is kept, to show later that each analysis put the user's own set back as
    // the current one.
    stats::tsetup* before = stats::CurrentDataSet.get();
    Open([&](TregresptForm& w) {
        w.PageControl1->setCurrentIndex(1);
        w.Startbutton->click();
        while (w.Simulation().lijnen.size() < 9) w.doorgaanbutton->click();
        for (QToolButton* b : {w.SpeedButton7, w.SpeedButton8, w.BitBtn15}) b->click();
        // One message per button. This is an ASSERT so that the loop below is not run on a wrong
        // number of messages.
        ASSERT_EQ(sink.messages.size(), 3u);
        for (const auto& m : sink.messages) EXPECT_EQ(m.text, "Too few observations, at least 10");
        w.doorgaanbutton->click();
        w.Stopbutton->click();

        std::string title, first, second;
        int variables = 0;
        testsupport::OnNextModal(
            [&](QWidget* m) {
                title = S(m->windowTitle());
                // Read while the chart is open, since the temporary set is current only until the
                // window closes.
                variables = stats::CurrentDataSet->variables->Count();
                first = (*stats::CurrentDataSet->variables)[0].name;
                second = (*stats::CurrentDataSet->variables)[1].name;
                if (auto* h = qobject_cast<stats::Tshowhistform*>(m)) {
                    EXPECT_TRUE(h->IsBarChart());
                }
                m->close();
            },
            &w);
        // The click returns after the callback has closed the chart, so the captured values can be
        // checked straight away.
        w.SpeedButton7->click();
        EXPECT_EQ(title, "Bar chart 10 experiments");
        EXPECT_EQ(variables, 2);
        // The constant is the first variable and the slope the second, the reverse of the table's
        // column order.
        EXPECT_EQ(first, "b");
        EXPECT_EQ(second, "a");
        EXPECT_EQ(stats::CurrentDataSet.get(), before);
        testsupport::OnNextModal([&](QWidget* m) { title = S(m->windowTitle()); m->close(); }, &w);
        w.SpeedButton8->click();
        EXPECT_EQ(title, "Frequency-table 10 experiments");
        EXPECT_EQ(stats::CurrentDataSet.get(), before);
    });
}

// The number column shows the last line's number whole, not cut short to its first digits: in
// a font four times as large the column is too narrow for 100 as it was made.
TEST_F(ClassicRegressionWindow, ALongRunShowsItsLineNumbersWhole) {
    Open([](TregresptForm& w) {
        QFont large = w.DrawGrid1->font();
        large.setPointSizeF(large.pointSizeF() * 4);
        // The font is enlarged before any line exists, so the column has to widen as the numbers
        // grow.
        w.DrawGrid1->setFont(large);
        w.Startbutton->click();
        while (w.Simulation().lijnen.size() < 100) w.doorgaanbutton->click();
        // Rows count from 0, so index 99 is the hundredth line; the header is not among them.
        const QString last = w.DrawGrid1->model()->index(99, 0).data().toString();
        ASSERT_EQ(last, QStringLiteral("100"));
        // Six pixels are asked for beyond the bare width of the text, as room for the cell's
        // margins.
        EXPECT_GE(w.DrawGrid1->columnWidth(0), w.DrawGrid1->fontMetrics().horizontalAdvance(last) + 6);
    });
}

TEST_F(ClassicRegressionWindow, TheMeanSlopeOfManySamplesIsTheModelsSlope) {
    Open([](TregresptForm& w) {
        w.PageControl1->setCurrentIndex(1);
        w.Startbutton->click();
        while (w.Simulation().lijnen.size() < 2000) w.doorgaanbutton->click();
        w.Stopbutton->click();
        double sum = 0, squares = 0;
        for (const stats::tlijn& l : w.Simulation().lijnen) {
            sum += double(l.b1);
            squares += double(l.b1 * l.b1);
        }
        // The sample SD comes from the sums: the squares less n times the squared mean, over n -
        // 1.
        const double n = 2000, mean = sum / n, sd = std::sqrt((squares - n * mean * mean) / (n - 1));
        // The tolerance is four standard errors of the mean. With an SD of 0.2 that is 4 * 0.2 /
        // 44.7, about 0.018, so it follows the spread of the slopes instead of being a fixed
        // guess.
        EXPECT_NEAR(mean, 0.3, 4 * sd / std::sqrt(n));
    });
}

}  // namespace
}  // namespace classic
