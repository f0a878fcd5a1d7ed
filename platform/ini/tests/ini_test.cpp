/*
 * Exercises ini reading, changing and saving through the public interface alone. The Ini tests
 * work on text in memory, and where they check a change they compare Text() byte for byte, so a
 * lost blank or an altered line end shows up. The IniFiles tests each get a folder of their own
 * and look at what UpdateFile leaves on disk. The last three need a program or share folder that
 * cannot be written, and are skipped when it cannot be mounted. They point XDG_CONFIG_HOME into
 * the test's own folder, which keeps the settings of the person running them out of it.
 */
#include "platform/ini/ini.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/stream/stream.h"
#include "testsupport/scopedenv.h"
#include "testsupport/scratchmount.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// Several tests share this text, and the write table below addresses its 13 lines by index, from 0
// for "[ALGEMEEN]" to 12 for the last blank line. Adding or removing a line shifts those indexes.
// The uneven details are there to be tested: blanks around one "=", a capital in "selboL_sdn", an
// empty value, and a value that itself holds "=" and quotes.
const char* const kSettings =
    "[ALGEMEEN]\r\n"
    "wachtwoord=\r\n"
    "aantal=1\r\n"
    "\r\n"
    "; the first class\r\n"
    "[Tabulon_0]\r\n"
    "set_naam=Class 4B\r\n"
    "binnen groepen = Within groups \r\n"
    "selbol_printen=1\r\n"
    "selboL_sdn=0\r\n"
    "selbol_steekproef_foutenmarge=2.5\r\n"
    "www=\"http://example.org/?a=b\"\r\n"
    "\r\n";

