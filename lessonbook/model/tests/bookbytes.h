// A second codec of the lesson-book file, written from the record tables alone and sharing no
// code with the model's reader and writer: a book is a bag of named values, and one table per
// record says, in record order, which value is stored how and from which version to which. Its
// writer makes books of any version (old books for the reader's tests, the fuzz seeds), its
// reader checks the bytes the model writes.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "lessonbook/model/book.h"

namespace bookbytes {

// How a value lies in the file. Int takes four bytes, Byte one and Double eight, lowest byte
// first; Text and Blob are a four-byte length and the bytes. The Opt kinds start with a byte that
// says whether the value is there. Count, Check, Children and Root describe the structure: their
// values come from the child list or the position, and their names are never looked up in a bag.
enum class tkind { Int, Byte, Double, Text, Blob, OptBlob, Font, OptBmp, OptJpeg, Count, Check, Children, Root };

// One row of a record table. Both version bounds are inclusive: {"dropped1", Byte, 1, 18} is
// stored in versions 1 to 18 and takes no bytes from version 19 on. The default upper bound lies
// far above the highest version in the tables, 42, and so means no end.
struct tfield {
    std::string name;
    tkind kind;
    int from = 1;
    int to = 1000;
};

// The values of one record, by name. Each item has a bag of its own, so names used by both items
// and books, such as "pictureBoxWidth", do not clash. Equality also compares which names are
// present: a bag without a value differs from one that holds it as zero.
struct tbag {
    std::map<std::string, int64_t> ints;       // Int, Byte
    std::map<std::string, double> reals;       // Double
    std::map<std::string, std::string> texts;  // Text, Blob; optional ones only when present
    std::map<std::string, common::tlesfont> fonts;
    std::vector<tbag> children;
    bool operator==(const tbag&) const = default;
};

// The order of the rows is the byte order of the file. The child items lie inside their parent,
// after its title, count and check value and before the rest of its fields. The count must come
// before the children, because the reader needs it to know how many follow.
inline std::vector<tfield> ItemFields() {
    using enum tkind;
    std::vector<tfield> f = {{"title", Text}, {"count", Count}, {"check", Check}, {"children", Children},
                             {"commentIsRtf", Byte, 19}, {"comment", OptBlob}, {"dropped1", Byte, 1, 18},
                             {"dropped2", Byte, 1, 18}, {"kind", Int}};
    // Makes the names "reservedInts0" to "reservedInts5", the same ones FromItem builds.
    for (int i = 0; i < 6; ++i) f.push_back({"reservedInts" + std::to_string(i), Int});
    for (const char* n : {"statDataFile", "statSettingsFile", "graphDataFile", "graphSettingsFile", "extraProgram"})
        f.push_back({n, Text});
    // Rows are not sorted by version: "graphAssignment2", from version 39, stands before
    // "mindMapAssignment", from version 21. Sorting them would move the bytes of every later
    // field.
    f.insert(f.end(), {{"graphModule", Int}, {"statModule", Int}, {"extraProgramFile", Text},
                       {"associatedFile", Text, 2}, {"bookFile", Text, 8}, {"showComment", Byte, 10},
                       {"mediaFile", Text, 13}, {"mindMapFile", Text, 15}, {"graphAssignment1", Text, 18},
                       {"statAssignment1", Text, 18}, {"graphAssignment2", Text, 39}, {"statAssignment2", Text, 39},
                       {"mindMapAssignment", Text, 21}, {"lessonAssignment", Text, 22}, {"lessonFile", Text, 22},
                       {"mapAssignment", Text, 30}, {"mapFile", Text, 30}, {"mapNumber", Int, 22},
                       {"mapPresentation", Int, 22}, {"mapLevel", Int, 22}, {"assignLeft", Int, 29},
                       {"assignWidth", Int, 29}, {"assignTop", Int, 29}, {"assignHeight", Int, 29},
                       {"statArgumentFile", Text, 31}, {"graphArgumentFile", Text, 31}, {"showAssignment", Byte, 32},
                       {"graphLessonFile", Text, 36}, {"statLessonFile", Text, 36}, {"pictureBoxWidth", Int, 38},
                       {"readingPaneWidth", Int, 38}, {"layoutExtra", Int, 38}, {"spareText1", Text, 40},
                       {"spareText2", Text, 40}, {"spareText3", Text, 40}, {"spareInt1", Int, 40},
                       {"spareInt2", Int, 40}, {"spareFlag1", Byte, 40}, {"spareFlag2", Byte, 40},
                       {"spareFlag3", Byte, 40}, {"algebrakitExercise", Int, 42}, {"math4allTopic", Int, 42},
                       {"algebrakitMode", Int, 42}});
    return f;
}

// The whole item tree comes near the start of the file, after the end date (from version 33) and
// before the book's own texts, so any slip in an item shifts everything after it. "oldLayout2" and
// the book's "readingPaneWidth" share one place: version 36 stores the first there, version 37 the
// second.
inline std::vector<tfield> BookFields() {
    using enum tkind;
    std::vector<tfield> f = {{"endDate", Double, 33}, {"root", Root}, {"dropped1", Text, 1, 11},
                             {"dropped2", Text, 1, 11}, {"dropped3", Text, 1, 11}, {"line1Text", Text},
                             {"line2Text", Text}, {"subtitle", Text}, {"line3Text", Text}, {"title", Text},
                             {"leftPicture", OptBmp}, {"backgroundPicture", OptBmp}, {"oldText1", Text},
                             {"oldText2", Text}, {"line1Font", Font, 3}, {"line2Font", Font, 3},
                             {"line3Font", Font, 3}, {"subtitleFont", Font, 6}, {"titleFont", Font, 6},
                             {"itemListFont", Font, 6}, {"commentHeadingFont", Font, 27},
                             {"itemListColour", Int, 3}, {"headerColour", Int, 3}, {"logBookIsRtf", Byte, 20},
                             {"logBook", Blob, 4}, {"backgroundColour", Int, 7}, {"treePaneWidth", Int, 7},
                             {"logBookOn", Byte, 7}, {"commentPaneHeight", Int, 7}, {"spacer3Height", Int, 7},
                             {"oldLayout1", Int, 7}, {"spacerWidth", Int, 7}, {"oldLayout2", Int, 7, 36},
                             {"readingPaneWidth", Int, 37}, {"pictureBoxWidth", Int, 7}, {"layoutExtra", Int, 7},
                             {"spacer1Height", Int, 7}, {"spacer2Height", Int, 7}, {"adviceFile", Text, 9},
                             {"leftPictureJpeg", OptJpeg, 5}, {"backgroundJpeg", OptJpeg, 5},
                             {"middlePicture", OptBmp, 24}, {"middlePictureJpeg", OptJpeg, 24},
                             {"rightPicture", OptBmp, 25}, {"rightPictureJpeg", OptJpeg, 25}};
    for (const char* n : {"line1Left", "line2Left", "line3Left", "line1Top", "line2Top", "line3Top"})
        f.push_back({n, Int, 11});
    f.insert(f.end(), {{"centreLines", Byte, 16}, {"reservedInt", Int, 17}, {"showClock", Byte, 23},
                       {"hourHandColour", Int, 23}, {"minuteHandColour", Int, 23}, {"secondHandColour", Int, 23},
                       {"iconIndex", Int, 28}, {"updateAddress", Text, 26}, {"saveRelative", Byte, 34}});
    for (int i = 0; i < 17; ++i) f.push_back({"rights" + std::to_string(i), Byte, 35});
    f.insert(f.end(), {{"pathPrefix", Text, 40}, {"spareText1", Text, 40}, {"spareText2", Text, 40},
                       {"spareInt1", Int, 40}, {"spareInt2", Int, 40}, {"spareFlag1", Byte, 40},
                       {"spareFlag2", Byte, 40}, {"spareFlag3", Byte, 40}, {"bookComment", Blob, 41}});
    return f;
}

// Failures name the values, one a line.
inline void PrintTo(const tbag& b, std::ostream* os, const std::string& indent = "") {
    // The maps are sorted, so values come out in the order of their names within each group, not
    // in record order.
    for (const auto& [k, v] : b.ints) *os << "\n" << indent << k << " = " << v;
    for (const auto& [k, v] : b.reals) *os << "\n" << indent << k << " = " << v;
    for (const auto& [k, v] : b.texts) *os << "\n" << indent << k << " = \"" << v << "\"";
    for (const auto& [k, v] : b.fonts) *os << "\n" << indent << k << " = " << v.name << " " << v.style << " " << v.height;
    for (const tbag& c : b.children) {
        *os << "\n" << indent << "{";
        // Each level of items is indented two blanks more than its parent.
        PrintTo(c, os, indent + "  ");
        *os << "\n" << indent << "}";
    }
}

// ---------------------------------------------------------------- writing

class twriter {
public:
    // Everything written so far. The check values are taken from its size, so it must start with
    // the first byte of the book.
    std::vector<uint8_t> out;

