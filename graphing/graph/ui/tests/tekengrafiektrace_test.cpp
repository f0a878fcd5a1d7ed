// The graphing window's traces and animation offscreen: the trace button and the mouse, the
// curve trace with its t slider and table window, and the animation driven tick by tick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>

#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/graph/ui/tests/graphingwindowfixture.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/graph/ui/tracekrommeform.h"
#include "testsupport/qtapp.h"

namespace tekengrafiektrace_test {

using namespace graphing;
using namespace graphing::testing;

class GraphingTrace : public GraphingWindowFixture {
protected:
    void SetUp() override
    {
        GraphingWindowFixture::SetUp();
        profile_.left_to_right = true;
    }
    int Column(extended x) const
    {
        const tpixelmapping& m = window_->picture.mapping;
        return ClampToScreen(x * m.xscale + m.xoffset);
    }
    int Row(extended y) const
    {
        const tpixelmapping& m = window_->picture.mapping;
        return ClampToScreen(y * m.yscale + m.yoffset);
    }
    static int CountColour(const QImage& image, QColor c)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == c;
        return n;
    }
    static void Save(const QImage& image, const char* name)
    {
        if (const char* folder = std::getenv("CURVELLO_SCREENSHOTS"))
            image.save(QString::fromUtf8(folder) + "/" + name);
    }

};

TEST_F(GraphingTrace, TheTraceButtonAndTheMouseReadValuesOffTheGraphs)
{
    slot_ = Document();
    slot_->Add(Formula("x^2/4-1", "f"));
    slot_->Add(Formula("sin(x)", "g"));
    Ttekengrafiekform& w = Open(900, 650);
    ASSERT_TRUE(w.tracebutton->isEnabled());
    w.tracebutton->click();
    EXPECT_EQ(tracedFunction, slot_->Formula(1)) << "the centre lies on sin";
    EXPECT_TRUE(w.TraceMenu->menuAction()->isChecked());

    // A click far above all graphs picks the nearest: at x = -4, f is 3 and g about 0.76.
    w.PaintBox1MouseDown(Column(-4), 1, true, false);
    w.PaintBox1MouseUp();
    EXPECT_EQ(tracedFunction, slot_->Formula(0));
    const long plotted = w.picture.plotcalls;
    w.PaintBox1MouseMove(Column(-3), Row(0));
    ASSERT_EQ(w.tracer.shown.size(), 1u);
    EXPECT_EQ(w.tracer.shown[0].label.substr(0, 5), "f:(- ") << w.tracer.shown[0].label;
    QApplication::processEvents();
    EXPECT_GT(CountColour(w.PaintBox1->Screen(), QColor(255, 255, 0)), 200) << "the yellow box";
    Save(w.grab().toImage(), "trace-one-graph.png");

    // Moving on shows it at the new column; the previous box is put back.
    w.PaintBox1MouseMove(Column(1), Row(0));
    ASSERT_EQ(w.tracer.shown.size(), 1u);
    EXPECT_NE(w.tracer.shown[0].label.find("1.00; "), std::string::npos) << w.tracer.shown[0].label;

    // "Together": a box for every curve; releasing the button drops the read-out.
    slot_->traceall = 1;
    w.PaintBox1MouseMove(Column(2), Row(0));
    EXPECT_EQ(w.tracer.shown.size(), 2u);
    EXPECT_EQ(w.picture.plotcalls, plotted) << "moving the mouse plots nothing";
    QApplication::processEvents();
    Save(w.grab().toImage(), "trace-all-graphs.png");
    // Back to one graph with the redraw request the scope items set: no box of the other
    // scope is left on the screen.
    slot_->traceall = 0;
    w.redrawrequest = true;
    w.updatescherm();
    ASSERT_EQ(w.tracer.shown.size(), 1u);
    const canvas::TRect one = w.tracer.shown[0].box;
    const QImage& shown = w.PaintBox1->Screen();
    int elsewhere = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            elsewhere += shown.pixelColor(x, y) == QColor(255, 255, 0) &&
                         (x < one.Left || x > one.Right || y < one.Top || y > one.Bottom);
    EXPECT_EQ(elsewhere, 0);
    w.tracebutton->click();
    EXPECT_EQ(tracedFunction, nullptr);
    EXPECT_FALSE(w.picture.trace.requested);
}

