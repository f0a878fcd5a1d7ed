// The table-properties dialog's question page and the answer-cell table actions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>

#include "common/messages/messages.h"
#include "common/frame/frmrvitemprop.h"
#include "platform/richtext/tests/picturefiles.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace common;

namespace {

using testsupport::OnNextModal;

// A hint is two flag characters, the name, the separator %1%1 and the explanation. Only "1_" makes
// the item required; "2_" and a flag of any other letters do not. The first separator ends the
// name, and a later one belongs to the explanation.
TEST(TableHint, SplitAndJoin)
{
    struct Case {
        const char* hint;
        const char* name;
        const char* explanation;
        bool required;
    } cases[] = {
        {"", "", "", false},
        {"1_age%1%1how old are you", "age", "how old are you", true},
        {"2_age%1%1", "age", "", false},
        {"xyname", "name", "", false},        // no separator: the first two are the flag
        {"1_", "", "", true},
        {"a", "a", "", false},                // one character: shown whole
        {"a%1%1lost", "a", "", false},        // too short before the separator
        {"2_x%1%1y%1%1z", "x", "y%1%1z", false},
    };
    for (const Case& k : cases) {
        common::ttablename n = common::SplitTableHint(k.hint);
        // The hint is printed with each failure, since the loop would not otherwise tell which row
        // of the table broke.
        EXPECT_EQ(n.name, k.name) << k.hint;
        EXPECT_EQ(n.explanation, k.explanation) << k.hint;
        EXPECT_EQ(n.required, k.required) << k.hint;
    }
    // 300 letters after the flag come back as 255: a longer name is cut, not refused.
    EXPECT_EQ(common::SplitTableHint("2_" + QString(300, 'n')).name.size(), 255);
    // The separator is written even when both parts are empty, so a joined hint has the full form
    // and splits back into an empty name and explanation.
    EXPECT_EQ(common::JoinTableHint({"", "", false}), "2_%1%1");
    EXPECT_EQ(common::JoinTableHint({"age", "years", true}), "1_age%1%1years");
}

// An editor with an empty table of 2 rows and 3 columns, the caret in its first cell, and the
// table actions working on that editor. The table pointer belongs to the editor's document, so a
// test that clears the document has to fetch a new one.
class TableActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        common::RegisterAnswerCells();
        editor = std::make_unique<richtext::ui::Editor>();
        table = editor->InsertTable(2, 3);
        PutCaret(0, 0);
        actions = new common::tanswercellactions(editor.get());
    }
    void PutCaret(int r, int c) { editor->setTextCursor(table->cellAt(r, c).firstCursorPosition()); }
    // Selects a block of cells by anchoring at the start of one cell and moving to the end of the
    // other. With both corners in different cells Qt treats this as a selection of whole cells;
    // with the same cell twice it would only select that cell's text.
    void SelectCells(int r0, int c0, int r1, int c1)
    {
        QTextCursor cur = table->cellAt(r0, c0).firstCursorPosition();
        cur.setPosition(table->cellAt(r1, c1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        editor->setTextCursor(cur);
    }
    std::unique_ptr<richtext::ui::Editor> editor;
    QTextTable* table = nullptr;
    common::tanswercellactions* actions = nullptr;
};

// The fields are filled when the dialog is built, so a hint set afterwards needs a new dialog. OK
// joins the fields into one hint again, and Cancel leaves the table's hint as it was.
TEST_F(TableActions, DialogOpensOnTheHintAndOkWritesIt)
{
    common::TfrmRVItemProp empty(table);
    EXPECT_EQ(empty.windowTitle(), "Properties");
    EXPECT_TRUE(empty.Edit2->text().isEmpty());
    EXPECT_TRUE(empty.Edit1->text().isEmpty());
    EXPECT_FALSE(empty.CheckBox1->isChecked());
    // OK writes a hint although no field was touched: a table without one gets the same text
    // JoinTableHint gives for empty parts.
    empty.btnOk->click();
    EXPECT_EQ(richtext::TableHint(table), "2_%1%1");

    richtext::SetTableHint(table, "1_q1%1%1first");
    common::TfrmRVItemProp d(table);
    EXPECT_EQ(d.Edit2->text(), "q1");
    EXPECT_EQ(d.Edit1->text(), "first");
    EXPECT_TRUE(d.CheckBox1->isChecked());
    d.Edit2->setText("income");
    d.Edit1->setText("per month");
    d.CheckBox1->setChecked(false);
    d.btnOk->click();
    EXPECT_EQ(richtext::TableHint(table), "2_income%1%1per month");

    common::TfrmRVItemProp c(table);
    c.Edit2->setText("other");
    c.btnCancel->click();
    EXPECT_EQ(richtext::TableHint(table), "2_income%1%1per month");
}

// The captions are compared letter for letter, capitals, ampersand and the Dutch one included, so
// changing a caption means changing it here too.
TEST_F(TableActions, CaptionsAndStates)
{
    EXPECT_EQ(actions->TableCellRadio->text(), "Multiple Choice question");
    EXPECT_EQ(actions->TableCellCheck->text(), "Yes-no question");
    EXPECT_EQ(actions->TableCellDefault->text(), "Normal celL");
    EXPECT_EQ(actions->TableNoGrids->text(), "Geen randen tabel en geen randen cellen");
    EXPECT_EQ(actions->TableSelectCell->text(), "Select C&ell");
    EXPECT_TRUE(actions->TableCellRadio->isEnabled());
    // Off even with the caret in a cell, while the radio action beside it is on.
    EXPECT_FALSE(actions->TableCellMultimc->isEnabled());
    // The end of the document lies behind the table, as Qt keeps a paragraph after it. Moving the
    // caret there is enough to switch the actions off; nothing has to be triggered or refreshed.
    editor->moveCursor(QTextCursor::End);
    EXPECT_FALSE(actions->TableCellRadio->isEnabled());
    EXPECT_FALSE(actions->TableNoGrids->isEnabled());
}

TEST_F(TableActions, MultipleChoiceCellsKeyTheFirstWhenNoneIsChosen)
{
    // The selection leaves out cell 0, so the test can tell the first selected cell from the first
    // cell of the row: cell 1 gets the key and cell 0 stays an ordinary cell.
    SelectCells(0, 1, 0, 2);
    actions->TableCellRadio->trigger();
    EXPECT_EQ(common::CellKind(table->cellAt(0, 0)), common::rvcCDefault);
    EXPECT_EQ(common::CellKind(table->cellAt(0, 1)), common::rvcRadio);
    EXPECT_EQ(common::CellKind(table->cellAt(0, 2)), common::rvcRadio);
    // The key shows in both states: the cell is marked as selected and as checked.
    EXPECT_TRUE(common::CellSelected(table->cellAt(0, 1)));
    EXPECT_TRUE(common::CellChecked(table->cellAt(0, 1)));
    EXPECT_FALSE(common::CellChecked(table->cellAt(0, 2)));
    // One undo step takes the whole change back.
    editor->undo();
    EXPECT_EQ(common::CellKind(table->cellAt(0, 1)), common::rvcCDefault);
    EXPECT_EQ(common::CellKind(table->cellAt(0, 2)), common::rvcCDefault);
    // The caret's cell when nothing is selected.
    PutCaret(1, 2);
    actions->TableCellCheck->trigger();
    EXPECT_EQ(common::CellKind(table->cellAt(1, 2)), common::rvcCheck);
    actions->TableCellDefault->trigger();
    EXPECT_EQ(common::CellKind(table->cellAt(1, 2)), common::rvcCDefault);
}

// The limit counts the check cells of one table. Going over it changes nothing, gives one message
// and makes SetKind return false.
TEST_F(TableActions, NoMoreThanSixtyCheckBoxes)
{
    // Clearing the document deletes the fixture's table, so the pointer must be replaced before
    // anything uses it again.
    editor->clear();
    table = editor->InsertTable(1, 61);
    // Columns 0 to 59 are exactly sixty cells, which is still allowed; column 60 is the
    // sixty-first and is the one refused below.
    SelectCells(0, 0, 0, 59);
    actions->TableCellCheck->trigger();
    EXPECT_EQ(common::CheckCellCount(table), 60);
    // The sink has to exist before the refused call, so that the message is recorded here.
    common::trecordingsink sink;
    PutCaret(0, 60);
    EXPECT_FALSE(actions->SetKind(common::rvcCheck));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::TooManyCheckCellsMessage);
    EXPECT_EQ(common::CellKind(table->cellAt(0, 60)), common::rvcCDefault);
    // A cell that already is a box may be made one again.
    PutCaret(0, 3);
    // The caret's cell is already among the sixty, so the count would not grow and the limit does
    // not apply.
    EXPECT_TRUE(actions->SetKind(common::rvcCheck));
}

