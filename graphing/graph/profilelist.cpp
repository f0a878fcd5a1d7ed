/*
 * Turns settings text from a file, memory or a web download into a list of profiles with a
 * password, and writes such a list back. Files, texts and successful downloads all pass through
 * ReadFromIni, so the same defaults apply whatever the source. InitDataFolder works from
 * ActiveProfile, so currentProfile must be chosen before it runs; while that pointer is null the
 * built-in default profile decides.
 */
#include "graphing/graph/profilelist.h"

#include <filesystem>

#include "common/download/download.h"
#include "common/messages/messages.h"
#include "graphing/graph/programvalues.h"
#include "platform/shell/shell.h"
#include "platform/stream/stream.h"

namespace graphing {

// Owns the profiles that currentProfile points into; whoever replaces the list must set that
// pointer again, since ActiveProfile tests it only for null.
std::unique_ptr<tinstellijst> profileList;
std::string startFolder;
tlinepoint lineStartPoint1{3, 3};
tlinepoint lineStartPoint2{4, 4};
tparabolapoints parabolaPoints;

namespace {

const std::string General = "ALGEMEEN";

}  // namespace

std::unique_ptr<tinstellijst> tinstellijst::Create()
{
    auto list = std::make_unique<tinstellijst>();
    list->Add(tinstelobject::CreateDefaults());
    return list;
}

std::unique_ptr<tinstellijst> tinstellijst::CreateFromFile(const std::string& name)
{
    auto list = std::make_unique<tinstellijst>();
    list->ReadFromIni(ini::IniFile(name));
    return list;
}

std::unique_ptr<tinstellijst> tinstellijst::CreateFromText(const std::string& text)
{
    auto list = std::make_unique<tinstellijst>();
    list->ReadFromIni(ini::IniFile::FromText(text));
    return list;
}

std::unique_ptr<tinstellijst> tinstellijst::CreateFromURL(const std::string& address)
{
    stream::MemoryStream s;
    if (!common::DownloadToStream(address, s))
        return std::make_unique<tinstellijst>();
    const auto& bytes = s.Bytes();
    return CreateFromText(std::string(bytes.begin(), bytes.end()));
}

void tinstellijst::ReadFromIni(const ini::IniFile& source)
{
    items_.clear();
    // The verifier is read as Tabulon reads its one password key, so a value that is not the
    // full text form still sets a password rather than opening the settings to everyone.
    const std::string hashed = source.ReadString(General, "wachtwoord_hash", "");
    if (!hashed.empty())
        password_.TakeStored(hashed);
    else
        password_.TakeInverted(source.ReadString(General, "wachtwoord", ""));
    int32_t n = source.ReadInteger(General, "aantal", 0);
    // The password taken above stays in force even when one default profile stands in for the
    // missing ones.
    if (n <= 0) {
        Add(tinstelobject::CreateDefaults());
        return;
    }
    n = CountToRead(source, n);
    for (int32_t i = 0; i < n; ++i)
        Add(tinstelobject::CreateFromIni(source, i));
}

bool tinstellijst::SaveToIni(const std::string& name, std::string& error) const
{
    // Settings read from a web address have no file to go back to; a path made of the address
    // would write somewhere nobody looks.
    std::string address = name;
    if (common::IsWebAddress(address)) {
        error = "Settings from a web address cannot be saved there: save them to a file.";
        return false;
    }
    try {
        ini::IniFile file(name);  // keeps what the file holds beyond the keys written here
        // Emptied so that no old inverted password stays beside the hash; ReadFromIni looks at
        // this key only when the hash is empty.
        file.WriteString(General, "wachtwoord", "");
        file.WriteString(General, "wachtwoord_hash", password_.StoredText());
        file.WriteInteger(General, "aantal", Count());
        // Sections are numbered by position from 0, so two profiles go to CU_0 and CU_1 with their
        // AXIS sections, the numbers ReadFromIni counts through.
        for (int i = 0; i < Count(); ++i)
            Items(i).SaveToIni(file, i);
        file.UpdateFile();
    } catch (const stream::io_error& e) {
        error = common::ErrorText(e);
        return false;
    }
    return true;
}

std::string DefaultSettingsFile(const std::string& programPath)
{
    return ini::SettingsFileBeside(programPath, "curvello.ini");
}

void InitDataFolder() { InitDataFolder(shell::RunningProgramPath()); }

void InitDataFolder(const std::string& programPath)
{
    namespace fs = std::filesystem;
    std::string folder = fs::path(programPath).parent_path().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    dataFolder = shell::UserFilesFolder(folder);
    const tinstelobject& profile = ActiveProfile();
    if (!profile.plekbestand.empty()) {
        // The error code keeps a failed change of folder from throwing; dataFolder is built from
        // folder itself and does not depend on the current directory.
        std::error_code ec;
        fs::current_path(folder, ec);
        // Works on the path text alone: /opt/app/ with ../data gives /opt/data, and an absolute
        // plekbestand replaces the program's folder.
        dataFolder = (fs::path(folder) / profile.plekbestand).lexically_normal().string();
    } else if (!startFolder.empty()) {
        dataFolder = startFolder;
    }
    lineStartPoint1 = {extended(profile.lijn_x1), extended(profile.lijn_x2)};
    lineStartPoint2 = {extended(profile.lijn_y1), extended(profile.lijn_y2)};
}

}  // namespace graphing
