// The document types of the suite and the programs that open them, registered from the program
// locations; the removal of the statistics program's type; the desktop shortcut to a book.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lessonbook/model/guide.h"

namespace lessonbook {

struct tsuiteassociation {
    std::optional<tlocation> program;  // none: the running program itself
    std::vector<std::string> extensions;
    std::string typeKey;
};
// In the order they are registered; the reader registers its own type keys.
const std::vector<tsuiteassociation>& SuiteAssociations(bool reader = false);

// Registers every row of the table with the programs the locations name (full paths) and the
// running program; no message.
void createassociaties(const tguide& guide, const std::string& runningProgram, bool reader = false);

inline constexpr const char* SuiteTypeKey = "Tabulon";
inline constexpr const char* ReaderSuiteTypeKey = "TABULON";
inline constexpr const char* DeleteKeyQuestion = "Ok to delete the key and lose all these values?";
inline constexpr const char* ErrorOpeningKey = "Error opening key    ";
inline constexpr const char* ReaderErrorOpeningKey = "Error opening key   ";
// Shows the key's entries, one message each, and deletes them after the question; a key without
// entries gives the error text and the key.
void RemoveRegistryKey(const std::string& key, const char* errorOpening = ErrorOpeningKey);

inline constexpr const char* ShortcutFailed = "could not save the shortcut";
// The program a shortcut opens: the running program when its name holds "folianto", else the
// reader beside it.
std::string ShortcutProgram(const std::string& runningProgram);
// Registers ".lpd" with that program and puts "<book name>.desktop" into the desktop folder;
// shows the outcome (Dutch texts for the reader).
// (The reader registers ".lpd" with the description "Folianto".)
bool CreateBookShortcut(const std::string& bookFullFileName, const std::string& runningProgram,
                        const std::string& desktopFolder, bool dutch);

}  // namespace lessonbook
