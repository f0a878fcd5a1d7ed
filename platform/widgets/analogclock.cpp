/*
 * Paints an analogue clock into an image and shows that image as a control. DrawAnalogClock does
 * the drawing from plain values, so it also serves images that belong to no control. In
 * TAnalogClock the setters and the timer only ask for a repaint; paintEvent then has Picture build
 * a fresh image and copies it to the screen. The running time is read inside Picture, so each
 * repaint shows the time of that moment and a late tick costs no accuracy.
 */
#include "platform/widgets/analogclock.h"

#include <cmath>
#include <numbers>

#include <QPainter>
#include <QTimer>

#include "platform/canvas/canvas.h"
#include "platform/canvas/screenpainter.h"

namespace widgets {

void DrawAnalogClock(QImage& image, const QRect& area, uint32_t face, uint32_t hour, uint32_t minute, uint32_t second,
                     const QTime& time)
{
    canvas::tcanvas c(image);
    // Leaves 8 pixels free on each side of the shorter dimension: an area of 100 by 80 gives size
    // 64 and radius 32. Below size 8 nothing is drawn.
    const int size = std::min(area.width(), area.height()) - 16;
    if (size < 8) return;
    const int cx = area.center().x(), cy = area.center().y();
    const int r = size / 2;
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 2;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::TColor(face);
    c.Ellipse(cx - r, cy - r, cx + r, cy + r);
    c.Pen.Width = 1;
    for (int i = 0; i < 12; ++i) {
        // The angle runs clockwise from twelve, hence sine for x and minus cosine for y, which
        // grows downwards: i = 3 gives a quarter turn, the mark right of the centre.
        const double a = i * std::numbers::pi / 6;
        const int inner = i % 3 == 0 ? r - 10 : r - 6;
        c.MoveTo(cx + int(std::lround(std::sin(a) * inner)), cy - int(std::lround(std::cos(a) * inner)));
        c.LineTo(cx + int(std::lround(std::sin(a) * (r - 2))), cy - int(std::lround(std::cos(a) * (r - 2))));
    }
    auto hand = [&](double turns, int length, int width, uint32_t colour) {
        const double a = turns * 2 * std::numbers::pi;
        c.Pen.Color = canvas::TColor(colour);
        c.Pen.Width = width;
        c.MoveTo(cx, cy);
        c.LineTo(cx + int(std::lround(std::sin(a) * length)), cy - int(std::lround(std::cos(a) * length)));
    };
    // Each hand takes in the fraction of the smaller unit, so it creeps between marks: 15:30:00
    // gives m = 30 and h = 3.5.
    const double s = time.second(), m = time.minute() + s / 60, h = (time.hour() % 12) + m / 60;
    hand(h / 12, r * 5 / 10, 4, hour);
    hand(m / 60, r * 8 / 10, 3, minute);
    hand(s / 60, r * 9 / 10, 1, second);
    c.Flush();
}

TAnalogClock::TAnalogClock(QWidget* parent) : QWidget(parent), tick_(new QTimer(this))
{
    tick_->setInterval(1000);
    connect(tick_, &QTimer::timeout, this, [this] { update(); });
    tick_->start();
}

void TAnalogClock::SetFaceColour(uint32_t colour)
{
    face_ = colour;
    update();
}

void TAnalogClock::SetHandColours(uint32_t hour, uint32_t minute, uint32_t second)
{
    hour_ = hour;
    minute_ = minute;
    second_ = second;
    update();
}

void TAnalogClock::SetFixedTime(const QTime& time)
{
    fixed_ = time;
    // An invalid time is the way back to the running clock; fixed_ also starts out invalid.
    if (time.isValid())
        tick_->stop();
    else
        tick_->start();
    update();
}

QImage TAnalogClock::Picture() const
{
    // At least one pixel each way, as an image of no size is null and cannot be painted on.
    QImage image(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    image.fill(canvas::ToQColor(canvas::TColor(face_)));
    DrawAnalogClock(image, image.rect(), face_, hour_, minute_, second_, fixed_.isValid() ? fixed_ : QTime::currentTime());
    return image;
}

void TAnalogClock::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, Picture());
}

}  // namespace widgets
