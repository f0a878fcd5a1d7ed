// The rich-text editor window: captions, output tables, the output strip and "Exit".
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QClipboard>
#include <QColorDialog>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTextBlock>
#include <QTextTable>
#include <QTextLayout>
#include <QPushButton>
#include <QProcess>
#include <QApplication>
#include <QTemporaryDir>

#include "platform/print/pdfchoice.h"
#include "platform/print/print.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "common/messages/messages.h"
#include "stats/output/printselform.h"
#include "stats/output/richviewform.h"
#include "stats/output/tabel.h"
#include "stats/output/tests/pdftools.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;
using richtext::AllSides;
using richtext::SideBottom;
using richtext::SideLeft;
using richtext::SideRight;
using richtext::SideTop;

namespace {

using testsupport::OnNextModal;

// Gives each test its own window, since GoogleTest builds a new fixture object per test. The
// window is created but not shown; tests that depend on visibility, layout or focus call show()
// themselves.
class RichView : public ::testing::Test {
protected:
    void SetUp() override { form = std::make_unique<Trichviewform>(); }
    QTextTable* TableAt(size_t i) { return richtext::Tables(*form->editor->Doc()).at(i); }
    int Sides(QTextTable* t, int r, int c) { return richtext::CellSides(t->cellAt(r, c)); }
    std::unique_ptr<Trichviewform> form;
};

TEST_F(RichView, OpensWithItsMenusAndCaptions)
{
    form->show();
    EXPECT_EQ(form->windowTitle(), "RichView editor");
    QStringList titles;
    for (QAction* a : form->MainMenu->actions())
        titles << a->text();
    // Comparing whole lists checks the order and the number of the menus along with their
    // captions.
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Font", "Paragraph", "Format", "Insert", "Table", "Exit"}));
    auto* acts = form->editor->Actions();
    EXPECT_EQ(acts->Get("PasteSpecial")->text(), "Paste Special...");
    EXPECT_EQ(acts->Get("BackColor")->text(), "Text Background Color...");
    EXPECT_EQ(acts->Get("TableProperties")->text(), "Table Properties...");
    EXPECT_EQ(acts->Get("BorderBottom")->toolTip(), "Top Border");
    EXPECT_EQ(acts->Get("DecreaseIndent")->statusTip(), "Dereases left indent of the selected paragraphs");
    EXPECT_EQ(form->CheckBox1->text(), "Selection");
    EXPECT_EQ(form->BitBtn1->text(), " Output to printer");
    EXPECT_EQ(form->BitBtn2->text(), " Output to file");
    EXPECT_EQ(form->BitBtn3->text(), " Output to clipboard");
    EXPECT_EQ(form->BitBtn4->text(), "Word");
    EXPECT_EQ(form->Button1->text(), "Language");
    EXPECT_EQ(form->answeractions->TableCellRadio->text(), "Multiple Choice question");
    // The plain and the extended font command, both in the Font menu.
    EXPECT_EQ(acts->Get("Font")->text(), "Font... (Standard)");
    EXPECT_EQ(acts->Get("FontEx")->text(), "Font... (Advanced)");
    QMenu* font = form->findChild<QMenu*>("mnuFont");
    // An assertion, not an expectation, because the next lines dereference the menu.
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->actions().contains(acts->Get("Font")));
    EXPECT_TRUE(font->actions().contains(acts->Get("FontEx")));
    // Choosing the language again puts the same captions back, the suffixes once.
    OnNextModal([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    // The click does not return until the language dialog is closed, so the handler that accepts
    // it has to be registered beforehand. Captions that were built by appending to the current
    // text would now carry their suffix twice.
    form->Button1->click();
    EXPECT_EQ(acts->Get("Font")->text(), "Font... (Standard)");
    EXPECT_EQ(acts->Get("FontEx")->text(), "Font... (Advanced)");
}

// Watches a button from inside a modal dialog: trigger() blocks while the picker is open, so the
// button's state in that time can be seen only from a timer that fires in the picker's event loop.
TEST_F(RichView, ColourButtonsStayDownWhileTheirPickerIsOpen)
{
    form->show();
    form->zendlijst({"coloured"});
    form->editor->selectAll();
    QAction* a = form->editor->Actions()->Get("TextColor");
    auto* button = qobject_cast<QToolButton*>(form->ToolBar2->widgetForAction(a));
    ASSERT_NE(button, nullptr);
    // Records that the picker was reached, not the state of the button; the probe uses it to tell
    // the time before the picker was handled from the time after.
    bool down = false;
    OnNextModal([&down](QWidget* w) {
        auto* picker = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(picker, nullptr);
        down = true;
        picker->setCurrentColor(QColor(0, 128, 0));
        picker->accept();
    });
    QTimer probe;
    bool sawDown = false;
    // Counts only a pressed button seen before the handler has run. The result is latched, because
    // the button is up again by the time trigger() returns.
    QObject::connect(&probe, &QTimer::timeout, [&] { sawDown = sawDown || (button->isDown() && !down); });
    probe.start(1);
    a->trigger();
    EXPECT_TRUE(down);
    EXPECT_TRUE(sawDown);
    EXPECT_FALSE(button->isDown());
    QTextCursor c(form->editor->document());
    // charFormat() reports the character before the cursor, so position 3 reads a letter within
    // the coloured text and not a format at its edge.
    c.setPosition(3);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 128, 0));
    // The document background has no button; its picker still works.
    OnNextModal([](QWidget* w) {
        auto* picker = qobject_cast<QColorDialog*>(w);
        picker->setCurrentColor(QColor(255, 255, 200));
        picker->accept();
    });
    form->editor->Actions()->Get("BackColor")->trigger();
    EXPECT_EQ(form->editor->Doc()->Background(), QColor(255, 255, 200));
}

