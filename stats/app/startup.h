// The start-up of the statistics program, run once before the first window: the settings file,
// the argument list (or the lines of a ".VMTBN" argument file), the start module code, the
// show-position switch, the profile list and current profile, the folder for the user's own
// files, and StartupComplete as the last step. The values it leaves are those of globals.h and
// settings.h (SettingsFileName, ArgumentList, StartModuleCode, ShowWindowPosition, ProfileList,
// CurrentProfile, DataFolder, StartupComplete).
#pragma once

#include <string>
#include <vector>

#include "platform/ini/ini.h"
#include "platform/shell/shell.h"

namespace stats {

// The folder of the running program, with a trailing "/", as the start-up found it.
extern std::string ProgramFolder;

// The full path of the running program (/proc/self/exe).
using shell::RunningProgramPath;
// The user's configuration folder and the settings file beside a program (platform/ini).
using ini::UserConfigFolder;
using ini::DefaultSettingsFileName;

// The start-up with an explicit program path and argument list (argv[1..]); the program folder
// becomes the current folder. Throws stream::io_error when the program folder cannot be made
// current or an argument file exists but cannot be read.
void RunStartup(const std::string& programPath, const std::vector<std::string>& arguments);
// The start-up of main(): the running program and its command line.
void RunStartup(int argc, char** argv);

}  // namespace stats
