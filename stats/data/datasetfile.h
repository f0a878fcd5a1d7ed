// The data-set file (".tbn") and the same layout embedded in other documents: the current layout
// (version word -4) and the old layout without a version word (version -1, the "version 1.0"
// export). Readers build a new data set and hand it over only when every byte of it was read:
// a damaged or truncated stream throws stream::read_error and leaves the caller's data set alone.
//
// Paths are file-system paths (UTF-8); a data set's `name` is model text (Windows-1252) for the
// titles, its `path` the full file-system path of the file read.
#pragma once

#include <memory>
#include <string>

#include "common/messages/messages.h"
#include "platform/stream/stream.h"
#include "stats/data/dataset.h"

namespace stats {

// Reads a data set at the stream's position (either layout, by the version rule). Throws
// stream::read_error when the stream is damaged or ends early.
std::unique_ptr<tsetup> LoadDataSetStream(stream::Stream& s);
// Reads the file; name = its file name, path = its full path. An empty path gives a new empty
// data set. Throws stream::io_error when the file cannot be opened or read, read_error when it
// is damaged.
std::unique_ptr<tsetup> LoadDataSetFile(const std::string& path);
// Downloads the address and reads it; name from the address, path the address. Throws
// stream::io_error when the download fails, read_error when the bytes are damaged.
std::unique_ptr<tsetup> LoadDataSetUrl(const std::string& address);

// Writes the version -4 layout at the stream's position. Variables written get their summary
// marked out of date; the list is laid out again afterwards.
void WriteDataSetStream(tsetup& dataset, stream::Stream& s);
// Writes the old layout (no version word, names and label texts of at most 30 characters, answer
// option texts of at most 62, no view3d byte, never a grouping).
void WriteDataSetStreamOld(tsetup& dataset, stream::Stream& s);

// An independent copy of the data set, made through its stream as a data-set file would hold it.
std::unique_ptr<tsetup> CopyDataSet(tsetup& dataset);

// Saves in the current layout through a temporary file and a rename, sets `name` from the path,
// clears `changed` and then says "The file  <path> is saved on disk". Throws stream::io_error
// when the file cannot be written (nothing is shown and nothing changes then).
void SaveDataSetAs(tsetup& dataset, const std::string& path);
// The same in the old layout ("The file <path> is saved on disk"); name and path stay.
void SaveDataSetFile(tsetup& dataset, const std::string& path);

// Opens a local file or an http(s) address. When it cannot be read the user is told so (a
// "Mistake" box with CannotBeReadMessage) and the result is null: the caller keeps what it had.
std::unique_ptr<tsetup> OpenDataSet(const std::string& pathOrAddress);

}  // namespace stats