// Puts the caret on a picture, a rule and a table in turn and reads which pages the item dialog
// shows for each. The dialog is always rejected, so looking at an item does not change it.
TEST_F(RichView, ObjectPropertiesOpenTheItemDialogOnPicturesLinesAndTables)
{
    auto* acts = form->editor->Actions();
    form->zendplaatje(QImage(8, 8, QImage::Format_RGB32));
    form->editor->moveCursor(QTextCursor::End);
    QStringList pages;
    // Arms a handler for one dialog only, so it has to be called again before every trigger.
    // Without it the dialog would stay open and block the test.
    auto take = [&pages] {
        OnNextModal([&pages](QWidget* w) {
            pages = static_cast<common::TfrmRVItemProp*>(w)->ShownPages();
            static_cast<QDialog*>(w)->reject();
        });
    };
    take();
    acts->Get("ObjectProperties")->trigger();  // the caret stands after the picture
    EXPECT_EQ(pages, (QStringList{"Image", "Layout"}));
    form->editor->InsertHRule(1);
    // The end of the document lies past the new rule, so the caret steps back one block. The
    // assertion below makes sure it really stands on the rule before the dialog is judged.
    form->editor->moveCursor(QTextCursor::End);
    form->editor->moveCursor(QTextCursor::PreviousBlock);
    ASSERT_TRUE(form->editor->textCursor().blockFormat().boolProperty(richtext::prop::HRule));
    take();
    acts->Get("ObjectProperties")->trigger();
    EXPECT_EQ(pages, (QStringList{"Line"}));
    QTextTable* t = form->editor->InsertTable(2, 2);
    form->editor->setTextCursor(t->cellAt(1, 1).firstCursorPosition());
    take();
    acts->Get("ObjectProperties")->trigger();
    EXPECT_EQ(pages, (QStringList{"Table", "Rows", "Cells", "Name"}));
    // Both table commands should give the same pages. Clearing the list keeps the second
    // comparison from passing on what the first one left behind.
    pages.clear();
    take();
    form->actTableProperties->trigger();
    EXPECT_EQ(pages, (QStringList{"Table", "Rows", "Cells", "Name"}));
}

