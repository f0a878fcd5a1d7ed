/*
 * Checks the reading and writing of RTF, the HTML export and the word processor copy. Some tests
 * build a Document with a Qt cursor, write it and read it back, so writer and reader are judged
 * together; others start from RTF typed by hand and look at what the reader alone makes of it.
 * Results are found again by their visible text through FormatOf and BlockOf, not by position.
 * HTML is judged partly as a string and partly by loading the page or its pictures again. The
 * documents are local to their test.
 */
#include <algorithm>
// RTF read and write, HTML and ODT export.
#include <QTextBlock>
#include <QTextFrame>
#include <QTemporaryDir>
#include <QTextList>
#include <QUrl>

#include <gtest/gtest.h>

#include "platform/richtext/html.h"
#include "platform/richtext/native.h"
#include "platform/richtext/odt.h"
#include "platform/richtext/rtf.h"
#include "platform/stream/stream.h"
#include "platform/richtext/tests/sample_document.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/guiapp.h"

using namespace richtext;

namespace {
// The formats of the first fragment holding the text.
QTextCharFormat FormatOf(const QTextDocument& doc, const QString& text)
{
    // The search goes fragment by fragment, and a fragment is a run of text with one format. A
    // text that crosses a change of format is therefore not found, even when the paragraph shows
    // it whole.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    // ADD_FAILURE marks the test as failed but lets it run on, so a default format still has to be
    // returned. The caller's own checks on that format may then fail too; the message here names
    // the real cause.
    ADD_FAILURE() << "no text " << text.toStdString();
    return {};
}

// Gives the first block whose text contains the words, so a test must pick words that no earlier
// paragraph has. When nothing matches it reports nothing and returns an invalid block, which has
// no text and default formats, and only the caller's checks can notice that.
QTextBlock BlockOf(const QTextDocument& doc, const QString& text)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().contains(text))
            return b;
    return {};
}
}  // namespace

// Makes one document with each kind of content, sends it through WriteRtf and ReadRtf, and checks
// the result only, not the RTF words in between. An error that writer and reader share would pass
// here; the tests with RTF typed by hand cover the reader by itself.
TEST(Rtf, WrittenAndReadBackKeepsTextFormatsAndATable)
{
    Document doc;
    QTextCursor c(&doc);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centre);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    f.setFontPointSize(16);
    c.insertText("Bold title", f);
    // An explicit empty format is passed because insertBlock() without one copies the format of
    // the current block, and this paragraph would then be centred too.
    c.insertBlock(QTextBlockFormat());
    QTextCharFormat i;
    i.setFontItalic(true);
    i.setForeground(QColor(255, 0, 0));
    c.insertText("red italic", i);
    QTextCharFormat u;
    u.setFontUnderline(true);
    u.setFontPointSize(8);
    c.insertText(" small underlined", u);
    // The characters beyond ASCII are é, α and €. No Western code page holds α, so a writer
    // limited to one would lose it. The empty format keeps the underline and the 8 points of the
    // text before from running on.
    c.insertText(QString::fromUtf8(" caf\xC3\xA9 \xCE\xB1\xE2\x82\xAC"), QTextCharFormat());
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.insertBlock(right);
    c.insertText("right");
    c.insertBlock(QTextBlockFormat());
    QTextTable* t = InsertTable(c, 2, 2);
    SetCellText(t, 0, 0, "a");
    SetCellText(t, 0, 1, "b");
    SetCellText(t, 1, 0, "c");
    SetCellText(t, 1, 1, "d");

    std::string rtf = WriteRtf(doc);
    auto back = ReadRtf(rtf);
    EXPECT_TRUE(FormatOf(*back, "Bold title").fontWeight() >= QFont::Bold);
    // RTF counts font sizes in half points, so 16 points travel as 32 and 8 points as 16; a factor
    // of two lost on one side shows up here.
    EXPECT_EQ(FormatOf(*back, "Bold title").fontPointSize(), 16);
    EXPECT_TRUE(FormatOf(*back, "red italic").fontItalic());
    EXPECT_EQ(FormatOf(*back, "red italic").foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(FormatOf(*back, "small underlined").fontUnderline());
    EXPECT_EQ(FormatOf(*back, "small underlined").fontPointSize(), 8);
    EXPECT_TRUE(BlockOf(*back, "Bold title").blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(BlockOf(*back, "right").blockFormat().alignment() & Qt::AlignRight);
    EXPECT_TRUE(back->toPlainText().contains(QString::fromUtf8("caf\xC3\xA9 \xCE\xB1\xE2\x82\xAC")));
    std::vector<QTextTable*> tables = Tables(*back);
    // The sizes are asserted rather than expected, since the lines below index the table and its
    // cells and must not run when these are absent.
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0]->rows(), 2);
    ASSERT_EQ(tables[0]->columns(), 2);
    EXPECT_EQ(CellText(tables[0]->cellAt(0, 0)), "a");
    EXPECT_EQ(CellText(tables[0]->cellAt(1, 1)), "d");
}

