/*
 * Drives a real tnumberedit inside a small form and checks its text, value, colour, caret and
 * signals after typing, pasting, stepping and setting values from code. The fixture builds a fresh
 * form and edit for each test, with a signal spy on OnChange and a subclass that counts beeps. Key
 * and mouse input goes through QTest, so it passes the widget's own event handlers, whereas
 * SetNumberEditText bypasses the key filter and can put in texts that could not be typed. The
 * clipboard and the decimal separator are shared beyond one test, so a test that depends on them
 * sets them itself.
 */
#include "common/numberedit/ui/tnumberedit.h"
#include "testsupport/qtapp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <cmath>
#include <memory>

namespace {

using rtl::extended;
using common::tnumberedit;

// Counts the beeps instead of sounding them.
class CountingEdit : public common::tnumberedit {
public:
    using common::tnumberedit::tnumberedit;
    // Stays at 0 until a key, paste or step is refused with a beep; the tests compare running
    // totals, as it is not reset within a test.
    int beeps = 0;

protected:
    void Beep() override { ++beeps; }
};

// A form with one number edit, found again through its object name as a window would.
class NumberEditTest : public ::testing::Test {
protected:
    // The spy is attached last, so nothing that happens while the edit is built counts as a
    // change. The static_cast holds because the only child named "Edit1" is the CountingEdit made
    // here, which the form owns as its parent.
    void SetUp() override
    {
        form = std::make_unique<QWidget>();
        auto* e = new CountingEdit(form.get());
        e->setObjectName(QStringLiteral("Edit1"));
        e->setGeometry(10, 10, 140, e->height());
        form->resize(200, 60);
        edit = form->findChild<common::tnumberedit*>(QStringLiteral("Edit1"));
        ASSERT_NE(edit, nullptr);
        counting = static_cast<CountingEdit*>(edit);
        changes = std::make_unique<QSignalSpy>(edit, &common::tnumberedit::OnChange);
    }

    void Type(const char* keys) { QTest::keyClicks(edit, QString::fromLatin1(keys)); }
    QColor Colour() const { return edit->palette().color(QPalette::Base); }
    std::string Text() const { return edit->Text(); }
    // The text has to be set before the caret, because QLineEdit moves the caret to the end of a
    // newly set text.
    void SetAt(const char* text, int caret)
    {
        edit->SetNumberEditText(text);
        edit->setCursorPosition(caret);
    }

