// The Classic settings profile: Tabulon's key table without the keys of modules the edition has
// not, other defaults for a few keys, and a settings file that either edition reads and saves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "classic/app/edition.h"
#include "stats/app/edition.h"
#include "stats/app/settings.h"

namespace {

namespace fs = std::filesystem;
using stats::tinstellijst;
using stats::tinstelobject;

ini::IniFile Ini(const std::string& text) { return ini::IniFile::FromText(text); }

// The switches a new Classic profile has off, though a section without them reads them as on.
const char* const NewOff[] = {"selbol_screening", "selbol_trouw",     "selbol_conf",     "selbol_showanova",
                              "selbol_beta",      "selbol_call",      "selbol_verticaal", "selbol_alternativ",
                              "selbol_markov",    "selbol_economie",  "selbol_monopoly", "selbol_sampling2",
                              "selbol_discreet",  "selbol_bayes"};

bool Switch(const tinstelobject& p, const char* key) {
    const stats::ProfileKey* k = stats::FindProfileKey(key);
    EXPECT_NE(k, nullptr) << key;
    return p.*std::get<bool tinstelobject::*>(k->field);
}

class ClassicProfile : public ::testing::Test {
protected:
    void SetUp() override {
        stats::SetEdition(classic::ClassicEdition());
        dir_ = fs::temp_directory_path() / ("classic_profile_" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        stats::SetEdition(stats::tedition());
        fs::remove_all(dir_);
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(ClassicProfile, AnEmptySectionReadsTheSwitchesOnAndANewProfileHasThemOff) {
    auto list = std::make_unique<tinstellijst>();
    list->ReadFromIni(Ini("[ALGEMEEN]\r\naantal=1\r\n[Tabulon_0]\r\n"));
    ASSERT_EQ(list->Count(), 1);
    const tinstelobject& read = list->Items(0);
    for (const char* key : NewOff) EXPECT_TRUE(Switch(read, key)) << key;
    EXPECT_FALSE(read.selbol_samplingtesten);
    EXPECT_FALSE(read.selbol_fat_lines);
    EXPECT_EQ(read.selbol_geheugen, 20);

    // No file at all, or one without a count: one new profile.
    for (auto& fresh : {stats::LoadSettingsFile(File("missing.ini")), [] {
             auto l = std::make_unique<tinstellijst>();
             l->ReadFromIni(Ini("[ALGEMEEN]\r\nwachtwoord=\r\n"));
             return l;
         }()}) {
        ASSERT_EQ(fresh->Count(), 1);
        const tinstelobject& p = fresh->Items(0);
        for (const char* key : NewOff) EXPECT_FALSE(Switch(p, key)) << key;
        EXPECT_FALSE(p.selbol_samplingtesten);
        EXPECT_FALSE(p.selbol_fat_lines);
        EXPECT_EQ(p.selbol_geheugen, 20);
        EXPECT_TRUE(p.selbol_statistiek);  // Tabulon's default where the edition keeps it
        EXPECT_EQ(*tinstelobject::CreateDefault(), p);
    }
}

TEST_F(ClassicProfile, TheSimulatedTestSwitchReadsOffAndSmokingFollowsDiceInOlderFiles) {
    auto p = tinstelobject::CreateFromIni(Ini("[Tabulon_0]\r\nselbol_sim_hypothese=1\r\nselbol_dobbel=0\r\n"), 0);
    EXPECT_FALSE(p->selbol_sim_hypothese);
    EXPECT_FALSE(p->selbol_roken);
    p = tinstelobject::CreateFromIni(Ini("[Tabulon_0]\r\nselbol_dobbel=0\r\nselbol_roken=1\r\n"), 0);
    EXPECT_TRUE(p->selbol_roken);
}

TEST_F(ClassicProfile, TheAbsentKeysAreNotWrittenAndTabulonsLinesSurviveAClassicSave) {
    ini::IniFile out;
    tinstelobject::CreateDefault()->SaveToIni(out, 0);
    for (const std::string& key : classic::ClassicEdition().absentprofilekeys)
        EXPECT_FALSE(out.ValueExists("Tabulon_0", key)) << key;
    EXPECT_TRUE(out.ValueExists("Tabulon_0", "selbol_roken"));
    EXPECT_TRUE(out.ValueExists("Tabulon_0", "selbol_screening"));

    // Tabulon writes a file with the dancing samples off ...
    const std::string file = File("shared.ini");
    stats::SetEdition(stats::tedition());
    {
        auto list = tinstellijst::Create();
        list->Items(0).selbol_dancing = false;
        list->Items(0).selbol_geheugen = 33;
        stats::SaveSettingsFile(*list, file);
    }
    // ... the Classic edition reads it, changes a key of its own and saves into it ...
    stats::SetEdition(classic::ClassicEdition());
    {
        auto list = stats::LoadSettingsFile(file);
        EXPECT_EQ(list->Items(0).selbol_geheugen, 33);
        list->Items(0).selbol_geheugen = 44;
        list->Items(0).selbol_markov = false;
        stats::SaveSettingsFile(*list, file);
    }
    // ... and Tabulon reads its own key unchanged and the Classic edition's changes.
    stats::SetEdition(stats::tedition());
    auto back = stats::LoadSettingsFile(file);
    EXPECT_FALSE(back->Items(0).selbol_dancing);
    EXPECT_EQ(back->Items(0).selbol_geheugen, 44);
    EXPECT_FALSE(back->Items(0).selbol_markov);
    EXPECT_TRUE(ini::IniFile(file).ValueExists("Tabulon_0", "selbol_dancing"));
}

TEST_F(ClassicProfile, TabulonsDefaultsStandWithoutTheEdition) {
    stats::SetEdition(stats::tedition());
    auto fresh = tinstelobject::CreateDefault();
    for (const char* key : NewOff) EXPECT_TRUE(Switch(*fresh, key)) << key;
    EXPECT_EQ(fresh->selbol_geheugen, 50);
    auto read = tinstelobject::CreateFromIni(Ini("[Tabulon_0]\r\n"), 0);
    EXPECT_TRUE(read->selbol_samplingtesten);
    EXPECT_TRUE(read->selbol_fat_lines);
    ini::IniFile out;
    fresh->SaveToIni(out, 0);
    EXPECT_TRUE(out.ValueExists("Tabulon_0", "bestandveelplot"));
}

}  // namespace
