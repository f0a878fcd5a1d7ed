#include "graphing/graph/settingsprofile.h"

#include <cmath>
#include <limits>

#include "graphing/graph/numbertext.h"
#include "platform/rtl/rtl.h"

namespace graphing {

tinstelobject* currentProfile = nullptr;

namespace {

using tprofiledefault_Text = std::string_view;
using tprofiledefault_Whole = int32_t;
using tprofiledefault_Real = double;
using tprofiledefault_Switch = bool;

#define GRAPHING_PROFILE_ROW(kind, field, key, section, newdef, missdef)                          \
    tprofilekey{key, tprofilekind::kind, tprofilesection::section, &tinstelobject::field,          \
                tprofilekey::tvalue(std::in_place_type<tprofiledefault_##kind>, newdef),           \
                tprofilekey::tvalue(std::in_place_type<tprofiledefault_##kind>, missdef)},

constexpr tprofilekey Keys[] = {GRAPHING_PROFILE_KEYS(GRAPHING_PROFILE_ROW)};

#undef GRAPHING_PROFILE_ROW

// The writer puts the fixed note of the axis names after this key.
constexpr std::string_view KeyBeforeNote = "lijn_y2";
constexpr const char* NoteKey = "set_assen";

// Sets the field of the row to a value of the row's kind; the variants of field and value hold
// the same alternative for every row.
void Assign(tinstelobject& p, const tprofilekey& k, const tprofilekey::tvalue& v)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(p.*member)>;
            if constexpr (std::is_same_v<T, std::string>)
                p.*member = std::string(std::get<std::string_view>(v));
            else
                p.*member = std::get<T>(v);
        },
        k.field);
}

// The value of a row read from its section; the missing default when the key is absent or does
// not parse as the row's kind.
tprofilekey::tvalue ReadValue(const ini::IniFile& source, const tprofilekey& k, int n, std::string& text)
{
    const std::string section = ProfileSection(k.section, n);
    const std::string key(k.key);
    switch (k.kind) {
    case tprofilekind::Text:
        text = source.ReadString(section, key, std::string(std::get<std::string_view>(k.missingDefault)));
        return std::string_view(text);
    case tprofilekind::Whole:
        return source.ReadInteger(section, key, std::get<int32_t>(k.missingDefault));
    case tprofilekind::Real: {
        // A number beyond what the field holds ("1E666") is no number for it: written back it
        // would read "INF", which no reader takes for a number.
        const extended v = ReadIniNumber(source, section, key, std::get<double>(k.missingDefault));
        return std::fabs(v) <= std::numeric_limits<double>::max() ? double(v) : std::get<double>(k.missingDefault);
    }
    case tprofilekind::Switch:
        return source.ReadInteger(section, key, std::get<bool>(k.missingDefault) ? 1 : 0) != 0;
    }
    return {};
}

std::string WrittenValue(const tinstelobject& p, const tprofilekey& k)
{
    return std::visit(
        [&](auto member) -> std::string {
            using T = std::remove_cvref_t<decltype(p.*member)>;
            if constexpr (std::is_same_v<T, std::string>)
                return p.*member;
            else if constexpr (std::is_same_v<T, bool>)
                return p.*member ? "1" : "0";
            else if constexpr (std::is_same_v<T, int32_t>)
                return rtl::IntToStr(p.*member);
            else
                return rtl::FloatToStr(p.*member);
        },
        k.field);
}

// The note runs over three lines of the file, and a later read sees only its first line as the
// key's value; written again over that, it would leave the old two lines behind each time the
// file is saved. So a note that is already there stays as it is.
void WriteNote(ini::IniFile& file, const std::string& section)
{
    const std::string note(AxisNamesNote);
    const std::string firstLine = note.substr(0, note.find('\r'));
    if (file.ValueExists(section, NoteKey)) {
        const std::string there = file.ReadString(section, NoteKey, "");
        if (there == firstLine || there == note) return;
    }
    file.WriteString(section, NoteKey, note);
}

}  // namespace

std::span<const tprofilekey> ProfileKeys() { return Keys; }

const tprofilekey* FindProfileKey(std::string_view key)
{
    for (const tprofilekey& k : Keys)
        if (rtl::SameText(k.key, key)) return &k;
    return nullptr;
}

std::string GeneralSection(int n) { return "CU_" + std::to_string(n); }
std::string AxesSection(int n) { return "AXIS_" + std::to_string(n); }

tinstelobject::tinstelobject()
{
    for (const tprofilekey& k : Keys) Assign(*this, k, k.newDefault);
}

std::unique_ptr<tinstelobject> tinstelobject::CreateDefaults() { return std::make_unique<tinstelobject>(); }

std::unique_ptr<tinstelobject> tinstelobject::CreateFromIni(const ini::IniFile& source, int n)
{
    auto p = std::make_unique<tinstelobject>();
    for (const tprofilekey& k : Keys) {
        std::string text;
        Assign(*p, k, ReadValue(source, k, n, text));
    }
    // The units of the right-to-left set default to those just read.
    const std::string axes = AxesSection(n);
    if (!source.ValueExists(axes, "eenheidx_arab")) p->eenheidx_arab = p->eenheidx;
    if (!source.ValueExists(axes, "eenheidy_arab")) p->eenheidy_arab = p->eenheidy;
    return p;
}

void tinstelobject::SaveToIni(ini::IniFile& file, int n) const
{
    // Section by section, each in the order of its keys: the file comes out the same as written
    // key by key (a section's keys stand in the order written, new sections in the order first
    // written), but keys of the general section written after the axes section no longer push
    // the whole axes section down one line each.
    for (const tprofilesection part : {Keys[0].section, Keys[0].section == tprofilesection::C ? tprofilesection::A
                                                                                                : tprofilesection::C}) {
        const std::string section = ProfileSection(part, n);
        for (const tprofilekey& k : Keys) {
            if (k.section != part) continue;
            file.WriteString(section, std::string(k.key), WrittenValue(*this, k));
            if (k.key == KeyBeforeNote) WriteNote(file, section);
        }
    }
}

const tinstelobject& ActiveProfile()
{
    static const tinstelobject defaults;
    return currentProfile ? *currentProfile : defaults;
}

}  // namespace graphing
