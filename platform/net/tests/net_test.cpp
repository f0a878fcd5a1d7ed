/*
 * Runs real downloads against two local test servers, one over http and one over https, that serve
 * the same temporary folder. Folder and servers are made once for the suite and shared by its
 * tests. Several tests walk a table of server paths and compare the result with each row, so a new
 * case is usually one more row. The trusted authorities and the user agent belong to the whole
 * process rather than to a request, so what one test sets stays in force for the next unless it is
 * put back.
 */
#include "platform/net/net.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "testsupport/httpserver.h"

namespace {

namespace fs = std::filesystem;

// The folder and servers are static because gtest builds a new fixture object for each test, while
// the suite's setup runs once.
class NetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps two runs at the same time from sharing a folder, where the teardown
        // of one would delete the files of the other.
        root_ = fs::temp_directory_path() / ("net_test_" + std::to_string(getpid()));
        fs::create_directories(root_);
        // The stream is a temporary that is destroyed at the end of the statement, so the file is
        // flushed and closed before a server can be asked for it. Binary mode keeps the "\r\n" as
        // written; the tests compare these bytes exactly.
        std::ofstream(root_ / "hello.txt", std::ios::binary) << "Hello, world\r\n";
        http_ = std::make_unique<testsupport::HttpServer>(root_.string());
        https_ = std::make_unique<testsupport::HttpServer>(root_.string(), true);
    }
    static void TearDownTestSuite() {
        // The servers end before the folder they serve is removed.
        http_.reset();
        https_.reset();
        fs::remove_all(root_);
    }
    // Runs after a failed assertion too. Without it, the authorities set by the https test would
    // stay trusted in the tests that follow.
    void TearDown() override { net::SetCertificateAuthorities(""); }

    static fs::path root_;
    static std::unique_ptr<testsupport::HttpServer> http_, https_;
};
fs::path NetTest::root_;
std::unique_ptr<testsupport::HttpServer> NetTest::http_, NetTest::https_;

// Built from the iterators, so the length is that of the body and zero bytes are kept.
std::string Text(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

// A port on 127.0.0.1 where nothing listens.
int ClosedPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero from the initializer, which lets the system pick a free one;
    // getsockname then writes the picked port into the same structure.
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    // The socket never listened and is closed here, so a connection to the port is refused quickly
    // instead of running into a time-out.
    close(s);
    return ntohs(a.sin_port);
}

TEST(NetAddress, IsHttpAddress) {
    struct Case { const char* text; bool web; } cases[] = {
        {"http://example.org/a.tbn", true}, {"HTTPS://EXAMPLE.ORG", true}, {"hTtP://x", true},
        {"https://", true},                 {"http:/x", false},            {"ftp://example.org/a", false},
        {"file:///etc/passwd", false},      {"/home/u/a.tbn", false},      {"", false},
        {"http", false},
    };
    for (const auto& c : cases) EXPECT_EQ(net::IsHttpAddress(c.text), c.web) << c.text;
}

// The status expected is that of the last answer: "/redirect/status/403" reports 403, not the code
// of the redirect before it. "/truncated" shows why callers must test ok and not the status: it
// fails with status 200 and an empty body.
TEST_F(NetTest, DownloadAnswers) {
    struct Case {
        const char* path;
        bool ok;
        long status;
        std::string body;
    } cases[] = {
        {"/files/hello.txt", true, 200, "Hello, world\r\n"},
        {"/empty", true, 200, ""},
        {"/redirect/files/hello.txt", true, 200, "Hello, world\r\n"},
        {"/status/204", true, 204, ""},
        {"/status/404", false, 404, ""},  // an error page is no document
        {"/status/500", false, 500, ""},
        {"/files/missing.txt", false, 404, ""},
        {"/redirect/status/403", false, 403, ""},
        {"/truncated", false, 200, ""},   // 10 of 1000 promised bytes
        {"/chunked/100000", true, 200, std::string(100000, 'y')},
    };
    for (const auto& c : cases) {
        net::Result r = net::Download(http_->Url(c.path));
        EXPECT_EQ(r.ok, c.ok) << c.path << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(Text(r.body), c.body) << c.path;
        // The error text is empty exactly when the download succeeded, so each failing row must
        // also give a reason.
        EXPECT_EQ(r.error.empty(), c.ok) << c.path;
    }
}

TEST_F(NetTest, SizeCapRefusesLargerBodies) {
    net::Options small;
    small.maxBytes = 1000;
    // With a length the server announces, and without one (chunked).
    for (const char* path : {"/bytes/5000", "/chunked/5000"}) {
        net::Result r = net::Download(http_->Url(path), small);
        EXPECT_FALSE(r.ok) << path;
        EXPECT_TRUE(r.body.empty()) << path;
        // Looks at the wording, so that a failure for some other reason does not pass for the size
        // cap.
        EXPECT_NE(r.error.find("larger"), std::string::npos) << path << ": " << r.error;
    }
    // The cap is inclusive: a body of 1000 bytes with maxBytes at 1000 still arrives.
    EXPECT_TRUE(net::Download(http_->Url("/bytes/1000"), small).ok);
}

