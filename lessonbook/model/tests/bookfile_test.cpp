// The ".lpd" reader and writer, held against the second codec of bookbytes.h (written from the
// record tables alone): the bytes of new and full books, every version's fields, the rules for
// old books, and the refusal of newer, damaged and truncated books without touching the book in
// hand.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "platform/rtl/rtl.h"
#include "common/messages/messages.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/tests/bookbytes.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/heappeak.h"
#include "testsupport/httpserver.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;
using bookbytes::tbag;

// A 1 x 1 BMP file (24 bits a pixel, one padded row).
tbitmapbytes SmallBitmap(uint8_t blue) {
    // The 58 bytes are 14 of file header, 40 of info header and 4 for the row, whose three colour
    // bytes are padded to a multiple of four. The vector starts out zero, so setting the low byte
    // of each little-endian field is enough.
    tbitmapbytes b(58, 0);
    b[0] = 'B';
    b[1] = 'M';
    b[2] = 58;
    b[10] = 54;
    b[14] = 40;
    b[18] = 1;
    b[22] = 1;
    b[26] = 1;
    b[28] = 24;
    // A pixel is stored blue first. A different blue value for each picture makes two swapped
    // picture slots show up in a comparison.
    b[54] = blue;
    return b;
}

// The segments of a JPEG file as a walk over them sees them: an APP0 segment that holds the
// bytes of an end marker, a scan whose coded data holds a stuffed FF 00 and a restart marker,
// then the end marker.
std::vector<uint8_t> SmallJpeg(uint8_t tag) {
    // The segment length 00 06 counts its own two bytes, so the APP0 body is FF D9, tag, 00, and
    // only a walk that follows the lengths steps over that inner FF D9. Coded data starts at byte
    // 16, and the real end marker is bytes 24 and 25 of the 26. Pictures with different tags
    // differ in both the segment and the scan.
    return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 0xFF, 0xD9, tag, 0x00, 0xFF, 0xDA, 0x00, 0x04, 0x01, 0x02,
            0x11, 0xFF, 0x00, 0x22, 0xFF, 0xD0, 0x33, tag, 0xFF, 0xD9};
}

tRVF Doc(const std::string& text) { return tRVF(text.data(), text.size()); }

// Texts carry the title and a running number, and several ints have the kind added, so a codec
// that swaps two texts or mixes up two items yields a visible difference.
std::unique_ptr<tstarter> Item(const tstartplanning& book, const std::string& title, int32_t kind) {
    auto i = tstarter::Create(book);
    i->title = title;
    i->kind = kind;
    // The number follows the order of this list: statDataFile ends in file1.x and associatedFile,
    // the twentieth, in file20.x. OldVersionRules expects that last text literally, so a member
    // inserted before associatedFile would change what it must expect.
    int n = 0;
    for (std::string tstarter::*f :
         {&tstarter::statDataFile, &tstarter::statSettingsFile, &tstarter::graphDataFile,
          &tstarter::graphSettingsFile, &tstarter::extraProgram, &tstarter::statAssignment1,
          &tstarter::statAssignment2, &tstarter::graphAssignment1, &tstarter::graphAssignment2,
          &tstarter::mindMapAssignment, &tstarter::mapAssignment, &tstarter::lessonAssignment,
          &tstarter::statLessonFile, &tstarter::graphLessonFile, &tstarter::mindMapFile, &tstarter::mapFile,
          &tstarter::lessonFile, &tstarter::bookFile, &tstarter::extraProgramFile, &tstarter::associatedFile,
          &tstarter::mediaFile, &tstarter::statArgumentFile, &tstarter::graphArgumentFile, &tstarter::spareText1,
          &tstarter::spareText2, &tstarter::spareText3})
        (*i).*f = title + "\\file" + std::to_string(++n) + ".x";
    i->statModule = 1000 + kind;
    i->graphModule = 2000 + kind;
    i->reservedInts = {1, 2, 3, 4, 5, kind};
    i->mapNumber = 4;
    i->mapPresentation = 5;
    i->mapLevel = 2;
    i->assignLeft = 10;
    i->assignWidth = 20;
    i->assignTop = 30;
    i->assignHeight = 0;
    // An item whose version lacks this flag reads it as 1, so storing 0 shows whether the field
    // really came from the file.
    i->showAssignment = 0;
    i->showComment = 1;
    i->pictureBoxWidth = 111 + kind;
    i->readingPaneWidth = 222 + kind;
    i->layoutExtra = 33 + kind;
    i->spareInt1 = -7;
    i->spareInt2 = kind;
    i->spareFlag2 = 0;
    return i;
}

// Three levels of items of several kinds, comments in both formats, the four picture slots as
// BMP and JPEG, seven different fonts, rights, prefix and spare fields set.
std::unique_ptr<tstartplanning> FullBook() {
    // The finished tree has 15 items: the root, two chapters, three items in each chapter and one
    // leaf below each of those six.
    auto b = std::make_unique<tstartplanning>();
    b->root = Item(*b, "Root", 0);
    for (int t = 0; t < 2; ++t) {
        auto top = Item(*b, "Chapter " + std::to_string(t), kindHeading);
        top->comment = std::make_unique<tRVF>(Doc("native comment"));
        for (int k = 1; k <= 3; ++k) {
            // Kinds run from 1 to 3 in the first chapter and from 4 to 6 in the second: "Item 1.2"
            // has t = 1 and k = 2 and so gets kind 5.
            auto mid = Item(*b, "Item " + std::to_string(t) + "." + std::to_string(k), k + 3 * t);
            if (k == 2) {
                mid->comment = std::make_unique<tRVF>(Doc("{\\rtf1 comment}"));
                mid->commentIsRtf = 1;
            }
            // The leaf has to be attached before mid is moved into top, because the move leaves
            // mid null.
            mid->children.push_back(Item(*b, "Leaf " + std::to_string(k), kindMap));
            top->children.push_back(std::move(mid));
        }
        b->root->children.push_back(std::move(top));
    }
    b->endDate = 47000.25;
    b->line1Text = "Mathematics";
    b->line2Text = "Year 4";
    b->line3Text = "Statistics";
    b->subtitle = "Samples";
    b->title = "Chapter 3";
    b->leftPicture = SmallBitmap(1);
    b->middlePicture = SmallBitmap(2);
    // These two slots get only a JPEG, while the left and middle ones get only a BMP.
    // OldJpegEndsAtItsEndMarker later gives the left slot both.
    b->backgroundJpeg = tjpegplaatje{SmallJpeg(3)};
    b->rightPictureJpeg = tjpegplaatje{SmallJpeg(4)};
    b->oldText1 = "old one";
    b->oldText2 = "old two";
    // The counter makes each font differ in name, style, height and colour. The second one, for
    // instance, is "Font 2" with style 2, height -12 and colour 0x020406.
    int n = 0;
    for (tfont* f : {&b->line1Font, &b->line2Font, &b->line3Font, &b->subtitleFont, &b->titleFont, &b->itemListFont,
                     &b->commentHeadingFont}) {
        ++n;
        *f = tfont{"Font " + std::to_string(n), n % 16, -10 - n, n % 3, 0x010203 * n};
    }
    b->itemListColour = 0x112233;
    b->headerColour = 0x445566;
    b->backgroundColour = 0x778899;
    b->logBook = Doc("log book");
    b->logBookIsRtf = 1;
    b->logBookOn = 1;
    b->treePaneWidth = 250;
    b->commentPaneHeight = 81;
    b->spacer3Height = 52;
    b->oldLayout1 = 83;
    b->spacerWidth = 93;
    // FullBookReadsBackFieldByField compares this field too, so it must hold what a book read from
    // the current version has without any stored value.
    b->oldLayout2 = 0;  // not stored by the current version
    b->readingPaneWidth = 333;
    b->pictureBoxWidth = 107;
    b->layoutExtra = 44;
    b->spacer1Height = 45;
    b->spacer2Height = 46;
    b->adviceFile = "advice.htm";
    b->line1Left = 1;
    b->line2Left = 2;
    b->line3Left = 3;
    b->line1Top = 4;
    b->line2Top = 5;
    b->line3Top = 6;
    b->centreLines = 0;
    b->reservedInt = 9;
    b->showClock = 0;
    b->hourHandColour = 1;
    b->minuteHandColour = 2;
    b->secondHandColour = 3;
    // Not 0, so that the read-back test can tell a stored icon that is dropped from one that was
    // never set.
    b->iconIndex = 5;
    b->updateAddress = "https://updates.test/book.zip";
    b->saveRelative = 1;
    // The pattern is 0, 1, 1, 0, 1, 1 and so on. The zeros matter for the version 34 case of
    // OldVersionRules, where the rights must come back as 1 whatever the book held.
    for (size_t r = 0; r < b->rights.size(); ++r) b->rights[r] = r % 3 ? 1 : 0;
    b->pathPrefix = "Shared\\";
    b->spareText1 = "spare 1";
    b->spareText2 = "spare 2";
    b->spareInt1 = 11;
    b->spareInt2 = -12;
    b->spareFlag1 = 0;
    b->spareFlag3 = 0;
    b->bookComment = Doc("book comment");
    return b;
}

