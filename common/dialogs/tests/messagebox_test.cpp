/*
 * Drives the message box, the input boxes and the message sink as a user would and checks what
 * they show and return. Most tests queue an action with WhenModal and then make a call that blocks
 * in exec(); the action runs inside that call, notes what the dialog shows in local variables and
 * closes it, and the expectations follow once the call has returned. Tests of size and place build
 * a box with a Create function and measure it without showing it. The sink tests change settings
 * shared by the whole program, so they put them back at their end.
 */
#include "common/dialogs/messagebox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/codec.h"
#include "platform/print/pdfchoice.h"
#include "platform/print/print.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace common;

// Runs `act` on the modal dialog as soon as it is up (the caller then runs it with exec()).
void WhenModal(std::function<void(QDialog&)> act) {
    // Has to be called before the function that opens the dialog, because that one returns only
    // when the dialog is closed. The action must therefore close it, or the test waits on. It may
    // capture the test's locals by reference, since they outlive the blocking call.
    testsupport::OnNextModal([act](QWidget* w) { act(*qobject_cast<QDialog*>(w)); });
}

// Looks a widget up by type and object name. A miss is noted as a failure and gives null; ASSERT
// cannot be used here, as it needs a function that returns void.
template <class T>
T* Child(QDialog& d, const char* name) {
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The object names of the box's buttons from left to right.
std::string ButtonRow(QDialog& d) {
    const QList<QPushButton*> found = d.findChildren<QPushButton*>();
    std::vector<QPushButton*> buttons(found.begin(), found.end());
    // findChildren() follows the object tree, not the screen, so the buttons are ordered by their
    // x.
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    std::string row;
    // Each name is followed by a space, the last one too, which is why the expected rows end in
    // one: "Yes No Cancel ".
    for (QPushButton* b : buttons) row += b->objectName().toStdString() + " ";
    return row;
}

TEST(MessageBox, CaptionsByKind) {
    // A caption given by the caller wins over the kind's own. Kind 9 is none of the named kinds
    // and must behave like mtCustom: the program's title and no icon.
    struct Case { const char* caption; int kind; const char* shown; } cases[] = {
        {"", common::mtWarning, "Warning"},         {"", common::mtError, "Mistake"},     {"", common::mtInformation, "Information"},
        {"", common::mtConfirmation, "Confirmation"}, {"", common::mtCustom, "Tabulon"},   {"", 9, "Tabulon"},
        {"Mine", common::mtWarning, "Mine"},        {"Mine", common::mtError, "Mine"},    {"Mine", common::mtCustom, "Mine"},
    };
    // The title expected for kinds without a caption of their own comes from this name.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tabulon"));
    for (const Case& c : cases) {
        std::string title;
        bool icon = false;
        WhenModal([&](QDialog& d) {
            title = d.windowTitle().toStdString();
            icon = d.findChild<QLabel*>(QStringLiteral("Image")) != nullptr;
            d.reject();
        });
        common::ShowMessageBoxDialog("text", c.caption, c.kind, common::mbOK);
        EXPECT_EQ(title, c.shown) << c.kind << " " << c.caption;
        // Relies on the order of the kinds: those below mtCustom have an icon, mtCustom and
        // whatever lies above it have none.
        EXPECT_EQ(icon, c.kind < common::mtCustom) << c.kind;
    }
}

TEST(MessageBox, ButtonsAndResults) {
    // The row must come out in the box's fixed order, whichever buttons are asked for. 0x3FF sets
    // the ten lowest bits and so brings up the ten buttons named in its row; Help is not among
    // them.
    struct Case { uint16_t buttons; const char* row; const char* press; int result; } cases[] = {
        {common::mbYesNoCancel, "Yes No Cancel ", "No", common::mrNo},
        {common::mbYesNoCancel, "Yes No Cancel ", "Yes", common::mrYes},
        {common::mbYesNoCancel, "Yes No Cancel ", "Cancel", common::mrCancel},
        {common::mbOKOnly, "OK ", "OK", common::mrOk},
        {common::mbYesNo, "Yes No ", "No", common::mrNo},
        {0x3FF, "Yes No OK Cancel Abort Retry Ignore All NoToAll YesToAll ", "NoToAll", common::mrNoToAll},
        {common::mbAbort | common::mbRetry | common::mbIgnore, "Abort Retry Ignore ", "Ignore", common::mrIgnore},
        {common::mbAll | common::mbYesToAll, "All YesToAll ", "YesToAll", common::mrYesToAll},
    };
    for (const Case& c : cases) {
        std::string row;
        WhenModal([&](QDialog& d) {
            // Read before the click, because the click ends the dialog.
            row = ButtonRow(d);
            if (auto* b = Child<QPushButton>(d, c.press)) b->click();
        });
        EXPECT_EQ(common::ShowMessageBoxDialog("Save the changes?", "", common::mtConfirmation, c.buttons), c.result) << c.press;
        EXPECT_EQ(row, c.row);
    }
}

TEST(MessageBox, CaptionsOfTheButtons) {
    // 0x7FF is one bit more than the 0x3FF above and adds Help, so every entry of MessageButtons()
    // should have its button in this one box.
    auto box = common::CreateMessageBox("x", "", common::mtWarning, 0x7FF, 0, -1, -1, 1);
    for (const common::tmessagebutton& b : common::MessageButtons()) {
        auto* button = Child<QPushButton>(*box, b.name);
        // Stops the test here, since the next line uses the pointer.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), b.caption);
    }
    // The ampersand underlines the o: the letter N already answers for the No button.
    EXPECT_EQ(Child<QPushButton>(*box, "NoToAll")->text(), QStringLiteral("N&o to All"));
}

TEST(MessageBox, EnterAndEscape) {
    // Escape takes Cancel, else No, else OK; Yes with All has none of these and still gives
    // mrCancel, a result no button of that box has. Return presses the default button, which is
    // not simply the leftmost: Cancel stands before Retry in the row, yet Return gives mrRetry.
    struct Case { uint16_t buttons; int key; int result; } cases[] = {
        {common::mbYesNoCancel, Qt::Key_Escape, common::mrCancel}, {common::mbYesNo, Qt::Key_Escape, common::mrNo},
        {common::mbOKOnly, Qt::Key_Escape, common::mrOk},          {common::mbYes | common::mbAll, Qt::Key_Escape, common::mrCancel},
        {common::mbYesNoCancel, Qt::Key_Return, common::mrYes},    {common::mbOK | common::mbCancel, Qt::Key_Return, common::mrOk},
        {common::mbRetry | common::mbCancel, Qt::Key_Return, common::mrRetry},
    };
    for (const Case& c : cases) {
        // The key goes to the dialog itself, so the answer does not depend on which button has the
        // focus.
        WhenModal([&](QDialog& d) { QTest::keyClick(&d, Qt::Key(c.key)); });
        EXPECT_EQ(common::ShowMessageBoxDialog("x", "", common::mtWarning, c.buttons), c.result) << c.buttons << " " << c.key;
    }
}

// A button's underlined letter alone answers the box, as Alt and the letter do; a letter no
// button has, or one with Ctrl, does nothing.
TEST(MessageBox, PlainLettersPressTheirButtons) {
    // The same letter must work in different rows: N answers No with and without a Cancel button
    // beside it.
    struct Case { uint16_t buttons; Qt::Key key; int result; } cases[] = {
        {common::mbYesNoCancel, Qt::Key_Y, common::mrYes}, {common::mbYesNoCancel, Qt::Key_N, common::mrNo},
        {common::mbYesNoCancel, Qt::Key_C, common::mrCancel}, {common::mbYesNo, Qt::Key_N, common::mrNo},
    };
    for (const Case& c : cases) {
        WhenModal([&](QDialog& d) { QTest::keyClick(&d, c.key); });
        EXPECT_EQ(common::ShowMessageBoxDialog("x", "", common::mtWarning, c.buttons), c.result) << c.buttons << " " << c.key;
    }
    WhenModal([](QDialog& d) {
        // Neither key may end the box. If Ctrl+N were taken for a plain N, the result would be
        // mrNo instead of the mrCancel that the Escape below gives.
        QTest::keyClick(&d, Qt::Key_Q);
        QTest::keyClick(&d, Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(common::ShowMessageBoxDialog("x", "", common::mtWarning, common::mbYesNoCancel), common::mrCancel);
}

TEST(MessageBox, HelpDoesNotClose) {
    bool stillopen = false;
    WhenModal([&](QDialog& d) {
        Child<QPushButton>(d, "Help")->click();
        // Has to be noted between the two clicks: once OK is pressed the box is closed in any
        // case.
        stillopen = d.isVisible();
        Child<QPushButton>(d, "OK")->click();
    });
    EXPECT_EQ(common::ShowMessageBoxDialog("x", "", common::mtInformation, common::mbOK | common::mbHelp), common::mrOk);
    EXPECT_TRUE(stillopen);
}

TEST(MessageBox, TextAndPlace) {
    // The text goes in as Windows-1252, where the byte E9 is an e with an acute accent, and must
    // come out as that letter in the label. The two spaces after "file" must stay two. Left 30 and
    // top 40 are both 0 or more, so the box is placed there and not centred.
    auto box = common::CreateMessageBox("The file  C:\\x\xE9.tbn is saved on disk", "", common::mtInformation, common::mbOK, 0, 30, 40, 1);
    EXPECT_EQ(Child<QLabel>(*box, "Message")->text(), QString::fromUtf8("The file  C:\\x\u00E9.tbn is saved on disk"));
    EXPECT_EQ(box->pos(), QPoint(30, 40));
    // A long text wraps instead of making the box wider than the text column.
    std::string words;
    // 300 times five characters makes 1500, far more than one line of the text column can hold.
    for (int i = 0; i < 300; ++i) words += "word ";
    auto longbox = common::CreateMessageBox(words, "", common::mtWarning, common::mbOK, 0, -1, -1, 1);
    // Thirty letters without a space fit on one line and give the height to compare with.
    auto wide = common::CreateMessageBox(std::string(30, 'x'), "", common::mtWarning, common::mbOK, 0, -1, -1, 1);
    EXPECT_LT(longbox->width(), 600);
    EXPECT_GT(longbox->height(), wide->height());
}

// A box of one short word is still wide enough to show its caption in the title bar beside the
// frame's buttons (a verdict "Wrong" once came in a box of 97 pixels whose title bar showed no
// caption); a long text's box is as its text makes it.
TEST(MessageBox, AShortTextLeavesRoomForTheCaption) {
    // Texts narrower than their captions, so that the caption and not the text has to decide the
    // width. The last case does the same with a long caption from the caller.
    const struct {
        const char* text;
        const char* caption;
        int kind;
        const char* shown;
    } cases[] = {
        {"Wrong", "", common::mtInformation, "Information"},
        {"Right", "", common::mtInformation, "Information"},
        {"Stop?", "", common::mtConfirmation, "Confirmation"},
        {"x", "The file could not be saved", common::mtError, "The file could not be saved"},
    };
    for (const auto& c : cases) {
        QString title;
        int width = 0;
        QFont font;
        WhenModal([&](QDialog& d) {
            title = d.windowTitle();
            width = d.width();
            // The box's own font is taken along, so that the caption is measured at the size this
            // box uses, whatever the screen's scale.
            font = d.font();
            d.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        });
        EXPECT_EQ(common::ShowMessageBoxDialog(c.text, c.caption, c.kind, common::mbOK), common::mrOk);
        EXPECT_EQ(title, QString::fromLatin1(c.shown));
        // The caption is measured in bold, as CaptionRoom() does; bold letters are usually wider,
        // so a plain font would ask for too little.
        font.setBold(true);
        const QFontMetrics fm(font);
        // The caption and at least three squares of a title bar's height: icon, minimise, close.
        EXPECT_GE(width, fm.horizontalAdvance(title) + 3 * fm.height()) << c.text;
    }
    const std::string text = "Do you want to save the changes to the data set?";
    auto box = common::CreateMessageBox(text, "Information", common::mtConfirmation, common::mbOK, 0, -1, -1, 1);
    const QLabel* message = Child<QLabel>(*box, "Message");
    // Here the text is wider than the caption needs, so the box ends exactly 8 pixels (at scale 1)
    // after the text; any room added for the caption would show as a difference.
    EXPECT_EQ(box->width(), message->x() + message->width() + 8);
}

// A text meant on two lines shows two, whichever line break the program wrote.
TEST(MessageBox, CarriageReturnLineFeedAndBothBreakTheLine) {
    // One line of the same text gives the height that the two-line boxes are measured against.
    auto one = common::CreateMessageBox("Niet alles is ingevuld", "", common::mtWarning, common::mbYesNo, 0, -1, -1, 1);
    const int oneline = Child<QLabel>(*one, "Message")->height();
    for (const char* text : {"Niet alles is ingevuld\rDoorgaan met controle?", "Niet alles is ingevuld\nDoorgaan met controle?",
                             "Niet alles is ingevuld\r\nDoorgaan met controle?"}) {
        auto box = common::CreateMessageBox(text, "", common::mtWarning, common::mbYesNo, 0, -1, -1, 1);
        QLabel* message = Child<QLabel>(*box, "Message");
        // All three forms end up as a single line feed. A carriage return with a line feed must
        // count as one break, not as two with an empty line between.
        EXPECT_EQ(message->text(), QStringLiteral("Niet alles is ingevuld\nDoorgaan met controle?")) << text;
        // Two pixels of slack, as two lines in one label need not be exactly twice one line: with
        // a line of 16 pixels, 30 are enough.
        EXPECT_GE(message->height(), 2 * oneline - 2) << text;
    }
}

// The whole box grows with the scale: at 1.5 (144 dpi where Qt leaves the pixels alone) it is one
// and a half times its 96-dpi size.
TEST(MessageBox, ScaledOnce) {
    const std::string text = "Do you want to save the changes to the data set?";
    // Both scales are given outright, so the comparison does not depend on the screen the test
    // runs on.
    auto normal = common::CreateMessageBox(text, "", common::mtConfirmation, common::mbYesNoCancel, 0, -1, -1, 1.0);
    auto large = common::CreateMessageBox(text, "", common::mtConfirmation, common::mbYesNoCancel, 0, -1, -1, 1.5);
    const double wr = double(large->width()) / normal->width();
    const double hr = double(large->height()) / normal->height();
    // The sizes are whole pixels, so the ratio is only near 1.5; the tolerance leaves room for the
    // rounding of the parts that make up the box.
    EXPECT_NEAR(wr, 1.5, 0.06);
    EXPECT_NEAR(hr, 1.5, 0.06);
    EXPECT_NEAR(double(Child<QPushButton>(*large, "Yes")->width()) / Child<QPushButton>(*normal, "Yes")->width(),
                1.5, 0.03);
    // Font sizes are small whole numbers and need the widest tolerance: 11 pixels become 16 or 17,
    // a ratio of 1.45 or 1.55.
    EXPECT_NEAR(large->font().pixelSize() / double(normal->font().pixelSize()), 1.5, 0.1);
    // The default scale is that of the screen.
    auto screen = common::CreateMessageBox(text, "", common::mtConfirmation, common::mbYesNoCancel, 0, -1, -1);
    // Leaving the scale out must give the same box as passing DialogScale() for the primary
    // screen.
    EXPECT_EQ(screen->size(), common::CreateMessageBox(text, "", common::mtConfirmation, common::mbYesNoCancel, 0, -1, -1, common::DialogScale())->size());
}

TEST(InputBox, OkCopiesTheTextBack) {
    std::string text = "old \xE9";
    bool selected = false;
    std::string prompt;
    WhenModal([&](QDialog& d) {
        auto* edit = Child<QLineEdit>(d, "Edit");
        // Taken before anything is typed. The second half is needed because an empty field would
        // also have its selection equal to its text.
        selected = edit->selectedText() == edit->text() && !edit->text().isEmpty();
        prompt = Child<QLabel>(d, "Prompt")->text().toStdString();
        QTest::keyClicks(edit, QStringLiteral("new name"));
        Child<QPushButton>(d, "OK")->click();
    });
    EXPECT_TRUE(common::AskTextDialog("Name", "Name of the variable", text));
    EXPECT_EQ(text, "new name");  // typing replaced the selected text
    EXPECT_TRUE(selected);
    EXPECT_EQ(prompt, "Name of the variable");
}

// Letters the callers' Windows-1252 texts cannot keep are not turned into "?" unseen: the first OK
// says so and shows the text as it will be kept; OK again takes it. A "?" typed stays quiet.
TEST(InputBox, LettersThatCannotBeKeptAreShownAsKeptAndSaidOnce) {
    // The first two cases hold letters outside Windows-1252; each becomes one "?", and two lost
    // letters still make one message. In the third the euro sign (byte 80) and the e with
    // diaeresis (byte EB) do exist there, so nothing is said. Its expected text is written as two
    // literals because the 5 would otherwise be read as part of the hexadecimal escape before it.
    const struct {
        QString typed;
        std::string kept;
        size_t said;
    } cases[] = {
        {QStringLiteral("\u0141ukasz"), "?ukasz", 1},
        {QStringLiteral("\u738b\u82b3 Zo\u00eb"), "?? Zo\xeb", 1},
        {QStringLiteral("Zo\u00eb \u20ac5?"), "Zo\xeb \x80" "5?", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        // A new sink for each case, so the messages are counted from zero. It gathers the notice,
        // which would otherwise have to be answered as a second dialog.
        common::trecordingsink sink;
        std::string text, shown;
        WhenModal([&](QDialog& d) {
            auto* edit = Child<QLineEdit>(d, "Edit");
            edit->setText(c.typed);
            Child<QPushButton>(d, "OK")->click();
            // The field after the first OK: already turned into what will be kept if there was a
            // notice, unchanged if not.
            shown = codec::FromQString(edit->text());
            // With a notice the first OK left the box open and a second is needed; in the quiet
            // case the box has closed by now.
            if (d.isVisible()) Child<QPushButton>(d, "OK")->click();
        });
        EXPECT_TRUE(common::AskTextDialog("Name", "Name of the item", text));
        EXPECT_EQ(text, c.kept);
        EXPECT_EQ(shown, c.kept);
        // Must hold before messages[0] is read below.
        ASSERT_EQ(sink.messages.size(), c.said);
        if (c.said) {
            EXPECT_EQ(sink.messages[0].text, "The text " + c.kept + " holds letters that cannot be kept: they are kept as \"?\".");
        }
    }
}

TEST(InputBox, AtMost255Characters) {
    std::string text;
    WhenModal([&](QDialog& d) {
        // 300 letters are typed and the field takes the first 255; the other 45 are dropped
        // without ending the input.
        QTest::keyClicks(Child<QLineEdit>(d, "Edit"), QString(300, QLatin1Char('a')));
        // Return pressed on the dialog stands for OK, its default button.
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_TRUE(common::AskTextDialog("c", "p", text));
    EXPECT_EQ(text, std::string(255, 'a'));
}

TEST(InputBox, CancelAndEscapeKeepTheText) {
    // The three ways out without OK: the Cancel button, Escape, and closing the window.
    for (int way = 0; way < 3; ++way) {
        std::string text = "kept";
        WhenModal([&](QDialog& d) {
            // Something is typed first, so that a text copied back by mistake would show.
            QTest::keyClicks(Child<QLineEdit>(d, "Edit"), QStringLiteral("typed"));
            if (way == 0) Child<QPushButton>(d, "Cancel")->click();
            if (way == 1) QTest::keyClick(&d, Qt::Key_Escape);
            if (way == 2) d.close();
        });
        EXPECT_FALSE(common::AskTextDialog("c", "p", text)) << way;
        EXPECT_EQ(text, "kept") << way;
    }
}

TEST(InputBox, LaidOutInFontUnits) {
    auto box = common::CreateInputBox("Caption", "Prompt", "");
    const QFontMetrics fm(box->font());
    // The average width of the 52 letters, cut to a whole number. Below, each size is multiplied
    // before it is divided, and the dialog must round the same way: with w = 7 a button is 50 * 7
    // / 4 = 87 pixels wide, while 50 * (7 / 4) would give 50.
    const int w = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
    const int h = fm.height();
    EXPECT_EQ(box->size(), QSize(180 * w / 4, 63 * h / 8));
    auto* ok = Child<QPushButton>(*box, "OK");
    auto* cancel = Child<QPushButton>(*box, "Cancel");
    // In units across, the two buttons are centred: 38 of margin, 50 for OK, 4 between, 50 for
    // Cancel and 38 again make the 180 of the box.
    EXPECT_EQ(ok->geometry(), QRect(38 * w / 4, 41 * h / 8, 50 * w / 4, 14 * h / 8));
    EXPECT_EQ(cancel->x(), 92 * w / 4);
    EXPECT_TRUE(ok->isDefault());
    // The width of the box less a margin of 8 units on either side.
    EXPECT_EQ(Child<QLineEdit>(*box, "Edit")->width(), 164 * w / 4);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Caption"));
}

// The several-lines box: the memo's lines replace the list on OK only, and it is the one-line
// box made 50 units taller.
TEST(InputLinesBox, OkTakesTheMemosLinesAndCancelKeepsTheList) {
    // Each case starts from the same three lines, the middle one empty and the last with a letter
    // outside ASCII, and says what the list must hold afterwards. An emptied memo must give an
    // empty list, not a list of one empty line.
    struct Case { const char* name; std::function<void(QDialog&, QPlainTextEdit*)> act; bool ok;
                  std::vector<std::string> after; } cases[] = {
        {"unchanged", [](QDialog& d, QPlainTextEdit*) { Child<QPushButton>(d, "OK")->click(); }, true,
         {"first", "", "th\xEErd"}},
        {"typed", [](QDialog& d, QPlainTextEdit* m) {
             // Return at the very end opens a fourth line; anywhere else it would split one of the
             // three.
             m->moveCursor(QTextCursor::End);
             QTest::keyClick(m, Qt::Key_Return);
             QTest::keyClicks(m, QStringLiteral("four"));
             Child<QPushButton>(d, "OK")->click();
         }, true, {"first", "", "th\xEErd", "four"}},
        {"emptied", [](QDialog& d, QPlainTextEdit* m) { m->clear(); Child<QPushButton>(d, "OK")->click(); },
         true, {}},
        {"final line end", [](QDialog& d, QPlainTextEdit* m) {
             // The line feed at the end closes the line "b" and does not begin another: two lines
             // come back, not three.
             m->setPlainText(QStringLiteral("a\nb\n"));
             Child<QPushButton>(d, "OK")->click();
         }, true, {"a", "b"}},
        {"escape", [](QDialog& d, QPlainTextEdit* m) {
             // The memo is emptied before Escape, so a list replaced by mistake would come back
             // empty.
             m->clear();
             QTest::keyClick(&d, Qt::Key_Escape);
         }, false, {"first", "", "th\xEErd"}},
        {"cancel", [](QDialog& d, QPlainTextEdit* m) {
             m->clear();
             Child<QPushButton>(d, "Cancel")->click();
         }, false, {"first", "", "th\xEErd"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = {"first", "", "th\xEErd"};
        QString shown;
        WhenModal([&](QDialog& d) {
            auto* memo = Child<QPlainTextEdit>(d, "Memo");
            // Read before the case's action changes the memo; it checks that the list is shown one
            // entry to a line, the empty one included.
            shown = memo->toPlainText();
            c.act(d, memo);
        });
        EXPECT_EQ(common::AskLinesDialog("Caption", "Lines", lines), c.ok) << c.name;
        EXPECT_EQ(lines, c.after) << c.name;
        EXPECT_EQ(shown, QStringLiteral("first\n\nth\u00EErd")) << c.name;
    }
}

TEST(InputLinesBox, AtMost255CharactersInAll) {
    std::vector<std::string> lines;
    WhenModal([&](QDialog& d) {
        auto* memo = Child<QPlainTextEdit>(d, "Memo");
        memo->setPlainText(QString(200, QLatin1Char('a')));
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Return);
        // The line break counts as a character: 200 letters and the break make 201, which leaves
        // room for 54 of the 100 letters typed here.
        QTest::keyClicks(memo, QString(100, QLatin1Char('b')));
        Child<QPushButton>(d, "OK")->click();
    });
    EXPECT_TRUE(common::AskLinesDialog("c", "p", lines));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(200, 'a'));
    EXPECT_EQ(lines[1], std::string(54, 'b'));
}

TEST(InputLinesBox, LaidOutInFontUnitsWithAnEightyPixelMemo) {
    auto box = common::CreateInputLinesBox("Caption", "Prompt", {"x"});
    const QFontMetrics fm(box->font());
    const int w = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
    const int h = fm.height();
    // The one-line box is 63 units high and its buttons stand at 41; 50 more give the 113 here and
    // the 91 for the buttons below. The widths stay the same.
    EXPECT_EQ(box->size(), QSize(180 * w / 4, 113 * h / 8));
    auto* memo = Child<QPlainTextEdit>(*box, "Memo");
    // The 80 is in pixels and does not follow the font, unlike the other three numbers.
    EXPECT_EQ(memo->geometry(), QRect(8 * w / 4, 19 * h / 8, 164 * w / 4, 80));
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Child<QPushButton>(*box, "OK")->geometry(), QRect(38 * w / 4, 91 * h / 8, 50 * w / 4, 14 * h / 8));
    EXPECT_EQ(Child<QPushButton>(*box, "Cancel")->geometry(), QRect(92 * w / 4, 91 * h / 8, 50 * w / 4, 14 * h / 8));
    EXPECT_EQ(Child<QLabel>(*box, "Prompt")->pos(), QPoint(8 * w / 4, 8 * h / 8));
    // The memo takes the place of the one-line field, which must not exist in this box at all, not
    // even hidden.
    EXPECT_EQ(box->findChild<QLineEdit*>(QStringLiteral("Edit")), nullptr);
}

// The model's messages reach the dialogs once they are installed.
TEST(DialogSink, TheModelAsksThroughTheDialogs) {
    // The sink is shared by the whole program; the one in use is kept here and put back at the
    // end, so that later tests do not get dialogs they did not ask for.
    common::tmessagesink* before = common::MessageSink();
    common::InstallMessageDialogs();
    std::string title;
    WhenModal([&](QDialog& d) {
        title = d.windowTitle().toStdString();
        Child<QPushButton>(d, "No")->click();
    });
    // ShowMessageBox is the model's own call and reaches the box only through the installed sink,
    // unlike ShowMessageBoxDialog in the tests above.
    EXPECT_EQ(common::ShowMessageBox("Save?", "", common::mtConfirmation, common::mbYesNoCancel), common::mrNo);
    EXPECT_EQ(title, "Confirmation");

    std::string text = "a";
    WhenModal([&](QDialog& d) { Child<QPushButton>(d, "OK")->click(); });
    EXPECT_TRUE(common::AskText("c", "p", text));
    EXPECT_EQ(text, "a");

    {
        // The cursor lasts as long as this object: the wait cursor must be there inside the block
        // and gone after it.
        common::tbusycursor busy;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Clears the PDF choice as well, so that neither it nor the sink outlasts the test.
    print::SetPdfChoice({});
    common::SetMessageSink(before);
}

// Without a printer a print asks for its PDF file, the numbered one proposed, and names the file
// it wrote, in the program's language (Folianto and Quizwright speak Dutch); a cancelled choice
// writes and says nothing.
TEST(DialogSink, APrintWithoutPrinterAsksForItsPdfAndNamesIt) {
    // With a printer the question for a file is not to be expected, and the queued actions would
    // find no dialog. Skipping comes before anything shared is changed, so there is nothing to put
    // back.
    if (print::HasSystemPrinter()) GTEST_SKIP() << "this machine has a printer";
    common::tmessagesink* before = common::MessageSink();
    const common::tmessagetexts texts = common::MessageTexts();
    common::InstallMessageDialogs();
    QTemporaryDir dir;
    // Given without an extension: the file expected below is this path with ".pdf" added.
    const QString path = dir.path() + "/chart";
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const struct {
        common::tmessagetexts texts;
        const char *caption, *saved;
    } cases[] = {
        {common::tmessagetexts{}, "Print to PDF", "The print is saved as"},
        {common::DutchMessageTexts(), "Afdrukken naar PDF", "De afdruk is bewaard als"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        common::SetMessageTexts(c.texts);
        QString proposed, caption, told;
        WhenModal([&](QDialog& d) {
            auto* f = qobject_cast<QFileDialog*>(&d);
            ASSERT_NE(f, nullptr) << d.metaObject()->className();
            proposed = f->selectedFiles().value(0);
            caption = f->windowTitle();
            f->selectFile(path);
            // The second action is queued from within the first, before the file dialog is
            // accepted, because the message that names the file comes up during the same print
            // call. Both actions write to locals that live until that call returns.
            WhenModal([&](QDialog& m) {
                // The texts of all labels are joined, so the check does not depend on which label
                // holds the file name.
                for (QLabel* l : m.findChildren<QLabel*>()) told += l->text();
                Child<QPushButton>(m, "OK")->click();
            });
            d.accept();
        });
        // Returns only when the file dialog and the message after it have both been answered.
        print::PrintPictureScaledToPage(picture);
        EXPECT_TRUE(proposed.endsWith(" print 1.pdf") || proposed.contains(" print ")) << proposed.toStdString();
        EXPECT_EQ(caption, QString::fromUtf8(c.caption));
        EXPECT_TRUE(QFileInfo::exists(path + ".pdf"));
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.saved))) << told.toStdString();
        EXPECT_TRUE(told.contains(path + ".pdf")) << told.toStdString();
        // Removed so that the next language has to write it anew, and so that the cancelled print
        // at the end can be seen to leave no file.
        QFile::remove(path + ".pdf");
    }
    common::SetMessageTexts(texts);

    // Only one action is queued: after a cancelled choice no message may follow.
    WhenModal([&](QDialog& d) { d.reject(); });
    print::PrintPictureScaledToPage(picture);
    EXPECT_FALSE(QFileInfo::exists(path + ".pdf"));
    // The prints before this one did write files, so a cancelled print must also clear the name of
    // the last one.
    EXPECT_TRUE(print::LastPdfFile().empty());
    print::SetPdfChoice({});
    common::SetMessageSink(before);
}

}  // namespace
