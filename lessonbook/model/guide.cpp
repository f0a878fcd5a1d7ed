#include "lessonbook/model/guide.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/codec/codec.h"
#include "platform/ini/ini.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "common/messages/messages.h"
#include "lessonbook/model/itempaths.h"

namespace lessonbook {

namespace {

namespace fs = std::filesystem;

constexpr const char* Keys[LocationCount] = {"KQ", "RVF", "MAKEFOLIANTO", "TABULON", "IDEAMESH", "KAART", "VRAGEN", "POLL"};
constexpr const char* AuthorDefaults[LocationCount] = {"KQ.EXE", "scribwell.exe", "Quizwright", "TABULON.EXE",
                                                       "Ideamesh.exe", "Atlasvue", "Quizplay", ""};
constexpr const char* ReaderDefaults[LocationCount] = {"CURVELLO.EXE", "scribwell.exe", "Quizwright.exe",
                                                       "TABULON.EXE", "COGNIVA.exe", "Mapwend",
                                                       "Quizrun.exe", "zelvosurvey.exe"};

// The suite's names of its programs and ours.
struct tsuitename {
    const char* suite;
    const char* ours;
};
constexpr tsuitename SuiteNames[] = {
    {"TABULON.EXE", "tabulon"}, {"TABULON", "tabulon"},       {"KQ.EXE", "curvello"},
    {"CURVELLO.EXE", "curvello"}, {"CU.EXE", "curvello"},     {"CURVELLO", "curvello"},
    {"QUIZWRIGHT", "quizwright"}, {"QUIZWRIGHT.EXE", "quizwright"}, {"QUIZPLAY", "quizwright"},
    {"QUIZRUN.EXE", "quizwright"}, {"TABULON-CLASSIC", "tabulon-classic"},
    {"TABULON-CLASSIC.EXE", "tabulon-classic"},
};

struct tbuilt {
    const char* name;
    const char* path;
};
constexpr tbuilt BuiltPrograms[] = {
#include "builtprograms.inc"
    {"", ""},
};
// The build tree those programs lie in, with a trailing "/".
constexpr const char* BuildTree =
#include "buildtree.inc"
    ;

bool IsFile(const std::string& utf8) {
    std::error_code ec;
    return !utf8.empty() && fs::is_regular_file(fs::path(utf8), ec);
}

// The location's Boolean: a whole number other than 0 is true, 0 false, anything else the default.
bool ReadFlag(const ini::IniFile& f, const char* key, bool def) {
    const std::string text = rtl::Trim(f.ReadString(GuideSection, key, ""));
    int32_t n = 0;
    if (text.empty() || !rtl::TryStrToInt(text, n)) return def;
    return n != 0;
}

std::vector<tlocation> KeysOf(const tbookformat& format) {
    std::vector<tlocation> keys;
    for (int l = 0; l < LocationCount; ++l)
        if (format.reader || l != locPOLL) keys.push_back(tlocation(l));
    return keys;
}

}  // namespace

const char* LocationKey(tlocation l) { return Keys[l]; }

std::string LocationDefault(tlocation l, const tbookformat& format) {
    return format.reader ? ReaderDefaults[l] : AuthorDefaults[l];
}

std::string SuiteProgramName(const std::string& locationName) {
    const std::string upper = rtl::UpperCase(rtl::Trim(locationName));
    for (const tsuitename& n : SuiteNames)
        if (upper == n.suite) return n.ours;
    return {};
}

bool InBuildTree(const std::string& utf8Path) {
    const std::string tree = BuildTree;
    return !tree.empty() && utf8Path.compare(0, tree.size(), tree) == 0;
}

std::string BuiltProgramPath(const std::string& ourName) {
    for (const tbuilt& b : BuiltPrograms)
        if (ourName == b.name) return b.path;
    return {};
}

std::string GuideIniPath(const std::string& programPath) { return ini::SettingsFileBeside(programPath, GuideFileName); }

tguide NewGuide(const std::string& programPath, const tbookformat& format) {
    tguide g;
    g.format = &format;
    g.programFolder = codec::FromUtf8(fs::path(programPath).parent_path().string());
    if (g.programFolder.empty() || g.programFolder.back() != '/') g.programFolder += '/';
    g.fileName = GuideIniPath(programPath);
    for (int l = 0; l < LocationCount; ++l) g.stored[size_t(l)] = LocationDefault(tlocation(l), format);
    ExpandLocations(g);
    return g;
}

void ExpandLocations(tguide& g) {
    tfolderlistings listings;  // the locations mostly share their folders
    ExpandLocations(g, listings);
}

void ExpandLocations(tguide& g, tfolderlistings& listings) {
    for (int l = 0; l < LocationCount; ++l) {
        const std::string& text = g.stored[size_t(l)];
        std::string& full = g.full[size_t(l)];
        if (l == locPOLL && !g.format->reader) {
            full.clear();
            continue;
        }
        // A bare name of one of the suite's programs is ours: beside this program, else, for a
        // program that runs in the build tree, where that tree made it, else beside this program
        // all the same (the search may find it). An installed program never looks into the tree.
        const std::string ours = text.find_first_of("/\\:") == std::string::npos ? SuiteProgramName(text) : "";
        if (!ours.empty()) {
            const std::string beside = codec::ToUtf8(g.programFolder) + ours;
            const std::string built = InBuildTree(beside) ? BuiltProgramPath(ours) : std::string();
            full = codec::FromUtf8(!IsFile(beside) && IsFile(built) ? built : beside);
            continue;
        }
        full = ExpandBookPath(text, g.programFolder, listings);
    }
}

void ReadGuideIniText(tguide& g, const std::string& text) {
    tfolderlistings listings;
    ReadGuideIniText(g, text, listings);
}

void ReadGuideIniText(tguide& g, const std::string& text, tfolderlistings& listings) {
    const ini::IniFile f = ini::IniFile::FromText(text);
    for (tlocation l : KeysOf(*g.format))
        g.stored[size_t(l)] = f.ReadString(GuideSection, Keys[l], LocationDefault(l, *g.format));
    g.menuleerpad = ReadFlag(f, "menuleerpad", true);
    g.bewaarRelatief = ReadFlag(f, "BEWAARRELATIEF", false);
    g.authoringWord = f.ReadString(GuideSection, "AUTHORINGWORD", DefaultAuthoringWord);
    g.defaultUpdateAddress = f.ReadString(GuideSection, "UPDATEADRES", "");
    g.web = {};
    if (g.format->reader) {
        treaderaddresses& w = g.web;
        for (auto [key, value] : {std::pair{"math4allStartAddress", &w.math4allStartAddress},
                                  {"math4allBasicAddress", &w.math4allBasicAddress},
                                  {"math4allOtherAddress", &w.math4allOtherAddress},
                                  {"algebraTrainerAddress", &w.algebraTrainerAddress},
                                  {"mathunitedViewAddress", &w.mathunitedViewAddress},
                                  {"mathunitedOverviewAddress", &w.mathunitedOverviewAddress}})
            *value = rtl::Trim(f.ReadString(GuideSection, key, ""));
    }
    ExpandLocations(g, listings);
}

void ReadGuideIni(tguide& g) {
    std::string text;
    try {
        const std::vector<uint8_t> bytes = stream::ReadWholeFile(g.fileName, ini::IniFile::MaxFileBytes);
        text.assign(bytes.begin(), bytes.end());
    } catch (const stream::io_error&) {
        // Missing or unreadable: every default, nothing reported.
    }
    ReadGuideIniText(g, text);
}

bool WriteGuideIni(tguide& g) {
    try {
        ini::IniFile f(g.fileName);
        f.SetFileName(g.fileName);
        auto put = [&](tlocation l) { f.WriteString(GuideSection, Keys[l], g.stored[size_t(l)]); };
        for (tlocation l : {locKQ, locTABULON, locIDEAMESH, locKAART, locVRAGEN}) put(l);
        f.WriteBool(GuideSection, "MENULEERPAD", g.menuleerpad);
        f.WriteBool(GuideSection, "BEWAARRELATIEF", g.bewaarRelatief);
        put(locRVF);
        put(locMAKEFOLIANTO);
        if (g.format->reader) put(locPOLL);
        if (!f.ValueExists(GuideSection, "AUTHORINGWORD"))
            f.WriteString(GuideSection, "AUTHORINGWORD", g.authoringWord);
        std::error_code ec;
        fs::create_directories(fs::path(g.fileName).parent_path(), ec);
        f.UpdateFile();
    } catch (const stream::io_error&) {
        common::ShowMessageBox(GuideSaveFailed, "", common::mtWarning, common::mbOK);
        return false;
    }
    ExpandLocations(g);
    return true;
}

bool IsAuthoringWord(const tguide& g, const std::string& argument) {
    return !g.authoringWord.empty() && argument == g.authoringWord;
}

// ---------------------------------------------------------------- the program search

std::vector<std::string> SearchRoots(const std::string& programFolder) {
    std::vector<std::string> roots;
    auto add = [&](const fs::path& p) {
        std::string t = p.lexically_normal().string();
        while (t.size() > 1 && t.back() == '/') t.pop_back();
        if (!t.empty() && t[0] == '/' && std::find(roots.begin(), roots.end(), t) == roots.end()) roots.push_back(t);
    };
    fs::path program = fs::path(codec::ToUtf8(programFolder)).lexically_normal();
    if (!program.empty() && program.filename().empty()) program = program.parent_path();
    add(program);
    // The places programs are installed to, where the suite's others most likely are.
    if (const char* path = std::getenv("PATH")) {
        const std::string list = path;
        for (size_t at = 0; at <= list.size();) {
            const size_t colon = std::min(list.find(':', at), list.size());
            add(list.substr(at, colon - at));
            at = colon + 1;
        }
    }
    for (const char* r : {"/usr/local/bin", "/usr/bin", "/opt"}) add(r);
    // A suite copied out together keeps its programs near each other.
    for (fs::path p = program.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) add(p);
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') add(home);
    for (const char* m : {"/media", "/mnt", "/run/media"}) add(m);
    add("/");
    return roots;
}

namespace {

struct tsearch {
    std::vector<std::string> names;  // upper case
    double referenceDate;
    const tsearchlimits& limits;
    std::chrono::steady_clock::time_point deadline;
    std::vector<fs::path> walked;  // roots done: their folders are not walked again
    std::string found;

