// The pictures drawn as images: the ball's path, the count table's texts and yellow theory row,
// the bar chart, the lattice views with their colours and totals.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "platform/rtl/rtl.h"
#include "stats/draw/drawing.h"
#include "stats/modules/galton/galton.h"
#include "testsupport/guiapp.h"
#include "testsupport/pixels.h"

namespace stats {
namespace {

using testsupport::CountColour;
QRgb Rgb(canvas::TColor c) { return testsupport::RgbOf(c); }

class GaltonDrawing : public ::testing::Test {
protected:
    canvas::tbitmap picture{1200, 900};
    tgalton model{&picture};

    void Render()
    {
        model.availablewidth = 1200;
        model.availableheight = 900;
        model.Layout();
        model.Draw();
    }
    const QImage& Image() const { return picture.Image(); }
};

TEST_F(GaltonDrawing, CountTableAndTheoryRow)
{
    rtl::SetRandSeed(3);
    model.StartBalls();
    for (int i = 0; i < 25; ++i)
        model.DropBall();
    Render();
    EXPECT_EQ(CountColour(Image(), canvas::clYellow), 0);
    EXPECT_EQ(model.CountColumn(model.rows + 1), (std::vector<std::string>{"25", "25%"}));
    extended shares = 0;
    for (int b = 0; b <= model.rows; ++b) {
        const std::vector<std::string> texts = model.CountColumn(b);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], std::to_string(model.End(b).count));
        shares += std::stold(texts[1]);
    }
    EXPECT_NEAR(double(shares), 25.0, 1e-9);
    // The ball's path is drawn black, 2 pixels wide, from above the start down to its bin.
    const tgat& root = model.Root();
    const int sx = root.x + model.cellw / 2;
    EXPECT_EQ(Image().pixel(sx, root.y - model.h), Rgb(canvas::clBlack));

    model.theory = true;
    Render();
    EXPECT_GT(CountColour(Image(), canvas::clYellow), 5 * model.cellw * model.h);
    EXPECT_EQ(model.CountColumn(model.rows + 1).back(), "100 %");
    EXPECT_EQ(model.CountColumn(2).back(), "37.50%");
}

TEST_F(GaltonDrawing, BarChartGrowsWithTheBalls)
{
    model.barchart = true;
    model.StartBalls();
    Render();
    EXPECT_EQ(CountColour(Image(), canvas::clRed), 0);
    rtl::SetRandSeed(9);
    for (int i = 0; i < 60; ++i)
        model.DropBall();
    Render();
    const int red = CountColour(Image(), canvas::clRed);
    EXPECT_GT(red, 0);
    model.theory = true;
    Render();
    // Half of each bin now holds the expected count in yellow.
    EXPECT_GT(CountColour(Image(), canvas::clYellow), 0);
    EXPECT_LT(CountColour(Image(), canvas::clRed), red);
}

TEST_F(GaltonDrawing, InvalidModelDrawsNothing)
{
    model.rows = 13;
    model.Build();
    Render();
    EXPECT_EQ(CountColour(Image(), canvas::clWhite), Image().width() * Image().height());
}

TEST_F(GaltonDrawing, LatticeViews)
{
    model.lattice = true;
    model.rows = 12;
    model.p = 0.3L;
    model.Build();
    model.StartRoutes();
    while (model.CountNextRoute()) {
    }
    ASSERT_EQ(model.done, 4096);
    model.view = 3;
    Render();
    // Every one of the 13 bars takes its own colour of the series palette.
    std::set<QRgb> seen;
    for (int y = 0; y < Image().height(); ++y)
        for (int x = 0; x < Image().width(); ++x)
            seen.insert(Image().pixel(x, y));
    for (int k = 0; k < 13; ++k)
        EXPECT_TRUE(seen.count(Rgb(SeriesPalette(k)))) << k;
    // Views 1 and 2 draw tables beside the lattice; view 0 leaves that room white.
    std::vector<int> inks;
    for (int v = 0; v <= 2; ++v) {
        model.view = v;
        Render();
        inks.push_back(Image().width() * Image().height() - CountColour(Image(), canvas::clWhite));
    }
    EXPECT_GT(inks[1], inks[0]);
    EXPECT_GT(inks[2], inks[0]);
}

TEST_F(GaltonDrawing, LatticeProbabilitiesAddUpToOne)
{
    model.lattice = true;
    model.p = 0.3L;
    model.Build();
    model.StartRoutes();
    while (model.CountNextRoute()) {
    }
    extended total = 0;
    const double want[] = {0.2401, 0.4116, 0.2646, 0.0756, 0.0081};  // Bin(4, 0.3) by successes
    for (int k = 0; k <= 4; ++k) {
        const tgat& end = model.End(4 - k);
        EXPECT_NEAR(double(end.count * end.routeprob), want[k], 1e-12);
        total += end.count * end.routeprob;
    }
    EXPECT_EQ(rtl::Format("%.5f", {total}), "1.00000");
}

}  // namespace
}  // namespace stats
