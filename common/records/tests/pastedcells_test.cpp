// Cells read from a clipboard text the way spreadsheets write them: tabs between fields, any
// line end between rows, quoted fields that hold separators, and no row lost or made up.
#include "common/records/pastedcells.h"

#include <gtest/gtest.h>

namespace common {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Takes the width of each row by itself, so ragged rows stay ragged; the common Width() would pad
// short rows with empty fields and hide a difference.
Rows RowsOf(const tpastedcells& cells) {
    Rows rows(cells.RowCount());
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < cells.RowWidth(r); ++c) rows[r].emplace_back(cells.Field(c, r));
    return rows;
}

// A line end closes a row and opens another only if something follows: "1\n\n" is two rows, "1"
// and an empty one, while an empty text is still one row with one empty field. A quote opens a
// quoted field only at the field's start; without a closing quote it is a plain character and tabs
// and line ends separate again. The junk case passes its length, 5, since its zero byte would
// otherwise end the text.
TEST(PastedCells, RowsAndFields) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    } cases[] = {
        {"one spreadsheet cell", "3,5\r\n", {{"3,5"}}},
        {"no line end", "3,5", {{"3,5"}}},
        {"empty", "", {{""}}},
        {"a column, Windows line ends", "x\r\n1\r\n\r\n2,5\r\n", {{"x"}, {"1"}, {""}, {"2,5"}}},
        {"unix and old Mac line ends", "1\n2\r3", {{"1"}, {"2"}, {"3"}}},
        {"only the last line end closes a row", "1\n\n", {{"1"}, {""}}},
        {"empty cells keep their places", "a\t\tc\r\n\tb\t\r\n", {{"a", "", "c"}, {"", "b", ""}}},
        {"ragged rows", "1\t2\t3\n4", {{"1", "2", "3"}, {"4"}}},
        {"a quoted field holds tabs and line ends", "\"a\tb\r\nc\"\t2\n3", {{"a\tb\r\nc", "2"}, {"3"}}},
        {"doubled quotes are one", "\"5\"\" inch\"\tx", {{"5\" inch", "x"}}},
        {"a quote inside a field is kept", "5\" inch\tx", {{"5\" inch", "x"}}},
        {"text after the closing quote is kept", "\"ab\"cd\te", {{"abcd", "e"}}},
        {"an unclosed quote swallows nothing", "\"ab\tc\nd", {{"\"ab", "c"}, {"d"}}},
        {"binary junk stays in its field", std::string("\x01\x00\xff\t2", 5), {{std::string("\x01\x00\xff", 3), "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RowsOf(ReadPastedCells(c.text)), c.rows);
    }
}

TEST(PastedCells, WebMinusAndSpacesBecomePlainOnesAndTheRestWindows1252) {
    // The literals are split because a hex escape takes every hex digit after it: "\xA0" followed
    // directly by "234" would be read as one escape.
    EXPECT_EQ(PastedText("\xE2\x88\x92" "1\xC2\xA0" "234,5\xE2\x80\xAF" "7\xE2\x80\x89" "8\xE2\x80\x87" "9"), "-1 234,5 7 8 9");
    // Smart quotes and accents are Windows-1252 characters of their own.
    EXPECT_EQ(PastedText("\xE2\x80\x9C" "caf\xC3\xA9" "\xE2\x80\x9D"), "\x93" "caf\xE9" "\x94");
}

TEST(PastedCells, FieldsPastAShortRowAreEmpty) {
    const tpastedcells cells = ReadPastedCells("1\t2\t3\n4\n");
    EXPECT_EQ(cells.Width(), 3u);
    // Field takes the column first, then the row; row 7 does not exist and gives an empty text,
    // just as column 2 of the short row does.
    EXPECT_EQ(cells.Field(0, 1), "4");
    EXPECT_EQ(cells.Field(2, 1), "");
    EXPECT_EQ(cells.Field(0, 7), "");
    EXPECT_FALSE(cells.Single());
    EXPECT_TRUE(ReadPastedCells("7\r\n").Single());
}

// A large column comes back whole, every row in its place.
TEST(PastedCells, FiftyThousandRows) {
    std::string text;
    for (int i = 0; i < 50000; ++i) text += std::to_string(i) + ",5\t" + (i % 7 ? "" : "x") + "\r\n";
    const tpastedcells cells = ReadPastedCells(text);
    // Stops the test here when rows are missing, since the fields below would then only repeat the
    // failure.
    ASSERT_EQ(cells.RowCount(), 50000u);
    EXPECT_EQ(cells.Field(0, 49999), "49999,5");
    // 49994 is 7 * 7142, so its row has the "x"; 49995 is not a multiple of 7 and has an empty
    // second field.
    EXPECT_EQ(cells.Field(1, 49994), "x");
    EXPECT_EQ(cells.Field(1, 49995), "");
}


// Copied cells read back as the same rows; only fields that need it are quoted.
TEST(CopiedCells, WrittenAsASpreadsheetWritesThemAndReadBackWhole) {
    struct Case {
        const char* name;
        Rows rows;
        std::string text;
    } cases[] = {
        {"one cell", {{"3,5"}}, "3,5\r\n"},
        {"a block with empty cells", {{"a", "", "c"}, {"", "b", ""}}, "a\t\tc\r\n\tb\t\r\n"},
        {"tabs and line ends inside a field", {{"a\tb", "c\r\nd"}}, "\"a\tb\"\t\"c\r\nd\"\r\n"},
        {"a leading quote, doubled", {{"\"x\" y", "5\" inch"}}, "\"\"\"x\"\" y\"\t5\" inch\r\n"},
        {"an empty row", {{"1"}, {""}, {"2"}}, "1\r\n\r\n2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tcopiedcells copied;
        for (const auto& row : c.rows) {
            for (const std::string& f : row) copied.AddField(f);
            copied.EndRow();
        }
        // The exact text is compared before the round trip, because a writer that quoted every
        // field would read back just as well.
        EXPECT_EQ(copied.Text(), c.text);
        EXPECT_EQ(RowsOf(ReadPastedCells(copied.Text())), c.rows);
    }
}

}  // namespace
}  // namespace common