// Splits at "\n" keeping every byte, so lines compare byte for byte.
Lines SplitKeepingEnds(const std::string& text)
{
    // "a\nb" gives {"a\n", "b"}: a last line without an end stays a piece of its own, and empty
    // text gives no pieces. Joining the pieces gives the text back, so comparing them compares the
    // whole text while a failure still names the line.
    Lines lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string::npos ? text.size() : nl + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string FileText(const std::string& path)
{
    // Read as raw bytes, so "\r\n" and "\n" stay distinct in the comparisons. The limit of 1 MiB
    // is far above anything these tests write.
    auto bytes = stream::ReadWholeFile(path, size_t(1) << 20);
    return std::string(bytes.begin(), bytes.end());
}

// Gives each test an empty folder, made before the test and removed with its contents afterwards,
// also when a check in it fails.
class IniFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name together keep tests that run at the same time in
        // separate processes out of each other's folders.
        dir_ = fs::temp_directory_path() / ("ini_test_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left a folder of the same name. Removing one that
        // does not exist is no error.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

}  // namespace

TEST(Ini, ReadsTheSettingsLayout)
{
    ini::IniFile f = ini::IniFile::FromText(kSettings);
    EXPECT_EQ(f.Text(), kSettings);
    EXPECT_EQ(f.ReadSections(), (Lines{"ALGEMEEN", "Tabulon_0"}));
    // The section is asked for in lower case, yet the keys must come back as the file spells them,
    // "selboL_sdn" included.
    EXPECT_EQ(f.ReadSection("tabulon_0"),
              (Lines{"set_naam", "binnen groepen", "selbol_printen", "selboL_sdn", "selbol_steekproef_foutenmarge", "www"}));
    EXPECT_EQ(f.ReadInteger("algemeen", "AANTAL", 0), 1);
    EXPECT_EQ(f.ReadString("ALGEMEEN", "wachtwoord", "def"), "");  // present but empty is not the default
    EXPECT_EQ(f.ReadString("Tabulon_0", "set_naam", ""), "Class 4B");
    EXPECT_EQ(f.ReadString("TABULON_0", "Binnen Groepen", ""), "Within groups");
    EXPECT_EQ(f.ReadString("Tabulon_0", "www", ""), "\"http://example.org/?a=b\"");
    EXPECT_TRUE(f.ReadBool("Tabulon_0", "selbol_printen", false));
    // The default is the opposite of the stored 0, so the check passes only if the key is really
    // found despite its capital L. The line above it does the same the other way round.
    EXPECT_FALSE(f.ReadBool("Tabulon_0", "selbol_sdn", true));
    // 2.5 is exact in binary, so comparing with == is sound here.
    EXPECT_EQ(f.ReadFloat("Tabulon_0", "selbol_steekproef_foutenmarge", 2), 2.5L);
    EXPECT_TRUE(f.SectionExists("tabulon_0"));
    EXPECT_FALSE(f.SectionExists("Tabulon_1"));
    EXPECT_TRUE(f.ValueExists("Tabulon_0", "SELBOL_PRINTEN"));
    EXPECT_FALSE(f.ValueExists("ALGEMEEN", "set_naam"));
    EXPECT_EQ(f.ReadString("Tabulon_1", "set_naam", "<Name>"), "<Name>");
}

TEST(Ini, ValuesOfTheWrongFormGiveTheDefault)
{
    // The defaults differ from what a half-read value would give: "12x" must yield 5, not 12.
    // "99999999999" lies above the int32_t maximum of 2147483647 and must give the default too,
    // not a wrapped number. "$1F" is hexadecimal, 1 * 16 + 15 = 31.
    ini::IniFile f = ini::IniFile::FromText(
        "[s]\nint=12x\nhex=$1F\nhuge=99999999999\nempty=\nbool=7\nbool0=0\nreal=abc\nneg=-3\n");
    EXPECT_EQ(f.ReadInteger("s", "int", 5), 5);
    EXPECT_EQ(f.ReadInteger("s", "hex", 5), 31);
    EXPECT_EQ(f.ReadInteger("s", "huge", 5), 5);
    EXPECT_EQ(f.ReadInteger("s", "empty", 5), 5);
    EXPECT_EQ(f.ReadInteger("s", "neg", 5), -3);
    EXPECT_EQ(f.ReadInteger("s", "missing", 5), 5);
    EXPECT_TRUE(f.ReadBool("s", "bool", false));
    EXPECT_FALSE(f.ReadBool("s", "bool0", true));
    // An empty value is no number, so it gives the default here, whereas ReadString returns it as
    // it is.
    EXPECT_TRUE(f.ReadBool("s", "empty", true));
    EXPECT_TRUE(f.ReadBool("s", "int", true));
    EXPECT_EQ(f.ReadFloat("s", "real", 1.25L), 1.25L);
    EXPECT_EQ(f.ReadFloat("s", "missing", 1.25L), 1.25L);
}

TEST(Ini, LinesThatAreNoKeys)
{
    ini::IniFile f = ini::IniFile::FromText(
        "orphan=1\n"           // before any section: belongs to none
        "[a]\n"
        ";x=1\n"               // a comment
        "no equals sign\n"
        "=nokey\n"
        "k=v=w\n"              // the first "=" splits
        "  [ b ]  \n"          // blanks around the brackets and the name
        "k=2\n"
        "[A]\n"                // a second section of the same name does not count
        "k=3\n"
        "z=4\n");
    EXPECT_EQ(f.ReadSections(), (Lines{"a", "b"}));
    EXPECT_EQ(f.ReadSection("a"), (Lines{"k"}));
    EXPECT_EQ(f.ReadString("a", "k", ""), "v=w");
    EXPECT_EQ(f.ReadString("a", ";x", "none"), "none");
    EXPECT_EQ(f.ReadString("b", "k", ""), "2");
    // "z" stands only under the second "[A]", so it is not found. Keys of a repeated section are
    // not merged into the first.
    EXPECT_EQ(f.ReadString("a", "z", "none"), "none");
    // An empty section name does not reach the lines above the first section either.
    EXPECT_EQ(f.ReadString("", "orphan", "none"), "none");
}

TEST(Ini, AccentedNamesMatchWithoutRegardToCase)
{
    // C9/E9 and D6/F6 are the upper and lower case of two accented letters in Windows-1252, so
    // matching has to fold more than ASCII. A hex escape takes in every hex digit that follows it;
    // the letters after these escapes are not hex digits, which a changed text must keep true.
    ini::IniFile f = ini::IniFile::FromText("[CAF\xC9]\r\nGR\xD6SSE=1\r\n");
    EXPECT_EQ(f.ReadInteger("caf\xE9", "gr\xF6sse", 0), 1);
}

TEST(Ini, WritingOneKeyKeepsEveryOtherLine)
{
    // None expects the text untouched, Replace one line exchanged, Insert new lines with all old
    // ones still there.
    enum Change { None, Replace, Insert };
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
        Change change;
        // Counted from 0 in the text before the change. The new key of ALGEMEEN goes to 3, after
        // "aantal=1" at 2 and before the blank line; the new section goes to 13, past the last
        // line.
        size_t at;       // the line replaced, or where the new lines go
        // A replaced line keeps the file's spelling of the key but loses the blanks around "=".
        // Writing the value that is already there must not rewrite the line, so in that case the
        // blanks stay.
        Lines lines;     // the new text of that line, or the lines inserted
    } cases[] = {
        {"existing key", "Tabulon_0", "selbol_printen", "0", Replace, 8, {"selbol_printen=0\r\n"}},
        {"key in other case, with blanks", "TABULON_0", "BINNEN GROEPEN", "Binnen", Replace, 7,
         {"binnen groepen=Binnen\r\n"}},
        {"same value", "Tabulon_0", "binnen groepen", "Within groups", None, 0, {}},
        {"empty value", "Tabulon_0", "set_naam", "", Replace, 6, {"set_naam=\r\n"}},
        {"new key in a section", "ALGEMEEN", "extra", "x", Insert, 3, {"extra=x\r\n"}},
        {"new section", "Tabulon_1", "set_naam", "Class 5", Insert, 13, {"[Tabulon_1]\r\n", "set_naam=Class 5\r\n"}},
    };
    const Lines before = SplitKeepingEnds(kSettings);
    // Stops the test when the sample text has changed, since the indexes in the table would then
    // point at other lines or past the end.
    ASSERT_EQ(before.size(), 13u);
    for (const auto& c : cases) {
        Lines expected = before;
        if (c.change == Replace)
            expected[c.at] = c.lines[0];
        else if (c.change == Insert)
            expected.insert(expected.begin() + long(c.at), c.lines.begin(), c.lines.end());

        ini::IniFile f = ini::IniFile::FromText(kSettings);
        f.WriteString(c.section, c.key, c.value);
        // No case writes "?", so a key that was not stored cannot pass, not even in the case with
        // the empty value.
        EXPECT_EQ(f.ReadString(c.section, c.key, "?"), c.value) << c.name;
        const std::string text = f.Text();
        EXPECT_EQ(SplitKeepingEnds(text), expected) << c.name;
        // The saved text reads back the same.
        ini::IniFile again = ini::IniFile::FromText(text);
        EXPECT_EQ(again.ReadString(c.section, c.key, "?"), c.value) << c.name;
        EXPECT_EQ(again.Text(), text) << c.name;
    }
}

