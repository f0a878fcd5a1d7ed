/*
 * Checks the lookup of help pages, the choice of the site address and the way a topic goes to the
 * hooked help or the browser. The fixture gives the tests one site and takes the hook off after
 * each test, since the hook is shared by the whole process.
 */
#include "common/help/help.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/shell/shell.h"
#include "testsupport/coreapp.h"

namespace {

// Context 4 stands twice so that the order of the search shows in the result.
constexpr common::thelprecord Table[] = {{4, "first"}, {9, "nine"}, {4, "second"}};

class HelpTest : public ::testing::Test {
protected:
    void TearDown() override { common::SetLocalHelp(nullptr); }
    const std::string address = "https://help.example.org";
    // Holds a reference to address, so address must be declared before it.
    const common::thelpsite site{Table, address, "htmlx"};
};

TEST_F(HelpTest, PagesAndAddresses)
{
    EXPECT_EQ(common::HelpPageName(Table, 4), "first");  // the first record of a context
    EXPECT_EQ(common::HelpPageName(Table, 9), "nine");
    EXPECT_EQ(common::HelpPageName(Table, 5), "");
    EXPECT_EQ(common::HelpTopicAddress(site, 9), "https://help.example.org/htmlx/index.html?nine.htm");
    EXPECT_EQ(common::HelpTopicAddress(site, 5), "");
}

TEST_F(HelpTest, TheSiteFromTheEnvironment)
{
    ::setenv("COMMON_HELP_TEST_SITE", "https://local.example//", 1);
    EXPECT_EQ(common::HelpSiteFromEnvironment("COMMON_HELP_TEST_SITE", "https://builtin.example"),
              "https://local.example");
    ::setenv("COMMON_HELP_TEST_SITE", "", 1);
    // An empty variable counts as not set, and the built-in site loses its trailing slash too.
    EXPECT_EQ(common::HelpSiteFromEnvironment("COMMON_HELP_TEST_SITE", "https://builtin.example/"),
              "https://builtin.example");
    ::unsetenv("COMMON_HELP_TEST_SITE");
}

TEST_F(HelpTest, OnlineUnlessALocalHelpIsHooked)
{
    shell::trecordingopener rec;
    EXPECT_TRUE(common::ShowHelpTopic(site, 9));
    EXPECT_FALSE(common::ShowHelpTopic(site, 5));
    ASSERT_EQ(rec.Opened().size(), 1u);
    EXPECT_EQ(rec.Opened()[0].toString().toStdString(), "https://help.example.org/htmlx/index.html?nine.htm");

    std::vector<int32_t> asked;
    common::SetLocalHelp([&](int32_t c) { asked.push_back(c); return c != 0; });
    EXPECT_TRUE(common::LocalHelpHooked());
    EXPECT_TRUE(common::ShowHelpTopic(site, 5));
    // A refusal by the hook is final: the size check below shows that no online page opened
    // instead.
    EXPECT_FALSE(common::ShowHelpTopic(site, 0));
    EXPECT_EQ(asked, (std::vector<int32_t>{5, 0}));
    EXPECT_EQ(rec.Opened().size(), 1u);
    common::SetLocalHelp(nullptr);
    EXPECT_FALSE(common::LocalHelpHooked());
}

}  // namespace
