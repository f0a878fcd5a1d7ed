// The pictures of the distribution pages, checked on the drawn pixels.
#include "stats/modules/distributions/distributiondraw.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "stats/numerics/gammanormal.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

// Counts the pixels that match the colour exactly, over rows y1 up to but not including y2; a
// negative y2 stands for the image height. A pixel blended with its neighbour by smoothing does
// not count, so the tests compare with thresholds rather than exact areas.
int Count(const QImage& img, QColor colour, int y1 = 0, int y2 = -1) {
    if (y2 < 0) y2 = img.height();
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == colour) ++n;
    return n;
}

// Builds the page for n = 10 and p = 0.5, with mean np = 5 and SD sqrt(npq) = sqrt(2.5). The page
// outlives this call, so prob and above capture n and p by value; labelled may capture by
// reference because it reads no local at all.
tcountpage Binomial(bool cumulative, int column, int k) {
    tcountpage page;
    const int n = 10;
    const extended p = 0.5L;
    const tbinomialview view = BinomialView(n, p, cumulative, false, 400);
    page.lo = view.lo;
    page.hi = view.hi;
    page.scale = view.scale;
    page.cumulative = cumulative;
    page.prob = [=](int32_t i) { return kansbinomiaal(i, n, p); };
    // The upper tail P(X > i), strictly above i, as the complement of P(X <= i).
    page.above = [=](int32_t i) { return 1 - BinomialAtMost(i, n, p); };
    page.labelled = [&](int32_t i) { return BinomialLabelled(i, 0, 10); };
    page.selcolumn = column;
    page.selk = k;
    page.righttext = "10";
    page.mean = 5;
    page.sd = std::sqrt(2.5);
    return page;
}

// For k = 3, column 2 colours the one bar at 3, column 1 the bars 0 to 3 and column 0 none. All
// pictures go onto the same bitmap, so the zero red counts also prove that a drawing wipes the red
// bars of the one before.
TEST(CountPicture, SelectedCellsColourTheirBars) {
    canvas::tbitmap bitmap;
    bitmap.SetSize(600, 400);
    tcountpicture pic = DrawCountPage(Binomial(false, 2, 3), bitmap);
    ASSERT_TRUE(pic.drawn);
    ASSERT_EQ(pic.colours.size(), 11u);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(pic.colours[size_t(i)], i == 3 ? canvas::clRed : canvas::clYellow) << i;
    EXPECT_GT(Count(bitmap.Image(), Qt::red), 20);
    EXPECT_EQ(pic.labels.size(), 11u);
    pic = DrawCountPage(Binomial(false, 1, 3), bitmap);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(pic.colours[size_t(i)] == canvas::clRed, i <= 3) << i;
    pic = DrawCountPage(Binomial(false, 0, 3), bitmap);
    EXPECT_EQ(Count(bitmap.Image(), Qt::red), 0);
    // Without a selected column the bars lose their yellow as well, not just the red.
    EXPECT_EQ(Count(bitmap.Image(), Qt::yellow), 0);
    // On the cumulative page column 2 turns no bar red, though the same cell did so above.
    pic = DrawCountPage(Binomial(true, 2, 3), bitmap);
    for (canvas::TColor c : pic.colours) EXPECT_EQ(c, canvas::clYellow);
    EXPECT_EQ(Count(bitmap.Image(), Qt::red), 0);
}

TEST(CountPicture, BoxplotAndNormalCurve) {
    canvas::tbitmap bitmap;
    bitmap.SetSize(600, 500);
    // Column 0 with k = -1 selects no bar, so red pixels under the baseline can come from the
    // boxplot alone.
    tcountpage page = Binomial(false, 0, -1);
    page.boxplot = true;
    page.normal = true;
    const tcountpicture pic = DrawCountPage(page, bitmap);
    EXPECT_EQ(pic.q[2], 5);
    EXPECT_GT(Count(bitmap.Image(), Qt::red, pic.baseline + 1), 50);       // the boxplot below
    EXPECT_GT(Count(bitmap.Image(), QColor(0, 128, 0), 0, pic.baseline), 50);  // the green curve
}