std::vector<uint8_t> Bytes(const tstartplanning& b) {
    // Writing without a format argument gives version 41, the one the byte tests and Stored rely
    // on.
    stream::MemoryStream m;
    WriteBookStream(b, m);
    return m.Bytes();
}

std::unique_ptr<tstartplanning> Read(const std::vector<uint8_t>& bytes, const tbookformat& f = FolioforgeFormat()) {
    // Exceptions pass straight through, so a test can name the type it expects. ReadBook, by
    // contrast, turns the same failures into a warning and a null result.
    stream::MemoryStream m(bytes);
    return ReadBookStream(m, f);
}

int32_t IntAt(const std::vector<uint8_t>& b, size_t at) {
    // Copied rather than read through a cast pointer because the offset need not be a multiple of
    // four: after the 14 letters of "First exercise" the child count stands at 30. The bytes are
    // taken in the order of the machine, which has to be little-endian to match the file.
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// What the current version stores of the book.
tbag Stored(const tstartplanning& b) { return bookbytes::StoredIn(bookbytes::FromBook(b), bookbytes::BookFields(), 41); }

// Overwrites four bytes and keeps the length, so the offsets of later fields still hold. The
// caller must see to it that at + 4 lies within the bytes.
void PutInt(std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

struct TempFolder {
    // The process id keeps test programs that run side by side apart. Within one process the path
    // is the same each time, so two of these objects must not be alive together.
    fs::path path = fs::temp_directory_path() / ("lessonbook_test_" + std::to_string(getpid()));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() {
        std::error_code ec;
        // The owner's rights on the folder are restored first, since entries cannot be removed
        // from a folder that may not be written. Passing an error code keeps a failure from
        // throwing out of the destructor.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        const fs::path p = path / name;
        // The stream is a temporary that is closed at the end of this statement, so the bytes are
        // in the file before the path is handed back.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return p.string();
    }
};

}  // namespace

TEST(BookFile, NewBookBytesFollowTheTables) {
    auto book = NewBook();
    const auto bytes = Bytes(*book);
    // 0x29 is version 41. The eight bytes after it are the end date as a little-endian double:
    // 50000.0 is 0x40E86A0000000000.
    const std::vector<uint8_t> head = {0x29, 0, 0, 0, 0, 0, 0, 0, 0, 0x6A, 0xE8, 0x40};
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12), head);
    // The root's record: title, child count 1, then the offset of the byte after the check value.
    const size_t title = std::strlen("First exercise");
    EXPECT_EQ(IntAt(bytes, 12), int32_t(title));
    EXPECT_EQ(IntAt(bytes, 16 + title), 1);
    EXPECT_EQ(IntAt(bytes, 20 + title), int32_t(4 + 8 + 4 + title + 4 + 4));
    int version = 0;
    EXPECT_EQ(bookbytes::ReadBook(bytes, &version), Stored(*book));
    EXPECT_EQ(version, 41);
}

TEST(BookFile, FullBookBytesFollowTheTables) {
    auto book = FullBook();
    const auto bytes = Bytes(*book);
    // The two checks complete each other. The first shows that the bytes can be decoded into the
    // right values, the second that no byte differs from what the tables prescribe, even one that
    // decoding would pass over.
    EXPECT_EQ(bookbytes::ReadBook(bytes), Stored(*book));
    EXPECT_EQ(bookbytes::WriteBook(bookbytes::FromBook(*book), 41), bytes);
}

TEST(BookFile, StringsAndBlobs) {
    stream::MemoryStream m;
    WriteText(m, "");
    EXPECT_EQ(m.Bytes(), std::vector<uint8_t>(4, 0));
    // Lengths of 0 or less are the empty string, and nothing of what follows belongs to it.
    for (int32_t n : {0, -1, -5, std::numeric_limits<int32_t>::min()}) {
        // The X behind the length shows any reading too far: after a length of 0 or less the
        // position must be 4, just past the length itself.
        stream::MemoryStream s;
        stream::WriteInt32(s, n);
        stream::WriteByte(s, 'X');
        s.Seek(0);
        EXPECT_EQ(ReadText(s), "") << n;
        EXPECT_EQ(s.Position(), 4) << n;
        s.Seek(0);
        // The document starts out filled, so a size of 0 afterwards proves that LoadBlob emptied
        // it and did not simply leave it alone.
        tRVF doc = Doc("old");
        LoadBlob(s, doc);
        EXPECT_EQ(doc.Size(), 0) << n;
        EXPECT_EQ(s.Position(), 4) << n;
    }
    // A length above the bytes left is damage, not a short text.
    stream::MemoryStream s;
    // Five bytes are promised and one is there.
    stream::WriteInt32(s, 5);
    stream::WriteByte(s, 'X');
    s.Seek(0);
    EXPECT_THROW(ReadText(s), stream::read_error);
}

