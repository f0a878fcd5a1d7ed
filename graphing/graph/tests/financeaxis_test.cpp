// The single axis of the finance charts: its tick rule and its drawing.
#include "graphing/graph/financeaxis.h"

#include <gtest/gtest.h>

#include "testsupport/guiapp.h"

namespace financeaxis_test {

using namespace graphing;
using namespace canvas;

bool Dark(const tcanvas& c, int x, int y) { return GetRValue(c.Pixel(x, y)) < 128; }

int InkColumns(const tcanvas& c, int left, int right, int top, int bottom)
{
    int n = 0;
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y)
            if (Dark(c, x, y)) {
                ++n;
                break;
            }
    return n;
}

TEST(FinanceAxis, EqualDivisionWhateverTheLabels)
{
    tbitmap b(600, 100);
    tcanvas& c = b.Canvas();
    t_as a = t_as::CreateAxis();
    EXPECT_TRUE(a.equaldivision);
    a.minimum = 0;
    a.maximum = 1000;
    a.count = 4;
    a.x1 = 40;
    a.x2 = 560;
    a.y1 = a.y2 = 20;
    const int margin = a.LabelWidth(c);
    EXPECT_EQ(margin, c.TextWidth("1000") + c.TextWidth("hh"));
    a.Draw(c, true, "Year", true);
    EXPECT_EQ(a.firsttick, 0);
    EXPECT_EQ(a.step, 250);
    EXPECT_EQ(a.textheight, c.TextHeight("h"));
    for (int k = 0; k <= 4; ++k) {
        const int x = 40 + k * 130;
        EXPECT_TRUE(Dark(c, x, 21)) << k;  // the 2-pixel mark below the line
        EXPECT_GT(InkColumns(c, x - 12, x + 12, 24, 24 + a.textheight), 3) << k;  // its label
    }
    EXPECT_TRUE(Dark(c, 300, 20));  // the line
    // The name right-aligned at x2 on the row under the labels.
    EXPECT_GT(InkColumns(c, 560 - c.TextWidth("Year"), 561, 20 + a.textheight + 5, 20 + 2 * a.textheight + 5), 10);
    EXPECT_EQ(t_as::TickText(1e-12L), "0");
    EXPECT_EQ(t_as::TickText(250), "250");
}

TEST(FinanceAxis, NarrowAxisSkipsTouchingLabelsKeepsEveryMark)
{
    tbitmap b(300, 100);
    tcanvas& c = b.Canvas();
    t_as a = t_as::CreateAxis();
    a.minimum = 0;
    a.maximum = 100000;
    a.count = 10;
    a.x1 = 10;
    a.x2 = 110;  // 10 pixels a tick, labels such as "10000" much wider
    a.y1 = a.y2 = 20;
    a.Draw(c, true, "", true);
    int labelled = 0;
    for (int k = 0; k <= 10; ++k) {
        const int x = 10 + k * 10;
        EXPECT_TRUE(Dark(c, x, 21)) << k;
        labelled += Dark(c, x, 24 + a.textheight / 2) || Dark(c, x + 1, 24 + a.textheight / 2);
    }
    EXPECT_LT(labelled, 8);
    // Labels drawn never touch: the ink of the label row has gaps between them.
    int runs = 0;
    bool in = false;
    for (int x = 0; x < 200; ++x) {
        bool ink = false;
        for (int y = 24; y < 24 + a.textheight; ++y)
            ink = ink || Dark(c, x, y);
        runs += ink && !in;
        in = ink;
    }
    EXPECT_GE(runs, 2);
}

TEST(FinanceAxis, ChooseTickStep)
{
    tbitmap b(600, 400);
    tcanvas& c = b.Canvas();
    struct Case {
        extended min, max;
        bool horizontal;
        int span;
        extended first, step;
    } cases[] = {
        {0, 8, true, 500, 1, 1},      // small whole range: steps of 1 from Trunc(min) + 1
        {0, 1000, true, 500, 0, 300},       // holds 0: counted from 0
        {-500, 1500, true, 500, 0, 500},    // -500 lies on the minimum itself
        {200, 900, true, 500, 400, 200},    // the first tick above min + 0.001 of the range
        {0, 1000, false, 300, 0, 300},
    };
    for (const Case& k : cases) {
        t_as a;
        a.minimum = k.min;
        a.maximum = k.max;
        a.horizontal = k.horizontal;
        a.x1 = 0;
        a.y1 = 0;
        a.x2 = k.horizontal ? k.span : 0;
        a.y2 = k.horizontal ? 0 : k.span;
        a.ChooseTickStep(c, true);
        EXPECT_EQ(a.firsttick, k.first) << double(k.min) << ".." << double(k.max);
        EXPECT_EQ(a.step, k.step) << double(k.min) << ".." << double(k.max);
        EXPECT_EQ(a.count, int32_t((k.max - a.firsttick) / a.step));
    }
    // A short vertical axis lowers the density until the text height fits a tick interval.
    t_as tall, low;
    for (t_as* a : {&tall, &low}) {
        a->minimum = 0;
        a->maximum = 1000;
        a->horizontal = false;
        a->y2 = a == &tall ? 400 : 25;
        a->ChooseTickStep(c, true);
    }
    EXPECT_LT(low.count, tall.count) << double(low.step) << " " << double(tall.step);
    EXPECT_LT(c.TextHeight("h"), 25.0 / low.count);
}

}  // namespace financeaxis_test
