// The "Test files" check of a whole book: every file or address its items name that cannot be
// found (linked books followed once), then the programs its items need that the locations file
// does not find.
#pragma once

#include <string>
#include <vector>

#include "lessonbook/model/book.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/walks.h"

namespace lessonbook {

inline constexpr const char* StatisticsPathUnknown = "Path to tabulon is unknown";
inline constexpr const char* GraphingPathMissing = "Path to Curvello Studio is missing";
inline constexpr const char* MindMapPathFails = "Path to Ideamesh fails";
inline constexpr const char* MapPathFails = "Path to Atlasvue fails";
inline constexpr const char* NoErrors = "No erors";
inline constexpr const char* NoErrorsDutch = "Geen fouten gevonden";

// "Program   <location as stored>   unknown" (the reader: "Programma <location> onbekend").
std::string ProgramUnknownLine(const std::string& storedLocation, bool reader = false);

// The lines for the programs the walk met (statistics, graphing, mind map, map, in this order;
// the reader's guide: statistics, survey, graphing, mind map, map with its Dutch lines): an
// empty location, or one where no file is.
void AddProgramProblems(const tkindsseen& seen, const tguide& guide, std::vector<std::string>& lines);

struct tfilecheck {
    std::vector<std::string> lines;
    tkindsseen seen;
    bool programsMissing = false;  // AddProgramProblems added a line
};
// The whole check; every problem is one line and none stops it. Each run starts afresh, so a
// program one book needed is not asked of the next.
tfilecheck CheckBookAndPrograms(const tstartplanning& book, const tguide& guide,
                                const tbookformat& format = FolioforgeFormat());

}  // namespace lessonbook
