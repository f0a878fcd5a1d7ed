/*
 * Edits a question set: a tree of pages on the left, the rich text of one page on the right.
 * Choosing another node first stores the shown page through bewaarvraag and then shows the new one
 * through TreeView1Change; edited_ names the node whose page is in the editor. Work on the tree
 * goes to pages_ and reaches the set only when TakeTreeIntoSet runs, before a save or a trial run.
 * loading_ silences the tree's signals while code rebuilds it, showing_ does so for document
 * replacement, and changed_ decides whether SaveIfNeeded asks.
 */
#include "questions/ui/maaklessenform.h"

#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextTable>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

#include "common/frame/answercells.h"
#include "common/messages/messages.h"
#include "platform/canvas/canvas.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/stream/stream.h"
#include "platform/widgets/filedialog.h"
#include "platform/widgets/treetitles.h"
#include "questions/model/questionset.h"
#include "questions/ui/bewerkcontrolform.h"
#include "questions/ui/buttonpictures.h"
#include "questions/ui/distractorform.h"
#include "questions/ui/insertmc.h"
#include "questions/ui/toonlessenform.h"

namespace questions {

using common::tactiontext;

namespace {

constexpr const char* ChangedQuestion = "De vragenset is gewijzigd.\rWijzigingen opslaan?";
constexpr const char* LesFilter = "*.les|*.les";

// The question program's hints differ from the reader's for the file commands.
const tactiontext QuizwrightHints[] = {
    {"New", "Nieuw|Opent een nieuw blanco document"},
    {"Save", "Opslaan|Opslaan van document op schijf"},
};

// The node after `item` on its own level, or after its nearest ancestor that has one.
QTreeWidgetItem* NextAlong(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // Climbs until a level has a following node. With P(x, y) and Q, the node after x is y, and
    // the node after y is Q. Sub-nodes of `item` are never visited, and the very last node gives
    // null.
    for (QTreeWidgetItem* x = item; x; x = x->parent()) {
        QTreeWidgetItem* p = x->parent();
        const int i = p ? p->indexOfChild(x) : tree->indexOfTopLevelItem(x);
        const int n = p ? p->childCount() : tree->topLevelItemCount();
        if (i + 1 < n)
            return p ? p->child(i + 1) : tree->topLevelItem(i + 1);
    }
    return nullptr;
}

// The mirror of NextAlong: the sibling before, or the one before the nearest ancestor that has
// one. It returns that sibling itself, not the last node inside it.
QTreeWidgetItem* PreviousAlong(QTreeWidget* tree, QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* x = item; x; x = x->parent()) {
        QTreeWidgetItem* p = x->parent();
        const int i = p ? p->indexOfChild(x) : tree->indexOfTopLevelItem(x);
        if (i > 0)
            return p ? p->child(i - 1) : tree->topLevelItem(i - 1);
    }
    return nullptr;
}

int IndexIn(QTreeWidget* tree, QTreeWidgetItem* item)
{
    return item->parent() ? item->parent()->indexOfChild(item) : tree->indexOfTopLevelItem(item);
}

QPushButton* TwoLineButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setMinimumHeight(40);
    // Enter in the title or a page field ends the typing; it presses no button of the window.
    b->setAutoDefault(false);
    return b;
}

// Counts the answers of the page: the answer cells of its tables (a table that has some ends the
// scan of its level, and its cells are not looked into), and every fill-in edit, drag label and
// choice list anywhere in it.
void CountAnswers(richtext::Document& doc, bool& hasanswers, int& count)
{
    std::set<const QTextTable*> skipped;   // not looked into
    std::set<const QTextTable*> stopped;   // levels whose scan ended (null: the document)
    bool docstopped = false;
    for (const richtext::Item& item : richtext::Items(doc)) {
        // Controls are counted before any table test, so a fill-in edit inside a skipped table
        // still counts.
        if (item.kind == richtext::ItemKind::Control) {
            const QString cls = richtext::ControlAt(doc, item.position).className;
            if (cls == "TEdit" || cls == "TLMDSimpleLabel" || cls == "TMyComboBox") {
                hasanswers = true;
                ++count;
            }
            continue;
        }
        if (item.kind != richtext::ItemKind::Table)
            continue;
        const QTextTable* owner = item.ownerTable;
        // A table in a skipped table or on a stopped level is itself marked as skipped. That
        // passes the mark on to tables nested deeper, provided an outer table is listed before its
        // inner ones.
        if ((owner && (skipped.count(owner) || stopped.count(owner))) || (!owner && docstopped)) {
            skipped.insert(item.table);
            continue;
        }
        bool allright = true, answered = false, hascells = false;
        int wrong = 0, right = 0;
        // `count` runs on from table to table. The outcomes for right, wrong and answered are
        // local and dropped; here it matters only whether the table has answer cells.
        common::ScoreAnswerCells(item.table, allright, answered, wrong, right, count, hascells);
        if (hascells) {
            hasanswers = true;
            skipped.insert(item.table);
            if (owner)
                stopped.insert(owner);
            else
                docstopped = true;
        }
    }
}

// A page's title, or its label when it has none (the new and default sets' pages have none).
std::string ShownTitle(QTreeWidgetItem* node)
{
    const std::string& name = NodePage(node)->name;
    return name.empty() ? richtext::ToModel(node->text(0)) : name;
}

common::tlesfont ToLessonFont(const QFont& f, const common::tlesfont& was)
{
    // Starts from the former font, so fields that a QFont does not supply keep their values.
    common::tlesfont out = was;
    out.name = richtext::ToModel(f.family());
    // Negative, because a stored negative height means pixels; LessonFont reads it back that way.
    out.height = -QFontInfo(f).pixelSize();
    // Bold and underlined gives 1 + 4 = 5.
    out.style = (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0);
    return out;
}

richtext::ControlData WithFont(richtext::ControlData d, const QFont& f)
{
    d.fontName = f.family();
    // A font set in pixels, as LessonFont makes them, has a point size of -1. Points are then
    // worked out at 96 dots per inch: 16 pixels become 16 * 72 / 96 = 12. The result is never
    // below 1.
    d.fontSize = f.pointSize() > 0 ? f.pointSize() : std::max(1, QFontInfo(f).pixelSize() * 72 / 96);
    d.bold = f.bold();
    d.italic = f.italic();
    d.underline = f.underline();
    d.strikeOut = f.strikeOut();
    return d;
}

// The WAV bytes of a sound button's file; a file that cannot be read is reported by name.
bool ReadSound(const std::string& file, std::vector<uint8_t>& sound)
{
    try {
        // When reading throws, the assignment does not happen and `sound` keeps its former bytes.
        sound = stream::ReadWholeFile(file, richtext::MaxDocumentFileBytes);
        return true;
    } catch (const std::exception&) {
        common::ShowMessageBox(common::CannotBeReadMessage(file), "", common::mtError, common::mbOK);
        return false;
    }
}

// One undo step around an edit of the page. What the live controls show (typed answers, a
// chosen entry) is written into the document first, as a step of its own when it differs, so
// that undoing the edit brings back what they showed.
template <class F>
void EditStep(richtext::ui::Editor* editor, F&& f)
{
    editor->SyncControls();
    // The edit block belongs to the document, not to this cursor. Changes that `f` makes through
    // the editor therefore join the same undo step, even when it ignores the cursor it is given.
    QTextCursor c = editor->textCursor();
    c.beginEditBlock();
    f(c);
    c.endEditBlock();
}

