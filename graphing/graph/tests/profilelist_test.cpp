// Curvello's profile list and settings file: profile counts, the password in both forms, writes
// that keep what they do not write, reals across decimal separators, downloads, and the data
// folder and line points the profile in force gives.
#include "graphing/graph/profilelist.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphing/graph/programvalues.h"
#include "platform/rtl/rtl.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/httpserver.h"
#include "testsupport/scratchmount.h"
#include "testsupport/userhome.h"

namespace profilelist_test {

using namespace graphing;
namespace fs = std::filesystem;

// Takes each byte from 255, the form in which the older wachtwoord key holds a password: 'W' (87)
// becomes 168. Applying it twice gives the text back.
std::string Inverted(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        c = char(255 - static_cast<unsigned char>(c));
    return out;
}

// Gives each test its own empty folder and takes away afterwards what a test leaves in the globals
// the data folder is worked out from. Tests that touch currentProfile or startFolder belong on
// this fixture, or the next test starts with their values.
class ProfileListFile : public ::testing::Test {
protected:
    // The process id keeps test programs that run side by side apart. Tests within one process
    // share the name, so TearDown has to remove the folder before the next SetUp.
    fs::path dir_ = fs::temp_directory_path() / ("profiles-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir_); }
    void TearDown() override
    {
        std::error_code ec;
        // Undoes the read-only mode set by the failed-write test. Tests that made no curvello.ini
        // get an error here, which goes into ec instead of being thrown.
        fs::permissions(File("curvello.ini"), fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
        // Tests point this at a profile on their own stack, which is gone once the test body
        // returns.
        currentProfile = nullptr;
        startFolder.clear();
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    // Binary mode keeps \r\n and bytes above 127 as given. The temporary stream closes at the end
    // of the statement, so the text is in the file before the next call opens it.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name), std::ios::binary) << text; }
    // A file that cannot be opened reads as an empty string, so a check that some text is absent
    // also passes when there is no file.
    std::string Read(const std::string& name) const
    {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST(ProfileList, ProfileCounts)
{
    // The count from the file is kept between 1 and the number of sections, with the lower bound
    // the stronger: the empty text has no section and still gives one profile. The last text asks
    // for 99999999 but has two sections, ALGEMEEN and CU_0, so it gives 2.
    struct tcase {
        const char* text;
        int count;
    } cases[] = {
        {"", 1},
        {"[ALGEMEEN]\r\naantal=0\r\n", 1},
        {"[ALGEMEEN]\r\naantal=-3\r\n", 1},
        {"[ALGEMEEN]\r\naantal=two\r\n", 1},
        {"[ALGEMEEN]\r\naantal=2\r\n[CU_0]\r\nnaam=Class 3\r\n[AXIS_0]\r\nvbx1=q\r\n", 2},
        {"[ALGEMEEN]\r\naantal=99999999\r\n[CU_0]\r\nnaam=a\r\n", 2},  // no more profiles than sections
    };
    for (const tcase& c : cases) {
        const auto list = tinstellijst::CreateFromText(c.text);
        EXPECT_EQ(list->Count(), c.count) << c.text;
        EXPECT_FALSE(list->HasPassword());
    }
    // Picks the "Class 3" text by its place in the table; a case put in before it shifts this
    // index.
    const auto two = tinstellijst::CreateFromText(cases[4].text);
    EXPECT_EQ(two->Items(0).naam, "Class 3");
    EXPECT_EQ(two->Items(0).vbx1, "q");
    EXPECT_EQ(two->Items(1).naam, "");  // missing keys: the missing defaults
    EXPECT_EQ(two->Items(1).zoek, "Formula.SRC");
    EXPECT_EQ(two->Items(1).vbx4_arab, "number");
    EXPECT_EQ(two->Items(1).lijn_y1, 3);
    // A list made without a file starts from the defaults for a new profile, where naam is
    // "<Name>". The same key missing from a file gives "".
    const auto fresh = tinstellijst::Create();
    ASSERT_EQ(fresh->Count(), 1);
    EXPECT_EQ(fresh->Items(0).naam, "<Name>");
}

// Follows a password through one load and save: read in the inverted form, checked in memory,
// written as a verifier under wachtwoord_hash, and read again from there.
TEST_F(ProfileListFile, OlderPasswordIsHashedAndSavedAsTheVerifier)
{
    Write("curvello.ini", "[ALGEMEEN]\r\nwachtwoord=" + Inverted("Wiskunde") + "\r\naantal=1\r\n[CU_0]\r\nnaam=a\r\n");
    auto list = tinstellijst::CreateFromFile(File("curvello.ini"));
    EXPECT_TRUE(list->HasPassword());
    EXPECT_TRUE(list->CheckPassword("Wiskunde"));
    EXPECT_FALSE(list->CheckPassword("wiskunde"));
    // The stored bytes are not themselves a password; accepting them would let in whoever copies
    // the value out of the file.
    EXPECT_FALSE(list->CheckPassword(Inverted("Wiskunde")));

    std::string error;
    ASSERT_TRUE(list->SaveToIni(File("curvello.ini"), error)) << error;
    const ini::IniFile saved(File("curvello.ini"));
    // The fallback "x" tells the two cases apart: an emptied key reads as "", a key that is not
    // there would read as "x".
    EXPECT_EQ(saved.ReadString("ALGEMEEN", "wachtwoord", "x"), "");
    const std::string verifier = saved.ReadString("ALGEMEEN", "wachtwoord_hash", "");
    // rfind with position 0 looks at the start of the string alone, so this is a test for the
    // prefix.
    EXPECT_EQ(verifier.rfind("pbkdf2-sha256$", 0), 0u) << verifier;
    // Searches the whole file, so the inverted password may not survive on any other line either.
    EXPECT_EQ(Read("curvello.ini").find(Inverted("Wiskunde")), std::string::npos);
    const auto back = tinstellijst::CreateFromFile(File("curvello.ini"));
    EXPECT_TRUE(back->CheckPassword("Wiskunde"));
    EXPECT_FALSE(back->CheckPassword("x"));
    // Loading and copying carry the verifier over unchanged, character for character.
    EXPECT_EQ(back->PasswordVerifier(), list->PasswordVerifier());
    EXPECT_EQ(back->CreateCopy()->PasswordVerifier(), list->PasswordVerifier());

    // The verifier wins over an older value beside it; removing the password empties both.
    Write("both.ini", "[ALGEMEEN]\r\nwachtwoord=" + Inverted("old") + "\r\nwachtwoord_hash=" + verifier + "\r\n");
    // "Wiskunde" can pass through the verifier alone, since the older value beside it stands for
    // "old".
    EXPECT_TRUE(tinstellijst::CreateFromFile(File("both.ini"))->CheckPassword("Wiskunde"));
    // A save keeps lines it does not write, so clearing the password has to write the empty value
    // out; a verifier left in the file would bring the password back on the next load.
    back->SetPassword("");
    ASSERT_TRUE(back->SaveToIni(File("curvello.ini"), error));
    EXPECT_FALSE(tinstellijst::CreateFromFile(File("curvello.ini"))->HasPassword());
}

// Saving a shorter list lowers aantal and leaves the sections of the dropped profile in the file,
// where they no longer count as a profile.
TEST_F(ProfileListFile, SavingFewerProfilesKeepsTheOtherLines)
{
    // Create starts with one profile, so two calls of Add make three, with indexes 0 to 2.
    auto three = tinstellijst::Create();
    three->Add(tinstelobject::CreateDefaults());
    three->Add(tinstelobject::CreateDefaults());
    three->Items(2).naam = "third";
    std::string error;
    ASSERT_TRUE(three->SaveToIni(File("curvello.ini"), error));
    // A line of the user's own stays where it is.
    std::string text = Read("curvello.ini");
    // Goes in straight before [CU_1], which makes it the last line of section AXIS_0. The later
    // search for both together fails if the save moves the line or writes something between them.
    text.insert(text.find("[CU_1]"), "; kept\r\n");
    Write("curvello.ini", text);

    auto two = tinstellijst::CreateFromFile(File("curvello.ini"));
    two->Delete(2);
    two->Items(1).naam = "second";
    two->Items(0).set_toename_groei = 1.5;
    ASSERT_TRUE(two->SaveToIni(File("curvello.ini"), error));
    const ini::IniFile saved(File("curvello.ini"));
    EXPECT_TRUE(saved.SectionExists("CU_2"));
    EXPECT_TRUE(saved.SectionExists("AXIS_2"));
    EXPECT_EQ(saved.ReadInteger("ALGEMEEN", "aantal", 0), 2);
    EXPECT_NE(Read("curvello.ini").find("; kept\r\n[CU_1]"), std::string::npos);
    // One profile's two sections hold the 85 and 50 keys, the axis-names note over three lines.
    EXPECT_EQ(saved.ReadSection("CU_0").size(), 85u);
    // Neither the "; kept" line, which stands in this section, nor the further lines of the note
    // in CU_0 count as keys.
    EXPECT_EQ(saved.ReadSection("AXIS_0").size(), 50u);
    EXPECT_NE(Read("curvello.ini").find("set_assen=Here you can change the names of the labels.\r\nUnits are optional."),
              std::string::npos);

    const auto back = tinstellijst::CreateFromFile(File("curvello.ini"));
    ASSERT_EQ(back->Count(), 2);
    EXPECT_EQ(back->Items(1).naam, "second");
    EXPECT_EQ(back->Items(0).set_toename_groei, 1.5);
    // Compares every field that operator== covers, beyond the two changed above.
    EXPECT_EQ(back->Items(0), two->Items(0));
}

TEST_F(ProfileListFile, RealsWrittenWithACommaReadOnAPointSystem)
{
    auto list = tinstellijst::Create();
    list->Items(0).set_constant_groei = 2.75;
    std::string error;
    rtl::SetDecimalSeparator(',');
    const bool written = list->SaveToIni(File("curvello.ini"), error);
    // The separator is shared by later tests too. It goes back before the ASSERT, which leaves the
    // test at once on failure and would otherwise leave the comma in force.
    rtl::SetDecimalSeparator('.');
    ASSERT_TRUE(written) << error;
    EXPECT_NE(Read("curvello.ini").find("set_constant_groei=2,75"), std::string::npos);
    // The file still says 2,75 while the separator is now a point, so reading has to take the
    // comma whatever separator is set.
    EXPECT_EQ(tinstellijst::CreateFromFile(File("curvello.ini"))->Items(0).set_constant_groei, 2.75);
}

// A real beyond the range of the field reads as its missing default, so the profile written
// again reads back the same (it was written "INF", then read as the default).
TEST(ProfileList, RealsBeyondTheFieldsRangeReadAsTheMissingDefault)
{
    // A double ends near 1.8E308, so the three values are too large in size: one positive, one
    // negative and one with a decimal comma. The 1E300 beside them still fits and has to come
    // through unchanged.
    for (const char* value : {"1E666", "-86E400", "1,5E999"}) {
        const auto list = tinstellijst::CreateFromText(std::string("[ALGEMEEN]\naantal=1\n[CU_0]\nset_toename_groei=") +
                                                       value + "\nset_constant_groei=1E300\n");
        ASSERT_EQ(list->Count(), 1);
        EXPECT_EQ(list->Items(0).set_toename_groei, 1.2) << value;
        EXPECT_EQ(list->Items(0).set_constant_groei, 1E300) << value;
        // Writes what was read into an empty ini and reads it again; a field holding infinity
        // would not come back equal.
        ini::IniFile first;
        list->Items(0).SaveToIni(first, 0);
        EXPECT_EQ(*tinstelobject::CreateFromIni(first, 0), list->Items(0)) << value;
    }
}

TEST_F(ProfileListFile, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    Write("curvello.ini", "[ALGEMEEN]\r\naantal=1\r\n");
    fs::permissions(File("curvello.ini"), fs::perms::owner_read);
    std::string error;
    EXPECT_FALSE(tinstellijst::Create()->SaveToIni(File("curvello.ini"), error));
    EXPECT_FALSE(error.empty());
    // The old text is still complete, so a refused save has not emptied the file first.
    EXPECT_EQ(Read("curvello.ini"), "[ALGEMEEN]\r\naantal=1\r\n");

    // Settings that came from a web address are not written to a path made of it.
    error.clear();
    EXPECT_FALSE(tinstellijst::Create()->SaveToIni("https://school.example/curvello.ini", error));
    EXPECT_FALSE(error.empty());
    // "https:" is the first folder that would appear in the current folder if the address were
    // used as a relative path.
    EXPECT_FALSE(fs::exists("https:"));
}

TEST_F(ProfileListFile, FromAnAddress)
{
    Write("web.ini", "[ALGEMEEN]\naantal=1\n[CU_0]\nnaam=Web\n[AXIS_0]\nvby1=h\n");
    testsupport::HttpServer server(dir_.string());
    const auto web = tinstellijst::CreateFromURL(server.Url("/files/web.ini"));
    ASSERT_EQ(web->Count(), 1);
    EXPECT_EQ(web->Items(0).naam, "Web");
    EXPECT_EQ(web->Items(0).vby1, "h");
    // A failed download gives a list of no profiles, while even an empty text gives one, so a
    // caller can tell the two apart by Count.
    EXPECT_EQ(tinstellijst::CreateFromURL(server.Url("/status/404"))->Count(), 0);
}

// Goes through the sources of the data folder from weakest to strongest: the program's own folder,
// then startFolder, then plekbestand of the profile in force.
TEST_F(ProfileListFile, DataFolderAndLinePoints)
{
    const std::string program = File("bin/curvello");
    fs::create_directories(dir_ / "bin");
    tinstelobject profile;
    currentProfile = &profile;

    InitDataFolder(program);
    EXPECT_EQ(dataFolder, File("bin") + "/");
    // Each point pairs two fields of the same letter: the first holds lijn_x1 and lijn_x2, the
    // second lijn_y1 and lijn_y2. With lijn_x1 = 1 and lijn_x2 = 5 the first becomes {1, 5} below.
    EXPECT_EQ(lineStartPoint1, (tlinepoint{2, 2}));
    EXPECT_EQ(lineStartPoint2, (tlinepoint{3, 3}));

    startFolder = File("lessons");
    InitDataFolder(program);
    EXPECT_EQ(dataFolder, File("lessons"));

    profile.plekbestand = "work/mine";
    profile.lijn_x1 = 1;
    profile.lijn_x2 = 5;
    InitDataFolder(program);
    // A relative plekbestand is taken from the program's folder, and it wins although startFolder
    // is still set.
    EXPECT_EQ(dataFolder, File("bin/work/mine"));
    // After the call the program's folder is also the current folder of the whole process.
    EXPECT_EQ(fs::current_path(), fs::path(File("bin")));
    EXPECT_EQ(lineStartPoint1, (tlinepoint{1, 5}));

    profile.plekbestand = File("elsewhere");
    InitDataFolder(program);
    EXPECT_EQ(dataFolder, File("elsewhere"));
}

// Installed where the user may not write (read-only here): the data folder is the user's
// documents, unless a start folder or the profile names one.
TEST_F(ProfileListFile, AnInstallTheUserMayNotWriteInGivesTheDocuments)
{
    testsupport::tscratchmount install;
    // Where the scratch mount cannot be made the test is skipped, which also leaves the function
    // here.
    if (!install.Mounted()) GTEST_SKIP() << install.Reason();
    ASSERT_TRUE(install.MakeReadOnly());
    testsupport::tuserhome home;
    tinstelobject profile;
    currentProfile = &profile;
    startFolder.clear();
    InitDataFolder(install.Path("curvello"));
    EXPECT_EQ(dataFolder, home.Documents() + "/");
    EXPECT_TRUE(fs::is_directory(home.Documents()));
    startFolder = File("lessons");
    InitDataFolder(install.Path("curvello"));
    EXPECT_EQ(dataFolder, File("lessons"));
    startFolder.clear();
}

TEST_F(ProfileListFile, SettingsFileBesideTheProgramOrInTheConfigurationFolder)
{
    EXPECT_EQ(DefaultSettingsFile(File("curvello")), File("curvello.ini"));
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string because the pointer from getenv may no longer be good after setenv.
    const std::string kept = old ? old : "";
    setenv("XDG_CONFIG_HOME", File("config").c_str(), 1);
    // The program's folder does not exist, so the settings file falls to the configuration folder.
    // The result is kept and checked after the environment is back as it was.
    const std::string elsewhere = DefaultSettingsFile(File("no/such/folder/curvello"));
    // A variable that was not set has to be removed again; setting it to "" would be a different
    // state.
    if (old)
        setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(elsewhere, File("config/curvello.ini"));
}

TEST(ProfileList, FuzzSeeds)
{
    ini::IniFile two;
    // Written by hand because a profile saves its own CU_ and AXIS_ sections and not the count.
    two.WriteInteger("ALGEMEEN", "aantal", 2);
    tinstelobject a;
    a.SaveToIni(two, 0);
    tinstelobject b;
    b.naam = "B";
    b.set_constant_groei = 0.5;
    b.SaveToIni(two, 1);
    auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    // The first seed comes from SaveToIni, so its bytes change with the keys, their order and
    // their defaults. The second asks for three profiles but has sections for number 1 alone, with
    // names in mixed case and a lijn_x1 that is no number.
    fuzzseeds::WriteOrCheck("graphing_profilelist", {
        {"seed-two", bytes(two.Text())},
        {"seed-sparse", bytes("[algemeen]\naantal=3\n[cu_1]\nLIJN_X1=x\nrandom_dv=7\n[AXIS_1]\neenheidx=m\n")},
    });
}

}  // namespace profilelist_test
