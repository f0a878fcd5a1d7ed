// The regression-lines pictures drawn into images: the bar picture drawn only in view equals the
// same part of the whole picture, its numbers stay readable, a steep line keeps its slope when
// cut to the picture, and the points page draws its lines and squares as asked.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "platform/rtl/rtl.h"
#include "stats/modules/regression/regressiondraw.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

QRgb Rgb(canvas::TColor c) { return qRgb(canvas::GetRValue(c), canvas::GetGValue(c), canvas::GetBValue(c)); }

int Count(const QImage& image, const QRect& r, canvas::TColor colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (Rgb(colour) & 0xFFFFFF);
    return n;
}

// Points at their pixels on the scale.
std::vector<tpunt> Placed(const tpointsscale& s, std::initializer_list<std::pair<double, double>> xy) {
    std::vector<tpunt> points;
    for (auto [x, y] : xy) {
        tpunt p;
        p.x = x;
        p.y = y;
        p.px = s.Px(x);
        p.py = s.Py(y);
        points.push_back(p);
    }
    return points;
}

TEST(RegressionDraw, TheBarPictureInViewIsThatPartOfTheWholePicture) {
    rtl::SetRandSeed(201);
    ttalentluck model;
    model.regressiegemiddelde();
    tbarview view;
    view.order = KeyScore1;
    view.talent = view.luck = view.ranks = true;
    const int width = 6000, H = 300;
    canvas::tbitmap whole(width, H), part(700, H);
    DrawBarPicture(whole.Canvas(), model, view, width, 0);
    DrawBarPicture(part.Canvas(), model, view, width, 2345);
    EXPECT_EQ(part.Image(), whole.Image().copy(2345, 0, 700, H));
    // The persons' numbers are text on white, not filled boxes.
    const QRect band(0, H - 18, part.Width(), 12);
    EXPECT_LT(Count(part.Image(), band, canvas::clBlack), band.width() * band.height() / 4);
    EXPECT_GT(Count(part.Image(), QRect(0, 0, 700, H), canvas::clFuchsia), 0);
}

TEST(RegressionDraw, ASteepLineCutToThePictureKeepsItsSlope) {
    canvas::tbitmap b(200, 100);
    canvas::tcanvas& c = b.Canvas();
    c.Brush.Color = canvas::clWhite;
    c.FillRect(canvas::TRect{0, 0, 200, 100});
    c.Pen.Color = canvas::clBlack;
    // From (0, -1e9) to (200, 1e9): it crosses the picture at x = 100 only.
    DrawClippedRealLine(c, 0, -1e9L, 200, 1e9L, 0, 100);
    EXPECT_EQ(Count(b.Image(), QRect(0, 0, 95, 100), canvas::clBlack), 0);
    EXPECT_GT(Count(b.Image(), QRect(98, 0, 5, 100), canvas::clBlack), 90);
}

TEST(RegressionDraw, ThePointsPageDrawsWhatIsChecked) {
    tpointsscale s;
    s.W = 600;
    s.H = 400;
    s.R = 4;
    std::vector<tpunt> points = Placed(s, {{-2, -1}, {0, 1}, {2, 0}});
    tkleinstekwadraten lsq;
    tpointstexts texts;
    ASSERT_TRUE(berekenlijn(points, s, lsq, texts));
    canvas::tbitmap b(600, 400);
    tpointsview view;
    DrawPointsPage(b.Canvas(), s, points, lsq, view, -1);
    const QRect all(0, 0, 600, 400);
    EXPECT_EQ(Count(b.Image(), all, canvas::clAqua), 0);
    EXPECT_EQ(Count(b.Image(), all, canvas::clGreen), 0);
    EXPECT_GT(Count(b.Image(), all, canvas::clRed), 0);  // the mean point
    // The y-on-x line passes through the mean point's column at its height.
    const int x = s.Px(lsq.MeanX() + 1);
    const int y = s.Py(lsq.MeanY() + lsq.byx);
    EXPECT_GT(Count(b.Image(), QRect(x - 1, y - 2, 3, 5), canvas::clBlack), 0);
    view.squares = view.xony = view.centre = true;
    DrawPointsPage(b.Canvas(), s, points, lsq, view, 1);
    EXPECT_GT(Count(b.Image(), all, canvas::clAqua), 0);
    EXPECT_GT(Count(b.Image(), all, canvas::clGreen), 0);
    EXPECT_GT(Count(b.Image(), all, canvas::clLime), 0);  // the highlighted point
}

