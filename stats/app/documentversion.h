// The version word at the start of the program's documents that carry one.
#pragma once

#include <cstdint>

#include "platform/stream/stream.h"
#include "stats/app/globals.h"

namespace stats {

// The version word of a document that reads versions up to newest: newer_version_error for one a
// later version wrote, stream::read_error for a word no version wrote (a text or a file of another
// kind, refused as a damaged file is).
inline void CheckDocumentVersion(int32_t version, int32_t newest) {
    if (stream::IsLaterVersion(version, newest)) throw newer_version_error();
    stream::RequireVersionWord(version, newest);
}

}  // namespace stats
