// Types a text as a keyboard with the user's letters would: one key event with the character for
// each letter, so that letters outside ASCII (accents, other scripts, emoji), which QTest's
// keyClicks cannot send, reach the control the way typing does.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace testsupport {

inline void TypeText(QWidget* w, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A letter outside the basic plane is one key with both halves of its pair.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString letter = text.mid(i, n);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, letter);
        QApplication::sendEvent(w, &release);
        i += n - 1;
    }
}

}  // namespace testsupport