TEST_F(TableActions, NoBordersTwiceRestoresThem)
{
    // The action turns the table's present state round: border 1 becomes 0 with no cell sides, and
    // border 0 becomes 1 with all of them. The cell sides have to change along with the table
    // border, or the cells would still show lines.
    actions->TableNoGrids->trigger();
    EXPECT_EQ(richtext::GetTableLook(table).border, 0);
    for (const QTextTableCell& c : richtext::CellsInReadingOrder(table))
        EXPECT_EQ(richtext::CellSides(c), 0);
    actions->TableNoGrids->trigger();
    EXPECT_EQ(richtext::GetTableLook(table).border, 1);
    for (const QTextTableCell& c : richtext::CellsInReadingOrder(table))
        EXPECT_EQ(richtext::CellSides(c), richtext::AllSides);
}

TEST_F(TableActions, NameItemAsksForTheHint)
{
    richtext::SetTableHint(table, "2_old");
    common::trecordingsink sink;
    // The prompt edits the raw hint: flag and separator are typed along with the name and written
    // as they stand, unlike the dialog, which has a field for each part.
    sink.typed.push_back("1_new%1%1why");
    actions->TableHintTable->trigger();
    EXPECT_EQ(richtext::TableHint(table), "1_new%1%1why");
    ASSERT_EQ(sink.prompts.size(), 1u);
    EXPECT_EQ(sink.prompts[0], "Name in tabulon");
    // The one typed answer was used up by the first prompt, so this one counts as cancelled and
    // the hint stays.
    actions->TableHintTable->trigger();  // nothing typed: Cancel
    EXPECT_EQ(richtext::TableHint(table), "1_new%1%1why");
}

