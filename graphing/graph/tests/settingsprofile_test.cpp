/*
 * Checks a single profile, tinstelobject, against the table from ProfileKeys and against the ini
 * text it is read from and written to. Profile n lives in the sections CU_n and AXIS_n, and two
 * key lists kept by hand here are the measure for both the table and the saved sections. A key
 * that is added, dropped or moved therefore has to change in those lists too. Two sets of defaults
 * are kept apart: those of a new profile and those for keys missing from a file. Round trips
 * compare whole profiles and whole file texts, so a stray change in either shows up.
 */
#include "graphing/graph/settingsprofile.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace settingsprofile_test {

using graphing::tinstelobject;
using graphing::tprofilekind;
using graphing::tprofilesection;

// The keys of a profile's two sections in the order the settings file holds them.
const char* const GeneralKeys =
    "set_groei_naamxas set_groei_naamyas set_groei_eenhedenx set_groei_eenhedeny set_groei_van "
    "set_groei_tot naam zoek bestand shownames plekbestand plekbmp logassen printen calculus profielen "
    "bewaren_bestanden toondydx toenamendiagram shadowprices parameter bmp_output hellingsgetal startgetal "
    "invoertabel lantaarnpaal yis trace horztabel verttabel aanvullen delta krommen import som verschil "
    "schuifbalk tekenmode aantalpunten traceaan veeldecimalen dock Lijn yverplicht toename menu_lijn "
    "menu_kwadraat menu_toename menu_helling menu_gonio menu_groei menu_integreren menu_xy menu_taylor "
    "menu_dv menu_lindv menu_secdv menu_web menu_finance menu_discreet menu_complex menu_plus menu_lp "
    "dikteassen diktegrafiek eigenformules specialefuncties aantalpogingen tabellen_omzetten tabellen_fitten "
    "website stoppen toonzoek lijn_x1 lijn_y1 lijn_x2 lijn_y2 set_assen set_constant_groei set_toename_groei "
    "random_dv hindic left_to_right negative_right pre_formula_right";
// Order matters as much as content, since the tests compare these as sequences. Each unit stands
// before its _arab partner, which falls back on the unit when it is missing.
const char* const AxesKeys =
    "vbx1 vby1 vbx2 vby2 vbx3 vby3 vbx4 vby4 vbx5 vby5 from vbxe1 vbye1 vbxe2 vbye2 vbxe3 vbye3 vbxe4 "
    "vbye4 vbxe5 vbye5 vbx1_arab vby1_arab vbx2_arab vby2_arab vbx3_arab vby3_arab vbx4_arab vby4_arab "
    "vbx5_arab vby5_arab vbxe1_arab vbye1_arab vbxe2_arab vbye2_arab vbxe3_arab vbye3_arab vbxe4_arab "
    "vbye4_arab vbxe5_arab vbye5_arab to xaxis yaxis eenheidx eenheidy xaxis_arab yaxis_arab eenheidx_arab "
    "eenheidy_arab";

