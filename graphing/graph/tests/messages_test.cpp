// Messages, help topics and downloads of Curvello: what reaches the message sink, the desktop
// and the web server.
#include "graphing/graph/messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include <unistd.h>

#include "common/download/download.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/programvalues.h"
#include "platform/shell/shell.h"
#include "testsupport/coreapp.h"
#include "testsupport/httpserver.h"

namespace messages_test {

// The kind number chooses the caption, and a kind outside 0 .. 3 gets an empty one. The kind and
// the buttons must reach the sink unchanged.
TEST(ShowMessageKind, CaptionByKindAndTheButtonPressed)
{
    struct Case { int kind; const char* caption; } cases[] = {
        {0, "Warning"}, {1, "Error"}, {2, "Information"}, {3, "Confirmation"}, {4, ""},
    };
    common::trecordingsink sink;
    for (const auto& c : cases) {
        // The answer has to be in place before the call, which hands it back as the button
        // pressed.
        sink.answers.push_back(common::mrNo);
        EXPECT_EQ(graphing::ShowMessageKind("Text", c.kind, common::mbYesNo), common::mrNo) << c.kind;
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_EQ(sink.messages.back().caption, c.caption) << c.kind;
        EXPECT_EQ(sink.messages.back().kind, c.kind);
        EXPECT_EQ(sink.messages.back().buttons, common::mbYesNo);
        EXPECT_EQ(graphing::MessageKindCaption(c.kind), c.caption);
    }
    // Tabulon's own caption of the error kind is left as it was.
    EXPECT_EQ(common::MessageCaption(common::mtError, ""), "Mistake");
}

// The local help hook is shared by the whole process, so it is cleared after each of these tests.
// A hook left in place would take over the next test's topics, and the one set below refers to a
// local vector that is gone by then.
class HelpTopicTest : public ::testing::Test {
protected:
    void TearDown() override { graphing::SetLocalHelp(nullptr); }
};

TEST_F(HelpTopicTest, TheTableHasEveryContextOnce)
{
    std::set<int32_t> ids;
    // Inserting a context a second time returns false, so a duplicate fails with its number. The
    // size below changes whenever a topic is added or removed.
    for (const auto& r : graphing::HelpRecords()) EXPECT_TRUE(ids.insert(r.context).second) << r.context;
    EXPECT_EQ(ids.size(), 33u);
    EXPECT_EQ(graphing::HelpPageName(100), "welkom");
    EXPECT_EQ(graphing::HelpPageName(415), "invoerenvaneendifferentiaalvergelijking");
    EXPECT_EQ(graphing::HelpPageName(14), "zoekopgtxt");
    // A context without a record gives an empty page name, not an error.
    EXPECT_EQ(graphing::HelpPageName(7), "");
}

TEST_F(HelpTopicTest, WithoutLocalHelpTheOnlinePageOpens)
{
    // The opener records the addresses that would go to the desktop, so no browser starts while it
    // exists.
    shell::trecordingopener rec;
    EXPECT_TRUE(graphing::ShowHelpTopic(4));
    ASSERT_EQ(rec.Opened().size(), 1u);
    const std::string url = rec.Opened()[0].toString().toStdString();
    EXPECT_EQ(url, graphing::HelpSiteAddress + "/htmlKQeng/index.html?krommenew.htm");
    EXPECT_TRUE(url.starts_with("http"));

    // Contexts without a page answer false and open nothing, which is why the count stays at 1.
    EXPECT_FALSE(graphing::ShowHelpTopic(7));
    EXPECT_FALSE(graphing::ShowHelpTopic(-1));
    EXPECT_EQ(rec.Opened().size(), 1u);

    rec.SetResult(false);  // a failing desktop is not reported, only answered
    EXPECT_FALSE(graphing::ShowHelpTopic(1));
    // The failed attempt still reached the desktop and is counted, unlike the unknown contexts
    // above.
    EXPECT_EQ(rec.Opened().size(), 2u);
}

// The hook is asked before the table is searched: context 7 has no page but still reaches it. Once
// the hook has answered true, no online page is opened.
TEST_F(HelpTopicTest, HookedHelpTakesEveryContext)
{
    std::vector<int32_t> asked;
    graphing::SetLocalHelp([&](int32_t id) { asked.push_back(id); return true; });
    ASSERT_TRUE(graphing::LocalHelpHooked());
    shell::trecordingopener rec;
    EXPECT_TRUE(graphing::ShowHelpTopic(4));
    EXPECT_TRUE(graphing::ShowHelpTopic(7));
    EXPECT_EQ(asked, (std::vector<int32_t>{4, 7}));
    EXPECT_TRUE(rec.Opened().empty());
}

TEST(CurvelloDownloads, WebAddressesAsTheDocumentsGiveThem)
{
    struct Case { const char* in; bool web; const char* out; } cases[] = {
        {"HTTP:\\\\server\\f.grf", true, "HTTP://server/f.grf"},
        {"https://server/lessons\\a.grf", true, "https://server/lessons/a.grf"},
        {"ftp://server/f.grf", false, "ftp://server/f.grf"},
        {"begin.grf", false, "begin.grf"},
    };
    // IsWebAddress also rewrites its argument, so the test passes a copy and checks both results.
    // Backslashes become slashes and HTTP in capitals is accepted and kept. The addresses that are
    // not web addresses come back unchanged.
    for (const auto& c : cases) {
        std::string a = c.in;
        EXPECT_EQ(common::IsWebAddress(a), c.web) << c.in;
        EXPECT_EQ(a, c.out) << c.in;
    }
}

TEST(CurvelloDownloads, TheAgentIsCurvellosNameAndVersion)
{
    namespace fs = std::filesystem;
    // The process number in the name keeps test runs at the same time out of each other's
    // directory.
    const fs::path root = fs::temp_directory_path() / ("graph_download_test_" + std::to_string(getpid()));
    fs::create_directories(root);
    // The agent is a global of the common download code, so the old value is put back at the end
    // for later tests.
    const std::string saved = common::WebUserAgent;
    {
        // The inner block stops the server before its directory is removed.
        testsupport::HttpServer server(root.string());
        graphing::UseCurvelloUserAgent();
        // The page answers with the agent it received. Asking twice shows that the second request
        // carries the same name as the first.
        for (int i = 0; i < 2; ++i) {
            stream::MemoryStream s;
            ASSERT_TRUE(common::DownloadToStream(server.Url("/agent"), s));
            EXPECT_EQ(std::string(s.Bytes().begin(), s.Bytes().end()), "Curvello/4");
        }
        // An error page is no content and no address that exists.
        stream::MemoryStream s;
        EXPECT_FALSE(common::DownloadToStream(server.Url("/status/404"), s));
        EXPECT_EQ(s.Size(), 0);
        EXPECT_FALSE(common::WebAddressExists(server.Url("/status/404")));
        EXPECT_TRUE(common::WebAddressExists(server.Url("/agent")));
    }
    common::WebUserAgent = saved;
    fs::remove_all(root);
}

}  // namespace messages_test