    bool Stopped() const {
        return !found.empty() || (limits.cancel && limits.cancel->load()) ||
               std::chrono::steady_clock::now() > deadline;
    }

    static double LastWrite(const fs::path& p) {
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0) return 0;
        return LocalDateTime(st.st_mtime);
    }

    // Folders the walk leaves: those of earlier roots, and the kernel's own, which hold no
    // programs and never end (/proc lists every process).
    bool Skipped(const fs::path& folder) const {
        for (const char* k : {"/proc", "/sys", "/dev", "/run"})
            if (folder == k) return true;
        return std::find(walked.begin(), walked.end(), folder) != walked.end();
    }

    void Walk(const fs::path& folder, int depth) {
        if (Stopped()) return;
        std::error_code ec;
        std::vector<fs::path> files, folders;
        for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec)) {
            std::error_code e2;
            // Links to folders are not followed: a link back up would walk for ever.
            if (it->is_directory(e2) && !it->is_symlink(e2)) folders.push_back(it->path());
            else if (it->is_regular_file(e2)) files.push_back(it->path());
        }
        std::sort(files.begin(), files.end());
        std::sort(folders.begin(), folders.end());
        // Each file's name is put in upper case once; the names are tried in their order.
        std::vector<std::string> upper;
        upper.reserve(files.size());
        for (const fs::path& f : files) upper.push_back(rtl::AnsiUpperCase(codec::FromUtf8(f.filename().string())));
        for (const std::string& wanted : names)
            for (size_t i = 0; i < files.size(); ++i)
                if (upper[i] == wanted && ::access(files[i].c_str(), X_OK) == 0 &&
                    LastWrite(files[i]) > referenceDate) {
                    found = codec::FromUtf8(files[i].string());
                    return;
                }
        if (depth >= limits.maxDepth) return;
        for (const fs::path& sub : folders) {
            if (Skipped(sub)) continue;
            Walk(sub, depth + 1);
            if (Stopped()) return;
        }
    }
};

