// Rich-text documents and word-processor output as their clients read them: the ODT's content
// parsed as a word processor parses it, the RTF and the HTML of the same document, and (where
// LibreOffice is installed) the file converted by LibreOffice itself.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "platform/office/worddocument.h"
#include "platform/office/zipfiles.h"
#include "platform/richtext/html.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/rtf.h"
#include "testsupport/guiapp.h"

namespace {

namespace fs = std::filesystem;
using namespace richtext;

// The content of a written file, and its styles by name.
struct tcontent {
    std::string raw;
    std::vector<std::string> entries;
    pugi::xml_document xml;
    bool parsed = false;

    // Unpacks content.xml and parses it. A missing entry gives an empty text, which does not
    // parse, so parsed stays false and the tests stop at their ASSERT_TRUE.
    explicit tcontent(const std::vector<uint8_t>& odt)
    {
        const office::tzipreader zip(odt.data(), odt.size());
        entries = zip.Names();
        raw = zip.Read("content.xml", 1 << 24).value_or("");
        // parse_ws_pcdata keeps text nodes that hold nothing but blanks, which pugixml drops by
        // default. load_buffer works on a copy, so raw stays as it was written and can still be
        // searched.
        parsed = bool(xml.load_buffer(raw.data(), raw.size(), pugi::parse_default | pugi::parse_ws_pcdata));
    }
    pugi::xml_node Body() const { return xml.document_element().child("office:body").child("office:text"); }
    // Searches the automatic styles of content.xml. An unknown name gives a null node, whose
    // attributes read as "", so a comparison fails with a message and nothing crashes.
    pugi::xml_node Style(const char* name) const
    {
        return xml.document_element().child("office:automatic-styles").find_child_by_attribute("style:style", "style:name", name);
    }
    // The text properties of the span holding the text.
    pugi::xml_node SpanProperties(const std::string& text) const
    {
        // The first match in document order. child_value() is the first text child of the span, so
        // words that follow a tab or line-break element inside the same span are not found.
        pugi::xml_node span = Body().find_node([&](pugi::xml_node n) {
            return std::string_view(n.name()) == "text:span" && std::string_view(n.child_value()).find(text) != std::string_view::npos;
        });
        return Style(span.attribute("text:style-name").value()).child("style:text-properties");
    }
    pugi::xml_node CellProperties(pugi::xml_node cell) const
    {
        return Style(cell.attribute("table:style-name").value()).child("style:table-cell-properties");
    }
    // The first table in document order; a null node when the document has none.
    pugi::xml_node Table() const { return Body().find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "table:table"; }); }
    // The cell elements of a row, covered ones included.
    static std::vector<pugi::xml_node> Cells(pugi::xml_node row)
    {
        // Covered cells are kept so that an index into the result is the column number: with
        // columns 0 and 1 merged, the cell of column 2 is still at index 2.
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node c : row.children())
            if (std::string_view(c.name()) == "table:table-cell" || std::string_view(c.name()) == "table:covered-table-cell") out.push_back(c);
        return out;
    }
    static std::vector<pugi::xml_node> Rows(pugi::xml_node table)
    {
        std::vector<pugi::xml_node> out;
        // Takes direct children of the table; rows inside a header-rows group would not be seen.
        for (pugi::xml_node r : table.children("table:table-row")) out.push_back(r);
        return out;
    }
};

QTextCharFormat Font(const char* family, double size)
{
    QTextCharFormat f;
    f.setFontFamilies({QString(family)});
    f.setFontPointSize(size);
    return f;
}