// A rule between two cells has to appear on both of them. The rule under row 0 gives SideBottom in
// row 0 and SideTop in row 1 for columns 0 and 1; the one left of column 1 in row 2 gives
// SideRight to cell (2,0) and SideLeft to cell (2,1). The rule at the right edge has no neighbour
// and marks column 2 alone.
TEST_F(RichView, TableRulesShowOnTheCellsThatMeetAtThem)
{
    ttabel t(3, 3);
    t.title = "Counts";
    t.cells[0][0].text = "a";
    t.cells[0][1].text = "right";
    t.cells[0][1].align = 1;
    t.cells[1][2].text = "keyword";
    t.cells[1][2].underline = true;
    t.cells[2][1].text = "mid";
    t.cells[2][1].align = 2;
    t.rules.push_back({2, 0, 0, 2, 0, 0});  // right edge of the last column, rows 0 to 2
    t.rules.push_back({0, 0, 1, 0, 2, 3});  // under row 0, columns 0 and 1
    t.rules.push_back({1, 2, 0, 2, 1, 3});  // left edge of column 1, row 2
    t.rules.push_back({0, 1, 0, 0, 3, 3});  // above row 1, column 0
    form->zendtabel(t);
    QTextTable* tab = TableAt(0);
    ASSERT_EQ(tab->rows(), 3);
    ASSERT_EQ(tab->columns(), 3);
    // The table has no frame of its own; the lines come from the cells' sides, which need a cell
    // border width of 1 to be drawn.
    EXPECT_EQ(richtext::GetTableLook(tab).border, 0);
    EXPECT_EQ(richtext::GetTableLook(tab).cellBorder, 1);
    int want[3][3] = {
        {SideBottom, SideBottom, SideRight},
        {SideTop, SideTop, SideRight},
        {SideRight, SideLeft, SideRight},
    };
    // The bit is there already from the rule under row 0, so the value does not change: two rules
    // on the same edge fall together into one side.
    want[0][0] |= SideBottom;  // rule above row 1 in column 0 also marks row 0's bottom
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Sides(tab, r, c), want[r][c]) << r << "," << c;
    EXPECT_EQ(richtext::CellText(tab->cellAt(0, 1)), "right");
    QTextCursor right = tab->cellAt(0, 1).firstCursorPosition();
    // The numbers of alignment and paragraph style cross over: align 1 arrives as paragraph style
    // 2, and align 2 as paragraph style 1.
    EXPECT_EQ(right.blockFormat().intProperty(richtext::prop::ParaStyle), 2);
    EXPECT_EQ(tab->cellAt(2, 1).firstCursorPosition().blockFormat().intProperty(richtext::prop::ParaStyle), 1);
    QTextCursor kw = tab->cellAt(1, 2).firstCursorPosition();
    // Steps over the first letter, since charFormat() looks at the character before the cursor and
    // at the start of the cell would not read the keyword itself.
    kw.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(kw.charFormat().intProperty(richtext::prop::TextStyle), 3);
    EXPECT_TRUE(form->editor->document()->toPlainText().startsWith("Counts"));
}

// A table longer than the page, printed from the output window, heads every page with the rows
// it names as its heads.
TEST_F(RichView, ALongTableRepeatsItsHeadingRowsOnEveryPrintedPage)
{
    // One heading row and 150 rows of data, enough to fill several pages. "Count" stands in the
    // heading only, as the data are "c1" to "c150" and 1001 to 1150, so finding it on a page
    // proves that the heading was repeated there.
    ttabel t(151, 2);
    t.headrows = 1;
    t.cells[0][0].text = "Class";
    t.cells[0][1].text = "Count";
    for (int r = 1; r <= 150; ++r) {
        t.cells[size_t(r)][0].text = "c" + std::to_string(r);
        t.cells[size_t(r)][1].text = std::to_string(1000 + r);
    }
    form->zendtabel(t);
    EXPECT_EQ(richtext::GetTableLook(TableAt(0)).headerRows, 1);
    // The process id in the name keeps test processes that run at the same time from writing to
    // the same file.
    const QString pdf = QDir::temp().filePath(QString("richview_heads_%1.pdf").arg(::getpid()));
    ASSERT_TRUE(form->editor->ExportPdf(pdf));
    const int pages = PdfPageCount(pdf.toStdString());
    // With three pages or more there is a page that is neither the first nor the last, so the
    // repetition is tested in the middle too.
    EXPECT_GE(pages, 3);
    for (int p = 1; p <= pages; ++p) EXPECT_TRUE(PdfText(pdf.toStdString(), p).contains("Count")) << p;
    QFile::remove(pdf);
}

