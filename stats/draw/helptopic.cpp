#include "stats/draw/helptopic.h"

#include <filesystem>

#include "platform/shell/shell.h"
#include "stats/app/edition.h"
#include "stats/app/helppages.h"

namespace stats {

bool ShowHelpTopic(int32_t context)
{
    return common::ShowHelpTopic(HelpSite(), context);
}

std::string LocalHelpFileName() { return Edition().helpfile; }

bool HookLocalHelp(const std::string& folder)
{
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::path(folder) / LocalHelpFileName();
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    // A desktop help viewer cannot be sent to a topic number; it shows the help file itself.
    const std::string path = file.string();
    SetLocalHelp([path](int32_t) { return shell::OpenDocument(path); });
    return true;
}

}  // namespace stats
