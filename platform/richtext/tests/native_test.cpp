/*
 * Builds documents in memory, writes them as native bytes or RTF, reads them back and compares
 * structure, properties, pictures and layout with what went in. Many tests start from
 * SampleDocument and rely on its fixed contents, such as a table of 4 rows, 11 controls and 4
 * pictures, so a change to that sample shifts the counts and positions expected here. Other tests
 * damage the written bytes and expect stream::read_error. The cell indent hook is set without
 * naming a document, so the test that installs it also removes it. A disabled test writes seed
 * files into the source tree.
 */
#include <functional>
// The document model and the native format: round trips, defaults not stored, refusals.
#include <QTextBlock>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/jpeg/jpeg.h"
#include "platform/richtext/native.h"
#include "platform/richtext/rtf.h"
#include "platform/stream/stream.h"
#include "platform/richtext/tests/sample_document.h"
#include "testsupport/guiapp.h"
#include "testsupport/paths.h"

using namespace richtext;
using richtext_test::SampleDocument;

namespace {
// Searches the raw bytes, zero bytes included, so it sees what is stored and not what the reader
// makes of it. Overlapping hits count: "aa" occurs twice in "aaa".
size_t Count(const std::vector<uint8_t>& bytes, const std::string& what)
{
    size_t n = 0;
    std::string s(bytes.begin(), bytes.end());
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1))
        ++n;
    return n;
}

// Gives the first table with exactly this many rows, or null, which callers check with ASSERT_NE
// before using it. The table belongs to the document and must not outlive it.
QTextTable* FindTable(Document& doc, int rows)
{
    for (QTextTable* t : Tables(doc))
        if (t->rows() == rows)
            return t;
    return nullptr;
}
}  // namespace

// Compares in two ways: the descriptions show where a difference lies, while writing the copy
// again also catches differences that Describe might not print.
TEST(Native, RoundTripKeepsTheWholeStructure)
{
    auto doc = SampleDocument();
    std::vector<uint8_t> bytes = WriteNative(*doc);
    auto back = ReadNative(bytes);
    EXPECT_EQ(Describe(*doc).toStdString(), Describe(*back).toStdString());
    // And the copy writes the same bytes again.
    EXPECT_EQ(bytes, WriteNative(*back));
    EXPECT_FALSE(back->isModified());
    EXPECT_FALSE(back->isUndoAvailable());
}

TEST(Native, CellPropertiesAreStoredByNameOnlyWhenNotDefault)
{
    auto doc = SampleDocument();
    std::vector<uint8_t> bytes = WriteNative(*doc);
    // One occurrence in the bytes means that one cell stores the property. A writer that also
    // stored defaults would raise these counts, although the values read back would be the same.
    EXPECT_EQ(Count(bytes, "rvchecked"), 1u);
    EXPECT_EQ(Count(bytes, "rvselected"), 1u);
    EXPECT_EQ(Count(bytes, "RVcontrolled"), 1u);
    // Radio, radio, check, ranked; the plain cell set to its default stores nothing.
    EXPECT_EQ(Count(bytes, "rvcelloptions"), 4u);
    EXPECT_EQ(Count(bytes, "rvcCDefault"), 0u);

    auto back = ReadNative(bytes);
    QTextTable* t = FindTable(*back, 4);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(CellProperty(t->cellAt(1, 1), "rvchecked").toBool(), true);
    EXPECT_EQ(CellProperty(t->cellAt(1, 1), "rvselected").toBool(), true);
    EXPECT_EQ(CellProperty(t->cellAt(1, 2), "RVcontrolled").toBool(), true);
    EXPECT_EQ(CellProperty(t->cellAt(3, 1), "rvcelloptions").toString(), "rvcmulti");
    // The value comes from the registered default, not from the file: the next line shows that the
    // cell itself stores nothing.
    EXPECT_EQ(CellProperty(t->cellAt(3, 0), "rvcelloptions").toString(), "rvcCDefault");
    EXPECT_TRUE(CellExtras(t->cellAt(3, 0)).isEmpty());
    EXPECT_EQ(t->cellAt(2, 0).row(), 1);  // covered by the merged cell
    EXPECT_EQ(t->cellAt(0, 2).column(), 0);
    EXPECT_EQ(CellHint(t->cellAt(2, 1)), "q1");
    EXPECT_EQ(CellSides(t->cellAt(3, 0)), SideLeft | SideBottom);
    EXPECT_EQ(TableHint(t), "1_colour%1%1Which colour?");
}