TEST(Rtf, LinesJoinedWithParLoadWithSymbolLetters)
{
    // How the programs turn text lines into RTF: a header, " \par" after each line, "}".
    std::vector<std::string> lines = {
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}",
        "{\\f2\\froman Times New Roman;}}", "{\\colortbl\\red0\\green0\\blue0;}",
        "\\deflang1033\\pard\\plain\\f2\\fs20", "The test: {\\f1 m} = 5 \\par", "{\\i p } = 0.25 \\par",
        "Conclusion \\b rejected\\b0 . \\par", "}"};
    std::string rtf;
    // Line ends in the file are not text in RTF; only \par ends a paragraph. The font table above
    // is even split over two of the lines and must still be read as one.
    for (const std::string& l : lines)
        rtf += l + "\r\n";
    auto doc = ReadRtf(rtf);
    QStringList paras = doc->toPlainText().split('\n');
    ASSERT_GE(paras.size(), 3);
    // The letter m set in the font with \fcharset2 stands for the Greek μ, so the reader has to
    // map it by the font's character set and not take it as a Latin letter.
    EXPECT_EQ(paras[0].trimmed(), QString::fromUtf8("The test: \xCE\xBC = 5"));
    EXPECT_EQ(paras[1].trimmed(), "p  = 0.25");  // the blank inside the group and the one after it
    EXPECT_TRUE(FormatOf(*doc, "p ").fontItalic());
    EXPECT_TRUE(FormatOf(*doc, "rejected").fontWeight() >= QFont::Bold);
    // \fs20 is in half points, so 10 points.
    EXPECT_EQ(FormatOf(*doc, "The test").fontPointSize(), 10);
    // value(0) gives an empty string when no family was set, so the check fails cleanly instead of
    // reading past an empty list.
    EXPECT_EQ(FormatOf(*doc, "The test").fontFamilies().toStringList().value(0), "Times New Roman");
}

