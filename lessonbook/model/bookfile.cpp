/*
 * Turns lesson books into a versioned binary stream and back. LoadBookFile and LoadBookFromUrl
 * bring the whole book into memory and hand it to ReadBook, which runs ReadBookStream and, through
 * it, the recursive ReadItem for the item tree; WriteBook goes the other way through
 * WriteBookStream and WriteItem. The fields carry no tags, so the version word at the front
 * decides which ones are present, and reader and writer must name them in exactly the same order.
 * Fields an older version lacks get fixed values, values from the format, or values derived from
 * other fields. Damage found while reading is thrown as a read error and becomes a message box and
 * a null book in ReadBook. Two globals keep the version and the folder of the book read last.
 */
#include "lessonbook/model/bookfile.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "common/download/download.h"
#include "common/messages/messages.h"
#include "common/records/streamrecords.h"

namespace lessonbook {

// Set by ReadBookStream before it judges the version, so after a refused book it holds that book's
// version word.
int32_t CurrentReadVersion = 0;
// ReadBook sets all four entries to the book's folder, and only once the book has been read; a
// failed read leaves them as they were.
std::array<std::string, 4> DocumentFolders;

namespace {

namespace fs = std::filesystem;

// No item record of any version is shorter: title, child count, check value, the comment bytes
// of the oldest versions, kind, the six reserved values, five strings, two modules and one more
// string, each string empty. A child count is checked against it before anything is read.
constexpr int64_t MinItemBytes = 4 + 4 + 4 + 2 + 4 + 24 + 20 + 8 + 4;
// A BMP file header and the smallest info header.
constexpr uint32_t MinBitmapBytes = 14 + 12;

// Every check in this code that finds impossible data ends here, and ReadBook answers the
// exception with the format's damaged message.
[[noreturn]] void Damaged() { throw stream::read_error(ErrorWhileLoading); }

// Each byte is widened before it is shifted, because a high byte of 0x80 or more shifted by 24
// would not fit a signed int. The bytes 36 10 00 00 (hex) give 0x1036, which is 4150.
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// A present byte, then the BMP file image whose header gives its length.
std::optional<tbitmapbytes> ReadBitmap(stream::Stream& s) {
    // A zero present byte is the whole record of an empty slot, so nothing more may be read for
    // it.
    if (!stream::ReadBool(s)) return std::nullopt;
    uint8_t head[14];
    s.ReadBuffer(head, sizeof head);
    const uint32_t size = Le32(head + 2);
    // The lower bound on size also keeps size - 14 below from wrapping round: the smallest
    // accepted image, 26 bytes, leaves 12 to read.
    if (head[0] != 'B' || head[1] != 'M' || size < MinBitmapBytes) Damaged();
    // Asked for before the vector is allocated, so that a damaged length field is not what decides
    // how much memory is taken.
    s.Require(int64_t(size) - 14);
    tbitmapbytes bytes(size);
    std::copy(head, head + 14, bytes.begin());
    s.ReadBuffer(bytes.data() + 14, size - 14);
    return bytes;
}

// A slot whose bytes are no BMP file image of their own length would make the whole book
// unreadable; such a book is not written.
void WriteBitmap(stream::Stream& s, const std::optional<tbitmapbytes>& picture) {
    stream::WriteBool(s, picture.has_value());
    if (!picture) return;
    const tbitmapbytes& b = *picture;
    // The size test has to stand first: it guarantees that the two letters and the four length
    // bytes at offset 2 exist before they are looked at.
    if (b.size() < MinBitmapBytes || b[0] != 'B' || b[1] != 'M' || Le32(b.data() + 2) != b.size())
        throw stream::io_error("a picture of the book is no bitmap");
    s.WriteBuffer(b.data(), b.size());
}

// The present byte has the same form in every version; only the picture after it differs, which is
// why the version is passed on.
std::optional<tjpegplaatje> ReadJpeg(stream::Stream& s, int32_t version) {
    if (!stream::ReadBool(s)) return std::nullopt;
    return ReadJpegPicture(s, version);
}

void WriteJpeg(stream::Stream& s, const std::optional<tjpegplaatje>& picture) {
    stream::WriteBool(s, picture.has_value());
    if (picture) picture->store(s);
}

// Room for the whole book at once: the big parts exactly, a generous share for each item's texts.
// Growing the buffer step by step would copy the book over and over.
size_t EstimatedBytes(const tstartplanning& b) {
    // The result only serves to reserve memory. A guess that is too low costs a regrowth and does
    // not affect what is written.
    size_t n = 4096 + b.logBook.Bytes().size() + b.bookComment.Bytes().size();
    for (const auto* p : {&b.leftPicture, &b.backgroundPicture, &b.middlePicture, &b.rightPicture})
        if (*p) n += (*p)->size();
    for (const auto* p : {&b.leftPictureJpeg, &b.backgroundJpeg, &b.middlePictureJpeg, &b.rightPictureJpeg})
        if (*p) n += (*p)->bytes.size();
    // WriteBook calls this before WriteBookStream has refused a book without a root, so a null
    // root must be bearable here.
    if (b.root)
        ForEachItem(static_cast<const tstarter&>(*b.root), [&](const tstarter& i) {
            n += 1024 + (i.comment ? i.comment->Bytes().size() : 0);
        });
    return n;
}

// Delphi's integer arithmetic wraps; the reading pane of old books is computed the same way.
int32_t Wrap(int64_t v) { return int32_t(uint32_t(uint64_t(v))); }

}  // namespace

void WriteText(stream::Stream& s, const std::string& text) { common::WriteLongString(s, text); }
std::string ReadText(stream::Stream& s) { return common::ReadLongString(s); }

// Walks the file marker by marker and returns the number of bytes up to and including the
// end-of-image marker, or 0 if the data is malformed or stops early. Searching for the bytes FF D9
// would not do: a segment may embed a thumbnail that is a complete JPEG with its own end marker,
// and jumping over segments by their length passes it by. The shortest accepted input, FF D8 FF
// D9, gives 4.
size_t JpegFileLength(const uint8_t* p, size_t n) {
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return 0;
    size_t i = 2;
    for (;;) {
        if (i >= n || p[i] != 0xFF) return 0;
        while (i < n && p[i] == 0xFF) ++i;  // fill bytes before a marker
        if (i >= n) return 0;
        const uint8_t m = p[i++];
        // The index already stands past the marker byte, so it equals the length of the file.
        if (m == 0xD9) return i;
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) continue;  // markers without a segment
        // A stuffed zero belongs inside scan data and a second start-of-image has no place here,
        // so either one means the walk has lost its way.
        if (m == 0x00 || m == 0xD8) return 0;
        if (i + 2 > n) return 0;
        // The length is stored high byte first and counts its own two bytes, hence the minimum of
        // 2. With 00 10 the walk moves 16 bytes on from the first length byte, to where the next
        // marker must start. Comparing with n - i instead of adding keeps the test free of
        // overflow.
        const size_t len = size_t(p[i]) << 8 | p[i + 1];
        if (len < 2 || len > n - i) return 0;
        i += len;
        // After a start-of-scan header come coded bytes without a length, which have to be
        // searched. A progressive file has several scans with segments between them, so the outer
        // loop goes on afterwards.
        if (m == 0xDA) {
            // The coded data of a scan runs to the next marker that is neither a stuffed zero
            // nor a restart marker.
            for (;;) {
                if (i + 1 >= n) return 0;
                const uint8_t next = p[i + 1];
                // A second FF is fill, so the search moves on to the last FF before the marker
                // code. It stops with the index on that FF, which is what the outer loop expects
                // to find.
                if (p[i] == 0xFF && next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) break;
                ++i;
            }
        }
    }
}