TEST_F(NetTest, TimeoutEndsASlowAnswer) {
    net::Options quick;
    quick.timeoutSeconds = 1;
    net::Result r = net::Download(http_->Url("/slow/5"), quick);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.empty());
}

TEST_F(NetTest, RefusedConnectionAndOtherSchemesFail) {
    std::string closed = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x";
    net::Result r = net::Download(closed);
    EXPECT_FALSE(r.ok);
    // Status 0 tells a connection that got no answer from an error page, which would carry its own
    // status.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(net::AddressExists(closed));
    // The file exists and was written by the setup, so only the refused scheme can make this fail,
    // not a missing document.
    EXPECT_FALSE(net::Download("file://" + (root_ / "hello.txt").string()).ok);
    EXPECT_FALSE(net::AddressExists("file://" + (root_ / "hello.txt").string()));
}

// A bare 301 does not count as an existing address. A redirect that leads somewhere is judged by
// its target: the one to "/status/404" gives false, the one to hello.txt true.
TEST_F(NetTest, AddressExistsOnlyFor2xx) {
    struct Case { const char* path; bool exists; } cases[] = {
        {"/files/hello.txt", true}, {"/empty", true},           {"/bytes/100000", true},
        {"/status/204", true},      {"/status/404", false},     {"/status/500", false},
        {"/status/301", false},     {"/redirect/status/404", false}, {"/redirect/files/hello.txt", true},
    };
    for (const auto& c : cases) EXPECT_EQ(net::AddressExists(http_->Url(c.path)), c.exists) << c.path;
}

TEST_F(NetTest, UserAgentIsTheSameForEveryRequest) {
    net::SetUserAgent("Tabulon/5.4");
    EXPECT_EQ(net::UserAgent(), "Tabulon/5.4");
    // Asked twice so that a later request, which can reuse the cached connection, is seen to carry
    // the agent too.
    for (int i = 0; i < 2; ++i) {
        net::Result r = net::Download(http_->Url("/agent"));
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(Text(r.body), "Tabulon/5.4");
    }
}

TEST_F(NetTest, HttpsChecksTheCertificate) {
    std::string url = https_->Url("/files/hello.txt");
    // The test server's certificate is self-signed: refused until it is trusted.
    EXPECT_FALSE(net::Download(url).ok);
    EXPECT_FALSE(net::AddressExists(url));
    // The same address must succeed from here on, which shows that the refusals above came from
    // the certificate and not from the server. The order matters: once the authority is set, the
    // refusal can no longer be tested.
    net::SetCertificateAuthorities(testsupport::ServerCertificate());
    net::Result r = net::Download(url);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Text(r.body), "Hello, world\r\n");
    EXPECT_TRUE(net::AddressExists(url));
    EXPECT_FALSE(net::Download(https_->Url("/status/404")).ok);
}

// "/header/NAME" answers with the value that the server received for that header, so the body
// shows what was really sent. The "/keyed/" paths answer with the file only when the key in the
// path matches the one in the header.
TEST_F(NetTest, RequestHeadersGoOnlyToTheSameHost) {
    net::Options keyed;
    keyed.headers = {"X-Export-Key: abc123", "X-Other: two words"};
    struct Case {
        const char* path;
        bool ok;
        std::string body;
    } cases[] = {
        {"/header/X-Export-Key", true, "abc123"},
        {"/header/X-Other", true, "two words"},
        {"/redirect/header/X-Export-Key", true, "abc123"},  // same host: followed with the key
        {"/away/header/X-Export-Key", false, ""},           // another host: not followed
        {"/keyed/abc123/hello.txt", true, "Hello, world\r\n"},
        {"/keyed/wrong/hello.txt", false, ""},
    };
    for (const auto& c : cases) {
        net::Result r = net::Download(http_->Url(c.path), keyed);
        EXPECT_EQ(r.ok, c.ok) << c.path << ": " << r.error;
        EXPECT_EQ(Text(r.body), c.body) << c.path;
    }
    // A 403 shows that the request reached the server and was turned down there, unlike the
    // refused header at the end, which leaves the status at 0.
    EXPECT_EQ(net::Download(http_->Url("/keyed/wrong/hello.txt"), keyed).status, 403);
    EXPECT_TRUE(net::AddressExists(http_->Url("/redirect/header/X-Export-Key"), keyed));
    EXPECT_FALSE(net::AddressExists(http_->Url("/away/header/X-Export-Key"), keyed));
    // Without headers nothing extra is sent, and redirects to another host are followed.
    EXPECT_EQ(net::Download(http_->Url("/header/X-Export-Key")).status, 404);
    EXPECT_TRUE(net::Download(http_->Url("/away/files/hello.txt")).ok);
    // A header with a line break would smuggle another one in: refused before anything is sent.
    net::Options smuggled;
    smuggled.headers = {"X-Export-Key: a\r\nX-Admin: 1"};
    net::Result r = net::Download(http_->Url("/header/X-Admin"), smuggled);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
}

}  // namespace
