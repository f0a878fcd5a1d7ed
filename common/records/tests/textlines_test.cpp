/*
 * Checks SplitTextLines on mixed line ends, on a final line end, on an empty line between two
 * texts and on empty input.
 */
#include "common/records/textlines.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;
using common::SplitTextLines;

TEST(TextLines, SplitTextLines) {
    EXPECT_EQ(SplitTextLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitTextLines("a\r\n"), Lines{"a"});
    EXPECT_EQ(SplitTextLines("a\n\nb"), (Lines{"a", "", "b"}));
    EXPECT_TRUE(SplitTextLines("").empty());
}

}  // namespace
