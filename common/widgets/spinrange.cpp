#include "common/widgets/spinrange.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/widgets/applicationfilter.h"

namespace common {

std::string SpinRangeMessage(const std::string& typed, const std::string& least, const std::string& most, bool whole)
{
    // The program's own wording, its three places filled in one pass: a number never holds a "%".
    const std::string& wording = whole ? MessageTexts().spinrangewhole : MessageTexts().spinrangereal;
    std::string text;
    for (size_t i = 0; i < wording.size(); ++i) {
        if (wording[i] == '%' && i + 1 < wording.size() && wording[i + 1] >= '1' && wording[i + 1] <= '3') {
            text += wording[i + 1] == '1' ? typed : wording[i + 1] == '2' ? least : most;
            ++i;
        } else {
            text += wording[i];
        }
    }
    return text;
}

namespace {

// What the field's line edit holds before an insertion: its text and the part a typed or pasted
// text takes the place of (the selection, or the cursor's place).
struct tbefore {
    QString text;
    int start = 0;
    int length = 0;
};

tbefore Before(const QLineEdit& edit)
{
    tbefore b{edit.text(), edit.cursorPosition(), 0};
    if (edit.hasSelectedText()) {
        b.start = edit.selectionStart();
        b.length = int(edit.selectedText().size());
    }
    return b;
}

QLineEdit* EditOf(const QAbstractSpinBox& spin) { return spin.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly); }

// A number of the field's range as the field writes it, without the zeros its decimals add.
QString Bound(const QDoubleSpinBox& spin, double value)
{
    QString s = spin.textFromValue(value);
    const int decimals = spin.decimals();
    if (decimals <= 0 || s.size() <= decimals) return s;
    const qsizetype separator = s.size() - decimals - 1;
    for (qsizetype i = separator + 1; i < s.size(); ++i)
        if (!s[i].isDigit()) return s;
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.size() == separator + 1) s.chop(1);
    return s;
}

// The message for the field's text `text` when it is a number past the field's range; empty
// otherwise.
std::string PastRangeMessage(const QAbstractSpinBox& spin, const QString& text)
{
    auto number = [&text](const QString& prefix, const QString& suffix) {
        QString n = text;
        if (!prefix.isEmpty() && n.startsWith(prefix)) n.remove(0, prefix.size());
        if (!suffix.isEmpty() && n.endsWith(suffix)) n.chop(suffix.size());
        return n.trimmed();
    };
    QString typed;
    bool past = false;
    QString least, most;
    bool whole = true;
    if (const auto* s = qobject_cast<const QSpinBox*>(&spin)) {
        if (s->displayIntegerBase() != 10) return {};
        typed = number(s->prefix(), s->suffix());
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        if (!digits.match(typed).hasMatch()) return {};
        // As a real, so that a number too long for any integer is past the range too.
        const double v = typed.toDouble();
        past = v < s->minimum() || v > s->maximum();
        least = QString::number(s->minimum());
        most = QString::number(s->maximum());
    } else if (const auto* d = qobject_cast<const QDoubleSpinBox*>(&spin)) {
        typed = number(d->prefix(), d->suffix());
        // A point, a comma or the field's own separator: the field's validation says which it takes.
        QString separators = QStringLiteral(".,") + d->locale().decimalPoint();
        separators.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        const QRegularExpression real(QStringLiteral("^[+-]?([0-9]*)(?:[%1]([0-9]*))?$")
                                          .arg(QRegularExpression::escape(separators)));
        const QRegularExpressionMatch m = real.match(typed);
        if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()) ||
            m.captured(2).size() > d->decimals())
            return {};
        QString point = typed;
        for (QChar c : separators) point.replace(c, QLatin1Char('.'));
        bool ok = false;
        const double v = point.toDouble(&ok);
        if (!ok) return {};
        past = v < d->minimum() || v > d->maximum();
        least = Bound(*d, d->minimum());
        most = Bound(*d, d->maximum());
        whole = false;
    }
    if (!past) return {};
    if (typed.startsWith(QLatin1Char('+'))) typed.remove(0, 1);
    return SpinRangeMessage(codec::FromQString(typed), codec::FromQString(least), codec::FromQString(most), whole);
}

// The message for `inserted` put into the field as it is `before`, when the spin box refuses the
// text that makes and that text is a number past the field's range; empty otherwise.
std::string RangeMessage(const QAbstractSpinBox& spin, const tbefore& before, const QString& inserted)
{
    if (inserted.isEmpty()) return {};
    QString text = before.text;
    text.replace(before.start, before.length, inserted);
    QString checked = text;
    int pos = before.start + int(inserted.size());
    if (spin.validate(checked, pos) != QValidator::Invalid) return {};
    return PastRangeMessage(spin, text);
}

