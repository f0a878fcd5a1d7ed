// The help of every window of the statistics program. Where a local help file was hooked at
// start, the topic comes from it; otherwise the context's online help page opens in the browser.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/help/help.h"

namespace stats {

// Opens the help of the context: the hooked help, or the online page of the help table. A
// context the table does not have opens nothing. True when something was opened; when the help
// viewer or the browser could not be started, the user is told (HelpNotOpened, a warning; for the
// online help HelpNoBrowser and a line with the page's address) and the result is false.
bool ShowHelpTopic(int32_t context);
using common::HelpNoBrowser;
using common::HelpNotOpened;

// The name of the local help file the program looks for in its folder (the edition's).
std::string LocalHelpFileName();
// Hooks the local help when its file lies in the folder (the program folder at start); the help
// file is then opened in the desktop's help viewer. True when it was hooked.
bool HookLocalHelp(const std::string& folder);
// Hooks another local help (a viewer of the program's own); an empty function unhooks.
using common::SetLocalHelp;
using common::LocalHelpHooked;

}  // namespace stats
