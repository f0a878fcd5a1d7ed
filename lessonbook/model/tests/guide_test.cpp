// The locations file: defaults, reading and writing, expansion against the lesson-book
// program's folder, the authoring word, and the program search over given roots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/codec/codec.h"
#include "platform/ini/ini.h"
#include "platform/stream/stream.h"
#include "common/messages/messages.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/itempaths.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;

struct Folder {
    fs::path root = fs::temp_directory_path() / ("guide_test_" + std::to_string(getpid()));
    fs::path bin = root / "suite" / "bin";
    Folder() { fs::create_directories(bin); }
    ~Folder() { fs::remove_all(root); }
    std::string Program() const { return (bin / "folioforge").string(); }
    std::string Bin(const std::string& n) const { return (bin / n).string(); }
    void WriteGuide(const std::string& text) const { std::ofstream(bin / "guide.INI", std::ios::binary) << text; }
    static void Touch(const fs::path& p, int year = 2024) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
        // The search takes only files that may be run.
        fs::permissions(p, fs::perms::owner_exec, fs::perm_options::add);
        // Years before 2003 make a copy too old for the search.
        const auto when = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * (2026 - year));
        fs::last_write_time(p, when);
    }
};

TEST(Guide, DefaultsWithoutAFile) {
    Folder f;
    Folder::Touch(f.bin / "tabulon");
    for (const tbookformat* format : {&FolioforgeFormat(), &FoliantoFormat()}) {
        tguide g = NewGuide(f.Program(), *format);
        ReadGuideIni(g);
        EXPECT_EQ(g.fileName, f.Bin("guide.INI"));
        EXPECT_EQ(g.programFolder, f.bin.string() + "/");
        EXPECT_EQ(g.Full(locTABULON), f.Bin("tabulon"));
        EXPECT_TRUE(g.menuleerpad);
        EXPECT_FALSE(g.bewaarRelatief);
        EXPECT_EQ(g.authoringWord, "KELDRO");
        EXPECT_TRUE(IsAuthoringWord(g, "KELDRO"));
        EXPECT_FALSE(IsAuthoringWord(g, "keldro"));
    }
    tguide author = NewGuide(f.Program());
    EXPECT_EQ(author.stored[locKQ], "KQ.EXE");
    EXPECT_EQ(author.stored[locVRAGEN], "Quizplay");
    EXPECT_EQ(author.Full(locIDEAMESH), f.Bin("Ideamesh.exe"));
    EXPECT_EQ(author.Full(locPOLL), "");
    tguide reader = NewGuide(f.Program(), FoliantoFormat());
    EXPECT_EQ(reader.stored[locKQ], "CURVELLO.EXE");
    EXPECT_EQ(reader.stored[locKAART], "Mapwend");
    EXPECT_EQ(reader.Full(locPOLL), f.Bin("zelvosurvey.exe"));

    // Not beside a program outside the build tree: beside it all the same, never in the tree
    // (an installed suite must not start what a build left behind).
    fs::remove(f.bin / "tabulon");
    const std::string built = BuiltProgramPath("tabulon");
    const tguide g = NewGuide(f.Program());
    EXPECT_EQ(g.Full(locTABULON), f.Bin("tabulon"));
    EXPECT_FALSE(InBuildTree(f.Program()));
    // A program run inside the build tree takes the tree's copy when it has none beside it.
    if (!built.empty() && fs::exists(built)) {
        const std::string inTree = (fs::path(built).parent_path().parent_path() / "nowhere" / "folioforge").string();
        ASSERT_TRUE(InBuildTree(inTree));
        EXPECT_EQ(NewGuide(inTree).Full(locTABULON), built);
        const std::string classic = BuiltProgramPath("tabulon-classic");
        tguide c = NewGuide(inTree);
        ReadGuideIniText(c, "[PATHVANE]\nTABULON=tabulon-classic\n");
        if (!classic.empty()) {
            EXPECT_EQ(c.Full(locTABULON), classic);
        }
    }
}

