// The background picture comes from the program's resources, decoded once.
#include "stats/draw/backgroundpicture.h"

#include <gtest/gtest.h>

#include "testsupport/guiapp.h"

TEST(BackgroundPicture, IsOurGradientDecodedOnce)
{
    const QImage& p = stats::BackgroundPicture();
    EXPECT_EQ(p.width(), 640);
    EXPECT_EQ(p.height(), 480);
    EXPECT_EQ(&stats::BackgroundPicture(), &p);
    // Light at the top, bluer at the bottom.
    const QColor top = p.pixelColor(320, 2), bottom = p.pixelColor(320, 477);
    EXPECT_GT(top.red(), 230);
    EXPECT_GT(bottom.blue(), bottom.red());
}