TEST(RegressionDraw, TicksStandOneUnitApartAtTheDataScale) {
    tpointsscale s;
    s.W = 600;
    s.H = 400;
    s.R = 5;
    canvas::tbitmap b(600, 400);
    DrawPointsPage(b.Canvas(), s, {}, tkleinstekwadraten{}, tpointsview{}, -1);
    const int radius = PointRadius(b.Canvas());
    // The tick of x = 1 stands at x = 1 (W / 6 from the middle), not W / 7; the tick of y = 1 at
    // H / R above it.
    auto tick = [&](int x, int y) { return Count(b.Image(), QRect(x, y, 1, 1), canvas::clBlack) == 1; };
    EXPECT_TRUE(tick(s.Px(1), 200 + radius - 1));
    EXPECT_FALSE(tick(300 + 600 / 7, 200 + radius - 1));
    EXPECT_TRUE(tick(300 + radius - 1, s.Py(1)));
    EXPECT_FALSE(tick(300 + radius - 1, 200 - 600 / 7));
}

TEST(RegressionDraw, TheOuterLabelsOfTheXAxisStandWholeInsideThePicture) {
    tpointsscale s;
    s.W = 600;
    s.H = 400;
    s.R = 5;
    canvas::tbitmap b(600, 400);
    DrawPointsPage(b.Canvas(), s, {}, tkleinstekwadraten{}, tpointsview{}, -1);
    canvas::tcanvas& c = b.Canvas();
    const int top = 200 + PointRadius(c) + 1, height = c.TextHeight("-3") - 1;
    // Each against the label alone, written at the edge it keeps to.
    for (auto [text, left] : {std::pair{"-3", 0}, std::pair{"3", 600 - c.TextWidth("3")}}) {
        SCOPED_TRACE(text);
        canvas::tbitmap alone(600, 400);
        alone.Canvas().Font = c.Font;
        alone.Canvas().Brush.Style = canvas::bsClear;
        alone.Canvas().TextOut(left, top - 1, text);
        const QRect band(left, top, c.TextWidth(text), height);
        EXPECT_LT(Count(alone.Image(), band, canvas::clWhite), band.width() * band.height()) << "the label has ink";
        EXPECT_EQ(b.Image().copy(band), alone.Image().copy(band));
    }
}

TEST(RegressionDraw, WithoutCovarianceTheXOnYLineStandsUpright) {
    tpointsscale s;
    s.W = 600;
    s.H = 400;
    s.R = 4;
    std::vector<tpunt> points = Placed(s, {{0, 0}, {1, 1}, {2, 0}});
    tkleinstekwadraten lsq;
    tpointstexts texts;
    ASSERT_TRUE(berekenlijn(points, s, lsq, texts));
    ASSERT_TRUE(lsq.verticalxy);
    canvas::tbitmap b(600, 400);
    tpointsview view;
    view.xony = true;
    DrawPointsPage(b.Canvas(), s, points, lsq, view, -1);
    const int x = s.Px(1);
    EXPECT_GT(Count(b.Image(), QRect(x - 1, 0, 3, 400), canvas::clGreen), 350);
    EXPECT_EQ(Count(b.Image(), QRect(0, 0, x - 3, 400), canvas::clGreen), 0);
}

}  // namespace
}  // namespace stats