TEST(Rtf, TabStopsAreTheParagraphsTabPositionsAndSurviveWriting)
{
    // Two right-aligned columns as the results reports lay them out, and one left stop after a
    // \pard that must not inherit the kind of the stop before it.
    std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
        "\\pard\\ql\\tqr\\tx1420\\tqr\\tx2840 Variable\\tab Value\\tab Costs\\par"
        " rice\\tab 0.66667 \\tab 0.00000 \\par"
        "\\pard\\tqr\\pard\\tx720 Left\\tab stop\\par}";
    // Used twice, on the document as read and on the one written and read again, so both must meet
    // the same demands. The ASSERT macros leave only the lambda, not the test, and they need it to
    // return nothing.
    auto check = [](const QTextDocument& doc) {
        // The paragraph with "rice" names no tab stops of its own. Without a \pard it goes on with
        // the properties of the paragraph before, so both must show the same two stops.
        for (const char* text : {"Variable", "rice"}) {
            QList<QTextOption::Tab> tabs = BlockOf(doc, text).blockFormat().tabPositions();
            ASSERT_EQ(tabs.size(), 2) << text;
            // Positions in RTF are twips, 1440 to the inch, and the document counts 96 pixels to
            // the inch, so 15 twips make a pixel: 1420 becomes 94.67, and the 720 of the last
            // paragraph becomes 48.
            EXPECT_DOUBLE_EQ(tabs[0].position, 1420 / 15.0);
            EXPECT_DOUBLE_EQ(tabs[1].position, 2840 / 15.0);
            EXPECT_EQ(tabs[0].type, QTextOption::RightTab);
            EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
        }
        QList<QTextOption::Tab> left = BlockOf(doc, "Left").blockFormat().tabPositions();
        ASSERT_EQ(left.size(), 1);
        EXPECT_EQ(left[0].type, QTextOption::LeftTab);
        EXPECT_DOUBLE_EQ(left[0].position, 48);
        EXPECT_EQ(BlockOf(doc, "rice").text(), "rice\t0.66667 \t0.00000 ");  // the blank after \par ends the word
    };
    auto doc = ReadRtf(rtf);
    check(*doc);
    std::string written = WriteRtf(*doc);
    // The kind of a stop has to stand before its own \tx, once for each stop. The numbers must
    // also return to exactly 1420 and 2840 from the fractional pixel positions.
    EXPECT_NE(written.find("\\tqr\\tx1420\\tqr\\tx2840"), std::string::npos);
    check(*ReadRtf(written));
}

TEST(Rtf, SymbolFieldsGiveTheirCharacter)
{
    // The arrows and the root of the statistics programs' conclusions are SYMBOL fields with an
    // empty result; a result a writer left is not shown twice.
    auto field = [](int n, const char* result) {
        // The four backslashes become two in the RTF, which is an escaped backslash there, so the
        // field instruction itself reads \f "Symbol" \s 10. The result is joined straight after
        // \fs20, so one with text must begin with a blank or a control word.
        return std::string("{{\\field{\\*\\fldinst SYMBOL ") + std::to_string(n) +
               " \\\\f \"Symbol\" \\\\s 10}{\\fldrslt\\f1\\fs20" + result + "}}}";
    };
    const std::string rtf = "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset2 Symbol;}}\\f0 ( " +
                            field(172, "") + ";5] or [ 15;" + field(174, "") + " ) " + field(214, " \\'d6") +
                            "30\\par}";
    auto doc = ReadRtf(rtf);
    // Codes 172, 174 and 214 of the Symbol font are the left arrow, the right arrow and the root.
    // The third field also carries a result, \'d6, which is 214 again, yet one root is expected.
    // The literal is split before 30 because a hex escape takes in all hex digits that follow it.
    EXPECT_EQ(doc->toPlainText().trimmed(), QString::fromUtf8("( \xE2\x86\x90;5] or [ 15;\xE2\x86\x92 ) \xE2\x88\x9A" "30"));
    // Fed to the fuzz target as a seed.
    fuzzseeds::WriteOrCheck("richtext_rtf", {{"symbol-fields.rtf", std::vector<uint8_t>(rtf.begin(), rtf.end())}});
}

TEST(Rtf, ReadsTheCommonSubsetAndSkipsTheRest)
{
    struct Case {
        const char* rtf;
        const char* text;  // the plain text expected
    };
    const Case cases[] = {
        {"{\\rtf1 a\\unknownword42 b\\par}", "ab"},  // the blank ends the control word
        {"{\\rtf1{\\*\\mystery skipped {nested}} kept\\par}", "kept"},
        {"{\\rtf1\\uc1 x\\u8364?y\\par}", "x\xE2\x82\xACy"},
        {"{\\rtf1\\ansi caf\\'e9\\par}", "caf\xC3\xA9"},
        {"{\\rtf1 {\\info{\\title t}}body\\par}", "body"},
        {"{\\rtf1 one\\line two\\tab three\\par}", "one\ntwo\tthree"},
        {"{\\rtf1 unbalanced {\\b bold", "unbalanced bold"},
        {"{\\rtf1 {\\v hidden}visible\\par}", "visible"},
    };
    for (const Case& k : cases) {
        auto doc = ReadRtf(k.rtf);
        EXPECT_EQ(doc->toPlainText().trimmed(), QString::fromUtf8(k.text)) << k.rtf;
    }
}

