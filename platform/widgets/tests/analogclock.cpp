// The analogue clock: its face colour, its three hands in their own colours, shown at a fixed time.
#include "platform/widgets/analogclock.h"

#include <gtest/gtest.h>

#include "testsupport/qtapp.h"

using namespace widgets;

namespace {

int Count(const QImage& img, QColor want)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == want;
    return n;
}

TEST(AnalogClock, FaceAndHandsInTheirColours)
{
    TAnalogClock clock;
    clock.resize(150, 129);
    clock.SetFaceColour(0x00ffff);                       // yellow (0x00BBGGRR)
    clock.SetHandColours(0x0000ff, 0x00ff00, 0xff0000);  // red, green, blue
    clock.SetFixedTime(QTime(3, 0, 30));
    const QImage img = clock.Picture();
    EXPECT_EQ(img.pixelColor(50, 40), QColor(Qt::yellow));
    // At 3:00:30 the hour hand points right, the minute hand up, the second hand down.
    EXPECT_GT(Count(img.copy(80, 60, 30, 10), QColor(Qt::red)), 10);
    EXPECT_GT(Count(img.copy(70, 25, 10, 30), QColor(Qt::green)), 10);
    EXPECT_GT(Count(img.copy(70, 70, 10, 40), QColor(Qt::blue)), 10);
}

}  // namespace