TEST(BookFile, FullBookReadsBackFieldByField) {
    auto book = FullBook();
    // The mark for unsaved changes does not travel with the file: set to 1 here, it must be 0 in
    // the book that is read.
    book->changed = 1;
    auto read = Read(Bytes(*book));
    ASSERT_TRUE(read);
    tbag expected = bookbytes::FromBook(*book);
    expected.ints["iconIndex"] = 0;  // a stored icon is never taken over
    EXPECT_EQ(bookbytes::FromBook(*read), expected);
    EXPECT_EQ(read->iconIndex, 0);
    EXPECT_EQ(read->changed, 0);
    ASSERT_TRUE(read->root->children[0]->comment);
    // Index 1 is the item made with k == 2, which has the RTF comment. An item stored without a
    // comment must come back with a null pointer and not with an empty document.
    EXPECT_EQ(read->root->children[0]->children[1]->commentIsRtf, 1);
    EXPECT_FALSE(read->root->children[1]->children[0]->comment);
}

// A book of every version holds what that version stores, as stored: the reader's version
// thresholds are those of the tables. Values that old versions change on reading are left out
// here and checked by the rules below.
TEST(BookFile, EveryVersionReadsWhatItStores) {
    tbag bag = bookbytes::FromBook(*FullBook());
    bag.ints["treePaneWidth"] = 250;
    for (int v = 1; v <= 41; ++v) {
        auto book = Read(bookbytes::WriteBook(bag, v));
        ASSERT_TRUE(book) << v;
        // Both sides are cut down to the fields version v stores, so defaults filled in by the
        // reader for absent fields do not disturb the comparison.
        tbag want = bookbytes::StoredIn(bag, bookbytes::BookFields(), v);
        tbag got = bookbytes::StoredIn(bookbytes::FromBook(*book), bookbytes::BookFields(), v);
        for (tbag* b : {&want, &got}) {
            b->ints.erase("iconIndex");
            // Up to version 36 the width of the reading pane is worked out on reading, and up to
            // version 10 spacer3Height is replaced, as when a stored 70 comes back as 51. Stored
            // and read values may therefore differ.
            if (v <= 36) b->ints.erase("readingPaneWidth");
            if (v <= 10) b->ints.erase("spacer3Height");
            // A std::function, because the lambda has to call itself by name to go down through
            // the children.
            std::function<void(tbag&)> items = [&](tbag& i) {
                if (v < 29) i.ints.erase("kind");
                // Items of these versions get their widths from the book: at version 36 an item's
                // reading pane takes the 440 computed for the book, not a value of its own.
                if (v <= 37)
                    for (const char* n : {"pictureBoxWidth", "readingPaneWidth", "layoutExtra"}) i.ints.erase(n);
                for (tbag& c : i.children) items(c);
            };
            // The book's bag holds the root item as its only needed child, and the walk starts
            // there.
            items(b->children.at(0));
        }
        EXPECT_EQ(got, want) << "version " << v;
    }
}

