// The teacher window and its password check, with the real password dialog driven by the test.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "common/dialogs/passworddlg.h"
#include "common/messages/messages.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/teacherhooks.h"
#include "graphing/shell/settings/leraarform.h"
#include "graphing/shell/settings/settingsform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/modalof.h"

namespace {

using namespace graphing;
using common::TPasswordDlg;
using testsupport::OnNextModal;
using testsupport::OnNextModalOf;

// Drives the real teacher window through its buttons while the global profile list, current
// profile and settings file name are swapped for fresh ones and put back afterwards. A click that
// opens a modal dialog returns only when that dialog has closed, so every answer is queued before
// the click. Where one dialog leads to another, the handler of the first queues the handler of the
// second. Messages go to a recording sink, which lets a test check that a step stayed silent. The
// password dialog's change form is tested outside the fixture, with a list swap of its own.
class TeacherWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Moved out rather than overwritten: assigning the new list would otherwise destroy the
        // old one, and savedCurrent points into it.
        savedList = std::move(profileList);
        savedCurrent = currentProfile;
        savedFile = settingsFileName;
        profileList = tinstellijst::Create();
        currentProfile = &profileList->Items(0);
        settingsFileName = "/nonexistent/curvello.ini";
        form = std::make_unique<Tleraarform>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        // A test's editor captures one of its local counters by reference, so the registration
        // must not outlive the test.
        SetFormulaListEditor({});
        profileList = std::move(savedList);
        currentProfile = savedCurrent;
        settingsFileName = savedFile;
    }
    // Answers the next password dialogs with these texts; nullptr cancels. Counts the showings.
    void Answer(std::vector<const char*> texts)
    {
        if (texts.empty()) return;
        // Handles one showing and queues the rest before it clicks, because after a wrong password
        // the next dialog opens at once. With {"juf", nullptr} the first showing types juf and the
        // second cancels.
        OnNextModalOf<TPasswordDlg>([this, texts](TPasswordDlg& d) mutable {
            ++shown;
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Change password"));
            EXPECT_TRUE(d.Edit1->isHidden());
            // Read before setText replaces it, so this is the text the dialog came up with, not
            // the answer given now.
            lastshown = d.Password->text().toStdString();
            const char* text = texts.front();
            texts.erase(texts.begin());
            Answer(texts);
            if (!text) {
                d.CancelBtn->click();
                return;
            }
            d.Password->setText(QString::fromLatin1(text));
            d.OKBtn->click();
        });
    }

    std::unique_ptr<tinstellijst> savedList;
    tinstelobject* savedCurrent = nullptr;
    std::string savedFile;
    std::unique_ptr<Tleraarform> form;
    common::trecordingsink sink;
    int shown = 0;
    std::string lastshown;
};

TEST_F(TeacherWindowTest, WithoutAPasswordSettingsOpensAtOnceAndAnOkPutsItsFileInForce)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Profile"));
    EXPECT_EQ(form->Button1->text(), QStringLiteral("Finding the formula"));
    EXPECT_EQ(form->Button2->text(), QStringLiteral("Settings"));
    EXPECT_EQ(form->Button3->text(), QStringLiteral("Main menu"));
    int resets = 0;
    RegisterKeptAxesReset([&resets] { ++resets; });
    bool opened = false;
    OnNextModalOf<Tsettingsform>([&](Tsettingsform& s) {
        opened = true;
        EXPECT_EQ(editedSettingsFileName, "/nonexistent/curvello.ini");
        editedSettingsFileName = "/tmp/other.ini";
        // Nothing was edited in the window, so OK closes it without the question about saving; the
        // empty sink below relies on that.
        s.OKBtn->click();
    });
    form->Button2->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(settingsFileName, "/tmp/other.ini");
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TeacherWindowTest, AWrongPasswordAsksAgainSilentlyAndCancelOpensNothing)
{
    profileList->SetPassword("Juf");
    // Differs from the password only in the case of the first letter, so the check must be
    // case-sensitive for the second showing to happen.
    Answer({"juf", nullptr});
    form->Button2->click();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(lastshown, "juf");  // the dialog opens again holding the text typed
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(form->isVisible());  // nothing opened, the teacher window stays
}

TEST_F(TeacherWindowTest, TheRightPasswordInTheEntryFormOpensTheWindow)
{
    profileList->SetPassword("Juf");
    bool opened = false;
    OnNextModalOf<TPasswordDlg>([&](TPasswordDlg& d) {
        ++shown;
        EXPECT_TRUE(d.Edit1->isHidden());  // the second field is never filled
        d.Password->setText("Juf");
        // Queued from inside the password handler, before its OK, since the settings window opens
        // only once the password is accepted.
        OnNextModalOf<Tsettingsform>([&](Tsettingsform& s) {
            opened = true;
            s.CancelBtn->click();
        });
        d.OKBtn->click();
    });
    form->Button2->click();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(opened);
    EXPECT_EQ(settingsFileName, "/nonexistent/curvello.ini");
}

TEST_F(TeacherWindowTest, FindingTheFormulaOpensTheRegisteredEditorOnly)
{
    EXPECT_FALSE(form->Button1->isEnabled());
    int opened = 0;
    SetFormulaListEditor([&opened] { ++opened; });
    // Button1's state is settled by the editor registered when the window is made: the fixture's
    // window came before the registration, this one after it.
    Tleraarform second;
    second.show();
    ASSERT_TRUE(second.Button1->isEnabled());
    second.Button1->click();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(second.isVisible());
}

TEST(CurvelloPasswordDialog, ChangeFormWarnsAboutDifferentTextsAndTwoEmptyFieldsSetNone)
{
    common::trecordingsink sink;
    TPasswordDlg dialog(CurvelloPasswordTexts());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change password"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Enter password"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Again"));
    dialog.Password->setText("abc");
    dialog.Edit1->setText("abd");
    dialog.OKBtn->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The texts are not the same");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    // Through the settings window's command: two empty fields remove the password.
    auto saved = std::move(profileList);
    profileList = tinstellijst::Create();
    // There has to be a password to remove, or HasPassword() being false afterwards would prove
    // nothing.
    profileList->SetPassword("old");
    currentProfile = &profileList->Items(0);
    {
        // The inner block destroys the window before the list it edits is replaced below.
        Tsettingsform settings;
        settings.show();
        OnNextModalOf<TPasswordDlg>([](TPasswordDlg& d) {
            // The second field tells the two forms apart: visible when a password is changed,
            // hidden when one is asked for.
            EXPECT_FALSE(d.Edit1->isHidden());
            d.OKBtn->click();
        });
        settings.PasswordClick();
        EXPECT_FALSE(profileList->HasPassword());
        EXPECT_TRUE(settings.changed);
    }
    // Still the one warning about abc and abd: removing the password gives no message.
    EXPECT_EQ(sink.messages.size(), 1u);
    profileList = std::move(saved);
    // The assignment above destroyed the list this pointed into.
    currentProfile = nullptr;
}

}  // namespace