TEST(Ini, NewLinesFollowTheFilesLineEnds)
{
    // The last line has no end, so "q=2" must be given one before "r=3" can follow; otherwise the
    // two would run together as one line. All added ends are "\n", as in the rest of the text.
    ini::IniFile unix = ini::IniFile::FromText("[a]\nk=1\n[b]\nq=2");  // no line end on the last line
    unix.WriteString("a", "n", "2");
    unix.WriteString("b", "r", "3");
    unix.WriteString("c", "x", "4");
    EXPECT_EQ(unix.Text(), "[a]\nk=1\nn=2\n[b]\nq=2\nr=3\n[c]\nx=4\n");

    // With no line read yet there is no line end to follow, so "\r\n" is used.
    ini::IniFile empty;
    empty.WriteInteger("ALGEMEEN", "aantal", 2);
    empty.WriteBool("Tabulon_0", "3d", true);
    empty.WriteFloat("Tabulon_0", "selbol_steekproef_foutenmarge", 2.5L);
    EXPECT_EQ(empty.Text(), "[ALGEMEEN]\r\naantal=2\r\n[Tabulon_0]\r\n3d=1\r\nselbol_steekproef_foutenmarge=2.5\r\n");

    // A section without keys takes its first key right after its header.
    ini::IniFile bare = ini::IniFile::FromText("[a]\r\n\r\n[b]\r\n");
    // The key goes above the blank line, not at the end of the section, so the blank line still
    // separates the two sections.
    bare.WriteString("a", "k", "v");
    EXPECT_EQ(bare.Text(), "[a]\r\nk=v\r\n\r\n[b]\r\n");
}