TEST(Rtf, HyperlinksPicturesAndMergedCells)
{
    std::vector<uint8_t> png = richtext_test::ImageBytes("png", Qt::red, 3, 2);
    std::string hex;
    // Picture data in RTF is two hex digits for each byte. The leading zero matters: a byte of 13
    // must come as 0d, or all digits after it would shift. The buffer holds the two digits and the
    // closing zero.
    for (uint8_t b : png) {
        char h[3];
        std::snprintf(h, sizeof h, "%02x", b);
        hex += h;
    }
    // Cells merged away still have their own \cellx and their own \cell, so each row closes three
    // cells. In the first row "wide" covers columns 0 and 1, the empty cell is swallowed and "c"
    // lands in column 2. In the last row the empty first cell belongs to "down" above it.
    std::string rtf = "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://x.org/a\"}{\\fldrslt link text}} after\\par"
                      "{\\pict\\pngblip\\picwgoal600\\pichgoal300 " + hex + "}\\par"
                      "\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\cellx3000\\intbl wide\\cell\\cell c\\cell\\row"
                      "\\trowd\\clvmgf\\cellx1000\\cellx2000\\cellx3000\\intbl down\\cell e\\cell f\\cell\\row"
                      "\\trowd\\clvmrg\\cellx1000\\cellx2000\\cellx3000\\intbl\\cell h\\cell i\\cell\\row"
                      "\\pard end\\par}";
    auto doc = ReadRtf(rtf);
    QTextCharFormat link = FormatOf(*doc, "link text");
    EXPECT_TRUE(link.isAnchor());
    EXPECT_EQ(link.anchorHref(), "http://x.org/a");
    // The link must end with its field and not run on into the text behind it.
    EXPECT_FALSE(FormatOf(*doc, "after").isAnchor());
    ASSERT_EQ(doc->Pictures().size(), 1u);
    std::vector<QTextTable*> tables = Tables(*doc);
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* t = tables[0];
    ASSERT_EQ(t->rows(), 3);
    ASSERT_EQ(t->columns(), 3);
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(CellText(t->cellAt(0, 0)), "wide");
    EXPECT_EQ(t->cellAt(1, 0).rowSpan(), 2);
    EXPECT_EQ(CellText(t->cellAt(1, 0)), "down");
    // The last cell shows that the merges above it have not shifted the columns or rows that
    // follow.
    EXPECT_EQ(CellText(t->cellAt(2, 2)), "i");
}

TEST(Rtf, RefusesWhatIsNotRtf)
{
    std::string s = "plain text";
    // Text without the RTF header is an error, not an empty document, so a caller has to be ready
    // for the exception or ask IsRtf first.
    EXPECT_THROW(ReadRtf(s), stream::read_error);
    EXPECT_FALSE(IsRtf(reinterpret_cast<const uint8_t*>(s.data()), s.size()));
}

TEST(Rtf, SampleDocumentSurvivesAsText)
{
    auto doc = richtext_test::SampleDocument();
    auto back = ReadRtf(WriteRtf(*doc));
    QString text = back->toPlainText();
    for (const char* s : {"Heading of the page", "bold red", "a link", "first item", "after the line", "Pick one", "nested", "the end"})
        EXPECT_TRUE(text.contains(s)) << s;
    // The count is tied to what SampleDocument holds and has to follow when its pictures change.
    EXPECT_EQ(back->Pictures().size(), 4u);
    EXPECT_TRUE(FormatOf(*back, "a link").isAnchor());
}