TEST_F(TableActions, SelectCellSelectsTheEditedCell)
{
    // The selection is the text inside the cell, so the selected text is "abc" with no paragraph
    // or cell mark around it.
    richtext::SetCellText(table, 1, 1, "abc");
    PutCaret(1, 1);
    actions->TableSelectCell->trigger();
    EXPECT_EQ(editor->textCursor().selectedText(), "abc");
}

}  // namespace

// ---------------------------------------------------------------- the other pages of the dialog
namespace {

// A picture of 20 by 10 pixels, the left half red and the right half blue. The bottom-left pixel
// is therefore red, which the automatic transparent colour is tested against.
QImage TwoColours()
{
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QPainter p(&img);
    p.fillRect(0, 0, 10, 10, Qt::red);
    return img;
}

// One document with an item of each kind the dialog knows: a picture after some text, a red
// horizontal line of width 2, and a table of 3 by 3. Tests reach the picture by its saved position
// and the line by searching for it.
class ItemProperties : public ::testing::Test {
protected:
    void SetUp() override
    {
        common::RegisterAnswerCells();
        editor = std::make_unique<richtext::ui::Editor>();
        editor->insertPlainText("picture: ");
        editor->InsertImage(TwoColours());
        // A picture takes one character and the caret ends up right behind it, so it starts one
        // position back: after the nine characters of "picture: " that is position 9.
        picture = editor->textCursor().position() - 1;
        editor->InsertHRule(2, Qt::red);
        table = editor->InsertTable(3, 3);
    }
    QTextImageFormat PictureFormat()
    {
        // charFormat gives the format of the character before the cursor, so the cursor has to
        // stand behind the picture, not in front of it.
        QTextCursor c(editor->document());
        c.setPosition(picture + 1);
        return c.charFormat().toImageFormat();
    }
    int LinePosition()
    {
        // The line is a paragraph of its own, known by a property of its block format. The result
        // is the start of that paragraph, or -1 when the document has no line.
        for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next())
            if (b.blockFormat().boolProperty(richtext::prop::HRule))
                return b.position();
        return -1;
    }
    std::unique_ptr<richtext::ui::Editor> editor;
    QTextTable* table = nullptr;
    int picture = -1;
};

