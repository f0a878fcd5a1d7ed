// The text records every binary file of the statistics programs uses, and three file-name
// helpers. Readers throw stream::read_error on short or impossible input.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stream/stream.h"

namespace common {

// Record layouts (little-endian counts, one byte a character). Writers given a longer text than
// a layout holds write its first characters; readers refuse an impossible length or count.
//   short-string record   int32 n (0: empty, else length + 1), length byte, characters; n <= 256
//   long-string record    int32 length, characters (length <= 0: empty)
//   zero-terminated       int32 n (0: none, else length + 1), characters, 0; n <= 256
//   short-string list     int32 count; per item uint16 n (length + 1), length byte, characters
//                         (an n of 256 or more: all n bytes are the text)
//   word-length list      int32 count; per item int16 length (<= 0: empty), characters
//   long-string list      int32 count; per item a long-string record
// List readers replace the list only when the whole list was read.
void WriteStreamString(stream::Stream& s, const std::string& text);  // short-string record
// A rectangle as four int32: left, top, right, bottom (the tree documents' label and node boxes).
void WriteRectRecord(stream::Stream& s, const rtl::TRect& r);
rtl::TRect ReadRectRecord(stream::Stream& s);
std::string ReadStreamString(stream::Stream& s);
void WriteLongString(stream::Stream& s, const std::string& text);
std::string ReadLongString(stream::Stream& s);
void WriteZeroTerminated(const std::optional<std::string>& text, stream::Stream& s);
std::optional<std::string> ReadZeroTerminated(stream::Stream& s);
// The zero-terminated record at the start of `available` bytes, for a reader that holds a file's
// bytes already: the bytes it takes, and its characters (the text ends at the first zero among
// them, the writer's closing zero at the latest) or none. 0 when the record is longer than the
// bytes or its length impossible: ReadZeroTerminated on the stream then says which.
inline constexpr size_t ZeroTerminatedMaxBytes = 4 + 256;  // the most a zero-terminated record takes
// Inline: a reader of a million cases parses a record for every text.
inline size_t ParseZeroTerminated(const uint8_t* bytes, size_t available, std::optional<std::string_view>& chars) {
    if (available < 4) return 0;
    const int32_t n = int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
    if (n == 0) {
        chars.reset();
        return 4;
    }
    if (n < 0 || size_t(n) > ZeroTerminatedMaxBytes - 4 || size_t(n) > available - 4) return 0;
    chars = std::string_view(reinterpret_cast<const char*>(bytes) + 4, size_t(n));
    return 4 + size_t(n);
}
// Lays out the zero-terminated record of the text (none when null) at `out`, which has room for
// ZeroTerminatedMaxBytes, and returns its bytes: for a writer that gathers a file's bytes itself.
// Any text with data() and size() will do.
template <class Text>
inline size_t PutZeroTerminated(const Text* text, uint8_t* out) {
    const uint32_t n = text ? uint32_t(std::min<size_t>(text->size(), ZeroTerminatedMaxBytes - 5)) + 1 : 0;
    out[0] = uint8_t(n);
    out[1] = uint8_t(n >> 8);
    out[2] = out[3] = 0;
    if (n == 0) return 4;
    std::memcpy(out + 4, text->data(), n - 1);
    out[4 + n - 1] = 0;
    return 4 + n;
}
void WriteShortStringList(const std::vector<std::string>& list, stream::Stream& s);
void ReadShortStringList(stream::Stream& s, std::vector<std::string>& list);
void WriteStringListStream(const std::vector<std::string>& list, stream::Stream& s);  // word-length list
void ReadStringListStream(stream::Stream& s, std::vector<std::string>& list);
void WriteLongStringList(stream::Stream& s, const std::vector<std::string>& list);
std::vector<std::string> ReadLongStringList(stream::Stream& s);

// A font as the lesson-book, question-set and survey files store it: long-string name, int32
// style bits (1 bold, 2 italic, 4 underline, 8 strike-out), int32 height (the platform font
// height: negative values are character heights in pixels), int32 pitch (0 default, 1 variable,
// 2 fixed), int32 colour (0x00BBGGRR). The reader keeps only the four style bits; the writer
// masks the pitch with 0x7F.
struct tlesfont {
    std::string name;
    int32_t style = 0;
    int32_t height = 0;
    int32_t pitch = 0;
    int32_t colour = 0;
    bool operator==(const tlesfont&) const = default;
};
void WriteFontRecord(stream::Stream& s, const tlesfont& font);
tlesfont ReadFontRecord(stream::Stream& s);

// A document kept as its bytes (a rich-text document, say): int32 length n, then n bytes;
// n <= 0 is an empty document and nothing follows. The reader empties the document first, checks
// the length against the bytes left and leaves the document's position at 0.
void WriteBlob(stream::Stream& s, const stream::MemoryStream& doc);
void ReadBlob(stream::Stream& s, stream::MemoryStream& doc);

// A free numbered file name for saving: folder + "/" + base + 0001 .. 9999, 10000 .. + ".tbn",
// the first that does not exist; empty when the file test fails. The folder is the current
// profile's "set_plekbestanden" (the settings code passes it); empty means the current folder; a
// trailing "/" or "\" is taken as the separator. Texts are Windows-1252 like every model text.
std::string ZeroPaddedName(const std::string& base, const std::string& folder);
// The bare file name: for an http or https address the part after the last "/" or ":",
// otherwise the part after the last "/" or "\" (or after a drive letter's ":").
std::string FileNameFromPath(const std::string& pathOrAddress);
// Whether the text starts with "http://" or "https://", ignoring case.
bool StartsWithHttp(const std::string& text);

}  // namespace common
