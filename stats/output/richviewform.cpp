/*
 * Builds a report window around a rich-text editor, gathers results in its document and sends them
 * to a printer, a text file, the clipboard or a word processor. The constructor makes the menus,
 * bars and buttons first and calls SetCaptions last to fill in the texts. zendlijst, zendplaatje
 * and zendtabel add at the end of the one document, so the order of the calls is the order of the
 * report. Of the output buttons, the word processor one goes by way of the clipboard, and the text
 * file one shares OutputTextFile and OutputFileName with the other output windows.
 */
#include "stats/output/richviewform.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/codec/codec.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "common/messages/messages.h"
#include "stats/output/abortform.h"
#include "common/frame/editorform.h"
#include "stats/output/printselform.h"
#include "stats/output/tabel.h"
#include "stats/output/woordform.h"

namespace stats {

using richtext::ui::Editor;

Trichviewform::Trichviewform(QWidget* parent) : common::trichviewbase(parent)
{
    // Documents with edit boxes can be read.
    richtext::RegisterControlClass("TEdit", richtext::ControlKind::Edit);
    setObjectName("richviewform");
    setWindowTitle("RichView editor");
    resize(800, 600);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    richtext::ui::EditorActions* acts = editor->Actions();

    // The print actions carry the file's name as the document title.
    connect(editor, &Editor::fileNameChanged, this, [this](const QString& name) {
        // Only the last part of the path is used: "/data/res.rvf" gives the title "res.rvf".
        editor->Printer()->setDocName(QFileInfo(name).fileName());
    });
    outer->setMenuBar(MainMenu);
    auto menu = [&](const char* name, const QStringList& items) { return AddMenu(name, items); };
    // SetCaptions names the top menus by position, so the order of these calls, File to Table,
    // must match its list.
    menu("mnuFile", {"New", "Open", "Save", "SaveAs", "Export", "-", "PageSetup", "PrintPreview", "Print"});
    menu("mnuEdit", {"Undo", "Redo", "-", "Cut", "Copy", "Paste", "PasteSpecial", "-", "SelectAll", "-", "Find",
                     "FindNext", "Replace", "-", "InsertPageBreak", "RemovePageBreak", "-", "ObjectProperties"});
    QMenu* font = menu("mnuFont", {"Font", "FontEx", "-", "Bold", "Italic", "Underline", "StrikeOut", "Overline", "AllCaps", "-",
                                   "ShrinkFont", "GrowFont", "ShrinkFontOnePoint", "GrowFontOnePoint", "-", "CharCase",
                                   "TextColor", "TextBackColor"});
    // Made without a title; SetCaptions finds this menu and mnuSize again by object name, so the
    // names must stay the same in both places.
    QMenu* style = font->addMenu(QString());
    style->setObjectName("mnuStyle");
    const richtext::StyleSheet& sheet = editor->Doc()->Styles();
    // The menu holds the styles the sheet has at this moment. Each entry keeps its index by value,
    // so it relies on the styles keeping their places in the sheet.
    for (size_t i = 0; i < sheet.text.size(); ++i)
        style->addAction(sheet.text[i].name, editor, [this, i] { editor->ApplyTextStyle(int(i)); });
    QMenu* size = font->addMenu(QString());
    size->setObjectName("mnuSize");
    for (int pt : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
        size->addAction(QString::number(pt), editor, [this, pt] { editor->ApplyFontSize(pt); });
    menu("mnuParagraph", {"AlignLeft", "AlignCenter", "AlignRight", "Justify", "-", "DecreaseIndent", "IncreaseIndent",
                          "-", "SingleSpacing", "Spacing15", "DoubleSpacing", "-", "Bullets", "Numbering",
                          "BulletsNumbering", "-", "Paragraph", "ParaBackColor", "ParaBorders"});
    menu("mnuFormat", {"WordWrap", "-", "BackColor", "Background", "FillColor"});
    menu("mnuInsert", {"InsertFile", "InsertPicture", "InsertHLine", "InsertHyperlink", "InsertSymbol"});
    QMenu* table = menu("mnuTable", {"InsertTable", "-", "InsertRowAbove", "InsertRowBelow", "InsertColumnLeft",
                                     "InsertColumnRight", "-", "DeleteRows", "DeleteColumns", "DeleteTable", "-",
                                     "MergeCells", "SplitCells", "-", "SelectTable", "SelectColumns", "SelectRows",
                                     "SelectCell", "-", "CellAlignTop", "CellAlignMiddle", "CellAlignBottom",
                                     "CellAlignDefault", "-", "BorderLeft", "BorderTop", "BorderRight", "BorderBottom",
                                     "BorderAll", "BorderNone", "-", "ShowGridLines", "TableProperties"});
    table->addSeparator();
    for (QAction* a : {answeractions->TableCellRadio, answeractions->TableCellCheck, answeractions->TableCellDefault,
                       answeractions->TableNoGrids, answeractions->TableSelectCell})
        table->addAction(a);
    // A plain action on the menu bar itself. It comes after the seven menus, so the position loop
    // in SetCaptions stops before it and its text is set separately.
    mitExit = MainMenu->addAction(QString());
    mitExit->setObjectName("mitExit");
    connect(mitExit, &QAction::triggered, this, &Trichviewform::mitExitClick);

    ToolBar1 = AddToolBar("ToolBar1", {"New", "Open", "Save", "-", "PrintPreview", "Print", "-", "Cut", "Copy", "Paste", "-",
                                  "Undo", "Redo", "-", "Find", "-", "InsertTable", "InsertPicture", "InsertHyperlink", "-",
                                  "InsertRowAbove", "InsertRowBelow", "InsertColumnLeft", "InsertColumnRight",
                                  "DeleteRows", "DeleteColumns", "DeleteTable", "MergeCells", "SplitCells", "-",
                                  "BorderLeft", "BorderTop", "BorderRight", "BorderBottom", "BorderAll", "BorderNone"});
    ToolBar2 = AddToolBar("ToolBar2", {"Bold", "Italic", "Underline", "StrikeOut", "Overline", "-", "ShrinkFontOnePoint",
                                  "GrowFontOnePoint", "TextColor", "TextBackColor", "-", "AlignLeft", "AlignCenter",
                                  "AlignRight", "Justify", "-", "DecreaseIndent", "IncreaseIndent", "-", "Bullets",
                                  "Numbering", "ParaBackColor"});
    AddFontBoxes(ToolBar2);
    outer->addWidget(ToolBar1);
    outer->addWidget(ToolBar2);

    outer->addWidget(RVRuler1);
    outer->addWidget(editor, 1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto* strip = new QHBoxLayout(Panel1);
    CheckBox1 = new QCheckBox(Panel1);
    CheckBox1->setObjectName("CheckBox1");
    BitBtn1 = new QPushButton(Panel1);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(Panel1);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn3 = new QPushButton(Panel1);
    BitBtn3->setObjectName("BitBtn3");
    BitBtn4 = new QPushButton(Panel1);
    BitBtn4->setObjectName("BitBtn4");
    Button1 = new QPushButton(Panel1);
    Button1->setObjectName("Button1");
    // The order in this list is the order of the controls from left to right.
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, BitBtn1, BitBtn2, BitBtn3, BitBtn4, Button1})
        strip->addWidget(w);
    strip->addStretch();
    outer->addWidget(Panel1);
    connect(BitBtn1, &QPushButton::clicked, this, &Trichviewform::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Trichviewform::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Trichviewform::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Trichviewform::BitBtn4Click);
    connect(Button1, &QPushButton::clicked, this, &Trichviewform::Button1Click);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    outer->addWidget(StatusBar);
    // Hovering over a menu item shows its hint for 3000 ms, that is three seconds. The action is
    // captured by value because the loop variable changes.
    for (QAction* a : acts->All())
        connect(a, &QAction::hovered, this, [this, a] { StatusBar->showMessage(a->statusTip(), 3000); });

    HookColorActions();
    // The menu's and the tool bar's print commands obey the printing ban as the output button does.
    editor->SetPrintCheck([] { return PrintingAllowed(); });
    // Runs before the discard check below is set, so making the first empty document asks the user
    // nothing.
    acts->Get("New")->trigger();
    // The results gathered here go with New or Open only after the user was asked, as a changed
    // document is; Yes saves first, and a save that fails or is cancelled keeps them.
    editor->SetDiscardCheck([this] {
        // Triggering Save returns no result, so success is read from the document: a save that
        // failed or was cancelled leaves it modified, and the lambda gives false.
        return MayDropChanges(editor->FileName(), [this] {
            editor->Actions()->Get("Save")->trigger();
            return !editor->document()->isModified();
        });
    });
    // Must follow the making of all menus and buttons, since it uses their pointers directly.
    SetCaptions();
    editorCurTextStyleChanged();
}

// Can be run again at any time, as Button1Click does: the texts are set anew, and AppendOnce is
// there so that a suffix is not added twice.
void Trichviewform::SetCaptions()
{
    const char* menus[] = {"File", "Edit", "Font", "Paragraph", "Format", "Insert", "Table"};
    const QList<QAction*> top = MainMenu->actions();
    // Stops at the shorter of the two lists, so a menu bar with fewer entries is not read past its
    // end.
    for (int i = 0; i < 7 && i < top.size(); ++i)
        top[i]->setText(menus[i]);
    mitExit->setText("Exit");
    if (QMenu* m = findChild<QMenu*>("mnuStyle"))
        m->setTitle("Style");
    if (QMenu* m = findChild<QMenu*>("mnuSize"))
        m->setTitle("Size");
    SetActionTexts(common::EnglishActionCaptions());
    // Comes after SetActionTexts, so this wording stands whatever the general captions hold.
    actTableProperties->setText("Table Properties...");
    // The plain and the extended font command side by side.
    AppendOnce("Font", " (Standard)");
    AppendOnce("FontEx", " (Advanced)");
    SetActionHints(common::EnglishActionHints());
    CheckBox1->setText("Selection");
    BitBtn1->setText(" Output to printer");
    BitBtn2->setText(" Output to file");
    BitBtn3->setText(" Output to clipboard");
    BitBtn4->setText("Word");
    Button1->setText("Language");
}

void Trichviewform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Later shows skip this, so showing the window again does not cost a new layout of a long
    // report.
    if (firstactivation_) {
        firstactivation_ = false;
        // Laid out again at the width of the editor (appended output was laid out unseen).
        QTextDocument* doc = editor->document();
        doc->markContentsDirty(0, doc->characterCount());
        editor->viewport()->update();
    }
}