TEST(Native, SettingAPropertyBackToItsDefaultRemovesIt)
{
    richtext_test::RegisterAnswerCells();
    Document doc;
    QTextTable* t = AppendTable(doc, 1, 1);
    SetCellProperty(t, 0, 0, "rvchecked", true);
    EXPECT_EQ(Count(WriteNative(doc), "rvchecked"), 1u);
    // False is the default here, so setting it must take the entry out rather than store a false,
    // both in the cell and in the bytes.
    SetCellProperty(t, 0, 0, "rvchecked", false);
    EXPECT_TRUE(CellExtras(t->cellAt(0, 0)).isEmpty());
    EXPECT_EQ(Count(WriteNative(doc), "rvchecked"), 0u);
}

TEST(Native, UnregisteredPropertiesSurviveASecondSave)
{
    // A program that knows nothing of answer cells keeps them all the same.
    richtext_test::RegisterAnswerCells();
    auto doc = SampleDocument();
    // Two rounds are needed: a property that is read but not kept for writing would still be
    // present in the first copy and be lost in the second.
    auto once = ReadNative(WriteNative(*doc));
    auto twice = ReadNative(WriteNative(*once));
    QTextTable* t = FindTable(*twice, 4);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(CellExtras(t->cellAt(1, 1)).value("rvchecked").toBool(), true);
}

TEST(Native, ControlsKeepEveryProperty)
{
    auto doc = SampleDocument();
    auto back = ReadNative(WriteNative(*doc));
    std::vector<ControlData> a, b;
    for (const Item& i : Items(*doc))
        if (i.kind == ItemKind::Control)
            a.push_back(ControlAt(*doc, i.position));
    for (const Item& i : Items(*back))
        if (i.kind == ItemKind::Control)
            b.push_back(ControlAt(*back, i.position));
    ASSERT_EQ(a.size(), 11u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k)
        EXPECT_TRUE(a[k] == b[k]) << a[k].className.toStdString();
    // These indexes count the controls of SampleDocument in document order, so a control added
    // before them moves them. The size check above keeps them in range.
    EXPECT_EQ(b[2].itemIndex, 2);
    EXPECT_EQ(b[4].sound.size(), 12u);
    EXPECT_EQ(b[8].Extra("filled").toBool(), true);
    EXPECT_FALSE(b[8].extra.contains("automaticnaming"));
}

TEST(Native, ItemsComeInDocumentOrderTablesBeforeTheirCells)
{
    auto doc = SampleDocument();
    std::vector<Item> items = Items(*doc);
    int tableAt = -1, firstCell = -1, nestedAt = -1;
    for (size_t k = 0; k < items.size(); ++k) {
        if (items[k].kind == ItemKind::Table && items[k].depth == 0)
            tableAt = int(k);
        if (items[k].kind == ItemKind::Table && items[k].depth == 1)
            nestedAt = int(k);
        // Takes the first item after the outer table that lies in some table. It must come
        // directly after its table, which the check for tableAt + 1 tests.
        if (tableAt >= 0 && firstCell < 0 && items[k].ownerTable)
            firstCell = int(k);
    }
    ASSERT_GE(tableAt, 0);
    EXPECT_EQ(firstCell, tableAt + 1);
    EXPECT_GT(nestedAt, tableAt);
    EXPECT_EQ(items[size_t(firstCell)].row, 0);
    // The covered positions of merged cells are skipped: cells (0,0), (1,0), (1,1), (1,2), ...
    std::vector<std::pair<int, int>> cells;
    // Several text items in a row from one cell count once. Cells that have no text item of their
    // own do not appear, so the expected list is shorter than the grid.
    for (const Item& i : items)
        if (i.ownerTable == items[size_t(tableAt)].table && i.kind == ItemKind::Text &&
            (cells.empty() || cells.back() != std::make_pair(i.row, i.col)))
            cells.emplace_back(i.row, i.col);
    std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {3, 2}};
    EXPECT_EQ(cells, expected);
}

