// Context help as the programs share it. Each program has a table of help contexts with the
// names of their pages and an online help site with a folder of its own; a topic is shown by
// the local help the program hooked at start, or else its online page opens in the browser:
// site + "/" + folder + "/index.html?" + page + ".htm". One program runs in a process, so there
// is one hook.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "common/messages/messages.h"

namespace common {

struct thelprecord {
    int32_t context;
    const char* page;
};

// The online help of one program.
struct thelpsite {
    std::span<const thelprecord> table;  // searched in order; the first record of a context counts
    const std::string& address;          // scheme and host, without a trailing "/"
    const char* folder;                  // the program's folder on the site
};

// The page name of the context; empty when the table has none.
std::string HelpPageName(std::span<const thelprecord> table, int32_t context);
// The online page of the context; empty when the table has none.
std::string HelpTopicAddress(const thelpsite& site, int32_t context);
// The site an installation sets in the environment variable (trailing "/" dropped), else the
// built-in one.
std::string HelpSiteFromEnvironment(const char* variable, const char* builtin);

// Shows the help of the context: the hooked local help takes every context; without one the
// online page opens, and a context the table does not have opens nothing. True when something
// was opened; when the help viewer or the browser could not be started, the user is told in a
// warning in the program's language (MessageTexts: helpnotopened; for the online help
// helpnobrowser and a line with the page's address) and the result is false.
bool ShowHelpTopic(const thelpsite& site, int32_t context);
// Hooks a local help (an empty function unhooks).
void SetLocalHelp(std::function<bool(int32_t context)> show);
bool LocalHelpHooked();

}  // namespace common
