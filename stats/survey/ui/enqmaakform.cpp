/*
 * Runs the survey designer: a tree of items beside a rich-text editor that shows the page of one
 * item at a time. The nodes point to items owned by a store per tree, and those are copies, so the
 * survey object is rebuilt from the tree before it is saved, tried or merged. StorePage writes the
 * editor back into the item of current_, and ShowPage loads the item of the newly current node, so
 * storing comes before a change of node, tree or survey. While busy_ is set the selection handlers
 * and ShowPage do nothing, which lets code rebuild trees without half-changed state reaching the
 * editor. A survey that has a dataSet counts as locked: its design can be viewed but not edited
 * until it is released.
 */
#include "stats/survey/ui/enqmaakform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "platform/widgets/treetitles.h"
#include "common/answercells/answercelltables.h"
#include "common/frame/onscreen.h"
#include "common/messages/messages.h"
#include "common/richview/richviewbase.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/filedialog.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/output/abortform.h"
#include "stats/survey/survey.h"
#include "stats/survey/tags.h"
#include "stats/survey/translation.h"
#include "stats/survey/ui/enqdialogs.h"
#include "stats/survey/ui/surveylook.h"
#include "stats/survey/ui/toonenqueteform.h"

namespace stats {

using common::ShowMessageBox;

// The designer's page editor with its menus, tool bars and font boxes, as one widget of the
// window.
class tsurveypane : public common::trichviewbase {
public:
    // The window flags are reset to Qt::Widget so that the pane lies inside WorkArea instead of
    // opening as a top-level window.
    explicit tsurveypane(QWidget* parent) : trichviewbase(parent) { setWindowFlags(Qt::Widget); }
    using trichviewbase::AddFontBoxes;
    using trichviewbase::AddMenu;
    using trichviewbase::AddToolBar;
    using trichviewbase::HookColorActions;
    using trichviewbase::SetActionHints;
    using trichviewbase::SetActionTexts;
    using trichviewbase::toolbars_;

    // A part of the window, not a dialog of its own: Escape and Enter in the page do not close it.
    void reject() override {}
    void accept() override {}
};

namespace {

// Model strings are single-byte text while the widgets use QString; this function and EnqmaakM are
// the two directions between them. In the window title, for example, the byte \xEA passes through
// here to become the letter ê.
QString EnqmaakQ(const std::string& cp1252) { return richtext::FromModel(cp1252); }
std::string EnqmaakM(const QString& s) { return richtext::ToModel(s); }

// The data role under which a tree node keeps the pointer to its tquestion. It is apart from the
// roles Qt uses for text, so renaming a node leaves the pointer alone.
constexpr int EnqmaakItemRole = Qt::UserRole + 1;

// Returns the control data with its font fields replaced and the other fields as they came in, so
// it can be applied before or after those are set.
richtext::ControlData WithFont(richtext::ControlData d, const QFont& f)
{
    d.fontName = f.family();
    // pointSize() is -1 for a font that was set in pixels. The size is then worked out at 96
    // pixels per inch and rounded: 16 pixels give 16 * 72 / 96 + 0.5 = 12.5, cut to 12. A very
    // small font still gets size 1.
    d.fontSize = f.pointSize() > 0 ? f.pointSize() : std::max(1, int(f.pixelSize() * 72.0 / 96.0 + 0.5));
    d.bold = f.bold();
    d.italic = f.italic();
    d.underline = f.underline();
    d.strikeOut = f.strikeOut();
    return d;
}

// The page style sheet: text style "Normal" (Arial 12), paragraph styles "Left", "center",
// "right" and "tabel100" (indented 200 pixels).
richtext::StyleSheet PageStyles()
{
    richtext::StyleSheet s;
    QTextCharFormat normal;
    normal.setFontFamilies({QStringLiteral("Arial")});
    normal.setFontPointSize(12);
    s.text.push_back({QStringLiteral("Normal"), normal});
    auto para = [&](const char* name, Qt::Alignment a, double indent) {
        QTextBlockFormat b;
        b.setAlignment(a);
        b.setLeftMargin(indent);
        s.para.push_back({QString::fromLatin1(name), b});
    };
    // The order of these four is part of their meaning, because the tables refer to them by index:
    // InsertRankedTable uses paraStyle 1 for "center" and InsertChoiceTable uses 3 for "tabel100".
    // A style put in between would shift those numbers.
    para("Left", Qt::AlignLeft, 0);
    para("center", Qt::AlignHCenter, 0);
    para("right", Qt::AlignRight, 0);
    para("tabel100", Qt::AlignLeft, 200);
    return s;
}

// A new page: the page style sheet, its text in "Normal".
std::unique_ptr<richtext::Document> BlankPage()
{
    auto doc = std::make_unique<richtext::Document>();
    doc->SetStyles(PageStyles());
    doc->setDefaultFont(QFont(QStringLiteral("Arial"), 12));
    QTextCursor c(doc.get());
    // An empty block has no characters to carry a format, so the block itself gets the "Normal"
    // format, index 0 of the style sheet. Text typed on the new page then starts in that style.
    c.setBlockCharFormat(doc->Styles().text[0].format);
    return doc;
}

// Top-level nodes have no parent item, so their position is asked of the tree instead. Together
// with NextSibling this serves as the step function of SiblingUpwards.
QTreeWidgetItem* PrevSibling(QTreeWidgetItem* n)
{
    QTreeWidgetItem* p = n->parent();
    QTreeWidget* tree = n->treeWidget();
    const int i = p ? p->indexOfChild(n) : tree->indexOfTopLevelItem(n);
    // Covers both the first node (0) and a node that was not found (-1).
    if (i <= 0)
        return nullptr;
    return p ? p->child(i - 1) : tree->topLevelItem(i - 1);
}

QTreeWidgetItem* NextSibling(QTreeWidgetItem* n)
{
    QTreeWidgetItem* p = n->parent();
    QTreeWidget* tree = n->treeWidget();
    const int i = p ? p->indexOfChild(n) : tree->indexOfTopLevelItem(n);
    const int count = p ? p->childCount() : tree->topLevelItemCount();
    // The last node has no next one: with three siblings, index 2 gives 2 + 1 >= 3.
    if (i < 0 || i + 1 >= count)
        return nullptr;
    return p ? p->child(i + 1) : tree->topLevelItem(i + 1);
}

// The sibling found by `step` of the node, else of its parent, and so on upwards.
QTreeWidgetItem* SiblingUpwards(QTreeWidgetItem* n, QTreeWidgetItem* (*step)(QTreeWidgetItem*))
{
    // The search starts with the node itself and climbs only when that level has no sibling in the
    // wanted direction. For the last child of A, with B after A, NextSibling finds nothing at the
    // child and then B at A. The result is null when no level up to the top has one.
    for (QTreeWidgetItem* a = n; a; a = a->parent())
        if (QTreeWidgetItem* s = step(a))
            return s;
    return nullptr;
}

// Adds a node at the end of its level and hands the item to the store. The node keeps a plain
// pointer, which stays valid when the store grows, since moving a unique_ptr does not move the
// tquestion it owns.
QTreeWidgetItem* NewNode(QTreeWidget* tree, QTreeWidgetItem* under, std::unique_ptr<tquestion> item, tsurveystore& store)
{
    // The constructor attaches the node at once, so the text, flags and data set below make the
    // tree emit itemChanged. Callers therefore block the tree's signals or hold busy_, or else
    // merely filling a tree would mark the survey as changed.
    auto* node = under ? new QTreeWidgetItem(under) : new QTreeWidgetItem(tree);
    node->setText(0, EnqmaakQ(item->title));
    // Needed for renaming through the context menu of TreeView1, which opens the in-place editor
    // on the node.
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    // The pointer is taken before the item is moved into the store on the next line; afterwards
    // item is null.
    node->setData(0, EnqmaakItemRole, QVariant::fromValue(static_cast<void*>(item.get())));
    store.push_back(std::move(item));
    return node;
}

// Removes the items of a node and its whole subtree from the store, but leaves the nodes
// themselves. Their pointers dangle from here on, so the caller must delete the node before
// anything looks up its item.
void FreeNodeItems(QTreeWidgetItem* node, tsurveystore& store)
{
    for (int i = 0; i < node->childCount(); ++i)
        FreeNodeItems(node->child(i), store);
    tquestion* q = NodeItem(node);
    // The store is a flat list without nesting, so an item is found by its address.
    std::erase_if(store, [q](const std::unique_ptr<tquestion>& p) { return p.get() == q; });
}

// A deep copy of the node's item and its sub-nodes' items, titled with the nodes' texts.
std::unique_ptr<tquestion> CopyOfNode(const QTreeWidgetItem* node, bool keepInputs)
{
    const tquestion* q = NodeItem(node);
    // A node without an item still yields an empty one, so the copy has the same shape as the
    // tree.
    std::unique_ptr<tquestion> c = q ? tquestion::CreateCopy(*q, false) : tquestion::Create();
    // The input numbers go along only on request. TakeTree asks for them because its copies stand
    // for the same items; AddFromNode does not, because it adds further items beside the
    // originals.
    if (q && keepInputs) {
        c->firstInput = q->firstInput;
        c->nextInput = q->nextInput;
    }
    // The node's text is the newest title: renaming in the tree changes the node at once, while
    // the item's title is brought up to date by StorePage.
    c->title = EnqmaakM(node->text(0));
    // The children are read from the nodes and not from the item, so the copy follows the order
    // and nesting that the tree shows now, after moves and deletions.
    for (int i = 0; i < node->childCount(); ++i)
        c->children.push_back(CopyOfNode(node->child(i), keepInputs));
    return c;
}

QPushButton* EnqmaakButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

// ---------------------------------------------------------------- the trees
tquestion* NodeItem(const QTreeWidgetItem* node)
{
    // A null node and a node without stored data both give null. The pointer does not own the item
    // and is valid as long as the store of that tree holds it.
    return node ? static_cast<tquestion*>(node->data(0, EnqmaakItemRole).value<void*>()) : nullptr;
}

void ClearChildren(QTreeWidget* tree, tsurveystore& store)
{
    // Clearing removes the current node, which would call the selection handler and so StorePage
    // in the middle of the clearing. The caller must also have dropped current_ if it points into
    // this tree, as that is not done here.
    const QSignalBlocker block(tree);
    // The nodes go before the items they point to.
    tree->clear();
    store.clear();
}

// Adds copies of the parent's children, with everything below them, under the given node, or at
// top level when it is null. The parent itself gets no node. The result is the last node added at
// this level, not the deepest one, and null when there are no children.
QTreeWidgetItem* AddToTree(const tquestion& parent, QTreeWidget* tree, QTreeWidgetItem* under, tsurveystore& store)
{
    QTreeWidgetItem* last = nullptr;
    for (const auto& c : parent.children) {
        auto copy = tquestion::CreateCopy(*c, false);
        // Carried over by hand so that the input numbers survive the round trip from the survey to
        // the tree and back through TakeTree.
        copy->firstInput = c->firstInput;
        copy->nextInput = c->nextInput;
        last = NewNode(tree, under, std::move(copy), store);
        // The recursion walks the source item, since the children of the shown copy are
        // represented by tree nodes and not by its own list.
        AddToTree(*c, tree, last, store);
    }
    return last;
}

void ShowTree(const tenquete& survey, QTreeWidget* tree, tsurveystore& store)
{
    // ClearChildren has a blocker of its own, but a QSignalBlocker restores the state it found, so
    // the signals stay blocked until the tree is filled.
    const QSignalBlocker block(tree);
    ClearChildren(tree, store);
    AddToTree(*survey.rootItem, tree, nullptr, store);
    tree->expandAll();
}

// Copies a node with its subtree to a new place and returns the last leaf of the copy. The source
// may stand in the same tree or in another one, and it stays where it is.
QTreeWidgetItem* AddFromNode(const QTreeWidgetItem* node, QTreeWidget* tree, QTreeWidgetItem* under,
                             tsurveystore& store)
{
    if (!node)
        return nullptr;
    // Copied whole before anything is added, so a drop into the node's own subtree is safe.
    std::unique_ptr<tquestion> copy = CopyOfNode(node, false);
    // A std::function, because the lambda has to call itself by name.
    std::function<QTreeWidgetItem*(std::unique_ptr<tquestion>, QTreeWidgetItem*)> add =
        [&](std::unique_ptr<tquestion> q, QTreeWidgetItem* at) {
            // The children are taken out before the item goes into the store, so that stored items
            // are flat and the nesting lives in the nodes alone.
            std::vector<std::unique_ptr<tquestion>> children = std::move(q->children);
            q->children.clear();
            QTreeWidgetItem* n = NewNode(tree, at, std::move(q), store);
            // A node without children is its own last leaf; otherwise the result of the last child
            // wins. For A with children B and C, where C has a child D, the result is D.
            QTreeWidgetItem* lastLeaf = children.empty() ? n : nullptr;
            for (auto& c : children)
                lastLeaf = add(std::move(c), n);
            return lastLeaf;
        };
    QTreeWidgetItem* leaf = add(std::move(copy), under);
    if (under)
        under->setExpanded(true);
    tree->expandAll();
    return leaf;
}

// Rebuilds the survey's items from the tree, replacing the earlier ones while rootItem itself
// stays. Call StorePage first, or the edits still in the editor are missing from the result. The
// items in the tree's store are separate copies and are not touched, so the editor can go on using
// them.
void TakeTree(tenquete& survey, QTreeWidget* tree)
{
    survey.rootItem->children.clear();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        survey.rootItem->children.push_back(CopyOfNode(tree->topLevelItem(i), true));
}

// ---------------------------------------------------------------- creation
Tenqmaakform::Tenqmaakform(QWidget* parent) : TshoweditForm(parent)
{
    setObjectName(QStringLiteral("enqmaakform"));
    // Both registrations come before BuildControls creates the editor, so the answer cells and
    // survey controls are known by the time a page is loaded.
    common::RegisterAnswerCellProperties();
    RegisterSurveyControlClasses();
    BuildControls();
    setWindowTitle(EnqmaakQ("Ontwerpen enqu\xEAte"));
    resize(1100, 720);
}

Tenqmaakform::~Tenqmaakform()
{
    // The trees are child widgets and are destroyed by the base class, after the stores and other
    // members of this class are gone. A selection signal during that phase would run a handler on
    // dead members.
    busy_ = true;
    for (QTreeWidget* t : {TreeView1, TreeView2, TreeView3})
        t->blockSignals(true);
}

// The order of the addWidget calls fixes indexes used elsewhere: in Pages1 the start panel is 0
// and the work page 1, in Notebook1 the main tree is 0 and the copy view 1. SetWorking and
// CommandTree rely on those numbers.
void Tenqmaakform::BuildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Pages1 = new QStackedWidget(this);
    Pages1->setObjectName(QStringLiteral("Pages1"));

