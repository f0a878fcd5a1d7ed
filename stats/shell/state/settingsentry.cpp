// The tile menu's way to the settings window, and the web site of the current profile.
#include <QDialog>

#include "common/download/download.h"
#include "stats/app/edition.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "common/records/streamrecords.h"
#include "stats/shell/settings/passworddlg.h"
#include "stats/shell/settings/settingsform1.h"
#include "stats/shell/state/shellstate.h"

namespace stats {

void openinstellingen() {
    if (!ProfileList) return;
    // The stored password is a hash: the typed text is checked by the list, never compared.
    if (!AskSettingsPassword(*ProfileList)) return;
    std::string name = SettingsFileName;
    if (IsEditionWebAddress(name)) {
        // Settings read from the web are not written back there.
        SettingsFileName.clear();
        if (common::StartsWithHttp(SettingsSaveName)) SettingsSaveName.clear();
    } else {
        SettingsSaveName = SettingsFileName;
    }
    if (ShowSettingsWindow() == QDialog::Accepted) SettingsFileName = SettingsSaveName;
}

bool OpenProfileWebsite() { return common::OpenWebsite(ActiveProfile().www); }

bool ProfileHasWebsite() { return common::StartsWithHttp(ActiveProfile().www); }

}  // namespace stats
