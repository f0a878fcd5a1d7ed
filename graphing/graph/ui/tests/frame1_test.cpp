// The slider frame widget offscreen: its edit, buttons, speed bar, run timer and scale mouse,
// driven through the controls' object names.
#include "graphing/graph/ui/frame1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "testsupport/qtapp.h"

namespace frame1_test {

using namespace graphing;

// Each test gets its own shown frame, and SetUp connects to Edit1Change so that heard_ collects
// the edit's texts in order. The tests set values through the frame or its child controls, then
// compare the frame's value, the edit's text and the last text heard.
class SliderFrameWidget : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame_.resize(666 + 332, 40);  // a scale of about 600 pixels
        frame_.show();
        QApplication::processEvents();
        // Connected only after the frame is shown, so heard_ holds just the texts that a test
        // itself causes.
        QObject::connect(&frame_, &TFrame1::Edit1Change, [this](TFrame1* f) {
            ASSERT_EQ(f, &frame_);
            heard_.push_back(f->Edit1->text());
        });
    }
    template <class T>
    T* Child(const char* name)
    {
        T* c = frame_.findChild<T*>(QString::fromLatin1(name));
        // ASSERT_NE would need a void function, so a wrong name is reported here by name and the
        // null pointer is still returned.
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void Mouse(QEvent::Type type, int x, int y, Qt::MouseButtons buttons)
    {
        QWidget* box = Child<QWidget>("PaintBox1");
        const QPointF at(x, y);
        // Qt gives a move no causing button; the buttons held down go in the next argument, which
        // is how a drag differs from a hover.
        QMouseEvent e(type, at, box->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    }

    TFrame1 frame_;
    std::vector<QString> heard_;
};

TEST_F(SliderFrameWidget, SetParameterShowsTheValueAndTellsTheOwner)
{
    // The arguments are the value, the upper end and the lower end. 1.2345 is shown with two
    // decimals, and Value() gives the rounded 1.23 too.
    frame_.SetParameter(true, 1.2345L, 5, -5);
    EXPECT_EQ(Child<QLineEdit>("Edit1")->text(), QStringLiteral(" 1.23"));
    EXPECT_EQ(frame_.Value(), 1.23L);
    ASSERT_FALSE(heard_.empty());
    EXPECT_EQ(heard_.back(), QStringLiteral(" 1.23"));
    // The hints of the frame's own design.
    EXPECT_EQ(Child<QToolButton>("SpeedButton2")->toolTip(), QStringLiteral("Origineel"));
    EXPECT_EQ(Child<QToolButton>("SpeedButton1")->toolTip(), QStringLiteral("Automaat"));
    EXPECT_EQ(Child<QSlider>("TrackBar1")->toolTip(), QStringLiteral("Snelheid"));

    // A typed text is the owner's to take.
    Child<QLineEdit>("Edit1")->setText(QStringLiteral("4"));
    EXPECT_EQ(heard_.back(), QStringLiteral("4"));
    EXPECT_TRUE(frame_.TakeEditValue());
    EXPECT_EQ(frame_.Value(), 4);
    Child<QLineEdit>("Edit1")->setText(QStringLiteral("four"));
    // A text that is no number is refused and the value taken before, 4, stays.
    EXPECT_FALSE(frame_.TakeEditValue());
    EXPECT_EQ(frame_.Value(), 4);
}

TEST_F(SliderFrameWidget, RunButtonSpeedBarAndResetDriveTheTimer)
{
    frame_.SetParameter(true, -5, 5, -5);
    auto* timer = Child<QTimer>("Timer1");
    auto* bar = Child<QSlider>("TrackBar1");
    EXPECT_EQ(bar->value(), 3);
    EXPECT_EQ(timer->interval(), 50);
    bar->setValue(7);
    EXPECT_EQ(timer->interval(), 10);
    EXPECT_EQ(frame_.Model().stepsperrange, 40);

    Child<QToolButton>("SpeedButton1")->click();
    EXPECT_TRUE(timer->isActive());
    // The ticks are called directly, so the result does not hang on the clock: 40 steps over a
    // range of 10 are 0.25 each, from -5 up to 5.
    for (int i = 0; i < 40; ++i) frame_.Timer1Timer();
    EXPECT_EQ(frame_.Value(), 5);
    EXPECT_EQ(Child<QLineEdit>("Edit1")->text(), QStringLiteral(" 5.00"));
    Child<QToolButton>("SpeedButton1")->click();
    EXPECT_FALSE(timer->isActive());

    // Reset goes back to the -5 given to SetParameter.
    Child<QToolButton>("SpeedButton2")->click();
    EXPECT_EQ(frame_.Value(), -5);
    EXPECT_EQ(heard_.back(), QStringLiteral(" -5.00"));
}

TEST_F(SliderFrameWidget, TheMouseDragsTheThumbAndEndsARun)
{
    frame_.SetParameter(true, 0, 5, -5);
    const int w = frame_.PaintBox1->width();
    ASSERT_GT(w, 300);
    // A copy with its own pixels, so that later drawing cannot change the picture compared at the
    // end.
    const QImage before = frame_.PaintBox1->Screen().copy();
    Child<QToolButton>("SpeedButton1")->click();
    const int b = frame_.Model().baseline;
    // Value 0 lies halfway between -5 and 5, so the thumb stands at the middle of the box.
    const int x = w / 2;
    Mouse(QEvent::MouseMove, x, b - 3, Qt::NoButton);
    EXPECT_EQ(frame_.PaintBox1->cursor().shape(), Qt::PointingHandCursor);
    Mouse(QEvent::MouseButtonPress, x, b - 3, Qt::LeftButton);
    EXPECT_FALSE(Child<QTimer>("Timer1")->isActive());
    EXPECT_FALSE(Child<QToolButton>("SpeedButton1")->isChecked());
    Mouse(QEvent::MouseMove, w * 3 / 4, b, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, w * 3 / 4, b, Qt::NoButton);
    // Three quarters along the scale is -5 + 0.75 * 10 = 2.5; one pixel of some 600 is about
    // 0.017, inside the tolerance.
    EXPECT_NEAR(double(frame_.Value()), 2.5, 0.02);
    EXPECT_FALSE(heard_.back().startsWith(QLatin1Char(' '))) << "a drag writes no leading blank";
    EXPECT_NE(frame_.PaintBox1->Screen(), before);
    // The lower third asks for the stretch and grab cursors.
    Mouse(QEvent::MouseMove, 5, 2 * b + 4, Qt::NoButton);
    EXPECT_EQ(frame_.PaintBox1->cursor().shape(), Qt::BitmapCursor);
}

}  // namespace frame1_test
