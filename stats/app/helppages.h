// Help and text helpers of the statistics program that need no window system: the table of
// online help pages behind every window's help button, the address of a help page, and text
// lines turned into a small rich-text document.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/help/help.h"

namespace stats {

using thelppage = common::thelprecord;

// The 118 help contexts with their online page names, in table order, less those the edition
// has no page for (absenthelpcontexts).
std::span<const thelppage> HelpPages();
// The page name of the context (the first entry that has it); empty when the table has none.
std::string HelpPageName(int32_t context);

// The scheme and host of the online help site, a setting of the installation: the environment
// variable TABULON_HELP_SITE when it is set at start, else the built-in site.
extern std::string HelpSiteAddress;
// The site, "/htmltabuloneng/index.html?", the page name and ".htm"; empty for a context that
// the table does not have.
std::string HelpTopicAddress(int32_t context);
// The table, the site and the folder together, as the help is shown from them.
common::thelpsite HelpSite();

// Turns the lines, in place, into a rich-text document: the four header lines, every line
// followed by " \par", and a closing "}". The lines are not escaped, so control words in them
// pass through.
void LinesToRtf(std::vector<std::string>& lines);

}  // namespace stats
