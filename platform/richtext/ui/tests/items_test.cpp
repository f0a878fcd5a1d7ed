// How pictures, cells and tables look beyond their text: pictures stretched, raised and with a
// transparent colour, cells with relief colours and a least height, tables kept on one printed
// page, and the extended font dialog of the editor.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QSpinBox>
#include <QTimer>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include "platform/richtext/native.h"
#include "platform/richtext/ui/richtextui.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace richtext;
using namespace richtext::ui;

namespace {
// A 20 x 10 picture: red on the left half, blue on the right.
QImage TwoColours()
{
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QPainter p(&img);
    p.fillRect(0, 0, 10, 10, Qt::red);
    return img;
}

// Sends the document through the native bytes and back, so a property that is not stored is lost
// here. The result is a separate document: table pointers from the old one still belong to the old
// one, so the tests fetch theirs again with Tables().
std::unique_ptr<Document> Reload(const Document& doc)
{
    return ReadNative(WriteNative(doc));
}

// Lays the document out at the width of the image and paints it from the corner 0, 0, so the tests
// can use layout coordinates directly as pixel coordinates. What lies below h is cut off.
QImage Render(Document& doc, int w = 300, int h = 200)
{
    doc.setTextWidth(w);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintDocument(p, doc, QRectF(0, 0, w, h), CellPainter(), false, QPalette());
    return img;
}

// The position of the first picture of a document.
int PicturePosition(const Document& doc)
{
    for (const Item& i : Items(doc))
        if (i.kind == ItemKind::Picture)
            return i.position;
    // The callers add one to this result without checking it, so they need a document that has a
    // picture: -1 would turn into position 0.
    return -1;
}

QTextImageFormat ImageFormatOf(Document& doc)
{
    QTextCursor c(&doc);
    // A cursor's charFormat() is that of the character before it, hence the one added: a picture
    // at position 0 is read from position 1.
    c.setPosition(PicturePosition(doc) + 1);
    return c.charFormat().toImageFormat();
}

void SetPicture(Document& doc, const PictureLook& look)
{
    // Starts from the format the picture already has, because setCharFormat() below replaces the
    // whole format. A fresh one would lose the name by which the image is found.
    QTextImageFormat f = ImageFormatOf(doc);
    SetPictureLook(f, look);
    QTextCursor c(&doc);
    c.setPosition(PicturePosition(doc));
    // The picture is one character in the text, so the selection spans exactly that character and
    // leaves the text around it alone.
    c.setPosition(PicturePosition(doc) + 1, QTextCursor::KeepAnchor);
    c.setCharFormat(f);
}
}  // namespace

TEST(Pictures, LookSurvivesTheNativeFormatAndShows)
{
    Document doc;
    AppendPicture(doc, TwoColours());
    PictureLook look;
    // Twice the picture's own 20 x 10, so a size that was lost on the way cannot pass for the one
    // set here.
    look.width = 40;
    look.height = 20;
    look.shift = 5;
    look.shiftInPixels = true;
    look.transparent = QColor(Qt::red);
    SetPicture(doc, look);
    auto back = Reload(doc);
    PictureLook got = GetPictureLook(ImageFormatOf(*back));
    EXPECT_EQ(got.width, 40);
    EXPECT_EQ(got.height, 20);
    EXPECT_EQ(got.shift, 5);
    EXPECT_TRUE(got.shiftInPixels);
    EXPECT_EQ(got.transparent, QColor(Qt::red));
    EXPECT_FALSE(got.middle);
    EXPECT_EQ(PictureShownSize(back.get(), ImageFormatOf(*back)), QSizeF(40, 20));

    // Drawn 40 x 20 with the red half left out: white paper shows through it.
    QImage img = Render(*back);
    QPoint blue(-1, -1), white(-1, -1);
    // Goes row by row and stops at the first blue pixel, which is the leftmost blue one of its
    // row. The red half is 20 of the 40 pixels shown, so blue starts at least 20 pixels from the
    // left whatever the page margin is.
    for (int y = 0; y < 60 && blue.x() < 0; ++y)
        for (int x = 0; x < 80; ++x)
            if (img.pixelColor(x, y) == QColor(Qt::blue)) {
                blue = QPoint(x, y);
                break;
            }
    ASSERT_GE(blue.x(), 20) << "the blue half stands right of the transparent half";
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            EXPECT_NE(img.pixelColor(x, y), QColor(Qt::red)) << x << "," << y;
}

