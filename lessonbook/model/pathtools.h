// The path tools of a whole book: item paths made relative to the book, the program locations
// made relative to the running program, and the four adaptations of the document paths.
#pragma once

#include <string>

#include "lessonbook/model/book.h"
#include "lessonbook/model/guide.h"

namespace lessonbook {

// RelocateItemPaths for every item of the book, each before the items below it.
void RelocateItemFiles(tstartplanning& book, bool documents, bool settingsFiles, bool program);

// The seven program locations (statistics, graphing, rich-text editor, question-set maker, lesson
// player, mind map, map) that are full names, written relative to the running program's file
// (model text). A location on another drive stays as it is.
void RelativeProgramLocations(tguide& guide, const std::string& programFile);

// The adaptations of the adapt-paths dialog, by its results.
enum tadaptmode : int { adaptNone = 0, adaptAddText = 1, adaptRemoveText = 2, adaptStrip = 3, adaptLowerCase = 4 };
// Applies the adaptation to the adaptable paths of every item of the book; the number of paths
// counted (adding counts every non-empty path, the others the paths they changed).
int AdaptBookPaths(tstartplanning& book, int mode, const std::string& text);
// "%d bestandsnamen zijn aangepast".
std::string AdaptedCountMessage(int count);

}  // namespace lessonbook