TEST(Html, ParagraphsCellsAndControlsWithHooks)
{
    richtext_test::RegisterControls();
    Document doc;
    AppendParagraph(doc, "identifier om later te wijzigen in");
    QTextTable* t = AppendTable(doc, 1, 2);
    SetCellText(t, 0, 0, "yes");
    SetCellHint(t, 0, 0, "<input type=\"radio\" name=\"r1\" value=\"1\">");
    SetCellHint(t, 0, 1, "<input type=\"checkbox\">");
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    ControlData edit = richtext_test::Control("TEdit", ControlKind::Edit);
    InsertControl(c, edit, "", "1_age");
    // This picture is stored in the document but never placed in its text. The export must leave
    // it out, which is why a single picture is expected below, named img1.png.
    doc.AddImage(QImage(2, 2, QImage::Format_RGB32));
    AppendPicture(doc, QImage(3, 3, QImage::Format_RGB32));

    HtmlOptions o;
    o.title = "survey";
    o.headExtra = "<link rel=\"stylesheet\" href=\"vragenlijst.css\">";
    QString seenTag;
    // The hook returns the HTML to put in place of the control. It captures seenTag by reference
    // to show that the tag given to InsertControl, "1_age", reaches it.
    o.control = [&](const ControlData& d, const QString& tag, const QString&) {
        seenTag = tag;
        return QString("<input type=\"text\" id=\"%1\">").arg(d.className);
    };
    std::vector<HtmlPicture> pics;
    QString html = QString::fromStdString(ToHtml(doc, o, &pics));
    QStringList lines = html.split('\n');
    // This looks for a whole line, not a part of one: the paragraph must stand alone on its line,
    // without attributes in its tag.
    EXPECT_TRUE(lines.contains("<p>identifier om later te wijzigen in</p>"));
    EXPECT_TRUE(html.contains("<title>survey</title>"));
    EXPECT_TRUE(html.contains("vragenlijst.css"));
    // The hint follows the opening tag; the content comes on the next line.
    int at = -1;
    for (int k = 0; k < lines.size(); ++k)
        if (lines[k].startsWith("<td") && lines[k].contains("<input type=\"radio\""))
            at = k;
    ASSERT_GE(at, 0);
    EXPECT_TRUE(lines[at].endsWith("<input type=\"radio\" name=\"r1\" value=\"1\">"));
    EXPECT_TRUE(lines[at + 1].startsWith("<p"));
    EXPECT_TRUE(html.contains("<div><input type=\"checkbox\"></div>"));
    EXPECT_EQ(seenTag, "1_age");
    EXPECT_TRUE(html.contains("<input type=\"text\" id=\"TEdit\">"));
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(pics[0].fileName, "img1.png");
    EXPECT_TRUE(html.contains("src=\"img1.png\""));
}

TEST(Rtf, PageSetUpTravelsWithTheDocument)
{
    // Margins are given in millimetres in the order left, top, right, bottom, while the RTF words
    // run left, right, top, bottom. A millimetre is 1440 / 25.4 twips, so 25 becomes 1417 and 15
    // becomes 850. The paper is A4, and landscape swaps its sides as well as adding \landscape.
    const struct {
        Document::Page page;
        const char* paper;
        const char* margins;
    } cases[] = {
        {{25, 20, 15, 10, false}, "\\paperw11906\\paperh16838", "\\margl1417\\margr850\\margt1134\\margb567"},
        {{20, 20, 20, 20, true}, "\\paperw16838\\paperh11906\\landscape", "\\margl1134\\margr1134\\margt1134\\margb1134"},
    };
    for (const auto& c : cases) {
        Document doc;
        AppendParagraph(doc, "text");
        doc.PageSetup() = c.page;
        const std::string rtf = WriteRtf(doc);
        EXPECT_NE(rtf.find(c.paper), std::string::npos) << rtf.substr(0, 300);
        EXPECT_NE(rtf.find(c.margins), std::string::npos) << rtf.substr(0, 300);
        // 1417 twips are 24.99 mm, so the rounding done in writing must not make the page read
        // back differ from the one written.
        EXPECT_EQ(ReadRtf(rtf)->PageSetup(), c.page);
    }
    // A paper wider than high is a landscape page.
    EXPECT_TRUE(ReadRtf("{\\rtf1\\paperw15840\\paperh12240 x\\par}")->PageSetup().landscape);
}