    // Members are destroyed in reverse order, so the spy goes before the form takes the edit down
    // with it; the two raw pointers own nothing.
    std::unique_ptr<QWidget> form;
    common::tnumberedit* edit = nullptr;
    CountingEdit* counting = nullptr;
    std::unique_ptr<QSignalSpy> changes;
};

// Runs each text through the same edit, so the colour has to change in both directions between
// cases and no state of the previous case may show through. An unreadable text must give the
// missing value 1e100, while a number that is merely too large keeps its value and is only marked
// as not correct.
TEST_F(NumberEditTest, ColourFollowsValidity)
{
    struct Case {
        const char* text;
        bool correct;
        extended value;
    } cases[] = {
        {"12345678901", false, 12345678901.0L},  // a plain number above 1e10
        {"12345678901+0", true, 12345678901.0L},  // the same as a formula
        {"1/3", true, 1.0L / 3},
        {"2p", true, 2 * 3.14159265358979323851L},
        {"1,5", true, 1.5L},
        {"1.5", true, 1.5L},
        {"x+1", false, 1e100L},
        {"2^2", false, 1e100L},
        {"1=2", true, 0},
        {"3(1+1)", true, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        edit->SetNumberEditText(c.text);
        EXPECT_EQ(Text(), c.text);  // the shown text is not changed
        EXPECT_EQ(edit->correct(), c.correct);
        EXPECT_EQ(Colour(), c.correct ? QColor(Qt::white) : QColor(Qt::red));
        // The tolerance is relative to the expected value: about 1.2e-5 for 12345678901, and 0 for
        // "1=2", which must therefore give exactly 0.
        EXPECT_NEAR(double(edit->value()), double(c.value), 1e-15 * std::fabs(double(c.value)));
    }
}

// An empty text never replaces the value, whether it counts as correct or not. Setkanleeg has to
// repeat the check itself, since the text does not change here and no textChanged signal would
// bring the colour up to date.
TEST_F(NumberEditTest, EmptyTextNeedsKanleeg)
{
    edit->SetNumberEditText("2");
    edit->SetNumberEditText("");
    EXPECT_FALSE(edit->correct());
    EXPECT_EQ(Colour(), QColor(Qt::red));
    EXPECT_EQ(edit->value(), 2);  // the value stays
    edit->Setkanleeg(true);
    EXPECT_TRUE(edit->correct());
    EXPECT_EQ(Colour(), QColor(Qt::white));
    EXPECT_EQ(edit->value(), 2);
}

TEST_F(NumberEditTest, TypedKeys)
{
    Type("1,5");
    EXPECT_EQ(Text(), "1.5");  // the comma becomes the decimal separator
    EXPECT_EQ(edit->value(), 1.5L);
    EXPECT_EQ(counting->beeps, 0);
    Type("x");
    EXPECT_EQ(Text(), "1.5");
    EXPECT_EQ(counting->beeps, 1);
    // Clearing empties the text through the normal change path, so the next keys start from
    // nothing while the beep count of 1 carries on.
    edit->clear();
    Type("2P");
    EXPECT_EQ(Text(), "2p");
    EXPECT_NEAR(double(edit->value()), 2 * M_PI, 1e-14);
    EXPECT_TRUE(edit->correct());
    Type("+-/ 9");  // a blank is no allowed key
    EXPECT_EQ(Text(), "2p+-/9");
    EXPECT_EQ(counting->beeps, 2);

    QSignalSpy enter(edit, &QLineEdit::returnPressed);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);  // Enter goes on to the dialog, never into the text
    EXPECT_EQ(Text(), "2p+-/9");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(Text(), "2p+-/");
}

// The separator is a setting of the whole process, so it is put back at the end; left as a comma
// it would change the expected texts of tests that run later. Reading accepts a point as well as
// the comma, but typed and formatted numbers use the comma.
TEST_F(NumberEditTest, TypedKeysWithACommaSeparator)
{
    rtl::SetDecimalSeparator(',');
    Type("1.5");
    EXPECT_EQ(Text(), "1,5");
    EXPECT_EQ(edit->value(), 1.5L);
    edit->SetNumberEditText("2.5");
    EXPECT_EQ(edit->value(), 2.5L);
    edit->SetNumberValue(-0.25L);
    EXPECT_EQ(Text(), "- 0,25");
    rtl::SetDecimalSeparator('.');
}

// Backspace counts as editing: it arrives as character 8, which the key filter refuses here, so it
// makes the second beep.
TEST_F(NumberEditTest, EditorDisabled)
{
    edit->SetNumberEditText("12");
    edit->SetEditorEnabled(false);
    edit->setCursorPosition(2);
    Type("5");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(Text(), "12");
    EXPECT_EQ(counting->beeps, 2);
    // Ctrl+P still types the pi letter.
    QTest::keyClick(edit, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Text(), "12p");
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_NEAR(double(edit->value()), 12 * M_PI, 1e-13);
}

// Editing needs both switches, so the test closes them one at a time: first the editor switch,
// then read-only. The whole text is selected beforehand, so that a cut or paste that slipped
// through would visibly change it.
TEST_F(NumberEditTest, PasteAndCutOnlyWhenEditable)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("42"));
    edit->SetNumberEditText("1");
    edit->SetEditorEnabled(false);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Text(), "1");
    edit->SetEditorEnabled(true);
    edit->setReadOnly(true);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(), "1");
    edit->setReadOnly(false);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(), "42");
    EXPECT_EQ(edit->value(), 42);
    // A pasted letter is red.
    QGuiApplication::clipboard()->setText(QStringLiteral("x+1"));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(edit->correct());
    EXPECT_EQ(edit->value(), 1e100L);
}

// A value copied from a spreadsheet cell or a web page pastes as the number it shows; several
// values are no number and leave the text as it was.
TEST_F(NumberEditTest, PastedCellsAndWebNumbersReadAsTheirValue)
{
    // The minus sign is given as the three UTF-8 bytes of U+2212, and the literal is split after
    // them because the following 2 would otherwise be read as part of the hex escape. A result of
    // "7" means the paste was refused and even the selected text survived.
    struct Case {
        const char* clip;
        const char* text;
    } cases[] = {
        {"42\r\n", "42"},
        {"\xE2\x88\x92" "2", "-2"},
        {"1\r\n2\r\n", "7"},
        {"1\t2", "7"},
        {"", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        edit->SetNumberEditText("7");
        edit->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clip));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Text(), c.text);
        EXPECT_TRUE(edit->correct());
    }
    EXPECT_EQ(edit->value(), 7);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("5\r\n"));
    edit->selectAll();
    // Shift+Insert is a second key sequence for pasting and must take the same route as Ctrl+V,
    // dropping the line end.
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit->value(), 5);
}

