// The fixed texts of the item link editor: the kinds a link can have, the module lists of the
// statistics and the graphing program (a caption with the module code the program takes), and the
// file filters of the document edits. A module is stored by its code, so the lists may be
// reordered or extended without touching stored books.
#pragma once

#include <cstdint>
#include <span>

namespace lessonbook {

struct tmoduleentry {
    const char* caption;
    int32_t code;
};

// "None" .. "Atlasvue" at the positions of their kinds, then "End" (kind 100).
std::span<const char* const> LinkKindCaptions();
// The list position that shows a kind (the last, "End", for anything past it) and the kind a
// position stores.
int KindPosition(int32_t kind);
int32_t PositionKind(int position);
// Whether the started program gets an assignment window whose place the author sets.
bool HasAssignmentPosition(int position);

// The reader's kind list: each entry's text and the kind it stores. Its pages are numbered by
// kind, the end item's page last; the map kind has an entry in no list of the reader but keeps
// its page.
struct tkindentry {
    const char* caption;
    int32_t kind;
};
std::span<const tkindentry> ReaderLinkKinds();
// The entry that shows a kind; -1 for a kind without one (the map kind, unknown kinds).
int ReaderKindPosition(int32_t kind);
// The page of a kind: its number, the end item's page (13) for kind 100, page 0 for the rest.
int ReaderKindPage(int32_t kind);
inline constexpr int ReaderEndPage = 13;

std::span<const tmoduleentry> StatisticsModules();
std::span<const tmoduleentry> GraphingModules();

// The filters of the document edits, in the "description|pattern|..." form.
namespace linkfilters {
extern const char* const StatisticsFiles;  // documents of the statistics program
extern const char* const IniFiles;
extern const char* const RvfFiles;
extern const char* const LesFiles;
extern const char* const GraphingFiles;  // documents of the graphing program
extern const char* const AssociatedFiles;
extern const char* const MediaFiles;
extern const char* const LessonBooks;
extern const char* const AllFiles;
extern const char* const MindMaps;
extern const char* const QuestionSets;
extern const char* const Maps;
}  // namespace linkfilters

}  // namespace lessonbook
