/*
 * Lays out and draws a balloon window whose tail touches a given screen point. ShowAt and
 * ShowPointingAt turn their target into screen coordinates, and Place does the rest: it measures
 * the text, picks the side, sets body_, tailX_ and tailUp_, and gives the window its size and
 * mask. Shape rebuilds the outline from those fields, and Paint draws it for both the screen and
 * Picture. The setters store a value and at most repaint; size and mask are worked out only in
 * Place, when the balloon is next shown.
 */
#include "platform/widgets/balloonhint.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>

namespace widgets {

namespace {
constexpr int kPadding = 8;
constexpr int kTail = 18;
constexpr int kBorder = 2;
}  // namespace

TBalloonHint::TBalloonHint(QWidget* owner) : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The window that has the keyboard focus keeps it when a balloon appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("TBalloonHint"));
}

void TBalloonHint::SetText(const QString& text)
{
    text_ = text;
    update();
}

void TBalloonHint::SetElliptic(bool on)
{
    elliptic_ = on;
    update();
}

void TBalloonHint::SetBorderColor(const QColor& c)
{
    border_ = c;
    update();
}

void TBalloonHint::SetMaxTextWidth(int w) { maxTextWidth_ = std::max(40, w); }

QRect TBalloonHint::TextRect() const
{
    QFontMetrics fm(font());
    // The height of 10000 is just room to grow, so the width alone decides where lines break.
    // Place and Paint both use this rectangle, which keeps the body and the drawn text in step.
    return fm.boundingRect(QRect(0, 0, maxTextWidth_, 10000), Qt::TextWordWrap | Qt::AlignLeft, text_);
}

void TBalloonHint::ShowAt(const QPoint& clientPoint)
{
    QWidget* owner = parentWidget();
    Place(owner ? owner->mapToGlobal(clientPoint) : clientPoint);
}

void TBalloonHint::ShowPointingAt(QWidget* control)
{
    if (!control)
        return;
    Place(control->mapToGlobal(control->rect().center()));
}

bool TBalloonHint::eventFilter(QObject* watched, QEvent* e)
{
    // A modal window over the owner's window: the balloon would cover its buttons until it closes.
    if (e->type() == QEvent::WindowBlocked && isVisible()) hide();
    return QWidget::eventFilter(watched, e);
}

void TBalloonHint::Place(const QPoint& globalTip)
{
    // Done at each showing, as the owner may sit in another window by then. Qt does not double a
    // filter that is installed again on the same object.
    if (QWidget* owner = parentWidget()) owner->window()->installEventFilter(this);
    tip_ = globalTip;
    QRect text = TextRect();
    int w = text.width() + 2 * kPadding, h = text.height() + 2 * kPadding;
    if (elliptic_) {
        // An ellipse holds its inscribed rectangle at 1/sqrt(2) of its axes.
        w = int(w * 1.45) + kPadding;
        h = int(h * 1.45) + kPadding;
    }
    const int width = w + 2 * kBorder, height = h + kTail + 2 * kBorder;
    // Stands in for the screen when the point lies on none.
    QRect screen(0, 0, 1 << 14, 1 << 14);
    if (QScreen* s = QGuiApplication::screenAt(globalTip))
        screen = s->availableGeometry();
    // Above and to the right of the point (or below and to the left or right), unless the screen's
    // edge is in the way.
    tailUp_ = belowLeft_ || belowRight_ ? globalTip.y() + height <= screen.bottom() : globalTip.y() - height < screen.top();
    int left = globalTip.x() - (belowLeft_ ? width * 3 / 4 : width / 4);
    // The inner max keeps the bounds in order when the balloon is wider than the screen;
    // std::clamp is undefined with the upper bound below the lower one.
    left = std::clamp(left, screen.left(), std::max(screen.left(), screen.right() - width));
    // The + 1 puts the window's last pixel row, where Shape has the tip, exactly on the point.
    const int top = tailUp_ ? globalTip.y() : globalTip.y() - height + 1;
    body_ = QRect(kBorder, tailUp_ ? kTail + kBorder : kBorder, w, h);
    // Taken from the clamped left, so the tail still aims at the point after the screen's edge has
    // pushed the balloon aside.
    tailX_ = std::clamp(globalTip.x() - left, kBorder + 4, width - kBorder - 4);
    // Must come before the mask is built: Shape reads width() and height() as well as the fields
    // set above.
    setGeometry(left, top, width, height);
    // Without a compositing window manager the transparent corners would show black: the
    // window itself takes the balloon's shape, its border included.
    QPainterPathStroker border;
    border.setWidth(kBorder + 1);
    const QPainterPath outline = Shape().united(border.createStroke(Shape()));
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
    show();
    raise();
    update();
}

QPainterPath TBalloonHint::Shape() const
{
    QPainterPath body;
    if (elliptic_)
        body.addEllipse(QRectF(body_));
    else
        body.addRoundedRect(QRectF(body_), 10, 10);
    // The tail: a triangle from the body's edge to the point.
    const int base = std::clamp(tailX_ + (tailX_ < width() / 2 ? 14 : -14), body_.left() + 12, body_.right() - 12);
    // The foot lies inside the body so that the two shapes merge without a gap. An ellipse curves
    // away from its box, so there it goes a sixth of the height deeper.
    const int edge = tailUp_ ? body_.top() + (elliptic_ ? body_.height() / 6 : 2)
                             : body_.bottom() - (elliptic_ ? body_.height() / 6 : 2);
    const QPointF tip(tailX_, tailUp_ ? 0 : height() - 1);
    QPainterPath tail;
    tail.moveTo(base - 8, edge);
    tail.lineTo(tip);
    tail.lineTo(base + 8, edge);
    tail.closeSubpath();
    return body.united(tail);
}

void TBalloonHint::Paint(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = Shape();
    p.setPen(QPen(border_, kBorder));
    p.setBrush(QColor(255, 255, 225));
    p.drawPath(shape);
    QRect text = TextRect();
    text.moveCenter(body_.center());
    p.setPen(Qt::black);
    p.drawText(text, Qt::TextWordWrap | Qt::AlignLeft, text_);
}

void TBalloonHint::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Paint(p);
}

QImage TBalloonHint::Picture()
{
    QImage img(size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // A painter on an image does not take the widget's font by itself, and TextRect measures with
    // that font.
    p.setFont(font());
    Paint(p);
    return img;
}

void TBalloonHint::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    hide();
    emit Closed();
}

}  // namespace widgets