TEST(Guide, SuiteNamesStandForOurPrograms) {
    const std::vector<std::pair<const char*, const char*>> names = {
        {"TABULON.EXE", "tabulon"}, {"tabulon.exe", "tabulon"}, {"KQ.EXE", "curvello"}, {"Curvello.exe", "curvello"},
        {"CU.EXE", "curvello"}, {"Quizwright", "quizwright"}, {"quizwright.EXE", "quizwright"},
        {"Quizplay", "quizwright"}, {"Quizrun.exe", "quizwright"}, {"scribwell.exe", ""}, {"Atlasvue", ""},
        {"tabulon.exe.bak", ""}, {"Tabulon-Classic", "tabulon-classic"}, {"tabulon-classic.exe", "tabulon-classic"}};
    for (const auto& [name, ours] : names) EXPECT_EQ(SuiteProgramName(name), ours) << name;
}

TEST(Guide, ReadingKeysAndFlags) {
    Folder f;
    Folder::Touch(f.root / "suite" / "tools" / "kq.exe");
    f.WriteGuide("[other]\r\nTABULON=wrong\r\n[pathvane]\r\nmenuleerpad=0\r\nBEWAARRELATIEF=yes\r\n"
                 "kq=..\\tools\\KQ.EXE\r\nTABULON = /opt/stats/tabulon \r\nAUTHORINGWORD=\r\nPOLL=poll.exe\r\n");
    tguide g = NewGuide(f.Program());
    ReadGuideIni(g);
    EXPECT_FALSE(g.menuleerpad);
    EXPECT_FALSE(g.bewaarRelatief);  // "yes" is no number: the default
    EXPECT_EQ(g.stored[locTABULON], "/opt/stats/tabulon");
    EXPECT_EQ(g.Full(locTABULON), "/opt/stats/tabulon");
    // Relative to the program's folder (never the book's), the name found without regard to case.
    EXPECT_TRUE(fs::equivalent(g.Full(locKQ), f.root / "suite" / "tools" / "kq.exe")) << g.Full(locKQ);
    EXPECT_FALSE(IsAuthoringWord(g, ""));  // an empty word switches authoring off
    EXPECT_EQ(g.Full(locPOLL), "");       // the reader's key only
    tguide r = NewGuide(f.Program(), FoliantoFormat());
    ReadGuideIni(r);
    EXPECT_EQ(r.Full(locPOLL), f.Bin("poll.exe"));

    struct Flag {
        const char* text;
        bool menu, relative;
    };
    for (const Flag& c : std::vector<Flag>{{"menuleerpad=2\nBEWAARRELATIEF=1", true, true},
                                           {"MENULEERPAD=-1\nbewaarrelatief=0", true, false},
                                           {"menuleerpad=\nBEWAARRELATIEF= 7 ", true, true},
                                           {"menuleerpad=x1\nBEWAARRELATIEF=1.0", true, false}}) {
        ReadGuideIniText(g, std::string("[PATHVANE]\n") + c.text + "\n");
        EXPECT_EQ(g.menuleerpad, c.menu) << c.text;
        EXPECT_EQ(g.bewaarRelatief, c.relative) << c.text;
    }
}

TEST(Guide, LocationsInOneFolderAreEachFoundWithoutCase) {
    Folder f;
    Folder::Touch(f.root / "suite" / "tools" / "kq.exe");
    Folder::Touch(f.root / "suite" / "tools" / "Mesh.exe");
    f.WriteGuide("[PATHVANE]\r\nKQ=..\\TOOLS\\KQ.EXE\r\nIDEAMESH=..\\Tools\\mesh.EXE\r\nKAART=..\\tools\\kaart.exe\r\n");
    tguide g = NewGuide(f.Program());
    ReadGuideIni(g);
    EXPECT_TRUE(fs::equivalent(g.Full(locKQ), f.root / "suite" / "tools" / "kq.exe")) << g.Full(locKQ);
    EXPECT_TRUE(fs::equivalent(g.Full(locIDEAMESH), f.root / "suite" / "tools" / "Mesh.exe")) << g.Full(locIDEAMESH);
    // A missing file keeps its own name after the folder that was found.
    EXPECT_TRUE(g.Full(locKAART).ends_with("/suite/tools/kaart.exe")) << g.Full(locKAART);
    // Read through listings kept by the caller, the second time from what the first listed,
    // every location comes out as read afresh.
    tfolderlistings kept;
    const std::string text = "[PATHVANE]\nKQ=..\\TOOLS\\KQ.EXE\nIDEAMESH=..\\Tools\\mesh.EXE\nKAART=..\\tools\\kaart.exe\n";
    for (int pass = 0; pass < 2; ++pass) {
        tguide k = NewGuide(f.Program());
        ReadGuideIniText(k, text, kept);
        EXPECT_EQ(k.full, g.full) << pass;
    }
    EXPECT_FALSE(kept.folders.empty());
}

