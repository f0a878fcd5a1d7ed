// The settings profile of Curvello: the switches, names and numbers with which a teacher fits
// the program to a class (which modules and commands are offered, the notations, example axis
// names, the start files, pen widths, the start values of the line and growth modules). One
// profile is in force at a time, currentProfile; windows read it when they apply their
// settings and never keep a copy. A profile is stored as two sections of the settings file:
// "CU_<n>" for its general keys and "AXIS_<n>" for its axes keys.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/ini/ini.h"

namespace graphing {

// The publisher's web page, the default of `website`.
inline constexpr const char* PublisherWebsite = "https://www.curvello.example";

// Every key of a profile once, in the order the settings file holds them:
//   X(kind, field, ini key, section, new default, missing default)
// Section C is the profile's general section, A its axes section. "new" is the value of a
// profile made by CreateDefaults, "missing" what a read gives when the section lacks the key.
// Two missing defaults are not constants: eenheidx_arab and eenheidy_arab take the values just
// read for eenheidx and eenheidy. The key "set_assen" holds no field: the writer puts its fixed
// text between lijn_y2 and set_constant_groei, and readers skip it.
// The line-module keys do not follow their names: lijn_x2 is the first point's y and lijn_y1
// the second point's x, so the default line runs through (2, 2) and (3, 3).
#define GRAPHING_PROFILE_KEYS(X) \
    /* General keys written before the axes section */ \
    X(Text, set_groei_naamxas, "set_groei_naamxas", C, "t", "t") \
    X(Text, set_groei_naamyas, "set_groei_naamyas", C, "h", "h") \
    X(Text, set_groei_eenhedenx, "set_groei_eenhedenx", C, "", "") \
    X(Text, set_groei_eenhedeny, "set_groei_eenhedeny", C, "", "") \
    X(Text, set_groei_van, "set_groei_van", C, "-0.5", "-0.5") \
    X(Text, set_groei_tot, "set_groei_tot", C, "5", "5") \
    X(Text, naam, "naam", C, "<Name>", "") \
    X(Text, zoek, "zoek", C, "", "Formula.SRC") \
    X(Text, bestand, "bestand", C, "begin.grf", "begin.grf") \
    /* Axes section: example axis names, start-up axes, and the right-to-left set */ \
    X(Text, vbx1, "vbx1", A, "x", "x") \
    X(Text, vby1, "vby1", A, "y", "y") \
    X(Text, vbx2, "vbx2", A, "Time", "Time") \
    X(Text, vby2, "vby2", A, "Length", "Length") \
    X(Text, vbx3, "vbx3", A, "Time", "Time") \
    X(Text, vby3, "vby3", A, "Distance", "Distance") \
    X(Text, vbx4, "vbx4", A, "Number", "Number") \
    X(Text, vby4, "vby4", A, "Cost", "Cost") \
    X(Text, vbx5, "vbx5", A, "Age", "Age") \
    X(Text, vby5, "vby5", A, "Weight", "Weight") \
    X(Text, from, "from", A, "", "") \
    X(Text, vbxe1, "vbxe1", A, "", "") \
    X(Text, vbye1, "vbye1", A, "", "") \
    X(Text, vbxe2, "vbxe2", A, "", "") \
    X(Text, vbye2, "vbye2", A, "", "") \
    X(Text, vbxe3, "vbxe3", A, "", "") \
    X(Text, vbye3, "vbye3", A, "", "") \
    X(Text, vbxe4, "vbxe4", A, "", "") \
    X(Text, vbye4, "vbye4", A, "", "") \
    X(Text, vbxe5, "vbxe5", A, "", "") \
    X(Text, vbye5, "vbye5", A, "", "") \
    X(Text, vbx1_arab, "vbx1_arab", A, "x", "x") \
    X(Text, vby1_arab, "vby1_arab", A, "y", "y") \
    X(Text, vbx2_arab, "vbx2_arab", A, "time", "time") \
    X(Text, vby2_arab, "vby2_arab", A, "length", "length") \
    X(Text, vbx3_arab, "vbx3_arab", A, "time", "time") \
    X(Text, vby3_arab, "vby3_arab", A, "distance", "distance") \
    X(Text, vbx4_arab, "vbx4_arab", A, "Number", "number") \
    X(Text, vby4_arab, "vby4_arab", A, "cost", "costs") \
    X(Text, vbx5_arab, "vbx5_arab", A, "age", "age") \
    X(Text, vby5_arab, "vby5_arab", A, "weight", "weight") \
    X(Text, vbxe1_arab, "vbxe1_arab", A, "", "") \
    X(Text, vbye1_arab, "vbye1_arab", A, "", "") \
    X(Text, vbxe2_arab, "vbxe2_arab", A, "", "") \
    X(Text, vbye2_arab, "vbye2_arab", A, "", "") \
    X(Text, vbxe3_arab, "vbxe3_arab", A, "", "") \
    X(Text, vbye3_arab, "vbye3_arab", A, "", "") \
    X(Text, vbxe4_arab, "vbxe4_arab", A, "", "") \
    X(Text, vbye4_arab, "vbye4_arab", A, "", "") \
    X(Text, vbxe5_arab, "vbxe5_arab", A, "", "") \
    X(Text, vbye5_arab, "vbye5_arab", A, "", "") \
    X(Text, to, "to", A, "", "") \
    X(Text, xaxis, "xaxis", A, "", "") \
    X(Text, yaxis, "yaxis", A, "", "") \
    X(Text, eenheidx, "eenheidx", A, "", "") \
    X(Text, eenheidy, "eenheidy", A, "", "") \
    X(Text, xaxis_arab, "xaxis_arab", A, "", "") \
    X(Text, yaxis_arab, "yaxis_arab", A, "", "") \
    X(Text, eenheidx_arab, "eenheidx_arab", A, "", "") \
    X(Text, eenheidy_arab, "eenheidy_arab", A, "", "") \
    /* General keys written after the axes section */ \
    X(Switch, shownames, "shownames", C, true, true) \
    X(Text, plekbestand, "plekbestand", C, "", "") \
    X(Text, plekbmp, "plekbmp", C, "", "") \
    X(Switch, logassen, "logassen", C, true, true) \
    X(Switch, printen, "printen", C, true, true) \
    X(Switch, calculus, "calculus", C, true, true) \
    X(Switch, profielen, "profielen", C, true, true) \
    X(Switch, bewaren_bestanden, "bewaren_bestanden", C, true, true) \
    X(Switch, toondydx, "toondydx", C, true, true) \
    X(Switch, toenamendiagram, "toenamendiagram", C, true, true) \
    X(Switch, shadowprices, "shadowprices", C, true, true) \
    X(Whole, parameter, "parameter", C, 1, 1) \
    X(Whole, bmp_output, "bmp_output", C, 0, 0) \
    X(Text, hellingsgetal, "hellingsgetal", C, "Slope", "Slope") \
    X(Text, startgetal, "startgetal", C, "y-intercept", "y-intercept") \
    X(Whole, invoertabel, "invoertabel", C, 0, 0) \
    X(Switch, lantaarnpaal, "lantaarnpaal", C, false, false) \
    X(Whole, yis, "yis", C, 0, 0) \
    X(Switch, trace, "trace", C, true, true) \
    X(Switch, horztabel, "horztabel", C, true, true) \
    X(Switch, verttabel, "verttabel", C, true, true) \
    X(Switch, aanvullen, "aanvullen", C, true, true) \
    X(Switch, delta, "delta", C, true, true) \
    X(Switch, krommen, "krommen", C, true, true) \
    X(Switch, import, "import", C, true, true) \
    X(Switch, som, "som", C, true, true) \
    X(Switch, verschil, "verschil", C, true, true) \
    X(Switch, schuifbalk, "schuifbalk", C, true, true) \
    X(Switch, tekenmode, "tekenmode", C, true, true) \
    X(Switch, aantalpunten, "aantalpunten", C, true, true) \
    X(Switch, traceaan, "traceaan", C, true, true) \
    X(Switch, veeldecimalen, "veeldecimalen", C, true, true) \
    X(Switch, dock, "dock", C, true, true) \
    X(Whole, Lijn, "Lijn", C, 2, 2) \
    X(Switch, yverplicht, "yverplicht", C, false, false) \
    X(Switch, toename, "toename", C, true, true) \
    X(Switch, menu_lijn, "menu_lijn", C, true, true) \
    X(Switch, menu_kwadraat, "menu_kwadraat", C, true, true) \
    X(Switch, menu_toename, "menu_toename", C, true, true) \
    X(Switch, menu_helling, "menu_helling", C, true, true) \
    X(Switch, menu_gonio, "menu_gonio", C, true, true) \
    X(Switch, menu_groei, "menu_groei", C, true, true) \
    X(Switch, menu_integreren, "menu_integreren", C, true, true) \
    X(Switch, menu_xy, "menu_xy", C, true, true) \
    X(Switch, menu_taylor, "menu_taylor", C, true, true) \
    X(Switch, menu_dv, "menu_dv", C, true, true) \
    X(Switch, menu_lindv, "menu_lindv", C, true, true) \
    X(Switch, menu_secdv, "menu_secdv", C, true, true) \
    X(Switch, menu_web, "menu_web", C, true, true) \
    X(Switch, menu_finance, "menu_finance", C, true, true) \
    X(Switch, menu_discreet, "menu_discreet", C, true, true) \
    X(Switch, menu_complex, "menu_complex", C, true, true) \
    X(Switch, menu_plus, "menu_plus", C, true, true) \
    X(Switch, menu_lp, "menu_lp", C, true, true) \
    X(Whole, dikteassen, "dikteassen", C, 1, 1) \
    X(Whole, diktegrafiek, "diktegrafiek", C, 1, 1) \
    X(Switch, eigenformules, "eigenformules", C, true, true) \
    X(Switch, specialefuncties, "specialefuncties", C, false, false) \
    X(Whole, aantalpogingen, "aantalpogingen", C, 30, 30) \
    X(Switch, tabellen_omzetten, "tabellen_omzetten", C, true, true) \
    X(Switch, tabellen_fitten, "tabellen_fitten", C, true, true) \
    X(Text, website, "website", C, PublisherWebsite, PublisherWebsite) \
    X(Switch, stoppen, "stoppen", C, true, true) \
    X(Switch, toonzoek, "toonzoek", C, false, false) \
    X(Whole, lijn_x1, "lijn_x1", C, 2, 2) \
    X(Whole, lijn_y1, "lijn_y1", C, 3, 3) \
    X(Whole, lijn_x2, "lijn_x2", C, 2, 2) \
    X(Whole, lijn_y2, "lijn_y2", C, 3, 3) \
    X(Real, set_constant_groei, "set_constant_groei", C, 2.0, 2.0) \
    X(Real, set_toename_groei, "set_toename_groei", C, 1.2, 1.2) \
    X(Switch, random_dv, "random_dv", C, false, false) \
    X(Switch, hindic, "hindic", C, true, true) \
    X(Switch, left_to_right, "left_to_right", C, false, false) \
    X(Switch, negative_right, "negative_right", C, true, true) \
    X(Switch, pre_formula_right, "pre_formula_right", C, true, true)

// The four kinds of value: a text, a whole number (32-bit), a real (64-bit) and a switch.
enum class tprofilekind { Text, Whole, Real, Switch };
// The profile's two sections: C its general section, A its axes section.
enum class tprofilesection { C, A };

using tprofilefield_Text = std::string;
using tprofilefield_Whole = int32_t;
using tprofilefield_Real = double;
using tprofilefield_Switch = bool;

// The fixed text of "set_assen" (CR LF between its lines, so that it runs over three lines of
// the file).
inline constexpr std::string_view AxisNamesNote =
    "Here you can change the names of the labels.\r\nUnits are optional. Click on the name that has to be "
    "changed and just type.\r\nButtons can not be added. You are limited to five.";

class tinstelobject {
public:
    // Every field at its new default.
    tinstelobject();