    // ---- the start panel
    auto* startpage = new QWidget(Pages1);
    auto* startlayout = new QVBoxLayout(startpage);
    StartPanel = new QWidget(startpage);
    StartPanel->setObjectName(QStringLiteral("StartPanel"));
    auto* sp = new QVBoxLayout(StartPanel);
    auto* title = new QLabel(QStringLiteral("Design a survey"), StartPanel);
    title->setObjectName(QStringLiteral("StartTitle"));
    QFont tf = title->font();
    tf.setPointSize(20);
    tf.setBold(true);
    title->setFont(tf);
    sp->addWidget(title, 0, Qt::AlignHCenter);
    NewSurveyButton = EnqmaakButton(StartPanel, "NewSurveyButton", QStringLiteral("New survey"));
    SelectSurveyButton = EnqmaakButton(StartPanel, "SelectSurveyButton", QStringLiteral("Select an existing survey"));
    CloseButton = EnqmaakButton(StartPanel, "CloseButton", QStringLiteral("Close"));
    for (QPushButton* b : {NewSurveyButton, SelectSurveyButton, CloseButton}) {
        b->setMinimumSize(240, 44);
        sp->addSpacing(8);
        sp->addWidget(b, 0, Qt::AlignHCenter);
    }
    startlayout->addStretch(1);
    startlayout->addWidget(StartPanel, 0, Qt::AlignHCenter);
    startlayout->addStretch(1);
    Pages1->addWidget(startpage);

    // ---- the work page: tree panel | editor
    Splitter1 = new QSplitter(Pages1);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    TreePanel = new QWidget(Splitter1);
    TreePanel->setObjectName(QStringLiteral("TreePanel"));
    auto* tl = new QVBoxLayout(TreePanel);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(0);
    TreeBar = new QToolBar(TreePanel);
    TreeBar->setObjectName(QStringLiteral("TreeBar"));
    TreeBar->setIconSize(QSize(16, 16));
    auto tool = [&](const char* name, QStyle::StandardPixmap icon, const QString& hint) {
        QAction* a = TreeBar->addAction(style()->standardIcon(icon), hint);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint);
        return a;
    };
    NewItemButton = tool("NewItemButton", QStyle::SP_FileIcon, QStringLiteral("New item"));
    NewSubItemButton = tool("NewSubItemButton", QStyle::SP_FileDialogNewFolder, QStringLiteral("New sub item"));
    LeftButton = tool("LeftButton", QStyle::SP_ArrowLeft, QStringLiteral("To the left"));
    UpButton = tool("UpButton", QStyle::SP_ArrowUp, QStringLiteral("Up"));
    DownButton = tool("DownButton", QStyle::SP_ArrowDown, QStringLiteral("Down"));
    RightButton = tool("RightButton", QStyle::SP_ArrowRight, QStringLiteral("To the right"));
    DeleteButton = tool("DeleteButton", QStyle::SP_TrashIcon, QStringLiteral("Delete question"));
    tl->addWidget(TreeBar);
    // Never narrower than its tool bar, so that every tree command stays in sight.
    TreePanel->setMinimumWidth(TreeBar->sizeHint().width());
    Notebook1 = new QStackedWidget(TreePanel);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    auto makeTree = [&](QWidget* parent, const char* name) {
        auto* t = new QTreeWidget(parent);
        t->setObjectName(QString::fromLatin1(name));
        t->setHeaderHidden(true);
        widgets::ShowTreeTitlesWhole(*t);
        return t;
    };
    TreeView1 = makeTree(Notebook1, "TreeView1");
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A click or key does not start renaming; that goes through the context menu, which can refuse
    // it for a locked survey.
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Notebook1->addWidget(TreeView1);
    auto* copyview = new QWidget(Notebook1);
    copyview->setObjectName(QStringLiteral("CopyView"));
    auto* cl = new QVBoxLayout(copyview);
    cl->setContentsMargins(0, 0, 0, 0);
    auto* closerow = new QHBoxLayout();
    closerow->addWidget(new QLabel(QStringLiteral("Current survey"), copyview), 1);
    CloseCopyButton = EnqmaakButton(copyview, "CloseCopyButton", QStringLiteral("X"));
    CloseCopyButton->setToolTip(QStringLiteral("Afsluiten"));
    CloseCopyButton->setFixedWidth(28);
    closerow->addWidget(CloseCopyButton);
    cl->addLayout(closerow);
    TreeView2 = makeTree(copyview, "TreeView2");
    TreeView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView2->setAcceptDrops(true);
    TreeView2->viewport()->setAcceptDrops(true);
    TreeView2->setDragEnabled(true);
    TreeView2->setDragDropMode(QAbstractItemView::DragDrop);
    // Drag and drop events of an item view arrive at its viewport, so the filter sits there and
    // not on the tree itself.
    TreeView2->viewport()->installEventFilter(this);
    cl->addWidget(TreeView2, 1);
    cl->addWidget(new QLabel(QStringLiteral("Other survey"), copyview));
    TreeView3 = makeTree(copyview, "TreeView3");
    TreeView3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView3->setDragEnabled(true);
    // The other survey can be dragged from but takes no drops, so copying goes one way, into the
    // current survey.
    TreeView3->setDragDropMode(QAbstractItemView::DragOnly);
    cl->addWidget(TreeView3, 1);
    Notebook1->addWidget(copyview);
    tl->addWidget(Notebook1, 1);

