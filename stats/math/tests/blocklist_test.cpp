// The block list keeps its items in order across its blocks, on the way up and down.
#include "stats/math/blocklist.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace stats {
namespace {

TEST(BlockList, KeepsItsItemsAcrossTheBlocks) {
    tblocklist<std::string, 4> list;
    EXPECT_TRUE(list.empty());
    for (const int count : {1, 3, 4, 5, 8, 9, 17}) {
        list.clear();
        for (int i = 0; i < count; ++i) EXPECT_EQ(list.emplace_back(std::to_string(i)), std::to_string(i));
        ASSERT_EQ(list.size(), size_t(count));
        EXPECT_EQ(list.back(), std::to_string(count - 1));
        int seen = 0;
        for (const std::string& s : std::as_const(list)) EXPECT_EQ(s, std::to_string(seen++));
        EXPECT_EQ(seen, count);
        // Down across a block border and up again: the new items are new.
        list.pop_back();
        if (count > 1) {
            EXPECT_EQ(list.back(), std::to_string(count - 2));
        }
        list.push_back("again");
        EXPECT_EQ(list[size_t(count - 1)], "again");
        for (std::string& s : list) s += "!";
        EXPECT_EQ(list[0], count == 1 ? "again!" : "0!");
    }
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
}

}  // namespace
}  // namespace stats