TEST(Pictures, ShiftRaisesThePictureAndStretchKeepsTheRatio)
{
    // Builds a fresh document for each call and returns its laid out height. The picture is the
    // same in all the calls, so the difference between two results comes from the shift alone.
    auto height = [](int shift, bool pixels) {
        Document doc;
        AppendPicture(doc, TwoColours());
        PictureLook look;
        look.height = 40;  // width follows: 80
        look.shift = shift;
        look.shiftInPixels = pixels;
        SetPicture(doc, look);
        EXPECT_EQ(PictureShownSize(&doc, ImageFormatOf(doc)), QSizeF(80, 40));
        doc.setTextWidth(400);
        return doc.size().height();
    };
    const double plain = height(0, false);
    // The raised picture makes its line taller by the shift. Given in pixels, 30 adds 30;
    // otherwise the number is a percentage, and 50 of a shown height of 40 adds 20.
    EXPECT_NEAR(height(30, true) - plain, 30, 1);
    EXPECT_NEAR(height(50, false) - plain, 20, 1);  // half of the shown height
    // A shift at zero is not stored: the format is as a plain picture's.
    Document doc;
    AppendPicture(doc, TwoColours());
    PictureLook look;
    look.shiftInPixels = true;
    SetPicture(doc, look);
    EXPECT_FALSE(ImageFormatOf(doc).hasProperty(prop::PictureShiftPixels));
}

TEST(Cells, LightAndShadowColoursGiveRaisedAndLoweredBordersTheirRelief)
{
    Document doc;
    TableLook look;
    look.cellBorder = 3;
    look.cellBorderStyle = BorderStyle::Raised;
    QTextTable* t = AppendTable(doc, 2, 2, look);
    // The light colour comes first, then the shadow colour. Only this cell gets them, so cell 1, 1
    // can show later that a cell without colours reads back as an invalid one.
    SetCellBorderColors(t, 0, 0, QColor(Qt::green), QColor(Qt::red));
    // Gives the colours in the order left, top, right, bottom. The first two are the lit sides of
    // a raised cell and the last two its shadowed sides, so lowering the cell swaps the pairs.
    auto brushes = [](QTextTable* tab, int r, int c) {
        QTextTableCellFormat f = tab->cellAt(r, c).format().toTableCellFormat();
        return std::vector<QColor>{f.leftBorderBrush().color(), f.topBorderBrush().color(), f.rightBorderBrush().color(),
                                   f.bottomBorderBrush().color()};
    };
    EXPECT_EQ(brushes(t, 0, 0), (std::vector<QColor>{Qt::green, Qt::green, Qt::red, Qt::red}));
    auto back = Reload(doc);
    QTextTable* u = Tables(*back)[0];
    EXPECT_EQ(CellLightColor(u->cellAt(0, 0)), QColor(Qt::green));
    EXPECT_EQ(CellShadowColor(u->cellAt(0, 0)), QColor(Qt::red));
    EXPECT_FALSE(CellLightColor(u->cellAt(1, 1)).isValid());
    EXPECT_EQ(brushes(u, 0, 0), (std::vector<QColor>{Qt::green, Qt::green, Qt::red, Qt::red}));
    // Lowered turns the relief round; a plain line ignores the colours.
    look.cellBorderStyle = BorderStyle::Lowered;
    // The cell's colours are not passed again: a change of the table's look has to work out the
    // border brushes anew from the light and shadow colours stored in the cell.
    SetTableLook(u, look);
    EXPECT_EQ(brushes(u, 0, 0), (std::vector<QColor>{Qt::red, Qt::red, Qt::green, Qt::green}));
    look.cellBorderStyle = BorderStyle::Color;
    SetTableLook(u, look);
    EXPECT_EQ(brushes(u, 0, 0), (std::vector<QColor>(4, Qt::black)));
    // Both colours taken away: nothing stored.
    SetCellBorderColors(u, 0, 0, QColor(), QColor());
    // Two invalid colours mean removal. The property itself must be gone, not merely hold an
    // invalid colour.
    EXPECT_FALSE(u->cellAt(0, 0).format().hasProperty(prop::CellLightColor));
}

