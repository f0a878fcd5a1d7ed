// Number texts of the statistics programs: the tolerant readers of typed numbers and the
// formatters of shown numbers. Plain functions without state; they use the process-wide decimal
// separator (rtl::DecimalSeparator) and the missing values of globals.h.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

// Blanks are ignored and the first comma counts as a point. An empty text gives MissingReal and
// false (the error untouched); a bad one false with error = text + " is not a valid number".
bool TextToReal(const std::string& text, extended& value, std::string& error);
// An empty text gives MissingInteger and true: an empty entry is a valid missing integer.
bool TextToInteger(const std::string& text, int32_t& value, std::string& error);
// Right-aligned in a field of the width; a width above 30 counts as 30 (the digits always stay).
std::string IntToShortText(int32_t value, int width);
// Decimals chosen from the size of the value (about six significant digits; negative decimals:
// automatic, up to 12); trailing zeros removed.
std::string FormatReal(int decimals, extended v);
std::string FormatSignedReal(int decimals, extended v);
std::string FormatRealGrouped(int decimals, extended v);
std::string FormatRealTrim(int decimals, extended v);
std::string FormatRealTrimZeros(int decimals, extended v);
// Trims; when the text holds a point or a comma, removes trailing zeros and then one point or
// comma. A scientific text ("1.5E20") is left as it is, so that its exponent keeps its zeros.
std::string StripTrailingZeros(const std::string& text);
// Looks for a literal point as the Part says (with a comma separator it keeps the shortest text)
// and removes only zeros at the end, not the point: 3.999 with 2 decimals gives "4.".
std::string FormatRealDecimals(int width, int decimals, extended v);
std::string FormatIntervalText(int width, int decimals, extended upper, extended lower);
std::string TwoDigitText(int32_t value);
std::string GroupThousandsSpaced(int64_t value);
std::string GroupThousands(int64_t value);
std::string CountText(int32_t value);
std::string AnswerSetToText(uint64_t set);
bool TextToAnswerSet(const std::string& text, uint64_t& set);
// pos is 1-based as in the texts it reads; last is the last position to look at.
bool ReadNextNumber(const std::string& text, int last, int& pos, std::string& word, extended& value, int& decimals);
// The list with tabs, quotes and ";" as single blanks between its numbers, trimmed (without the
// edition's trimnumberlist only before the separators become blanks, so that "1;2;3;" gives
// "1 2 3 "); empty when it holds a letter.
std::string CleanNumberListText(const std::string& text);
// Other separators become the date separator; a text without any gets one before its fifth and
// one before its eighth character, where the text is long enough.
std::string NormaliseDateText(const std::string& text);

}  // namespace stats
