// Trimming and Windows-1252 case mapping.
#include <gtest/gtest.h>

#include "platform/rtl/rtl.h"

using namespace rtl;

TEST(Text, Trim) {
    EXPECT_EQ(Trim("\t a b \r\n"), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    // Control characters count as blanks too, here 0x01 at the end.
    EXPECT_EQ(TrimRight("  a \x01"), "  a");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("\xa0x\xa0"), "\xa0x\xa0");  // the no-break space is above the blank
}

TEST(Text, AsciiCaseOnly) {
    EXPECT_EQ(UpperCase("abc xyz \xe9"), "ABC XYZ \xe9");
    EXPECT_EQ(LowerCase("ABC XYZ \xc9"), "abc xyz \xc9");
}

TEST(Text, Windows1252CasePairs) {
    const struct {
        // Most accented pairs lie 32 apart like the ASCII letters, but 0x9A and 0x8A differ by 16,
        // and 0xFF pairs with 0x9F.
        unsigned char lower, upper;
    } pairs[] = {
        {'a', 'A'},   {'z', 'Z'},   {0xE0, 0xC0}, {0xE9, 0xC9}, {0xEB, 0xCB}, {0xF1, 0xD1}, {0xF6, 0xD6},
        {0xF8, 0xD8}, {0xFE, 0xDE}, {0xFF, 0x9F}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(AnsiUpperChar(p.lower), p.upper) << int(p.lower);
        EXPECT_EQ(AnsiLowerChar(p.upper), p.lower) << int(p.upper);
    }
    // Characters without a partner stay.
    for (int ci : {0xDF, 0xB5, 0xF7, 0xD7, 0xAA, 0xBA, 0x80, int('1'), int(' ')}) {
        unsigned char c = static_cast<unsigned char>(ci);
        // 0xD7 and 0xF7 lie 32 apart just like a letter pair, yet are signs and must not map to
        // each other.
        EXPECT_EQ(AnsiUpperChar(c), c) << int(c);
        EXPECT_EQ(AnsiLowerChar(c), c) << int(c);
    }
    // Upper and lower case are each other's inverse on every letter.
    for (int c = 0; c < 256; ++c) {
        unsigned char u = AnsiUpperChar(static_cast<unsigned char>(c));
        // For 0xE9, u is 0xC9; lowering gives 0xE9 and raising gives 0xC9 again.
        EXPECT_EQ(AnsiUpperChar(AnsiLowerChar(u)), u) << c;
    }
    // The c is written as \x63 because a hex escape takes in every hex digit that follows: a plain
    // c would become part of the escape before it.
    EXPECT_EQ(AnsiUpperCase("\xe9\x63ole \xff \x9a"), "\xc9\x43OLE \x9f \x8a");
    EXPECT_EQ(AnsiLowerCase("\xc9\x43OLE \x9f \x8a"), "\xe9\x63ole \xff \x9a");
}

TEST(Text, CompareIgnoringCase) {
    EXPECT_TRUE(SameText("\xc9\x43OLE", "\xe9\x63ole"));
    EXPECT_TRUE(SameText("", ""));
    EXPECT_FALSE(SameText("ab", "abc"));
    // Case is ignored but accents are not.
    EXPECT_FALSE(SameText("\xe9", "e"));
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
    EXPECT_EQ(CompareText("Algemeen", "ALGEMEEN"), 0);
    EXPECT_LT(CompareText("a", "ab"), 0);
    EXPECT_GT(CompareText("ab", "A"), 0);
}
