// Pictures drawn by code on a screen scaled to 200 %: drawn at the screen's device pixels in the
// picture's own coordinates, so a line lands where it lands at 100 %, only finer.
#include "platform/widgets/drawnicon.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "testsupport/qtapp.h"
#include "testsupport/ui/screen.h"

using namespace widgets;

namespace {

class ScaledDrawnPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::UseScaledScreen(2, 2560, 1440); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};

// A red square from (4, 4) to (12, 12) on a 16 x 16 picture.
void Square(QPainter& p) { p.fillRect(QRect(4, 4, 8, 8), Qt::red); }

TEST_F(ScaledDrawnPictures, PixmapAtTheScreensRatioWithTheDrawingInItsOwnPixels) {
    const QPixmap pm = DrawnPixmap(QSize(16, 16), &Square, Qt::white);
    ASSERT_EQ(pm.devicePixelRatio(), 2.0);
    ASSERT_EQ(pm.size(), QSize(32, 32));
    EXPECT_EQ(pm.deviceIndependentSize(), QSizeF(16, 16));
    const QImage img = pm.toImage();
    // Device pixels 8 .. 23 are red, 7 and 24 are the white ground.
    for (const auto& [x, red] : {std::pair{7, false}, {8, true}, {23, true}, {24, false}})
        EXPECT_EQ(img.pixelColor(x, 16) == QColor(Qt::red), red) << x;
}

TEST_F(ScaledDrawnPictures, IconHoldsSharpPicturesForUnscaledAndScaledScreens) {
    const QIcon icon = DrawnIcon(QSize(16, 16), &Square);
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pm = icon.pixmap(QSize(16, 16), ratio);
        EXPECT_EQ(pm.size(), (QSizeF(16, 16) * ratio).toSize()) << ratio;
    }
    // The ground stays transparent around the square.
    const QImage img = icon.pixmap(QSize(16, 16), 2.0).toImage();
    EXPECT_EQ(img.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(img.pixelColor(16, 16), QColor(Qt::red));
}

}  // namespace
