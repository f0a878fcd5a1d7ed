// A document that holds every kind of content of the layer.
#pragma once

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTextBlock>
#include <QTextList>

#include <gtest/gtest.h>

#include "platform/richtext/richtext.h"

namespace richtext_test {

// The answer-cell properties as the programs register them.
inline void RegisterAnswerCells()
{
    // The second argument is the value the property has by default. SampleDocument sets one cell's
    // "rvcelloptions" to "rvcCDefault" again to cover the case where a cell repeats it.
    richtext::RegisterCellProperty("rvselected", false);
    richtext::RegisterCellProperty("rvchecked", false);
    richtext::RegisterCellProperty("rvcelloptions", QString("rvcCDefault"));
    richtext::RegisterCellProperty("RVcontrolled", false);
}

// Ties each class name to its kind. SampleDocument passes the same pairs to Control by hand, so a
// name changed here has to change there too.
inline void RegisterControls()
{
    using richtext::ControlKind;
    richtext::RegisterControlClass("TEdit", ControlKind::Edit);
    richtext::RegisterControlClass("TMemo", ControlKind::Memo);
    richtext::RegisterControlClass("TMyComboBox", ControlKind::ComboBox);
    richtext::RegisterControlClass("TLMDSimpleLabel", ControlKind::Label);
    richtext::RegisterControlClass("TBitBtn", ControlKind::Button);
    richtext::RegisterControlClass("TWavButton", ControlKind::SoundButton);
    richtext::RegisterControlClass("TLMDRadioButton", ControlKind::RadioButton);
    richtext::RegisterControlClass("TLMDCheckBox", ControlKind::CheckBox);
    richtext::RegisterControlClass("Tenqtrackbar", ControlKind::TrackBar);
    richtext::RegisterControlClass("Tenqspinedit", ControlKind::SpinEdit);
    richtext::RegisterControlClass("TPanel", ControlKind::Panel);
}

// Encodes a w x h picture of one colour in memory. RGB32 has no alpha, so a clear colour comes out
// opaque. The result of write is not looked at: a format Qt has no writer for gives an empty
// vector.
inline std::vector<uint8_t> ImageBytes(const char* format, QColor color, int w = 6, int h = 4)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter wr(&buf, format);
    wr.write(img);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// A 1 x 1 GIF (Qt writes no GIF).
inline std::vector<uint8_t> GifBytes()
{
    static const uint8_t gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,
                                  0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00,
                                  0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02,
                                  0x44, 0x01, 0x00, 0x3B};
    return std::vector<uint8_t>(gif, gif + sizeof gif);
}

// Sets only the class name and the kind. The other fields keep the defaults of ControlData, so
// each block in SampleDocument shows just what it changes.
inline richtext::ControlData Control(const char* cls, richtext::ControlKind kind)
{
    richtext::ControlData d;
    d.className = cls;
    d.kind = kind;
    return d;
}