// Leaves the stream directly behind the picture in both layouts, since the caller goes on with the
// next field. ReadBookStream reads JPEG slots from version 5 on, so from there only versions 5 and
// 6 reach the layout without a length.
tjpegplaatje ReadJpegPicture(stream::Stream& s, int32_t version) {
    tjpegplaatje picture;
    if (version > 6) {
        // The tRVF is only a carrier here: LoadBlob fills its bytes, and they are moved out
        // without being treated as text.
        tRVF m;
        LoadBlob(s, m);
        picture.bytes = std::move(m.Bytes());
        return picture;
    }
    // The oldest books hold the JPEG file without its length: it ends at its end-of-image marker.
    const int64_t start = s.Position();
    // The length is not known beforehand, so everything up to the end of the stream is taken and
    // cut down afterwards.
    std::vector<uint8_t> rest(size_t(s.Remaining()));
    s.ReadBuffer(rest.data(), rest.size());
    const size_t n = JpegFileLength(rest.data(), rest.size());
    if (n == 0) Damaged();
    rest.resize(n);
    // Gives back what was read too far. With a start at 1000 and a picture of 5000 bytes the next
    // field is read from 6000, however much followed.
    s.Seek(start + int64_t(n));
    picture.bytes = std::move(rest);
    return picture;
}

// ---------------------------------------------------------------- items

