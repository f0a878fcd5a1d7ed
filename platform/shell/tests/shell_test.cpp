#include "platform/shell/shell.h"

#include <filesystem>
#include <string>

#include <unistd.h>
#include <fstream>

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

TEST(Shell, WebAddressesGoToTheOpenerAsGiven)
{
    shell::trecordingopener rec;
    EXPECT_TRUE(shell::OpenUrl("https://help.example.org/htmltabuloneng/index.html?ttoets.htm"));
    EXPECT_TRUE(shell::OpenUrl("example.org/page"));
    EXPECT_FALSE(shell::OpenUrl("   "));
    ASSERT_EQ(rec.Opened().size(), 2u);
    EXPECT_EQ(rec.Opened()[0].toString(), "https://help.example.org/htmltabuloneng/index.html?ttoets.htm");
    EXPECT_EQ(rec.Opened()[1].toString(), "http://example.org/page");

    rec.SetResult(false);
    EXPECT_FALSE(shell::OpenUrl("https://example.org/"));
}

TEST(Shell, DocumentsMustExistAndOpenAsFileAddresses)
{
    const auto dir = std::filesystem::temp_directory_path() / ("shell test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "lesson one.rtf";
    std::ofstream(file) << "{\\rtf1}";
    shell::trecordingopener rec;
    EXPECT_TRUE(shell::OpenDocument(file.string()));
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
    auto previous = shell::SetOpener([&](const QUrl&) {
        ++outer;
        return true;
    });
    {
        shell::trecordingopener rec;
        shell::OpenUrl("https://example.org/inner");
        EXPECT_EQ(rec.Opened().size(), 1u);
    }
    shell::OpenUrl("https://example.org/outer");
    EXPECT_EQ(outer, 1);
    shell::SetOpener(previous);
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
