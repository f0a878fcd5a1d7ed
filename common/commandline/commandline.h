// What the programs' command lines share: a module code as the command line writes it, the
// extension of an argument, and the arguments made absolute before a program makes its own
// folder the current folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The word that starts Quizwright as the lesson player alone: the set named after it opens straight
// in the player, with no editor and no way to save the set. The lesson books put it before the set
// when their lesson player is Quizwright.
inline constexpr const char* QuizwrightPlayerWord = "PLAY";

// A module code as the command line writes it: optional leading blanks and sign, then decimal
// digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X" ("$3E8" and "0x3E8" are 1000);
// blanks may follow. A hexadecimal code is a 32-bit pattern. False when the text is none of these
// or does not fit 32 bits.
bool ReadStartCode(std::string_view text, int32_t& code);

// The extension of an argument: its text from the last "." on, in lower case; empty without a ".".
std::string ArgumentExtension(const std::string& entry);

// The extension of the file-name part only (after the last "/" or "\"), in lower case; empty when
// that part has no ".".
std::string FileNameExtension(const std::string& entry);

// The arguments before the program folder becomes the current folder: every relative argument
// with an extension that names an existing file or folder of the current folder is made
// absolute, so that documents given beside the user keep pointing at them. Web addresses, words,
// numbers and names that exist only in the program folder stay as they are.
std::vector<std::string> AbsoluteArguments(const std::vector<std::string>& arguments);

// The lines of an argument file as a program reads them with its own folder current: a relative
// line (a document, a settings file) that names nothing in programFolder but names an existing
// file or folder beside the argument file is made the full path of that one, so that a lesson
// book installed with its files in its own folder finds them. Lines found in the program folder,
// full paths, web addresses, words and numbers stay as they are; "\" in a line counts as "/".
std::vector<std::string> ResolveBesideArgumentFile(std::vector<std::string> lines, const std::string& argumentFile,
                                                   const std::string& programFolder);

// A named regular file that exists (no folder, no empty name); never throws.
bool ExistingFile(const std::string& path);

// The folder part of an argument: everything up to and with its last separator, empty without
// one. Tabulon's command line also counts a drive's ":" as one.
std::string FolderPart(const std::string& entry, std::string_view separators = "/\\");

}  // namespace common