TEST(Cells, LeastHeight)
{
    Document doc;
    TableLook look;
    look.padding = 2;
    QTextTable* t = AppendTable(doc, 2, 2, look);
    SetCellText(t, 0, 0, "tall");
    SetCellText(t, 1, 0, "plain");
    SetCellMinHeight(t, 0, 0, 60);
    EXPECT_NEAR(CellMinHeight(t->cellAt(0, 0)), 60, 0.01);
    EXPECT_EQ(CellMinHeight(t->cellAt(1, 0)), 0);
    auto back = Reload(doc);
    QTextTable* u = Tables(*back)[0];
    back->setTextWidth(400);
    // The row below starts 60 pixels under the tall one's top; the text stays at the top.
    QRectF tall = back->documentLayout()->blockBoundingRect(u->cellAt(0, 0).firstCursorPosition().block());
    QRectF below = back->documentLayout()->blockBoundingRect(u->cellAt(1, 0).firstCursorPosition().block());
    // Both texts stand equally far below the top of their cells, so the padding cancels out and
    // the difference is the height of the first row. The tolerance leaves room for rounding and
    // borders.
    EXPECT_NEAR(below.top() - tall.top(), 60, 1.5);
    EXPECT_NEAR(CellMinHeight(u->cellAt(0, 0)), 60, 0.01);
    EXPECT_EQ(CellText(u->cellAt(0, 0)), "tall");
    SetCellMinHeight(u, 0, 0, 0);
    EXPECT_EQ(CellMinHeight(u->cellAt(0, 0)), 0);
}

TEST(Printing, TablesKeptOnOnePageStartOnANewPageWhenTheyWouldBreak)
{
    // Four rows fit on a page, so the table moves when it is to be kept whole and stays where it
    // is otherwise. Forty rows are taller than a page of 180, so moving them would not help and
    // the table stays although the option is set.
    struct Case {
        bool keep;
        int rows;
        bool moved;
    } cases[] = {{true, 4, true}, {false, 4, false}, {true, 40, false}};
    for (const Case& k : cases) {
        Document doc;
        for (int i = 0; i < 8; ++i)
            AppendParagraph(doc, QString("line %1").arg(i));
        TableLook look;
        if (k.keep)
            look.options = KeepOnPage;
        QTextTable* t = AppendTable(doc, k.rows, 2, look);
        for (int r = 0; r < k.rows; ++r)
            SetCellText(t, r, 0, QString("row %1").arg(r));
        AppendParagraph(doc, "after");
        doc.setPageSize(QSizeF(300, 180));
        QRectF before = doc.documentLayout()->frameBoundingRect(t);
        // These two checks guard the set-up: if a different font made the eight lines shorter or
        // longer, the table might not cross the page break and the cases would prove nothing.
        ASSERT_LT(before.top(), 180);
        ASSERT_GT(before.bottom(), 180) << "the table crosses the first page break";
        KeepTablesOnPages(doc);
        // The count is not used. Asking for it makes Qt finish the layout, so the rectangle read
        // next is the one after the change.
        doc.pageCount();
        QRectF after = doc.documentLayout()->frameBoundingRect(t);
        // Layout coordinates run on from page to page, so with pages 180 high a top of 180 or more
        // lies on the second page or later.
        EXPECT_EQ(after.top() >= 180, k.moved) << k.keep << " " << k.rows;
    }
}

