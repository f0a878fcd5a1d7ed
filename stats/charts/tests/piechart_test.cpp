// The pie grid, the caption bar and the class legend drawn without a window.
#include "stats/charts/piechart.h"

#include <gtest/gtest.h>

#include "stats/charts/tests/chartdata.h"
#include "stats/draw/drawing.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

using namespace chartdata;

TEST(PieGrid, ColumnsRowsAndPlaces)
{
    struct tcase { int n, columns, rows; };
    for (const tcase& t : {tcase{1, 1, 1}, {2, 2, 1}, {3, 2, 2}, {4, 2, 2}, {5, 3, 2}, {9, 3, 3}, {10, 4, 3},
                           {16, 4, 4}, {17, 5, 4}}) {
        const tpiegrid g = PieGrid(t.n, 1000, 700, 200, 40, 60);
        EXPECT_EQ(g.columns, t.columns) << t.n;
        EXPECT_EQ(g.rows, t.rows) << t.n;
        EXPECT_EQ(g.width, 800 / t.columns) << t.n;
        EXPECT_EQ(g.height, 600 / t.rows) << t.n;
    }
    EXPECT_EQ(PieGrid(4, 1000, 700, 0, 0, 100).width, 500);  // the panel hidden
}

TEST(PieGrid, LegendAndCaption)
{
    auto ds = DataSet();
    tvariabele& h = Var(*ds, H);
    auto g = LabelGrouping(h);
    canvas::tbitmap b(200, 200);
    canvas::tcanvas& c = b.Canvas();
    c.Font = ChartFont();
    const int H = c.TextHeight("h"), R = H + 3;
    DrawPieLegend(c, *g, 150, R, H);
    const QImage img = b.Image();
    // A swatch per class in the palette's colour, the shadow at the right, white beyond it.
    for (int i = 0; i < 3; ++i) {
        const int y = R / 2 + H + i * R + H / 2;
        EXPECT_EQ(canvas::FromQColor(img.pixelColor(14, y)), SeriesPalette(i)) << i;
    }
    EXPECT_EQ(qGray(img.pixel(150 - H / 2 + 1, 5 * R - 2)), 0);
    EXPECT_EQ(img.pixel(150 + 2, 5 * R - 2) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(img.pixel(5, 5 * R + H / 2 + 2) & 0xFFFFFF, 0xFFFFFFu);

    const int plain = PieCaptionHeight(c, h);
    h.description = "Height in classes";
    EXPECT_EQ(PieCaptionHeight(c, h), plain + H + 10);
}

}  // namespace
}  // namespace stats
