// Number texts of Curvello's settings and windows: the display text of a real, the reader of
// typed numbers, the first significant decimal of a small value and the tolerant reader of
// numbers in the settings file. They use the process-wide decimal separator
// (rtl::DecimalSeparator) and significantDigits.
#pragma once

#include <string>

#include "platform/ini/ini.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using rtl::extended;

// The display text of a real with the given number of decimals (a negative number means
// significantDigits, N): below 5e-12 in size it is "0"; a value whose shortest text has no
// separator (a whole number, or 1E-8) keeps that text; otherwise the decimals follow the size
// of the value (more of them as a value below 0.5 gets smaller), trailing zeros and a separator
// left at the end are removed, and a negative text has a blank after its minus sign ("- 2.5").
// Below 5e-6 with more than N + 3 decimals asked the value is written with N - 2 significant
// digits in exponent form. (It lives beside FormatNumber, whose steps it shares.)
std::string NumberToText(int decimals, extended value);

// Reads a number a user typed or a file holds: blanks anywhere are ignored, the first "." or ","
// counts as the decimal separator, a separator at the end is dropped, and a "-" at the end
// makes the number negative ("12-" is -12). An empty text gives UnsetValue and false, the error
// text untouched; a text that is no number gives UnsetValue, false and the error text
// <cleaned text>"Wrong number".
bool TextToNumber(const std::string& text, extended& value, std::string& error);

// The position of the first significant decimal of a value not above 1 in size (0.01 gives 2,
// 0.04 gives 1); 0 for a value above 1 in size and for 0.
int DecimalsBelowOne(extended value);

// A real from an ini source, read with TextToNumber so that "1,2" and "1.2" both give 1.2 on any
// system; the default when the key is missing or does not hold a number.
extended ReadIniNumber(const ini::IniFile& source, const std::string& section, const std::string& key, extended def);

}  // namespace graphing
