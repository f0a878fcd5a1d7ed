// The command line at the first tick of the main window: documents, the module code, the place of
// the assignment window and NOSHOW; then the settings profile that becomes current.
//
// The start-up before the main window (stats/app/startup.h) has already fixed the settings
// file, replaced the arguments by the lines of a ".VMTBN" argument file and taken a first module
// code; leesparameters walks the same ArgumentList again for everything else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

// A module code as the command line writes it: optional leading blanks and sign, then decimal
// digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X" ("$3E8" and "0x3E8" are 1000);
// blanks may follow. A hexadecimal code is a 32-bit pattern. False when the text is none of these
// or does not fit 32 bits.
bool ReadStartCode(std::string_view text, int32_t& code);

// The extension of an argument: its text from the last "." on, in lower case; empty without a ".".
std::string ArgumentExtension(const std::string& entry);

// The arguments before the program folder becomes the current folder: every relative argument
// with an extension that names an existing file or folder of the current folder is made
// absolute, so that documents given beside the user keep pointing at them. Web addresses, words,
// numbers and names that exist only in the program folder stay as they are.
std::vector<std::string> AbsoluteArguments(const std::vector<std::string>& arguments);

// Reads the arguments as leesparameters does, for a screen of the given size in pixels.
void ReadCommandLine(const std::vector<std::string>& arguments, int screenWidth, int screenHeight);
// Reads ArgumentList for the primary screen. Called once, by the first tick.
void leesparameters();

// Makes profile index of ProfileList current, sets the working folder and, unless a data set was
// given, loads the profile's default data files.
void kiesprofiel(int index);

}  // namespace stats
