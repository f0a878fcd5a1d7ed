#include "common/richview/richviewbase.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>

#include "common/frame/editorform.h"

namespace common {

using richtext::ui::Editor;

namespace {
const tactiontext MenuCaptions[] = {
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
const tactiontext ToolHints[] = {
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

std::span<const tactiontext> EnglishActionCaptions() { return MenuCaptions; }
std::span<const tactiontext> EnglishActionHints() { return ToolHints; }

trichviewbase::trichviewbase(QWidget* parent) : QDialog(parent)
{
    RegisterAnswerCells();
    editor = new Editor(this);
    editor->setObjectName("editor");
    answeractions = tanswercellactions::Of(editor);
    richtext::ui::EditorActions* acts = editor->Actions();

    // Table properties: our dialog (with the question page where the program has it).
    actTableProperties = acts->Get("TableProperties");
    disconnect(actTableProperties, &QAction::triggered, nullptr, nullptr);
    connect(actTableProperties, &QAction::triggered, this, [this] { ShowTableProperties(editor); });
    // Object properties: a control's own dialog, else ours for the picture, line or table.
    QAction* objectProperties = acts->Get("ObjectProperties");
    disconnect(objectProperties, &QAction::triggered, nullptr, nullptr);
    connect(objectProperties, &QAction::triggered, this, [this] {
        const int control = editor->SelectedControl();
        if (control >= 0)
            emit editor->objectPropertiesRequested(control);
        else
            ShowItemProperties(editor);
    });
    // Only web pages and mail addresses leave the program, as from an assignment text.
    connect(editor, &richtext::ui::TextView::linkActivated, this,
            [](const QString& target) { OpenAssignmentLink(target); });
    connect(editor, &QTextEdit::currentCharFormatChanged, this, [this] { editorCurTextStyleChanged(); });

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName("MainMenu");
    RVRuler1 = new richtext::ui::Ruler(editor, this);
    RVRuler1->setObjectName("RVRuler1");

    cmbFont = new QComboBox(this);
    cmbFont->setObjectName("cmbFont");
    cmbFont->setEditable(true);
    cmbFont->setCompleter(nullptr);
    cmbFont->setInsertPolicy(QComboBox::NoInsert);
    cmbFont->setMaxVisibleItems(20);
    cmbFont->addItems(QFontDatabase::families());
    cmbFontSize = new QComboBox(this);
    cmbFontSize->setObjectName("cmbFontSize");
    cmbFontSize->setEditable(true);
    cmbFontSize->setCompleter(nullptr);
    cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
    cmbFontSize->setMaxVisibleItems(20);
    connect(cmbFont, &QComboBox::activated, this, [this] { cmbFontClick(); });
    connect(cmbFontSize, &QComboBox::activated, this, [this] { cmbFontSizeClick(); });
    // Enter in a box is swallowed and acts as a click on it.
    cmbFont->lineEdit()->installEventFilter(this);
    cmbFontSize->lineEdit()->installEventFilter(this);
}

bool trichviewbase::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == cmbFont->lineEdit()) {
                cmbFontClick();
                return true;
            }
            if (watched == cmbFontSize->lineEdit()) {
                cmbFontSizeClick();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}

QMenu* trichviewbase::AddMenu(const char* objectName, const QStringList& actions)
{
    QMenu* m = editor->Actions()->MakeMenu(QString(), actions, MainMenu);
    m->setObjectName(objectName);
    MainMenu->addMenu(m);
    return m;
}

QToolBar* trichviewbase::AddToolBar(const char* objectName, const QStringList& actions)
{
    QToolBar* bar = editor->Actions()->MakeToolBar(actions, this);
    bar->setObjectName(objectName);
    toolbars_ << bar;
    return bar;
}

void trichviewbase::AddFontBoxes(QToolBar* bar, bool sizeFirst)
{
    cmbFont->setParent(bar);
    cmbFontSize->setParent(bar);
    QAction* first = bar->actions().value(0);
    bar->insertWidget(first, sizeFirst ? cmbFontSize : cmbFont);
    bar->insertWidget(first, sizeFirst ? cmbFont : cmbFontSize);
}

void trichviewbase::HookColorActions()
{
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
}

void trichviewbase::HookColorAction(const char* name, std::function<QColor()> current,
                                    std::function<void(const QColor&)> apply)
{
    QAction* a = editor->Actions()->Get(name);
    disconnect(a, &QAction::triggered, nullptr, nullptr);
    connect(a, &QAction::triggered, this, [this, a, current, apply] {
        QToolButton* button = nullptr;
        for (QToolBar* bar : toolbars_)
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

void trichviewbase::SetActionTexts(std::span<const tactiontext> captions)
{
    for (const tactiontext& c : captions)
        if (QAction* a = editor->Actions()->Get(c.action))
            a->setText(c.text);
}

void trichviewbase::SetActionHints(std::span<const tactiontext> hints)
{
    for (const tactiontext& c : hints)
        if (QAction* a = editor->Actions()->Get(c.action)) {
            const QString hint = c.text;
            a->setToolTip(hint.section('|', 0, 0));
            a->setStatusTip(hint.section('|', 1));
        }
}

void trichviewbase::AppendOnce(const char* action, const QString& suffix)
{
    if (QAction* a = editor->Actions()->Get(action))
        if (!a->text().endsWith(suffix))
            a->setText(a->text() + suffix);
}

// ---------------------------------------------------------------- font boxes
void trichviewbase::FillSizes(const QString& family)
{
    const QString keep = cmbFontSize->currentText();
    cmbFontSize->clear();
    QList<int> sizes = QFontDatabase::pointSizes(family);
    if (sizes.isEmpty())
        sizes = QFontDatabase::standardSizes();
    for (int s : sizes)
        cmbFontSize->addItem(QString::number(s));
    cmbFontSize->setEditText(keep);
}

void trichviewbase::editorCurTextStyleChanged()
{
    updatingstyles_ = true;
    // The flag goes off again whatever happens on the way.
    struct treset {
        bool& flag;
        ~treset() { flag = false; }
    } reset{updatingstyles_};
    const QFont f = editor->currentFont();
    cmbFont->setEditText(f.family());
    cmbFontClick();
    cmbFontSize->setEditText(QString::number(f.pointSizeF() > 0 ? f.pointSizeF() : f.pointSize()));
}

void trichviewbase::cmbFontClick()
{
    const QString name = cmbFont->currentText().trimmed();
    FillSizes(name);
    if (updatingstyles_)
        return;
    const int entry = cmbFont->findText(name, Qt::MatchFixedString);
    if (entry < 0) {
        QApplication::beep();
    } else {
        cmbFont->setCurrentIndex(entry);
        editor->ApplyFontName(cmbFont->itemText(entry));
    }
    editor->setFocus();
}

void trichviewbase::cmbFontSizeClick()
{
    if (!updatingstyles_) {
        bool ok = false;
        const int size = cmbFontSize->currentText().trimmed().toInt(&ok);
        if (!ok || size <= 0 || size > 1638)
            QApplication::beep();
        else
            editor->ApplyFontSize(size);
    }
    editor->setFocus();
}

}  // namespace common