TEST(Native, RefusesNewerVersionsAndForeignBytes)
{
    auto doc = SampleDocument();
    std::vector<uint8_t> bytes = WriteNative(*doc);
    std::vector<uint8_t> newer = bytes;
    // Byte 8 holds the version, and one above the current version must give the message for newer
    // files. Comparing the exact text makes a refusal for another reason fail the test.
    newer[8] = uint8_t(NativeVersion + 1);
    try {
        ReadNative(newer);
        FAIL();
    } catch (const stream::read_error& e) {
        EXPECT_STREQ(e.what(), NewerVersionMessage);
    }
    std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'};
    EXPECT_THROW(ReadNative(text), stream::read_error);
    std::vector<uint8_t> trailing = bytes;
    trailing.push_back(0);
    EXPECT_THROW(ReadNative(trailing), stream::read_error);
}

TEST(Native, EveryTruncationIsRefused)
{
    auto doc = SampleDocument();
    std::vector<uint8_t> bytes = WriteNative(*doc);
    // Tries each length up to 64 and then takes growing steps, 2 at 64 and 11 at 640, to keep the
    // number of reads low for a long file. Length 0 is included: ReadNative refuses no bytes,
    // while ReadAny opens them as an empty document.
    for (size_t n = 0; n < bytes.size(); n += 1 + n / 64) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(n));
        EXPECT_THROW(ReadNative(part), stream::read_error) << n;
    }
}

TEST(Native, UnknownControlClassesAndDamagedPicturesAreRefused)
{
    auto doc = SampleDocument();
    std::vector<uint8_t> bytes = WriteNative(*doc);
    std::string s(bytes.begin(), bytes.end());
    size_t p = s.find("TPanel");
    ASSERT_NE(p, std::string::npos);
    std::vector<uint8_t> unknown = bytes;
    // Changing one letter keeps the length of the name, so the rest of the data stays in place and
    // the class name alone is the cause of the refusal.
    unknown[p + 1] = 'X';  // "TXanel"
    try {
        ReadNative(unknown);
        FAIL();
    } catch (const stream::read_error& e) {
        EXPECT_NE(std::string(e.what()).find("TXanel"), std::string::npos);
    }
    size_t png = s.find("\x89PNG");
    ASSERT_NE(png, std::string::npos);
    std::vector<uint8_t> damaged = bytes;
    // The signature is left alone, so the bytes still look like a PNG. The damage starts at the
    // width, 16 bytes in, and covers the rest of the IHDR chunk with its checksum. XOR with a
    // nonzero value changes every byte it touches.
    for (size_t k = png + 16; k < png + 40; ++k)
        damaged[k] ^= 0x5A;
    EXPECT_THROW(ReadNative(damaged), stream::read_error);
}