// The message for the field's text as it stands when it is left or Return is pressed, where the
// spin box would put its former value back: a number short of the range (10 where 20 is the
// least) is no key the spin box refuses, since more digits could still make a number of it.
std::string LeavingMessage(const QAbstractSpinBox& spin, const QLineEdit& edit)
{
    QString checked = edit.text();
    int pos = edit.cursorPosition();
    if (spin.validate(checked, pos) == QValidator::Acceptable) return {};
    return PastRangeMessage(spin, edit.text());
}

void Tell(const std::string& message) { ShowMessageBox(message, "", mtWarning, mbOKOnly); }

// The spin box whose range this filter watches, or null: a QSpinBox or QDoubleSpinBox that takes
// typing and does not tell its range itself.
QAbstractSpinBox* Watched(QObject* o)
{
    auto* spin = qobject_cast<QAbstractSpinBox*>(o);
    if (!spin || (!qobject_cast<QSpinBox*>(spin) && !qobject_cast<QDoubleSpinBox*>(spin))) return nullptr;
    if (spin->isReadOnly() || spin->property(TellsItsOwnRange).toBool()) return nullptr;
    return spin;
}

class tspinrangefilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) return KeyPress(watched, *static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusOut) Leaving(watched, *static_cast<QFocusEvent*>(event));
        if (event->type() == QEvent::Show) WatchMenu(watched);
        if (event->type() == QEvent::MouseButtonPress) return Pressing(watched, *static_cast<QMouseEvent*>(event));
        if (event->type() == QEvent::Shortcut) return Shortcut(watched);
        if (event->type() == QEvent::MouseButtonRelease) return MiddleClick(watched, *static_cast<QMouseEvent*>(event));
        return false;
    }

