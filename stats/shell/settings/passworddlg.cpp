/*
 * Forwards the settings window's two password questions to the shared dialogs, with
 * default-constructed texts; checking runs against the list's own verifier.
 */
#include "stats/shell/settings/passworddlg.h"

#include "stats/app/settings.h"

namespace stats {

bool AskSettingsPassword(const tinstellijst& list, QWidget* parent)
{
    return common::AskPassword(list.PasswordVerifier(), common::tpasswordtexts(), parent);
}

bool AskNewSettingsPassword(std::string& password, QWidget* parent)
{
    return common::AskNewPassword(password, common::tpasswordtexts(), parent);
}

}  // namespace stats