// A heading, runs in three families, a link, a horizontal line, a picture, and a 3 x 3 table
// 300 pixels wide: the top two cells merged, a yellow cell, a cell with its top rule only, blue
// lines elsewhere.
std::unique_ptr<Document> SampleDocument()
{
    auto doc = std::make_unique<Document>();
    AppendParagraph(*doc, "Results of the class", 1, 0);
    QTextCursor c(doc.get());
    // A new cursor stands at the start of the document, before the heading that is already there.
    c.movePosition(QTextCursor::End);
    // Opens a paragraph of its own, so the runs do not continue the heading.
    c.insertBlock();
    c.insertText("Arial words ", Font("Arial", 11));
    c.insertText("Courier words ", Font("Courier New", 10));
    c.insertText("Times words ", Font("Times New Roman", 14));
    InsertHyperlink(c, "the web page", "https://example.org/results.html");
    InsertHRule(c, 2, QColor(0, 0, 128));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    InsertPicture(c, *doc, doc->AddImage(picture));
    c.insertBlock();
    c.insertText("The table:");
    // Pixels, which the ODT tests expect as points at 0.75 each: a border of 1 becomes 0.75pt and
    // the width of 300 becomes 225pt.
    TableLook look;
    look.cellBorder = 1;
    look.cellBorderColor = QColor(0, 0, 255);
    look.width = QTextLength(QTextLength::FixedLength, 300);
    c.movePosition(QTextCursor::End);
    QTextTable* t = InsertTable(c, 3, 3, look);
    // Row 0, column 0, one row high and two columns wide; the next free cell of the top row is
    // therefore column 2.
    t->mergeCells(0, 0, 1, 2);
    SetCellText(t, 0, 0, "merged heading");
    SetCellText(t, 0, 2, "n");
    SetCellText(t, 1, 0, "boys");
    SetCellText(t, 1, 1, "yellow cell");
    SetCellColor(t, 1, 1, QColor(255, 255, 0));
    SetCellText(t, 2, 2, "rule above");
    // This cell loses its left, right and bottom lines, although the table's look gives lines to
    // its cells.
    SetCellSides(t, 2, 2, SideTop);
    return doc;
}

// LibreOffice's own reading of the file: converted to text, or nothing where it is not installed
// or refused the file.
std::optional<std::string> LibreOfficeText(const std::vector<uint8_t>& odt)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) return std::nullopt;
    QTemporaryDir dir;
    const QString in = dir.filePath("in.odt");
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // converter starts.
    std::ofstream(in.toStdString(), std::ios::binary).write(reinterpret_cast<const char*>(odt.data()), std::streamsize(odt.size()));
    QProcess p;
    // A profile inside the temporary folder keeps the conversion apart from the user's own
    // settings and from a LibreOffice that is already running with them.
    p.start(soffice, {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless", "--convert-to", "txt:Text", "--outdir",
                      dir.path(), in});
    // Waits at most 180000 ms, three minutes. The process object must not outlive the folder it
    // works in; it is declared later and so destroyed first.
    p.waitForFinished(180000);
    std::ifstream out(dir.filePath("in.txt").toStdString(), std::ios::binary);
    // No output gives an empty text, not nullopt: the caller then looks for words in it and fails,
    // whereas a LibreOffice that is not installed just skips those checks.
    if (!out) return std::string();
    return std::string(std::istreambuf_iterator<char>(out), {});
}

TEST(WordProcessorText, ControlCharactersBecomeElementsOrAreLeftOut)
{
    // Tab and vertical tab become their elements; the other control characters go, in the
    // tables and in the running text alike.
    office::tworddocument doc;
    office::twordtable table(1, 2);
    // The literal is split because a hex escape takes in every hex digit that follows: "\x01d"
    // would be the single character 0x1D. The same holds for "\x0b" before "break" below.
    table.Cell(0, 0).text = "a\tb\vc\x01" "d\x1f";
    table.Cell(0, 1).text = "plain";
    doc.AddText("before\x02 table\vnext");
    doc.EndParagraph();
    doc.AddTable(table);
    doc.AddText("after\x0b" "break");
    const std::vector<uint8_t> bytes = doc.ToOdt();
    const tcontent odt(bytes);
    ASSERT_TRUE(odt.parsed);
    // Control characters must not come out as numeric references either; XML 1.0 forbids most of
    // them in that form too.
    EXPECT_EQ(odt.raw.find("&#"), std::string::npos);
    EXPECT_TRUE(std::none_of(odt.raw.begin(), odt.raw.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x20 && ch != '\n' && ch != '\r' && ch != '\t'; }));
    const pugi::xml_node cell = tcontent::Cells(tcontent::Rows(odt.Table())[0])[0];
    const pugi::xml_node span = cell.child("text:p").child("text:span");
    std::string shape;
    // Writes the children of the span as one string, elements as their names in angle brackets.
    // 0x01 between c and d and 0x1F at the end leave no trace, so "cd" is a single stretch of
    // text.
    for (pugi::xml_node n : span.children()) shape += n.type() == pugi::node_pcdata ? std::string(n.value()) : "<" + std::string(n.name()) + ">";
    EXPECT_EQ(shape, "a<text:tab>b<text:line-break>cd");
    if (std::optional<std::string> text = LibreOfficeText(bytes)) {
        EXPECT_NE(text->find("plain"), std::string::npos) << "LibreOffice refused the file";
        EXPECT_NE(text->find("after"), std::string::npos);
    }
}