// Sends two tables and a list one after the other: each must be added behind what is there, so the
// plain table stays at index 0 and the text ends with the list.
TEST_F(RichView, GridAndMergesAndAppending)
{
    ttabel plain(2, 2);
    form->zendtabel(plain);
    ttabel grid(2, 3);
    grid.grid = true;
    grid.cells[0][0].text = "wide";
    // The corners are given column first: {0, 0, 1, 0} joins columns 0 and 1 of row 0, and {1, 1,
    // 2, 1} joins columns 1 and 2 of row 1. Hence the column spans of 2 at (0,0) and (1,1) below.
    grid.merges.push_back({0, 0, 1, 0});
    grid.merges.push_back({1, 1, 2, 1});
    form->zendtabel(grid);
    form->zendlijst({"after"});
    ASSERT_EQ(richtext::Tables(*form->editor->Doc()).size(), 2u);
    QTextTable* a = TableAt(0);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(Sides(a, r, c), 0);
    QTextTable* b = TableAt(1);
    EXPECT_EQ(b->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(b->cellAt(1, 1).columnSpan(), 2);
    EXPECT_EQ(Sides(b, 0, 2), AllSides);
    EXPECT_EQ(richtext::CellText(b->cellAt(0, 0)), "wide");
    EXPECT_TRUE(form->editor->document()->toPlainText().endsWith("after"));
}

TEST_F(RichView, ClipboardAndFileOutput)
{
    form->zendlijst({"first line", "second line"});
    // With "Selection" ticked and no text selected there is nothing to send; the call must report
    // false and leave the clipboard's earlier content in place.
    form->CheckBox1->setChecked(true);
    QGuiApplication::clipboard()->setText("untouched");
    EXPECT_FALSE(form->naarclipboard());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
    form->CheckBox1->setChecked(false);
    form->BitBtn3->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("second line"));

    // "Output to file" asks for the file every time, the last one proposed, and writes a table
    // row as one line of its cells.
    ttabel t(2, 2);
    t.cells[0][0].text = "Group";
    t.cells[0][1].text = "n";
    t.cells[1][0].text = "A";
    t.cells[1][1].text = "12";
    form->zendtabel(t);
    QTemporaryDir dir;
    const QString path = dir.path() + "/out.txt";
    // The first round picks the file and writes it. The second shows that the question comes again
    // although a file name is known by then, and that cancelling adds nothing: "first line" must
    // still occur once.
    for (int round = 0; round < 2; ++round) {
        bool asked = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            asked = true;
            if (round == 0) {
                d->selectFile(path);
                // QFileDialog makes accept() protected, so it is called through QDialog, where it
                // is public; being virtual, it still runs the file dialog's own version.
                static_cast<QDialog*>(d)->accept();
            } else {
                static_cast<QDialog*>(d)->reject();  // nothing more is written
            }
        });
        form->BitBtn2->click();
        EXPECT_TRUE(asked) << round;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains("first line\nsecond line\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Group\tn\nA\t12\n")) << text.toStdString();
    EXPECT_EQ(text.count("first line"), 1);
    EXPECT_EQ(OutputFileName, path.toStdString());
    // This is a global that outlives the window, so it is emptied to keep the path out of the
    // tests that follow.
    OutputFileName.clear();
}