void WriteItem(stream::Stream& s, const tstarter& item, int32_t version) {
    // An item is stored as title, child count and check value, then the complete records of its
    // children, and only then the rest of its own fields. ReadItem depends on that nesting, so a
    // new field must go into both at the same place and behind a version test.
    WriteText(s, item.title);
    // The count is stored as a signed 32-bit number, and a larger one would come back negative or
    // too small.
    if (item.children.size() > size_t(std::numeric_limits<int32_t>::max())) throw stream::io_error("too many items");
    stream::WriteInt32(s, int32_t(item.children.size()));
    // The check value is the stream position just behind itself, hence the 4 for its own bytes: if
    // the child count ends at position 20, 24 is stored. These are absolute positions, so a book
    // must be read from the same starting position as it was written from.
    const int64_t check = s.Position() + 4;
    if (check > std::numeric_limits<int32_t>::max()) throw stream::io_error("book too large to store");
    stream::WriteInt32(s, int32_t(check));
    for (const auto& c : item.children) WriteItem(s, *c, version);
    stream::WriteByte(s, item.commentIsRtf);
    // The present byte keeps a missing comment apart from one that is there but empty.
    stream::WriteBool(s, item.comment != nullptr);
    if (item.comment) SaveBlob(s, *item.comment);
    stream::WriteInt32(s, item.kind);
    for (int32_t v : item.reservedInts) stream::WriteInt32(s, v);
    for (const std::string* t : {&item.statDataFile, &item.statSettingsFile, &item.graphDataFile,
                                 &item.graphSettingsFile, &item.extraProgram})
        WriteText(s, *t);
    stream::WriteInt32(s, item.graphModule);
    stream::WriteInt32(s, item.statModule);
    for (const std::string* t : {&item.extraProgramFile, &item.associatedFile, &item.bookFile}) WriteText(s, *t);
    stream::WriteByte(s, item.showComment);
    for (const std::string* t : {&item.mediaFile, &item.mindMapFile, &item.graphAssignment1, &item.statAssignment1,
                                 &item.graphAssignment2, &item.statAssignment2, &item.mindMapAssignment,
                                 &item.lessonAssignment, &item.lessonFile, &item.mapAssignment, &item.mapFile})
        WriteText(s, *t);
    for (int32_t v : {item.mapNumber, item.mapPresentation, item.mapLevel, item.assignLeft, item.assignWidth,
                      item.assignTop, item.assignHeight})
        stream::WriteInt32(s, v);
    WriteText(s, item.statArgumentFile);
    WriteText(s, item.graphArgumentFile);
    stream::WriteByte(s, item.showAssignment);
    WriteText(s, item.graphLessonFile);
    WriteText(s, item.statLessonFile);
    for (int32_t v : {item.pictureBoxWidth, item.readingPaneWidth, item.layoutExtra}) stream::WriteInt32(s, v);
    for (const std::string* t : {&item.spareText1, &item.spareText2, &item.spareText3}) WriteText(s, *t);
    stream::WriteInt32(s, item.spareInt1);
    stream::WriteInt32(s, item.spareInt2);
    for (uint8_t f : {item.spareFlag1, item.spareFlag2, item.spareFlag3}) stream::WriteByte(s, f);
    // The only fields in the record that depend on the version; all others are written whatever
    // the version says.
    if (version >= 42)
        for (int32_t v : {item.algebrakitExercise, item.math4allTopic, item.algebrakitMode}) stream::WriteInt32(s, v);
}

namespace {

// An item in memory costs far more than its smallest record in the file (an item of the oldest
// books may be 75 bytes, the item itself is about a kilobyte): the items of a book may take
// eight times the book's size, and at least what every honest book stays within. Beyond that
// the book is damage, refused before it can take gigabytes.
struct titemallowance {
    // Bytes that may still be spent on items. A single allowance goes by reference through the
    // whole recursion, so it limits the tree as a whole and not each branch.
    int64_t left;
    // The two limits meet at a book of 2 MiB: one of 1 MiB gets the floor of 16 MiB, one of 10 MiB
    // gets 80 MiB.
    explicit titemallowance(const stream::Stream& s)
        : left(std::max(int64_t(16) << 20, 8 * s.Size())) {}
};

// Reads one item with everything below it. The caller owns the result; if a read error is thrown
// halfway, the unique pointers release the part already built.
std::unique_ptr<tstarter> ReadItem(stream::Stream& s, const tstartplanning& book, int32_t v, int depth,
                                   titemallowance& allowance) {
    // Each level of items is a level of recursion, so the depth is refused before a damaged book
    // can exhaust the stack.
    if (depth > MaxItemDepth) Damaged();
    // Charged before the item is created, and including the pointer that the parent's list holds
    // for it. Texts and comments are not counted.
    allowance.left -= int64_t(sizeof(tstarter) + sizeof(std::unique_ptr<tstarter>));
    if (allowance.left < 0) Damaged();
    auto it = std::make_unique<tstarter>();
    it->title = ReadText(s);
    const int32_t count = stream::ReadInt32(s);
    const int32_t check = stream::ReadInt32(s);
    // A difference means that the title or an earlier field was read with the wrong length, so the
    // error shows up near its cause.
    if (int64_t(check) != s.Position()) Damaged();
    // The sign is tested before the count is converted for the reservation below, and the product
    // is taken in 64 bits so it cannot overflow. With 100 bytes left one child of at least 74
    // bytes is possible, and a count of 2 asks for 148 and is refused.
    if (count < 0 || int64_t(count) * MinItemBytes > s.Remaining()) Damaged();
    it->children.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) it->children.push_back(ReadItem(s, book, v, depth + 1, allowance));

