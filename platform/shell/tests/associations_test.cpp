/*
 * Checks registering, finding, listing and removing file associations, and the making of desktop
 * launchers, against real files. A txdg object points the XDG data and config folders at a
 * temporary folder, so it has to exist before the first call that reads or writes associations.
 * The tests then read the written entries and mimeapps.list back and compare their text, partly as
 * a whole file, so order and duplicates count too.
 */
#include "platform/shell/associations.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testsupport/desktoplocale.h"

namespace {

namespace fs = std::filesystem;

// XDG folders pointed at a temporary folder while it lives.
struct txdg {
    // The process id keeps test programs running at the same time apart. Within one process the
    // path is the same for each object, so one must be gone before the next is made.
    fs::path root = fs::temp_directory_path() / ("associations_test_" + std::to_string(getpid()));
    txdg()
    {
        fs::create_directories(root);
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    }
    ~txdg()
    {
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        // The calls that take an error code do not throw, so a failed cleanup cannot end the
        // program from inside the destructor.
        std::error_code ec;
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }
};

// A file that is missing gives an empty text, so a comparison fails with a readable message
// instead of an exception.
std::string Get(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A reserved character is escaped first and its backslash doubled afterwards: a quote comes out as
// two backslashes and the quote, a backslash as four.
TEST(Associations, ExecArgumentsAreQuoted)
{
    EXPECT_EQ(shell::ExecArgument("/opt/my progs/folianto"), "\"/opt/my progs/folianto\"");
    // Reserved characters get a backslash, which the entry's string form writes twice.
    EXPECT_EQ(shell::ExecArgument("a\"b$c`d\\e"), "\"a\\\\\"b\\\\$c\\\\`d\\\\\\\\e\"");
    // A single percent sign would begin a field code such as %f in an Exec line, so a literal one
    // is doubled.
    EXPECT_EQ(shell::ExecArgument("100%"), "\"100%%\"");
}

TEST(Associations, RegisterFindListAndRemove)
{
    txdg xdg;
    EXPECT_FALSE(shell::FindAssociation(".tbn"));
    EXPECT_FALSE(shell::AssociationValues("Tabulon"));
    // Both extensions belong to one type, so they share one desktop entry, whose MimeType line is
    // checked below to hold the two in the order of registering.
    for (const char* ext : {".tbn", ".tre"}) EXPECT_TRUE(shell::RegisterFileAssociation("/opt/suite/tabulon", ext, "Tabulon", ""));
    EXPECT_TRUE(shell::RegisterFileAssociation("/opt/suite/curvello", ".grf", "KQ.EXE", ""));
    // Registering again reuses what is there.
    EXPECT_TRUE(shell::RegisterFileAssociation("/opt/suite/tabulon", ".tbn", "Tabulon", ""));

    const auto tbn = shell::FindAssociation(".tbn");
    ASSERT_TRUE(tbn);
    EXPECT_EQ(tbn->typeKey, "Tabulon");
    EXPECT_EQ(tbn->exec, "\"/opt/suite/tabulon\" %f");
    const auto grf = shell::FindAssociation(".grf");
    ASSERT_TRUE(grf);
    EXPECT_EQ(grf->typeKey, "KQ.EXE");
    // The type key is put in lower case with its dot turned into a dash, and the extension follows
    // without its dot: KQ.EXE and .grf give kq-exe-grf.
    EXPECT_EQ(grf->mimeType, "application/x-suite-kq-exe-grf");
    const std::string entry = Get(xdg.root / "data" / "applications" / "suite-tabulon.desktop");
    EXPECT_NE(entry.find("MimeType=application/x-suite-tabulon-tbn;application/x-suite-tabulon-tre;\n"), std::string::npos);
    const std::string apps = Get(xdg.root / "config" / "mimeapps.list");
    // The whole file is compared, so the second registration of .tbn would show here if it had
    // added another line.
    EXPECT_EQ(apps, "[Default Applications]\napplication/x-suite-tabulon-tbn=suite-tabulon.desktop\n"
                    "application/x-suite-tabulon-tre=suite-tabulon.desktop\napplication/x-suite-kq-exe-grf=suite-kq-exe.desktop\n");

    const auto values = shell::AssociationValues("Tabulon");
    ASSERT_TRUE(values);
    // One Exec value comes first, then one value for each of the two extensions.
    ASSERT_EQ(values->size(), 3u);
    EXPECT_EQ((*values)[0], (std::pair<std::string, std::string>{"Exec", "\"/opt/suite/tabulon\" %f"}));
    EXPECT_EQ((*values)[1], (std::pair<std::string, std::string>{"*.tbn", "application/x-suite-tabulon-tbn"}));

    // Removing the type takes both of its extensions and their default lines with it.
    EXPECT_TRUE(shell::RemoveAssociationType("Tabulon"));
    EXPECT_FALSE(shell::AssociationValues("Tabulon"));
    EXPECT_FALSE(shell::FindAssociation(".tbn"));
    ASSERT_TRUE(shell::FindAssociation(".grf"));  // other types stay
    EXPECT_EQ(Get(xdg.root / "config" / "mimeapps.list"),
              "[Default Applications]\napplication/x-suite-kq-exe-grf=suite-kq-exe.desktop\n");
}

// A type registered on one desktop is found and removed on another: its files' names do not
// follow the C library's letter case, which on a Turkish desktop keeps the "I" of Ideamesh.
TEST(Associations, ATypeRegisteredOnOneDesktopIsRemovedOnAnother)
{
    const struct { const char* registeredOn; const char* removedOn; } cases[] = {
        {"tr_TR.UTF-8", "en_US.UTF-8"},
        {"en_US.UTF-8", "tr_TR.UTF-8"},
        {"tr_TR.UTF-8", "tr_TR.UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.registeredOn) + " to " + c.removedOn);
        txdg xdg;
        {
            // The inner block ends the first locale before the second one is set up.
            testsupport::DesktopLocale desktop(c.registeredOn);
            // The skip returns from the whole test, so the remaining pairs are not tried either.
            if (!desktop.Active()) GTEST_SKIP() << desktop.Missing();
            EXPECT_TRUE(shell::RegisterFileAssociation("/opt/suite/ideamesh", ".brm", "Ideamesh", ""));
        }
        EXPECT_TRUE(fs::exists(xdg.root / "data" / "applications" / "suite-ideamesh.desktop"));
        testsupport::DesktopLocale desktop(c.removedOn);
        if (!desktop.Active()) GTEST_SKIP() << desktop.Missing();
        const auto found = shell::FindAssociation(".brm");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->mimeType, "application/x-suite-ideamesh-brm");
        EXPECT_TRUE(shell::RemoveAssociationType("Ideamesh"));
        EXPECT_FALSE(shell::FindAssociation(".brm"));
        // The section heading stays when its last entry has gone.
        EXPECT_EQ(Get(xdg.root / "config" / "mimeapps.list"), "[Default Applications]\n");
    }
}

TEST(Associations, OtherLinesOfMimeappsStay)
{
    txdg xdg;
    fs::create_directories(xdg.root / "config");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // registration reads it.
    std::ofstream(xdg.root / "config" / "mimeapps.list")
        << "[Added Associations]\ntext/plain=gedit.desktop\n[Default Applications]\ntext/html=firefox.desktop\n";
    EXPECT_TRUE(shell::RegisterFileAssociation("/p/q", ".lpd", "LPDfile", "folianto"));
    EXPECT_EQ(Get(xdg.root / "config" / "mimeapps.list"),
              "[Added Associations]\ntext/plain=gedit.desktop\n[Default Applications]\ntext/html=firefox.desktop\n"
              "application/x-suite-lpdfile-lpd=suite-lpdfile.desktop\n");
}

TEST(Associations, DesktopLauncher)
{
    txdg xdg;
    const fs::path desk = xdg.root / "Desktop";
    fs::create_directories(desk);
    // Program and document are quoted separately, so the blanks in the document's path do not
    // split it into several arguments.
    EXPECT_TRUE(shell::CreateDesktopLauncher(desk.string(), "Chapter 1", "/opt/suite/folianto", "/home/a b/Chapter 1.lpd", ""));
    const std::string text = Get(desk / "Chapter 1.desktop");
    EXPECT_NE(text.find("Exec=\"/opt/suite/folianto\" \"/home/a b/Chapter 1.lpd\"\n"), std::string::npos);
    EXPECT_NE(text.find("Name=Chapter 1\n"), std::string::npos);
    EXPECT_TRUE((fs::status(desk / "Chapter 1.desktop").permissions() & fs::perms::owner_exec) != fs::perms::none);
    EXPECT_FALSE(shell::CreateDesktopLauncher((xdg.root / "missing").string(), "x", "/p", "/d", ""));
    // Without write permission on the folder no launcher can be made in it.
    fs::permissions(desk, fs::perms::owner_read | fs::perms::owner_exec);
    // Root is not held back by permission bits, so the refusal can be expected only of other
    // users.
    if (geteuid() != 0) {
        EXPECT_FALSE(shell::CreateDesktopLauncher(desk.string(), "y", "/p", "/d", ""));
    }
}

}  // namespace
