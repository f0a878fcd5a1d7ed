/*
 * Pins the shared constants, tables and start values on which stored data and typed answers
 * depend. The answer alphabet is checked twice, first by position and then for completeness,
 * because the index of a character is the number of its bit in an answer set. The start values are
 * process-wide and are only read here, so that test holds only while nothing in the same process
 * has changed them; RunStartup, for one, leaves StartupComplete true.
 */
#include "stats/app/globals.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/stream/stream.h"

using namespace stats;

TEST(Globals, MissingValues)
{
    EXPECT_EQ(MissingInteger, 2147483647);
    EXPECT_EQ(LowestInteger, -2147483647);
    EXPECT_EQ(BlankInteger, MissingInteger);
    EXPECT_EQ(BlankReal, MissingReal);
    // The missing real read from a stored data file is the same number.
    const uint8_t stored[10] = {0x58, 0xE7, 0x1B, 0xA6, 0x2C, 0x69, 0x4D, 0x92, 0x4B, 0x41};
    stream::MemoryStream m(stored, sizeof stored);
    EXPECT_EQ(stream::ReadExtended(m), MissingReal);
    // The comparison is exact, so the constant has to keep long double precision.
    EXPECT_EQ(MissingReal, 1e100L);
}

TEST(Globals, AnswerCodePositions)
{
    // An assertion, because the loop below indexes up to 62. The order has two irregular places:
    // \xFF stands between "U" and "V", which puts "V" at 33 instead of 32, and "j" comes before
    // "i".
    ASSERT_EQ(AnswerCodes.size(), 63u);
    // Positions counted from 1.
    struct Case {
        size_t pos;
        char code;
    } cases[] = {
        {1, '0'}, {10, '9'}, {11, 'A'}, {31, 'U'}, {32, '\xFF'}, {33, 'V'}, {37, 'Z'},
        {38, 'a'}, {45, 'h'}, {46, 'j'}, {47, 'i'}, {48, 'k'}, {63, 'z'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerCodes[c.pos - 1], c.code) << "position " << c.pos;
}

TEST(Globals, EveryAnswerBitHasItsOwnCode)
{
    // A code that stood twice would make the later bit unreachable from typed text, so answer
    // sets holding it could not round-trip.
    std::set<char> seen(AnswerCodes.begin(), AnswerCodes.end());
    // The set drops repeats, so equal sizes mean that no code occurs twice.
    EXPECT_EQ(seen.size(), AnswerCodes.size());
    for (char c = 'a'; c <= 'z'; ++c)
        EXPECT_NE(AnswerCodes.find(c), std::string::npos) << c;
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_NE(AnswerCodes.find(c), std::string::npos) << c;
}

TEST(Globals, GroupColoursRepeatEveryThirteen)
{
    EXPECT_EQ(GroupColour(0), 0x0000FFu);   // red
    EXPECT_EQ(GroupColour(1), 0xFF0000u);   // blue
    EXPECT_EQ(GroupColour(12), 0x000000u);  // black
    EXPECT_EQ(GroupColour(13), GroupColour(0));
    // 27 is twice 13 plus 1. A negative index wraps as well: -1 gives colour 12, which the plain
    // C++ remainder, -1, would not.
    EXPECT_EQ(GroupColour(27), GroupColour(1));
    EXPECT_EQ(GroupColour(-1), GroupColour(12));
}

TEST(Globals, StartValues)
{
    EXPECT_EQ(OutputTarget, 0);
    EXPECT_TRUE(OutputFileName.empty());
    EXPECT_TRUE(PrintUserName.empty());
    EXPECT_TRUE(DataFolder.empty());
    EXPECT_TRUE(SettingsFileName.empty());
    EXPECT_TRUE(ArgumentList.empty());
    EXPECT_EQ(StartModuleCode, -1);
    EXPECT_FALSE(ShowWindowPosition);
    EXPECT_FALSE(StartupComplete);
    // The value depends on the desktop, so both are accepted; the cast prints the character's
    // number on failure.
    EXPECT_TRUE(StartDecimalSeparator == '.' || StartDecimalSeparator == ',') << int(StartDecimalSeparator);
    // Declared without an initialiser, so the zeros must come from the type itself.
    ttelsom t;
    for (int32_t c : t.c)
        EXPECT_EQ(c, 0);
    EXPECT_EQ(t.c.size(), 19u);
}

TEST(Globals, DefaultAssignmentPlace)
{
    TRect r = DefaultAssignmentRect(1280);
    // The right edge stays 100 below the given 1280, and the left edge is 300 before that, at 880.
    EXPECT_EQ(r, (TRect{880, 100, 1180, 400}));
    EXPECT_EQ(r.Width(), 300);
    EXPECT_EQ(r.Height(), 300);
}
