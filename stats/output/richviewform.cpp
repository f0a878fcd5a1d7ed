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
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/codec/codec.h"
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

namespace {
struct tcaption {
    const char* action;
    const char* caption;
};
// Menu captions of the editor's actions.
const tcaption MenuCaptions[] = {
    {"New", "New"}, {"Open", "Open..."}, {"PrintPreview", "Print Preview"}, {"Print", "Print..."},
    {"Cut", "Cut"}, {"Copy", "Copy"}, {"Paste", "Paste"}, {"PasteSpecial", "Paste Special..."},
    {"Bold", "Bold"}, {"Italic", "Italic"}, {"Underline", "Underline"}, {"StrikeOut", "Strike Out"},
    {"Overline", "Overline"}, {"AllCaps", "All Capitals"}, {"WordWrap", "Word Wrap"}, {"Undo", "Undo"},
    {"Redo", "Redo"}, {"Font", "Font..."}, {"FontEx", "Font..."}, {"Save", "Save"}, {"SaveAs", "Save As..."}, {"Export", "Export..."},
    {"InsertTable", "Insert Table..."}, {"SelectAll", "Select All"}, {"AlignLeft", "Align Left"},
    {"AlignCenter", "Align Center"}, {"AlignRight", "Align Right"}, {"Justify", "Justify"},
    {"DecreaseIndent", "Decrease Indent"}, {"IncreaseIndent", "Increase Indent"}, {"CharCase", "Character Case"},
    {"InsertRowAbove", "Insert Row Above"}, {"InsertRowBelow", "Insert Row Below"},
    {"InsertColumnLeft", "Insert Column Left"}, {"InsertColumnRight", "Insert Column Right"},
    {"DeleteRows", "Delete Rows"}, {"DeleteColumns", "Delete Columns"}, {"DeleteTable", "Delete Table"},
    {"MergeCells", "Merge Cells"}, {"SplitCells", "Split Cells..."}, {"BulletsNumbering", "Bullets and Numbering..."},
    {"Bullets", "Bullets"}, {"Numbering", "Numbering"}, {"Paragraph", "Paragraph..."},
    {"ParaBackColor", "Paragraph Background Color..."}, {"ParaBorders", "Paragraph Borders and Background..."},
    {"SelectTable", "Select Table"}, {"SelectColumns", "Select Columns"}, {"SelectRows", "Select Rows"},
    {"SelectCell", "Select Cell"}, {"ShrinkFont", "Shrink Font"}, {"GrowFont", "Grow Font"},
    {"ShrinkFontOnePoint", "Shrink Font by One Point"}, {"GrowFontOnePoint", "Grow Font by One Point"},
    {"Find", "Find..."}, {"FindNext", "Find Next"}, {"Replace", "Replace..."}, {"TextColor", "Text Color..."},
    {"TextBackColor", "Text Background Color..."}, {"BackColor", "Text Background Color..."},
    {"FillColor", "Fill Color..."}, {"InsertFile", "File..."}, {"InsertPicture", "Picture..."},
    {"SingleSpacing", "Single Line Spacing"}, {"Spacing15", "1.5 Line Spacing"}, {"DoubleSpacing", "Double Line Spacing"},
    {"InsertPageBreak", "Insert Page Break"}, {"RemovePageBreak", "Remove Page Break"},
    {"CellAlignTop", "Align Cell to the Top"}, {"CellAlignMiddle", "Align Cell to the Middle"},
    {"CellAlignBottom", "Align Cell to the Bottom"}, {"CellAlignDefault", "Default Cell Vertical Alignment"},
    {"ObjectProperties", "Object Properties..."}, {"InsertHLine", "Horizontal Line"},
    {"InsertHyperlink", "Hypertext Link..."}, {"ShowGridLines", "Show Grid Lines"}, {"InsertSymbol", "Symbol..."},
    {"BorderLeft", "Left Border"}, {"BorderTop", "Top Border"}, {"BorderRight", "Right Border"},
    {"BorderBottom", "Bottom Border"}, {"BorderAll", "All Borders"}, {"BorderNone", "No Borders"},
    {"Background", "Background..."}, {"PageSetup", "Page Setup..."},
};
// Hints of the tool buttons: short hint before "|", the status-bar text after it.
const tcaption ToolHints[] = {
    {"New", "New|Creates a new blank document"}, {"Open", "Open|Opens a document from disk"},
    {"Save", "Save|Saves the document to disk"}, {"PrintPreview", "Print Preview|Shows the document as it will be printed"},
    {"Print", "Print|Sets print settings and prints the document"},
    {"Cut", "Cut|Cuts the selection and puts it on the Clipboard"},
    {"Copy", "Copy|Copies the selection and puts it on the Clipboard"}, {"Paste", "Paste|Inserts the Clipboard contents"},
    {"Undo", "Undo|Reverts the last action"}, {"Redo", "Redo|Redoes the last undone action"},
    {"Bold", "Bold|Changes the style of selected text to bold"}, {"Italic", "Italic|Changes the style of selected text to italic"},
    {"Underline", "Underline|Changes the style of selected text to underline"},
    {"StrikeOut", "Strike Out|Strikes out the selected text"}, {"AlignLeft", "Align Left|Aligns the selected text to the left"},
    {"AlignCenter", "Align Center|Centers the selected text"}, {"AlignRight", "Align Right|Aligns the selected text to the right"},
    {"Justify", "Justify|Aligns the selected text to both left and right sides"},
    {"DecreaseIndent", "Decrease Indent|Dereases left indent of the selected paragraphs"},
    {"IncreaseIndent", "Increase Indent|Increases left indent of the selected paragraphs"},
    {"InsertColumnLeft", "Insert Column Left|Insert a new column to the left of selected cells"},
    {"InsertTable", "Insert Table|Inserts a new table"},
    {"InsertColumnRight", "Insert Column Right|Insert a new column to the right of selected cells"},
    {"InsertRowAbove", "Insert Row Above|Inserts a new row above the selected cells"},
    {"InsertRowBelow", "Insert Row Below|Inserts a new row below the selected cells"},
    {"DeleteRows", "Delete Rows|Deletes rows with the selected cells"},
    {"DeleteColumns", "Delete Columns|Deletes columns with the selected cells"},
    {"MergeCells", "Merge Cells|Merges the selected cells"}, {"SplitCells", "Split Cells|Splits the selected cells"},
    {"Overline", "Overline|Adds line over the selected text"},
    {"GrowFontOnePoint", "Grow Font by One Point|Grows height of the selected text by 1 point"},
    {"ShrinkFontOnePoint", "Shrink Font by One Point|Shrinks height of the selected text by 1 point"},
    {"Find", "Find|Finds specified text in the document"}, {"TextColor", "Text Color|Changes color of the selected text"},
    {"TextBackColor", "Text Background Color|Changes background color of the selected text"},
    {"ParaBackColor", "Paragraph Background Color|Sets background color of paragraphs"},
    {"DeleteTable", "Delete Table|Deletes the table"}, {"InsertPicture", "Insert Picture|Inserts a picture from disk"},
    {"InsertHyperlink", "Insert Hyperlink|Inserts a hypertext link"},
    {"BorderLeft", "Left Border|Shows or hides left cell border"}, {"BorderRight", "Right Border|Shows or hides right cell border"},
    {"BorderTop", "Top Border|Shows or hides top cell border"}, {"BorderBottom", "Top Border|Shows or hides top cell border"},
    {"BorderAll", "All Borders|Shows or hides all cell borders"}, {"BorderNone", "No Borders|Hides all cell borders"},
    {"Numbering", "Numbering|Adds or removes numberings for the paragraph"},
    {"Bullets", "Bullets|Adds or removes bullets for the paragraph"},
};
}  // namespace