// Names beyond ASCII are compared as model text in capitals: a folder "Übung" on the disk is
// found for "üBUNG" in the file, and an ASCII name one letter off is not taken for it.
TEST(Guide, NamesBeyondAsciiAreFoundWithoutCaseToo) {
    Folder f;
    const fs::path folder = f.root / "suite" / "\xC3\x9C" "bung";
    Folder::Touch(folder / "kq.exe");
    Folder::Touch(f.root / "suite" / "Ubung" / "mesh.exe");
    f.WriteGuide("[PATHVANE]\r\nKQ=..\\\xFC" "BUNG\\KQ.EXE\r\nIDEAMESH=..\\\xFC" "bung\\MESH.exe\r\n");
    tguide g = NewGuide(f.Program());
    ReadGuideIni(g);
    EXPECT_TRUE(fs::equivalent(codec::ToUtf8(g.Full(locKQ)), folder / "kq.exe")) << g.Full(locKQ);
    EXPECT_FALSE(fs::exists(codec::ToUtf8(g.Full(locIDEAMESH)))) << g.Full(locIDEAMESH);
}

TEST(Guide, WritingKeepsOneKeyOfEachAndReadsBack) {
    Folder f;
    for (const char* before : {"", "[PATHVANE]\nmenuleerpad=1\n; mine\n[other]\nx=1\n"}) {
        f.WriteGuide(before);
        tguide g = NewGuide(f.Program(), FoliantoFormat());
        ReadGuideIni(g);
        g.menuleerpad = false;
        g.bewaarRelatief = true;
        g.stored[locTABULON] = "..\\stats\\tabulon";
        ASSERT_TRUE(WriteGuideIni(g));
        EXPECT_EQ(g.Full(locTABULON), (f.root / "suite" / "stats" / "tabulon").string());
        const ini::IniFile file(g.fileName);
        const std::vector<std::string> keys = file.ReadSection("PATHVANE");
        const std::vector<std::string> want = {"KQ", "TABULON", "IDEAMESH", "KAART", "VRAGEN", "MENULEERPAD",
                                               "BEWAARRELATIEF", "RVF", "MAKEFOLIANTO", "POLL", "AUTHORINGWORD"};
        std::vector<std::string> upper;
        for (const std::string& k : keys) upper.push_back(rtl::UpperCase(k));
        std::vector<std::string> sortedWant = want, sortedGot = upper;
        std::sort(sortedWant.begin(), sortedWant.end());
        std::sort(sortedGot.begin(), sortedGot.end());
        EXPECT_EQ(sortedGot, sortedWant) << before;
        if (!*before) {
            EXPECT_EQ(keys, want);
        }
        EXPECT_EQ(file.ReadString("other", "x", "-"), *before ? "1" : "-");
        tguide back = NewGuide(f.Program(), FoliantoFormat());
        ReadGuideIni(back);
        EXPECT_FALSE(back.menuleerpad);
        EXPECT_TRUE(back.bewaarRelatief);
        EXPECT_EQ(back.stored, g.stored);
        EXPECT_EQ(back.full, g.full);
    }
}

TEST(Guide, AFailedWriteSaysSoAndKeepsMemory) {
    Folder f;
    Folder::Touch(f.root / "plainfile");
    tguide g = NewGuide(f.Program());
    g.fileName = (f.root / "plainfile" / "guide.INI").string();
    g.stored[locTABULON] = "elsewhere";
    const std::string fullBefore = g.Full(locTABULON);
    common::trecordingsink sink;
    EXPECT_FALSE(WriteGuideIni(g));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Saving does not work. The file guide");
    EXPECT_EQ(g.stored[locTABULON], "elsewhere");
    EXPECT_EQ(g.Full(locTABULON), fullBefore);  // not expanded again
}