TEST(WordProcessorText, EveryRunKeepsItsFamilyAndSize)
{
    const auto rich = SampleDocument();
    // The same document goes two ways into an ODT: exported directly, and appended to a
    // word-processor document that already has a paragraph in its default font. The runs must keep
    // their own fonts in both.
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::vector<uint8_t>>>{
             {"rich text", office::ToOdt(*rich)},
             {"word-processor document", [&] {
                  office::tworddocument doc;
                  doc.AddText("default words");
                  doc.EndParagraph();
                  doc.AddDocument(*rich);
                  return doc.ToOdt();
              }()}}) {
        SCOPED_TRACE(name);
        const tcontent odt(bytes);
        ASSERT_TRUE(odt.parsed);
        // Sizes are compared as text, so the two decimals are part of what is expected.
        const struct {
            const char* text;
            const char* family;
            const char* size;
        } runs[] = {{"Arial words", "Arial", "11.00pt"}, {"Courier words", "Courier New", "10.00pt"}, {"Times words", "Times New Roman", "14.00pt"}};
        for (const auto& run : runs) {
            const pugi::xml_node p = odt.SpanProperties(run.text);
            EXPECT_STREQ(p.attribute("fo:font-family").value(), run.family) << run.text;
            EXPECT_STREQ(p.attribute("fo:font-size").value(), run.size) << run.text;
        }
    }
    // A run without a family of its own has the document's.
    office::tworddocument doc;
    doc.AddText("default words");
    // Nothing sets a font here, so the family and size come from the defaults of tworddocument.
    const tcontent odt(doc.ToOdt());
    EXPECT_STREQ(odt.SpanProperties("default words").attribute("fo:font-family").value(), "Times New Roman");
    EXPECT_STREQ(odt.SpanProperties("default words").attribute("fo:font-size").value(), "12.00pt");
}

