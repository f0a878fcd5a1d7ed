// Box plots drawn without a window: crosses, boxes and whiskers, the fences of the outliers, the
// room round the extremes, empty groups, the sizes of both layouts and the unit range of a plot
// without values.
#include "stats/charts/boxplot.h"

#include <gtest/gtest.h>

#include "stats/charts/tests/chartdata.h"
#include "stats/draw/drawing.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

using namespace chartdata;

constexpr canvas::TColor Yellow = canvas::clYellow;

// The threshold of 64 keeps yellow out: qGray weighs it at about 215, so a filled box never counts
// as black ink.
bool Black(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 64; }

// The mask drops the alpha byte, so pixels are compared on red, green and blue only.
int CountColour(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}
const QRgb YellowRgb = qRgb(255, 255, 0);

// A cross at the value: both diagonals 3 px out from the centre.
bool HasCross(const tboxplot& p, const QImage& img, extended v, int box = 0)
{
    // Position and CentreLine give the layout of the plot's last drawing, so img must come from
    // that same drawing.
    const int x = p.Position(v), y = p.CentreLine(box);
    return Black(img, x + 3, y + 3) && Black(img, x - 3, y + 3) && Black(img, x + 3, y - 3);
}

class BoxPlot : public ::testing::Test {
protected:
    void SetUp() override { ds = DataSet(); }
    // Adds to the cases already present, so a second call extends the sample; n gets x cut to an
    // integer. The summary of x is refreshed here, that of n is not.
    void Values(std::initializer_list<extended> xs)
    {
        for (extended x : xs) AddCase(*ds, x, int32_t(x));
        UpdateVariableSummary(*ds, Var(*ds, X));
    }
    // Lays out and paints in one go, leaving plot with the geometry the tests ask for afterwards.
    // The image is a deep copy, because the next call paints on the same bitmap.
    QImage Draw(std::vector<const tvariabele*> vars, bool horizontal = true, bool outliers = false)
    {
        plot.ChosenVariables = std::move(vars);
        plot.Horizontal = horizontal;
        plot.Outliers = outliers;
        plot.maakuitvoer(*ds);
        EXPECT_TRUE(plot.drawboxplot(bitmap, canvas::clWhite, 640, 480));
        return bitmap.Image().copy();
    }
    // Declared before plot, so it is destroyed after it: plot holds pointers to this data set's
    // variables.
    std::unique_ptr<tsetup> ds;
    tboxplot plot;
    canvas::tbitmap bitmap{10, 10};
};

TEST_F(BoxPlot, FourValuesAreCrossesFiveMakeABox)
{
    Values({1, 2, 3, 4});
    QImage img = Draw({&Var(*ds, X)});
    EXPECT_EQ(CountColour(img, YellowRgb), 0);
    for (extended v : {1, 2, 3, 4}) EXPECT_TRUE(HasCross(plot, img, v)) << double(v);

    // The fifth value joins the four above, giving 1 to 5 with median 3.
    Values({5});
    img = Draw({&Var(*ds, X)});
    EXPECT_GT(CountColour(img, YellowRgb), 100);
    const tbesstat& r = *plot.Statistics[0].object;
    EXPECT_EQ(r.median, 3);
    // The median's white circle on the centre line, the whisker ends across the box rows.
    const int y = plot.CentreLine(0);
    EXPECT_EQ(img.pixel(plot.Position(3), y) & 0xFFFFFF, 0xFFFFFFu);
    // Two rows off the centre line, so the whisker's own line cannot supply the black; only its
    // end stroke can.
    EXPECT_TRUE(Black(img, plot.Position(1), y - 2));
    EXPECT_TRUE(Black(img, plot.Position(5), y + 2));
    EXPECT_FALSE(HasCross(plot, img, 1));
}

TEST_F(BoxPlot, OutliersBeyondTheFences)
{
    Values({10, 11, 12, 13, 14, 15, 16, 40});
    tbesstat r;
    for (bool outliers : {false, true}) {
        QImage img = Draw({&Var(*ds, X)}, true, outliers);
        const tbesstat& rec = *plot.Statistics[0].object;
        int lo = 0, hi = 0;
        WhiskerEnds(*rec.values, rec, outliers, lo, hi);
        // The quartiles lie 4 apart, so the lower fence is 11.5 - 1.5 * 4 = 5.5. The smallest
        // value, 10, is inside it and the lower whisker end is the same in both rounds.
        EXPECT_EQ(lo, rec.first);
        // Q1 11.5, Q3 15.5: the upper fence 21.5 leaves 40 outside, the whisker ends at 16.
        EXPECT_EQ((*rec.values)[size_t(hi)].value, outliers ? 16 : 40);
        EXPECT_EQ(HasCross(plot, img, 40), outliers);
        for (extended v : {10, 11, 16}) EXPECT_FALSE(HasCross(plot, img, v));
    }
}

