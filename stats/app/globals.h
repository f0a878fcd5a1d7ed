// Process-wide values of the statistics programs, set before any window exists: the missing
// values of the data model, the answer-code alphabet, the group colours, the output choice of the
// text output window and the start-up values the shell reads. The shared fonts and the measuring
// bitmap belong to the window layers and are made when the first window needs them.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

inline constexpr extended MissingReal = 1e100L;
inline constexpr int32_t MissingInteger = 2147483647;
inline constexpr int32_t LowestInteger = -2147483647;
extern extended BlankReal;      // a second copy of 1e100, written into blank cases
extern int32_t BlankInteger;    // a second copy of 2147483647

// The answer-code alphabet: character i (0-based) is the code of bit i of an answer set.
// 63 characters.
extern const std::string AnswerCodes;

// Colours as 0x00BBGGRR values; charts take them in turn (index modulo 13).
extern const std::array<uint32_t, 13> GroupColours;
uint32_t GroupColour(int index);

// Output choice of the text output window: 0 printer, 1 file, 2 clipboard, 3 word processor.
extern int32_t OutputTarget;
extern std::string OutputFileName;
extern std::string PrintUserName;
// The folder of the user's own files, where the file dialogs open (UTF-8 path).
extern std::string DataFolder;

// The system's decimal separator as the program found it at start (rtl::DesktopDecimalSeparator).
extern char StartDecimalSeparator;
// The start-up's step: StartDecimalSeparator := the desktop's separator, which from then on every
// number text of the program shows (rtl::DecimalSeparator). What the program writes into files
// that want a point keeps one on every desktop; the readers of typed and stored numbers take a
// point or a comma.
void TakeDesktopDecimalSeparator();

using rtl::TRect;
// The default place of the assignment window for a screen of the given width: left = width - 400,
// top 100, 300 by 300 pixels.
TRect DefaultAssignmentRect(int screenWidth);
// All zero until the start-up of the window layer, which knows the screen, sets it to
// DefaultAssignmentRect(screen width).
extern TRect AssignmentRect;

// Start-up values (filled by the start-up before the main window runs).
extern std::string SettingsFileName;
extern std::vector<std::string> ArgumentList;
extern int32_t StartModuleCode;
extern bool ShowWindowPosition;
extern bool StartupComplete;

// The program's documents with a version word refuse a file written by a later version with
// this message.
inline constexpr const char* NewerVersionMessage = "File is made with a more recent version of tabulon";
struct newer_version_error : std::runtime_error {
    newer_version_error() : std::runtime_error(NewerVersionMessage) {}
};

// A record of nineteen counters, cleared when made; the game windows give them meaning.
struct ttelsom {
    std::array<int32_t, 19> c{};
};

}  // namespace stats
