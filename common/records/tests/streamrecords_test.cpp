/*
 * Pins the byte layouts of the text, list, font and document records, and the file-name helpers
 * beside them. Record tests write into a memory stream and compare its bytes, or read from
 * hand-made bytes, so writer and reader are held to the layout separately and not just to each
 * other. Reading follows the order of writing, after a seek back to 0. Many tests also require
 * that no byte is left over, since a reader that stops early would shift every record after it.
 * The file-name tests that need real files work in a temporary folder of their own.
 */
#include "common/records/streamrecords.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using List = std::vector<std::string>;
using namespace common;

namespace {

// Runs the writer on an empty memory stream and hands back everything it wrote, so an expected
// layout can be given as a plain byte list.
Bytes Written(const std::function<void(stream::Stream&)>& write)
{
    stream::MemoryStream m;
    write(m);
    return m.Bytes();
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The characters alone, with no count before them and no zero after; a test adds those bytes
// itself.
Bytes Chars(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

// ---------------------------------------------------------------- layouts

TEST(StreamRecords, WrittenLayouts)
{
    // The counts differ by layout: "abc" as a short string has n = 4 (three characters plus the
    // length byte), "hi" zero-terminated has n = 3 (two plus the zero), but "xy" as a long string
    // has plain 2. An empty zero-terminated text has n = 1 and its zero, which keeps it apart from
    // none, n = 0. An empty item in a short-string list likewise keeps n = 1 and a length byte of
    // 0.
    struct Case {
        const char* name;
        std::function<void(stream::Stream&)> write;
        Bytes bytes;
    } cases[] = {
        {"short string abc", [](auto& s) { common::WriteStreamString(s, "abc"); }, {4, 0, 0, 0, 3, 'a', 'b', 'c'}},
        {"short string empty", [](auto& s) { common::WriteStreamString(s, ""); }, {0, 0, 0, 0}},
        {"long string", [](auto& s) { common::WriteLongString(s, "xy"); }, {2, 0, 0, 0, 'x', 'y'}},
        {"long string empty", [](auto& s) { common::WriteLongString(s, ""); }, {0, 0, 0, 0}},
        {"zero-terminated", [](auto& s) { common::WriteZeroTerminated(std::string("hi"), s); }, {3, 0, 0, 0, 'h', 'i', 0}},
        {"zero-terminated empty text", [](auto& s) { common::WriteZeroTerminated(std::string(), s); }, {1, 0, 0, 0, 0}},
        {"zero-terminated none", [](auto& s) { common::WriteZeroTerminated(std::nullopt, s); }, {0, 0, 0, 0}},
        {"short-string list", [](auto& s) { common::WriteShortStringList({"ab", ""}, s); },
         {2, 0, 0, 0, 3, 0, 2, 'a', 'b', 1, 0, 0}},
        {"word-length list", [](auto& s) { common::WriteStringListStream({"ab", ""}, s); },
         {2, 0, 0, 0, 2, 0, 'a', 'b', 0, 0}},
        {"long-string list", [](auto& s) { common::WriteLongStringList(s, {"a"}); }, {1, 0, 0, 0, 1, 0, 0, 0, 'a'}},
        {"empty list", [](auto& s) { common::WriteLongStringList(s, {}); }, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written(c.write), c.bytes) << c.name;
}

TEST(StreamRecords, WritersCutTextsToTheirLayoutLimit)
{
    // 40000 is above the 255 characters that n <= 256 leaves room for and above 32767, the largest
    // int16 length, yet still fits the uint16 n of a short-string list, which therefore keeps the
    // whole text.
    const std::string longText(40000, 'q');
    struct Case {
        const char* name;
        std::function<void(stream::Stream&)> write;
        std::function<size_t(stream::Stream&)> readLength;
        size_t limit;
    } cases[] = {
        {"short string", [&](auto& s) { common::WriteStreamString(s, longText); },
         [](auto& s) { return common::ReadStreamString(s).size(); }, 255},
        {"zero-terminated", [&](auto& s) { common::WriteZeroTerminated(longText, s); },
         [](auto& s) { return common::ReadZeroTerminated(s)->size(); }, 255},
        {"short-string list", [&](auto& s) { common::WriteShortStringList({longText}, s); },
         [](auto& s) { List l; common::ReadShortStringList(s, l); return l.at(0).size(); }, 40000},
        {"word-length list", [&](auto& s) { common::WriteStringListStream({longText}, s); },
         [](auto& s) { List l; common::ReadStringListStream(s, l); return l.at(0).size(); }, 32767},
        {"long string", [&](auto& s) { common::WriteLongString(s, longText); },
         [](auto& s) { return common::ReadLongString(s).size(); }, 40000},
    };
    for (const auto& c : cases) {
        stream::MemoryStream m;
        c.write(m);
        // Writing leaves the position at the end, so without this the reader would find no bytes.
        m.Seek(0);
        EXPECT_EQ(c.readLength(m), c.limit) << c.name;
        // Nothing left over shows that the stored count was cut along with the text; extra
        // characters written after a cut count would remain here.
        EXPECT_EQ(m.Remaining(), 0) << c.name;
    }
}

TEST(StreamRecords, ShortListKeepsLinesPastTheLengthByte)
{
    // 255 characters would give n = 256 with a length byte the reader does not expect: one blank
    // is added so the line is stored raw; from 256 on the line is raw with n = its length.
    const std::string a(254, 'a'), b(255, 'b'), c(256, 'c'), d(1000, 'd');
    stream::MemoryStream m;
    common::WriteShortStringList({a, b, c, d}, m);
    // After the int32 count, each item has its two-byte n. The 254 characters take a length byte
    // and make 255 bytes, the 255 characters become 256 with the blank, and the last two are
    // stored raw as 256 and 1000.
    EXPECT_EQ(m.Bytes().size(), 4 + 2 + 255 + 2 + 256 + 2 + 256 + 2 + 1000);
    m.Seek(0);
    List back;
    common::ReadShortStringList(m, back);
    // The added blank is part of the stored text, so a line of exactly 255 characters comes back
    // one longer; the other lengths return unchanged.
    EXPECT_EQ(back, (List{a, b + " ", c, d}));
}

TEST(StreamRecords, TextsRoundTrip)
{
    // Windows-1252 bytes above 127 are kept as they are.
    for (std::string text : {std::string(), std::string("abc"), std::string("caf\xE9 \x80"), std::string(255, 'z')}) {
        // Four records go into one stream, so a reader that takes a byte too many or too few
        // spoils the next one. The 255-character text is the longest that fits, with n = 256.
        stream::MemoryStream m;
        common::WriteStreamString(m, text);
        common::WriteLongString(m, text);
        common::WriteZeroTerminated(text, m);
        common::WriteZeroTerminated(std::nullopt, m);
        m.Seek(0);
        EXPECT_EQ(common::ReadStreamString(m), text);
        EXPECT_EQ(common::ReadLongString(m), text);
        // Comparing optionals tells an empty text from none: the first has a value, the second has
        // not.
        EXPECT_EQ(common::ReadZeroTerminated(m), std::optional<std::string>(text));
        EXPECT_EQ(common::ReadZeroTerminated(m), std::nullopt);
        EXPECT_EQ(m.Remaining(), 0);
    }
}

TEST(StreamRecords, ListsRoundTripWithEmptyItems)
{
    const List list{"first", "", "th\xEFrd"};
    stream::MemoryStream m;
    common::WriteStringListStream(list, m);
    common::WriteShortStringList(list, m);
    common::WriteLongStringList(m, list);
    m.Seek(0);
    // Both lists start with an item, so a reader that appended instead of replacing would return
    // four items rather than three.
    List a{"old"}, b{"old"};
    common::ReadStringListStream(m, a);
    common::ReadShortStringList(m, b);
    EXPECT_EQ(a, list);
    EXPECT_EQ(b, list);
    EXPECT_EQ(common::ReadLongStringList(m), list);
    EXPECT_EQ(m.Remaining(), 0);
}

// ---------------------------------------------------------------- what readers make of stored bytes

TEST(StreamRecords, ReadersTakeTheStoredForms)
{
    // A reader takes all n bytes of a record even when the text ends sooner: with n = 5 and a zero
    // after "a", the bytes "b" and "c" are passed over. In the short-string list the length byte
    // decides, so n = 4 with length 1 gives "a" and skips two characters. Negative counts and
    // lengths mean empty in these readers; the zero-terminated reader is the exception and refuses
    // them, as the damaged records below show.
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<List(stream::Stream&)> read;
        List expected;
    } cases[] = {
        {"short string stops at a zero byte", {5, 0, 0, 0, 4, 'a', 0, 'b', 'c'},
         [](auto& s) { return List{common::ReadStreamString(s)}; }, {"a"}},
        {"short string ignores its length byte", {3, 0, 0, 0, 9, 'x', 'y'},
         [](auto& s) { return List{common::ReadStreamString(s)}; }, {"xy"}},
        {"short string with negative n is empty", {0xFF, 0xFF, 0xFF, 0xFF},
         [](auto& s) { return List{common::ReadStreamString(s)}; }, {""}},
        {"long string with negative length is empty", {0xFE, 0xFF, 0xFF, 0xFF},
         [](auto& s) { return List{common::ReadLongString(s)}; }, {""}},
        {"zero-terminated stops at the first zero", {4, 0, 0, 0, 'a', 0, 'b', 0},
         [](auto& s) { return List{*common::ReadZeroTerminated(s)}; }, {"a"}},
        {"zero-terminated without a zero keeps all", {2, 0, 0, 0, 'a', 'b'},
         [](auto& s) { return List{*common::ReadZeroTerminated(s)}; }, {"ab"}},
        {"short list takes the length byte's characters", {1, 0, 0, 0, 4, 0, 1, 'a', 'b', 'c'},
         [](auto& s) { List l; common::ReadShortStringList(s, l); return l; }, {"a"}},
        {"short list item with n = 0 is empty", {1, 0, 0, 0, 0, 0},
         [](auto& s) { List l; common::ReadShortStringList(s, l); return l; }, {""}},
        {"short list with negative count is empty", {0xFF, 0xFF, 0xFF, 0xFF},
         [](auto& s) { List l{"x"}; common::ReadShortStringList(s, l); return l; }, {}},
        {"word list item with negative length is empty", {2, 0, 0, 0, 0xFF, 0xFF, 1, 0, 'q'},
         [](auto& s) { List l; common::ReadStringListStream(s, l); return l; }, {"", "q"}},
        {"long list with negative count is empty", {0x00, 0x00, 0x00, 0x80},
         [](auto& s) { return common::ReadLongStringList(s); }, {}},
    };
    for (const auto& c : cases) {
        stream::MemoryStream m(c.bytes);
        EXPECT_EQ(c.read(m), c.expected) << c.name;
        // Catches a reader that returns the right text but leaves the skipped bytes in the stream.
        EXPECT_EQ(m.Remaining(), 0) << c.name;
    }
}

TEST(StreamRecords, ShortListItemOf300BytesIsAllText)
{
    std::string text(300, 'k');
    text[0] = 7;  // not a length byte here
    // One item with n = 0x012C = 300, low byte first. Being 256 or more, n counts text only, so
    // the first character, 7, must not be taken as a length.
    Bytes bytes = Concat({{1, 0, 0, 0, 0x2C, 0x01}, Chars(text)});
    stream::MemoryStream m(bytes);
    List l;
    common::ReadShortStringList(m, l);
    // Indexing the first item below needs the list to hold one, so a wrong size ends the test.
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], text);
}

// ---------------------------------------------------------------- damaged and short records

TEST(StreamRecords, DamagedOrShortRecordsAreRefused)
{
    // The bytes 01 01 give n = 257, one above the limit. Counts are impossible when the bytes left
    // cannot hold that many items: three word-length items need at least six bytes and only four
    // follow. The count 0x40000000 is chosen with care: times the four bytes of an item's length
    // it is 2 to the 32nd, which is 0 in 32-bit arithmetic, so the check has to be made in a wider
    // type or by division.
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<void(stream::Stream&)> read;
    } cases[] = {
        {"short string n above 256", {0x01, 0x01, 0, 0}, [](auto& s) { common::ReadStreamString(s); }},
        {"short string cut short", {4, 0, 0, 0, 3, 'a'}, [](auto& s) { common::ReadStreamString(s); }},
        {"short string without its count", {4, 0}, [](auto& s) { common::ReadStreamString(s); }},
        {"long string longer than the data", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}, [](auto& s) { common::ReadLongString(s); }},
        {"zero-terminated n above 256", {0x01, 0x01, 0, 0}, [](auto& s) { common::ReadZeroTerminated(s); }},
        {"zero-terminated negative n", {0xFF, 0xFF, 0xFF, 0xFF}, [](auto& s) { common::ReadZeroTerminated(s); }},
        {"zero-terminated cut short", {3, 0, 0, 0, 'a'}, [](auto& s) { common::ReadZeroTerminated(s); }},
        {"short list length byte beyond the item", {1, 0, 0, 0, 2, 0, 5, 'a'},
         [](auto& s) { List l; common::ReadShortStringList(s, l); }},
        {"short list count beyond the data", {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0},
         [](auto& s) { List l; common::ReadShortStringList(s, l); }},
        {"short list item cut short", {1, 0, 0, 0, 0x2C, 0x01, 'a'}, [](auto& s) { List l; common::ReadShortStringList(s, l); }},
        {"word list count beyond the data", {3, 0, 0, 0, 0, 0, 0, 0}, [](auto& s) { List l; common::ReadStringListStream(s, l); }},
        {"word list item cut short", {1, 0, 0, 0, 5, 0, 'a'}, [](auto& s) { List l; common::ReadStringListStream(s, l); }},
        {"long list count beyond the data", {0x00, 0x00, 0x00, 0x40, 0, 0, 0, 0},
         [](auto& s) { common::ReadLongStringList(s); }},
        {"long list item cut short", {2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 'a'}, [](auto& s) { common::ReadLongStringList(s); }},
    };
    for (const auto& c : cases) {
        stream::MemoryStream m(c.bytes);
        // The exact type matters: a failed allocation or a length error from a huge count would
        // not pass, because callers expect stream::read_error for bad input.
        EXPECT_THROW(c.read(m), stream::read_error) << c.name;
    }
}

