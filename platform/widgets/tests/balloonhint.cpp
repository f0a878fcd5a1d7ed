// The balloon hint, the turned label and the mark pictures: what they draw and how the balloon
// shows, points and closes.
#include "platform/widgets/balloonhint.h"

#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/widgets/markpictures.h"
#include "platform/widgets/rotatedlabel.h"
#include "testsupport/qtapp.h"

using namespace widgets;

namespace {

// The widgets are shown or rendered and then judged by geometry, signals and counts of pixels near
// a wanted colour, so small differences in smoothing and fonts do not matter. The balloon tests
// share a fixture with a visible owner window and one button. They place balloons with ShowAt, in
// the owner's coordinates, or with ShowPointingAt on the button, and compare TipPosition with
// global window edges. The label and the mark pictures need no owner and are read straight from
// their images.
int CountNear(const QImage& img, QColor want, int tolerance = 40)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Mostly transparent pixels do not count, whatever their colour. The bound is strict:
            // with a tolerance of 40 and a wanted red of 255, a red of 216 still counts and 215
            // does not.
            if (c.alpha() > 200 && std::abs(c.red() - want.red()) < tolerance &&
                std::abs(c.green() - want.green()) < tolerance && std::abs(c.blue() - want.blue()) < tolerance)
                ++n;
        }
    return n;
}

struct BalloonFixture : ::testing::Test {
    QWidget owner;
    QPushButton* control = nullptr;
    void SetUp() override
    {
        // The owner is placed away from the screen's origin so that its own coordinates and global
        // ones differ.
        owner.setGeometry(100, 100, 600, 500);
        control = new QPushButton(QStringLiteral("grid"), &owner);
        control->setGeometry(400, 300, 80, 40);
        owner.show();
        // Runs the event loop briefly, so the owner's pending show events are handled before a
        // balloon is placed against it.
        QTest::qWait(1);
    }
};

TEST_F(BalloonFixture, PointsAtAClientPointOrAControl)
{
    TBalloonHint atPoint(&owner);
    atPoint.SetText(QStringLiteral("A text long enough to wrap over more than one line of the balloon."));
    atPoint.SetElliptic(true);
    atPoint.ShowAt(QPoint(350, 350));
    EXPECT_TRUE(atPoint.isVisible());
    EXPECT_EQ(atPoint.TipPosition(), owner.mapToGlobal(QPoint(350, 350)));
    // The tail's tip is the window's bottom or top edge at the point.
    const QRect g = atPoint.geometry();
    // QRect::bottom() is top + height - 1, so the tip lies on the window's last pixel row, not one
    // below it. Either edge passes, since this test leaves the side open.
    EXPECT_TRUE(g.bottom() == atPoint.TipPosition().y() || g.top() == atPoint.TipPosition().y()) << g.top() << " " << g.bottom();
    EXPECT_TRUE(g.left() <= atPoint.TipPosition().x() && atPoint.TipPosition().x() <= g.right());

    TBalloonHint atControl(&owner);
    atControl.SetText(QStringLiteral("The grid."));
    atControl.ShowPointingAt(control);
    // For the 80 x 40 button, rect().center() is (39, 19) in whole pixels, which is (439, 319) in
    // the owner.
    EXPECT_EQ(atControl.TipPosition(), control->mapToGlobal(control->rect().center()));
    EXPECT_TRUE(atPoint.isVisible() && atControl.isVisible()) << "several at once";
    EXPECT_GT(atPoint.width(), atControl.width());
}

TEST_F(BalloonFixture, BelowAndToTheLeftOrRightOfItsPointWhenAsked)
{
    struct Case {
        bool belowLeft, belowRight, below, right;
    };
    // Without a flag the balloon is expected above its point and to the right. Each flag moves it
    // below, and belowLeft also moves its centre to the left of the tip.
    for (const Case c : {Case{false, false, false, true}, Case{true, false, true, false}, Case{false, true, true, true}}) {
        TBalloonHint hint(&owner);
        hint.SetText(QStringLiteral("Beside the point, as asked."));
        hint.SetBelowLeft(c.belowLeft);
        hint.SetBelowRight(c.belowRight);
        hint.ShowAt(QPoint(350, 100));
        const QRect g = hint.geometry();
        const QPoint tip = hint.TipPosition();
        SCOPED_TRACE(testing::Message() << c.belowLeft << c.belowRight);
        EXPECT_EQ(c.below ? g.top() : g.bottom(), tip.y());
        EXPECT_EQ(g.center().x() > tip.x(), c.right);
    }
}

