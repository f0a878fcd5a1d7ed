// The slider frame without a window: range, value and its text, the scale's ticks and thumb, the
// drags, the run and the reset.
#include "graphing/graph/sliderframe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace sliderframe_test {

using namespace graphing;

// A frame drawn at the scale size of the tests, recording the texts its owner hears.
struct tframe {
    tsliderframe s;
    std::vector<std::string> heard;
    explicit tframe(int width = 600, int height = 40)
    {
        s.edittextchanged = [this](const std::string& t) { heard.push_back(t); };
        s.Draw(width, height);
    }
    // The left button pressed, moved and released on the scale's lower third.
    void ScaleDrag(int from, int to)
    {
        const int y = 2 * s.baseline + 5;
        s.MouseMove(from, y, false);
        s.MouseDown(from, y);
        s.MouseMove(to, y, true);
        s.MouseUp();
    }
};

TEST(SliderFrame, TakesARangeAndShowsTheValueAtItsDecimals)
{
    struct tcase {
        extended minimum, maximum, value;
        int decimals;
        const char* text;
        extended stored;
    };
    const tcase cases[] = {
        {-5, 5, 1.2345L, 2, " 1.23", 1.23L},
        {0, 0.5L, 0.12345L, 3, " 0.123", 0.123L},
        {0, 0.05L, 0.012345L, 4, " 0.0123", 0.0123L},
        {2, 2, 2, 3, " 2.000", 2},
        {0, 10, 12, 2, " 12.00", 10},  // the text shows what was asked; the value keeps to the range
        {0, 10, -3, 2, " -3.00", 0},
    };
    for (const tcase& c : cases) {
        tframe f;
        f.heard.clear();
        f.s.SetParameter(true, c.value, c.maximum, c.minimum);
        EXPECT_EQ(f.s.decimals, c.decimals) << c.text;
        EXPECT_EQ(f.s.edittext, c.text);
        ASSERT_EQ(f.heard.size(), 1u) << c.text;
        EXPECT_EQ(f.heard[0], c.text);
        EXPECT_NEAR(double(f.s.value), double(c.stored), 1e-15) << c.text;
        EXPECT_EQ(f.s.originalvalue, f.s.value);
        EXPECT_EQ(f.s.originalmaximum, c.maximum);
    }
}

TEST(SliderFrame, StoreOffKeepsTheOriginalsForTheResetButton)
{
    tframe f;
    f.s.SetParameter(true, 1, 4, -4);
    f.s.SetParameter(false, 30, 50, 10);
    EXPECT_EQ(f.s.value, 30);
    f.s.Reset();
    EXPECT_EQ(f.s.minimum, -4);
    EXPECT_EQ(f.s.maximum, 4);
    EXPECT_EQ(f.s.value, 1);
    EXPECT_EQ(f.s.edittext, " 1.00");
}

TEST(SliderFrame, TypedTextChangesTheValueOnlyWhenItIsANumberInTheRange)
{
    tframe f;
    f.s.SetParameter(true, 1, 5, -5);
    EXPECT_FALSE(f.s.TakeEditText("abc"));
    EXPECT_FALSE(f.s.TakeEditText("7"));
    EXPECT_FALSE(f.s.TakeEditText(""));
    EXPECT_EQ(f.s.value, 1);
    EXPECT_TRUE(f.s.TakeEditText("2,5"));
    EXPECT_EQ(f.s.value, 2.5L);
    EXPECT_TRUE(f.s.TakeEditText("- 5"));
    EXPECT_EQ(f.s.value, -5);
}

TEST(SliderFrame, RunAtTheFastestSpeedLandsExactlyOnBothEnds)
{
    // Steps of a 40th of the range at the frame's decimals; their sums are rounded by the text.
    for (auto [bottom, top] : {std::pair<extended, extended>{0, 10}, {0, 1}, {-5, 5}}) {
        tframe f;
        f.s.SetParameter(true, bottom, top, bottom);
        f.s.SetSpeedLevel(7);
        EXPECT_EQ(f.s.interval, 10);
        EXPECT_EQ(f.s.stepsperrange, 40);
        for (int i = 0; i < 40; ++i) f.s.Timer1Timer();
        EXPECT_EQ(f.s.value, top) << double(top);
        EXPECT_EQ(f.s.direction, 1);
        f.s.Timer1Timer();  // past the end: turns back on it
        EXPECT_EQ(f.s.value, top);
        EXPECT_EQ(f.s.direction, -1);
        for (int i = 0; i < 40; ++i) f.s.Timer1Timer();
        EXPECT_EQ(f.s.value, bottom) << double(top);
        f.s.Timer1Timer();
        EXPECT_EQ(f.s.direction, 1);
    }
}