TEST(WordProcessorText, RichTablesKeepRulesColoursMergesAndTheirWidth)
{
    const auto rich = SampleDocument();
    // The editor's export and the report window's way (through the clipboard's RTF).
    const std::string rtf = WriteRtf(*rich);
    // The detour tests both converters at once: a rule, colour or merge lost by WriteRtf or by
    // ReadRtf is missing from the second ODT.
    const auto fromRtf = ReadRtf(rtf);
    office::tworddocument word;
    word.AddDocument(*fromRtf);
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::vector<uint8_t>>>{
             {"export", office::ToOdt(*rich)}, {"through RTF", word.ToOdt()}}) {
        SCOPED_TRACE(name);
        const tcontent odt(bytes);
        ASSERT_TRUE(odt.parsed);
        const pugi::xml_node table = odt.Table();
        ASSERT_TRUE(table);
        const pugi::xml_node tp = odt.Style(table.attribute("table:style-name").value()).child("style:table-properties");
        // At 96 pixels to the inch a pixel is 0.75 points, and 300 x 0.75 = 225.
        EXPECT_STREQ(tp.attribute("style:width").value(), "225.00pt");  // 300 pixels
        // With the alignment "margins" a word processor stretches the table between the page
        // margins and the width above has no effect. A missing attribute reads as "" and passes.
        EXPECT_STRNE(tp.attribute("table:align").value(), "margins");
        int columns = 0;
        double total = 0;
        // Each element counts as one column, so the count of 3 below also demands that equal
        // columns are not folded into one repeated element. as_double() reads the number and stops
        // at the unit.
        for (pugi::xml_node col : table.children("table:table-column")) {
            ++columns;
            total += odt.Style(col.attribute("table:style-name").value())
                         .child("style:table-column-properties")
                         .attribute("style:column-width")
                         .as_double();
        }
        EXPECT_EQ(columns, 3);
        // The three widths may be rounded one by one, hence the tolerance of one point on their
        // sum.
        EXPECT_NEAR(total, 225, 1);

        const std::vector<pugi::xml_node> rows = tcontent::Rows(table);
        ASSERT_EQ(rows.size(), 3u);
        const std::vector<pugi::xml_node> top = tcontent::Cells(rows[0]);
        // The merged cell, the covered cell behind it and the cell with "n".
        ASSERT_EQ(top.size(), 3u);
        EXPECT_EQ(top[0].attribute("table:number-columns-spanned").as_int(), 2);
        EXPECT_STREQ(top[1].name(), "table:covered-table-cell");
        const std::string blue = "0.75pt solid #0000ff";
        // One plain cell of the merged heading, the yellow cell, and the cell with its top rule
        // only. The last must say "none" for its left side, not take over the line of its
        // neighbour.
        const struct {
            int row, col;
            const char *top, *left, *background;
        } cells[] = {{0, 0, "0.75pt solid #0000ff", "0.75pt solid #0000ff", "transparent"},
                     {1, 1, "0.75pt solid #0000ff", "0.75pt solid #0000ff", "#ffff00"},
                     {2, 2, "0.75pt solid #0000ff", "none", "transparent"}};
        for (const auto& c : cells) {
            const pugi::xml_node p = odt.CellProperties(tcontent::Cells(rows[size_t(c.row)])[size_t(c.col)]);
            EXPECT_STREQ(p.attribute("fo:border-top").value(), c.top) << c.row << "," << c.col;
            EXPECT_STREQ(p.attribute("fo:border-left").value(), c.left) << c.row << "," << c.col;
            EXPECT_STREQ(p.attribute("fo:background-color").value(), c.background) << c.row << "," << c.col;
        }
        EXPECT_STREQ(odt.CellProperties(tcontent::Cells(rows[2])[2]).attribute("fo:border-bottom").value(), "none");
    }
}

TEST(WordProcessorText, ADocumentKeepsAllItHoldsInEachExport)
{
    const auto doc = SampleDocument();

    // ODT: line, picture, link, merged cells, colours (the fonts and rules above).
    const std::vector<uint8_t> bytes = office::ToOdt(*doc);
    const tcontent odt(bytes);
    ASSERT_TRUE(odt.parsed);
    const pugi::xml_node link = odt.Body().find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "text:a"; });
    EXPECT_STREQ(link.attribute("xlink:href").value(), "https://example.org/results.html");
    const pugi::xml_node image = odt.Body().find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "draw:image"; });
    const std::string href = image.attribute("xlink:href").value();
    EXPECT_FALSE(href.empty());
    // The link in the text must name an entry that is in the archive, or a word processor shows an
    // empty frame.
    EXPECT_NE(std::find(odt.entries.begin(), odt.entries.end(), href), odt.entries.end());
    bool rule = false;
    // The horizontal line is a paragraph with a bottom border: 2 pixels are 1.50pt and the colour
    // 0,0,128 is #000080. Direct children of the body are enough, as the line stands outside the
    // table.
    for (pugi::xml_node p : odt.Body().children("text:p")) {
        const pugi::xml_node pp = odt.Style(p.attribute("text:style-name").value()).child("style:paragraph-properties");
        if (std::string_view(pp.attribute("fo:border-bottom").value()) == "1.50pt solid #000080") {
            rule = true;
            // A missing attribute converts to false, so this checks that the paragraph has no
            // background.
            EXPECT_FALSE(pp.attribute("fo:background-color"));
        }
    }
    EXPECT_TRUE(rule);
    if (std::optional<std::string> text = LibreOfficeText(bytes)) {
        EXPECT_NE(text->find("yellow cell"), std::string::npos);
        EXPECT_NE(text->find("Courier words"), std::string::npos);
    }

    // RTF: the three families in the font table, the link, the picture, the merge, the colour.
    const std::string rtf = WriteRtf(*doc);
    // \pict starts a picture, \clcbpat gives a cell its background colour and \brdrcf a border its
    // colour.
    for (const char* part : {"Arial", "Courier New", "Times New Roman", "HYPERLINK \"https://example.org/results.html\"", "\\pict", "\\clcbpat",
                             "\\brdrcf"})
        EXPECT_NE(rtf.find(part), std::string::npos) << part;
    // Finding the control words shows that something was written; reading the text back shows that
    // the span, the colour and the sides sit on the right cells.
    const auto back = ReadRtf(rtf);
    ASSERT_EQ(Tables(*back).size(), 1u);
    EXPECT_EQ(Tables(*back)[0]->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(CellColor(Tables(*back)[0]->cellAt(1, 1)), QColor(255, 255, 0));
    EXPECT_EQ(CellSides(Tables(*back)[0]->cellAt(2, 2)), SideTop);

    // HTML: the same, in the page's own terms.
    std::vector<HtmlPicture> pictures;
    // The pictures are handed out through the vector and the page refers to them with img
    // elements, so one picture in the document must give one entry.
    const QString html = QString::fromStdString(ToHtml(*doc, HtmlOptions(), &pictures));
    for (const char* part : {"font-family:Courier New", "font-family:Times New Roman", "href=\"https://example.org/results.html\"", "colspan=\"2\"",
                             "background-color:#ffff00", "<hr style=\"border:none;border-top:2px solid #000080\">", "<img src="})
        EXPECT_TRUE(html.contains(part)) << part;
    EXPECT_EQ(pictures.size(), 1u);
}

