// The dot strip: the columns the values fall in, the cases one dot stands for, the red dots on
// the image, and the empty strip of a variable without values or a box too low for a dot.
#include "stats/draw/dotstrip.h"

#include <gtest/gtest.h>

#include "testsupport/guiapp.h"

namespace stats {
namespace {

using namespace canvas;

std::unique_ptr<tsetup> Values(const std::vector<int32_t>& values) {
    auto ds = NewDataSet();
    ds->variables->Add(tvariabele::Create("v", KindInteger));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord h;
    for (int32_t v : values) {
        h.intvalue = v;
        SetCaseValue(*ds, (*ds->variables)[0], AddCase(*ds), h);
    }
    return ds;
}

// Red pixels in the column band of width 7 round x.
int Red(const QImage& image, int x) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int dx = -3; dx <= 3; ++dx)
            if (x + dx >= 0 && x + dx < image.width() && image.pixelColor(x + dx, y) == QColor(255, 0, 0)) ++n;
    return n;
}

TEST(DotStrip, CountsTheSelectedValuesAndDrawsTheirDots) {
    // 0 .. 8 on a scale 0 .. 10 (the step 2 passes beyond the maximum) and an axis of 240
    // pixels: 35 columns, value v in column round(v * 3.5).
    auto ds = Values({0, 0, 0, 8, 4, 4, MissingInteger, 4});
    (*ds->cases)[7].setselected(false);
    tvariabele& v = (*ds->variables)[0];
    const tdotstrip s = ComputeDotStrip(*ds, v, 300, 100, 12);
    ASSERT_FALSE(s.empty);
    EXPECT_EQ(s.baseline, 76);
    EXPECT_EQ(s.start, 0);
    EXPECT_EQ(s.end, 10);
    EXPECT_EQ(s.columns, 240 / 7 + 1);
    EXPECT_EQ(s.counts.size(), size_t(s.columns) + 2);
    EXPECT_EQ(s.counts[0], 3);
    EXPECT_EQ(s.counts[14], 2);  // 4 * 3.5; the unselected 4 is not counted
    EXPECT_EQ(s.counts[28], 1);
    EXPECT_EQ(s.highest, 3);
    EXPECT_EQ(s.perdot, 1);

    QImage image = NewCanvasImage(300, 100);
    {
        tcanvas c(image);
        DrawDotStrip(s, c);
        c.Flush();
    }
    const int one = Red(image, 30 + 7 * 28);
    EXPECT_GT(one, 0);
    EXPECT_EQ(Red(image, 30), 3 * one);
    EXPECT_EQ(Red(image, 30 + 7 * 14), 2 * one);
    EXPECT_EQ(Red(image, 30 + 7 * 7), 0);
    // Nothing red above the baseline's dots or below it.
    for (int x = 0; x < 300; ++x) EXPECT_NE(image.pixelColor(x, s.baseline + 1), QColor(255, 0, 0)) << x;
}

TEST(DotStrip, ManyCasesShareADot) {
    std::vector<int32_t> values(400, 5);
    values.push_back(1);
    auto ds = Values(values);
    const tdotstrip s = ComputeDotStrip(*ds, (*ds->variables)[0], 300, 100, 12);
    ASSERT_FALSE(s.empty);
    // 400 cases in one column, 76 div 7 = 10 dots of height: 40 cases a dot.
    EXPECT_EQ(s.highest, 400);
    EXPECT_EQ(s.perdot, 40);
}

TEST(DotStrip, NoValuesOrNoRoomDrawsAnEmptyStrip) {
    struct Case {
        std::vector<int32_t> values;
        int width, height;
    };
    const Case cases[] = {
        {{MissingInteger, MissingInteger}, 300, 100},  // no values
        {{}, 300, 100},                                // no cases
        {{1, 2, 3}, 300, 30},                          // baseline 6: lower than one dot
        {{1, 2, 3}, 300, 24},                          // baseline 0
        {{1, 2, 3}, 50, 100},                          // narrower than the margins
    };
    for (const Case& c : cases) {
        auto ds = Values(c.values);
        const tdotstrip s = ComputeDotStrip(*ds, (*ds->variables)[0], c.width, c.height, 12);
        EXPECT_TRUE(s.empty) << c.values.size() << " " << c.height;
        QImage image = NewCanvasImage(std::max(c.width, 1), c.height);
        const QImage before = image.copy();
        tcanvas canvas(image);
        DrawDotStrip(s, canvas);
        canvas.Flush();
        EXPECT_EQ(image, before);
    }
}

}  // namespace
}  // namespace stats