TEST_F(ItemProperties, ShowsThePagesThatFitTheItem)
{
    // No cells are passed here, and the Rows and Cells pages are shown all the same.
    EXPECT_EQ(common::TfrmRVItemProp(table).ShownPages(), (QStringList{"Table", "Rows", "Cells", "Name"}));
    common::TfrmRVItemProp pic(editor->document(), picture);
    EXPECT_EQ(pic.Kind(), common::TfrmRVItemProp::ikPicture);
    EXPECT_EQ(pic.ShownPages(), (QStringList{"Image", "Layout"}));
    common::TfrmRVItemProp line(editor->document(), LinePosition());
    EXPECT_EQ(line.Kind(), common::TfrmRVItemProp::ikLine);
    EXPECT_EQ(line.ShownPages(), (QStringList{"Line"}));
    EXPECT_EQ(line.PageControl->currentWidget(), line.tsBreak);
}

TEST_F(ItemProperties, EnglishTexts)
{
    common::TfrmRVItemProp d(table);
    QStringList pages;
    // The tab widget holds all seven pages whatever the item is; those that do not fit are hidden,
    // not removed. So this list is longer than the four that ShownPages gives for a table.
    for (int i = 0; i < d.PageControl->count(); ++i)
        pages << d.PageControl->tabText(i);
    EXPECT_EQ(pages, (QStringList{"Image", "Layout", "Line", "Table", "Rows", "Cells", "Name"}));
    // Every text of the pages, found by what the control shows.
    QStringList shown;
    // The search also finds controls on hidden pages, so one dialog opened on a table is enough to
    // check the texts of the picture and line pages.
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w))
            shown << l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            shown << g->title();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            shown << b->text() << b->toolTip() + "|";
        else if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                shown << c->itemText(i);
    }
    for (const char* text :
         {"OK", "Cancel", "Preview:", "Transparency", "Transparent", "Transparent color:", "Change...",
          "Vertical alignment", "Align:", "bottom to base line of text", "middle to base line of text", "Shift by:",
          "Stretch", "Width:", "Height:", "percents", "pixels", "Horizontal line", "Color:", "Table", "Fill color:",
          "Cell padding:", "Cell spacing:", "Table Border...", "Cell Borders...", "More...", "Printing",
          "Keep table on single page", "Count of heading rows:", "Heading rows are repeated on each page of the table",
          "Top", "Center", "Bottom", "Default", "Settings", "Preferred width:", "Height at least:", "Border",
          "Visible sides:", "Top Side (Ctrl+T)|", "Left Side (Ctrl+L)|", "Bottom Side (Ctrl+B)|",
          "Right Side (Ctrl+R)|", "Shadow color:", "Light color", "Auto", "Name in tabulon", "Name",
          "Toelichting ( in Tabulon)", "Make this a rerequired question"})
        EXPECT_TRUE(shown.contains(text)) << text;
    // Every unit box offers both units.
    for (QComboBox* c : {d.cmbShiftType, d.cmbWidthType, d.cmbCellBWType})
        EXPECT_EQ(c->count(), 2);
}