    if (v >= 19) {
        it->commentIsRtf = stream::ReadByte(s);
        if (stream::ReadBool(s)) {
            it->comment = std::make_unique<tRVF>();
            LoadBlob(s, *it->comment);
        }
    } else {
        // Before version 19 no format flag was stored, so the value is fixed, and two extra bytes
        // follow the comment that must be passed over to stay in step.
        it->commentIsRtf = 1;
        if (stream::ReadBool(s)) {
            it->comment = std::make_unique<tRVF>();
            LoadBlob(s, *it->comment);
        }
        s.Skip(2);
    }

    // Kinds were renumbered as kinds were added; each step works on the value the last one left.
    int32_t k = stream::ReadInt32(s);
    // The order of these steps matters. A 7 stored by version 12 becomes 8, then 7, then 8, then 9
    // and finally kindBack; a 4 stored by version 12 skips the first step and becomes 3. Wrap
    // keeps the addition defined for the largest integer.
    if (v < 13 && k > 4) k = Wrap(int64_t(k) + 1);
    if (v < 14 && k > 3) k -= 1;
    if (v < 15 && k == 7) k = 8;
    if (v < 22 && k == 8) k = 9;
    if (v < 29 && k == 9) k = kindBack;
    it->kind = k;

    for (int32_t& r : it->reservedInts) r = stream::ReadInt32(s);
    it->statDataFile = ReadText(s);
    it->statSettingsFile = ReadText(s);
    it->graphDataFile = ReadText(s);
    it->graphSettingsFile = ReadText(s);
    it->extraProgram = ReadText(s);
    it->graphModule = stream::ReadInt32(s);
    it->statModule = stream::ReadInt32(s);
    it->extraProgramFile = ReadText(s);
    it->associatedFile = v >= 2 ? ReadText(s) : std::string();
    it->bookFile = v >= 8 ? ReadText(s) : std::string();
    it->showComment = v >= 10 ? stream::ReadByte(s) : 1;
    it->mediaFile = v >= 13 ? ReadText(s) : std::string();
    it->mindMapFile = v >= 15 ? ReadText(s) : std::string();
    if (v >= 18) {
        it->graphAssignment1 = ReadText(s);
        it->statAssignment1 = ReadText(s);
    }
    if (v >= 39) {
        it->graphAssignment2 = ReadText(s);
        it->statAssignment2 = ReadText(s);
    }
    it->mindMapAssignment = v >= 21 ? ReadText(s) : std::string();
    if (v >= 22) {
        it->lessonAssignment = ReadText(s);
        it->lessonFile = ReadText(s);
        // The two map texts were put between the lesson texts and the map numbers, so in versions
        // 22 to 29 the numbers follow the lesson file directly.
        if (v >= 30) {
            it->mapAssignment = ReadText(s);
            it->mapFile = ReadText(s);
        }
        it->mapNumber = stream::ReadInt32(s);
        it->mapPresentation = stream::ReadInt32(s);
        it->mapLevel = stream::ReadInt32(s);
    } else {
        it->mapNumber = -2;
        it->mapPresentation = 2;
        it->mapLevel = 0;
    }
    if (v >= 29) {
        it->assignLeft = stream::ReadInt32(s);
        it->assignWidth = stream::ReadInt32(s);
        it->assignTop = stream::ReadInt32(s);
        it->assignHeight = stream::ReadInt32(s);
    } else {
        it->assignLeft = it->assignWidth = it->assignTop = it->assignHeight = -1;
    }
    if (v >= 31) {
        it->statArgumentFile = ReadText(s);
        it->graphArgumentFile = ReadText(s);
    }
    it->showAssignment = v >= 32 ? stream::ReadByte(s) : 1;
    if (v >= 36) {
        it->graphLessonFile = ReadText(s);
        it->statLessonFile = ReadText(s);
    }
    if (v >= 38) {
        it->pictureBoxWidth = stream::ReadInt32(s);
        it->readingPaneWidth = stream::ReadInt32(s);
        it->layoutExtra = stream::ReadInt32(s);
    } else {
        // ReadBookStream reads the items before the book's own layout, so at that moment these
        // book values are still zero. It puts the real widths into the items at its end with
        // SetItemLayout.
        it->pictureBoxWidth = book.pictureBoxWidth;
        it->readingPaneWidth = book.readingPaneWidth;
        it->layoutExtra = book.layoutExtra;
    }
    if (v >= 40) {
        it->spareText1 = ReadText(s);
        it->spareText2 = ReadText(s);
        it->spareText3 = ReadText(s);
        it->spareInt1 = stream::ReadInt32(s);
        it->spareInt2 = stream::ReadInt32(s);
        it->spareFlag1 = stream::ReadByte(s);
        it->spareFlag2 = stream::ReadByte(s);
        it->spareFlag3 = stream::ReadByte(s);
    }
    if (v >= 42) {
        it->algebrakitExercise = stream::ReadInt32(s);
        it->math4allTopic = stream::ReadInt32(s);
        it->algebrakitMode = stream::ReadInt32(s);
    }
    return it;
}

}  // namespace

