// The figures and their images drawn as pictures: the polar grid of the default model and its
// image under z^2, a gap where f is undefined, isolated points, what a zoom does to grids and
// segments, and the colours of user figures.
#include "graphing/modules/calculus/complexdraw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphing/formula/functie.h"
#include "graphing/graph/settingsprofile.h"
#include "testsupport/guiapp.h"

namespace graphing {
namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;

class ComplexDrawing : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    std::unique_ptr<tcomplexobject> model_ = tcomplexobject::CreateDefault();
    tcomplexpicture pic_;
    void SetUp() override
    {
        currentProfile = profile_.get();
        pic_.domainView = {-4, 4, -4, 4};
        pic_.rangeView = {-16, 16, -16, 16};
        Redraw();
    }
    void TearDown() override { currentProfile = nullptr; }
    void Redraw() { pic_.Redraw(*model_, 401, 401, 401, 401); }
    void Use(const std::string& text)
    {
        const tcomplexunit unit;
        model_->formula = CreateFunctieFromText(text, nullptr);
        ASSERT_TRUE(CompileComplexFormula(*model_->formula));
    }
    // Whether a pixel within one of the point has the colour.
    static bool Near(const canvas::tbitmap& b, canvas::TPoint p, canvas::TColor colour, int reach = 1)
    {
        for (int dx = -reach; dx <= reach; ++dx)
            for (int dy = -reach; dy <= reach; ++dy) {
                const int x = p.X + dx, y = p.Y + dy;
                if (x >= 0 && y >= 0 && x < b.Width() && y < b.Height() && b.Canvas().Pixel(x, y) == colour)
                    return true;
            }
        return false;
    }
    static int Count(const canvas::tbitmap& b, canvas::TColor colour)
    {
        int n = 0;
        for (int x = 0; x < b.Width(); ++x)
            for (int y = 0; y < b.Height(); ++y)
                n += b.Canvas().Pixel(x, y) == colour;
        return n;
    }
    canvas::TPoint D(extended r, extended degrees) const
    {
        const extended a = degrees * Pi / 180;
        return pic_.DomainToPixel({r * std::cos(a), r * std::sin(a)});
    }
    canvas::TPoint R(extended r, extended degrees) const
    {
        const extended a = degrees * Pi / 180;
        return pic_.ImageToPixel({r * std::cos(a), r * std::sin(a)});
    }
};

TEST_F(ComplexDrawing, ThePolarGridAndItsImageUnderTheSquare)
{
    pic_.AddPolarGrid(*model_);
    ASSERT_EQ(pic_.figures.size(), 1u);
    EXPECT_EQ(pic_.figures[0].kind, tactie::PolarGrid);
    for (extended r : {4.0L, 3.2L, 2.4L, 1.6L, 0.8L}) {
        EXPECT_TRUE(Near(pic_.domainBitmap, D(r, 30), canvas::clPurple)) << r;
        EXPECT_TRUE(Near(pic_.rangeBitmap, R(r * r, 60), canvas::clPurple)) << r * r;
    }
    // No circle between them.
    EXPECT_FALSE(Near(pic_.domainBitmap, D(3.6L, 30), canvas::clPurple, 0));
    EXPECT_FALSE(Near(pic_.rangeBitmap, R(13, 60), canvas::clPurple, 0));
    // Rays at 60, 120, .. 360 degrees, whose images lie at twice the angle.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(Near(pic_.domainBitmap, D(2.2L, 60 * i), canvas::clBlue)) << i;
        EXPECT_TRUE(Near(pic_.rangeBitmap, R(2.2L * 2.2L, 120 * i), canvas::clBlue)) << i;
    }
    EXPECT_FALSE(Near(pic_.domainBitmap, D(2.2L, 30), canvas::clBlue, 0));
}

TEST_F(ComplexDrawing, TheRectangularGridDividesTheViewIntoStrips)
{
    pic_.AddGrid(*model_);
    // 9 and 9 lines: ten strips each way, verticals purple, horizontals blue.
    for (int i = 1; i <= 9; ++i) {
        const extended c = -4 + i * 0.8L;
        EXPECT_TRUE(Near(pic_.domainBitmap, pic_.DomainToPixel({c, 0.37L}), canvas::clPurple)) << i;
        EXPECT_TRUE(Near(pic_.domainBitmap, pic_.DomainToPixel({0.37L, c}), canvas::clBlue)) << i;
    }
    model_->verticalLines = 0;
    Redraw();
    EXPECT_EQ(Count(pic_.domainBitmap, canvas::clPurple), 0);
    EXPECT_GT(Count(pic_.domainBitmap, canvas::clBlue), 9 * 300);
}

