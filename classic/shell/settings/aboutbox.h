// The about box texts of Tabulon Classic: Tabulon's box with the older edition's version line
// beside the credits ("Version 5.4 H") and the system it was made for.
#pragma once

#include "common/dialogs/aboutbox.h"

namespace classic {

common::taboutboxtexts ClassicAboutTexts();

}  // namespace classic