    // ---- the page editor with its bars and the question buttons
    WorkArea = new QWidget(Splitter1);
    WorkArea->setObjectName(QStringLiteral("WorkArea"));
    auto* wl = new QVBoxLayout(WorkArea);
    wl->setContentsMargins(0, 0, 0, 0);
    wl->setSpacing(0);
    Pane = new tsurveypane(WorkArea);
    Pane->setObjectName(QStringLiteral("Pane"));
    richtext::ui::Editor* editor = Pane->editor;
    richtext::ui::EditorActions* acts = editor->Actions();
    acts->UsePictures();
    // The print preview prints from its own button: the printing ban holds before it opens.
    editor->SetPrintCheck([] { return PrintingAllowed(); });
    MainMenu1 = Pane->MainMenu;
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    File1 = MainMenu1->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    auto action = [&](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu ? menu->addAction(caption) : new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    New1 = action(File1, "New1", QStringLiteral("New"));
    Open1 = action(File1, "Open1", QStringLiteral("Open..."));
    Save1 = action(File1, "Save1", QStringLiteral("Save"));
    SaveAs1 = action(File1, "SaveAs1", QStringLiteral("Save As..."));
    File1->addSeparator();
    Merge1 = action(File1, "Merge1", QStringLiteral("Copy from other survey"));
    File1->addSeparator();
    Exit1 = action(File1, "Exit1", QStringLiteral("Exit"));
    auto titled = [&](QMenu* m, const char* t) {
        m->setTitle(QString::fromLatin1(t));
        return m;
    };
    // The first argument names the menu. zetbuttons looks up several menus by these names to lock
    // them, so a name changed here must be changed there too.
    titled(Pane->AddMenu("mnuEdit", {"Undo", "Redo", "-", "Cut", "Copy", "Paste", "PasteSpecial", "-", "Find", "FindNext",
                                    "Replace", "-", "InsertPageBreak", "RemovePageBreak", "-", "SelectAll"}),
          "&Edit");
    titled(Pane->AddMenu("mnuParagraph", {"Paragraph", "ParaBorders", "-", "AlignLeft", "AlignCenter", "AlignRight",
                                         "Justify", "-", "BulletsNumbering", "Bullets", "Numbering", "-",
                                         "DecreaseIndent", "IncreaseIndent", "-", "SingleSpacing", "Spacing15",
                                         "DoubleSpacing", "-", "ParaBackColor"}),
          "&Paragraph");
    titled(Pane->AddMenu("mnuFont", {"Font", "Bold", "Italic", "Underline", "StrikeOut", "-", "ShrinkFont", "GrowFont",
                                    "-", "TextColor", "TextBackColor", "ChangeCase"}),
          "F&ont");
    QMenu* format = titled(Pane->AddMenu("mnuFormat", {"Background", "BackColor", "FillColor", "-", "ObjectProperties"}),
                          "Fo&rmat");
    format->addSeparator();
    Kleuren1 = action(format, "Kleuren1", QStringLiteral("Kleuren"));
    Font1 = action(format, "Font1", QStringLiteral("Font"));
    QMenu* insert = titled(Pane->AddMenu("mnuInsert", {"InsertFile", "InsertPicture", "InsertHLine", "InsertHyperlink",
                                                      "InsertSymbol"}),
                          "&Insert");
    Break1 = action(insert, "Break1", QStringLiteral("&Break"));
    titled(Pane->AddMenu("mnuTable", {"InsertTable", "-", "InsertColumnLeft", "InsertColumnRight", "InsertRowAbove",
                                     "InsertRowBelow", "-", "DeleteRows", "DeleteColumns", "DeleteTable", "-",
                                     "SelectTable", "SelectColumns", "SelectRows", "-", "MergeCells", "SplitCells",
                                     "-", "BorderAll", "BorderNone", "-", "ShowGridLines", "TableProperties"}),
          "&Table");

    QToolBar* bar1 = Pane->AddToolBar("ToolBar1", {"PrintPreview", "Find", "-", "Cut", "Copy", "Paste", "-", "Undo",
                                                   "Redo", "-", "InsertPicture", "Background", "-", "InsertTable",
                                                   "BorderAll", "BorderNone", "-", "ParaBackColor"});
    // The window's own tools stand on a bar of their own, which stays enabled in a locked survey.
    auto* bar0 = new QToolBar(Pane);
    bar0->setObjectName(QStringLiteral("ToolBar0"));
    QAction* saveTool = bar0->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Save"));
    saveTool->setObjectName(QStringLiteral("SaveTool"));
    saveTool->setToolTip(QStringLiteral("Opslaan bestand"));
    EditorButton = makeeditorbutton(bar0, QStringLiteral("EditorButton"));
    bar0->addWidget(EditorButton);
    InfoButton = bar0->addAction(style()->standardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("Info"));
    InfoButton->setObjectName(QStringLiteral("InfoButton"));
    HelpButton = bar0->addAction(style()->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("Help"));
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    QuitButton = bar0->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Verlaten"));
    QuitButton->setObjectName(QStringLiteral("QuitButton"));
    QToolBar* bar2 = Pane->AddToolBar("ToolBar2", {"AlignLeft", "AlignCenter", "AlignRight", "Justify", "-", "Bullets",
                                                   "Numbering", "-", "DecreaseIndent", "IncreaseIndent", "-", "Bold",
                                                   "Italic", "Underline", "StrikeOut", "-", "GrowFontOnePoint",
                                                   "ShrinkFontOnePoint", "-", "TextColor", "TextBackColor", "-",
                                                   "InsertHyperlink"});
    Pane->AddFontBoxes(bar2);
    Pane->SetActionTexts(common::EnglishActionCaptions());
    Pane->SetActionHints(common::EnglishActionHints());
    Pane->HookColorActions();

    ButtonRow = new QWidget(Pane);
    ButtonRow->setObjectName(QStringLiteral("ButtonRow"));
    auto* rows = new QVBoxLayout(ButtonRow);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(row);
    FillInButton = EnqmaakButton(ButtonRow, "FillInButton", QStringLiteral("Fill-in-the-blank"));
    OpenQuestionButton = EnqmaakButton(ButtonRow, "OpenQuestionButton", QStringLiteral("Open-ended question"));
    ListButton = EnqmaakButton(ButtonRow, "ListButton", QStringLiteral("List"));
    MultipleChoiceButton = EnqmaakButton(ButtonRow, "MultipleChoiceButton", QStringLiteral("Multiple choice"));
    CheckTableButton = EnqmaakButton(ButtonRow, "CheckTableButton", QStringLiteral("Checkboxes"));
    CheckBoxButton = EnqmaakButton(ButtonRow, "CheckBoxButton", QStringLiteral("Checkboxes"));
    // This button and CheckTableButton carry the same caption; the tool tips tell a single box
    // from a whole table.
    CheckBoxButton->setToolTip(QStringLiteral("One check box"));
    CheckTableButton->setToolTip(QStringLiteral("A table of check boxes"));
    RankedButton = EnqmaakButton(ButtonRow, "RankedButton", QStringLiteral("Ranked Choices"));
    for (QPushButton* b : {FillInButton, OpenQuestionButton, ListButton, MultipleChoiceButton, CheckTableButton,
                           CheckBoxButton, RankedButton})
        row->addWidget(b);
    row->addStretch(1);
    DateBox = new QCheckBox(QStringLiteral("Date\nvariable"), ButtonRow);
    DateBox->setObjectName(QStringLiteral("DateBox"));
    row->addWidget(DateBox);
    TryButton = EnqmaakButton(ButtonRow, "TryButton", QStringLiteral("Try survey"));
    ReleaseButton = EnqmaakButton(ButtonRow, "ReleaseButton", QStringLiteral("Release survey"));
    row->addWidget(TryButton);
    row->addWidget(ReleaseButton);
    // On a screen too narrow for the whole row (a projector's 1024 pixels) the last three question
    // buttons, the date box and the try-out buttons go on a second row, in reach.
    common::FoldWhenNarrow(*ButtonRow, [this, rows, row] {
        auto* second = new QHBoxLayout();
        second->setContentsMargins(0, 0, 0, 0);
        for (QWidget* b : std::initializer_list<QWidget*>{CheckTableButton, CheckBoxButton, RankedButton}) {
            // removeWidget takes the button out of the layout without deleting it; ButtonRow stays
            // its parent, so the connections made below keep working after the fold.
            row->removeWidget(b);
            second->addWidget(b);
        }
        second->addStretch(1);
        for (QWidget* b : std::initializer_list<QWidget*>{DateBox, TryButton, ReleaseButton}) {
            row->removeWidget(b);
            second->addWidget(b);
        }
        rows->addLayout(second);
    });

    auto* pl = new QVBoxLayout(Pane);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->setSpacing(0);
    auto* toprow = new QHBoxLayout();
    toprow->setContentsMargins(0, 0, 0, 0);
    toprow->setSpacing(0);
    toprow->addWidget(bar0);
    toprow->addWidget(bar1, 1);
    pl->addLayout(toprow);
    pl->addWidget(bar2);
    pl->addWidget(ButtonRow);
    pl->addWidget(Pane->RVRuler1);
    pl->addWidget(editor, 1);
    wl->addWidget(Pane, 1);
    Splitter1->addWidget(TreePanel);
    Splitter1->addWidget(WorkArea);
    Splitter1->setStretchFactor(1, 1);
    Pages1->addWidget(Splitter1);
    // The menu bar comes from the pane but is placed on the window itself, so it is also in view
    // on the start panel, where SetWorking greys it out.
    outer->setMenuBar(MainMenu1);
    outer->addWidget(Pages1, 1);

    // ---- the control menu
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Bewerken1 = action(PopupMenu1, "Bewerken1", QStringLiteral("Bewerken"));
    Verwijderen1 = action(PopupMenu1, "Verwijderen1", QStringLiteral("Verwijderen"));
    Kopieren1 = action(PopupMenu1, "Kopieren1", QStringLiteral("Kopieren"));
    Knippen1 = action(PopupMenu1, "Knippen1", QStringLiteral("Knippen"));

    // ---- connections
    connect(NewSurveyButton, &QPushButton::clicked, this, &Tenqmaakform::NewSurveyClick);
    connect(SelectSurveyButton, &QPushButton::clicked, this, &Tenqmaakform::SelectSurveyClick);
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
    connect(New1, &QAction::triggered, this, &Tenqmaakform::New1Click);
    connect(Open1, &QAction::triggered, this, &Tenqmaakform::Open1Click);
    connect(Save1, &QAction::triggered, this, [this] { Save1Click(); });
    connect(saveTool, &QAction::triggered, this, [this] { Save1Click(); });
    connect(SaveAs1, &QAction::triggered, this, [this] { SaveAs1Click(); });
    connect(Merge1, &QAction::triggered, this, &Tenqmaakform::Merge1Click);
    connect(Exit1, &QAction::triggered, this, [this] { close(); });
    connect(QuitButton, &QAction::triggered, this, [this] { close(); });
    connect(HelpButton, &QAction::triggered, this, [] { ShowHelpTopic(506); });
    connect(InfoButton, &QAction::triggered, this, &Tenqmaakform::InfoClick);
    connect(Kleuren1, &QAction::triggered, this, &Tenqmaakform::ColoursClick);
    connect(Font1, &QAction::triggered, this, &Tenqmaakform::TreeFontClick);
    connect(Break1, &QAction::triggered, this, &Tenqmaakform::Break1Click);
    connect(NewItemButton, &QAction::triggered, this, [this] { SpeedButton2Click(false); });
    connect(NewSubItemButton, &QAction::triggered, this, [this] { SpeedButton2Click(true); });
    connect(LeftButton, &QAction::triggered, this, &Tenqmaakform::LeftClick);
    connect(UpButton, &QAction::triggered, this, &Tenqmaakform::UpClick);
    connect(DownButton, &QAction::triggered, this, &Tenqmaakform::DownClick);
    connect(RightButton, &QAction::triggered, this, &Tenqmaakform::RightClick);
    connect(DeleteButton, &QAction::triggered, this, &Tenqmaakform::DeleteClick);
    // These buttons insert one control, and the number says which dialog page describes it. The
    // table questions go to BitBtn1Click and BitBtn11Click instead.
    const std::pair<QPushButton*, int> controls[] = {{FillInButton, Tbewerkcontrolform::PageEdit},
                                                     {OpenQuestionButton, Tbewerkcontrolform::PageMemo},
                                                     {ListButton, Tbewerkcontrolform::PageList},
                                                     {CheckBoxButton, Tbewerkcontrolform::PageYesNo}};
    for (const auto& [b, page] : controls)
        connect(b, &QPushButton::clicked, this, [this, p = page] { Button2Click(p); });
    connect(MultipleChoiceButton, &QPushButton::clicked, this, [this] { BitBtn1Click(false); });
    connect(CheckTableButton, &QPushButton::clicked, this, [this] { BitBtn1Click(true); });
    connect(RankedButton, &QPushButton::clicked, this, &Tenqmaakform::BitBtn11Click);
    connect(TryButton, &QPushButton::clicked, this, &Tenqmaakform::BitBtn8Click);
    connect(ReleaseButton, &QPushButton::clicked, this, &Tenqmaakform::BitBtn2Click);
    // Uses clicked, which a user's click emits but setChecked does not. prepareform can therefore
    // set the box from the survey without marking the survey as changed.
    connect(DateBox, &QCheckBox::clicked, this, [this](bool on) {
        if (CurrentSurvey) {
            CurrentSurvey->dateVariable = on;
            CurrentSurvey->changed = true;
        }
    });
    connect(Bewerken1, &QAction::triggered, this, &Tenqmaakform::Bewerken1Click);
    connect(Verwijderen1, &QAction::triggered, this, [this] {
        if (Editor()->textCursor().hasSelection())
            Editor()->textCursor().removeSelectedText();
    });
    connect(Kopieren1, &QAction::triggered, this, [this] { Editor()->copy(); });
    connect(Knippen1, &QAction::triggered, this, [this] { Editor()->cut(); });
    connect(editor, &richtext::ui::Editor::objectPropertiesRequested, this, [this](int) { Bewerken1Click(); });
    editor->SetControlsResizable(true);
    // Controls on a page are live widgets created as the document is shown, so their event filters
    // are installed when the view reports each one. The connection is made before a page is
    // loaded.
    connect(editor, &richtext::ui::TextView::controlCreated, this,
            [this](int position, QWidget* w) { ConnectControl(position, w); });
    connect(editor, &richtext::ui::TextView::controlClicked, this, [this](int position, QWidget*) {
        Editor()->SelectControl(position);
    });
    connect(editor, &richtext::ui::Editor::fileNameChanged, this, [this] {
        setWindowTitle(CurrentSurvey ? QStringLiteral("Design  a survey  ") + QString::fromStdString(CurrentSurvey->fileName)
                                     : QStringLiteral("Design  a survey"));
    });

    // The order inside matters. StorePage must run while current_ and activeTree_ still describe
    // the node being left, because it treats pages of tree 3 differently; then the new tree
    // becomes active, and ShowPage takes its current node.
    auto selection = [this](QTreeWidget* tree, int active) {
        connect(tree, &QTreeWidget::currentItemChanged, this, [this, active](QTreeWidgetItem*, QTreeWidgetItem*) {
            if (busy_)
                return;
            StorePage();
            activeTree_ = active;
            ShowPage();
        });
    };
    selection(TreeView1, 1);
    selection(TreeView2, 2);
    selection(TreeView3, 3);
    // Entering the current survey's tree makes it the active one.
    connect(TreeView2, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* n, int) {
        if (!busy_ && n == TreeView2->currentItem() && activeTree_ != 2) {
            StorePage();
            activeTree_ = 2;
            ShowPage();
        }
    });
    // The same switch in the other direction, to the survey that is copied from.
    connect(TreeView3, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* n, int) {
        if (!busy_ && n == TreeView3->currentItem() && activeTree_ != 3) {
            StorePage();
            activeTree_ = 3;
            ShowPage();
        }
    });
    // Catches titles edited in place. Changes made by code happen with busy_ set or signals
    // blocked and do not count as edits.
    connect(TreeView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int) {
        if (!busy_ && CurrentSurvey)
            CurrentSurvey->changed = true;
    });
    connect(TreeView1, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        QAction* edit = menu.addAction(QStringLiteral("Edit"));
        edit->setObjectName(QStringLiteral("Edit1"));
        // Renaming needs a node and is not offered once the survey has a data set.
        edit->setEnabled(TreeView1->currentItem() && !(CurrentSurvey && CurrentSurvey->dataSet));
        connect(edit, &QAction::triggered, this, [this] {
            if (QTreeWidgetItem* n = TreeView1->currentItem())
                TreeView1->editItem(n, 0);
        });
        menu.exec(TreeView1->viewport()->mapToGlobal(at));
    });
    connect(CloseCopyButton, &QPushButton::clicked, this, &Tenqmaakform::CloseCopyView);

    // A blank page stands in the editor until a survey is loaded. Clearing the modified flag
    // afterwards keeps this setup from counting as an edit.
    editor->SetDocument(BlankPage());
    editor->document()->setModified(false);
    Notebook1->setCurrentIndex(0);
    Pages1->setCurrentIndex(0);
}