TEST(Html, PagesInOneFolderKeepTheirOwnPictures)
{
    QTemporaryDir dir;
    const struct {
        const char* page;
        QColor colour;
    } pages[] = {{"first page.html", Qt::red}, {"second.html", Qt::blue}};
    for (const auto& p : pages) {
        Document doc;
        AppendParagraph(doc, "picture:");
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(p.colour);
        AppendPicture(doc, img);
        SaveHtml(doc, dir.filePath(p.page), HtmlOptions());
    }
    // Reading starts only after both pages are saved. If the second page had overwritten the
    // picture of the first, the first would now show blue instead of red.
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        const std::vector<uint8_t> html = stream::ReadWholeFile(dir.filePath(p.page).toStdString(), 1 << 20);
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(html.data()), qsizetype(html.size()));
        const qsizetype at = text.indexOf("<img src=\"");
        ASSERT_GE(at, 0);
        // The opening <img src=" is 10 characters long, so the name starts at + 10 and runs up to
        // the next quote.
        const QString src = text.mid(at + 10, text.indexOf('"', at + 10) - at - 10);
        // The src is an address, in which a blank may be written as %20, so it is decoded before
        // it serves as a file name in the folder.
        const QImage shown(dir.filePath(QUrl::fromPercentEncoding(src.toUtf8())));
        ASSERT_FALSE(shown.isNull()) << src.toStdString();
        EXPECT_EQ(shown.pixelColor(1, 1), p.colour);
    }
}

TEST(Html, ParagraphsKeepTheDocumentsSpacingInAReader)
{
    // Read as a browser reads it (its default margins of paragraphs apply unless the page says).
    Document doc;
    AppendParagraph(doc, "one");
    AppendParagraph(doc, "two");
    QTextBlockFormat spaced;
    spaced.setTopMargin(8);
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    c.insertBlock(spaced);
    c.insertText("three");
    QTextDocument read;
    read.setHtml(QString::fromStdString(ToHtml(doc, HtmlOptions(), nullptr)));
    std::vector<std::pair<QString, double>> blocks;
    // The margins above and below are added up, so a default margin left on either side of a
    // paragraph is noticed. Empty blocks are passed over.
    for (QTextBlock b = read.begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty()) blocks.emplace_back(b.text().trimmed(), b.blockFormat().topMargin() + b.blockFormat().bottomMargin());
    const std::vector<std::pair<QString, double>> expected = {{"one", 0}, {"two", 0}, {"three", 8}};
    EXPECT_EQ(blocks, expected);
}

TEST(WordProcessor, ControlsBecomeTheirTextsAndTheRestStays)
{
    auto doc = richtext_test::SampleDocument();
    std::unique_ptr<Document> copy = ForWordProcessor(*doc);
    for (const Item& item : Items(*copy))
        EXPECT_NE(item.kind, ItemKind::Control);
    const QString text = copy->toPlainText();
    EXPECT_TRUE(text.contains("answer one answer two"));
    EXPECT_TRUE(text.contains("blue"));  // the combo box's chosen entry
    EXPECT_TRUE(text.contains("[ ]"));   // a control without text
    EXPECT_EQ(Tables(*copy).size(), Tables(*doc).size());
    EXPECT_EQ(copy->Pictures().size(), doc->Pictures().size());
    // The source keeps its controls.
    const std::vector<Item> items = Items(*doc);
    // This also gives the first loop its meaning: without a control in the source, finding none in
    // the copy would prove nothing.
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const Item& i) { return i.kind == ItemKind::Control; }));
}

