// The die faces drawn in code: the pips of each value on the lattice, at small and large sizes,
// in the three sets, and the corners left in the background.
#include "stats/draw/dieface.h"

#include <gtest/gtest.h>

#include "testsupport/guiapp.h"

namespace stats {
namespace {

using namespace canvas;

TEST(DieFace, EveryValueShowsItsPipsInEverySetAndSize) {
    struct tset {
        tdieset set;
        TColor face, pip;
    };
    const tset sets[] = {{tdieset::White, clWhite, clBlack},
                         {tdieset::Black, RGB(24, 24, 24), clWhite},
                         {tdieset::Green, RGB(0, 140, 60), clWhite}};
    for (int size : {16, 32, 90})
        for (const tset& s : sets)
            for (int value = 1; value <= 6; ++value) {
                tbitmap b(QImage(DieFacePicture(value, s.set, size)));
                ASSERT_EQ(b.Width(), size);
                int pips[6][2];
                ASSERT_EQ(DiePips(value, pips), value);
                // Each lattice point: a pip where the value has one, the face elsewhere.
                for (int col = 0; col < 3; ++col)
                    for (int row = 0; row < 3; ++row) {
                        bool has = false;
                        for (int i = 0; i < value; ++i) has |= pips[i][0] == col && pips[i][1] == row;
                        const TColor c = b.Canvas().Pixel(size / 4 + col * size / 4, size / 4 + row * size / 4);
                        EXPECT_EQ(c, has ? s.pip : s.face) << size << " " << value << " " << col << row;
                    }
                EXPECT_EQ(b.Canvas().Pixel(0, 0), ColorToRGB(clBtnFace)) << "a rounded corner";
            }
    int pips[6][2];
    EXPECT_EQ(DiePips(0, pips), 0);
    EXPECT_EQ(DiePips(7, pips), 0);
}

}  // namespace
}  // namespace stats
