// What every reader and writer of Curvello's document files shares: the file's bytes read whole,
// a read that either succeeds or is refused with the program's message, and the atomic save.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/stream/stream.h"

namespace graphing {

// The bytes of the file, at most maxbytes; none after "The file ... cannot be read" when it is
// missing or cannot be read.
std::optional<stream::MemoryStream> ReadDocumentBytes(const std::string& name, size_t maxbytes);
// True, after the newer-version warning, when a file of the version is newer than this program
// writes; stream::read_error for a version word no later version wrote (a file of another kind).
bool RefusedAsNewer(int32_t version);
// Runs read, which returns false after refusing a newer file with its own warning and throws
// stream::read_error when the bytes are damaged or cut; the latter is refused here with "The
// file " + source + " cannot be read". True when the read succeeded.
bool ReadDocument(const std::function<bool()>& read, const std::string& source);
// Saves the stream's bytes through an atomic save; false with the error text when the file could
// not be written (the old file is then as it was).
bool SaveDocumentBytes(const std::string& name, const stream::MemoryStream& s, std::string& error);

}  // namespace graphing
