// The alternative-hypothesis window opened through the module launcher, driven by its controls'
// object names and checked on its model, picture and decision table.
#include "stats/modules/tests/ui/alternativform.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/tests/ui/hypotheseform1.h"
#include "stats/modules/tests/ui/tests/modulewindowtest.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

// Qt::green in the table checks below is the full 00FF00, the lime of the cells; this orange has
// no Qt constant, so it is built here.
const QColor Orange(0xFF, 0x80, 0x00);

// Hides the base's Open template with one that fixes the window type and module code, so that each
// test only passes the checks to run on the window.
struct AlternativeWindow : tmodulewindowtest {
    void Open(const std::function<void(Talternativform&)>& checks) {
        tmodulewindowtest::Open<Talternativform>(AlternativeModuleCode, checks);
    }
};

// The decision table as the grid draws it.
QImage Grid(Talternativform& w) { return w.DrawGrid1->viewport()->grab().toImage(); }

TEST_F(AlternativeWindow, StartValuesTableAndRegions) {
    EXPECT_TRUE(HasModule(3008));
    Open([](Talternativform& w) {
        EXPECT_EQ(w.windowTitle(), "Alternative test");
        EXPECT_EQ(w.titellabel->text(), "Alternative test");
        EXPECT_EQ(w.SpinEdit2->value(), 100);
        EXPECT_EQ(w.SpinEdit1->value(), 58);
        EXPECT_TRUE(w.tnumberedit1->kans() && w.tnumberedit1->tospin() && !w.tnumberedit1->automatic());
        EXPECT_EQ(w.tnumberedit2->Text(), "0.6");
        const tdecisiontable t = w.Model().Table();
        // Each hypothesis spreads a total chance of 1 over its two cells: 0.93339 + 0.06661 for p0
        // and 0.30326 + 0.69674 for p1. A k counted on the wrong side of the line would shift both
        // pairs.
        EXPECT_EQ(rtl::Format("%.5f %.5f %.5f %.5f", {t.ok0, t.type1, t.type2, t.ok1}),
                  "0.93339 0.06661 0.30326 0.69674");
        // The argument true asks for the side left of the line. With p0 below p1 the low counts
        // speak for p0, so that side accepts.
        EXPECT_EQ(w.Model().RegionName(true), "Accept region");
        EXPECT_EQ(w.Model().RegionName(false), "Reject region");
        ASSERT_TRUE(w.Picture().drawn);
        EXPECT_EQ(w.Picture().linepixel, w.Picture().PixelOf(58));
        const QImage img = w.PaintBox1->Picture();
        // Left of the line the type II colour (p1 bars and the accept arrow), right of it red;
        // the bar of k itself stands on both sides of the line.
        const QRect left(0, 0, w.Picture().PixelOf(57.5L) - 1, img.height());
        // QRect takes a width, not a right edge. With an image 600 wide and the line at 350 this
        // starts at 352 and is 248 wide, so it ends at column 599, the last one.
        const QRect right(w.Picture().linepixel + 2, 0, img.width() - w.Picture().linepixel - 2, img.height());
        EXPECT_GT(CountColour(img, Orange, left), 0);
        EXPECT_EQ(CountColour(img, Orange, right), 0);
        EXPECT_GT(CountColour(img, Qt::red, right), 0);
        EXPECT_EQ(CountColour(img, Qt::red, left), 0);
        // The table's cells: lime, red, orange, lime.
        const QImage grid = Grid(w);
        EXPECT_GT(CountColour(grid, Qt::green, w.DrawGrid1->CellRect(1, 1)), 1000);
        EXPECT_GT(CountColour(grid, Qt::red, w.DrawGrid1->CellRect(2, 1)), 1000);
        EXPECT_GT(CountColour(grid, Orange, w.DrawGrid1->CellRect(1, 2)), 1000);
    });
}

// With p0 above p1 the low counts speak against p0, so the region names and the colours change
// sides. The two inputs are set one after the other, and in between both probabilities are 0.6.
TEST_F(AlternativeWindow, SwappedHypotheses) {
    Open([](Talternativform& w) {
        w.tnumberedit1->SetNumberEditText("0.6");
        w.tnumberedit2->SetNumberEditText("0.5");
        w.SpinEdit1->setValue(57);
        EXPECT_EQ(w.Model().p0, 0.6L);
        EXPECT_EQ(w.Model().RegionName(true), "Reject region");
        EXPECT_EQ(w.Model().RegionName(false), "Accept region");
        // The type I cell is the sum of the red p0 bars.
        extended red = 0;
        for (int j = 0; j <= 100; ++j)
            if (w.Model().DecidesP1(j)) red += PowerPoint(100, j, 0.6L);
        // The tolerance leaves room for rounding when the same chances are added in another way.
        EXPECT_NEAR(double(w.Model().Table().type1), double(red), 1e-12);
        const QImage img = w.PaintBox1->Picture();
        const int line = w.Picture().linepixel;
        // The mirror image of the start picture: red now stands left of the line. Two pixels on
        // either side are left out because the line itself is drawn there.
        EXPECT_GT(CountColour(img, Qt::red, QRect(0, 0, line - 2, img.height())), 0);
        EXPECT_EQ(CountColour(img, Qt::red, QRect(line + 2, 0, img.width() - line - 2, img.height())), 0);
    });
}

