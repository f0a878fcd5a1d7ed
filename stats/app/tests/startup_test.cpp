/*
 * Exercises stats::RunStartup and the helpers that choose its settings file, from command line to
 * the globals that a start leaves behind. Fixture tests write small settings and argument files
 * into a scratch program folder, run the start there, and then read stats:: globals such as
 * ArgumentList, StartModuleCode, SettingsFileName, CurrentProfile and DataFolder. Those globals,
 * the current folder, the environment and the decimal separator belong to the process, so they
 * carry over from one run to the next. Tests that change the folder, the environment or the
 * separator therefore save the old value first and put it back at the end.
 */
#include "stats/app/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/net/net.h"
#include "testsupport/httpserver.h"
#include "testsupport/scratchmount.h"
#include "testsupport/scopedenv.h"
#include "testsupport/userhome.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"

namespace startup_test {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// Binary mode keeps CR LF pairs and single bytes such as \xE9 exactly as given. The temporary
// stream closes at the end of its statement, so the text is on disk before the next run reads it.
void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Builds a settings file with one profile, in section Tabulon_0 because profiles count from zero.
// The folder goes into set_plekbestanden, from which DataFolder is derived.
std::string ProfileFile(const std::string& name, const std::string& folder = "") {
    return "[ALGEMEEN]\r\naantal=1\r\n[Tabulon_0]\r\nset_naam=" + name + "\r\nset_plekbestanden=" + folder + "\r\n";
}

// A program folder of its own per test; the current folder is put back afterwards.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before anything else, since RunStartup makes the program folder current.
        saved_ = fs::current_path();
        // The process id and the test name keep test programs that run side by side out of each
        // other's folder.
        dir_ = fs::temp_directory_path() /
               ("startup_test_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Needs the folder to exist, so it comes after the creation. If the temporary folder is
        // reached through a link, the unresolved path would differ from the current_path() the
        // tests compare with.
        dir_ = fs::canonical(dir_);
        // No program file is made: the start needs just the folder and the base name, which turns
        // "tabulon" into tabulon.ini.
        program_ = (dir_ / "tabulon").string();
    }
    void TearDown() override {
        // Leave the scratch folder before it is deleted, so the process is not left in a folder
        // that is gone.
        fs::current_path(saved_);
        fs::remove_all(dir_);
    }
    std::string In(const std::string& name) const { return (dir_ / name).string(); }
    void Run(const Args& args) { stats::RunStartup(program_, args); }

    fs::path saved_, dir_;
    std::string program_;
};

TEST_F(StartupTest, NoArguments) {
    Run({});
    EXPECT_TRUE(stats::ArgumentList.empty());
    // -1 stands for "no module code given"; CommandLines shows that an argument "-7" is taken as a
    // code too.
    EXPECT_EQ(stats::StartModuleCode, -1);
    EXPECT_FALSE(stats::ShowWindowPosition);
    EXPECT_EQ(stats::SettingsFileName, In("tabulon.ini"));
    EXPECT_EQ(fs::current_path(), dir_);
    ASSERT_NE(stats::ProfileList, nullptr);
    ASSERT_EQ(stats::ProfileList->Count(), 1);
    // CurrentProfile points into ProfileList rather than at a copy, so it is tied to the life of
    // that list.
    EXPECT_EQ(stats::CurrentProfile, &stats::ProfileList->Items(0));
    EXPECT_EQ(stats::CurrentProfile->set_naam, "<Name>");
    EXPECT_EQ(stats::DataFolder, dir_.string() + "/");
    EXPECT_TRUE(stats::StartupComplete);
}