Trichviewform::Trichviewform(QWidget* parent) : QDialog(parent)
{
    common::RegisterAnswerCells();
    // Documents with edit boxes can be read.
    richtext::RegisterControlClass("TEdit", richtext::ControlKind::Edit);
    setObjectName("richviewform");
    setWindowTitle("RichView editor");
    resize(800, 600);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    editor = new Editor(this);
    editor->setObjectName("editor");
    answeractions = new common::tanswercellactions(editor);
    richtext::ui::EditorActions* acts = editor->Actions();

    // Table properties: our dialog with the question page in place of the plain one.
    actTableProperties = acts->Get("TableProperties");
    disconnect(actTableProperties, &QAction::triggered, nullptr, nullptr);
    connect(actTableProperties, &QAction::triggered, this, [this] { common::ShowTableProperties(editor); });
    // Object properties: a control's own dialog, else ours for the picture, line or table.
    QAction* objectProperties = acts->Get("ObjectProperties");
    disconnect(objectProperties, &QAction::triggered, nullptr, nullptr);
    connect(objectProperties, &QAction::triggered, this, [this] {
        const int control = editor->SelectedControl();
        if (control >= 0)
            emit editor->objectPropertiesRequested(control);
        else
            common::ShowItemProperties(editor);
    });
    // The print actions carry the file's name as the document title.
    connect(editor, &Editor::fileNameChanged, this, [this](const QString& name) {
        editor->Printer()->setDocName(QFileInfo(name).fileName());
    });
    // Only web pages and mail addresses leave the program, as from an assignment text.
    connect(editor, &richtext::ui::TextView::linkActivated, this,
            [](const QString& target) { common::OpenAssignmentLink(target); });

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName("MainMenu");
    outer->setMenuBar(MainMenu);
    auto menu = [&](const char* name, const QStringList& items) {
        QMenu* m = acts->MakeMenu(QString(), items, MainMenu);
        m->setObjectName(name);
        MainMenu->addMenu(m);
        return m;
    };
    menu("mnuFile", {"New", "Open", "Save", "SaveAs", "Export", "-", "PageSetup", "PrintPreview", "Print"});
    menu("mnuEdit", {"Undo", "Redo", "-", "Cut", "Copy", "Paste", "PasteSpecial", "-", "SelectAll", "-", "Find",
                     "FindNext", "Replace", "-", "InsertPageBreak", "RemovePageBreak", "-", "ObjectProperties"});
    QMenu* font = menu("mnuFont", {"Font", "FontEx", "-", "Bold", "Italic", "Underline", "StrikeOut", "Overline", "AllCaps", "-",
                                   "ShrinkFont", "GrowFont", "ShrinkFontOnePoint", "GrowFontOnePoint", "-", "CharCase",
                                   "TextColor", "TextBackColor"});
    QMenu* style = font->addMenu(QString());
    style->setObjectName("mnuStyle");
    const richtext::StyleSheet& sheet = editor->Doc()->Styles();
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
    mitExit = MainMenu->addAction(QString());
    mitExit->setObjectName("mitExit");
    connect(mitExit, &QAction::triggered, this, &Trichviewform::mitExitClick);

    ToolBar1 = acts->MakeToolBar({"New", "Open", "Save", "-", "PrintPreview", "Print", "-", "Cut", "Copy", "Paste", "-",
                                  "Undo", "Redo", "-", "Find", "-", "InsertTable", "InsertPicture", "InsertHyperlink", "-",
                                  "InsertRowAbove", "InsertRowBelow", "InsertColumnLeft", "InsertColumnRight",
                                  "DeleteRows", "DeleteColumns", "DeleteTable", "MergeCells", "SplitCells", "-",
                                  "BorderLeft", "BorderTop", "BorderRight", "BorderBottom", "BorderAll", "BorderNone"},
                                 this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar2 = acts->MakeToolBar({"Bold", "Italic", "Underline", "StrikeOut", "Overline", "-", "ShrinkFontOnePoint",
                                  "GrowFontOnePoint", "TextColor", "TextBackColor", "-", "AlignLeft", "AlignCenter",
                                  "AlignRight", "Justify", "-", "DecreaseIndent", "IncreaseIndent", "-", "Bullets",
                                  "Numbering", "ParaBackColor"},
                                 this);
    ToolBar2->setObjectName("ToolBar2");
    cmbFont = new QComboBox(ToolBar2);
    cmbFont->setObjectName("cmbFont");
    cmbFont->setEditable(true);
    cmbFont->setCompleter(nullptr);
    cmbFont->addItems(QFontDatabase::families());
    cmbFontSize = new QComboBox(ToolBar2);
    cmbFontSize->setObjectName("cmbFontSize");
    cmbFontSize->setEditable(true);
    cmbFontSize->setCompleter(nullptr);
    ToolBar2->insertWidget(ToolBar2->actions().value(0), cmbFontSize);
    ToolBar2->insertWidget(ToolBar2->actions().value(0), cmbFont);
    connect(cmbFont, &QComboBox::activated, this, [this] { cmbFontClick(); });
    connect(cmbFontSize, &QComboBox::activated, this, [this] { cmbFontSizeClick(); });
    outer->addWidget(ToolBar1);
    outer->addWidget(ToolBar2);

    RVRuler1 = new richtext::ui::Ruler(editor, this);
    RVRuler1->setObjectName("RVRuler1");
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
    for (QAction* a : acts->All())
        connect(a, &QAction::hovered, this, [this, a] { StatusBar->showMessage(a->statusTip(), 3000); });

    Editor* ed = editor;
    HookColorAction("TextColor", [ed] { return ed->currentCharFormat().foreground().color(); },
                    [ed](const QColor& c) { ed->ApplyTextColor(c); });
    HookColorAction("TextBackColor", [ed] { return ed->currentCharFormat().background().color(); },
                    [ed](const QColor& c) { ed->ApplyTextBackground(c); });
    HookColorAction("ParaBackColor", [ed] { return ed->textCursor().blockFormat().background().color(); },
                    [ed](const QColor& c) { ed->ApplyParaBackground(c); });
    HookColorAction("BackColor", [ed] { return ed->Doc()->Background(); }, [ed](const QColor& c) {
        ed->Doc()->SetBackground(c);
        ed->Doc()->setModified(true);
        ed->viewport()->update();
    });

    connect(editor, &QTextEdit::currentCharFormatChanged, this, [this] { editorCurTextStyleChanged(); });
    acts->Get("New")->trigger();
    SetCaptions();
    editorCurTextStyleChanged();
}

void Trichviewform::HookColorAction(const char* name, std::function<QColor()> current,
                                    std::function<void(const QColor&)> apply)
{
    QAction* a = editor->Actions()->Get(name);
    disconnect(a, &QAction::triggered, nullptr, nullptr);
    connect(a, &QAction::triggered, this, [this, a, current, apply] {
        QToolButton* button = nullptr;
        for (QToolBar* bar : {ToolBar1, ToolBar2})
            if (!button)
                button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        QColorDialog picker(current().isValid() ? current() : QColor(Qt::black), this);
        picker.setObjectName("ColorPicker");
        if (button) {
            button->setDown(true);
            picker.move(button->mapToGlobal(QPoint(0, button->height())));
        }
        const bool ok = picker.exec() == QDialog::Accepted;
        if (button)
            button->setDown(false);
        if (ok && picker.selectedColor().isValid())
            apply(picker.selectedColor());
    });
}

void Trichviewform::SetCaptions()
{
    richtext::ui::EditorActions* acts = editor->Actions();
    const char* menus[] = {"File", "Edit", "Font", "Paragraph", "Format", "Insert", "Table"};
    const QList<QAction*> top = MainMenu->actions();
    for (int i = 0; i < 7 && i < top.size(); ++i)
        top[i]->setText(menus[i]);
    mitExit->setText("Exit");
    if (QMenu* m = findChild<QMenu*>("mnuStyle"))
        m->setTitle("Style");
    if (QMenu* m = findChild<QMenu*>("mnuSize"))
        m->setTitle("Size");
    for (const tcaption& c : MenuCaptions)
        if (QAction* a = acts->Get(c.action))
            a->setText(c.caption);
    actTableProperties->setText("Table Properties...");
    // The plain and the extended font command side by side.
    acts->Get("Font")->setText(acts->Get("Font")->text() + " (Standard)");
    acts->Get("FontEx")->setText(acts->Get("FontEx")->text() + " (Advanced)");
    for (const tcaption& c : ToolHints)
        if (QAction* a = acts->Get(c.action)) {
            QString hint = c.caption;
            a->setToolTip(hint.section('|', 0, 0));
            a->setStatusTip(hint.section('|', 1));
        }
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
    if (firstactivation_) {
        firstactivation_ = false;
        // Laid out again at the width of the editor (appended output was laid out unseen).
        QTextDocument* doc = editor->document();
        doc->markContentsDirty(0, doc->characterCount());
        editor->viewport()->update();
    }
}

// ---------------------------------------------------------------- font boxes
void Trichviewform::FillSizes(const QString& family)
{
    QString keep = cmbFontSize->currentText();
    cmbFontSize->clear();
    QList<int> sizes = QFontDatabase::pointSizes(family);
    if (sizes.isEmpty())
        sizes = QFontDatabase::standardSizes();
    for (int s : sizes)
        cmbFontSize->addItem(QString::number(s));
    cmbFontSize->setEditText(keep);
}

void Trichviewform::editorCurTextStyleChanged()
{
    updatingstyles_ = true;
    QFont f = editor->currentFont();
    cmbFont->setEditText(f.family());
    FillSizes(f.family());
    cmbFontSize->setEditText(QString::number(f.pointSizeF() > 0 ? f.pointSizeF() : f.pointSize()));
    updatingstyles_ = false;
}

void Trichviewform::cmbFontClick()
{
    QString name = cmbFont->currentText().trimmed();
    FillSizes(name);
    if (!updatingstyles_) {
        if (cmbFont->findText(name, Qt::MatchFixedString) < 0)
            QApplication::beep();
        else
            editor->ApplyFontName(name);
    }
    editor->setFocus();
}

void Trichviewform::cmbFontSizeClick()
{
    if (!updatingstyles_) {
        bool ok = false;
        int size = cmbFontSize->currentText().trimmed().toInt(&ok);
        if (!ok || size <= 0 || size > 1638)
            QApplication::beep();
        else
            editor->ApplyFontSize(size);
    }
    editor->setFocus();
}

// ---------------------------------------------------------------- appending output
void Trichviewform::zendlijst(const std::vector<std::string>& lines)
{
    for (const std::string& l : lines)
        richtext::AppendParagraph(*editor->Doc(), richtext::FromModel(l), 0, 0);
    editor->viewport()->update();
}

void Trichviewform::zendplaatje(const QImage& bitmap)
{
    richtext::AppendPicture(*editor->Doc(), bitmap.copy());
    editor->viewport()->update();
}

void Trichviewform::zendtabel(ttabel& tab)
{
    using namespace richtext;
    Document& doc = *editor->Doc();
    const int rows = int(tab.rowcount), cols = tab.colcount;
    if (rows <= 0 || cols <= 0)
        return;
    if (!tab.title.empty())
        AppendParagraph(doc, FromModel(tab.title), 0, 0);
    AppendParagraph(doc, QString(), 0, 1);
    TableLook look;
    look.cellBorder = 1;
    look.spacing = 0;
    look.borderColor = Qt::black;
    look.cellBorderColor = Qt::black;
    look.borderStyle = BorderStyle::Color;
    look.cellBorderStyle = BorderStyle::Color;
    look.border = 0;
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    c.beginEditBlock();
    QTextTable* t = InsertTable(c, rows, cols, look);
    for (int r = 0; r < rows && r < int(tab.cells.size()); ++r)
        for (int col = 0; col < cols && col < int(tab.cells[size_t(r)].size()); ++col) {
            const tcel& cell = tab.cells[size_t(r)][size_t(col)];
            if (cell.text.empty())
                continue;
            int para = cell.align == 1 ? 2 : cell.align == 0 ? 0 : 1;
            SetCellText(t, r, col, FromModel(cell.text), cell.underline ? 3 : 0, para);
        }
    std::vector<int> sides(size_t(rows * cols), tab.grid ? AllSides : 0);
    auto on = [&](int r, int col, int side) {
        if (r >= 0 && r < rows && col >= 0 && col < cols)
            sides[size_t(r * cols + col)] |= side;
    };
    for (const tlijn& l : tab.rules) {
        switch (l.side) {
        case 0:
            for (int r = std::min(l.row1, l.row2); r <= std::max(l.row1, l.row2); ++r) {
                on(r, l.col1, SideRight);
                on(r, l.col1 + 1, SideLeft);
            }
            break;
        case 1:
            for (int r = std::min(l.row1, l.row2); r <= std::max(l.row1, l.row2); ++r) {
                on(r, l.col1, SideLeft);
                on(r, l.col1 - 1, SideRight);
            }
            break;
        case 2:
            for (int col = std::min(l.col1, l.col2); col <= std::max(l.col1, l.col2); ++col) {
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
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < cols; ++col)
            SetCellSides(t, r, col, sides[size_t(r * cols + col)]);
    if (!tab.merges.empty()) {
        SortMerges(tab);
        for (const tcelbereik& m : tab.merges) {
            if (m.row1 < 0 || m.col1 < 0 || m.row2 >= rows || m.col2 >= cols || m.row2 < m.row1 || m.col2 < m.col1)
                continue;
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
    if (!CheckBox1->isChecked())
        editor->selectAll();
    if (!editor->textCursor().hasSelection())
        return false;
    editor->copy();
    return true;
}

std::vector<std::string> Trichviewform::DocumentLines(bool selectionOnly) const
{
    QString text = selectionOnly ? editor->textCursor().selection().toPlainText() : editor->document()->toPlainText();
    std::vector<std::string> out;
    for (const QString& line : text.split('\n'))
        out.push_back(richtext::ToModel(line));
    return out;
}

void Trichviewform::BitBtn1Click()
{
    if (!PrintingAllowed())
        return;
    editor->PrintDialog();
}

void Trichviewform::BitBtn2Click()
{
    if (OutputFileName.empty() && printselform)
        printselform->Button1Click();
    if (OutputFileName.empty()) {
        common::ShowMessageBox("Choose an output file first.", "", common::mtWarning, common::mbOK);
        return;
    }
    try {
        if (!OutputTextFile.IsOpen() || OutputTextFile.Name() != OutputFileName)
            OutputTextFile.Open(OutputFileName);
        OutputTextFile.WriteBlock(DocumentLines(CheckBox1->isChecked()));
        OutputTextFile.Close();
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(codec::FromUtf8(e.what()), "", common::mtError, common::mbOK);
    }
}

void Trichviewform::BitBtn3Click() { naarclipboard(); }

void Trichviewform::BitBtn4Click()
{
    if (naarclipboard())
        woordForm().clipboardnaarword();
}

void Trichviewform::Button1Click()
{
    // The captions exist in one language; the choice puts them back as they are.
    QDialog d(this);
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
    if (d.exec() == QDialog::Accepted)
        SetCaptions();
}

void Trichviewform::mitExitClick()
{
    if (editorforcaller)
        done(QDialog::Accepted);
    else
        close();
}

}  // namespace stats