TEST(BookFile, OldVersionRules) {
    // The address and the advice file differ from those in FullBook, so a result shows whether it
    // came from the format's defaults or from the stored book.
    tbookformat format = FolioforgeFormat();
    format.defaultUpdateAddress = "https://updates.test/";
    format.saveRelative = 1;
    format.adviceFile = "advice of the program.htm";
    struct tcase {
        const char* what;
        int version;
        std::function<void(tbag&)> set;
        std::function<void(const tstartplanning&)> check;
    };
    // The kind is looked up on the first chapter, the same item that kindCase changes in the bag
    // through children[0] (the root) and its first child.
    auto kindOf = [](const tstartplanning& b) { return b.root->children.at(0)->kind; };
    auto kindCase = [&](int v, int stored, int read) {
        // Version, stored kind and expected kind are captured by value because both functions are
        // called long after kindCase has returned. In version 12 a stored 4 must read as 3 while 5
        // and 6 stay, and the largest int must come out as the smallest, so the shift wraps round.
        return tcase{"kind", v, [=](tbag& b) { b.children[0].children.at(0).ints["kind"] = stored; },
                     [=](const tstartplanning& b) { EXPECT_EQ(kindOf(b), read) << v << " " << stored; }};
    };
    auto layout = [](tbag& b, int32_t tree) {
        // Only the tree's width differs between the two cases that use this: 220 gives a reading
        // pane of 440 and 600 gives 310. The 333 that FullBook puts in readingPaneWidth must
        // appear in neither.
        for (auto [n, x] : {std::pair{"spacerWidth", 91}, {"pictureBoxWidth", 105}, {"oldLayout1", 79},
                            {"oldLayout2", 105}, {"treePaneWidth", tree}})
            b.ints[n] = x;
    };
    const std::vector<tcase> cases = {
        kindCase(14, 7, kindBack), kindCase(12, 6, 6), kindCase(12, 4, 3), kindCase(12, 5, 5),
        kindCase(21, 8, kindBack), kindCase(28, 9, kindBack), kindCase(29, 9, 9), kindCase(28, 7, 7),
        kindCase(12, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()),
        {"reading pane", 36, [&](tbag& b) { layout(b, 220); },
         [](const tstartplanning& b) {
             EXPECT_EQ(b.readingPaneWidth, 440);
             EXPECT_EQ(b.root->children[0]->readingPaneWidth, 440);
             EXPECT_EQ(b.root->children[0]->children[0]->pictureBoxWidth, 105);
         }},
        {"reading pane, wide tree", 36, [&](tbag& b) { layout(b, 600); },
         [](const tstartplanning& b) { EXPECT_EQ(b.readingPaneWidth, 310); }},
        {"narrowest reading pane", 37, [](tbag& b) { b.ints["readingPaneWidth"] = 20; },
         [](const tstartplanning& b) { EXPECT_EQ(b.readingPaneWidth, 50); }},
        {"narrow tree, no spacer", 11,
         [](tbag& b) {
             // Both values are stored in version 11 but count as too small to keep: the width 9
             // must become 220 and the height 0 must become 20.
             b.ints["treePaneWidth"] = 9;
             b.ints["spacer3Height"] = 0;
         },
         [](const tstartplanning& b) {
             EXPECT_EQ(b.treePaneWidth, 220);
             EXPECT_EQ(b.spacer3Height, 20);
         }},
        {"rights", 34, [](tbag&) {},
         [](const tstartplanning& b) {
             // FullBook holds a mix of 0 and 1 here, so a single right taken from the bag would
             // fail the check.
             for (uint8_t r : b.rights) EXPECT_EQ(r, 1);
             EXPECT_EQ(b.saveRelative, 1);
         }},
        {"log book 19", 19, [](tbag&) {}, [](const tstartplanning& b) { EXPECT_EQ(b.logBookIsRtf, 0); }},
        {"log book 18", 18, [](tbag&) {}, [](const tstartplanning& b) { EXPECT_EQ(b.logBookIsRtf, 1); }},
        {"log book 3", 3, [](tbag&) {},
         [](const tstartplanning& b) {
             // FullBook has a filled log book marked as RTF, yet version 3 must give an empty one
             // with the mark off. The two cases above fix the border of another rule: at version
             // 18 the log book counts as RTF, at version 19 it does not.
             EXPECT_EQ(b.logBook.Size(), 0);
             EXPECT_EQ(b.logBookIsRtf, 0);
         }},
        {"header 10", 10, [](tbag& b) { b.ints["spacer3Height"] = 70; },
         [](const tstartplanning& b) {
             // FullBook stores 1 to 6 in these fields, so the expected values can only be the
             // reader's own for this version.
             EXPECT_EQ(std::vector<int32_t>({b.line1Left, b.line2Left, b.line3Left, b.line1Top, b.line2Top, b.line3Top}),
                       std::vector<int32_t>({201, 201, 201, 11, 41, 74}));
             EXPECT_EQ(b.spacer3Height, 51);
             EXPECT_EQ(b.centreLines, 0);
             EXPECT_EQ(b.reservedInt, 2);
         }},
        {"layout 6", 6, [](tbag&) {},
         [](const tstartplanning& b) {
             EXPECT_EQ(b.treePaneWidth, 320);
             EXPECT_EQ(b.backgroundColour, 0);
             EXPECT_EQ(b.readingPaneWidth, 301);
             EXPECT_EQ(b.spacer1Height, 40);
             EXPECT_EQ(b.oldLayout2, 105);
             EXPECT_EQ(b.root->children[0]->layoutExtra, 49);
             EXPECT_EQ(b.commentHeadingFont, b.titleFont);
         }},
        {"fonts 2", 2, [](tbag&) {},
         [](const tstartplanning& b) {
             EXPECT_EQ(b.line1Font, FontOfPoints("MS Sans Serif", 12));
             EXPECT_EQ(b.subtitleFont, FontOfPoints("MS Sans Serif", 12, fsBold));
             EXPECT_EQ(b.titleFont, FontOfPoints("MS Sans Serif", 12, fsItalic));
             EXPECT_EQ(b.itemListFont, FontOfPoints("Arial", 12));
             EXPECT_EQ(b.commentHeadingFont, b.titleFont);
             EXPECT_EQ(b.itemListColour, 0xffff00);
             EXPECT_EQ(b.headerColour, 12644101);
             // The text is the twentieth that Item hands out, which shows that it was read into
             // the right member. The bookFile of the same item is not available in version 2 and
             // stays empty.
             EXPECT_EQ(b.root->children[0]->associatedFile, "Chapter 0\\file20.x");
             EXPECT_EQ(b.root->children[0]->bookFile, "");
         }},
        {"fonts 5", 5, [](tbag&) {},
         [](const tstartplanning& b) {
             // Version 5 already takes line3Font from the file, but the font of the comment
             // heading is still a fixed one. From the version 6 case on, that font has to equal
             // titleFont instead.
             EXPECT_EQ(b.line3Font.name, "Font 3");
             EXPECT_EQ(b.commentHeadingFont, FontOfPoints("MS Sans Serif", 12, fsItalic));
         }},
        {"advice 8", 8, [](tbag&) {},
         [](const tstartplanning& b) { EXPECT_EQ(b.adviceFile, "advice of the program.htm"); }},
        {"clock and update 22", 22, [](tbag&) {},
         [](const tstartplanning& b) {
             // FullBook switches the clock off and gives the hands the colours 1, 2 and 3. None of
             // this, nor its end date of 47000.25, may survive in version 22.
             EXPECT_EQ(b.showClock, 1);
             EXPECT_EQ(std::vector<int32_t>({b.hourHandColour, b.minuteHandColour, b.secondHandColour}),
                       std::vector<int32_t>({255, 0x800000, 0}));
             EXPECT_EQ(b.updateAddress, "https://updates.test/");
             EXPECT_EQ(b.endDate, 50000.0);
         }},
        {"items 9", 9, [](tbag&) {},
         [](const tstartplanning& b) {
             const tstarter& i = *b.root->children[0];
             EXPECT_EQ(i.showComment, 1);
             // Defaults for old items are not those of a new one. tstarter::Create gives mapNumber
             // -1, mapPresentation 3 and an assignment box of 23, 40, 15, 35, as the
             // NewBookAndNewItem test shows, so the two sets must not be merged.
             EXPECT_EQ(i.mapNumber, -2);
             EXPECT_EQ(i.mapPresentation, 2);
             EXPECT_EQ(std::vector<int32_t>({i.assignLeft, i.assignWidth, i.assignTop, i.assignHeight}),
                       std::vector<int32_t>({-1, -1, -1, -1}));
             EXPECT_EQ(i.showAssignment, 1);
             EXPECT_EQ(i.spareInt1, NoSpareInt);
             EXPECT_EQ(i.spareFlag2, 1);
             EXPECT_EQ(i.mediaFile, "");
             EXPECT_EQ(i.commentIsRtf, 1);
         }},
        {"items 29", 29, [](tbag&) {},
         [](const tstartplanning& b) {
             const tstarter& i = *b.root->children[0];
             EXPECT_EQ(i.mapAssignment, "");
             EXPECT_EQ(i.mapFile, "");
             // This number is already read at version 29, while the map's texts beside it still
             // come out empty. Fields of one subject therefore need separate version thresholds.
             EXPECT_EQ(i.mapNumber, 4);
             EXPECT_EQ(i.graphAssignment2, "");
             EXPECT_EQ(i.statArgumentFile, "");
             EXPECT_EQ(b.pathPrefix, "");
             EXPECT_EQ(b.spareInt2, NoSpareInt);
             EXPECT_EQ(b.bookComment.Size(), 0);
         }},
    };
    for (const tcase& c : cases) {
        // Each case starts from a new bag, since its set function changes values that the next
        // case needs in their first state.
        tbag bag = bookbytes::FromBook(*FullBook());
        c.set(bag);
        stream::MemoryStream m(bookbytes::WriteBook(bag, c.version));
        auto book = ReadBookStream(m, format);
        ASSERT_TRUE(book) << c.what;
        SCOPED_TRACE(c.what);
        c.check(*book);
        // A wrong threshold can still fill the fields with believable values, but it shifts the
        // reading position. Bytes left at the end give it away.
        EXPECT_EQ(m.Remaining(), 0);
        // CurrentReadVersion is shared state outside the book and keeps the version of the last
        // book read after the call returns.
        EXPECT_EQ(CurrentReadVersion, c.version);
    }
}