// Starts a fresh allowance based on the size of the stream, then lets the recursive overload share
// it. Calling this one for each child would give every branch a full allowance again.
std::unique_ptr<tstarter> ReadItem(stream::Stream& s, const tstartplanning& book, int32_t v, int depth) {
    titemallowance allowance(s);
    return ReadItem(s, book, v, depth, allowance);
}

// ---------------------------------------------------------------- books

void WriteBookStream(const tstartplanning& b, stream::Stream& s, const tbookformat& format) {
    // Tested before the first byte goes out, since the root is dereferenced below.
    if (!b.root) throw stream::io_error("a book without items");
    // The version must be the first word because the reader chooses the layout by it. Apart from
    // the item fields of version 42, everything below is written without a version test, book
    // comment included, so the layout fits a write version of 41 or higher.
    stream::WriteInt32(s, format.writeVersion);
    stream::WriteDouble(s, b.endDate);
    WriteItem(s, *b.root, format.writeVersion);
    // The subtitle stands before the third line here, while in the fonts below it comes after it;
    // ReadBookStream follows both orders.
    for (const std::string* t : {&b.line1Text, &b.line2Text, &b.subtitle, &b.line3Text, &b.title}) WriteText(s, *t);
    WriteBitmap(s, b.leftPicture);
    WriteBitmap(s, b.backgroundPicture);
    WriteText(s, b.oldText1);
    WriteText(s, b.oldText2);
    for (const tfont* f : {&b.line1Font, &b.line2Font, &b.line3Font, &b.subtitleFont, &b.titleFont, &b.itemListFont,
                           &b.commentHeadingFont})
        WriteFontRecord(s, *f);
    stream::WriteInt32(s, b.itemListColour);
    stream::WriteInt32(s, b.headerColour);
    stream::WriteByte(s, b.logBookIsRtf);
    SaveBlob(s, b.logBook);
    stream::WriteInt32(s, b.backgroundColour);
    stream::WriteInt32(s, b.treePaneWidth);
    stream::WriteByte(s, b.logBookOn);
    // The old second layout value is left out: from version 37 on the reading pane width is stored
    // in its place.
    for (int32_t v : {b.commentPaneHeight, b.spacer3Height, b.oldLayout1, b.spacerWidth, b.readingPaneWidth,
                      b.pictureBoxWidth, b.layoutExtra, b.spacer1Height, b.spacer2Height})
        stream::WriteInt32(s, v);
    WriteText(s, b.adviceFile);
    WriteJpeg(s, b.leftPictureJpeg);
    WriteJpeg(s, b.backgroundJpeg);
    WriteBitmap(s, b.middlePicture);
    WriteJpeg(s, b.middlePictureJpeg);
    WriteBitmap(s, b.rightPicture);
    WriteJpeg(s, b.rightPictureJpeg);
    for (int32_t v : {b.line1Left, b.line2Left, b.line3Left, b.line1Top, b.line2Top, b.line3Top})
        stream::WriteInt32(s, v);
    stream::WriteByte(s, b.centreLines);
    stream::WriteInt32(s, b.reservedInt);
    stream::WriteByte(s, b.showClock);
    for (int32_t v : {b.hourHandColour, b.minuteHandColour, b.secondHandColour}) stream::WriteInt32(s, v);
    stream::WriteInt32(s, b.iconIndex);
    WriteText(s, b.updateAddress);
    stream::WriteByte(s, b.saveRelative);
    // Written without a length, so the size of this array is part of the file format.
    s.WriteBuffer(b.rights.data(), b.rights.size());
    for (const std::string* t : {&b.pathPrefix, &b.spareText1, &b.spareText2}) WriteText(s, *t);
    stream::WriteInt32(s, b.spareInt1);
    stream::WriteInt32(s, b.spareInt2);
    for (uint8_t f : {b.spareFlag1, b.spareFlag2, b.spareFlag3}) stream::WriteByte(s, f);
    SaveBlob(s, b.bookComment);
}

