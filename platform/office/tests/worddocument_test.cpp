/*
 * Builds documents and tables in memory, has them written as ODF bytes, and judges the result by
 * unpacking those bytes and walking the parsed content.xml. The usual path is to fill a document,
 * hand ToOdt() to the reading helper, then ask it for the outline, a table, its rows and cells,
 * and the style a cell or paragraph names. Formatting is checked through that last step, because
 * the XML elements carry style names and the properties sit in the automatic styles. Other tests
 * look at the Qt document itself, at a file saved to a temporary directory, or at the index and
 * merge rules of the table model alone.
 */
#include "platform/office/worddocument.h"

#include <filesystem>
#include <memory>

#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "platform/office/office.h"
#include "platform/office/zipfiles.h"
#include "testsupport/guiapp.h"

namespace {

namespace fs = std::filesystem;
using office::tborder;
using office::tline;
using office::twordtable;

// The written file read back: its entries and its parsed content.
struct todt {
    std::vector<std::string> names;
    std::string mimetype;
    pugi::xml_document content;
    pugi::xml_node text;    // office:text
    pugi::xml_node styles;  // office:automatic-styles

    explicit todt(const std::vector<uint8_t>& bytes)
    {
        const office::tzipreader zip(bytes.data(), bytes.size());
        names = zip.Names();
        // An absent entry becomes an empty string instead of an access to an empty optional. For
        // content.xml pugixml then reports that there is no document element, and the expectation
        // below fails.
        mimetype = zip.Read("mimetype", 1000).value_or("");
        const std::string xml = zip.Read("content.xml", 1 << 24).value_or("");
        // The parse flag keeps text nodes made of blanks alone, which pugixml drops by default.
        // EXPECT is used because gtest's ASSERT macros return from the function and cannot stand
        // in a constructor.
        EXPECT_TRUE(content.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata));
        text = content.document_element().child("office:body").child("office:text");
        styles = content.document_element().child("office:automatic-styles");
    }

    // The texts of the top-level paragraphs and "[table]" for each table, in order.
    std::vector<std::string> Outline() const
    {
        std::vector<std::string> out;
        // Only direct children of office:text are seen, so paragraphs inside cells do not show up.
        // A paragraph's own text and its spans' texts are joined, as text may stand in either
        // place.
        for (pugi::xml_node n : text.children()) {
            if (std::string_view(n.name()) == "text:p") out.push_back(n.child_value() + Spans(n));
            if (std::string_view(n.name()) == "table:table") out.push_back("[table]");
        }
        return out;
    }
    static std::string Spans(pugi::xml_node p)
    {
        std::string s;
        for (pugi::xml_node span : p.children("text:span")) s += span.child_value();
        return s;
    }
    pugi::xml_node Table(int index) const
    {
        // Counts top-level tables from 0. An index past the last one gives a null node, which
        // tests as false, so callers can assert on it.
        int i = 0;
        for (pugi::xml_node n : text.children("table:table"))
            if (i++ == index) return n;
        return pugi::xml_node();
    }
    // The cell elements of a row, covered ones included.
    static std::vector<pugi::xml_node> Cells(pugi::xml_node row)
    {
        std::vector<pugi::xml_node> out;
        // Both element names count, so a position in the result equals the column number when the
        // row has its covered cells.
        for (pugi::xml_node c : row.children())
            if (std::string_view(c.name()) == "table:table-cell" || std::string_view(c.name()) == "table:covered-table-cell")
                out.push_back(c);
        return out;
    }
    static std::vector<pugi::xml_node> Rows(pugi::xml_node table)
    {
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node r : table.children("table:table-row")) out.push_back(r);
        return out;
    }
    pugi::xml_node Style(const char* name) const
    {
        // Gives a null node for an unknown name. pugixml answers further lookups on a null node
        // with null nodes and empty strings, so a broken style link shows up as "" in the
        // comparisons.
        return styles.find_child_by_attribute("style:style", "style:name", name);
    }
    // A border attribute of a cell, from its style.
    std::string Border(pugi::xml_node cell, const char* side) const
    {
        return Style(cell.attribute("table:style-name").value()).child("style:table-cell-properties").attribute(side).value();
    }
    static std::string CellText(pugi::xml_node cell)
    {
        std::string s;
        // Paragraphs are joined without a separator: a cell with the paragraphs "top" and "joined"
        // reads "topjoined".
        for (pugi::xml_node p : cell.children("text:p")) s += p.child_value() + Spans(p);
        return s;
    }
};

