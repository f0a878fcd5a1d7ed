// Curvello's settings window, driven through its controls' object names with the file and
// password dialogs answered by the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QFile>
#include <QTemporaryDir>

#include <deque>
#include <optional>

#include "common/messages/messages.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/settingsprofile.h"
#include "common/settings/ui/tests/settingswindowtest.h"
#include "graphing/shell/settings/settingsform.h"
#include "testsupport/qtapp.h"

namespace {

using namespace graphing;

// Runs the settings window against a settings file of its own: a test changes controls, uses a
// menu command, OK or Cancel, and then compares the profile in memory, and often the file read
// back, with what it expects. Answers for the file dialogs, password dialogs and message boxes are
// queued in members before the action that needs them. Several tests copy the profile or list
// before the window is shown, so that changes made by filling the controls would be noticed too.
// Whole profiles are compared where no other key may have moved.
class CurvelloSettingsTest
    : public common::tsettingswindowtest<Tsettingsform, profileList, currentProfile, editedSettingsFileName> {
protected:
    CurvelloSettingsTest() : tsettingswindowtest("curvello.ini") {}

    // The window shown; the password of an opened file is answered by typed (none: cancelled).
    void Show()
    {
        Make();
        // Reads typed at the moment of asking, so a test can change the answer between two opens.
        // The test of typed comes first because an empty optional may not be dereferenced.
        form->dialogs.AskPassword = [this](const common::tpasswordverifier& v, QWidget*) {
            ++asked;
            return typed && v.Check(*typed);
        };
        form->show();
    }
    // Writes a settings file of one profile with the given start-up label.
    std::string FileWith(const char* name, const char* xaxis, const char* password)
    {
        tinstellijst list;
        auto p = tinstelobject::CreateDefaults();
        p->xaxis = xaxis;
        // The label has to be set before this, as p is empty after the move.
        list.Add(std::move(p));
        if (password) list.SetPassword(password);
        std::string error;
        EXPECT_TRUE(list.SaveToIni(Path(name), error)) << error;
        return Path(name);
    }

    std::optional<std::string> typed;
    int asked = 0;
};

TEST_F(CurvelloSettingsTest, CaptionPagesAndEveryRowsKey)
{
    Show();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  curvello.ini"));
    editedSettingsFileName.clear();
    form->toonnaam();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  "));
    const char* pages[] = {"File", "Axes", "Formula", "Line", "Diagram of Change", "Misc.", "Menu", "Sub menu",
                           "Exponential functions"};
    ASSERT_EQ(form->PageControl1->count(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(form->PageControl1->tabText(i), QString::fromUtf8(pages[i]));
    for (const tsettingcontrol& row : SettingsControls()) {
        // Memo rows have no key to look up. Cell rows do have one, but share the grid instead of
        // having a control of their own, hence the two separate conditions.
        if (row.key) {
            EXPECT_NE(FindProfileKey(row.key), nullptr) << row.key;
        }
        if (row.kind != tsettingkind::Cell) {
            EXPECT_NE(form->Control(row.name), nullptr) << row.name;
        }
    }
    EXPECT_EQ(form->StringGrid1->item(0, 1)->text(), QStringLiteral("Horiz.axis"));
    EXPECT_EQ(form->StringGrid1->item(3, 0)->text(), QStringLiteral("3"));
    // item() takes the row first, while a Cell row of the table keeps the column in min and the
    // row in max. So vby2, with min 3 and max 2, is item(2, 3). Row 0 and column 0 hold the
    // headings.
    EXPECT_EQ(form->StringGrid1->item(2, 3)->text(), QStringLiteral("Length"));  // vby2
    EXPECT_FALSE(Menu("New1")->isEnabled());
}

// The keys the window does not show leave it as they came in, whatever the controls hold.
TEST_F(CurvelloSettingsTest, FillingAndTakingBackKeepsEveryValueAndTheHiddenKeys)
{
    tinstelobject& p = *currentProfile;
    // This key and the two "_arab" ones below have no row in the table, so no control can bring
    // them back: they survive only if taking back leaves them alone.
    p.website = "https://school.example/curvello";
    p.vbx2_arab = "zaman";
    p.xaxis_arab = "sin";
    p.Lijn = 1;
    p.yis = 2;
    p.trace = false;
    p.lantaarnpaal = true;
    p.yverplicht = true;
    p.hellingsgetal = "Incline";
    p.set_toename_groei = 1.5;
    p.vbye4 = "euro";
    const tinstelobject before = p;
    Show();
    EXPECT_TRUE(C<QRadioButton>("Lijn1")->isChecked());
    EXPECT_TRUE(C<QRadioButton>("yis2")->isChecked());
    // A switch that is off must check the partner button, not merely leave the "on" button
    // unchecked.
    EXPECT_TRUE(C<QRadioButton>("trace0")->isChecked());
    EXPECT_TRUE(C<QRadioButton>("lantaarnpaal1")->isChecked());
    EXPECT_TRUE(C<QRadioButton>("yverplicht1")->isChecked());
    EXPECT_EQ(C<QComboBox>("hellingsgetal")->currentText(), QStringLiteral("Incline"));
    EXPECT_EQ(form->StringGrid1->item(4, 4)->text(), QStringLiteral("euro"));
    form->haalobjects();
    // Compares every key at once. The 1.5 has been turned into text and read back on the way, and
    // must come out equal.
    EXPECT_EQ(p, before);
}

TEST_F(CurvelloSettingsTest, PenWidthsOutsideOneToTenKeepTheOldWidth)
{
    currentProfile->dikteassen = 3;
    Show();
    struct {
        // The two refused widths come first, while 3 is still the width in force; after the 7 a
        // refused value would leave 7 instead.
        int typed, kept;
    } cases[] = {{0, 3}, {11, 3}, {7, 7}, {10, 10}, {1, 1}};
    for (const auto& c : cases) {
        // A spin box clamps setValue to its own range. With a range of 1 to 10 a typed 0 would
        // become 1 and be stored, so the field has to accept 0 and 11 and the limit is applied
        // when the value is taken back.
        C<QSpinBox>("dikteassen")->setValue(c.typed);
        form->SaveClick();
        EXPECT_EQ(currentProfile->dikteassen, c.kept) << c.typed;
        auto read = tinstellijst::CreateFromFile(editedSettingsFileName);
        EXPECT_EQ(read->Items(0).dikteassen, c.kept) << c.typed;
    }
}

TEST_F(CurvelloSettingsTest, OneChangedNameCellAndOkYesStoresExactlyThatKey)
{
    const tinstelobject before = *currentProfile;
    Show();
    // Row 3 of column 2.
    form->StringGrid1->item(3, 2)->setText(QStringLiteral("sec"));  // vbxe3
    EXPECT_TRUE(form->changed);
    sink.answers = {common::mrYes};
    form->OKBtn->click();
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Inifile changed. Save ? ");
    EXPECT_EQ(sink.messages[0].kind, common::mtInformation);
    EXPECT_EQ(sink.messages[0].buttons, common::mbYesNoCancel);
    // Starts from the full old profile with one name replaced, so a second key altered by the save
    // would show up as a difference.
    tinstelobject expected = before;
    expected.vbxe3 = "sec";
    expected.left_to_right = true;  // every close switches it on
    EXPECT_EQ(*currentProfile, expected);
    auto read = tinstellijst::CreateFromFile(editedSettingsFileName);
    // The file is written before the close switches left_to_right on, so it still holds the old
    // value while the profile in memory already has true.
    expected.left_to_right = before.left_to_right;
    EXPECT_EQ(read->Items(0), expected);
}

// Every kind of control marks the change, so OK never drops one silently.
TEST_F(CurvelloSettingsTest, EveryControlChangeSetsTheMark)
{
    Show();
    // Each entry must really alter its control, as Qt sends no change signal when the same value
    // is set again. These tests therefore lean on the defaults: trace starts on, for example, so
    // checking trace0 is a change.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"menu_gonio", [&] { C<QCheckBox>("menu_gonio")->toggle(); }},
        {"trace0", [&] { C<QRadioButton>("trace0")->setChecked(true); }},
        {"yis1", [&] { C<QRadioButton>("yis1")->setChecked(true); }},
        {"lijn_x1", [&] { C<QSpinBox>("lijn_x1")->setValue(-5); }},
        {"startgetal", [&] { C<QComboBox>("startgetal")->setEditText("Constant"); }},
        {"set_toename_groei", [&] { C<QLineEdit>("set_toename_groei")->setText("3/2"); }},
        {"xaxis", [&] { C<QLineEdit>("xaxis")->setText("t"); }},
    };
    for (const auto& [name, change] : changes) {
        // Cleared for each entry, or the first change would hide a control that does not set the
        // mark.
        form->changed = false;
        change();
        EXPECT_TRUE(form->changed) << name;
    }
    sink.answers = {common::mrNo};
    form->OKBtn->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(profileList->Items(0).menu_gonio);
    EXPECT_FALSE(profileList->Items(0).trace);
    EXPECT_EQ(profileList->Items(0).yis, 1);
    EXPECT_EQ(profileList->Items(0).lijn_x1, -5);
    // The field takes a formula: the text 3/2 is stored as its value.
    EXPECT_DOUBLE_EQ(profileList->Items(0).set_toename_groei, 1.5);
    // No keeps the changes for this run without writing them.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(editedSettingsFileName)));
}

TEST_F(CurvelloSettingsTest, BrowseButtonsAskWithTheirFilterAndFillTheField)
{
    Show();
    // Hides the fixture's counter of the same name; the two dialogs below record into this list.
    std::vector<std::string> asked;
    form->dialogs.OpenFile = [&](QWidget*, const std::string& filter, const std::string& ext, std::string& name) {
        // name comes in holding the field's text and goes out holding the choice, so it is
        // recorded before it is overwritten.
        asked.push_back(filter + " " + ext + " " + name);
        name = "/lessons/chosen." + ext;
        return true;
    };
    form->dialogs.ChooseFolder = [&](QWidget*, std::string& folder) {
        asked.push_back("folder " + folder);
        folder = "/lessons";
        return true;
    };
    C<QLineEdit>("bestand")->setText("start.grf");
    form->changed = false;
    C<QPushButton>("Browsebestand")->click();
    C<QPushButton>("Browsezoek")->click();
    C<QLineEdit>("plekbestand")->setText("/home");
    C<QPushButton>("Browseplekbestand")->click();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], "Graph files(*.grf)|*.grf;*.grp;*.grx GRF start.grf");
    // Ends in a space because the zoek field was empty: filter, space, SRC, space, and then no
    // name.
    EXPECT_EQ(asked[1], "Finding the formula(*.SRC)|*.SRC SRC ");
    EXPECT_EQ(asked[2], "folder /home");
    EXPECT_EQ(C<QLineEdit>("bestand")->text(), QStringLiteral("/lessons/chosen.GRF"));
    EXPECT_EQ(C<QLineEdit>("zoek")->text(), QStringLiteral("/lessons/chosen.SRC"));
    EXPECT_EQ(C<QLineEdit>("plekbestand")->text(), QStringLiteral("/lessons"));
    EXPECT_TRUE(form->changed);
}