TEST_F(AlternativeWindow, ViewsNoticeAndK) {
    Open([](Talternativform& w) {
        w.CheckBox1->click();
        EXPECT_FALSE(w.CheckBox2->isChecked() || w.CheckBox3->isChecked() || w.CheckBox4->isChecked());
        // CheckBox1 is off, so this click has to leave CheckBox3 unchecked.
        w.CheckBox3->click();
        EXPECT_FALSE(w.CheckBox3->isChecked());
        EXPECT_EQ(CountColour(w.PaintBox1->Picture(), Qt::red), 0);
        EXPECT_EQ(CountColour(w.PaintBox1->Picture(), Orange), 0);
        // Two pixels are taken off each side to keep the grid lines out; what is left must be
        // white in every pixel.
        const QRect cell = w.DrawGrid1->CellRect(1, 1).adjusted(2, 2, -2, -2);
        EXPECT_EQ(CountColour(Grid(w), Qt::white, cell), cell.width() * cell.height());  // the table stays empty
        // CheckBox1 has to be on again before CheckBox2 can bring the coloured bars back.
        w.CheckBox1->click();
        w.CheckBox2->click();
        EXPECT_GT(CountColour(w.PaintBox1->Picture(), Qt::red), 0);

        // Two causes raise the same notice, an n that cannot be plotted and a text that is no
        // number. Each is put right before the next one is tried, so that the notice must go away
        // in between.
        w.SpinEdit2->setValue(1);
        EXPECT_TRUE(w.faltbutton->isVisible());
        EXPECT_EQ(w.faltbutton->text(), "failed to plot");
        w.SpinEdit2->setValue(100);
        EXPECT_FALSE(w.faltbutton->isVisible());
        w.tnumberedit2->SetNumberEditText("abc");
        EXPECT_TRUE(w.faltbutton->isVisible());
        w.tnumberedit2->SetNumberEditText("0.6");
        EXPECT_FALSE(w.faltbutton->isVisible());

        // A k outside the range moves to the middle at the next drawing; 0 or less is ignored.
        w.SpinEdit1->setValue(5);
        // The middle is an integer division, so it rounds down: a range of 20 to 79 would give 49.
        EXPECT_EQ(w.Model().k, (w.Model().range.lo + w.Model().range.hi) / 2);
        // The corrected k is also written back to the spin box, so control and model agree.
        EXPECT_EQ(w.SpinEdit1->value(), w.Model().k);
        const int k = w.Model().k;
        w.SpinEdit1->setValue(-3);
        EXPECT_EQ(w.Model().k, k);
    });
}

TEST_F(AlternativeWindow, DraggingTheLine) {
    Open([](Talternativform& w) {
        // A copy, because the drag redraws the picture; the later positions are worked out on the
        // scale from before the drag.
        const tbarpicture p = w.Picture();
        const int y = p.axis - 20;
        // The press lands 5 pixels beside the line and still takes hold of it.
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(p.linepixel + 5, y));
        QTest::mouseMove(w.PaintBox1, QPoint(p.PixelOf(62), y));
        EXPECT_EQ(w.SpinEdit1->value(), 62);
        EXPECT_EQ(w.Picture().linepixel, p.PixelOf(62));
        QTest::mouseMove(w.PaintBox1, QPoint(p.left - 5, y));  // outside: refused
        EXPECT_EQ(w.SpinEdit1->value(), 62);
        // A move outside the plot keeps the last k, but letting go outside it sends k to the
        // middle of the range.
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(p.right + 30, y));
        EXPECT_EQ(w.Model().k, (w.Model().range.lo + w.Model().range.hi) / 2);  // dropped outside: middle
        // Without the line nothing drags.
        w.CheckBox1->click();
        const int k = w.SpinEdit1->value();
        // Even a press exactly on the position of the line must not start a drag now.
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(w.Picture().linepixel, y));
        QTest::mouseMove(w.PaintBox1, QPoint(p.PixelOf(60), y));
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(p.PixelOf(60), y));
        EXPECT_EQ(w.SpinEdit1->value(), k);
    });
}

TEST_F(AlternativeWindow, HelpAndInfo) {
    Open([](Talternativform& w) {
        EXPECT_EQ(w.HelpContext(), 1650);
        ExpectToolBar(w, "shintslepen", [&](widgets::TBalloonHint& line) {
            EXPECT_EQ(line.Text(), "Decision Line.");
            // The hint points at the decision line: its x is taken from the picture to window
            // coordinates, while its y is half the height of the window.
            const int x = w.PaintBox1->mapTo(&w, QPoint(w.Picture().linepixel, 0)).x();
            EXPECT_EQ(line.TipPosition(), w.mapToGlobal(QPoint(x, w.height() / 2)));
        });
    });
}

}  // namespace
}  // namespace stats
