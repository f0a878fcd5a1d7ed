/*
 * Checks how the desktop's application lists decide whether a MIME type has an application, and
 * how output files are named and opened. The fixture builds a data and a config folder under the
 * temporary directory; its tests write list files there and ask DesktopListsApplication about
 * them. The two plain tests change settings shared by the whole process, the application check and
 * the output folder, and undo this at their end.
 */
#include "platform/office/office.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/shell/shell.h"
#include "testsupport/guiapp.h"

namespace {

namespace fs = std::filesystem;

class DesktopListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs at the same time out of one another's tree, which
        // TearDown removes whole.
        root_ = fs::temp_directory_path() / ("office_test_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "data" / "applications");
        fs::create_directories(root_ / "config");
    }
    void TearDown() override { fs::remove_all(root_); }
    void Write(const fs::path& rel, const std::string& text)
    {
        // The unnamed stream closes at the end of the statement, so the text is on disk before
        // Lists reads it.
        std::ofstream(root_ / rel) << text;
    }
    bool Lists(const std::string& mime)
    {
        return office::DesktopListsApplication(mime, {(root_ / "data").string()}, {(root_ / "config").string()});
    }
    fs::path root_;
};

const std::string Odt = office::OdtMimeType;

TEST_F(DesktopListsTest, NothingListedIsNoApplication)
{
    EXPECT_FALSE(Lists(Odt));
    Write("data/applications/viewer.desktop", "[Desktop Entry]\nName=Viewer\nMimeType=image/png;\n");
    EXPECT_FALSE(Lists(Odt));
}

TEST_F(DesktopListsTest, EveryListNamesAnApplication)
{
    struct tcase {
        const char* name;
        std::vector<std::pair<const char*, std::string>> files;
        bool expected;
    };
    // It has no MimeType line, so a case that uses it alone gets its answer from the cache or from
    // mimeapps.list.
    const std::string entry = "[Desktop Entry]\nName=Writer\nExec=writer %U\n";
    const tcase cases[] = {
        {"desktop file", {{"data/applications/writer.desktop", entry + "MimeType=text/plain;" + Odt + ";\n"}}, true},
        {"mime cache", {{"data/applications/writer.desktop", entry}, {"data/applications/mimeinfo.cache", "[MIME Cache]\n" + Odt + "=writer.desktop;\n"}}, true},
        {"mime cache naming a missing file", {{"data/applications/mimeinfo.cache", "[MIME Cache]\n" + Odt + "=gone.desktop;\n"}}, false},
        {"default application", {{"data/applications/writer.desktop", entry}, {"config/mimeapps.list", "[Default Applications]\n" + Odt + "=writer.desktop\n"}}, true},
        {"removed association", {{"data/applications/writer.desktop", entry + "MimeType=" + Odt + ";\n"}, {"config/mimeapps.list", "[Removed Associations]\n" + Odt + "=writer.desktop;\n"}}, false},
        {"another section's key", {{"data/applications/writer.desktop", "[Desktop Action x]\nMimeType=" + Odt + ";\n"}}, false},
    };
    for (const tcase& c : cases) {
        // Files of the case before would otherwise answer for this one; removing a mimeapps.list
        // that is not there is no error.
        fs::remove_all(root_ / "data" / "applications");
        fs::create_directories(root_ / "data" / "applications");
        fs::remove(root_ / "config" / "mimeapps.list");
        for (const auto& [path, text] : c.files) Write(path, text);
        EXPECT_EQ(Lists(Odt), c.expected) << c.name;
    }
}

TEST(OfficeFiles, CheckCanBeReplacedAndRestored)
{
    auto old = office::SetApplicationCheck([](const std::string& mime) { return mime == office::XlsxMimeType; });
    EXPECT_TRUE(office::HasApplicationFor(office::XlsxMimeType));
    EXPECT_FALSE(office::HasApplicationFor(office::OdtMimeType));
    // Reached even when a check above fails, since EXPECT does not leave the test.
    office::SetApplicationCheck(old);
}

TEST(OfficeFiles, OutputNamesAreNumberedAndFree)
{
    const fs::path dir = fs::temp_directory_path() / ("office_names_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    office::SetOutputFolder(dir.string());
    const std::string first = office::FreeOutputFileName("document", "odt");
    EXPECT_EQ(fs::path(first).filename().string(), "tests document 1.odt");
    EXPECT_EQ(fs::path(first).parent_path(), dir);
    // Asking for a name does not reserve it: the number moves on to 2 once the file exists, while
    // the workbook names still start at 1.
    std::ofstream(first) << "x";
    EXPECT_EQ(fs::path(office::FreeOutputFileName("document", "odt")).filename().string(), "tests document 2.odt");
    EXPECT_EQ(fs::path(office::FreeOutputFileName("workbook", "xlsx")).filename().string(), "tests workbook 1.xlsx");

    shell::trecordingopener opener;
    EXPECT_TRUE(office::OpenInDesktop(first));
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(opener.Opened()[0].toLocalFile().toStdString(), first);
    EXPECT_FALSE(office::OpenInDesktop((dir / "missing.odt").string()));
    // An empty name brings back the default, the Documents folder.
    office::SetOutputFolder("");
    EXPECT_EQ(office::OutputFolder(), shell::SpecialFolder(shell::tfolder::Documents));
    fs::remove_all(dir);
}

}  // namespace
