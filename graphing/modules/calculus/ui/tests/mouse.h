// Presses, drags and clicks sent to a paint box, as the windows' tests drive them.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace graphing::testmouse {

inline void Mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons buttons)
{
    // In Qt a move names no button as its cause; the ones held go in buttons.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    // Delivered before returning, so the event can live on the stack and callers can check results
    // at once.
    QApplication::sendEvent(w, &e);
}

inline void Drag(QWidget* w, QPoint from, QPoint to)
{
    Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // From (10, 10) to (20, 30) this stops at (15, 20), so the widget sees movement before the end
    // point.
    Mouse(w, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

inline void Click(QWidget* w, QPoint p)
{
    Mouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
    // The buttons still down after the event: none once the left is released.
    Mouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
}

}  // namespace graphing::testmouse