TEST(Rtf, HostileNumbersAndHugeGridsStayBounded)
{
    // A list number near the top of the integer range, a huge line spacing.
    auto lists = ReadRtf("{\\rtf1\\pard\\ls454648484\\ilvl0\\sl99999999\\slmult1 item\\par}");
    EXPECT_EQ(lists->toPlainText().trimmed(), "item");
    // Rows whose cell boundaries all differ would make a grid of 200 x 400 positions: the cells
    // come as paragraphs instead.
    std::string rtf = "{\\rtf1 ";
    for (int r = 0; r < 200; ++r) {
        rtf += "\\trowd";
        // Row r has its boundaries at 3000 + 10r and 6000 + 10r, thus 3000 to 4990 and 6000 to
        // 7990, and no two of the 400 are equal.
        for (int c = 1; c <= 2; ++c)
            rtf += "\\cellx" + std::to_string(r * 10 + c * 3000);
        rtf += "\\intbl a\\cell b\\cell\\row";
    }
    rtf += "\\pard end\\par}";
    auto doc = ReadRtf(rtf);
    EXPECT_TRUE(Tables(*doc).empty());
    // 200 rows of two cells give 400 paragraphs, and "end" is the last one; the closing \par must
    // not leave an empty block behind it.
    EXPECT_EQ(doc->blockCount(), 401);
    EXPECT_EQ(doc->lastBlock().text(), "end");
}

// A picture stretched in the file far beyond what its properties can set (up to 10000 pixels a
// side) is shown, stored and printed at most that large, its ratio kept; a picture whose own
// size is small opens as it was.
TEST(Rtf, PictureStretchesStayWithinWhatThePropertiesCanSet)
{
    struct Case {
        const char* name;
        int w, h;            // the picture's own pixels
        std::string words;   // its size in the file
        QSizeF shown;
    };
    // Goals are twips, 15 to a pixel, and scales are percentages. "As given" is 600 / 15 by 300 /
    // 15. "Tall" would be 200 by 6.7 million pixels; cut to 10000 high its width would be 0.3, so
    // it is held at one pixel. The last case is 10000 wide and, by its own ratio of 1 to 4000, 40
    // million high, which comes down to 2.5 by 10000. A goal of 99999999 times a scale of 1000
    // does not fit in 32 bits.
    const Case cases[] = {
        {"as given", 2, 2, "\\picwgoal600\\pichgoal300", QSizeF(40, 20)},
        {"tall", 2, 2, "\\picwgoal3000\\pichgoal99999999", QSizeF(1, 10000)},
        {"wide and scaled", 2, 2, "\\picwgoal99999999\\pichgoal300\\picscalex1000", QSizeF(10000, 1)},
        {"both scaled", 2, 2, "\\picwgoal99999999\\pichgoal99999999\\picscalex1000\\picscaley1000", QSizeF(10000, 10000)},
        {"width only, ratio from a narrow picture", 1, 4000, "\\picwgoal150000", QSizeF(2.5, 10000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string hex;
        for (uint8_t b : richtext_test::ImageBytes("png", Qt::red, c.w, c.h)) {
            char x[3];
            std::snprintf(x, sizeof x, "%02x", b);
            hex += x;
        }
        const std::string rtf = "{\\rtf1 A{\\pict\\pngblip" + c.words + " " + hex + "}B\\par}";
        auto doc = ReadAny(reinterpret_cast<const uint8_t*>(rtf.data()), rtf.size());
        QTextImageFormat im;
        // The picture stands between A and B in the first paragraph, as a fragment of its own with
        // an image format.
        for (auto it = doc->begin().begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                im = it.fragment().charFormat().toImageFormat();
        ASSERT_TRUE(im.isValid());
        const QSizeF shown = PictureShownSize(doc.get(), im);
        EXPECT_NEAR(shown.width(), c.shown.width(), 0.5);
        EXPECT_NEAR(shown.height(), c.shown.height(), 0.5);
        // Printing lays out a copy in the native format: it reads back, on a few dozen pages at most
        // (a side of 10000 pixels is ten pages; unbounded, the tall picture made thousands).
        std::unique_ptr<Document> copy;
        ASSERT_NO_THROW(copy = Clone(*doc));
        // A Qt document without a page height is a single endless page, so the size has to be set
        // before the page count can say anything.
        copy->setPageSize(QSizeF(700, 1000));
        EXPECT_LE(copy->pageCount(), 25);
    }
}