TEST(BookFile, OldJpegEndsAtItsEndMarker) {
    auto full = FullBook();
    // The left slot now has both a BMP and a JPEG, and version 6 must return the two
    // independently.
    full->leftPictureJpeg = tjpegplaatje{SmallJpeg(7)};
    tbag bag = bookbytes::FromBook(*full);
    auto book = Read(bookbytes::WriteBook(bag, 6));
    ASSERT_TRUE(book);
    ASSERT_TRUE(book->leftPictureJpeg && book->backgroundJpeg);
    EXPECT_EQ(book->leftPictureJpeg->bytes, SmallJpeg(7));
    EXPECT_EQ(book->backgroundJpeg->bytes, SmallJpeg(3));
    EXPECT_EQ(book->leftPicture, SmallBitmap(1));

    // Cut off before its end marker the picture is damage; so is a picture that is no JPEG.
    for (size_t cut : {size_t(2), size_t(8), size_t(20)}) {
        auto bytes = bookbytes::WriteBook(bag, 6);
        const auto jpeg = SmallJpeg(3);
        auto at = std::search(bytes.begin(), bytes.end(), jpeg.begin(), jpeg.end());
        ASSERT_NE(at, bytes.end());
        // Everything behind the cut goes as well. If later data stayed, the end marker of the next
        // picture could be taken for the missing one.
        bytes.erase(at + long(cut), bytes.end());
        EXPECT_THROW(Read(bytes), stream::read_error) << cut;
    }
    EXPECT_EQ(JpegFileLength(SmallJpeg(1).data(), SmallJpeg(1).size()), SmallJpeg(1).size());
    // These bytes finish with an end marker but do not begin with FF D8, so the length must be 0
    // and not 6.
    const std::vector<uint8_t> noJpeg = {0x89, 'P', 'N', 'G', 0xFF, 0xD9};
    EXPECT_EQ(JpegFileLength(noJpeg.data(), noJpeg.size()), 0u);
}

// Every refusal shows one warning with an OK button and hands over nothing.
TEST(BookFile, DamagedTruncatedAndNewerBooksAreRefused) {
    auto small = NewBook();
    // A third level of items and a picture give the cuts below more kinds of records to break off
    // in.
    small->root->children[0]->children.push_back(tstarter::Create(*small));
    small->leftPicture = SmallBitmap(5);
    const auto good = Bytes(*small);
    const size_t title = std::strlen("First exercise");
    // The offsets follow the layout checked in NewBookBytesFollowTheTables: with 14 title bytes
    // the child count is at 30 and the check value at 34.
    const size_t checkAt = 20 + title;
    const size_t childCountAt = 16 + title;

    struct tcase {
        std::string what;
        std::vector<uint8_t> bytes;
        std::string message;
    };
    std::vector<tcase> cases;
    // Each call changes its own copy of the good bytes and expects the general loading message. A
    // case with another message has to replace it afterwards.
    auto damaged = [&](std::string what, std::function<void(std::vector<uint8_t>&)> change) {
        auto b = good;
        change(b);
        cases.push_back({std::move(what), b, ErrorWhileLoading});
    };
    damaged("newer", [](auto& b) { PutInt(b, 0, 42); });
    // This works on the case added last, so it must stay directly behind the "newer" one.
    cases.back().message = "This file is made with a more recent version of the Folianto\rCannot load file";
    // A word no later version writes: a file of another kind, refused as damaged.
    damaged("version far past the newest", [](auto& b) { PutInt(b, 0, std::numeric_limits<int32_t>::max()); });
    damaged("version 0", [](auto& b) { PutInt(b, 0, 0); });
    // The check value goes from 38 to 39 while all other bytes stay good, so nothing but the
    // comparison with the reading position can notice it.
    damaged("wrong check value", [&](auto& b) { PutInt(b, checkAt, IntAt(b, checkAt) + 1); });
    // No book of this size can hold a million items, so the count has to be refused against the
    // bytes that are left.
    damaged("child count above the bytes left", [&](auto& b) { PutInt(b, childCountAt, 1000000); });
    damaged("negative child count", [&](auto& b) { PutInt(b, childCountAt, -1); });
    // Offset 12 is the length of the root's title. The promised 1 << 30 bytes have to be held
    // against the bytes left in the stream.
    damaged("title longer than the book", [](auto& b) { PutInt(b, 12, 1 << 30); });
    damaged("bitmap longer than the book", [&](auto& b) {
        const auto bmp = SmallBitmap(5);
        auto at = std::search(b.begin(), b.end(), bmp.begin(), bmp.end());
        // The file size in a BMP header starts at its third byte, hence the 2. It grows from 58 to
        // 1048576, far beyond the end of the book.
        PutInt(b, size_t(at - b.begin()) + 2, 1 << 20);
    });
    damaged("no bitmap", [&](auto& b) {
        const auto bmp = SmallBitmap(5);
        *std::search(b.begin(), b.end(), bmp.begin(), bmp.end()) = 'X';
    });
    // Up to byte 64 each length is tried, which covers the header and the root's record; after
    // that each seventh, to keep the number of cases down. The loop starts with an empty file and
    // stops before the full length, which would be a good book.
    for (size_t n = 0; n < good.size(); n += (n < 64 ? 1 : 7))
        cases.push_back({"cut at " + std::to_string(n), std::vector<uint8_t>(good.begin(), good.begin() + long(n)),
                         ErrorWhileLoading});

    for (const tcase& c : cases) {
        // A new sink for each case, so that the count of exactly one message belongs to this book
        // alone.
        common::trecordingsink sink;
        stream::MemoryStream m(c.bytes);
        EXPECT_EQ(ReadBook(m), nullptr) << c.what;
        ASSERT_EQ(sink.messages.size(), 1u) << c.what;
        EXPECT_EQ(sink.messages[0].text, c.message) << c.what;
        EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
        EXPECT_EQ(sink.messages[0].buttons, common::mbOK);
    }
    // The unchanged bytes must load without a message. Without this check the refusals above could
    // come from a fault in the starting book.
    common::trecordingsink sink;
    stream::MemoryStream m(good);
    EXPECT_NE(ReadBook(m), nullptr);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(BookFile, OldBooksStayWithinTenTimesTheirSizeInMemory) {
    if (!testsupport::theappeak::Available()) GTEST_SKIP() << "counted through the address sanitizer's hooks";
    // Version 1 stores an item in as little as 75 bytes; the item in memory is about a kilobyte.
    auto versionOne = [](int items, bool filled) {
        auto b = NewBook();
        // The sample item of a new book is removed so that the number of items is exactly the one
        // asked for.
        b->root->children.clear();
        for (int i = 0; i < items; ++i) {
            auto item = tstarter::Create(*b);
            if (filled) {
                item->title = "Lesson " + std::to_string(i) + ": fractions";
                item->statDataFile = "data\\lesson" + std::to_string(i) + ".tbn";
                item->graphDataFile = "graphs\\lesson" + std::to_string(i) + ".grf";
                item->extraProgramFile = "sheets\\lesson" + std::to_string(i) + ".pdf";
            }
            b->root->children.push_back(std::move(item));
        }
        return bookbytes::WriteBook(bookbytes::FromBook(*b), 1);
    };
    TempFolder tmp;
    common::trecordingsink sink;
    // At 75 bytes each, 60000 empty items make a file of about 4.5 million bytes and a limit of 45
    // million, while in memory they would need some 60 million, so that book must be refused.
    // Texts make the second book's records larger, and its 20000 items fit within ten times the
    // file.
    struct tcase {
        const char* what;
        std::vector<uint8_t> bytes;
        bool reads;
    } cases[] = {
        {"empty items", versionOne(60000, false), false},
        {"items with their files", versionOne(20000, true), true},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = tmp.Write("old.lpd", c.bytes);
        testsupport::theappeak peak;
        const auto book = LoadBookFile(path);
        EXPECT_EQ(book != nullptr, c.reads);
        EXPECT_LE(peak.Peak(), 10 * static_cast<long long>(c.bytes.size()));
    }
    // The sink lives through both loads, so a single message means that the first book was refused
    // and the second was read in silence.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, ErrorWhileLoading);
}

TEST(BookFile, NestingIsLimited) {
    for (int depth : {MaxItemDepth, MaxItemDepth + 1}) {
        auto book = NewBook();
        tstarter* at = book->root.get();
        // The sample item goes first, so that the chain below the root has exactly the wanted
        // number of levels. The root itself is not counted.
        at->children.clear();
        for (int d = 0; d < depth; ++d) {
            at->children.push_back(tstarter::Create(*book));
            // The pointer stays good while the tree grows, because each item is owned through a
            // pointer of its own and does not move.
            at = at->children.back().get();
        }
        common::trecordingsink sink;
        stream::MemoryStream m(Bytes(*book));
        auto read = ReadBook(m);
        // Writing has no part in this limit: Bytes succeeds for both depths, and only reading
        // refuses the one that is a level too deep.
        EXPECT_EQ(read != nullptr, depth <= MaxItemDepth) << depth;
        EXPECT_EQ(sink.messages.size(), depth <= MaxItemDepth ? 0u : 1u);
    }
}

TEST(BookFile, LoadingKeepsTheBookInHandUnlessReadWhole) {
    TempFolder tmp;
    auto full = FullBook();
    const auto good = Bytes(*full);
    auto newer = good;
    PutInt(newer, 0, 42);
    auto wrongCheck = good;
    // The root's title here is "Root", four bytes, so the check value stands at 20 + 4 = 24 and
    // not at 34 as in a new book.
    PutInt(wrongCheck, 20 + 4, IntAt(wrongCheck, 24) - 1);
    const std::string goodPath = tmp.Write("Good.lpd", good);

    auto inHand = NewBook();
    const tbag before = bookbytes::FromBook(*inHand);
    for (const auto& [name, bytes] : {std::pair{"newer.lpd", newer}, {"short.lpd", std::vector<uint8_t>(
                                                                                    good.begin(), good.end() - 3)},
                                      {"check.lpd", wrongCheck}}) {
        common::trecordingsink sink;
        // The result replaces the book in hand only when it is not null. A caller that moved it
        // over without this test would lose the open book on each refusal.
        if (auto book = LoadBookFile(tmp.Write(name, bytes))) inHand = std::move(book);
        EXPECT_EQ(sink.messages.size(), 1u) << name;
        EXPECT_EQ(bookbytes::FromBook(*inHand), before) << name;
    }
    // A file that cannot be opened is reported by an exception, unlike a damaged one, which gives
    // a warning and null. Callers have to deal with both.
    EXPECT_THROW(LoadBookFile((tmp.path / "missing.lpd").string()), stream::io_error);

    // A successful load also changes this shared list. Filling it with another text first makes
    // that visible in the entry checked below, and the new values remain after the test.
    DocumentFolders.fill("elsewhere");
    auto book = LoadBookFile(goodPath);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->fileName, goodPath);
    EXPECT_EQ(book->fullFileName, goodPath);
    // The folder is kept with its closing slash, so a file name can be put straight behind it.
    EXPECT_EQ(book->folder, tmp.path.string() + "/");
    EXPECT_EQ(DocumentFolders[3], book->folder);
    EXPECT_EQ(book->fromWeb, 0);
    EXPECT_EQ(book->line1Text, "Mathematics");
}