TEST(WordDocument, LinesBecomeParagraphsInOrder)
{
    office::tworddocument doc;
    // A new document already has one empty paragraph. Ending it at once leaves it blank, which is
    // the leading "" in the expected outline.
    doc.EndParagraph();
    doc.AddLines({"first line", "", "third line"});
    // AddLines ends each of its lines, so this text starts in the fresh paragraph after "third
    // line", and its line break makes one more.
    doc.AddText("one\ntwo");
    const todt odt(doc.ToOdt());
    EXPECT_EQ(odt.names.front(), "mimetype");
    EXPECT_EQ(odt.mimetype, "application/vnd.oasis.opendocument.text");
    const std::vector<std::string> expected = {"", "first line", "", "third line", "one", "two"};
    EXPECT_EQ(odt.Outline(), expected);
}

TEST(WordDocument, TableKeepsTextsMergesAndCoveredCells)
{
    twordtable t(3, 3);
    t.Cell(0, 0).text = "wide";
    t.Cell(0, 2).text = "tall";
    t.Cell(2, 0).text = "right";
    t.Cell(2, 0).align = office::talign::Right;
    t.Cell(2, 1).text = "under";
    t.Cell(2, 1).underline = true;
    // A range is written as first row, first column, last row, last column, with both ends
    // included.
    ASSERT_TRUE(t.Merge({0, 0, 0, 1}));  // one row, two columns
    ASSERT_TRUE(t.Merge({0, 2, 1, 2}));  // two rows, one column
    EXPECT_FALSE(t.Merge({1, 1, 1, 2}));  // overlaps the tall one
    EXPECT_FALSE(t.Merge({2, 2, 2, 2}));  // a single cell
    EXPECT_FALSE(t.Merge({2, 2, 3, 2}));  // outside
    office::tworddocument doc;
    doc.EndParagraph();
    doc.AddTable(t);
    const todt odt(doc.ToOdt());
    const pugi::xml_node table = odt.Table(0);
    ASSERT_TRUE(table);
    const auto rows = todt::Rows(table);
    // Fatal on purpose: the rows are indexed below, and a wrong count would read past the vector.
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& r : rows) EXPECT_EQ(todt::Cells(r).size(), 3u);  // covered cells fill every row
    const auto r0 = todt::Cells(rows[0]);
    EXPECT_EQ(std::string(r0[0].attribute("table:number-columns-spanned").value()), "2");
    EXPECT_EQ(std::string(r0[1].name()), "table:covered-table-cell");
    EXPECT_EQ(std::string(r0[2].attribute("table:number-rows-spanned").value()), "2");
    EXPECT_EQ(todt::CellText(r0[0]), "wide");
    EXPECT_EQ(todt::CellText(r0[2]), "tall");
    EXPECT_EQ(std::string(todt::Cells(rows[1])[2].name()), "table:covered-table-cell");
    const auto r2 = todt::Cells(rows[2]);
    EXPECT_EQ(todt::CellText(r2[0]), "right");
    // Alignment and underline are kept in the paragraph and text styles of the cell.
    const pugi::xml_node rightp = r2[0].child("text:p");
    EXPECT_EQ(std::string(odt.Style(rightp.attribute("text:style-name").value())
                              .child("style:paragraph-properties").attribute("fo:text-align").value()),
              "end");
    const pugi::xml_node underspan = r2[1].child("text:p").child("text:span");
    EXPECT_EQ(std::string(odt.Style(underspan.attribute("text:style-name").value())
                              .child("style:text-properties").attribute("style:text-underline-style").value()),
              "solid");
    // The merged cell is centred.
    const pugi::xml_node widep = r0[0].child("text:p");
    // No alignment was set on this cell, so the centring can come from the merge alone.
    EXPECT_EQ(std::string(odt.Style(widep.attribute("text:style-name").value())
                              .child("style:paragraph-properties").attribute("fo:text-align").value()),
              "center");
}

TEST(WordDocument, CellTextsKeepTheirBlanksTabsAndLines)
{
    twordtable t(2, 2);
    t.Cell(0, 0).text = "a  b\tc ";
    t.Cell(0, 1).text = "two\nlines";
    t.Cell(1, 0).text = "top";
    t.Cell(1, 1).text = "joined";
    ASSERT_TRUE(t.Merge({1, 0, 1, 1}));
    office::tworddocument doc;
    doc.AddTable(t);
    const todt odt(doc.ToOdt());
    const auto rows = todt::Rows(odt.Table(0));
    const pugi::xml_node span = todt::Cells(rows[0])[0].child("text:p").child("text:span");
    std::string shape;
    // Turns the span's children into one readable string: text as it is, a tab as <tab>, and a
    // blanks element as <sN>. N is the text:c attribute, or 1 when it is absent, as it is for a
    // single blank.
    for (pugi::xml_node n : span.children())
        shape += n.type() == pugi::node_pcdata ? std::string(n.value())
                 : std::string_view(n.name()) == "text:tab" ? std::string("<tab>")
                 : "<s" + std::string(n.attribute("text:c").as_string("1")) + ">";
    EXPECT_EQ(shape, "a <s1>b<tab>c<s1>");  // a blank, then one more as an element
    int paragraphs = 0;
    for ([[maybe_unused]] pugi::xml_node p : todt::Cells(rows[0])[1].children("text:p")) ++paragraphs;
    EXPECT_EQ(paragraphs, 2);
    // A merge keeps the texts of its cells, each a paragraph of the merged cell.
    EXPECT_EQ(todt::CellText(todt::Cells(rows[1])[0]), "topjoined");
}