// The controls of a page that answer or act and so get the control menu.
bool MenuControl(const QString& cls)
{
    return cls == "TEdit" || cls == "TLMDSimpleLabel" || cls == "TMyComboBox" || cls == "TWavButton" ||
           cls == "TBitBtn";
}

std::vector<uint8_t> PngBytes(const QImage& img)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// The lines are converted to the model's encoding before they are joined, and the result is
// converted back for the control's text.
QString JoinLines(const QStringList& lines)
{
    std::vector<std::string> model;
    for (const QString& l : lines)
        model.push_back(richtext::ToModel(l));
    return richtext::FromModel(common::JoinAnswerLines(model));
}

}  // namespace

// One object for the whole run of the program, shared by all editor windows and gone when the
// program ends.
tmcsettings& RememberedMcSettings()
{
    static tmcsettings s;
    return s;
}

// current_ refers to the caller's pointer, so opening or creating a set here replaces the caller's
// set as well, and that pointer must outlive the window. The order of building matters: widgets
// first, then the connections that use them, and FormCreate last, since it fills and shows
// everything.
Tmaaklessenform::Tmaaklessenform(std::unique_ptr<tles>& current, QWidget* parent)
    : trichviewbase(parent), current_(current)
{
    setObjectName("maaklessenform");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    richtext::ui::EditorActions* acts = editor->Actions();

    // Makes an action owned by the window; its text is left empty here and set in SetCaptions.
    auto own = [&](const char* name, auto slot) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    Nieuw1 = own("Nieuw1", [this] { New1Click(); });
    Open1 = own("Open1", [this] { Load1Click(); });
    Opslaan1 = own("Opslaan1", [this] { Save1Click(); });
    OpslaanAls1 = own("OpslaanAls1", [this] { SaveAs1Click(); });
    Anderbestandtoevoegen1 = own("Anderbestandtoevoegen1", [this] { Anderbestandtoevoegen1Click(); });
    Afsluiten1 = own("Afsluiten1", [this] { mitExitClick(); });
    Font2 = own("Font2", [this] { Font2Click(); });
    ooninhoudsopgave1 = own("ooninhoudsopgave1", [this] { ooninhoudsopgave1Click(); });
    otalecontrole1 = own("otalecontrole1", [this] { otalecontrole1Click(); });
    Break1 = own("Break1", [this] { Break1Click(); });
    Bewerken1 = own("Bewerken1", [this] { Bewerken1Click(); });
    Verwijderen1 = own("Verwijderen1", [this] { Verwijderen1Click(); });
    Kopieren1 = own("Kopieren1", [this] { Kopieren1Click(); });
    Knippen1 = own("Knippen1", [this] { Knippen1Click(); });
    Kleuren1 = own("Kleuren1", [] {});
    Kleuren1->setEnabled(false);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addActions({Bewerken1, Verwijderen1, Kopieren1, Knippen1});
    ooninhoudsopgave1->setCheckable(true);
    otalecontrole1->setCheckable(true);
    Nieuw1->setShortcut(QKeySequence("Ctrl+N"));
    Open1->setShortcut(QKeySequence("Ctrl+O"));
    Opslaan1->setShortcut(QKeySequence("Ctrl+S"));

    auto* file = MainMenu->addMenu(QString());
    file->setObjectName("mnuBestand");
    file->addActions({Nieuw1, Open1, Opslaan1, OpslaanAls1});
    file->addSeparator();
    file->addAction(Anderbestandtoevoegen1);
    file->addSeparator();
    file->addAction(Afsluiten1);
    AddMenu("mnuWijzig", {"Undo", "Redo", "-", "Cut", "Copy", "Paste", "PasteSpecial", "-", "Find", "FindNext",
                          "Replace", "-", "CharCase", "-", "InsertPageBreak", "RemovePageBreak", "-", "SelectAll"});
    auto* contents = MainMenu->addMenu(QString());
    contents->setObjectName("mnuInhoudsopgave");
    contents->addActions({Font2, Kleuren1});
    AddMenu("mnuParagraaf", {"Paragraph", "ParaBorders", "-", "AlignLeft", "AlignCenter", "AlignRight", "Justify", "-",
                             "Bullets", "Numbering", "BulletsNumbering", "-", "DecreaseIndent", "IncreaseIndent", "-",
                             "SingleSpacing", "DoubleSpacing", "-", "ParaBackColor"});
    AddMenu("mnuLettertype", {"Font", "-", "Bold", "Italic", "Underline", "StrikeOut", "Overline", "AllCaps", "-",
                              "GrowFontOnePoint", "ShrinkFontOnePoint", "-", "TextColor", "TextBackColor"});
    AddMenu("mnuBeeld", {"Background", "BackColor", "FillColor", "-", "ObjectProperties"});
    if (QMenu* view = findChild<QMenu*>("mnuBeeld"))
        view->addAction(Bewerken1);
    QMenu* insert = AddMenu("mnuInvoegen", {"InsertPicture", "InsertHLine", "InsertHyperlink", "InsertSymbol", "-"});
    insert->addAction(Break1);
    AddMenu("mnuTabel", {"InsertTable", "-", "InsertColumnLeft", "InsertColumnRight", "InsertRowAbove", "InsertRowBelow",
                         "-", "DeleteRows", "DeleteColumns", "DeleteTable", "-", "SelectTable", "SelectColumns",
                         "SelectRows", "-", "MergeCells", "SplitCells", "-", "BorderAll", "BorderNone", "-",
                         "ShowGridLines", "TableProperties"});
    auto* options = MainMenu->addMenu(QString());
    options->setObjectName("mnuOpties");
    options->addActions({ooninhoudsopgave1, otalecontrole1});

    // The tree with its tool bar, "Titel" under it.
    auto* left = new QWidget(this);
    left->setObjectName("PanelTree");
    auto* leftlayout = new QVBoxLayout(left);
    leftlayout->setContentsMargins(0, 0, 0, 0);
    auto* treebar = new QToolBar(left);
    treebar->setObjectName("ToolBarTree");
    treebar->setIconSize(QSize(16, 16));
    auto tool = [&](const char* name, ttreepicture picture, const QString& hint, auto slot) {
        QAction* a = treebar->addAction(TreeButtonPicture(picture), hint);
        a->setObjectName(name);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        connect(a, &QAction::triggered, this, slot);
    };
    tool("SpeedButton1", ttreepicture::NewItem, "Nieuw item", [this] { maakvraag(false); });
    tool("SpeedButton2", ttreepicture::NewSubItem, "Nieuw sub-item", [this] { maakvraag(true); });
    tool("SpeedButton7", ttreepicture::Left, "Naar links", [this] { SpeedButton7Click(); });
    tool("SpeedButton3", ttreepicture::Up, "Omhoog", [this] { SpeedButton3Click(); });
    tool("SpeedButton4", ttreepicture::Down, "Omlaag", [this] { SpeedButton4Click(); });
    tool("SpeedButton6", ttreepicture::Right, "Naar rechts", [this] { SpeedButton6Click(); });
    tool("SpeedButton5", ttreepicture::Delete, "Verwijder actieve", [this] { SpeedButton5Click(); });
    leftlayout->addWidget(treebar);
    // The tree column is never narrower than its tool bar, so that every command stays in sight.
    left->setMinimumWidth(treebar->sizeHint().width());
    TreeView1 = new QTreeWidget(left);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    leftlayout->addWidget(TreeView1, 1);
    auto* titlelabel = new QLabel("Titel", left);
    leftlayout->addWidget(titlelabel);
    Titel = new QLineEdit(left);
    Titel->setObjectName("Titel");
    leftlayout->addWidget(Titel);

    auto* right = new QWidget(this);
    right->setObjectName("PagePanel");
    PagePanel = right;
    auto* rightlayout = new QVBoxLayout(right);
    rightlayout->setContentsMargins(0, 0, 0, 0);
    rightlayout->setSpacing(0);
    // The page's own file commands on the tool bar; the set's commands keep their keys.
    acts->UsePictures();
    // Qt triggers neither of two active actions that share a key, so Ctrl+N, Ctrl+O and Ctrl+S
    // must belong to Nieuw1, Open1 and Opslaan1 alone.
    for (const char* name : {"New", "Open", "Save"})
        acts->Get(name)->setShortcut(QKeySequence());
    QToolBar* bar1 = AddToolBar("ToolBar1", {"New", "Open", "Save", "-", "PrintPreview", "QuickPrint", "Find", "-", "Cut", "Copy", "Paste", "-",
                                             "Undo", "Redo", "-", "InsertPicture", "Background", "-", "InsertTable",
                                             "BorderAll", "BorderNone", "-", "ParaBackColor"});
    QToolBar* bar2 = AddToolBar("ToolBar2", {"AlignLeft", "AlignCenter", "AlignRight", "Justify", "-", "Bullets",
                                             "Numbering", "-", "DecreaseIndent", "IncreaseIndent", "-", "Bold",
                                             "Italic", "Underline", "StrikeOut", "Overline", "-", "GrowFontOnePoint",
                                             "ShrinkFontOnePoint", "-", "TextColor", "TextBackColor", "-",
                                             "InsertHyperlink"});
    AddFontBoxes(bar2);
    auto* buttons = new QWidget(right);
    buttons->setObjectName("PanelButtons");
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(4, 2, 4, 2);
    BitBtn5 = TwoLineButton("BitBtn5", "Afleiders\nSleepvraag", buttons);
    BitBtn1 = TwoLineButton("BitBtn1", "MultipleChoice\nVinkvragen", buttons);
    Button1 = TwoLineButton("Button1", "Probeer\nLes", buttons);
    Button3 = TwoLineButton("Button3", "Probeer\nPagina", buttons);
    Sleepvraag = TwoLineButton("Sleepvraag", "Sleepvraag", buttons);
    Invulvraag = TwoLineButton("Invulvraag", "Invulvraag", buttons);
    Keuzelijst = TwoLineButton("Keuzelijst", "Keuzelijst", buttons);
    AndereLes = TwoLineButton("AndereLes", "Andere les\naanbieden", buttons);
    Geluid = TwoLineButton("Geluid", "Geluid", buttons);
    Geluid->setIcon(QIcon(QPixmap::fromImage(SoundPicture())));
    Geluid->setIconSize(QSize(20, 20));
    for (QPushButton* b : {Sleepvraag, BitBtn5, Invulvraag, Keuzelijst, AndereLes, BitBtn1, Geluid})
        row->addWidget(b);
    const std::pair<QPushButton*, tcontrolkind> inserts[] = {{Sleepvraag, tcontrolkind::Label},
                                                             {Invulvraag, tcontrolkind::Edit},
                                                             {Keuzelijst, tcontrolkind::Combo},
                                                             {AndereLes, tcontrolkind::Link},
                                                             {Geluid, tcontrolkind::Sound}};
    // The kind is copied into the lambda, because the `inserts` array is gone once the constructor
    // returns.
    for (const auto& [b, kind] : inserts)
        connect(b, &QPushButton::clicked, this, [this, k = kind] { Button2Click(k); });
    // A control's properties: "Bewerken" in the "&Beeld" menu and the editor's object command.
    connect(editor, &richtext::ui::Editor::objectPropertiesRequested, this, [this](int) { Bewerken1Click(); });
    // "Bewerken" is there to be chosen only while a control is selected (it edits nothing else).
    auto bewerkenState = [this] { Bewerken1->setEnabled(editor->SelectedControl() >= 0); };
    connect(editor, &QTextEdit::selectionChanged, this, bewerkenState);
    connect(editor, &QTextEdit::cursorPositionChanged, this, bewerkenState);
    // Run once by hand, as no signal has come yet to set the starting state.
    bewerkenState();
    row->addStretch(1);
    row->addWidget(Button1);
    row->addWidget(Button3);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(false); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button1Click(true); });
    rightlayout->addWidget(bar1);
    rightlayout->addWidget(bar2);
    rightlayout->addWidget(buttons);
    rightlayout->addWidget(RVRuler1);
    rightlayout->addWidget(editor, 1);

    Splitter1 = new QSplitter(this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->addWidget(left);
    Splitter1->addWidget(right);
    Splitter1->setStretchFactor(1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->setMenuBar(MainMenu);
    outer->addWidget(Splitter1, 1);
    outer->addWidget(StatusBar1);

    // The tree has already moved on when this signal arrives, but edited_ still names the former
    // node. So bewaarvraag must come first: it stores the editor's content into the page it
    // belongs to. TreeView1Change then moves edited_ to the new node. In the other order the old
    // text would be written into the new page.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem*, QTreeWidgetItem*) {
        if (loading_)
            return;
        bewaarvraag();
        QTextCursor c = editor->textCursor();
        c.clearSelection();
        editor->setTextCursor(c);
        TreeView1Change();
    });
    connect(TreeView1, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        QAction* edit = menu.addAction("Edit");
        edit->setObjectName("Edit1");
        connect(edit, &QAction::triggered, this, [this] { Edit1Click(); });
        menu.exec(TreeView1->viewport()->mapToGlobal(at));
    });
    connect(TreeView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int) {
        if (!loading_)
            changed_ = true;
        // The set keeps Windows-1252 titles: the tree shows the title as it will be kept, and
        // says so, rather than a title that comes back changed when the set is opened again.
        const std::string kept = widgets::KeepOnlyKeptLetters(*node);
        if (!kept.empty())
            common::ShowMessageBox("De titel " + kept + " bevat letters die een vragenset niet kan bewaren: ze worden bewaard als \"?\".",
                                   "", common::mtWarning, common::mbOK);
    });

    // Inserted controls are resizable in the page, and so are the stored ones.
    editor->SetControlsResizable(true);
    // The controls of every page shown are connected as they are made.
    connect(editor, &richtext::ui::TextView::controlCreated, this,
            [this](int position, QWidget* w) { ConnectControl(position, w); });
    // ConnectControl sets the property. A control it passed over has none, which reads as false,
    // so pressing it selects nothing.
    connect(editor, &richtext::ui::TextView::controlClicked, this, [this](int position, QWidget* w) {
        if (w && w->property("qwPressSelects").toBool())
            editor->SelectControl(position);
    });

    connect(editor, &richtext::ui::Editor::fileNameChanged, this, [this] { UpdateCaption(); });
    // A page replaced by the page commands ("New", "Open") is a change of the page.
    connect(editor, &richtext::ui::TextView::documentReplaced, this, [this] {
        // The form's own SetDocument calls run with showing_ set and are no edits. Other
        // replacements mark the document as modified, and bewaarvraag then counts them as a
        // change.
        if (!showing_)
            editor->document()->setModified(true);
    });

    HookColorActions();
    FormCreate();
}