TEST(BookFile, SavingReplacesTheOldFileOnlyWhenComplete) {
    TempFolder tmp;
    auto book = FullBook();
    // WriteBook takes its target from the book itself, so the path has to be set before the first
    // save.
    book->fullFileName = (tmp.path / "book.lpd").string();
    book->changed = 1;
    WriteBook(*book);
    EXPECT_EQ(book->changed, 0);
    EXPECT_EQ(book->folder, tmp.path.string() + "/");
    const auto saved = stream::ReadWholeFile(book->fullFileName, MaxBookFileBytes);
    // The mark for changes and the folder, both altered by the save, are not part of the stored
    // bytes, so writing the book again must give the same result.
    EXPECT_EQ(saved, Bytes(*book));

    // A save that cannot be made leaves the old file whole and the book changed.
    book->line1Text = "Changed";
    book->changed = 1;
    // With the write permission gone the save has to fail, and the book must keep its changed mark
    // so that the user's work still counts as unsaved.
    fs::permissions(book->fullFileName, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_THROW(WriteBook(*book), stream::io_error);
    EXPECT_EQ(book->changed, 1);
    EXPECT_EQ(stream::ReadWholeFile(book->fullFileName, MaxBookFileBytes), saved);
    // Four bytes that begin like a BMP but hold no picture. The permission is given back before
    // the next save, so that the picture alone can be the reason it fails.
    book->leftPicture = tbitmapbytes{'B', 'M', 0, 0};  // no picture: nothing is written
    fs::permissions(book->fullFileName, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_THROW(WriteBook(*book), stream::io_error);
    EXPECT_EQ(stream::ReadWholeFile(book->fullFileName, MaxBookFileBytes), saved);
    // One entry in the folder means that neither the good save nor the two failed ones left a
    // helper file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path), fs::directory_iterator()), 1);
}

TEST(BookFile, BookFromAWebAddress) {
    TempFolder tmp;
    tmp.Write("web.lpd", Bytes(*FullBook()));
    // Declared after the folder it serves, so the server is destroyed first and the files outlast
    // it.
    testsupport::HttpServer server(tmp.path.string());
    {
        common::trecordingsink sink;
        auto book = LoadBookFromUrl(server.Url("/files/web.lpd"), "/programs/");
        ASSERT_TRUE(book);
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(book->fileName, server.Url("/files/web.lpd"));
        EXPECT_EQ(book->fullFileName, server.Url("/files/web.lpd"));
        // A book from the web has no folder on disk, so it takes the one passed in, while both
        // file names hold the address.
        EXPECT_EQ(book->folder, "/programs/");
        EXPECT_EQ(book->fromWeb, 1);
        EXPECT_EQ(book->title, "Chapter 3");
    }
    common::trecordingsink sink;
    // An address that yields no file gives a warning and null, where LoadBookFile throws for a
    // missing path.
    EXPECT_EQ(LoadBookFromUrl(server.Url("/files/none.lpd"), "/programs/"), nullptr);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(server.Url("/files/none.lpd")));
}

TEST(BookModel, NewBookAndNewItem) {
    tbookformat format;
    format.saveRelative = 1;
    auto book = NewBook(format);
    ASSERT_TRUE(book->root);
    EXPECT_EQ(book->root->title, "First exercise");
    ASSERT_EQ(book->root->children.size(), 1u);
    const tstarter& item = *book->root->children[0];
    EXPECT_EQ(item.title, "Item 1");
    EXPECT_EQ(item.showComment, 0);
    EXPECT_TRUE(item.children.empty());
    EXPECT_EQ(book->endDate, 50000.0);
    EXPECT_EQ(book->saveRelative, 1);
    EXPECT_EQ(book->line1Font, (tfont{"MS Sans Serif", fsBold, -31, 0, 0}));
    EXPECT_EQ(book->line2Font.height, -11);

    // Create copies layout values from the book it is given: the 99 set here must appear in the
    // new item, beside the 301 and 49 that the book already had.
    book->pictureBoxWidth = 99;
    auto fresh = tstarter::Create(*book);
    EXPECT_EQ(std::vector<int32_t>({fresh->statModule, fresh->graphModule, fresh->mapNumber, fresh->mapPresentation,
                                    fresh->assignLeft, fresh->assignWidth, fresh->assignTop, fresh->assignHeight,
                                    fresh->showAssignment, fresh->showComment, fresh->pictureBoxWidth,
                                    fresh->readingPaneWidth, fresh->layoutExtra}),
              std::vector<int32_t>({-1, -1, -1, 3, 23, 40, 15, 35, 1, 0, 99, 301, 49}));
    EXPECT_EQ(fresh->reservedInts, (std::array<int32_t, 6>{6, 6, 6, 6, -1, -1}));
    EXPECT_FALSE(fresh->comment);
}

TEST(BookModel, LayoutAndUsedPrograms) {
    auto book = FullBook();
    // The call on the root must reach the whole tree, replacing the different widths that Item
    // gave each kind.
    SetItemLayout(*book->root, 1, 2, 3);
    ForEachItem(*book->root, [](const tstarter& i) {
        EXPECT_EQ(std::vector<int32_t>({i.pictureBoxWidth, i.readingPaneWidth, i.layoutExtra}),
                  std::vector<int32_t>({1, 2, 3}));
    });
    struct tcase {
        std::vector<std::pair<int32_t, int32_t>> items;  // kind, graphModule
        bool stats, graph, above;
    };
    // The module number counts only for kind 2: kind 0 with 5000 uses nothing. The border lies
    // just above 2000, so 2000 itself leaves the last flag off and 2001 sets it.
    for (const tcase& c : std::vector<tcase>{{{{0, 5000}, {3, 0}}, false, false, false},
                                             {{{1, 0}}, true, false, false},
                                             {{{2, 2000}}, false, true, false},
                                             {{{1, 0}, {2, 2001}}, true, true, true}}) {
        auto b = NewBook();
        tstarter* parent = b->root->children[0].get();
        for (auto [kind, module] : c.items) {
            auto i = tstarter::Create(*b);
            i->kind = kind;
            i->graphModule = module;
            parent->children.push_back(std::move(i));
            // Each item becomes the parent of the next, so the last case holds its graph item one
            // level below the statistics item and is found only by a search in depth.
            parent = parent->children.back().get();
        }
        const tusedprograms used = UsedPrograms(*b);
        EXPECT_EQ(std::vector<bool>({used.statistics, used.graphing, used.graphingAbove2000}),
                  std::vector<bool>({c.stats, c.graph, c.above}));
    }
}

// The corpus of the fuzz target: books of the versions where the format changed, the newest one
// and one newer than Folioforge reads.
// The reader's format: version 42 with three more item fields, its own texts and defaults, and
// outdated books that open empty.
TEST(ReaderFormat, Version42AndOlderBooks) {
    const tbookformat& reader = FoliantoFormat();
    auto full = FullBook();
    // A Folioforge book (41) in the reader: the new fields get their defaults, the spare slots
    // carry the reader's meanings.
    auto old = Read(Bytes(*full), reader);
    ASSERT_TRUE(old);
    ForEachItem(static_cast<const tstarter&>(*old->root), [](const tstarter& i) {
        EXPECT_EQ(i.algebrakitExercise, -1);
        EXPECT_EQ(i.math4allTopic, -1);
        EXPECT_EQ(i.algebrakitMode, 0);
    });
    // A new book leaves the spare slots unset, so this checks what the reader's meanings give for
    // an author who never used them. The reader's own new book has 0 as its topic instead of
    // NoSpareInt.
    auto fresh = NewBook();
    auto fromAuthor = Read(Bytes(*fresh), reader);
    EXPECT_EQ(fromAuthor->root->children[0]->mathunitedTopic(), NoSpareInt);
    EXPECT_EQ(fromAuthor->root->children[0]->useStatistics(), 1);

    // Written by the reader: each item record ends with the three fields; the second codec reads
    // the whole book and Folioforge refuses it.
    int k = 0;
    // Each item gets other numbers, so fields written to the wrong item or in the wrong order
    // cannot match by chance.
    ForEachItem(*full->root, [&](tstarter& i) {
        i.algebrakitExercise = ++k;
        i.math4allTopic = 100 + k;
        i.algebrakitMode = k % 3;
    });
    full->iconIndex = 0;  // never taken over from a file
    stream::MemoryStream m;
    WriteBookStream(*full, m, reader);
    EXPECT_EQ(bookbytes::WriteBook(bookbytes::FromBook(*full), 42), m.Bytes());
    int version = 0;
    EXPECT_NO_THROW(bookbytes::ReadBook(m.Bytes(), &version));
    EXPECT_EQ(version, 42);
    auto back = Read(m.Bytes(), reader);
    ASSERT_TRUE(back);
    stream::MemoryStream again;
    WriteBookStream(*back, again, reader);
    // Writing the book that was read must give the same bytes again, which covers stored fields
    // that no check here names.
    EXPECT_EQ(again.Bytes(), m.Bytes());
    EXPECT_THROW(Read(m.Bytes()), newer_book_error);
    stream::MemoryStream one41, one42;
    // A leaf is used because it has no children whose records could grow too. Both streams start
    // at 0, so the version 41 record is as long as the part before the three new fields, and the
    // tail must be three ints of 4 bytes.
    WriteItem(one41, *full->root->children[0]->children[0]->children[0], 41);
    WriteItem(one42, *full->root->children[0]->children[0]->children[0], 42);
    std::vector<uint8_t> tail(one42.Bytes().begin() + long(one41.Bytes().size()), one42.Bytes().end());
    const tstarter& leaf = *full->root->children[0]->children[0]->children[0];
    ASSERT_EQ(tail.size(), 12u);
    EXPECT_EQ(IntAt(tail, 0), leaf.algebrakitExercise);
    EXPECT_EQ(IntAt(tail, 4), leaf.math4allTopic);
    EXPECT_EQ(IntAt(tail, 8), leaf.algebrakitMode);

    // Dutch refusals.
    for (const auto& [bytes, message] : std::vector<std::pair<std::vector<uint8_t>, std::string>>{
             {[&] { auto b = Bytes(*fresh); PutInt(b, 0, 43); return b; }(),
              "Dit bestand is aangemaakt met latere versie van de Folianto\rKan bestand niet laden."},
             {[&] { auto b = Bytes(*fresh); b.resize(30); return b; }(), "Fout bij laden"}}) {
        // The shortened book ends after 30 bytes: 12 of header, 4 of title length and the 14 of
        // "First exercise". The break therefore falls exactly where the child count should begin.
        common::trecordingsink sink;
        stream::MemoryStream in(bytes);
        EXPECT_EQ(ReadBook(in, reader), nullptr);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, message);
    }

    // The reader's new book.
    auto book = NewBook(reader);
    EXPECT_EQ(book->root->title, "Eerste opdracht");
    EXPECT_EQ(book->root->children[0]->title, "Item 1");
    EXPECT_EQ(book->root->children[0]->mathunitedTopic(), 0);
    EXPECT_EQ(book->line1Text, "Folianto");
    EXPECT_EQ(book->line2Text, "tussentitel");
    EXPECT_EQ(book->line3Text, "Subtitel");
    EXPECT_EQ(book->subtitle, "Subtitel");
    EXPECT_EQ(book->title, "KOP Hoofdtitel");
    EXPECT_EQ(book->oldText1, "Extra programma");
    EXPECT_EQ(book->adviceFile, "Studieadviezen_wiskunde.htm");
    EXPECT_EQ(book->endDate, 50000.0);
}