// Setting a text checks it twice, once through textChanged and once directly, yet OnChange is
// raised a single time. While automatic is on or the edit is disabled, the signal route is closed
// and only the direct check of SetNumberEditText remains.
TEST_F(NumberEditTest, ChangeNotifications)
{
    edit->SetNumberEditText("2");
    EXPECT_EQ(changes->count(), 1);
    Type("3");
    EXPECT_EQ(changes->count(), 2);
    // The caret stands at the end after the set, so the typed 3 follows the 2 and gives 23.
    EXPECT_EQ(edit->value(), 23);

    edit->Setautomatic(true);
    edit->setText(QStringLiteral("7"));
    EXPECT_EQ(changes->count(), 2);
    EXPECT_EQ(edit->value(), 23);  // not re-checked
    edit->SetNumberEditText("8");  // checks, but raises nothing
    EXPECT_EQ(changes->count(), 2);
    EXPECT_EQ(edit->value(), 8);
    edit->Setautomatic(false);

    edit->setEnabled(false);
    edit->setText(QStringLiteral("9"));
    EXPECT_EQ(changes->count(), 2);
    EXPECT_EQ(edit->value(), 8);
    edit->setEnabled(true);

    edit->Setvalue(5);  // neither text nor colour
    EXPECT_EQ(Text(), "9");
    EXPECT_EQ(edit->value(), 5);
}

// The step is the place value of the digit left of the caret when there is a decimal separator: 10
// at position 2 of "123.45" and 0.1 at position 5. Without a separator the end of the text already
// means tenths, so "123" steps by 0.1 at position 3 and by 1 at position 2.
TEST_F(NumberEditTest, StepsFollowTheCaret)
{
    SetAt("123.45", 2);  // between 2 and 3
    EXPECT_EQ(edit->Increment(), 10);
    edit->SpinUp();
    EXPECT_EQ(Text(), "133.45");
    EXPECT_EQ(edit->cursorPosition(), 2);
    EXPECT_EQ(changes->count(), 3);  // the set, the step's text and the step itself

    SetAt("123.45", 5);  // after the 4
    EXPECT_NEAR(double(edit->Increment()), 0.1, 1e-15);
    edit->SpinUp();
    EXPECT_EQ(Text(), "123.55");
    EXPECT_EQ(edit->cursorPosition(), 5);

    SetAt("123", 3);
    edit->SpinUp();
    EXPECT_EQ(Text(), "123.1");
    SetAt("123", 2);
    edit->SpinUp();
    EXPECT_EQ(Text(), "124");
    EXPECT_EQ(edit->cursorPosition(), 2);

    // The arrow keys step too.
    SetAt("123", 2);
    // Three steps in a row work on the same digit only because the caret returns to position 2
    // after each one: 123, 122, 123, 124.
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(Text(), "122");
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(Text(), "124");

    // A formula steps by 1.
    SetAt("1/2", 3);
    EXPECT_EQ(edit->Increment(), 1);
    // The formula is replaced by its stepped value: 0.5 + 1 is shown as "1.5".
    edit->SpinUp();
    EXPECT_EQ(Text(), "1.5");

    // A stored step wins.
    edit->SetIncrement(0.25L);
    SetAt("2", 1);
    EXPECT_EQ(edit->Increment(), 0.25L);
    edit->SpinDown();
    EXPECT_EQ(Text(), "1.75");
}