// A late tick's owed steps at once go where the single steps would have gone, turns included.
TEST(SliderFrame, SeveralStepsAtOnceEqualTheSingleSteps)
{
    for (int owed : {1, 3, 25, 45}) {
        tframe one, many;
        for (tframe* f : {&one, &many}) {
            f->s.SetParameter(true, 2, 10, 0);
            f->s.SetSpeedLevel(7);
        }
        for (int i = 0; i < owed; ++i) one.s.Timer1Timer();
        many.s.Timer1Timer(owed);
        EXPECT_EQ(many.s.value, one.s.value) << owed;
        EXPECT_EQ(many.s.direction, one.s.direction) << owed;
        EXPECT_EQ(many.s.edittext, one.s.edittext) << owed;
    }
}

TEST(SliderFrame, SpeedLevelsGiveTheirIntervalsAndSteps)
{
    const int table[8][2] = {{200, 200}, {100, 200}, {50, 200}, {50, 100}, {40, 80}, {20, 80}, {15, 60}, {10, 40}};
    for (int level = 0; level < 8; ++level) {
        EXPECT_EQ(SliderSpeed(level).interval, table[level][0]);
        EXPECT_EQ(SliderSpeed(level).stepsperrange, table[level][1]);
    }
    tsliderframe s;
    EXPECT_EQ(s.speedlevel, 3);
    EXPECT_EQ(s.interval, 50);
    EXPECT_EQ(s.value, 5);
    EXPECT_EQ(s.maximum, 10);
}

TEST(SliderFrame, StretchingTheRightEndKeepsTheValueUnderTheMouse)
{
    tframe f;
    f.s.SetParameter(true, 5, 10, 0);
    const extended under = 400 / 600.0L * 10;
    f.ScaleDrag(400, 500);
    EXPECT_NEAR(double(f.s.maximum), 8, 1e-15);
    EXPECT_EQ(f.s.minimum, 0);
    EXPECT_NEAR(double(500 / 600.0L * f.s.maximum), double(under), 1e-12);
    EXPECT_EQ(f.s.value, 5);  // still inside
    EXPECT_EQ(f.s.cursor, scDefault);
}

TEST(SliderFrame, ScaleDragsMoveAndStretchTheRange)
{
    {  // the middle third slides the scale under the mouse; the value leaves by the nearer end
        tframe f;
        f.s.SetParameter(true, 1, 10, 0);
        f.ScaleDrag(300, 360);
        EXPECT_NEAR(double(f.s.minimum), -1, 1e-15);
        EXPECT_NEAR(double(f.s.maximum), 9, 1e-15);
        EXPECT_EQ(f.s.value, 1);
        f.ScaleDrag(300, 120);  // +3
        EXPECT_NEAR(double(f.s.minimum), 2, 1e-15);
        EXPECT_EQ(f.s.value, 2);
        EXPECT_EQ(f.s.edittext, "2.00");
    }
    {  // the left third stretches the left end about the right one
        tframe f;
        f.s.SetParameter(true, 9, 10, 0);
        f.ScaleDrag(150, 100);
        // min = 10 + (600 - 150) / (600 - 100) * (0 - 10)
        EXPECT_NEAR(double(f.s.minimum), 1, 1e-15);
        EXPECT_EQ(f.s.maximum, 10);
        EXPECT_EQ(f.s.value, 9);
    }
    {  // stretching the right end below the value takes the value along
        tframe f;
        f.s.SetParameter(true, 9.5L, 10, 0);
        f.ScaleDrag(500, 550);
        EXPECT_NEAR(double(f.s.maximum), 500 / 550.0 * 10, 1e-12);
        EXPECT_NEAR(double(f.s.value), 9.09, 1e-15);  // the maximum, at the frame's decimals
    }
}

TEST(SliderFrame, ThumbDragFollowsTheMouseAndStopsARun)
{
    tframe f;
    f.s.SetParameter(true, 0, 5, -5);
    f.s.SetRunning(true);
    const canvas::TRect t = f.s.thumbrect;
    EXPECT_EQ(t.Left, 300 - 15);
    EXPECT_EQ(t.Bottom, f.s.baseline);
    f.s.MouseMove(300, f.s.baseline - 3, false);
    EXPECT_EQ(f.s.cursor, scHand);
    f.s.MouseDown(300, f.s.baseline - 3);
    EXPECT_FALSE(f.s.running);
    EXPECT_TRUE(f.s.thumbdrag);
    f.s.MouseMove(450, 0, true);
    EXPECT_EQ(f.s.edittext, "2.50");
    EXPECT_EQ(f.s.value, 2.5L);
    EXPECT_EQ(f.s.thumbrect.Left, 450 - 15);
    f.s.MouseMove(600, 0, true);  // at the edge: nothing
    f.s.MouseMove(0, 0, true);
    EXPECT_EQ(f.s.value, 2.5L);
    f.s.MouseUp();
    EXPECT_FALSE(f.s.thumbdrag);
}