TEST_F(BalloonFixture, DrawsARedBorderAroundTheText)
{
    for (bool elliptic : {false, true}) {
        TBalloonHint b(&owner);
        b.SetText(QStringLiteral("Transition percentages close to the branches."));
        b.SetElliptic(elliptic);
        b.ShowAt(QPoint(50, 300));
        const QImage img = b.Picture();
        EXPECT_GT(CountNear(img, QColor(255, 0, 0)), 100) << elliptic;
        // Text strokes are thin and smoothed, so the tolerance is wider and the count lower than
        // for the border.
        EXPECT_GT(CountNear(img, QColor(0, 0, 0), 60), 20) << "the text";
        EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0) << "outside the balloon nothing is drawn";
        b.SetBorderColor(Qt::blue);
        // The picture is taken again, because img still holds the red border. A count of zero also
        // shows that nothing else in the balloon is near red.
        EXPECT_EQ(CountNear(b.Picture(), QColor(255, 0, 0)), 0);
    }
}

TEST_F(BalloonFixture, AClickClosesItAndTellsTheOwner)
{
    TBalloonHint a(&owner), b(&owner);
    a.SetText(QStringLiteral("a"));
    b.SetText(QStringLiteral("b"));
    a.ShowAt(QPoint(10, 300));
    b.ShowPointingAt(control);
    // This connection plays the owner that hides its other balloon when one is clicked. HideHint
    // must not emit Closed, or closedA would count 1.
    QObject::connect(&b, &TBalloonHint::Closed, &a, &TBalloonHint::HideHint);
    QSignalSpy closedA(&a, &TBalloonHint::Closed), closedB(&b, &TBalloonHint::Closed);
    QTest::mouseClick(&b, Qt::LeftButton, {}, b.rect().center());
    EXPECT_FALSE(b.isVisible());
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(closedB.count(), 1);
    EXPECT_EQ(closedA.count(), 0) << "hidden by the owner, not closed by the user";
}

TEST(RotatedLabel, TextRunsUpwards)
{
    TRotatedLabel label;
    label.SetText(QStringLiteral("Vertical variable"));
    const QSize hint = label.sizeHint();
    EXPECT_GT(hint.height(), 3 * hint.width());
    label.resize(hint);
    QImage img(hint, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without the white fill, leftovers could be taken for ink.
    img.fill(Qt::white);
    label.render(&img);
    // Ink spreads over most of the height and stays in the narrow width.
    int top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // If no dark pixel is found, top stays at the height and bottom at -1, so the difference is
    // negative and the check fails.
    EXPECT_GT(bottom - top, hint.height() * 2 / 3);
}

TEST(MarkPictures, GreenTickAndRedCross)
{
    const QImage& tick = TickPicture();
    const QImage& cross = CrossPicture();
    ASSERT_EQ(tick.size(), QSize(16, 16));
    ASSERT_EQ(cross.size(), QSize(16, 16));
    EXPECT_GT(CountNear(tick, QColor(0, 160, 0)), 15);
    EXPECT_EQ(CountNear(tick, QColor(220, 0, 0)), 0);
    EXPECT_GT(CountNear(cross, QColor(220, 0, 0)), 15);
    EXPECT_EQ(tick.pixelColor(15, 15).alpha(), 0);
    // The cross reaches all four corners; the tick's long stroke rises to the top right.
    for (QRect quarter : {QRect(0, 0, 8, 8), QRect(8, 0, 8, 8), QRect(0, 8, 8, 8), QRect(8, 8, 8, 8)})
        EXPECT_GT(CountNear(cross.copy(quarter), QColor(220, 0, 0)), 3) << quarter.x() << "," << quarter.y();
    EXPECT_GT(CountNear(tick.copy(QRect(8, 0, 8, 8)), QColor(0, 160, 0)), 3);
    // The area is 6 x 6, not a full quarter, so the tick's strokes may come near the middle
    // without failing this.
    EXPECT_EQ(CountNear(tick.copy(QRect(0, 0, 6, 6)), QColor(0, 160, 0)), 0);
}

}  // namespace
