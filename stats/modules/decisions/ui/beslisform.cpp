/*
 * Edits, draws and steps through a single decision tree that belongs to DecisionModule() and not
 * to the window, so the tree, its clipboard and its canvas font outlast each window. Mouse and
 * menu handlers change the tree and then call tekenen, which passes on the view sizes, lets the
 * tree prepare itself, sizes the scrolled picture and has DrawVisible render the visible part. The
 * rubber band and the blinking outline are instead drawn straight onto the visible bitmap.
 * Pointers to nodes (edited_, menunode_, dragged_) point into the current tree and must be cleared
 * whenever it is replaced. A window needs prepareform after its constructor, since several
 * handlers use the tree without checking that there is one.
 */
#include "stats/modules/decisions/ui/beslisform.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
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
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"

namespace stats {

namespace {

const char* const TreeFilter = "*.dt|*.dt";

const char* const HintGeneral =
    "A decision tree is a decision support tool that uses a tree-like graph for a model of decisions, including "
    "chance.\rYellow rectangles model decisions while yellow ellipses model chance,\rFor further information see an "
    "encyclopedia on decision trees.\rYou add or delete nodes by right clicking on a node. Names are edited by "
    "clicking on them.";
const char* const HintCalculations =
    "Calculations are done by backward induction. You can follow this step by step.First the costs are calculated "
    "for each final state. By calculating backwards you will find the EMV (Expected Monetary Value) of each node.\r"
    "In the case of a decision the best possible decision is taken. In the case of an event the EMV is the expected "
    "monetary value of the nodes at the next level.";

// The popup menu hands these on as plain numbers; PopupCommand acts on them.
enum tcommand { cmAddAfter, cmAddBefore, cmDelete, cmToEvent, cmToDecision, cmCopy, cmPaste, cmCut };

QString Q(const std::string& s) { return codec::ToQString(s); }

// The canvas of the module's bitmap, used for measuring texts and for keeping the chosen font. It
// is not the canvas that is shown; that one belongs to ScrollBox1.
canvas::tcanvas& TreeCanvas() { return DecisionModule().bitmap.Canvas(); }

// Gives the edit box the font of the tree, so that a label looks the same while it is edited.
QFont TreeFont() { return canvas::ToQFont(TreeCanvas().Font, 96); }

}  // namespace

// Reads a tree without putting it in use: the caller moves it into the module, or keeps the
// present tree when the result is null. A tree put in use still needs TakeTree for its links to
// the window.
std::unique_ptr<tbeslisboom> OpenDecisionTreeFile(const std::string& name, bool compute)
{
    return ReadDocumentReported(name, MaxDecisionTreeFileBytes, [&](stream::Stream& s) {
        auto t = tbeslisboom::ReadFromStream(s, &TreeCanvas(), compute);
        t->fileName = name;
        return t;
    });
}

// Builds the controls, reads a document named on the command line and connects the signals. It
// does not make a tree when there is none; prepareform does that.
TbeslisForm::TbeslisForm(QWidget* parent, tbeslisrules rules) : common::TshoweditForm(parent), rules_(rules)
{
    setObjectName(QStringLiteral("TbeslisForm"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(1100, 750);
    auto* main = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, QStringLiteral("Decision trees"));
    SpeedButton4 = titel->AddButton("SpeedButton4", QStringLiteral("New"), QStringLiteral("Compose new tree"));
    SpeedButton5 = titel->AddButton("SpeedButton5", QStringLiteral("Open"), QStringLiteral("Open tree"));
    SpeedButton1 = titel->AddButton("SpeedButton1", QStringLiteral("Save"), QStringLiteral("Save tree"));
    SpeedButton2 = titel->AddButton("SpeedButton2", QStringLiteral("Font"), QStringLiteral("Font"));
    wordbutton = titel->AddButton("wordbutton", QStringLiteral("Word"), QStringLiteral("Word"));
    BitBtn1 = titel->AddButton("BitBtn1", QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = titel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = titel->AddButton("OKBtn", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(titel);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);
    auto* side = new QVBoxLayout;
    body->addLayout(side);

    LMDCheckGroup1 = new QGroupBox(QStringLiteral("Show"), this);
    LMDCheckGroup1->setObjectName(QStringLiteral("LMDCheckGroup1"));
    auto* sl = new QGridLayout(LMDCheckGroup1);
    auto check = [&](const char* name, const char* text, int row, int col) {
        auto* c = new QCheckBox(QString::fromLatin1(text), LMDCheckGroup1);
        c->setObjectName(QString::fromLatin1(name));
        // Checked before the signal is connected. ShowChanged reads all four boxes and the tree,
        // and neither need exist at this point.
        c->setChecked(true);
        sl->addWidget(c, row, col);
        connect(c, &QCheckBox::toggled, this, [this] { ShowChanged(); });
        return c;
    };
    ShowNames = check("ShowNames", "Names", 0, 0);
    ShowCosts = check("ShowCosts", "Costs", 1, 0);
    ShowProbabilities = check("ShowProbabilities", "Probabilities", 0, 1);
    ShowEmv = check("ShowEmv", "EMV", 1, 1);
    side->addWidget(LMDCheckGroup1);

    GroupBox2 = new QGroupBox(QStringLiteral("Only payoff"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* pl = new QVBoxLayout(GroupBox2);
    CheckBox1 = new QCheckBox(QStringLiteral("Only payoff"), GroupBox2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    pl->addWidget(CheckBox1);
    side->addWidget(GroupBox2);

    GroupBox1 = new QGroupBox(QStringLiteral("Calculations"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* cl = new QGridLayout(GroupBox1);
    auto button = [&](const char* name, const QString& text, bool enabled) {
        auto* b = new QPushButton(text, GroupBox1);
        b->setObjectName(QString::fromLatin1(name));
        b->setEnabled(enabled);
        return b;
    };
    BitBtn2 = button("BitBtn2", QString(), true);
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    // Its enabled state also tells tekenen1 that a stepping run is on, so only StartStepping and
    // afsluiten may change it.
    BitBtn14 = button("BitBtn14", QString(), false);
    BitBtn14->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    BitBtn4 = button("BitBtn4", QStringLiteral("<<"), false);
    BitBtn5 = button("BitBtn5", QStringLiteral("<"), false);
    BitBtn6 = button("BitBtn6", QStringLiteral(">"), false);
    BitBtn13 = button("BitBtn13", QStringLiteral(">>"), false);
    cl->addWidget(BitBtn2, 0, 0, 1, 2);
    cl->addWidget(BitBtn14, 0, 2, 1, 2);
    cl->addWidget(BitBtn4, 1, 0);
    cl->addWidget(BitBtn5, 1, 1);
    cl->addWidget(BitBtn6, 1, 2);
    cl->addWidget(BitBtn13, 1, 3);
    side->addWidget(GroupBox1);

    Button1 = new QPushButton(QStringLiteral("Format tree"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    if (rules_.handout) {
        // Both in the top panel; "Hand-out" does nothing.
        titel->AddWidget(Button1);
        BitBtn3 = new QPushButton(QStringLiteral("Hand-out"), this);
        BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
        titel->AddWidget(BitBtn3);
    } else {
        side->addWidget(Button1);
    }
    side->addStretch(1);

    ScrollBox1 = new widgets::TScrolledPicture(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->PaintBox()->setObjectName(QStringLiteral("PaintBox1"));
    body->addWidget(ScrollBox1, 1);
    // A child of the paint box, so it is placed in the coordinates of the picture, the same ones
    // the tree's rectangles use.
    Edit2 = new widgets::TPictureLineEdit(ScrollBox1->PaintBox());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setFont(TreeFont());

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The command is captured by value, because the lambda runs long after this constructor has
    // ended.
    auto item = [&](const char* name, const char* text, int command) {
        QAction* a = PopupMenu1->addAction(QString::fromLatin1(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, command] { PopupCommand(command); });
        return a;
    };
    AddAfter = item("AddAfter", "Add branch after node", cmAddAfter);
    AddBefore = item("AddBefore", "Add branch before node", cmAddBefore);
    DeleteBranches = item("DeleteBranches", "Delete branches after nodes", cmDelete);
    PopupMenu1->addSeparator();
    ToEvent = item("ToEvent", "Change to event node", cmToEvent);
    ToDecision = item("ToDecision", "Change to decision node", cmToDecision);
    PopupMenu1->addSeparator();
    CopyNode = item("CopyNode", "Copy", cmCopy);
    PasteNode = item("PasteNode", "Paste", cmPaste);
    CutNode = item("CutNode", "Cut", cmCut);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The outline is drawn on one tick and removed on the next, so a full blink takes 600 ms.
    Timer1->setInterval(300);

    // As large as the screen, with a fixed size for when no screen is known; never less than one
    // pixel either way.
    DecisionModule().bitmap.SetSize(std::max(1, ScrollBox1->screen() ? ScrollBox1->screen()->size().width() : 1920),
                                    std::max(1, ScrollBox1->screen() ? ScrollBox1->screen()->size().height() : 1080));
    // A document named on the command line takes the place of the tree only when read whole.
    if (!DecisionTreeName.empty()) {
        // The name is taken and cleared before reading, so a later window does not open the
        // document again, whether or not this read works.
        const std::string name = DecisionTreeName;
        DecisionTreeName.clear();
        if (auto t = OpenDecisionTreeFile(name, rules_.computeonread))
            DecisionModule().tree = std::move(t);
    }
    setWindowTitle(QStringLiteral("Decision trees"));

    // From here on the picture asks DrawVisible for its contents; that method copes with a missing
    // tree.
    ScrollBox1->SetDrawer([this](canvas::tbitmap& visible, int ox, int oy) { DrawVisible(visible, ox, oy); });
    connect(ScrollBox1, &widgets::TScrolledPicture::MousePressed, this,
            [this](int x, int y, Qt::MouseButton b) { PaintBoxMouseDown(x, y, b); });
    connect(ScrollBox1, &widgets::TScrolledPicture::MouseMoved, this, [this](int x, int y) { PaintBoxMouseMove(x, y); });
    connect(ScrollBox1, &widgets::TScrolledPicture::MouseReleased, this,
            [this](int x, int y, Qt::MouseButton) { PaintBoxMouseUp(x, y); });
    connect(Edit2, &widgets::TPictureLineEdit::Committed, this,
            [this](const QString& text, bool, bool) { EditCommitted(text); });
    // Forgets the node as well, so that a cancelled edit leaves no pointer behind.
    connect(Edit2, &widgets::TPictureLineEdit::Cancelled, this, [this] { edited_ = nullptr; });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        // TakeTree sets this box from the tree under updating_. Without the check, opening a
        // document would count as changing it.
        if (updating_ || !DecisionModule().tree)
            return;
        tbeslisboom& t = Tree();
        t.payoffOnly = on;
        SetDocumentChanged();  // saved with the tree
        // The levels come first, because the step list is ordered by level. It must be rebuilt as
        // well, since leaves are steps only when payoffs are computed.
        t.NumberLevels();
        t.BuildSteps();
        if (rules_.onlypayoffcomputes) {
            t.Recompute();
            t.dirty = true;
        }
        tekenen();
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        // An open edit is committed first, so that the layout already works with the new text.
        edit2afsluiten();
        Tree().Layout();
        tekenen();
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { StartStepping(); });
    connect(BitBtn14, &QPushButton::clicked, this, [this] { afsluiten(); });
    for (QPushButton* b : {BitBtn4, BitBtn5, BitBtn6, BitBtn13})
        connect(b, &QPushButton::clicked, this, [this, b] {
            Step(b == BitBtn4 ? 4 : b == BitBtn5 ? 5 : b == BitBtn6 ? 6 : 13);
        });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] {
        // The order matters: committing the open text may change the document, so it comes before
        // the question about saving. Stepping ends before the tree it points into is replaced, and
        // the changed mark is cleared last.
        edit2afsluiten();
        if (!AskSaveDocument())
            return;
        afsluiten();
        SetAllShown();
        createtree(false);
        SetDocumentChanged(false);
    });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { OpenTree(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SaveTree(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { ChooseFont(); });
    connect(wordbutton, &QToolButton::clicked, this, [this] {
        edit2afsluiten();
        woordForm().plaatjenaarword(Tree().WholePicture());
        tekenen();
    });
    connect(BitBtn1, &QToolButton::clicked, this, [this] {
        edit2afsluiten();
        ShowBitmapOutput(Tree().WholePicture(), this);
        tekenen();
    });
    connect(inforbutton, &QToolButton::clicked, this, [this] { ShowInfo(); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(DecisionTreeHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
}

// The tree is not destroyed with the window: it stays in the module, where the next window's
// prepareform finds it. Only the stepping state is taken off.
TbeslisForm::~TbeslisForm()
{
    if (DecisionModule().tree)
        DecisionModule().tree->stepping = false;
    // The module's bitmap outlives the application: no painter may stay open on it.
    TreeCanvas().Flush();
}

// Gives the window its tree; call it once after construction and before showing. A tree left by an
// earlier window or read from the command line is taken over, otherwise the plant example is made.
// createtree draws by itself, so that path returns early.
void TbeslisForm::prepareform()
{
    prepareeditorbuttons(editorbutton);
    schermbepalen();
    if (!DecisionModule().tree) {
        createtree(true);
        return;
    }
    TakeTree();
    tekenen();
}

// The window's links into a tree that was read or kept.
void TbeslisForm::TakeTree()
{
    tbeslisboom& t = Tree();
    // The canvas is linked before SetFontMetrics below, which needs it to measure on.
    t.canvas = &TreeCanvas();
    const QSize room = ScrollBox1->ViewSize();
    t.minWidth = room.width();
    t.minHeight = room.height();
    // The nodes must refer to this tree object, and the root must have no parent, before anything
    // walks the tree.
    t.root->SetTree(&t);
    t.root->parent = nullptr;
    t.dirty = true;
    t.stepping = false;
    t.currentStep = nullptr;
    t.SetFontMetrics();
    // Keeps the handler of CheckBox1 from taking this as a click by the user, which would mark the
    // document as changed.
    updating_ = true;
    CheckBox1->setChecked(t.payoffOnly);
    updating_ = false;
    // These may still point into the tree that was replaced.
    edited_ = menunode_ = dragged_ = nullptr;
    updateboom();
}

// Replaces the tree by the plant example (3 decisions with 2 outcomes each as arguments) or by the
// smallest one (1 and 1). The state of the payoff box carries over to the new tree.
void TbeslisForm::createtree(bool example)
{
    // Cancelled and not committed, because the node being edited is about to be destroyed.
    Edit2->Cancel();
    edited_ = menunode_ = dragged_ = nullptr;
    DecisionModule().tree.reset();
    DecisionModule().tree =
        tbeslisboom::CreateExample(example ? 3 : 1, example ? 2 : 1, CheckBox1->isChecked(), &TreeCanvas());
    tbeslisboom& t = Tree();
    t.root->pathWeight = 100;
    const QSize room = ScrollBox1->ViewSize();
    t.minWidth = room.width();
    t.minHeight = room.height();
    t.flag1 = t.flag2 = 0;
    t.Layout();
    t.Recompute();
    t.CheckTree();
    centreren();
    updateboom();
    schermbepalen();
}

// Passes the sizes of the view and the screen and the line settings of the profile on to the tree.
// tekenen1 calls it before each drawing, so a changed profile shows at the next one.
void TbeslisForm::schermbepalen()
{
    if (!DecisionModule().tree)
        return;
    tbeslisboom& t = Tree();
    const QSize room = ScrollBox1->ViewSize();
    t.viewWidth = room.width();
    t.viewHeight = room.height();
    const QSize screen = ScrollBox1->screen() ? ScrollBox1->screen()->size() : QSize(1920, 1080);
    t.screenWidth = screen.width();
    t.screenHeight = screen.height();
    // A pen of 0 or less from the profile becomes 1.
    t.penWidth = std::max(1, int(ActiveProfile().selbol_lijndikte));
    t.fatLines = ActiveProfile().selbol_fat_lines;
}

// Passes on the current sizes, has the tree measure itself and draws it. It moves no node here.
void TbeslisForm::centreren()
{
    schermbepalen();
    Tree().Measure();
    tekenen();
}

// Sets only the window title. With a file "plans/plant.dt" the title ends in the whole path or
// just in "plant.dt", as the profile asks.
void TbeslisForm::updateboom()
{
    const tbeslisboom& t = Tree();
    if (t.fileName.empty())
        setWindowTitle(QStringLiteral("Decision trees"));
    else if (ActiveProfile().selbol_longnaam)
        setWindowTitle(QStringLiteral("Decision trees File ") + QString::fromStdString(t.fileName));
    else
        setWindowTitle(QStringLiteral("Decision trees File ") +
                       QString::fromStdString(common::FileNameFromPath(t.fileName)));
}

void TbeslisForm::tekenen() { tekenen1(); }

// The one way in which a change reaches the screen. It may be called without a tree and then does
// nothing.
void TbeslisForm::tekenen1()
{
    if (!DecisionModule().tree)
        return;
    tbeslisboom& t = Tree();
    t.silverCurrent = rules_.silvercurrent;
    // During stepping there are three situations. At the first step there is nothing to go back
    // to, so buttons 6 and 13 are off. With no current step the run is past the root, so 4 and 5
    // are off. Anywhere between, all four are on.
    if (BitBtn14->isEnabled()) {
        const bool first = t.currentStep && t.currentStep == t.firstStep;
        BitBtn13->setEnabled(!first);
        BitBtn6->setEnabled(!first);
        BitBtn4->setEnabled(t.currentStep != nullptr);
        BitBtn5->setEnabled(t.currentStep != nullptr);
        if (!t.currentStep)
            t.blinkRect = rtl::TRect{-100, -100, -10, -10};
    }
    schermbepalen();
    t.Prepare();
    // The paint sizes are read after Prepare, so that the scroll range fits the tree as it is now.
    ScrollBox1->SetPictureSize(t.paintWidth, t.paintHeight);
    ScrollBox1->Redraw();
}

void TbeslisForm::DrawVisible(canvas::tbitmap& visible, int offsetx, int offsety)
{
    if (!DecisionModule().tree)
        return;
    // The tree is shifted by the negative offset, so that the visible part starts at the corner of
    // the bitmap: scrolled 200 to the right, a node at x 500 is drawn at 300.
    Tree().Render(visible.Canvas(), -offsetx, -offsety);
    // A fresh picture holds no rubber band.
    rubberdrawn_ = false;
    // Kept in the module, which outlasts this window.
    DecisionModule().scrollX = offsetx;
    DecisionModule().scrollY = offsety;
}

// Can arrive before prepareform has supplied a tree, hence the check.
void TbeslisForm::resizeEvent(QResizeEvent* e)
{
    common::TshoweditForm::resizeEvent(e);
    if (!DecisionModule().tree)
        return;
    tbeslisboom& t = Tree();
    t.dirty = true;
    const QSize room = ScrollBox1->ViewSize();
    t.minWidth = room.width();
    t.minHeight = room.height();
    // The picture only grows here to fill the view. It is not shrunk, so a tree larger than the
    // window stays reachable by scrolling.
    t.paintWidth = std::max(t.paintWidth, t.minWidth);
    t.paintHeight = std::max(t.paintHeight, t.minHeight);
    tekenen();
}

void TbeslisForm::changeEvent(QEvent* e)
{
    common::TshoweditForm::changeEvent(e);
    // Coming back to the window ends the stepwise display (the buttons stay as they are).
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && DecisionModule().tree)
        Tree().stepping = false;
}

void TbeslisForm::SetAllShown()
{
    for (QCheckBox* c : {ShowNames, ShowCosts, ShowProbabilities, ShowEmv}) {
        // Without the block each box would call ShowChanged and redraw. The flags of the tree are
        // therefore set directly below, and the caller has to draw.
        const QSignalBlocker block(c);
        c->setChecked(true);
    }
    if (DecisionModule().tree) {
        tbeslisboom& t = Tree();
        t.showNames = t.showCosts = t.showProbs = t.showEmv = true;
    }
}

// Copies all four boxes whichever one was clicked, so the tree cannot get out of step with them.
void TbeslisForm::ShowChanged()
{
    tbeslisboom& t = Tree();
    t.showNames = ShowNames->isChecked();
    t.showCosts = ShowCosts->isChecked();
    t.showProbs = ShowProbabilities->isChecked();
    t.showEmv = ShowEmv->isChecked();
    tekenen();
}

// ------------------------------------------------------------------------------- the mouse

void TbeslisForm::PaintBoxMouseMove(int x, int y)
{
    // During a drag only the line moves; the node stays until the button is released. The old line
    // is drawn again to erase it before the new one is drawn.
    if (dragged_) {
        if (rubberdrawn_)
            RubberLine(rubberend_.x(), rubberend_.y());
        rubberend_ = QPoint(x, y);
        RubberLine(x, y);
        rubberdrawn_ = true;
        return;
    }
    if (Edit2->IsOpen())
        return;
    tbeslisboom& t = Tree();
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (t.HitTest(x, y)) {
        switch (t.hitKind) {
        case tbeslishit::name:
        case tbeslishit::probability:
        case tbeslishit::cost:
        case tbeslishit::payoff:
            shape = Qt::IBeamCursor;
            break;
        case tbeslishit::node:
            // The root shows the text cursor, any other node the moving cursor.
            shape = t.hitNode == t.root.get() ? Qt::IBeamCursor : Qt::SizeAllCursor;
            break;
        case tbeslishit::branch:
            // Over a branch the cursor keeps the shape it had.
            shape = ScrollBox1->PaintBox()->cursor().shape();
            break;
        }
    }
    ScrollBox1->PaintBox()->setCursor(shape);
}

// The rubber band from the anchor, drawn in not-xor so that drawing it again takes it away.
void TbeslisForm::RubberLine(int x, int y)
{
    canvas::tcanvas& c = ScrollBox1->Visible().Canvas();
    // The arguments are picture coordinates, while the bitmap holds only the visible part, so the
    // scroll offset is taken off.
    const int ox = ScrollBox1->OffsetX(), oy = ScrollBox1->OffsetY();
    c.Pen.Mode = canvas::pmNotXor;
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    c.MoveTo(anchor_.x() - ox, anchor_.y() - oy);
    c.LineTo(x - ox, y - oy);
    // The tree is rendered on this same canvas, so the pen must go back to normal copying.
    c.Pen.Mode = canvas::pmCopy;
    // Shows the bitmap as it is. A Redraw would render the tree again and lose the line.
    ScrollBox1->PaintBox()->update();
}

// The left button edits a label, starts a drag or toggles the thickness of a branch, depending on
// what was hit. The other buttons open the menu, on a node or a payoff only.
void TbeslisForm::PaintBoxMouseDown(int x, int y, Qt::MouseButton button)
{
    // This may change the tree and redraw it, so it has to come before the hit test, which then
    // sees the new rectangles.
    edit2afsluiten();
    tbeslisboom& t = Tree();
    if (!t.HitTest(x, y))
        return;
    // Copied at once, because the tree keeps only its latest hit.
    tbeslistak* n = t.hitNode;
    const tbeslishit kind = t.hitKind;
    if (button == Qt::LeftButton) {
        // Opens the edit box over a label. A text wider than above gets its own width plus 10, a
        // shorter one the fixed width: for a name, 45 pixels give a box of 60 and 70 pixels a box
        // of 80.
        auto edit = [&](const std::string& text, const rtl::TRect& r, int width, int above) {
            const int tw = t.TextWidth(text);
            edited_ = n;
            editkind_ = kind;
            Edit2->setFont(TreeFont());
            Edit2->ShowAt(QPoint(r.Left, r.Top), tw > above ? tw + 10 : width, Q(text));
        };
        switch (kind) {
        case tbeslishit::name:
            edit(n->name, n->nameRect, 60, 50);
            break;
        case tbeslishit::probability:
            edit(n->probText, n->probRect, 40, 30);
            break;
        case tbeslishit::cost:
            edit(n->costText, n->costRect, 60, 50);
            break;
        case tbeslishit::payoff:
            edit(n->emvText, n->emvRect, 60, 50);
            break;
        case tbeslishit::node:
            dragged_ = n;
            dragstart_ = QPoint(x, y);
            // The fixed end of the rubber band. dx and dy are the distance to the parent, so
            // subtracting them gives the parent's place: x 300 with dx 120 gives 180. The root has
            // no parent and uses its own place.
            anchor_ = n == t.root.get() ? QPoint(n->x, n->y) : QPoint(n->x - n->dx, n->y - n->dy);
            rubberend_ = anchor_;
            rubberdrawn_ = false;
            break;
        case tbeslishit::branch:
            n->thick = !n->thick;
            SetDocumentChanged();
            tekenen();
            break;
        }
        return;
    }
    if (kind != tbeslishit::node && kind != tbeslishit::payoff)
        return;
    // popup returns at once and the choice comes later through PopupCommand, so the node has to be
    // remembered in a member.
    menunode_ = n;
    DeleteBranches->setEnabled(n != t.root.get());
    PasteNode->setEnabled(DecisionModule().clipboard != nullptr);
    // The commands can remove nodes that the step list points to, so stepping ends before the menu
    // opens.
    afsluiten();
    PopupMenu1->popup(ScrollBox1->PaintBox()->mapToGlobal(QPoint(x, y)));
}

void TbeslisForm::PaintBoxMouseUp(int x, int y)
{
    if (!dragged_)
        return;
    // Drawing the last line once more erases it.
    if (rubberdrawn_)
        RubberLine(rubberend_.x(), rubberend_.y());
    rubberdrawn_ = false;
    tbeslisboom& t = Tree();
    tbeslistak* n = dragged_;
    // Cleared before anything is drawn, so that the next mouse moves set the cursor again.
    dragged_ = nullptr;
    // Measured from the point of pressing and not from the node, so the node does not jump to the
    // pointer: pressed at (300, 200) and released at (320, 190), it moves by 20 and -10.
    const int ddx = x - dragstart_.x(), ddy = y - dragstart_.y();
    // A plain click on a node is no change, so it does not mark the document.
    if (ddx == 0 && ddy == 0)
        return;
    // The root holds an absolute place, the others their distance to the parent. The branches of a
    // moved node therefore move along with it.
    if (n == t.root.get()) {
        n->x += ddx;
        n->y += ddy;
    } else {
        n->dx += ddx;
        n->dy += ddy;
    }
    t.dirty = true;
    SetDocumentChanged();
    tekenen();
}

// ------------------------------------------------------------------------------- editing

void TbeslisForm::edit2afsluiten()
{
    // Committing an open edit ends in EditCommitted, so the node has its new text when this
    // returns. Call it before anything that reads, saves or replaces the tree.
    if (Edit2->IsOpen())
        Edit2->Commit(false);
}

void TbeslisForm::EditCommitted(const QString& qtext)
{
    // Taken and cleared first, so that a second commit finds no node and does nothing.
    tbeslistak* n = edited_;
    edited_ = nullptr;
    if (!n)
        return;
    const std::string text = codec::FromQString(qtext);
    tbeslisboom& t = Tree();
    switch (editkind_) {
    case tbeslishit::name:
        n->name = text;
        // A name is written straight into the node, so the tree is marked dirty here; the other
        // kinds go through a method of the tree.
        t.dirty = true;
        break;
    case tbeslishit::probability:
        t.EnterProbability(n, text);
        break;
    case tbeslishit::cost:
        t.EnterCost(n, text);
        break;
    case tbeslishit::payoff:
        t.EnterPayoff(n, text);
        break;
    default:
        break;
    }
    SetDocumentChanged();
    tekenen();
}

void TbeslisForm::PopupCommand(int command)
{
    // The node is good for one command only, since that command may destroy it.
    tbeslistak* n = menunode_;
    menunode_ = nullptr;
    if (!n || !DecisionModule().tree)
        return;
    tbeslisboom& t = Tree();
    tdecisionmodule& m = DecisionModule();
    switch (command) {
    case cmAddAfter:
    case cmAddBefore: {
        std::string name;
        // A cancelled question leaves tree and document untouched.
        if (!common::AskText("Insert new branch", "Enter name branch", name))
            return;
        if (command == cmAddAfter)
            t.AddBranchAfter(n, name);
        else
            t.AddBranchBefore(n, name, TreeCanvas().TextHeight("h"));
        break;
    }
    case cmDelete:
        // The menu item is already disabled for the root; this check holds even when it is reached
        // another way.
        if (n == t.root.get())
            return;
        if (common::ShowMessageBox("Do you wish to delete this branch? ", "Information", common::mtInformation,
                                   common::mbYesNo) != common::mrYes)
            return;
        t.DeleteBranches(n);
        break;
    case cmToEvent:
    case cmToDecision:
        t.SetKind(n, command == cmToEvent);
        break;
    case cmCopy:
        // Copying changes nothing in the tree, so it returns before the document is marked. The
        // clipboard belongs to the module and can be pasted in a later window.
        m.clipboard = tbeslisboom::Copy(*n);
        return;
    case cmPaste:
        if (!m.clipboard)
            return;
        // Paste leaves the clipboard its content, so the same branches can be pasted several
        // times.
        t.Paste(n, *m.clipboard);
        break;
    case cmCut:
        // Emptied first. Cut returns nothing for a root without children, and the clipboard is
        // then left empty.
        m.clipboard.reset();
        m.clipboard = t.Cut(n);
        break;
    }
    SetDocumentChanged();
    tekenen();
}

// ------------------------------------------------------------------------------- stepping

void TbeslisForm::StartStepping()
{
    edit2afsluiten();
    tbeslisboom& t = Tree();
    // Brings the step list up to date before its first entry is looked at.
    t.Prepare();
    // A tree without steps (a lone root with its payoff) has nothing to follow.
    if (!t.firstStep)
        return;
    {
        // The values must be visible to follow the calculation. The box is set without its signal,
        // and the flag of the tree by hand.
        const QSignalBlocker block(ShowEmv);
        ShowEmv->setChecked(true);
    }
    t.showEmv = true;
    // All values are hidden and then the first one is shown, in this order, or the first would be
    // hidden as well.
    t.SetRevealed(false);
    t.currentStep = t.firstStep;
    t.currentStep->revealed = true;
    t.stepping = true;
    // Enabled before tekenen, which then turns off those that do not fit the first step.
    for (QPushButton* b : {BitBtn4, BitBtn5, BitBtn6, BitBtn13, BitBtn14}) b->setEnabled(true);
    BitBtn2->setEnabled(false);
    Timer1->start();
    tekenen();
}

// Moves through the steps, which run from the deepest level to the root. A null currentStep stands
// for the end of the run, with all values revealed. Every case ends with a drawing, which also
// sets the buttons to suit the new position.
void TbeslisForm::Step(int button)
{
    tbeslisboom& t = Tree();
    switch (button) {
    case 5:
        // One step on: the next value appears. After the root there is no next step, so
        // currentStep becomes null and the outline goes away.
        if (t.currentStep) {
            t.currentStep = t.currentStep->nextStep;
            if (t.currentStep)
                t.currentStep->revealed = true;
        }
        break;
    case 6:
        // One step back: the current value is hidden again and the one before it becomes current.
        if (t.currentStep) {
            t.currentStep->revealed = false;
            t.currentStep = t.currentStep->prevStep;
        } else {
            // Coming back from the end, the root is the last step. Its value is still revealed, so
            // only the outline returns.
            t.currentStep = t.root.get();
        }
        break;
    case 4:
        // To the end at once: everything is revealed and no step is current.
        t.SetRevealed(true);
        t.currentStep = nullptr;
        break;
    case 13:
        // Back to the start, with the same hiding and revealing as in StartStepping.
        t.SetRevealed(false);
        t.currentStep = t.firstStep;
        if (t.currentStep)
            t.currentStep->revealed = true;
        break;
    }
    tekenen();
}

// Ends the stepwise display and puts the buttons back to how they were at the start. It is also
// called when no stepping is on, or without a tree.
void TbeslisForm::afsluiten()
{
    Timer1->stop();
    for (QPushButton* b : {BitBtn4, BitBtn5, BitBtn6, BitBtn13, BitBtn14}) b->setEnabled(false);
    BitBtn2->setEnabled(true);
    if (DecisionModule().tree) {
        Tree().stepping = false;
        Tree().currentStep = nullptr;
    }
    tekenen();
}

// The timer is stopped before the base class closes the form, because each tick uses the tree and
// the visible bitmap.
void TbeslisForm::FormClose()
{
    Timer1->stop();
    TshoweditForm::FormClose();
}

// The outline of the current step's label, drawn and taken away again on the next tick.
void TbeslisForm::Timer1Timer()
{
    // With no current step, tekenen1 puts this rectangle outside the picture, so the timer can
    // keep running without drawing anything visible.
    const rtl::TRect r = Tree().blinkRect;
    canvas::tcanvas& c = ScrollBox1->Visible().Canvas();
    const int ox = ScrollBox1->OffsetX(), oy = ScrollBox1->OffsetY();
    c.Pen.Mode = canvas::pmXor;
    c.Pen.Color = canvas::clRed;
    c.Pen.Width = 1;
    // Without the clear brush the rectangle would be filled and would cover the label.
    c.Brush.Style = canvas::bsClear;
    c.Rectangle(r.Left - ox, r.Top - oy, r.Right - ox, r.Bottom - oy);
    // Pen and brush go back to normal, because the tree is rendered on the same canvas.
    c.Pen.Mode = canvas::pmCopy;
    c.Brush.Style = canvas::bsSolid;
    ScrollBox1->PaintBox()->update();
}

// ------------------------------------------------------------------------------- files and font

void TbeslisForm::OpenTree()
{
    edit2afsluiten();
    // Asked after the open text has been committed, so that a text still being typed counts as a
    // change.
    if (!AskSaveDocument())
        return;
    Edit2->Cancel();
    afsluiten();
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "dt");
    dialog.SetFilterText(TreeFilter);
    dialog.InitialDir = DataFolder;
    // Paired with showeditor, which also runs when the dialog is cancelled, because it stands
    // before the early return.
    verdwijneditor();
    const bool chosen = dialog.Execute(this);
    showeditor();
    if (!chosen)
        return;
    // Read into a new tree: one that cannot be read leaves the tree shown.
    auto t = OpenDecisionTreeFile(dialog.FileName, rules_.computeonread);
    if (!t)
        return;
    SetAllShown();
    // The old tree is destroyed here. TakeTree follows directly, to link the new one and drop the
    // node pointers into the old.
    DecisionModule().tree = std::move(t);
    TakeTree();
    Tree().CheckTree();
    Tree().Layout();
    centreren();
    // Comes last: what is shown is the document as read.
    SetDocumentChanged(false);
}

void TbeslisForm::SaveTree() { SaveDocument(); }

// Returns true only when the file has been written. A cancelled dialog or a failed write gives
// false and leaves the document marked as changed.
bool TbeslisForm::SaveDocument()
{
    edit2afsluiten();
    widgets::tfiledialog dialog(widgets::tfiledialog::Save, "dt");
    dialog.SetFilterText(TreeFilter);
    dialog.InitialDir = DataFolder;
    dialog.FileName = Tree().fileName;
    verdwijneditor();
    const bool chosen = dialog.Execute(this);
    showeditor();
    if (!chosen)
        return false;
    try {
        Tree().SaveToFile(dialog.FileName);
    } catch (const stream::io_error& e) {
        // A write error is shown to the user here and does not leave this method.
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return false;
    }
    SetDocumentChanged(false);
    updateboom();
    return true;
}

// The font is set on the module's canvas and not in the tree, so the document is not marked as
// changed and later windows start with the same font.
void TbeslisForm::ChooseFont()
{
    edit2afsluiten();
    canvas::tcanvas& c = TreeCanvas();
    QFontDialog dialog(TreeFont(), this);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    if (execdialog(dialog) != QDialog::Accepted)
        return;
    const QFont f = dialog.selectedFont();
    c.Font.Name = codec::FromQString(f.family());
    // A font whose size is given in pixels reports -1 points; the old size is then kept.
    if (f.pointSize() > 0)
        c.Font.Size = f.pointSize();
    c.Font.Style = (f.bold() ? canvas::fsBold : 0) | (f.italic() ? canvas::fsItalic : 0) |
                   (f.underline() ? canvas::fsUnderline : 0) | (f.strikeOut() ? canvas::fsStrikeOut : 0);
    Edit2->setFont(TreeFont());
    // The labels take another size in the new font, so the nodes are placed again and the tree is
    // prepared anew.
    Tree().Layout();
    Tree().dirty = true;
    tekenen();
}

void TbeslisForm::ShowInfo()
{
    // Made at the first request and used again for later ones.
    if (!hints)
        hints = new common::thintset(this);
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(HintGeneral), QPoint(220, 370));
    hints->ShowPointingAt(QStringLiteral("shintberekeningen"), QString::fromLatin1(HintCalculations), BitBtn2);
    // Closing the calculations hint closes the others.
    hints->SetLeader(QStringLiteral("shintberekeningen"));
}

void startenbeslis()
{
    auto* window = new TbeslisForm;
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    // Comes before the window is shown, because handlers such as ShowChanged take the tree for
    // granted.
    window->prepareform();
    window->ShowModal();
}

}  // namespace stats

// Ties the module's code to opening the window. This stands outside the namespace, so the names
// are written in full; the number that is passed in is not used.
STATS_REGISTER_MODULE(stats::DecisionTreeModuleCode, [](int&) { stats::startenbeslis(); })
