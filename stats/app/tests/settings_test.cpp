/*
 * Checks how the settings profiles and the password travel between INI text, a file on disk and
 * the list in memory. Text enters through Ini or a temporary file, is read into tinstellijst or
 * tinstelobject, and is compared with literal values or with the key table from ProfileKeys. The
 * table drives the sweeping tests, so a key added there is covered by them without a new line
 * here. The decimal separator and CurrentProfile are shared by the whole process, so a test that
 * changes one has to put it back, by hand or through the fixture's TearDown.
 */
#include "stats/app/settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"

namespace {

namespace fs = std::filesystem;
using stats::ProfileKey;
using stats::ProfileKeyKind;
using stats::tinstellijst;
using stats::tinstelobject;

ini::IniFile Ini(const std::string& text) { return ini::IniFile::FromText(text); }

// Binary mode keeps the carriage returns that FileLayout searches for. A file that cannot be
// opened gives an empty string, so a later search for a line fails instead of this helper.
std::string ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The stream is a temporary, closed at the end of the statement, so the bytes are on disk before
// the caller goes on to load the file.
void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The old stored form of a password: every byte complemented.
std::string Complemented(const std::string& s) {
    std::string r = s;
    // Complementing twice gives the text back, so the tests use this helper in both directions.
    // 'W' is 87 and becomes 168, and 168 becomes 87 again.
    for (char& c : r) c = char(255 - static_cast<unsigned char>(c));
    return r;
}

// Gives each test its own folder, named after the process and the test, so that tests running side
// by side do not meet. The clean-up sits in TearDown because that also runs after a failed ASSERT
// has left the test early.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("settings_test_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        rtl::SetDecimalSeparator('.');
        // ActiveProfileAndNumberedNames points this at a local object that is gone by now; left
        // alone, the next user of the active profile would follow a dangling pointer.
        stats::CurrentProfile = nullptr;
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

// Every value a profile can hold, set away from both defaults, so that a key that is not
// written or read back shows.
std::unique_ptr<tinstelobject> EveryKeyChanged() {
    auto p = tinstelobject::CreateDefault();
    // Counts keys of all kinds, so each text and integer gets a value of its own and two swapped
    // keys show up: an integer in row 1 becomes 10, one in row 2 becomes 17.
    int i = 0;
    for (const ProfileKey& k : stats::ProfileKeys()) {
        ++i;
        // The field is a variant of member pointers. The generic lambda is compiled once for each
        // pointer type, and T is the type of the member it leads to.
        std::visit(
            [&](auto field) {
                using T = std::remove_reference_t<decltype(p.get()->*field)>;
                // The text holds an equals sign and the single byte E9, so a round trip works only
                // if the line is split at its first equals sign and the bytes pass through without
                // a change of encoding.
                if constexpr (std::is_same_v<T, std::string>)
                    p.get()->*field = "value " + std::to_string(i) + " of " + std::string(k.key) + " caf\xE9=x";
                else if constexpr (std::is_same_v<T, int32_t>)
                    p.get()->*field = 7 * i + 3;
                else if constexpr (std::is_same_v<T, bool>)
                    p.get()->*field = !std::get<bool>(k.newDefault);
                else
                    p.get()->*field = 2.5L;
            },
            k.field);
    }
    // A read gives false for this key whatever the file says, so true would make the saved and the
    // loaded profile differ.
    p->selbol_sim_hypothese = false;  // never kept on
    return p;
}

// ---------------------------------------------------------------- the key table

TEST(ProfileKeys, OneRowPerKeyWithUniqueNames) {
    auto keys = stats::ProfileKeys();
    EXPECT_EQ(keys.size(), 259u);  // the 258 keys with fields, and the smoking tile's own key
    std::set<std::string> lower;
    int counts[4] = {};
    for (const ProfileKey& k : keys) {
        // Names are compared in lower case because the lookup ignores case; two rows differing
        // only in case would hide one another.
        EXPECT_TRUE(lower.insert(rtl::LowerCase(k.key)).second) << k.key;
        // Both defaults must hold the same type, since the reading test takes the missing default
        // out with the type of the field.
        EXPECT_EQ(k.newDefault.index(), k.missingDefault.index()) << k.key;
        // The order of the ProfileKeyKind values has to follow the order of the alternatives in
        // the field variant; a kind inserted in only one of them breaks this line.
        EXPECT_EQ(k.field.index(), size_t(k.kind)) << k.key;
        ++counts[int(k.kind)];
    }
    EXPECT_EQ(counts[int(ProfileKeyKind::Text)], 20);
    EXPECT_EQ(counts[int(ProfileKeyKind::Integer)], 18);
    EXPECT_EQ(counts[int(ProfileKeyKind::Real)], 1);
    EXPECT_EQ(counts[int(ProfileKeyKind::Switch)], 220);
    EXPECT_EQ(stats::FindProfileKey("SELBOL_KWARTNED"), stats::FindProfileKey("selboL_kwartned"));
    ASSERT_NE(stats::FindProfileKey("anova kort SSR"), nullptr);
    EXPECT_EQ(stats::FindProfileKey("selbol_steekproef_omvang_populatie"), nullptr);  // read only
    EXPECT_EQ(stats::FindProfileKey("nothing"), nullptr);
}

TEST(ProfileKeys, NewDefaults) {
    tinstelobject p;
    // The plain constructor and CreateDefault must agree, because other tests use tinstelobject()
    // as the picture of a new profile.
    EXPECT_EQ(p, *tinstelobject::CreateDefault());
    EXPECT_EQ(p.set_naam, "<Name>");
    EXPECT_EQ(p.bestand, "Default.tbn");
    EXPECT_EQ(p.anova_kort_SSR, "SSBetween");
    EXPECT_EQ(p.binnen_groepen, "Within groups");
    EXPECT_EQ(p.algdecimaal, 12);
    EXPECT_EQ(p.clkleur, 255);
    EXPECT_EQ(p.geheime_kans, -1);
    EXPECT_EQ(p.selbol_foutbak, 1000);
    EXPECT_EQ(p.selbol_steekproef_foutenmarge, 2.0L);
    EXPECT_FALSE(p.selbol_kwartned);
    EXPECT_TRUE(p.selbol_toonperm);
    EXPECT_TRUE(p.selbol_toonvar);
    EXPECT_FALSE(p.selboL_sdn);
    EXPECT_FALSE(p.drie_d);
    EXPECT_FALSE(p.selbol_sim_hypothese);
    EXPECT_TRUE(p.selbol_printen);
    EXPECT_TRUE(p.selbol_dobbel);
    EXPECT_TRUE(p.selbol_roken);
}

// ---------------------------------------------------------------- reading

TEST(ProfileRead, NoProfileCountGivesOneNewProfile) {
    // A count of 0, an empty text and a text without the general section all lead to one new
    // profile. In the last text the count of 0 outweighs the section that is there, so its name is
    // not read.
    for (const char* text : {"[ALGEMEEN]\r\naantal=0\r\n", "", "[Other]\r\nx=1\r\n",
                             "[ALGEMEEN]\r\naantal=0\r\n[Tabulon_0]\r\nset_naam=ignored\r\n"}) {
        tinstellijst list;
        list.ReadFromIni(Ini(text));
        ASSERT_EQ(list.Count(), 1) << text;
        EXPECT_EQ(list.Items(0).set_naam, "<Name>");
        EXPECT_EQ(list.Items(0).bestand, "Default.tbn");
        EXPECT_EQ(list.Items(0), tinstelobject());
        EXPECT_FALSE(list.HasPassword());
    }
}

// A key absent from a profile's section does not get the value of a new profile. For
// selbol_foutbak a new profile has 1000 and a missing key gives 10000; selbol_kwartned is false in
// a new profile and true when missing. Merging the two sets of defaults would change what short
// files mean.
TEST(ProfileRead, MissingKeysGetTheirMissingDefaults) {
    auto p = tinstelobject::CreateFromIni(Ini("[Tabulon_0]\r\nset_naam=Class 3b\r\n"), 0);
    EXPECT_EQ(p->set_naam, "Class 3b");
    EXPECT_EQ(p->bestand, "");
    EXPECT_TRUE(p->selbol_kwartned);
    EXPECT_FALSE(p->selbol_toonperm);
    EXPECT_FALSE(p->selbol_toonvar);
    EXPECT_EQ(p->selbol_foutbak, 10000);
    // And every other key, as the table gives it.
    tinstelobject expected;
    for (const ProfileKey& k : stats::ProfileKeys()) {
        // The name is the one key present in the text, so it has no default to compare.
        if (k.key == "set_naam") continue;
        std::visit(
            [&](auto field) {
                using T = std::remove_reference_t<decltype(expected.*field)>;
                // The table keeps text defaults as string_view, hence the conversion; the other
                // kinds are stored in the type of the field.
                if constexpr (std::is_same_v<T, std::string>)
                    EXPECT_EQ(p.get()->*field, std::string(std::get<std::string_view>(k.missingDefault))) << k.key;
                else if constexpr (std::is_same_v<T, int32_t>)
                    EXPECT_EQ(p.get()->*field, std::get<int32_t>(k.missingDefault)) << k.key;
                else if constexpr (std::is_same_v<T, bool>)
                    EXPECT_EQ(p.get()->*field, std::get<bool>(k.missingDefault)) << k.key;
                else
                    EXPECT_EQ(p.get()->*field, std::get<rtl::extended>(k.missingDefault)) << k.key;
            },
            k.field);
    }
}

// The two switches have opposite missing defaults, which tells "unreadable gives the default"
// apart from "unreadable gives false": "yes" leaves kwartned true and an empty value leaves sdn
// false. Any whole number other than 0 is true, also 5, 2 and -1. Hexadecimal is read too, so $20
// gives 32 and 0x0 gives false, while "many" falls back to 50.
TEST(ProfileRead, ValueForms) {
    struct Case {
        const char* line;
        bool kwartned;  // missing default true
        bool sdn;       // missing default false
        int32_t geheugen;
    } cases[] = {
        {"selbol_kwartned=0\r\nselbol_sdn=1\r\nselbol_geheugen=70", false, true, 70},
        {"SELBOL_KWARTNED=5\r\nselboL_SDN=-1\r\nselbol_geheugen=$20", true, true, 32},
        {"selbol_kwartned=yes\r\nselbol_sdn=\r\nselbol_geheugen=many", true, false, 50},
        {"selbol_kwartned=0x0\r\nselbol_sdn=2\r\nselbol_geheugen=-3", false, true, -3},
    };
    for (const auto& c : cases) {
        // The section name is in lower case and there are no sections 0 to 3: the search ignores
        // case and needs only the section of the index asked for.
        auto p = tinstelobject::CreateFromIni(Ini(std::string("[tabulon_4]\r\n") + c.line + "\r\n"), 4);
        EXPECT_EQ(p->selbol_kwartned, c.kwartned) << c.line;
        EXPECT_EQ(p->selboL_sdn, c.sdn) << c.line;
        EXPECT_EQ(p->selbol_geheugen, c.geheugen) << c.line;
    }
}

TEST(ProfileRead, RealKeyAcceptsCommaAndPoint) {
    struct Case { const char* text; rtl::extended value; } cases[] = {
        {"2,5", 2.5L}, {"2.5", 2.5L}, {"7", 7.0L}, {"abc", 2.0L}, {"", 2.0L}};
    // Each text must give the same value under both separators, so a file saved on a desktop with
    // a comma opens on one with a point. Text that is no number, and empty text, give the missing
    // default 2.
    for (char separator : {'.', ','}) {
        rtl::SetDecimalSeparator(separator);
        for (const auto& c : cases) {
            auto p = tinstelobject::CreateFromIni(
                Ini(std::string("[Tabulon_0]\r\nselbol_steekproef_foutenmarge=") + c.text + "\r\n"), 0);
            EXPECT_EQ(p->selbol_steekproef_foutenmarge, c.value) << c.text << " with " << separator;
        }
        // With the key absent the caller's own default, 1.25, comes back.
        EXPECT_EQ(stats::ReadIniReal(Ini(""), "Tabulon_0", "selbol_steekproef_foutenmarge", 1.25L), 1.25L);
    }
    rtl::SetDecimalSeparator('.');
}

// The older key holds a position in a list of sizes, not a size: 0 stands for 500, 3 for 10000 and
// 9 for 1000000. A position outside the list, such as 12 or -1, gives 1000. The newer key holds
// the size itself and wins whichever of the two lines comes first.
TEST(ProfileRead, PopulationSizeOlderKey) {
    struct Case { const char* lines; int32_t size; } cases[] = {
        {"selbol_steekproef_omvang_populatie=3", 10000},
        {"selbol_steekproef_omvang_populatie=0", 500},
        {"selbol_steekproef_omvang_populatie=9", 1000000},
        {"selbol_steekproef_omvang_populatie=12", 1000},
        {"selbol_steekproef_omvang_populatie=-1", 1000},
        {"selbol_steekproef_omvang_populatie_nu=750", 750},
        // A saved newer size is never undone by the older key.
        {"selbol_steekproef_omvang_populatie_nu=750\r\nselbol_steekproef_omvang_populatie=3", 750},
        {"selbol_steekproef_omvang_populatie=3\r\nselbol_steekproef_omvang_populatie_nu=750", 750},
    };
    for (const auto& c : cases) {
        auto p = tinstelobject::CreateFromIni(Ini(std::string("[Tabulon_0]\r\n") + c.lines + "\r\n"), 0);
        EXPECT_EQ(p->selbol_steekproef_omvang_populatie_nu, c.size) << c.lines;
    }
}

// A missing smoking key takes over the value of the dice key, so a lone selbol_dobbel=0 turns both
// tiles off. Once selbol_roken is present the two are independent.
TEST(ProfileRead, DiceAndSmokingTiles) {
    struct Case { const char* lines; bool dice, smoking; } cases[] = {
        {"", true, true},
        {"selbol_dobbel=0", false, false},  // older files: one key for both
        {"selbol_dobbel=1", true, true},
        {"selbol_dobbel=1\r\nselbol_roken=0", true, false},
        {"selbol_dobbel=0\r\nselbol_roken=1", false, true},
    };
    for (const auto& c : cases) {
        auto p = tinstelobject::CreateFromIni(Ini(std::string("[Tabulon_0]\r\n") + c.lines + "\r\n"), 0);
        EXPECT_EQ(p->selbol_dobbel, c.dice) << c.lines;
        EXPECT_EQ(p->selbol_roken, c.smoking) << c.lines;
    }
}

TEST(ProfileRead, SimulationHypothesisIsAlwaysOff) {
    auto p = tinstelobject::CreateFromIni(Ini("[Tabulon_0]\r\nselbol_sim_hypothese=1\r\n"), 0);
    EXPECT_FALSE(p->selbol_sim_hypothese);
    ini::IniFile out;
    // The value is ignored on reading, yet a save still writes the key.
    tinstelobject on;
    on.selbol_sim_hypothese = true;
    on.SaveToIni(out, 0);
    EXPECT_TRUE(out.ValueExists("Tabulon_0", "selbol_sim_hypothese"));
}

// The count has three odd ranges: -1 gives an empty list, while text that is no number gives one
// new profile, as 0 does. A count of 2 leaves the third section unread. The count of 2000000000 is
// held to 2, the number of sections in that text, the general one included.
TEST(ProfileRead, ProfileCounts) {
    struct Case { const char* text; int count; } cases[] = {
        {"[ALGEMEEN]\r\naantal=-1\r\n", 0},
        {"[ALGEMEEN]\r\naantal=2\r\n[Tabulon_0]\r\nset_naam=a\r\n[Tabulon_1]\r\nset_naam=b\r\n"
         "[Tabulon_2]\r\nset_naam=c\r\n", 2},
        {"[ALGEMEEN]\r\naantal=abc\r\n", 1},
        // A damaged count cannot make more profiles than the file has sections.
        {"[ALGEMEEN]\r\naantal=2000000000\r\n[Tabulon_0]\r\nset_naam=a\r\n", 2},
    };
    for (const auto& c : cases) {
        tinstellijst list;
        list.ReadFromIni(Ini(c.text));
        EXPECT_EQ(list.Count(), c.count) << c.text;
    }
    tinstellijst list;
    // The sections stand in reverse order here: the number in the section name decides the place
    // in the list, not the position in the file.
    list.ReadFromIni(Ini("[ALGEMEEN]\r\naantal=2\r\n[Tabulon_1]\r\nset_naam=b\r\n[Tabulon_0]\r\nset_naam=a\r\n"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0).set_naam, "a");
    EXPECT_EQ(list.Items(1).set_naam, "b");
}

// ---------------------------------------------------------------- writing

TEST_F(SettingsFileTest, EveryKeySurvivesASaveAndARead) {
    tinstellijst list;
    list.Add(EveryKeyChanged());
    list.Add(tinstelobject::CreateDefault());
    list.Items(1).selbol_chikwadraat = false;
    // Six different numbers, so that a mix-up between any two of these fields is seen in the
    // comparison.
    list.Items(1).selbol_goedbak = 11;
    list.Items(1).selbol_foutbak = 12;
    list.Items(1).selbol_goednorm = 13;
    list.Items(1).selbol_foutnorm = 14;
    list.Items(1).selbol_goedprop = 15;
    list.Items(1).selbol_foutprop = 16;
    // The second round saves over the file of the first, now with a comma as separator, so the
    // line with the point has to be replaced.
    for (char separator : {'.', ','}) {
        rtl::SetDecimalSeparator(separator);
        stats::SaveSettingsFile(list, File("class.ini"));
        auto back = stats::LoadSettingsFile(File("class.ini"));
        ASSERT_EQ(back->Count(), 2);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(back->Items(i), list.Items(i)) << "profile " << i;
        // The same from the text held in memory.
        tinstellijst fromText;
        fromText.ReadFromIni(Ini(ReadFile(dir_ / "class.ini")));
        EXPECT_EQ(fromText.Items(0), list.Items(0));
    }
    // The loop ended with the comma, and a save writes reals with the current separator.
    EXPECT_NE(ReadFile(dir_ / "class.ini").find("selbol_steekproef_foutenmarge=2,5"), std::string::npos);
}

TEST_F(SettingsFileTest, FileLayout) {
    stats::SaveSettingsFile(*tinstellijst::Create(), File("new.ini"));
    std::string text = ReadFile(dir_ / "new.ini");
    // Spelling counts here although reading ignores case: selboL_sdn keeps its capital. The
    // password line is written even when there is no password, and a real without a fraction is
    // written as 2.
    for (const char* line : {"[ALGEMEEN]", "wachtwoord=\r\n", "aantal=1\r\n", "[Tabulon_0]", "set_naam=<Name>\r\n",
                             "bestand=Default.tbn\r\n", "selboL_sdn=0\r\n", "selboL_variantie=1\r\n",
                             "selboL_kwartned=0\r\n", "selboL_gem_sd=1\r\n", "binnen groepen=Within groups\r\n",
                             "selbol_steekproef_foutenmarge=2\r\n", "3d=0\r\n", "selbol_dobbel=1\r\n",
                             "selbol_roken=1\r\n", "geheime kans=-1\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The equals sign belongs to the search; without it the newer key, whose name begins with the
    // same text, would match.
    EXPECT_EQ(text.find("selbol_steekproef_omvang_populatie="), std::string::npos);
}

TEST_F(SettingsFileTest, SavingKeepsWhatItDoesNotWrite) {
    WriteFile(dir_ / "three.ini",
              "; the school's settings\r\n[ALGEMEEN]\r\naantal=3\r\n"
              "[Tabulon_0]\r\nset_naam=a\r\nselbol_steekproef_omvang_populatie=3\r\n"
              "[Tabulon_1]\r\nset_naam=b\r\n[Tabulon_2]\r\nset_naam=c\r\n[Other]\r\nkept=yes\r\n");
    auto list = stats::LoadSettingsFile(File("three.ini"));
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Items(0).selbol_steekproef_omvang_populatie_nu, 10000);
    // Removing a profile lowers the saved count to 2 but leaves its section in the file. The next
    // load stops at the count, so the leftover section is not read back.
    list->Delete(2);
    // The file will hold both keys for profile 0: the older one still says 3, meaning 10000, and
    // the newer one says 750.
    list->Items(0).selbol_steekproef_omvang_populatie_nu = 750;
    stats::SaveSettingsFile(*list, File("three.ini"));

    std::string text = ReadFile(dir_ / "three.ini");
    EXPECT_NE(text.find("[Tabulon_2]"), std::string::npos);
    EXPECT_NE(text.find("kept=yes"), std::string::npos);
    EXPECT_NE(text.find("; the school's settings"), std::string::npos);
    EXPECT_NE(text.find("selbol_steekproef_omvang_populatie=3"), std::string::npos);
    auto back = stats::LoadSettingsFile(File("three.ini"));
    ASSERT_EQ(back->Count(), 2);
    EXPECT_EQ(back->Items(0).selbol_steekproef_omvang_populatie_nu, 750);  // the older key stays beaten
    EXPECT_EQ(back->Items(1).set_naam, "b");
}

TEST_F(SettingsFileTest, MissingAndUnwritableFiles) {
    // A file that does not exist is no error: it gives the same single new profile as an empty
    // one. Saving into a folder that does not exist does throw, since a lost save must be noticed.
    auto list = stats::LoadSettingsFile(File("none.ini"));
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Items(0), tinstelobject());
    EXPECT_THROW(stats::SaveSettingsFile(*list, File("no/such/folder/x.ini")), stream::io_error);
}

// ---------------------------------------------------------------- password

TEST(SettingsPassword, CheckIsCaseSensitive) {
    tinstellijst list;
    EXPECT_FALSE(list.HasPassword());
    // Without a password CheckPassword accepts whatever is typed, so a caller that needs to know
    // whether there is one has to ask HasPassword.
    EXPECT_TRUE(list.CheckPassword("anything"));
    EXPECT_EQ(list.StoredPassword(), "");
    list.SetPassword("Geheim!");
    EXPECT_TRUE(list.HasPassword());
    struct Case { const char* typed; bool ok; } cases[] = {
        {"Geheim!", true}, {"geheim!", false}, {"GEHEIM!", false}, {"Geheim", false}, {"Geheim! ", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(list.CheckPassword(c.typed), c.ok) << c.typed;
    // An empty password removes the protection; it is not stored as a password of no characters.
    list.SetPassword("");
    EXPECT_FALSE(list.HasPassword());
    EXPECT_TRUE(list.CheckPassword("x"));
}

TEST(SettingsPassword, StoredFormIsASaltedHash) {
    tinstellijst a, b;
    a.SetPassword("leraar");
    b.SetPassword("leraar");
    std::string stored = a.StoredPassword();
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$100000$", 0), 0u) << stored;
    // The stored text is 118 characters: 21 for the name and the iteration count with their dollar
    // signs, 32 hex digits for a 16-byte salt, one dollar sign, and 64 hex digits for a 32-byte
    // key.
    EXPECT_EQ(stored.size(), std::string("pbkdf2-sha256$100000$").size() + 32 + 1 + 64);
    EXPECT_EQ(stored.find("leraar"), std::string::npos);
    EXPECT_NE(stored, b.StoredPassword());  // a new salt every time
    EXPECT_GE(a.PasswordVerifier().iterations, 100000u);

    tinstellijst c;
    // This list never sees the password itself. It checks from the stored text alone and hands
    // that text back unchanged, so loading and saving do not alter it.
    c.TakeStoredPassword(stored);
    EXPECT_EQ(c.StoredPassword(), stored);
    EXPECT_TRUE(c.CheckPassword("leraar"));
    EXPECT_FALSE(c.CheckPassword("Leraar"));
    tinstellijst copy(c);
    EXPECT_TRUE(copy.CheckPassword("leraar"));
}

// The arguments after the password are the salt, the number of iterations and the key length in
// bytes. SHA-256 yields 32 bytes at a time, so 64 bytes take two blocks, and 40 take one whole
// block and 8 bytes of the next. The password of 100 bytes exceeds the 64-byte block of HMAC and
// is hashed before use.
TEST(SettingsPassword, Pbkdf2KnownValues) {
    auto hex = [](const std::vector<uint8_t>& v) {
        std::string s;
        char buf[3];
        for (uint8_t b : v) {
            snprintf(buf, sizeof buf, "%02x", b);
            s += buf;
        }
        return s;
    };
    auto bytes = [](std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    EXPECT_EQ(hex(stats::Pbkdf2Sha256("passwd", bytes("salt"), 1, 64)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    EXPECT_EQ(hex(stats::Pbkdf2Sha256("password", bytes("salt"), 4096, 32)),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    // A password longer than the hash block, and a key of two blocks.
    EXPECT_EQ(hex(stats::Pbkdf2Sha256(std::string(100, 'a'), bytes("NaCl"), 3, 40)),
              "0da74f872cd42c82f948191902e3dc73934cbffa91ad4400a86d5adcfaf60757bc1a508a5b6e72e3");
}

TEST(SettingsPassword, ValuesThatAreNotTheFullHashAreTheOlderForm) {
    tinstellijst good;
    good.SetPassword("x");
    std::string stored = good.StoredPassword();
    // Each value breaks one rule of the form: a digit too few, a digit too many, zero iterations,
    // a count beyond 32 bits, and salt digits that are not hexadecimal. The first dollar sign is
    // at index 13, so the search from 14 finds the second one, and the text after it is the salt
    // and key.
    for (std::string damaged : {stored.substr(0, stored.size() - 1), stored + "0",
                                std::string("pbkdf2-sha256$0$") + stored.substr(stored.find('$', 14) + 1),
                                std::string("pbkdf2-sha256$99999999999$") + stored.substr(stored.find('$', 14) + 1),
                                std::string("pbkdf2-sha256$100000$") + std::string(32, 'g') + "$" + std::string(64, '0')}) {
        tinstellijst list;
        list.TakeStoredPassword(damaged);
        EXPECT_TRUE(list.HasPassword()) << damaged;
        // A value that fails the form is taken as a complemented password, so its complement is
        // what opens it. The list therefore stays locked; damage does not turn into "no password".
        EXPECT_TRUE(list.CheckPassword(Complemented(damaged))) << damaged;
        EXPECT_FALSE(list.CheckPassword("x")) << damaged;
        // Even then the text handed out for saving is in the hashed form.
        EXPECT_EQ(list.StoredPassword().rfind("pbkdf2-sha256$", 0), 0u);
    }
}

TEST_F(SettingsFileTest, OlderPasswordOpensAndIsReplacedAtTheNextSave) {
    const std::string old = Complemented("Wiskunde");
    WriteFile(dir_ / "old.ini", "[ALGEMEEN]\r\nwachtwoord=" + old + "\r\naantal=1\r\n[Tabulon_0]\r\nset_naam=a\r\n");
    auto list = stats::LoadSettingsFile(File("old.ini"));
    EXPECT_TRUE(list->HasPassword());
    EXPECT_TRUE(list->CheckPassword("Wiskunde"));
    EXPECT_FALSE(list->CheckPassword("wiskunde"));
    // The stored bytes themselves must not work as a password, or reading the file would be enough
    // to get in.
    EXPECT_FALSE(list->CheckPassword(old));

    stats::SaveSettingsFile(*list, File("old.ini"));
    std::string text = ReadFile(dir_ / "old.ini");
    EXPECT_EQ(text.find(old), std::string::npos);
    EXPECT_NE(text.find("wachtwoord=pbkdf2-sha256$"), std::string::npos);
    auto back = stats::LoadSettingsFile(File("old.ini"));
    EXPECT_TRUE(back->CheckPassword("Wiskunde"));
    // The hash made for the save is kept in the list. A fresh salt at each call would make the two
    // texts differ.
    EXPECT_EQ(back->StoredPassword(), list->StoredPassword());
}

// ---------------------------------------------------------------- list and process-wide state

TEST(ProfileList, OwnsAndCopiesItsProfiles) {
    tinstellijst list;
    // Add returns a reference to the profile now owned by the list, so it can be filled in place.
    // The insertion at 0 then moves "a" to index 1.
    list.Add(tinstelobject::CreateDefault()).set_naam = "a";
    list.Insert(0, tinstelobject::CreateDefault());
    list.Items(0).set_naam = "first";
    tinstellijst copy(list);
    copy.Items(1).set_naam = "changed";
    EXPECT_EQ(list.Items(1).set_naam, "a");
    EXPECT_EQ(list.IndexOf(&list.Items(1)), 1);
    // The copy has profiles of its own, so the address of one of them is not found in the first
    // list.
    EXPECT_EQ(list.IndexOf(&copy.Items(1)), -1);
    list.Delete(0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0).set_naam, "a");
    EXPECT_THROW(list.Delete(5), std::out_of_range);
    EXPECT_THROW(list.Items(3), std::out_of_range);
}

TEST_F(SettingsFileTest, ActiveProfileAndNumberedNames) {
    // No profile is current yet, and ActiveProfile still returns one that can be read.
    EXPECT_FALSE(stats::ActiveProfile().selboL_sdn);
    tinstelobject mine;
    mine.selboL_sdn = true;
    mine.set_plekbestanden = dir_.string() + "/";
    stats::CurrentProfile = &mine;
    EXPECT_TRUE(stats::ActiveProfile().selboL_sdn);
    WriteFile(dir_ / "results0001.tbn", "x");
    WriteFile(dir_ / "results0002.tbn", "x");
    // Numbers 1 and 2 are taken, so the name gets 0003, in the files folder of the active profile.
    EXPECT_EQ(stats::ZeroPaddedName("results"), dir_.string() + "/results0003.tbn");
}

}  // namespace