TEST_F(ItemProperties, PicturePagesWriteOnOkAndNothingOnCancel)
{
    const QTextImageFormat before = PictureFormat();
    {
        common::TfrmRVItemProp d(editor->document(), picture);
        // A picture never resized opens with its own size, 20 by 10.
        EXPECT_EQ(d.seImgWidth->value(), 20);
        EXPECT_EQ(d.seImgHeight->value(), 10);
        EXPECT_FALSE(d.imgPreview->pixmap().isNull());
        d.seImgWidth->setValue(60);
        d.cbTransp->setChecked(true);
        d.btnCancel->click();
    }
    // The whole format is compared, so a cancelled dialog may not leave even a changed property
    // behind.
    EXPECT_EQ(PictureFormat(), before);

    common::TfrmRVItemProp d(editor->document(), picture);
    d.seImgWidth->setValue(60);
    d.seImgHeight->setValue(30);
    // Index 1 aligns to the middle of the text, and index 1 of the shift units below means pixels;
    // both are read back after OK.
    d.cmbAlignTo->setCurrentIndex(1);
    d.seShift->setValue(4);
    d.cmbShiftType->setCurrentIndex(1);
    d.cbTransp->setChecked(true);  // "Auto": the colour of the bottom-left pixel
    EXPECT_EQ(d.cmbTrColor->text(), "Auto");
    d.btnOk->click();
    richtext::PictureLook l = richtext::GetPictureLook(PictureFormat());
    EXPECT_EQ(l.width, 60);
    EXPECT_EQ(l.height, 30);
    EXPECT_TRUE(l.middle);
    EXPECT_EQ(l.shift, 4);
    EXPECT_TRUE(l.shiftInPixels);
    EXPECT_EQ(l.transparent, QColor(Qt::red));
    // Opened again it shows what it wrote, and a chosen colour is kept as chosen.
    common::TfrmRVItemProp again(editor->document(), picture);
    EXPECT_EQ(again.cmbAlignTo->currentIndex(), 1);
    EXPECT_TRUE(again.cbTransp->isChecked());
    again.cmbTrColor->SetColor(Qt::blue);
    again.btnOk->click();
    EXPECT_EQ(richtext::GetPictureLook(PictureFormat()).transparent, QColor(Qt::blue));
    // One OK is one undo step.
    editor->undo();
    // Only the second OK is undone: blue goes, and the red which the first OK worked out from the
    // picture is back.
    EXPECT_EQ(richtext::GetPictureLook(PictureFormat()).transparent, QColor(Qt::red));
}

TEST_F(ItemProperties, LinePage)
{
    common::TfrmRVItemProp d(editor->document(), LinePosition());
    EXPECT_EQ(d.seBreakWidth->value(), 2);
    EXPECT_EQ(d.cmbBreakColor->Color(), QColor(Qt::red));
    d.seBreakWidth->setValue(5);
    // An invalid colour means that the line has none of its own. OK then removes the property
    // instead of storing an empty colour.
    d.cmbBreakColor->SetColor(QColor());
    d.btnOk->click();
    QTextBlockFormat f = editor->document()->findBlock(LinePosition()).blockFormat();
    EXPECT_EQ(f.intProperty(richtext::prop::HRuleWidth), 5);
    EXPECT_FALSE(f.hasProperty(richtext::prop::HRuleColor));
}