Tmaaklessenform::~Tmaaklessenform()
{
    // The editor still signals while it goes (its caret moves as its document is taken away).
    editor->disconnect(this);
    loading_ = true;
    // Clearing changes the current node. With loading_ set, the handlers return before they would
    // store a page or mark a change.
    TreeView1->clear();
}

void Tmaaklessenform::FormCreate()
{
    // showing_ keeps this first empty document from counting as an edit.
    showing_ = true;
    editor->SetDocument(std::make_unique<richtext::Document>());
    showing_ = false;
    editorCurTextStyleChanged();
    SetCaptions();
    FillFromSet();
    // The set just loaded is the starting point, so closing straight away asks nothing.
    changed_ = false;
}

void Tmaaklessenform::SetCaptions()
{
    // The order counts, as later tables go over earlier ones: Dutch after English, and this
    // program's own hints for New and Save at the end.
    SetActionTexts(common::EnglishActionCaptions());
    SetActionTexts(common::DutchActionCaptions());
    SetActionHints(common::EnglishActionHints());
    SetActionHints(common::DutchActionHints());
    SetActionHints(QuizwrightHints);
    const struct {
        QAction* a;
        const char* text;
    } own[] = {{Nieuw1, "&Nieuw"}, {Open1, "&Open..."}, {Opslaan1, "&Opslaan"}, {OpslaanAls1, "Opslaan &Als..."},
               {Anderbestandtoevoegen1, "Items ander bestand toevoegen"}, {Afsluiten1, "&Afsluiten"}, {Font2, "Font"},
               {ooninhoudsopgave1, "Toon inhoudsopgave"}, {otalecontrole1, "Totale controle"}, {Break1, "&Break"},
               {Bewerken1, "Bewerken"}, {Verwijderen1, "Verwijderen"}, {Kopieren1, "Kopieren"},
               {Knippen1, "Knippen"}, {Kleuren1, "Kleuren"}};
    for (const auto& o : own)
        o.a->setText(o.text);
    const struct {
        const char* name;
        const char* title;
    } menus[] = {{"mnuBestand", "&Bestand"},   {"mnuWijzig", "&Wijzig"},         {"mnuInhoudsopgave", "Inhoudsopgave"},
                 {"mnuParagraaf", "&Paragraaf"}, {"mnuLettertype", "Le&ttertype"}, {"mnuBeeld", "&Beeld"},
                 {"mnuInvoegen", "&Invoegen"},   {"mnuTabel", "&Tabel"},           {"mnuOpties", "Opties"}};
    for (const auto& m : menus)
        if (QMenu* menu = findChild<QMenu*>(m.name))
            menu->setTitle(m.title);
}

