// The lesson-book file ".lpd": one int32 version, then the book record with the whole item tree
// (little-endian; strings, fonts and blobs as common/records stores them; optional pictures as a
// present byte and a BMP file image or an int32-length JPEG file). Readers take every version up
// to the format's highest with the defaults older books get.
//
// A book is read into a new object and handed over only when it was read whole: a newer version
// shows the format's message, a damaged or truncated book (a failed position check, a read past
// the end, a length or count above the bytes left, nesting past MaxItemDepth) or a file of another
// kind (a version word far past the newest) shows "Error while loading"; either way the caller gets
// nothing and keeps the book it had.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "lessonbook/model/book.h"
#include "platform/stream/stream.h"

namespace lessonbook {

// Items nested deeper than this below the root make a book damaged.
inline constexpr int MaxItemDepth = 1000;
// The largest book file the reader takes.
inline constexpr size_t MaxBookFileBytes = size_t(1) << 30;

// A book written by a later version than the format reads.
struct newer_book_error : std::runtime_error {
    explicit newer_book_error(const std::string& message) : std::runtime_error(message) {}
};

// Program-wide values of the reader: the version of the book read last (nested reads of linked
// books set it again), and the four remembered document folders of the item editor, which a
// book that was read sets to its folder.
extern int32_t CurrentReadVersion;
extern std::array<std::string, 4> DocumentFolders;

void WriteText(stream::Stream& s, const std::string& text);
std::string ReadText(stream::Stream& s);
using common::ReadFontRecord;
using common::WriteFontRecord;
// The JPEG of a slot of a book of the given version: int32 length and the bytes; up to version 6
// the bytes without length, which end at the picture's end-of-image marker (none: damaged).
tjpegplaatje ReadJpegPicture(stream::Stream& s, int32_t version);
// The number of bytes of the JPEG file that starts at p: up to and with its end-of-image marker,
// found by walking its segments; 0 when the bytes hold no complete JPEG file.
size_t JpegFileLength(const uint8_t* p, size_t n);

// The item record and, recursively, its children, as the given version writes it.
void WriteItem(stream::Stream& s, const tstarter& item, int32_t version = 41);
// Reads one item of a book of the given version (the book gives the layout of items before 38).
// Throws stream::read_error for every damage.
std::unique_ptr<tstarter> ReadItem(stream::Stream& s, const tstartplanning& book, int32_t version, int depth = 0);

// The version and the book record at the stream's position.
void WriteBookStream(const tstartplanning& book, stream::Stream& s, const tbookformat& format = FolioforgeFormat());
// Reads a book at the stream's position into a new object, which gets the given names; throws
// newer_book_error or stream::read_error and then has set nothing (CurrentReadVersion aside).
std::unique_ptr<tstartplanning> ReadBookStream(stream::Stream& s, const tbookformat& format = FolioforgeFormat(),
                                               const std::string& folder = {});
// ReadBookStream that shows the refusal (warning, OK) and gives null for it.
std::unique_ptr<tstartplanning> ReadBook(stream::Stream& s, const tbookformat& format = FolioforgeFormat(),
                                         const std::string& folder = {});

// Opens the file (model text; a relative name is taken against the process's folder), sets
// fullFileName and folder from it, fileName as given, and reads it with ReadBook: null after a
// refusal. A file that cannot be opened throws stream::io_error for the caller to report.
std::unique_ptr<tstartplanning> LoadBookFile(const std::string& name, const tbookformat& format = FolioforgeFormat());
// Downloads the address and reads it with ReadBook from position 0; fileName and fullFileName are
// the address, folder the program's folder, fromWeb 1. A failed download shows "The file ...
// cannot be read" and gives null, as a refusal does.
std::unique_ptr<tstartplanning> LoadBookFromUrl(const std::string& address, const std::string& programFolder,
                                                const tbookformat& format = FolioforgeFormat());
// The book's names are model text (Windows-1252), so a book file whose path holds a letter that
// text has not (an S with cedilla, Greek, Arabic) would be read or written as another file. Empty
// when the UTF-8 path is fit; else what the user reads, in the program's language (the reader's
// is Dutch).
std::string UnfitBookPathMessage(const std::string& utf8Path, bool reader);
// Writes the book to fullFileName: folder becomes that file's folder, the new file is complete on
// the disk before it replaces the old one, and changed is cleared. Throws stream::io_error (the
// old file, folder and changed stay as they were).
void WriteBook(tstartplanning& book, const tbookformat& format = FolioforgeFormat());

}  // namespace lessonbook