TEST(StreamRecords, EveryTruncationOfAGoodRecordIsARefusal)
{
    const List list{"alpha", "", "gamma"};
    std::function<void(stream::Stream&)> writers[] = {
        [](auto& s) { common::WriteStreamString(s, "abc"); },
        [](auto& s) { common::WriteLongString(s, "abc"); },
        [](auto& s) { common::WriteZeroTerminated(std::string("abc"), s); },
        [&](auto& s) { common::WriteShortStringList(list, s); },
        [&](auto& s) { common::WriteStringListStream(list, s); },
        [&](auto& s) { common::WriteLongStringList(s, list); },
    };
    // Readers stand in the same order as the writers above, as the loop pairs them by index; a new
    // record type needs an entry at the same place in both.
    std::function<void(stream::Stream&)> readers[] = {
        [](auto& s) { common::ReadStreamString(s); },
        [](auto& s) { common::ReadLongString(s); },
        [](auto& s) { common::ReadZeroTerminated(s); },
        [](auto& s) { List l; common::ReadShortStringList(s, l); },
        [](auto& s) { List l; common::ReadStringListStream(s, l); },
        [](auto& s) { common::ReadLongStringList(s); },
    };
    for (size_t k = 0; k < std::size(writers); ++k) {
        Bytes whole = Written(writers[k]);
        // Starts at 0, an empty stream, and stops one byte before the whole record, which is good.
        // For the short string "abc" that is eight cuts, 0 to 7 bytes, falling inside the count as
        // well as the characters.
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            stream::MemoryStream m(Bytes(whole.begin(), whole.begin() + long(cut)));
            EXPECT_THROW(readers[k](m), stream::read_error) << "record " << k << " cut at " << cut;
        }
    }
}