void Tenqmaakform::start() { prepareeditorbuttons(EditorButton); }

richtext::ui::Editor* Tenqmaakform::Editor() const { return Pane->editor; }

QTreeWidget* Tenqmaakform::WorkTree() const
{
    // The tree whose node is in the editor. This can differ from CommandTree: with a node of the
    // other survey shown, this gives TreeView3 while the tree commands still work on TreeView2.
    return activeTree_ == 3 ? TreeView3 : activeTree_ == 2 ? TreeView2 : TreeView1;
}

tsurveystore& Tenqmaakform::StoreOf(QTreeWidget* tree)
{
    // The store must match the tree a node is added to or removed from, since an item is searched
    // for in that store alone. The main tree is the fallback.
    return tree == TreeView3 ? store3_ : tree == TreeView2 ? store2_ : store1_;
}

// The tree the tree commands work on: the main tree, or the current survey's in the copy view.
static QTreeWidget* CommandTree(const Tenqmaakform& w)
{
    // The survey is also rebuilt from this tree. While the copy view is open the changes are made
    // in TreeView2, and TreeView1 still holds the state from before it was opened.
    return w.Notebook1->currentIndex() == 1 ? w.TreeView2 : w.TreeView1;
}

void Tenqmaakform::SetCaption()
{
    if (CurrentSurvey && !CurrentSurvey->fileName.empty())
        setWindowTitle(QStringLiteral("Design a survey  ") + QString::fromStdString(CurrentSurvey->fileName));
    else
        setWindowTitle(QStringLiteral("Design a survey"));
}

void Tenqmaakform::ApplyTreeWidth()
{
    if (!CurrentSurvey)
        return;
    // A stored width below 10 counts as 10. The editor is given at least 600 pixels in the sum:
    // width 250 in a splitter of 1100 gives 250 and 850, while in a splitter of 400, not yet at
    // its full size, it gives 250 and 600.
    const int w = std::max(10, CurrentSurvey->treeWidth);
    const int total = std::max(Splitter1->width(), w + 600);
    Splitter1->setSizes({w, total - w});
}

// Makes the first top-level node current without loading its page; the caller does that with
// ShowPage. On an empty tree the node is null, which leaves the tree without a current node.
void Tenqmaakform::SelectFirst(QTreeWidget* tree)
{
    // The earlier value is restored rather than set to false, so a caller that holds busy_ itself
    // keeps it.
    const bool was = busy_;
    busy_ = true;
    tree->setCurrentItem(tree->topLevelItem(0));
    busy_ = was;
}

void Tenqmaakform::FillMain()
{
    const bool was = busy_;
    busy_ = true;
    // Dropped before the tree is refilled, because the node and its item are about to be freed and
    // a later StorePage would write into them.
    current_ = nullptr;
    if (CurrentSurvey) {
        ShowTree(*CurrentSurvey, TreeView1, store1_);
        TreeView1->setFont(SurveyFont(CurrentSurvey->treeFont));
    } else {
        ClearChildren(TreeView1, store1_);
    }
    SelectFirst(TreeView1);
    busy_ = was;
}

