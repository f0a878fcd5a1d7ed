// The locations file "guide.INI" of the lesson-book programs: where the programs that items
// start are, whether the reader shows its menu bar, whether new books store relative paths, and
// the reader's authoring word. Section PATHVANE; keys are found without regard to case.
//
// The file lives beside the lesson-book program when that folder is writable, else in the user's
// configuration folder (ini::SettingsFileBeside). Each location is kept twice: the text as stored
// and its full path. A bare name is taken beside the lesson-book program; the suite's own program
// names of the locations ("TABULON.EXE", "KQ.EXE", ...) stand for our programs (tabulon,
// tabulon-classic, curvello, quizwright), found beside the running program (the installed suite
// keeps all six in one folder) or, for a program run in the build tree, where that tree made them.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lessonbook/model/book.h"

namespace lessonbook {

enum tlocation : int { locKQ, locRVF, locMAKEFOLIANTO, locTABULON, locIDEAMESH, locKAART, locVRAGEN, locPOLL, LocationCount };

inline constexpr const char* GuideSection = "PATHVANE";
inline constexpr const char* GuideFileName = "guide.INI";
inline constexpr const char* DefaultAuthoringWord = "KELDRO";
inline constexpr const char* GuideSaveFailed = "Saving does not work. The file guide";

// The key of a location, and its default in the given program.
const char* LocationKey(tlocation l);
std::string LocationDefault(tlocation l, const tbookformat& format);

// The reader's settings of the outside environments: keys of the same names in the locations
// file, read by the reader only. All are installation settings, empty unless set: an empty
// address opens nothing.
struct treaderaddresses {
    std::string math4allStartAddress;
    std::string math4allBasicAddress;   // base of the material under Math4allBasicTopCaption
    std::string math4allOtherAddress;   // base of all other Math4All material
    std::string algebraTrainerAddress;  // ends in "...?audience="
    std::string mathunitedViewAddress;  // ends in "...view?comp="
    std::string mathunitedOverviewAddress;
};

struct tguide {
    const tbookformat* format = &FolioforgeFormat();
    std::string programFolder;  // the lesson-book program's folder, with a trailing "/"
    std::string fileName;       // the locations file
    std::array<std::string, LocationCount> stored;
    std::array<std::string, LocationCount> full;
    bool menuleerpad = true;
    bool bewaarRelatief = false;
    // The word that switches the reader to authoring; empty: nothing does.
    std::string authoringWord = DefaultAuthoringWord;
    // The reader's default update address (UPDATEADRES), proposed for a book's update address and
    // given to old books; no host is built in.
    std::string defaultUpdateAddress;
    // The reader's outside addresses (empty outside the reader).
    treaderaddresses web;
    // What the program search looked for in vain in this run (the full path, the names and the
    // roots), by location.
    std::array<std::string, LocationCount> searchedInVain;

    // The full path of a location ("" for POLL outside the reader).
    const std::string& Full(tlocation l) const { return full[size_t(l)]; }
};

// The locations of the program at programPath (UTF-8), all defaults, expanded; the file is not
// read yet.
tguide NewGuide(const std::string& programPath, const tbookformat& format = FolioforgeFormat());
// Where the program keeps its locations file.
std::string GuideIniPath(const std::string& programPath);

// Reads the file (missing: every default; unreadable: the defaults too) and expands.
void ReadGuideIni(tguide& guide);
// Reads the keys from ini text and expands (the file reader's core).
void ReadGuideIniText(tguide& guide, const std::string& text);
// The same, matching names without regard to case through folder listings the caller keeps: a
// run of reads over folders that do not change lists each folder once (itempaths.h).
struct tfolderlistings;
void ReadGuideIniText(tguide& guide, const std::string& text, tfolderlistings& listings);
// Writes the keys into the file (other lines stay as they are) and expands. When the file cannot
// be written the message GuideSaveFailed is shown, memory stays and false is the answer.
bool WriteGuideIni(tguide& guide);
// Expands every stored location into full.
void ExpandLocations(tguide& guide);
void ExpandLocations(tguide& guide, tfolderlistings& listings);

// Whether an argument is the authoring word (never when the word is empty).
bool IsAuthoringWord(const tguide& guide, const std::string& argument);

// Our program that a location name of the suite stands for ("tabulon", "curvello",
// "quizwright"); empty for any other name. Case does not matter.
std::string SuiteProgramName(const std::string& locationName);
// Where the build tree made our program of that name; empty when it did not.
std::string BuiltProgramPath(const std::string& ourName);
// Whether the path (UTF-8) lies in the build tree that made the programs. Only a lesson-book
// program that runs there falls back on BuiltProgramPath; an installed one never does.
bool InBuildTree(const std::string& utf8Path);

// ---------------------------------------------------------------- the program search

// The roots the search walks, in order, most likely first: the program's folder, the folders
// of the PATH, /usr/local/bin, /usr/bin, /opt, the program folder's parents (its own folders where
// a suite was copied out together), the home folder, the mounted media folders and last "/", the
// whole local disk. A folder is walked once: a root skips the roots before it, and "/" skips the
// kernel's folders (/proc, /sys, /dev, /run).
std::vector<std::string> SearchRoots(const std::string& programFolder);

struct tsearchlimits {
    int maxDepth = 12;  // folders below a root
    std::chrono::milliseconds timeLimit{20000};  // for one search, over all its roots and names
    const std::atomic<bool>* cancel = nullptr;  // set: stop at once
};

// The first program file (a regular file this user may run) that matches one of the names
// (without regard to case; a suite name also matches our program's name) with a last-write time
// later than the reference date (days since 30 December 1899), root by root: a folder's own
// files before its sub-folders, sub-folders in name order. Empty when none.
std::string LocateProgram(const std::vector<std::string>& names, double referenceDate,
                          const std::vector<std::string>& roots, const tsearchlimits& limits = {});

// The programs the search looks for.
struct tsearchedprograms {
    bool statistics = false;
    bool graphing = false;
    bool graphingAbove2000 = false;  // the reader then takes no "CU.EXE"
};

// The search after a book is opened: for a kind-1 item whose statistics program is missing,
// "TABULON.EXE" (or "tabulon-classic" when that is the chosen one); for a kind-2 item, "KQ.EXE"
// (the reader: "CURVELLO.EXE", then "CU.EXE" unless a kind-2 item has a graphModule above 2000);
// each found file becomes the stored location and the file is written. A location searched for
// in vain under the same names and roots is not searched again in this run until it changes, so
// that every New or Open does not walk the disks again for a program that is not there. True
// when something was found.
bool LocateMissingPrograms(const tstartplanning& book, tguide& guide, const std::vector<std::string>& roots,
                           const tsearchlimits& limits = {});
// The same for the programs named; after New, both programs a new book's items start.
bool LocateMissingPrograms(const tsearchedprograms& programs, tguide& guide, const std::vector<std::string>& roots,
                           const tsearchlimits& limits = {});

// 6 October 2003: older copies of the programs are not taken.
inline constexpr double ProgramReferenceDate = 37900.0;

}  // namespace lessonbook