// Damaged JPEG data opened before in both formats, shown as far as it reaches; it still does,
// although a JPEG file with the same bytes is refused.
TEST(Native, DocumentsWithDamagedJpegPicturesStillOpen)
{
    // Tall and of one colour, so that data cut off partway leaves the top red and the bottom
    // unread, which two pixels are enough to tell.
    QImage img(16, 64, QImage::Format_RGB32);
    img.fill(QColor(200, 30, 30));
    const std::vector<uint8_t> whole = jpeg::EncodeJpeg(img);
    std::vector<uint8_t> stray = whole;  // "extraneous bytes before marker 0xd9"
    stray.insert(stray.end() - 2, {1, 2, 3});
    size_t sos = 0;
    while (sos + 1 < whole.size() && !(whole[sos] == 0xFF && whole[sos + 1] == 0xDA))
        ++sos;
    // The two bytes after the SOS marker give the length of its segment, high byte first and
    // counting themselves. A length of 12 puts the start of the coded data at sos + 14.
    const size_t data = sos + 2 + (size_t(whole[sos + 2]) << 8 | whole[sos + 3]);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // Whether the pixel near the top shows the red of the picture, and whether the one near
        // the bottom has the mid grey that stands where no data was decoded.
        bool redTop, greyBottom;
    };
    const std::vector<Case> cases = {
        {"whole", whole, true, false},
        {"truncated", std::vector<uint8_t>(whole.begin(), whole.begin() + long(data + (whole.size() - data) / 2)),
         true, true},
        {"with a warning", stray, true, false},
        {"cut after its header", std::vector<uint8_t>(whole.begin(), whole.begin() + long(data + 1)), false, true},
    };
    for (const Case& c : cases) {
        // The strict decoder must refuse each damaged variant, or the case would not show that
        // documents are more lenient than it.
        if (c.bytes != whole) {
            EXPECT_THROW(jpeg::DecodeJpeg(c.bytes.data(), c.bytes.size()), stream::read_error) << c.what;
        }
        Document doc;
        AppendParagraph(doc, "before");
        QTextCursor cursor(&doc);
        cursor.movePosition(QTextCursor::End);
        InsertPicture(cursor, doc, doc.AddPicture(c.bytes));
        for (int format = 0; format < 2; ++format) {
            std::unique_ptr<Document> back;
            if (format == 0) {
                ASSERT_NO_THROW(back = ReadNative(WriteNative(doc))) << c.what;
            } else {
                back = ReadRtf(WriteRtf(doc));
            }
            ASSERT_EQ(back->Pictures().size(), 1u) << c.what << format;
            const Picture& p = back->Pictures().begin()->second;
            EXPECT_EQ(p.bytes, c.bytes) << c.what << format;
            ASSERT_EQ(p.image.size(), img.size()) << c.what << format;
            // JPEG is lossy, so the red of 200 is tested with a margin. The grey is compared
            // exactly, as it is a fill and not decoded picture data.
            EXPECT_EQ(qRed(p.image.pixel(8, 2)) > 150, c.redTop) << c.what << format;
            EXPECT_EQ(p.image.pixel(8, 60) == qRgb(128, 128, 128), c.greyBottom) << c.what << format;
        }
    }
}

TEST(Native, ReadAnyTakesRtfToo)
{
    std::string rtf = "{\\rtf1\\ansi hello\\par}";
    auto doc = ReadAny(reinterpret_cast<const uint8_t*>(rtf.data()), rtf.size());
    EXPECT_EQ(doc->toPlainText().trimmed(), "hello");
    // A null pointer with length 0 is accepted and gives an empty document.
    auto empty = ReadAny(nullptr, 0);
    EXPECT_TRUE(empty->isEmpty());
}

