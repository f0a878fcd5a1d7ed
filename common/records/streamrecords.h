// The text records every binary file of the statistics programs uses, and three file-name
// helpers. Readers throw stream::read_error on short or impossible input.
#pragma once

#include <optional>
#include <string>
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
std::string ReadStreamString(stream::Stream& s);
void WriteLongString(stream::Stream& s, const std::string& text);
std::string ReadLongString(stream::Stream& s);
void WriteZeroTerminated(const std::optional<std::string>& text, stream::Stream& s);
std::optional<std::string> ReadZeroTerminated(stream::Stream& s);
void WriteShortStringList(const std::vector<std::string>& list, stream::Stream& s);
void ReadShortStringList(stream::Stream& s, std::vector<std::string>& list);
void WriteStringListStream(const std::vector<std::string>& list, stream::Stream& s);  // word-length list
void ReadStringListStream(stream::Stream& s, std::vector<std::string>& list);
void WriteLongStringList(stream::Stream& s, const std::vector<std::string>& list);
std::vector<std::string> ReadLongStringList(stream::Stream& s);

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
