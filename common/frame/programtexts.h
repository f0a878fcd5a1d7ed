// The language of the platform's own dialogs and controls (the file choice, the colour, font and
// print dialogs, the standard buttons and menus of edit fields). Qt writes them in English; a
// program whose own texts are Dutch (Folianto, Quizwright) names its language once at start, so
// that a pupil meets one language in every window, in Qt's translations as the system installs
// them (Debian's qt6-translations-l10n).
#pragma once

#include <string_view>

namespace common {

// Loads Qt's texts of the language ("nl") for the running application, in place of any loaded
// before; an empty language puts back Qt's English. False when the system has no translation of
// the language (the dialogs then stay English).
bool UseQtTexts(std::string_view language);

}  // namespace common