// Splits on any run of white space, so the line breaks in the lists above play no part.
std::vector<std::string> Words(const char* text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

TEST(SettingsProfile, DefaultsOfANewProfile)
{
    const auto p = tinstelobject::CreateDefaults();
    EXPECT_EQ(p->bestand, "begin.grf");
    EXPECT_EQ(p->lijn_x1, 2);
    EXPECT_EQ(p->lijn_x2, 2);
    EXPECT_EQ(p->lijn_y1, 3);
    EXPECT_EQ(p->lijn_y2, 3);
    EXPECT_FALSE(p->left_to_right);
    EXPECT_EQ(p->naam, "<Name>");
    EXPECT_EQ(p->zoek, "");
    EXPECT_EQ(p->website, graphing::PublisherWebsite);
    EXPECT_EQ(p->Lijn, 2);
    EXPECT_TRUE(p->logassen);
    EXPECT_EQ(p->aantalpogingen, 30);
    EXPECT_EQ(p->parameter, 1);
    EXPECT_FALSE(p->specialefuncties);
    EXPECT_FALSE(p->toonzoek);
    EXPECT_TRUE(p->menu_lp);
    EXPECT_EQ(p->startgetal, "y-intercept");
    EXPECT_EQ(p->hellingsgetal, "Slope");
    EXPECT_EQ(p->set_groei_van, "-0.5");
    EXPECT_EQ(p->set_constant_groei, 2.0);
    EXPECT_EQ(p->set_toename_groei, 1.2);
    EXPECT_EQ(p->vby3, "Distance");
    EXPECT_EQ(p->vbx4_arab, "Number");
    EXPECT_EQ(p->vby5_arab, "weight");
    // The constructor and CreateDefaults have to set the same values, since other tests here use a
    // plain tinstelobject as a new profile.
    EXPECT_EQ(*p, tinstelobject());
    // Two calls give the same object, not a fresh copy each time. The check after it relies on
    // currentProfile being null at this point.
    EXPECT_EQ(&graphing::ActiveProfile(), &graphing::ActiveProfile());
    EXPECT_EQ(graphing::ActiveProfile(), *p);  // no profile in force: the defaults
}

// Holds the table against the hand-kept lists and checks that each entry agrees with itself.
TEST(SettingsProfile, TheTableHoldsEveryKeyOnceInFileOrder)
{
    std::vector<std::string> general, axes;
    std::set<std::string> seen;
    for (const auto& k : graphing::ProfileKeys()) {
        (k.section == tprofilesection::C ? general : axes).push_back(std::string(k.key));
        // One set serves both sections, so a key name may not appear in CU_ and AXIS_ at once;
        // insert reports false for a name it already has.
        EXPECT_TRUE(seen.insert(std::string(k.key)).second) << k.key;
        // Compares addresses: the lookup has to return the entry in the table itself, not a copy
        // of it.
        EXPECT_EQ(graphing::FindProfileKey(k.key), &k);
        // The kind doubles as the index of the variant alternative. The enumerators of
        // tprofilekind and the alternatives of these three variants must stay in the same order,
        // or std::get would be asked for the wrong type.
        EXPECT_EQ(k.field.index(), size_t(k.kind)) << k.key;
        EXPECT_EQ(k.newDefault.index(), size_t(k.kind)) << k.key;
        EXPECT_EQ(k.missingDefault.index(), size_t(k.kind)) << k.key;
    }
    std::vector<std::string> expected = Words(GeneralKeys);
    // The key is written to the file as a fixed note, so the table has 84 general keys where a
    // saved CU_ section has 85.
    expected.erase(std::find(expected.begin(), expected.end(), "set_assen"));  // no field
    EXPECT_EQ(general, expected);
    EXPECT_EQ(axes, Words(AxesKeys));
    // The lookup ignores case and gives back the table's own spelling, which is the one a save
    // writes.
    EXPECT_EQ(graphing::FindProfileKey("SHOWNAMES")->key, "shownames");
    EXPECT_EQ(graphing::FindProfileKey("set_assen"), nullptr);
}

// Changes the copy by assignment, by appending and through a number, then looks at the source for
// each.
TEST(SettingsProfile, ACopyIsIndependent)
{
    tinstelobject source;
    source.naam = "Class 3";
    source.menu_xy = false;
    auto copy = tinstelobject::CreateCopy(source);
    EXPECT_EQ(*copy, source);
    copy->naam = "Class 4";
    copy->vbx2 += " (s)";
    copy->set_constant_groei = 7;
    EXPECT_EQ(source.naam, "Class 3");
    EXPECT_EQ(source.vbx2, "Time");
    EXPECT_EQ(source.set_constant_groei, 2.0);
}

// Keys missing from a file have defaults of their own: zoek gives "Formula.SRC" here but "" in a
// new profile, and vbx4_arab gives "number" instead of "Number".
TEST(SettingsProfile, MissingKeysGiveTheirMissingDefaults)
{
    const ini::IniFile f = ini::IniFile::FromText(
        "[CU_0]\nbestand=sets.grf\n[AXIS_0]\neenheidx=m\neenheidy=s\neenheidy_arab=\n");
    const auto p = tinstelobject::CreateFromIni(f, 0);
    EXPECT_EQ(p->bestand, "sets.grf");
    EXPECT_EQ(p->naam, "");
    EXPECT_EQ(p->zoek, "Formula.SRC");
    EXPECT_EQ(p->vbx4_arab, "number");
    EXPECT_EQ(p->vby4_arab, "costs");
    EXPECT_EQ(p->eenheidx_arab, "m");  // the unit just read
    // If an empty value counted as missing, this would be "s", the unit read from eenheidy.
    EXPECT_EQ(p->eenheidy_arab, "");   // present, though empty
    EXPECT_EQ(p->lijn_x2, 2);
    EXPECT_FALSE(p->left_to_right);
    EXPECT_EQ(p->website, graphing::PublisherWebsite);

    // A profile whose sections are not there at all is read wholly from missing defaults.
    const auto q = tinstelobject::CreateFromIni(f, 1);
    tinstelobject expected;
    // Builds the expected profile from the table field by field, so it follows the table when a
    // missing default changes.
    for (const auto& k : graphing::ProfileKeys()) {
        std::visit([&](auto member) {
            using T = std::remove_cvref_t<decltype(expected.*member)>;
            // The table holds text defaults as string_view while the field is a std::string, so
            // text needs a conversion; the other kinds have the same type in both places.
            if constexpr (std::is_same_v<T, std::string>)
                expected.*member = std::string(std::get<std::string_view>(k.missingDefault));
            else
                expected.*member = std::get<T>(k.missingDefault);
        }, k.field);
    }
    EXPECT_EQ(*q, expected);
}

// Takes the loose spellings a file may hold: section and key names in any case, blanks around a
// number, and a comma or a point in a real.
TEST(SettingsProfile, ValuesAsTheFileWritesThem)
{
    const ini::IniFile f = ini::IniFile::FromText(
        "[cu_2]\nShownames=0\nlogassen=2\nprinten=-1\ncalculus=yes\nmenu_web=\nyis=1\nLIJN=abc\n"
        "aantalpogingen= 12 \nset_constant_groei=2,5\nset_toename_groei=1.05\nnaam=Class 2\n"
        "[Axis_2]\nvbx1=t\nto=10\n");
    const auto p = tinstelobject::CreateFromIni(f, 2);
    EXPECT_FALSE(p->shownames);
    // Any whole number but 0 counts as true, as the 2 here and the -1 of printen show.
    EXPECT_TRUE(p->logassen);
    EXPECT_TRUE(p->printen);
    EXPECT_TRUE(p->calculus);   // not a whole number: the default
    // An empty value is no whole number either and gives the default, unlike an empty text value,
    // which stays empty.
    EXPECT_TRUE(p->menu_web);
    EXPECT_EQ(p->yis, 1);
    EXPECT_EQ(p->Lijn, 2);      // not a whole number: the default
    EXPECT_EQ(p->aantalpogingen, 12);
    // Both 2,5 and 1.05 are read in one pass, so the separator in force does not decide which form
    // is accepted.
    EXPECT_EQ(p->set_constant_groei, 2.5);
    EXPECT_EQ(p->set_toename_groei, 1.05);
    EXPECT_EQ(p->naam, "Class 2");
    EXPECT_EQ(p->vbx1, "t");
    EXPECT_EQ(p->to, "10");
}

// Changes fields of several types away from their defaults, so a field that is not written or not
// read makes the comparison at the end fail.
TEST(SettingsProfile, WrittenInFileOrderAndReadBack)
{
    tinstelobject p;
    p.naam = "Class 3";
    p.left_to_right = true;
    p.menu_complex = false;
    p.dikteassen = 4;
    p.set_toename_groei = 1.25;
    p.vbx5_arab = "years";
    p.eenheidx_arab = "cm";
    ini::IniFile f = ini::IniFile::FromText("[ALGEMEEN]\naantal=1\n; kept\n");
    p.SaveToIni(f, 0);
    // The note's key is in this list although no field belongs to it; its further lines are not
    // taken for keys.
    EXPECT_EQ(f.ReadSection("CU_0"), Words(GeneralKeys));
    EXPECT_EQ(f.ReadSection("AXIS_0"), Words(AxesKeys));
    EXPECT_EQ(f.ReadString("CU_0", "left_to_right", ""), "1");
    EXPECT_EQ(f.ReadString("CU_0", "menu_complex", ""), "0");
    EXPECT_EQ(f.ReadString("CU_0", "set_toename_groei", ""), "1.25");

    // The note runs over three lines; the file read again gives the same profile, and saving
    // again over it changes nothing.
    const std::string text = f.Text();
    EXPECT_NE(text.find("set_assen=Here you can change the names of the labels.\r\nUnits are optional."),
              std::string::npos);
    EXPECT_NE(text.find("; kept"), std::string::npos);
    const ini::IniFile reread = ini::IniFile::FromText(text);
    EXPECT_EQ(*tinstelobject::CreateFromIni(reread, 0), p);
    // Saves over an ini parsed from text, then below over the one built up in memory. Both must
    // replace values in place: a note whose old lines were left behind would grow with each save.
    ini::IniFile again = reread;
    p.SaveToIni(again, 0);
    EXPECT_EQ(again.Text(), text);
    p.SaveToIni(f, 0);
    EXPECT_EQ(f.Text(), text);
}

// Into a file that holds the axes section already, before another section: the general
// section is made at the end with every general key in order, the axes keys follow the one
// already there, and nothing else moves.
TEST(SettingsProfile, WrittenAroundSectionsTheFileHoldsAlready)
{
    ini::IniFile f = ini::IniFile::FromText("[ALGEMEEN]\r\naantal=1\r\n[AXIS_0]\r\nold=1\r\n[other]\r\nq=2\r\n");
    tinstelobject().SaveToIni(f, 0);
    EXPECT_EQ(f.ReadSections(), (std::vector<std::string>{"ALGEMEEN", "AXIS_0", "other", "CU_0"}));
    // The new keys go behind the one the section had, so "old" comes first in the expected order.
    std::vector<std::string> axes = Words(AxesKeys);
    axes.insert(axes.begin(), "old");
    EXPECT_EQ(f.ReadSection("AXIS_0"), axes);
    EXPECT_EQ(f.ReadSection("CU_0"), Words(GeneralKeys));
    EXPECT_EQ(f.ReadSection("other"), std::vector<std::string>{"q"});
    const std::string text = f.Text();
    // The search at position 0 pins the start of the file: the first axes key comes right after
    // old=1.
    EXPECT_EQ(text.rfind("[ALGEMEEN]\r\naantal=1\r\n[AXIS_0]\r\nold=1\r\nvbx1=", 0), 0u);
    // Pins the other end: the last axes key still stands before [other], and CU_0 comes after
    // everything the file had.
    EXPECT_NE(text.find("eenheidy_arab=\r\n[other]\r\nq=2\r\n[CU_0]\r\n"), std::string::npos);
}

TEST(SettingsProfile, RealsWrittenWithACommaReadWithAPoint)
{
    // Kept to be put back on the last line. The checks between are EXPECT, which carry on after a
    // failure, so that line is still reached.
    const char saved = rtl::DecimalSeparator();
    rtl::SetDecimalSeparator(',');
    tinstelobject p;
    p.set_constant_groei = 3.75;
    ini::IniFile f;
    p.SaveToIni(f, 0);
    EXPECT_EQ(f.ReadString("CU_0", "set_constant_groei", ""), "3,75");
    rtl::SetDecimalSeparator('.');
    // Goes through the text, not the ini object, so the value is parsed from "3,75" with the point
    // in force.
    EXPECT_EQ(tinstelobject::CreateFromIni(ini::IniFile::FromText(f.Text()), 0)->set_constant_groei, 3.75);
    rtl::SetDecimalSeparator(saved);
}

}  // namespace settingsprofile_test
