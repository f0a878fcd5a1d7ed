#include "stats/draw/helptopic.h"

#include <filesystem>

#include "common/messages/messages.h"
#include "platform/shell/shell.h"
#include "stats/app/helppages.h"

namespace stats {

namespace {

std::function<bool(int32_t)>& LocalHelp()
{
    static std::function<bool(int32_t)> show;
    return show;
}

}  // namespace

bool ShowHelpTopic(int32_t context)
{
    // Without a browser or help viewer the desktop only complains on the error output; the user
    // gets the program's message instead, with the page to look up by hand.
    if (LocalHelp()) {
        if (LocalHelp()(context)) return true;
        common::ShowMessageBox(HelpNotOpened, "", common::mtWarning, common::mbOKOnly);
        return false;
    }
    const std::string address = HelpTopicAddress(context);
    if (address.empty()) return false;
    if (shell::OpenUrl(address)) return true;
    common::ShowMessageBox(std::string(HelpNotOpened) + "\r" + address, "", common::mtWarning, common::mbOKOnly);
    return false;
}

bool HookLocalHelp(const std::string& folder)
{
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::path(folder) / LocalHelpFileName;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    // A desktop help viewer cannot be sent to a topic number; it shows the help file itself.
    const std::string path = file.string();
    SetLocalHelp([path](int32_t) { return shell::OpenDocument(path); });
    return true;
}

void SetLocalHelp(std::function<bool(int32_t context)> show)
{
    LocalHelp() = std::move(show);
}

bool LocalHelpHooked()
{
    return bool(LocalHelp());
}

}  // namespace stats
