/*
 * Turns what is typed, pasted, stepped or set in a line edit into a checked real number and shows
 * the outcome as the background colour. Key presses pass a filter before QLineEdit sees them; a
 * changed text then reaches TextChangedByEdit, which checks it and afterwards raises OnChange. The
 * check writes value_, correct_ and isnumber_, which the spin steps build on, so a step needs an
 * up-to-date check. automatic_ closes the signal route, and setters that must work regardless call
 * the check themselves. The up and down buttons and the text margins are laid out by hand whenever
 * size, font or direction changes.
 */
#include "common/numberedit/ui/tnumberedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/records/pastedcells.h"
#include "platform/widgets/editorpaste.h"
#include "platform/codec/codec.h"
#include "common/numberedit/parser.h"

namespace common {

namespace {
constexpr int SpinWidth = 15;
}

// Built on the first call and not at program start, because a QFont should not be made before the
// application object exists.
const QFont& SymbolFont()
{
    static const QFont font(QStringLiteral("Symbol"));
    return font;
}

QColor SymbolFontColour() { return QColor(Qt::black); }

const QColor& tnumberedit::ValidColour()
{
    static const QColor c(Qt::white);
    return c;
}

const QColor& tnumberedit::InvalidColour()
{
    static const QColor c(Qt::red);
    return c;
}

// spin_ is made first because the resize and change handlers reach it through LayoutSpinButton. No
// check runs here, so correct_ stays false and the palette untouched until a text is set or typed
// or Setkanleeg is called.
tnumberedit::tnumberedit(QWidget* parent) : QLineEdit(parent)
{
    spin_ = new QWidget(this);
    spin_->setObjectName(QStringLiteral("spinbutton"));
    auto* column = new QVBoxLayout(spin_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto makeButton = [this, column](const char* name, Qt::ArrowType arrow) {
        auto* b = new QToolButton(spin_);
        b->setObjectName(QString::fromLatin1(name));
        b->setArrowType(arrow);
        // Holding a button down repeats its clicked signal, and with it the step.
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);  // the edit keeps the focus
        // With their size hints ignored, the two buttons share the column's height however small
        // the edit is.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        column->addWidget(b);
        return b;
    };
    up_ = makeButton("up", Qt::UpArrow);
    down_ = makeButton("down", Qt::DownArrow);
    // The lambdas call the virtual methods, so a derived class that overrides SpinUp or SpinDown
    // also receives the button clicks.
    connect(up_, &QToolButton::clicked, this, [this] { SpinUp(); });
    connect(down_, &QToolButton::clicked, this, [this] { SpinDown(); });
    spin_->setVisible(false);
    connect(this, &QLineEdit::textChanged, this, &tnumberedit::TextChangedByEdit);
    setFixedHeight(MinimumHeight());
    LayoutSpinButton();
}

tnumberedit::~tnumberedit() = default;

std::string tnumberedit::Text() const { return codec::FromQString(text()); }

// The check comes before the signal, so that a receiver of OnChange reads the value and
// correctness of the new text.
void tnumberedit::TextChangedByEdit()
{
    if (automatic_ || !isEnabled())
        return;
    CheckNumberEditText();
    emit OnChange();
}

extended tnumberedit::EvaluateFormula(const std::string& text, bool& ok)
{
    return numberedit::EvaluateExpressionText(text, ok);
}

// The formula goes through a lambda so that an overriding EvaluateFormula is used. automatic_ is
// on while the colour is set, so a text change in response to the new palette cannot re-enter the
// check; the old state is restored because a caller may have had it on already.
void tnumberedit::CheckNumberEditText()
{
    numberedit::CheckNumberText(Text(), kanleeg_, value_, correct_, isnumber_,
                                [this](const std::string& s, bool& ok) { return EvaluateFormula(s, ok); });
    const bool was = automatic_;
    automatic_ = true;
    SetColour(correct_ ? ValidColour() : InvalidColour());
    automatic_ = was;
}

void tnumberedit::SetColour(const QColor& c)
{
    QPalette pal = palette();
    // An unchanged colour leaves the palette alone, which spares a palette change on nearly each
    // key.
    if (pal.color(QPalette::Base) == c)
        return;
    pal.setColor(QPalette::Base, c);
    setPalette(pal);
}

// The direct check is needed because textChanged does not fire for an identical text, and its
// handler does nothing while automatic_ is on or the edit is disabled.
void tnumberedit::SetNumberEditText(const std::string& text)
{
    setText(codec::ToQString(text));
    CheckNumberEditText();
}

// The value kept is the one read back from the formatted text, not x itself: 1234567.8 is shown,
// and then held, as 1234568.
void tnumberedit::SetNumberValue(extended x) { SetNumberEditText(numberedit::FormatEditNumber(-1, x)); }

void tnumberedit::SetFixedValue(extended x)
{
    value_ = x;
    // The comparison is exact, so x must be the 80-bit 1e100; the same number rounded to a double
    // first differs and would be written out as digits.
    if (x == numberedit::InvalidValue) {
        setText(QStringLiteral("..."));
        // "..." reads as no number; the missing value is a value all the same.
        value_ = x;
        correct_ = true;
    } else {
        // Counts outside 0 to 18 are pulled to the nearer end, so -1 prints no decimals and 25
        // prints 18.
        const int32_t d = std::clamp(fixeddecimals_, int32_t(0), int32_t(18));
        if (layoutDirection() == Qt::RightToLeft) {
            std::string t = rtl::Format("%.*f", {d, x < 0 ? -x : x});
            if (x < 0) t += '-';
            setText(codec::ToQString(t));
        } else {
            setText(codec::ToQString(rtl::Format("%.*f", {d, x})));
        }
    }
    SetColour(Qt::white);
}

void tnumberedit::Setkanleeg(bool on)
{
    kanleeg_ = on;
    CheckNumberEditText();
}

void tnumberedit::Settospin(bool on)
{
    tospin_ = on;
    LayoutSpinButton();
}

// Besides returning the step this updates decimalshift_, which Spin needs to put the caret back.
extended tnumberedit::GetIncrement()
{
    return numberedit::AutomaticIncrement(Text(), cursorPosition(), isnumber_, increment_, decimalshift_);
}

void tnumberedit::SpinUp() { Spin(true); }
void tnumberedit::SpinDown() { Spin(false); }

// For "123.45" with the caret at 2 the separator is at 4, counted from 1, so two decimals are
// kept, the step is 10 and decimalshift_ is 2. The text becomes "133.45" and the caret returns to
// 4 - 2 = 2. Measuring from the separator or the end keeps the digit when the length changes: "99"
// at 1 becomes "100" at 2.
void tnumberedit::Spin(bool up)
{
    if (isReadOnly()) {
        Beep();
        return;
    }
    if (!correct_)
        return;
    if (kans_) {
        extended next = 0;
        if (!numberedit::ProbabilityStep(value_, up, next))
            return;
        SetNumberValue(next);
        emit OnChange();
        return;
    }
    const std::string old = Text();
    const int sep = numberedit::SeparatorPosition(old);
    // Must be read before the text is replaced, since it depends on the old text and caret.
    const extended step = GetIncrement();
    value_ = up ? value_ + step : value_ - step;
    if (sep > 0)
        setText(codec::ToQString(rtl::FloatToStrFixed(value_, int(old.size()) - sep)));
    else
        SetNumberValue(value_);
    // Raised for the step itself, in addition to the signal from the text change, and also while
    // automatic_ is on.
    emit OnChange();
    // The caret goes back to the same digit place.
    const std::string now = Text();
    const int newsep = numberedit::SeparatorPosition(now);
    const int caret = newsep > 0 ? newsep - decimalshift_ : int(now.size()) - decimalshift_;
    setCursorPosition(std::clamp(caret, 0, int(now.size())));
}

bool tnumberedit::IsAllowedKey(char& key) const
{
    const char sep = rtl::DecimalSeparator();
    if (key == ',' || key == '.')
        key = sep;
    if (key == 'P')
        key = 'p';
    // Unsigned, because as a signed char a byte above 127 would be negative and pass for a control
    // character.
    const auto c = static_cast<unsigned char>(key);
    // With typing off, control characters other than Backspace (8) and Enter (13) still pass, so
    // that Ctrl+C, which arrives as 3, keeps working.
    if (!editorenabled_)
        return c < 32 && c != 8 && c != 13;
    if (c < 32)
        return c != 13;
    return key == '+' || key == '-' || key == '/' || (key >= '0' && key <= '9') || key == 'p' || key == sep;
}

void tnumberedit::Beep() { QApplication::beep(); }

// Paste and cut are caught before the filter, because Ctrl+V and Ctrl+X arrive as control
// characters that IsAllowedKey lets through, and QLineEdit would then act on them without the
// MayEdit test.
void tnumberedit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        if (e->key() == Qt::Key_Up)
            SpinUp();
        else
            SpinDown();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_P && (e->modifiers() & Qt::ControlModifier)) {
        // Ctrl+P types the pi sign's letter, even where typing is switched off.
        QString t = text();
        // Saved first, because setText moves the caret to the end.
        const int c = cursorPosition();
        t.insert(c, QLatin1Char('p'));
        setText(t);
        setCursorPosition(c + 1);
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        if (MayEdit())
            PasteValue();
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Cut)) {
        if (MayEdit())
            QLineEdit::keyPressEvent(e);
        else
            e->accept();
        return;
    }
    // Enter goes on to the dialog (its default button); the edit never takes it as text.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QString typed = e->text();
    if (typed.size() != 1) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const std::string bytes = codec::FromQString(typed);
    // A character with no byte form becomes '?', which the filter refuses.
    char key = bytes.empty() ? '?' : bytes[0];
    const char before = key;
    if (!IsAllowedKey(key)) {
        Beep();
        e->accept();
        return;
    }
    if (key == before) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // QKeyEvent's text is fixed, so a changed key, such as a comma turned into a point, travels in
    // a new event whose accepted state is copied back.
    QKeyEvent translated(e->type(), e->key(), e->modifiers(), codec::ToQString(std::string(1, key)),
                         e->isAutoRepeat(), ushort(e->count()));
    QLineEdit::keyPressEvent(&translated);
    e->setAccepted(translated.isAccepted());
}

