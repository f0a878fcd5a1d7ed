// The graphing window's picture without a window: family colours, logarithmic views, the
// increments diagram, the marks composed over the drawing and the repaint that plots nothing.
#include "graphing/graph/graphpicture.h"

#include <gtest/gtest.h>

#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "testsupport/guiapp.h"

namespace graphpicture_test {

using namespace graphing;
using namespace graphing::testing;
using namespace canvas;

struct tscene : tpicturescene {
    bool Draw() { return picture.tekenfuncties(doc.get(), view, switches, box); }
    TColor At(extended x, extended y) const { return FromQColor(box.Image().pixelColor(Column(x), Row(y))); }
    int Count(TColor c, int left, int top, int right, int bottom) const
    {
        int n = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, box.Height()); ++y)
            for (int x = std::max(left, 0); x < std::min(right, box.Width()); ++x)
                n += FromQColor(box.Image().pixelColor(x, y)) == c;
        return n;
    }
};

TEST(GraphPictureColours, FamilyTableByPositionAndMember)
{
    // A four-member family in separate colours first, then one formula: table[0], then table[2]
    // .. table[14]; the last index is 13, so member s takes entry s mod 13.
    tscene s;
    s.doc->Add(Formula("a*x", "f", false, 4));
    s.doc->Add(Formula("x^2", "g"));
    s.picture.vulkleuren(*s.doc);
    ASSERT_EQ(s.picture.familycolours.size(), 14u);
    EXPECT_EQ(s.picture.familycolours[0], GraphColourTable[0]);
    for (int j = 2; j <= 14; ++j) EXPECT_EQ(s.picture.familycolours[size_t(j - 1)], GraphColourTable[j]);
    EXPECT_EQ(s.doc->Formula(1)->colour, int32_t(GraphColourTable[1]));
    for (int m : {0, 1, 12, 13, 14, 27})
        EXPECT_EQ(s.picture.FamilyColour(m), s.picture.familycolours[size_t(m % 13)]) << m;

    // A formula with its own colour keeps it; fifteen items without a separate family give six
    // black entries.
    auto many = Document();
    for (int i = 0; i < 15; ++i) many->Add(Formula("x+" + std::to_string(i), "h" + std::to_string(i)));
    many->Formula(3)->usercolour = 0x123456;
    s.picture.vulkleuren(*many);
    EXPECT_EQ(s.picture.familycolours, std::vector<TColor>(6, clBlack));
    EXPECT_EQ(many->Formula(3)->colour, 0x123456);
    EXPECT_EQ(many->Formula(14)->colour, int32_t(GraphColourTable[14]));

    // With fifteen items and one separate family the table has a single entry: every member
    // takes it (there is no s mod 0).
    many->Formula(0)->familysize = 3;
    many->Formula(0)->onecolour = false;
    s.picture.vulkleuren(*many);
    ASSERT_EQ(s.picture.familycolours.size(), 1u);
    for (int m : {0, 1, 2}) EXPECT_EQ(s.picture.FamilyColour(m), GraphColourTable[0]);
}

TEST(GraphPictureColours, MembersAreDrawnInTheirColours)
{
    tscene s;
    auto f = Formula("x+a", "f", false, 2);
    (*f->params)[0].param.startvalue = 0;
    (*f->params)[0].param.step = 2;
    s.doc->Add(std::move(f));
    s.doc->Add(Formula("x^2", "g"));
    ASSERT_TRUE(s.Draw());
    // Member 0 (x) in entry 0, member 1 (x + 2) in entry 1: table[0] and table[2].
    const int c = s.Column(-3);
    EXPECT_GT(s.Count(GraphColourTable[0], c - 1, s.Row(-3) - 2, c + 2, s.Row(-3) + 3), 0);
    EXPECT_GT(s.Count(GraphColourTable[2], c - 1, s.Row(-1) - 2, c + 2, s.Row(-1) + 3), 0);
}

TEST(GraphPictureDrawing, LogarithmicAxisNeedsAPositiveEnd)
{
    tscene s;
    s.switches.xlog = true;
    ASSERT_TRUE(s.Draw());
    EXPECT_TRUE(s.switches.xlog);
    EXPECT_NEAR(double(s.view.view.xmin), 0.1, 1e-15);
    EXPECT_TRUE(s.picture.mapping.xlog);

    tscene t;
    t.view.view = {-5, -1, -5, 5};
    t.switches.xlog = true;
    ASSERT_TRUE(t.Draw());
    EXPECT_FALSE(t.switches.xlog) << "the item is unticked";
    EXPECT_FALSE(t.picture.mapping.xlog);
    EXPECT_EQ(t.view.view.xmin, -5);
}

TEST(GraphPictureDrawing, NothingWithoutADocumentOrDuringAnAnimation)
{
    tscene s;
    tgraphview v;
    EXPECT_FALSE(s.picture.tekenfuncties(nullptr, v, s.switches, s.box));
    animationRunning = true;
    EXPECT_FALSE(s.Draw());
    animationRunning = false;
    EXPECT_TRUE(s.Draw());
}

TEST(GraphPictureDrawing, TraceStepFromTheTicksOrTheView)
{
    tscene s;
    ASSERT_TRUE(s.Draw());
    const auto& ticks = s.doc->axes->xticks;
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_EQ(s.picture.tracestep, (ticks[1].value - ticks[0].value) / 10);
}

