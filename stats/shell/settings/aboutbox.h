// The about box of Tabulon (or of the edition that set its texts): the program's icon, name and version, our credits and notice, and
// the system it is meant for (the programs' about box with Tabulon's texts). Made for one modal
// showing and freed by its creator.
#pragma once

#include "common/dialogs/aboutbox.h"

namespace stats {

// The version the about box shows.
inline constexpr const char* TabulonVersionText = "Version 5.4";

common::taboutboxtexts TabulonAboutTexts();

// The texts the about box shows: Tabulon's, until the older edition installs its own.
using taboutboxtextsource = common::taboutboxtexts (*)();
void SetAboutTexts(taboutboxtextsource source);
common::taboutboxtexts AboutTexts();

class TAboutBox : public common::TAboutBox {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr) : common::TAboutBox(AboutTexts(), parent) {}
};

// Creates the about box, shows it modally and frees it.
void ShowAboutBox(QWidget* parent = nullptr);

}  // namespace stats
