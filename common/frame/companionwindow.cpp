/*
 * Places a tool window beside its owner at the first showing and reports once per showing when it
 * closes. ShowBesideOwner takes its place from PlaceBesideOwner; later showings leave the window
 * where it is. The show and hide events keep open_, which decides whether a hide counts as a
 * closing.
 */
#include "common/frame/companionwindow.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

namespace common {

tcompanionwindow::tcompanionwindow(QWidget* owner, tcompanionplace place)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint), owner_(owner), place_(place)
{
    setModal(false);
}

void tcompanionwindow::SetPlace(tcompanionplace place, QPoint offset)
{
    place_ = place;
    offset_ = offset;
}

QPoint tcompanionwindow::PlaceBesideOwner() const
{
    const QSize own = frameGeometry().size().expandedTo(size());
    if (!owner_)
        return pos();
    QWidget* top = owner_->window();
    const QRect o = top->frameGeometry();
    QPoint p;
    switch (place_) {
        // QRect::right() is the last pixel inside: an owner at 100 with width 200 ends at 299, and
        // the companion starts at 300.
        case tcompanionplace::RightOfOwner: p = QPoint(o.right() + 1, o.top()); break;
        case tcompanionplace::LeftOfOwner: p = QPoint(o.left() - own.width(), o.top()); break;
        case tcompanionplace::BelowOwner: p = QPoint(o.left(), o.bottom() + 1); break;
        case tcompanionplace::CentredOnOwner:
            p = o.center() - QPoint(own.width() / 2, own.height() / 2);
            break;
    }
    p += offset_;
    // A maximised owner leaves no room beside it: the companion then overlaps its edge.
    QScreen* screen = top->screen() ? top->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect s = screen->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower, which std::clamp
        // requires; a window wider than the screen starts at its left edge.
        p.setX(std::clamp(p.x(), s.left(), std::max(s.left(), s.right() + 1 - own.width())));
        p.setY(std::clamp(p.y(), s.top(), std::max(s.top(), s.bottom() + 1 - own.height())));
    }
    return p;
}

void tcompanionwindow::ShowBesideOwner()
{
    if (!placed_) {
        move(PlaceBesideOwner());
        placed_ = true;
    }
    show();
    raise();
}

void tcompanionwindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        open_ = true;
}

void tcompanionwindow::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // close(), the close box, Escape and done() all end in one hide; minimising the owner hides
    // it spontaneously, which is no closing.
    if (e->spontaneous() || !open_)
        return;
    // Cleared before the signal, so a slot that hides the window again causes no second Closed.
    open_ = false;
    emit Closed();
}

}  // namespace common