TEST(StreamRecords, ADamagedListLeavesTheCallersListAlone)
{
    // The first item, "a", is good and the second claims nine bytes with one left. The failure
    // thus comes after an item was read, when a reader filling the caller's list directly would
    // already have changed it.
    Bytes bytes{2, 0, 0, 0, 1, 0, 'a', 9, 0, 'b'};  // the second item is cut short
    List words{"kept"};
    stream::MemoryStream m1(bytes);
    EXPECT_THROW(common::ReadStringListStream(m1, words), stream::read_error);
    EXPECT_EQ(words, List{"kept"});
    List shorts{"kept"};
    // The same damage in the short-string layout: n = 2 holds a length byte and "a", then n = 9
    // has one byte behind it.
    stream::MemoryStream m2(Bytes{2, 0, 0, 0, 2, 0, 1, 'a', 9, 0, 'b'});
    EXPECT_THROW(common::ReadShortStringList(m2, shorts), stream::read_error);
    EXPECT_EQ(shorts, List{"kept"});
}

// ---------------------------------------------------------------- fonts and documents

TEST(StreamRecords, FontRecordsAndBlobs)
{
    // Style bits beyond the four styles are not kept; the pitch is written in its seven bits.
    const Bytes font = Written([](stream::Stream& s) { WriteFontRecord(s, tlesfont{"Arial", 0x1F, -13, 0x82, 0x0000FF}); });
    // The style 0x1F is written whole, while the pitch 0x82 masked with 0x7F becomes 2. The height
    // -13 is stored in two's complement as F3 FF FF FF, and the colour 0x0000FF puts its red byte
    // first.
    EXPECT_EQ(font, Concat({{5, 0, 0, 0}, Chars("Arial"), {0x1F, 0, 0, 0}, {0xF3, 0xFF, 0xFF, 0xFF}, {2, 0, 0, 0},
                            {0xFF, 0, 0, 0}}));
    stream::MemoryStream f(font);
    // Here the reader does the masking: style 0x1F loses its fifth bit and becomes 0x0F. The font
    // read is therefore not equal to the one written.
    EXPECT_EQ(ReadFontRecord(f), (tlesfont{"Arial", 0x0F, -13, 2, 0x0000FF}));
    EXPECT_EQ(f.Remaining(), 0);

    stream::MemoryStream doc(Chars("rich"));
    const Bytes blob = Written([&](stream::Stream& s) { WriteBlob(s, doc); });
    EXPECT_EQ(blob, Concat({{4, 0, 0, 0}, Chars("rich")}));
    stream::MemoryStream b(blob);
    // Holds an earlier text, so the check below fails if the reader adds to the document instead
    // of emptying it first.
    stream::MemoryStream back(Chars("old"));
    ReadBlob(b, back);
    EXPECT_EQ(back.Bytes(), Chars("rich"));
    // The document is handed back at its start, ready to be read without a seek.
    EXPECT_EQ(back.Position(), 0);
    // A length above the bytes left is refused before anything is taken.
    stream::MemoryStream cut(Bytes{5, 0, 0, 0, 'r'});
    EXPECT_THROW(ReadBlob(cut, back), stream::read_error);
}