// Paragraph spacing, indents and line heights far beyond what the paragraph settings can set
// (2000 pixels) or five lines open at most that large, so that a file of a few
// hundred bytes no longer makes the window lay out and print thousands of pages.
TEST(Native, ParagraphSpacesBeyondTheSettingsOpenBounded)
{
    struct Case {
        const char* name;
        std::function<void(QTextBlockFormat&)> set;
    };
    // Each case sets a single property to 9,000,000: pixels for margins and for fixed, least and
    // added heights, but percent for the proportional one, which makes 90,000 times the normal
    // line.
    const Case cases[] = {
        {"space before", [](QTextBlockFormat& f) { f.setTopMargin(9e6); }},
        {"space after", [](QTextBlockFormat& f) { f.setBottomMargin(9e6); }},
        {"proportional line", [](QTextBlockFormat& f) { f.setLineHeight(9e6, QTextBlockFormat::ProportionalHeight); }},
        {"fixed line", [](QTextBlockFormat& f) { f.setLineHeight(9e6, QTextBlockFormat::FixedHeight); }},
        {"least line", [](QTextBlockFormat& f) { f.setLineHeight(9e6, QTextBlockFormat::MinimumHeight); }},
        {"line distance", [](QTextBlockFormat& f) { f.setLineHeight(9e6, QTextBlockFormat::LineDistanceHeight); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        QTextCursor cur(&doc);
        for (int i = 0; i < 10; ++i) {
            if (i > 0)
                cur.insertBlock();
            QTextBlockFormat f;
            c.set(f);
            cur.setBlockFormat(f);
            cur.insertText("line");
        }
        const std::vector<uint8_t> bytes = WriteNative(doc);
        ASSERT_LT(bytes.size(), 1000u);
        auto back = ReadAny(bytes.data(), bytes.size());
        back->setPageSize(QSizeF(700, 1000));
        // With 2000 pixels as the bound, ten paragraphs take about 20,000, or 20 pages of 1000
        // pixels. The limit of 30 leaves room for the text itself.
        EXPECT_LE(back->pageCount(), 30);
        EXPECT_EQ(back->toPlainText().count("line"), 10);
    }
}

TEST(Native, ClipboardSelectionKeepsCellPropertiesAndPictures)
{
    auto doc = SampleDocument();
    QTextCursor all(doc.get());
    all.select(QTextCursor::Document);
    auto sel = SelectionDocument(all);
    // The pictures are counted in the selection and again in the target, which shows at which of
    // the two steps one was lost.
    EXPECT_EQ(sel->Pictures().size(), 4u);
    Document target;
    QTextCursor c(&target);
    InsertDocument(c, *sel);
    EXPECT_EQ(target.Pictures().size(), 4u);
    QTextTable* t = FindTable(target, 4);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(CellProperty(t->cellAt(1, 1), "rvchecked").toBool());
}

TEST(Tables, SplitCellsArePlainButKeepTheHint)
{
    richtext_test::RegisterAnswerCells();
    Document doc;
    QTextTable* t = AppendTable(doc, 1, 2);
    t->mergeCells(0, 0, 1, 2);
    SetCellHint(t, 0, 0, "name");
    SetCellProperty(t, 0, 0, "rvcelloptions", QString("rvcRadio"));
    // Undoes the merge, giving back two cells of one row and column each. The left one keeps its
    // properties. The right one takes over the hint but falls back to the default option.
    SplitCell(t, 0, 0, 1, 1);
    EXPECT_EQ(CellProperty(t->cellAt(0, 0), "rvcelloptions").toString(), "rvcRadio");
    EXPECT_EQ(CellProperty(t->cellAt(0, 1), "rvcelloptions").toString(), "rvcCDefault");
    EXPECT_EQ(CellHint(t->cellAt(0, 1)), "name");
}

TEST(Tables, IndentHookWidensTheLeftPaddingOnly)
{
    richtext_test::RegisterAnswerCells();
    // The hook gets the stored properties of a cell and returns extra pixels: 0 for a default cell
    // and 25 for others, so a padding of 2 becomes 27.
    SetCellIndentHook([](const QVariantMap& m) {
        return m.value("rvcelloptions", "rvcCDefault").toString() == "rvcCDefault" ? 0 : 25;
    });
    Document doc;
    TableLook look;
    look.padding = 2;
    QTextTable* t = AppendTable(doc, 1, 2, look);
    SetCellProperty(t, 0, 1, "rvcelloptions", QString("rvcCheck"));
    EXPECT_EQ(t->cellAt(0, 0).format().toTableCellFormat().leftPadding(), 2);
    EXPECT_EQ(t->cellAt(0, 1).format().toTableCellFormat().leftPadding(), 27);
    EXPECT_EQ(t->cellAt(0, 1).format().toTableCellFormat().rightPadding(), 2);
    // The indent is layout, not content: the stored padding stays the table's.
    auto back = ReadNative(WriteNative(doc));
    // If the widened padding had been stored, the hook would add to it again on reading and give
    // 27 + 25 = 52.
    EXPECT_EQ(Tables(*back)[0]->cellAt(0, 1).format().toTableCellFormat().leftPadding(), 27);
    // The hook would otherwise stay in force and shift the cells of tests that run later in the
    // same process.
    SetCellIndentHook(nullptr);
}

TEST(Tables, NoBordersToggleShapeOfLook)
{
    Document doc;
    QTextTable* t = AppendTable(doc, 2, 2);
    TableLook l = GetTableLook(t);
    l.border = 0;
    l.cellBorder = 0;
    SetTableLook(t, l);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            SetCellSides(t, r, c, 0);
    auto back = ReadNative(WriteNative(doc));
    QTextTable* b = Tables(*back)[0];
    EXPECT_EQ(GetTableLook(b).border, 0);
    EXPECT_EQ(CellSides(b->cellAt(1, 1)), 0);
    EXPECT_EQ(b->cellAt(1, 1).format().toTableCellFormat().leftBorder(), 0);
}

TEST(Tables, AParagraphStylePlacesTheTableAndIsStored)
{
    Document doc;
    StyleSheet sheet = doc.Styles();
    QTextBlockFormat indented;
    indented.setLeftMargin(200);
    // A table names its style by its index in this list, so an entry at index 3 needs a list of
    // four.
    sheet.para.resize(4);
    sheet.para[3] = {QStringLiteral("tabel100"), indented};
    doc.SetStyles(sheet);
    QTextTable* t = AppendTable(doc, 1, 3);
    TableLook l = GetTableLook(t);
    EXPECT_EQ(l.paraStyle, 0);
    l.paraStyle = 3;
    SetTableLook(t, l);
    EXPECT_EQ(t->format().leftMargin(), 200);
    auto back = ReadNative(WriteNative(doc));
    QTextTable* b = Tables(*back)[0];
    EXPECT_EQ(GetTableLook(b).paraStyle, 3);
    EXPECT_EQ(b->format().leftMargin(), 200);
    // Back in the first style, the table stands at the margin again.
    l.paraStyle = 0;
    SetTableLook(t, l);
    EXPECT_EQ(t->format().leftMargin(), 0);
    EXPECT_EQ(GetTableLook(Tables(*ReadNative(WriteNative(doc)))[0]).paraStyle, 0);
}

TEST(Model, TextHelpersConvertWindows1252)
{
    // The byte E9 has the same number in Unicode, but 80 is the euro sign, U+20AC, in Windows-1252
    // and a control character in Latin-1. A plain byte-to-code conversion would therefore pass on
    // the first and fail on the second.
    std::string model = "caf\xE9 \x80";
    QString q = FromModel(model);
    EXPECT_EQ(q, QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
    EXPECT_EQ(ToModel(q), model);
}

// Writes the seed corpora of the two fuzz targets (run with --gtest_also_run_disabled_tests).
TEST(Native, DISABLED_WriteFuzzSeeds)
{
    namespace fs = std::filesystem;
    fs::path root = fs::path(testsupport::SourceRoot()) / "fuzz" / "corpus";
    auto put = [](const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    };
    std::vector<std::pair<std::string, std::unique_ptr<Document>>> docs;
    docs.emplace_back("empty", std::make_unique<Document>());
    docs.emplace_back("sample", SampleDocument());
    auto table = std::make_unique<Document>();
    AppendParagraph(*table, "before");
    QTextTable* t = AppendTable(*table, 3, 3);
    t->mergeCells(0, 0, 2, 2);
    SetCellText(t, 0, 0, "merged");
    SetCellProperty(t, 2, 2, "rvcelloptions", QString("rvcRadio"));
    docs.emplace_back("table", std::move(table));
    auto text = std::make_unique<Document>();
    AppendParagraph(*text, "Heading", 1, 1);
    AppendParagraph(*text, "Body text", 0, 2);
    docs.emplace_back("text", std::move(text));
    for (auto& [name, d] : docs) {
        std::vector<uint8_t> b = WriteNative(*d);
        put(root / "richtext_native" / (name + ".rvf"), std::string(b.begin(), b.end()));
        put(root / "richtext_rtf" / (name + ".rtf"), WriteRtf(*d));
    }
    put(root / "richtext_rtf" / "lines.rtf",
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}\r\n"
        "{\\f2\\froman Times New Roman;}}\r\n{\\colortbl\\red0\\green0\\blue0;}\r\n\\deflang1033\\pard\\plain\\f2\\fs20\r\n"
        "The test {\\f1 m} = 5 \\par\r\n{\\i p } = 0.25 \\par\r\n}\r\n");
    put(root / "richtext_rtf" / "merges.rtf",
        "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid5}}"
        "{\\*\\listoverridetable{\\listoverride\\listid5\\ls1}}\\pard\\ls1\\ilvl0 item\\par"
        "{\\field{\\*\\fldinst HYPERLINK \"http://x/\"}{\\fldrslt link}}\\par"
        "\\trowd\\clmgf\\clbrdrt\\brdrs\\cellx1000\\clmrg\\cellx2000\\clcbpat1\\clvertalc\\cellx3000\\intbl a\\cell\\cell b\\cell\\row"
        "\\trowd\\clvmgf\\cellx1000\\cellx2000\\cellx3000\\intbl c\\cell d\\cell e\\cell\\row"
        "\\trowd\\clvmrg\\cellx1000\\cellx2000\\cellx3000\\intbl\\cell f\\cell g\\cell\\row\\pard\\u8364?\\'e9\\par}");
}