TEST_F(ItemProperties, RowsAndCellsTakeOnlyWhatWasChanged)
{
    using namespace richtext;
    SetCellColor(table, 0, 0, Qt::red);
    SetCellColor(table, 0, 1, Qt::green);
    {
        // With several cells chosen the fields show the first one's values, but OK writes only the
        // fields that were changed. That is why the red shown here does not spread to the green
        // cell.
        common::TfrmRVItemProp d(table, {{0, 0}, {0, 1}});
        EXPECT_EQ(d.cmbCellColor->Color(), QColor(Qt::red));  // the first cell's
        d.cmbCellVAlign->setCurrentIndex(3);  // Bottom
        d.btnTop->setChecked(false);
        // Widths are kept per column in the table's format, so 30 percent for cells (0,0) and
        // (0,1) sets the constraints of columns 0 and 1, and column 2 stays variable.
        d.seCellBestWidth->setValue(30);
        d.cmbCellBWType->setCurrentIndex(0);  // percents
        d.btnOk->click();
    }
    for (int c : {0, 1}) {
        EXPECT_EQ(CellVAlign(table->cellAt(0, c)), Qt::AlignBottom);
        EXPECT_EQ(CellSides(table->cellAt(0, c)), AllSides & ~SideTop);
    }
    EXPECT_EQ(CellColor(table->cellAt(0, 0)), QColor(Qt::red));
    EXPECT_EQ(CellColor(table->cellAt(0, 1)), QColor(Qt::green));
    EXPECT_EQ(CellVAlign(table->cellAt(0, 2)), Qt::Alignment());
    QVector<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    EXPECT_EQ(widths[0], QTextLength(QTextLength::PercentageLength, 30));
    EXPECT_EQ(widths[1], QTextLength(QTextLength::PercentageLength, 30));
    EXPECT_EQ(widths[2].type(), QTextLength::VariableLength);
    {
        // A second dialog on the same cells changes colours only; the bottom alignment written by
        // the first has to survive it.
        common::TfrmRVItemProp d(table, {{0, 0}, {0, 1}});
        d.cmbCellColor->SetColor(Qt::blue);
        d.cmbCellBorderColor->SetColor(Qt::darkGray);
        d.cmbCellBorderLightColor->SetColor(Qt::white);
        d.btnOk->click();
    }
    for (int c : {0, 1}) {
        EXPECT_EQ(CellColor(table->cellAt(0, c)), QColor(Qt::blue));
        EXPECT_EQ(CellShadowColor(table->cellAt(0, c)), QColor(Qt::darkGray));
        EXPECT_EQ(CellLightColor(table->cellAt(0, c)), QColor(Qt::white));
        EXPECT_EQ(CellVAlign(table->cellAt(0, c)), Qt::AlignBottom);
    }
    // Rows: every cell of the row, other rows untouched.
    {
        // One chosen cell stands for its row: what the Rows page sets reaches all three cells of
        // row 1, and row 2 keeps a minimum height of 0.
        common::TfrmRVItemProp d(table, {{1, 1}});
        d.cmbRowVAlign->setCurrentIndex(1);  // Center
        d.seRowHeight->setValue(50);
        d.btnOk->click();
    }
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(CellVAlign(table->cellAt(1, c)), Qt::AlignVCenter);
        EXPECT_NEAR(CellMinHeight(table->cellAt(1, c)), 50, 0.01);
        EXPECT_EQ(CellMinHeight(table->cellAt(2, c)), 0);
    }
    // The whole change of one OK goes with one undo.
    editor->undo();
    EXPECT_EQ(CellVAlign(table->cellAt(1, 0)), Qt::Alignment());
    EXPECT_EQ(CellMinHeight(table->cellAt(1, 0)), 0);
    // The blue came from an earlier OK, so the undo that takes back the row's alignment and height
    // must not touch it.
    EXPECT_EQ(CellColor(table->cellAt(0, 1)), QColor(Qt::blue));
}