private:
    // The message box takes the focus, and the spin box puts its former value back as it goes;
    // that value stands selected afterwards, so the next number typed replaces it.
    static void TellSelecting(QLineEdit& edit, const std::string& message)
    {
        QPointer<QLineEdit> field = &edit;
        Tell(message);
        if (field) field->selectAll();
    }

    // Keys reach the spin box, which hands them to its line edit.
    static bool KeyPress(QObject* watched, const QKeyEvent& key)
    {
        QAbstractSpinBox* spin = Watched(watched);
        QLineEdit* edit = spin ? EditOf(*spin) : nullptr;
        if (!edit) return false;
        // Return with a number short of the range: told, and not taken, so that a dialog's
        // default button does not go on with the former value as if it were the one typed.
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            const std::string message = LeavingMessage(*spin, *edit);
            if (message.empty()) return false;
            TellSelecting(*edit, message);
            return true;
        }
        QString inserted;
        if (key.matches(QKeySequence::Paste)) {
            inserted = QGuiApplication::clipboard()->text();
        } else {
            // As the line edit takes a typed character: printable, without Control, Alt or Meta.
            const QString t = key.text();
            const auto held = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            if (t.isEmpty() || !t.at(0).isPrint() || held != Qt::NoModifier) return false;
            inserted = t;
        }
        const std::string message = RangeMessage(*spin, Before(*edit), inserted);
        if (message.empty()) return false;
        Tell(message);
        return true;
    }

    // A field left with a number short of the range: the spin box puts its former value back as
    // it goes, and the message says why, once the focus has moved. A window that loses the focus
    // to another (the message's own box among them) or to a menu takes no message.
    static void Leaving(QObject* watched, const QFocusEvent& focus)
    {
        if (focus.reason() == Qt::ActiveWindowFocusReason || focus.reason() == Qt::PopupFocusReason) return;
        QAbstractSpinBox* spin = Watched(watched);
        QLineEdit* edit = spin ? EditOf(*spin) : nullptr;
        if (!edit) return;
        const std::string message = LeavingMessage(*spin, *edit);
        if (message.empty()) return;
        // Told once the focus has moved, unless the press that moved it told it first; not once
        // the window has closed: the field is no longer there to read it beside.
        Left() = {spin, message};
        QTimer::singleShot(0, spin, [spin] {
            tleft left = std::move(Left());
            Left() = {};
            if (left.spin == spin && spin->isVisible()) Tell(left.message);
        });
    }

    // The field just left with a number short of its range, and its message, until told.
    struct tleft {
        QPointer<QAbstractSpinBox> spin;
        std::string message;
    };
    static tleft& Left()
    {
        static tleft left;
        return left;
    }

    // A push or tool button: the buttons whose click acts on the fields' values.
    static QAbstractButton* ActingButton(QObject* watched)
    {
        if (auto* push = qobject_cast<QPushButton*>(watched)) return push;
        return qobject_cast<QToolButton*>(watched);
    }

    // The field's line edit, when `watched` is the line edit of a watched spin box.
    static QLineEdit* FieldEdit(QObject* watched, QAbstractSpinBox*& spin)
    {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        spin = edit ? Watched(edit->parent()) : nullptr;
        return spin && EditOf(*spin) == edit ? edit : nullptr;
    }

    // A button that takes no focus (a tool button: Start, Step, Fast) leaves the field where it
    // is, so its click would act on the former value while the field still shows the number short
    // of its range: the press is told the range and not taken, and the field keeps the focus,
    // its value from before standing selected.
    static bool Pressing(QObject* watched, const QMouseEvent& mouse)
    {
        // Push and tool buttons act; a check or radio button pressed is told as the field is
        // left, and its click goes on.
        QAbstractButton* button = ActingButton(watched);
        if (!button || mouse.button() != Qt::LeftButton) return false;
        // A button that takes the focus (a dialog's OK) has just taken it from the field: told
        // now, and the click not taken, or the dialog would go on with the former value.
        if (Left().spin && button->window() == Left().spin->window() && !Left().spin->isAncestorOf(button)) {
            const std::string message = std::move(Left().message);
            Left() = {};
            Tell(message);
            return true;
        }
        return TellFocused(button);
    }

    // When the field with the focus shows a number short of its range: told, the value from
    // before standing selected, and true, so that what would act on that value is not taken.
    // `beside`, when given, is a button of the field's window outside it.
    static bool TellFocused(const QWidget* beside)
    {
        QWidget* focus = QApplication::focusWidget();
        QAbstractSpinBox* spin = Watched(focus);
        QLineEdit* edit = spin ? EditOf(*spin) : FieldEdit(focus, spin);
        if (!edit || (beside && (spin->isAncestorOf(beside) || beside->window() != spin->window()))) return false;
        const std::string message = LeavingMessage(*spin, *edit);
        if (message.empty()) return false;
        TellSelecting(*edit, message);
        return true;
    }

    // A button's or a menu command's shortcut (Alt and its letter, F5) acts without the focus
    // leaving the field: told, and not taken, as a press of a button beside it.
    static bool Shortcut(QObject* watched)
    {
        if (!ActingButton(watched) && !qobject_cast<QAction*>(watched)) return false;
        return TellFocused(nullptr);
    }

    // A middle click pastes the selection where the press put the cursor, the selection dropped:
    // refused whole with the message when it takes the number past the range (the line edit
    // would drop it without a word), once the click is over. (A spin box takes no drops: the
    // pointer shows that itself.)
    static bool MiddleClick(QObject* watched, const QMouseEvent& mouse)
    {
        QAbstractSpinBox* spin = nullptr;
        QLineEdit* edit = mouse.button() == Qt::MiddleButton ? FieldEdit(watched, spin) : nullptr;
        if (!edit || !QGuiApplication::clipboard()->supportsSelection()) return false;
        const QString inserted = QGuiApplication::clipboard()->text(QClipboard::Selection);
        const std::string message = RangeMessage(*spin, tbefore{edit->text(), edit->cursorPosition(), 0}, inserted);
        if (message.empty()) return false;
        QTimer::singleShot(0, spin, [message] { Tell(message); });
        return true;
    }

    // The field's menu pastes past the filter: its Paste is checked after it ran, against the
    // field as it was when the menu opened (a refused paste leaves it so).
    static void WatchMenu(QObject* watched)
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        QAbstractSpinBox* spin = nullptr;
        QLineEdit* edit = menu ? FieldEdit(menu->parent(), spin) : nullptr;
        if (!edit) return;
        // The line edit's menu names its Paste by the shortcut it writes behind it, in any language.
        const QString shortcut = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* paste = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().endsWith(shortcut)) paste = a;
        if (!paste || paste->property("tellsrange").toBool()) return;
        paste->setProperty("tellsrange", true);
        QPointer<QAbstractSpinBox> field(spin);
        connect(paste, &QAction::triggered, spin, [field, before = Before(*edit)] {
            if (!field) return;
            const std::string message = RangeMessage(*field, before, QGuiApplication::clipboard()->text());
            // Once the menu has closed.
            if (!message.empty()) QTimer::singleShot(0, field, [message] { Tell(message); });
        });
    }
};

}  // namespace

void TellSpinRanges() { widgets::InstallApplicationFilter<tspinrangefilter>(); }

}  // namespace common