TEST_F(BoxPlot, RangeLeavesRoomRoundTheExtremes)
{
    Values({2, 4, 6, 8, 12});
    Draw({&Var(*ds, X)});
    // The values run from 2 to 12, and the range gets 1 extra at either end; the axis may reach
    // further out but not less far.
    EXPECT_EQ(plot.RangeMin, 1);
    EXPECT_EQ(plot.RangeMax, 13);
    EXPECT_LE(plot.Axis.minimum, 1);
    EXPECT_GE(plot.Axis.maximum, 13);
    EXPECT_GT(plot.Position(2), plot.Axis.x1 + 5);
    EXPECT_LT(plot.Position(12), plot.Axis.x2 - 5);
}

TEST_F(BoxPlot, LayoutSizesOfBothOrientations)
{
    Values({1, 2, 3, 4, 5, 6});
    std::vector<const tvariabele*> three = {&Var(*ds, X), &Var(*ds, N), &Var(*ds, X)};
    Draw(three, false);
    // The number of boxes sets the width here and the height in the horizontal layout; the other
    // side follows the size passed in, less 2.
    EXPECT_EQ(bitmap.Width(), 5 * plot.Band + plot.NameWidth + 15);
    EXPECT_EQ(bitmap.Height(), 480 - 2);
    plot.Title = "Lengths";
    Draw(three, true);
    EXPECT_GT(plot.TitleHeight, 0);
    EXPECT_EQ(bitmap.Height(), 4 * plot.Band + 3 * plot.LineHeight + plot.TitleHeight);
    EXPECT_EQ(bitmap.Width(), 640 - 2);
}

TEST_F(BoxPlot, VerticalNamesReadUpwardsBelowTheAxis)
{
    Values({1, 2, 3, 4, 5, 6});
    Var(*ds, X).name = "lengthofarm";
    const QImage img = Draw({&Var(*ds, X)}, false);
    // The ink of the name below the frame is a tall, narrow strip round the centre line.
    int top = img.height(), bottom = -1, left = img.width(), right = -1;
    // Starting 2 pixels inside the axis corner keeps the frame's lines out of the measured ink.
    for (int y = plot.Axis.y2 + 2; y < img.height(); ++y)
        for (int x = plot.Axis.x1 + 2; x < img.width(); ++x)
            if (Black(img, x, y)) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
    // Without ink the start values remain, and the comparison below could still hold: -1 - height
    // exceeds 3 * (-1 - width) for any image wider than a third of its height.
    ASSERT_GE(bottom, 0);
    EXPECT_GT(bottom - top, 3 * (right - left));
    EXPECT_LE(left, plot.CentreLine(0));
    EXPECT_GE(right, plot.CentreLine(0) - 2);
}

TEST_F(BoxPlot, EmptyGroupHasNeitherBoxNorName)
{
    // Every value in group a; group b has none.
    for (extended x : {1, 2, 3, 4, 5, 6}) AddCase(*ds, x, 0, 1);
    // This case makes group b exist in the division while giving it no value of x.
    AddCase(*ds, MissingReal, 0, 2);
    UpdateVariableSummary(*ds, Var(*ds, X));
    Divide(*ds, false);
    plot.Variable = &Var(*ds, X);
    plot.ChosenVariables = {plot.Variable};
    plot.maakuitvoer(*ds);
    ASSERT_TRUE(plot.drawboxplot(bitmap, canvas::clWhite, 640, 480));
    ASSERT_EQ(plot.Count(), 2);
    const QImage img = bitmap.Image();
    auto inkInRows = [&](int y1, int y2, int x1, int x2) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += Black(img, x, y);
        return n;
    };
    const int B = plot.Band;
    // Bands are counted upwards from the lower edge after half a band of room. With B = 40, a
    // takes the rows from 60 to 20 above y2, and b those from 100 to 60.
    const int bandA = plot.Axis.y2 - B - B / 2, bandB = plot.Axis.y2 - 2 * B - B / 2;
    EXPECT_GT(inkInRows(bandA + 1, bandA + B - 1, 0, plot.Axis.x1 - 2), 0);          // "a"
    EXPECT_EQ(inkInRows(bandB + 1, bandB + B - 1, 0, plot.Axis.x1 - 2), 0);          // no "b"
    EXPECT_EQ(inkInRows(bandB + 1, bandB + B - 1, plot.Axis.x1 + 2, plot.Axis.x2 - 2), 0);
    EXPECT_GT(CountColour(img, YellowRgb), 0);
}

TEST_F(BoxPlot, NoValuesGiveAUnitRangeAndTheFrameOnly)
{
    AddCase(*ds, MissingReal, 0);
    const QImage img = Draw({&Var(*ds, X)});
    EXPECT_EQ(plot.RangeMin, 0);
    EXPECT_EQ(plot.RangeMax, 1);
    EXPECT_FALSE(plot.AnyValues);
    EXPECT_LE(plot.Axis.maximum - plot.Axis.minimum, 2);
    // Below the frame's lower edge nothing is drawn: no ticks, no labels.
    int ink = 0;
    for (int y = plot.Axis.y2 + 1; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ink += Black(img, x, y);
    EXPECT_EQ(ink, 0);
    // The left edge is there, so the count of 0 above does not come from a blank image.
    EXPECT_TRUE(Black(img, plot.Axis.x1, plot.Axis.y2 - 3));
}

}  // namespace
}  // namespace stats
