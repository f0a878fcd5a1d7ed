// Context help of Curvello (common/help): where the start-up hooked a local help, the topic
// comes from it; otherwise the context's page of the online help opens in the browser: the help
// site, "/htmlKQeng/index.html?", the page name and ".htm".
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "common/help/help.h"

namespace graphing {

using common::thelprecord;

// The 33 help contexts with their page names, in the order they are searched.
std::span<const thelprecord> HelpRecords();
// The page of the context; empty when the table has none.
std::string HelpPageName(int32_t context);

// The scheme and host of the online help, a setting of the installation: the environment
// variable CURVELLO_HELP_SITE when it is set at start, else the built-in site.
extern std::string HelpSiteAddress;
// The online page of the context; empty for a context the table does not have.
std::string HelpTopicAddress(int32_t context);

// Shows the help of the context: the hooked help, or the online page through the desktop. A
// context the table does not have opens nothing. True when something was opened; a failing
// desktop is not reported.
bool ShowHelpTopic(int32_t context);
// Hooks a local help (the start-up, when the program's help file is there); an empty function
// unhooks.
using common::SetLocalHelp;
using common::LocalHelpHooked;

}  // namespace graphing