// Edit > Copy is offered only while something is selected; a selected output table goes to the
// clipboard as a spreadsheet takes it, a line per row and a tab between cells, besides its rich
// forms for a word processor.
TEST_F(RichView, CopyOfASelectedTableGivesALinePerRow)
{
    form->show();
    form->editor->clear();
    ttabel t(3, 2);
    const char* texts[3][2] = {{"Group", "Mean"}, {"A", "12,5"}, {"B", "-3"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            t.cells[size_t(r)][size_t(c)].text = texts[r][c];
    form->zendtabel(t);
    QAction* copy = form->editor->Actions()->Get("Copy");
    ASSERT_NE(copy, nullptr);
    QTextCursor at = form->editor->textCursor();
    // Removes any selection left by the output, so that the disabled state of Copy and Cut is
    // tested from a known start.
    at.clearSelection();
    form->editor->setTextCursor(at);
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FALSE(form->editor->Actions()->Get("Cut")->isEnabled());
    QTextTable* table = TableAt(0);
    // Anchored in the first cell and ended in the last, the selection crosses cell borders, and Qt
    // then treats it as a block of whole cells.
    QTextCursor cells = table->cellAt(0, 0).firstCursorPosition();
    cells.setPosition(table->cellAt(2, 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    form->editor->setTextCursor(cells);
    ASSERT_TRUE(copy->isEnabled());
    // Cleared so that the text read afterwards can only come from this copy.
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    // Rows are parted by a newline with none after the last, and "12,5" keeps its decimal comma as
    // text.
    EXPECT_EQ(mime->text(), QStringLiteral("Group\tMean\nA\t12,5\nB\t-3"));
    EXPECT_TRUE(mime->hasHtml());
    // The whole document: the table keeps its rows among the paragraphs around it.
    form->zendlijst({"after"});
    form->editor->selectAll();
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Group\tMean\nA\t12,5\nB\t-3\n\nafter"));
}

// Compares the two ways to leave: with editorforcaller set, Exit must close the window with the
// result Accepted, which tells the caller to take the edit; a window with the flag at its default
// just closes. show() is used instead of exec(), so the test can go on and read the result.
TEST_F(RichView, ExitEndsTheCallersEditWithOk)
{
    form->editorforcaller = true;
    form->show();
    form->mitExit->trigger();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());
    Trichviewform plainwindow;
    plainwindow.show();
    plainwindow.mitExit->trigger();
    EXPECT_FALSE(plainwindow.isVisible());
}

// Each state is set on a different cell: column 0 is controlled, 1 checked, 2 selected, and 3
// stays untouched. A state that was lost, or read back as another one, therefore shows up in the
// column where it happened.
TEST_F(RichView, AnswerCellsSurviveTheEditorsSaveAndOpen)
{
    QTemporaryDir dir;
    QTextTable* t = form->editor->InsertTable(1, 4);
    common::SetCellKind(t, 0, 0, common::rvcRadio);
    common::SetCellKind(t, 0, 1, common::rvcCheck);
    common::SetCellKind(t, 0, 2, common::rvcmulti);
    common::SetCellChecked(t, 0, 1, true);
    common::SetCellSelected(t, 0, 2, true);
    common::SetCellControlled(t, 0, 0, true);
    QString path = dir.path() + "/q.rvf";
    ASSERT_TRUE(form->editor->SaveFile(path));
    Trichviewform other;
    ASSERT_TRUE(other.editor->OpenFile(path));
    QTextTable* u = richtext::Tables(*other.editor->Doc()).at(0);
    EXPECT_EQ(common::CellKind(u->cellAt(0, 0)), common::rvcRadio);
    EXPECT_TRUE(common::CellControlled(u->cellAt(0, 0)));
    EXPECT_TRUE(common::CellChecked(u->cellAt(0, 1)));
    EXPECT_TRUE(common::CellSelected(u->cellAt(0, 2)));
    EXPECT_EQ(common::CellKind(u->cellAt(0, 3)), common::rvcCDefault);
    // The same file in a viewer.
    richtext::ui::Viewer viewer;
    // The viewer gets the file's bytes instead of its path, so this reads the same saved data by a
    // second route. The read is bounded by MaxDocumentFileBytes.
    viewer.LoadNative(stream::ReadWholeFile(path.toStdString(), richtext::MaxDocumentFileBytes));
    QTextTable* v = richtext::Tables(*viewer.Doc()).at(0);
    const common::trvcelloptions kinds[] = {common::rvcRadio, common::rvcCheck, common::rvcmulti, common::rvcCDefault};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(common::CellKind(v->cellAt(0, c)), kinds[c]) << c;
        // The comparison with the column number demands both sides: the state is present in its
        // one column and absent in the other three.
        EXPECT_EQ(common::CellChecked(v->cellAt(0, c)), c == 1) << c;
        EXPECT_EQ(common::CellSelected(v->cellAt(0, c)), c == 2) << c;
        EXPECT_EQ(common::CellControlled(v->cellAt(0, c)), c == 0) << c;
    }
}

}  // namespace
// The document's text width must follow the viewport, whether output arrives before or after the
// window is first shown.
TEST_F(RichView, OutputIsLaidOutAtTheEditorsWidth)
{
    // Shown empty first, then output appended; and output appended before the first showing.
    Trichviewform before;
    before.zendlijst({"a line long enough to be laid out over several words of the report"});
    for (Trichviewform* f : {form.get(), &before}) {
        f->resize(900, 600);
        f->show();
        // Showing and resizing take effect through events. They are delivered here, and again
        // after the output, so that the viewport has its final width when it is compared.
        QApplication::processEvents();
        f->zendlijst({"Report heading"});
        QApplication::processEvents();
        EXPECT_EQ(f->editor->document()->textWidth(), f->editor->viewport()->width());
        // A first paragraph laid out for a narrower width would wrap and give more than one line.
        EXPECT_EQ(f->editor->document()->firstBlock().layout()->lineCount(), 1);
    }
}

TEST_F(RichView, NewAndOpenAskBeforeTheOutputIsDropped)
{
    QTemporaryDir dir;
    // Finds a File menu command by its object name, "act" plus the given name, and gives null when
    // there is none. The cast on the last return is needed because all returns of a lambda must
    // deduce the same type.
    auto fileAction = [&](const char* name) {
        auto* menu = form->findChild<QMenu*>("mnuFile");
        for (QAction* a : menu->actions())
            if (a->objectName() == QString("act") + name)
                return a;
        return static_cast<QAction*>(nullptr);
    };
    // A window that holds no output yet asks nothing.
    {
        common::trecordingsink sink;
        fileAction("New")->trigger();
        EXPECT_TRUE(sink.messages.empty());
    }
    // One row per way the question can end. The rows run on the same window in this order, so each
    // has to leave it without output for the next.
    struct tcase {
        const char* command;
        int answer;
        const char* file;  // where Save writes; empty: untitled
        bool kept;
    };
    const tcase cases[] = {
        {"New", common::mrCancel, "", true},
        {"Open", common::mrCancel, "", true},
        {"New", common::mrNo, "", false},
        {"New", common::mrYes, "out.rvf", false},       // saved, then dropped
        {"New", common::mrYes, "gone/out.rvf", true},   // the save fails: the output stays
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.answer) + " " + c.file);
        form->zendlijst({"Mean 4.25"});
        const QString path = *c.file ? dir.path() + "/" + c.file : QString();
        // An empty name makes the document untitled. "gone" is a directory that is not created, so
        // saving to a file in it fails.
        form->editor->SetFileName(path);
        common::trecordingsink sink;
        sink.answers = {c.answer};
        bool warned = false;
        // Only the failing save is expected to open a warning. A handler armed in the other rows
        // would stay pending and could close a dialog of a later step.
        if (c.answer == common::mrYes && c.kept)
            OnNextModal([&](QWidget* m) {
                warned = true;
                static_cast<QDialog*>(m)->reject();
            });
        fileAction(c.command)->trigger();
        // Asserted, because the next line reads the first message.
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].buttons, common::mbYesNoCancel);
        EXPECT_EQ(form->editor->document()->toPlainText().contains("Mean 4.25"), c.kept);
        if (c.answer == common::mrYes) {
            // The file tells whether the save took place: "out.rvf" must exist once the output is
            // dropped, and "gone/out.rvf" must not when it was kept.
            EXPECT_EQ(QFile::exists(path), !c.kept);
        }
        EXPECT_EQ(warned, c.answer == common::mrYes && c.kept);
        // Output that survived is dropped now by answering No, so the next row starts from an
        // empty window.
        if (c.kept) {
            sink.answers = {common::mrNo};
            fileAction("New")->trigger();
        }
    }
}