TEST(WordDocument, GridLinesBecomeCellBorders)
{
    twordtable t(2, 3);
    // The first four calls draw the outer frame. The two after it set inner lines, each shared by
    // the cells on both of its sides.
    t.SetSide({0, 0, 1, 2}, twordtable::tside::Top, {tline::Single, 1.5});
    t.SetSide({0, 0, 1, 2}, twordtable::tside::Left, {tline::Single, 1.5});
    t.SetSide({1, 0, 1, 2}, twordtable::tside::Bottom, {tline::Single, 1.5});
    t.SetSide({0, 2, 1, 2}, twordtable::tside::Right, {tline::Single, 1.5});
    t.SetSide({0, 0, 0, 2}, twordtable::tside::Bottom, {tline::Single, 0.25});   // under row 0
    t.SetSide({0, 0, 1, 0}, twordtable::tside::Right, {tline::Dashed, 0.25});    // right of column 0
    office::tworddocument doc;
    doc.AddTable(t);
    const todt odt(doc.ToOdt());
    const auto rows = todt::Rows(odt.Table(0));
    ASSERT_EQ(rows.size(), 2u);
    const auto a = todt::Cells(rows[0]);
    const auto b = todt::Cells(rows[1]);
    EXPECT_EQ(odt.Border(a[0], "fo:border-top"), "1.50pt solid #000000");
    EXPECT_EQ(odt.Border(a[0], "fo:border-left"), "1.50pt solid #000000");
    EXPECT_EQ(odt.Border(a[0], "fo:border-bottom"), "0.25pt solid #000000");
    EXPECT_EQ(odt.Border(a[0], "fo:border-right"), "0.25pt dashed #000000");
    EXPECT_EQ(odt.Border(a[1], "fo:border-left"), "0.25pt dashed #000000");  // the same line seen from the right
    // The line between columns 1 and 2 was never set, so it is still the model's default of no
    // line.
    EXPECT_EQ(odt.Border(a[1], "fo:border-right"), "none");
    // The line set as the bottom of row 0 is the same entry as the top of row 1, so it must appear
    // here too.
    EXPECT_EQ(odt.Border(b[1], "fo:border-top"), "0.25pt solid #000000");
    EXPECT_EQ(odt.Border(b[2], "fo:border-right"), "1.50pt solid #000000");
    EXPECT_EQ(odt.Border(b[2], "fo:border-bottom"), "1.50pt solid #000000");
    EXPECT_EQ(odt.Border(b[1], "fo:border-right"), "none");
    // Fitted columns give the table a width of its own, on the left.
    const pugi::xml_node tprops = odt.Style(odt.Table(0).attribute("table:style-name").value()).child("style:table-properties");
    EXPECT_EQ(std::string(tprops.attribute("table:align").value()), "left");
    EXPECT_NE(std::string(tprops.attribute("style:width").value()), "");
}

TEST(WordDocument, TableAfterTextTakesTheEmptyParagraph)
{
    office::tworddocument doc;
    doc.EndParagraph();
    doc.AddText("Title");
    // Leaves an empty paragraph after "Title", and the table takes its place: the outline has no
    // "" between the two.
    doc.EndParagraph();
    twordtable t(1, 1);
    t.Cell(0, 0).text = "x";
    doc.AddTable(t);
    // Qt keeps a paragraph after a table. Ending that one leaves the "" in the expected outline,
    // and "after" goes into the next.
    doc.EndParagraph();
    doc.AddText("after");
    const todt odt(doc.ToOdt());
    const std::vector<std::string> expected = {"", "Title", "[table]", "", "after"};
    EXPECT_EQ(odt.Outline(), expected);
    EXPECT_EQ(doc.TableCount(), 1);
}