TEST_F(ComplexDrawing, AnUndefinedPointLeavesAGap)
{
    Use("ln(z)");
    // 64 steps of exactly (1/16, -1/32): the 32nd sample is 0, where ln is undefined.
    model_->pointsPerLine = 16;
    pic_.P = 2;
    Redraw();
    pic_.DrawSegmentImage(*model_, 32, canvas::clRed, {-2, 1}, {2, -1});
    // The domain line is whole through 0.
    EXPECT_TRUE(Near(pic_.domainBitmap, pic_.DomainToPixel({0, 0}), canvas::clRed, 0));
    // The samples beside 0 map to u = ln(0.0699): both halves reach it, nothing joins them.
    const extended u = std::log(std::sqrt(1.0L / 256 + 1.0L / 1024));
    EXPECT_TRUE(Near(pic_.rangeBitmap, pic_.ImageToPixel({u, Pi - std::atan(0.5L)}), canvas::clRed));
    EXPECT_TRUE(Near(pic_.rangeBitmap, pic_.ImageToPixel({u, 2 * Pi - std::atan(0.5L)}), canvas::clRed));
    for (extended v = 3.2L; v < 5.4L; v += 0.1L)
        EXPECT_FALSE(Near(pic_.rangeBitmap, pic_.ImageToPixel({u, v}), canvas::clRed, 3)) << double(v);
}

TEST_F(ComplexDrawing, WithoutConnectingOnlyTheSamplesAreSet)
{
    pic_.dotsOnly = true;
    pic_.AddLine(*model_, {0.1L, 0.2L}, {3, 1.5L});
    const int dots = Count(pic_.rangeBitmap, canvas::clBlue);
    EXPECT_GT(dots, 20);
    EXPECT_LE(dots, 51);
    pic_.dotsOnly = false;
    Redraw();
    EXPECT_GT(Count(pic_.rangeBitmap, canvas::clBlue), 100);
}

TEST_F(ComplexDrawing, AfterAZoomGridsFillTheViewAndSegmentsStay)
{
    pic_.AddGrid(*model_);
    pic_.AddLine(*model_, {0.5L, 0.5L}, {1.5L, 0.5L});
    pic_.domainView = {0, 2, 0, 2};
    Redraw();
    // The first vertical line now lies at 0.2, a tenth of the new view.
    EXPECT_TRUE(Near(pic_.domainBitmap, pic_.DomainToPixel({0.2L, 1.33L}), canvas::clPurple));
    EXPECT_TRUE(Near(pic_.domainBitmap, pic_.DomainToPixel({1.8L, 1.33L}), canvas::clPurple));
    // The segment is where it was in the world: blue at (1, 0.5), which no grid line crosses.
    EXPECT_TRUE(Near(pic_.domainBitmap, pic_.DomainToPixel({1.1L, 0.5L}), canvas::clBlue, 0));
    EXPECT_FALSE(Near(pic_.domainBitmap, pic_.DomainToPixel({1.7L, 0.5L}), canvas::clBlue, 0));
}

TEST_F(ComplexDrawing, ColoursStartAtBlueAfterEachRedraw)
{
    pic_.AddLine(*model_, {0, 0}, {1, 1});
    pic_.AddRectangle(*model_, {-1, -1}, {-2, -2});
    pic_.AddEllipse(*model_, {1, -1}, {2, -3});
    EXPECT_EQ(pic_.figures[0].colour, canvas::clBlue);
    EXPECT_EQ(pic_.figures[1].colour, canvas::clTeal);
    EXPECT_EQ(pic_.figures[2].colour, canvas::clGreen);
    EXPECT_EQ(pic_.figureCount, 3);
    Redraw();
    EXPECT_EQ(pic_.figureCount, 0);
    // The recorded figures keep their colours.
    EXPECT_TRUE(Near(pic_.domainBitmap, pic_.DomainToPixel({-1.5L, -1}), canvas::clTeal));
    // One follow drag keeps one colour; the next line takes the first colour again.
    pic_.AddFollowStep(*model_, {0, 2}, {0.5L, 2});
    pic_.AddFollowStep(*model_, {0.5L, 2}, {1, 2.5L});
    EXPECT_EQ(pic_.figureCount, 0);
    EXPECT_EQ(pic_.figures[3].colour, canvas::clBlue);
    EXPECT_EQ(pic_.figures[4].colour, canvas::clBlue);
    pic_.AddLine(*model_, {-3, 3}, {-2, 3});
    EXPECT_EQ(pic_.figures[5].colour, canvas::clBlue);
    EXPECT_EQ(FigureColour(15), canvas::clBlue);
    EXPECT_EQ(FigureColour(14), canvas::clRed);
}

TEST_F(ComplexDrawing, TheTitlesAndTheEllipseImage)
{
    // z^2 maps the circle |z| = 2, the ellipse with equal half-axes, onto |w| = 4.
    pic_.AddEllipse(*model_, {-2, -2}, {2, 2});
    EXPECT_TRUE(Near(pic_.domainBitmap, D(2, 45), canvas::clBlue));
    EXPECT_TRUE(Near(pic_.rangeBitmap, R(4, 90 + 45), canvas::clBlue));
    // "Domain" top left, "Co-domain" top right, in black.
    int left = 0, right = 0;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 14; ++y) {
            left += pic_.domainBitmap.Canvas().Pixel(x, y) == canvas::clBlack;
            right += pic_.rangeBitmap.Canvas().Pixel(400 - x, y) == canvas::clBlack;
        }
    EXPECT_GT(left, 20);
    EXPECT_GT(right, 20);
}

}  // namespace
}  // namespace graphing