TEST(Ini, WrittenFloatsUseTheDecimalSeparator)
{
    // The separator outlives this test, so it is put back at the end. The checks between are
    // EXPECTs, which carry on after a failure, so a failed one does not skip that.
    const char old = rtl::DecimalSeparator();
    rtl::SetDecimalSeparator(',');
    ini::IniFile f;
    f.WriteFloat("s", "r", 2.5L);
    EXPECT_EQ(f.ReadString("s", "r", ""), "2,5");
    // The reader has to accept the comma as well, or a value written under this setting would come
    // back as the default 0.
    EXPECT_EQ(f.ReadFloat("s", "r", 0), 2.5L);
    rtl::SetDecimalSeparator(old);
}

TEST(Ini, EraseSectionAndDeleteKey)
{
    ini::IniFile f = ini::IniFile::FromText("[a]\r\nk=1\r\nk=2\r\nm=3\r\n[b]\r\nk=4\r\n[A]\r\nz=5\r\n");
    // Both "k" lines of the section must go. If only "k=1" were removed, "k=2" would become the
    // first one and the key would still exist with another value.
    f.DeleteKey("a", "K");
    EXPECT_FALSE(f.ValueExists("a", "k"));
    EXPECT_EQ(f.ReadString("b", "k", ""), "4");
    EXPECT_EQ(f.Text(), "[a]\r\nm=3\r\n[b]\r\nk=4\r\n[A]\r\nz=5\r\n");
    // Likewise for sections: "[a]" and the later "[A]" both go, as the second would otherwise take
    // the place of the first.
    f.EraseSection("A");
    EXPECT_FALSE(f.SectionExists("a"));
    EXPECT_EQ(f.Text(), "[b]\r\nk=4\r\n");
    // Deleting what is not there changes nothing and is no error.
    f.DeleteKey("nothing", "k");
    f.EraseSection("nothing");
    EXPECT_EQ(f.Text(), "[b]\r\nk=4\r\n");
}

// Every answer of a file changed step by step is the answer of its text read afresh: writes at
// the end, inside a section, of new sections, over keys, deletions and sections of one name
// twice, with keys before any section.
TEST(Ini, AnswersAfterEveryChangeAreThoseOfTheTextReadAgain)
{
    ini::IniFile f = ini::IniFile::FromText("stray=1\r\n[a]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n[A]\r\nk=3\r\nz=4\r\n");
    // Asked after each step, so some pairs are missing at first, appear later or vanish again.
    // "[e" begins like a section line, and the changed object must treat the line written for it
    // just as a fresh read does.
    const std::vector<std::pair<std::string, std::string>> asked = {
        {"a", "k"}, {"A", "z"}, {"b", "K"}, {"b", "new"}, {"a", "new"}, {"c", "k"}, {"c", "m"}, {"", "stray"}, {"d", "[e"}};
    // The steps build on each other and f is not reset between them, so their order matters: "k"
    // of "a" is deleted before it is written again, and "b" is erased before it comes back.
    const std::vector<std::function<void(ini::IniFile&)>> steps = {
        [](ini::IniFile& g) { g.WriteString("b", "new", "at the end"); },
        [](ini::IniFile& g) { g.WriteString("a", "new", "inside, before the blank line"); },
        [](ini::IniFile& g) { g.WriteString("A", "k", "over the first"); },
        [](ini::IniFile& g) { g.WriteString("c", "k", "a new section"); },
        [](ini::IniFile& g) { g.WriteString("C", "M", "appended to it"); },
        [](ini::IniFile& g) { g.DeleteKey("a", "K"); },
        [](ini::IniFile& g) { g.WriteString("a", "k", "again"); },
        [](ini::IniFile& g) { g.WriteString("d", "[e", "a key that reads as a section"); },
        [](ini::IniFile& g) { g.WriteString("d", "[e", "twice"); },
        [](ini::IniFile& g) { g.EraseSection("b"); },
        [](ini::IniFile& g) { g.WriteString("b", "k", "b comes back"); },
    };
    for (size_t n = 0; n < steps.size(); ++n) {
        steps[n](f);
        // The fresh object knows nothing but the text, so an index in f that was not dropped or
        // extended after a change shows up as a different answer. The reads below also build f's
        // index, so the next step starts from a filled one.
        const ini::IniFile fresh = ini::IniFile::FromText(f.Text());
        for (const auto& [section, key] : asked) {
            EXPECT_EQ(f.ReadString(section, key, "?"), fresh.ReadString(section, key, "?")) << n << " " << section << key;
            EXPECT_EQ(f.SectionExists(section), fresh.SectionExists(section)) << n << " " << section;
        }
        EXPECT_EQ(f.ReadSections(), fresh.ReadSections()) << n;
        EXPECT_EQ(f.ReadSection("a"), fresh.ReadSection("a")) << n;
    }
    // Fixed values as well, because the comparison above would not notice an error that both
    // objects share.
    EXPECT_EQ(f.ReadString("a", "new", ""), "inside, before the blank line");
    EXPECT_EQ(f.ReadString("a", "k", ""), "again");
    EXPECT_EQ(f.ReadString("C", "m", ""), "appended to it");
}

