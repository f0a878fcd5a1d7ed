/*
 * Serves a folder with a two-profile INI file over HTTP and reads the list back through
 * CreateFromURL. A missing file and a truncated answer must both give an empty list, unlike an
 * empty text, which gives one new profile.
 */
#include "stats/app/settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "testsupport/httpserver.h"

// The settings profile list read from a web address, through the download helpers.
namespace {

namespace fs = std::filesystem;

TEST(DownloadTest, ProfileListFromAnAddress) {
    const fs::path root = fs::temp_directory_path() / ("profiledownload_" + std::to_string(getpid()));
    fs::create_directories(root);
    std::ofstream(root / "class.ini", std::ios::binary)
        << "[ALGEMEEN]\r\naantal=2\r\n[Tabulon_0]\r\nset_naam=Web 1\r\n[Tabulon_1]\r\nset_naam=Web 2\r\n";
    {
        // The inner block ends the server before the folder it serves is removed.
        testsupport::HttpServer server(root.string());
        auto list = stats::tinstellijst::CreateFromURL(server.Url("/files/class.ini"));
        ASSERT_EQ(list->Count(), 2);
        EXPECT_EQ(list->Items(1).set_naam, "Web 2");
        EXPECT_EQ(stats::tinstellijst::CreateFromURL(server.Url("/files/missing.ini"))->Count(), 0);
        EXPECT_EQ(stats::tinstellijst::CreateFromURL(server.Url("/truncated"))->Count(), 0);
    }
    fs::remove_all(root);
}

}  // namespace
