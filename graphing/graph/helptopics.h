// Context help of Curvello. Where the start-up hooked a local help, the topic comes from it;
// otherwise the context's page of the online help opens in the browser: the help site,
// "/htmlKQeng/index.html?", the page name and ".htm".
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace graphing {

struct thelprecord {
    int32_t context;
    const char* page;
};

// The 33 help contexts with their page names, in the order they are searched.
std::span<const thelprecord> HelpRecords();
// The page of the context (the first record that has it); empty when there is none.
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
void SetLocalHelp(std::function<bool(int32_t context)> show);
bool LocalHelpHooked();

}  // namespace graphing
