// Walks over every item of a book: the file check (following linked books), the gathering of a
// book's files for a package, relative paths and the four bulk edits of the file names. The
// overview and the font walk, which write rich text, are in overview.h.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "lessonbook/model/book.h"
#include "lessonbook/model/itempaths.h"

namespace lessonbook {

// The names (VisitedName) of the books one run of a walk has visited.
using tvisited = std::vector<std::string>;

// The name a walk knows a book by: its full name with every link on the disk followed, in upper
// case, so that a book reached again through a folder link, a second name or a sub-folder's way
// back up is the book already walked. A web address, or a name that is no file, stands as given.
std::string VisitedName(const std::string& modelPath);
// Whether the book at the path is in the list.
bool WasVisited(const tvisited& visited, const std::string& modelPath);

// The program kinds a walk met.
struct tkindsseen {
    bool statistics = false;  // kind 1 with the statistics program
    bool survey = false;      // kind 1 with the survey program (the reader)
    bool graphing = false;
    bool mindMap = false;
    bool lesson = false;
    bool map = false;
};

// Appends one line per missing file of the book and of the books it links to that are not yet in
// visited (the book itself is added first). Books are read with the format's reader.
void CheckBookFiles(const tstartplanning& book, std::vector<std::string>& lines, tvisited& visited,
                    tkindsseen& seen, const tbookformat& format = FolioforgeFormat());

// The book's own file and every existing file its items name (not below a parent folder),
// each with its record; linked books are not followed. Missing files are left out.
using tgathered = std::vector<std::pair<std::string, tbestand>>;
tgathered GatherBookFiles(const tstartplanning& book);

// The text relative to the book file when it is a full name; anything else as it is.
std::string MakeRelativeToBook(const tstartplanning& book, const std::string& text);
// Rewrites the item's full names relative to the book: the documents, the two settings files,
// the extra program, as chosen.
void RelocateItemPaths(tstarter& item, const tstartplanning& book, bool documents, bool settingsFiles, bool program);

// The seventeen file fields of an item the bulk edits change, in order.
std::vector<std::string tstarter::*> BulkFileFields();
// Each edits the item's non-empty file fields and counts the fields changed.
void AddPathPrefix(tstarter& item, const std::string& prefix, int& counter);
void RemovePathPrefix(tstarter& item, const std::string& prefix, int& counter);
void StripFolders(tstarter& item, int& counter);
void LowerCaseNames(tstarter& item, int& counter);

}  // namespace lessonbook
