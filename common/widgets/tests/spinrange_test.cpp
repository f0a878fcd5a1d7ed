// The program-wide rule for spin fields: a number typed or pasted past a field's range is refused
// with a message naming the range, where the spin box dropped the key without a word.
#include "common/widgets/spinrange.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

#include "common/messages/messages.h"
#include "testsupport/qtapp.h"

namespace {

struct tfield {
    bool whole = true;
    double min = 0, max = 0;
    int decimals = 0;
    double value = 0;
    const char* suffix = "";
};

struct SpinRangeTest : ::testing::Test {
    common::trecordingsink sink;
    std::unique_ptr<QWidget> window;

    void SetUp() override { common::TellSpinRanges(); }

    QAbstractSpinBox* Make(const tfield& f)
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        QAbstractSpinBox* spin = nullptr;
        if (f.whole) {
            auto* s = new QSpinBox(window.get());
            s->setRange(int(f.min), int(f.max));
            s->setValue(int(f.value));
            s->setSuffix(QString::fromLatin1(f.suffix));
            spin = s;
        } else {
            auto* d = new QDoubleSpinBox(window.get());
            d->setLocale(QLocale::c());
            d->setDecimals(f.decimals);
            d->setRange(f.min, f.max);
            d->setValue(f.value);
            spin = d;
        }
        layout->addWidget(spin);
        window->show();
        spin->setFocus();
        spin->selectAll();
        return spin;
    }
    // A widget of kind W put beside the field, in the window made active (focus moves with its
    // events only there), the field holding the focus.
    template <class W> W* Beside(QAbstractSpinBox* spin)
    {
        auto* w = new W(window.get());
        window->layout()->addWidget(w);
        w->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        spin->setFocus();
        return w;
    }
    static double Value(const QAbstractSpinBox* s)
    {
        if (auto* i = qobject_cast<const QSpinBox*>(s)) return i->value();
        return qobject_cast<const QDoubleSpinBox*>(s)->value();
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> out;
        for (const auto& m : sink.messages) {
            EXPECT_EQ(m.kind, common::mtWarning);
            out.push_back(m.text);
        }
        return out;
    }
};

TEST(SpinRangeMessage, WholeAndReal)
{
    EXPECT_EQ(common::SpinRangeMessage("1000000", "1", "100000", true),
              "1000000 is not allowed here: type a whole number from 1 to 100000.");
    EXPECT_EQ(common::SpinRangeMessage("2.5", "-1", "1.5", false), "2.5 is not allowed here: type a number from -1 to 1.5.");
    // The lesson-book and question-set programs speak Dutch.
    const common::tmessagetexts before = common::MessageTexts();
    common::SetMessageTexts(common::DutchMessageTexts());
    EXPECT_EQ(common::SpinRangeMessage("1000000", "1", "100000", true),
              "1000000 is hier niet toegestaan: typ een geheel getal van 1 tot en met 100000.");
    EXPECT_EQ(common::SpinRangeMessage("-3,5", "-1", "1,5", false),
              "-3,5 is hier niet toegestaan: typ een getal van -1 tot en met 1,5.");
    common::SetMessageTexts(before);
}

// Typed key by key over the whole value: the key that takes the number past the range is refused
// with the message, the field showing what it showed before that key; a key refused for another
// reason (too many decimals, a letter) and a number within the range go as before, without one.
TEST_F(SpinRangeTest, AKeyThatTakesTheNumberPastTheRangeIsToldTheRange)
{
    struct tcase {
        tfield field;
        const char* typed;
        const char* shown;  // the field's text afterwards
        const char* message;
    };
    const tcase cases[] = {
        {{true, 1, 100000, 0, 100}, "1000000", "100000", "1000000 is not allowed here: type a whole number from 1 to 100000."},
        {{true, 1, 100000, 0, 100}, "99999", "99999", ""},
        {{true, 1, 50, 0, 6, " balls"}, "99", "9 balls", "99 is not allowed here: type a whole number from 1 to 50."},
        {{true, 0, 12, 0, 3}, "x7", "7", ""},
        {{false, 0, 1000, 2, 5}, "1000.5", "1000.", "1000.5 is not allowed here: type a number from 0 to 1000."},
        {{false, -2.5, 2.5, 2, 0}, "3", "0.00", "3 is not allowed here: type a number from -2.5 to 2.5."},
        {{false, 0, 10, 1, 1}, "5.55", "5.5", ""},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.typed);
        sink.messages.clear();
        QAbstractSpinBox* spin = Make(c.field);
        QTest::keyClicks(spin, QString::fromLatin1(c.typed));
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.shown));
        if (*c.message)
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(Messages().empty());
    }
}