// ---------------------------------------------------------------- appending output
void Trichviewform::zendlijst(const std::vector<std::string>& lines)
{
    // Nothing is cleared first, so repeated calls add up; an empty list adds no paragraph.
    for (const std::string& l : lines)
        richtext::AppendParagraph(*editor->Doc(), richtext::FromModel(l), 0, 0);
    editor->viewport()->update();
}

void Trichviewform::zendplaatje(const QImage& bitmap)
{
    // copy() gives the document pixels of its own: a QImage can wrap a buffer that belongs to the
    // caller, and the document outlives this call.
    richtext::AppendPicture(*editor->Doc(), bitmap.copy());
    editor->viewport()->update();
}

// Works in a fixed order: title, an empty paragraph, the table with its texts, the cell sides
// collected in one array and then applied, and the merges last.
void Trichviewform::zendtabel(ttabel& tab)
{
    using namespace richtext;
    Document& doc = *editor->Doc();
    const int rows = int(tab.rowcount), cols = tab.colcount;
    // An empty table leaves the document as it was; not even its title is written.
    if (rows <= 0 || cols <= 0)
        return;
    if (!tab.title.empty())
        AppendParagraph(doc, FromModel(tab.title), 0, 0);
    // The cursor below goes to the end of the document, so the table is inserted at this paragraph
    // and not in the title.
    AppendParagraph(doc, QString(), 0, 1);
    TableLook look;
    look.cellBorder = 1;
    look.spacing = 0;
    look.borderColor = Qt::black;
    look.cellBorderColor = Qt::black;
    look.borderStyle = BorderStyle::Color;
    look.cellBorderStyle = BorderStyle::Color;
    // The table as a whole has no frame; its lines come from the cell sides set further down.
    look.border = 0;
    // Printed over several pages, the table repeats its heading rows on each.
    look.headerRows = std::clamp(int(tab.headrows), 0, rows);
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    // The edits up to endEditBlock count as one undo step. A return added in between would leave
    // the block open.
    c.beginEditBlock();
    QTextTable* t = InsertTable(c, rows, cols, look);
    // cells may hold fewer rows, or a row fewer cells, than rowcount and colcount say; the places
    // left over stay empty.
    for (int r = 0; r < rows && r < int(tab.cells.size()); ++r)
        for (int col = 0; col < cols && col < int(tab.cells[size_t(r)].size()); ++col) {
            const tcel& cell = tab.cells[size_t(r)][size_t(col)];
            if (cell.text.empty())
                continue;
            // Alignment and paragraph style are numbered differently: align 0 gives style 0, align
            // 1 gives style 2 and any other value gives style 1.
            int para = cell.align == 1 ? 2 : cell.align == 0 ? 0 : 1;
            SetCellText(t, r, col, FromModel(cell.text), cell.underline ? 3 : 0, para);
        }
    // One bit mask for each cell, row by row: with 4 columns, row 2 and column 1 are at 2 * 4 + 1
    // = 9. With grid set, every cell starts with all its sides and the rules add nothing new.
    std::vector<int> sides(size_t(rows * cols), tab.grid ? AllSides : 0);
    // Ignores cells outside the table, so the rules below can address a neighbour without checking
    // whether there is one.
    auto on = [&](int r, int col, int side) {
        if (r >= 0 && r < rows && col >= 0 && col < cols)
            sides[size_t(r * cols + col)] |= side;
    };
    // A rule is set on both cells that share the line, so that the two agree about it. Sides 0 and
    // 1 are vertical lines right and left of col1 and do not use col2; sides 2 and 3 are
    // horizontal lines below and above row1 and do not use row2.
    for (const tlijn& l : tab.rules) {
        switch (l.side) {
        case 0:
            // The ends may come in either order: with col1 = 1, rows 3 to 1 give cells 1, 2 and 3
            // of column 1 a right side, and the same rows of column 2 a left side.
            for (int r = std::min(l.row1, l.row2); r <= std::max(l.row1, l.row2); ++r) {
                on(r, l.col1, SideRight);
                on(r, l.col1 + 1, SideLeft);
            }
            break;
        case 1:
            for (int r = std::min(l.row1, l.row2); r <= std::max(l.row1, l.row2); ++r) {
                // For col1 = 0 the neighbour would be column -1, which on drops, so only the left
                // side of column 0 is set.
                on(r, l.col1, SideLeft);
                on(r, l.col1 - 1, SideRight);
            }
            break;
        case 2:
            for (int col = std::min(l.col1, l.col2); col <= std::max(l.col1, l.col2); ++col) {
                // Below the last row there is no neighbour: with 5 rows, row1 = 4 sets the bottom
                // of row 4 and on drops row 5.
                on(l.row1, col, SideBottom);
                on(l.row1 + 1, col, SideTop);
            }
            break;
        case 3:
            for (int col = std::min(l.col1, l.col2); col <= std::max(l.col1, l.col2); ++col) {
                on(l.row1, col, SideTop);
                on(l.row1 - 1, col, SideBottom);
            }
            break;
        default:
            break;
        }
    }
    // Applied once all rules are collected, and before the merges: after a merge, a QTextTable
    // gives the same cell for every place the merge covers.
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < cols; ++col)
            SetCellSides(t, r, col, sides[size_t(r * cols + col)]);
    if (!tab.merges.empty()) {
        // Gets the caller's table and not a copy, so its merges may come back in another order.
        SortMerges(tab);
        for (const tcelbereik& m : tab.merges) {
            // Merges that reach outside the table or have their ends reversed are skipped, unlike
            // rules, whose ends may come in either order.
            if (m.row1 < 0 || m.col1 < 0 || m.row2 >= rows || m.col2 >= cols || m.row2 < m.row1 || m.col2 < m.col1)
                continue;
            // The ranges include both ends while mergeCells wants counts: rows 2 to 4 are 4 - 2 +
            // 1 = 3 rows.
            t->mergeCells(m.row1, m.col1, m.row2 - m.row1 + 1, m.col2 - m.col1 + 1);
        }
        RefreshTable(t);
    }
    c.endEditBlock();
    editor->viewport()->update();
}

