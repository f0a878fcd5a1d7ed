// The lesson-book model: the book (tstartplanning), its tree of items (tstarter), the pictures
// and documents they carry, and the format parameters of the program that reads and writes them.
// Plain C++, no Qt: the windows show the model and never keep a second copy of its structure.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/stream/stream.h"
#include "common/records/streamrecords.h"

namespace lessonbook {

// A rich-text document kept as its bytes (native rich-text format or RTF, as its owner says).
using tRVF = stream::MemoryStream;
// Blobs: int32 length, then the bytes; a length of 0 or less is an empty document.
inline void LoadBlob(stream::Stream& s, tRVF& doc) { common::ReadBlob(s, doc); }
inline void SaveBlob(stream::Stream& s, const tRVF& doc) { common::WriteBlob(s, doc); }

using tfont = common::tlesfont;
// Font styles as the records store them.
inline constexpr int32_t fsBold = 1;
inline constexpr int32_t fsItalic = 2;
inline constexpr int32_t fsUnderline = 4;
inline constexpr int32_t fsStrikeOut = 8;
// A font of the given point size, as the platform holds it at 96 pixels an inch (a negative
// character height in pixels, rounded as the platform rounds it); colour black, default pitch.
tfont FontOfPoints(const std::string& name, int points, int32_t style = 0);

// A JPEG picture kept as its file bytes; the windows decode it. store writes int32 length and
// the bytes.
struct tjpegplaatje {
    std::vector<uint8_t> bytes;
    void store(stream::Stream& s) const;
    bool operator==(const tjpegplaatje&) const = default;
};

// A BMP picture kept as its file bytes (file header, info header, palette, bits).
using tbitmapbytes = std::vector<uint8_t>;

// Item kinds.
inline constexpr int32_t kindHeading = 0;
inline constexpr int32_t kindStatistics = 1;
inline constexpr int32_t kindGraphing = 2;
inline constexpr int32_t kindAssociatedFile = 3;
inline constexpr int32_t kindMedia = 4;
inline constexpr int32_t kindExtraProgram = 5;
inline constexpr int32_t kindLessonBook = 6;
inline constexpr int32_t kindMindMap = 7;
inline constexpr int32_t kindLesson = 8;
inline constexpr int32_t kindMap = 9;
inline constexpr int32_t kindBack = 100;
// The reader's outside web environments.
inline constexpr int32_t kindMath4All = 10;
inline constexpr int32_t kindAlgebrakit = 11;
inline constexpr int32_t kindMathunited = 12;

inline constexpr int32_t NoSpareInt = 2147483647;

class tstartplanning;
struct tbookformat;

// One item of the tree. The members carry the defaults of a new item; the three layout fields
// come from the book (tstarter::Create).
class tstarter {
public:
    // A new item of the book: every default, the book's three layout values.
    static std::unique_ptr<tstarter> Create(const tstartplanning& book);
    // The reader's new item: as Create, with mathunitedTopic 0.
    static std::unique_ptr<tstarter> Create(const tstartplanning& book, const tbookformat& format);
    // A new item with every stored field of the source (the comment's bytes in a document of its
    // own); with children, each child copied the same way, in order. The tree state starts at 0.
    static std::unique_ptr<tstarter> CreateCopy(const tstarter& source, bool withChildren);

