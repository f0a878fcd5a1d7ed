// The graphing window's view without a window: the scroll bars, squaring, the zoom steps and the
// zoom rectangle, dragging, and text boxes moved, switched, added and deleted.
#include "graphing/graph/graphview.h"

#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/tests/graphwindowfixture.h"

namespace graphview_test {

using namespace graphing;
using namespace graphing::testing;

// The mapping of a linear picture of 100 pixels per unit with 0 at column 500 and row 400.
tpixelmapping Mapping()
{
    // The fields describe one mapping in both directions and must agree. A pixel is value times
    // scale plus offset, and a value is the value at pixel 0 plus the pixel times the units per
    // pixel. Column 300 is -5 + 300 * 0.01 = -2. The y scale is negative because rows count
    // downwards, so row 500 is 4 - 5 = -1.
    tpixelmapping m;
    m.xscale = 100;
    m.xoffset = 500;
    m.yscale = -100;
    m.yoffset = 400;
    m.xunitsperpixel = 0.01L;
    m.yunitsperpixel = -0.01L;
    m.xatcolumn0 = -5;
    m.yatrow0 = 4;
    return m;
}

// The ends are compared as doubles within 1e-12, since zooming, squaring and dragging calculate
// them and exact equality would be too strict.
void ExpectView(const tviewrect& v, extended xmin, extended xmax, extended ymin, extended ymax)
{
    EXPECT_NEAR(double(v.xmin), double(xmin), 1e-12);
    EXPECT_NEAR(double(v.xmax), double(xmax), 1e-12);
    EXPECT_NEAR(double(v.ymin), double(ymin), 1e-12);
    EXPECT_NEAR(double(v.ymax), double(ymax), 1e-12);
}

// The expected values follow from a shift of p percent of one and a half times the base width.
// With the base -5 .. 5, p = 20 moves the view by 0.2 * 15 = 3 to -2 .. 8, and p = 100 moves it by
// 15. Positions count from the base and do not add up, which is why the base must stay unchanged.
TEST(GraphView, ScrollBarsMoveTheViewAgainstTheBase)
{
    struct tcase {
        int p;
        extended lo, hi;
    } cases[] = {{20, -2, 8}, {-100, -20, -10}, {0, -5, 5}, {100, 10, 20}};
    for (const auto& c : cases) {
        tgraphview v;
        v.ScrollHorizontal(c.p);
        EXPECT_NEAR(double(v.view.xmin), double(c.lo), 1e-12) << c.p;
        EXPECT_NEAR(double(v.view.xmax), double(c.hi), 1e-12) << c.p;
        // The vertical bar runs the other way: down shows lower values.
        v.ScrollVertical(c.p);
        EXPECT_NEAR(double(v.view.ymin), double(-c.hi), 1e-12) << c.p;
        EXPECT_NEAR(double(v.view.ymax), double(-c.lo), 1e-12) << c.p;
        EXPECT_EQ(v.base, tviewrect{}) << "scrolling keeps the base";
    }
}

// The axis with more units per pixel sets the scale and the other range grows to match. For 800 by
// 400 pixels and -5 .. 5 both ways, y has 10 / 400 = 0.025 units per pixel, so x becomes 800 *
// 0.025 = 20 wide, spread around its centre. A lower end of 0 stays in place and the growth goes
// to the upper end.
TEST(GraphView, SquareKeepsTheOldViewInside)
{
    struct tcase {
        int w, h;
        tviewrect before, after;
    } cases[] = {
        {800, 400, {-5, 5, -5, 5}, {-10, 10, -5, 5}},
        {400, 800, {-5, 5, -5, 5}, {-5, 5, -10, 10}},
        // With y-min 0 the lower edge stays at 0.
        {400, 800, {-5, 5, 0, 5}, {-5, 5, 0, 20}},
        {800, 400, {0, 10, 0, 10}, {0, 20, 0, 10}},
    };
    for (const auto& c : cases) {
        tgraphview v;
        v.view = c.before;
        // A scroll position other than 0 makes the reset visible: squaring sets a new base, so an
        // old position would no longer match the view.
        v.scrollx = 7;
        v.Square(c.w, c.h, 96, 96);
        ExpectView(v.view, c.after.xmin, c.after.xmax, c.after.ymin, c.after.ymax);
        EXPECT_EQ(v.base, v.view);
        EXPECT_EQ(v.scrollx, 0);
    }
    // Unequal pixels per inch: one unit as long in inches on both axes.
    tgraphview v;
    // The width is 400 / 96 = 4.17 inches for 10 units and the height is 800 / 48 = 16.67 inches,
    // four times as long, so y needs 40 units.
    v.Square(400, 800, 96, 48);
    ExpectView(v.view, -5, 5, -20, 20);
}

// A step in halves both ranges around their centres and a step out doubles them. One step in and
// two out therefore turn -5 .. 5 into -10 .. 10, and the base follows the view.
TEST(GraphView, ZoomStepsAndTheirLimits)
{
    common::trecordingsink sink;
    tgraphview v;
    ASSERT_TRUE(v.ZoomIn());
    ExpectView(v.view, -2.5, 2.5, -2.5, 2.5);
    ASSERT_TRUE(v.ZoomOut());
    ASSERT_TRUE(v.ZoomOut());
    ExpectView(v.view, -10, 10, -10, 10);
    EXPECT_EQ(v.base, v.view);
    EXPECT_TRUE(sink.messages.empty());

    // The x range is 1.5e-10 wide. The first step halves it to 7.5e-11 and is allowed; the second
    // is refused with one warning and must leave the view exactly as it was.
    v.view = {0, 1.5e-10L, 0, 1};
    EXPECT_TRUE(v.ZoomIn());
    const tviewrect once = v.view;
    EXPECT_FALSE(v.ZoomIn());
    EXPECT_EQ(v.view, once);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, AreaTooSmallMessage);
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);

    // The x range is 1.2e10 wide, and doubling it is refused although the y range is small: one
    // axis is enough to stop the step.
    v.view = {-6e9L, 6e9L, -1, 1};
    EXPECT_FALSE(v.ZoomOut());
    EXPECT_EQ(sink.messages.back().text, AreaTooLargeMessage);
}

