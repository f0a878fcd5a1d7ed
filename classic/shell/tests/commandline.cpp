// The Classic command line, profile activation, help file and settings entry: the documents it
// reads, web addresses only with "http://" or "https://", the profile's data-plot file beside a
// given data set, and the settings window behind the hashed settings password.
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>

#include <algorithm>
#include <fstream>

#include "classic/shell/tests/classictest.h"
#include "stats/app/helppages.h"
#include "stats/draw/helptopic.h"
#include "stats/shell/commandline.h"
#include "stats/shell/mainform.h"
#include "stats/shell/settings/passworddlg.h"
#include "stats/shell/settings/settingsform1.h"
#include "stats/shell/state/shellstate.h"
#include "testsupport/httpserver.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;
using shelltest::tfolder;
using testsupport::OnNextModal;

namespace {

// Results are read from the shell's globals, since ReadCommandLine and kiesprofiel leave their
// work there. The base fixture resets those globals around each test, and a test with a second
// scenario calls ResetShellGlobals itself in between.
class ClassicCommandLine : public classictest::ClassicTest {
protected:
    tfolder dir{"classic_cmdline"};
};

TEST_F(ClassicCommandLine, DocumentsOfModulesItHasNotOnlySetTheDocumentFolder) {
    for (const char* name : {"a.poll", "b.boot", "c.spin", "d.roll", "e.prop", "f.screen", "g.brm"})
        shelltest::WriteFile(dir / name, "x");
    ReadCommandLine({dir / "a.poll", dir / "b.boot", dir / "c.spin", dir / "d.roll"}, 1280, 1024);
    EXPECT_EQ(SurveyName, "");
    EXPECT_EQ(BootstrapName, "");
    EXPECT_EQ(SpinnerName, "");
    EXPECT_EQ(RandomisationTestName, "");
    // The four names above stay empty, yet the folder of the documents is still taken over.
    EXPECT_EQ(DocumentFolder, dir.str());
    // Its own kinds are kept by name for their windows.
    ReadCommandLine({dir / "f.screen", dir / "g.brm"}, 1280, 1024);
    EXPECT_EQ(ScreeningName, dir / "f.screen");
    EXPECT_EQ(BrmName, dir / "g.brm");
}

TEST_F(ClassicCommandLine, AWebAddressBeginsWithHttpInAnyCaseAndHasNoBackslashForm) {
    shelltest::WriteDataSet(dir / "x.tbn");
    testsupport::HttpServer server(dir.str());
    const std::string address = server.Url("/files/x.tbn");  // http://127.0.0.1:port/files/x.tbn
    // Only the four letters of the scheme change; host, port and path stay as the server gave
    // them.
    const std::string upper = "HTTP" + address.substr(4);
    ReadCommandLine({upper}, 1280, 1024);
    ASSERT_TRUE(CurrentDataSet);
    EXPECT_TRUE(DataSetGiven);
    EXPECT_EQ(CommandLineDataFile, "");  // the Classic edition keeps no name for the data plot

    // The first read left CurrentDataSet and DataSetGiven set, which would hide the outcome of the
    // second.
    shelltest::ResetShellGlobals();
    std::string backslashed = upper;
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    common::trecordingsink quiet;
    ReadCommandLine({backslashed}, 1280, 1024);
    EXPECT_FALSE(CurrentDataSet);
    EXPECT_FALSE(DataSetGiven);
}

TEST_F(ClassicCommandLine, TheProfilesPlotFileLoadsBesideAGivenDataSet) {
    const std::string given = dir / "given.tbn", table = dir / "table.tbn", plot = dir / "plot.tbn";
    for (const auto& f : {given, table, plot}) shelltest::WriteDataSet(f);
    tinstelobject& p = ProfileList->Items(0);
    p.bestand = table;
    p.bestanddataplot = plot;
    p.bestandveelplot = plot;  // no key of the Classic profile: never read
    ReadCommandLine({given}, 1280, 1024);
    // The profile is activated after the command line is read, so its own table.tbn must give way
    // to given.tbn, while plot.tbn still fills the empty data plot.
    kiesprofiel(0);
    ASSERT_TRUE(CurrentDataSet && PlotDataSet);
    EXPECT_EQ(CurrentDataSet->name, "given.tbn");
    EXPECT_EQ(PlotDataSet->name, "plot.tbn");
    EXPECT_FALSE(ManySamplesDataSet);

    // A data set given to the data plot stays the plot's.
    shelltest::ResetShellGlobals();
    // The reset gives the profile list its defaults again, so the plot file is set anew through a
    // fresh Items(0); p was taken from the list before the reset.
    ProfileList->Items(0).bestanddataplot = plot;
    // 7000 is the module code of the data plot, so the given file goes to PlotDataSet and
    // kiesprofiel must not replace it with plot.tbn.
    StartCode = 7000;
    ReadCommandLine({"7000", given}, 1280, 1024);
    kiesprofiel(0);
    ASSERT_TRUE(PlotDataSet);
    EXPECT_EQ(PlotDataSet->name, "given.tbn");
}

TEST_F(ClassicCommandLine, TheHelpFileIsHookedOnlyWhenItLiesInTheProgramFolder) {
    EXPECT_EQ(LocalHelpFileName(), "tabulonenganders.chm");
    ProgramFolder = dir.str();
    SetLocalHelp({});
    {
        // The form looks for the help file while it is constructed, so each case builds its own
        // form in its own block.
        TmainForm main;
        main.Timer1->stop();
        EXPECT_FALSE(LocalHelpHooked());
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next form is built.
    std::ofstream(dir / "tabulonenganders.chm") << "help";
    {
        TmainForm main;
        main.Timer1->stop();
        EXPECT_TRUE(LocalHelpHooked());
    }
    SetLocalHelp({});
    // The path must follow the site address directly; a missing path gives npos and fails as well.
    EXPECT_EQ(HelpTopicAddress(1).find("/htmlenganders/index.html?"), HelpSiteAddress.size());
}

// Answers the password dialogs in turn (nullptr cancels), then closes the settings window.
struct tanswers {
    std::vector<const char*> passwords;
    // Counts the password dialogs and is also the index of the next answer.
    int asked = 0;
    bool settingsOpened = false;
    // Copied while the settings window is open, the moment at which the name matters.
    std::string saveNameSeen;
};

// One call handles one modal window. The lambda holds the shared pointer by value, so the record
// lives as long as a handler waits. With {"nope", "Geheim"} the handler runs three times: two
// password dialogs bring asked to 2, then the settings window ends the chain.
void Answer(std::shared_ptr<tanswers> a) {
    OnNextModal([a](QWidget* w) {
        if (auto* p = qobject_cast<TPasswordDlg*>(w)) {
            // Past the end of the list the answer is nullptr, so an unexpected extra dialog is
            // cancelled instead of blocking the test.
            const char* text = size_t(a->asked) < a->passwords.size() ? a->passwords[size_t(a->asked)] : nullptr;
            ++a->asked;
            if (!text) {
                p->reject();
                return;
            }
            // Armed again before OK is clicked, so a handler already waits when the next window
            // opens. The cancelling branch returns earlier and leaves none behind.
            Answer(a);
            p->Password->setText(QString::fromLatin1(text));
            p->OKBtn->click();
        } else if (auto* s = qobject_cast<Tsettingsform1*>(w)) {
            a->settingsOpened = true;
            a->saveNameSeen = SettingsSaveName;
            s->reject();
        } else {
            ADD_FAILURE() << "unexpected window " << w->metaObject()->className();
            qobject_cast<QDialog*>(w)->reject();
        }
    });
}

TEST_F(ClassicCommandLine, TheSettingsWindowOpensBehindTheHashedPassword) {
    SettingsFileName = dir / "tabulon-classic.ini";
    // No passwords are listed: without one in the profile the settings window must open at once.
    auto open = std::make_shared<tanswers>();
    Answer(open);
    openinstellingen();
    EXPECT_EQ(open->asked, 0);
    EXPECT_TRUE(open->settingsOpened);
    EXPECT_EQ(open->saveNameSeen, dir / "tabulon-classic.ini");

    ProfileList->SetPassword("Geheim");
    EXPECT_EQ(ProfileList->StoredPassword().find("Geheim"), std::string::npos);
    auto wrong = std::make_shared<tanswers>();
    // Differs from the password only in its capital, so it must be refused; the second dialog is
    // then cancelled.
    wrong->passwords = {"geheim", nullptr};
    Answer(wrong);
    openinstellingen();
    EXPECT_EQ(wrong->asked, 2);
    EXPECT_FALSE(wrong->settingsOpened);
    auto right = std::make_shared<tanswers>();
    right->passwords = {"nope", "Geheim"};
    Answer(right);
    openinstellingen();
    EXPECT_EQ(right->asked, 2);
    EXPECT_TRUE(right->settingsOpened);
}

TEST_F(ClassicCommandLine, SettingsFromAWebAddressGiveTheWindowNoFile) {
    // The scheme is in capitals, so it must be recognised in any case. Opening the window also
    // empties SettingsFileName, as checked at the end.
    SettingsFileName = "HTTPS://example.org/tabulon.ini";
    SettingsSaveName.clear();
    auto a = std::make_shared<tanswers>();
    Answer(a);
    openinstellingen();
    EXPECT_TRUE(a->settingsOpened);
    EXPECT_EQ(a->saveNameSeen, "");
    EXPECT_EQ(SettingsFileName, "");
}

}  // namespace