// A paste through the shortcut and through the field's own menu: refused whole, with the message,
// the value as it was.
TEST_F(SpinRangeTest, APastePastTheRangeIsToldTheRange)
{
    const char* message = "1000000 is not allowed here: type a whole number from 1 to 100000.";
    QGuiApplication::clipboard()->setText(QStringLiteral("1000000"));
    {
        auto* spin = qobject_cast<QSpinBox*>(Make({true, 1, 100000, 0, 100}));
        QSignalSpy changed(spin, &QSpinBox::valueChanged);
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Messages(), std::vector<std::string>{message});
        EXPECT_EQ(spin->value(), 100);
        EXPECT_EQ(spin->text(), QStringLiteral("100"));
        EXPECT_EQ(changed.count(), 0);
    }
    sink.messages.clear();
    {
        auto* spin = qobject_cast<QSpinBox*>(Make({true, 1, 100000, 0, 100}));
        bool pasted = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* a : menu->actions())
                if (a->text().endsWith(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText))) {
                    pasted = true;
                    menu->setActiveAction(a);
                }
            if (!pasted) menu->close();
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(2, 2), spin->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(spin, &menuEvent);
        ASSERT_TRUE(pasted);
        QTest::qWait(20);
        EXPECT_EQ(Messages(), std::vector<std::string>{message});
        EXPECT_EQ(spin->value(), 100);
    }
    // Within the range the paste takes, without a word.
    sink.messages.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("2500"));
    auto* spin = qobject_cast<QSpinBox*>(Make({true, 1, 100000, 0, 100}));
    QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(spin->value(), 2500);
    EXPECT_TRUE(Messages().empty());
}

// A number short of the range is no key the spin box refuses (more digits could still make a
// number of it); Return, or leaving the field, puts the former value back, and the message says why.
// Return with it is not taken, so that a dialog's default button does not go on.
TEST_F(SpinRangeTest, AFieldLeftWithANumberShortOfItsRangeIsToldTheRange)
{
    struct tcase {
        tfield field;
        const char* typed;
        bool byreturn;  // or by Tab to the next field
        const char* message;
    };
    const tcase cases[] = {
        {{true, 10, 100, 0, 20}, "5", true, "5 is not allowed here: type a whole number from 10 to 100."},
        {{true, 10, 100, 0, 20}, "5", false, "5 is not allowed here: type a whole number from 10 to 100."},
        {{false, 0.5, 10, 1, 2}, "0.3", false, "0.3 is not allowed here: type a number from 0.5 to 10."},
        {{true, 10, 100, 0, 20}, "50", true, ""},
        {{true, 10, 100, 0, 20}, "50", false, ""},
        {{true, 10, 100, 0, 20}, "", false, ""},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.byreturn ? " Return" : " Tab"));
        sink.messages.clear();
        QAbstractSpinBox* spin = Make(c.field);
        auto* next = Beside<QLineEdit>(spin);
        QSignalSpy returned(spin, &QAbstractSpinBox::editingFinished);
        QTest::keyClicks(spin, QString::fromLatin1(c.typed));
        if (!*c.typed) QTest::keyClick(spin, Qt::Key_Delete);
        EXPECT_TRUE(Messages().empty());
        if (c.byreturn)
            QTest::keyClick(spin, Qt::Key_Return);
        else
            next->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
        if (*c.message) {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(Value(spin), c.field.value);
            if (c.byreturn) {
                EXPECT_EQ(returned.count(), 0);
                // What stands in the field afterwards is selected, for the next number to replace.
                const auto* edit = spin->findChild<QLineEdit*>();
                ASSERT_NE(edit, nullptr);
                EXPECT_EQ(edit->selectedText(), edit->text());
            }
        } else {
            EXPECT_TRUE(Messages().empty());
            if (*c.typed) {
                EXPECT_EQ(Value(spin), QString::fromLatin1(c.typed).toDouble());
            }
        }
    }
}