TEST_F(StartupTest, CommandLines) {
    WriteFile(dir_ / "class.ini", ProfileFile("Class"));
    WriteFile(dir_ / "sub" / "group.ini", ProfileFile("Group"));
    // An argument file holds one argument per line, with CR LF or a bare LF. Its extension may be
    // in capitals, as UPPER.VMTBN shows, and of several such files the first one found is used.
    WriteFile(dir_ / "start.vmtbn", "6001\r\nNOSHOW\r\n");
    WriteFile(dir_ / "UPPER.VMTBN", "2000\nL10\n");
    WriteFile(dir_ / "second.vmtbn", "9999\r\n");
    const std::string defaults = In("tabulon.ini");
    struct Case {
        Args args;
        Args list;        // ArgumentList afterwards
        // The last argument that reads as a whole number wins: "2001", "5002" gives 5002. "0x20"
        // is read as hexadecimal, 32, while "12abc" and "1.5" are passed over, which leaves -7.
        int32_t code;
        // The last settings file that exists wins, so "class.ini", "absent.ini" stays with
        // class.ini. Backslashes in the name become slashes and a relative name is completed with
        // the program folder.
        std::string settings;
        // True for the exact word TOONINFO; other capitals or a trailing blank do not count, nor
        // does the word when an argument file has replaced the command line it stood on.
        bool show;
    } cases[] = {
        {{"1000", "data.tbn"}, {"1000", "data.tbn"}, 1000, defaults, false},
        {{"2001", "5002"}, {"2001", "5002"}, 5002, defaults, false},
        {{"$10", "0x20"}, {"$10", "0x20"}, 32, defaults, false},
        {{"12abc", "-7", "1.5"}, {"12abc", "-7", "1.5"}, -7, defaults, false},
        {{"class.ini", "3001"}, {"class.ini", "3001"}, 3001, In("class.ini"), false},
        {{"absent.ini", "3001"}, {"absent.ini", "3001"}, 3001, defaults, false},
        {{"sub\\group.ini"}, {"sub\\group.ini"}, -1, In("sub/group.ini"), false},
        {{In("sub/group.ini"), "class.ini"}, {In("sub/group.ini"), "class.ini"}, -1, In("class.ini"), false},
        {{"class.ini", "absent.ini"}, {"class.ini", "absent.ini"}, -1, In("class.ini"), false},
        // An argument file replaces every argument, before it and after it.
        {{"1000", "x.tbn", In("start.vmtbn"), "7000", "TOONINFO"}, {"6001", "NOSHOW"}, 6001, defaults, false},
        {{"start.vmtbn"}, {"6001", "NOSHOW"}, 6001, defaults, false},
        {{"UPPER.VMTBN", "start.vmtbn"}, {"2000", "L10"}, 2000, defaults, false},
        {{"missing.vmtbn", "second.vmtbn"}, {"9999"}, 9999, defaults, false},
        {{"missing.vmtbn", "8000"}, {"missing.vmtbn", "8000"}, 8000, defaults, false},
        {{"tooninfo"}, {"tooninfo"}, -1, defaults, false},
        {{"TOONINFO"}, {"TOONINFO"}, -1, defaults, true},
        {{"ToonInfo", "TOONINFO "}, {"ToonInfo", "TOONINFO "}, -1, defaults, false},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        fs::current_path(dir_);
        // The runs share one set of globals, so the table also checks that a start resets them:
        // "tooninfo" must give -1 although earlier rows left other codes.
        Run(c.args);
        EXPECT_EQ(stats::ArgumentList, c.list) << shown;
        EXPECT_EQ(stats::StartModuleCode, c.code) << shown;
        EXPECT_EQ(stats::SettingsFileName, c.settings) << shown;
        EXPECT_EQ(stats::ShowWindowPosition, c.show) << shown;
        EXPECT_TRUE(stats::StartupComplete);
    }
}

TEST_F(StartupTest, ProfilesComeFromTheSettingsFile) {
    WriteFile(dir_ / "tabulon.ini", "[ALGEMEEN]\r\naantal=2\r\n[Tabulon_0]\r\nset_naam=First\r\n"
                                    "[Tabulon_1]\r\nset_naam=Second\r\n");
    // A negative count is read as no profiles at all.
    WriteFile(dir_ / "empty.ini", "[ALGEMEEN]\r\naantal=-1\r\n");
    Run({});
    // The list must be replaced, not extended: this run leaves two profiles and the next one has
    // to end with one.
    ASSERT_EQ(stats::ProfileList->Count(), 2);
    EXPECT_EQ(stats::CurrentProfile->set_naam, "First");

    Run({"empty.ini"});  // no profile in the file: one default profile is added
    ASSERT_EQ(stats::ProfileList->Count(), 1);
    EXPECT_EQ(stats::CurrentProfile->set_naam, "<Name>");
    EXPECT_EQ(stats::CurrentProfile->bestand, "Default.tbn");
}

TEST_F(StartupTest, DataFolderFromTheProfile) {
    // A relative folder is joined to the program folder and ".." is resolved. A closing slash is
    // kept if written but not added: "data" ends without one, "../shared/" with one. An empty
    // folder gives the program folder with a slash.
    struct Case { std::string folder; std::string data; } cases[] = {
        {"", dir_.string() + "/"},
        {"data", dir_.string() + "/data"},
        {"pupils\\3b", dir_.string() + "/pupils/3b"},
        {"../shared/", (dir_.parent_path() / "shared").string() + "/"},
        {"/srv/school/data", "/srv/school/data"},
    };
    for (const auto& c : cases) {
        WriteFile(dir_ / "tabulon.ini", ProfileFile("p", c.folder));
        // Starts from another folder, so that "data" can come out under dir_ only if it is
        // resolved against the program folder.
        fs::current_path(saved_);
        Run({});
        EXPECT_EQ(stats::DataFolder, c.data) << c.folder;
        EXPECT_EQ(fs::current_path(), dir_) << c.folder;
    }
}

