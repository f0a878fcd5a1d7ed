/*
 * Follows a help topic number to what opens: a page on the help site, a local help file, or
 * nothing, with or without a message. A recording opener collects the addresses and a recording
 * sink the messages, so the tests can read both. The local help hook is global and outlives a
 * test, so the fixture clears it after each one.
 */
#include "stats/draw/helptopic.h"

#include <filesystem>
#include <string>

#include <unistd.h>
#include <fstream>

#include <gtest/gtest.h>

#include "testsupport/guiapp.h"

#include "common/messages/messages.h"
#include "platform/shell/shell.h"
#include "stats/app/helppages.h"
#include "stats/app/tests/editionswitch.h"

namespace {

class HelpTopicTest : public ::testing::Test {
protected:
    // This runs after a failed assertion too, so a hook left behind cannot change the next test's
    // road.
    void TearDown() override { stats::SetLocalHelp(nullptr); }
};

TEST_F(HelpTopicTest, WithoutLocalHelpTheOnlinePageOpens)
{
    ASSERT_FALSE(stats::LocalHelpHooked());
    shell::trecordingopener rec;
    EXPECT_TRUE(stats::ShowHelpTopic(1630));
    ASSERT_EQ(rec.Opened().size(), 1u);
    const std::string url = rec.Opened()[0].toString().toStdString();
    EXPECT_EQ(url, stats::HelpSiteAddress + "/htmltabuloneng/index.html?ttoets.htm");
    EXPECT_TRUE(url.ends_with("/htmltabuloneng/index.html?ttoets.htm"));

    // A number without a page gives false and adds nothing to the recorded addresses.
    EXPECT_FALSE(stats::ShowHelpTopic(9999));
    EXPECT_EQ(rec.Opened().size(), 1u);
}

TEST_F(HelpTopicTest, TheClassicOpensNoSurveyOrSettingsPage)
{
    editiontest::teditionswitch classic(editiontest::Older().edition);
    shell::trecordingopener rec;
    for (int32_t context : {506, 507, 508, 830}) EXPECT_FALSE(stats::ShowHelpTopic(context)) << context;
    EXPECT_TRUE(rec.Opened().empty());
    EXPECT_TRUE(stats::ShowHelpTopic(1630));
    ASSERT_EQ(rec.Opened().size(), 1u);
    EXPECT_EQ(rec.Opened()[0].toString().toStdString(), stats::HelpSiteAddress + "/htmlenganders/index.html?ttoets.htm");
}

// No browser (or help viewer) to open the help with: the program's message box says so, and names
// the online page; a help that opened says nothing.
TEST_F(HelpTopicTest, HelpThatCannotBeOpenedIsReportedToTheUser)
{
    common::trecordingsink sink;
    shell::trecordingopener rec;
    // The opener now reports failure, which is what brings up the message.
    rec.SetResult(false);
    EXPECT_FALSE(stats::ShowHelpTopic(1630));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    EXPECT_EQ(sink.messages[0].text,
              std::string(stats::HelpNoBrowser) + "\r" + stats::HelpSiteAddress + "/htmltabuloneng/index.html?ttoets.htm");
    // A hooked function is asked in place of the online page, and its failure has a text of its
    // own without an address.
    stats::SetLocalHelp([](int32_t) { return false; });
    EXPECT_FALSE(stats::ShowHelpTopic(820));
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, stats::HelpNotOpened);
    stats::SetLocalHelp(nullptr);
    rec.SetResult(true);
    EXPECT_TRUE(stats::ShowHelpTopic(1630));
    EXPECT_FALSE(stats::ShowHelpTopic(9999));  // no page for it: nothing opens, nothing is said
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST_F(HelpTopicTest, LocalHelpFileIsHookedOnlyWhenItExists)
{
    // The process number keeps test programs that run at the same time out of each other's
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("helptopic_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The directory exists but holds no help file yet, so nothing is hooked.
    EXPECT_FALSE(stats::HookLocalHelp(dir.string()));
    EXPECT_FALSE(stats::LocalHelpHooked());

    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // looked for.
    std::ofstream(dir / stats::LocalHelpFileName()) << "help";
    ASSERT_TRUE(stats::HookLocalHelp(dir.string()));
    shell::trecordingopener rec;
    EXPECT_TRUE(stats::ShowHelpTopic(820));
    ASSERT_EQ(rec.Opened().size(), 1u);
    EXPECT_TRUE(rec.Opened()[0].isLocalFile());
    EXPECT_TRUE(rec.Opened()[0].toLocalFile().endsWith("vodevozido.chm"));
    std::filesystem::remove_all(dir);
}

}  // namespace
