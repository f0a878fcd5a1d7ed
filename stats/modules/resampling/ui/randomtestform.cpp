/*
 * Builds and drives a window that reallocates two lists of numbers again and again and shows how
 * the difference of their means or medians spreads. The lists live in the shared CurrentRoll,
 * which outlasts the window; the progress of the run lives in run_, and the drawing functions read
 * both. An edited list or an opened file goes into the set-up, clears the results and leads to a
 * redraw. During a run Step makes one reallocation and shows it whole in fast mode, or lets the
 * second timer animate it through gooien, ballvallen and EndPhase. prepareform follows the
 * constructor before the window is shown.
 */
#include "stats/modules/resampling/ui/randomtestform.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/frame/hintset.h"
#include "common/frame/overlaypaintbox.h"
#include "common/frame/windowpicture.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/filedialog.h"
#include "stats/app/documentnames.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numberlist.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/resampling/randomtestdraw.h"
#include "stats/modules/resampling/ui/formparts.h"
#include "stats/modules/resampling/ui/rolltoelichtingsform.h"
#include "stats/output/pictureoutput.h"

namespace stats {

namespace {

using namespace formparts;

// Used by the next window whose constructor gets no clock of its own, which takes it and leaves
// this empty.
common::tmsclock RandomtestNextClock;

// The side boxes have the same widths in all three bands, so the pictures between them come out
// equally wide. tekenshufflepanel counts on this when it gives bitmap2_ the width of bitmap1_.
constexpr int RandomtestLeftBoxWidth = 270;
constexpr int RandomtestRightBoxWidth = 270;

const char* StepHint =
    "Each button click implies one extra ball is taken from the two groups, If enough balls are drawn for the "
    "first group, the other subjects will be put in the second group.";

}  // namespace

void SetRandomTestClock(common::tmsclock clock) { RandomtestNextClock = std::move(clock); }

// Creates the controls and gives them their first values before any signal is connected, so no
// handler runs on a half-built window. The run bar comes last because it takes over buttons and
// callbacks that must exist by then. The memos stay empty until prepareform fills them.
TrandomTestform::TrandomTestform(QWidget* parent, common::tmsclock clock) : common::TshoweditForm(parent) {
    setObjectName("randomTestform");
    setWindowTitle("Randomisation test (Without replacement)");
    if (!CurrentRoll) {
        // The start-up document is read once; a refused one leaves the defaults, after its message.
        const std::string name = RandomisationTestName;
        RandomisationTestName.clear();
        CurrentRoll = tRoll::LoadRandomisationTestFile(name);
        if (!CurrentRoll) CurrentRoll = tRoll::CreateDefaultRandomisationTest();
    }
    // Holds only until setform puts the set-up's own number of repetitions in its place.
    run_.maxshuffles = 5000;
    // Far left of the picture, so the hand cursor does not appear for a separator that is not
    // there: at x = 0 the distance is 100, well over the 4 pixels MoveSeparator allows.
    run_.slider.x = -100;

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(3, 3, 3, 3);
    main->setSpacing(3);
    auto band = [&](const char* name) { return NewBand(this, main, name); };
    auto paintbox = [&](QWidget* owner, const char* name) { return NewPaintBox(owner, name, this); };

    // ---- top: the groups | dotplots or pool | statistics and tool bar
    auto [p1, top] = band("Panel1");
    Panel1 = p1;
    auto* memos = new QSplitter(Qt::Vertical, Panel1);
    memos->setFixedWidth(RandomtestLeftBoxWidth);
    // Makes one list with its coloured heading. The label and memo come in as references to
    // pointers, so the call sets the form's own members.
    auto memo = [&](const char* label, const char* lname, const char* mname, const char* colour, QLabel*& l,
                    QPlainTextEdit*& m) {
        auto* w = new QWidget(memos);
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        l = NewLabel(w, lname, label);
        l->setAutoFillBackground(true);
        l->setStyleSheet(QStringLiteral("background-color: %1; font-weight: bold;").arg(colour));
        m = new QPlainTextEdit(w);
        m->setObjectName(mname);
        v->addWidget(l);
        v->addWidget(m, 1);
    };
    memo("Group A", "Label1", "Memo1", "lime", Label1, Memo1);
    memo("Group B", "Label2", "Memo2", "yellow", Label2, Memo2);
    top->addWidget(memos);
    PaintBox1 = paintbox(Panel1, "PaintBox1");
    top->addWidget(PaintBox1, 1);
    auto* right1 = new QWidget(Panel1);
    right1->setFixedWidth(RandomtestRightBoxWidth);
    auto* r1 = new QVBoxLayout(right1);
    r1->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QWidget(right1);
    bar->setObjectName("ToolBar1");
    auto* barl = new QHBoxLayout(bar);
    barl->setContentsMargins(0, 0, 0, 0);
    barl->setSpacing(1);
    SpeedButton5 = ToolButton(bar, "SpeedButton5", "Open", "Open");
    SpeedButton1 = ToolButton(bar, "SpeedButton1", "Save", "Save");
    BitBtn1 = ToolButton(bar, "BitBtn1", "Output", "Output");
    inforbutton = ToolButton(bar, "inforbutton", "Info", "Info");
    editorbutton = makeeditorbutton(bar);
    infobutton = ToolButton(bar, "infobutton", "Help", "Help");
    OKBtn = ToolButton(bar, "OKBtn", "Close", "Close");
    for (QWidget* b : std::initializer_list<QWidget*>{SpeedButton5, SpeedButton1, BitBtn1, inforbutton, editorbutton,
                                                     infobutton, OKBtn})
        barl->addWidget(b);
    barl->addStretch(1);
    r1->addWidget(bar);
    LMDGroupBox3 = NewBox(right1, "LMDGroupBox3", "Statistics");
    auto* g3 = new QGridLayout(LMDGroupBox3);
    Label8 = NewLabel(LMDGroupBox3, "Label8", "Number of values");
    Label15 = NewLabel(LMDGroupBox3, "Label15");
    Label16 = NewLabel(LMDGroupBox3, "Label16");
    Label19 = NewLabel(LMDGroupBox3, "Label19", "Mean");
    Label20 = NewLabel(LMDGroupBox3, "Label20");
    Label21 = NewLabel(LMDGroupBox3, "Label21");
    Label58 = NewLabel(LMDGroupBox3, "Label58", "Difference of means");
    Label81 = NewLabel(LMDGroupBox3, "Label81");
    Label18 = NewLabel(LMDGroupBox3, "Label18", "t-test");
    Label23 = NewLabel(LMDGroupBox3, "Label23");
    RadioButton1 = new QRadioButton("Mean", LMDGroupBox3);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton("Median", LMDGroupBox3);
    RadioButton2->setObjectName("RadioButton2");
    PlaceRows(g3, {{nullptr, NewLabel(LMDGroupBox3, "LabelA", "A"), NewLabel(LMDGroupBox3, "LabelB", "B")},
                   {Label8, Label15, Label16},
                   {Label19, Label20, Label21},
                   {Label58, Label81},
                   {Label18, Label23},
                   {RadioButton1, RadioButton2}});
    r1->addWidget(LMDGroupBox3);
    auto* row = new QHBoxLayout;
    CheckBox1 = new QCheckBox("Boxplot", right1);
    CheckBox1->setObjectName("CheckBox1");
    Button1 = ToolButton(right1, "Button1", "Comments", "Comments");
    row->addWidget(CheckBox1);
    row->addWidget(Button1);
    row->addStretch(1);
    r1->addLayout(row);
    r1->addStretch(1);
    top->addWidget(right1);

    // ---- middle: the run | shuffle dotplot | statistics of the shuffle
    auto [p4, middle] = band("Panel4");
    Panel4 = p4;
    LMDGroupBox1 = NewBox(Panel4, "LMDGroupBox1", "Shuffle");
    LMDGroupBox1->setFixedWidth(RandomtestLeftBoxWidth);
    auto* g1 = new QGridLayout(LMDGroupBox1);
    Label44 = NewLabel(LMDGroupBox1, "Label44", "Number shuffle");
    Label42 = NewLabel(LMDGroupBox1, "Label42", "0");
    Label13 = NewLabel(LMDGroupBox1, "Label13", "Maximum number of times");
    LMDSpinEdit2 = new QSpinBox(LMDGroupBox1);
    LMDSpinEdit2->setObjectName("LMDSpinEdit2");
    LMDSpinEdit2->setRange(0, 20000);
    LMDSpinEdit2->setSingleStep(1000);
    PlaceRows(g1, {{Label44, Label42}, {Label13, LMDSpinEdit2}});
    auto* runrow = new QHBoxLayout;
    Startbutton = ToolButton(LMDGroupBox1, "Startbutton", QString(), "Start");
    stopbutton = ToolButton(LMDGroupBox1, "stopbutton", QString(), "Stop");
    onderbrbutton = ToolButton(LMDGroupBox1, "onderbrbutton", QString(), "Interrupt");
    doorgaanbutton = ToolButton(LMDGroupBox1, "doorgaanbutton", QString(), "Continue");
    for (QToolButton* b : {Startbutton, stopbutton, onderbrbutton, doorgaanbutton}) runrow->addWidget(b);
    auto* speedrow = new QHBoxLayout;
    SpeedButton0 = ToolButton(LMDGroupBox1, "SpeedButton0", QString(), "Ball by ball");
    SpeedButton2 = ToolButton(LMDGroupBox1, "SpeedButton2", QString(), "Set by set");
    SpeedButton6 = ToolButton(LMDGroupBox1, "SpeedButton6", QString(), "Fast");
    for (QToolButton* b : {SpeedButton0, SpeedButton2, SpeedButton6}) speedrow->addWidget(b);
    runrow->addStretch(1);
    speedrow->addStretch(1);
    // PlaceRows has filled grid rows 0 and 1; the two button rows follow in rows 2 and 3, each
    // across both columns.
    g1->addLayout(runrow, 2, 0, 1, 2);
    g1->addLayout(speedrow, 3, 0, 1, 2);
    g1->setRowStretch(4, 1);
    middle->addWidget(LMDGroupBox1);
    PaintBox2 = paintbox(Panel4, "PaintBox2");
    middle->addWidget(PaintBox2, 1);
    LMDGroupBox6 = NewBox(Panel4, "LMDGroupBox6", "Statistics of shuffle");
    LMDGroupBox6->setFixedWidth(RandomtestRightBoxWidth);
    auto* g6 = new QGridLayout(LMDGroupBox6);
    Label63 = NewLabel(LMDGroupBox6, "Label63", "Number of values");
    Label64 = NewLabel(LMDGroupBox6, "Label64");
    Label3 = NewLabel(LMDGroupBox6, "Label3");
    Label4 = NewLabel(LMDGroupBox6, "Label4", "Mean");
    Label7 = NewLabel(LMDGroupBox6, "Label7");
    Label11 = NewLabel(LMDGroupBox6, "Label11");
    Label6 = NewLabel(LMDGroupBox6, "Label6", "Difference of means");
    Label17 = NewLabel(LMDGroupBox6, "Label17");
    PlaceRows(g6, {{nullptr, NewLabel(LMDGroupBox6, "LabelI", "I"), NewLabel(LMDGroupBox6, "LabelII", "II")},
                   {Label63, Label64, Label3},
                   {Label4, Label7, Label11},
                   {Label6, Label17}});
    g6->setRowStretch(4, 1);
    middle->addWidget(LMDGroupBox6);

    // ---- bottom: the distribution's choices | distribution | statistics of the differences
    auto [p5, bottom] = band("Panel5");
    Panel5 = p5;
    LMDGroupBox4 = NewBox(Panel5, "LMDGroupBox4", "Distribution of");
    LMDGroupBox4->setFixedWidth(RandomtestLeftBoxWidth);
    auto* g4 = new QVBoxLayout(LMDGroupBox4);
    Label5 = NewLabel(LMDGroupBox4, "Label5",
                      Roll().statkind == 1 ? "differences of the medians" : "differences of the means");
    CheckBox6 = new QCheckBox("Separator", LMDGroupBox4);
    CheckBox6->setObjectName("CheckBox6");
    g4->addWidget(Label5);
    g4->addWidget(CheckBox6);
    g4->addStretch(1);
    bottom->addWidget(LMDGroupBox4);
    PaintBox3 = paintbox(Panel5, "PaintBox3");
    // Without tracking, move events come only while a button is held down, and the cursor could
    // not turn into a hand when it merely passes the separator.
    PaintBox3->setMouseTracking(true);
    bottom->addWidget(PaintBox3, 1);
    LMDGroupBox7 = NewBox(Panel5, "LMDGroupBox7", "Statistics of differences");
    LMDGroupBox7->setFixedWidth(RandomtestRightBoxWidth);
    auto* g7 = new QGridLayout(LMDGroupBox7);
    Label65 = NewLabel(LMDGroupBox7, "Label65", "Count");
    Label66 = NewLabel(LMDGroupBox7, "Label66");
    Label33 = NewLabel(LMDGroupBox7, "Label33", "Mean");
    Label38 = NewLabel(LMDGroupBox7, "Label38");
    Label34 = NewLabel(LMDGroupBox7, "Label34", "Standard deviation");
    Label39 = NewLabel(LMDGroupBox7, "Label39");
    PlaceRows(g7, {{Label65, Label66}, {Label33, Label38}, {Label34, Label39}});
    g7->setRowStretch(3, 1);
    bottom->addWidget(LMDGroupBox7);

    // The t-test row is created in any case and only hidden, so ShowStatisticsLabels can fill
    // Label23 without asking for the profile.
    const bool ttest = ActiveProfile().selbol_randomttest;
    Label18->setVisible(ttest);
    Label23->setVisible(ttest);
    // The kept set-up's choice of mean or median survives the window.
    (Roll().statkind == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
    SetCaptions();
    Roll().PrepareRandomisationTest();
    // From here on a change in a memo or the spin box counts as the user's edit. setform lowers
    // this guard again while it fills the controls.
    editguard_ = true;

    // Both memos share one handler, since it reads the two lists together.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
    connect(Memo2, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
    // One connection is enough: the two radio buttons exclude each other within their box, so
    // choosing either one toggles RadioButton1 exactly once.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool) { RadioButton1Click(); });
    // The new maximum reaches the run at once, even in the middle of it, because Step compares
    // with run_.maxshuffles on each call. The guard covers only the mark that the document
    // changed.
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this](int v) {
        run_.maxshuffles = v;
        // The number of shuffles is saved with the lists.
        if (editguard_) SetDocumentChanged();
    });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(RandomTestHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    connect(Button1, &QToolButton::clicked, this, [this] { Button1Click(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        run_.boxplot = on;
        tekendotplotpanel();
    });
    connect(CheckBox6, &QCheckBox::toggled, this, [this](bool) { CheckBox6Click(); });

    common::trunactions actions;
    actions.canstart = [this] { return CanStart(); };
    actions.onstart = [this] { OnStart(); };
    // Stopping leaves the counts and differences in run_, so the results stay on view. running
    // goes off before the redraw because the drawing reads it.
    actions.onstop = [this] {
        run_.running = false;
        LockInputs(false);
        tekendotplotpanel();
    };
    actions.step = [this](bool) { Step(); };
    actions.afrondenstap = [this] { afrondenstap(); };
    actions.timer2 = [this] { Timer2Timer(); };
    // bar_ is still null while make_unique builds the bar, so a change reported during that time
    // is passed over.
    actions.changed = [this] {
        if (bar_) run_.fast = bar_->control().speedmode() == common::ModeFast;
    };
    // The exchange leaves the stored clock empty, so it serves one window only. A clock given as
    // argument goes first and leaves the stored one alone.
    if (!clock) clock = std::exchange(RandomtestNextClock, {});
    bar_ = std::make_unique<common::SimulationRunBar>(
        this, common::RandomTestRunProfile(), std::move(actions),
        common::trunbuttons{Startbutton, stopbutton, onderbrbutton, doorgaanbutton,
                            {SpeedButton0, SpeedButton2, SpeedButton6}},
        std::move(clock));
    resize(1200, 800);
}

TrandomTestform::~TrandomTestform() = default;

common::SimulationRunControl& TrandomTestform::Control() { return bar_->control(); }

// Asked afresh at each use, because the speed can change while an animation is under way.
int TrandomTestform::Mode() const { return bar_->control().speedmode(); }

void TrandomTestform::prepareform() {
    prepareeditorbuttons(editorbutton);
    setform();
    maakschoon();
}

// Brings the controls in line with CurrentRoll. The guard must be off: filling Memo1 fires its
// change signal, and Memo1Change would then copy the old text of Memo2 over linesB before the next
// line could show it. It also keeps the filling of the spin box from marking the document as
// changed.
void TrandomTestform::setform() {
    editguard_ = false;
    SetMemoLines(Memo1, Roll().linesA);
    SetMemoLines(Memo2, Roll().linesB);
    Roll().PrepareRandomisationTest();
    LMDSpinEdit2->setValue(Roll().repetitions);
    // Read back from the spin box, which clips to 0 .. 20000 (30000 becomes 20000) and sends no
    // signal when its value stays the same. With 0 repetitions on a new box, which already stands
    // at 0, the 5000 of the constructor would otherwise remain.
    run_.maxshuffles = LMDSpinEdit2->value();
    (Roll().statkind == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
    SetCaptions();
    RedrawAll();
    editguard_ = true;
}

// Drops the results of the run but leaves the statistics of the original lists. It does not
// redraw; a caller that needs new pictures draws them itself.
void TrandomTestform::maakschoon() {
    Label42->setText("0");
    for (QLabel* l : {Label64, Label3, Label7, Label11, Label17, Label66, Label38, Label39}) l->setText("....");
    run_.shufflecount = 0;
    run_.showncount = 0;
    run_.differences.clear();  // the store follows the count
}

// Stores both lists and throws away the earlier shuffles, which belong to the old numbers. When
// PrepareRandomisationTest returns false, the pictures stay as they were.
void TrandomTestform::Memo1Change() {
    if (!editguard_) return;
    Roll().linesA = MemoLines(Memo1);
    Roll().linesB = MemoLines(Memo2);
    SetDocumentChanged();
    maakschoon();
    if (Roll().PrepareRandomisationTest()) RedrawAll();
}

// Label19 and Label58 belong to the original groups, Label4 and Label6 to the shuffle, so the two
// boxes always name the same statistic. Label5 is left to RadioButton1Click.
void TrandomTestform::SetCaptions() {
    const bool medians = Roll().statkind == 1;
    Label19->setText(medians ? "Median" : "Mean");
    Label4->setText(medians ? "Median" : "Mean");
    for (QLabel* l : {Label58, Label6}) l->setText(medians ? "Difference of medians" : "Difference of means");
}

// The choice is stored before Rekind is called, which reads it from the set-up. The run is not
// reset: the shuffles made so far keep their count and are shown for the other statistic.
void TrandomTestform::RadioButton1Click() {
    Roll().statkind = RadioButton1->isChecked() ? 0 : 1;
    SetCaptions();
    Label5->setText(Roll().statkind == 1 ? "Difference of medians" : "Difference of means");
    run_.Rekind(Roll());
    RedrawAll();
}

// Loads into a local first, so CurrentRoll is replaced only after a good read. The changed mark is
// cleared last, after the controls have been filled.
bool TrandomTestform::OpenFile(const std::string& nameOrAddress) {
    auto r = tRoll::LoadRandomisationTestFile(nameOrAddress);
    if (!r) return false;  // told why; the current set-up stays
    // The window's choice of mean or median goes over to the opened set-up, so the radio buttons
    // need not change.
    r->statkind = Roll().statkind;
    CurrentRoll = std::move(r);
    setform();
    maakschoon();
    SetDocumentChanged(false);
    return true;
}

// The spin box's number goes into the set-up only here; until then repetitions holds what was
// loaded or last saved. If writing fails, the document stays marked as changed. Exceptions other
// than io_error go on to the caller.
bool TrandomTestform::SaveFile(const std::string& name) {
    Roll().repetitions = LMDSpinEdit2->value();
    try {
        Roll().SaveRandomisationTest(name);
        SetDocumentChanged(false);
        return true;
    } catch (const stream::io_error&) {
        common::ShowMessageBox("Saving failed ", "", common::mtError, common::mbOK);
        return false;
    }
}

// Opening replaces CurrentRoll, which the steps of a run read, so nothing happens during a run.
// That test comes first, which also keeps the question about saving from appearing then.
void TrandomTestform::SpeedButton5Click() {
    if (Control().running() || !AskSaveDocument()) return;
    widgets::tfiledialog d(widgets::tfiledialog::Open, "roll");
    d.SetFilterText("*.roll|*.roll");
    d.InitialDir = DataFolder;
    verdwijneditor();
    const bool chosen = d.Execute(this);
    showeditor();
    if (chosen) OpenFile(d.FileName);
}

void TrandomTestform::SpeedButton1Click() { SaveDocument(); }

// False when the dialog is cancelled as well as when writing fails, so true means that the file
// has been written.
bool TrandomTestform::SaveDocument() {
    widgets::tfiledialog d(widgets::tfiledialog::Save, "roll");
    d.SetFilterText("*.roll|*.roll");
    d.InitialDir = DataFolder;
    verdwijneditor();
    const bool chosen = d.Execute(this);
    showeditor();
    return chosen && SaveFile(d.FileName);
}

void TrandomTestform::BitBtn1Click() { ShowBitmapOutput(common::WidgetPicture(this), this); }

// Keeps a copy of the lines to compare with, so closing the editor with OK but without a change
// does not mark the document as changed.
void TrandomTestform::Button1Click() {
    verdwijneditor();
    const std::vector<std::string> before = Roll().commentlines;
    if (EditComments(this, Roll().commentlines) && Roll().commentlines != before) SetDocumentChanged();
    showeditor();
}

void TrandomTestform::inforbuttonClick() {
    // Made at the first click and kept for later ones; the form is its parent and deletes it.
    if (!hints_) hints_ = new common::thintset(this);
    hints_->ShowAt(QStringLiteral("shintalgemeen"), GeneralHint, QPoint(350, 50));
    hints_->ShowPointingAt(QStringLiteral("shintstap"), StepHint, SpeedButton0);
    // Closing the step balloon closes the general one too.
    hints_->SetLeader(QStringLiteral("shintstap"));
}

// Hiding the separator also moves it out of the mouse's reach, back to the -100 it had at the
// start.
void TrandomTestform::CheckBox6Click() {
    run_.slider.shown = CheckBox6->isChecked();
    if (!run_.slider.shown) run_.slider.x = -100;
    tekensamplepanel();
}

void TrandomTestform::PaintBox3MouseDown() { run_.dragging = true; }
void TrandomTestform::PaintBox3MouseUp() { run_.dragging = false; }

// While dragging, the pixel becomes a value on the axis: with pixeltovalue 0.05 and pixeloffset
// -10, x = 300 gives 300 * 0.05 - 10 = 5. Moving without dragging sets only the cursor and needs
// no redraw.
void TrandomTestform::PaintBox3MouseMove(int x) {
    if (MoveSeparator(run_.slider, run_.dragging, x, run_.pixeltovalue, run_.pixeloffset, PaintBox3)) tekensamplepanel();
}

// Looks at the events without consuming them: each one still goes to the base class, whose answer
// is returned.
bool TrandomTestform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PaintBox3) SeparatorMouseEvent(*this, event);
    // The three bands share the window's height equally through the layout; the pictures follow
    // their boxes (a resize during a run scatters the pool anew).
    if (event->type() == QEvent::Resize) {
        if (watched == PaintBox1) {
            tekendotplotpanel();
            // The shuffle picture takes its width from bitmap1_, so it is drawn after the dotplot
            // has its new size.
            tekenshufflepanel();
        } else if (watched == PaintBox3) {
            tekensamplepanel();
        }
    }
    return common::TshoweditForm::eventFilter(watched, event);
}

// ------------------------------------------------------------------------------ pictures

void TrandomTestform::RedrawAll() {
    tekendotplotpanel();
    tekenshufflepanel();
    tekensamplepanel();
}

// Draws the upper picture from nothing and refreshes the labels of the original groups. The size
// is at least 1 by 1, because a box can have no width or height before it is laid out.
void TrandomTestform::tekendotplotpanel() {
    bitmap1_.SetSize(std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()));
    tekendotplot(Roll(), run_, bitmap1_.Canvas());
    ShowStatisticsLabels();
    PaintBox1->DrawPicture(0, 0, bitmap1_.Image());
}

// The light redraw for use during a run: it paints the positions over the existing bitmap1_.
// Outside a run, or when the box no longer has the bitmap's size, it falls back on the full
// drawing.
void TrandomTestform::tekenpoolpanel() {
    // The balls stay where the last drawing scattered them.
    if (!run_.running || bitmap1_.Width() != PaintBox1->width() || bitmap1_.Height() != PaintBox1->height()) {
        tekendotplotpanel();
        return;
    }
    tekenposities(Roll(), run_, bitmap1_.Canvas());
    PaintBox1->DrawPicture(0, 0, bitmap1_.Image());
}

// Relies on bitmap1_ already having its size, so tekendotplotpanel has to come first, as it does
// in RedrawAll.
void TrandomTestform::tekenshufflepanel() {
    bitmap2_.SetSize(bitmap1_.Width(), std::max(1, PaintBox2->height()));
    tekenshuffle(Roll(), run_, bitmap2_.Canvas());
    PaintBox2->DrawPicture(0, 0, bitmap2_.Image());
}

void TrandomTestform::tekensamplepanel() {
    bitmap3_.SetSize(std::max(1, PaintBox3->width()), std::max(1, PaintBox3->height()));
    tekensample(Roll(), run_, bitmap3_.Canvas());
    PaintBox3->DrawPicture(0, 0, bitmap3_.Image());
}

// 1 and 2 give the upper and middle picture, any other number the distribution.
QImage TrandomTestform::Picture(int panel) const {
    const common::toverlaypaintbox* box = panel == 1 ? PaintBox1 : panel == 2 ? PaintBox2 : PaintBox3;
    return box->Composed();
}

void TrandomTestform::ShowStatisticsLabels() {
    const tRoll& r = Roll();
    Label15->setNum(r.countA);
    Label16->setNum(r.countB);
    const bool medians = r.statkind == 1;
    // A median gets one decimal more than the data, because with an even count it is the average
    // of the two middle values: 3 and 4 give 3.5.
    const int d = medians ? r.maxdecimals + 1 : r.decimals;
    SetText(Label20, Fixed(d, medians ? r.medianA : r.meanA));
    SetText(Label21, Fixed(d, medians ? r.medianB : r.meanB));
    SetText(Label81, Fixed(d, medians ? r.diffmedians : r.diffmeans));
    SetText(Label23, r.stddiff == MissingReal ? std::string("...") : rtl::Format("%.4f", {r.stddiff}));
}

void TrandomTestform::ShowShuffleLabels() {
    const tRoll& r = Roll();
    Label64->setNum(r.countA);
    Label3->setNum(r.countB);
    const bool medians = r.statkind == 1;
    SetText(Label7, Fixed(r.decimals, medians ? r.medianI : r.meanI));
    SetText(Label11, Fixed(r.decimals, medians ? r.medianII : r.meanII));
    SetText(Label17, Fixed(r.decimals, r.Reallocated()));
    Label42->setNum(run_.shufflecount);
}

// Without shuffles the labels keep their dots and there is no division by zero. The mean is the
// running sum over the count: differences 2, -1 and 5 give 6 / 3 = 2. The standard deviation waits
// for a second difference.
void TrandomTestform::ShowDifferenceLabels() {
    if (run_.shufflecount <= 0) return;
    Label66->setNum(run_.shufflecount);
    SetText(Label38, Fixed(Roll().decimals, run_.diffsum / run_.shufflecount));
    if (run_.shufflecount > 1) SetText(Label39, Fixed(Roll().decimals, run_.SD()));
}

// ------------------------------------------------------------------------------ the run

void TrandomTestform::startsimuleren() { Control().startsimuleren(); }
void TrandomTestform::stopsimuleren() { Control().stopsimuleren(); }
void TrandomTestform::volgendestap() { Control().volgendestap(); }

// The lists and the open button are blocked because a change there would replace the records the
// run is working on. The maximum and the choice of mean or median stay available.
void TrandomTestform::LockInputs(bool running) {
    Memo1->setReadOnly(running);
    Memo2->setReadOnly(running);
    SpeedButton5->setEnabled(!running);
}

// Asked before a run starts. An empty group is reported first, so only one message appears at a
// time.
bool TrandomTestform::CanStart() {
    const tRoll& r = Roll();
    if (r.countA == 0 || r.countB == 0) {
        common::ShowMessageBox("Both lists should contain numbers", "", common::mtCustom, common::mbOKOnly);
        return false;
    }
    if (!r.Complete()) {  // a word that does not read has no record to reallocate
        common::ShowMessageBox(WrongNumberInList, "", common::mtCustom, common::mbOKOnly);
        return false;
    }
    return true;
}

// running is set before RedrawAll, so the pictures are drawn in their state during a run. The pool
// is scattered here, and tekenpoolpanel builds on that drawing afterwards.
void TrandomTestform::OnStart() {
    LockInputs(true);
    run_.Reset(Roll());
    run_.running = true;
    run_.fallingslot = -1;
    maakschoon();
    RedrawAll();
}

// Makes a new reallocation, or in step mode moves an unfinished one on by a ball. A ballindex of 0
// or more means one is still being shown; -1 means the next call starts a new one.
void TrandomTestform::Step() {
    tRoll& r = Roll();
    // A maximum of 0 means no limit. With 5000, the call that finds 5000 shuffles made ends the
    // run instead of adding another.
    if (run_.maxshuffles > 0 && run_.shufflecount >= run_.maxshuffles) {
        Control().stopsimuleren();
        return;
    }
    const int mode = Mode();
    if (mode == common::ModeStep && run_.anim.ballindex >= 0) {
        // A running timer 2 means the ball is still in the air. With countA 3 and ball 2 falling,
        // slot 2 is marked, ballindex becomes 3, and gooien then finds no ball left and lets the
        // difference drop.
        if (Control().timer2().enabled && run_.anim.ballindex < r.countA) {
            // The falling ball lands at once and the next one starts.
            Control().SetTimer2(false);
            run_.fallingslot = -1;
            r.Shuffled(run_.anim.ballindex).taken = 1;
            ++run_.anim.ballindex;
        }
        gooien();
        return;
    }
    run_.NewReallocation(r);
    ShowShuffleLabels();
    if (mode == common::ModeFast) {
        ShowDifferenceLabels();
        run_.showncount = run_.shufflecount;
        tekenshufflepanel();
    } else {
        run_.SetTaken(r, false);
        // The newest difference is held back from the distribution until its drop has been shown;
        // EndPhase or afrondenstap then raises showncount to the full count.
        run_.showncount = run_.shufflecount - 1;
        tekenshufflepanel();
        startgooien();
    }
    tekensamplepanel();
}

// Timer 1 is off during the animation, so that no new reallocation comes in between; in normal
// mode EndPhase switches it on again. Step mode throws its first ball at once, normal mode waits
// for the first tick of timer 2.
void TrandomTestform::startgooien() {
    run_.anim.startgooien(Control().now(), Roll().countA);
    dropdone_ = false;
    Control().SetTimer1(false);
    Control().SetTimer2(true, tballanimation::TickInterval);
    if (Mode() == common::ModeStep) gooien();
}

// Marks slots 0 up to but not including upto, and never clears one. Marking them all again each
// time also catches balls that a late tick skipped.
void TrandomTestform::MarkTaken(int upto) {
    for (int i = 0; i < upto && i < Roll().Count(); ++i) Roll().Shuffled(i).taken = 1;
}

// Draws the ball on a copy, so bitmap2_ keeps only the finished drawing and the ball leaves no
// trail. The column is that of the slot where it will land; only the height changes.
void TrandomTestform::ShowFallingBall(int slot, int y) {
    QImage composed = bitmap2_.Image().copy();
    canvas::tcanvas c(composed);
    const tposition& p = Roll().Shuffled(slot);
    DrawBall(c, p.x, y, 6, p.group % 2 ? GroupBColour : GroupAColour);
    PaintBox2->DrawPicture(0, 0, composed);
}

// In step mode a call starts one ball, whose fall ballvallen then shows. In normal mode each tick
// works out from the clock where the whole throw stands, so a late tick skips ahead instead of
// slowing the animation.
void TrandomTestform::gooien() {
    tRoll& r = Roll();
    tballanimation& a = run_.anim;
    if (Mode() == common::ModeStep) {
        if (a.ballindex < r.countA) {
            // The next ball leaves the pool.
            MarkTaken(a.ballindex + 1);
            run_.fallingslot = a.ballindex;
            tekenpoolpanel();
            tekenshufflepanel();
            a.startmark = Control().now();
            Control().SetTimer2(true, tballanimation::TickInterval);
        } else {
            a.StartDrop(Control().now());
            Control().SetTimer2(true, tballanimation::TickInterval);
            // Called with 0 so that the completed groups and the empty pool appear at once, not at
            // the next tick.
            EndPhase(0);
        }
        return;
    }
    const double e = a.Elapsed(Control().now());
    if (e < a.throwtime) {
        // With perballtime 200 and e = 450 this is trunc(2.25) = 2, the third ball. The limit
        // countA - 1 keeps the index on a slot of the first group at the very end of the throw.
        const int k = std::min(r.countA - 1, int(std::trunc(e / a.perballtime)));
        if (k != run_.fallingslot) {  // another ball leaves the pool; the others have landed
            MarkTaken(k + 1);
            a.ballsplaced = k;
            run_.fallingslot = k;
            tekenpoolpanel();
            tekenshufflepanel();
        }
        // The fraction of the ball's own time gives its height: at e = 450 and 200 per ball f is
        // 0.25, so a ball that lands at y = 80 is drawn at 20.
        const double f = e / a.perballtime - std::trunc(e / a.perballtime);
        ShowFallingBall(k, int(rtl::Round(f * r.Shuffled(k).y)));
    } else {
        EndPhase(e);
    }
}

// One tick of a single ball's fall in step mode, in even motion from the top to its place. Once it
// has landed, the timer stops and ballindex points to the next ball, which waits for the next
// step.
void TrandomTestform::ballvallen() {
    tRoll& r = Roll();
    tballanimation& a = run_.anim;
    const double e = a.Elapsed(Control().now());
    const int slot = a.ballindex;
    if (e < double(tballanimation::FallTime)) {
        ShowFallingBall(slot, int(rtl::Round(e / tballanimation::FallTime * r.Shuffled(slot).y)));
        return;
    }
    Control().SetTimer2(false);
    r.Shuffled(slot).taken = 1;
    run_.fallingslot = -1;
    ++a.ballindex;
    tekenshufflepanel();
}

// Fast mode has no animation, so a tick left over only stops the timer. In step mode ballindex
// tells the stage: below countA a ball is falling, at countA the difference is dropping, and at -1
// nothing is pending.
void TrandomTestform::Timer2Timer() {
    const int mode = Mode();
    if (mode == common::ModeFast) {
        Control().SetTimer2(false);
        return;
    }
    if (mode == common::ModeNormal) {
        gooien();
    } else if (run_.anim.ballindex >= 0 && run_.anim.ballindex < Roll().countA) {
        ballvallen();
    } else if (run_.anim.ballindex >= 0) {
        EndPhase(run_.anim.Elapsed(Control().now()));
    } else {
        Control().SetTimer2(false);
    }
}

// Comes back on each tick after the throw and moves through its stages by time: first the
// completed groups, then the falling difference until dropend, then the new distribution. newset
// and dropdone_ let the first and third happen once per reallocation.
void TrandomTestform::EndPhase(double e) {
    tRoll& r = Roll();
    tballanimation& a = run_.anim;
    if (a.newset) {
        run_.SetTaken(r, true);
        run_.fallingslot = -1;
        a.newset = false;
        tekenshufflepanel();
        tekenpoolpanel();  // empty now
        tekensamplepanel();
        SetLandingPlace(r, run_);
    }
    if (e < a.dropend) {
        // The falling difference goes on a copy, so bitmap3_ keeps the distribution without it for
        // the next tick.
        QImage composed = bitmap3_.Image().copy();
        canvas::tcanvas c(composed);
        DrawFallingDifference(c, run_, e);
        PaintBox3->DrawPicture(0, 0, composed);
        return;
    }
    if (!dropdone_) {
        dropdone_ = true;
        ShowDifferenceLabels();
        run_.showncount = run_.shufflecount;
        tekenpoolpanel();  // full again
        tekensamplepanel();
    }
    if (Mode() == common::ModeNormal) {
        // The result stays on view for a while: with throwtime 1000 the next reallocation may come
        // once e passes 5000. Step mode needs no such pause, because it waits for the next step.
        if (e > a.throwtime + 4000) {
            a.ballindex = -1;
            Control().SetTimer2(false);
            Control().SetTimer1(true);
        }
    } else {
        a.ballindex = -1;
        Control().SetTimer2(false);
    }
}

// Finishes at once whatever the animation was showing. The withheld difference joins the
// distribution, and ballindex -1 makes the next Step begin a new reallocation instead of going on
// with the old one.
void TrandomTestform::afrondenstap() {
    tRoll& r = Roll();
    Control().SetTimer2(false);
    run_.anim.ballsplaced = r.Count();
    run_.anim.ballindex = -1;
    run_.anim.newset = false;
    run_.fallingslot = -1;
    run_.showncount = run_.shufflecount;
    run_.SetTaken(r, false);
    // Fast shows every reallocation whole.
    if (Mode() == common::ModeFast) run_.SetTaken(r, true);
    run_.fast = Mode() == common::ModeFast;
    ShowDifferenceLabels();
    RedrawAll();
}

// prepareform runs before ShowModal, so the window opens with the lists and pictures filled in.
void startenrandomtest() {
    auto* window = new TrandomTestform;
    window->prepareform();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

}  // namespace stats

STATS_REGISTER_MODULE(stats::RandomTestModuleCode, [](int&) { stats::startenrandomtest(); })
