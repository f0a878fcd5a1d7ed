// Windows-1252 <-> UTF-8 and QString, used at the edges only (widgets, paths, UTF-8 exports).
#pragma once

#include <string>
#include <string_view>

namespace codec {

// Windows-1252 bytes to UTF-8. The five unassigned bytes (0x81 0x8D 0x8F 0x90 0x9D) map to the
// C1 control characters of the same number, so every byte survives a round trip.
std::string ToUtf8(std::string_view cp1252);
// UTF-8 to Windows-1252: characters that have no Windows-1252 byte become "?" (one for each
// character); malformed UTF-8 becomes "?" too, one for each longest broken beginning of a sequence
// (overlong forms, surrogates and code points past U+10FFFF are malformed). No byte-order mark is
// stripped. The C1 controls U+0081, U+008D, U+008F, U+0090, U+009D give their own byte; the other
// C1 controls are unmappable.
std::string FromUtf8(std::string_view utf8);
// Whether FromUtf8 keeps every character of the text: well-formed UTF-8 of characters that
// Windows-1252 has, so that ToUtf8 gives the same text back.
bool HoldsUtf8(std::string_view utf8);
// Whether the bytes are well-formed UTF-8: no stray continuation bytes, overlong forms,
// surrogates or code points past U+10FFFF. Windows-1252 text with a letter above 127 is not.
bool IsUtf8(std::string_view text);
// The Unicode code point of one Windows-1252 byte, and back (-1 when unmappable).
char32_t CharToUnicode(unsigned char c);
int UnicodeToChar(char32_t u);

}  // namespace codec

#ifdef QT_CORE_LIB
#include <QString>
namespace codec {
QString ToQString(std::string_view cp1252);
// Unmappable characters (and lone surrogates) become "?", one for each character.
std::string FromQString(const QString& s);
}  // namespace codec
#endif
