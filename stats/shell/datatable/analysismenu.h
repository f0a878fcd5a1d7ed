// The data table's analysis and chart entries: the menus they stand in, the profile key that
// shows each one, and the table that drives their common pattern (which choice dialog, which
// variables, what happens to the assignment window and the caption). Tppnform's handlers read
// their row here and run it through Tppnform::RunAnalysisEntry.
#pragma once

#include <string_view>
#include <vector>

#include "stats/app/settings.h"
#include "stats/choice/choiceforms.h"

class QObject;

namespace stats {

class Tppnform;
class tvariabele;

enum class tchoicedialog {
    One,      // the one-variable dialog; a single suitable variable is taken without it
    Several,  // the several-variables dialog
    Two,      // the two-variables dialog, always shown
    Own,      // the entry's own dialog, or none
};

// When the data table's assignment window is hidden while the entry's window is open.
enum class tassignmentwhen {
    Never,
    AfterChoice,  // once the variables are chosen
    AfterCount,   // once the count of suitable variables passed, before the dialog
    BeforeDialog, // before anything
};

enum class tcaptionwhen {
    Never,
    AfterWindow,   // after the entry's window closed
    AlsoCancelled, // after the window closed, and also when the choice stopped
};

// One row of the entries' table.
struct tanalysisentry {
    const char* handler;  // the handler that runs the row
    int divided;          // -1 either; 0 the data set is not divided; 1 it is
    tchoicedialog dialog;
    const char* dialogcaption;
    int helpcontext;
    int mask;
    int minimumvalues;
    int leastchosen;      // several: OK needs this many; two: fewer candidates give the warning
    int mode;             // two: the dialog's mode
    bool takeonly;        // a single suitable variable is taken without the dialog
    bool warnwhennone;    // no suitable variable: the warning (else the dialog opens empty)
    bool noanswersets;    // two: a remembered answer-set variable is dropped first
    bool (*accept)(const tvariabele&);  // the entry's own test, when given
    tassignmentwhen assignment;
    tcaptionwhen caption;
    bool counts;          // the window counts the chosen variable by class
};

// The row of the handler for a divided or an undivided data set.
const tanalysisentry& AnalysisEntry(std::string_view handler, bool divided);
// The variable request the row makes.
tvariablechoice AnalysisChoice(const tanalysisentry& entry);

// One entry of the menus: where it stands and whether a window is behind it. An entry without
// a handler has no window yet and is disabled; a hidden one is never offered.
struct tanalysismenuitem {
    const char* menu;     // the object name of the (sub)menu it stands in
    const char* name;     // object name
    const char* caption;
    void (Tppnform::*handler)(QObject*);
    const char* handlername;
    bool separator;       // a separator before it
    bool hidden;
};
// The menus (object name, caption, the menu they stand in; "" the menu bar).
struct tanalysismenu {
    const char* name;
    const char* caption;
    const char* parent;
};
const std::vector<tanalysismenu>& AnalysisMenus();
const std::vector<tanalysismenuitem>& AnalysisMenuItems();

// dosettings: which entries each profile key shows (by object name).
struct tprofileswitch {
    bool tinstelobject::*key;
    std::vector<const char*> names;
};
const std::vector<tprofileswitch>& ProfileSwitches();

}  // namespace stats