TEST_F(GraphingTrace, TheReadOutLeavesWithTheMouseInTheLeftMarginAndComesBack)
{
    slot_ = Document();
    slot_->axes = t_assen::CreateWithRanges("-5", "5", "2", "10");
    slot_->Add(Formula("x/2", "f"));
    Ttekengrafiekform& w = Open(900, 650);
    const int margin = w.picture.mapping.leftmargin;
    ASSERT_GT(margin, 0) << "the y axis stands at the left edge, outside the view";
    w.tracebutton->click();
    ASSERT_EQ(tracedFunction, slot_->Formula(0));
    w.PaintBox1MouseMove(margin + 100, 300);
    EXPECT_TRUE(w.picture.trace.shown);
    w.PaintBox1MouseMove(margin - 1, 300);
    EXPECT_FALSE(w.picture.trace.requested);
    EXPECT_FALSE(w.picture.trace.shown);
    w.PaintBox1MouseMove(margin + 50, 300);
    EXPECT_TRUE(w.picture.trace.shown);
    // A zoom rectangle drops it too.
    w.PaintBox1MouseDown(margin + 200, 100, true, false);
    w.PaintBox1MouseMove(margin + 300, 200);
    EXPECT_FALSE(w.picture.trace.shown);
    EXPECT_TRUE(w.picture.zoom.shown);
}

