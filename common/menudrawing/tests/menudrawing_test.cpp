#include "common/menudrawing/menudrawing.h"

#include <gtest/gtest.h>

#include "testsupport/guiapp.h"

namespace {

using canvas::TPoint;

TEST(MenuDrawing, RoundedPathStaysOnTheCornersBoxAndRoundsEachCorner)
{
    const std::vector<TPoint> corners = {{0, 0}, {200, 0}, {200, 100}, {0, 100}};
    const std::vector<TPoint> path = common::RoundedPath(corners, 42);
    ASSERT_EQ(path.size(), 4u * 9u);
    for (const TPoint& p : path) {
        EXPECT_GE(p.X, 0);
        EXPECT_LE(p.X, 200);
        EXPECT_GE(p.Y, 0);
        EXPECT_LE(p.Y, 100);
    }
    // The corner itself is cut: its arc starts 42 pixels before it and ends 42 after it.
    EXPECT_EQ(path[9].X, 200 - 42);
    EXPECT_EQ(path[9].Y, 0);
    EXPECT_EQ(path[17].X, 200);
    EXPECT_EQ(path[17].Y, 42);
    // A short edge halves the radius.
    const std::vector<TPoint> narrow = common::RoundedPath({{0, 0}, {20, 0}, {20, 100}, {0, 100}}, 42);
    EXPECT_EQ(narrow[9].X, 10);
}

TEST(MenuDrawing, GlyphsAreDrawnAndOthersAreNull)
{
    for (const char* name : {"INFO", "VRAG", "STARTEN"}) {
        const QImage img = common::MenuButtonGlyph(name);
        ASSERT_EQ(img.size(), QSize(22, 22)) << name;
        EXPECT_NE(img.pixel(11, 4), img.pixel(0, 0)) << name;  // the disc is there
    }
    EXPECT_NE(common::MenuButtonGlyph("INFO"), common::MenuButtonGlyph("VRAG"));
    EXPECT_TRUE(common::MenuButtonGlyph("STOPPEN").isNull());
}

}  // namespace
