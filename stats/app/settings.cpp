/*
 * Keeps settings profiles in memory and moves them to and from an ini file, driven by one key
 * table. STATS_PROFILE_KEYS expands into rows that tie an ini key to a member of tinstelobject and
 * to its two defaults, and building, reading and writing a profile all loop over these rows. The
 * edition can replace a default or leave a key out of reading and writing. Loading, from a path or
 * an address, runs through ReadFromIni, which makes one profile per numbered section;
 * SaveSettingsFile writes the same sections back. The rest of the program reaches its settings
 * through ActiveProfile.
 */
#include "stats/app/settings.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "common/download/download.h"
#include "stats/app/edition.h"
#include "stats/app/numbertext.h"
#include "common/records/streamrecords.h"

namespace stats {

std::unique_ptr<tinstellijst> ProfileList;
// Does not own the profile. It has to be set again whenever ProfileList is replaced or read anew,
// since ReadFromIni clears the items first.
tinstelobject* CurrentProfile = nullptr;
std::string SettingsSaveName;

namespace {

const std::string General = "ALGEMEEN";

// The type a default of each kind is written in within the key table.
using ProfileDefault_Text = std::string_view;
using ProfileDefault_Integer = int32_t;
using ProfileDefault_Real = extended;
using ProfileDefault_Switch = bool;

// Naming the variant's type from the kind keeps kind, field and both defaults in step. A row whose
// field has another type than its kind would still compile, but std::get would throw
// std::bad_variant_access when the row is used.
#define STATS_PROFILE_ROW(kind, field, key, newdef, missdef)                                  \
    ProfileKey{key, ProfileKeyKind::kind, &tinstelobject::field,                              \
               ProfileKey::Value(std::in_place_type<ProfileDefault_##kind>, newdef),          \
               ProfileKey::Value(std::in_place_type<ProfileDefault_##kind>, missdef)},

constexpr ProfileKey Keys[] = {STATS_PROFILE_KEYS(STATS_PROFILE_ROW)};

#undef STATS_PROFILE_ROW

// The older population-size key held an index into these sizes.
const char* const OldPopulationKey = "selbol_steekproef_omvang_populatie";
const char* const PopulationKey = "selbol_steekproef_omvang_populatie_nu";
// The position in this list is the value the older key holds: 2 stands for 5000. The order must
// therefore stay as it is.
constexpr std::array<int32_t, 10> OldPopulationSizes = {500,   1000,   5000,   10000,  20000,
                                                        50000, 100000, 200000, 500000, 1000000};

// Writes v into the member that k points to. The kind selects the variant alternative, so v must
// hold the type that belongs to k.kind.
void Assign(tinstelobject& p, const ProfileKey& k, const ProfileKey::Value& v) {
    switch (k.kind) {
    case ProfileKeyKind::Text:
        p.*std::get<std::string tinstelobject::*>(k.field) = std::string(std::get<std::string_view>(v));
        break;
    case ProfileKeyKind::Integer:
        p.*std::get<int32_t tinstelobject::*>(k.field) = std::get<int32_t>(v);
        break;
    case ProfileKeyKind::Real:
        p.*std::get<extended tinstelobject::*>(k.field) = std::get<extended>(v);
        break;
    case ProfileKeyKind::Switch:
        p.*std::get<bool tinstelobject::*>(k.field) = std::get<bool>(v);
        break;
    }
}

// A default the edition changes, as a value of the key's kind; the table's own otherwise.
ProfileKey::Value EditionDefault(const ProfileKey& k, bool reader) {
    // The reader's default serves a key that is absent from a file, the other one a newly made
    // profile. They can differ: selbol_foutbak has 10000 in the first case and 1000 in the second.
    const ProfileKey::Value& own = reader ? k.missingDefault : k.newDefault;
    const tprofiledefault* d = EditionProfileDefault(std::string(k.key));
    if (!d) return own;
    const int32_t v = reader ? d->reader : d->fresh;
    if (k.kind == ProfileKeyKind::Switch) return ProfileKey::Value(std::in_place_type<bool>, v != 0);
    if (k.kind == ProfileKeyKind::Integer) return ProfileKey::Value(std::in_place_type<int32_t>, v);
    // The edition's values are integers, so they apply to switches and integers only; a text or
    // real key keeps the table's default.
    return own;
}

}  // namespace

// ---------------------------------------------------------------- key table

std::span<const ProfileKey> ProfileKeys() { return Keys; }

const ProfileKey* FindProfileKey(std::string_view key) {
    for (const ProfileKey& k : Keys)
        if (rtl::SameText(k.key, key)) return &k;
    return nullptr;
}

// Profiles are numbered from 0, so the first one stands in "Tabulon_0".
std::string ProfileSection(int n) { return "Tabulon_" + std::to_string(n); }

extended ReadIniReal(const ini::IniFile& source, const std::string& section, const std::string& key,
                     extended def) {
    std::string text = source.ReadString(section, key, rtl::FloatToStr(def));
    extended v = def;
    std::string error;
    // The default is returned instead of v because TextToReal sets v to MissingReal when the key
    // is present but empty.
    if (!TextToReal(text, v, error)) return def;
    return v;
}

// ---------------------------------------------------------------- tinstelobject

tinstelobject::tinstelobject() {
    // The edition's new-profile values win over the table's.
    for (const ProfileKey& k : Keys) Assign(*this, k, EditionDefault(k, false));
}

std::unique_ptr<tinstelobject> tinstelobject::CreateDefault() { return std::make_unique<tinstelobject>(); }

std::unique_ptr<tinstelobject> tinstelobject::CreateFromIni(const ini::IniFile& source, int n) {
    // The constructor has filled every field with its new-profile default. A key the edition lacks
    // is skipped in the loop and keeps that value; the other keys take the file's value or the
    // missing default.
    auto p = std::make_unique<tinstelobject>();
    const std::string section = ProfileSection(n);
    for (const ProfileKey& k : Keys) {
        const std::string key(k.key);
        // A key of the other edition only: its line stays in the file for that edition.
        if (!EditionHasProfileKey(key)) continue;
        const ProfileKey::Value missing = EditionDefault(k, true);
        switch (k.kind) {
        case ProfileKeyKind::Text:
            p.get()->*std::get<std::string tinstelobject::*>(k.field) =
                source.ReadString(section, key, std::string(std::get<std::string_view>(missing)));
            break;
        case ProfileKeyKind::Integer:
            p.get()->*std::get<int32_t tinstelobject::*>(k.field) =
                source.ReadInteger(section, key, std::get<int32_t>(missing));
            break;
        case ProfileKeyKind::Real:
            p.get()->*std::get<extended tinstelobject::*>(k.field) =
                ReadIniReal(source, section, key, std::get<extended>(missing));
            break;
        case ProfileKeyKind::Switch:
            // Read as an integer: any value other than 0 is on.
            p.get()->*std::get<bool tinstelobject::*>(k.field) =
                source.ReadInteger(section, key, std::get<bool>(missing) ? 1 : 0) != 0;
            break;
        }
    }
    // Older files kept the smoking tile in the dice tile's key.
    if (!source.ValueExists(section, "selbol_roken")) p->selbol_roken = p->selbol_dobbel;
    // The older population size (an index) counts only where the newer key was never written.
    if (!source.ValueExists(section, PopulationKey)) {
        // The -1 for an absent key falls outside the list, so the value read in the loop stays. An
        // index of 2 makes the population 5000.
        int32_t old = source.ReadInteger(section, OldPopulationKey, -1);
        if (old >= 0 && old < int32_t(OldPopulationSizes.size()))
            p->selbol_steekproef_omvang_populatie_nu = OldPopulationSizes[size_t(old)];
    }
    p->selbol_sim_hypothese = false;
    return p;
}

// Writes each kind in the form CreateFromIni reads: switches as 1 or 0, reals as text. The two
// switch statements must change together when a kind is added.
void tinstelobject::SaveToIni(ini::IniFile& file, int n) const {
    const std::string section = ProfileSection(n);
    for (const ProfileKey& k : Keys) {
        const std::string key(k.key);
        if (!EditionHasProfileKey(key)) continue;
        switch (k.kind) {
        case ProfileKeyKind::Text:
            file.WriteString(section, key, this->*std::get<std::string tinstelobject::*>(k.field));
            break;
        case ProfileKeyKind::Integer:
            file.WriteInteger(section, key, this->*std::get<int32_t tinstelobject::*>(k.field));
            break;
        case ProfileKeyKind::Real:
            // The text carries the decimal separator of the desktop. ReadIniReal takes a comma as
            // well as a point, so the file can be read on a desktop with the other separator.
            file.WriteString(section, key, rtl::FloatToStr(this->*std::get<extended tinstelobject::*>(k.field)));
            break;
        case ProfileKeyKind::Switch:
            file.WriteInteger(section, key, (this->*std::get<bool tinstelobject::*>(k.field)) ? 1 : 0);
            break;
        }
    }
}

// ---------------------------------------------------------------- tinstellijst

std::unique_ptr<tinstellijst> tinstellijst::Create() {
    auto list = std::make_unique<tinstellijst>();
    list->Add(tinstelobject::CreateDefault());
    return list;
}

std::unique_ptr<tinstellijst> tinstellijst::CreateFromURL(const std::string& address) {
    auto list = std::make_unique<tinstellijst>();
    stream::MemoryStream s;
    // A failed download leaves the list without profiles, whereas a text that was fetched but has
    // no "aantal" gives one default profile. Callers have to allow for an empty list.
    if (common::DownloadToStream(address, s)) {
        const auto& bytes = s.Bytes();
        list->ReadFromIni(ini::IniFile::FromText(std::string(bytes.begin(), bytes.end())));
    }
    return list;
}

void tinstellijst::ReadFromIni(const ini::IniFile& source) {
    items_.clear();
    // The password is taken before the count is looked at, so it is also kept from a source that
    // holds no profiles.
    TakeStoredPassword(source.ReadString(General, "wachtwoord", ""));
    int32_t n = source.ReadInteger(General, "aantal", 0);
    if (n == 0) {
        Add(tinstelobject::CreateDefault());
        return;
    }
    n = CountToRead(source, n);
    // Profile i comes from the section with number i, the same index SaveSettingsFile writes, so
    // the order of the list survives saving and loading.
    for (int32_t i = 0; i < n; ++i) Add(tinstelobject::CreateFromIni(source, i));
}

// ---------------------------------------------------------------- the settings file

std::unique_ptr<tinstellijst> LoadSettingsFile(const std::string& path) {
    auto list = std::make_unique<tinstellijst>();
    list->ReadFromIni(ini::IniFile(path));
    return list;
}

void SaveSettingsFile(const tinstellijst& list, const std::string& path) {
    ini::IniFile file(path);  // keeps what the file holds beyond the keys written here
    // This is the stored text of the hash, so a file that still held the older form gets the
    // hashed one with its next save.
    file.WriteString(General, "wachtwoord", list.StoredPassword());
    // The count decides which sections are read back. When two profiles are saved over three,
    // "Tabulon_2" stays in the file but is no longer loaded.
    file.WriteInteger(General, "aantal", list.Count());
    for (int i = 0; i < list.Count(); ++i) list.Items(i).SaveToIni(file, i);
    file.UpdateFile();
}

// ---------------------------------------------------------------- process-wide

const tinstelobject& ActiveProfile() {
    // Built at the first call, with the edition's defaults of that moment, and shared by later
    // calls. The reference returned may point at the current profile instead, so it should not be
    // held across a change of CurrentProfile or ProfileList.
    static const tinstelobject defaults;
    return CurrentProfile ? *CurrentProfile : defaults;
}

std::string ZeroPaddedName(const std::string& base) {
    return common::ZeroPaddedName(base, ActiveProfile().set_plekbestanden);
}

}  // namespace stats
