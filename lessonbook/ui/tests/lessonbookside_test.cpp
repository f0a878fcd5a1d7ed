// The shared windows as the authoring program and the reader have them: answer-cell colours and
// commands, web-page inputs, the message boxes, the table-properties dialog with and without the
// page of the table's tag, and the edit control documents may hold.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>

#include "common/dialogs/messagebox.h"
#include "common/frame/answercells.h"
#include "common/frame/frmrvitemprop.h"
#include "common/frame/tests/answertable_fixture.h"
#include "lessonbook/ui/lessonbookside.h"
#include "platform/richtext/html.h"
#include "platform/richtext/native.h"
#include "platform/stream/stream.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace common;

// Every test starts one program's side and puts the statistics program's table back after.
class LessonbookSide : public ::testing::Test {
protected:
    // Replaces the document too, so a table got from an earlier start in the same test is gone
    // with it: ask Table for a new one after each call.
    void Start(const tassignmentprogram& p)
    {
        lessonbook::StartLessonbookSide(p);
        doc = std::make_unique<richtext::Document>();
        doc->setTextWidth(600);
    }
    // Just the table goes back. Control classes registered by a start stay registered for the
    // process, so a test that depends on their absence clears them itself.
    void TearDown() override { SetAssignmentProgram({}); }
    QTextTable* Table(int rows, int cols) { return answertables::OptionTable(*doc, rows, cols); }
    // The colour at the right end of a cell, painted as a reader sees it.
    QColor Shown(QTextTable* t, int r, int c) { return answertables::ShownColour(*doc, t, r, c); }
    std::unique_ptr<richtext::Document> doc;
};

// Three answer states are compared per program. The reader sets rightradiogreen to false, so its
// unchosen right answer stays white, while the two chosen states look the same in both programs.
TEST_F(LessonbookSide, AnUnchosenRightRadioAnswerIsGreenOnlyInTheAuthoringProgram)
{
    struct tcase {
        tassignmentprogram program;
        QColor unchosenright, chosenright, chosenwrong;
    } cases[] = {
        {lessonbook::FolioforgeProgram(), QColor(0, 255, 0), QColor(0, 255, 0), QColor(255, 0, 0)},
        {lessonbook::FoliantoProgram(), QColor(Qt::white), QColor(0, 255, 0), QColor(255, 0, 0)},
    };
    for (const tcase& c : cases) {
        Start(c.program);
        QTextTable* t = Table(2, 2);
        // Column 1 keeps its default kind, which gives the plain white cell checked at the end.
        for (int r = 0; r < 2; ++r)
            SetCellKind(t, r, 0, rvcRadio);
        // Checked holds the right answer and selected the pupil's choice; the two flags are set
        // apart, so a cell can have either, both or neither.
        SetCellChecked(t, 0, 0, true);  // the right answer, not chosen
        SetCellSelected(t, 1, 0, true);  // a wrong choice
        QTextTable* u = Table(1, 1);
        SetCellKind(u, 0, 0, rvcRadio);
        SetCellChecked(u, 0, 0, true);
        SetCellSelected(u, 0, 0, true);
        // The mark is set table by table, so both tables need it before their colours are
        // compared.
        MarkAnswerCellsControlled(t);
        MarkAnswerCellsControlled(u);
        EXPECT_EQ(Shown(t, 0, 0), c.unchosenright);
        EXPECT_EQ(Shown(t, 1, 0), c.chosenwrong);
        EXPECT_EQ(Shown(u, 0, 0), c.chosenright);
        EXPECT_EQ(Shown(t, 0, 1), QColor(Qt::white));  // a plain cell
    }
}