TEST(GraphPictureIncrements, BarsForEveryWholeNumberOfTheView)
{
    // f(x) = x(x - 1) + 1 has the increment f(k + 1) - f(k) = 2k.
    tscene s;
    s.doc->Add(Formula("x*(x-1)+1", "f"));
    activeFunction = s.doc->Formula(0);
    s.view.view = {-2.5, 3.5, -5, 8};
    s.switches.increments = true;
    ASSERT_TRUE(s.Draw());
    EXPECT_EQ(incrementsFunction, activeFunction);
    for (extended x : {-1.5L, -0.5L}) EXPECT_EQ(s.At(x, -0.5L), clRed) << double(x);
    for (extended x : {1.5L, 2.5L, 3.2L}) EXPECT_EQ(s.At(x, 1), clLime) << double(x);
    // No bar for k = -3, nor anything but the axis at k = 0 (a zero increment has no height).
    EXPECT_EQ(s.Count(clRed, s.Column(-2.5L), 0, s.Column(-2) - 1, 400), 0);
    EXPECT_EQ(s.Count(clLime, s.Column(0) + 2, 0, s.Column(1) - 2, 400), 0);
    // The value dots are black (under the graph).
    EXPECT_GT(s.Count(clBlack, s.Column(2) - 5, s.Row(3) - 5, s.Column(2) + 6, s.Row(3) + 6), 0);

    // Lamp posts: a zero increment is a purple post with a red dot.
    tscene t;
    t.doc->Add(Formula("x*(x-1)+1", "f"));
    activeFunction = t.doc->Formula(0);
    t.view.view = {-2.5, 3.5, -5, 8};
    t.switches.increments = true;
    t.switches.lamppost = true;
    ASSERT_TRUE(t.Draw());
    const int c = t.Column(1), r = t.Row(0);
    EXPECT_GT(t.Count(clRed, c - 4, r - 4, c + 5, r + 5), 0);
    EXPECT_GT(t.Count(clPurple, c - 5, r - 5, c + 6, r + 6), 0);
    activeFunction = nullptr;
}

TEST(GraphPictureMarks, MarksComeAndGoOverTheDrawing)
{
    tscene s;
    s.doc->Add(Formula("x", "f"));
    ASSERT_TRUE(s.Draw());
    const QImage plain = s.box.Image().copy();

    // The zoom rectangle: drawn over the picture, and the picture as it was when it goes.
    s.picture.zoom.requested = true;
    s.picture.zoom.rect = Rect(100, 100, 300, 250);
    s.picture.updatescherm(s.doc.get(), s.box);
    EXPECT_NE(s.box.Image(), plain);
    EXPECT_TRUE(s.picture.zoom.shown);
    s.picture.zoom.rect = Rect(120, 110, 320, 260);
    s.picture.updatescherm(s.doc.get(), s.box);
    s.picture.zoom.requested = false;
    s.picture.updatescherm(s.doc.get(), s.box);
    EXPECT_EQ(s.box.Image(), plain);

    // The table mark: a red disc at its point, moved and removed without a trace.
    s.picture.tablemark.requested = true;
    s.picture.tablemark.x = 1;
    s.picture.tablemark.y = 1;
    s.picture.updatescherm(s.doc.get(), s.box);
    EXPECT_EQ(s.At(1, 1), clRed);
    s.picture.tablemark.x = -2;
    s.picture.tablemark.y = -2;
    s.picture.updatescherm(s.doc.get(), s.box);
    EXPECT_EQ(s.At(-2, -2), clRed);
    EXPECT_NE(s.At(1, 1), clRed);
    s.picture.tablemark.requested = false;
    s.picture.updatescherm(s.doc.get(), s.box);
    EXPECT_EQ(s.box.Image(), plain);

    // A full drawing drops the table mark when no list table shows it.
    s.picture.tablemark.requested = true;
    ASSERT_TRUE(s.Draw());
    EXPECT_FALSE(s.picture.tablemark.requested);
    EXPECT_EQ(s.box.Image(), plain);
}

TEST(GraphPicturePaint, ARepaintWithoutResizePlotsNothing)
{
    tscene s;
    s.doc->Add(Formula("sin(x)", "f"));
    s.doc->Add(Formula("a*x^2", "g", false, 3));
    s.picture.PaintBox1Paint(s.doc.get(), s.view, s.switches, s.box);
    const long first = s.picture.plotcalls;
    EXPECT_EQ(first, 4);
    const QImage drawn = s.box.Image().copy();
    s.picture.zoom.requested = true;
    s.picture.zoom.rect = Rect(10, 10, 100, 100);
    s.picture.PaintBox1Paint(s.doc.get(), s.view, s.switches, s.box);
    s.picture.zoom.requested = false;
    s.picture.PaintBox1Paint(s.doc.get(), s.view, s.switches, s.box);
    EXPECT_EQ(s.picture.plotcalls, first);
    EXPECT_EQ(s.box.Image(), drawn);

    timagepaintbox larger(700, 400);
    s.picture.PaintBox1Paint(s.doc.get(), s.view, s.switches, larger);
    EXPECT_EQ(s.picture.plotcalls, 2 * first);
}

TEST(GraphPictureTextBoxes, DrawnInListOrderOverTheGraphs)
{
    tscene s;
    s.doc->Add(Formula("x", "f"));
    tboxfont font;
    ttextbox& b = AddTextBox(*s.doc, {"Hello"}, 300, 200, font);
    b.backcolour = 0x00FFFF;
    ASSERT_TRUE(s.Draw());
    EXPECT_GT(b.rect.Right, b.rect.Left);
    EXPECT_EQ(FromQColor(s.box.Image().pixelColor(b.rect.Left + 2, b.rect.Top + 2)), TColor(0x00FFFF));
    EXPECT_EQ(TextBoxAt(*s.doc, (b.rect.Left + b.rect.Right) / 2, (b.rect.Top + b.rect.Bottom) / 2), &b);
}

}  // namespace graphpicture_test
