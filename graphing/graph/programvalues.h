// Program-wide values of Curvello that hold before any window exists: the document version the
// writers use, the number of significant digits of number texts, the folders and names the
// start-up fills in, and the few values that modules and dialogs keep between their uses. Each
// starts at its start value when the program loads; the Parts of the program that own them
// read and change them later.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "graphing/formula/functie.h"
#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using rtl::extended;

// Marks a real field or a table coordinate as not set; -UnsetValue and UnsetValue also stand
// for no bound of a domain.
inline constexpr extended UnsetValue = 1e100L;

// The version every writer of graph documents, formula lists and module documents writes: the
// formula engine's own, so that the two never part.
inline constexpr int32_t FileVersion = CurrentFunctieVersion;

// The default number of significant digits of number texts (NumberToText, FormatNumber).
extern int significantDigits;
// The folder where open and save dialogs of the modules start (set from the profile).
extern std::string dataFolder;
// The settings file in force (set by the start-up and the start parameters).
extern std::string settingsFileName;
// The name printed under pictures.
extern std::string authorName;
// How much larger than designed the graphing window and the graph document write their texts.
extern int TextSizeDelta;

// The files the differential-equation and recurrence modules have open.
extern std::string firstOrderFileName;
extern std::string secondOrderFileName;
extern std::string simultaneousFileName;
extern std::string recurrenceFileName;

// What the starting-values dialog of the value tables remembers between its uses.
extern std::array<std::string, 4> startValueTexts;
extern std::array<extended, 4> startValues;  // UnsetValue while not given
// The change value of the calculus modules; UnsetValue while not set.
extern extended calculusChangeValue;
// The area module draws the pupil's primitive F as F(x) - F(a), so that it starts at 0 where the
// area does ("Modify constant" in its dialog).
extern bool ModifyConstant;

// Height of a window caption and width of a window border, in pixels; the graphing window
// measures them again when it is prepared.
extern int captionHeight;
extern int borderWidth;

// The items of the graphing window that the start parameters may restrict: 1 to 23 at start.
extern std::bitset<256> itemSet;
// The decimal separator as it was when the program started.
extern char startDecimalSeparator;
// The start's step: startDecimalSeparator := the desktop's separator (rtl::DesktopDecimalSeparator),
// which from then on every number text of the program shows (rtl::DecimalSeparator); the readers
// of typed and stored numbers take a point or a comma.
void TakeDesktopDecimalSeparator();
// The colour of the area module's regions.
extern canvas::TColor areaColour;
// The whole number the two-variable window and the diagram-of-change window share.
extern int32_t sharedWholeNumber;
// The off-screen picture the differential-equation modules share; made empty on first use.
canvas::tbitmap& SharedPicture();

// Set when the command line starts one module rather than a menu level: there is no menu to
// return to, so the module windows hide their "Main menu" button.
extern bool NoMainMenu;

// The user agent of Curvello's downloads: its name and version, never its path.
inline constexpr const char* CurvelloUserAgent = "Curvello/4";
// Makes CurvelloUserAgent the agent of every download of the run (the start-up calls it).
void UseCurvelloUserAgent();

}  // namespace graphing