// On a Dutch desktop (a decimal comma in Qt's locale) the font dialog takes a typed point as a
// decimal separator, as every number edit of the programs does, never as a thousands one.
TEST(Editor, FontDialogOfADecimalCommaDesktopReadsAPointAndAComma)
{
    // The default locale belongs to the whole process, so it is kept here and put back at the end
    // for the tests that follow. A failed ASSERT in the lambda below leaves only the lambda, so
    // the last line is still reached.
    const QLocale before;
    // Set before the editor and the dialog are built, so that their widgets are made under the
    // decimal comma.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    Editor ed;
    ed.insertPlainText("some words");
    ed.selectAll();
    FontDialog d(&ed);
    // Types into the line edit inside the spin box, as a user would, because setValue() would go
    // round the reading of text. Selecting everything first replaces the old value, and Return
    // commits the new one.
    auto type = [](QDoubleSpinBox* box, const char* text) {
        QLineEdit* e = box->findChild<QLineEdit*>();
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(text));
        QTest::keyClick(e, Qt::Key_Return);
    };
    type(d.sizeBox, "10.5");
    type(d.spacingBox, "112,5");
    EXPECT_EQ(d.sizeBox->text().toStdString(), "10.5");
    // The comma is read as a decimal separator too, and the box shows the value with a point, two
    // decimals and its suffix: 112,5 becomes 112.50 %.
    EXPECT_EQ(d.spacingBox->text().toStdString(), "112.50 %");
    d.Apply();
    QTextCursor c(ed.document());
    c.setPosition(3);
    EXPECT_EQ(c.charFormat().fontPointSize(), 10.5);
    EXPECT_EQ(c.charFormat().fontLetterSpacing(), 112.5);
    QLocale::setDefault(before);
}

