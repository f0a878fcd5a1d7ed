// How Tabulon's module windows open their documents (sampling experiments, simulation set-ups,
// distribution lists, two-way tables, trees, grids): one routine, so every one of them refuses a
// bad file the same way and none keeps half of it.
//
//   auto list = ReadDocumentReported(pathOrAddress, LargestFile,
//                                    [](stream::Stream& s) { return tfunctielijst::ReadFromStream(s); });
//   if (list) verdelingen = std::move(list);          // null: keep what was open
//
// 1. The document is read into memory whole: an http or https address is downloaded
//    (common::DownloadToStream), a path read with its reader's largest size as the cap.
// 2. The reader runs on those bytes and makes a new object.
// 3. A file that cannot be had, or that the reader refuses (stream::read_error, stream::io_error),
//    shows "... cannot be read" (common::CannotBeReadMessage) as an error; a file of a later
//    version (newer_version_error) shows NewerVersionMessage as a warning. Either way the result
//    is null and the caller keeps what it had.
// A caller whose document falls back to something else when it cannot be had at all (a missing
// download gives the default set-up, say) passes `unreachable`: it is called with the reason in
// place of the message, and what it returns is the result.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/stream/stream.h"

namespace stats {

// Why a document's bytes could not be had.
enum class tfetchfailure {
    none,
    download,    // the address gave no whole document
    toolarge,    // larger than the reader's largest document
    unreadable,  // the file is missing or cannot be read
};

// The document at a path or an http(s) address into `m` (emptied first, position 0), at most
// `maxbytes`. Says nothing; the reason when it fails (and `m` is empty).
tfetchfailure FetchDocument(const std::string& pathOrAddress, size_t maxbytes, stream::MemoryStream& m);

// The messages of a refused document.
void ShowCannotBeRead(const std::string& name);
void ShowNewerVersion();

namespace detail {
// Runs read(s); false after the message when it throws a read_error, io_error or
// newer_version_error.
bool RunReaderReported(const std::string& name, stream::Stream& s, void (*call)(void*, stream::Stream&), void* read);
}  // namespace detail

// Steps 1 to 3 above. `reader(stream::Stream&)` returns a std::unique_ptr to the new document;
// `unreachable(tfetchfailure)`, when given, returns the same kind of pointer (or null).
template <class Reader, class Unreachable = std::nullptr_t>
auto ReadDocumentReported(const std::string& pathOrAddress, size_t maxbytes, Reader&& reader,
                          Unreachable&& unreachable = nullptr) -> std::invoke_result_t<Reader&, stream::Stream&>
{
    using result = std::invoke_result_t<Reader&, stream::Stream&>;
    stream::MemoryStream m;
    if (const tfetchfailure why = FetchDocument(pathOrAddress, maxbytes, m); why != tfetchfailure::none) {
        if constexpr (!std::is_same_v<std::decay_t<Unreachable>, std::nullptr_t>) {
            return unreachable(why);
        } else {
            ShowCannotBeRead(pathOrAddress);
            return result();
        }
    }
    struct call {
        Reader& reader;
        result document;
        static void run(void* self, stream::Stream& s)
        {
            auto* c = static_cast<call*>(self);
            c->document = c->reader(s);
        }
    } c{reader, result()};
    if (!detail::RunReaderReported(pathOrAddress, m, &call::run, &c))
        return result();
    return std::move(c.document);
}

}  // namespace stats