TEST_F(StartupTest, ArgumentFileInWindows1252) {
    // \xE9 is é in Windows-1252 and must arrive as the UTF-8 pair C3 A9. The blank line stays as
    // an empty argument, and the last line counts without a line end.
    WriteFile(dir_ / "start.vmtbn", "caf\xE9.tbn\r\n\r\nNOSHOW");
    // The byte order mark marks the text as UTF-8 and is dropped. The literal is split after \xBF
    // because c, a and f are hex digits and would be read as part of the escape.
    WriteFile(dir_ / "utf8.vmtbn", "\xEF\xBB\xBF" "caf\xC3\xA9.tbn\n1000\n");
    Run({"start.vmtbn"});
    EXPECT_EQ(stats::ArgumentList, (Args{"caf\xC3\xA9.tbn", "", "NOSHOW"}));
    Run({"utf8.vmtbn"});
    EXPECT_EQ(stats::ArgumentList, (Args{"caf\xC3\xA9.tbn", "1000"}));
}

// A lesson book installed in a folder of its own starts the program with an argument file beside
// its files: a relative line the program folder lacks is taken from beside the argument file,
// while a line the program folder has, full paths, addresses, words and missing names stay.
TEST_F(StartupTest, ArgumentFileLinesMissingInTheProgramFolderAreTakenFromBesideIt) {
    const fs::path book = dir_ / "Lessen \xC3\xA9\xC3\xA9n";
    WriteFile(book / "data.tbn", "x");
    WriteFile(book / "sub" / "graph.tbn", "x");
    // both.tbn exists in both folders, so its line must stay as written; the differing texts
    // merely mark whose file it is.
    WriteFile(book / "both.tbn", "book");
    WriteFile(dir_ / "both.tbn", "program");
    WriteFile(book / "klas.ini", ProfileFile("Class of the book"));
    // Never created: a full path stays as it is even when nothing is there.
    const std::string full = (dir_ / "elsewhere.tbn").string();
    WriteFile(book / "les.vmtbn", "6001\r\ndata.tbn\r\nsub\\graph.tbn\r\nboth.tbn\r\ngone.tbn\r\nNOSHOW\r\nL10\r\n"
                                  "http://example.org/data.tbn\r\nklas.ini\r\n" + full + "\r\n");
    // Neither the program folder nor the book is current now, so relative lines cannot be found by
    // luck.
    fs::current_path(saved_);
    Run({"1000", (book / "les.vmtbn").string()});
    EXPECT_EQ(stats::ArgumentList,
              (Args{"6001", (book / "data.tbn").string(), (book / "sub" / "graph.tbn").string(), "both.tbn", "gone.tbn",
                    "NOSHOW", "L10", "http://example.org/data.tbn", (book / "klas.ini").string(), full}));
    EXPECT_EQ(stats::StartModuleCode, 6001);
    // klas.ini is completed from beside the argument file first and chosen as settings file
    // afterwards; in the other order the name would not be found.
    EXPECT_EQ(stats::SettingsFileName, (book / "klas.ini").string());
    ASSERT_NE(stats::CurrentProfile, nullptr);
    EXPECT_EQ(stats::CurrentProfile->set_naam, "Class of the book");
    // A settings file in the program folder is still the one a book's line names.
    WriteFile(dir_ / "klas.ini", ProfileFile("Class of the program"));
    Run({(book / "les.vmtbn").string()});
    EXPECT_EQ(stats::SettingsFileName, In("klas.ini"));
    EXPECT_EQ(stats::CurrentProfile->set_naam, "Class of the program");
}

TEST_F(StartupTest, SettingsFromAnHttpsAddress) {
    WriteFile(dir_ / "web" / "class.ini", ProfileFile("From the web"));
    testsupport::HttpServer server((dir_ / "web").string(), true);
    // Without this the client would have no reason to accept the test server's own certificate,
    // and the download would fail.
    net::SetCertificateAuthorities(testsupport::ServerCertificate());
    std::string url = server.Url("/files/class.ini");
    // Replaces the five letters of "https" to show that the scheme is recognised in capitals,
    // while SettingsFileName keeps the address as typed.
    std::string upper = "HTTPS" + url.substr(5);

    for (const std::string& address : {url, upper}) {
        Run({address, "4000"});
        EXPECT_EQ(stats::SettingsFileName, address);
        EXPECT_EQ(stats::StartModuleCode, 4000);
        ASSERT_EQ(stats::ProfileList->Count(), 1);
        EXPECT_EQ(stats::CurrentProfile->set_naam, "From the web");
    }
    // An address that does not answer with the file leaves the default settings file.
    Run({server.Url("/files/none.ini")});
    EXPECT_EQ(stats::SettingsFileName, In("tabulon.ini"));
    EXPECT_EQ(stats::CurrentProfile->set_naam, "<Name>");
    net::SetCertificateAuthorities("");
}

