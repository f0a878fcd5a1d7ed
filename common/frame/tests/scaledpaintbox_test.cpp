// The module windows' paint boxes on a screen scaled to 150 %: a picture's one-pixel lines all
// show equally wide, and a part repainted (a mark, a ball that moves) meets the rest of the
// picture without a seam.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <algorithm>
#include <vector>

#include "common/frame/overlaypaintbox.h"
#include "common/frame/picturebox.h"
#include "platform/canvas/canvas.h"
#include "testsupport/pixels.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/screen.h"

namespace common {
namespace {

class PaintBoxesAt150 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::UseScaledScreen(1.5, 1920, 1080); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};

// A white picture with a black one-pixel line across it at every seventh row: 10.5 device rows
// apart, so the lines start on whole and on half device pixels in turn.
QImage Lines(int width, int height)
{
    QImage picture = canvas::NewCanvasImage(width, height);
    for (int y = 3; y < height; y += 7)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, 0xFF000000u);
    return picture;
}

// What `box` shows of `area` (its whole rectangle when empty), at the screen's device pixels.
QImage Shown(QWidget& box, const QRect& area = QRect())
{
    const QRect r = area.isEmpty() ? box.rect() : area;
    QImage shown((QSizeF(box.size()) * 1.5).toSize(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(1.5);
    shown.fill(Qt::red);
    box.render(&shown, r.topLeft(), QRegion(r));
    return shown;
}

TEST_F(PaintBoxesAt150, EveryOnePixelLineShowsEquallyWide)
{
    toverlaypaintbox overlay;
    tpicturebox picture(nullptr, "PaintBox1");
    for (QWidget* box : {static_cast<QWidget*>(&overlay), static_cast<QWidget*>(&picture)}) {
        box->resize(300, 200);
        box->show();
        ASSERT_EQ(box->devicePixelRatio(), 1.5);
    }
    overlay.DrawPicture(0, 0, Lines(300, 200));
    picture.SetPicture(Lines(300, 200));
    for (const auto& [box, name] : {std::pair<QWidget*, const char*>{&overlay, "overlay paint box"}, {&picture, "picture box"}}) {
        const std::vector<int> inks = testsupport::LineInk(Shown(*box), 150);
        ASSERT_EQ(inks.size(), 29u) << name;
        const auto [least, most] = std::minmax_element(inks.begin(), inks.end());
        EXPECT_LE(*most, *least * 1.2) << name << ": lines of one and of two device pixels";
    }
}

TEST_F(PaintBoxesAt150, APartRepaintedMeetsTheRestWithoutASeam)
{
    toverlaypaintbox box;
    box.resize(300, 200);
    box.show();
    box.DrawPicture(0, 0, Lines(300, 200));
    const QImage whole = Shown(box);
    // Parts whose edges fall on odd and even pixels, through the lines and beside them.
    for (const QRect part : {QRect(41, 3, 77, 45), QRect(10, 10, 100, 100), QRect(151, 95, 33, 9)}) {
        const QImage shown = Shown(box, part);
        const QRect device(QPoint(int(std::ceil(part.left() * 1.5)), int(std::ceil(part.top() * 1.5))),
                           QPoint(int(std::floor((part.right() + 1) * 1.5)) - 1, int(std::floor((part.bottom() + 1) * 1.5)) - 1));
        int different = 0;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x) different += shown.pixel(x, y) != whole.pixel(x, y);
        EXPECT_EQ(different, 0) << part.x() << "," << part.y() << " " << part.width() << "x" << part.height();
    }
}

}  // namespace
}  // namespace common