TEST(Guide, SearchOrderAgeDepthAndCancel) {
    Folder f;
    const fs::path a = f.root / "a", b = f.root / "b";
    Folder::Touch(a / "aaa" / "tabulon");
    Folder::Touch(a / "TABULON.EXE");
    Folder::Touch(b / "tabulon");
    const std::vector<std::string> roots = {(f.root / "none").string(), a.string(), b.string()};
    // The root's own copy before the sub-folder's, earlier roots first.
    EXPECT_EQ(LocateProgram({"TABULON.EXE"}, ProgramReferenceDate, roots), (a / "TABULON.EXE").string());
    EXPECT_EQ(LocateProgram({"TABULON.EXE"}, ProgramReferenceDate, {b.string(), a.string()}), (b / "tabulon").string());
    fs::remove(a / "TABULON.EXE");
    EXPECT_EQ(LocateProgram({"TABULON.EXE"}, ProgramReferenceDate, roots), (a / "aaa" / "tabulon").string());
    // Copies from before 6 October 2003 are skipped.
    Folder::Touch(a / "aaa" / "tabulon", 2001);
    EXPECT_EQ(LocateProgram({"TABULON.EXE"}, ProgramReferenceDate, roots), (b / "tabulon").string());
    fs::remove(b / "tabulon");
    EXPECT_EQ(LocateProgram({"TABULON.EXE"}, ProgramReferenceDate, roots), "");

    fs::path deep = f.root / "deep";
    for (int i = 0; i < 13; ++i) deep /= "d";
    Folder::Touch(deep / "curvello");
    EXPECT_EQ(LocateProgram({"KQ.EXE"}, ProgramReferenceDate, {(f.root / "deep").string()}), "");
    tsearchlimits deeper;
    deeper.maxDepth = 13;
    EXPECT_EQ(LocateProgram({"KQ.EXE"}, ProgramReferenceDate, {(f.root / "deep").string()}, deeper),
              (deep / "curvello").string());
    std::atomic<bool> cancel{true};
    deeper.cancel = &cancel;
    EXPECT_EQ(LocateProgram({"KQ.EXE"}, ProgramReferenceDate, {(f.root / "deep").string()}, deeper), "");

    // A file of the name that may not be run is no program.
    Folder::Touch(b / "tabulon");
    fs::permissions(b / "tabulon", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(LocateProgram({"TABULON.EXE"}, ProgramReferenceDate, roots), "");
}

// The places programs are installed to come before the walk of the program folder's parents and
// the home folder, and the whole disk comes last, so that the time the search has goes first
// where the other programs most likely are.
TEST(Guide, SearchRootsPutTheLikelyPlacesFirstAndTheWholeDiskLast) {
    Folder f;
    const fs::path onPath = f.root / "tools" / "bin";
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", (onPath.string() + ":relative/bin:" + f.bin.string() + ":/usr/bin").c_str(), 1);
    const std::vector<std::string> roots = SearchRoots(f.bin.string() + "/");
    setenv("PATH", savedPath.c_str(), 1);
    auto at = [&](const std::string& r) { return std::find(roots.begin(), roots.end(), r) - roots.begin(); };
    ASSERT_GE(roots.size(), 6u);
    EXPECT_EQ(roots[0], f.bin.string());
    EXPECT_EQ(roots[1], onPath.string());
    EXPECT_EQ(at("relative/bin"), ptrdiff_t(roots.size()));  // only absolute folders
    EXPECT_LT(at("/usr/bin"), at("/usr/local/bin"));          // the PATH's order first
    EXPECT_LT(at("/usr/local/bin"), at((f.root / "suite").string()));
    EXPECT_LT(at((f.root / "suite").string()), at(f.root.string()));
    EXPECT_EQ(roots.back(), "/");
    for (const std::string& r : roots) EXPECT_EQ(std::count(roots.begin(), roots.end(), r), 1) << r;
}

TEST(Guide, MissingProgramsOfABook) {
    Folder f;
    const fs::path drive = f.root / "drive";
    Folder::Touch(drive / "x" / "TABULON.EXE");
    Folder::Touch(drive / "y" / "cu.exe");
    auto book = NewBook();
    book->root->children[0]->kind = kindStatistics;
    auto graph = tstarter::Create(*book);
    graph->kind = kindGraphing;
    graph->graphModule = 2001;
    book->root->children.push_back(std::move(graph));

    // Stored names that are missing here (the build tree may hold our programs).
    auto missing = [](tguide& guide) {
        guide.stored[locTABULON] = "no-tabulon";
        guide.stored[locKQ] = "no-curvello";
        ExpandLocations(guide);
    };
    tguide g = NewGuide(f.Program(), FoliantoFormat());
    missing(g);
    EXPECT_TRUE(LocateMissingPrograms(*book, g, {drive.string()}));
    EXPECT_EQ(g.stored[locTABULON], (drive / "x" / "TABULON.EXE").string());
    EXPECT_EQ(g.stored[locKQ], "no-curvello");  // a graphing module above 2000: no "CU.EXE"
    tguide back = NewGuide(f.Program(), FoliantoFormat());
    ReadGuideIni(back);
    EXPECT_EQ(back.stored[locTABULON], g.stored[locTABULON]);

    book->root->children[1]->graphModule = 2000;
    EXPECT_TRUE(LocateMissingPrograms(*book, g, {drive.string()}));
    EXPECT_EQ(g.stored[locKQ], (drive / "y" / "cu.exe").string());
    // Present programs are not searched for.
    EXPECT_FALSE(LocateMissingPrograms(*book, g, {drive.string()}));
    tguide author = NewGuide(f.Program());
    missing(author);
    EXPECT_TRUE(LocateMissingPrograms(*book, author, {drive.string()}));
    EXPECT_EQ(author.stored[locKQ], "no-curvello");  // Folioforge looks for "KQ.EXE" only
}

// New and Open search every time; a program that is not on the machine would block the window
// each time, so a location searched for in vain waits until it is changed or the program restarts.
TEST(Guide, ALocationSearchedInVainIsSearchedAgainOnlyOnceItChanges) {
    Folder f;
    const fs::path drive = f.root / "drive";
    fs::create_directories(drive);
    tguide g = NewGuide(f.Program());
    const tsearchedprograms both{true, true, false};
    EXPECT_FALSE(LocateMissingPrograms(both, g, {drive.string()}));
    EXPECT_FALSE(fs::exists(f.bin / "guide.INI"));

    Folder::Touch(drive / "tabulon");
    Folder::Touch(drive / "curvello");
    EXPECT_FALSE(LocateMissingPrograms(both, g, {drive.string()}));  // not walked again
    EXPECT_EQ(g.stored[locTABULON], "TABULON.EXE");

    // Changed in the locations dialog: looked for again.
    g.stored[locTABULON] = "elsewhere/tabulon";
    ExpandLocations(g);
    EXPECT_TRUE(LocateMissingPrograms(both, g, {drive.string()}));
    EXPECT_EQ(g.stored[locTABULON], (drive / "tabulon").string());
    EXPECT_EQ(g.stored[locKQ], "KQ.EXE");

    // A cancelled walk has not looked everywhere: it is no search in vain.
    tguide cancelled = NewGuide(f.Program());
    fs::remove(drive / "tabulon");
    std::atomic<bool> stop{true};
    tsearchlimits limits;
    limits.cancel = &stop;
    EXPECT_FALSE(LocateMissingPrograms(both, cancelled, {drive.string()}, limits));
    Folder::Touch(drive / "tabulon");
    EXPECT_TRUE(LocateMissingPrograms(both, cancelled, {drive.string()}));
    EXPECT_EQ(cancelled.stored[locTABULON], (drive / "tabulon").string());
    EXPECT_EQ(cancelled.stored[locKQ], (drive / "curvello").string());
}

// Tabulon Classic chosen as the statistics program and then missing is looked for as itself,
// not replaced by the first Tabulon on the disk.
TEST(Guide, TheClassicChosenIsLookedForAsItself) {
    Folder f;
    const fs::path drive = f.root / "drive";
    Folder::Touch(drive / "a" / "tabulon");
    Folder::Touch(drive / "b" / "tabulon-classic");
    for (const std::string& chosen : {std::string("tabulon-classic"), (f.root / "gone" / "Tabulon-Classic").string()}) {
        tguide g = NewGuide(f.Program());
        ReadGuideIniText(g, "[PATHVANE]\nTABULON=" + chosen + "\n");
        EXPECT_TRUE(LocateMissingPrograms(tsearchedprograms{true, false, false}, g, {drive.string()})) << chosen;
        EXPECT_EQ(g.stored[locTABULON], (drive / "b" / "tabulon-classic").string()) << chosen;
    }
}

}  // namespace
