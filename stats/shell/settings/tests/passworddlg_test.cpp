// The password dialog, the ask-until-right loop and the about box.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>

#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "stats/shell/settings/aboutbox.h"
#include "stats/shell/settings/passworddlg.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using testsupport::OnNextModal;

using namespace stats;

// Gives each test a freshly built dialog that is shown but not run modally, so a button press
// returns at once and the outcome can be read from result(), enteredpassword and sink.messages.
// The sink is a member declared before the dialog, so it exists before SetUp and outlives the
// dialog.
class PasswordDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog = std::make_unique<TPasswordDlg>();
        dialog->show();
    }
    // Finds the fields by object name. findChild gives null for an unknown name, so renaming a
    // field in the dialog crashes these tests instead of failing an expectation.
    void Fill(const char* first, const char* second)
    {
        dialog->findChild<QLineEdit*>("Password")->setText(QString::fromLatin1(first));
        dialog->findChild<QLineEdit*>("Edit1")->setText(QString::fromLatin1(second));
    }
    void Press(const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

    common::trecordingsink sink;
    std::unique_ptr<TPasswordDlg> dialog;
};

TEST_F(PasswordDialogTest, CaptionsAndMaskedFields)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Enter password"));
    EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Enter password"));
    EXPECT_EQ(dialog->Label2->text(), QStringLiteral("Again"));
    EXPECT_EQ(dialog->OKBtn->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog->CancelBtn->text(), QStringLiteral("Cancel"));
    for (QLineEdit* e : {dialog->Password, dialog->Edit1}) {
        EXPECT_EQ(e->echoMode(), QLineEdit::Password);
        // The echo mode says that the text is masked, but the mask character comes from the style,
        // so the hint is asked with the field itself as the widget.
        EXPECT_EQ(e->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, e), int('*'));
    }
    EXPECT_EQ(dialog->focusWidget(), dialog->Password);
}

// "abc" against "ABC" tells an exact comparison from one that ignores case, which would accept the
// pair. The second OK must add no message, hence the count of 1 at the end.
TEST_F(PasswordDialogTest, TextsThatDifferInLetterCaseWarnAndStayOpen)
{
    Fill("abc", "ABC");
    Press("OKBtn");
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "De teksten zijn niet gelijk");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    EXPECT_EQ(sink.messages[0].buttons, common::mbOKOnly);
    // Mended, the same dialog closes with OK.
    Fill("abc", "abc");
    Press("OKBtn");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->enteredpassword, "abc");
    EXPECT_EQ(sink.messages.size(), 1u);
}

// Two empty texts are equal, so OK accepts them: an empty password is a valid answer, told from
// Cancel by result() and not by the text.
TEST_F(PasswordDialogTest, TwoEmptyFieldsCloseWithAnEmptyPassword)
{
    Fill("", "");
    Press("OKBtn");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->enteredpassword, "");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(PasswordDialogTest, CancelNeverWarns)
{
    // The texts differ on purpose: if Cancel ran the comparison that OK runs, a warning would land
    // in the sink.
    Fill("abc", "xyz");
    Press("CancelBtn");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(dialog->enteredpassword, "");
}

TEST_F(PasswordDialogTest, AskingHidesTheRepeatFieldAndTakesAnyText)
{
    dialog->AskOnly();
    EXPECT_TRUE(dialog->Edit1->isHidden());
    EXPECT_TRUE(dialog->Label2->isHidden());
    // The hidden repeat field gets a different text, so the test fails if OK still compares the
    // two after AskOnly().
    Fill("anything", "else");
    Press("OKBtn");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->enteredpassword, "anything");
    EXPECT_TRUE(sink.messages.empty());
}

// Answers the password dialogs that open next, one text each; nullptr cancels.
void AnswerPasswords(std::vector<const char*> answers, std::shared_ptr<int> asked)
{
    // Ends the recursion: with no answers left no handler is set for a further dialog.
    if (answers.empty()) return;
    // Each handler owns a copy of the remaining answers and is mutable so that it can take the
    // first one off. The counter is shared, because the copies must all add to the same number.
    OnNextModal([answers, asked](QWidget* w) mutable {
        auto* d = qobject_cast<TPasswordDlg*>(w);
        ASSERT_NE(d, nullptr);
        ++*asked;
        const char* text = answers.front();
        answers.erase(answers.begin());
        // The next handler must be in place before the click below: that click ends this dialog,
        // and the asking loop may open the next one straight after.
        AnswerPasswords(answers, asked);
        if (!text) {
            d->CancelBtn->click();
            return;
        }
        d->Password->setText(QString::fromLatin1(text));
        d->OKBtn->click();
    });
}

TEST(AskSettingsPassword, AsksUntilRightOrCancelled)
{
    tinstellijst list;
    EXPECT_TRUE(AskSettingsPassword(list));  // no password: no question
    list.SetPassword("Geheim");
    auto asked = std::make_shared<int>(0);
    // The first answer differs from the password in letter case alone and must be refused, so the
    // right one comes at the third question.
    AnswerPasswords({"geheim", "wrong", "Geheim"}, asked);
    EXPECT_TRUE(AskSettingsPassword(list));
    EXPECT_EQ(*asked, 3);
    *asked = 0;
    AnswerPasswords({"wrong", nullptr}, asked);
    EXPECT_FALSE(AskSettingsPassword(list));
    EXPECT_EQ(*asked, 2);
}

TEST(AskNewSettingsPassword, GivesTheTextTypedTwice)
{
    common::trecordingsink sink;
    OnNextModal([](QWidget* w) {
        auto* d = qobject_cast<TPasswordDlg*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->Edit1->isHidden());
        d->Password->setText("new one");
        d->Edit1->setText("new one");
        d->OKBtn->click();
    });
    std::string password = "old";
    EXPECT_TRUE(AskNewSettingsPassword(password));
    EXPECT_EQ(password, "new one");
    // The second call starts from "new one", so the last check shows that cancelling leaves the
    // caller's string as it was.
    OnNextModal([](QWidget* w) { static_cast<TPasswordDlg*>(w)->CancelBtn->click(); });
    EXPECT_FALSE(AskNewSettingsPassword(password));
    EXPECT_EQ(password, "new one");
}

TEST(AboutBox, NameVersionAndTheShownPage)
{
    TAboutBox box;
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(box.findChild<QLabel*>("ProductName")->text(), QStringLiteral("Tabulon"));
    EXPECT_EQ(box.findChild<QLabel*>("Version")->text(), QStringLiteral("Version 5.4"));
    EXPECT_EQ(box.Version2->text(), box.Version->text());
    EXPECT_EQ(box.findChild<QGroupBox*>("GroupBox1")->title(), QStringLiteral("Preferred system"));
    EXPECT_TRUE(box.findChild<QLabel*>("Label7")->text().contains(QStringLiteral("Screen resolution 1024 *768")));
    // Pages count from 0, so the box opens on the second page, the one that holds Credits.
    EXPECT_EQ(box.Notebook1->currentIndex(), 1);
    EXPECT_TRUE(box.Notebook1->currentWidget()->isAncestorOf(box.Credits));
    EXPECT_FALSE(box.ProgramIcon->pixmap().isNull());
    auto* close = box.findChild<QPushButton*>("OKButton");
    EXPECT_EQ(close->text(), QStringLiteral("Close"));
    EXPECT_EQ(box.focusWidget(), close);
    close->click();
    EXPECT_FALSE(box.isVisible());
}

}  // namespace
