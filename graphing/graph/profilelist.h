// The settings profiles of a settings file and the teacher's settings password; the settings
// file itself (section "ALGEMEEN" with "aantal", "wachtwoord" and "wachtwoord_hash", and the
// sections "CU_<n>" and "AXIS_<n>" of each profile); where the file lives; and the rule that
// fixes the data folder and the line module's start points from the profile in force.
#pragma once

#include <memory>
#include <string>

#include "common/settings/profilelist.h"
#include "graphing/graph/settingsprofile.h"
#include "platform/ini/ini.h"
#include "platform/rtl/rtl.h"

namespace graphing {

class tinstellijst : public common::tprofilelist<tinstelobject> {
public:
    // One new profile and no password.
    static std::unique_ptr<tinstellijst> Create();
    // The list of an ini file; a missing file reads as an empty ini (one default profile). An
    // existing file that cannot be read throws stream::io_error.
    static std::unique_ptr<tinstellijst> CreateFromFile(const std::string& name);
    // The list of the ini text at an http or https address; an empty list when the download
    // fails (the start-up then adds one default profile).
    static std::unique_ptr<tinstellijst> CreateFromURL(const std::string& address);
    // The ini text held in memory (a downloaded settings file).
    static std::unique_ptr<tinstellijst> CreateFromText(const std::string& text);
    std::unique_ptr<tinstellijst> CreateCopy() const { return std::make_unique<tinstellijst>(*this); }

    // Replaces password and profiles by those of the source. The password is "wachtwoord_hash";
    // without it an inverted "wachtwoord" is taken and hashed at once. "aantal" profiles are
    // read; a count of 0, a negative one or one that does not parse gives one default profile.
    void ReadFromIni(const ini::IniFile& source);
    // Writes "wachtwoord" (empty), "wachtwoord_hash" and "aantal", then every profile, into the
    // ini file of the name: keys already there change in place and every other line stays
    // (sections of profiles beyond the count too); the file is replaced atomically. False with
    // the error text when it could not be read or written (the old file is then as it was), or
    // when the name is a web address, which cannot be written to.
    bool SaveToIni(const std::string& name, std::string& error) const;
};

// The list in force; currentProfile points at one of its items.
extern std::unique_ptr<tinstellijst> profileList;

// The folder the start parameters name for the user's files; empty when none.
extern std::string startFolder;

// The two points the line module starts with (until it writes back its own).
struct tlinepoint {
    rtl::extended x = 0, y = 0;
    bool operator==(const tlinepoint&) const = default;
};
extern tlinepoint lineStartPoint1;
extern tlinepoint lineStartPoint2;
// The parabola module's two start points, (0, 0) and (1, 1).
struct tparabolapoints {
    long double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
};
extern tparabolapoints parabolaPoints;

// "curvello.ini" beside the program when the program's folder is writable, else in the user's
// configuration folder (unless only the one beside the program exists).
std::string DefaultSettingsFile(const std::string& programPath);

// dataFolder from the profile in force: its "plekbestand" taken relative to the program's folder
// (which becomes the current folder), else startFolder, else the program's folder; and the line
// module's start points (lijn_x1, lijn_x2) and (lijn_y1, lijn_y2).
void InitDataFolder();
// The same for a given program path (the running program's by default).
void InitDataFolder(const std::string& programPath);

}  // namespace graphing
