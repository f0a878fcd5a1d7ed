#include "stats/app/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "platform/net/tests/testserver.h"

// The settings profile list read from a web address, through the download helpers.
namespace {

namespace fs = std::filesystem;

class DownloadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("download_test_" + std::to_string(getpid()));
        fs::create_directories(root_);
        std::ofstream(root_ / "class.tbn", std::ios::binary) << std::string("\x01\x02\x00\xFF data", 9);
        std::ofstream(root_ / "class.ini", std::ios::binary)
            << "[ALGEMEEN]\r\naantal=2\r\n[Tabulon_0]\r\nset_naam=Web 1\r\n[Tabulon_1]\r\nset_naam=Web 2\r\n";
        server_ = std::make_unique<nettest::TestServer>(root_.string());
    }
    static void TearDownTestSuite() {
        server_.reset();
        fs::remove_all(root_);
    }
    static std::string Url(const std::string& path) { return server_->Url(path); }
    static fs::path root_;
    static std::unique_ptr<nettest::TestServer> server_;
};
fs::path DownloadTest::root_;
std::unique_ptr<nettest::TestServer> DownloadTest::server_;

TEST_F(DownloadTest, ProfileListFromAnAddress) {
    auto list = stats::tinstellijst::CreateFromURL(Url("/files/class.ini"));
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Items(1).set_naam, "Web 2");
    EXPECT_EQ(stats::tinstellijst::CreateFromURL(Url("/files/missing.ini"))->Count(), 0);
    EXPECT_EQ(stats::tinstellijst::CreateFromURL(Url("/truncated"))->Count(), 0);
}

}  // namespace