std::unique_ptr<tstartplanning> ReadBookStream(stream::Stream& s, const tbookformat& format,
                                               const std::string& folder) {
    const int32_t v = stream::ReadInt32(s);
    CurrentReadVersion = v;
    // Comes before the other version tests, so that a book from a later program gets its own
    // message and is not reported as damaged.
    if (stream::IsLaterVersion(v, format.highestVersion)) throw newer_book_error(format.newerMessage);
    stream::RequireVersionWord(v, format.highestVersion);
    if (v < 1) Damaged();

    auto b = std::make_unique<tstartplanning>();
    b->folder = folder;
    // What a book of this version does not store starts from nothing, as the reader's fresh book.
    b->pictureBoxWidth = b->readingPaneWidth = b->layoutExtra = 0;
    b->endDate = v >= 33 ? stream::ReadDouble(s) : 50000.0;
    // Only books that store a date can expire; the value filled in for older ones is not tested.
    // This returns before any item is read, and since the result is an ordinary book, ReadBook and
    // its callers handle it as a success.
    if (format.expires && v >= 33 && b->endDate < rtl::Now()) {
        // An outdated book is not an error: the reader shows an empty book saying so.
        auto expired = NewBook(format);
        expired->folder = folder;
        expired->line1Text = "This folianto is out of date";
        expired->line2Text.clear();
        expired->line3Text.clear();
        expired->subtitle.clear();
        expired->title.clear();
        return expired;
    }
    b->root = ReadItem(s, *b, v);
    // These versions hold three more texts here. They are dropped, but must be read for the next
    // field to start at the right place.
    if (v <= 11)
        for (int i = 0; i < 3; ++i) ReadText(s);
    b->line1Text = ReadText(s);
    b->line2Text = ReadText(s);
    b->subtitle = ReadText(s);
    b->line3Text = ReadText(s);
    b->title = ReadText(s);
    b->leftPicture = ReadBitmap(s);
    b->backgroundPicture = ReadBitmap(s);
    b->oldText1 = ReadText(s);
    b->oldText2 = ReadText(s);

    // Stored fonts grew in steps: none up to version 2, three in versions 3 to 5, six in 6 to 26
    // and seven from 27 on. What is lacking gets a fixed font, except that in versions 6 to 26 the
    // comment heading borrows the title font just read. A version 4 book, for instance, supplies
    // the three line fonts and both colours itself.
    if (v <= 2) {
        b->line1Font = FontOfPoints("MS Sans Serif", 12);
        b->line2Font = FontOfPoints("MS Sans Serif", 10);
        b->line3Font = FontOfPoints("MS Sans Serif", 10);
        b->subtitleFont = FontOfPoints("MS Sans Serif", 12, fsBold);
        b->titleFont = FontOfPoints("MS Sans Serif", 12, fsItalic);
        b->itemListFont = FontOfPoints("Arial", 12);
        b->commentHeadingFont = b->titleFont;
        b->itemListColour = 0xffff00;
        b->headerColour = 12644101;
    } else {
        b->line1Font = ReadFontRecord(s);
        b->line2Font = ReadFontRecord(s);
        b->line3Font = ReadFontRecord(s);
        if (v <= 5) {
            b->subtitleFont = FontOfPoints("MS Sans Serif", 12, fsBold);
            b->titleFont = FontOfPoints("MS Sans Serif", 12, fsItalic);
            b->itemListFont = FontOfPoints("Arial", 12);
            b->commentHeadingFont = FontOfPoints("MS Sans Serif", 12, fsItalic);
        } else {
            b->subtitleFont = ReadFontRecord(s);
            b->titleFont = ReadFontRecord(s);
            b->itemListFont = ReadFontRecord(s);
            b->commentHeadingFont = v >= 27 ? ReadFontRecord(s) : b->titleFont;
        }
        b->itemListColour = stream::ReadInt32(s);
        b->headerColour = stream::ReadInt32(s);
    }

    if (v <= 3) {
        b->logBookIsRtf = 0;
    } else {
        // The flag is in the file from version 20 on. For older books it follows from the version:
        // 1 for versions 4 to 18, and 0 for 19.
        if (v >= 20)
            b->logBookIsRtf = stream::ReadByte(s);
        else
            b->logBookIsRtf = v == 19 ? 0 : 1;
        LoadBlob(s, b->logBook);
    }

    if (v <= 6) {
        b->commentPaneHeight = 79;
        b->spacer3Height = 51;
        b->layoutExtra = 49;
        b->oldLayout1 = 79;
        b->spacerWidth = 91;
        b->oldLayout2 = 105;
        b->pictureBoxWidth = 105;
        b->readingPaneWidth = 301;
        b->spacer1Height = 40;
        b->spacer2Height = 40;
        b->treePaneWidth = 320;
        b->backgroundColour = 0;
        b->logBookOn = 0;
    } else {
        b->backgroundColour = stream::ReadInt32(s);
        b->treePaneWidth = stream::ReadInt32(s);
        // A tree pane narrower than 10, negative values included, is replaced. This must happen
        // before the reading pane width is computed from it below.
        if (b->treePaneWidth < 10) b->treePaneWidth = 220;
        b->logBookOn = stream::ReadByte(s);
        b->commentPaneHeight = stream::ReadInt32(s);
        b->spacer3Height = stream::ReadInt32(s);
        if (b->spacer3Height == 0) b->spacer3Height = 20;
        b->oldLayout1 = stream::ReadInt32(s);
        b->spacerWidth = stream::ReadInt32(s);
        // The same place in the file means different things: the old second layout value up to
        // version 36, the reading pane width after that.
        if (v <= 36) {
            b->oldLayout2 = stream::ReadInt32(s);
        } else {
            b->oldLayout2 = 0;
            b->readingPaneWidth = stream::ReadInt32(s);
        }
        b->pictureBoxWidth = stream::ReadInt32(s);
        b->layoutExtra = stream::ReadInt32(s);
        // Older books get the width that the other panes leave of 1040, but at least 310. With a
        // spacer of 91, a picture box of 105, old layout values of 79 and 105 and a tree pane of
        // 320, 340 remains; a tree pane of 420 would leave 240 and so give 310. It has to wait
        // until the picture box width has been read.
        if (v <= 36)
            b->readingPaneWidth = std::max<int32_t>(
                310, Wrap(int64_t(1040) - b->spacerWidth - b->pictureBoxWidth - b->oldLayout1 - b->oldLayout2 -
                          b->treePaneWidth));
        // Matters for widths stored in the file; a computed one is already at least 310.
        b->readingPaneWidth = std::max<int32_t>(50, b->readingPaneWidth);
        b->spacer1Height = stream::ReadInt32(s);
        b->spacer2Height = stream::ReadInt32(s);
    }
    // Versions 7 to 10 do store this height, so it is read above to stay in step and then replaced
    // here.
    if (v <= 10) b->spacer3Height = 51;

    b->adviceFile = v <= 8 ? format.adviceFile : ReadText(s);
    if (v >= 5) {
        b->leftPictureJpeg = ReadJpeg(s, v);
        b->backgroundJpeg = ReadJpeg(s, v);
    }
    if (v >= 24) {
        b->middlePicture = ReadBitmap(s);
        b->middlePictureJpeg = ReadJpeg(s, v);
    }
    if (v >= 25) {
        b->rightPicture = ReadBitmap(s);
        b->rightPictureJpeg = ReadJpeg(s, v);
    }
    if (v <= 10) {
        b->line1Left = b->line2Left = b->line3Left = 201;
        b->line1Top = 11;
        b->line2Top = 41;
        b->line3Top = 74;
    } else {
        b->line1Left = stream::ReadInt32(s);
        b->line2Left = stream::ReadInt32(s);
        b->line3Left = stream::ReadInt32(s);
        b->line1Top = stream::ReadInt32(s);
        b->line2Top = stream::ReadInt32(s);
        b->line3Top = stream::ReadInt32(s);
    }
    b->centreLines = v >= 16 ? stream::ReadByte(s) : 0;
    b->reservedInt = v >= 17 ? stream::ReadInt32(s) : 2;
    if (v <= 22) {
        b->showClock = 1;
        b->hourHandColour = 255;
        b->minuteHandColour = 0x800000;
        b->secondHandColour = 0;
    } else {
        b->showClock = stream::ReadByte(s);
        b->hourHandColour = stream::ReadInt32(s);
        b->minuteHandColour = stream::ReadInt32(s);
        b->secondHandColour = stream::ReadInt32(s);
    }
    // This is the place where WriteBookStream puts the icon index. The value is dropped, but
    // without reading it the update address would start four bytes too early.
    if (v >= 28) stream::ReadInt32(s);
    b->iconIndex = 0;  // a stored icon choice is not taken over
    b->updateAddress = v <= 25 ? format.defaultUpdateAddress : ReadText(s);
    b->saveRelative = v <= 33 ? format.saveRelative : stream::ReadByte(s);
    if (v >= 35) s.ReadBuffer(b->rights.data(), b->rights.size());
    if (v >= 40) {
        b->pathPrefix = ReadText(s);
        b->spareText1 = ReadText(s);
        b->spareText2 = ReadText(s);
        b->spareInt1 = stream::ReadInt32(s);
        b->spareInt2 = stream::ReadInt32(s);
        b->spareFlag1 = stream::ReadByte(s);
        b->spareFlag2 = stream::ReadByte(s);
        b->spareFlag3 = stream::ReadByte(s);
    }
    if (v >= 41) LoadBlob(s, b->bookComment);
    b->changed = 0;
    // Books up to version 37 have no layout per item, so each item gets the book's. It has to come
    // last, when the widths have been read, computed and limited.
    if (v <= 37) SetItemLayout(*b->root, b->pictureBoxWidth, b->readingPaneWidth, b->layoutExtra);
    return b;
}