// The printing ban holds on every print command of the window: the File menu's, the tool bar's
// and the output button; allowed, the menu's Print writes the output to the chosen PDF file.
TEST_F(RichView, EveryPrintCommandObeysThePrintingBan)
{
    // The test relies on the route that prints to a chosen PDF file where there is no printer;
    // with one, the commands could go to the real device.
    if (print::HasSystemPrinter()) GTEST_SKIP() << "this machine has a printer";
    QTemporaryDir dir;
    const std::string pdf = (dir.path() + "/output.pdf").toStdString();
    int chosen = 0;
    print::tpdfchoice choice;
    // Stands in for the question where the PDF should go. The counter shows whether a command got
    // that far: 0 under the ban, 1 after the single permitted print.
    choice.choose = [&](const std::string&) {
        ++chosen;
        return pdf;
    };
    print::SetPdfChoice(choice);
    form->zendlijst({"Mean 4.25", "Standard deviation 1.5"});
    auto* menu = form->findChild<QMenu*>("mnuFile");
    auto* bar = form->findChild<QToolBar*>("ToolBar1");
    ASSERT_TRUE(menu && bar);
    auto named = [](const QList<QAction*>& actions, const QString& name) {
        for (QAction* a : actions)
            if (a->objectName() == name) return a;
        return static_cast<QAction*>(nullptr);
    };
    // The routes are stored as functions so that each runs under its own message sink. The tool
    // bar ones click the button itself instead of triggering its action, as a user would.
    const std::vector<std::pair<const char*, std::function<void()>>> routes = {
        {"menu Print", [&] { named(menu->actions(), "actPrint")->trigger(); }},
        {"menu Print Preview", [&] { named(menu->actions(), "actPrintPreview")->trigger(); }},
        {"tool Print", [&] { qobject_cast<QToolButton*>(bar->widgetForAction(named(bar->actions(), "actPrint")))->click(); }},
        {"tool Print Preview",
         [&] { qobject_cast<QToolButton*>(bar->widgetForAction(named(bar->actions(), "actPrintPreview")))->click(); }},
        {"output to printer", [&] { form->BitBtn1->click(); }},
    };
    auto profile = tinstelobject::CreateDefault();
    profile->selbol_printen = false;
    tinstelobject* old = CurrentProfile;
    // The global points into the local profile, which must therefore live until the old pointer is
    // put back after the loop.
    CurrentProfile = profile.get();
    for (const auto& [name, route] : routes) {
        SCOPED_TRACE(name);
        common::trecordingsink sink;
        // A print or preview dialog that opens in spite of the ban is closed and counted.
        bool opened = false;
        // A dialog's event loop would hold up route() for good; this timer fires inside that loop
        // and closes the dialog. When no dialog opens, it has no chance to interfere.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                m->reject();
            }
        });
        watch.start(20);
        route();
        watch.stop();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Printing not allowed");
        EXPECT_FALSE(opened);
        EXPECT_EQ(chosen, 0);
    }
    CurrentProfile = old;
    {
        // With the former profile back, the same menu command must print without a message, which
        // shows that the ban alone stopped it before.
        common::trecordingsink sink;
        named(menu->actions(), "actPrint")->trigger();
        EXPECT_TRUE(sink.messages.empty());
    }
    // The replacement refers to local variables of this test, so it is removed before they go out
    // of scope.
    print::SetPdfChoice({});
    EXPECT_EQ(chosen, 1);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    QProcess text;
    text.start("pdftotext", {QString::fromStdString(pdf), "-"});
    // The result is false when the program cannot be started as well as when it takes over 30
    // seconds.
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("Mean 4.25")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Standard deviation 1.5")) << printed.toStdString();
}

