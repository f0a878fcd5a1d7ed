#include "stats/app/startup.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/codec/codec.h"
#include "platform/ini/ini.h"
#include "platform/rtl/rtl.h"
#include "platform/shell/shell.h"
#include "platform/stream/stream.h"
#include "common/commandline/commandline.h"
#include "common/download/download.h"
#include "common/records/textlines.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "common/records/streamrecords.h"

namespace stats {

std::string ProgramFolder;

namespace {

namespace fs = std::filesystem;

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(fs::path(path), ec);
}

// The extension as the lesson-book programs mean it: from the last "." after the last "/",
// "\" or ":", the dot included; empty when there is none.
std::string Extension(const std::string& entry) {
    size_t dot = entry.find_last_of('.');
    size_t delimiter = entry.find_last_of("/\\:");
    if (dot == std::string::npos || (delimiter != std::string::npos && delimiter > dot)) return "";
    return entry.substr(dot);
}

// A relative path from a document or a lesson may be written with backslashes.
std::string Slashed(std::string path) {
    if (!path.empty() && path[0] != '/') std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// A path against the program folder: relative ones lie below it, full ones stay as they are.
std::string InProgramFolder(const std::string& entry) {
    fs::path p(Slashed(entry));
    if (p.is_relative()) p = fs::path(ProgramFolder) / p;
    return p.lexically_normal().string();
}

void MakeProgramFolderCurrent() {
    std::error_code ec;
    fs::current_path(fs::path(ProgramFolder), ec);
    if (ec) throw stream::io_error("Cannot change to the folder " + ProgramFolder + ": " + ec.message());
}

// Whether the bytes are well-formed UTF-8 (lead bytes and continuation bytes).
bool IsUtf8(const std::string& s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t extra;
        if (c < 0x80) extra = 0;
        else if (c >= 0xC2 && c <= 0xDF) extra = 1;
        else if (c >= 0xE0 && c <= 0xEF) extra = 2;
        else if (c >= 0xF0 && c <= 0xF4) extra = 3;
        else return false;
        if (extra > n - i - 1) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// The lines of an argument file, each one entry. Paths are UTF-8 on this system; a file written
// in Windows-1252 is converted.
std::vector<std::string> ReadArgumentFile(const std::string& path) {
    constexpr size_t MaxArgumentFileBytes = size_t(1) << 20;  // a list of file names
    std::vector<uint8_t> bytes = stream::ReadWholeFile(path, MaxArgumentFileBytes);
    std::string text(bytes.begin(), bytes.end());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    if (!IsUtf8(text)) text = codec::ToUtf8(text);
    return common::SplitTextLines(text);
}

}  // namespace

void RunStartup(const std::string& programPath, const std::vector<std::string>& arguments) {
    StartupComplete = false;
    ArgumentList.clear();
    StartModuleCode = -1;
    ShowWindowPosition = false;
    // Numbers show with the desktop's decimal separator (a comma on a Dutch desktop).
    TakeDesktopDecimalSeparator();

    // The settings file beside the program, and the program folder as the current folder.
    fs::path program = fs::absolute(fs::path(programPath)).lexically_normal();
    ProgramFolder = program.parent_path().string();
    if (ProgramFolder.empty() || ProgramFolder.back() != '/') ProgramFolder += '/';
    SettingsFileName = DefaultSettingsFileName(program.string());
    MakeProgramFolderCurrent();

    // The arguments; the first argument file that exists replaces all of them by its lines.
    for (const std::string& argument : arguments) {
        ArgumentList.push_back(argument);
        if (rtl::UpperCase(Extension(argument)) == ".VMTBN" && FileExists(argument)) {
            // A book's lines not found in the program folder are looked for beside the file.
            ArgumentList = common::ResolveBesideArgumentFile(ReadArgumentFile(argument), argument, ProgramFolder);
            break;
        }
    }
    for (const std::string& entry : ArgumentList) {
        if (rtl::LowerCase(Extension(entry)) == ".ini") {
            std::string address = entry;
            if (common::IsWebAddress(address) && common::WebAddressExists(address)) {
                SettingsFileName = address;
            } else {
                std::string path = InProgramFolder(entry);
                if (FileExists(path)) SettingsFileName = path;
            }
        }
        int32_t code;
        if (rtl::TryStrToInt(entry, code)) StartModuleCode = code;
        if (entry == "TOONINFO") ShowWindowPosition = true;
    }

    // The profiles: from the address, the file, or one default profile; never none.
    std::unique_ptr<tinstellijst> list;
    if (common::StartsWithHttp(SettingsFileName)) {
        list = tinstellijst::CreateFromURL(SettingsFileName);
    } else if (FileExists(SettingsFileName)) {
        try {
            list = LoadSettingsFile(SettingsFileName);
        } catch (const stream::io_error&) {
            // As the system's ini service does: a file that cannot be read gives the defaults.
            list = tinstellijst::Create();
        }
    } else {
        list = tinstellijst::Create();
    }
    if (list->Count() == 0) list->Add(tinstelobject::CreateDefault());
    CurrentProfile = nullptr;
    ProfileList = std::move(list);
    CurrentProfile = &ProfileList->Items(0);

    // The folder for the user's own files: the program folder, unless the program is installed
    // where the user may not write.
    DataFolder = shell::UserFilesFolder(ProgramFolder);
    if (!CurrentProfile->set_plekbestanden.empty()) {
        MakeProgramFolderCurrent();
        DataFolder = InProgramFolder(CurrentProfile->set_plekbestanden);
    }

    // The first tick of the main window waits for this.
    StartupComplete = true;
}

void RunStartup(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    std::string program = RunningProgramPath();
    if (program.empty() && argc > 0) program = argv[0];
    RunStartup(program, arguments);
}

}  // namespace stats