void Tenqmaakform::SetWorking(bool on)
{
    Pages1->setCurrentIndex(on ? 1 : 0);
    // Disabling the top-level entries greys out whole menus, File included, so on the start panel
    // the choice is made with its buttons.
    for (QAction* a : MainMenu1->actions())
        a->setEnabled(on);
}

// Brings the whole window in line with CurrentSurvey. Without a survey it shows the start panel
// and stops there.
void Tenqmaakform::prepareform()
{
    if (!CurrentSurvey) {
        SetWorking(false);
        return;
    }
    busy_ = true;
    Notebook1->setCurrentIndex(0);
    activeTree_ = 1;
    FillMain();
    // This enables all the menus, so it has to come before zetbuttons, which then disables the
    // ones that a locked survey may not use.
    SetWorking(true);
    ApplyTreeWidth();
    SetCaption();
    DateBox->setChecked(CurrentSurvey->dateVariable);
    zetbuttons();
    // Cleared before ShowPage, which would otherwise return without loading the first page.
    busy_ = false;
    ShowPage();
}

// Sets what can be used from one condition, the presence of a data set. Call it again whenever the
// data set appears or goes, as BitBtn2Click does.
void Tenqmaakform::zetbuttons()
{
    const bool locked = CurrentSurvey && CurrentSurvey->dataSet;
    Editor()->setReadOnly(locked);
    TreeBar->setEnabled(!locked);
    // The formatting bars as a whole: the editor's actions set their own states on every move.
    for (QToolBar* b : Pane->toolbars_)
        b->setEnabled(!locked);
    Pane->cmbFont->setEnabled(!locked);
    Pane->cmbFontSize->setEnabled(!locked);
    // The Format menu is not in this list, so the survey colours and the tree font can still be
    // reached in a locked survey.
    for (const char* m : {"mnuEdit", "mnuParagraph", "mnuFont", "mnuInsert", "mnuTable"})
        if (QMenu* menu = MainMenu1->findChild<QMenu*>(m))
            menu->setEnabled(!locked);
    Bewerken1->setEnabled(!locked);
    Merge1->setEnabled(!locked);
    for (QPushButton* b : {FillInButton, OpenQuestionButton, ListButton, CheckBoxButton, MultipleChoiceButton,
                           CheckTableButton, RankedButton})
        b->setEnabled(!locked);
    DateBox->setEnabled(!locked);
    // One of the two buttons is in view at a time: an editable design can be tried, a locked one
    // can be released.
    TryButton->setVisible(!locked);
    ReleaseButton->setVisible(locked);
}

// Puts back the font and size that StorePage noted when the previous page was left. ShowPage has
// just set the boxes from the new page, so this runs after it and lets a new item continue in the
// font that was in use. An empty entry means nothing was noted and is skipped.
void Tenqmaakform::zetcurrentfont()
{
    if (!fontEntry_.isEmpty()) {
        Pane->cmbFont->setCurrentText(fontEntry_);
        Pane->cmbFontClick();
    }
    if (!sizeEntry_.isEmpty()) {
        Pane->cmbFontSize->setCurrentText(sizeEntry_);
        Pane->cmbFontSizeClick();
    }
}

// ---------------------------------------------------------------- pages
void Tenqmaakform::StorePage()
{
    // No node is loaded yet, or it was just deleted or cleared: there is nowhere to store, and the
    // call does nothing. That makes it harmless to call StorePage more than once in a row.
    tquestion* q = NodeItem(current_);
    if (!q || !CurrentSurvey)
        return;
    // Noted before the test for a locked design, so zetcurrentfont has the latest choice in that
    // case as well.
    fontEntry_ = Pane->cmbFont->currentText();
    sizeEntry_ = Pane->cmbFontSize->currentText();
    // A locked design cannot be edited: its pages keep what the translation wrote into them.
    if (CurrentSurvey->dataSet && activeTree_ != 3)
        return;
    richtext::ui::Editor* editor = Editor();
    // Pages of tree 3 belong to the other survey, so edits there do not mark the current one as
    // changed.
    if (editor->document()->isModified() && activeTree_ != 3)
        CurrentSurvey->changed = true;
    // Comes before SaveNative so that the state of the live control widgets is in the document
    // when it is written out.
    editor->SyncControls();
    const std::vector<uint8_t> bytes = editor->SaveNative();
    q->page.Bytes().assign(bytes.begin(), bytes.end());
    q->requiredChoice = 0;
    q->required = 0;
    q->reservedNumber = 0;
    const QColor back = editor->Doc()->Background();
    // A page without a background colour of its own is stored as white.
    q->pageColour = back.isValid() ? ToColourRef(back) : 0xFFFFFF;
    q->name.clear();
    q->title = EnqmaakM(current_->text(0));
    // The edits are now in the item. Resetting the flag means that merely leaving the page again
    // later is not taken for a new change.
    editor->document()->setModified(false);
}

// Loads the page of the active tree's current node and makes that node current_, the target of the
// next StorePage. It does not save what was in the editor, so StorePage must have run before the
// node changed.
void Tenqmaakform::ShowPage()
{
    if (busy_)
        return;
    QTreeWidgetItem* node = WorkTree()->currentItem();
    // In an empty tree the editor keeps its last content, but after a deletion current_ is null
    // and that content is not stored anywhere.
    if (!node)
        return;
    current_ = node;
    tquestion* q = NodeItem(node);
    richtext::ui::Editor* editor = Editor();
    std::unique_ptr<richtext::Document> doc;
    const auto& bytes = q->page.Bytes();
    // A new item has no bytes yet. That case and a page that ReadNative rejects with an exception
    // both end in a blank page, so the editor gets a document either way.
    if (!bytes.empty()) {
        try {
            doc = richtext::ReadNative(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        } catch (const std::exception&) {
            doc.reset();
        }
    }
    if (!doc)
        doc = BlankPage();
    // Set after reading, so the colour kept in the item wins over one in the page's bytes. This is
    // how a colour applied to existing items by ColoursClick becomes visible.
    doc->SetBackground(FromColourRef(q->pageColour));
    editor->SetDocument(std::move(doc));
    // Applied again with each page, together with the new document, so that a locked survey stays
    // read-only while the user walks through the tree.
    editor->setReadOnly(CurrentSurvey && CurrentSurvey->dataSet);
    editor->moveCursor(QTextCursor::Start);
    Pane->editorCurTextStyleChanged();
    // Last, because the background and the style boxes set above may touch the document and should
    // not count as edits by the user.
    editor->document()->setModified(false);
}

// ---------------------------------------------------------------- the controls of a page
void Tenqmaakform::ConnectControl(int position, QWidget* widget)
{
    if (!widget || !richtext::IsControlAt(*Editor()->Doc(), position))
        return;
    widget->installEventFilter(this);
    // A composite control receives focus and context menu events in its inner widgets, such as the
    // line edit of a combo box. They get the filter too, and PositionOf leads back from them to
    // the control.
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Finds the document position of the control that a widget is or is part of, and -1 for an object
// that belongs to no control on the page.
int Tenqmaakform::PositionOf(QObject* o) const
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return -1;
    for (const auto& [position, live] : Editor()->ControlWidgets())
        if (live && (live == w || live->isAncestorOf(w)))
            return position;
    return -1;
}

bool Tenqmaakform::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == TreeView2->viewport()) {
        // Returning true keeps the tree from judging the drag itself, so dropping is accepted over
        // nodes and over blank space alike.
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            static_cast<QDropEvent*>(e)->acceptProposedAction();
            return true;
        }
        if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            d->acceptProposedAction();
            // itemAt gives null over blank space, which makes the copy a top-level item. The
            // tree's own drop handling is bypassed, as it knows nothing of the items in the
            // stores.
            DropOnCurrent(TreeView2->itemAt(d->position().toPoint()));
            return true;
        }
    }
    // Focus or a right click on a control selects it in the document, so that the menu commands
    // and Bewerken1Click act on that control. The context menu event ends here, while a focus
    // event goes on to the widget.
    if (e->type() == QEvent::ContextMenu || e->type() == QEvent::FocusIn) {
        const int position = PositionOf(watched);
        if (position >= 0) {
            Editor()->SelectControl(position);
            if (e->type() == QEvent::ContextMenu) {
                PopupMenu1->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
                return true;
            }
        }
    }
    return TshoweditForm::eventFilter(watched, e);
}

// ---------------------------------------------------------------- tree commands
void Tenqmaakform::SpeedButton2Click(bool subitem)
{
    if (!CurrentSurvey)
        return;
    StorePage();
    QTreeWidget* tree = CommandTree(*this);
    QTreeWidgetItem* sel = tree->currentItem();
    // Without a selected node there is nothing to go under, so the sub item becomes an ordinary
    // item.
    const bool sub = subitem && sel;
    const std::string caption = sub ? "New sub item " + NodeItem(sel)->name : "New item";
    std::string name;
    if (common::AskText(caption, "Give name name", name)) {
        StorePage();
        auto q = tquestion::Create();
        q->name = name;
        q->title = name;
        q->pageColour = DefaultPageColour;
        // A new item joins the level of the selected node, at the end of that level and not
        // directly behind the node. With nothing selected it goes to the top level.
        QTreeWidgetItem* under = sub ? sel : sel ? sel->parent() : nullptr;
        // Adding and selecting the node would otherwise run the change and selection handlers in
        // between; the new page is loaded once, by ShowPage below.
        busy_ = true;
        QTreeWidgetItem* node = NewNode(tree, under, std::move(q), StoreOf(tree));
        if (under)
            under->setExpanded(true);
        tree->setCurrentItem(node);
        busy_ = false;
    }
    CurrentSurvey->changed = true;
    ShowPage();
    zetcurrentfont();
}