void tnumberedit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* a : menu->actions()) {
        if (!MayEdit() && (a->objectName() == QLatin1String("edit-paste") || a->objectName() == QLatin1String("edit-cut")))
            a->setEnabled(false);
        if (a->objectName() == QLatin1String("edit-paste")) {
            // Qt's own paste handler is removed, otherwise the menu entry would paste twice, once
            // unprocessed.
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, &tnumberedit::PasteValue);
        }
    }
    // popup returns at once, so the menu has to outlive this method and deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

// Callers test MayEdit, not this method. A refused or empty clip leaves the selection in place; an
// accepted one replaces it without the key filter, so "x+1" goes in and turns red.
void tnumberedit::PasteValue()
{
    const QString clip = QGuiApplication::clipboard()->text();
    QString text = codec::ToQString(common::PastedText(clip.toStdString()));
    if (!widgets::OneValuePaste(text) || text.isEmpty()) {
        Beep();
        return;
    }
    insert(text);
}

void tnumberedit::dropEvent(QDropEvent* e)
{
    if (!MayEdit()) {
        e->ignore();
        return;
    }
    QLineEdit::dropEvent(e);
}

void tnumberedit::mouseReleaseEvent(QMouseEvent* e)
{
    // The middle button pastes the selection on X11.
    if (e->button() == Qt::MiddleButton && !MayEdit()) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void tnumberedit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Entering by a mouse click is left out, so that the click can place the caret.
    if (autoselect_ && QGuiApplication::mouseButtons() == Qt::NoButton)
        selectAll();
}