// A tool button takes no focus, so its click would act on the former value while the field shows
// the number short of the range: the press is told the range and the click not taken; the field
// keeps the focus, its value selected. Within the range the click goes on without a word. A
// button that takes the focus is told the same; a field left as its window closes tells nothing
// afterwards.
TEST_F(SpinRangeTest, AToolButtonPressedBesideANumberShortOfItsRangeIsToldTheRange)
{
    for (const char* typed : {"5", "50"}) {
        SCOPED_TRACE(typed);
        sink.messages.clear();
        QAbstractSpinBox* spin = Make({true, 10, 100, 0, 20});
        auto* start = Beside<QToolButton>(spin);
        start->setFocusPolicy(Qt::NoFocus);
        QSignalSpy clicked(start, &QToolButton::clicked);
        QTest::keyClicks(spin, QString::fromLatin1(typed));
        QTest::mouseClick(start, Qt::LeftButton);
        const bool shorter = std::string(typed) == "5";
        EXPECT_EQ(clicked.count(), shorter ? 0 : 1);
        if (shorter) {
            EXPECT_EQ(Messages(), std::vector<std::string>{"5 is not allowed here: type a whole number from 10 to 100."});
            EXPECT_EQ(Value(spin), 20);
            const auto* edit = spin->findChild<QLineEdit*>();
            EXPECT_EQ(edit->selectedText(), edit->text());
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(Value(spin), 50);
        }
    }
    // A button that takes the focus as it is pressed: a dialog's OK is told then and its click
    // not taken; a check box is told as the field is left, and its click goes on.
    for (const bool push : {true, false}) {
        SCOPED_TRACE(push ? "push button" : "check box");
        sink.messages.clear();
        QAbstractSpinBox* spin = Make({true, 10, 100, 0, 20});
        QAbstractButton* button = push ? static_cast<QAbstractButton*>(Beside<QPushButton>(spin)) : Beside<QCheckBox>(spin);
        button->setCheckable(true);
        QTest::keyClicks(spin, QStringLiteral("5"));
        button->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));  // on a check box's square
        QTest::qWait(20);
        EXPECT_EQ(button->isChecked(), !push);
        EXPECT_EQ(Messages(), std::vector<std::string>{"5 is not allowed here: type a whole number from 10 to 100."});
    }
    sink.messages.clear();
    QAbstractSpinBox* spin = Make({true, 10, 100, 0, 20});
    auto* close = Beside<QPushButton>(spin);
    QTest::keyClicks(spin, QStringLiteral("5"));
    // A Close button pressed: the focus moves to it, and its click closes the window.
    close->setFocus(Qt::MouseFocusReason);
    window->close();
    QTest::qWait(20);
    EXPECT_TRUE(Messages().empty());
}

// A button's shortcut and a command's acts with the focus still in the field: told and not taken
// while it shows a number short of its range, taken without a word within it.
TEST_F(SpinRangeTest, AShortcutBesideANumberShortOfItsRangeIsToldTheRange)
{
    for (const char* typed : {"5", "50"}) {
        for (const bool action : {false, true}) {
            SCOPED_TRACE(std::string(typed) + (action ? " command" : " button"));
            sink.messages.clear();
            QAbstractSpinBox* spin = Make({true, 10, 100, 0, 20});
            auto* start = Beside<QPushButton>(spin);
            start->setText(QStringLiteral("&Start"));
            auto* run = new QAction(window.get());
            run->setShortcut(Qt::Key_F5);
            window->addAction(run);
            QSignalSpy pressed(start, &QPushButton::clicked), triggered(run, &QAction::triggered);
            spin->setFocus();
            QTest::keyClicks(spin, QString::fromLatin1(typed));
            if (action)
                QTest::keyClick(spin, Qt::Key_F5);
            else
                QTest::keyClick(spin, Qt::Key_S, Qt::AltModifier);
            QTest::qWait(action ? 20 : 250);  // a button's shortcut shows it pressed a while first
            const bool shorter = std::string(typed) == "5";
            EXPECT_EQ((action ? triggered : pressed).count(), shorter ? 0 : 1);
            if (shorter) {
                EXPECT_EQ(Messages(), std::vector<std::string>{"5 is not allowed here: type a whole number from 10 to 100."});
            } else {
                EXPECT_TRUE(Messages().empty());
            }
        }
    }
}

// A field that tells its range itself (the settings windows') gets no second message.
TEST_F(SpinRangeTest, AFieldThatTellsItsOwnRangeIsLeftBe)
{
    QAbstractSpinBox* spin = Make({true, 1, 100000, 0, 100});
    spin->setProperty(common::TellsItsOwnRange, true);
    QTest::keyClicks(spin, QStringLiteral("1000000"));
    EXPECT_EQ(spin->text(), QStringLiteral("100000"));
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
