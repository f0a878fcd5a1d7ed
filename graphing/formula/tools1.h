// Small text and integer helpers of the name table, scanner, graph and parser. Texts are
// std::string of Windows-1252 bytes; ownership of copies is the string's, so no helpers for
// allocating or freeing texts are needed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace graphing {

// Removes trailing "0" characters and then a trailing decimal separator, when the text holds
// the process-wide decimal separator.
std::string DropTrailingZeros(const std::string& text);
// Removes blanks at both ends.
void TrimInPlace(std::string& text);
// For a text beginning with "[": removes the blanks after "[" and those before the first "]".
void NormalizeBracketName(std::string& text);
// The first NUL-terminated text of a byte string: everything after an embedded NUL is dropped.
std::string CText(std::string_view text);

inline int32_t IntMin(int32_t a, int32_t b) { return a < b ? a : b; }
inline int32_t IntMax(int32_t a, int32_t b) { return a > b ? a : b; }

// Names are matched ignoring the case of the ASCII letters only: the engine's 8-bit signs
// (pi, e, the root sign) have no case and must not match accented letters.
inline unsigned char NameUpper(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }
bool SameName(std::string_view a, std::string_view b);
// True when text begins with prefix (ignoring case).
bool BeginsWithName(std::string_view text, std::string_view prefix);

}  // namespace graphing
