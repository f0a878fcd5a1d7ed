// The suite's own versioned rich-text format: ".rvf" documents and the documents embedded in
// other files (question pages, survey pages, comments). The layout is described in
// docs/richtext-format.md. Reading builds a new document and hands it over only when the whole
// input was read; it creates nothing but the known item kinds and fetches nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/richtext/richtext.h"

namespace stream {
class Stream;
}

namespace richtext {

constexpr uint16_t NativeVersion = 1;

// The messages of the refusals (stream::read_error::what()).
extern const char* const NewerVersionMessage;
extern const char* const NotNativeMessage;
extern const char* const DamagedMessage;

// True when the bytes start with the native signature.
bool IsNative(const uint8_t* data, size_t n);
inline bool IsNative(const std::vector<uint8_t>& b) { return IsNative(b.data(), b.size()); }

std::vector<uint8_t> WriteNative(const Document& doc);
// Throws stream::read_error (NewerVersionMessage, NotNativeMessage, DamagedMessage or a message
// about an unknown control class or a damaged picture).
std::unique_ptr<Document> ReadNative(const uint8_t* data, size_t n);
inline std::unique_ptr<Document> ReadNative(const std::vector<uint8_t>& b) { return ReadNative(b.data(), b.size()); }

// A document from native or RTF bytes (by signature); empty bytes give an empty document.
std::unique_ptr<Document> ReadAny(const uint8_t* data, size_t n);
inline std::unique_ptr<Document> ReadAny(const std::vector<uint8_t>& b) { return ReadAny(b.data(), b.size()); }

// The "Music" property of a sound button: a signed 32-bit length, then that many bytes of the
// WAV file; written only for a sound that is not empty. A length of 0 or less reads as no sound;
// a length beyond the bytes left throws stream::read_error (DamagedMessage).
void WriteMusic(stream::Stream& s, const std::vector<uint8_t>& sound);
std::vector<uint8_t> ReadMusic(stream::Stream& s);

// The selection of a cursor as a document of its own (for the clipboard), and the insertion of
// a document at a cursor (pictures are taken over).
std::unique_ptr<Document> SelectionDocument(const QTextCursor& c);
void InsertDocument(QTextCursor& c, const Document& from);

}  // namespace richtext