TEST_F(IniFiles, MissingFileIsAnEmptyIni)
{
    ini::IniFile f(Path("absent.ini"));
    EXPECT_TRUE(f.ReadSections().empty());
    EXPECT_EQ(f.Text(), "");
    EXPECT_EQ(f.FileName(), Path("absent.ini"));
    // Opening a missing file must not create it.
    EXPECT_FALSE(fs::exists(Path("absent.ini")));
    ini::IniFile inMissingFolder(Path("no/such/folder.ini"));
    EXPECT_TRUE(inMissingFolder.ReadSections().empty());
}

TEST_F(IniFiles, SavedFileRoundTrips)
{
    const std::string path = Path("settings.ini");
    {
        // The inner block closes the stream, so the text is on disk before the ini reads it.
        // Binary mode keeps the line ends as given.
        std::ofstream out(path, std::ios::binary);
        out << kSettings;
    }
    ini::IniFile f(path);
    EXPECT_EQ(f.ReadString("Tabulon_0", "set_naam", ""), "Class 4B");
    f.UpdateFile();
    EXPECT_EQ(FileText(path), kSettings);

    f.WriteInteger("ALGEMEEN", "aantal", 2);
    f.WriteString("Tabulon_1", "set_naam", "Class 5");
    f.UpdateFile();
    ini::IniFile back(path);
    EXPECT_EQ(back.Text(), f.Text());
    EXPECT_EQ(back.ReadInteger("ALGEMEEN", "aantal", 0), 2);
    EXPECT_EQ(back.ReadString("Tabulon_1", "set_naam", ""), "Class 5");
    EXPECT_EQ(back.ReadString("Tabulon_0", "set_naam", ""), "Class 4B");
    // One entry in the folder means that the saves left no temporary file behind. This has to come
    // before "new.ini" is saved, which adds a second entry.
    EXPECT_EQ(size_t(std::distance(fs::directory_iterator(dir_), fs::directory_iterator())), 1u);

    ini::IniFile fresh(Path("new.ini"));
    fresh.WriteString("ALGEMEEN", "aantal", "0");
    fresh.UpdateFile();
    EXPECT_EQ(FileText(Path("new.ini")), "[ALGEMEEN]\r\naantal=0\r\n");
}

TEST_F(IniFiles, FailuresAreIoErrors)
{
    // A folder exists, so it does not count as a missing file and must not pass for an empty ini.
    EXPECT_THROW(ini::IniFile(dir_.string()), stream::io_error);  // exists but cannot be read as a file
    ini::IniFile unnamed;
    unnamed.WriteString("a", "b", "c");
    EXPECT_THROW(unnamed.UpdateFile(), stream::io_error);
    // Reading from a missing folder succeeds with an empty ini; only saving there fails.
    ini::IniFile f(Path("no/such/folder.ini"));
    f.WriteString("a", "b", "c");
    EXPECT_THROW(f.UpdateFile(), stream::io_error);
}

namespace {

TEST_F(IniFiles, ShippedFileInAReadOnlyFolderIsSavedToTheUsersConfiguration)
{
    testsupport::tscratchmount program;
    if (!program.Mounted()) GTEST_SKIP() << program.Reason();
    // The shipped file has to be put in place before the folder becomes read-only.
    program.Put("tabulon.ini", "[ALGEMEEN]\r\naantal=1\r\n");
    ASSERT_TRUE(program.MakeReadOnly());
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The text is copied because setenv may invalidate the pointer from getenv. Afterwards "old"
    // only tells whether the variable was set at all.
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);