TEST(ReaderFormat, OutdatedBooksOpenEmpty) {
    tbag bag = bookbytes::FromBook(*FullBook());
    // Times are doubles that count days, so a whole day on either side keeps the result
    // independent of the moment the test runs.
    const double yesterday = rtl::Now() - 1, tomorrow = rtl::Now() + 1;
    struct Case {
        int version;
        double endDate;
        bool expired;
    };
    for (const Case& c : std::vector<Case>{{33, yesterday, true}, {41, yesterday, true}, {42, yesterday, true},
                                           {41, tomorrow, false}, {32, yesterday, false}, {12, 0.0, false}}) {
        // Only the end date changes from case to case, so one bag can serve them all. A date in
        // the past empties the book at version 33 but not at 32.
        bag.reals["endDate"] = c.endDate;
        common::trecordingsink sink;
        auto book = Read(bookbytes::WriteBook(bag, c.version), FoliantoFormat());
        ASSERT_TRUE(book) << c.version;
        // An outdated book is not a refusal: the caller gets a usable book and no warning, and
        // only its contents tell what happened.
        EXPECT_TRUE(sink.messages.empty());
        if (c.expired) {
            EXPECT_EQ(book->line1Text, "This folianto is out of date") << c.version;
            for (const std::string* t : {&book->line2Text, &book->line3Text, &book->subtitle, &book->title})
                EXPECT_EQ(*t, "");
            ASSERT_EQ(book->root->children.size(), 1u);
            EXPECT_EQ(book->root->title, "Eerste opdracht");
        } else {
            EXPECT_EQ(book->line1Text, "Mathematics") << c.version;
        }
        // Folioforge opens every book it can read, outdated or not.
        if (c.version <= 41) {
            EXPECT_EQ(Read(bookbytes::WriteBook(bag, c.version))->line1Text, "Mathematics");
        }
    }
}