    // Keeps the low 32 bits in two's complement: -1 becomes FF FF FF FF.
    void Int(int64_t v) { Raw(uint32_t(int32_t(v)), 4); }
    void Byte(int64_t v) { out.push_back(uint8_t(v)); }
    void Double(double d) {
        // Copying the bytes gives the bit pattern without a conversion: 1.0 is 3FF0000000000000
        // and is written as six zero bytes, then F0 and 3F.
        uint64_t u;
        std::memcpy(&u, &d, 8);
        Raw(u, 8);
    }
    void Bytes(const std::string& b) { out.insert(out.end(), b.begin(), b.end()); }
    // The length counts bytes, with no closing zero: "abc" becomes 03 00 00 00 61 62 63, and an
    // empty text is four zero bytes.
    void Text(const std::string& t) {
        Int(int64_t(t.size()));
        Bytes(t);
    }

    // Walks the table once and writes each row that the version has; other rows leave no bytes at
    // all. The nested records get the same version, since the file states it only once.
    void Record(const std::vector<tfield>& fields, const tbag& bag, int v) {
        for (const tfield& f : fields) {
            if (v < f.from || v > f.to) continue;
            switch (f.kind) {
                case tkind::Int: Int(Get(bag.ints, f.name)); break;
                case tkind::Byte: Byte(Get(bag.ints, f.name)); break;
                case tkind::Double: Double(Get(bag.reals, f.name)); break;
                case tkind::Text:
                case tkind::Blob: Text(Get(bag.texts, f.name)); break;
                case tkind::OptBlob:
                    // A map holds a name once at most, so count gives exactly the 0 or 1 of the
                    // presence byte. A text that is present but empty still writes 1 and a zero
                    // length.
                    Byte(bag.texts.count(f.name));
                    if (bag.texts.count(f.name)) Text(bag.texts.at(f.name));
                    break;
                case tkind::OptBmp:
                    Byte(bag.texts.count(f.name));
                    if (bag.texts.count(f.name)) Bytes(bag.texts.at(f.name));  // the BMP knows its length
                    break;
                case tkind::OptJpeg:
                    Byte(bag.texts.count(f.name));
                    if (!bag.texts.count(f.name)) break;
                    // Up to version 6 the JPEG bytes follow the presence byte directly; from
                    // version 7 a length stands between them.
                    if (v <= 6)
                        Bytes(bag.texts.at(f.name));  // no length: the picture ends itself
                    else
                        Text(bag.texts.at(f.name));
                    break;
                case tkind::Font: {
                    const common::tlesfont font = Get(bag.fonts, f.name);
                    Text(font.name);
                    Int(font.style);
                    Int(font.height);
                    Int(font.pitch);
                    Int(font.colour);
                    break;
                }
                case tkind::Count: Int(int64_t(bag.children.size())); break;
                // The position just after the check value itself, hence the 4. In a version 42
                // book whose root is titled "Ab", the version and end date take 12 bytes, the
                // title 6 and the count 4, so the check value stands at 22 and holds 26.
                case tkind::Check: Int(int64_t(out.size()) + 4); break;
                case tkind::Children:
                    for (const tbag& c : bag.children) Record(ItemFields(), c, v);
                    break;
                // at throws when the bag has no child: a book cannot be written without its root
                // item.
                case tkind::Root: Record(ItemFields(), bag.children.at(0), v); break;
            }
        }
    }

private:
    // Shifts the bytes out lowest first, so the result does not depend on the machine's byte
    // order: 0x01020304 in four bytes gives 04 03 02 01.
    void Raw(uint64_t u, int n) {
        for (int i = 0; i < n; ++i) out.push_back(uint8_t(u >> (8 * i)));
    }
    template <class M>
    static typename M::mapped_type Get(const M& m, const std::string& k) {
        // A missing name gives zero, an empty text or a default font. A bag for an old book
        // therefore needs to name only the values that matter, and the record still has its full
        // length.
        auto it = m.find(k);
        return it == m.end() ? typename M::mapped_type{} : it->second;
    }
};

// A book of the given version; the bag's only child is the root item.
inline std::vector<uint8_t> WriteBook(const tbag& book, int version) {
    twriter w;
    // The version leads the file, outside the table, because it decides which rows of the table
    // apply.
    w.Int(version);
    w.Record(BookFields(), book, version);
    return w.out;
}

// ---------------------------------------------------------------- reading (the current version)

class treader {
public:
    explicit treader(const std::vector<uint8_t>& b) : bytes(b) {}
    // A reference, so the bytes must outlive the reader.
    const std::vector<uint8_t>& bytes;
    size_t pos = 0;

