/*
 * Hangs an event filter on a button that turns a plain Return or Enter press into click() and
 * consumes the key.
 */
#include "common/frame/returnkey.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace common {

namespace {

class treturnpress : public QObject {
public:
    explicit treturnpress(QAbstractButton& button) : QObject(&button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == &button_ && e->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(e);
            // Enter on the numeric keypad carries KeypadModifier, so it counts as plain;
            // Ctrl+Return does not and passes on.
            const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
            if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && button_.isEnabled()) {
                button_.click();
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QAbstractButton& button_;
};

}  // namespace

void PressedByReturn(QAbstractButton& button)
{
    constexpr const char* installed = "pressedByReturn";
    if (button.property(installed).toBool()) return;
    button.setProperty(installed, true);
    // The button is the filter's parent and deletes it, so the reference held in the filter stays
    // valid.
    button.installEventFilter(new treturnpress(button));
}

}  // namespace common