TEST_F(LessonbookSide, RankedCellsAreTheReadersOnly)
{
    // Both programs run in one process, the authoring one first, so the second pass also shows
    // that a start replaces the settings of the one before.
    for (bool reader : {false, true}) {
        Start(reader ? lessonbook::FoliantoProgram() : lessonbook::FolioforgeProgram());
        QTextTable* t = Table(1, 2);
        SetCellKind(t, 0, 0, rvcmulti);
        // The ranked kind does not hold in the authoring program: the cell reads back as
        // rvcCDefault, and so has no indent for a mark and does not take the click.
        EXPECT_EQ(CellKind(t->cellAt(0, 0)), reader ? rvcmulti : rvcCDefault);
        EXPECT_EQ(AnswerCellIndent(richtext::CellExtras(t->cellAt(0, 0))), reader ? AnswerMarkMargin : 0);
        // A press anywhere in a ranked cell chooses it in the reader; elsewhere it is plain.
        EXPECT_EQ(AnswerCellClick(t, 0, 0, 100, false), reader);
        // The click's result and the cell's state are checked apart: a click reported as handled
        // must also have selected the cell.
        EXPECT_EQ(CellSelected(t->cellAt(0, 0)), reader);
    }
}

TEST_F(LessonbookSide, WebPagesCarryTheAnswerInputsOfTheAuthoringProgramOnly)
{
    for (bool reader : {false, true}) {
        Start(reader ? lessonbook::FoliantoProgram() : lessonbook::FolioforgeProgram());
        QTextTable* t = Table(1, 3);
        SetCellKind(t, 0, 0, rvcRadio);
        SetCellKind(t, 0, 1, rvcCheck);
        // The cell's hint becomes the name of its input in the page.
        richtext::SetCellHint(t, 0, 0, "q1");
        richtext::SetCellHint(t, 0, 1, "q2");
        const QString html = QString::fromStdString(richtext::ToHtml(*doc, {}, nullptr));
        // The id attribute is written without a value, so the expected text ends in id=> and a
        // change in how attributes are written breaks the match.
        EXPECT_EQ(html.contains("<input type=\"radio\" name=\"q1\" id=>"), !reader) << html.toStdString();
        EXPECT_EQ(html.contains("<input type=\"checkbox\" name=\"q2\" id=>"), !reader);
    }
}

TEST_F(LessonbookSide, TheAuthoringEditorsPopupOffersTheFourCommands)
{
    for (bool reader : {false, true}) {
        Start(reader ? lessonbook::FoliantoProgram() : lessonbook::FolioforgeProgram());
        richtext::ui::Editor editor;
        QTextTable* t = editor.InsertTable(2, 2);
        // The answer-cell commands depend on where the cursor stands, so it has to be in a cell
        // before the popup is made.
        editor.setTextCursor(t->cellAt(0, 0).firstCursorPosition());
        std::unique_ptr<QMenu> menu(editor.MakePopup());
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        // The texts are compared whole, so a shortcut mark or a changed capital in a caption would
        // count as a missing command.
        for (const char* c : {"Multiple Choice vraag", "Ja nee vraag", "Normale cel", "Name label"})
            EXPECT_EQ(texts.contains(c), !reader) << c;
        // Outside a table the menu stays the layer's own.
        editor.moveCursor(QTextCursor::End);
        // The end of the document is the empty paragraph that follows the table. In the authoring
        // program the popup there is 16 actions shorter than in a cell, separators counted; in the
        // reader the two are equally long. Adding an answer-cell command changes that 16.
        std::unique_ptr<QMenu> plain(editor.MakePopup());
        EXPECT_EQ(plain->actions().size(), reader ? menu->actions().size() : menu->actions().size() - 16);
    }
}