void Tmaaklessenform::UpdateCaption()
{
    // Uses the outermost set, so the title names the file that Save writes, also while current_ is
    // a set with a parent.
    setWindowTitle("Maak Les  " + QString::fromStdString(OwnSet().filename));
}

bool Tmaaklessenform::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip) {
        // Shows the part after the last bar: for "Save|Store the file" that is "Store the file". A
        // hint without a bar, such as those of the tree's tool bar, is shown whole.
        StatusBar1->showMessage(static_cast<QStatusTipEvent*>(e)->tip().section('|', -1));
        return true;
    }
    return trichviewbase::event(e);
}

// Runs for each control widget as the view makes it. Controls outside MenuControl get no property
// and no filter, and so neither selection by press nor the control menu from here.
void Tmaaklessenform::ConnectControl(int position, QWidget* widget)
{
    if (!widget || !richtext::IsControlAt(*editor->Doc(), position))
        return;
    const QString cls = richtext::ControlAt(*editor->Doc(), position).className;
    if (!MenuControl(cls))
        return;
    // The view reports every press on a control; a choice list is selected by its click only.
    const bool combo = cls == "TMyComboBox";
    widget->setProperty("qwPressSelects", !combo);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        connect(box, &QComboBox::activated, this, [this, widget] {
            // The position is looked up when the choice is made, because text typed before the
            // control shifts it after this connection was made.
            const int at = PositionOf(widget);
            if (at >= 0)
                editor->SelectControl(at);
        });
    widget->installEventFilter(this);
    // A context menu event goes first to the innermost widget under the pointer, so the children
    // need the filter too.
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Finds the control that the object is, or lies inside, among the live widgets. Gives -1 for an
// object that is no widget or belongs to no control; widgets already gone are skipped.
int Tmaaklessenform::PositionOf(QObject* o) const
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return -1;
    for (const auto& [position, live] : editor->ControlWidgets())
        if (live && (live == w || live->isAncestorOf(w)))
            return position;
    return -1;
}

