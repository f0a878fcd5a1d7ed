#include "lessonbook/model/filecheck.h"

#include <filesystem>
#include <system_error>

#include "platform/codec/codec.h"

namespace lessonbook {

std::string ProgramUnknownLine(const std::string& storedLocation) { return "Program   " + storedLocation + "   unknown"; }

void AddProgramProblems(const tkindsseen& seen, const tguide& guide, std::vector<std::string>& lines) {
    struct tprogram {
        bool used;
        tlocation location;
        const char* emptyLine;
    };
    const tprogram programs[] = {{seen.statistics, locTABULON, StatisticsPathUnknown},
                                 {seen.graphing, locKQ, GraphingPathMissing},
                                 {seen.mindMap, locIDEAMESH, MindMapPathFails},
                                 {seen.map, locKAART, MapPathFails}};
    for (const tprogram& p : programs) {
        if (!p.used) continue;
        const std::string& full = guide.Full(p.location);
        if (full.empty()) {
            lines.push_back(p.emptyLine);
            continue;
        }
        std::error_code ec;
        if (!std::filesystem::is_regular_file(std::filesystem::path(codec::ToUtf8(full)), ec))
            lines.push_back(ProgramUnknownLine(guide.stored[size_t(p.location)]));
    }
}

tfilecheck CheckBookAndPrograms(const tstartplanning& book, const tguide& guide, const tbookformat& format) {
    tfilecheck check;
    tvisited visited;
    CheckBookFiles(book, check.lines, visited, check.seen, format);
    AddProgramProblems(check.seen, guide, check.lines);
    return check;
}

}  // namespace lessonbook
