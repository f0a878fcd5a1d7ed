// Shapes written by copying their pixels are the canvas's own: every size, pen and brush the
// pictures use, overlapping, at the edges and under a clip rectangle.
#include "stats/draw/dotwriter.h"

#include <gtest/gtest.h>

#include "platform/rtl/rtl.h"
#include "testsupport/guiapp.h"

namespace stats {
namespace {

// Two bitmaps get the same shapes in the same order, one from the canvas and one from the writer.
// They are compared once per clip setting, after all rounds, so the overlaps count as well.
TEST(DotWriter, WrittenEllipsesAreTheCanvasOwn) {
    struct tkind {
        canvas::tpen pen;
        canvas::tbrush brush;
        int w, h;
    };
    canvas::tpen wide;
    wide.Width = 2;
    wide.Color = canvas::clRed;
    canvas::tpen framed;
    framed.Style = canvas::psInsideFrame;
    framed.Width = 3;
    const tkind kinds[] = {
        {canvas::tpen{}, {canvas::clBlack, canvas::bsSolid}, 8, 8},  // the proportion window's sample dots
        {canvas::tpen{}, {canvas::clBlack, canvas::bsSolid}, 9, 9},
        {canvas::tpen{}, {canvas::clAqua, canvas::bsClear}, 11, 7},
        {wide, {canvas::clBlue, canvas::bsSolid}, 12, 12},
        {framed, {canvas::clLime, canvas::bsSolid}, 14, 10},
        {canvas::tpen{}, {canvas::clYellow, canvas::bsSolid}, 1, 1},
        {canvas::tpen{}, {canvas::clFuchsia, canvas::bsDiagCross}, 15, 15},
    };
    for (const bool clipped : {false, true}) {
        canvas::tbitmap drawn(300, 200), written(300, 200);
        for (canvas::tbitmap* b : {&drawn, &written}) {
            b->Canvas().Brush = canvas::tbrush{canvas::clSilver, canvas::bsSolid};
            b->Canvas().FillRect(canvas::Rect(0, 0, 300, 200));
            // The clip comes after the fill: the other way round, the silver would cover only the
            // clip rectangle.
            if (clipped) b->Canvas().SetClipRect(canvas::Rect(40, 30, 250, 170));
        }
        // The fixed seed gives the clipped and the whole run the same positions.
        rtl::SetRandSeed(180);
        for (int i = 0; i < 900; ++i) {
            const tkind& k = kinds[size_t(i) % std::size(kinds)];
            // Positions start at -20 and the widest shape is 15 pixels, so some shapes fall wholly
            // outside the bitmap and others are cut by its edges.
            const int x = rtl::Random(330) - 20, y = rtl::Random(230) - 20;
            for (canvas::tbitmap* b : {&drawn, &written}) {
                b->Canvas().Pen = k.pen;
                b->Canvas().Brush = k.brush;
            }
            drawn.Canvas().Ellipse(x, y, x + k.w, y + k.h);
            // The writer is made after the pen and brush are set, and draws two shapes of one
            // kind, the second shifted by (3, 1).
            tdotwriter writer(written.Canvas());
            writer.Ellipse(x, y, x + k.w, y + k.h);
            writer.Ellipse(x + 3, y + 1, x + 3 + k.w, y + 1 + k.h);
            drawn.Canvas().Ellipse(x + 3, y + 1, x + 3 + k.w, y + 1 + k.h);
        }
        EXPECT_TRUE(drawn.Image() == written.Image()) << (clipped ? "clipped" : "whole");
    }
}

}  // namespace
}  // namespace stats