bool Tmaaklessenform::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::ContextMenu) {
        const int position = PositionOf(watched);
        if (position >= 0) {
            // The event is consumed, so the widget's own context menu does not open as well.
            ControlPopup(position, static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
    }
    return trichviewbase::eventFilter(watched, e);
}

void Tmaaklessenform::ControlPopup(int position, const QPoint& global)
{
    // The menu's commands act on the selection: it is the control the menu belongs to.
    editor->SelectControl(position);
    PopupMenu1->popup(global);
}

void Tmaaklessenform::Verwijderen1Click()
{
    // Leaves before EditStep, so without a selection the controls are not synchronised and no undo
    // step is begun.
    if (!editor->textCursor().hasSelection())
        return;
    EditStep(editor, [](QTextCursor& c) { c.removeSelectedText(); });
}

void Tmaaklessenform::Kopieren1Click()
{
    if (editor->textCursor().hasSelection())
        editor->copy();
}

void Tmaaklessenform::Knippen1Click()
{
    if (!editor->textCursor().hasSelection())
        return;
    // Cutting goes through the editor, which also fills the clipboard; it lands in the open edit
    // block all the same.
    EditStep(editor, [this](QTextCursor&) { editor->cut(); });
}

// The page whose text is in the editor. During a node change this is not the page of the tree's
// current item.
tquestion* Tmaaklessenform::EditedPage() const { return edited_ ? NodePage(edited_) : nullptr; }

int Tmaaklessenform::TreeWidth() const { return Splitter1->sizes().value(0); }

// Rebuilds the view from current_ and drops the pages held so far without storing them. Callers
// must have saved or given up earlier edits.
void Tmaaklessenform::FillFromSet()
{
    loading_ = true;
    // FillTree deletes the nodes, so edited_ must let go of its node first.
    edited_ = nullptr;
    FillTree(*current_, TreeView1, pages_);
    TreeView1->setFont(LessonFont(current_->treefont));
    TreeView1->expandAll();
    if (TreeView1->topLevelItemCount() > 0)
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    // The splitter may have no real width before the window is laid out, so at least 800 is
    // assumed. A stored tree width of 200 then gives 200 and 600.
    const int total = std::max(Splitter1->width(), 800);
    Splitter1->setSizes({current_->treewidth, total - current_->treewidth});
    loading_ = false;
    UpdateCaption();
    // The selection above was made under loading_, so its signal showed nothing; the page is shown
    // here.
    TreeView1Change();
}

void Tmaaklessenform::OptionMarks()
{
    ooninhoudsopgave1->setChecked(current_->showcontents != 0);
    otalecontrole1->setChecked(current_->wholesetcheck != 0);
}

void Tmaaklessenform::SetDistractorHint()
{
    QString hint;
    if (tquestion* q = EditedPage(); q && q->extrawords)
        for (const std::string& w : *q->extrawords)
            hint += richtext::FromModel(w) + ' ';
    // Without extra words the hint is empty, which also removes the one of the former page.
    BitBtn5->setToolTip(hint);
}

// Shows the page of the current node. It stores nothing, so the page shown before must already
// have been saved through bewaarvraag or dropped.
void Tmaaklessenform::TreeView1Change()
{
    if (loading_)
        return;
    OptionMarks();
    // Without a current node edited_ keeps its value, so code that empties or prunes the tree sets
    // it to null beforehand.
    if (QTreeWidgetItem* item = TreeView1->currentItem())
        edited_ = item;
    SetDistractorHint();
    tquestion* q = EditedPage();
    unreadable_ = false;
    // From here until the document is in place, its replacement is no edit. Both ways out of this
    // method must reset the flag.
    showing_ = true;
    // Without a page (every page deleted) nothing can be typed or inserted: it would be kept nowhere.
    PagePanel->setEnabled(q != nullptr);
    Titel->setEnabled(q != nullptr);
    if (!q) {
        editor->SetDocument(std::make_unique<richtext::Document>());
        showing_ = false;
        Titel->clear();
        return;
    }
    std::unique_ptr<richtext::Document> doc;
    try {
        // A page with no bytes yet is a new one and gets an empty document instead of being
        // parsed.
        doc = q->text.Bytes().empty() ? std::make_unique<richtext::Document>() : richtext::ReadAny(q->text.Bytes());
    } catch (const stream::read_error& e) {
        // The page is shown empty and never stored over: its bytes stay as they are.
        unreadable_ = true;
        doc = std::make_unique<richtext::Document>();
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
    }
    doc->SetBackground(canvas::ToQColor(canvas::TColor(q->colour)));
    editor->SetDocument(std::move(doc));
    showing_ = false;
    Titel->setText(richtext::FromModel(q->name));
    // Filling the editor is no edit. bewaarvraag relies on this flag to tell whether the user
    // changed the page.
    editor->document()->setModified(false);
}

// Writes the title, label and text of the shown page from the widgets into the page in pages_. The
// set itself is not touched. It may be called repeatedly: a second call finds nothing modified and
// leaves changed_ alone.
void Tmaaklessenform::bewaarvraag()
{
    tquestion* q = EditedPage();
    if (!q)
        return;
    const std::string title = richtext::ToModel(Titel->text());
    const std::string label = richtext::ToModel(edited_->text(0));
    // Compared before the page takes the new values, as afterwards no difference would be left to
    // see.
    if (title != q->name || label != q->title)
        changed_ = true;
    q->name = title;
    q->title = label;
    // Title and label are kept even for a page that could not be read, but the empty document
    // shown in its place must not replace its bytes.
    if (unreadable_)
        return;
    // Tested before SyncControls, so that what the controls write into the document does not by
    // itself mark the set as changed.
    if (editor->document()->isModified())
        changed_ = true;
    editor->SyncControls();
    richtext::Document* doc = editor->Doc();
    bool hasanswers = false;
    int count = 0;
    CountAnswers(*doc, hasanswers, count);
    const std::vector<uint8_t> bytes = richtext::WriteNative(*doc);
    q->text.Bytes() = bytes;
    // Puts the position back at the start for whoever reads the stream next.
    q->text.Seek(0);
    q->checkallowed = hasanswers;
    q->answercount = count;
    // A document without a background colour leaves the page's stored colour as it was.
    if (doc->Background().isValid())
        q->colour = int32_t(canvas::FromQColor(doc->Background()));
    editor->document()->setModified(false);
}

void Tmaaklessenform::SelectNode(QTreeWidgetItem* item)
{
    // The page was stored by the caller; the selection change shows the new one.
    loading_ = true;
    // The signal is held back by loading_, because its handler would store the editor's content a
    // second time.
    TreeView1->setCurrentItem(item);
    loading_ = false;
    edited_ = item;
    TreeView1Change();
}

void Tmaaklessenform::maakvraag(bool subitem)
{
    QTreeWidgetItem* selected = TreeView1->currentItem();
    // Without a selected node there is no parent for a sub-item, so the page goes to the top
    // level.
    if (!selected)
        subitem = false;
    std::string name;
    const std::string caption = subitem ? "Nieuw deel item of item " + ShownTitle(selected) : "Nieuw Item";
    if (!common::AskText(caption, "Geef naam", name))
        return;
    // After the question, so that cancelling changes nothing, and before the new node is selected,
    // because SelectNode does not store the page being left.
    bewaarvraag();
    auto page = tquestion::Create();
    page->title = name;
    page->name = name;
    // A sub-item goes below the selected node, another item to the level of the selected node.
    // AddPageNode appends, so the new one comes last on that level and not directly after the
    // selection.
    QTreeWidgetItem* under = subitem ? selected : (selected ? selected->parent() : nullptr);
    loading_ = true;
    QTreeWidgetItem* item = AddPageNode(TreeView1, under, std::move(page), pages_);
    if (under)
        under->setExpanded(true);
    loading_ = false;
    changed_ = true;
    SelectNode(item);
}

// Puts the node in front of `before`, or last under `parent` when `before` is null; a null parent
// means the top level. `before` must be a child of `parent`. The node keeps its sub-nodes and its
// page pointer, so pages_ needs no change.
void Tmaaklessenform::MoveNode(QTreeWidgetItem* node, QTreeWidgetItem* parent, QTreeWidgetItem* before)
{
    // Taking a node out changes the tree's current item, and the handler would store and switch
    // pages halfway through the move.
    loading_ = true;
    if (QTreeWidgetItem* p = node->parent())
        p->takeChild(p->indexOfChild(node));
    else
        TreeView1->takeTopLevelItem(TreeView1->indexOfTopLevelItem(node));
    // Worked out after the node is taken out, since that shifts its later siblings. Putting A
    // before C in A, B, C: with A gone C is at 1, which gives B, A, C. The index 2 from before
    // would put A last.
    const int index = before ? IndexIn(TreeView1, before) : (parent ? parent->childCount() : TreeView1->topLevelItemCount());
    if (parent) {
        parent->insertChild(index, node);
        parent->setExpanded(true);
    } else {
        TreeView1->insertTopLevelItem(index, node);
    }
    // The expanded state belongs to the view and is set again once the node is back in it.
    node->setExpanded(true);
    TreeView1->setCurrentItem(node);
    loading_ = false;
    changed_ = true;
}

// Moves the node in front of the one PreviousAlong gives, on that node's level. With A and B(b1,
// b2), b1 moves out of B and lands before A. The first top-level node has no target and stays.
void Tmaaklessenform::SpeedButton3Click()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    QTreeWidgetItem* target = node ? PreviousAlong(TreeView1, node) : nullptr;
    if (target)
        MoveNode(node, target->parent(), target);
}

