// The graph animation without a window: the run's length, the geometric end on a logarithmic
// axis, the pen heads of curves and of undefined ends, and the scope of "One function".
#include "graphing/graph/animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "testsupport/guiapp.h"

namespace animation_test {

using namespace graphing;
using namespace graphing::testing;
using namespace canvas;

struct tscene : tpicturescene {
    tgraphanimation run;

    tscene() : tpicturescene(300, 200) {}
    ~tscene()
    {
        activeFunction = nullptr;
        activeCurve = nullptr;
    }
    void Start()
    {
        ASSERT_TRUE(picture.tekenfuncties(doc.get(), view, switches, box));
        run.Start(*doc, picture, view, switches, box);
    }
    // Steps until the run ends; the number of steps.
    int RunToEnd()
    {
        int n = 0;
        while (n < 100000 && !run.Step(*doc, picture, view, switches, box)) ++n;
        return n + 1;
    }
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i) run.Step(*doc, picture, view, switches, box);
    }
};

TEST(GraphAnimation, NormalEndsOnTheStepAfterTwoHundredWithEverythingDrawn)
{
    tscene s;
    s.doc->Add(Formula("x/2", "f"));
    s.doc->animationspeed = 2;
    s.Start();
    EXPECT_EQ(s.run.heads.size(), 1u);
    EXPECT_EQ(s.RunToEnd(), 201);
    EXPECT_EQ(s.run.progress, 1);
    // The last step reaches the right end of the view.
    ASSERT_TRUE(s.run.heads[0].valid);
    EXPECT_EQ(s.run.heads[0].x, s.Column(5));
    EXPECT_EQ(s.run.heads[0].y, s.Row(2.5));
    for (int speed : {5, 30}) {
        tscene slow;
        slow.doc->Add(Formula("x", "f"));
        slow.doc->animationspeed = speed;
        slow.Start();
        slow.run.stepguard = true;  // counted, not drawn
        EXPECT_EQ(slow.RunToEnd(), 100 * speed + 1) << speed;
    }
}

TEST(GraphAnimation, HalfwayOnALogarithmicAxisTheGraphsReachOne)
{
    tscene s;
    s.doc->axes = t_assen::CreateWithRanges("-5", "5", "0.1", "10");
    s.view.view = {0.1L, 10, -5, 5};
    s.switches.xlog = true;
    s.doc->Add(Formula("x", "f"));
    s.Start();
    s.Steps(100);
    ASSERT_NEAR(double(s.run.progress), 0.5, 1e-12);
    ASSERT_TRUE(s.run.heads[0].valid);
    EXPECT_EQ(s.run.heads[0].x, ClampToScreen(std::log(1.0L) * s.picture.mapping.xscale + s.picture.mapping.xoffset));
}

TEST(GraphAnimation, CurvesGetPenHeadsAndAnUndefinedEndNone)
{
    tscene s;
    s.doc->Add(Curve("cos(t)", "sin(t)", 0, 3.14159265L));
    s.doc->Add(Formula("sqrt(x)", "r"));
    s.Start();
    ASSERT_EQ(s.run.heads.size(), 2u);
    s.Steps(1);
    const tpenhead& curve = s.run.heads[0];
    EXPECT_TRUE(curve.valid) << "a curve without parameters grows with a head";
    EXPECT_TRUE(curve.leftward) << "x = cos t falls";
    EXPECT_EQ(curve.x, s.Column(std::cos(3.14159265L / 200)));
    EXPECT_FALSE(s.run.heads[1].valid) << "sqrt is undefined at the left end";
    // The formula keeps growing: past 0 it has a head again, and the picture shows it.
    s.Steps(129);
    EXPECT_TRUE(s.run.heads[1].valid);
    const QImage& screen = s.box.Image();
    int yellow = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) yellow += screen.pixelColor(x, y) == QColor(255, 255, 0);
    EXPECT_GT(yellow, 10) << "the pen heads";
    // The heads are on the paint box only, never in the graph picture.
    EXPECT_EQ(s.picture.graph.Image().pixelColor(s.run.heads[1].x + 3, s.run.heads[1].y), QColor(Qt::white));
}

TEST(GraphAnimation, OneFunctionGrowsTheActiveGraphOrWithoutOneAll)
{
    tscene s;
    s.doc->Add(Formula("x", "f"));
    s.doc->Add(Formula("a*x", "g", false, 3));
    s.doc->animateone = 1;
    activeFunction = s.doc->Formula(1);
    s.Start();
    EXPECT_FALSE(s.run.together);
    EXPECT_EQ(s.run.heads.size(), 3u) << "one head per member of the active family";
    // The other graph stands finished from the start: f at x = 4 is drawn.
    const QImage finished = s.picture.graph.Image();
    int drawn = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) drawn += finished.pixelColor(s.Column(4) + dx, s.Row(4) + dy) != QColor(Qt::white);
    EXPECT_GT(drawn, 0);

    // Neither an active formula nor an active curve: every graph grows, as "Together".
    activeFunction = nullptr;
    tscene none;
    none.doc->Add(Formula("x", "f"));
    none.doc->Add(Curve("t", "1", 0, 1));
    none.doc->animateone = 1;
    none.Start();
    EXPECT_TRUE(none.run.together);
    EXPECT_EQ(none.run.heads.size(), 2u);
    none.Steps(1);
    EXPECT_TRUE(none.run.heads[0].valid);
    EXPECT_TRUE(none.run.heads[1].valid);
}

TEST(GraphAnimation, GuardedTicksCountButDoNotDrawAndTheGlyphBlinks)
{
    tscene s;
    s.doc->Add(Formula("x", "f"));
    s.Start();
    s.run.stepguard = true;
    s.Steps(1);
    EXPECT_EQ(s.run.ticks, 1);
    EXPECT_FALSE(s.run.heads[0].valid) << "no step drawn under the guard";
    // The glyph changes every 100 ms: ticks 0 and 1 show the second picture, 2 and 3 the first.
    EXPECT_TRUE(tgraphanimation::SecondGlyph(0));
    EXPECT_TRUE(tgraphanimation::SecondGlyph(1));
    EXPECT_FALSE(tgraphanimation::SecondGlyph(2));
    EXPECT_FALSE(tgraphanimation::SecondGlyph(3));
    EXPECT_TRUE(tgraphanimation::SecondGlyph(4));
}

TEST(PenHead, PointsAlongTheSlopeOnTheScreen)
{
    tbitmap b(100, 100);
    tpixelmapping m;
    m.xscale = 10;
    m.yscale = -10;
    tpenhead h;
    h.x = 50;
    h.y = 50;
    h.valid = true;
    h.slope = 0;
    tekenturtle(h, b.Canvas(), 15, m);
    // A flat slope: the tip lies 4/3 line heights to the right.
    EXPECT_EQ(b.Image().pixelColor(60, 50), QColor(255, 255, 0));
    EXPECT_EQ(b.Image().pixelColor(40, 50), QColor(Qt::white));
    tbitmap up(100, 100);
    h.slope = VerticalSlope;
    h.upward = true;
    tekenturtle(h, up.Canvas(), 15, m);
    EXPECT_EQ(up.Image().pixelColor(50, 42), QColor(255, 255, 0));
    EXPECT_EQ(up.Image().pixelColor(50, 58), QColor(Qt::white));
}

}  // namespace animation_test