TEST(GraphView, ZoomRectangleTakesTheValuesOfItsCorners)
{
    common::trecordingsink sink;
    const tpixelmapping m = Mapping();
    tgraphview v;
    v.scrollx = 30;
    // Corners in any order: columns 300 and 700 are -2 and 2, rows 200 and 500 are 2 and -1.
    ASSERT_TRUE(v.ZoomToRect(m, 700, 200, 300, 500));
    ExpectView(v.view, -2, 2, -1, 2);
    EXPECT_EQ(v.base, v.view);
    EXPECT_EQ(v.scrollx, 0);

    // The same 400 columns are now only 4e-12 units wide, so the rectangle is refused and the view
    // of the earlier zoom remains.
    tpixelmapping tiny = m;
    tiny.xunitsperpixel = 1e-14L;
    EXPECT_FALSE(v.ZoomToRect(tiny, 300, 200, 700, 500));
    ExpectView(v.view, -2, 2, -1, 2);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, ChooseLargerMessage);

    // On a logarithmic axis the values come back from logarithms.
    tpixelmapping lg = m;
    lg.xlog = true;
    ASSERT_TRUE(v.ZoomToRect(lg, 500, 200, 600, 500));
    // Columns 500 and 600 stand for 0 and 1 on the linear scale. The logarithms are natural, so
    // the ends become exp(0) = 1 and exp(1).
    EXPECT_NEAR(double(v.view.xmin), 1.0, 1e-12);
    EXPECT_NEAR(double(v.view.xmax), std::exp(1.0), 1e-12);
}

TEST(GraphView, DraggingMovesTheViewAgainstTheMouse)
{
    tgraphview v;
    v.Drag(Mapping(), 100, -50);  // one unit right, half a unit up
    ExpectView(v.view, -6, 4, -5.5, 4.5);
    EXPECT_EQ(v.base, tviewrect{});

    tpixelmapping lg = Mapping();
    lg.xlog = true;
    tgraphview w;
    // The range has to be positive here, because the drag works on the logarithms of its ends. A
    // shift of -100 pixels adds 1 to both logarithms, which multiplies both ends by e.
    w.view = {1, 10, -5, 5};
    w.Drag(lg, -100, 0);
    EXPECT_NEAR(double(w.view.xmin), std::exp(1.0), 1e-12);
    EXPECT_NEAR(double(w.view.xmax), 10 * std::exp(1.0), 1e-10);
}

// The flag and the lower end are passed by reference and may be changed. An upper end that is not
// positive switches the flag off and leaves the lower end alone. Otherwise a lower end of 0 or
// less becomes 0.1, and a positive one is kept.
TEST(GraphView, LogarithmicAxesNeedAPositiveUpperEnd)
{
    struct tcase {
        extended lo, hi;
        bool on;
        extended newlo;
    } cases[] = {{-5, 5, true, 0.1L}, {-5, -1, false, -5}, {2, 5, true, 2}, {0, 5, true, 0.1L}};
    for (const auto& c : cases) {
        bool on = true;
        extended lo = c.lo;
        tgraphview::CheckLogarithmic(on, lo, c.hi);
        EXPECT_EQ(on, c.on) << double(c.lo);
        EXPECT_NEAR(double(lo), double(c.newlo), 1e-15) << double(c.lo);
    }
}