// Pupils' names in every script, a right-to-left one and an emoji among them, come out of each
// export whole and in order: the ODT's text, the RTF read back (its letters as \u escapes, the
// file itself plain ASCII) and the HTML page.
TEST(WordProcessorText, NamesInEveryScriptSurviveEachExport)
{
    // The emoji lies outside the 16-bit range: a QString holds it as two units, and an export that
    // treats them separately must still give one character of four UTF-8 bytes.
    const QString names[] = {
        QStringLiteral("Zo\u00eb"), QStringLiteral("\u00c7a\u011fla"), QStringLiteral("\u0141ukasz"),
        QStringLiteral("Ng\u00f4 B\u1ea3o Ch\u00e2u"), QStringLiteral("\u0645\u062d\u0645\u062f"),
        QStringLiteral("\u738b\u82b3"), QStringLiteral("ok \U0001F600"),
    };
    Document doc;
    QTextCursor c(&doc);
    for (const QString& n : names) {
        // The name goes in before the new block, so name i is paragraph i and an empty paragraph
        // is left at the end. That is why the loop below checks that i is in range, not that the
        // counts are equal.
        c.insertText(n);
        c.insertBlock();
    }
    const tcontent odt(office::ToOdt(doc));
    ASSERT_TRUE(odt.parsed);
    std::vector<std::string> paragraphs;
    for (pugi::xml_node p : odt.Body().children("text:p")) {
        std::string text;
        // Joins the text nodes at any depth, since a name may be spread over several spans.
        for (pugi::xpath_node n : p.select_nodes(".//text()")) text += n.node().value();
        paragraphs.push_back(text);
    }
    const std::string rtf = WriteRtf(doc);
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }));
    // toPlainText() ends paragraphs with '\n', so the parts have the same index as the names.
    const QStringList back = ReadRtf(rtf)->toPlainText().split('\n');
    const std::string html = ToHtml(doc, HtmlOptions(), nullptr);
    for (size_t i = 0; i < std::size(names); ++i) {
        const std::string utf8 = names[i].toStdString();
        SCOPED_TRACE(utf8);
        // ASSERT, because the next line indexes with i and would read past the end if paragraphs
        // were lost.
        ASSERT_LT(i, paragraphs.size());
        EXPECT_EQ(paragraphs[i], utf8);
        ASSERT_LT(qsizetype(i), back.size());
        EXPECT_EQ(back[qsizetype(i)].toStdString(), utf8);
        EXPECT_NE(html.find(utf8), std::string::npos);
    }
}

}  // namespace