TEST(SliderFrame, CursorZonesOfTheScale)
{
    tframe f;
    const int low = 2 * f.s.baseline + 3;
    struct {
        int x, y;
        tslidercursor cursor;
    } cases[] = {{100, low, scLeft}, {199, low, scLeft}, {200, low, scGrab}, {399, low, scGrab},
                 {400, low, scRight}, {299, 2, scHand}, {100, 2, scDefault}};
    f.s.SetParameter(true, 5, 10, 0);
    f.s.Draw(600, 40);
    for (const auto& c : cases) {
        f.s.MouseMove(c.x, c.y, false);
        EXPECT_EQ(f.s.cursor, c.cursor) << c.x << "," << c.y;
    }
}

TEST(SliderFrame, TicksFollowTheScaleRule)
{
    struct tcase {
        extended minimum, maximum;
        int width;
        std::vector<std::string> labels;
    };
    const tcase cases[] = {
        {-5, 5, 600, {"-  4", "-  2", "0", "2", "4"}},
        {0, 10, 600, {"0", "3", "6", "9"}},
        {1, 6, 600, {"2", "3", "4", "5"}},                // whole steps for a short range
        {0, 0.5L, 600, {"0", "0.2", "0.4"}},
        {-100, -40, 600, {"-  80", "-  60"}},
        {0, 1000, 12, {"0", "400", "800"}},                   // a narrow scale takes fewer ticks
    };
    for (const tcase& c : cases) {
        std::vector<std::string> labels;
        for (const tslidertick& t : SliderTicks(c.minimum, c.maximum, c.width)) labels.push_back(t.label);
        EXPECT_EQ(labels, c.labels) << double(c.minimum) << " .. " << double(c.maximum);
    }
}

TEST(SliderFrame, DrawnScaleHasTicksLabelsAndThumb)
{
    tframe f;
    f.s.SetParameter(true, 2.5L, 5, -5);
    f.s.Draw(600, 40);
    ASSERT_EQ(f.s.ticks.size(), 5u);
    EXPECT_EQ(f.s.ticks[0].position, 60);
    EXPECT_EQ(f.s.ticks[4].position, 540);
    for (const tslidertick& t : f.s.ticks) {
        EXPECT_GE(t.labelleft, 0);
        EXPECT_LE(t.labelleft + t.labelwidth, 600);
    }
    const QImage& img = f.s.picture.Image();
    const int b = f.s.baseline;
    EXPECT_EQ(b, 13);
    EXPECT_EQ(canvas::FromQColor(img.pixelColor(5, 2)), canvas::clAqua);
    EXPECT_EQ(canvas::FromQColor(img.pixelColor(100, b)), canvas::clBlack);  // the scale line
    EXPECT_EQ(canvas::FromQColor(img.pixelColor(60, b + 3)), canvas::clBlack);  // a tick mark
    EXPECT_EQ(canvas::FromQColor(img.pixelColor(450, b - 7)), canvas::clYellow);  // the thumb at 2.5
    // The first label moved right to start at 0 when centring would cut it.
    f.s.SetParameter(true, 0, 10, 0);
    f.s.Draw(600, 40);
    EXPECT_EQ(f.s.ticks[0].labelleft, 0);
}

TEST(SliderFrame, ARangeWithoutWidthHasNoTicksAndKeepsItsValue)
{
    tframe f;
    f.s.SetParameter(true, 3, 3, 3);
    f.s.Draw(600, 40);
    EXPECT_TRUE(f.s.ticks.empty());
    EXPECT_EQ(f.s.thumbrect.Left, 300 - 15);
    EXPECT_EQ(canvas::FromQColor(f.s.picture.Image().pixelColor(300, f.s.baseline - 7)), canvas::clYellow);
    f.s.SetSpeedLevel(7);
    for (int i = 0; i < 5; ++i) f.s.Timer1Timer();
    EXPECT_EQ(f.s.value, 3);
    f.s.MouseDown(300, f.s.baseline - 3);
    f.s.MouseMove(100, 0, true);
    f.s.MouseUp();
    EXPECT_EQ(f.s.value, 3);
    for (int from : {100, 300, 500}) {
        f.ScaleDrag(from, from + 50);
        EXPECT_EQ(f.s.value, 3);
        EXPECT_EQ(f.s.minimum, 3);
        EXPECT_EQ(f.s.maximum, 3);
    }
    EXPECT_FALSE(std::isnan(double(f.s.value)));
}

}  // namespace sliderframe_test
