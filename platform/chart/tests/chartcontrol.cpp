// The chart control: zoom to a dragged rectangle, undo, scrolling with the right button, the
// editor's cancel-mouse flag, and repainting.
#include "platform/chart/chartcontrol.h"

#include <cmath>

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "testsupport/qtapp.h"

using namespace chart;
using canvas::TColor;

namespace {

void Send(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : button,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Drag(QWidget* w, Qt::MouseButton button, QPoint from, QPoint to)
{
    Send(w, QEvent::MouseButtonPress, button, from);
    Send(w, QEvent::MouseMove, button, (from + to) / 2);
    Send(w, QEvent::MouseMove, button, to);
    Send(w, QEvent::MouseButtonRelease, button, to);
}

// A line from 0 to 10 over x = 0 .. 10 in a control of 400 by 300.
struct Control : ::testing::Test {
    tchartcontrol w;
    tchart& c = w.Chart();
    int zooms = 0, undos = 0, scrolls = 0;
    Control()
    {
        c.Legend.Visible = false;
        auto& s = c.AddSeries(tserieskind::Line, "line");
        for (int i = 0; i <= 10; ++i)
            s.Add(i);
        w.resize(400, 300);
        w.OnZoom = [this] { ++zooms; };
        w.OnUndoZoom = [this] { ++undos; };
        w.OnScroll = [this] { ++scrolls; };
        w.show();
        w.Repaint();
    }
    QPoint At(double x, double y) const
    {
        return QPoint(c.CalcPosValue(taxisposition::Bottom, x), c.CalcPosValue(taxisposition::Left, y));
    }
};

}  // namespace

TEST_F(Control, DraggingDownAndRightZoomsToTheRectangleAndBackUndoes)
{
    const QImage before = w.Picture();
    EXPECT_EQ(c.Width, 400);
    EXPECT_EQ(c.Height, 300);
    const QPoint from = At(2, 8), to = At(6, 2);
    Send(&w, QEvent::MouseButtonPress, Qt::LeftButton, from);
    Send(&w, QEvent::MouseMove, Qt::LeftButton, to);
    EXPECT_EQ(w.ZoomRubberBand(), QRect(from, to).normalized());
    Send(&w, QEvent::MouseButtonRelease, Qt::LeftButton, to);
    EXPECT_TRUE(w.ZoomRubberBand().isEmpty());
    EXPECT_EQ(zooms, 1);
    ASSERT_TRUE(c.Zoomed());
    EXPECT_NEAR(c.BottomAxis().Minimum, 2, 0.05);
    EXPECT_NEAR(c.BottomAxis().Maximum, 6, 0.05);
    EXPECT_NEAR(c.LeftAxis().Minimum, 2, 0.05);
    EXPECT_NEAR(c.LeftAxis().Maximum, 8, 0.05);
    EXPECT_FALSE(c.BottomAxis().Automatic());
    w.Repaint();
    // The values of the rectangle now fill the plot.
    const canvas::TRect plot = c.PlotRect();
    EXPECT_NEAR(c.CalcPosValue(taxisposition::Bottom, 2), plot.Left, 1);
    EXPECT_NEAR(c.CalcPosValue(taxisposition::Bottom, 6), plot.Right - 1, 1);

    // A second zoom inside the first, then one drag back undoes both.
    Drag(&w, Qt::LeftButton, At(3, 6), At(5, 4));
    EXPECT_NEAR(c.BottomAxis().Minimum, 3, 0.05);
    w.Repaint();
    Drag(&w, Qt::LeftButton, At(4.8, 4.2), At(3.2, 5.8));
    EXPECT_EQ(undos, 1);
    EXPECT_FALSE(c.Zoomed());
    EXPECT_TRUE(c.BottomAxis().Automatic());
    EXPECT_TRUE(c.LeftAxis().Automatic());
    w.Repaint();
    EXPECT_EQ(w.Picture(), before);
}

TEST_F(Control, ShortDragsAndDragsOutsideThePlotDoNothing)
{
    const QPoint p = At(5, 5);
    Drag(&w, Qt::LeftButton, p, p + QPoint(10, 10));   // less than the least pixels
    Drag(&w, Qt::LeftButton, p, p + QPoint(100, 5));   // wide but not high
    Drag(&w, Qt::LeftButton, QPoint(2, 2), QPoint(300, 250));  // starts on the panel
    EXPECT_EQ(zooms + undos, 0);
    EXPECT_FALSE(c.Zoomed());
    c.AllowZoom = false;
    Drag(&w, Qt::LeftButton, At(2, 8), At(6, 2));
    EXPECT_FALSE(c.Zoomed());
    // Only across: the height of the rectangle does not matter, the left axis stays.
    c.AllowZoom = true;
    c.ZoomDirection = tzoomdirection::Horizontal;
    Drag(&w, Qt::LeftButton, At(2, 5), At(6, 5));
    EXPECT_NEAR(c.BottomAxis().Minimum, 2, 0.05);
    EXPECT_TRUE(c.LeftAxis().Automatic());
}

TEST_F(Control, RightButtonScrollsWithTheMouseAndUndoPutsItBack)
{
    const double perPixelX = 10.0 / (c.CalcPosValue(taxisposition::Bottom, 10) - c.CalcPosValue(taxisposition::Bottom, 0));
    const double lo = c.BottomAxis().Minimum, hi = c.BottomAxis().Maximum;
    Drag(&w, Qt::RightButton, At(5, 5), At(5, 5) + QPoint(50, 0));
    EXPECT_EQ(scrolls, 2);
    ASSERT_TRUE(c.Zoomed());
    // Dragged right: the values under the mouse went with it, so the axis shows lower ones.
    EXPECT_NEAR(c.BottomAxis().Minimum, lo - 50 * perPixelX, 0.01);
    EXPECT_NEAR(c.BottomAxis().Maximum, hi - 50 * perPixelX, 0.01);
    EXPECT_TRUE(c.LeftAxis().Automatic());  // no vertical move, no change
    w.Repaint();
    // Scrolling down shows higher values on the left axis (its pixels grow downwards).
    const double top = c.LeftAxis().Maximum;
    Drag(&w, Qt::RightButton, At(5, 5), At(5, 5) + QPoint(0, 40));
    EXPECT_GT(c.LeftAxis().Maximum, top);
    c.UndoZoom();
    EXPECT_TRUE(c.BottomAxis().Automatic());
    EXPECT_TRUE(c.LeftAxis().Automatic());
    c.AllowPanning = tpanning::Vertical;
    w.Repaint();
    Drag(&w, Qt::RightButton, At(5, 5), At(5, 5) + QPoint(50, 0));
    EXPECT_FALSE(c.Zoomed());
}

TEST_F(Control, CancelMouseDropsTheActionUnderWay)
{
    // The editor closed while the button was down (for example after a double click).
    Send(&w, QEvent::MouseButtonPress, Qt::LeftButton, At(2, 8));
    c.CancelMouse = true;
    Send(&w, QEvent::MouseMove, Qt::LeftButton, At(6, 2));
    EXPECT_TRUE(w.ZoomRubberBand().isEmpty());
    Send(&w, QEvent::MouseButtonRelease, Qt::LeftButton, At(6, 2));
    EXPECT_FALSE(c.Zoomed());
    EXPECT_FALSE(c.CancelMouse);  // only that release is ignored
    Drag(&w, Qt::LeftButton, At(2, 8), At(6, 2));
    EXPECT_TRUE(c.Zoomed());

    // A double click starts nothing itself; its release after the handler is ignored.
    c.UndoZoom();
    w.Repaint();
    int clicks = 0;
    w.OnDblClick = [&] {
        ++clicks;
        c.CancelMouse = true;
    };
    Send(&w, QEvent::MouseButtonPress, Qt::LeftButton, At(2, 8));
    Send(&w, QEvent::MouseButtonRelease, Qt::LeftButton, At(2, 8));
    Send(&w, QEvent::MouseButtonDblClick, Qt::LeftButton, At(2, 8));
    Send(&w, QEvent::MouseMove, Qt::LeftButton, At(6, 2));
    Send(&w, QEvent::MouseButtonRelease, Qt::LeftButton, At(6, 2));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(c.Zoomed());
}

TEST_F(Control, RepaintingOffKeepsThePicture)
{
    const QImage before = w.Picture();
    w.SetAutoRepaint(false);
    c.Series(0).SeriesColor = canvas::clBlue;
    w.grab();
    EXPECT_EQ(w.Picture(), before);
    w.SetAutoRepaint(true);
    w.grab();
    EXPECT_NE(w.Picture(), before);
}

TEST(ChartZoom, AnotherPageUndoesTheZoom)
{
    tchart c;
    auto& s = c.AddSeries(tserieskind::Bar);
    for (int i = 0; i < 12; ++i)
        s.Add(i + 1);
    c.MaxPointsPerPage = 5;
    c.DrawToImage(400, 300);
    const canvas::TRect p = c.PlotRect();
    c.ZoomRect(canvas::TRect{p.Left, p.Top, p.Left + p.Width() / 2, p.Bottom});
    ASSERT_TRUE(c.Zoomed());
    c.SetPage(1);  // the same page keeps it
    EXPECT_TRUE(c.Zoomed());
    c.NextPage();
    EXPECT_FALSE(c.Zoomed());
    c.DrawToImage(400, 300);
    EXPECT_LE(c.BottomAxis().Minimum, 5);
    EXPECT_GE(c.BottomAxis().Maximum, 9);
}

TEST(ChartZoom, PiesAndEmptyRectanglesDoNotZoom)
{
    tchart c;
    c.AddSeries(tserieskind::Pie).Add(3);
    c.DrawToImage(300, 300);
    EXPECT_FALSE(c.HasAxes());
    c.ZoomRect(canvas::TRect{10, 10, 200, 200});
    c.ScrollBy(20, 20);
    EXPECT_FALSE(c.Zoomed());
    // Nor does a rectangle without area.
    c.RemoveAllSeries();
    c.AddSeries(tserieskind::Line).Add(3);
    c.DrawToImage(300, 300);
    ASSERT_TRUE(c.HasAxes());
    c.ZoomRect(canvas::TRect{50, 50, 50, 50});
    EXPECT_FALSE(c.Zoomed());
}

// Pixels and values map both ways on every kind of scale.
struct tscalecase {
    const char* name;
    bool log, inverted;
    double a, b;
};
class ZoomScales : public ::testing::TestWithParam<tscalecase> {};

TEST_P(ZoomScales, ZoomShowsTheValuesOfTheRectangle)
{
    const tscalecase& k = GetParam();
    tchart c;
    c.Legend.Visible = false;
    auto& s = c.AddSeries(tserieskind::Point);
    for (double v : {1.0, 10.0, 100.0, 1000.0})
        s.Add(v);
    c.LeftAxis().SetLogarithmic(k.log);
    c.LeftAxis().Inverted = k.inverted;
    c.DrawToImage(400, 400);
    // Through a whole pixel and back: off by at most half a pixel's worth.
    for (double v : {1.0, 30.0, 700.0}) {
        const int px = c.CalcPosValue(taxisposition::Left, v);
        const double pixel = std::fabs(c.CalcPosPoint(taxisposition::Left, px + 1) - c.CalcPosPoint(taxisposition::Left, px));
        EXPECT_NEAR(c.CalcPosPoint(taxisposition::Left, px), v, std::max(v * 0.03, pixel / 2 + 1e-9)) << k.name;
    }
    const int ya = c.CalcPosValue(taxisposition::Left, k.a), yb = c.CalcPosValue(taxisposition::Left, k.b);
    const int x0 = c.CalcPosValue(taxisposition::Bottom, 0.5), x1 = c.CalcPosValue(taxisposition::Bottom, 2.5);
    c.ZoomRect(canvas::TRect{x0, std::min(ya, yb), x1, std::max(ya, yb)});
    EXPECT_NEAR(c.LeftAxis().Minimum, k.a, k.a * 0.03) << k.name;
    EXPECT_NEAR(c.LeftAxis().Maximum, k.b, k.b * 0.03) << k.name;
    EXPECT_NEAR(c.BottomAxis().Minimum, 0.5, 0.02);
    c.DrawToImage(400, 400);
    EXPECT_NEAR(c.CalcPosValue(taxisposition::Left, k.a), k.inverted ? c.PlotRect().Top : c.PlotRect().Bottom - 1,
                k.inverted ? 40 : 1)
        << k.name;
}

INSTANTIATE_TEST_SUITE_P(Scales, ZoomScales,
                         ::testing::Values(tscalecase{"linear", false, false, 200, 600},
                                           tscalecase{"logarithmic", true, false, 5, 200},
                                           tscalecase{"inverted", false, true, 200, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChartZoom, ZoomedBarsShowOnlyTheMarksOfTheBarsInView)
{
    tchart c;
    c.Legend.Visible = false;
    c.Panel.Color = canvas::clWhite;
    auto& s = c.AddSeries(tserieskind::Bar);
    const TColor back = canvas::RGB(255, 255, 204);
    s.Marks.BackColor = back;
    for (int i = 0; i < 10; ++i)
        s.Add(i + 1, "c" + std::to_string(i));
    c.set_marks(true);
    // Mark pixels outside and inside the plot.
    const auto marks = [&](const QImage& img) {
        const canvas::TRect p = c.PlotRect();
        int out = 0, in = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (canvas::FromQColor(QColor(img.pixel(x, y))) == back)
                    ++(x >= p.Left && x < p.Right && y >= p.Top && y < p.Bottom ? in : out);
        return std::pair{out, in};
    };
    const auto [outWhole, inWhole] = marks(c.DrawToImage(500, 300));
    EXPECT_EQ(outWhole, 0);
    // The first three bars fill the plot; the marks of the others would stand beside it.
    c.ZoomRect(canvas::TRect{c.CalcPosValue(taxisposition::Bottom, -0.5), c.PlotRect().Top,
                             c.CalcPosValue(taxisposition::Bottom, 2.5), c.PlotRect().Bottom});
    const auto [outZoomed, inZoomed] = marks(c.DrawToImage(500, 300));
    EXPECT_EQ(outZoomed, 0);
    EXPECT_GT(inZoomed, 0);
    EXPECT_LT(inZoomed, inWhole / 2);
}