    std::vector<std::unique_ptr<tstarter>> children;  // display order; owned
    std::string title;
    uint8_t commentIsRtf = 0;
    int32_t graphModule = -1;
    int32_t statModule = -1;
    std::unique_ptr<tRVF> comment;  // none: no comment
    int32_t kind = kindHeading;
    std::array<int32_t, 6> reservedInts{6, 6, 6, 6, -1, -1};
    std::string statDataFile;
    std::string statSettingsFile;
    std::string graphDataFile;
    std::string graphSettingsFile;
    std::string extraProgram;
    std::string statAssignment1;
    std::string statAssignment2;
    std::string graphAssignment1;
    std::string graphAssignment2;
    std::string mindMapAssignment;
    std::string mapAssignment;
    std::string lessonAssignment;
    std::string statLessonFile;
    std::string graphLessonFile;
    std::string mindMapFile;
    std::string mapFile;
    std::string lessonFile;
    std::string bookFile;
    // Tree state, never stored.
    uint8_t wasExpanded = 0;
    uint8_t wasTopItem = 0;
    uint8_t wasSelected = 0;
    int32_t mapNumber = -1;
    int32_t mapPresentation = 3;  // "Lege kaart", "Kaart", "Tabel", "Tabel en Kaart", "Data", "Lijst"
    int32_t mapLevel = 0;
    std::string extraProgramFile;
    std::string associatedFile;
    std::string mediaFile;
    uint8_t showAssignment = 1;
    uint8_t showComment = 0;
    // The started program's assignment window, percent of the screen; -1: not given.
    int32_t assignLeft = 23;
    int32_t assignWidth = 40;
    int32_t assignTop = 15;
    int32_t assignHeight = 35;
    std::string statArgumentFile;
    std::string graphArgumentFile;
    int32_t pictureBoxWidth = 0;
    int32_t readingPaneWidth = 0;
    int32_t layoutExtra = 0;
    std::string spareText1;
    std::string spareText2;
    std::string spareText3;
    int32_t spareInt1 = NoSpareInt;
    int32_t spareInt2 = NoSpareInt;
    uint8_t spareFlag1 = 1;
    uint8_t spareFlag2 = 1;
    uint8_t spareFlag3 = 1;
    // The reader's fields, stored from version 42 on.
    int32_t algebrakitExercise = -1;  // kind 11: exercise of the reader's list; -1 none
    int32_t math4allTopic = -1;       // kind 10: topic of the reader's tree; -1 none
    int32_t algebrakitMode = 0;       // kind 11: 0 "Trainer", 1 "Tester", 2 "CAS"
    // In the reader two spare slots carry meanings of their own.
    int32_t& mathunitedTopic() { return spareInt1; }  // kind 12; -1 none
    int32_t mathunitedTopic() const { return spareInt1; }
    uint8_t& useStatistics() { return spareFlag1; }   // kind 1: 1 the statistics program, 0 the survey program
    uint8_t useStatistics() const { return spareFlag1; }
};

// The values that make one program's reading and writing of books: the version it writes, the
// highest it reads, its refusal of a newer book, and the defaults that older books get.
struct tbookformat {
    int32_t writeVersion = 41;
    int32_t highestVersion = 41;
    std::string newerMessage = "This file is made with a more recent version of the Folianto\rCannot load file";
    std::string adviceFile = "Study_advise_wiskunde.htm";  // books before version 9
    // Settings of the program: the update address given to books before version 26 (no host is
    // built in), and the locations file's BEWAARRELATIEF for new books and books before 34.
    std::string defaultUpdateAddress;
    uint8_t saveRelative = 0;
    // The refusal of a damaged book.
    std::string damagedMessage = "Error while loading";
    // The reader: its item fields, its command lines and walks (no " TOONINFO", the survey
    // program), and outdated books opening empty.
    bool reader = false;
    bool expires = false;
    // Texts of a new book.
    std::string rootTitle = "First exercise";
    std::string line1Text = "Folianto", line2Text = "Class", line3Text = "Subtitle";
    std::string subtitle = "Heading 2", title = "Heading 1", oldText1 = "Extra program";
    // The file check's word for an item that names nothing.
    std::string missingInformation = "Missing information";
    // An end item in the first book of the authoring mode.
    std::string stopMessage = "Now the program should stop";
};
// Folioforge's values: writes 41, reads up to 41. Start-up fills in the two settings.
tbookformat& FolioforgeFormat();
// Folianto's values: writes 42, reads up to 42, Dutch texts, outdated books open empty.
tbookformat& FoliantoFormat();

// "Error while loading": the refusal of a damaged or truncated book.
inline constexpr const char* ErrorWhileLoading = "Error while loading";

// The book. The members carry the defaults of a new book (see NewBook).
class tstartplanning {
public:
    tstartplanning() = default;
    tstartplanning(const tstartplanning&) = delete;
    tstartplanning& operator=(const tstartplanning&) = delete;

