// The command line at the first tick of the main window: documents, the module code, the place of
// the assignment window and NOSHOW; then the settings profile that becomes current.
//
// The start-up before the main window (stats/app/startup.h) has already fixed the settings
// file, replaced the arguments by the lines of a ".VMTBN" argument file and taken a first module
// code; leesparameters walks the same ArgumentList again for everything else.
#pragma once

#include "common/commandline/commandline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

// The command line's shared readers (common/commandline).
using common::AbsoluteArguments;
using common::ArgumentExtension;
using common::ReadStartCode;

// Reads the arguments as leesparameters does, for a screen of the given size in pixels.
void ReadCommandLine(const std::vector<std::string>& arguments, int screenWidth, int screenHeight);
// Reads ArgumentList for the primary screen. Called once, by the first tick.
void leesparameters();

// Makes profile index of ProfileList current, sets the working folder and, unless a data set was
// given, loads the profile's default data files.
void kiesprofiel(int index);

}  // namespace stats
