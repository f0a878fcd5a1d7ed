/*
 * Shows the free tree in a scrolled picture and lets the user change it with the mouse, a popup
 * menu, two in-place edits and a row of settings. The tree, the clipboard, the scroll position and
 * the bitmap whose canvas carries the font live in FreeTreeModule() and outlast the window. A
 * typical handler commits the open edits, changes the tree, marks the document as changed, sets
 * needslayout and calls tekenen. That lays the tree out if asked and has ScrollBox1 redraw, which
 * comes back through DrawVisible. After construction prepareform has to run, because it takes over
 * the existing tree or makes a new one.
 */
#include "stats/modules/trees/ui/freediagramform.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/overlaypaintbox.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "common/records/streamrecords.h"
#include "platform/codec/codec.h"
#include "platform/widgets/filedialog.h"
#include "platform/widgets/pictureedit.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/documentnames.h"
#include "stats/app/documentreader.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/trees/regulartree.h"
#include "stats/modules/trees/ui/freetreenieuwform.h"
#include "stats/modules/trees/ui/printkansform.h"
#include "stats/modules/trees/ui/probabilitykinds.h"
#include "stats/output/pictureoutput.h"

namespace stats {

namespace {

const char* const TreeFilter = "*.tree|*.tree";

const char* const HintGeneral =
    "With tree diagrams you have to distinguish between steps and branches. Steps take place one after another. "
    "Branches give the possibilities which may be chosen at each step.\r\nYou can alter the names and the "
    "probabilities by left-clicking on them. You will obtain a menu to create your tree by right clicking a node. "
    "Finally you can save and/or print your tree diagram.";
const char* const HintPercent =
    "Probabilities can be displayed as fractions or percentages. Switching between these changes all entries in "
    "the table.";
const char* const HintView =
    "You can work with numbers or probabilities.\r\nIn the table are the outcomes, together with the associated "
    "number or probability.";
const char* const HintNew =
    "Here you can compose a tree just by filling in names and probabilities.\r\nAfterwards you can shape your tree.";
const char* const HintPrint =
    "Drawing a tree is boring. With Handout it is possible to print an empty tree.\r\nIt is also possible to print "
    "or save a completed tree.";

enum tcommand { cmInsert, cmBefore, cmDelete, cmCopy, cmPaste, cmCut };

QString Q(const std::string& s) { return codec::ToQString(s); }

// The tree's canvas between paintings and the place where its font is kept. DrawVisible swaps in
// another canvas only while it draws.
canvas::tcanvas& TreeCanvas() { return FreeTreeModule().bitmap.Canvas(); }

// Made afresh from the canvas font at each call, so the edits have to be given it again after a
// font change.
QFont TreeFont() { return canvas::ToQFont(TreeCanvas().Font, 96); }

}  // namespace

// The file name is set only on a tree that was read. Callers test the result for null before they
// let go of the tree they have.
std::unique_ptr<tfreeboom> OpenFreeTreeFile(const std::string& name)
{
    return ReadDocumentReported(name, MaxFreeTreeFileBytes, [&](stream::Stream& s) {
        auto t = tfreeboom::ReadFromStream(s, &TreeCanvas());
        t->filename = name;
        return t;
    });
}

// The signals are connected last, so setting the first check marks does not run handlers that need
// a tree. There may still be no tree when the constructor ends.
TfreediagramForm::TfreediagramForm(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName(QStringLiteral("TfreediagramForm"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(1000, 700);
    auto* main = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, QStringLiteral("Free tree"));
    SpeedButton2 = titel->AddButton("SpeedButton2", QStringLiteral("Compose"), QStringLiteral("Compose new tree"));
    auto* separator = new QWidget(titel->ToolBar1);
    separator->setFixedWidth(12);
    titel->AddWidget(separator);
    SpeedButton4 = titel->AddButton("SpeedButton4", QStringLiteral("New"), QStringLiteral("New free tree"));
    SpeedButton5 = titel->AddButton("SpeedButton5", QStringLiteral("Open"), QStringLiteral("Open tree"));
    SpeedButton1 = titel->AddButton("SpeedButton1", QStringLiteral("Save"), QStringLiteral("Save tree"));
    SpeedButton3 = titel->AddButton("SpeedButton3", QStringLiteral("Font"), QStringLiteral("Font"));
    BitBtn1 = titel->AddButton("BitBtn1", QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = titel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = titel->AddButton("OKBtn", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(titel);

    // The settings in one row above the picture: view, probabilities, format, hand-out.
    auto* row = new QHBoxLayout;
    main->addLayout(row);
    GroupView = new QGroupBox(QStringLiteral("View"), this);
    GroupView->setObjectName(QStringLiteral("GroupView"));
    auto* vl = new QHBoxLayout(GroupView);
    CheckBox2 = new QCheckBox(QStringLiteral("Numbers"), GroupView);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    CheckBox1 = new QCheckBox(QStringLiteral("Table"), GroupView);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    vl->addWidget(CheckBox2);
    vl->addWidget(CheckBox1);
    row->addWidget(GroupView);

    const tprobabilitykinds kinds = MakeProbabilityKinds(this, Qt::Horizontal);
    LMDRadioGroup1 = kinds.group;
    RadioNone = kinds.none;
    RadioFractions = kinds.fractions;
    RadioPercentage = kinds.percentage;
    row->addWidget(LMDRadioGroup1);

    Button1 = new QPushButton(QStringLiteral("Format tree"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    row->addWidget(Button1);

    GroupHardCopy = new QGroupBox(QStringLiteral("For hard-copy"), this);
    GroupHardCopy->setObjectName(QStringLiteral("GroupHardCopy"));
    auto* hl = new QHBoxLayout(GroupHardCopy);
    BitBtn3 = new QPushButton(QStringLiteral("Hand-out"), GroupHardCopy);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    hl->addWidget(BitBtn3);
    row->addWidget(GroupHardCopy);
    row->addStretch(1);

    ScrollBox1 = new widgets::TScrolledPicture(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->PaintBox()->setObjectName(QStringLiteral("PaintBox1"));
    main->addWidget(ScrollBox1, 1);
    // Both edits are children of the paint box, so a node's frame can place them without
    // conversion to view coordinates.
    Edit1 = new widgets::TPictureLineEdit(ScrollBox1->PaintBox());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new widgets::TPictureLineEdit(ScrollBox1->PaintBox());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // This one is a child of the viewport and does not scroll with the picture; what is drawn on
    // it needs view coordinates, see ViewPoint.
    DragBox = new common::toverlaypaintbox(ScrollBox1->viewport());
    DragBox->setObjectName(QStringLiteral("DragBox"));
    // The box covers the picture during a drag, yet the mouse must still reach the picture below.
    DragBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    DragBox->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The inner lambda copies command, since it runs when the item is chosen, long after this call
    // has ended.
    auto item = [&](const char* name, const char* text, int command) {
        QAction* a = PopupMenu1->addAction(QString::fromLatin1(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, command] { PopupCommand(command); });
        return a;
    };
    InsertBranchItem = item("InsertBranchItem", "Insert new branch", cmInsert);
    BranchBeforeItem = item("BranchBeforeItem", "Branch before", cmBefore);
    DeleteBranchItem = item("DeleteBranchItem", " Delete branch", cmDelete);
    PopupMenu1->addSeparator();
    CopyItem = item("CopyItem", "Copy", cmCopy);
    PasteItem = item("PasteItem", "Paste", cmPaste);
    CutItem = item("CutItem", "Cut", cmCut);

    hints = new common::thintset(this);

    // Without a screen a size of 1920 by 1080 is assumed, and the bitmap is never smaller than 1
    // by 1.
    const QSize screen = ScrollBox1->screen() ? ScrollBox1->screen()->size() : QSize(1920, 1080);
    FreeTreeModule().bitmap.SetSize(std::max(1, screen.width()), std::max(1, screen.height()));
    Edit1->setFont(TreeFont());
    Edit2->setFont(TreeFont());
    // A document named on the command line is read only when the run has no tree yet, and only a
    // tree read whole takes its place.
    if (!FreeTreeModule().tree && !FreeTreeName.empty()) {
        const std::string name = FreeTreeName;
        // Cleared before the reading, so a file that cannot be read is not tried again by the next
        // window.
        FreeTreeName.clear();
        if (auto t = OpenFreeTreeFile(name))
            FreeTreeModule().tree = std::move(t);
    }
    setWindowTitle(QStringLiteral("Free tree"));

    ScrollBox1->SetDrawer([this](canvas::tbitmap& visible, int ox, int oy) { DrawVisible(visible, ox, oy); });
    connect(ScrollBox1, &widgets::TScrolledPicture::MousePressed, this,
            [this](int x, int y, Qt::MouseButton b) { PaintBoxMouseDown(x, y, b); });
    connect(ScrollBox1, &widgets::TScrolledPicture::MouseMoved, this, [this](int x, int y) { PaintBoxMouseMove(x, y); });
    connect(ScrollBox1, &widgets::TScrolledPicture::MouseReleased, this,
            [this](int x, int y, Qt::MouseButton) { PaintBoxMouseUp(x, y); });
    connect(Edit1, &widgets::TPictureLineEdit::Committed, this,
            [this](const QString& text, bool, bool) { edit1afsluiten(text); });
    connect(Edit2, &widgets::TPictureLineEdit::Committed, this,
            [this](const QString& text, bool, bool) { edit2afsluiten(text); });
    // A cancelled edit forgets its node, which leaves edit2afsluiten nothing to write to.
    connect(Edit2, &widgets::TPictureLineEdit::Cancelled, this, [this] {
        editnode_ = nullptr;
        editing_ = tedit::none;
    });
    // Switching toggles two buttons, one off and one on. Only the one going on is answered, so a
    // switch is handled once, and not at all while updateboom sets the buttons.
    for (QRadioButton* r : {RadioNone, RadioFractions, RadioPercentage})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !updating_)
                RadioChanged();
        });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        if (updating_)
            return;
        // Text still being typed goes into the tree first, so that it is measured along with the
        // rest.
        CommitEdits();
        tfreeboom& t = Tree();
        t.shownumbers = on;
        SetDocumentChanged();
        if (t.showtable)
            t.FormatTree();
        t.Measure();
        t.needslayout = true;
        tekenen();
    });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        if (updating_)
            return;
        CommitEdits();
        tfreeboom& t = Tree();
        t.showtable = on;
        SetDocumentChanged();
        t.FormatTree();
        t.needslayout = true;
        tekenen();
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        CommitEdits();
        Tree().FormatTree();
        tekenen();
    });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { ChooseFont(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { Compose(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] {
        // Committed before the question, so that a text just typed counts as a change to be saved.
        CommitEdits();
        if (AskSaveDocument()) createtree();
    });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { OpenTree(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SaveTree(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] {
        CommitEdits();
        ShowBitmapOutput(Picture(), this);
    });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { HandOut(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { ShowInfo(); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(FreeTreeHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
}

TfreediagramForm::~TfreediagramForm()
{
    // The tree and its canvas outlive the window: no painter may stay open on the canvas.
    TreeCanvas().Flush();
    if (FreeTreeModule().tree)
        FreeTreeModule().tree->canvas = &TreeCanvas();
}

// Only the part in view, which is therefore also what the Output button passes on.
const canvas::tbitmap& TfreediagramForm::Picture() const { return ScrollBox1->Visible(); }

// Run once, between construction and showing. A run without a tree gets a new one; otherwise the
// tree left by an earlier window, or read from the command line, is taken over.
void TfreediagramForm::prepareform()
{
    prepareeditorbuttons(editorbutton);
    schermbepalen();
    if (!FreeTreeModule().tree) {
        createtree();
        return;
    }
    TakeTree();
    updateboom();
    tekenen();
    // Where the window was left.
    ScrollBox1->horizontalScrollBar()->setValue(FreeTreeModule().scrollx);
    ScrollBox1->verticalScrollBar()->setValue(FreeTreeModule().scrolly);
}

// Ties the module's tree to this window: canvas, room and font metrics. It has to follow every
// replacement of the tree, before anything is drawn.
void TfreediagramForm::TakeTree()
{
    tfreeboom& t = Tree();
    t.canvas = &TreeCanvas();
    const QSize room = ScrollBox1->ViewSize();
    t.availablewidth = room.width();
    t.availableheight = room.height();
    t.root->SetTree(&t);
    t.needslayout = true;
    t.SetFontMetrics();
    // These may still point into the tree that was just replaced.
    menunode_ = editnode_ = dragnode_ = nullptr;
    editing_ = tedit::none;
}

// Discards the present tree without asking, so a caller that may have unsaved work asks first, as
// the New button does.
void TfreediagramForm::createtree()
{
    // Cancelled, not committed: the typed text belongs to a tree that is about to go, and the
    // edits must not keep a node of it.
    HideEdits();
    FreeTreeModule().tree.reset();
    FreeTreeModule().tree = tfreeboom::Create(2, 2, &TreeCanvas());
    tfreeboom& t = Tree();
    t.rootcount = 100;
    TakeTree();
    t.showprobabilities = false;
    t.hideprobabilities = true;
    t.shownames = true;
    t.shownumbers = false;
    t.showpercentages = false;
    t.showtable = false;
    t.UpdateRoot();
    t.FormatTree();
    t.RecomputeAll();
    // Must come before the drawing in centreren, because tekenen reads hideprobabilities back from
    // the radio buttons. Buttons still set for the previous tree would overrule the flags set
    // above.
    updateboom();
    centreren();
    schermbepalen();
    // Comes last, so that a new tree starts as unchanged whatever the steps above did.
    SetDocumentChanged(false);
}

// Brings the controls and the title in line with the tree, the opposite direction to the handlers.
// hideprobabilities goes before showpercentages, so a tree with both set shows as having no
// probabilities.
void TfreediagramForm::updateboom()
{
    const tfreeboom& t = Tree();
    // Setting a check mark fires its toggled signal; without this flag the handlers would write to
    // the tree and mark it as changed.
    updating_ = true;
    if (t.hideprobabilities)
        RadioNone->setChecked(true);
    else if (t.showpercentages)
        RadioPercentage->setChecked(true);
    else
        RadioFractions->setChecked(true);
    CheckBox2->setEnabled(!t.hideprobabilities);
    CheckBox2->setChecked(t.shownumbers);
    CheckBox1->setChecked(t.showtable);
    updating_ = false;
    if (t.filename.empty())
        setWindowTitle(QStringLiteral("Free tree"));
    else if (ActiveProfile().selbol_longnaam)
        setWindowTitle(QStringLiteral("Free tree File ") + QString::fromStdString(t.filename));
    else
        setWindowTitle(QStringLiteral("Free tree File ") + QString::fromStdString(common::FileNameFromPath(t.filename)));
}

// Copies the sizes of view and screen and the profile's pen width into the tree. prepareform calls
// it before there is a tree, hence the early return.
void TfreediagramForm::schermbepalen()
{
    if (!FreeTreeModule().tree)
        return;
    tfreeboom& t = Tree();
    const QSize room = ScrollBox1->ViewSize();
    t.availablewidth = room.width();
    t.availableheight = room.height();
    const QSize screen = ScrollBox1->screen() ? ScrollBox1->screen()->size() : QSize(1920, 1080);
    t.screenwidth = screen.width();
    t.screenheight = screen.height();
    // The margins follow the screen and not the window: 1920 by 1080 gives 128 and 36.
    t.leftmargin = t.screenwidth / 15;
    t.topmargin = t.screenheight / 30;
    t.SetZoomScales();
    // The conversion cuts off the fraction, so 2.7 becomes 2, and 0.5 would become 0 without the
    // lower bound of 1.
    t.penwidth = std::max(1, int(ActiveProfile().selbol_lijndikte));
}

void TfreediagramForm::centreren()
{
    schermbepalen();
    Tree().Measure();
    tekenen();
}

// Every change reaches the screen through here. With needslayout unset it skips the layout and
// only passes on the size and redraws.
void TfreediagramForm::tekenen()
{
    if (!FreeTreeModule().tree)
        return;
    tfreeboom& t = Tree();
    t.canvas = &TreeCanvas();
    if (t.needslayout) {
        // The radio button decides, not the flag, so updateboom must have run for a new tree
        // before this.
        t.hideprobabilities = RadioNone->isChecked();
        t.UpdateRoot();
        t.root->UpdateProbabilityTexts();
        // settled_ is false only while edit2afsluiten applies a text.
        if (settled_) {
            schermbepalen();
            t.KeepMargins();
        } else {
            // A typed text is applied: the texts are placed afresh, the picture keeps its size
            // and the view does not move.
            const int32_t w = t.picturewidth, h = t.pictureheight;
            t.Measure();
            // A picture 1200 wide stays so if the new text needs 1100, and grows if it needs 1300.
            t.picturewidth = std::max(w, t.picturewidth);
            t.pictureheight = std::max(h, t.pictureheight);
        }
        t.SetDepths();
        t.needslayout = false;
    }
    if (settled_)
        schermbepalen();
    ScrollBox1->SetPictureSize(t.picturewidth, t.pictureheight);
    // A request for one time: it is withdrawn here, so later drawings leave the user's scroll
    // position alone.
    if (t.scrollreset) {
        t.scrollreset = false;
        ScrollBox1->horizontalScrollBar()->setValue(0);
        ScrollBox1->verticalScrollBar()->setValue(0);
    }
    ScrollBox1->Redraw();
}

// Called by ScrollBox1 with a bitmap for the part in view. The tree is drawn shifted by the
// offset: scrolled 50 to the right, a point at 200 lands at 150.
void TfreediagramForm::DrawVisible(canvas::tbitmap& visible, int offsetx, int offsety)
{
    if (!FreeTreeModule().tree)
        return;
    tfreeboom& t = Tree();
    canvas::tcanvas& c = visible.Canvas();
    // The tree was measured with this font; another one would make the texts miss their frames.
    c.Font = TreeCanvas().Font;
    t.canvas = &c;
    t.Draw(-offsetx, -offsety);
    // The bitmap belongs to the scroll box, so the tree must not keep its canvas after the
    // drawing.
    t.canvas = &TreeCanvas();
    // Kept in the module for the next window on this tree.
    FreeTreeModule().scrollx = offsetx;
    FreeTreeModule().scrolly = offsety;
    // During a drag the overlay hides the picture, so it needs the new one as well.
    if (DragBox->isVisible())
        DragBox->DrawPicture(0, 0, visible.Image());
}

void TfreediagramForm::resizeEvent(QResizeEvent* e)
{
    common::TshoweditForm::resizeEvent(e);
    // Resizing can come before prepareform has provided a tree.
    if (!FreeTreeModule().tree)
        return;
    tfreeboom& t = Tree();
    t.needslayout = true;
    const QSize room = ScrollBox1->ViewSize();
    t.availablewidth = room.width();
    t.availableheight = room.height();
    // Here the picture grows with the view but does not shrink with it.
    t.picturewidth = std::max(t.picturewidth, t.availablewidth);
    t.pictureheight = std::max(t.pictureheight, t.availableheight);
    tekenen();
}

void TfreediagramForm::RadioChanged()
{
    CommitEdits();
    tfreeboom& t = Tree();
    // How the probabilities show is saved with the tree.
    const bool hidden = t.hideprobabilities, percentages = t.showpercentages;
    if (RadioNone->isChecked()) {
        t.showprobabilities = false;
        // Without the flag the check box's own handler would lay out and draw the tree halfway
        // through this change.
        updating_ = true;
        CheckBox2->setChecked(false);
        updating_ = false;
        CheckBox2->setEnabled(false);
        t.shownumbers = false;
    } else {
        t.showprobabilities = true;
        t.showpercentages = RadioPercentage->isChecked();
        // The box becomes available again but stays unchecked: numbers switched off by hiding the
        // probabilities do not return by themselves.
        CheckBox2->setEnabled(true);
    }
    t.hideprobabilities = RadioNone->isChecked();
    // Compared with the state on entry, so choosing what the tree already had does not mark it.
    // Going from percentages to none changes only hideprobabilities; showpercentages keeps its
    // value.
    if (t.hideprobabilities != hidden || t.showpercentages != percentages) SetDocumentChanged();
    t.root->UpdateProbabilityTexts();
    t.needslayout = true;
    tekenen();
}

// ------------------------------------------------------------------------------- the mouse

QPoint TfreediagramForm::ViewPoint(int x, int y) const
{
    // The mouse handlers get picture coordinates. With the picture scrolled 50 to the right, x =
    // 200 is 150 in the view.
    return QPoint(x - ScrollBox1->OffsetX(), y - ScrollBox1->OffsetY());
}

// A drag goes before panning, and panning before the choice of cursor; the first two return, so
// the cursor stays as it is while they last.
void TfreediagramForm::PaintBoxMouseMove(int x, int y)
{
    if (dragnode_) {
        // Drawing the old line again removes it. On the first move there is none yet, and drawing
        // one would leave it behind.
        if (rubberdrawn_)
            RubberLine(rubberend_);
        rubberend_ = QPoint(x, y);
        RubberLine(rubberend_);
        rubberdrawn_ = true;
        return;
    }
    if (panning_) {
        // Measured in view coordinates, because picture coordinates shift with each scroll and
        // would feed the movement back into itself. The bars go against the mouse: 30 to the right
        // lowers the value by 30.
        const QPoint moved = ViewPoint(x, y) - panstart_;
        ScrollBox1->horizontalScrollBar()->setValue(panscroll_.x() - moved.x());
        ScrollBox1->verticalScrollBar()->setValue(panscroll_.y() - moved.y());
        return;
    }
    if (Edit1->IsOpen() || Edit2->IsOpen())
        return;
    tfreeboom& t = Tree();
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (t.HitTest(x, y)) {
        // The I-beam marks what can be typed in, the root's count included. Another node's part 1
        // can be dragged, but not while the table is shown, and then the arrow remains.
        if (t.hitpart != 1 || t.hitnode == t.root.get())
            shape = Qt::IBeamCursor;
        else if (!t.showtable)
            shape = Qt::SizeAllCursor;
    }
    ScrollBox1->PaintBox()->setCursor(shape);
}

// The rubber line from the anchor, drawn in not-xor so that drawing it again takes it away.
void TfreediagramForm::RubberLine(QPoint to)
{
    const QPoint a = ViewPoint(anchor_.x(), anchor_.y()), b = ViewPoint(to.x(), to.y());
    DragBox->MarkLine(a.x(), a.y(), b.x(), b.y(), canvas::clBlack, canvas::pmNotXor);
}

// A press beside the tree starts panning with any button. On a node, the left button edits or
// drags according to the part hit, and the right button opens the menu on part 1.
void TfreediagramForm::PaintBoxMouseDown(int x, int y, Qt::MouseButton button)
{
    // Has to precede the hit test: committing can lay the tree out anew, and the press must be
    // tested against the new places.
    CommitEdits();
    tfreeboom& t = Tree();
    if (!t.HitTest(x, y)) {
        panning_ = true;
        panstart_ = ViewPoint(x, y);
        panscroll_ = QPoint(ScrollBox1->OffsetX(), ScrollBox1->OffsetY());
        return;
    }
    tfreetak* n = t.hitnode;
    const int32_t part = t.hitpart;
    const bool isroot = n == t.root.get();
    if (button == Qt::LeftButton) {
        // Remembers the node for the commit. Edit2 serves both names and probabilities, so its
        // callers also set editing_; Edit1 takes only the root's count and needs no kind.
        auto edit = [&](widgets::TPictureLineEdit* e, const rtl::TRect& r, int width, const std::string& text) {
            editnode_ = n;
            e->setFont(TreeFont());
            e->ShowAt(QPoint(r.Left, r.Top), width, Q(text));
        };
        if (part == 0) {
            editing_ = tedit::name;
            edit(Edit2, n->nameframe, 60, n->name);
        } else if (part == 1 && isroot) {
            if (CheckBox2->isChecked())
                edit(Edit1, n->countframe, n->countframe.Right - n->countframe.Left + 50, n->counttext);
        } else if (part == 1) {
            if (t.showtable)
                return;
            dragnode_ = n;
            dragstart_ = QPoint(x, y);
            // The press point less the displacement the node already has. With dx = 20 and a press
            // at 300 the line starts at 280, and its free end shows where the new displacement
            // leads.
            anchor_ = QPoint(x - n->dx, y - n->dy);
            rubberend_ = dragstart_;
            rubberdrawn_ = false;
            // The overlay gets the view's present size and a copy of the visible picture, so the
            // rubber line is drawn on the copy and the picture itself stays untouched.
            DragBox->setGeometry(QRect(QPoint(0, 0), ScrollBox1->viewport()->size()));
            DragBox->ClearMarks();
            DragBox->DrawPicture(0, 0, ScrollBox1->Visible().Image());
            DragBox->show();
            DragBox->raise();
        } else if (part == 2 && !RadioNone->isChecked()) {
            editing_ = tedit::probability;
            edit(Edit2, n->probabilityframe, 40, n->probabilitytext);
        }
        return;
    }
    if (button != Qt::RightButton || part != 1)
        return;
    // popup does not wait for a choice, so the node is kept here until PopupCommand fetches it.
    menunode_ = n;
    DeleteBranchItem->setEnabled(!isroot);
    PasteItem->setEnabled(FreeTreeModule().clipboard != nullptr);
    PopupMenu1->popup(ScrollBox1->PaintBox()->mapToGlobal(QPoint(x, y)));
}

void TfreediagramForm::PaintBoxMouseUp(int x, int y)
{
    if (panning_) {
        panning_ = false;
        return;
    }
    if (!dragnode_)
        return;
    tfreetak* n = dragnode_;
    // The drag is over before anything is redrawn, so a later move of the mouse draws no line.
    dragnode_ = nullptr;
    rubberdrawn_ = false;
    DragBox->ClearMarks();
    DragBox->hide();
    // Added to what the node had: dx = 20 and a drag from 300 to 340 give 60.
    n->dx += x - dragstart_.x();
    n->dy += y - dragstart_.y();
    // A plain click on a node is no change to the document.
    if (x != dragstart_.x() || y != dragstart_.y())
        SetDocumentChanged();
    Tree().needslayout = true;
    tekenen();
}

// ------------------------------------------------------------------------------- editing

void TfreediagramForm::HideEdits()
{
    // Drops what was typed, for use where the tree is about to be replaced or recomposed. Edit1
    // has no handler for Cancelled, so the fields are cleared here for both.
    Edit1->Cancel();
    Edit2->Cancel();
    editnode_ = nullptr;
    editing_ = tedit::none;
}

// Commit brings the text to edit1afsluiten or edit2afsluiten, so the caller goes on with a tree
// that contains it. A root count that is not a number is shown again, so Edit1 can still be open
// afterwards.
void TfreediagramForm::CommitEdits()
{
    if (Edit1->IsOpen())
        Edit1->Commit(false);
    if (Edit2->IsOpen())
        Edit2->Commit(false);
}

void TfreediagramForm::edit1afsluiten(const QString& qtext)
{
    extended value = 0;
    std::string error;
    if (!TextToReal(codec::FromQString(qtext), value, error)) {
        // Not a number: the edit stays open with what was typed.
        Edit1->ShowAt(Edit1->pos(), Edit1->width(), qtext);
        return;
    }
    tfreeboom& t = Tree();
    t.rootcount = value;
    t.needslayout = true;
    t.UpdateRoot();
    t.RecomputeAll();
    t.Measure();
    editnode_ = nullptr;
    SetDocumentChanged();
    tekenen();
}

void TfreediagramForm::edit2afsluiten(const QString& qtext)
{
    tfreetak* n = editnode_;
    const tedit kind = editing_;
    // Node and kind are taken over and cleared before the work, so a second commit finds no node
    // and does nothing.
    editnode_ = nullptr;
    editing_ = tedit::none;
    if (!n)
        return;
    // Makes tekenen keep the picture's size and the view while the text is applied. It must be
    // true again at the end, or later layouts would skip the margins and the screen sizes.
    settled_ = false;
    const std::string text = codec::FromQString(qtext);
    tfreeboom& t = Tree();
    if (kind == tedit::name) {
        n->name = text;
        t.needslayout = true;
    } else if (kind == tedit::probability) {
        // The typed text is handed over together with whether percentages are shown, since that
        // setting is not part of the text.
        tfreetreeedit::EnterProbability(t, *n, text, RadioPercentage->isChecked());
    }
    SetDocumentChanged();
    tekenen();
    settled_ = true;
}

// The answer when an edit of the tree returns false. The callers return with it, so the document
// is neither marked as changed nor laid out again.
void TfreediagramForm::Refused()
{
    common::ShowMessageBox(TooManyBranchesText, "", common::mtWarning, common::mbOK);
}

// Commands that change the tree break out of the switch to the common ending, which marks, lays
// out and draws. Whatever returns early leaves the document's state and the picture as they were.
void TfreediagramForm::PopupCommand(int command)
{
    tfreetak* n = menunode_;
    // The node serves for one command only; a later one needs a new right click.
    menunode_ = nullptr;
    if (!n || !FreeTreeModule().tree)
        return;
    tfreeboom& t = Tree();
    tfreetreemodule& m = FreeTreeModule();
    switch (command) {
    case cmInsert: {
        std::string name;
        if (!common::AskText("Insert new branch", "Enter name branch", name))
            return;
        if (!tfreetreeedit::InsertBranch(t, *n, name))
            return Refused();
        if (t.showtable)
            t.FormatTree();
        break;
    }
    case cmBefore: {
        std::string name;
        if (!common::AskText("Insert new branch", "Enter name branch", name))
            return;
        if (!tfreetreeedit::BranchBefore(t, *n, name))
            return Refused();
        break;
    }
    case cmDelete:
        // The menu disables this item for the root as well; the test here holds whichever way the
        // command comes in.
        if (n == t.root.get())
            return;
        if (common::ShowMessageBox("Do you wish to delete this branch? ", "", common::mtConfirmation, common::mbYesNo) !=
            common::mrYes)
            return;
        tfreetreeedit::DeleteBranch(t, *n);
        break;
    case cmCopy:
        m.clipboard = tfreetreeedit::Copy(*n);
        // Copying does not alter the tree, so it bypasses the common ending.
        return;
    case cmCut:
        m.clipboard.reset();
        m.clipboard = tfreetreeedit::Cut(t, *n);
        break;
    case cmPaste:
        if (!m.clipboard)
            return;
        // The clipboard is not emptied, so the Paste item stays enabled for another time.
        if (!tfreetreeedit::Paste(t, *n, *m.clipboard))
            return Refused();
        if (t.showtable)
            t.FormatTree();
        break;
    default:
        return;
    }
    SetDocumentChanged();
    t.needslayout = true;
    tekenen();
}

// ------------------------------------------------------------------------------- commands

bool TfreediagramForm::ChooseTreeFile(bool open, std::string& name)
{
    widgets::tfiledialog dialog(open ? widgets::tfiledialog::Open : widgets::tfiledialog::Save, "tree");
    dialog.SetFilterText(TreeFilter);
    dialog.InitialDir = DataFolder;
    dialog.FileName = Tree().filename;
    // The editor is put away while the file dialog is open and comes back whether or not a file is
    // chosen.
    verdwijneditor();
    const bool chosen = dialog.Execute(this);
    showeditor();
    // Filled in even when the dialog is cancelled, so the caller has to go by the result and not
    // by the name.
    name = dialog.FileName;
    return chosen;
}

void TfreediagramForm::OpenTree()
{
    CommitEdits();
    if (!AskSaveDocument())
        return;
    HideEdits();
    std::string name;
    if (!ChooseTreeFile(true, name))
        return;
    // Read into a new tree: one that cannot be read leaves the tree shown.
    auto t = OpenFreeTreeFile(name);
    if (!t)
        return;
    // Frees the old tree, so TakeTree follows at once to clear the node pointers into it.
    FreeTreeModule().tree = std::move(t);
    TakeTree();
    tfreeboom& tree = Tree();
    tree.RecomputeAll();
    // Sets CheckBox1 from the new tree, which the next test relies on.
    updateboom();
    if (CheckBox1->isChecked())
        tree.FormatTree();
    centreren();
    SetDocumentChanged(false);
}

void TfreediagramForm::SaveTree() { SaveDocument(); }

// False means that nothing was saved, because the dialog was cancelled or the writing failed. The
// document then still counts as changed.
bool TfreediagramForm::SaveDocument()
{
    CommitEdits();
    std::string name;
    if (!ChooseTreeFile(false, name))
        return false;
    try {
        Tree().SaveToFile(name);
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return false;
    }
    SetDocumentChanged(false);
    updateboom();
    return true;
}

void TfreediagramForm::ChooseFont()
{
    CommitEdits();
    QFontDialog dialog(TreeFont(), this);
    dialog.setObjectName(QStringLiteral("FontDialog"));
    if (execdialog(dialog) != QDialog::Accepted)
        return;
    TreeCanvas().Font = TreeFontFromDialog(dialog.selectedFont(), TreeCanvas().Font);
    // TreeFont gives a copy, so the edits do not follow the canvas font by themselves.
    Edit1->setFont(TreeFont());
    Edit2->setFont(TreeFont());
    tfreeboom& t = Tree();
    t.FormatTree();
    t.needslayout = true;
    tekenen();
}

void TfreediagramForm::Compose()
{
    // The dialog works on the tree itself, so no edit may stay open on one of its nodes.
    HideEdits();
    TFreetreenieuwform dialog(this, Tree());
    if (execdialog(dialog) != QDialog::Accepted)
        return;
    tfreeboom& t = Tree();
    // These could point to nodes that the composing has replaced; HideEdits already cleared
    // editnode_.
    menunode_ = dragnode_ = nullptr;
    t.RecomputeAll();
    t.needslayout = true;
    tekenen();
}

void TfreediagramForm::ShowInfo()
{
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(HintGeneral), QPoint(220, 370));
    hints->ShowAt(QStringLiteral("shintprocent"), QString::fromLatin1(HintPercent), QPoint(250, 100));
    hints->ShowAt(QStringLiteral("shintbeeld"), QString::fromLatin1(HintView), QPoint(10, 100));
    hints->ShowPointingAt(QStringLiteral("shintnew"), QString::fromLatin1(HintNew), SpeedButton2);
    hints->ShowAt(QStringLiteral("shintprinten"), QString::fromLatin1(HintPrint), QPoint(450, 100));
    // Closing the print hint closes the other four.
    hints->SetLeader(QStringLiteral("shintprinten"));
}

void TfreediagramForm::HandOut()
{
    CommitEdits();
    tfreetreepage page(Tree());
    Tprintkansform dialog(this, page);
    // The dialog's check box is available only with the table shown and the probabilities not
    // hidden; otherwise it is also unchecked, so an earlier mark has no effect.
    const bool numbers = CheckBox1->isChecked() && !RadioNone->isChecked();
    dialog.LMDCheckBox1->setEnabled(numbers);
    if (!numbers)
        dialog.LMDCheckBox1->setChecked(false);
    execdialog(dialog);
    // The page worked on this same tree, so the window's canvas is put back and the layout done
    // again before the next drawing.
    Tree().canvas = &TreeCanvas();
    Tree().needslayout = true;
    tekenen();
}

// prepareform comes before ShowModal, so the window has its tree by the time the user can reach
// it.
void startenfreediagram()
{
    auto* window = new TfreediagramForm;
    window->prepareform();
    window->ShowModal();
}

}  // namespace stats

// Links the module code to the function that opens the window; the int& argument is not used here.
STATS_REGISTER_MODULE(stats::FreeTreeModuleCode, [](int&) { stats::startenfreediagram(); })