TEST_F(LessonbookSide, SelectCellAsksTheCellsNameInTheAuthoringProgram)
{
    Start(lessonbook::FolioforgeProgram());
    richtext::ui::Editor editor;
    QTextTable* t = editor.InsertTable(1, 2);
    editor.setTextCursor(t->cellAt(0, 1).firstCursorPosition());
    tanswercellactions* a = tanswercellactions::Of(&editor);
    trecordingsink sink;
    // One typed answer is queued. The first prompt takes it; the second, from TableNameLabel,
    // finds none left, which counts as Cancel.
    sink.typed = {"q7"};
    a->TableSelectCell->trigger();
    ASSERT_EQ(sink.prompts, std::vector<std::string>{"Naam"});
    EXPECT_EQ(richtext::CellHint(t->cellAt(0, 1)), "q7");
    // Cancel keeps the name.
    a->TableNameLabel->trigger();
    EXPECT_EQ(richtext::CellHint(t->cellAt(0, 1)), "q7");
    // The reader's command only selects.
    Start(lessonbook::FoliantoProgram());
    // A second set of actions on the same editor, made after the reader's start. The start
    // replaced the fixture's document, but this table belongs to the editor's own document and is
    // still valid.
    tanswercellactions reader(&editor);
    editor.setTextCursor(t->cellAt(0, 0).firstCursorPosition());
    reader.TableSelectCell->trigger();
    // The two prompts are those of the authoring program; a third would mean that the reader had
    // asked for a name.
    EXPECT_EQ(sink.prompts.size(), 2u);
}

TEST_F(LessonbookSide, MessageBoxesInEnglishAndDutch)
{
    Start(lessonbook::FoliantoProgram());
    std::string title, yes, no;
    // Set before the box is shown, because the call that shows it returns after the box closes.
    // The captions are read while it is open, and the click at the end closes it.
    testsupport::OnNextModal([&](QWidget* w) {
        title = w->windowTitle().toStdString();
        // Buttons are found by object name, which stays English in both programs; the text on them
        // follows the table.
        yes = w->findChild<QPushButton*>("Yes")->text().toStdString();
        no = w->findChild<QPushButton*>("No")->text().toStdString();
        w->findChild<QPushButton*>("Yes")->click();
    });
    EXPECT_EQ(ShowMessageBoxDialog("Doorgaan?", MessageCaption(mtWarning, ""), mtWarning, mbYesNo), mrYes);
    EXPECT_EQ(title, "Waarschuwing");
    EXPECT_EQ(yes, "Ja");
    EXPECT_EQ(no, "Nee");
    auto input = CreateInputBox("Naam item", "Naam", "");
    EXPECT_EQ(input->findChild<QPushButton*>("Cancel")->text(), "Annuleer");

    Start(lessonbook::FolioforgeProgram());
    EXPECT_EQ(MessageCaption(mtError, ""), "Error");
    // A caption that is given wins over the kind's own: mtError with an empty caption gives
    // "Error", with "Mine" it gives "Mine".
    EXPECT_EQ(MessageCaption(mtError, "Mine"), "Mine");
    // Made without being shown, so its buttons can be read with no handler waiting to close it.
    auto box = CreateMessageBox("x", "", mtConfirmation, mbYesNoCancel, 0, -1, -1, 1);
    EXPECT_EQ(box->findChild<QPushButton*>("Yes")->text(), "&Yes");
    EXPECT_EQ(CreateInputBox("Name item", "Naam", "")->findChild<QPushButton*>("Cancel")->text(), "Cancel");
}