// ---------------------------------------------------------------- output
bool Trichviewform::naarclipboard()
{
    // This replaces the user's own selection, and the whole document stays selected afterwards.
    if (!CheckBox1->isChecked())
        editor->selectAll();
    // Reached with nothing selected when the box is ticked without a selection, or when the
    // document is empty. The clipboard then keeps what it held.
    if (!editor->textCursor().hasSelection())
        return false;
    editor->copy();
    return true;
}

std::vector<std::string> Trichviewform::DocumentLines(bool selectionOnly) const
{
    // Tables as the other output windows write theirs: a line per row, the cells between tabs.
    std::vector<std::string> out;
    // Declared outside the if because root points into this document until the loop below has
    // ended.
    std::unique_ptr<richtext::Document> selection;
    if (selectionOnly)
        selection = richtext::SelectionDocument(editor->textCursor());
    QTextFrame* root = selectionOnly ? selection->rootFrame() : editor->document()->rootFrame();
    for (const QString& line : richtext::FrameTextLines(root))
        out.push_back(richtext::ToModel(line));
    return out;
}

void Trichviewform::BitBtn1Click()
{
    // CheckBox1 is not read for this target; the editor runs the print dialog on its own.
    editor->PrintDialog();
}

void Trichviewform::BitBtn2Click()
{
    // Asked every time, as the other output windows ask, with the last output file proposed.
    tfiledialog dialog{tfiledialog::Save, "txt"};
    dialog.Filter = {{"text files (*.txt)", "*.txt"}, {"any file(*.*)", "*.*"}};
    // "/data/out/res.txt" proposes the folder "/data/out"; before any output file was chosen,
    // DataFolder is proposed.
    dialog.InitialDir = OutputFileName.empty() ? DataFolder : QFileInfo(QString::fromStdString(OutputFileName)).path().toStdString();
    // On a cancel, OutputFileName and any open output file stay as they were.
    if (!ChooseOutputFile(dialog, this) || dialog.FileName.empty())
        return;
    // Stored before the file is opened, so its folder is proposed next time even if the opening
    // fails. Other output windows see the new name too.
    OutputFileName = dialog.FileName;
    try {
        // A file already open under this name is used as it is; for another name, Open closes the
        // old file once the new one is open.
        if (!OutputTextFile.IsOpen() || OutputTextFile.Name() != OutputFileName)
            OutputTextFile.Open(OutputFileName);
        OutputTextFile.WriteBlock(DocumentLines(CheckBox1->isChecked()));
        // Closing loses nothing for later outputs, since Open appends to an existing file.
        OutputTextFile.Close();
    } catch (const stream::io_error& e) {
        // Open and WriteBlock report failure by throwing; the message is shown and the window
        // stays open with its document.
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
    }
}