// Styled paragraphs, a list, a link, a picture of each format, a horizontal line, a page
// break, a table with merged cells and each answer-cell property, and one control of each kind.
inline std::unique_ptr<richtext::Document> SampleDocument()
{
    using namespace richtext;
    // Both registrations run before the document is built, so a test that calls only
    // SampleDocument has the cell properties and control classes in place.
    RegisterAnswerCells();
    RegisterControls();
    auto doc = std::make_unique<Document>();
    doc->SetBackground(QColor(0xFF, 0xFF, 0xCE));
    doc->PageSetup().left = 25;
    AppendParagraph(*doc, "Heading of the page", 1, 1);
    AppendParagraph(*doc, "Plain text in style 0", 0, 0);
    // A cursor starts at the beginning of the document, so it has to be moved behind the two
    // appended paragraphs before the first insertBlock.
    QTextCursor c(doc.get());
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(200, 0, 0));
    c.insertText("bold red ", bold);
    QTextCharFormat it;
    it.setFontItalic(true);
    it.setFontPointSize(14);
    it.setProperty(prop::ItemTag, QString("tag of a run"));
    c.insertText("italic 14", it);
    // The space gets an empty format, so that the italics, the size and the tag end with the run
    // before it and do not reach the link.
    c.insertText(" ", QTextCharFormat());
    InsertHyperlink(c, "a link", "https://example.org/page.html");
    c.insertBlock();
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListDecimal);
    // createList makes the current, still empty block the first item. The next insertBlock copies
    // the block format, list included, so "second item" becomes number 2 without another call.
    c.createList(lf);
    c.insertText("first item");
    c.insertBlock();
    c.insertText("second item");
    c.insertBlock();
    QTextBlockFormat plain;
    // The block just inserted has inherited the list as a third item. The plain format replaces
    // the inherited one, and the check below takes the block out if it still belongs to a list.
    c.setBlockFormat(plain);
    if (c.currentList())
        c.currentList()->remove(c.block());
    // AddPicture hands back the name by which InsertPicture finds the picture, so every picture is
    // added before it is inserted.
    QString png = doc->AddPicture(ImageBytes("png", Qt::red));
    QString jpg = doc->AddPicture(ImageBytes("jpg", Qt::green, 8, 8));
    QString bmp = doc->AddPicture(ImageBytes("bmp", Qt::blue));
    QString gif = doc->AddPicture(GifBytes());
    InsertPicture(c, *doc, png);
    // The one picture inserted with a size of its own: the file is 8 x 8 pixels, the size given is
    // 16 x 16.
    InsertPicture(c, *doc, jpg, 16, 16);
    InsertPicture(c, *doc, bmp);
    InsertPicture(c, *doc, gif);
    InsertHRule(c, 2, QColor(0, 0, 128));
    c.insertText("after the line");
    c.insertBlock();
    InsertPageBreak(c);
    c.insertText("on a new page");

    // Controls, one of each kind.
    c.insertBlock();
    ControlData edit = Control("TEdit", ControlKind::Edit);
    // Two accepted answers, one on each line. The live edit shows them as "answer one answer two",
    // while the stored text keeps its line break.
    edit.text = "answer one\r\nanswer two";
    edit.hint = "3";
    edit.width = 120;
    // Negative here and positive for the label further down, so that both signs of the shift
    // occur.
    edit.vshift = -30;
    InsertControl(c, edit, "", "1_age%1%1Your age%2%21");
    ControlData memo = Control("TMemo", ControlKind::Memo);
    memo.text = "line 1\r\nline 2";
    memo.width = 200;
    memo.height = 45;
    InsertControl(c, memo);
    ControlData combo = Control("TMyComboBox", ControlKind::ComboBox);
    combo.items = QStringList{"red", "green", "blue"};
    // Counted from 0, so 2 is "blue", the last valid index of the three items.
    combo.itemIndex = 2;
    combo.color = Qt::white;
    InsertControl(c, combo, "-1");
    ControlData label = Control("TLMDSimpleLabel", ControlKind::Label);
    label.text = "word";
    label.textAlign = 1;
    label.align = ControlAlign::Middle;
    label.vshift = 20;
    InsertControl(c, label);
    ControlData sound = Control("TWavButton", ControlKind::SoundButton);
    sound.text = "Listen";
    // Twelve bytes without any samples: enough to check that sound data is carried along, not
    // something to listen to.
    sound.sound = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    sound.height = 40;
    InsertControl(c, sound, "sound.wav");
    ControlData button = Control("TBitBtn", ControlKind::Button);
    button.text = "Other set";
    button.hint = "other.les";
    button.glyph = ImageBytes("png", Qt::yellow, 2, 2);
    InsertControl(c, button, "other.les");
    ControlData radio = Control("TLMDRadioButton", ControlKind::RadioButton);
    radio.text = "choose me";
    radio.checked = true;
    InsertControl(c, radio);
    ControlData check = Control("TLMDCheckBox", ControlKind::CheckBox);
    check.text = "tick";
    check.bold = true;
    check.fontName = "Times New Roman";
    check.fontSize = 12;
    InsertControl(c, check);
    ControlData track = Control("Tenqtrackbar", ControlKind::TrackBar);
    track.minimum = 1;
    track.maximum = 7;
    // Lies strictly between the two limits, so a position that was lost or clamped to an end can
    // be told from this one.
    track.position = 4;
    track.SetExtra("filled", true, false);
    track.SetExtra("automaticnaming", true, true);
    InsertControl(c, track);
    ControlData spin = Control("Tenqspinedit", ControlKind::SpinEdit);
    // No range is given. MakeControlWidget widens the range of a spin box to at least -1000000 to
    // 1000000, so 12 is kept.
    spin.position = 12;
    spin.enabled = false;
    InsertControl(c, spin);
    ControlData panel = Control("TPanel", ControlKind::Panel);
    panel.transparent = true;
    panel.SetExtra("tipe", 2, 1);
    InsertControl(c, panel);

    // The table: 4 x 3, the top row merged across, two cells merged down, answer cells.
    c.insertBlock();
    c.insertText("A question:");
    TableLook look;
    look.cellBorder = 2;
    look.cellBorderColor = QColor(0, 0, 255);
    look.padding = 3;
    look.headerRows = 1;
    look.width = QTextLength(QTextLength::FixedLength, 400);
    c.movePosition(QTextCursor::End);
    QTextTable* t = InsertTable(c, 4, 3, look);
    SetTableHint(t, "1_colour%1%1Which colour?");
    // The arguments are row, column, number of rows and number of columns: first the whole top
    // row, then rows 1 and 2 of column 0. Merging comes before filling, while the cells are empty,
    // because Qt joins the contents of merged cells. Afterwards (2, 0) is the same cell as (1, 0),
    // so row 2 is only addressed in columns 1 and 2.
    t->mergeCells(0, 0, 1, 3);
    t->mergeCells(1, 0, 2, 1);
    SetCellText(t, 0, 0, "Pick one", 1, 1);
    SetCellText(t, 1, 0, "red");
    SetCellText(t, 1, 1, "green");
    SetCellText(t, 1, 2, "blue");
    SetCellProperty(t, 1, 0, "rvcelloptions", QString("rvcRadio"));
    SetCellProperty(t, 1, 1, "rvcelloptions", QString("rvcRadio"));
    // "green" is both checked and selected while "red" has the same option and neither mark, so a
    // mark that slips to the neighbouring cell shows up.
    SetCellProperty(t, 1, 1, "rvchecked", true);
    SetCellProperty(t, 1, 1, "rvselected", true);
    SetCellProperty(t, 1, 2, "rvcelloptions", QString("rvcCheck"));
    SetCellProperty(t, 1, 2, "RVcontrolled", true);
    // This cell has a hint and an alignment but no text, so attributes of an empty cell are
    // covered as well.
    SetCellHint(t, 2, 1, "q1");
    SetCellVAlign(t, 2, 1, Qt::AlignVCenter);
    SetCellColor(t, 2, 2, QColor(0xF1, 0xEE, 0xAD));
    SetCellPadding(t, 2, 2, 6);
    SetCellProperty(t, 3, 0, "rvcelloptions", QString("rvcCDefault"));  // the default: not stored
    SetCellSides(t, 3, 0, SideLeft | SideBottom);
    SetCellProperty(t, 3, 1, "rvcelloptions", QString("rvcmulti"));
    SetCellText(t, 3, 2, "plain");
    // A table inside a cell.
    QTextCursor inner = t->cellAt(2, 2).firstCursorPosition();
    // Goes into the cell that has just got its own colour and padding. Only the second of the two
    // nested cells is filled; the first stays empty.
    QTextTable* nested = InsertTable(inner, 1, 2);
    SetCellText(nested, 0, 1, "nested");
    // A fresh cursor, so that the text does not depend on where the table calls left c. Qt keeps a
    // block behind a table, so the end of the document lies outside it.
    QTextCursor end(doc.get());
    end.movePosition(QTextCursor::End);
    end.insertText("the end");
    // Comes last, because every edit above marks the document as modified. A test can then take a
    // modified flag as the effect of its own edits.
    doc->setModified(false);
    return doc;
}

}  // namespace richtext_test