// Moves the node past the next one by placing it in front of the one after that. In A, B, C,
// moving A finds B and then C, which gives B, A, C. When nothing follows B, the node goes to the
// end of the top level.
void Tmaaklessenform::SpeedButton4Click()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    QTreeWidgetItem* first = node ? NextAlong(TreeView1, node) : nullptr;
    if (!first)
        return;
    bewaarvraag();
    // Both neighbours are looked up while the node is still in place; after the move the climb
    // would start from another tree.
    QTreeWidgetItem* second = NextAlong(TreeView1, first);
    MoveNode(node, second ? second->parent() : nullptr, second);
}

// Takes the node one level up, directly behind its former parent. A top-level node has no parent
// and stays.
void Tmaaklessenform::SpeedButton7Click()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    QTreeWidgetItem* parent = node ? node->parent() : nullptr;
    if (!parent)
        return;
    QTreeWidgetItem* grand = parent->parent();
    const int i = IndexIn(TreeView1, parent);
    const int n = grand ? grand->childCount() : TreeView1->topLevelItemCount();
    // Null when the parent is the last on its level, and MoveNode then appends.
    QTreeWidgetItem* after = i + 1 < n ? (grand ? grand->child(i + 1) : TreeView1->topLevelItem(i + 1)) : nullptr;
    MoveNode(node, grand, after);
}

// Makes the node the last child of the sibling before it. The first node of a level has no such
// sibling and stays.
void Tmaaklessenform::SpeedButton6Click()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    QTreeWidgetItem* p = node->parent();
    const int i = IndexIn(TreeView1, node);
    if (i <= 0)
        return;
    QTreeWidgetItem* previous = p ? p->child(i - 1) : TreeView1->topLevelItem(i - 1);
    MoveNode(node, previous, nullptr);
}

void Tmaaklessenform::SpeedButton5Click()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    // Stored first, because ShownTitle reads the page and the question should name the title as it
    // was just typed.
    bewaarvraag();
    const std::string text = "Opdracht " + ShownTitle(node) + " verwijderen ?";
    if (common::ShowMessageBox(text, "", common::mtConfirmation, common::mbYesNo) != common::mrYes)
        return;
    loading_ = true;
    // The node and its page are about to be freed; edited_ must not point there when the next page
    // is shown.
    edited_ = nullptr;
    RemovePageNode(node, pages_);
    loading_ = false;
    changed_ = true;
    // The tree has picked another current node by itself. After the last page has gone this is
    // null, and TreeView1Change shows an empty, disabled panel.
    edited_ = TreeView1->currentItem();
    TreeView1Change();
}

void Tmaaklessenform::Edit1Click()
{
    if (QTreeWidgetItem* node = TreeView1->currentItem()) {
        // Tree items are not editable by default, and editItem needs the flag. It stays on
        // afterwards.
        node->setFlags(node->flags() | Qt::ItemIsEditable);
        TreeView1->editItem(node, 0);
    }
}

// True means that the caller may go on: nothing was changed, the user chose No, or the save
// succeeded. Cancel, a failed save and a cancelled file dialog all give false. Callers run
// bewaarvraag first, because otherwise changed_ misses what was typed last.
bool Tmaaklessenform::SaveIfNeeded()
{
    if (!changed_)
        return true;
    const int r = common::ShowMessageBox(ChangedQuestion, "", common::mtWarning, common::mbYesNoCancel);
    if (r == common::mrYes)
        return Save1Click();
    return r == common::mrNo;
}

void Tmaaklessenform::New1Click()
{
    bewaarvraag();
    if (!SaveIfNeeded())
        return;
    current_ = tles::CreateDefault();
    FillFromSet();
    changed_ = false;
}

void Tmaaklessenform::Load1Click()
{
    bewaarvraag();
    if (!SaveIfNeeded())
        return;
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "les");
    dialog.SetFilterText(LesFilter);
    if (dialog.Execute(this))
        OpenFile(dialog.FileName);
}

bool Tmaaklessenform::OpenFile(const std::string& name)
{
    // When opening fails, the tree, the editor and changed_ stay as they were.
    if (!OpenLesson(current_, name))
        return false;
    FillFromSet();
    changed_ = false;
    return true;
}

// Follows the parent links from current_ up to the set without a parent. Saving and the window
// title work on that set, while the option marks and control defaults use current_ itself.
// current_ must not be null.
tles& Tmaaklessenform::OwnSet() const
{
    tles* set = current_.get();
    while (set->parent)
        set = set->parent.get();
    return *set;
}

// Copies the edited tree into the set; pages_ stays as it is, so editing can go on. bewaarvraag
// has to run before this, or the shown page goes in with its former text.
void Tmaaklessenform::TakeTreeIntoSet(bool treewidth)
{
    tles& set = OwnSet();
    TakeTree(set, TreeView1);
    set.treefont = ToLessonFont(TreeView1->font(), set.treefont);
    if (treewidth)
        set.treewidth = TreeWidth();
}

bool Tmaaklessenform::Save1Click()
{
    bewaarvraag();
    // A set without a file name has never been given a file, so the name is asked for.
    if (OwnSet().filename.empty())
        return SaveAs1Click();
    return SaveToFile(OwnSet().filename);
}

bool Tmaaklessenform::SaveAs1Click()
{
    bewaarvraag();
    widgets::tfiledialog dialog(widgets::tfiledialog::Save, "les");
    dialog.SetFilterText(LesFilter);
    dialog.FileName = OwnSet().filename;
    // Cancelling counts as not saved, which lets SaveIfNeeded hold back the close or the opening
    // of another set.
    if (!dialog.Execute(this))
        return false;
    return SaveToFile(dialog.FileName);
}

bool Tmaaklessenform::SaveToFile(const std::string& name)
{
    tles& set = OwnSet();
    // Decided before writing. The width of the tree column is taken over only when the set goes
    // back to its own file; under another name the stored width remains.
    const bool sameFile = name == set.filename;
    TakeTreeIntoSet(sameFile);
    // Put back when writing fails, so that the set still names its former file and the next save
    // goes there.
    const std::string oldname = set.filename, oldfolder = set.folder;
    try {
        WriteLesson(set, name);
    } catch (const std::exception& e) {
        set.filename = oldname;
        set.folder = oldfolder;
        common::ShowMessageBox("Kan bestand " + richtext::ToModel(QString::fromStdString(name)) +
                                   " niet opslaan.\r" + common::ErrorText(e),
                               "", common::mtError, common::mbOK);
        return false;
    }
    // Reached only after a successful write; after a failure the set still counts as changed.
    changed_ = false;
    UpdateCaption();
    return true;
}

void Tmaaklessenform::Anderbestandtoevoegen1Click()
{
    bewaarvraag();
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "les");
    dialog.SetFilterText(LesFilter);
    if (dialog.Execute(this))
        AddPagesOf(dialog.FileName);
}

