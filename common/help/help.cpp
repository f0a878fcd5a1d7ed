#include "common/help/help.h"

#include <cstdlib>

#include "common/messages/messages.h"
#include "platform/shell/shell.h"

namespace common {

namespace {

std::function<bool(int32_t)>& LocalHelp()
{
    static std::function<bool(int32_t)> show;
    return show;
}

}  // namespace

std::string HelpPageName(std::span<const thelprecord> table, int32_t context)
{
    for (const thelprecord& r : table)
        if (r.context == context) return r.page;
    return {};
}

std::string HelpTopicAddress(const thelpsite& site, int32_t context)
{
    const std::string page = HelpPageName(site.table, context);
    if (page.empty()) return {};
    return site.address + "/" + site.folder + "/index.html?" + page + ".htm";
}

std::string HelpSiteFromEnvironment(const char* variable, const char* builtin)
{
    const char* env = std::getenv(variable);
    std::string s = env && *env ? env : builtin;
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

bool ShowHelpTopic(const thelpsite& site, int32_t context)
{
    // Without a browser or help viewer the desktop only complains on the error output; the user
    // gets the program's message instead, with the page to look up by hand.
    if (LocalHelp()) {
        if (LocalHelp()(context)) return true;
        ShowMessageBox(MessageTexts().helpnotopened, "", mtWarning, mbOKOnly);
        return false;
    }
    const std::string address = HelpTopicAddress(site, context);
    if (address.empty()) return false;
    if (shell::OpenUrl(address)) return true;
    ShowMessageBox(MessageTexts().helpnobrowser + "\r" + address, "", mtWarning, mbOKOnly);
    return false;
}

void SetLocalHelp(std::function<bool(int32_t context)> show) { LocalHelp() = std::move(show); }

bool LocalHelpHooked() { return bool(LocalHelp()); }

}  // namespace common
