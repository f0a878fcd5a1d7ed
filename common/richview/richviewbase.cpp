/*
 * Builds the shared parts of a rich text editor window: the editor, its menus, tool bars, ruler
 * and font boxes, the caption and hint tables in two languages, and the steps around loading or
 * dropping a document. The constructor makes the widgets and replaces some of the editor's own
 * action handlers; the helpers then fill menus and bars, which the caller places. Menus, bars and
 * text tables meet in the editor's actions, looked up by name. The font boxes and the caret's
 * format drive each other, and updatingstyles_ keeps a caret move from being applied back to the
 * text as a choice.
 */
#include "common/richview/richviewbase.h"

#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QVBoxLayout>
#include <QFileInfo>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>

#include "common/frame/editorform.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/stream/stream.h"

namespace common {

using richtext::ui::Editor;

namespace {

// The Dutch menu captions; what they do not name keeps the English caption.
const tactiontext DutchCaptions[] = {
    {"New", "Nieuw"}, {"Open", "Openen..."}, {"Save", "Opslaan"}, {"SaveAs", "Opslaan Als..."},
    {"PrintPreview", "Afdrukvoorbeeld"}, {"Print", "Afdrukken..."}, {"Undo", "Ongedaan maken"}, {"Redo", "Opnieuw"},
    {"Cut", "Knip"}, {"Copy", "Kopieer"}, {"Paste", "Plakken"}, {"PasteSpecial", "Plakken speciaal..."},
    {"Find", "Zoeken..."}, {"FindNext", "Volgende zoeken"}, {"Replace", "Vervangen..."},
    {"InsertPageBreak", "Pagina-einde invoegen"}, {"RemovePageBreak", "Pagina-einde verwijderen"},
    {"CharCase", "Hoofdletters/kleine letters"}, {"SelectAll", "Alles selecteren"}, {"Paragraph", "Paragraaf..."},
    {"ParaBorders", "Paragraaf randen en achtergrond..."}, {"AlignLeft", "Links uitlijnen"},
    {"AlignCenter", "Centreren"}, {"AlignRight", "Rechts uitlijnen"}, {"Justify", "Uitvullen"},
    {"BulletsNumbering", "Opsommingstekens en nummering..."}, {"Bullets", "Opsommingstekens"},
    {"Numbering", "Nummering"}, {"WordWrap", "Terugloop"}, {"DecreaseIndent", "Inspringing verkleinen"},
    {"IncreaseIndent", "Inspringing vergroten"}, {"SingleSpacing", "Enkele regelafstand"},
    {"Spacing15", "Regelafstand 1,5"}, {"DoubleSpacing", "Dubbele regelafstand"},
    {"ParaBackColor", "Achtergrondkleur paragraaf..."}, {"Font", "Lettertype..."}, {"FontEx", "Lettertype..."},
    {"Bold", "Vet"}, {"Italic", "Cursief"}, {"Underline", "Onderstreept"}, {"StrikeOut", "Doorgehaald"},
    {"AllCaps", "Hoofdletters"}, {"Overline", "Bovenstreept"}, {"ShrinkFont", "Kleiner"}, {"GrowFont", "Groter"},
    {"ShrinkFontOnePoint", "Een punt kleiner"}, {"GrowFontOnePoint", "Een punt groter"},
    {"TextColor", "Tekstkleur..."}, {"TextBackColor", "Achtergrondkleur tekst..."}, {"Background", "Achtergrond..."},
    {"BackColor", "Achtergrondkleur..."}, {"FillColor", "Vulkleur..."}, {"ObjectProperties", "Objecteigenschappen..."},
    {"InsertFile", "Bestand..."}, {"InsertPicture", "Plaatje..."}, {"InsertHLine", "Horizontale lijn"},
    {"InsertHyperlink", "Hyperlink..."}, {"InsertSymbol", "Symbool..."}, {"InsertTable", "Tabel invoegen..."},
    {"InsertColumnLeft", "Kolom links invoegen"}, {"InsertColumnRight", "Kolom rechts invoegen"},
    {"InsertRowAbove", "Rij boven invoegen"}, {"InsertRowBelow", "Rij onder invoegen"},
    {"DeleteRows", "Rijen verwijderen"}, {"DeleteColumns", "Kolommen verwijderen"}, {"DeleteTable", "Tabel verwijderen"},
    {"SelectTable", "Tabel"}, {"SelectColumns", "Kolommen"}, {"SelectRows", "Rijen"}, {"CellAlignTop", "Boven"},
    {"CellAlignMiddle", "Midden"}, {"CellAlignBottom", "Onder"}, {"CellAlignDefault", "Standaard"},
    {"BorderLeft", "Links"}, {"BorderTop", "Boven"}, {"BorderRight", "Rechts"}, {"BorderBottom", "Onder"},
    {"BorderAll", "Alle"}, {"BorderNone", "Geen"}, {"SplitCells", "Cellen splitsen..."},
    {"MergeCells", "Cellen samenvoegen"}, {"ShowGridLines", "Rasterlijnen tonen"},
    {"TableProperties", "Tabel Bewerken..."}, {"QuickPrint", "Afdrukken"},
};
// Each text holds two parts split at the first '|': SetActionHints takes the part before it as the
// tool tip and the rest as the status tip. An action without an entry here, such as Print, keeps
// the hint it already had.
const tactiontext DutchHints[] = {
    {"New", "Nieuw|Opent een nieuw blanco document"}, {"Open", "Openen|Opent een document"},
    {"Save", "Opslaan|Slaat het document op"}, {"PrintPreview", "Afdrukvoorbeeld|Toont het document zoals het wordt afgedrukt"},
    {"QuickPrint", "Afdrukken|Drukt het document af"}, {"Find", "Zoeken|Zoekt tekst in het document"},
    {"Cut", "Knip|Knipt de selectie naar het klembord"}, {"Copy", "Kopieer|Kopieert de selectie naar het klembord"},
    {"Paste", "Plakken|Plakt de inhoud van het klembord"}, {"Undo", "Ongedaan maken|Maakt de laatste handeling ongedaan"},
    {"Redo", "Opnieuw|Doet de ongedaan gemaakte handeling opnieuw"},
    {"InsertPicture", "Plaatje|Voegt een plaatje in"}, {"Background", "Achtergrond|Kiest de achtergrond van het document"},
    {"BorderLeft", "Linkerrand|Toont of verbergt de linkerrand van de cellen"},
    {"BorderTop", "Bovenrand|Toont of verbergt de bovenrand van de cellen"},
    {"BorderRight", "Rechterrand|Toont of verbergt de rechterrand van de cellen"},
    {"BorderBottom", "Onderrand|Toont of verbergt de onderrand van de cellen"},
    {"BorderAll", "Alle randen|Toont of verbergt alle randen van de cellen"},
    {"BorderNone", "Geen randen|Verbergt alle randen van de cellen"},
    {"ParaBackColor", "Achtergrondkleur paragraaf|Kiest de achtergrondkleur van de paragrafen"},
    {"AlignLeft", "Links uitlijnen|Lijnt de tekst links uit"}, {"AlignCenter", "Centreren|Centreert de tekst"},
    {"AlignRight", "Rechts uitlijnen|Lijnt de tekst rechts uit"}, {"Justify", "Uitvullen|Lijnt de tekst links en rechts uit"},
    {"Bullets", "Opsommingstekens|Zet opsommingstekens aan of uit"}, {"Numbering", "Nummering|Zet nummering aan of uit"},
    {"IncreaseIndent", "Inspringing vergroten|Vergroot de inspringing van de paragrafen"},
    {"DecreaseIndent", "Inspringing verkleinen|Verkleint de inspringing van de paragrafen"},
    {"InsertTable", "Tabel invoegen|Voegt een nieuwe tabel in"},
    {"InsertColumnLeft", "Kolom links|Voegt links een kolom in"}, {"InsertColumnRight", "Kolom rechts|Voegt rechts een kolom in"},
    {"InsertRowAbove", "Rij boven|Voegt boven een rij in"}, {"InsertRowBelow", "Rij onder|Voegt onder een rij in"},
    {"DeleteRows", "Rijen verwijderen|Verwijdert de rijen van de geselecteerde cellen"},
    {"DeleteColumns", "Kolommen verwijderen|Verwijdert de kolommen van de geselecteerde cellen"},
    {"DeleteTable", "Tabel verwijderen|Verwijdert de tabel"}, {"MergeCells", "Samenvoegen|Voegt de geselecteerde cellen samen"},
    {"SplitCells", "Splitsen|Splitst de geselecteerde cellen"}, {"Bold", "Vet|Maakt de geselecteerde tekst vet"},
    {"Italic", "Cursief|Maakt de geselecteerde tekst cursief"}, {"Underline", "Onderstreept|Onderstreept de geselecteerde tekst"},
    {"StrikeOut", "Doorgehaald|Haalt de geselecteerde tekst door"}, {"Overline", "Bovenstreept|Zet een lijn boven de tekst"},
    {"GrowFontOnePoint", "Een punt groter|Maakt de tekst een punt groter"},
    {"ShrinkFontOnePoint", "Een punt kleiner|Maakt de tekst een punt kleiner"},
    {"TextColor", "Tekstkleur|Kiest de kleur van de tekst"},
    {"TextBackColor", "Achtergrondkleur tekst|Kiest de achtergrondkleur van de tekst"},
    {"InsertHyperlink", "Hyperlink|Voegt een hyperlink in"},
};

// The first text is the key for Get, the second is what the user sees. Export is named here but
// not in the Dutch list, so applying this table first and the Dutch one after it leaves Export in
// English.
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

// These functions return views of the static tables above, not copies: nothing is allocated, and
// the spans stay valid for the whole run of the program.
std::span<const tactiontext> DutchActionCaptions() { return DutchCaptions; }
std::span<const tactiontext> DutchActionHints() { return DutchHints; }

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
    // With nullptr as receiver and slot this cuts every connection to the signal, so a handler set
    // up earlier cannot open a second dialog beside ours. It must stand before the connect below,
    // which it would otherwise cut as well.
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
    // A name can be typed, but typing must not alter the list: without a completer the text stays
    // as typed, and NoInsert keeps an unknown name from becoming an entry that cmbFontClick would
    // then find and apply.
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
    // activated fires only when the user picks an entry, even the one already chosen. The
    // setCurrentIndex calls in ShowInBox do not raise it, so showing the caret's font does not
    // count as a choice.
    connect(cmbFont, &QComboBox::activated, this, [this] { cmbFontClick(); });
    connect(cmbFontSize, &QComboBox::activated, this, [this] { cmbFontSizeClick(); });
    // Enter in a box is swallowed and acts as a click on it.
    cmbFont->lineEdit()->installEventFilter(this);
    cmbFontSize->lineEdit()->installEventFilter(this);
    // Leaving a box applies nothing: the box itself would take a typed text that matches an
    // entry as chosen when it loses the focus, and so change the text behind the author's back
    // (even while the window closes).
    for (QComboBox* box : {cmbFont, cmbFontSize})
        QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
}

// Sees the keys of the two boxes' line edits before they do. Returning true ends the event there,
// so Enter cannot travel on to the dialog, where it could press the default button.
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

// The menu gets an object name but an empty title, which can be set through the returned pointer.
// Menus are appended, so the order of calls is their order in the bar.
QMenu* trichviewbase::AddMenu(const char* objectName, const QStringList& actions)
{
    QMenu* m = editor->Actions()->MakeMenu(QString(), actions, MainMenu);
    m->setObjectName(objectName);
    MainMenu->addMenu(m);
    return m;
}

// Also enters the bar in toolbars_, the list HookColorAction searches for a colour action's
// button; a bar made in another way would not be found there.
QToolBar* trichviewbase::AddToolBar(const char* objectName, const QStringList& actions)
{
    QToolBar* bar = editor->Actions()->MakeToolBar(actions, this);
    bar->setObjectName(objectName);
    toolbars_ << bar;
    return bar;
}

// Moves the window's one pair of boxes into the bar, in front of its other items. A second call
// with another bar would take them out of the first.
void trichviewbase::AddFontBoxes(QToolBar* bar, bool sizeFirst)
{
    cmbFont->setParent(bar);
    cmbFontSize->setParent(bar);
    // Read before anything is inserted, so both boxes go in front of the same item and the one
    // inserted first ends up leftmost. On an empty bar value(0) gives null, and insertWidget then
    // appends.
    QAction* first = bar->actions().value(0);
    bar->insertWidget(first, sizeFirst ? cmbFontSize : cmbFont);
    bar->insertWidget(first, sizeFirst ? cmbFont : cmbFontSize);
}

// Pairs each colour action with a function that reads the present colour, where the picker starts,
// and one that applies the chosen colour. Both run at each trigger, not now.
void trichviewbase::HookColorActions()
{
    Editor* ed = editor;
    HookColorAction("TextColor", [ed] { return ed->currentCharFormat().foreground().color(); },
                    [ed](const QColor& c) { ed->ApplyTextColor(c); });
    HookColorAction("TextBackColor", [ed] { return ed->currentCharFormat().background().color(); },
                    [ed](const QColor& c) { ed->ApplyTextBackground(c); });
    HookColorAction("ParaBackColor", [ed] { return ed->textCursor().blockFormat().background().color(); },
                    [ed](const QColor& c) { ed->ApplyParaBackground(c); });
    // This colour is set on the document directly and not through an Apply method of the editor,
    // so the modified flag, which MayDropChanges reads, and the repaint are seen to here.
    HookColorAction("BackColor", [ed] { return ed->Doc()->Background(); }, [ed](const QColor& c) {
        ed->Doc()->SetBackground(c);
        ed->Doc()->setModified(true);
        ed->viewport()->update();
    });
}

// Replaces whatever the named action did by a colour picker. The name must be one that Get knows.
// A second call for the same name cuts the first handler, so still one picker opens.
void trichviewbase::HookColorAction(const char* name, std::function<QColor()> current,
                                    std::function<void(const QColor&)> apply)
{
    QAction* a = editor->Actions()->Get(name);
    disconnect(a, &QAction::triggered, nullptr, nullptr);
    connect(a, &QAction::triggered, this, [this, a, current, apply] {
        QToolButton* button = nullptr;
        // Looked up at trigger time, so bars added after the hook count too. The first bar with a
        // button for the action wins; without one, button stays null and the dialog gets its
        // default place.
        for (QToolBar* bar : toolbars_)
            if (!button)
                button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        QColorDialog picker(current().isValid() ? current() : QColor(Qt::black), this);
        picker.setObjectName("ColorPicker");
        // The button looks pressed while the picker is open, and the picker is moved to the
        // button's bottom left corner: for a button 24 high, its point (0, 24) mapped to the
        // screen.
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

// An action unknown to Get is skipped, and one the table does not name keeps its text. Tables can
// thus be laid over each other, the last one winning: first "Cut", then "Knip".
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
            // For "Bold|Changes the style of selected text to bold" the tool tip is "Bold" and the
            // status tip the rest. A text without a bar would give an empty status tip.
            const QString hint = c.text;
            a->setToolTip(hint.section('|', 0, 0));
            a->setStatusTip(hint.section('|', 1));
        }
}

// The test for the ending lets calls be repeated: with the suffix " (B)", "Bold" becomes "Bold
// (B)" and stays so the second time. SetActionTexts replaces the whole text, so a suffix has to be
// added again after it.
void trichviewbase::AppendOnce(const char* action, const QString& suffix)
{
    if (QAction* a = editor->Actions()->Get(action))
        if (!a->text().endsWith(suffix))
            a->setText(a->text() + suffix);
}

// ---------------------------------------------------------------- font boxes
namespace {

// The box shows the text, with the entry of that text chosen when the list has one and none
// otherwise: the chosen entry is what the window remembers and puts back, so it must never be an
// entry other than the one shown (an editable box keeps its first entry chosen under any text).
void ShowInBox(QComboBox* box, const QString& text)
{
    // MatchFixedString compares whole texts without regard to case, so "arial" finds "Arial", and
    // the box then takes the entry's spelling.
    const int entry = box->findText(text, Qt::MatchFixedString);
    // The text is compared as well as the index, since an editable box can show typed text while
    // its index still points at an older entry.
    if (entry >= 0 && box->currentIndex() == entry && box->currentText() == box->itemText(entry))
        return;
    if (entry >= 0) {
        box->setCurrentIndex(entry);
    } else {
        // Setting the index to -1 empties the line edit, so the text has to be written after it.
        // With the entries 10, 11 and 12, "10.5" ends as index -1 with "10.5" shown.
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
}

}  // namespace

// Refills the size list for the family and puts the shown size back. clear empties the line edit
// too, and the first entry added becomes the current one, so without keep the box would jump to
// the first size in the list.
void trichviewbase::FillSizes(const QString& family)
{
    const QString keep = cmbFontSize->currentText();
    cmbFontSize->clear();
    QList<int> sizes = QFontDatabase::pointSizes(family);
    // A family for which the font database gives no sizes, such as a name that is not installed,
    // gets the standard list, so the box still offers a choice.
    if (sizes.isEmpty())
        sizes = QFontDatabase::standardSizes();
    for (int s : sizes)
        cmbFontSize->addItem(QString::number(s));
    ShowInBox(cmbFontSize, keep);
}

QFont trichviewbase::CaretFont() const
{
    // What the text at the caret shows: its own format over the document's font, so that text
    // typed in a new document reads as the document's font and not as the program's.
    return editor->currentCharFormat().font().resolve(editor->document()->defaultFont());
}

// Copies the font at the caret into the two boxes. The flag is up meanwhile, so cmbFontClick
// returns before it applies the font, beeps or moves the focus.
void trichviewbase::editorCurTextStyleChanged()
{
    updatingstyles_ = true;
    // The flag goes off again whatever happens on the way.
    struct treset {
        bool& flag;
        ~treset() { flag = false; }
    } reset{updatingstyles_};
    const QFont f = CaretFont();
    ShowInBox(cmbFont, f.family());
    // Called for its refill of the size list alone. It has to come before the size is shown, as
    // the list must be that of the new font when ShowInBox looks for the entry.
    cmbFontClick();
    ShowInBox(cmbFontSize, QString::number(f.pointSizeF() > 0 ? f.pointSizeF() : f.pointSize()));
}

void trichviewbase::cmbFontClick()
{
    const QString name = cmbFont->currentText().trimmed();
    FillSizes(name);
    if (updatingstyles_)
        return;
    // Only a listed family is applied, in the list's spelling: " arial " is trimmed, finds "Arial"
    // and is applied as "Arial". An unknown name gives a beep and leaves the text's font as it is.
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
        // toInt gives 0 for text that is not a whole number, and ok tells of the failure. Sizes
        // from 1 to 1638 are applied; "0", "1639" and "abc" give a beep and leave the text as it
        // is.
        const int size = cmbFontSize->currentText().trimmed().toInt(&ok);
        if (!ok || size <= 0 || size > 1638)
            QApplication::beep();
        else
            editor->ApplyFontSize(size);
    }
    editor->setFocus();
}

// Drops the first argument, by custom the program's own name, so that front() in
// LoadArgumentDocument is the first real one: "editor les.rvf" gives just "les.rvf". The test for
// an empty list is needed because removeFirst requires an element.
QStringList trichviewbase::ProgramArguments()
{
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    return args;
}

// Installs the window's layout, with the menu bar on top, and returns it without other items: the
// caller adds bars, ruler and editor in the order wanted. Call it once, since Qt does not replace
// a layout that a widget already has.
QVBoxLayout* trichviewbase::MakeEditorColumn()
{
    resize(820, 600);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->setMenuBar(MainMenu);
    editor->SetLinksNeedCtrl(true);
    return outer;
}

// Tells whether the document may be thrown away, so it is to be asked before anything replaces or
// closes it. An unchanged document gives true without a question.
bool trichviewbase::MayDropChanges(const QString& fileName, const std::function<bool()>& save)
{
    if (!editor->document()->isModified()) return true;
    const QString file = QFileInfo(fileName).fileName();
    const std::string name = file.isEmpty() ? std::string("untitled") : codec::FromQString(file);
    switch (ShowMessageBox("Save changes to " + name + "?", "Confirm", mtConfirmation, mbYesNoCancel)) {
    // The result of save is the answer, so a save that reports false stops the caller and the
    // changes stay in the editor. Cancel, like any answer other than Yes and No, also gives false.
    case mrYes: return save();
    case mrNo: return true;
    default: return false;
    }
}

// Loads the first argument if it names a document, and returns its file info; an empty QFileInfo
// tells the caller that nothing was opened. Further arguments are ignored.
QFileInfo trichviewbase::LoadArgumentDocument(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return QFileInfo();
    // File names are told apart by case here, so the file is read under the name given.
    const QFileInfo info(arguments.front());
    // isFile turns away folders and missing files. suffix is the part after the last dot, lowered
    // for the test, so "a.b.RVF" passes and "a.rvf.txt" does not.
    if (!info.isFile() || info.suffix().toLower() != "rvf")
        return QFileInfo();
    try {
        // A std::exception from reading or from loading alike becomes the empty result, with no
        // message shown here.
        editor->LoadNative(stream::ReadWholeFile(info.filePath().toStdString(), richtext::MaxDocumentFileBytes));
    } catch (const std::exception&) {
        return QFileInfo();
    }
    return info;
}

// ---------------------------------------------------------------- menus and tool bars
trichviewbase::teditorbars trichviewbase::BuildEditorMenus(QAction* exitAction)
{
    // The menus are appended in the order of these calls, File first and Table last. The bars are
    // returned unplaced, for the caller's layout.
    richtext::ui::EditorActions* acts = editor->Actions();
    teditorbars bars;
    QMenu* file = AddMenu("mnuFile", {"New", "Open", "Save", "SaveAs", "Export", "-", "PrintPreview", "Print", "-"});
    // The list above ends in a separator, so this action stands apart at the bottom; with a null
    // action the menu goes without it.
    if (exitAction) file->addAction(exitAction);
    AddMenu("mnuEdit", {"Undo", "Redo", "-", "Cut", "Copy", "Paste", "PasteSpecial", "-", "Find", "FindNext", "Replace",
                        "-", "InsertPageBreak", "RemovePageBreak", "-", "SelectAll"});
    AddMenu("mnuParagraph", {"Paragraph", "ParaBorders", "-", "AlignLeft", "AlignCenter", "AlignRight", "Justify", "-",
                             "BulletsNumbering", "Bullets", "Numbering", "-", "WordWrap", "-", "DecreaseIndent",
                             "IncreaseIndent", "-", "SingleSpacing", "Spacing15", "DoubleSpacing", "-", "ParaBackColor"});
    QMenu* font = AddMenu("mnuFont", {"Font", "FontEx", "-"});
    // Makes a submenu and hangs it at the end of the given menu. Because it appends, a menu with
    // submenus is built in steps: its first items, then the submenus, then the rest.
    auto sub = [&](QMenu* in, const char* name, const QStringList& items) {
        QMenu* m = acts->MakeMenu(QString(), items, in);
        m->setObjectName(name);
        in->addMenu(m);
        return m;
    };
    sub(font, "mnuStyle", {"Bold", "Italic", "Underline", "StrikeOut", "AllCaps", "Overline"});
    sub(font, "mnuSize", {"ShrinkFont", "GrowFont", "ShrinkFontOnePoint", "GrowFontOnePoint"});
    font->addSeparator();
    font->addAction(acts->Get("TextColor"));
    font->addAction(acts->Get("TextBackColor"));
    AddMenu("mnuFormat", {"Background", "BackColor", "FillColor", "-", "ObjectProperties"});
    AddMenu("mnuInsert", {"InsertFile", "InsertPicture", "InsertHLine", "InsertHyperlink", "InsertSymbol"});
    QMenu* table = AddMenu("mnuTable", {"InsertTable", "-", "InsertColumnLeft", "InsertColumnRight", "InsertRowAbove",
                                        "InsertRowBelow", "-", "DeleteRows", "DeleteColumns", "DeleteTable", "-"});
    QMenu* select = sub(table, "mnuTableSelect", {"SelectTable", "SelectColumns", "SelectRows"});
    // This action comes from answeractions, set in the constructor, and not from a lookup by name,
    // so it is added by pointer.
    select->addAction(answeractions->TableSelectCell);
    sub(table, "mnuTableAlign", {"CellAlignTop", "CellAlignMiddle", "CellAlignBottom", "CellAlignDefault"});
    sub(table, "mnuTableBorders", {"BorderLeft", "BorderTop", "BorderRight", "BorderBottom", "BorderAll", "BorderNone"});
    table->addSeparator();
    // These items follow the submenus, so they cannot be in the AddMenu list above, and the loop
    // has to turn "-" into a separator itself instead of asking Get for it.
    for (const char* name : {"SplitCells", "MergeCells", "-", "ShowGridLines", "-", "TableProperties"}) {
        if (QString(name) == "-")
            table->addSeparator();
        else
            table->addAction(acts->Get(name));
    }

    bars.bar1 = AddToolBar("ToolBar1", {"New", "Open", "Save", "-", "PrintPreview", "QuickPrint", "Find", "-", "Cut", "Copy",
                                       "Paste", "-", "Undo", "Redo", "-", "InsertPicture", "Background", "-", "BorderLeft",
                                       "BorderTop", "BorderRight", "BorderBottom", "BorderAll", "BorderNone"});
    bars.bar2 = AddToolBar("ToolBar2", {"ParaBackColor", "-", "AlignLeft", "AlignCenter", "AlignRight", "Justify", "-",
                                       "Bullets", "Numbering", "-", "IncreaseIndent", "DecreaseIndent", "-", "InsertTable",
                                       "InsertColumnLeft", "InsertColumnRight", "InsertRowAbove", "InsertRowBelow",
                                       "DeleteRows", "DeleteColumns", "DeleteTable", "MergeCells", "SplitCells"});
    bars.bar3 = AddToolBar("ToolBar3", {"Bold", "Italic", "Underline", "StrikeOut", "Overline", "-", "GrowFontOnePoint",
                                       "ShrinkFontOnePoint", "-", "TextColor", "TextBackColor", "-", "InsertHyperlink"});
    // The four alignments are one group of toggle buttons.
    auto* aligns = new QActionGroup(this);
    // Checking one alignment unchecks the other three, so at most one shows as chosen.
    aligns->setExclusive(true);
    for (const char* name : {"AlignLeft", "AlignCenter", "AlignRight", "Justify"}) {
        acts->Get(name)->setCheckable(true);
        aligns->addAction(acts->Get(name));
    }
    // With true the size box comes leftmost, then the font box, then Bold. The bar must already
    // hold its actions, since the boxes go in front of the first one.
    AddFontBoxes(bars.bar3, true);
    return bars;
}

}  // namespace common