TEST_F(ItemProperties, TablePageBordersPrintingAndMore)
{
    common::TfrmRVItemProp d(table);
    // The handler has to be set before the click, because the click opens a modal window and does
    // not return until that window is closed.
    OnNextModal([](QWidget* w) {
        EXPECT_EQ(w->objectName(), "TableBorderDialog");
        w->findChild<QDoubleSpinBox*>("seBorderWidth")->setValue(3);
        w->findChild<QComboBox*>("cmbBorderStyle")->setCurrentIndex(2);  // Raised
        static_cast<QDialog*>(w)->accept();
    });
    d.btnTableBorder->click();
    OnNextModal([](QWidget* w) {
        EXPECT_EQ(w->objectName(), "CellBorderDialog");
        w->findChild<QDoubleSpinBox*>("seBorderWidth")->setValue(7);
        // The 7 typed here is dropped with the window, so the cell border read back after OK is
        // still 1.
        static_cast<QDialog*>(w)->reject();  // Cancel keeps the cell borders
    });
    d.btnCellBorder->click();
    OnNextModal([](QWidget* w) {
        w->findChild<QCheckBox*>("cbHideGridLines")->setChecked(true);
        w->findChild<QComboBox*>("cmbTableAlign")->setCurrentIndex(1);
        static_cast<QDialog*>(w)->accept();
    });
    d.btnMore->click();
    d.cbKeepTogether->setChecked(true);
    d.seTableWidth->setValue(80);
    d.cmbWidthType->setCurrentIndex(0);  // percents
    d.cmbTableColor->SetColor(Qt::yellow);
    // The accepted border window has only handed its 3 to this dialog; the table itself is written
    // by the dialog's OK.
    EXPECT_EQ(richtext::GetTableLook(table).border, 1);  // nothing before OK
    d.btnOk->click();
    richtext::TableLook l = richtext::GetTableLook(table);
    EXPECT_EQ(l.border, 3);
    EXPECT_EQ(l.borderStyle, richtext::BorderStyle::Raised);
    EXPECT_EQ(l.cellBorder, 1);
    EXPECT_TRUE(l.options & richtext::HideGridLines);
    EXPECT_TRUE(l.options & richtext::KeepOnPage);
    EXPECT_EQ(l.alignment, Qt::AlignHCenter);
    EXPECT_EQ(l.width, QTextLength(QTextLength::PercentageLength, 80));
    EXPECT_EQ(l.background, QColor(Qt::yellow));
    // The Name page is written along with the others, so the table has a hint now although nobody
    // typed a name.
    EXPECT_EQ(richtext::TableHint(table), "2_%1%1");
}

TEST_F(ItemProperties, TheCaretChoosesTheItem)
{
    // Nothing fitting at the caret: no dialog.
    editor->moveCursor(QTextCursor::Start);
    EXPECT_FALSE(common::ShowItemProperties(editor.get()));
    QTextCursor c = editor->textCursor();
    // The picture is chosen by selecting its single character, from its position to the one after.
    c.setPosition(picture);
    c.setPosition(picture + 1, QTextCursor::KeepAnchor);
    editor->setTextCursor(c);
    QStringList pages;
    OnNextModal([&pages](QWidget* w) {
        // The pages are copied while the dialog is open, as it is out of reach once the call
        // returns. The cast relies on the next modal window being this dialog.
        pages = static_cast<common::TfrmRVItemProp*>(w)->ShownPages();
        static_cast<QDialog*>(w)->reject();
    });
    // True tells that a dialog was shown, not that it was accepted: the handler cancels it here.
    EXPECT_TRUE(common::ShowItemProperties(editor.get()));
    EXPECT_EQ(pages, (QStringList{"Image", "Layout"}));
    editor->setTextCursor(table->cellAt(2, 2).firstCursorPosition());
    OnNextModal([&pages](QWidget* w) {
        pages = static_cast<common::TfrmRVItemProp*>(w)->ShownPages();
        static_cast<QDialog*>(w)->reject();
    });
    EXPECT_TRUE(common::ShowItemProperties(editor.get()));
    EXPECT_EQ(pages, (QStringList{"Table", "Rows", "Cells", "Name"}));
}

}  // namespace