// Takes a node with its subtree out of the tree and inserts it before the given sibling, or at the
// end of the level when that is null; a null parent means top level. The node and its item stay
// the same objects, so current_ remains valid and the page need not be reloaded.
void Tenqmaakform::MoveNode(QTreeWidgetItem* node, QTreeWidgetItem* parent, QTreeWidgetItem* before)
{
    QTreeWidget* tree = node->treeWidget();
    const bool was = busy_;
    busy_ = true;
    // Noted first, since a node taken out of the tree loses its expanded state.
    const bool expanded = node->isExpanded();
    if (QTreeWidgetItem* p = node->parent())
        p->takeChild(p->indexOfChild(node));
    else
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(node));
    // The place is counted once the node is out of the tree.
    if (parent) {
        // With children A, B and C, moving A before C counts C at index 1 once A is out, which
        // gives B, A, C. The index from before the removal, 2, would put A behind C.
        parent->insertChild(before ? parent->indexOfChild(before) : parent->childCount(), node);
        parent->setExpanded(true);
    } else {
        tree->insertTopLevelItem(before ? tree->indexOfTopLevelItem(before) : tree->topLevelItemCount(), node);
    }
    node->setExpanded(expanded);
    // Taking the node out made another one current; selecting it again keeps repeated clicks on an
    // arrow working on the same node. busy_ hides both changes from the handlers.
    tree->setCurrentItem(node);
    busy_ = was;
    if (CurrentSurvey)
        CurrentSurvey->changed = true;
}

void Tenqmaakform::UpClick()
{
    QTreeWidgetItem* node = CommandTree(*this)->currentItem();
    if (!node)
        return;
    // The node goes in front of the one found, at that one's level. A first child therefore leaves
    // its parent: with A and then B(x) at the top, x lands before A. The very first node has no
    // target and stays.
    if (QTreeWidgetItem* target = SiblingUpwards(node, PrevSibling))
        MoveNode(node, target->parent(), target);
}

void Tenqmaakform::DownClick()
{
    StorePage();
    QTreeWidgetItem* node = CommandTree(*this)->currentItem();
    if (!node)
        return;
    // To pass one node, the moved node is put before the second one that follows: in A, B, C,
    // moving A finds B and then C, which gives B, A, C. In P(x, y), Q, moving x finds y and then
    // Q, so x leaves P and stands before Q.
    QTreeWidgetItem* first = SiblingUpwards(node, NextSibling);
    if (!first)
        return;
    if (QTreeWidgetItem* second = SiblingUpwards(first, NextSibling))
        MoveNode(node, second->parent(), second);
    else
        MoveNode(node, nullptr, nullptr);
}

void Tenqmaakform::LeftClick()
{
    QTreeWidgetItem* node = CommandTree(*this)->currentItem();
    if (!node || !node->parent())
        return;
    QTreeWidgetItem* parent = node->parent();
    // The node becomes the next sibling of its former parent. When the parent is the last of its
    // level, NextSibling gives null and the node goes to the end, which is the same place.
    MoveNode(node, parent->parent(), NextSibling(parent));
}

void Tenqmaakform::RightClick()
{
    QTreeWidgetItem* node = CommandTree(*this)->currentItem();
    if (!node)
        return;
    // The node becomes the last child of the sibling above it. The first node of a level has no
    // such sibling and does not move.
    if (QTreeWidgetItem* prev = PrevSibling(node))
        MoveNode(node, prev, nullptr);
}

void Tenqmaakform::DeleteClick()
{
    QTreeWidget* tree = CommandTree(*this);
    QTreeWidgetItem* node = tree->currentItem();
    if (!node || !CurrentSurvey)
        return;
    // Stored before the question, so the page is up to date if the user says no.
    StorePage();
    if (ShowMessageBox("Delete item", "", common::mtConfirmation, common::mbYesNo) != common::mrYes)
        return;
    // Deleting the current node makes Qt choose another one. Without busy_ the handler would then
    // call StorePage for an item that no longer exists.
    busy_ = true;
    current_ = nullptr;
    // The items are freed while the nodes still lead to them; deleting the node then removes its
    // sub-nodes as well.
    FreeNodeItems(node, StoreOf(tree));
    delete node;
    busy_ = false;
    CurrentSurvey->changed = true;
    // Shows the page of the node that became current after the deletion.
    ShowPage();
}

// ---------------------------------------------------------------- files
void Tenqmaakform::ReplaceSurvey(std::unique_ptr<tenquete> survey)
{
    // Stays set until prepareform clears it, which it does only when there is a survey, so the
    // argument must not be null.
    busy_ = true;
    current_ = nullptr;
    // The nodes and their items go before the old survey is replaced.
    ClearChildren(TreeView1, store1_);
    CurrentSurvey = std::move(survey);
    prepareform();
}

// Starts from the start panel, which is shown when there is no survey, so there are no changes to
// ask about.
void Tenqmaakform::NewSurveyClick()
{
    CurrentSurvey = tenquete::CreateTemplate();
    prepareform();
    ShowPage();
}

void Tenqmaakform::SelectSurveyClick()
{
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "poll");
    dialog.SetFilterText("*.poll|*.poll");
    // verdwijneditor and showeditor form a pair around a modal dialog, here and in the other file
    // commands. showeditor runs before the result is looked at, so it also follows a cancelled
    // dialog.
    verdwijneditor();
    const bool ok = dialog.Execute(this);
    showeditor();
    if (ok)
        OpenFile(dialog.FileName);
}

void Tenqmaakform::New1Click()
{
    // Changes are not lost silently: the closing question comes first.
    if (!AskToSave())
        return;
    ReplaceSurvey(tenquete::CreateTemplate());
    // The tree panel is made wide enough for the last button of its tool bar. A delete button that
    // starts at 140 and is 24 wide ends at 164, so the width becomes 169. The bar's size hint
    // serves when the button has no usable geometry.
    int right = TreeBar->sizeHint().width();
    if (QWidget* del = TreeBar->widgetForAction(DeleteButton); del && del->geometry().right() > 0)
        right = del->mapTo(TreePanel, QPoint(del->width(), 0)).x();
    CurrentSurvey->treeWidth = right + 5;
    ApplyTreeWidth();
    SetCaption();
}

void Tenqmaakform::Open1Click()
{
    StorePage();
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "poll");
    dialog.SetFilterText("*.poll|*.poll");
    verdwijneditor();
    const bool ok = dialog.Execute(this);
    showeditor();
    if (ok)
        OpenFile(dialog.FileName);
}

bool Tenqmaakform::OpenFile(const std::string& path)
{
    StorePage();
    std::unique_ptr<tenquete> read;
    {
        common::tbusycursor busy;
        read = OpenSurvey(path);
    }
    // Reading comes before asking: a file that cannot be opened leaves the current survey as it
    // was and the user is not asked to save for nothing.
    if (!read)
        return false;
    if (!AskToSave())
        return false;
    ReplaceSurvey(std::move(read));
    return true;
}

// Returns true when the caller may replace or close the survey: nothing has changed, the changes
// were saved, or the user does not want them. False means stop.
bool Tenqmaakform::AskToSave()
{
    StorePage();
    if (!CurrentSurvey || !CurrentSurvey->changed)
        return true;
    TakeTree(*CurrentSurvey, CommandTree(*this));
    const std::string text = CurrentSurvey->dataSet ? "Survey has changed\rSave results? "
                                                    : "Design of survey has changed\rSave design?";
    const int r = ShowMessageBox(text, "", common::mtWarning, common::mbYesNoCancel);
    if (r == common::mrYes) {
        Save1Click();
        // Judged by the changed mark and not by the result of the save. A cancelled Save As or a
        // failed write leaves the mark set, so the caller stops and the work is kept.
        return !CurrentSurvey->changed;
    }
    // Cancel, or closing the box without an answer, gives false.
    return r == common::mrNo;
}

bool Tenqmaakform::Save1Click()
{
    if (!CurrentSurvey)
        return false;
    StorePage();
    // A survey without a name has no file to write to, so the user is asked for one.
    if (CurrentSurvey->fileName.empty())
        return SaveAs1Click();
    TakeTree(*CurrentSurvey, CommandTree(*this));
    // The tree font and panel width live in the widgets while the window is open and are put into
    // the survey here. The previous record is passed along with the new font.
    CurrentSurvey->treeFont = SurveyFontRecord(TreeView1->font(), CurrentSurvey->treeFont);
    // A very wide panel is cut to the largest width a survey may store.
    CurrentSurvey->treeWidth = std::min(Splitter1->sizes().value(0), MaxSurveyTreeWidth);
    try {
        CurrentSurvey->bewaren(CurrentSurvey->fileName);
    } catch (const std::exception& x) {
        ShowMessageBox(x.what(), "", common::mtError, common::mbOK);
        return false;
    }
    return true;
}

bool Tenqmaakform::SaveAs1Click()
{
    if (!CurrentSurvey)
        return false;
    StorePage();
    widgets::tfiledialog dialog(widgets::tfiledialog::Save, "poll");
    dialog.SetFilterText("*.poll|*.poll");
    dialog.FileName = CurrentSurvey->fileName;
    verdwijneditor();
    const bool ok = dialog.Execute(this);
    showeditor();
    // After a cancelled dialog the && stops before SaveToFile, and the result is false.
    return ok && SaveToFile(dialog.FileName);
}

bool Tenqmaakform::SaveToFile(const std::string& path)
{
    if (!CurrentSurvey)
        return false;
    StorePage();
    TakeTree(*CurrentSurvey, CommandTree(*this));
    CurrentSurvey->treeFont = SurveyFontRecord(TreeView1->font(), CurrentSurvey->treeFont);
    try {
        CurrentSurvey->bewaren(path);
    } catch (const std::exception& x) {
        ShowMessageBox(x.what(), "", common::mtError, common::mbOK);
        return false;
    }
    // The title is built from the survey's own fileName, so it is refreshed once the write has
    // succeeded.
    SetCaption();
    return true;
}

