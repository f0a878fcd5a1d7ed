// Curvello's settings window: where the teacher edits the profile in force and the teacher
// password, and opens and saves settings files. It edits currentProfile in place inside
// profileList and keeps a copy of the whole list, from which it restores everything when the
// teacher cancels.
//
// Every control that shows a profile key is a row of one table (SettingsControls): the page and
// group it stands in, its object name, its caption, the key and the kind of control. The window
// is built from that table, and filling (vulobjects) and taking back (haalobjects) walk it. Keys
// the table does not name (website, the right-to-left "_arab" names, ...) are never touched.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "common/settings/ui/settingswindow.h"

class QTableWidget;

namespace common {
struct tpasswordtexts;
struct tpasswordverifier;
}

namespace graphing {

class tinstellijst;
class tinstelobject;

// The settings file the window opens and saves; the teacher window fills it from
// settingsFileName before it opens the window and copies it back after an OK.
extern std::string editedSettingsFileName;

// The password dialog's words in Curvello.
const common::tpasswordtexts& CurvelloPasswordTexts();

enum class tsettingkind {
    Text,       // text field
    FileText,   // text field with "Browse" (an open dialog: default extension, filter)
    FolderText, // text field with "Browse" (a folder chooser)
    Choice,     // editable list: the text key, with the texts offered
    Check,      // check box: the switch
    RadioTrue,  // radio button standing for the switch on
    RadioFalse, // its partner, standing for off
    RadioValue, // radio button of a whole-number key, standing for the value in min
    Spin,       // spin field: the whole number; taken back only within min .. max
    Number,     // number edit (formulas too): the real
    Cell,       // a cell of the example-names grid: column min, row max
    Memo,       // read-only help text, no key
};

struct tsettingcontrol {
    const char* group;    // the group's name in SettingsGroups
    const char* name;     // object name of the control
    const char* caption;  // for fields the caption of their label; for memos the text
    const char* key;      // the profile key; nullptr for a memo
    tsettingkind kind;
    int min = 0;
    int max = 0;
    const char* extra = nullptr;   // FileText: default extension; Choice: offered texts, "|" apart
    const char* filter = nullptr;  // FileText: the open dialog's filter
};

struct tsettinggroup {
    const char* page;   // "File", "Axes", ...
    const char* name;
    const char* title;  // empty: the controls stand on the page without a frame
    int column;         // column of the page the group stands in
};

std::span<const tsettingcontrol> SettingsControls();
std::span<const tsettinggroup> SettingsGroups();

// The dialogs the window opens, replaceable so that a test can answer them; the password check
// asks of the list's verifier.
struct tsettingsdialogs : common::tsettingsdialogs<common::tpasswordverifier> {
    static tsettingsdialogs Standard();
};

class Tsettingsform : public common::tsettingswindow {
    Q_OBJECT

public:
    explicit Tsettingsform(QWidget* parent = nullptr);
    ~Tsettingsform() override;

    // Fills every control from the edited profile; takes every control back into it.
    void vulobjects();
    void haalobjects();
    // The caption: "Settings  " and the file-name part of editedSettingsFileName.
    void toonnaam() override;
    // The change mark cleared, a new backup of profileList, currentProfile edited and shown.
    void Activate() override;

    // The menu commands.
    void OpenClick() override;
    bool SaveClick() override;
    bool SaveAsClick() override;
    void PasswordClick() override;
    void OKClick() override;
    void HelpClick() override;

    tinstelobject* EditedProfile() const { return edited_; }
    tsettingsdialogs dialogs;

    // The example-names grid (the control of the cells' rows).
    QTableWidget* StringGrid1 = nullptr;

public slots:
    // Closing with OK after a change asks whether to save; every other close restores the list
    // as it was when the window became active.
    void done(int result) override;

private:
    void Build();
    QWidget* MakeControl(const tsettingcontrol& row, QWidget* parent);
    void Browse(const tsettingcontrol& row);
    bool WriteList();
    void KeepAsBackup();
    void Restore();

    tinstelobject* edited_ = nullptr;
    std::unique_ptr<tinstellijst> backup_;
    int savedindex_ = 0;
};

// Creates the settings window, shows it modally and frees it; the result is the window's.
int ShowSettingsWindow(QWidget* parent = nullptr);

}  // namespace graphing