bool Tmaaklessenform::AddPagesOf(const std::string& name)
{
    // Opened into a pointer of its own, so current_ is not replaced. AppendPages copies the pages,
    // so this set can be freed on return.
    std::unique_ptr<tles> other;
    if (!OpenLesson(other, name) || !other || !other->root || other->filename.empty())
        return false;
    // New nodes and the expanding would otherwise reach the tree's handlers as if the user had
    // made them.
    loading_ = true;
    AppendPages(*other->root, TreeView1, pages_);
    TreeView1->expandAll();
    loading_ = false;
    changed_ = true;
    return true;
}

void Tmaaklessenform::mitExitClick() { close(); }

void Tmaaklessenform::closeEvent(QCloseEvent* e)
{
    // Brings changed_ up to date before the question is decided.
    bewaarvraag();
    if (!SaveIfNeeded()) {
        e->ignore();
        return;
    }
    e->accept();
}

// Goes through close, so that closeEvent stores the page and asks about saving here too.
void Tmaaklessenform::reject() { close(); }

void Tmaaklessenform::keyPressEvent(QKeyEvent* e)
{
    // Plain Escape ends here and does not close the window; with a modifier it goes on to the base
    // class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    common::trichviewbase::keyPressEvent(e);
}

// Runs the set in the player, from the first page or, with `page`, from the selected one. The
// player works on the set, not on the tree, so the edited pages are copied into it first.
void Tmaaklessenform::Button1Click(bool page)
{
    bewaarvraag();
    QTreeWidgetItem* selected = TreeView1->currentItem();
    int start = 0;
    const std::vector<QTreeWidgetItem*> nodes = TreeNodes(TreeView1);
    for (size_t i = 0; i < nodes.size(); ++i) {
        // The marks go onto the tree's pages before TakeTreeIntoSet copies them, so the set
        // receives them as well. `start` is the number in tree order: with A(a1) and B, selecting
        // B gives 2.
        NodePage(nodes[i])->active = nodes[i] == selected;
        if (page && nodes[i] == selected)
            start = int(i);
    }
    TakeTreeIntoSet(true);
    // Kept only to compare addresses afterwards. It may no longer be valid by then and must not be
    // followed.
    const tles* before = current_.get();
    {
        Ttoonlessenform player(current_, start, this);
        // The player's Openen replaces the program's set: these pages are asked for first.
        player.MayReplaceSet = [this] { return SaveIfNeeded(); };
        // When ShowPlayer is set it gets the player instead of the modal exec.
        if (ShowPlayer)
            ShowPlayer(player);
        else
            player.exec();
    }
    // A set opened in the player is now the program's set: the editor shows it, so that a save
    // never writes these pages over that set's file.
    if (current_.get() != before) {
        // Drops the old pages from the tree; MayReplaceSet has already offered to save them.
        FillFromSet();
        changed_ = false;
    }
}

void Tmaaklessenform::ooninhoudsopgave1Click()
{
    current_->showcontents = current_->showcontents ? 0 : 1;
    changed_ = true;
    OptionMarks();
}

void Tmaaklessenform::otalecontrole1Click()
{
    current_->wholesetcheck = current_->wholesetcheck ? 0 : 1;
    changed_ = true;
    OptionMarks();
}

void Tmaaklessenform::Font2Click()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, TreeView1->font(), this);
    if (ok)
        SetTreeFont(f);
}

// Changes the view alone. TakeTreeIntoSet turns the font into the set's when it is saved or tried
// out.
void Tmaaklessenform::SetTreeFont(const QFont& f)
{
    TreeView1->setFont(f);
    changed_ = true;
}

void Tmaaklessenform::BitBtn5Click()
{
    tquestion* q = EditedPage();
    if (!q)
        return;
    QStringList lines;
    if (q->extrawords)
        for (const std::string& w : *q->extrawords)
            lines << richtext::FromModel(w);
    Tdistractorform dialog(lines.join('\n'), this);
    if (dialog.exec() == QDialog::Accepted)
        SetDistractors(dialog.Lines());
}

void Tmaaklessenform::SetDistractors(const QString& lines)
{
    tquestion* q = EditedPage();
    if (!q)
        return;
    std::vector<std::string> words;
    // Outer spaces and blank lines disappear: "kat", "", " hond " gives the two words "kat" and
    // "hond".
    for (const QString& line : lines.split('\n')) {
        const QString t = line.trimmed();
        if (!t.isEmpty())
            words.push_back(richtext::ToModel(t));
    }
    const auto before = q->extrawords;
    // A page without words has no list at all, not an empty one. That keeps the comparison below
    // honest: confirming an empty dialog on such a page is no change.
    if (words.empty())
        q->extrawords.reset();
    else
        q->extrawords = std::move(words);
    if (before != q->extrawords)
        changed_ = true;
    SetDistractorHint();
}