namespace {
// The first argument of LoadBackPicture chooses the target: true for the chosen cells, false for
// the whole table. The dialog holds only the name of the picture, and OK writes that name into the
// formats.
TEST_F(ItemProperties, PicturesBehindTheTableAndTheCells)
{
    using namespace richtext;
    QTemporaryDir dir;
    const QString good = dir.path() + "/back.png";
    ASSERT_TRUE(TwoColours().save(good));
    const QString bad = dir.path() + "/bad.png";
    {
        // The block closes the file, so its contents are on disk before the dialog tries to read
        // it.
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    SetCellColor(table, 0, 0, Qt::red);
    {
        common::TfrmRVItemProp d(table, {{0, 0}, {0, 1}});
        common::trecordingsink sink;
        // A file that is no picture gives one message and false, and the cells' picture stays
        // empty.
        EXPECT_FALSE(d.LoadBackPicture(true, bad));
        EXPECT_EQ(sink.messages.size(), 1u);
        EXPECT_TRUE(d.CellPicture().isEmpty());
        EXPECT_TRUE(d.LoadBackPicture(true, good));
        EXPECT_TRUE(d.LoadBackPicture(false, good));
        EXPECT_FALSE(d.btnCellPicture->icon().isNull());
        d.btnOk->click();
    }
    const QString pic = CellBackPicture(table->cellAt(0, 0));
    EXPECT_FALSE(pic.isEmpty());
    EXPECT_EQ(CellBackPicture(table->cellAt(0, 1)), pic);
    EXPECT_TRUE(CellBackPicture(table->cellAt(1, 1)).isEmpty());
    // The same picture loaded for the cells and for the table gets the same name, so both refer to
    // one picture in the document.
    EXPECT_EQ(TableBackPicture(table), pic);
    // The background picture does not replace the cell's colour; the red stays beside it.
    EXPECT_EQ(CellColor(table->cellAt(0, 0)), QColor(Qt::red));
    // The editor's file keeps them.
    const QString path = dir.path() + "/q.rvf";
    ASSERT_TRUE(editor->SaveFile(path));
    richtext::ui::Editor other;
    ASSERT_TRUE(other.OpenFile(path));
    QTextTable* u = Tables(*other.Doc()).back();
    EXPECT_EQ(CellBackPicture(u->cellAt(0, 1)), pic);
    // The format holds just a name, so finding it in the cell is not enough: the picture itself
    // must have come back from the file too.
    EXPECT_NE(other.Doc()->FindPicture(pic), nullptr);
    // "No picture" takes the table's away.
    common::TfrmRVItemProp d(table);
    EXPECT_EQ(d.TablePicture(), pic);
    d.LoadBackPicture(false, QString());
    d.btnOk->click();
    EXPECT_TRUE(TableBackPicture(table).isEmpty());
    // Taking away the table's picture leaves the cells' own, although both had the same name.
    EXPECT_EQ(CellBackPicture(table->cellAt(0, 0)), pic);
}
// A phone's photo chosen by the Picture... button behind the cells goes in upright, as the phone
// shows it, as a photo brought into the text does.
TEST_F(ItemProperties, APhonesPhotoBehindTheCellsIsUpright)
{
    QTemporaryDir dir;
    const QString photo = dir.path() + "/IMG_0042.JPG";
    {
        QFile f(photo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(richtext_test::PhonePhoto(6));  // turned a quarter right: its left half, red, on top
    }
    common::TfrmRVItemProp d(table, {{0, 0}});
    // The file choice is prepared first, since the click waits in the file window until a file is
    // chosen.
    testsupport::ChooseFileOnNextModal(photo.toStdString());
    d.btnCellPicture->click();
    auto* doc = qobject_cast<richtext::Document*>(editor->document());
    ASSERT_NE(doc, nullptr);
    // OK has not been pressed, yet the document already has the picture: choosing it stores it
    // there, and only the use of its name in the cells waits for OK.
    const richtext::Picture* p = doc->FindPicture(d.CellPicture());
    ASSERT_NE(p, nullptr);
    // The stored picture is higher than wide, so the turn is in the pixels themselves and drawing
    // it needs no knowledge of the photo's orientation.
    ASSERT_EQ(p->image.size(), QSize(16, 32));
    // One pixel from the upper half and one from the lower: row 4 of 32 must be red and row 28
    // blue. The limits are wide because JPEG does not keep colours exactly.
    EXPECT_EQ(qRed(p->image.pixel(8, 4)) > 200 && qBlue(p->image.pixel(8, 4)) < 60, true) << std::hex << p->image.pixel(8, 4);
    EXPECT_EQ(qBlue(p->image.pixel(8, 28)) > 200 && qRed(p->image.pixel(8, 28)) < 60, true) << std::hex << p->image.pixel(8, 28);
}
}  // namespace
