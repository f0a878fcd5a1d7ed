// RTF read and write, the common subset: fonts, sizes, bold, italic, underline, strike-out,
// colours, alignment, indents and spacing, lists, tables (with merged cells, cell colours and
// borders), pictures (PNG, JPEG, device-independent bitmaps) and hyperlinks. Unknown control
// words and destinations are skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/richtext/richtext.h"

namespace richtext {

// True when the bytes start with "{\rtf" (leading blanks allowed).
bool IsRtf(const uint8_t* data, size_t n);
// Throws stream::read_error when the bytes are not RTF.
std::unique_ptr<Document> ReadRtf(const uint8_t* data, size_t n);
inline std::unique_ptr<Document> ReadRtf(const std::string& s)
{
    return ReadRtf(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}
// Windows-1252 RTF (characters outside it as \u escapes); controls are written as their text.
std::string WriteRtf(const Document& doc);

}  // namespace richtext
