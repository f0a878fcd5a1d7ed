// The settings entry behind the settings password, and the profile's web site.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/shell/shell.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/shell/settings/passworddlg.h"
#include "stats/shell/settings/settingsform1.h"
#include "stats/shell/state/shellstate.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;

namespace {

using testsupport::OnNextModal;

// Sets up a fresh profile list with its first profile as the current one, and a local settings
// file name, so that a test starts on the branch of openinstellingen that copies the file name to
// the save name.
class SettingsEntry : public ::testing::Test {
protected:
    void SetUp() override {
        ProfileList = tinstellijst::Create();
        CurrentProfile = &ProfileList->Items(0);
        SettingsFileName = "/tmp/tabulon-entry-test.ini";
        SettingsSaveName.clear();
    }
    void TearDown() override {
        // CurrentProfile points into the list and does not own the profile, so it is cleared
        // before the list is destroyed.
        CurrentProfile = nullptr;
        ProfileList.reset();
    }
};

// Answers the password dialogs in turn (nullptr cancels), then closes the settings window with
// the given result when it opens; records what opened.
struct tanswers {
    // One entry for each password dialog; once they run out, the next dialog is cancelled as for
    // nullptr.
    std::vector<const char*> passwords;
    int settingsResult = QDialog::Rejected;
    int asked = 0;
    bool settingsOpened = false;
    // SettingsSaveName at the moment the window opened, before saveAs replaces it.
    std::string saveNameSeen;
    std::string saveAs;  // the name the window saves under, when set
};

// Each OnNextModal call deals with one window, so the handler sets itself up again for as long as
// another may follow. The shared pointer keeps the record alive for the handler while the test
// reads it afterwards.
void Answer(std::shared_ptr<tanswers> a) {
    OnNextModal([a](QWidget* w) {
        if (auto* p = qobject_cast<TPasswordDlg*>(w)) {
            EXPECT_FALSE(p->Edit1->isVisibleTo(p));  // only the one field shows
            EXPECT_FALSE(p->Label2->isVisibleTo(p));
            const char* text = size_t(a->asked) < a->passwords.size() ? a->passwords[size_t(a->asked)] : nullptr;
            ++a->asked;
            if (text) {
                // Has to come before the click: OK can lead to another password dialog or the
                // settings window, and that needs a handler waiting.
                Answer(a);
                p->Password->setText(QString::fromLatin1(text));
                p->OKBtn->click();
            } else {
                p->reject();
            }
        } else if (auto* s = qobject_cast<Tsettingsform1*>(w)) {
            a->settingsOpened = true;
            a->saveNameSeen = SettingsSaveName;
            // Stands in for a user choosing another file in the window. It is done before the
            // window closes, since openinstellingen reads the name as soon as the window returns
            // Accepted.
            if (!a->saveAs.empty()) SettingsSaveName = a->saveAs;
            s->done(a->settingsResult);
        } else {
            ADD_FAILURE() << "unexpected window " << w->metaObject()->className();
            // Closes the stray window as well, as the modal call would otherwise never return and
            // the test would hang.
            qobject_cast<QDialog*>(w)->reject();
        }
    });
}

TEST_F(SettingsEntry, WithoutAPasswordTheWindowOpensAtOnce) {
    auto a = std::make_shared<tanswers>();
    a->settingsResult = QDialog::Accepted;
    Answer(a);
    openinstellingen();
    EXPECT_EQ(a->asked, 0);
    EXPECT_TRUE(a->settingsOpened);
    EXPECT_EQ(a->saveNameSeen, "/tmp/tabulon-entry-test.ini");
}

// The passwords differ only in the capital: "geheim" is refused and brings up a second dialog,
// "Geheim" opens the window, so asked ends at 2.
TEST_F(SettingsEntry, ThePasswordIsAskedUntilRightAndCancelOpensNothing) {
    ProfileList->SetPassword("Geheim");
    auto a = std::make_shared<tanswers>();
    a->passwords = {"geheim", "Geheim"};
    Answer(a);
    openinstellingen();
    EXPECT_EQ(a->asked, 2);
    EXPECT_TRUE(a->settingsOpened);

    auto b = std::make_shared<tanswers>();
    // A wrong password followed by a cancel: two dialogs, after which openinstellingen returns
    // before the window is reached.
    b->passwords = {"wrong", nullptr};
    Answer(b);
    openinstellingen();
    EXPECT_EQ(b->asked, 2);
    EXPECT_FALSE(b->settingsOpened);
    QApplication::processEvents();
}

// Both names start as web addresses and both are cleared before the window opens, so it sees no
// save name. The file name stays empty even though the window is cancelled.
TEST_F(SettingsEntry, SettingsFromTheWebAreNotWrittenBack) {
    SettingsFileName = "https://example.org/tabulon.ini";
    SettingsSaveName = "https://example.org/tabulon.ini";
    auto a = std::make_shared<tanswers>();
    a->settingsResult = QDialog::Rejected;
    Answer(a);
    openinstellingen();
    EXPECT_TRUE(a->settingsOpened);
    EXPECT_EQ(a->saveNameSeen, "");
    EXPECT_EQ(SettingsFileName, "");

    // OK takes the name the window saved under; Cancel leaves the settings file as it was.
    auto b = std::make_shared<tanswers>();
    b->settingsResult = QDialog::Accepted;
    b->saveAs = "/tmp/elsewhere.ini";
    Answer(b);
    openinstellingen();
    EXPECT_EQ(SettingsFileName, "/tmp/elsewhere.ini");

    auto c = std::make_shared<tanswers>();
    // The result stays at its default, Rejected. The window opens with the name accepted in the
    // previous round, and third.ini reaches only SettingsSaveName, not SettingsFileName.
    c->saveAs = "/tmp/third.ini";
    Answer(c);
    openinstellingen();
    EXPECT_EQ(c->saveNameSeen, "/tmp/elsewhere.ini");
    EXPECT_EQ(SettingsFileName, "/tmp/elsewhere.ini");
}

// Only http and https pass, in capitals too. Local files, program paths, bare host names and other
// schemes must give false and leave the opener untouched.
TEST_F(SettingsEntry, TheWebSiteOpensOnlyForAWebAddress) {
    const struct {
        const char* www;
        bool opens;
    } cases[] = {
        {"https://example.org/tabulon", true},
        {"HTTP://example.org", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"example.org", false},
        {"ftp://example.org", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so the count below covers that address alone.
        shell::trecordingopener opener;
        CurrentProfile->www = c.www;
        EXPECT_EQ(OpenProfileWebsite(), c.opens) << c.www;
        EXPECT_EQ(opener.Opened().size(), c.opens ? 1u : 0u) << c.www;
    }
}

}  // namespace