// ---------------------------------------------------------------- file names

TEST(StreamRecords, StartsWithHttp)
{
    struct Case {
        const char* text;
        bool web;
    } cases[] = {
        {"http://example.org/a.ini", true}, {"HTTPS://example.org", true}, {"HtTpS://x", true},
        {"https://", true},                 {"http:/x", false},           {"ftp://x", false},
        {"C:\\http://", false},             {"", false},                  {"http", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::StartsWithHttp(c.text), c.web) << c.text;
}

TEST(StreamRecords, FileNameFromPath)
{
    struct Case {
        const char* text;
        const char* name;
    } cases[] = {
        {"C:\\data\\class.tbn", "class.tbn"},
        {"/home/pupil/data/class.tbn", "class.tbn"},
        {"http://example.org/sets/class.tbn", "class.tbn"},
        {"HTTPS://WWW.example.org/sets/class.tbn", "class.tbn"},
        // Every https address is a web address, also without "www.".
        {"https://example.org/sets/class.tbn", "class.tbn"},
        {"https://example.org:8080", "8080"},
        {"C:class.tbn", "class.tbn"},
        {"notes:v2.tbn", "notes:v2.tbn"},
        {"class.tbn", "class.tbn"},
        {"folder/", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::FileNameFromPath(c.text), c.name) << c.text;
}

// Gives each test an empty folder of its own and puts the current folder back afterwards, since
// some tests change it for the whole process.
class ZeroPadded : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep runs and tests side by side from seeing each
        // other's numbered files, which would change the first free number.
        dir_ = fs::temp_directory_path() / ("zeropadded_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left behind.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        old_ = fs::current_path();
    }
    void TearDown() override
    {
        // Must come before the removal: the test may have made dir_ the current folder, and a
        // process whose current folder is gone can no longer ask for its path.
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    // The temporary stream closes at the end of the statement, so the file exists by the time the
    // next name is asked for.
    void Touch(const std::string& name) { std::ofstream((dir_ / name).string()) << "x"; }
    fs::path dir_, old_;
};

TEST_F(ZeroPadded, FirstFreeNumberInTheCurrentFolder)
{
    // With an empty folder argument the search runs in the current folder and the name comes back
    // without any folder before it.
    fs::current_path(dir_);
    EXPECT_EQ(common::ZeroPaddedName("results", ""), "results0001.tbn");
    Touch("results0001.tbn");
    Touch("results0002.tbn");
    // Asking for a name creates nothing; the number moves on only because Touch made the files 1
    // and 2.
    EXPECT_EQ(common::ZeroPaddedName("results", ""), "results0003.tbn");
    Touch("results0004.tbn");  // a gap further on does not matter
    EXPECT_EQ(common::ZeroPaddedName("results", ""), "results0003.tbn");
}

TEST_F(ZeroPadded, ProfileFolderWithOrWithoutItsSeparator)
{
    Touch("DICE0001.tbn");
    const std::string d = dir_.string();
    // The folder comes back joined by a single "/" in each of the three forms, even when it was
    // given with a trailing backslash.
    EXPECT_EQ(common::ZeroPaddedName("DICE", d), d + "/DICE0002.tbn");
    EXPECT_EQ(common::ZeroPaddedName("DICE", d + "/"), d + "/DICE0002.tbn");
    EXPECT_EQ(common::ZeroPaddedName("DICE", d + "\\"), d + "/DICE0002.tbn");
}

TEST_F(ZeroPadded, FiveDigitsAfter9999)
{
    fs::current_path(dir_);
    // Takes every four-digit number, as a single gap would be returned instead. %04d pads to at
    // least four digits, matching the names the helper tries.
    for (int i = 1; i <= 9999; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "S%04d.tbn", i);
        Touch(name);
    }
    EXPECT_EQ(common::ZeroPaddedName("S", ""), "S10000.tbn");
}

// A test that fails is not the same as a file that is missing: counting it as free would return a
// name in a folder that cannot be used. The empty result lets the caller tell the two apart.
TEST_F(ZeroPadded, AFailingFileTestGivesNoName)
{
    // A folder name longer than the file system allows cannot be tested at all.
    EXPECT_EQ(common::ZeroPaddedName("x", (dir_ / std::string(300, 'f')).string()), "");
}
