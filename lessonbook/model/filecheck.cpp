/*
 * Gathers the problem lines of a book in two steps that share one list and one record of the item
 * kinds met. CheckBookFiles must run first, because AddProgramProblems asks only for programs
 * whose kind the walk marked in seen.
 */
#include "lessonbook/model/filecheck.h"

#include <filesystem>
#include <system_error>

#include "platform/codec/codec.h"

namespace lessonbook {

std::string ProgramUnknownLine(const std::string& storedLocation, bool reader)
{
    return reader ? "Programma " + storedLocation + " onbekend" : "Program   " + storedLocation + "   unknown";
}

void AddProgramProblems(const tkindsseen& seen, const tguide& guide, std::vector<std::string>& lines) {
    struct tprogram {
        bool used;
        tlocation location;
        const char* emptyLine;
    };
    // The language and the set of programs follow the guide's own format, not the format given to
    // the walk. Only the reader's list has the survey program.
    const bool reader = guide.format->reader;
    const std::vector<tprogram> programs =
        reader ? std::vector<tprogram>{{seen.statistics, locTABULON, "Pad  naar tabulon is onbekend"},
                                       {seen.survey, locPOLL, "Pad  naar zelvosurvey is onbekend"},
                                       {seen.graphing, locKQ, "Pad naar CurvelloGrafiek ontbreekt"},
                                       {seen.mindMap, locIDEAMESH, "Pad naar Ideamesh ontbreekt"},
                                       {seen.map, locKAART, "Pad naar mapwend ontbreekt"}}
               : std::vector<tprogram>{{seen.statistics, locTABULON, StatisticsPathUnknown},
                                       {seen.graphing, locKQ, GraphingPathMissing},
                                       {seen.mindMap, locIDEAMESH, MindMapPathFails},
                                       {seen.map, locKAART, MapPathFails}};
    for (const tprogram& p : programs) {
        if (!p.used) continue;
        // The file test uses the full location, but the line shows the location as stored.
        const std::string& full = guide.Full(p.location);
        if (full.empty()) {
            lines.push_back(p.emptyLine);
            continue;
        }
        std::error_code ec;
        // The path is model text and is converted to UTF-8 for the file system. With ec, a failing
        // query counts as no file instead of throwing and ending the check.
        if (!std::filesystem::is_regular_file(std::filesystem::path(codec::ToUtf8(full)), ec))
            lines.push_back(ProgramUnknownLine(guide.stored[size_t(p.location)], reader));
    }
}

tfilecheck CheckBookAndPrograms(const tstartplanning& book, const tguide& guide, const tbookformat& format) {
    tfilecheck check;
    tvisited visited;
    CheckBookFiles(book, check.lines, visited, check.seen, format);
    const size_t before = check.lines.size();
    AddProgramProblems(check.seen, guide, check.lines);
    // Compared with the count before, so file problems alone do not set it: 3 file lines and 1
    // program line give 4 > 3.
    check.programsMissing = check.lines.size() > before;
    return check;
}

}  // namespace lessonbook
