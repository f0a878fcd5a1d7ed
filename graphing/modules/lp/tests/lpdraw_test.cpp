// The graphical solution drawn into an image: the condition lines, the silver region, the red
// isolines.
#include "graphing/modules/lp/lpdraw.h"

#include <QImage>

#include <algorithm>

#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "graphing/modules/lp/lpdocument.h"
#include "testsupport/guiapp.h"
#include "testsupport/qstringprint.h"

namespace graphing::lp {
namespace {

// Holds one drawn model for pixel checks: the constructor translates it as a minimum, solves it
// and draws it, and the drawing fills the mapping m that At and RedRuns use afterwards.
struct tpicture {
    QImage image{645, 480, QImage::Format_RGB32};
    tpixelmapping m;
    tlpgraphic g;
    tpicture(const std::string& objective, const std::vector<std::string>& conditions, bool isolines)
    {
        common::trecordingsink sink;
        tlptranslation t;
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot stand in a constructor.
        EXPECT_TRUE(vertaalmodel(objective, conditions, true, t));
        const tlpsolution s = SolveTranslation(t);
        g = MakeLpGraphic(t, s);
        canvas::tcanvas c(image);
        auto axes = DefaultAxes();
        DrawLpSolution(c, *axes, g, isolines, m);
    }
    QRgb At(extended x, extended y) const
    {
        return image.pixel(ClampToScreen(m.xscale * x + m.xoffset), ClampToScreen(m.yscale * y + m.yoffset));
    }
    // Red lines crossed on the way from the origin to the far corner of the range.
    int RedRuns() const
    {
        // Takes 1001 samples along the diagonal and counts each change from another colour to red,
        // so a line that covers several samples in a row counts once. The clamps keep the far
        // corner inside the image.
        int runs = 0;
        bool inRun = false;
        for (int i = 0; i <= 1000; ++i) {
            const extended f = i / 1000.0L;
            const int x = ClampToScreen(m.xscale * f * g.xMax + m.xoffset);
            const int y = std::clamp(ClampToScreen(m.yscale * f * g.yMax + m.yoffset), 0, image.height() - 1);
            const bool red = image.pixel(std::min(x, image.width() - 1), y) == qRgb(255, 0, 0);
            runs += red && !inRun;
            inRun = red;
        }
        return runs;
    }
};

const QRgb silver = qRgb(192, 192, 192), white = qRgb(255, 255, 255), red = qRgb(255, 0, 0);

TEST(LpDraw, TheExampleRegionAndOptimumLine)
{
    const auto example = BuiltInLpExample();
    tpicture p(example->objective, example->conditions, false);
    EXPECT_EQ(p.At(5, 5), silver);   // above every line
    // Here 3360 * 1.3 + 1120 * 0.6 = 5040 stays under 6720, and 15 * 1.3 + 20 * 0.6 = 31.5 under
    // 90.
    EXPECT_EQ(p.At(1.3, 0.6), white);  // below the energy and protein lines
    EXPECT_EQ(p.At(0.4, 0.3), white);
    // The red line 0.7 x + 0.5 y = 37/15 passes through (2/3, 4) and (3.5, 0.03).
    auto nearRed = [&](extended x, extended y) {
        const int cx = ClampToScreen(p.m.xscale * x + p.m.xoffset), cy = ClampToScreen(p.m.yscale * y + p.m.yoffset);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (p.image.pixel(cx + dx, cy + dy) == red)
                    return true;
        return false;
    };
    EXPECT_TRUE(nearRed(2.0 / 3, 4));
    EXPECT_TRUE(nearRed((37.0 / 15 - 0.5 * 2) / 0.7, 2));
    EXPECT_FALSE(nearRed(5, 5));
    // Without isolines the diagonal meets just the optimum line; with them, below, it meets five
    // red lines.
    EXPECT_EQ(p.RedRuns(), 1);

    tpicture more(example->objective, example->conditions, true);
    EXPECT_EQ(more.RedRuns(), 5);
}

TEST(LpDraw, OneVariableConditionsAndAFlatObjective)
{
    // x <= 3 is vertical, y >= 1 horizontal; the region between them is filled.
    tpicture p("z = x + y", {"x <= 3", "y >= 1", "y <= 4"}, true);
    const int x3 = ClampToScreen(p.m.xscale * 3 + p.m.xoffset);
    const int y1 = ClampToScreen(p.m.yscale * 1 + p.m.yoffset);
    int black = 0;
    // The column stops 5 pixels short of the edges, and the nine tenths asked for leave room for
    // red lines crossing the black one.
    for (int y = 5; y < p.image.height() - p.m.bottommargin - 5; ++y)
        black += p.image.pixel(x3, y) == qRgb(0, 0, 0);
    EXPECT_GT(black, (p.image.height() - p.m.bottommargin) * 9 / 10);
    black = 0;
    for (int x = ClampToScreen(p.m.xoffset) + 5; x < p.image.width() - 5; ++x)
        black += p.image.pixel(x, y1) == qRgb(0, 0, 0) || p.image.pixel(x, y1) == red;
    EXPECT_GT(black, (p.image.width() - p.m.leftmargin) * 8 / 10);
    // The feasible corners are (3, 1), (3, 4), (0, 1) and (0, 4); their average (1.5, 2.5) is the
    // centre of the region.
    EXPECT_EQ(p.At(1.5, 2.5), silver);

    // Both coefficients 0: no isoline and no division by zero.
    EXPECT_EQ(IsolineSpacing(p.m, 480, 0, 0), 0);
    tpicture flat("z = 0 x + 0 y + 5", {"x + y <= 2"}, true);
    // ASSERT ends the test at the first red pixel instead of reporting up to 309600 of them.
    for (int y = 0; y < flat.image.height(); ++y)
        for (int x = 0; x < flat.image.width(); ++x)
            ASSERT_NE(flat.image.pixel(x, y), red) << x << "," << y;
    EXPECT_EQ(flat.At(0.5, 0.5), silver);
}

}  // namespace
}  // namespace graphing::lp