TEST_F(GraphingTrace, TheCurveTraceMovesItsDiscAndFillsItsTable)
{
    slot_ = Document();
    slot_->Add(Curve("2*cos(t)", "2*sin(t)", 0, 6.28L));
    Ttekengrafiekform& w = Open(900, 650);
    ASSERT_EQ(lastActiveCurve, activeCurve);
    auto* frame = w.findChild<TFrame1*>(QStringLiteral("Framekromme"));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_FALSE(w.SpeedButton9->isEnabled());

    w.SpeedButton7->click();
    EXPECT_FALSE(frame->isHidden());
    EXPECT_TRUE(w.SpeedButton9->isEnabled());
    EXPECT_EQ(frame->Label1->text(), "t");
    EXPECT_EQ(frame->Value(), 3.14L);
    EXPECT_EQ(frame->Edit1->text(), " 3.14");
    QApplication::processEvents();
    EXPECT_TRUE(w.picture.curvemark.shown) << "the red disc stays through the repaint";
    EXPECT_NEAR(double(w.picture.curvemark.x), 2 * std::cos(3.14), 1e-12);

    // t = 1.57: the disc at the top of the circle.
    frame->Edit1->setText("1.57");
    EXPECT_EQ(frame->Value(), 1.57L);
    EXPECT_NEAR(double(w.picture.curvemark.y), 2 * std::sin(1.57), 1e-12);
    const QImage screen = w.PaintBox1->Screen();
    EXPECT_EQ(screen.pixelColor(Column(2 * std::cos(1.57L)), Row(2 * std::sin(1.57L))), QColor(255, 0, 0));

    // The table window beside the graphing window, on top, following the slider.
    w.SpeedButton9->click();
    ASSERT_NE(w.tracekrommeform, nullptr);
    Ttracekrommeform& table = *w.tracekrommeform;
    EXPECT_EQ(table.windowTitle(), "par.curve");
    EXPECT_TRUE(table.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(table.size(), QSize(145, 192));
    const char* names[] = {"t", "x(t)", "y(t)", "dx/dt", "dy/dt", "dy/dx"};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(table.CellText(0, r), names[r]);
    EXPECT_EQ(table.CellText(1, 0), "1.57");
    frame->Edit1->setText("0");
    EXPECT_EQ(table.CellText(1, 0), "0");
    EXPECT_EQ(table.CellText(1, 1), "2");
    EXPECT_EQ(table.CellText(1, 4), "2");
    EXPECT_EQ(table.CellText(1, 5), "****") << "dx/dt is 0";
    // A text that is no number, or lies outside the range, changes nothing.
    frame->Edit1->setText("x");
    frame->Edit1->setText("9");
    EXPECT_EQ(frame->Value(), 0);
    EXPECT_EQ(table.CellText(1, 0), "0");
    // The automatic run moves t too.
    frame->SpeedButton1->click();
    EXPECT_TRUE(frame->Timer1->isActive());
    frame->Timer1Timer();
    EXPECT_EQ(frame->Value(), 0.06L) << "a hundredth of the range, rounded to the decimals";
    EXPECT_NE(table.CellText(1, 0), "0");
    frame->SpeedButton1->click();
    EXPECT_FALSE(frame->Timer1->isActive());
    Save(w.grab().toImage(), "curve-trace.png");
    Save(table.grab().toImage(), "curve-trace-table.png");

    // Closing the table releases its button.
    table.close();
    EXPECT_EQ(w.tracekrommeform, nullptr);
    EXPECT_FALSE(w.SpeedButton9->isChecked());
    w.SpeedButton7->click();
    EXPECT_TRUE(frame->isHidden());
    EXPECT_FALSE(w.SpeedButton9->isEnabled());
}

TEST_F(GraphingTrace, TheAnimationRunsTickByTickPausesAndRestoresTheDrawing)
{
    slot_ = Document();
    slot_->Add(Formula("x/2", "f"));
    slot_->Add(Curve("3*cos(t)", "3*sin(t)", 0, 6.28L));
    slot_->animationspeed = 2;
    Ttekengrafiekform& w = Open(640, 480);
    w.toonpunten(1, 0.5);
    ASSERT_TRUE(w.picture.tablemark.shown);
    ASSERT_TRUE(w.SpeedButton4->isEnabled());

    w.SpeedButton4->click();
    EXPECT_TRUE(animationRunning);
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 50);
    for (QToolButton* b : {w.SpeedButton13, w.SpeedButton15, w.SpeedButton2, w.SpeedButton3, w.SpeedButton14,
                           w.SpeedButton8, w.SpeedButton5, w.Speedzoomuit21, w.SpeedButton10, w.Speeduitzoomen1,
                           w.SpeedButton1, w.tracebutton, w.SpeedButton12})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // "Table with trace curve" belongs to the curve trace, which is off.
    EXPECT_FALSE(w.SpeedButton9->isEnabled());
    EXPECT_EQ(w.animation.heads.size(), 2u);

    // Stepped here without an event loop, so the clock itself never fires.
    int ticks = 1;  // the first step is drawn at the start
    QString glyphs;
    while (animationRunning && ticks < 1000) {
        w.Timer1Timer();
        ++ticks;
        if (ticks == 100) {
            Save(w.grab().toImage(), "animation-step.png");
            EXPECT_FALSE(w.SpeedButton5->isEnabled()) << "still disabled while running";
            EXPECT_GT(CountColour(w.PaintBox1->Screen(), QColor(255, 255, 0)), 20) << "pen heads";
        }
        if (ticks <= 5) glyphs += w.SpeedButton4->property("glyph").toString().back();
    }
    EXPECT_EQ(ticks, 201);
    EXPECT_EQ(glyphs, "2112") << "the glyph changes every 100 ms";
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_FALSE(w.SpeedButton4->isChecked());
    EXPECT_EQ(w.SpeedButton4->property("glyph").toString(), "ANIMATE1");
    EXPECT_TRUE(w.SpeedButton13->isEnabled());
    EXPECT_TRUE(w.tracebutton->isEnabled());
    EXPECT_FALSE(w.SpeedButton9->isEnabled());
    // The full drawing with its marks is back.
    EXPECT_TRUE(w.picture.tablemark.shown);
    EXPECT_EQ(w.PaintBox1->Screen(), w.picture.graph.Image());
    EXPECT_EQ(CountColour(w.PaintBox1->Screen(), QColor(255, 255, 0)), 0);

    // The space key pauses and resumes; a second press stops a run at once.
    w.SpeedButton4->click();
    w.Timer1Timer();
    w.activateWindow();
    QTest::keyClick(w.PaintBox1, Qt::Key_Space);
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_TRUE(animationRunning);
    QTest::keyClick(w.PaintBox1, Qt::Key_Space);
    EXPECT_TRUE(w.Timer1->isActive());
    w.SpeedButton4->click();
    EXPECT_FALSE(animationRunning);
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(w.PaintBox1->Screen(), w.picture.graph.Image());
}

}  // namespace tekengrafiektrace_test