    uint8_t changed = 0;               // not stored
    std::unique_ptr<tstarter> root;    // invisible; its children are the top-level items
    std::string fileName;              // not stored: as opened (name or web address)
    std::string fullFileName;          // not stored: the full name (the address for a web book)
    std::string folder;                // not stored: folder of the book file, ending in "/"
    int32_t line1Left = 201, line1Top = 11;
    int32_t line2Left = 201, line2Top = 51;
    int32_t line3Left = 201, line3Top = 74;
    uint8_t centreLines = 1;
    std::string line1Text = "Folianto";
    std::string line2Text = "Class";
    std::string line3Text = "Subtitle";
    std::string subtitle = "Heading 2";
    std::string title = "Heading 1";
    std::optional<tbitmapbytes> leftPicture, backgroundPicture, middlePicture, rightPicture;
    std::optional<tjpegplaatje> leftPictureJpeg, backgroundJpeg, middlePictureJpeg, rightPictureJpeg;
    int32_t treePaneWidth = 220;
    std::string oldText1 = "Extra program";
    std::string oldText2;
    // The book this one was opened from through a kind-6 item (not stored). A linked book owns
    // the chain behind it: going back moves the parent out and frees the linked book.
    std::unique_ptr<tstartplanning> parentBook;
    tstarter* parentItem = nullptr;    // the item selected in this book when a link was opened
    std::string adviceFile = "Study_advise_wiskunde.htm";
    int32_t itemListColour = 0xdffeff;
    int32_t headerColour = 0xffff00;
    int32_t backgroundColour = 0xdffeff;
    tfont line1Font = FontOfPoints("MS Sans Serif", 23, fsBold);
    tfont line2Font = FontOfPoints("MS Sans Serif", 8);
    tfont line3Font = FontOfPoints("MS Sans Serif", 12);
    tfont subtitleFont = FontOfPoints("MS Sans Serif", 10);
    tfont titleFont = FontOfPoints("MS Sans Serif", 12, fsBold);
    tfont itemListFont = FontOfPoints("Arial", 12);
    tfont commentHeadingFont = FontOfPoints("MS Sans Serif", 12, fsBold);
    tRVF logBook;
    uint8_t logBookIsRtf = 0;
    uint8_t logBookOn = 0;
    int32_t commentPaneHeight = 79;
    int32_t spacer3Height = 51;
    int32_t oldLayout1 = 79;
    int32_t spacerWidth = 91;
    int32_t oldLayout2 = 105;
    int32_t pictureBoxWidth = 105;
    int32_t layoutExtra = 49;
    int32_t readingPaneWidth = 301;
    int32_t spacer1Height = 48;
    int32_t spacer2Height = 40;
    int32_t reservedInt = 1;
    int32_t hourHandColour = 255;
    int32_t minuteHandColour = 0x800000;
    int32_t secondHandColour = 0;
    uint8_t showClock = 1;
    std::string updateAddress;
    int32_t iconIndex = 0;
    double endDate = 50000.0;  // 21 November 2036
    uint8_t saveRelative = 0;
    std::array<uint8_t, 17> rights{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::string pathPrefix;
    std::string spareText1;
    std::string spareText2;
    int32_t spareInt1 = NoSpareInt;
    int32_t spareInt2 = NoSpareInt;
    uint8_t spareFlag1 = 1;
    uint8_t spareFlag2 = 1;
    uint8_t spareFlag3 = 1;
    uint8_t fromWeb = 0;               // not stored
    tRVF bookComment;
};

// A new book: every default, the root "First exercise" and under it "Item 1" (showComment 0);
// saveRelative from the format's setting.
std::unique_ptr<tstartplanning> NewBook(const tbookformat& format = FolioforgeFormat());

// Sets the three layout fields of the item and of all below it.
void SetItemLayout(tstarter& item, int32_t pictureBoxWidth, int32_t readingPaneWidth, int32_t layoutExtra);

struct tusedprograms {
    bool statistics = false;     // some item of kind 1
    bool graphing = false;       // some item of kind 2
    bool graphingAbove2000 = false;  // some kind-2 item with graphModule above 2000
};
tusedprograms UsedPrograms(const tstartplanning& book);

// Calls f on the item and every item below it, each before its children.
template <class F>
void ForEachItem(tstarter& item, F&& f) {
    f(item);
    for (auto& c : item.children) ForEachItem(*c, f);
}
template <class F>
void ForEachItem(const tstarter& item, F&& f) {
    f(item);
    for (const auto& c : item.children) ForEachItem(static_cast<const tstarter&>(*c), f);
}

}  // namespace lessonbook
