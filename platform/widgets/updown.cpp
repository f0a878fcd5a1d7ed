/*
 * Paints the two arrows and turns mouse presses into steps of the position. A left press picks the
 * arrow under the mouse, marks it as held and goes through Press, which a caller may also use
 * directly. Painting and hit testing both take their areas from ButtonRect, so the two cannot
 * drift apart. Each change of the position is clamped to the range, but only Press calls OnClick.
 */
#include "platform/widgets/updown.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>
#include <algorithm>

namespace widgets {

TUpDown::TUpDown(QWidget* parent, Qt::Orientation orientation) : QWidget(parent), orientation_(orientation) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(sizeHint());
}

QSize TUpDown::sizeHint() const { return orientation_ == Qt::Horizontal ? QSize(34, 17) : QSize(17, 34); }

void TUpDown::SetOrientation(Qt::Orientation orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
    // Swaps the present sides instead of returning to sizeHint, so a size the owner chose is kept,
    // only turned.
    resize(height(), width());
    updateGeometry();
    update();
}

// The bounds may come in either order: (5, -5) gives -5 to 5. std::clamp needs the lower one
// first. A position outside the new range moves to its nearest end without a call of OnClick.
void TUpDown::SetRange(int min, int max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
}

void TUpDown::SetPosition(int position) { position_ = std::clamp(position, min_, max_); }

bool TUpDown::Press(TUDBtnType button) {
    const int was = position_;
    // Reckoned in 64 bits, so that a step near the ends of int cannot overflow before the clamp.
    // With position 98, increment 5 and maximum 100 the step ends at 100 and still counts as a
    // move; the next one returns false.
    const long long next = button == btNext ? (long long)position_ + increment_ : (long long)position_ - increment_;
    position_ = int(std::clamp<long long>(next, min_, max_));
    if (position_ == was) return false;
    // The position is already the new one here, so the handler can read it from the sender.
    if (OnClick) OnClick(this, button);
    return true;
}

QRect TUpDown::ButtonRect(TUDBtnType button) const {
    if (orientation_ == Qt::Horizontal) {
        // With an odd width the right button gets the spare pixel: 35 splits into 17 and 18.
        const int half = width() / 2;
        return button == btPrev ? QRect(0, 0, half, height()) : QRect(half, 0, width() - half, height());
    }
    const int half = height() / 2;
    return button == btNext ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
}

// A point in neither button counts as btPrev.
TUDBtnType TUpDown::ButtonAt(QPoint p) const { return ButtonRect(btNext).contains(p) ? btNext : btPrev; }

void TUpDown::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (TUDBtnType b : {btPrev, btNext}) {
        const QRect r = ButtonRect(b);
        QStyleOptionButton o;
        o.initFrom(this);
        o.rect = r;
        o.state |= pressed_ == int(b) ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &o, &p, this);
        // The arrow: a small filled triangle in the middle of its button.
        const QPoint c = r.center();
        // A quarter of the button's shorter side, but at least 2, so a tiny button still has an
        // arrow: a 17 by 17 button gives 4.
        const int s = std::max(2, std::min(r.width(), r.height()) / 4);
        QPolygon tri;
        if (orientation_ == Qt::Horizontal) {
            if (b == btPrev)
                tri << QPoint(c.x() - s / 2, c.y()) << QPoint(c.x() + s / 2, c.y() - s) << QPoint(c.x() + s / 2, c.y() + s);
            else
                tri << QPoint(c.x() + s / 2, c.y()) << QPoint(c.x() - s / 2, c.y() - s) << QPoint(c.x() - s / 2, c.y() + s);
        } else {
            if (b == btNext)
                tri << QPoint(c.x(), c.y() - s / 2) << QPoint(c.x() - s, c.y() + s / 2) << QPoint(c.x() + s, c.y() + s / 2);
            else
                tri << QPoint(c.x(), c.y() + s / 2) << QPoint(c.x() - s, c.y() - s / 2) << QPoint(c.x() + s, c.y() - s / 2);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Mid));
        p.drawPolygon(tri);
    }
}

void TUpDown::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Holds the enum's number; btNext is 0, which is why -1 and not 0 stands for none.
    pressed_ = int(ButtonAt(e->position().toPoint()));
    update();
    Press(TUDBtnType(pressed_));
}

void TUpDown::mouseReleaseEvent(QMouseEvent*) {
    pressed_ = -1;
    update();
}

}  // namespace widgets
