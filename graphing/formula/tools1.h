// Small text and integer helpers of the graph, parser and formula object. Texts are std::string
// of Windows-1252 bytes, so no helpers for allocating or freeing texts are needed. The name
// comparisons are the number-edit engine's: ASCII letters only, since the engine's 8-bit signs
// (pi, e, the root sign) have no case and must not match accented letters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/numberedit/tools.h"

namespace graphing {

using common::numberedit::AsciiUpper;
using common::numberedit::SameName;
using common::numberedit::StartsWithName;

// Removes trailing "0" characters and then a trailing decimal separator, when the text holds
// the process-wide decimal separator.
std::string DropTrailingZeros(const std::string& text);
// Removes blanks at both ends.
inline void TrimInPlace(std::string& text) { common::numberedit::TrimPChar(text); }
// For a text beginning with "[": removes the blanks after "[" and those before the first "]".
void NormalizeBracketName(std::string& text);
// The first NUL-terminated text of a byte string: everything after an embedded NUL is dropped.
std::string CText(std::string_view text);

inline int32_t IntMin(int32_t a, int32_t b) { return common::numberedit::MinInt(a, b); }
inline int32_t IntMax(int32_t a, int32_t b) { return a > b ? a : b; }

}  // namespace graphing