TEST_F(LessonbookSide, TheReadersNamePageEditsTheTablesTag)
{
    Start(lessonbook::FoliantoProgram());
    // A tag is a flag (1 required, 2 not), an underscore, the name, %1%1 and the explanation.
    // "1_age%1%1Your age" gives a required question "age" explained as "Your age". A tag without a
    // flag, such as "x", is all name and not required, and a missing separator means no
    // explanation. A name of 300 letters is cut to 255.
    struct tcase {
        QString tag;
        QString name, explanation;
        bool required;
        QString after;  // the tag OK writes back unchanged
    } cases[] = {
        {"", "", "", false, "2_%1%1"},
        {"1_age%1%1Your age", "age", "Your age", true, "1_age%1%1Your age"},
        {"x", "x", "", false, "2_x%1%1"},
        {"2_age", "age", "", false, "2_age%1%1"},
        {"2_" + QString(300, 'n'), QString(255, 'n'), "", false, "2_" + QString(255, 'n') + "%1%1"},
    };
    for (const tcase& c : cases) {
        QTextTable* t = Table(1, 1);
        richtext::SetTableHint(t, c.tag);
        // The dialog fills its fields from the tag as it is made, so the tag is set first.
        TfrmRVItemProp d(t);
        EXPECT_EQ(d.ShownPages(), (QStringList{"Tabel", "Rijen", "Cellen", "Naam"}));
        EXPECT_EQ(d.Edit2->text(), c.name) << c.tag.toStdString();
        EXPECT_EQ(d.Edit1->text(), c.explanation);
        EXPECT_EQ(d.CheckBox1->isChecked(), c.required);
        // Nothing is edited before OK, yet the tag is written back in full form: "x" becomes
        // "2_x%1%1" and an empty tag "2_%1%1".
        d.btnOk->click();
        EXPECT_EQ(richtext::TableHint(t), c.after);
    }
    TfrmRVItemProp d(Table(1, 1));
    EXPECT_EQ(d.windowTitle(), "Eigenschappen");
    EXPECT_EQ(d.btnCancel->text(), "Annuleer");
    EXPECT_EQ(d.GroupBox2->title(), "Naam in tabulon");
    EXPECT_EQ(d.Label3->text(), "Naam");
    EXPECT_EQ(d.Label12->text(), "Toelichting ( in Tabulon)");
    EXPECT_EQ(d.CheckBox1->text(), "Maak dit een vereiste vraag");
    EXPECT_EQ(d.findChild<QLabel*>("lblCellPadding")->text(), "Cel vulling:");
    EXPECT_EQ(d.btnTop->toolTip(), "Bovenkant (Ctrl+T)");
    EXPECT_EQ(d.cmbCellColor->text(), "Auto");
}

// Without the page OK has to leave the tag alone, so a table edited here keeps the name,
// explanation and required flag that the reader's page shows.
TEST_F(LessonbookSide, TheAuthoringProgramsPropertiesDialogHasNoNamePage)
{
    Start(lessonbook::FolioforgeProgram());
    QTextTable* t = Table(1, 1);
    richtext::SetTableHint(t, "1_age%1%1Your age");
    TfrmRVItemProp d(t);
    EXPECT_EQ(d.ShownPages(), (QStringList{"Table", "Rows", "Cells"}));
    d.btnOk->click();
    EXPECT_EQ(richtext::TableHint(t), "1_age%1%1Your age");
}

TEST_F(LessonbookSide, DocumentsMayHoldEditControlsAndNoOtherClass)
{
    // Classes registered by earlier tests in the same process would otherwise still be known here.
    richtext::UnregisterAllControlClasses();
    Start(lessonbook::FolioforgeProgram());
    // Registers the class itself, so that a document with either control can be made, and returns
    // the bytes, which outlive the document.
    auto withControl = [](const char* cls, richtext::ControlKind kind) {
        richtext::RegisterControlClass(cls, kind);
        richtext::Document d;
        QTextCursor c(&d);
        richtext::ControlData data;
        data.className = cls;
        data.kind = kind;
        data.text = "answer";
        richtext::InsertControl(c, data);
        return richtext::WriteNative(d);
    };
    const std::vector<uint8_t> edit = withControl("TEdit", richtext::ControlKind::Edit);
    const std::vector<uint8_t> other = withControl("TMyComboBox", richtext::ControlKind::ComboBox);
    // Clears what the helper registered. Without this TMyComboBox would still be known and reading
    // it would not throw; from here on just the start under test registers a class.
    richtext::UnregisterAllControlClasses();
    for (bool reader : {false, true}) {
        Start(reader ? lessonbook::FoliantoProgram() : lessonbook::FolioforgeProgram());
        EXPECT_NO_THROW(richtext::ReadNative(edit));
        // An unknown class fails the whole read instead of being skipped.
        EXPECT_THROW(richtext::ReadNative(other), stream::read_error);
    }
}

}  // namespace