void Tmaaklessenform::BitBtn1Click()
{
    Tinsertmc dialog(RememberedMcSettings(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const tmcsettings s = dialog.Settings();
    // Kept only when the dialog was accepted with the box ticked; otherwise the next dialog starts
    // from the earlier settings.
    if (dialog.Remember())
        RememberedMcSettings() = s;
    InsertMcTable(s);
}

void Tmaaklessenform::InsertMcTable(const tmcsettings& s)
{
    // Clamped here too, because the settings need not come from the dialog's spin box.
    const int n = std::clamp(s.items, 1, 100);
    // Four items side by side give 1 row of 4 cells, below each other 4 rows of 1.
    const int rows = s.sidebyside ? 1 : n, cols = s.sidebyside ? n : 1;
    // As wide as the formatted document less 10 pixels.
    const double formatted = editor->document()->textWidth() > 0 ? editor->document()->textWidth()
                                                                 : double(editor->viewport()->width());
    // Never narrower than 20, also when the window is very small.
    const double width = std::max(20.0, formatted - 10);
    // Table, look and cell kinds form a single undo step.
    EditStep(editor, [&](QTextCursor&) {
        QTextTable* t = editor->InsertTable(rows, cols);
        if (!t)
            return;
        richtext::TableLook look = richtext::GetTableLook(t);
        look.border = 0;
        look.width = QTextLength(QTextLength::FixedLength, width);
        richtext::SetTableLook(t, look);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                richtext::SetCellSides(t, r, c, 0);
                // This is what makes a cell an answer: CountAnswers finds it when the page is
                // stored.
                common::SetCellKind(t, r, c, s.checkboxes ? common::rvcCheck : common::rvcRadio);
            }
        richtext::RefreshTable(t);
    });
}

// Fills the dialog with the starting values for a new control of this kind. Size, font and, except
// for a label, colour come from current_, so TakeDefault affects the next insertion.
void Tmaaklessenform::PrepareInsert(Tbewerkcontrolform& dialog, tcontrolkind kind) const
{
    const tles& set = *current_;
    dialog.Memo1->clear();
    dialog.Uitlijnen->setCurrentIndex(1);
    dialog.Shift->setValue(0);
    dialog.Eenheid->setCurrentIndex(0);
    QColor colour = canvas::ToQColor(canvas::TColor(set.controlcolour));
    // The size for links and sounds, which do not replace it below. Index 1 is used for edits, 2
    // for labels and 3 for lists.
    common::tcontrolsize size = set.sizes[4];
    switch (kind) {
    case tcontrolkind::Label:
        // In percent, because the unit was set to index 0 above; the same holds for the -30 of an
        // edit.
        dialog.Shift->setValue(20);
        dialog.SetPage(Tbewerkcontrolform::PageEdit);
        // Labels start in the window's button colour and not in the set's control colour.
        colour = palette().color(QPalette::Button);
        size = set.sizes[2];
        break;
    case tcontrolkind::Edit:
        dialog.Shift->setValue(-30);
        dialog.SetPage(Tbewerkcontrolform::PageMemo);
        size = set.sizes[1];
        break;
    case tcontrolkind::Combo:
        dialog.SetPage(Tbewerkcontrolform::PageMemo);
        size = set.sizes[3];
        break;
    case tcontrolkind::Link:
    case tcontrolkind::Sound: {
        const bool sound = kind == tcontrolkind::Sound;
        dialog.SetPage(Tbewerkcontrolform::PageFile);
        dialog.Bestand->SetFilter(sound ? "*.wav|*.wav" : "*.les|*.les");
        dialog.Bestand->SetDefaultExt(sound ? "wav" : "les");
        break;
    }
    }
    dialog.Breedte->setValue(size.width);
    dialog.Hoogte->setValue(size.height);
    dialog.SetLook(LessonFont(set.controlfont), colour);
}

void Tmaaklessenform::TakeDefault(const Tbewerkcontrolform& dialog)
{
    // Without the tick the chosen look applies to this one control. With it, font and colour
    // become the defaults of current_, though an invalid colour leaves the former one in place.
    if (!dialog.Default->isChecked())
        return;
    current_->controlfont = ToLessonFont(dialog.LookFont(), current_->controlfont);
    if (dialog.LookColour().isValid())
        current_->controlcolour = int32_t(canvas::FromQColor(dialog.LookColour()));
    changed_ = true;
}

void Tmaaklessenform::Button2Click(tcontrolkind kind)
{
    Tbewerkcontrolform dialog(this);
    PrepareInsert(dialog, kind);
    if (dialog.exec() == QDialog::Accepted)
        InsertControlFrom(dialog, kind);
}

// Builds the control from the dialog and inserts it at the caret. It returns false, with nothing
// inserted, when the sound file cannot be read; by then TakeDefault has already been applied.
bool Tmaaklessenform::InsertControlFrom(Tbewerkcontrolform& dialog, tcontrolkind kind)
{
    TakeDefault(dialog);
    richtext::ControlData d;
    QString itemname;
    const QStringList lines = dialog.Lines();
    switch (kind) {
    case tcontrolkind::Label:
        d.className = "TLMDSimpleLabel";
        d.kind = richtext::ControlKind::Label;
        d.textAlign = 1;
        d.transparent = false;
        d.text = dialog.Edit1->text();
        break;
    case tcontrolkind::Edit:
        d.className = "TEdit";
        d.kind = richtext::ControlKind::Edit;
        d.text = JoinLines(lines);
        d.hint = QString::number(dialog.AnswerMode());
        break;
    case tcontrolkind::Combo:
        d.className = "TMyComboBox";
        d.kind = richtext::ControlKind::ComboBox;
        d.items = lines;
        // -1 means that no entry is chosen yet; the item name carries the same value as text.
        d.itemIndex = -1;
        itemname = "-1";
        break;
    case tcontrolkind::Link:
        d.className = "TBitBtn";
        d.kind = richtext::ControlKind::Button;
        d.text = JoinLines(lines);
        // A link keeps its file both as hint and as item name. EditControlFrom also writes both,
        // and they must stay equal.
        d.hint = QString::fromStdString(dialog.FileName());
        itemname = d.hint;
        break;
    case tcontrolkind::Sound: {
        d.className = "TWavButton";
        d.kind = richtext::ControlKind::SoundButton;
        // The picture is taken from the Geluid button itself at its icon size, 20 by 20, and
        // stored in the control as PNG.
        d.glyph = PngBytes(Geluid->icon().pixmap(Geluid->iconSize()).toImage());
        d.text = JoinLines(lines);
        const std::string file = dialog.FileName();
        // The bytes of the sound go into the control, so the page carries the sound itself besides
        // the file name.
        if (!ReadSound(file, d.sound))
            return false;
        itemname = QString::fromStdString(file);
        break;
    }
    }
    if (kind != tcontrolkind::Sound)
        d.color = dialog.LookColour();
    d = WithFont(d, dialog.LookFont());
    dialog.GetItem(d);
    editor->InsertControl(d, itemname);
    return true;
}

void Tmaaklessenform::Bewerken1Click()
{
    const int position = editor->SelectedControl();
    if (position < 0)
        return;
    Tbewerkcontrolform dialog(this);
    dialog.SetItem(richtext::ControlAt(*editor->Doc(), position), richtext::ItemName(*editor->Doc(), position));
    if (dialog.exec() == QDialog::Accepted)
        EditControlFrom(dialog, position);
}

// Puts the dialog's values onto the control at `position`. It returns false, with the control
// unchanged, when no control is there or a newly chosen sound cannot be read.
bool Tmaaklessenform::EditControlFrom(Tbewerkcontrolform& dialog, int position)
{
    richtext::Document& doc = *editor->Doc();
    if (!richtext::IsControlAt(doc, position))
        return false;
    TakeDefault(dialog);
    // Starts from the control as stored, so fields the dialog does not offer, such as a button's
    // picture, survive the edit.
    richtext::ControlData d = richtext::ControlAt(doc, position);
    const QStringList lines = dialog.Lines();
    QString itemname = richtext::ItemName(doc, position);
    const QString cls = d.className;
    if (cls == "TLMDRadioButton") {
        d.text = lines.join('\n');
    } else if (cls == "TEdit") {
        d.text = JoinLines(lines);
        d.hint = QString::number(dialog.AnswerMode());
    } else if (cls == "TMyComboBox") {
        d.items = lines;
        d.itemIndex = -1;  // new entries: no right one until one is chosen
    } else if (cls == "TWavButton" || cls == "TBitBtn") {
        d.text = JoinLines(lines);
        const std::string file = dialog.FileName();
        // The file is read again only after another one was chosen. Otherwise the stored sound
        // stays, and the caption can be edited even when the file no longer exists.
        if (cls == "TWavButton" && dialog.FileChanged()) {
            if (!ReadSound(file, d.sound))
                return false;
        }
        itemname = QString::fromStdString(file);
        if (cls == "TBitBtn")
            d.hint = itemname;
    } else {
        d.text = dialog.Edit1->text();
        d.transparent = false;
    }
    // The dialog hides its colour button for these two classes, so their stored colour is kept.
    if (cls != "TWavButton" && cls != "TBitBtn")
        d.color = dialog.LookColour();
    d = WithFont(d, dialog.LookFont());
    // Saved before GetItem overwrites it, because a choice list keeps its alignment whatever the
    // dialog says.
    const richtext::ControlAlign align = d.align;
    dialog.GetItem(d);
    if (cls == "TMyComboBox")
        d.align = align;
    // The data and the item name change in one undo step.
    EditStep(editor, [&](QTextCursor&) {
        richtext::SetControlAt(doc, position, d);
        richtext::SetItemName(doc, position, itemname);
    });
    // Makes sure that bewaarvraag sees the edit and marks the set as changed.
    doc.setModified(true);
    return true;
}

void Tmaaklessenform::Break1Click() { editor->InsertHRule(1, QColor()); }

}  // namespace questions
