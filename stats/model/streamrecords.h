// The text records every binary file of the statistics programs uses, and three file-name
// helpers. Readers throw stream::read_error on short or impossible input.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/stream/stream.h"

namespace stats {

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

// A free numbered file name for saving: folder + base + 0001 .. + ".tbn", the first that does
// not exist; empty when none can be built. The folder is the current profile's
// "set_plekbestanden" (the settings code passes it); empty means the current folder.
std::string ZeroPaddedName(const std::string& base, const std::string& folder);
std::string FileNameFromPath(const std::string& pathOrAddress);
bool StartsWithHttp(const std::string& text);

}  // namespace stats