bool IsRunnable(const std::string& utf8) { return IsFile(utf8) && ::access(utf8.c_str(), X_OK) == 0; }

std::string SearchProgram(const std::vector<std::string>& names, double referenceDate,
                          const std::vector<std::string>& roots, const tsearchlimits& limits,
                          std::chrono::steady_clock::time_point deadline) {
    tsearch search{{}, referenceDate, limits, deadline, {}, {}};
    for (const std::string& n : names) {
        search.names.push_back(rtl::AnsiUpperCase(n));
        const std::string ours = SuiteProgramName(n);
        if (!ours.empty()) search.names.push_back(rtl::AnsiUpperCase(ours));
    }
    for (const std::string& root : roots) {
        const fs::path folder = fs::path(codec::ToUtf8(root)).lexically_normal();
        if (!search.Skipped(folder)) search.Walk(folder, 0);
        if (search.Stopped()) break;
        search.walked.push_back(folder);
    }
    return search.found;
}

}  // namespace

std::string LocateProgram(const std::vector<std::string>& names, double referenceDate,
                          const std::vector<std::string>& roots, const tsearchlimits& limits) {
    return SearchProgram(names, referenceDate, roots, limits, std::chrono::steady_clock::now() + limits.timeLimit);
}

namespace {

// The names a location's program is searched by, in order.
std::vector<std::string> SearchNames(const tguide& g, tlocation l, bool graphingAbove2000) {
    switch (l) {
        case locTABULON: {
            // The Classic chosen as the statistics program is looked for as itself.
            const std::string stored = rtl::Trim(g.stored[size_t(l)]);
            const size_t slash = stored.find_last_of("/\\");
            if (SuiteProgramName(slash == std::string::npos ? stored : stored.substr(slash + 1)) == "tabulon-classic")
                return {"tabulon-classic"};
            return {"TABULON.EXE"};
        }
        case locKQ:
            if (!g.format->reader) return {"KQ.EXE"};
            if (graphingAbove2000) return {"CURVELLO.EXE"};
            return {"CURVELLO.EXE", "CU.EXE"};
        default: return {LocationDefault(l, *g.format)};
    }
}

bool SearchLocation(tguide& g, tlocation l, const std::vector<std::string>& names, const std::vector<std::string>& roots,
                    const tsearchlimits& limits, std::chrono::steady_clock::time_point deadline) {
    const std::string& full = g.full[size_t(l)];
    // What was looked for, and where: the location, the names (a book with other items may add
    // a name) and the roots.
    std::string searched = full;
    for (const std::string& name : names) searched += '\n' + name;
    for (const std::string& root : roots) searched += '\t' + root;
    if (IsRunnable(codec::ToUtf8(full)) || g.searchedInVain[size_t(l)] == searched) return false;
    for (const std::string& name : names) {
        const std::string found = SearchProgram({name}, ProgramReferenceDate, roots, limits, deadline);
        if (!found.empty()) {
            g.stored[size_t(l)] = found;
            return true;
        }
    }
    // A cancelled or timed-out walk has not looked everywhere.
    if (!(limits.cancel && limits.cancel->load()) && std::chrono::steady_clock::now() <= deadline)
        g.searchedInVain[size_t(l)] = searched;
    return false;
}

}  // namespace

bool LocateMissingPrograms(const tstartplanning& book, tguide& g, const std::vector<std::string>& roots,
                           const tsearchlimits& limits) {
    const tusedprograms used = UsedPrograms(book);
    return LocateMissingPrograms(tsearchedprograms{used.statistics, used.graphing, used.graphingAbove2000}, g, roots,
                                 limits);
}

bool LocateMissingPrograms(const tsearchedprograms& programs, tguide& g, const std::vector<std::string>& roots,
                           const tsearchlimits& limits) {
    const auto deadline = std::chrono::steady_clock::now() + limits.timeLimit;
    bool changed = false;
    if (programs.statistics)
        changed = SearchLocation(g, locTABULON, SearchNames(g, locTABULON, false), roots, limits, deadline) || changed;
    if (programs.graphing)
        changed = SearchLocation(g, locKQ, SearchNames(g, locKQ, programs.graphingAbove2000), roots, limits, deadline) ||
                  changed;
    if (changed) WriteGuideIni(g);
    return changed;
}

}  // namespace lessonbook