TEST(GraphViewTextBoxes, DraggedSwitchedAddedAndDeleted)
{
    auto d = Document();
    tboxfont font;
    ttextbox& b = AddTextBox(*d, {"one"}, 200, 100, font);
    EXPECT_TRUE(b.onscreen);
    EXPECT_FALSE(b.transparent);
    EXPECT_EQ(b.alignment, 1);
    EXPECT_EQ(b.backcolour, 0xFFFFFF);
    EXPECT_EQ(b.framewidth, 1);
    EXPECT_EQ(b.screenx, 200);

    // The box moves to pixel (250, 200) in a window of 1000 by 800. Its screen position is then
    // counted from the centre in ten-thousandths of the window, upwards positive: (0.25 - 0.5) *
    // 10000 = -2500 across and (0.5 - 0.25) * 10000 = 2500 up.
    DragTextBox(b, Mapping(), 50, 100, 1000, 800);
    EXPECT_EQ(b.pixelx, 250);
    EXPECT_EQ(b.pixely, 200);
    EXPECT_EQ(b.screenx, -2500);
    EXPECT_EQ(b.screeny, 2500);

    // On the axes: its values are those of its pixel.
    SwitchTextBoxPlace(b, Mapping(), 1000, 800);
    EXPECT_FALSE(b.onscreen);
    EXPECT_NEAR(double(b.x), -2.5, 1e-12);
    EXPECT_NEAR(double(b.y), 2, 1e-12);
    SwitchTextBoxPlace(b, Mapping(), 1000, 800);
    EXPECT_TRUE(b.onscreen);

    int32_t width = 1;
    EXPECT_TRUE(ReadBorderWidth("3", width));
    EXPECT_EQ(width, 3);
    // Negative, fractional, non-numeric and empty texts are refused, and the width read before is
    // kept.
    for (const char* bad : {"-1", "2.5", "x", ""}) {
        EXPECT_FALSE(ReadBorderWidth(bad, width)) << bad;
        EXPECT_EQ(width, 3);
    }

    // Adding a second box must leave the first at its address, because b is still used for the
    // deletion that follows.
    ttextbox& second = AddTextBox(*d, {"two"}, 0, 0, font);
    EXPECT_TRUE(DeleteTextBox(*d, &b));
    ASSERT_TRUE(d->textboxes);
    EXPECT_FALSE(DeleteTextBox(*d, &b));
    EXPECT_TRUE(DeleteTextBox(*d, &second));
    EXPECT_FALSE(d->textboxes) << "the last text box takes the list with it";
}

TEST(GraphViewCommands, EnablingFollowsTheGraphs)
{
    auto d = Document();
    tcommandstates s = CommandStates(*d);
    EXPECT_FALSE(s.edit);
    EXPECT_FALSE(s.tables);
    EXPECT_FALSE(s.sumdifference);
    // Asking for the first shown graph of an empty document gives no active graph: a null function
    // and index -1.
    MakeActiveGraph(d.get(), -2);
    EXPECT_EQ(activeFunction, nullptr);
    EXPECT_EQ(activeIndex, -1);

    d->Add(Formula("x^2", "f"));
    s = CommandStates(*d);
    EXPECT_TRUE(s.edit);
    EXPECT_TRUE(s.tables);
    EXPECT_FALSE(s.sumdifference);
    EXPECT_TRUE(s.trace);

    auto d3 = Document();
    // One family of three members counts as three curves, which is enough to enable sum and
    // difference. The single formula above was not.
    d3->Add(Formula("a*x^2", "g", false, 3));
    s = CommandStates(*d3);
    EXPECT_EQ(s.curves, 3);
    EXPECT_TRUE(s.sumdifference);

    // -2 takes the first shown graph.
    d->Add(Formula("x", "h"));
    d->Formula(0)->visible = false;
    MakeActiveGraph(d.get(), -2);
    EXPECT_EQ(activeIndex, 1);
    EXPECT_EQ(activeFunction, d->Formula(1));
    // An index past the end clears the active graph. It also leaves the global pointer null before
    // the document it pointed into is destroyed.
    MakeActiveGraph(d.get(), 5);
    EXPECT_EQ(activeFunction, nullptr);
}

}  // namespace graphview_test
