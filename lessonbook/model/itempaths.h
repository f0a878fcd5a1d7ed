// The paths of a book's items. Books keep their paths in Windows form, as written ("Data\x.tbn",
// "C:\Books\y.lpd", web addresses); here they become names of this machine: backslashes turn into
// slashes, a relative path is taken against the book's folder (passed in, never the process's
// current folder), and when the exact name is missing a name that differs only in case is taken,
// folder by folder. A path is absolute when it has a drive ("C:") or begins with "/". Texts are
// model text (Windows-1252); the file system is asked in UTF-8.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lessonbook/model/book.h"

namespace lessonbook {

// Whether the text begins with "http://" or "https://", letters in any case.
bool IsItemWebAddress(const std::string& path);

// The path as a full name on this machine (see above); empty for an empty path.
std::string ExpandBookPath(const std::string& path, const std::string& folder);

// The folders read while names are matched without regard to case, kept for a run of expansions
// that share folders (a guide's locations), so each folder is listed once and not once a path.
// Each folder's listing is the names on the disk in the folder's order, each ended by a NUL.
struct tfolderlistings {
    std::map<std::string, std::string> folders;
};
// The same, reading each folder through the listings.
std::string ExpandBookPath(const std::string& path, const std::string& folder, tfolderlistings& listings);

// The path as a launchable full name: empty stays empty; a web address is taken as it is, any
// other path gets the current book's prefix in front; a web address then has its backslashes
// turned into slashes, anything else is expanded against the folder of the book being walked.
std::string ResolveItemPath(const std::string& path, const std::string& prefix, const std::string& folder);
inline std::string ResolveItemPath(const tstartplanning& book, const std::string& path) {
    return ResolveItemPath(path, book.pathPrefix, book.folder);
}

// The full name of the item's extraProgramFile, against the book's folder.
std::string ExpandItemFileName(const tstarter& item, const std::string& folder);

// Whether the resolved path names an existing file; a web address never does.
bool ItemFileExists(const std::string& path, const std::string& prefix, const std::string& folder);

// Marks the nineteen documents the item and every item below it can name read-only, or writable
// again. Skipped: empty names, names that begin with "WWW." in any case, names with two slashes or
// two backslashes in a row, and files that do not exist. Only the write bits change: read-only
// takes every write bit away, writable gives the owner's back. Returns, for each file whose
// permissions could not be changed (a read-only share), its path and the reason.
std::vector<std::string> SetItemFilesReadOnly(const tstarter& item, bool readOnly, const std::string& folder);
// The same for the whole book, against its folder.
std::vector<std::string> SetFilesReadOnly(const tstartplanning& book, bool readOnly);

// The target written relative to the folder of the base file, in Windows form: "..\" for every
// folder of the base past the common ones, then the target's own folders each with "\", then its
// file name. Folders compare without regard to case; a target on another drive (or a web
// address) stays as it is. Either separator is understood in both names.
std::string MakeRelativePath(const std::string& baseFile, const std::string& target);

// A file time (seconds since 1970) as local days since 30 December 1899, to the second.
double LocalDateTime(int64_t unixSeconds);

// One file found in a book: its name, its folder relative to the base (MakeRelativePath, "" for
// the base's own folder), its last-write time (days since 30 December 1899, local time) and its
// size. The file must exist: otherwise stream::io_error.
struct tbestand {
    std::string name;
    std::string folder;
    double date = 0;
    int32_t size = 0;
    static tbestand Create(const std::string& fileName, const std::string& baseFile);
};

}  // namespace lessonbook
