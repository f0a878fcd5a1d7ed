/*
 * Checks the table that links help contexts to pages, the addresses built from it, and the
 * wrapping of plain lines as RTF. Table and addresses depend on two process-wide values, the
 * edition and HelpSiteAddress, so a test that changes one must put it back for those that follow.
 */
#include "stats/app/helppages.h"

#include <set>

#include <gtest/gtest.h>

#include "stats/app/tests/editionswitch.h"

namespace {

TEST(HelpPages, TableHoldsEveryContextOnce)
{
    const auto pages = stats::HelpPages();
    EXPECT_EQ(pages.size(), 118u);
    std::set<int32_t> seen;
    // insert gives false in second for a context already seen, and the message then names the
    // repeated one.
    for (const auto& p : pages) EXPECT_TRUE(seen.insert(p.context).second) << p.context;
    EXPECT_EQ(pages.front().context, 1);
    EXPECT_EQ(pages.back().context, 1900);
    // Table order, not numeric order: 315 comes before 310.
    EXPECT_EQ(pages[20].context, 315);
    EXPECT_EQ(pages[21].context, 310);
}

TEST(HelpPages, AddressesFollowTheSite)
{
    const std::string saved = stats::HelpSiteAddress;
    stats::HelpSiteAddress = "https://help.example.org";
    // The address is the site, the edition's help folder, "/index.html?", the page name and
    // ".htm". An unknown context gives an empty text, not the bare site.
    EXPECT_EQ(stats::HelpTopicAddress(1630), "https://help.example.org/htmltabuloneng/index.html?ttoets.htm");
    EXPECT_EQ(stats::HelpTopicAddress(820), "https://help.example.org/htmltabuloneng/index.html?printen.htm");
    EXPECT_EQ(stats::HelpTopicAddress(9999), "");
    EXPECT_EQ(stats::HelpPageName(1750), "verwijdernietgeselecteerderecords");
    // Reached even when a check above fails, since EXPECT does not leave the test.
    stats::HelpSiteAddress = saved;
}

TEST(HelpPages, TheClassicTableLacksTheSurveyAndSettingsPages)
{
    // Stays in force to the end of the test, so the table and the help folder below are both the
    // older edition's.
    editiontest::teditionswitch classic(editiontest::Older().edition);
    const auto pages = stats::HelpPages();
    // 118 less the four contexts listed below.
    EXPECT_EQ(pages.size(), 114u);
    for (const auto& p : pages)
        for (int32_t absent : {506, 507, 508, 830}) EXPECT_NE(p.context, absent);
    EXPECT_EQ(pages.front().context, 1);
    EXPECT_EQ(pages[3].context, 105);
    EXPECT_EQ(pages.back().context, 1900);
    EXPECT_EQ(stats::HelpTopicAddress(506), "");
    EXPECT_EQ(stats::HelpTopicAddress(1630), stats::HelpSiteAddress + "/htmlenganders/index.html?ttoets.htm");
    EXPECT_EQ(stats::HelpPageName(830), "");
}

TEST(LinesToRtf, WrapsLinesInTheFixedHeader)
{
    std::vector<std::string> empty;
    stats::LinesToRtf(empty);
    // Four header lines and the closing brace, even without text. The vector is changed in place,
    // so text lines start at index 4 and two of them make 4 + 2 + 1 = 7.
    ASSERT_EQ(empty.size(), 5u);
    EXPECT_EQ(empty[0], "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}");
    EXPECT_EQ(empty[3], "\\deflang1033\\pard\\plain\\f2\\fs20");
    EXPECT_EQ(empty[4], "}");

    std::vector<std::string> lines = {"Mean = 4", "{\\b bold}"};
    stats::LinesToRtf(lines);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], "Mean = 4 \\par");
    EXPECT_EQ(lines[5], "{\\b bold} \\par");  // control words pass through
    EXPECT_EQ(lines[6], "}");
}

}  // namespace