TEST(ReaderFormat, CopiesOfItems) {
    auto full = FullBook();
    tstarter& source = *full->root->children[1];  // a heading with a comment and two levels below
    source.kind = kindExtraProgram;
    source.extraProgram = "tabulon.exe";
    source.mediaFile = "sound.wav";
    source.algebrakitExercise = 7;
    // The marks of how the item stood on screen are set before copying. The copy must drop them,
    // and the equal record bytes below show that they are not stored either.
    source.wasExpanded = source.wasSelected = source.wasTopItem = 1;
    // The flag decides whether the children are copied too. Both copies are taken after the
    // changes to source, which they have to show.
    auto deep = tstarter::CreateCopy(source, true);
    auto flat = tstarter::CreateCopy(source, false);
    // Every stored field: the records of source and copy are the same bytes.
    for (int v : {41, 42}) {
        stream::MemoryStream a, b;
        WriteItem(a, source, v);
        WriteItem(b, *deep, v);
        EXPECT_EQ(a.Bytes(), b.Bytes()) << v;
    }
    EXPECT_EQ(flat->children.size(), 0u);
    EXPECT_EQ(flat->extraProgram, "tabulon.exe");
    EXPECT_EQ(flat->mediaFile, "sound.wav");
    EXPECT_EQ(deep->children.size(), source.children.size());
    EXPECT_EQ(deep->wasExpanded + deep->wasSelected + deep->wasTopItem, 0);
    // The comment is a document of its own.
    ASSERT_TRUE(deep->comment && source.comment);
    EXPECT_NE(deep->comment.get(), source.comment.get());
    // The source's comment is overwritten only after copying. A copy that shared its bytes would
    // now read "zzz".
    source.comment->Bytes().assign(3, 'z');
    EXPECT_EQ(bookbytes::BytesOf(*deep->comment), "native comment");
}

TEST(BookFile, FuzzSeeds) {
    // Small books of three levels, a comment and two pictures, so that mutations reach every field.
    auto seed = NewBook();
    auto leaf = Item(*seed, "Leaf", kindMap);
    leaf->comment = std::make_unique<tRVF>(Doc("c"));
    // Three of the texts are emptied so that the seeds hold texts of length 0 next to filled ones.
    for (std::string tstarter::*f : {&tstarter::statDataFile, &tstarter::graphDataFile, &tstarter::mapFile})
        (*leaf).*f = "";
    seed->root->children[0]->children.push_back(std::move(leaf));
    seed->leftPicture = SmallBitmap(1);
    seed->backgroundJpeg = tjpegplaatje{SmallJpeg(2)};
    const tbag bag = bookbytes::FromBook(*seed);
    fuzzseeds::Seeds seeds;
    for (int v : {2, 6, 10, 12, 14, 18, 22, 29, 33, 36, 37, 40, 41, 42}) {
        auto bytes = bookbytes::WriteBook(bag, v);
        // Version 42 is left out here because only the reader's format accepts it. Each seed must
        // load before it is used, since mutations of a book refused at once would not get far into
        // the reader.
        if (v <= 41) {
            EXPECT_TRUE(Read(bytes)) << v;
        }
        EXPECT_TRUE(Read(bytes, FoliantoFormat())) << v;
        seeds.push_back({"book" + std::to_string(v) + ".lpd", bytes});
    }
    fuzzseeds::WriteOrCheck("lessonbook", seeds);
}