    static std::unique_ptr<tinstelobject> CreateDefaults();
    // Profile n of an open ini source (a file or ini text held in memory): every key its
    // section lacks gets its missing default; a whole number or switch that does not parse its
    // missing default; a switch is on for any whole number but 0; a real is read with
    // ReadIniNumber, so "." and "," both serve as separator.
    static std::unique_ptr<tinstelobject> CreateFromIni(const ini::IniFile& source, int n);
    static std::unique_ptr<tinstelobject> CreateCopy(const tinstelobject& source)
    {
        return std::make_unique<tinstelobject>(source);
    }
    // Writes every key of profile n in the file's order; keys already in the file change in
    // place and every other line stays.
    void SaveToIni(ini::IniFile& file, int n) const;

    bool operator==(const tinstelobject&) const = default;

#define GRAPHING_PROFILE_FIELD(kind, field, key, section, newdef, missdef) tprofilefield_##kind field{};
    GRAPHING_PROFILE_KEYS(GRAPHING_PROFILE_FIELD)
#undef GRAPHING_PROFILE_FIELD
};

// One row of the key table, for code that walks every key.
struct tprofilekey {
    using tfield = std::variant<std::string tinstelobject::*, int32_t tinstelobject::*, double tinstelobject::*,
                                bool tinstelobject::*>;
    using tvalue = std::variant<std::string_view, int32_t, double, bool>;
    std::string_view key;
    tprofilekind kind;
    tprofilesection section;
    tfield field;
    tvalue newDefault;
    tvalue missingDefault;
};
std::span<const tprofilekey> ProfileKeys();
// The row of a key, compared without regard to case; nullptr when there is none.
const tprofilekey* FindProfileKey(std::string_view key);

// "CU_<n>" and "AXIS_<n>".
std::string GeneralSection(int n);
std::string AxesSection(int n);
inline std::string ProfileSection(tprofilesection s, int n)
{
    return s == tprofilesection::C ? GeneralSection(n) : AxesSection(n);
}

// The profile in force: an item of the profile list, never owned here. None until the start-up
// chooses one.
extern tinstelobject* currentProfile;
// currentProfile, or a profile with the new defaults while there is none (tests, tools).
const tinstelobject& ActiveProfile();

}  // namespace graphing