TEST(WordDocument, PicturesAreEmbedded)
{
    office::tworddocument doc;
    // Wider than the page. The limit is 481 * 96 / 72 = 641.33 pixels, so it is shown at 641 by
    // 32, and 641 pixels are 480.75 points.
    QImage wide(2000, 100, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    doc.AddPicture(wide);
    doc.AddPicture(QImage());  // nothing
    const todt odt(doc.ToOdt());
    int pictures = 0;
    for (const std::string& n : odt.names)
        if (n.rfind("Pictures/", 0) == 0) ++pictures;
    EXPECT_EQ(pictures, 1);
    const pugi::xpath_node frame = odt.content.select_node("//draw:frame");
    ASSERT_TRUE(frame);
    // Made to fit the page: about 481 points wide.
    EXPECT_LT(QString(frame.node().attribute("svg:width").value()).remove("pt").toDouble(), 482);
}

TEST(WordDocument, MimeDataUsesItsRichestForm)
{
    struct tcase {
        const char* name;
        std::function<void(QMimeData&)> fill;
        std::string expected;
    };
    // Each case offers its richest form beside plainer ones with other words, so the text found
    // tells which form was taken. The damaged RTF has no HTML beside it and has to fall through to
    // the plain text.
    const tcase cases[] = {
        {"rtf", [](QMimeData& m) {
             m.setData("text/rtf", "{\\rtf1\\ansi {\\b bold} text\\par}");
             m.setHtml("<p>html</p>");
             m.setText("plain");
         }, "bold text"},
        {"html", [](QMimeData& m) {
             m.setHtml("<p>from <b>html</b></p>");
             m.setText("plain");
         }, "from html"},
        {"damaged rtf falls back", [](QMimeData& m) {
             m.setData("text/rtf", "not rtf at all");
             m.setText("plain");
         }, "plain"},
        {"text", [](QMimeData& m) { m.setText("just text"); }, "just text"},
    };
    for (const tcase& c : cases) {
        QMimeData m;
        c.fill(m);
        office::tworddocument doc;
        EXPECT_TRUE(doc.AddMimeData(m)) << c.name;
        EXPECT_TRUE(doc.Document().toPlainText().contains(QString::fromStdString(c.expected))) << c.name;
    }
    QMimeData empty;
    office::tworddocument doc;
    // No form at all is refused, and the same document can still take the picture that follows.
    EXPECT_FALSE(doc.AddMimeData(empty));
    QMimeData picture;
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    picture.setImageData(img);
    EXPECT_TRUE(doc.AddMimeData(picture));
    const todt odt(doc.ToOdt());
    EXPECT_TRUE(odt.content.select_node("//draw:image"));
}

TEST(WordDocument, SavingIsWholeOrRefused)
{
    // The process id keeps runs at the same time out of each other's directories, which matters
    // because the files in it are counted below.
    const fs::path dir = fs::temp_directory_path() / ("worddocument_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    office::tworddocument doc;
    doc.AddLines({"saved"});
    const std::string path = (dir / "out.odt").string();
    doc.SaveOdt(path);
    EXPECT_GT(fs::file_size(path), 100u);
    // The parent directory does not exist, so the write fails. The caller must see an office_error
    // whatever the file layer threw.
    EXPECT_THROW(doc.SaveOdt((dir / "missing" / "out.odt").string()), office::office_error);
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 1u);  // no temporary left behind
    fs::remove_all(dir);
}

TEST(WordTable, RefusesImpossibleShapesAndIndices)
{
    EXPECT_THROW(twordtable(0, 3), office::office_error);
    EXPECT_THROW(twordtable(2, 0), office::office_error);
    twordtable t(2, 2);
    EXPECT_THROW(t.Cell(2, 0), std::out_of_range);
    // Two rows have three horizontal lines, 0 to 2, the last being the table's bottom edge.
    // Columns have their vertical lines in the same way.
    EXPECT_NO_THROW(t.HLine(2, 1));
    EXPECT_THROW(t.HLine(3, 0), std::out_of_range);
    EXPECT_NO_THROW(t.VLine(1, 2));
    EXPECT_THROW(t.VLine(1, 3), std::out_of_range);
    // The top side would need row 0 alone, but the whole range is checked, and its last row 2 lies
    // outside.
    EXPECT_THROW(t.SetSide({0, 0, 2, 0}, twordtable::tside::Top, tborder{}), std::out_of_range);
    t.SetAllLines({tline::Single, 1});
    // An inner line and an outer one: both kinds must be reached.
    EXPECT_EQ(t.HLine(1, 1), (tborder{tline::Single, 1}));
    EXPECT_EQ(t.VLine(0, 0), (tborder{tline::Single, 1}));
}

}  // namespace