// ---------------------------------------------------------------- question buttons
void Tenqmaakform::Button2Click(int page)
{
    if (!CurrentSurvey || CurrentSurvey->dataSet)
        return;
    Tbewerkcontrolform dialog(this);
    dialog.SetPage(page);
    dialog.Memo1->clear();
    dialog.align = 1;
    dialog.shiftInPixels = false;
    // Edit fields and lists start with a vertical shift of 20, other controls with 0.
    dialog.shift = page == Tbewerkcontrolform::PageEdit || page == Tbewerkcontrolform::PageList ? 20 : 0;
    dialog.font = SurveyFont(CurrentSurvey->controlFont);
    dialog.colour = FromColourRef(CurrentSurvey->controlColour);
    dialog.SetFieldKind(0);
    if (page == Tbewerkcontrolform::PageYesNo) {
        // A single check box starts at 20 by 20 and does not use the sizes kept in the survey.
        dialog.width = dialog.height = 20;
    } else {
        dialog.width = CurrentSurvey->controlSizes[page][0];
        dialog.height = CurrentSurvey->controlSizes[page][1];
    }
    if (execdialog(dialog) == QDialog::Accepted)
        InsertControlFrom(dialog, page);
}

void Tenqmaakform::InsertControlFrom(Tbewerkcontrolform& dialog, int page)
{
    CurrentSurvey->changed = true;
    // On request the chosen font becomes the starting font for the controls inserted after this
    // one.
    if (dialog.takeAsDefault)
        CurrentSurvey->controlFont = SurveyFontRecord(dialog.font, CurrentSurvey->controlFont);
    richtext::ControlData d;
    QString itemName;
    const QString tag = EnqmaakQ(dialog.tag);
    switch (page) {
    case Tbewerkcontrolform::PageEdit:
        d.className = "TEdit";
        d.kind = richtext::ControlKind::Edit;
        d.color = dialog.colour;
        break;
    case Tbewerkcontrolform::PageMemo:
        d.className = "TMemo";
        d.kind = richtext::ControlKind::Memo;
        d.color = dialog.colour;
        break;
    case Tbewerkcontrolform::PageList:
        d.className = "Tenqcombobox";
        d.kind = richtext::ControlKind::ComboBox;
        d.color = dialog.colour;
        d.items = dialog.Lines();
        // No line is chosen to begin with; the item name below holds the same -1 as text.
        d.itemIndex = -1;
        SetSurveyControlProperty(d, PropFilled, dialog.RequiredBox->isChecked());
        itemName = QStringLiteral("-1");
        break;
    // The check box takes no colour from the dialog, unlike the other three kinds.
    default:
        d.className = "TCheckBox";
        d.kind = richtext::ControlKind::CheckBox;
        break;
    }
    // The tag travels twice: as the hint of the control and as the tag argument of InsertControl.
    d.hint = tag;
    d = WithFont(d, dialog.font);
    d.width = dialog.width;
    d.height = dialog.height;
    d.align = dialog.align ? richtext::ControlAlign::Middle : richtext::ControlAlign::Baseline;
    d.vshift = dialog.shift;
    d.shiftInPixels = dialog.shiftInPixels;
    Editor()->InsertControl(d, itemName, tag);
    Editor()->document()->setModified(true);
}

void Tenqmaakform::Bewerken1Click()
{
    if (!CurrentSurvey || CurrentSurvey->dataSet || Editor()->SelectedControl() < 0)
        return;
    Tbewerkcontrolform dialog(this);
    dialog.SetItem(Editor());
    if (execdialog(dialog) == QDialog::Accepted)
        EditControlFrom(dialog);
}

// Writes the dialog's values into the selected control. What is taken over depends on the class
// name stored in the document; a class not listed below changes in size and layout but keeps its
// content.
void Tenqmaakform::EditControlFrom(Tbewerkcontrolform& dialog)
{
    richtext::ui::Editor* editor = Editor();
    const int pos = editor->SelectedControl();
    if (pos < 0)
        return;
    if (dialog.takeAsDefault && CurrentSurvey)
        CurrentSurvey->controlFont = SurveyFontRecord(dialog.font, CurrentSurvey->controlFont);
    richtext::Document& doc = *editor->Doc();
    // Brings the document up to date with the live widgets before the control's data is read from
    // it, so that values set in the page are the starting point of the edit.
    editor->SyncControls();
    richtext::ControlData d = richtext::ControlAt(doc, pos);
    const QString cls = d.className;
    const QString tag = EnqmaakQ(dialog.tag);
    const QStringList lines = dialog.Lines();
    if (cls == "TEdit" || cls == "TenqEdit") {
        d = WithFont(d, dialog.font);
        d.color = dialog.colour;
        std::vector<std::string> model;
        for (const QString& l : lines)
            model.push_back(EnqmaakM(l));
        d.text = EnqmaakQ(TrimmedListText(model));
        d.hint = tag;
    } else if (cls == "Tenqcombobox" || cls == "TComboBox") {
        d = WithFont(d, dialog.font);
        d.hint = tag;
        d.color = dialog.colour;
        d.items = lines;
        // The lines were replaced, so an index into the old ones would no longer mean the same
        // choice.
        d.itemIndex = -1;
        SetSurveyControlProperty(d, PropFilled, dialog.RequiredBox->isChecked());
    } else if (cls == "TBitBtn") {
        // A button takes the font alone; its tag and colour are left as they are.
        d = WithFont(d, dialog.font);
    } else if (cls == "TMemo" || cls == "TENQMEMO") {
        d = WithFont(d, dialog.font);
        d.hint = tag;
        d.color = dialog.colour;
    } else if (cls == "TCheckBox") {
        d = WithFont(d, dialog.font);
        d.hint = tag;
        d.checked = dialog.YesNoBox->isChecked();
    } else if (cls == "Tenqtrackbar") {
        d.hint = tag;
        SetSurveyControlProperty(d, PropFilled, dialog.RequiredBox->isChecked());
        d.minimum = dialog.MinimumSpin->value();
        d.maximum = dialog.MaximumSpin->value();
        d.position = dialog.PreviewSlider->value();
    }
    d.width = dialog.width;
    d.height = dialog.height;
    // The content and the layout of the control are one change for undo.
    QTextCursor c = editor->textCursor();
    c.beginEditBlock();
    richtext::SetControlAt(doc, pos, d);
    // Selected again after its data was replaced, because GetItem is given the editor and not a
    // position.
    editor->SelectControl(pos);
    dialog.GetItem(editor, dialog.tag);
    c.endEditBlock();
    if (CurrentSurvey)
        CurrentSurvey->changed = true;
}

void Tenqmaakform::BitBtn1Click(bool checkboxes)
{
    if (!CurrentSurvey || CurrentSurvey->dataSet)
        return;
    Tinsertmc dialog(this);
    dialog.checkboxes = checkboxes;
    // The dialog opens with four choices; this has to be set before its prepareform runs.
    dialog.count = 4;
    dialog.prepareform();
    dialog.RequiredBox->setChecked(true);
    if (execdialog(dialog) != QDialog::Accepted)
        return;
    InsertChoiceTable(checkboxes, dialog.count, dialog.BelowEachOther(), dialog.tag);
}

void Tenqmaakform::InsertChoiceTable(bool checkboxes, int count, bool below, const std::string& tag)
{
    richtext::ui::Editor* editor = Editor();
    const int n = std::clamp(count, 1, 100);
    // The choices stand in one column or one row: a count of 4 gives a table of 4 by 1 when below
    // each other, otherwise 1 by 4. The count was first brought within 1 to 100.
    const int rows = below ? n : 1, cols = below ? 1 : n;
    // The table's hint is the required mark and the name; the comment stays in the dialog.
    const std::string hint = tag.substr(0, tag.find("%1%1"));
    editor->SyncControls();
    QTextCursor c = editor->textCursor();
    // An edit block applies to the document and not just to this cursor, so the table inserted
    // through the editor and the formatting after it are undone in one step.
    c.beginEditBlock();
    // When no table could be inserted the formatting is skipped, but the edit block is still
    // closed below.
    if (QTextTable* t = editor->InsertTable(rows, cols)) {
        richtext::TableLook look = richtext::GetTableLook(t);
        look.border = 0;
        look.width = QTextLength(QTextLength::FixedLength, 400);
        look.paraStyle = 3;  // "tabel100": the choices stand indented under the question
        richtext::SetTableLook(t, look);
        for (int r = 0; r < rows; ++r)
            for (int col = 0; col < cols; ++col) {
                richtext::SetCellSides(t, r, col, 0);
                common::SetCellKind(t, r, col, checkboxes ? common::rvcCheck : common::rvcRadio);
            }
        richtext::SetTableHint(t, EnqmaakQ(hint));
        // Refreshed after the look, the cells and the hint have been set, so it works on the
        // finished table.
        richtext::RefreshTable(t);
    }
    c.endEditBlock();
    editor->document()->setModified(true);
    if (CurrentSurvey)
        CurrentSurvey->changed = true;
}

void Tenqmaakform::BitBtn11Click()
{
    if (!CurrentSurvey || CurrentSurvey->dataSet)
        return;
    Tinsertmultimc dialog(this);
    if (execdialog(dialog) != QDialog::Accepted)
        return;
    InsertRankedTable(dialog.QuestionsSpin->value(), dialog.ChoicesSpin->value(), dialog.FirstWidthSpin->value(),
                      dialog.OtherWidthSpin->value(), dialog.RequiredBox->isChecked());
}