TEST(Editor, ExtendedFontDialogAppliesEverythingAsOneStep)
{
    Editor ed;
    ed.insertPlainText("some words");
    ed.selectAll();
    // An ASSERT, because the next line uses the pointer.
    ASSERT_NE(ed.Actions()->Get("FontEx"), nullptr);
    EXPECT_EQ(ed.Actions()->Get("FontEx")->text(), "Font...");
    FontDialog d(&ed);
    d.sizeBox->setValue(20);
    d.boldBox->setChecked(true);
    d.capsBox->setChecked(true);
    // Index 1 is superscript, as the check of the vertical alignment below shows.
    d.positionBox->setCurrentIndex(1);
    d.spacingBox->setValue(150);
    d.color = QColor(Qt::darkGreen);
    d.Apply();
    QTextCursor c(ed.document());
    c.setPosition(3);
    QTextCharFormat f = c.charFormat();
    EXPECT_EQ(f.fontPointSize(), 20);
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    EXPECT_EQ(f.fontCapitalization(), QFont::AllUppercase);
    EXPECT_EQ(f.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(f.fontLetterSpacing(), 150);
    EXPECT_EQ(f.foreground().color(), QColor(Qt::darkGreen));
    // A single undo has to take back both the size and the weight. Had Apply() made a step of each
    // setting, some of them would still be there.
    ed.undo();
    c.setPosition(3);
    EXPECT_NE(c.charFormat().fontPointSize(), 20);
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
}

TEST(Lines, AreDrawnInTheirColourAfterReading)
{
    Document doc;
    AppendParagraph(doc, "above");
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    InsertHRule(c, 2, QColor(Qt::red));
    auto back = Reload(doc);
    // Counts the pixels of pure red in a fresh rendering; each comparison adds 0 or 1.
    auto count = [](Document& d) {
        QImage img = Render(d);
        int red = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                red += img.pixelColor(x, y) == QColor(Qt::red);
        return red;
    };
    // The page is 300 pixels wide, so two full rows would be 600 red pixels. Asking for more than
    // 500 leaves 50 pixels a row for the margins.
    EXPECT_GT(count(*back), 2 * 250);  // a line two pixels wide across the page
    // Back to the default colour: no red anywhere, and no colour stored.
    for (QTextBlock b = back->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().boolProperty(prop::HRule)) {
            // blockFormat() returns a copy, so the changed format has to be set again through a
            // cursor on the block.
            QTextBlockFormat f = b.blockFormat();
            SetHRuleLook(f, 2, QColor());
            QTextCursor(b).setBlockFormat(f);
        }
    EXPECT_EQ(count(*back), 0);
    EXPECT_EQ(Describe(*Reload(*back)), Describe(*back));
}

TEST(Tables, PicturesBehindTablesAndCellsSurviveAndShowOverTheirColour)
{
    Document doc;
    TableLook look;
    // Without borders and padding nothing shifts or covers the picture at the cell's edge, where
    // the pixels are checked below.
    look.border = 0;
    look.cellBorder = 0;
    look.padding = 0;
    QTextTable* t = AppendTable(doc, 2, 2, look);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            SetCellText(t, r, c, "cell text");
    // The document keeps the image under the returned name, and the two cells and the table all
    // refer to it by that name.
    const QString pic = doc.AddImage(TwoColours());
    SetCellColor(t, 1, 1, Qt::green);
    SetCellBackPicture(t, 1, 1, pic);
    SetCellBackPicture(t, 0, 1, pic);
    SetTableBackPicture(t, pic);
    // The colour stays the cell's colour; a cell with only a picture has none.
    EXPECT_EQ(CellColor(t->cellAt(1, 1)), QColor(Qt::green));
    EXPECT_FALSE(CellColor(t->cellAt(0, 1)).isValid());
    EXPECT_FALSE(GetTableLook(t).background.isValid());
    auto back = Reload(doc);
    QTextTable* u = Tables(*back)[0];
    EXPECT_EQ(CellBackPicture(u->cellAt(1, 1)), pic);
    EXPECT_EQ(CellBackPicture(u->cellAt(0, 1)), pic);
    // This cell has no picture of its own; the one behind the table must not be reported as the
    // cell's.
    EXPECT_TRUE(CellBackPicture(u->cellAt(0, 0)).isEmpty());
    EXPECT_EQ(TableBackPicture(u), pic);
    EXPECT_EQ(CellColor(u->cellAt(1, 1)), QColor(Qt::green));
    ASSERT_NE(back->FindPicture(pic), nullptr);
    // Tiled from the cell's corner: red at the corner, blue ten pixels right of it.
    QImage img = Render(*back);
    auto rects = CellRects(*back, u);
    // One pixel inside the cell, away from rounding at its edge. A tile is red for its columns 0
    // to 9 and blue for 10 to 19, so column 1 is red and column 12, eleven further right, is blue.
    QPoint corner = rects.at({1, 1}).topLeft().toPoint() + QPoint(1, 1);
    EXPECT_EQ(img.pixelColor(corner), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(corner + QPoint(11, 0)), QColor(Qt::blue));
    // Taken away, the colour shows again; a look change keeps the table's picture.
    SetCellBackPicture(u, 1, 1, QString());
    EXPECT_EQ(CellColor(u->cellAt(1, 1)), QColor(Qt::green));
    EXPECT_EQ(u->cellAt(1, 1).format().background().style(), Qt::SolidPattern);
    look.background = Qt::yellow;
    SetTableLook(u, look);
    EXPECT_EQ(TableBackPicture(u), pic);
    EXPECT_EQ(GetTableLook(u).background, QColor(Qt::yellow));
    // The table's brush still paints the picture while the look reports yellow, so the colour is
    // kept apart from the brush.
    EXPECT_EQ(u->format().background().style(), Qt::TexturePattern);
}

TEST(Paragraphs, BordersAndBackgroundsOfTheSelectedParagraphs)
{
    Editor ed;
    ed.insertPlainText("first paragraph\nsecond paragraph\nthird");
    QTextCursor c(ed.document());
    c.setPosition(ed.document()->findBlockByNumber(1).position());
    ed.setTextCursor(c);
    // Centres just the second paragraph, so that the later changes can be seen to leave the
    // differing alignments of the selected paragraphs alone.
    ed.ApplyAlignment(Qt::AlignHCenter);
    c.setPosition(0);
    // The selection ends three characters into the second paragraph: a paragraph that is partly
    // selected is formatted as a whole.
    c.setPosition(ed.document()->findBlockByNumber(1).position() + 3, QTextCursor::KeepAnchor);
    ed.setTextCursor(c);
    ed.ApplyParaBorder(3, Qt::red, SideLeft | SideBottom);
    ed.ApplyParaBackground(Qt::yellow);
    auto block = [&](Document& d, int n) { return d.findBlockByNumber(n).blockFormat(); };
    for (int n : {0, 1}) {
        EXPECT_EQ(block(*ed.Doc(), n).intProperty(prop::ParaBorderWidth), 3) << n;
        EXPECT_EQ(block(*ed.Doc(), n).background().color(), QColor(Qt::yellow)) << n;
    }
    // Each paragraph keeps its own alignment; the third is untouched.
    EXPECT_FALSE(block(*ed.Doc(), 0).alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(block(*ed.Doc(), 1).alignment() & Qt::AlignHCenter);
    EXPECT_EQ(block(*ed.Doc(), 2).intProperty(prop::ParaBorderWidth), 0);
    auto back = Reload(*ed.Doc());
    EXPECT_EQ(block(*back, 1).intProperty(prop::ParaBorderWidth), 3);
    EXPECT_EQ(block(*back, 1).intProperty(prop::ParaBorderSides), SideLeft | SideBottom);
    EXPECT_EQ(block(*back, 1).colorProperty(prop::ParaBorderColor), QColor(Qt::red));
    // Drawn: red on the left of the first paragraph, none above it.
    QImage img = Render(*back);
    QRectF r = back->documentLayout()->blockBoundingRect(back->firstBlock());
    // The border is drawn outside the rectangle of the text, so it is looked for 3 pixels to the
    // left. The same distance above must not be red, as the top side was not asked for.
    EXPECT_EQ(img.pixelColor(int(r.left()) - 3, int(r.center().y())), QColor(Qt::red));
    EXPECT_NE(img.pixelColor(int(r.center().x()), int(r.top()) - 3), QColor(Qt::red));
    // One step each.
    ed.undo();
    // The first undo took back the background and this one the border, the reverse of the order in
    // which they were applied.
    ed.undo();
    EXPECT_EQ(block(*ed.Doc(), 0).intProperty(prop::ParaBorderWidth), 0);

    // The dialog of the menu command.
    ed.selectAll();
    // Set up before the command is triggered, because the modal dialog holds up trigger() until it
    // is closed.
    testsupport::OnNextModal([](QWidget* d) {
        EXPECT_EQ(d->objectName(), "ParaBordersDialog");
        d->findChild<QSpinBox*>("borderWidth")->setValue(2);
        d->findChild<QCheckBox*>("sideTop")->setChecked(false);
        static_cast<QDialog*>(d)->accept();
    });
    ed.Actions()->Get("ParaBorders")->trigger();
    for (int n : {0, 1, 2}) {
        EXPECT_EQ(block(*ed.Doc(), n).intProperty(prop::ParaBorderWidth), 2) << n;
        // Unticking the top leaves the other three sides, so they must be ticked when the dialog
        // opens.
        EXPECT_EQ(block(*ed.Doc(), n).intProperty(prop::ParaBorderSides), AllSides & ~SideTop) << n;
    }
}

TEST(Lines, ParagraphBackgroundOnALineIsItsColour)
{
    Editor ed;
    ed.insertPlainText("text");
    ed.InsertHRule(3);
    QTextBlock line;
    for (QTextBlock b = ed.document()->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().boolProperty(prop::HRule))
            line = b;
    ASSERT_TRUE(line.isValid());
    // Puts the caret on the line itself, since the background goes to the paragraph the caret is
    // in.
    ed.setTextCursor(QTextCursor(line));
    ed.ApplyParaBackground(Qt::blue);
    auto back = Reload(*ed.Doc());
    for (QTextBlock b = back->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().boolProperty(prop::HRule)) {
            // On a line the background colour is stored as the colour of the line, and the width
            // of 3 it was inserted with stays.
            EXPECT_EQ(b.blockFormat().colorProperty(prop::HRuleColor), QColor(Qt::blue));
            EXPECT_EQ(b.blockFormat().intProperty(prop::HRuleWidth), 3);
        }
}