// The result is not needed here, as with nothing to copy there is nothing more to do.
void Trichviewform::BitBtn3Click() { naarclipboard(); }

void Trichviewform::BitBtn4Click()
{
    // The word processor takes its text from the clipboard. Without this test, an empty report
    // would send whatever was on the clipboard before.
    if (naarclipboard())
        woordForm().clipboardnaarword();
}

void Trichviewform::Button1Click()
{
    // The captions exist in one language; the choice puts them back as they are.
    QDialog d(this);
    // The widgets made below have d as parent, so they go with it when the function ends.
    d.setObjectName("LanguageDialog");
    d.setWindowTitle("Language");
    auto* l = new QVBoxLayout(&d);
    auto* list = new QListWidget(&d);
    list->setObjectName("Languages");
    list->addItem("English");
    list->setCurrentRow(0);
    l->addWidget(list);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    l->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // Cancel changes nothing. The chosen row is not read, as the list has a single entry.
    if (d.exec() == QDialog::Accepted)
        SetCaptions();
}

void Trichviewform::mitExitClick()
{
    // done makes exec return Accepted to the caller that runs the editor modally; close sends a
    // close event, which a handler may refuse.
    if (editorforcaller)
        done(QDialog::Accepted);
    else
        close();
}

}  // namespace stats