    uint64_t Raw(int n) {
        // Checked before anything is taken, so a short file throws and pos stays at the start of
        // the value, which the message reports.
        if (pos + size_t(n) > bytes.size()) throw std::runtime_error("past the end at " + std::to_string(pos));
        uint64_t u = 0;
        // Widened before the shift: the last byte of a Double moves up 56 bits, more than an int
        // holds.
        for (int i = 0; i < n; ++i) u |= uint64_t(bytes[pos + size_t(i)]) << (8 * i);
        pos += size_t(n);
        return u;
    }
    // Through the unsigned type back to the signed one, so FF FF FF FF reads as -1.
    int32_t Int() { return int32_t(uint32_t(Raw(4))); }
    std::string Bytes(size_t n) {
        if (pos + n > bytes.size()) throw std::runtime_error("past the end at " + std::to_string(pos));
        std::string s(bytes.begin() + long(pos), bytes.begin() + long(pos + n));
        pos += n;
        return s;
    }
    std::string Text() {
        const int32_t n = Int();
        // A zero or negative length gives an empty text and takes only the four length bytes.
        return n <= 0 ? std::string() : Bytes(size_t(n));
    }

    void Record(const std::vector<tfield>& fields, tbag& bag, int v) {
        // Local to the call, so each nested record keeps its own count while its children are
        // read.
        int32_t count = 0;
        for (const tfield& f : fields) {
            if (v < f.from || v > f.to) continue;
            switch (f.kind) {
                case tkind::Int: bag.ints[f.name] = Int(); break;
                case tkind::Byte: bag.ints[f.name] = int64_t(Raw(1)); break;
                case tkind::Double: {
                    const uint64_t u = Raw(8);
                    double d;
                    std::memcpy(&d, &u, 8);
                    bag.reals[f.name] = d;
                    break;
                }
                case tkind::Text:
                case tkind::Blob: bag.texts[f.name] = Text(); break;
                case tkind::OptBlob:
                // Both are read with a length, the form the writer gives JPEG pictures from
                // version 7 on.
                case tkind::OptJpeg:
                    if (Raw(1)) bag.texts[f.name] = Text();
                    break;
                case tkind::OptBmp:
                    if (Raw(1)) {
                        // A BMP states its own size in the four bytes after its two-byte
                        // signature. The size is peeked at, then pos goes back so that the header
                        // is kept as part of the picture: with 46 00 00 00 there, 70 bytes are
                        // taken from the start, including the six already looked at.
                        const size_t start = pos;
                        Raw(2);
                        const uint32_t size = uint32_t(Raw(4));
                        pos = start;
                        bag.texts[f.name] = Bytes(size);
                    }
                    break;
                case tkind::Font: {
                    common::tlesfont font;
                    font.name = Text();
                    font.style = Int();
                    font.height = Int();
                    font.pitch = Int();
                    font.colour = Int();
                    bag.fonts[f.name] = font;
                    break;
                }
                case tkind::Count: count = Int(); break;
                case tkind::Check: {
                    const int32_t check = Int();
                    // After the value is read, pos must equal it, the counterpart of the writer's
                    // size plus 4. A field read with the wrong width is thus caught at the next
                    // item and not somewhere far behind it.
                    if (size_t(check) != pos) throw std::runtime_error("check value " + std::to_string(check) +
                                                                       " at " + std::to_string(pos));
                    break;
                }
                case tkind::Children:
                    // emplace_back returns the new child, and the nested call adds only to that
                    // child's own list, so the reference stays valid while it is filled. A count
                    // of zero or less reads no children.
                    for (int32_t i = 0; i < count; ++i) Record(ItemFields(), bag.children.emplace_back(), v);
                    break;
                case tkind::Root: Record(ItemFields(), bag.children.emplace_back(), v); break;
            }
        }
    }
};

// Reads a whole book of the version it states; throws when the bytes do not follow the tables
// or when anything is left over.
inline tbag ReadBook(const std::vector<uint8_t>& bytes, int* version = nullptr) {
    treader r(bytes);
    const int v = r.Int();
    // Handed out before the record is read, so the caller has the version even when the bytes then
    // prove wrong.
    if (version) *version = v;
    tbag bag;
    r.Record(BookFields(), bag, v);
    // Leftover bytes mean that a value was written that the tables do not have, even if every
    // check value agreed.
    if (r.pos != bytes.size()) throw std::runtime_error("bytes after the book");
    return bag;
}

// ---------------------------------------------------------------- the model as a bag

inline std::string BytesOf(const stream::MemoryStream& m) { return std::string(m.Bytes().begin(), m.Bytes().end()); }

// The keys must be spelled as in ItemFields, because the tables find values by name only. A value
// under another name would be ignored by the writer and dropped by StoredIn. The "dropped" fields
// have no member in the model and so no key here.
inline tbag FromItem(const lessonbook::tstarter& i) {
    tbag b;
    b.texts = {{"title", i.title},
               {"statDataFile", i.statDataFile},
               {"statSettingsFile", i.statSettingsFile},
               {"graphDataFile", i.graphDataFile},
               {"graphSettingsFile", i.graphSettingsFile},
               {"extraProgram", i.extraProgram},
               {"extraProgramFile", i.extraProgramFile},
               {"associatedFile", i.associatedFile},
               {"bookFile", i.bookFile},
               {"mediaFile", i.mediaFile},
               {"mindMapFile", i.mindMapFile},
               {"graphAssignment1", i.graphAssignment1},
               {"statAssignment1", i.statAssignment1},
               {"graphAssignment2", i.graphAssignment2},
               {"statAssignment2", i.statAssignment2},
               {"mindMapAssignment", i.mindMapAssignment},
               {"lessonAssignment", i.lessonAssignment},
               {"lessonFile", i.lessonFile},
               {"mapAssignment", i.mapAssignment},
               {"mapFile", i.mapFile},
               {"statArgumentFile", i.statArgumentFile},
               {"graphArgumentFile", i.graphArgumentFile},
               {"graphLessonFile", i.graphLessonFile},
               {"statLessonFile", i.statLessonFile},
               {"spareText1", i.spareText1},
               {"spareText2", i.spareText2},
               {"spareText3", i.spareText3}};
    // No comment leaves the key out, which stands for a presence byte of 0. An empty comment does
    // get its key, with an empty text, so the two cases stay apart in a comparison.
    if (i.comment) b.texts["comment"] = BytesOf(*i.comment);
    b.ints = {{"commentIsRtf", i.commentIsRtf},       {"kind", i.kind},
              {"graphModule", i.graphModule},         {"statModule", i.statModule},
              {"showComment", i.showComment},         {"mapNumber", i.mapNumber},
              {"mapPresentation", i.mapPresentation}, {"mapLevel", i.mapLevel},
              {"assignLeft", i.assignLeft},           {"assignWidth", i.assignWidth},
              {"assignTop", i.assignTop},             {"assignHeight", i.assignHeight},
              {"showAssignment", i.showAssignment},   {"pictureBoxWidth", i.pictureBoxWidth},
              {"readingPaneWidth", i.readingPaneWidth}, {"layoutExtra", i.layoutExtra},
              {"spareInt1", i.spareInt1},             {"spareInt2", i.spareInt2},
              {"spareFlag1", i.spareFlag1},           {"spareFlag2", i.spareFlag2},
              {"spareFlag3", i.spareFlag3},           {"algebrakitExercise", i.algebrakitExercise},
              {"math4allTopic", i.math4allTopic},     {"algebrakitMode", i.algebrakitMode}};
    for (int k = 0; k < 6; ++k) b.ints["reservedInts" + std::to_string(k)] = i.reservedInts[size_t(k)];
    // Takes the items below along in their order, each as a bag of its own; the child pointers
    // must not be null.
    for (const auto& c : i.children) b.children.push_back(FromItem(*c));
    return b;
}

// The book must have a root: it is dereferenced here and becomes the bag's only child, the shape
// that the Root row writes and reads.
inline tbag FromBook(const lessonbook::tstartplanning& p) {
    tbag b;
    b.reals["endDate"] = p.endDate;
    b.children.push_back(FromItem(*p.root));
    b.texts = {{"line1Text", p.line1Text},   {"line2Text", p.line2Text},       {"subtitle", p.subtitle},
               {"line3Text", p.line3Text},   {"title", p.title},               {"oldText1", p.oldText1},
               {"oldText2", p.oldText2},     {"logBook", BytesOf(p.logBook)},  {"adviceFile", p.adviceFile},
               {"updateAddress", p.updateAddress}, {"pathPrefix", p.pathPrefix}, {"spareText1", p.spareText1},
               {"spareText2", p.spareText2}, {"bookComment", BytesOf(p.bookComment)}};
    // An absent picture adds no key, like an absent comment, so it matches a presence byte of 0 in
    // the file.
    auto bmp = [&](const char* n, const std::optional<lessonbook::tbitmapbytes>& x) {
        if (x) b.texts[n] = std::string(x->begin(), x->end());
    };
    auto jpg = [&](const char* n, const std::optional<lessonbook::tjpegplaatje>& x) {
        if (x) b.texts[n] = std::string(x->bytes.begin(), x->bytes.end());
    };
    bmp("leftPicture", p.leftPicture);
    bmp("backgroundPicture", p.backgroundPicture);
    bmp("middlePicture", p.middlePicture);
    bmp("rightPicture", p.rightPicture);
    jpg("leftPictureJpeg", p.leftPictureJpeg);
    jpg("backgroundJpeg", p.backgroundJpeg);
    jpg("middlePictureJpeg", p.middlePictureJpeg);
    jpg("rightPictureJpeg", p.rightPictureJpeg);
    b.fonts = {{"line1Font", p.line1Font},       {"line2Font", p.line2Font},       {"line3Font", p.line3Font},
               {"subtitleFont", p.subtitleFont}, {"titleFont", p.titleFont},       {"itemListFont", p.itemListFont},
               {"commentHeadingFont", p.commentHeadingFont}};
    b.ints = {{"itemListColour", p.itemListColour},     {"headerColour", p.headerColour},
              {"logBookIsRtf", p.logBookIsRtf},         {"backgroundColour", p.backgroundColour},
              {"treePaneWidth", p.treePaneWidth},       {"logBookOn", p.logBookOn},
              {"commentPaneHeight", p.commentPaneHeight}, {"spacer3Height", p.spacer3Height},
              {"oldLayout1", p.oldLayout1},             {"spacerWidth", p.spacerWidth},
              {"oldLayout2", p.oldLayout2},             {"readingPaneWidth", p.readingPaneWidth},
              {"pictureBoxWidth", p.pictureBoxWidth},   {"layoutExtra", p.layoutExtra},
              {"spacer1Height", p.spacer1Height},       {"spacer2Height", p.spacer2Height},
              {"line1Left", p.line1Left},               {"line2Left", p.line2Left},
              {"line3Left", p.line3Left},               {"line1Top", p.line1Top},
              {"line2Top", p.line2Top},                 {"line3Top", p.line3Top},
              {"centreLines", p.centreLines},           {"reservedInt", p.reservedInt},
              {"showClock", p.showClock},               {"hourHandColour", p.hourHandColour},
              {"minuteHandColour", p.minuteHandColour}, {"secondHandColour", p.secondHandColour},
              {"iconIndex", p.iconIndex},               {"saveRelative", p.saveRelative},
              {"spareInt1", p.spareInt1},               {"spareInt2", p.spareInt2},
              {"spareFlag1", p.spareFlag1},             {"spareFlag2", p.spareFlag2},
              {"spareFlag3", p.spareFlag3}};
    // The seventeen names "rights0" to "rights16" that BookFields makes in its own loop.
    for (int k = 0; k < 17; ++k) b.ints["rights" + std::to_string(k)] = p.rights[size_t(k)];
    return b;
}

// The bag restricted to what a book of the version stores (fields of other versions dropped).
inline tbag StoredIn(const tbag& bag, const std::vector<tfield>& fields, int v) {
    // Makes a bag from the model comparable with one read from a file. For version 36, for
    // instance, a book keeps "oldLayout2" and loses "readingPaneWidth", which that file cannot
    // hold; without this, equality would fail on the extra name. Names that the bag lacks are not
    // filled in with zeros.
    tbag r;
    for (const tfield& f : fields) {
        if (v < f.from || v > f.to) continue;
        // The row's kind is not consulted: a name is copied from whichever of the four maps holds
        // it.
        if (bag.ints.count(f.name)) r.ints[f.name] = bag.ints.at(f.name);
        if (bag.reals.count(f.name)) r.reals[f.name] = bag.reals.at(f.name);
        if (bag.texts.count(f.name)) r.texts[f.name] = bag.texts.at(f.name);
        if (bag.fonts.count(f.name)) r.fonts[f.name] = bag.fonts.at(f.name);
        // Children go through the item table at the same version, so the restriction reaches every
        // level of the tree.
        if (f.kind == tkind::Children)
            for (const tbag& c : bag.children) r.children.push_back(StoredIn(c, ItemFields(), v));
        if (f.kind == tkind::Root) r.children.push_back(StoredIn(bag.children.at(0), ItemFields(), v));
    }
    return r;
}

}  // namespace bookbytes