std::unique_ptr<tstartplanning> ReadBook(stream::Stream& s, const tbookformat& format, const std::string& folder) {
    std::unique_ptr<tstartplanning> book;
    // Only the two expected failures become a message and a null result; any other exception goes
    // on to the caller.
    try {
        book = ReadBookStream(s, format, folder);
    } catch (const newer_book_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtWarning, common::mbOK);
        return nullptr;
    } catch (const stream::read_error&) {
        common::ShowMessageBox(format.damagedMessage, "", common::mtWarning, common::mbOK);
        return nullptr;
    }
    DocumentFolders.fill(folder);
    return book;
}

std::string UnfitBookPathMessage(const std::string& utf8Path, bool reader) {
    // An empty result means that the path can be kept. Otherwise the text is Dutch for the reader
    // and English for the other program, with a carriage return between its two lines.
    if (codec::HoldsUtf8(utf8Path)) return {};
    const std::string shown = codec::FromUtf8(utf8Path);
    if (reader)
        return "De naam " + shown + " bevat letters die een lesboek niet kan bewaren.\rKies een bestandsnaam en map zonder die letters.";
    return "The name " + shown + " holds letters a lesson book cannot keep.\rChoose a file name and folder without them.";
}

std::unique_ptr<tstartplanning> LoadBookFile(const std::string& name, const tbookformat& format) {
    // Names inside the program are in the book's own encoding and are converted to UTF-8 for the
    // file system, and back again for the fields. Making the path absolute keeps the folder valid
    // if the working directory changes later: in /home/u the name a/../b.x gives the folder
    // /home/u/.
    const fs::path path = fs::absolute(fs::path(codec::ToUtf8(name))).lexically_normal();
    stream::MemoryStream m(stream::ReadWholeFile(path.string(), MaxBookFileBytes));
    const std::string folder = codec::FromUtf8(path.parent_path().string()) + "/";
    auto book = ReadBook(m, format, folder);
    if (!book) return nullptr;
    // The name is kept as the caller gave it, beside the absolute path that WriteBook later saves
    // to.
    book->fileName = name;
    book->fullFileName = codec::FromUtf8(path.string());
    book->fromWeb = 0;
    return book;
}

