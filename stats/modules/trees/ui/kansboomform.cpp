/*
 * Runs the window in which a regular tree is shown, edited in place, loaded, saved and sent to the
 * output or a hand-out. tree_ is the document: the controls and the edits in the picture write to
 * it, and tekenboom then redraws it through DrawVisible, or shows the refusal text when the tree
 * cannot be built. updateboom goes the other way, from tree to controls, with updating_ set so
 * that the handlers do not write back. A click sets target_ and targetbranch_ and opens Edit3, and
 * EditCommitted sends the typed text to the place those two name.
 */
#include "stats/modules/trees/ui/kansboomform.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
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
#include "stats/modules/trees/ui/printkansform.h"
#include "stats/modules/trees/ui/probabilitykinds.h"
#include "stats/output/pictureoutput.h"

namespace stats {

namespace {

const char* const KansboomTreeFilter = "File free tree|*.TRE;*.tre";

const char* const KansboomHintGeneral =
    "With tree diagrams you have to distinguish between steps and branches. Steps take place one after another. "
    "Branches give the possibilities which may be chosen at each step.\r\nYou can alter the text and the "
    "probabilities just by clicking on the boxes. Finally you can save and/or print your tree diagram.";
const char* const KansboomHintPercent =
    "Probabilities can be displayed as fractions or percentages. Switching between these changes all entries in "
    "the table.";
const char* const KansboomHintView =
    "You can work with numbers or probabilities.\r\nIn the table are the outcomes, together with the associated "
    "number or probability.";
const char* const KansboomHintPrint =
    "Drawing a tree is boring. With Handout it is possible to print an empty tree.\r\nIt is also possible to print "
    "or save a completed tree.";

QString KansboomQ(const std::string& s) { return codec::ToQString(s); }

QFont FontOf(const canvas::tfont& f) { return canvas::ToQFont(f, 96); }

}  // namespace

// The result is null when reading fails, and the callers deal with that in their own way: the
// constructor makes a new tree, OpenTree keeps the one shown.
std::unique_ptr<tboom> OpenRegularTreeFile(const std::string& name, canvas::tcanvas* c)
{
    return ReadDocumentReported(name, MaxRegularTreeFileBytes, [&](stream::Stream& s) {
        auto t = tboom::ReadFromStream(s, c);
        // The name is set after reading, so that the caption and the next file dialog can start
        // from it.
        t->filename = name;
        return t;
    });
}

// Makes the controls, then the tree, then the connections. The order matters: the tree needs the
// canvas of ScrollBox1, updateboom needs both controls and tree, and the handlers use tree_
// without testing it, so they are connected only once it exists.
Tkansboomform::Tkansboomform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName(QStringLiteral("Tkansboomform"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(1000, 700);
    auto* main = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, QStringLiteral("Regular tree"));
    SpeedButton4 = titel->AddButton("SpeedButton4", QStringLiteral("New"), QStringLiteral("New tree"));
    SpeedButton5 = titel->AddButton("SpeedButton5", QStringLiteral("Open"), QStringLiteral("Open file with tree"));
    SpeedButton1 = titel->AddButton("SpeedButton1", QStringLiteral("Save"), QStringLiteral("Save file with tree"));
    SpeedButton2 = titel->AddButton("SpeedButton2", QStringLiteral("Font"), QStringLiteral("Font"));
    inforbutton = titel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    BitBtn2 = titel->AddButton("BitBtn2", QStringLiteral("Output"), QStringLiteral("Output"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = titel->AddButton("OKBtn", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(titel);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);
    auto* side = new QVBoxLayout;
    body->addLayout(side);

    auto* dims = new QGroupBox(QStringLiteral("Dimensions"), this);
    dims->setObjectName(QStringLiteral("GroupDimensions"));
    auto* dl = new QGridLayout(dims);
    SpinEdit1 = new QSpinBox(dims);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(MinRegularTreeSteps, MaxRegularTreeSteps);
    SpinEdit2 = new QSpinBox(dims);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(MinRegularTreeBranches, MaxRegularTreeBranches);
    dl->addWidget(new QLabel(QStringLiteral("Steps"), dims), 0, 0);
    dl->addWidget(SpinEdit1, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Branches"), dims), 1, 0);
    dl->addWidget(SpinEdit2, 1, 1);
    side->addWidget(dims);

    const tprobabilitykinds kinds = MakeProbabilityKinds(this, Qt::Vertical);
    LMDRadioGroup1 = kinds.group;
    RadioNone = kinds.none;
    RadioFractions = kinds.fractions;
    RadioPercentage = kinds.percentage;
    side->addWidget(LMDRadioGroup1);

    GroupView = new QGroupBox(QStringLiteral("View"), this);
    GroupView->setObjectName(QStringLiteral("GroupView"));
    auto* vl = new QVBoxLayout(GroupView);
    CheckBox2 = new QCheckBox(QStringLiteral("Numbers"), GroupView);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    // Off until updateboom has seen a tree that shows its probabilities.
    CheckBox2->setEnabled(false);
    CheckBox1 = new QCheckBox(QStringLiteral("Table"), GroupView);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    vl->addWidget(CheckBox2);
    vl->addWidget(CheckBox1);
    side->addWidget(GroupView);

    auto* hard = new QGroupBox(QStringLiteral("For hard-copy"), this);
    hard->setObjectName(QStringLiteral("GroupHardCopy"));
    auto* hl = new QVBoxLayout(hard);
    BitBtn3 = new QPushButton(QStringLiteral("Hand-out"), hard);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    hl->addWidget(BitBtn3);
    side->addWidget(hard);
    side->addStretch(1);

    ScrollBox1 = new widgets::TScrolledPicture(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->PaintBox()->setObjectName(QStringLiteral("PaintBox1"));
    body->addWidget(ScrollBox1, 1);
    // A child of the paint box, so it is placed in the paint box's coordinates and disappears with
    // it when tekenboom hides the box.
    Edit3 = new widgets::TPictureLineEdit(ScrollBox1->PaintBox());
    Edit3->setObjectName(QStringLiteral("Edit3"));
    faltbutton = new common::trednotice(ScrollBox1);

    // The font for the screen lives on this canvas and not in a field of the window. ChooseFont
    // reads and changes it here, and Edit3 gets the same font so that typed text looks like the
    // picture.
    canvas::tcanvas& c = ScrollBox1->Visible().Canvas();
    c.Font.Name = "Arial";
    c.Font.Size = 10;
    Edit3->setFont(FontOf(c.Font));

    // A tree named on the command line is read once; one that cannot be read is reported and a
    // new tree takes its place.
    if (!RegularTreeName.empty()) {
        // Copied and cleared before the reading, so the name is used up even when the file turns
        // out to be unreadable.
        const std::string name = RegularTreeName;
        RegularTreeName.clear();
        tree_ = OpenRegularTreeFile(name, &c);
    }
    if (!tree_)
        tree_ = std::make_unique<tboom>(&c);
    // Done after the canvas has its font; ChooseFont repeats both calls when the font changes.
    tree_->MeasureTextHeight();
    tree_->RecomputeCountColumn();
    updateboom();
    setWindowTitle(QStringLiteral("Regular tree"));

    ScrollBox1->SetDrawer([this](canvas::tbitmap& visible, int ox, int oy) { DrawVisible(visible, ox, oy); });

    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
        // updateboom sets this box too. Without the test, taking over a tree would mark it changed
        // and rebuild it while the other controls still show the previous tree.
        if (updating_)
            return;
        // The open edit is dropped and not committed, because its place and target belong to the
        // tree as it was before Rebuild.
        Edit3->Cancel();
        tree_->steps = v;
        SetDocumentChanged();
        tree_->Rebuild();
        tekenboom();
    });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int v) {
        if (updating_ || v == tree_->branches)
            return;
        Edit3->Cancel();
        tree_->branches = v;
        SetDocumentChanged();
        tree_->Rebuild();
        tekenboom();
    });
    for (QRadioButton* r : {RadioNone, RadioFractions, RadioPercentage})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // A switch toggles two buttons, the one going off and the one coming on. Only the
            // second counts, so RadioChanged runs once for each switch.
            if (on && !updating_)
                RadioChanged();
        });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        if (updating_)
            return;
        tree_->showtable = on;
        SetDocumentChanged();
        tekenboom();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        if (updating_)
            return;
        tree_->shownumbers = on;
        SetDocumentChanged();
        // The counts are brought up to date before the drawing, as RadioChanged also does, because
        // shownumbers has just changed.
        tree_->UpdateCounts();
        tekenboom();
    });
    connect(ScrollBox1, &widgets::TScrolledPicture::MousePressed, this,
            [this](int x, int y, Qt::MouseButton) { PaintBoxMouseDown(x, y); });
    connect(ScrollBox1, &widgets::TScrolledPicture::MouseMoved, this, [this](int x, int y) { PaintBoxMouseMove(x, y); });
    connect(Edit3, &widgets::TPictureLineEdit::Committed, this,
            [this](const QString& text, bool, bool) { EditCommitted(text); });
    connect(Edit3, &widgets::TPictureLineEdit::Cancelled, this, [this] {
        // A cancelled edit writes nothing to the tree; without a target, no later text can end up
        // in the old box.
        target_ = tboom::ttarget::none;
        targetbranch_ = -1;
    });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { NewTree(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { OpenTree(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SaveTree(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { ChooseFont(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { ShowInfo(); });
    // The output gets the bitmap as last drawn, so only the part of the tree in view.
    connect(BitBtn2, &QToolButton::clicked, this, [this] { ShowBitmapOutput(Picture(), this); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(RegularTreeHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { HandOut(); });
}

Tkansboomform::~Tkansboomform() = default;

const canvas::tbitmap& Tkansboomform::Picture() const { return ScrollBox1->Visible(); }

// Read from the buttons and not from the tree, so that RadioChanged can compare the new choice
// with what the tree still holds.
int Tkansboomform::ProbabilityKind() const
{
    if (RadioPercentage->isChecked())
        return 2;
    return RadioFractions->isChecked() ? 1 : 0;
}

// Does the first drawing, which the constructor leaves out, so it has to be called between making
// the window and showing it, as startenkansboom does.
void Tkansboomform::prepareform()
{
    prepareeditorbuttons(editorbutton);
    tekenboom();
}

// Setting the controls fires their signals, and updating_ silences the handlers meanwhile. The
// flag must be cleared again before leaving: a return halfway would leave the controls dead.
void Tkansboomform::updateboom()
{
    updating_ = true;
    const tboom& t = *tree_;
    SpinEdit1->setValue(t.steps);
    SpinEdit2->setValue(t.branches);
    // hideprobabilities goes first: a tree with both flags set shows "None", whatever
    // showpercentages says.
    if (t.hideprobabilities)
        RadioNone->setChecked(true);
    else if (t.showpercentages)
        RadioPercentage->setChecked(true);
    else
        RadioFractions->setChecked(true);
    CheckBox2->setEnabled(!t.hideprobabilities);
    CheckBox2->setChecked(t.shownumbers);
    CheckBox1->setChecked(t.showtable);
    if (!t.filename.empty()) {
        // The profile chooses between the whole stored name and the bare file name:
        // /home/trees/dice.tre shows either as it stands or as dice.tre.
        if (ActiveProfile().selbol_longnaam)
            setWindowTitle(QStringLiteral("Regular tree File ") + QString::fromStdString(t.filename));
        else
            setWindowTitle(QStringLiteral("Regular tree File  ") + QString::fromStdString(common::FileNameFromPath(t.filename)));
    } else {
        setWindowTitle(QStringLiteral("Probability"));
    }
    updating_ = false;
}

// The two paths mirror each other: what a refusal hides, the paint box or the notice, the other
// path shows again. A new element that is hidden in one needs its counterpart in the other.
void Tkansboomform::tekenboom()
{
    // A refused tree has no picture to print: the hand-out waits for a tree that builds.
    BitBtn3->setEnabled(tree_->buildable);
    if (!tree_->buildable) {
        Edit3->Cancel();
        // Shrunk to a single point, so that the size of the last tree drawn does not linger behind
        // the notice.
        ScrollBox1->SetPictureSize(1, 1);
        ScrollBox1->PaintBox()->hide();
        faltbutton->ShowMessage(KansboomQ(tree_->refusaltext));
        return;
    }
    faltbutton->hide();
    ScrollBox1->PaintBox()->show();
    ScrollBox1->Redraw();
}

// The drawer of ScrollBox1. It fits the tree to the room in view, reports the resulting size to
// the scroll box and draws the tree shifted by the offsets. The bitmap handed in also stays the
// tree's canvas afterwards, and PaintBoxMouseDown measures text on it.
void Tkansboomform::DrawVisible(canvas::tbitmap& visible, int offsetx, int offsety)
{
    tboom& t = *tree_;
    if (!t.buildable)
        return;
    // At least one wide: a profile value of 0 gives 1, and 3 stays 3.
    visible.Canvas().Pen.Width = std::max(1, int(ActiveProfile().selbol_lijndikte));
    t.canvas = &visible.Canvas();
    const QSize room = ScrollBox1->ViewSize();
    t.availablewidth = room.width();
    t.availableheight = room.height();
    // The layout decides picturewidth and pictureheight, so it has to run after the room is known
    // and before the size is reported.
    t.LayoutScreen();
    ScrollBox1->SetPictureSize(t.picturewidth, t.pictureheight);
    t.Draw(offsetx, offsety);
}

// Carries the choice of None, Fractions or Percentage into the two flags of the tree. Numbers can
// only be shown along with probabilities, so None also switches them off; going back to Fractions
// enables the box again but leaves it unchecked.
void Tkansboomform::RadioChanged()
{
    const int kind = ProbabilityKind();
    tboom& t = *tree_;
    CheckBox2->setEnabled(kind != 0);
    // How the probabilities show is saved with the tree.
    if (t.hideprobabilities != (kind == 0) || t.showpercentages != (kind == 2)) SetDocumentChanged();
    // Written only now, because the comparison above needs the old values. Kind 0 gives true and
    // false, kind 1 false and false, kind 2 false and true.
    t.hideprobabilities = kind == 0;
    t.showpercentages = kind == 2;
    if (kind == 0) {
        // Unchecking the box would run its handler, with a recount and a redraw of its own. It is
        // silenced here, and shownumbers is cleared by hand instead.
        updating_ = true;
        CheckBox2->setChecked(false);
        updating_ = false;
        t.shownumbers = false;
    }
    t.UpdateCounts();
    tekenboom();
}

// Opens the edit over the box that was clicked, filled with its present text. A click beside the
// boxes only ends the edit that was open.
void Tkansboomform::PaintBoxMouseDown(int x, int y)
{
    // Has to come before target_ is reset, since EditCommitted needs the old target to know where
    // the text belongs.
    edit3afsluiten();
    target_ = tboom::ttarget::none;
    targetbranch_ = -1;
    const tboom& t = *tree_;
    // The mouse gives positions on the paint box, while the tree's frames are without the offset.
    // With an offset of 20, a click at 150 is tested at 130, and a frame starting at 130 puts the
    // edit back at 150.
    const int ox = ScrollBox1->OffsetX(), oy = ScrollBox1->OffsetY();
    int branch = -1;
    const tboom::ttarget hit = t.HitTest(x - ox, y - oy, branch);
    if (hit == tboom::ttarget::none)
        return;
    std::string text;
    rtl::TRect frame;
    switch (hit) {
    case tboom::ttarget::total:
        text = std::to_string(t.total);
        frame = t.totalcountframe;
        break;
    case tboom::ttarget::label:
        text = t.steplabelprefix;
        frame = t.steplabelframe;
        break;
    case tboom::ttarget::name:
        text = t.Branch(branch).name;
        frame = t.Branch(branch).nameframe;
        break;
    case tboom::ttarget::probability:
        text = t.Branch(branch).probabilitytext;
        frame = t.Branch(branch).probabilityframe;
        break;
    case tboom::ttarget::none:
        return;
    }
    target_ = hit;
    targetbranch_ = branch;
    // The text's width plus that of the count column leaves room for typing, with 40 as the least:
    // 20 and 12 make 32, which becomes 40. Without a canvas the text counts as 0.
    const int width = (t.canvas ? t.canvas->TextWidth(text) : 0) + t.countcolumnwidth;
    Edit3->ShowAt(QPoint(frame.Left + ox, frame.Top + oy), std::max(width, 40), KansboomQ(text));
}

// buildable is tested first, so a refused tree gets no hit test and the arrow stays. The branch
// found is not used here.
void Tkansboomform::PaintBoxMouseMove(int x, int y)
{
    int branch = -1;
    const bool over = tree_->buildable && tree_->HitTest(x - ScrollBox1->OffsetX(), y - ScrollBox1->OffsetY(), branch) !=
                                              tboom::ttarget::none;
    ScrollBox1->PaintBox()->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The commit reaches EditCommitted through the Committed signal, so when this returns the typed
// text is in the tree. With no open edit nothing happens and the document is not marked changed.
void Tkansboomform::edit3afsluiten()
{
    if (Edit3->IsOpen())
        Edit3->Commit(false);
}

// Hands the text to the part of the tree that the last click chose. Totals, names and
// probabilities go through the tree's own Enter methods; only the label is stored directly.
void Tkansboomform::EditCommitted(const QString& qtext)
{
    const std::string text = codec::FromQString(qtext);
    tboom& t = *tree_;
    switch (target_) {
    case tboom::ttarget::total:
        t.EnterTotal(text);
        break;
    case tboom::ttarget::label:
        t.steplabelprefix = text;
        break;
    case tboom::ttarget::probability:
        // The typed text does not say how it is meant, so the tree is also told whether
        // percentages are on show.
        t.EnterProbability(targetbranch_, text, ProbabilityKind() == 2);
        break;
    case tboom::ttarget::name:
        t.EnterName(targetbranch_, text);
        t.UpdateCounts();
        break;
    case tboom::ttarget::none:
        break;
    }
    // Must be tested before target_ is cleared; without a target nothing was written, so nothing
    // has changed.
    if (target_ != tboom::ttarget::none) SetDocumentChanged();
    target_ = tboom::ttarget::none;
    targetbranch_ = -1;
    tekenboom();
}

// Makes t the document and frees the previous tree, so t must not be null. The open edit belongs
// to the previous tree and is dropped before the swap.
void Tkansboomform::TakeTree(std::unique_ptr<tboom> t)
{
    Edit3->Cancel();
    tree_ = std::move(t);
    tree_->MeasureTextHeight();
    updateboom();
    tree_->RecomputeCountColumn();
    tekenboom();
    // Comes last, so that a new or freshly read tree starts as unchanged.
    SetDocumentChanged(false);
}

// The open edit is committed before the question, here and in OpenTree, so that text still being
// typed counts as a change to be saved. A refusal there leaves the tree as it is.
void Tkansboomform::NewTree()
{
    edit3afsluiten();
    if (AskSaveDocument()) TakeTree(std::make_unique<tboom>(&ScrollBox1->Visible().Canvas()));
}

bool Tkansboomform::ChooseTreeFile(bool open, std::string& name)
{
    widgets::tfiledialog dialog(open ? widgets::tfiledialog::Open : widgets::tfiledialog::Save, "TRE");
    dialog.SetFilterText(KansboomTreeFilter);
    dialog.InitialDir = DataFolder;
    dialog.FileName = tree_->filename;
    // verdwijneditor and showeditor stay a pair around the dialog, also when it is cancelled.
    verdwijneditor();
    const bool chosen = dialog.Execute(this);
    showeditor();
    // Filled on cancel as well, so callers must go by the result and not by the name.
    name = dialog.FileName;
    return chosen;
}

void Tkansboomform::OpenTree()
{
    edit3afsluiten();
    if (!AskSaveDocument())
        return;
    std::string name;
    if (!ChooseTreeFile(true, name))
        return;
    // Read into a new tree first: one that cannot be read leaves the tree shown.
    auto t = OpenRegularTreeFile(name, &ScrollBox1->Visible().Canvas());
    if (t)
        TakeTree(std::move(t));
}

// The result can be dropped, because SaveDocument reports a failed write itself.
void Tkansboomform::SaveTree() { SaveDocument(); }

// Returns false when the dialog is cancelled or the write fails; in both cases the document keeps
// its changed mark. Only an io_error is caught here, anything else passes on to the caller.
bool Tkansboomform::SaveDocument()
{
    edit3afsluiten();
    std::string name;
    if (!ChooseTreeFile(false, name))
        return false;
    try {
        tree_->SaveToFile(name);
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return false;
    }
    SetDocumentChanged(false);
    updateboom();
    tekenboom();
    return true;
}

// The canvas font serves both drawing and measuring, so the text height and the count column are
// worked out again before the redraw. Cancelling changes nothing.
void Tkansboomform::ChooseFont()
{
    canvas::tcanvas& c = ScrollBox1->Visible().Canvas();
    QFontDialog dialog(FontOf(c.Font), this);
    dialog.setObjectName(QStringLiteral("FontDialog"));
    if (execdialog(dialog) != QDialog::Accepted)
        return;
    c.Font = TreeFontFromDialog(dialog.selectedFont(), c.Font);
    Edit3->setFont(FontOf(c.Font));
    tree_->MeasureTextHeight();
    tree_->RecomputeCountColumn();
    tekenboom();
}

void Tkansboomform::ShowInfo()
{
    // Made at the first request and used again after that.
    if (!hints)
        hints = new common::thintset(this);
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(KansboomHintGeneral), QPoint(220, 550));
    hints->ShowPointingAt(QStringLiteral("shintprocent"), QString::fromLatin1(KansboomHintPercent), LMDRadioGroup1);
    hints->ShowPointingAt(QStringLiteral("shintbeeld"), QString::fromLatin1(KansboomHintView), GroupView);
    hints->ShowPointingAt(QStringLiteral("shintprinten"), QString::fromLatin1(KansboomHintPrint), BitBtn3);
    // Closing the print hint closes the other three.
    hints->SetLeader(QStringLiteral("shintprinten"));
}

// Prints from a copy, because drawing a page rebuilds the tree for the printer's canvas. copy must
// outlive page, and page must outlive dialog, so the order of these declarations matters.
void Tkansboomform::HandOut()
{
    edit3afsluiten();
    auto copy = tboom::CreateCopy(*tree_);
    tregulartreepage page(*copy);
    Tprintkansform dialog(this, page);
    // Counts can be printed only when they are on show together with probabilities. Otherwise the
    // box in the dialog is off and cannot be switched on.
    const bool numbers = CheckBox2->isChecked() && ProbabilityKind() != 0;
    dialog.LMDCheckBox1->setEnabled(numbers);
    if (!numbers)
        dialog.LMDCheckBox1->setChecked(false);
    execdialog(dialog);
    tree_->MeasureTextHeight();
    tekenboom();
}

void startenkansboom()
{
    auto* window = new Tkansboomform;
    window->prepareform();
    window->ShowModal();
}

}  // namespace stats

// Ties the module code to startenkansboom; the int passed by reference is left as it is.
STATS_REGISTER_MODULE(stats::RegularTreeModuleCode, [](int&) { stats::startenkansboom(); })
