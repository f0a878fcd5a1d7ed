// Folioforge's about box and help: the programs' about box with Folioforge's (or Folianto's) texts, and the
// help topics of the suite's help site (the contents are context 0).
#pragma once

#include <cstdint>
#include <string>

#include "common/dialogs/aboutbox.h"

class QWidget;

namespace lessonbook {

common::taboutboxtexts FolioforgeAboutTexts();
// Folianto's: its caption and credits over the texts of its design.
common::taboutboxtexts FoliantoAboutTexts();
// Shows the about box modally (Folianto's when reader is set) and frees it.
void ShowFolioforgeAbout(QWidget* parent, bool reader = false);

// The help site: FOLIOFORGE_HELP_SITE when set at start, else the built-in one.
extern std::string FolioforgeHelpSite;
// The online page of the context; empty for a context the table does not have.
std::string FolioforgeHelpAddress(int32_t context);
// Shows the help of the context (0: the contents), as common::ShowHelpTopic does.
bool ShowFolioforgeHelp(int32_t context);

}  // namespace lessonbook
