#include "stats/draw/pointmark.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "testsupport/guiapp.h"

namespace stats {
namespace {

using namespace canvas;

// Stamped marks give the picture of the canvas drawing every one: filled, outlined, overlapping
// in list order, cut by the picture's edges, far outside it; and a clipped canvas draws them.
TEST(PointMarks, StampedAsTheCanvasDrawsThem) {
    const int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
    const std::vector<TPoint> near = {{10, 10}, {13, 11}, {12, 14}, {0, 0},   {39, 29},
                                      {-3, 15}, {20, 33}, {25, 12}, {26, 12}, {-50, -50}};
    std::vector<TPoint> far = near;
    far.insert(far.begin() + 4, {{big, small}, {small, 10}});
    auto dot = [](tcanvas& c, int x, int y) { c.Ellipse(x - 4, y - 4, x + 4, y + 4); };
    for (bool clipped : {false, true})
        for (TBrushStyle style : {bsSolid, bsClear}) {
            tbitmap stamped(40, 30), drawn(40, 30);
            for (tcanvas* c : {&stamped.Canvas(), &drawn.Canvas()}) {
                c->Pen.Color = clBlack;
                c->Brush.Color = clLime;
                c->Brush.Style = style;
                if (clipped) c->SetClipRect(Rect(5, 5, 30, 25));
            }
            // The canvas itself is not asked to draw at the far points.
            DrawPointMarks(stamped.Canvas(), clipped ? near : far, 5, dot);
            for (const TPoint& p : near) dot(drawn.Canvas(), p.X, p.Y);
            EXPECT_EQ(stamped.Image(), drawn.Image()) << "clipped " << clipped << " brush " << int(style);
        }
}

}  // namespace
}  // namespace stats
