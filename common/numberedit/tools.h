// Switches shared by the whole number-edit engine and the small text helpers its name table,
// scanner and parser use. Texts are std::string of Windows-1252 bytes; a NUL byte inside a text
// ends it, as it did in the engine's null-terminated work buffers.
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/rtl.h"

namespace common::numberedit {

using rtl::extended;

// The value of an invalid formula (the missing real of the statistics programs).
inline constexpr extended InvalidValue = 1e100L;

// 1 / ln 10: the common-log factor; kept for the graphing program, Tabulon never reads it.
extern const extended CommonLogFactor;
// Digits are read in writing order while this is on; it stays on for the whole run.
extern bool DigitsLeftToRight;

// Removes trailing blanks, then leading blanks.
void TrimPChar(std::string& text);
// For a text that begins with "[": removes the blanks directly after the "[", then writes "]"
// directly behind the last non-blank character before the first "]" (the characters after that
// old bracket stay as they were). Used on private copies for name look-ups only.
void TrimBracketSpaces(std::string& text);
int MinInt(int a, int b);

// Case-insensitive comparison over the ASCII letters (the engine's names are ASCII apart from
// a few single-byte signs that have no case).
unsigned char AsciiUpper(unsigned char c);
bool SameName(std::string_view a, std::string_view b);
// True when the text begins with prefix, ignoring case.
bool StartsWithName(std::string_view text, std::string_view prefix);

}  // namespace common::numberedit
