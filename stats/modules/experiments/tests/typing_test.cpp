// The typing prediction game without a window: learning from the forty digits, the rate's step,
// the predictions of combinations never seen, an alternating typist predicted from the first
// digit, a whole game of 9999 digits, and the pictures' layout and graph axis.
#include "stats/modules/experiments/typing.h"

#include <gtest/gtest.h>

#include "stats/modules/experiments/typingdraw.h"

namespace stats::typing {
namespace {

std::string Alternating(int n, char first = '0') {
    std::string s;
    for (int i = 0; i < n; ++i) s += char(first ^ (i & 1));
    return s;
}

TEST(Typing, OneDigitMovesTheProbabilityByTheRate) {
    tcombination one, zero;
    LearnDigit(one, 1);
    LearnDigit(zero, 0);
    EXPECT_NEAR(double(one.probability), 0.575, 1e-15);
    EXPECT_NEAR(double(zero.probability), 0.425, 1e-15);
    EXPECT_EQ(one.count, 1);
    EXPECT_EQ(one.ones, 1);
    EXPECT_EQ(zero.ones, 0);
}

TEST(Typing, ACombinationNeverSeenPredictsZero) {
    tleren m;
    m.startleren(std::string(40, '1'));  // only "111" is ever followed
    EXPECT_EQ(Combinations[7].count, 37);
    EXPECT_EQ(voorspel(1, 1, 1), '1');
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(Combinations[size_t(k)].count, 0);
        EXPECT_EQ(double(Combinations[size_t(k)].probability), 0.5);
    }
    EXPECT_EQ(voorspel(0, 0, 0), '0');
    EXPECT_STREQ(Combinations[1].name, "100");
    EXPECT_EQ(CombinationIndex(1, 0, 0), 1);  // 3 back is the lowest bit
}

TEST(Typing, AnAlternatingTypistIsPredictedFromTheFirstDigit) {
    tleren m;
    const std::string learn = Alternating(40);
    m.startleren(learn);
    EXPECT_GT(double(Combinations[2].probability), 0.97);  // "010" is followed by 1
    EXPECT_LT(double(Combinations[5].probability), 0.03);  // "101" by 0
    const std::string more = Alternating(200);  // 40 is even: the sequence goes on with 0
    for (char k : more) {
        EXPECT_EQ(m.current, k);
        ASSERT_TRUE(m.Key(k));
    }
    EXPECT_EQ(m.correct, 200);
    EXPECT_EQ(m.PercentText(), "100.0 %");
    EXPECT_FALSE(m.Key('x'));
}

TEST(Typing, AWholeGameKeepsTheHistoryOfEveryDigitAndThenStops) {
    tleren m;
    m.startleren(Alternating(40));
    uint32_t x = 12345;
    for (int i = 0; i < MostDigits; ++i) {
        x = x * 1103515245u + 12345u;
        ASSERT_TRUE(m.Key((x >> 16) & 1 ? '1' : '0'));
    }
    EXPECT_TRUE(m.Finished());
    EXPECT_FALSE(m.Key('1'));
    EXPECT_EQ(m.typed, MostDigits);
    EXPECT_EQ(m.history[size_t(MostDigits)], m.correct);
    for (int n = 1; n <= MostDigits; ++n) ASSERT_GE(m.history[size_t(n)], m.history[size_t(n - 1)]);
}

TEST(Typing, GraphAxisRunsToTenThenToTheNextMultipleOf25) {
    const struct {
        int typed, end;
    } cases[] = {{0, 10}, {9, 10}, {10, 25}, {24, 25}, {25, 50}, {49, 50}, {50, 75}, {9999, 10000}};
    for (auto c : cases) EXPECT_EQ(GraphAxisEnd(c.typed), c.end) << c.typed;
}

TEST(TypingPicture, NewestRowsStayInViewAndTheCursorTogglesAway) {
    canvas::tbitmap b(600, 200);
    tleren m;
    m.startleren(Alternating(40));
    const tlayout empty = TypingLayout(b.Canvas(), 600, 200, 0);
    EXPECT_EQ(empty.first, 0);
    for (int i = 0; i < 3 * empty.capacity; ++i) m.Key('0');
    const tcursor at = tekentikafdeling(b, m);
    canvas::tcanvas& c = b.Canvas();
    c.Font.Size = TypingFontSize;
    const tlayout l = TypingLayout(c, 600, 200 - 2 * c.TextHeight("H"), m.typed);
    EXPECT_GT(l.first, 0);
    EXPECT_EQ(l.first % l.rowlength, 0);
    EXPECT_LE(m.typed - l.first + 1, l.capacity);
    EXPECT_GT(at.height, 0);
    EXPECT_LT(at.y + at.height, 200);
    const QImage before = b.Image().copy();
    DrawCursor(c, at);
    EXPECT_NE(b.Image(), before);
    DrawCursor(c, at);
    EXPECT_EQ(b.Image(), before);
}

TEST(TypingPicture, GraphDrawsThePercentageOfTheWholeGame) {
    canvas::tbitmap b(500, 300);
    tleren m;
    m.startleren(Alternating(40));
    for (int i = 0; i < 3000; ++i) m.Key(i % 2 ? '1' : '0');
    t_assen axes;
    tekenpaintbox2(b, m, axes);
    EXPECT_EQ(double(axes.horizontalaxis.maximum), 3025);
    // At 100 % the line runs along the top of the chart to the last digit's pixel.
    const int x = axes.horizontalaxis.x1 + int(std::lround(3000.0 * (axes.horizontalaxis.x2 - axes.horizontalaxis.x1) / 3025));
    EXPECT_EQ(b.Canvas().Pixel(x - 1, axes.verticalaxis.y1), canvas::clBlue);
}

}  // namespace
}  // namespace stats::typing
