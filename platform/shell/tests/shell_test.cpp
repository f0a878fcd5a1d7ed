/*
 * Checks opening addresses and documents, starting programs and finding folders. Most openings go
 * to a recording or counting opener, which is put in place before the call and gives way to the
 * previous one afterwards. The tests of real starts and of the desktop's opener run small shell
 * scripts and read back what these wrote to a temporary folder.
 */
#include "platform/shell/shell.h"

#include <filesystem>
#include <string>

#include <unistd.h>
#include <fstream>

#include <QGuiApplication>
#include <gtest/gtest.h>

#include "testsupport/coreapp.h"

namespace {

TEST(Shell, WebAddressesGoToTheOpenerAsGiven)
{
    shell::trecordingopener rec;
    EXPECT_TRUE(shell::OpenUrl("https://help.example.org/htmltabuloneng/index.html?ttoets.htm"));
    EXPECT_TRUE(shell::OpenUrl("example.org/page"));
    // A text of blanks alone counts as empty and never reaches the opener, which is why only two
    // openings are recorded.
    EXPECT_FALSE(shell::OpenUrl("   "));
    ASSERT_EQ(rec.Opened().size(), 2u);
    EXPECT_EQ(rec.Opened()[0].toString(), "https://help.example.org/htmltabuloneng/index.html?ttoets.htm");
    EXPECT_EQ(rec.Opened()[1].toString(), "http://example.org/page");

    // The opener's refusal has to come back through OpenUrl as its own result.
    rec.SetResult(false);
    EXPECT_FALSE(shell::OpenUrl("https://example.org/"));
}

TEST(Shell, DocumentsMustExistAndOpenAsFileAddresses)
{
    // Blanks in the folder and file names show that the path survives the way into a file address
    // and back.
    const auto dir = std::filesystem::temp_directory_path() / ("shell test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "lesson one.rtf";
    std::ofstream(file) << "{\\rtf1}";
    shell::trecordingopener rec;
    EXPECT_TRUE(shell::OpenDocument(file.string()));
    // The missing file is refused before the opener is asked, so three openings are recorded and
    // the web address is at index 2.
    EXPECT_FALSE(shell::OpenDocument((dir / "missing.rtf").string()));
    EXPECT_TRUE(shell::OpenTarget(file.string()));
    EXPECT_TRUE(shell::OpenTarget("https://example.org/a.tbn"));
    ASSERT_EQ(rec.Opened().size(), 3u);
    EXPECT_TRUE(rec.Opened()[0].isLocalFile());
    EXPECT_EQ(rec.Opened()[0].toLocalFile().toStdString(), file.string());
    EXPECT_EQ(rec.Opened()[2].scheme(), "https");
    std::filesystem::remove_all(dir);
}

TEST(Shell, RecordingEndsWithItsScope)
{
    int outer = 0;
    // The opener keeps a reference to the local counter, so it must be replaced again before this
    // test returns.
    auto previous = shell::SetOpener([&](const QUrl&) {
        ++outer;
        return true;
    });
    {
        shell::trecordingopener rec;
        shell::OpenUrl("https://example.org/inner");
        EXPECT_EQ(rec.Opened().size(), 1u);
    }
    // The recorder's end has put the counting opener back. The inner opening went to the recorder
    // alone, so the count is 1 and not 2.
    shell::OpenUrl("https://example.org/outer");
    EXPECT_EQ(outer, 1);
    shell::SetOpener(previous);
}

TEST(Shell, OutputGoesToTheDocumentsFolderMadeWhenMissingElseHome)
{
    namespace fs = std::filesystem;
    const fs::path home = fs::temp_directory_path() / ("shell home_" + std::to_string(::getpid()));
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    // The config folder moves along with the home folder, so that folder names set up by the user
    // do not decide the result.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / ".config").string()));
    const struct {
        const char* name;
        bool blocked;  // a file stands where the folder belongs
        const char* expected;
    } cases[] = {{"missing folder is made", false, "Documents"}, {"folder that cannot be made", true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty home, otherwise the Documents folder made by the first
        // case would still be there in the second.
        fs::remove_all(home);
        fs::create_directories(home);
        // A plain file of that name keeps the folder from being made, so the home folder itself is
        // expected.
        if (c.blocked) std::ofstream(home / "Documents") << "x";
        const fs::path expected = std::string(c.expected).empty() ? home : home / c.expected;
        EXPECT_EQ(shell::OutputDocumentsFolder(), expected.string());
        EXPECT_TRUE(fs::is_directory(shell::OutputDocumentsFolder()));
    }
    qputenv("HOME", oldHome);
    // A null value means the variable was not set at all, which differs from being set to an empty
    // text.
    if (oldConfig.isNull()) qunsetenv("XDG_CONFIG_HOME"); else qputenv("XDG_CONFIG_HOME", oldConfig);
    fs::remove_all(home);
}

TEST(Shell, SpecialFoldersAreAbsolutePaths)
{
    for (auto kind : {shell::tfolder::Home, shell::tfolder::Documents, shell::tfolder::Temp, shell::tfolder::AppData}) {
        const std::string p = shell::SpecialFolder(kind);
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.front(), '/');
        EXPECT_NE(p.back(), '/');
    }
    EXPECT_FALSE(shell::ProgramFolder().empty());
}

}  // namespace

namespace {

// A real start: the arguments arrive one by one, quotes and blanks inside them untouched, in the
// folder given; the recording starter keeps the same triple and starts nothing.
TEST(Shell, StartProgramPassesAnArgumentListInAFolder)
{
    const auto dir = std::filesystem::temp_directory_path() / ("shell start_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto out = dir / "args.txt";
    // With -c the shell takes "x" as $0 and the entries after it as $@. printf repeats its format
    // for each argument, so each one ends in a bar. The output name is relative, so the file lands
    // in dir only when the working folder was set.
    const std::vector<std::string> args = {"-c", "printf '%s|' \"$@\" \"$PWD\" > args.txt", "x", "a b", "\"q\"", "$HOME;rm"};
    ASSERT_TRUE(shell::StartProgram("/bin/sh", args, dir.string()));
    std::string text;
    // The program runs detached, so its output is polled for: at most 200 rounds of 20 ms, about 4
    // seconds, ending at the first text read.
    for (int i = 0; i < 200 && text.empty(); ++i) {
        usleep(20000);
        std::ifstream f(out);
        std::getline(f, text);
    }
    // $HOME;rm arrives unexpanded, which shows that no shell read the argument list on the way.
    EXPECT_EQ(text, "a b|\"q\"|$HOME;rm|" + dir.string() + "|");
    EXPECT_FALSE(shell::StartProgram((dir / "no such program").string(), {}, dir.string()));
    EXPECT_FALSE(shell::StartProgram("", {}, ""));
    {
        shell::trecordingstarter rec;
        EXPECT_TRUE(shell::StartProgram("/bin/false", {"1000", "a b"}, "/tmp"));
        rec.SetResult(false);
        EXPECT_FALSE(shell::StartProgram("x", {}, ""));
        // The start answered with false is kept as well, so there are two entries.
        ASSERT_EQ(rec.Started().size(), 2u);
        EXPECT_EQ(rec.Started()[0], (shell::tstartedprogram{"/bin/false", {"1000", "a b"}, "/tmp"}));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// The desktop's opener as xdg-open answers it: an xdg-open of the test's own, first on the path,
// ends with the status given (after a pause) and records what it was asked.
struct tfakeopener {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("shell_open_" + std::to_string(getpid()));
    // Member initializers run before the constructor's body, so this holds the path as it was
    // before the change.
    std::string path = getenv("PATH") ? getenv("PATH") : "";
    explicit tfakeopener(const std::string& body)
    {
        std::filesystem::create_directories(dir);
        {
            // The inner block closes the script before it is made executable and run.
            std::ofstream f(dir / "xdg-open");
            // The argument is written down before the body runs, so it is on record even when the
            // body pauses or fails.
            f << "#!/bin/sh\necho \"$1\" >> \"" << (dir / "asked").string() << "\"\n" << body << "\n";
        }
        std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
        // The old path stays behind the new folder, so the script still finds commands such as
        // sleep.
        setenv("PATH", (dir.string() + ":" + path).c_str(), 1);
    }
    ~tfakeopener()
    {
        setenv("PATH", path.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Gives the first address asked for, or an empty text when the script was never run.
    std::string Asked() const
    {
        std::ifstream f(dir / "asked");
        std::string s;
        std::getline(f, s);
        return s;
    }
};

// No application answering (no browser, nothing for the document's type) is a failure, as
// xdg-open reports it; one that took the address and keeps running is a success.
TEST(Shell, TheDesktopOpenerReportsWhatXdgOpenFound)
{
    struct tcase {
        const char* body;
        bool opened;
    };
    // In the last case status 3 comes only after four seconds, too late to count: an opener still
    // running has taken the address.
    for (const tcase& c : {tcase{"exit 3", false}, tcase{"exit 4", false}, tcase{"exit 0", true},
                           tcase{"sleep 4; exit 3", true}}) {
        tfakeopener fake(c.body);
        EXPECT_EQ(shell::DesktopOpen(QUrl("https://help.example.org/a.htm")), c.opened) << c.body;
        EXPECT_EQ(fake.Asked(), "https://help.example.org/a.htm") << c.body;
    }
    tfakeopener fake("exit 0");
    EXPECT_TRUE(shell::DesktopOpen(QUrl::fromLocalFile("/tmp/some file.odt")));
    // A local file is handed over as a plain path, its blank not encoded, rather than as a file
    // address.
    EXPECT_EQ(fake.Asked(), "/tmp/some file.odt");
}

}  // namespace