TEST_F(NumberEditTest, ProbabilitySteps)
{
    edit->Setkans(true);
    struct Case {
        extended from;
        bool up;
        const char* to;
    } cases[] = {
        {0.8L, true, "0.9"},    {0.9L, true, "0.91"},    {0.99L, true, "0.991"},  {0.995L, true, "0.995"},
        {0.2L, false, "0.1"},   {0.1L, false, "0.09"},   {0.01L, false, "0.009"}, {0.0015L, false, "0.0015"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        edit->SetNumberValue(c.from);
        // Counted after the start value is set, so that the change it raises does not enter the
        // difference.
        const int before = changes->count();
        c.up ? edit->SpinUp() : edit->SpinDown();
        EXPECT_EQ(Text(), c.to);
        // A step raises OnChange from setting the text and once more for the step itself.
        const bool stepped = common::numberedit::FormatEditNumber(-1, c.from) != c.to;
        EXPECT_EQ(changes->count() - before, stepped ? 2 : 0);
    }
}

// The two refusals differ: an invalid text is left alone silently, while a read-only edit beeps.
// The beep count is still 0 after the first part, which shows that the single beep belongs to the
// second.
TEST_F(NumberEditTest, NoStepOnInvalidOrReadOnly)
{
    edit->SetNumberEditText("x");
    edit->SpinUp();
    EXPECT_EQ(Text(), "x");
    EXPECT_EQ(counting->beeps, 0);

    edit->SetNumberEditText("5");
    edit->setReadOnly(true);
    edit->SpinUp();
    EXPECT_EQ(Text(), "5");
    EXPECT_EQ(counting->beeps, 1);
}

// The text is rounded for display and then read back, so 1234567.8 becomes "1234568" and 1e-13
// becomes "0". A negative fraction gets a blank after its sign, as in "- 0.25", but -3 does not.
TEST_F(NumberEditTest, SetNumberValueForms)
{
    struct Case {
        extended x;
        const char* text;
    } cases[] = {
        {-0.25L, "- 0.25"}, {2, "2"}, {1234567.8L, "1234568"}, {0.0000015L, "0.0000015"},
        {0.000001L, "1E-6"}, {1e-13L, "0"}, {-3, "-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        edit->SetNumberValue(c.x);
        EXPECT_EQ(Text(), c.text);
        EXPECT_TRUE(edit->correct());
    }
    edit->SetNumberValue(-0.25L);
    EXPECT_EQ(edit->value(), -0.25L);  // the blank is removed again when read
}

TEST_F(NumberEditTest, SpinButtonLayout)
{
    // isVisible is true only when the parent window is shown too, so the form must be on screen
    // before the button's visibility means anything.
    form->show();
    auto* spin = edit->findChild<QWidget*>(QStringLiteral("spinbutton"));
    auto* up = edit->findChild<QToolButton*>(QStringLiteral("up"));
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(up, nullptr);
    EXPECT_FALSE(spin->isVisible());
    EXPECT_EQ(edit->textMargins().right(), 0);

    edit->Settospin(true);
    EXPECT_TRUE(spin->isVisible());
    EXPECT_EQ(spin->width(), 15);
    // The button sits inside the frame, whose width depends on the style; the bound of 4 allows a
    // frame of up to 3 pixels.
    EXPECT_GE(spin->geometry().right(), edit->width() - 4);
    EXPECT_EQ(edit->textMargins().right(), 17);

    edit->SetNumberEditText("7");
    edit->setCursorPosition(1);
    // A click on the button must not move the caret: at position 1 of "7" the step is 0.1, and at
    // position 0 it is 1.
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(Text(), "7.1");
    edit->SetNumberEditText("7");
    edit->setCursorPosition(0);
    QTest::mouseClick(edit->findChild<QToolButton*>(QStringLiteral("down")), Qt::LeftButton);
    EXPECT_EQ(Text(), "6");

    edit->setLayoutDirection(Qt::RightToLeft);
    edit->resize(edit->width() + 1, edit->height());
    EXPECT_LE(spin->geometry().left(), 4);
    EXPECT_EQ(edit->textMargins().left(), 17);

    // The height is the font's height and a quarter of it, four borders and 2, whatever the
    // layout asks.
    const int h = QFontMetrics(edit->font()).height();
    const int expected = h + std::min(h, QFontMetrics(QApplication::font()).height()) / 4 + 6;
    EXPECT_EQ(edit->height(), expected);
    edit->resize(edit->width(), 80);
    EXPECT_EQ(edit->height(), expected);
}

// The focus events are sent directly, so the test does not depend on the window system giving the
// form the focus. No mouse button is down, which the selection on entering requires.
TEST_F(NumberEditTest, AutoSelectOnEntering)
{
    edit->SetNumberEditText("123");
    edit->setCursorPosition(1);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &in);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("123"));

    edit->deselect();
    edit->SetAutoSelect(false);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
    QFocusEvent again(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(edit, &again);
    EXPECT_TRUE(edit->selectedText().isEmpty());
}

}  // namespace

TEST_F(NumberEditTest, SetFixedValue)
{
    EXPECT_EQ(edit->fixeddecimals(), 0);
    // The missing value: "..." in a white edit that counts as correct.
    edit->SetNumberEditText("x+");
    edit->SetFixedValue(1e100L);
    EXPECT_EQ(Text(), "...");
    EXPECT_TRUE(edit->correct());
    EXPECT_EQ(edit->value(), 1e100L);
    EXPECT_EQ(Colour(), QColor(Qt::white));
    // No decimals: the text is rounded and the change handling takes the rounded value.
    changes->clear();
    edit->SetFixedValue(12.4L);
    EXPECT_EQ(Text(), "12");
    EXPECT_EQ(edit->value(), 12);
    EXPECT_TRUE(edit->correct());
    EXPECT_EQ(changes->count(), 1);
    edit->Setfixeddecimals(2);
    edit->SetFixedValue(-1.005L);
    EXPECT_EQ(Text(), "-1.01");
    // Right to left the sign follows the digits.
    edit->Setfixeddecimals(0);
    edit->setLayoutDirection(Qt::RightToLeft);
    edit->SetFixedValue(-3);
    EXPECT_EQ(Text(), "3-");
    EXPECT_EQ(Colour(), QColor(Qt::white));
    edit->SetFixedValue(3);
    EXPECT_EQ(Text(), "3");
}
