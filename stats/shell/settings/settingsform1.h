// The settings window: the teacher's window for the settings profiles. It shows one profile of
// ProfileList (the current one) in about two hundred controls over several pages, can open another
// settings file, save the list (to SettingsSaveName) and change the settings password.
//
// Every control that shows a profile key is a row of one table (SettingsControls): the group it
// stands in, its object name, its caption, the key and the kind of control. The window is built
// from that table, and filling (vulobjects) and storing (haalobjects) walk it.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "common/settings/ui/settingswindow.h"

namespace stats {

class tinstellijst;
class tinstelobject;

enum class tsettingkind {
    Check,      // check box: the Boolean key
    RadioTrue,  // radio button standing for true
    RadioFalse, // its partner in the same group, standing for false
    Spin,       // spin field: the integer key, within min .. max
    Text,       // text field: the text key
    FileText,   // text field with "Browse" (an open dialog with the default extension in extra)
    FolderText, // text field with "Browse" (a folder chooser)
    Colour,     // colour box: the integer key as a colour value
    Margin,     // text field: the real key (the margin of error, in percent)
    Secret,     // text field: the secret proportion, kept in thousandths in its integer key
    Turbo,      // drop-down list of the turbo counts
    Label,      // a caption of its own, no key
    Memo,       // read-only text, no key
};

struct tsettingcontrol {
    const char* group;    // the group's name in SettingsGroups
    const char* name;     // object name of the control
    const char* caption;  // UTF-8; for a spin or text field the caption of its label
    const char* key;      // the profile key; nullptr for a control without one
    tsettingkind kind;
    int min = 0;          // spin fields
    int max = 0;
    const char* extra = nullptr;  // FileText: default extension; Check: hint; Margin: unit; radio: picture
    bool hidden = false;  // kept and stored, never shown
};

struct tsettinggroup {
    const char* page;   // "General", "Data analysis/Graph", ...
    const char* name;
    const char* title;  // empty: controls stand on the page without a frame
    int column;         // column of the page the group stands in
    bool hidden = false;
};

// The window's three tables: the controls, their groups, and the keys of removed designer items,
// into which storing writes false. An edition with other pages hands its own tables over at start
// (UseSettingsTables); the window is the same. The sub-pages named in firstpages are the ones
// their page of tabs shows when the window opens (else the first of each).
struct tsettingstables {
    std::span<const tsettingcontrol> controls;
    std::span<const tsettinggroup> groups;
    std::span<const char* const> clearedkeys;
    std::span<const char* const> firstpages;
};

// Tabulon's tables, and the ones the window is built from (Tabulon's until UseSettingsTables).
tsettingstables TabulonSettingsTables();
void UseSettingsTables(const tsettingstables& tables);

std::span<const tsettingcontrol> SettingsControls();
std::span<const tsettinggroup> SettingsGroups();
std::span<const char* const> SettingsClearedKeys();

// The dialogs the window opens, replaceable so that a test can answer them; the password check
// asks of the settings list.
struct tsettingsdialogs : common::tsettingsdialogs<tinstellijst> {
    // The window's own dialogs.
    static tsettingsdialogs Standard();
};

class Tsettingsform1 : public common::tsettingswindow {
    Q_OBJECT

public:
    explicit Tsettingsform1(QWidget* parent = nullptr);
    ~Tsettingsform1() override;

    // Fills every control from the edited profile, and stores every control into it.
    void vulobjects();
    void haalobjects();
    // The caption: "Settings  " and the file name of SettingsSaveName.
    void toonnaam() override;
    // What activation does: changed false, the current profile edited, the controls filled.
    void Activate() override;

    // The menu commands.
    void NewClick() override;
    void OpenClick() override;
    bool SaveClick() override;
    bool SaveAsClick() override;
    void PasswordClick() override;
    void OKClick() override;
    void HelpClick() override;

    tinstelobject* EditedProfile() const { return edited_; }
    tsettingsdialogs dialogs;

public slots:
    // Closing with OK asks about unsaved changes; Cancel and the close box store nothing.
    void done(int result) override;

protected:
    void Shown() override;

private:
    void Build();
    QWidget* MakeControl(const tsettingcontrol& row, QWidget* parent);
    void Browse(const tsettingcontrol& row);
    void TurboChosen();
    void UseList(std::unique_ptr<tinstellijst> list);

    tinstelobject* edited_ = nullptr;
};

// Creates the settings window, shows it modally and frees it; the result is the window's.
int ShowSettingsWindow(QWidget* parent = nullptr);

}  // namespace stats
