/*
 * Keeps one reusable line edit that is opened over a picture and closed by Enter, Escape or loss
 * of focus. The flag open_ ties these paths together: ShowAt sets it, and whichever close comes
 * first clears it, so that one opening ends in one signal.
 */
#include "platform/widgets/pictureedit.h"

#include <QKeyEvent>

namespace widgets {

TPictureLineEdit::TPictureLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // An explicit hide keeps the editor from appearing together with its parent before ShowAt is
    // called.
    hide();
}

void TPictureLineEdit::ShowAt(QPoint at, int width, const QString& text, const QFont* font, QColor colour)
{
    if (font)
        setFont(*font);
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
    setText(text);
    shown_ = text;
    const int h = sizeHint().height();
    setGeometry(at.x(), at.y(), std::max(width, 20), h);
    open_ = true;
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void TPictureLineEdit::Commit(bool byenter)
{
    if (!open_)
        return;
    // Closed before the signal: a handler that hides or moves the focus must not commit again.
    open_ = false;
    const QString t = text();
    hide();
    emit Committed(t, byenter, t != shown_);
}

void TPictureLineEdit::Cancel()
{
    if (!open_)
        return;
    // On this path Escape emits Committed with byenter false, and Cancelled is not emitted.
    if (commitalways_) {
        Commit(false);
        return;
    }
    open_ = false;
    hide();
    emit Cancelled();
}

void TPictureLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Commit(true);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        Cancel();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TPictureLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (open_ && isVisible())
        Commit(false);
}

}  // namespace widgets