// The page's probabilities from the kept tails draw the picture the plain functions draw.
TEST(CountPicture, KeptBinomialTailsDrawTheSamePicture) {
    for (const bool cumulative : {false, true}) {
        canvas::tbitmap plain, kept;
        plain.SetSize(900, 500);
        kept.SetSize(900, 500);
        const int32_t n = 400;
        const extended p = 0.3L;
        // The helper fills in figures for n = 10; those that matter for n = 400 are replaced
        // below. What stays, such as the mean and SD, is the same for both drawings and cannot
        // make them differ.
        tcountpage page = Binomial(cumulative, 1, 110);
        const tbinomialview view = BinomialView(n, p, cumulative, true, 500);
        page.lo = view.lo;
        page.hi = view.hi;
        page.scale = view.scale;
        // Captures view by reference, which holds because view lives until both drawings of this
        // round are done.
        page.labelled = [&](int32_t i) { return BinomialLabelled(i, view.lo, view.hi); };
        page.boxplot = page.normal = true;
        page.prob = [=](int32_t i) { return kansbinomiaal(i, n, p); };
        page.above = [=](int32_t i) { return 1 - BinomialAtMost(i, n, p); };
        const tcountpicture a = DrawCountPage(page, plain);
        // Changes the probabilities of the same page in place, so the plain picture has to be
        // drawn before this call.
        SetBinomialProbabilities(page, n, p);
        const tcountpicture b = DrawCountPage(page, kept);
        EXPECT_EQ(a.q, b.q);
        EXPECT_TRUE(plain.Image() == kept.Image()) << cumulative;
    }
}

TEST(NormalPicture, RegionsMarkersAndZAxis) {
    canvas::tbitmap bitmap;
    bitmap.SetSize(700, 450);
    tnormalaxes axes;
    tnormalpage page;
    page.L = -2;
    page.R = 2;
    tnormalpicture pic = DrawNormalPage(page, axes, bitmap);
    ASSERT_TRUE(pic.drawn);
    // Left of -2 lies 0.0228 of the area and right of it 0.9772, a ratio of about 43; asking for
    // 20 leaves room for pixels lost to lines and edges.
    const int blue = Count(bitmap.Image(), Qt::blue), yellow = Count(bitmap.Image(), Qt::yellow);
    EXPECT_GT(blue, 20);
    EXPECT_GT(yellow, 20 * blue);  // 2.3% left of the bound
    EXPECT_TRUE(pic.meanvisible);
    EXPECT_EQ(bitmap.Image().pixelColor(pic.gemx, pic.gemy - 2), QColor(Qt::red));
    EXPECT_EQ(bitmap.Image().pixelColor(pic.sdx2, pic.sdy - 2), QColor(Qt::green));
    page.twobounds = true;
    page.zaxis = true;
    pic = DrawNormalPage(page, axes, bitmap);
    EXPECT_GT(Count(bitmap.Image(), Qt::blue, pic.baseline + 2), 100);   // the z axis
    EXPECT_GT(Count(bitmap.Image(), Qt::blue, 0, pic.baseline), 2 * blue / 3);  // two tails
    // ValueAt turns a pixel back into a value. The mean's pixel is a whole number, so the mean 0
    // returns only approximately.
    EXPECT_NEAR(double(pic.ValueAt(pic.gemx)), 0.0, 0.05);
    // With the axes kept a new mean moves the curve across them.
    page.fit = false;
    // The axes object carries the range from one drawing to the next. With fit off hmin stays and
    // the mean's marker moves right; with fit on, the mean of 10 below gives a new range.
    page.mu = 1;
    const tnormalpicture moved = DrawNormalPage(page, axes, bitmap);
    EXPECT_EQ(moved.hmin, pic.hmin);
    EXPECT_GT(moved.gemx, pic.gemx);
    page.fit = true;
    page.mu = 10;
    EXPECT_NE(DrawNormalPage(page, axes, bitmap).hmin, pic.hmin);
}

}  // namespace
}  // namespace stats
