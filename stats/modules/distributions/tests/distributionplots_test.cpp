// The pictures of the plots and central-limit pages and the dice graphs, checked on what they
// drew and on the pixels.
#include "stats/modules/distributions/distributionplots.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stats/app/globals.h"

namespace stats {
namespace {

// Builds one distribution in red, the colour that Red looks for. The second real parameter is not
// set here, so a test that needs it, as for the normal's sigma, fills it in afterwards.
tverdeling Make(int32_t kind, int32_t i1, extended r1, bool filled = true, int32_t i2 = 0) {
    tverdeling d;
    d.kind = kind;
    d.int1 = i1;
    d.int2 = i2;
    d.real1 = r1;
    d.colour = canvas::clRed;
    d.filled = filled;
    return d;
}

// Keeps the picture's transform together with its pixels, so a test can compute where a value
// should lie and look there. QImage shares its data by reference count, so the image remains valid
// when the bitmap of Draw is gone.
struct tdrawn {
    tplotpicture pic;
    QImage image;
};

// Each call starts with new axes, so no range or tick is carried over from an earlier picture.
// MissingReal for the first tick means that none was set.
tdrawn Draw(const std::vector<tverdeling>& ds, extended xfrom = -3, extended xto = 3, bool bars = true,
            extended first = MissingReal) {
    auto list = tfunctielijst::CreateDefault();
    list->distributions = ds;
    list->xfrom = xfrom;
    list->xto = xto;
    list->firstxtick = first;
    t_assen axes;
    canvas::tbitmap bitmap;
    bitmap.SetSize(640, 400);
    tdrawn r;
    r.pic = tekenverdelingen(*list, axes, bitmap, bars, canvas::clWhite);
    r.image = bitmap.Image();
    return r;
}

// Rounds a computed position to the nearest pixel; the argument is value * scale + offset from the
// picture's transform.
int Px(extended v) { return int(std::lround(double(v))); }
extended kansbinomiaalAt1() { return 10.0L / 1024; }
bool Red(const QImage& img, int x, int y) { return img.pixelColor(x, y) == QColor(Qt::red); }

TEST(PlotsPicture, DiscreteKindsDrawTheValuesInTheirRange) {
    // The values 0 to 10 are cut to the horizontal range, which ends at 3. The geometric
    // distribution counts throws up to the first success and so starts at 1.
    EXPECT_EQ(Draw({Make(distkind::Binomial, 10, 0.5L)}).pic.values[0], (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(Draw({Make(distkind::Geometric, 0, 0.5L)}).pic.values[0], (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(Draw({Make(distkind::Geometric, 0, 0.5L)}, -6, -2).pic.values[0].empty());
    EXPECT_EQ(Draw({Make(distkind::Poisson, 0, 1)}).pic.values[0], (std::vector<int32_t>{0, 1, 2, 3}));
    // Sizes or probabilities outside their domain draw no bars.
    EXPECT_TRUE(Draw({Make(distkind::Hypergeometric, 5, 0, true, 10)}).pic.values[0].empty());
    // The parameter is a probability, so 2 lies outside its domain.
    EXPECT_TRUE(Draw({Make(distkind::Geometric, 0, 2)}).pic.values[0].empty());
    // The bar of 3 is cut at the axis end.
    const tdrawn b = Draw({Make(distkind::Binomial, 10, 0.5L)});
    // P(X = 3) = 120 / 1024 = 0.1171875. The value 3 is the end of the axis, so the left half of
    // its bar is red and the right half missing; three pixels below the top avoids the edge
    // itself.
    const int y3 = Px(0.1171875L * b.pic.ys + b.pic.yo);
    EXPECT_TRUE(Red(b.image, b.pic.right - 2, y3 + 3));
    EXPECT_FALSE(Red(b.image, b.pic.right + 2, y3 + 3));
}

// With bars off the filled flag has no effect: both settings show a dot at the top and a stick
// down to the axis. Pixel rows count downwards, so the point midway between y and pic.y lies on
// the stick.
TEST(PlotsPicture, SticksWithADotWhateverTheFilledFlag) {
    for (bool filled : {true, false}) {
        const tdrawn t = Draw({Make(distkind::Binomial, 10, 0.5L, filled)}, -3, 3, false);
        const int mid = Px(1 * t.pic.xs + t.pic.xo);
        const int y = Px(kansbinomiaalAt1() * t.pic.ys + t.pic.yo);
        EXPECT_TRUE(Red(t.image, mid + 2, y)) << filled;          // inside the dot
        EXPECT_FALSE(Red(t.image, mid + 8, y + 10)) << filled;    // no bar beside the stick
        EXPECT_TRUE(Red(t.image, mid, (y + t.pic.y) / 2)) << filled;
    }
    // Bars: filled shows the colour between the edges, open only the outline.
    const tdrawn f = Draw({Make(distkind::Binomial, 10, 0.5L, true)});
    const tdrawn o = Draw({Make(distkind::Binomial, 10, 0.5L, false)});
    // The two lists differ in the filled flag alone, so the transform of f serves for o as well.
    // The sample lies beside the centre and just above the axis, inside the bar and off its
    // outline.
    const int mid = Px(1 * f.pic.xs + f.pic.xo), low = f.pic.y - 3;
    EXPECT_TRUE(Red(f.image, mid + 5, low));
    EXPECT_FALSE(Red(o.image, mid + 5, low));
}

TEST(PlotsPicture, ContinuousKinds) {
    // Exponential of mean 2: a vertical line at 0 up to 0.5, ending at 0.5 e^-1.5 at 3.
    const tdrawn e = Draw({Make(distkind::Exponential, 0, 0.5L)});
    // The offset xo is the pixel of the value 0, where the density jumps from 0 to 0.5.
    const int x0 = Px(e.pic.xo);
    EXPECT_TRUE(Red(e.image, x0, Px(0.5L * e.pic.ys + e.pic.yo) + 1));
    EXPECT_TRUE(Red(e.image, x0, e.pic.y - 5));
    const int yend = Px(0.5L * std::exp(-1.5L) * e.pic.ys + e.pic.yo);
    // Accepts the curve within two rows of the computed height, since rounding and line width can
    // shift it a little.
    bool near = false;
    for (int dy = -2; dy <= 2; ++dy) near = near || Red(e.image, e.pic.right - 1, yend + dy);
    EXPECT_TRUE(near);
    EXPECT_NEAR(double(e.pic.ytop), 1.1 * 0.5, 1e-9);
    // Chi-square with 2 degrees of freedom from 0 starts on the axis (its density there is 0.5).
    const tdrawn c = Draw({Make(distkind::ChiSquare, 2, 0)}, 0, 6);
    int low = 0;
    // Counts the rows just above the axis with red in either of the first two columns; three of
    // the four must have it. A curve starting directly at 0.5 would leave these rows empty, so
    // this proves the upright stroke.
    for (int dy = 1; dy <= 4; ++dy) low += Red(c.image, c.pic.left, c.pic.y - dy) || Red(c.image, c.pic.left + 1, c.pic.y - dy);
    EXPECT_GT(low, 2);
    EXPECT_TRUE(Draw({Make(distkind::StudentT, 2, 0), Make(distkind::F, 5, 0, false, 2)}).pic.drawn);
    // One normal: the top is 1.1 times its peak, 0.4 / sigma.
    tverdeling n = Make(distkind::Normal, 0, 0);
    n.real2 = 2;
    // The peak is taken as the rounded 0.4 / sigma and not 0.39894 / sigma: for sigma 2 the top is
    // 1.1 * 0.2 = 0.22, and the tolerance is too small for the exact density.
    EXPECT_NEAR(double(Draw({n}).pic.ytop), 1.1 * 0.4 / 2, 1e-12);
    // An empty new picture runs -3 .. 3 and 0 .. 1.
    const tdrawn none = Draw({}, 5, 9);
    // The requested range 5 to 9 is ignored because the list is empty and its axes are new.
    EXPECT_EQ(none.pic.xfrom, -3);
    EXPECT_EQ(none.pic.ytop, 1);
}

TEST(PlotsPicture, OnlyTheFirstTickSetKeepsTheAutomaticDistance) {
    // The same axes object serves for all three drawings, since their outcome depends on what it
    // has kept. The first drawing sets up the range, and the second is the one whose ticks are
    // examined.
    auto list = tfunctielijst::CreateDefault();
    list->firstxtick = -2;
    t_assen axes;
    canvas::tbitmap bitmap;
    bitmap.SetSize(640, 400);
    tekenverdelingen(*list, axes, bitmap, true, canvas::clWhite);  // the first picture: -3 .. 3 anyway
    tekenverdelingen(*list, axes, bitmap, true, canvas::clWhite);
    EXPECT_FALSE(axes.horizontalaxis.fixedticks);
    EXPECT_EQ(axes.horizontalaxis.firsttick, -2);
    EXPECT_EQ(axes.horizontalaxis.tickstep, 1);
    // Taking the first tick away again must restore the fixed ticks, even on axes that have used
    // the other mode.
    list->firstxtick = MissingReal;
    tekenverdelingen(*list, axes, bitmap, true, canvas::clWhite);
    EXPECT_TRUE(axes.horizontalaxis.fixedticks);
}

TEST(PlotColours, TheNextColour) {
    std::vector<tverdeling> list;
    EXPECT_EQ(NextPlotColour(list, 7), GroupColours[0]);
    for (int i = 0; i < 12; ++i) {
        list.push_back(Make(0, 0, 0));
        list.back().colour = GroupColours[size_t(i)];
    }
    EXPECT_EQ(NextPlotColour(list, 7), 7u);  // all twelve taken
    // With 13 in the list the colour depends on the count alone: 13 mod 13 = 0 gives the first
    // colour, though it is in use, and 14 mod 13 = 1 gives the second.
    list.push_back(list[0]);
    EXPECT_EQ(NextPlotColour(list, 7), GroupColours[0]);
    list.push_back(list[0]);
    EXPECT_EQ(NextPlotColour(list, 7), GroupColours[1]);
}

TEST(SumDistribution, MomentsOfTheConvolution) {
    const std::array<extended, 6> fair = {1.0L / 6, 1.0L / 6, 1.0L / 6, 1.0L / 6, 1.0L / 6, 1.0L / 6};
    const tsumdistribution two = calculatekansen(2, fair);
    // Entry j belongs to the sum 2 + j. The sum 7 (j = 5) has 6 of the 36 outcomes, and each step
    // away from it has one fewer.
    for (int j = 0; j <= 10; ++j) EXPECT_NEAR(two.p[size_t(j)], (6 - std::abs(j - 5)) / 36.0, 1e-15) << j;
    // 200 dice is the largest number that fits: the sums 200 to 1200 take 5 * 200 + 1 = 1001
    // entries, exactly SumEntries.
    for (int n : {1, 7, 50, 200}) {
        const tsumdistribution s = calculatekansen(n, fair);
        double total = 0, mean = 0, square = 0;
        for (int j = 0; j <= 5 * n; ++j) {
            total += s.p[size_t(j)];
            mean += (n + j) * s.p[size_t(j)];
            square += double(n + j) * (n + j) * s.p[size_t(j)];
        }
        EXPECT_NEAR(total, 1, 1e-12) << n;
        EXPECT_NEAR(mean, 3.5 * n, 1e-9 * n) << n;
        // The variance of one fair die is 35 / 12, and variances of independent throws add up.
        // Subtracting two large, nearly equal numbers loses digits, so the tolerance grows with n.
        EXPECT_NEAR(square - mean * mean, 35.0 * n / 12, 1e-6 * n) << n;
    }
}

TEST(SumPicture, BarsHatchedWhenWideSolidWhenNarrow) {
    const std::array<extended, 6> fair = {1.0L / 6, 1.0L / 6, 1.0L / 6, 1.0L / 6, 1.0L / 6, 1.0L / 6};
    t_assen axes;
    canvas::tbitmap bitmap;
    bitmap.SetSize(800, 400);
    tsumpage page;
    page.faces = fair;
    page.mu = 3.5L;
    page.sigma = std::sqrt(35.0L / 12);
    page.normal = page.sdmarks = true;
    const tsumpicture one = tekenrestsom(page, axes, bitmap);
    EXPECT_TRUE(one.hatched);
    // The bars are 1 / 6 high, but the normal curve with SD 1.708 peaks at about 0.234. A scale
    // peak of 0.25 keeps that curve inside the chart.
    EXPECT_NEAR(one.peak, 1.5 / 6, 1e-12);  // room for the curve at one die
    // The mean 3.5 lies midway between the labels of 3 and 4, at indices 2 and 3 because labelx
    // starts with the mean 1.
    EXPECT_EQ(one.mux, (one.labelx[2] + one.labelx[3]) / 2);
    // The sums now number 1001 on a bitmap 800 pixels wide, leaving less than a pixel for each bar
    // and so no room for hatching. The six labels mark the means 1 to 6 and do not depend on n.
    page.n = 200;
    const tsumpicture many = tekenrestsom(page, axes, bitmap);
    EXPECT_FALSE(many.hatched);
    EXPECT_EQ(many.labelx.size(), 6u);
}

TEST(Dice, ChecksAndTable) {
    EXPECT_EQ(CheckDice({"0.2", "0.2", "0.2", "0.2", "0.2", "0"}).state, tdicecheck::accepted);
    EXPECT_EQ(CheckDice({"0,5", "0.5", "0", "0", "0", "0"}).state, tdicecheck::accepted);
    const tdicecheck off = CheckDice({"0.2", "0.2", "0.2", "0.2", "0.2", "0.2"});
    EXPECT_EQ(off.state, tdicecheck::sumoff);
    EXPECT_NEAR(double(off.sum), 1.2, 1e-15);
    // The values total exactly 1 on paper, so the check of the sum does not catch them; the
    // negative value needs its own state.
    EXPECT_EQ(CheckDice({"0.5", "0.6", "-0.1", "0", "0", "0"}).state, tdicecheck::negative);
    const tdicecheck bad = CheckDice({"0.5", "", "0", "0", "0", "0"});
    EXPECT_EQ(bad.state, tdicecheck::unparsed);
    EXPECT_EQ(bad.error, " is not a valid number");
    std::array<extended, 6> faces{};
    std::string error;
    EXPECT_FALSE(RescaleDice({"0", "0", "0", "0", "0", "0"}, faces, error));
    EXPECT_TRUE(RescaleDice({"1", "1", "2", "0", "0", "0"}, faces, error));
    // 2 / (1 + 1 + 2) = 0.5 has an exact binary form, so a comparison without tolerance is
    // possible.
    EXPECT_EQ(faces[2], 0.5L);
    const extended s = std::sqrt(35.0L / 12);
    // Four dice: the variance of the mean is (35 / 12) / 4 = 0.729, the SD of the sum 1.7078 * 2 =
    // 3.416 and the expectation of the sum 4 * 3.5 = 14. The SD is shown with three decimals, the
    // other two with two.
    EXPECT_EQ(DiceTableCell(4, 2, 3.5L, s), "0.73");
    EXPECT_EQ(DiceTableCell(4, 6, 3.5L, s), "3.416");
    EXPECT_EQ(DiceTableCell(4, 4, 3.5L, s), "14.00");
}

TEST(DiceGraphs, NumbersAndTheCurve) {
    EXPECT_TRUE(DiceGraphNumbered(7, 19));
    EXPECT_FALSE(DiceGraphNumbered(7, 30));
    EXPECT_TRUE(DiceGraphNumbered(25, 30));
    EXPECT_TRUE(DiceGraphNumbered(37, 37));
    EXPECT_FALSE(DiceGraphNumbered(35, 37));  // within one step of the last
    canvas::tbitmap bitmap;
    bitmap.SetSize(600, 400);
    t_assen axes;
    const extended s = std::sqrt(35.0L / 12);
    // Item 1 is the SD of the mean, sigma / sqrt(x). It is largest at one die, so the top of the
    // scale is 1.2 * sigma.
    const tdicegraph g = tekengrafiek(bitmap, axes, 1, 3.5L, s, 10);
    EXPECT_EQ(g.N, 10);
    EXPECT_NEAR(double(g.top), 1.2 * double(s), 1e-12);
    ASSERT_EQ(g.dots.size(), 10u);
    // Index 3 holds the dot of four dice, where the value is sigma / sqrt(4) = sigma / 2. The
    // transform is inverted to get the value from the pixel, and the tolerance absorbs the
    // rounding to a whole row.
    EXPECT_NEAR((g.dots[3].Y - g.yo) / g.ys, double(s / 2), 0.02);
}

}  // namespace
}  // namespace stats