    // The program names its file at the start: the shipped one, as no copy of the user's exists.
    EXPECT_EQ(ini::SettingsFileBeside(program.Path("tabulon"), "tabulon.ini"), program.Path("tabulon.ini"));
    // The path leads elsewhere because SettingsFileBeside has just named this file. Without that
    // call it would map to itself, as the chosen file in the next test does.
    EXPECT_EQ(ini::SavePath(program.Path("tabulon.ini")), Path("config/tabulon.ini"));
    EXPECT_EQ(ini::SavePath(Path("beside.ini")), Path("beside.ini"));            // writable folder
    EXPECT_EQ(ini::SavePath(Path("none/beside.ini")), Path("none/beside.ini"));  // missing folder
    ini::IniFile shipped(program.Path("tabulon.ini"));
    shipped.WriteString("ALGEMEEN", "wachtwoord", "x");
    EXPECT_NO_THROW(shipped.UpdateFile());
    // The user's copy holds the shipped lines plus the new one, and its folder did not exist
    // before the save. The shipped file itself stays as it was.
    EXPECT_EQ(FileText(Path("config/tabulon.ini")), "[ALGEMEEN]\r\naantal=1\r\nwachtwoord=x\r\n");
    EXPECT_EQ(program.Get("tabulon.ini"), "[ALGEMEEN]\r\naantal=1\r\n");

    // A variable that was not set is removed again, as setting it to "" would leave it present for
    // later tests.
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

// A settings file the teacher chose on a read-only share is no program's own: saving it fails
// with the platform's error, and no copy appears in the configuration folder, where nobody
// would look for it.
TEST_F(IniFiles, AChosenFileInAReadOnlyFolderIsNotSavedElsewhere)
{
    testsupport::tscratchmount share;
    if (!share.Mounted()) GTEST_SKIP() << share.Reason();
    share.Put("class.ini", "[ALGEMEEN]\r\naantal=1\r\n");
    ASSERT_TRUE(share.MakeReadOnly());
    const testsupport::tscopedenv config("XDG_CONFIG_HOME", Path("config"));

    // SettingsFileBeside was never asked about this file, so the read-only folder alone does not
    // redirect it.
    EXPECT_EQ(ini::SavePath(share.Path("class.ini")), share.Path("class.ini"));
    ini::IniFile chosen(share.Path("class.ini"));
    chosen.WriteString("ALGEMEEN", "wachtwoord", "x");
    EXPECT_THROW(chosen.UpdateFile(), stream::io_error);
    EXPECT_FALSE(std::filesystem::exists(Path("config/class.ini")));
    EXPECT_EQ(share.Get("class.ini"), "[ALGEMEEN]\r\naantal=1\r\n");
}

// A second user of a read-only install, whose home has no configuration folder yet: the settings
// the program keeps there are saved, and the folder is made for them.
TEST_F(IniFiles, ANewUsersConfigurationFolderIsMadeForTheSettings)
{
    testsupport::tscratchmount program;
    if (!program.Mounted()) GTEST_SKIP() << program.Reason();
    ASSERT_TRUE(program.MakeReadOnly());
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", Path("home/.config").c_str(), 1);

    // Neither the program's folder nor the user's holds the file, so the choice rests on the
    // program's folder not being writable.
    const std::string own = ini::SettingsFileBeside(program.Path("tabulon"), "tabulon.ini");
    EXPECT_EQ(own, Path("home/.config/tabulon.ini"));
    ini::IniFile f(own);
    f.WriteInteger("ALGEMEEN", "aantal", 1);
    // SetUp made neither "home" nor ".config", so the save has to create both levels.
    EXPECT_NO_THROW(f.UpdateFile());
    EXPECT_EQ(FileText(own), "[ALGEMEEN]\r\naantal=1\r\n");
    // Only that folder: a file named in another missing folder still fails.
    ini::IniFile elsewhere(Path("home/other/tabulon.ini"));
    elsewhere.WriteInteger("ALGEMEEN", "aantal", 1);
    EXPECT_THROW(elsewhere.UpdateFile(), stream::io_error);

    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