std::unique_ptr<tstartplanning> LoadBookFromUrl(const std::string& address, const std::string& programFolder,
                                                const tbookformat& format) {
    stream::MemoryStream m;
    if (!common::DownloadToStream(codec::ToUtf8(address), m)) {
        common::ShowMessageBox(common::CannotBeReadMessage(codec::ToUtf8(address)), "", common::mtError,
                               common::mbOK);
        return nullptr;
    }
    // Reading must begin at position 0, where the version word is, and the check values of the
    // items are positions counted from there.
    m.Seek(0);
    // A downloaded book has no folder of its own on the disk, so the program's folder takes that
    // role.
    auto book = ReadBook(m, format, programFolder);
    if (!book) return nullptr;
    book->fileName = address;
    book->fullFileName = address;
    book->fromWeb = 1;
    return book;
}

void WriteBook(tstartplanning& book, const tbookformat& format) {
    const fs::path path = fs::absolute(fs::path(codec::ToUtf8(book.fullFileName))).lexically_normal();
    // The book is built completely in memory first. If WriteBookStream refuses it, for a missing
    // root or an unfit picture, the exception comes before the file on the disk is touched. The
    // new stream also starts at 0, as the item check values require.
    stream::MemoryStream m;
    m.Bytes().reserve(EstimatedBytes(book));
    WriteBookStream(book, m, format);
    stream::SaveFileAtomic(path.string(), m.Data(), m.Bytes().size());
    // Only a book that is on the disk there takes the new folder: its relative item paths and
    // the programs it starts work from it.
    book.folder = codec::FromUtf8(path.parent_path().string()) + "/";
    // Reached only after the save succeeded; an exception on the way leaves the book marked as it
    // was.
    book.changed = 0;
}

}  // namespace lessonbook
