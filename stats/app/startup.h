// The start-up of the statistics program, run once before the first window: the settings file,
// the argument list (or the lines of a ".VMTBN" argument file), the start module code, the
// show-position switch, the profile list and current profile, the folder for the user's own
// files, and StartupComplete as the last step. The values it leaves are those of globals.h and
// settings.h (SettingsFileName, ArgumentList, StartModuleCode, ShowWindowPosition, ProfileList,
// CurrentProfile, DataFolder, StartupComplete).
#pragma once

#include <string>
#include <vector>

namespace stats {

// The folder of the running program, with a trailing "/", as the start-up found it.
extern std::string ProgramFolder;

// The full path of the running program (/proc/self/exe).
std::string RunningProgramPath();
// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// $HOME/.config (no trailing "/").
std::string UserConfigFolder();
// The settings file of a program: its path with the extension ".ini" when the program's folder
// is writable. Otherwise the same name in the user's configuration folder, unless only the one
// beside the program exists (settings an administrator put there are still read; saving them
// makes the user's copy).
std::string DefaultSettingsFileName(const std::string& programPath);

// The start-up with an explicit program path and argument list (argv[1..]); the program folder
// becomes the current folder. Throws stream::io_error when the program folder cannot be made
// current or an argument file exists but cannot be read.
void RunStartup(const std::string& programPath, const std::vector<std::string>& arguments);
// The start-up of main(): the running program and its command line.
void RunStartup(int argc, char** argv);

}  // namespace stats