// The paper and the orientation chosen in the page set-up are those of the PDF printed where no
// printer is, its text inside the margins on every page.
TEST_F(RichView, PrintingWithoutAPrinterKeepsThePaperOfThePageSetup)
{
    if (print::HasSystemPrinter()) GTEST_SKIP() << "this machine has a printer";
    QTemporaryDir dir;
    std::vector<std::string> lines;
    // Long numbered lines fill more than one page, and the numbers let the text of the PDF be
    // checked for lost lines.
    for (int i = 1; i <= 80; ++i)
        lines.push_back("Case " + std::to_string(i) + ": the mean of the sample lies between 4.25 and 5.75, "
                        "as the interval of the whole class shows");
    form->zendlijst(lines);
    auto fileAction = [&](const QString& name) {
        for (QAction* a : form->findChild<QMenu*>("mnuFile")->actions())
            if (a->objectName() == name) return a;
        return static_cast<QAction*>(nullptr);
    };
    // The sizes are in points, 72 to the inch: Letter is 8.5 x 11 inches, so 612 x 792 upright and
    // 792 x 612 on its side.
    struct tcase {
        const char* paper;
        bool landscape;
        const char* size;  // as pdfinfo gives it, in points
    };
    const tcase cases[] = {{"Letter", true, "792 x 612"}, {"Letter", false, "612 x 792"}, {"A4", true, "842 x 595"}};
    for (const tcase& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + (c.landscape ? " landscape" : " portrait"));
        // Works the page set-up dialog through the object names of its widgets. The paper is
        // matched by the start of its entry, so text after the name does not matter.
        OnNextModal([&](QWidget* m) {
            auto* sizes = m->findChild<QComboBox*>("pageSizeCombo");
            ASSERT_NE(sizes, nullptr);
            const int i = sizes->findText(c.paper, Qt::MatchStartsWith);
            ASSERT_GE(i, 0);
            sizes->setCurrentIndex(i);
            m->findChild<QRadioButton*>(c.landscape ? "landscape" : "portrait")->click();
            static_cast<QDialog*>(m)->accept();
        });
        fileAction("actPageSetup")->trigger();
        // Paper and orientation go into the name ("Letterl.pdf", "Letterp.pdf", "A4l.pdf"), so no
        // case can pass on the file of another.
        const std::string pdf = (dir.path() + "/" + c.paper + (c.landscape ? "l" : "p") + ".pdf").toStdString();
        print::tpdfchoice choice;
        choice.choose = [&](const std::string&) { return pdf; };
        print::SetPdfChoice(choice);
        fileAction("actPrint")->trigger();
        print::SetPdfChoice({});
        QProcess info;
        info.start("pdfinfo", {QString::fromStdString(pdf)});
        ASSERT_TRUE(info.waitForFinished(30000));
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        // The label and its run of spaces must match pdfinfo's column layout exactly.
        EXPECT_TRUE(out.contains(QString("Page size:       ") + c.size)) << out.toStdString();
        // Every case printed once, in order.
        QProcess text;
        text.start("pdftotext", {QString::fromStdString(pdf), "-"});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        // Each search starts where the last one ended, so a case that is missing or stands before
        // its predecessor fails. The colon keeps "Case 1:" from matching "Case 10:".
        int from = 0;
        for (int i = 1; i <= 80; ++i) {
            const int at = printed.indexOf(QString("Case %1:").arg(i), from);
            ASSERT_GE(at, 0) << i;
            from = at;
        }
    }
}