TEST(StartupFolder, AProgramFolderThatCannotBeMadeCurrentIsAnError) {
    fs::path saved = fs::current_path();
    EXPECT_THROW(stats::RunStartup("/nonexistent/folder/tabulon", {}), stream::io_error);
    // Earlier tests in the same process leave this true, so a start has to clear it before the
    // step that can throw.
    EXPECT_FALSE(stats::StartupComplete);
    fs::current_path(saved);
}

TEST(StartupSettingsFile, BesideTheProgramOrInTheUserFolder) {
    fs::path tmp = fs::temp_directory_path() / ("startup_config_" + std::to_string(getpid()));
    fs::create_directories(tmp / "config");
    fs::create_directories(tmp / "bin");
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    // Copied, because setenv may invalidate the pointer that getenv returned. Afterwards oldXdg
    // serves just to tell "was set" from "was not set".
    std::string keep = oldXdg ? oldXdg : "";
    setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);

    EXPECT_EQ(stats::UserConfigFolder(), (tmp / "config").string());
    EXPECT_EQ(stats::DefaultSettingsFileName((tmp / "bin" / "tabulon").string()), (tmp / "bin" / "tabulon.ini").string());
    // A folder the program cannot write to (here: one that is not there).
    EXPECT_EQ(stats::DefaultSettingsFileName("/nonexistent/folder/tabulon"), (tmp / "config" / "tabulon.ini").string());
    // A relative XDG_CONFIG_HOME is ignored, and the user folder falls back to .config under HOME.
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        EXPECT_EQ(stats::UserConfigFolder(), (fs::path(home) / ".config").string());
    }

    if (oldXdg) setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(tmp);
}

// A second user of an install in a folder the user may not write (read-only here): the files of
// the user's own start in the documents folder; a program folder the user may write stays it.
TEST(StartupDataFolder, AnInstallTheUserMayNotWriteInGivesTheDocuments) {
    testsupport::tscratchmount install;
    // Mounting may not be possible on the machine that runs the tests; the test is then skipped
    // with the reason instead of failing.
    if (!install.Mounted()) GTEST_SKIP() << install.Reason();
    ASSERT_TRUE(install.MakeReadOnly());
    testsupport::tuserhome home;
    const fs::path saved = fs::current_path();
    stats::RunStartup(install.Path("tabulon"), {});
    EXPECT_EQ(stats::ProgramFolder, install.Path(""));
    EXPECT_EQ(stats::DataFolder, home.Documents() + "/");
    EXPECT_TRUE(fs::is_directory(home.Documents()));
    // Step out of the mount before install is destroyed at the end of the scope, since a current
    // folder inside a mount keeps it busy.
    fs::current_path(saved);
}

// The program's numbers take the decimal separator of the pupil's desktop at start, as the
// locale settings name it; a locale that cannot be read gives the point.
TEST_F(StartupTest, NumbersTakeTheDesktopsDecimalSeparator) {
    struct Case {
        const char* all;
        const char* numeric;
        const char* lang;
        char separator;
    };
    // The rows that expect a comma need the nl_NL and de_DE locales on the machine, as a locale
    // that cannot be read gives the point.
    const Case cases[] = {
        {"nl_NL.UTF-8", "", "", ','},
        {"", "", "de_DE.UTF-8", ','},
        {"", "nl_NL.UTF-8", "en_GB.UTF-8", ','},  // the numbers' own setting before the language
        {"en_GB.UTF-8", "nl_NL.UTF-8", "", '.'},  // LC_ALL before both
        {"", "", "en_GB.UTF-8", '.'},
        {"C", "", "", '.'},
        {"", "", "", '.'},
        {"xx_XX.UTF-8", "", "", '.'},  // not installed: the desktop cannot be read
        {"", "", "nl_NL.NO-SUCH-CODESET", '.'},
    };
    const char kept = rtl::DecimalSeparator();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.all) + "|" + c.numeric + "|" + c.lang);
        testsupport::tscopedenv all("LC_ALL", c.all), numeric("LC_NUMERIC", c.numeric), lang("LANG", c.lang);
        // Sets the opposite of the expected separator first, so a start that changes nothing
        // cannot pass.
        rtl::SetDecimalSeparator(c.separator == ',' ? '.' : ',');
        Run({});
        EXPECT_EQ(stats::StartDecimalSeparator, c.separator);
        EXPECT_EQ(rtl::DecimalSeparator(), c.separator);
        EXPECT_EQ(rtl::FloatToStr(3.5L), std::string("3") + c.separator + "5");
    }
    rtl::SetDecimalSeparator(kept);
}

}  // namespace startup_test
