/*
 * Checks the download helpers against a small HTTP server that runs inside the test process and
 * serves a temporary directory. The address test needs no server; the DownloadTest cases share one
 * server and one file, made once for the suite and taken down after it. WebUserAgent and
 * WebHttpOnly are globals of the tested code, so a test that changes one has to put it back.
 */
#include "common/download/download.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/net/net.h"
#include "testsupport/httpserver.h"

namespace {

namespace fs = std::filesystem;

TEST(IsWebAddress, SchemesAndBackslashes) {
    // The last column is the address after the call: a refused text must come back unchanged, so a
    // local path keeps its backslashes.
    struct Case { const char* in; bool web; const char* out; } cases[] = {
        {"HTTP:\\\\www.example.org\\sets\\class.tbn", true, "HTTP://www.example.org/sets/class.tbn"},
        {"https:\\\\host\\a b\\x.ini", true, "https://host/a b/x.ini"},
        {"Https://host/x\\y.tbn", true, "Https://host/x/y.tbn"},
        {"http://host/plain.tbn", true, "http://host/plain.tbn"},
        {"ftp://host/class.tbn", false, "ftp://host/class.tbn"},
        {"C:\\data\\class.tbn", false, "C:\\data\\class.tbn"},
        {"/home/pupil/class.tbn", false, "/home/pupil/class.tbn"},
        {"http:/host", false, "http:/host"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        std::string a = c.in;
        EXPECT_EQ(common::IsWebAddress(a), c.web) << c.in;
        EXPECT_EQ(a, c.out) << c.in;
    }
}

class DownloadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test programs that run at the same time out of each other's
        // directory.
        root_ = fs::temp_directory_path() / ("download_test_" + std::to_string(getpid()));
        fs::create_directories(root_);
        // The length is given because the data holds a zero byte: without it the string would end
        // after two bytes instead of nine.
        std::ofstream(root_ / "class.tbn", std::ios::binary) << std::string("\x01\x02\x00\xFF data", 9);
        server_ = std::make_unique<testsupport::HttpServer>(root_.string());
    }
    static void TearDownTestSuite() {
        // The server stops before the directory it serves is removed.
        server_.reset();
        fs::remove_all(root_);
    }
    static std::string Url(const std::string& path) { return server_->Url(path); }
    static fs::path root_;
    static std::unique_ptr<testsupport::HttpServer> server_;
};
fs::path DownloadTest::root_;
std::unique_ptr<testsupport::HttpServer> DownloadTest::server_;

TEST_F(DownloadTest, DownloadToStream) {
    // An empty document and a failed request both leave the stream empty; only the return value
    // tells them apart.
    struct Case { std::string path; bool ok; std::string bytes; } cases[] = {
        {"/files/class.tbn", true, std::string("\x01\x02\x00\xFF data", 9)},
        {"/empty", true, ""},
        {"/status/404", false, ""},
        {"/status/500", false, ""},
        {"/truncated", false, ""},
    };
    for (const auto& c : cases) {
        stream::MemoryStream s;
        s.Write("left over", 9);  // whatever the stream held goes
        EXPECT_EQ(common::DownloadToStream(Url(c.path), s), c.ok) << c.path;
        EXPECT_EQ(s.Position(), 0) << c.path;
        EXPECT_EQ(std::string(s.Bytes().begin(), s.Bytes().end()), c.bytes) << c.path;
    }
}

TEST_F(DownloadTest, OneUserAgentForTheRun) {
    // The second round makes its request when the agent is already set, and must send the same
    // one.
    for (int i = 0; i < 2; ++i) {
        stream::MemoryStream s;
        ASSERT_TRUE(common::DownloadToStream(Url("/agent"), s));
        std::string agent(s.Bytes().begin(), s.Bytes().end());
        EXPECT_EQ(agent, common::WebUserAgent);
        EXPECT_EQ(agent.find('/'), agent.rfind('/'));  // "Tabulon/5.4": a name, no path
    }
}

TEST_F(DownloadTest, WebAddressExists) {
    std::string backslashed = Url("/files/class.tbn");
    for (size_t i = backslashed.find("//") + 2; i < backslashed.size(); ++i)
        if (backslashed[i] == '/') backslashed[i] = '\\';
    struct Case { std::string address; bool exists; } cases[] = {
        {Url("/files/class.tbn"), true}, {Url("/empty"), true},         {backslashed, true},
        {Url("/files/nothing.tbn"), false}, {Url("/status/500"), false}, {(root_ / "class.tbn").string(), false},
        {"ftp://127.0.0.1/x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(common::WebAddressExists(c.address), c.exists) << c.address;

    // Only "http://" and "https://" begin an address where the edition says so: a backslashed
    // scheme is no address, and nothing is asked of the network.
    std::string scheme = Url("/files/class.tbn");
    // Here the slashes of the scheme turn too, which only the wider address test accepts.
    for (char& ch : scheme)
        if (ch == '/') ch = '\\';
    common::WebHttpOnly = true;
    EXPECT_FALSE(common::WebAddressExists(scheme));
    EXPECT_FALSE(common::WebAddressExists("https:\\\\10.255.255.1\\x"));
    EXPECT_TRUE(common::WebAddressExists(Url("/files/class.tbn")));
    // Puts the scheme in capitals, since the narrow test must ignore case as well.
    EXPECT_TRUE(common::WebAddressExists("HTTP" + Url("/files/class.tbn").substr(4)));
    // The expectations above do not leave the test when they fail, so the flag is put back in
    // either case. The same address must then be accepted again.
    common::WebHttpOnly = false;
    EXPECT_TRUE(common::WebAddressExists(scheme));
}

}  // namespace
