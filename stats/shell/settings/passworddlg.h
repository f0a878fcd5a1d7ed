// Tabulon's password dialog of the settings (common/dialogs, with Tabulon's texts) and the
// ask-until-right loop on its settings list.
#pragma once

#include <string>

#include "common/dialogs/passworddlg.h"

class QWidget;

namespace stats {

class tinstellijst;

using common::TPasswordDlg;

// Asks for the list's password until CheckPassword accepts it; false when the user cancels.
// True at once when the list has no password.
bool AskSettingsPassword(const tinstellijst& list, QWidget* parent = nullptr);
// Asks for a new password typed twice; on OK the password receives it (empty: no password).
bool AskNewSettingsPassword(std::string& password, QWidget* parent = nullptr);

}  // namespace stats
