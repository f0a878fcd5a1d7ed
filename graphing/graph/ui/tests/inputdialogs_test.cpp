// Curvello's message box and input dialogs as the user meets them, driven through the controls'
// object names.
#include "graphing/graph/ui/inputdialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <cstdlib>
#include <functional>

#include "common/dialogs/messagebox.h"
#include "graphing/graph/messages.h"
#include "platform/print/pdfchoice.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace inputdialogs_test {

// Must be called before the call that opens the dialog, since that call does not return until the
// dialog closes and act has to be waiting by then. Lambdas may capture the test's locals by
// reference because act runs inside that call. The next modal widget has to be a QDialog, as the
// cast result is dereferenced unchecked.
void WhenModal(std::function<void(QDialog&)> act)
{
    testsupport::OnNextModal([act](QWidget* w) { act(*qobject_cast<QDialog*>(w)); });
}

// Searches the whole widget tree below d, matching both the type T and the object name. A miss is
// recorded as a failure with the name but does not end the test, so null is returned to the
// caller.
template <class T>
T* Child(QWidget& d, const char* name)
{
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The model's messages go to the real dialogs while a test of this suite runs.
class CurvelloDialogs : public ::testing::Test {
protected:
    // Keeps the sink that was in place, so that TearDown can put it back and later suites do not
    // open real dialogs.
    void SetUp() override
    {
        before_ = common::MessageSink();
        common::InstallMessageDialogs();
    }
    void TearDown() override
    {
        common::SetMessageSink(before_);
        print::SetPdfChoice({});
    }

private:
    // Borrowed from the message module, never deleted here.
    common::tmessagesink* before_ = nullptr;
};

TEST_F(CurvelloDialogs, ErrorKindShowsErrorAndReturnsTheButtonPressed)
{
    // The kind picks the caption (0 Warning, 1 Error, 3 Confirmation), while the result follows
    // the button pressed: kind 3 with Cancel gives mrCancel under "Confirmation". The press text
    // doubles as the button's object name.
    struct Case { int kind; uint16_t buttons; const char* press; int result; const char* caption; } cases[] = {
        {1, common::mbOK, "OK", common::mrOk, "Error"},
        {1, common::mbYesNo, "Yes", common::mrYes, "Error"},
        {0, common::mbOK, "OK", common::mrOk, "Warning"},
        {3, common::mbYesNoCancel, "Cancel", common::mrCancel, "Confirmation"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a caption left from the case before cannot satisfy the checks
        // below.
        std::string title, message;
        WhenModal([&](QDialog& d) {
            title = d.windowTitle().toStdString();
            message = Child<QLabel>(d, "Message")->text().toStdString();
            Child<QPushButton>(d, c.press)->click();
        });
        EXPECT_EQ(graphing::ShowMessageKind("The formula cannot be read", c.kind, c.buttons), c.result) << c.press;
        EXPECT_EQ(title, c.caption);
        EXPECT_EQ(message, "The formula cannot be read");
    }
}

// The same value goes through both rounds: Escape must leave "f" although "g2" was typed, and OK
// must then give "g2". Getting "g2" and not "fg2" also shows that typing replaces the initial
// text.
TEST_F(CurvelloDialogs, InputQueryEscapeKeepsTheValueOkTakesTheEdit)
{
    std::string value = "f";
    WhenModal([](QDialog& d) {
        QTest::keyClicks(Child<QLineEdit>(d, "Edit"), QStringLiteral("g2"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_FALSE(graphing::InputQueryDialog("Name", "Name of the graph", value));
    EXPECT_EQ(value, "f");

    std::string caption, prompt;
    WhenModal([&](QDialog& d) {
        caption = d.windowTitle().toStdString();
        prompt = Child<QLabel>(d, "Prompt")->text().toStdString();
        QTest::keyClicks(Child<QLineEdit>(d, "Edit"), QStringLiteral("g2"));
        Child<QPushButton>(d, "OK")->click();
    });
    EXPECT_TRUE(graphing::InputQueryDialog("Name", "Name of the graph", value));
    EXPECT_EQ(value, "g2");
    EXPECT_EQ(caption, "Name");
    EXPECT_EQ(prompt, "Name of the graph");
}

// The argument order is prompt, then caption, the reverse of InputQueryDialog; swapping them
// compiles, as both are strings, and only the caption and prompt checks notice.
TEST_F(CurvelloDialogs, InputLinesTakesPromptThenCaption)
{
    std::vector<std::string> lines = {"first line", "second line"};
    std::string caption, prompt;
    WhenModal([&](QDialog& d) {
        caption = d.windowTitle().toStdString();
        prompt = Child<QLabel>(d, "Prompt")->text().toStdString();
        auto* memo = Child<QPlainTextEdit>(d, "Memo");
        // Without the move, Return and the new text would go in wherever the cursor stands when
        // the dialog opens, not after "second line".
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("third"));
        Child<QPushButton>(d, "OK")->click();
    });
    EXPECT_TRUE(graphing::InputLinesDialog("Text of the text box", "Text box", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"first line", "second line", "third"}));
    EXPECT_EQ(caption, "Text box");
    EXPECT_EQ(prompt, "Text of the text box");

    // Clearing the memo and pressing Escape must leave the caller's three lines alone, since edits
    // reach the vector only through OK.
    WhenModal([](QDialog& d) {
        Child<QPlainTextEdit>(d, "Memo")->clear();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_FALSE(graphing::InputLinesDialog("p", "c", lines));
    EXPECT_EQ(lines.size(), 3u);
}

// Both dialogs drawn as the user sees them: the prompt, the field and two buttons in their
// places. With CURVELLO_SCREENSHOTS set to a folder the pictures are saved there as PNG.
TEST_F(CurvelloDialogs, BothDialogsAsDrawn)
{
    auto query = common::CreateInputBox("Name", "Name of the graph", "f");
    auto lines = common::CreateInputLinesBox("Text box", "Text of the text box", {"The graph of f", "for x from 0 to 5"});
    for (QDialog* d : {query.get(), lines.get()}) {
        d->show();
        // The dialogs are shown without a modal loop, so pending layout and paint events have to
        // be run by hand before the grab.
        QApplication::processEvents();
        const QImage picture = d->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        // The image is measured in device pixels and the dialog in logical ones: a 300 by 100
        // dialog at ratio 2 gives a 600 by 200 picture.
        EXPECT_EQ(picture.size(), d->size() * picture.devicePixelRatio());
        for (const char* name : {"OK", "Cancel", "Prompt"}) {
            QWidget* w = Child<QWidget>(*d, name);
            EXPECT_TRUE(d->rect().contains(w->geometry())) << name;
        }
        // Saving is optional and its outcome is not checked, so the test passes the same without
        // the variable.
        if (const char* folder = std::getenv("CURVELLO_SCREENSHOTS"))
            picture.save(QString::fromUtf8(folder) + "/" + (d == query.get() ? "inputquery.png" : "inputlines.png"));
        d->hide();
    }
}

}  // namespace inputdialogs_test