void tnumberedit::changeEvent(QEvent* e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::LayoutDirectionChange) {
        setFixedHeight(MinimumHeight());
        LayoutSpinButton();
    }
}

void tnumberedit::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    LayoutSpinButton();
}

int tnumberedit::MinimumHeight() const
{
    // The font's character height, a quarter of the smaller of the system font's and this font's,
    // four border heights and 2.
    const int own = QFontMetrics(font()).height();
    const int system = QFontMetrics(QApplication::font()).height();
    // With heights of 16 for this font and 20 for the system font this gives 16 + 4 + 4 + 2 = 26.
    return own + std::min(own, system) / 4 + 4 + 2;
}

void tnumberedit::LayoutSpinButton()
{
    spin_->setVisible(tospin_);
    int left = 0;
    int right = 0;
    if (tospin_) {
        const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        const int h = std::max(0, height() - 2 * frame);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // In an edit 140 wide with a frame of 2 the button starts at 140 - 2 - 15 = 123; right to
        // left it starts at 2. The margin on that side is 17, and both margins return to 0 when
        // the button is hidden.
        spin_->setGeometry(rtl ? frame : width() - frame - SpinWidth, frame, SpinWidth, h);
        (rtl ? left : right) = SpinWidth + 2;
    }
    // Keep the text clear of the button.
    setTextMargins(left, 0, right, 0);
}

}  // namespace common