TEST_F(CurvelloSettingsTest, CancelAfterChangesOpenAndPasswordRestoresEverything)
{
    currentProfile->xaxis = "before";
    profileList->Add(tinstelobject::CreateDefaults());
    // The second of two profiles is edited, so Cancel has to bring back the position in the list
    // as well as the contents.
    currentProfile = &profileList->Items(1);
    currentProfile->xaxis = "second";
    const tinstellijst before = *profileList;
    Show();
    C<QLineEdit>("yaxis")->setText("changed");
    // The opened file has a single profile, so the count drops from 2 to 1 and must return to 2 on
    // Cancel.
    opens = {FileWith("other.ini", "opened", nullptr)};
    Menu("Open1")->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  other.ini"));
    EXPECT_EQ(C<QLineEdit>("xaxis")->text(), QStringLiteral("opened"));
    newpassword = "secret";
    Menu("Password1")->trigger();
    EXPECT_TRUE(profileList->HasPassword());
    form->CancelBtn->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(profileList->HasPassword());
    ASSERT_EQ(profileList->Count(), 2);
    // The pointer is compared with the list as it stands after the restore, because currentProfile
    // must point into that list and not into the one that was opened.
    EXPECT_EQ(currentProfile, &profileList->Items(1));
    EXPECT_EQ(profileList->Items(0), before.Items(0));
    EXPECT_EQ(currentProfile->xaxis, "second");
    // Cancel switches this on as well, which is why the second profile is compared by its label
    // and not as a whole.
    EXPECT_TRUE(currentProfile->left_to_right);
}