// Builds a grid with one row per item and one column per choice, plus a heading row and a label
// column. Three items and five choices give a table of 4 by 6, of which 15 cells take an answer.
void Tenqmaakform::InsertRankedTable(int items, int choices, int firstWidth, int otherWidth, bool required)
{
    richtext::ui::Editor* editor = Editor();
    const int n = std::clamp(items, 1, 100), c = std::clamp(choices, 1, 100);
    editor->SyncControls();
    QTextCursor cursor = editor->textCursor();
    cursor.beginEditBlock();
    if (QTextTable* t = editor->InsertTable(n + 1, c + 1)) {
        // Counting from 1 leaves row 0 and column 0 out, so the headings and labels stay ordinary
        // text cells.
        for (int r = 1; r <= n; ++r)
            for (int col = 1; col <= c; ++col) {
                richtext::SetCellSides(t, r, col, 0);
                common::SetCellKind(t, r, col, common::rvcmulti);
            }
        // Odd and even item rows get alternating colours, the label column included. The heading
        // row is left as it is.
        for (int k = 1; k <= n; ++k)
            for (int col = 0; col <= c; ++col)
                richtext::SetCellColor(t, k, col, FromColourRef(k % 2 ? 0xF1EEAD : 0xADF1EE));
        richtext::TableLook look = richtext::GetTableLook(t);
        look.border = 0;
        look.paraStyle = 1;  // "center"
        look.alignment = Qt::AlignHCenter;
        richtext::SetTableLook(t, look);
        // Read after SetTableLook, so that setting the column widths keeps the look applied above.
        QTextTableFormat f = t->format();
        QList<QTextLength> widths;
        // One width per column, the label column first: 150 and 40 with three choices give 150,
        // 40, 40, 40.
        widths << QTextLength(QTextLength::FixedLength, firstWidth);
        for (int j = 1; j <= c; ++j)
            widths << QTextLength(QTextLength::FixedLength, otherWidth);
        f.setColumnWidthConstraints(widths);
        t->setFormat(f);
        // The hint holds the required mark alone, 1_ for required and 2_ for optional, without a
        // name behind it.
        richtext::SetTableHint(t, QString::fromLatin1(required ? "1_" : "2_"));
        for (int j = 1; j <= c; ++j)
            richtext::SetCellText(t, 0, j, QString::number(j), 0, 1);
        for (int k = 1; k <= n; ++k)
            richtext::SetCellText(t, k, 0, QStringLiteral("Item ") + QString::number(k), 0, 1);
        richtext::RefreshTable(t);
    }
    cursor.endEditBlock();
    editor->document()->setModified(true);
    if (CurrentSurvey)
        CurrentSurvey->changed = true;
}

void Tenqmaakform::Break1Click() { Editor()->InsertHRule(1, QColor()); }

// ---------------------------------------------------------------- try and release
void Tenqmaakform::BitBtn8Click()
{
    if (!CurrentSurvey || CurrentSurvey->dataSet)
        return;
    StorePage();
    TakeTree(*CurrentSurvey, CommandTree(*this));
    try {
        maakenquete(*CurrentSurvey);
    } catch (const survey_error& x) {
        // A design that cannot be translated is reported, and the user stays in the designer with
        // the survey unlocked.
        ShowMessageBox(x.what(), "", common::mtWarning, common::mbOK);
        return;
    }
    auto* w = new Ttoonenqueteform(this);
    w->mode = Ttoonenqueteform::TryMode;
    w->start();
    w->startvragen();
    w->PREPAREFORM();
    w->setWindowTitle(QStringLiteral("Try survey"));
    w->File1->setEnabled(false);
    w->SaveButton->hide();
    verdwijneditor();
    // When ShowTry is set it takes the place of the modal run, and the window is closed and
    // deleted here after it returns.
    if (ShowTry) {
        ShowTry(*w);
        w->close();
        delete w;
    } else {
        w->ShowModal();
    }
    showeditor();
    if (CurrentSurvey) {
        // The trial's data set is thrown away. If it stayed, the survey would count as locked and
        // the designer would refuse further edits.
        CurrentSurvey->dataSet.reset();
        ApplyTreeWidth();
    }
    ShowPage();
}

// Unlocks a survey by dropping its data set, which holds the completed cases.
void Tenqmaakform::BitBtn2Click()
{
    if (!CurrentSurvey || !CurrentSurvey->dataSet)
        return;
    // The question comes only when there are cases to lose; an empty data set is dropped without
    // asking. An answer other than yes leaves the survey locked.
    if (CurrentSurvey->dataSet->cases->Count() > 0 &&
        ShowMessageBox("Data from the completed survey will be removed.\r\nContinue? ", "", common::mtInformation,
                       common::mbYesNoCancel) != common::mrYes)
        return;
    CurrentSurvey->dataSet.reset();
    CurrentSurvey->changed = true;
    zetbuttons();
    Editor()->setReadOnly(false);
}

// ---------------------------------------------------------------- colours, font, info
void Tenqmaakform::ColoursClick()
{
    if (!CurrentSurvey)
        return;
    // Must come before the new colour is set. StorePage writes the editor's present background
    // into the item and would undo the change, and without it the edits in the page would be lost
    // when ShowPage reloads it below.
    StorePage();
    Tbackpanelform dialog(this);
    dialog.SetColours(CurrentSurvey->pageColour, CurrentSurvey->frameColour);
    if (execdialog(dialog) != QDialog::Accepted)
        return;
    CurrentSurvey->pageColour = dialog.pageColour;
    CurrentSurvey->frameColour = dialog.frameColour;
    // Items created later in this session start with this colour, through SpeedButton2Click.
    DefaultPageColour = dialog.pageColour;
    CurrentSurvey->changed = true;
    // Asked for: the existing items of the tree in hand take the new page colour as well.
    if (dialog.ApplyBox->isChecked())
        for (auto& q : StoreOf(CommandTree(*this)))
            q->pageColour = dialog.pageColour;
    ShowPage();
}

void Tenqmaakform::TreeFontClick()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, TreeView1->font(), this);
    if (!ok)
        return;
    // The font is shown in the three trees at once; the survey gets it when it is saved, from
    // TreeView1.
    for (QTreeWidget* t : {TreeView1, TreeView2, TreeView3})
        t->setFont(f);
    if (CurrentSurvey)
        CurrentSurvey->changed = true;
}

void Tenqmaakform::InfoClick()
{
    // Balloons from an earlier click are removed first, so that they do not pile up.
    for (widgets::TBalloonHint* old : findChildren<widgets::TBalloonHint*>())
        old->deleteLater();
    auto* a = new widgets::TBalloonHint(this);
    auto* b = new widgets::TBalloonHint(this);
    auto* c = new widgets::TBalloonHint(this);
    a->setObjectName(QStringLiteral("InfoBalloon1"));
    b->setObjectName(QStringLiteral("InfoBalloon2"));
    c->setObjectName(QStringLiteral("InfoBalloon3"));
    a->SetText(QStringLiteral("Create a survey"));
    b->SetText(QStringLiteral("Six types of questions"));
    c->SetText(QStringLiteral("Content\nIf only one item is present, the content is hidden."));
    a->ShowAt(QPoint(50, 150));
    b->ShowPointingAt(CheckTableButton);
    c->ShowPointingAt(TreeView1);
    // The three belong together: closing one hides them all.
    for (widgets::TBalloonHint* h : {a, b, c})
        connect(h, &widgets::TBalloonHint::Closed, this, [a, b, c] {
            for (widgets::TBalloonHint* o : {a, b, c})
                o->HideHint();
        });
}

// ---------------------------------------------------------------- the copy view
void Tenqmaakform::Merge1Click()
{
    if (!CurrentSurvey || CurrentSurvey->dataSet)
        return;
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "poll");
    dialog.SetFilterText("*.poll|*.poll");
    verdwijneditor();
    const bool ok = dialog.Execute(this);
    showeditor();
    if (!ok) {
        // Cancelling the file choice while the copy view is open also serves to leave it, with the
        // copied items kept.
        if (Notebook1->currentIndex() == 1)
            CloseCopyView();
        return;
    }
    OpenOther(dialog.FileName);
}

// Opens the copy view with the current survey above and the other one below. When the view is
// already open, CommandTree gives TreeView2, so items copied earlier are kept while another survey
// is loaded.
bool Tenqmaakform::OpenOther(const std::string& path)
{
    if (!CurrentSurvey)
        return false;
    StorePage();
    TakeTree(*CurrentSurvey, CommandTree(*this));
    std::unique_ptr<tenquete> read = OpenSurvey(path);
    if (!read)
        return false;
    other_ = std::move(read);
    busy_ = true;
    current_ = nullptr;
    ShowTree(*CurrentSurvey, TreeView2, store2_);
    ShowTree(*other_, TreeView3, store3_);
    TreeView2->setFont(TreeView1->font());
    TreeView3->setFont(TreeView1->font());
    Notebook1->setCurrentIndex(1);
    // The current survey's first page is the one shown, although both trees get a current node.
    activeTree_ = 2;
    SelectFirst(TreeView2);
    SelectFirst(TreeView3);
    busy_ = false;
    ShowPage();
    return true;
}

// Copies the node whose page is in the editor, not something read from the drag data. Pressing a
// node to drag it makes it current, so a drag from either tree has its source in current_. A null
// target means top level.
void Tenqmaakform::DropOnCurrent(QTreeWidgetItem* target)
{
    if (!current_ || !CurrentSurvey)
        return;
    // Stored first, so that the copy includes what was just typed in the source page.
    StorePage();
    busy_ = true;
    QTreeWidgetItem* last = AddFromNode(current_, TreeView2, target, store2_);
    // The last leaf of the copy becomes current, so its page is shown after the drop.
    if (last)
        TreeView2->setCurrentItem(last);
    activeTree_ = 2;
    busy_ = false;
    CurrentSurvey->changed = true;
    ShowPage();
}

void Tenqmaakform::CloseCopyView()
{
    if (!CurrentSurvey)
        return;
    StorePage();
    // The survey takes over TreeView2 before FillMain builds the main tree from it; in the other
    // order the copied items would be missing from the main tree.
    TakeTree(*CurrentSurvey, TreeView2);
    busy_ = true;
    // It may point into one of the two trees that are cleared below.
    current_ = nullptr;
    FillMain();
    Notebook1->setCurrentIndex(0);
    other_.reset();
    ClearChildren(TreeView2, store2_);
    ClearChildren(TreeView3, store3_);
    // Set before ShowPage, which would otherwise look for a current node in a tree that was just
    // emptied.
    activeTree_ = 1;
    busy_ = false;
    ShowPage();
}

// ---------------------------------------------------------------- closing
void Tenqmaakform::done(int r)
{
    // Returning without calling the base class keeps the window open when the user cancels or the
    // save fails. The question is skipped for a window that is not in view, and closing_ prevents
    // a second question if done is called again while closing.
    if (!closing_ && isVisible() && !AskToSave())
        return;
    closing_ = true;
    TshoweditForm::done(r);
}

}  // namespace stats

STATS_REGISTER_MODULE(stats::DesignSurveyModuleCode, [](int&) {
    // Comes before prepareform, which chooses between the start panel and the work page by whether
    // there is a current survey.
    stats::TakeCommandLineSurvey();
    auto* w = new stats::Tenqmaakform();
    w->start();
    w->prepareform();
    w->ShowModal();
})