TEST_F(CurvelloSettingsTest, YesWithoutANameAndACancelledSaveDialogKeepsTheWindowOpen)
{
    // Without a name, Yes has to ask for one. No entry is put in saves, so that dialog counts as
    // cancelled.
    editedSettingsFileName.clear();
    Show();
    C<QCheckBox>("printen")->toggle();
    sink.answers = {common::mrYes};
    form->OKBtn->click();
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(savefilters.size(), 1u);
    EXPECT_EQ(savefilters[0], "ini file(*.ini)|*.ini ini");
    // A name chosen the second time saves and closes.
    saves = {Path("chosen.ini")};
    // The refused close left the change mark set, so OK asks again and needs a new answer.
    sink.answers = {common::mrYes};
    form->OKBtn->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(editedSettingsFileName, Path("chosen.ini"));
    // Toggled once, before the first attempt: the change outlived the cancelled save dialog and
    // reached the file.
    EXPECT_FALSE(tinstellijst::CreateFromFile(Path("chosen.ini"))->Items(0).printen);
}

TEST_F(CurvelloSettingsTest, ACancelledPasswordOnOpenKeepsNameCaptionAndList)
{
    // Kept only to compare identity: a refused open must leave the same list object in place, not
    // an equal copy.
    tinstellijst* list = profileList.get();
    Show();
    opens = {FileWith("locked.ini", "locked", "juf")};
    typed.reset();
    Menu("Open1")->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(editedSettingsFileName, Path("curvello.ini"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  curvello.ini"));
    EXPECT_EQ(profileList.get(), list);
    EXPECT_FALSE(form->changed);
    // The right password opens it.
    opens = {Path("locked.ini")};
    typed = "juf";
    Menu("Open1")->trigger();
    EXPECT_EQ(editedSettingsFileName, Path("locked.ini"));
    EXPECT_EQ(C<QLineEdit>("xaxis")->text(), QStringLiteral("locked"));
    // An opened list counts as a change, so a following OK would ask whether to save.
    EXPECT_TRUE(form->changed);
}

// After a save the saved settings stay in force, also when the window closes by Cancel.
TEST_F(CurvelloSettingsTest, SavedSettingsStayInForceAfterwards)
{
    Show();
    C<QLineEdit>("xaxis")->setText("saved");
    // Cancel puts back the backup, so a save has to renew it; with the old backup the label would
    // fall back while the file already held "saved".
    Menu("Save1")->trigger();
    EXPECT_FALSE(form->changed);
    form->CancelBtn->click();
    EXPECT_EQ(currentProfile->xaxis, "saved");
    EXPECT_EQ(tinstellijst::CreateFromFile(Path("curvello.ini"))->Items(0).xaxis, "saved");
}

TEST_F(CurvelloSettingsTest, WebSettingsSaveUnderANewNameAndAFailedWriteKeepsTheWindowOpen)
{
    // A web address cannot be written to, so Save asks for a local name even though the name is
    // not empty.
    editedSettingsFileName = "https://school.example/curvello.ini";
    Show();
    C<QLineEdit>("xaxis")->setText("x");
    saves = {Path("local.ini")};
    Menu("Save1")->trigger();
    EXPECT_EQ(savefilters.size(), 1u);
    EXPECT_EQ(editedSettingsFileName, Path("local.ini"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  local.ini"));
    // A folder that does not exist cannot be written: a message, the window stays, the name too.
    editedSettingsFileName = Path("missing/folder/curvello.ini");
    // The save above cleared the change mark. Without a new edit OK would close the window without
    // asking, and no write would be tried.
    C<QLineEdit>("xaxis")->setText("y");
    sink.answers = {common::mrYes};
    form->OKBtn->click();
    EXPECT_TRUE(form->isVisible());
    // First the question whether to save, then the error about the write.
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].kind, common::mtError);
    EXPECT_EQ(editedSettingsFileName, Path("missing/folder/curvello.ini"));
}

}  // namespace
