/*
 * Builds and runs a window for resampling with replacement, with three bands that show the data,
 * the latest resample and the distribution of the chosen statistic. Text typed in the grids goes
 * into the lines of the current set-up, Prepare turns those lines into records, and the panels and
 * labels are drawn from the records together with run_. The run control calls back through a set
 * of actions: CanStart, OnStart and then Step, while a second timer animates balls through
 * Timer2Timer, gooien, ballvallen and EndPhase. The set-up lives outside the window and is taken
 * up again by the next one, and prepareform has to follow construction before the window is shown.
 */
#include "stats/modules/resampling/ui/bootstrapform.h"
#include "common/widgets/cellcopy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/frame/hintset.h"
#include "common/frame/overlaypaintbox.h"
#include "common/frame/windowpicture.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/filedialog.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/resampling/bootdraw.h"
#include "stats/modules/resampling/randomtestdraw.h"
#include "stats/modules/resampling/ui/formparts.h"
#include "stats/modules/resampling/ui/rolltoelichtingsform.h"
#include "stats/output/pictureoutput.h"

namespace stats {

namespace {

using namespace formparts;

// Waits here for the next window that is constructed without a clock of its own. That constructor
// empties it, so one setting serves one window.
common::tmsclock NextClock;

// The left and right columns have the same widths in the three bands, so the paint boxes between
// them line up. The resample panel relies on this, because it takes its bitmap width from the data
// panel.
constexpr int LeftBoxWidth = 270;
constexpr int RightBoxWidth = 270;
// Spare empty lines that setform puts under the data, so there are free rows to type in.
constexpr int BlankLinesBelow = 6;

QRadioButton* Radio(QWidget* parent, const char* name, const char* text) {
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(name);
    return r;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* text) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    return c;
}

// n must not be negative: the cast to size_t would turn it into a huge count. SetEditText meets
// this because it asks for lines in a branch where the number is at least 1.
void AddBlankLines(std::vector<std::string>& lines, int n) { lines.insert(lines.end(), size_t(n), std::string()); }

// The line's constant and slope: two decimals, trailing zeros dropped.
std::string Trim(extended v) { return v == MissingReal ? std::string("...") : FormatRealTrim(2, v); }

}  // namespace

// Has to be called before the window is constructed, since the clock is picked up in the
// constructor.
void SetBootstrapClock(common::tmsclock clock) { NextClock = std::move(clock); }

// Makes the widgets, connects them and finally creates the run bar. The grids get their row counts
// and the controls their values later, in setform.
Tbootstrapform::Tbootstrapform(QWidget* parent, common::tmsclock clock) : common::TshoweditForm(parent) {
    setObjectName("bootstrapform");
    setWindowTitle("Bootstrap(With replacement)");
    if (!CurrentBoot) {
        // The start-up document is read once; a refused one leaves the defaults, after its message.
        const std::string name = BootstrapName;
        // The name is cleared before loading, so a later window does not try the same document
        // again, whether or not this attempt succeeds.
        BootstrapName.clear();
        CurrentBoot = tBoot::LoadBootstrapFile(name);
        if (!CurrentBoot) CurrentBoot = tBoot::CreateDefaultBootstrap();
    }
    // A starting value that holds until setform replaces it with the number stored in the set-up.
    run_.maxresamples = 5000;
    // The same position that CheckBox6Click gives the separator when it is switched off.
    run_.slider.x = -100;

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(3, 3, 3, 3);
    main->setSpacing(3);
    auto band = [&](const char* name) { return NewBand(this, main, name); };
    auto paintbox = [&](QWidget* owner, const char* name) { return NewPaintBox(owner, name, this); };
    auto stack = [&](QWidget* owner, const char* name, int width) {
        auto* s = new QStackedWidget(owner);
        s->setObjectName(name);
        s->setFixedWidth(width);
        return s;
    };
    // The number g ties a grid to its list: 1 is the single sample, 2 and 3 are groups A and B, 4
    // holds the x and y pairs. The callbacks capture it, so one set of code serves the four grids.
    auto grid = [&](QWidget* owner, const char* name, int g) {
        auto* d = new widgets::TDrawGrid(owner);
        common::CopyGridAsDrawn(*d);
        d->setObjectName(name);
        d->SetFixedCols(1);
        d->SetFixedRows(1);
        // Column 0 holds the row numbers. Grid 4 has two value columns and the others one; the
        // Count column is added later by SetCountColumns.
        d->SetColCount(g == 4 ? 3 : 2);
        d->SetDefaultColWidth(70);
        d->SetColWidth(0, 40);
        d->DefaultDrawing = true;
        // The text is asked from CellText at each paint, so after a change in the lines or counts
        // an Invalidate is enough to show it.
        d->OnDrawCell = [this, g](QPainter& p, int col, int row, const QRect& r, unsigned) {
            const QString t = codec::ToQString(CellText(g, col, row));
            if (row == 0)
                p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, t);
            else
                p.drawText(r.adjusted(0, 2, -10, 0), Qt::AlignRight | Qt::AlignTop, t);
        };
        // Editing is switched per selected cell: on for a value column while no run is going, off
        // for the row numbers and the Count column. This is also how editing comes back after
        // LockInputs has turned it off.
        d->OnSelectCell = [this, d, g](int col, int, bool&) {
            const bool value = g == 4 ? (col == 1 || col == 2) : col == 1;
            d->SetOption(widgets::goEditing, value && !Control().running());
        };
        d->OnGetEditText = [this, g](int col, int row) {
            const std::vector<std::string>& l = GridList(g, col);
            return row >= 1 && size_t(row - 1) < l.size() ? codec::ToQString(l[size_t(row - 1)]) : QString();
        };
        d->OnSetEditText = [this, g](int col, int row, const QString& text) {
            SetEditText(g, col, row, codec::FromQString(text));
        };
        return d;
    };

    // ---- top: kind and grids | data view | tool bar and the data's statistics
    auto [p1, top] = band("Panel1");
    auto* left1 = new QWidget(p1);
    left1->setFixedWidth(LeftBoxWidth);
    auto* l1 = new QVBoxLayout(left1);
    l1->setContentsMargins(0, 0, 0, 0);
    ComboBox2 = new QComboBox(left1);
    ComboBox2->setObjectName("ComboBox2");
    // The position in this box is stored directly as the kind, and the pages of the three
    // notebooks are selected with the same number. A new or moved entry needs the same change in
    // the pages and in the kind constants.
    ComboBox2->addItems({"One sample", "Two independent samples", "Regression"});
    l1->addWidget(ComboBox2);
    Notebook1 = stack(left1, "Notebook1", LeftBoxWidth);
    DrawGrid1 = grid(Notebook1, "DrawGrid1", 1);
    Notebook1->addWidget(DrawGrid1);
    PageControl1 = new QTabWidget(Notebook1);
    PageControl1->setObjectName("PageControl1");
    DrawGrid2 = grid(PageControl1, "DrawGrid2", 2);
    DrawGrid3 = grid(PageControl1, "DrawGrid3", 3);
    PageControl1->addTab(DrawGrid2, "Group A");
    PageControl1->addTab(DrawGrid3, "Group B");
    PageControl1->widget(0)->setObjectName("TabSheet1");
    Notebook1->addWidget(PageControl1);
    DrawGrid4 = grid(Notebook1, "DrawGrid4", 4);
    Notebook1->addWidget(DrawGrid4);
    l1->addWidget(Notebook1, 1);
    top->addWidget(left1);
    PaintBox1 = paintbox(p1, "PaintBox1");
    top->addWidget(PaintBox1, 1);
    auto* right1 = new QWidget(p1);
    right1->setFixedWidth(RightBoxWidth);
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
    Notebook2 = stack(right1, "Notebook2", RightBoxWidth);
    // One sample.
    auto* page = new QWidget(Notebook2);
    auto* pl = new QVBoxLayout(page);
    pl->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = NewBox(page, "GroupBox1", "Statistics: One sample");
    Label25 = NewLabel(GroupBox1, "Label25", "Number of values");
    Label26 = NewLabel(GroupBox1, "Label26");
    Label27 = NewLabel(GroupBox1, "Label27", "Mean");
    Label28 = NewLabel(GroupBox1, "Label28");
    RadioButton1 = Radio(GroupBox1, "RadioButton1", "Mean");
    RadioButton2 = Radio(GroupBox1, "RadioButton2", "Median");
    PlaceRows(new QGridLayout(GroupBox1), {{Label25, Label26}, {Label27, Label28}, {RadioButton1, RadioButton2}});
    CheckBox1 = Check(page, "CheckBox1", "Boxplot");
    pl->addWidget(GroupBox1);
    pl->addWidget(CheckBox1);
    pl->addStretch(1);
    Notebook2->addWidget(page);
    // Two samples.
    page = new QWidget(Notebook2);
    pl = new QVBoxLayout(page);
    pl->setContentsMargins(0, 0, 0, 0);
    LMDGroupBox3 = NewBox(page, "LMDGroupBox3", "Statistics: Two samples");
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
    RadioButton3 = Radio(LMDGroupBox3, "RadioButton3", "Mean");
    RadioButton4 = Radio(LMDGroupBox3, "RadioButton4", "Median");
    PlaceRows(new QGridLayout(LMDGroupBox3),
              {{nullptr, NewLabel(LMDGroupBox3, "LabelA", "A"), NewLabel(LMDGroupBox3, "LabelB", "B")},
               {Label8, Label15, Label16},
               {Label19, Label20, Label21},
               {Label58, Label81},
               {Label18, Label23},
               {RadioButton3, RadioButton4}});
    CheckBox2 = Check(page, "CheckBox2", "Boxplot");
    pl->addWidget(LMDGroupBox3);
    pl->addWidget(CheckBox2);
    pl->addStretch(1);
    Notebook2->addWidget(page);
    // Regression.
    page = new QWidget(Notebook2);
    pl = new QVBoxLayout(page);
    pl->setContentsMargins(0, 0, 0, 0);
    GroupBox6 = NewBox(page, "GroupBox6", "Statistics: Regression");
    Label52 = NewLabel(GroupBox6, "Label52", "Number of values");
    Label55 = NewLabel(GroupBox6, "Label55");
    Label53 = NewLabel(GroupBox6, "Label53", "Constant");
    Label59 = NewLabel(GroupBox6, "Label59");
    Label54 = NewLabel(GroupBox6, "Label54", "Slope");
    Label60 = NewLabel(GroupBox6, "Label60");
    RadioButton5 = Radio(GroupBox6, "RadioButton5", "Constant");
    RadioButton6 = Radio(GroupBox6, "RadioButton6", "Slope");
    PlaceRows(new QGridLayout(GroupBox6),
              {{Label52, Label55}, {Label53, Label59}, {Label54, Label60}, {RadioButton5, RadioButton6}});
    CheckBox3 = Check(page, "CheckBox3", "Regressielijn");
    pl->addWidget(GroupBox6);
    pl->addWidget(CheckBox3);
    pl->addStretch(1);
    Notebook2->addWidget(page);
    r1->addWidget(Notebook2, 1);
    Button1 = ToolButton(right1, "Button1", "Comments", "Comments");
    r1->addWidget(Button1);
    top->addWidget(right1);

    // ---- middle: the run | resample view | the resample's statistics
    auto [p4, middle] = band("Panel4");
    LMDGroupBox1 = NewBox(p4, "LMDGroupBox1", "Resampling");
    LMDGroupBox1->setFixedWidth(LeftBoxWidth);
    auto* g1 = new QGridLayout(LMDGroupBox1);
    Label44 = NewLabel(LMDGroupBox1, "Label44", "Number resampling");
    Label42 = NewLabel(LMDGroupBox1, "Label42", "0");
    Label13 = NewLabel(LMDGroupBox1, "Label13", "Maximum number of times");
    LMDSpinEdit2 = new QSpinBox(LMDGroupBox1);
    LMDSpinEdit2->setObjectName("LMDSpinEdit2");
    // The spin box clamps what it is given: a stored number of 25000 becomes 20000, and setform
    // reads back the clamped value.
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
    g1->addLayout(runrow, 2, 0, 1, 2);
    g1->addLayout(speedrow, 3, 0, 1, 2);
    g1->setRowStretch(4, 1);
    middle->addWidget(LMDGroupBox1);
    PaintBox2 = paintbox(p4, "PaintBox2");
    middle->addWidget(PaintBox2, 1);
    Notebook3 = stack(p4, "Notebook3", RightBoxWidth);
    GroupBox2 = NewBox(Notebook3, "GroupBox2", "Statistics resample");
    Label35 = NewLabel(GroupBox2, "Label35", "Number of values");
    Label36 = NewLabel(GroupBox2, "Label36");
    Label37 = NewLabel(GroupBox2, "Label37", "Mean");
    Label40 = NewLabel(GroupBox2, "Label40");
    auto* g2 = new QGridLayout(GroupBox2);
    PlaceRows(g2, {{Label35, Label36}, {Label37, Label40}});
    g2->setRowStretch(2, 1);
    Notebook3->addWidget(GroupBox2);
    LMDGroupBox6 = NewBox(Notebook3, "LMDGroupBox6", "Statistics resample");
    Label63 = NewLabel(LMDGroupBox6, "Label63", "Number of values");
    Label64 = NewLabel(LMDGroupBox6, "Label64");
    Label3 = NewLabel(LMDGroupBox6, "Label3");
    Label4 = NewLabel(LMDGroupBox6, "Label4", "Mean");
    Label7 = NewLabel(LMDGroupBox6, "Label7");
    Label11 = NewLabel(LMDGroupBox6, "Label11");
    Label6 = NewLabel(LMDGroupBox6, "Label6", "Difference of means");
    Label17 = NewLabel(LMDGroupBox6, "Label17");
    auto* g6 = new QGridLayout(LMDGroupBox6);
    PlaceRows(g6, {{nullptr, NewLabel(LMDGroupBox6, "LabelA2", "A'"), NewLabel(LMDGroupBox6, "LabelB2", "B'")},
                   {Label63, Label64, Label3},
                   {Label4, Label7, Label11},
                   {Label6, Label17}});
    g6->setRowStretch(4, 1);
    Notebook3->addWidget(LMDGroupBox6);
    GroupBox3 = NewBox(Notebook3, "GroupBox3", "Statistics resample");
    Label46 = NewLabel(GroupBox3, "Label46", "Number of values");
    Label47 = NewLabel(GroupBox3, "Label47");
    Label48 = NewLabel(GroupBox3, "Label48", "Constant");
    Label49 = NewLabel(GroupBox3, "Label49");
    Label50 = NewLabel(GroupBox3, "Label50", "Slope");
    Label51 = NewLabel(GroupBox3, "Label51");
    auto* g3 = new QGridLayout(GroupBox3);
    PlaceRows(g3, {{Label46, Label47}, {Label48, Label49}, {Label50, Label51}});
    g3->setRowStretch(3, 1);
    Notebook3->addWidget(GroupBox3);
    middle->addWidget(Notebook3);

    // ---- bottom: the separator switch | distribution | the distribution's statistics
    auto [p5, bottom] = band("Panel5");
    LMDGroupBox4 = NewBox(p5, "LMDGroupBox4", "Distribution of");
    LMDGroupBox4->setFixedWidth(LeftBoxWidth);
    auto* g4 = new QVBoxLayout(LMDGroupBox4);
    Label2 = NewLabel(LMDGroupBox4, "Label2", StatisticName(Boot()));
    CheckBox6 = Check(LMDGroupBox4, "CheckBox6", "Separator");
    g4->addWidget(Label2);
    g4->addWidget(CheckBox6);
    g4->addStretch(1);
    bottom->addWidget(LMDGroupBox4);
    PaintBox3 = paintbox(p5, "PaintBox3");
    // Without tracking, Qt sends move events just while a mouse button is held down; with it the
    // panel also gets moves without a button.
    PaintBox3->setMouseTracking(true);
    bottom->addWidget(PaintBox3, 1);
    LMDGroupBox7 = NewBox(p5, "LMDGroupBox7", "Statistics resamples");
    LMDGroupBox7->setFixedWidth(RightBoxWidth);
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

    // The t-test row is part of the page in any case and is hidden when the active profile does
    // not ask for it.
    const bool ttest = ActiveProfile().selbol_randomttest;
    Label18->setVisible(ttest);
    Label23->setVisible(ttest);
    // Turns the lines into records now, as the panels can be asked to draw on a resize before
    // setform has run.
    Boot().Prepare();
    // Every opening starts on the means and the regression's slope.
    Boot().statkindTwo = 0;
    // These settings belong to the set-up, which may come from an earlier window. They are set
    // here, before setform checks the radio buttons that match them.
    Boot().statkindOne = 0;
    Boot().statkindRegression = 1;

    // guard_ is true while setform fills the controls. Without the test, setting the box from the
    // set-up would run the handler for a change by the user.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!guard_) ComboBox2Change();
    });
    // A choice makes toggled fire twice, once for the button that goes off and once for the one
    // that goes on. Acting on the latter runs the handler once.
    for (QRadioButton* r : {RadioButton1, RadioButton2})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !guard_) RadioButton1Click();
        });
    for (QRadioButton* r : {RadioButton3, RadioButton4})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !guard_) RadioButton3Click();
        });
    for (QRadioButton* r : {RadioButton5, RadioButton6})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !guard_) RadioButton5Click();
        });
    // The maximum is taken over even under guard_; just the mark for a changed document is held
    // back, so loading a set-up does not count as an edit.
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this](int v) {
        run_.maxresamples = v;
        // The number of resamples is saved with the lists.
        if (!guard_) SetDocumentChanged();
    });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(BootstrapHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    connect(Button1, &QToolButton::clicked, this, [this] { Button1Click(); });
    // The two boxes share one handler that reads both states again, so it need not know which of
    // them was clicked.
    for (QCheckBox* c : {CheckBox1, CheckBox2})
        connect(c, &QCheckBox::toggled, this, [this](bool) {
            run_.boxplotOne = CheckBox1->isChecked();
            run_.boxplotTwo = CheckBox2->isChecked();
            tekendotplotpanel();
        });
    // The setting is passed to the drawing of both the data and the resample, so both panels are
    // redrawn.
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) {
        run_.regressionline = on;
        tekendotplotpanel();
        tekenshufflepanel();
    });
    connect(CheckBox6, &QCheckBox::toggled, this, [this](bool) { CheckBox6Click(); });

    common::trunactions actions;
    actions.canstart = [this] { return CanStart(); };
    actions.onstart = [this] { OnStart(); };
    // running goes off first, because SetCountColumns repaints the grids and CellText gives counts
    // only during a run. The resamples themselves stay, so the distribution can still be studied
    // or switched to another statistic.
    actions.onstop = [this] {
        run_.running = false;
        LockInputs(false);
        SetCountColumns(false);
    };
    actions.step = [this](bool) { Step(); };
    actions.afrondenstap = [this] { afrondenstap(); };
    actions.timer2 = [this] { Timer2Timer(); };
    // A clock passed to the constructor wins and leaves NextClock waiting. Otherwise NextClock is
    // taken and emptied; if that was empty too, the run bar receives an empty clock.
    if (!clock) clock = std::exchange(NextClock, {});
    // Made last, when the buttons it drives and the widgets its actions use exist. Control and
    // Mode go through bar_, so they must not be called before this point.
    bar_ = std::make_unique<common::SimulationRunBar>(
        this, common::BootstrapRunProfile(), std::move(actions),
        common::trunbuttons{Startbutton, stopbutton, onderbrbutton, doorgaanbutton,
                            {SpeedButton0, SpeedButton2, SpeedButton6}},
        std::move(clock));
    resize(1200, 800);
}

// Defined here because destroying the unique_ptr in bar_ needs the complete type from runbar.h.
Tbootstrapform::~Tbootstrapform() = default;

common::SimulationRunControl& Tbootstrapform::Control() { return bar_->control(); }

int Tbootstrapform::Mode() const { return bar_->control().speedmode(); }

// The number of balls in one resample of the active kind. With two samples the slots of group A
// come first and those of group B start at countA.
int Tbootstrapform::Slots() const { return CurrentBoot->Slots(CurrentBoot->kind); }

// Numbers other than 1, 2 and 3 end at the regression grid, so callers must keep to 1 to 4.
widgets::TDrawGrid* Tbootstrapform::Grid(int grid) const {
    return grid == 1 ? DrawGrid1 : grid == 2 ? DrawGrid2 : grid == 3 ? DrawGrid3 : DrawGrid4;
}

// Returns the live lines of the set-up, not a copy, so writing through the reference edits the
// document. The column matters for grid 4 alone, where 2 is y and other columns are x.
std::vector<std::string>& Tbootstrapform::GridList(int grid, int col) {
    tBoot& b = Boot();
    if (grid == 1) return b.samplelines;
    if (grid == 2) return b.linesA;
    if (grid == 3) return b.linesB;
    return col == 2 ? b.linesY : b.linesX;
}

// Gives the text for the heading row, the row numbers, the typed lines and the Count column. Cells
// without content give an empty string, so it can be asked for rows past the end of a list.
std::string Tbootstrapform::CellText(int grid, int col, int row) const {
    const tBoot& b = *CurrentBoot;
    const int countcol = grid == 4 ? 3 : 2;
    if (row == 0) {
        if (col == 0) return "No.";
        if (col == countcol) return "Count";
        if (grid == 4) return col == 1 ? "x" : "y";
        return "Value";
    }
    if (col == 0) return std::to_string(row);
    const size_t line = size_t(row - 1);
    if (col < countcol) {
        // GridList is not const, hence the cast; the list is just read here.
        const std::vector<std::string>& l = const_cast<Tbootstrapform*>(this)->GridList(grid, col);
        return line < l.size() ? l[line] : std::string();
    }
    // The Count column: only for the kind whose records exist, and a row that holds one value.
    const int kindofgrid = grid == 1 ? BootOneSample : grid == 4 ? BootRegression : BootTwoSamples;
    // The records and counts belong to the active kind, so a grid of another kind would show
    // numbers that are not its own.
    if (!run_.running || b.kind != kindofgrid) return std::string();
    // rowindex counts rows from 1 and holds group B's rows after those of A. With 9 lines in A,
    // row 2 of group B is entry 11.
    size_t index = size_t(row);
    if (grid == 3) index += b.linesA.size();
    // Without this test a row past A's lines would show a count of group B: with 9 lines in A, row
    // 10 is B's first entry.
    if (grid == 2 && line >= b.linesA.size()) return std::string();
    if (grid == 3 && line >= b.linesB.size()) return std::string();
    if (grid == 1 && line >= b.samplelines.size()) return std::string();
    if (grid == 4 && line >= std::min(b.linesX.size(), b.linesY.size())) return std::string();
    // A negative entry marks a row without a usable value, such as an empty line, and its count
    // stays blank.
    if (index >= b.rowindex.size() || b.rowindex[index] < 0) return std::string();
    const size_t v = size_t(b.rowindex[index]);
    return v < b.drawcounts.size() ? std::to_string(b.drawcounts[v]) : std::string();
}

// Has to run once after construction and before the window is shown: it fills the controls from
// the set-up and puts the result labels at their empty state.
void Tbootstrapform::prepareform() {
    prepareeditorbuttons(editorbutton);
    setform();
    maakschoon();
}

// Copies the current set-up into the widgets. guard_ keeps the change handlers quiet meanwhile, so
// the work they would do, choosing the pages and preparing the records, is done here directly.
void Tbootstrapform::setform() {
    tBoot& b = Boot();
    guard_ = true;
    for (auto* l : {&b.samplelines, &b.linesA, &b.linesB}) AddBlankLines(*l, BlankLinesBelow);
    // A pair is read across one row, so x and y must have equally many lines before the spare ones
    // are added. With 12 lines of x and 10 of y both become 12, then 18, and the grid gets 19 rows
    // with its heading.
    const size_t longer = std::max(b.linesX.size(), b.linesY.size());
    b.linesX.resize(longer);
    b.linesY.resize(longer);
    AddBlankLines(b.linesX, BlankLinesBelow);
    AddBlankLines(b.linesY, BlankLinesBelow);
    DrawGrid1->SetRowCount(int(b.samplelines.size()) + 1);
    DrawGrid2->SetRowCount(int(b.linesA.size()) + 1);
    DrawGrid3->SetRowCount(int(b.linesB.size()) + 1);
    DrawGrid4->SetRowCount(int(b.linesX.size()) + 1);
    LMDSpinEdit2->setValue(b.repetitions);
    // Set explicitly because the spin box sends no signal when the new value equals the one it
    // already shows. Reading it back also applies the box's range.
    run_.maxresamples = LMDSpinEdit2->value();
    ComboBox2->setCurrentIndex(b.kind);
    (b.statkindOne == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
    (b.statkindTwo == 1 ? RadioButton4 : RadioButton3)->setChecked(true);
    (b.statkindRegression == 1 ? RadioButton6 : RadioButton5)->setChecked(true);
    for (QStackedWidget* s : {Notebook1, Notebook2, Notebook3}) s->setCurrentIndex(b.kind);
    guard_ = false;
    // Prepare goes first: Rekind draws the panels and labels from the records it makes.
    b.Prepare();
    Rekind();
    RepaintGrids();
}

// Forgets the results of a run, in the labels and in run_. It does not redraw, so a caller with an
// old picture on screen has to do that afterwards.
void Tbootstrapform::maakschoon() {
    Label42->setText("0");
    for (QLabel* l : {Label11, Label17, Label3, Label64, Label7, Label66, Label38, Label39, Label36, Label40, Label47,
                      Label49, Label51})
        l->setText("....");
    run_.resamplecount = 0;
    run_.showncount = 0;
    run_.resamplestats.clear();
}

// The resamples of the former kind do not fit the new one, so they are dropped before Rekind would
// rebuild a distribution from them.
void Tbootstrapform::ComboBox2Change() {
    Boot().kind = ComboBox2->currentIndex();
    for (QStackedWidget* s : {Notebook1, Notebook2, Notebook3}) s->setCurrentIndex(Boot().kind);
    maakschoon();
    Boot().Prepare();
    Rekind();
}

// Only the one-sample and two-sample pages change their wording with the statistic; the regression
// page shows constant and slope side by side under fixed captions.
void Tbootstrapform::SetCaptions() {
    const tBoot& b = Boot();
    const bool median = b.statkindOne == 1, medians = b.statkindTwo == 1;
    for (QLabel* l : {Label27, Label37}) l->setText(median ? "Median" : "Mean");
    for (QLabel* l : {Label19, Label4}) l->setText(medians ? "Median" : "Mean");
    for (QLabel* l : {Label58, Label6}) l->setText(medians ? "Difference of medians" : "Difference of means");
    Label2->setText(StatisticName(b));
}

// A change of statistic or kind: the distribution rebuilt from the stored resamples.
void Tbootstrapform::Rekind() {
    run_.Rekind(Boot());
    SetCaptions();
    RedrawAll();
    // Without resamples the labels keep the dots that maakschoon gave them.
    if (run_.resamplecount > 0) ShowDistributionLabels();
}

void Tbootstrapform::RadioButton1Click() {
    Boot().statkindOne = RadioButton1->isChecked() ? 0 : 1;
    Rekind();
    // The one-sample page has a single label for mean or median, so the latest resample must be
    // shown again in the new statistic.
    if (run_.resamplecount > 0 && Boot().kind == BootOneSample) ShowResampleLabels();
}

void Tbootstrapform::RadioButton3Click() {
    Boot().statkindTwo = RadioButton3->isChecked() ? 0 : 1;
    Rekind();
}

void Tbootstrapform::RadioButton5Click() {
    Boot().statkindRegression = RadioButton5->isChecked() ? 0 : 1;
    Rekind();
}

// Stores one typed cell, adds rows where needed and recalculates. Edits during a run are ignored,
// since the run draws from the records made at its start.
void Tbootstrapform::SetEditText(int grid, int col, int row, const std::string& text) {
    if (row < 1 || Control().running()) return;
    std::vector<std::string>& l = GridList(grid, col);
    if (size_t(row) > l.size()) l.resize(size_t(row));
    // Compared before the text is stored, so leaving a cell with the same text does not mark the
    // document as changed.
    if (l[size_t(row - 1)] != text) SetDocumentChanged();
    l[size_t(row - 1)] = text;
    widgets::TDrawGrid* g = Grid(grid);
    // Keeps five free rows under the edited one. With 10 rows and an edit in row 7, more is 7 - 10
    // + 6 = 3, which gives 13 rows: the heading, rows 1 to 7 and five below.
    if (row + 5 >= g->RowCount()) {
        const int more = row - g->RowCount() + 6;
        // x and y grow together, so the rows of the grid keep matching in both columns.
        if (grid == 4) {
            const size_t longer = std::max(Boot().linesX.size(), Boot().linesY.size());
            Boot().linesX.resize(longer);
            Boot().linesY.resize(longer);
            AddBlankLines(Boot().linesX, more);
            AddBlankLines(Boot().linesY, more);
        } else {
            AddBlankLines(l, more);
        }
        g->SetRowCount(int((grid == 4 ? Boot().linesX : l).size()) + 1);
    }
    tBoot& b = Boot();
    const int kind = grid == 1 ? BootOneSample : grid == 4 ? BootRegression : BootTwoSamples;
    const int active = b.kind;
    // Prepare works on the kind that is set, so the kind of the edited grid is put in for a moment
    // and the active one restored afterwards.
    b.kind = kind;
    b.Prepare();
    b.kind = active;
    if (kind != active) b.Prepare();  // the records stay the active kind's
    Rekind();
}

// Replaces the current set-up by one from a file. On a refused file it returns false and the old
// set-up stays, though a run that was going has been stopped by then.
bool Tbootstrapform::OpenFile(const std::string& nameOrAddress) {
    // The run draws from the set-up's records: it ends before another set-up replaces them.
    if (Control().running()) Control().stopsimuleren();
    auto b = tBoot::LoadBootstrapFile(nameOrAddress);
    if (!b) return false;  // told why; the current set-up stays
    // A reference taken from Boot() before this line belongs to the old set-up and must not be
    // used after it.
    CurrentBoot = std::move(b);
    // Has to come before setform, whose Rekind would otherwise rebuild a distribution from
    // resamples of the replaced set-up.
    maakschoon();
    setform();
    SetDocumentChanged(false);
    return true;
}

// The spin box writes to run_ and not to the set-up, so its value is copied in before saving. The
// changed mark is cleared after a successful write; when writing fails it stays, and the result is
// false.
bool Tbootstrapform::SaveFile(const std::string& name) {
    Boot().repetitions = LMDSpinEdit2->value();
    try {
        Boot().SaveBootstrap(name);
        SetDocumentChanged(false);
        return true;
    } catch (const stream::io_error&) {
        common::ShowMessageBox("Saving failed ", "", common::mtError, common::mbOK);
        return false;
    }
}

// Opening replaces the document, so a refusal or failure in AskSaveDocument ends it here.
void Tbootstrapform::SpeedButton5Click() {
    if (!AskSaveDocument()) return;
    widgets::tfiledialog d(widgets::tfiledialog::Open, "boot");
    d.SetFilterText("*.boot|*.boot");
    d.InitialDir = DataFolder;
    // verdwijneditor and showeditor form a pair around the dialog. showeditor also runs after a
    // cancelled dialog, and before the file is loaded.
    verdwijneditor();
    const bool chosen = d.Execute(this);
    showeditor();
    if (chosen) OpenFile(d.FileName);
}

void Tbootstrapform::SpeedButton1Click() { SaveDocument(); }

// True means that the document was written. A cancelled dialog and a failed write both give false,
// so a caller can tell that changes are still unsaved.
bool Tbootstrapform::SaveDocument() {
    widgets::tfiledialog d(widgets::tfiledialog::Save, "boot");
    d.SetFilterText("*.boot|*.boot");
    d.InitialDir = DataFolder;
    verdwijneditor();
    const bool chosen = d.Execute(this);
    showeditor();
    return chosen && SaveFile(d.FileName);
}

void Tbootstrapform::BitBtn1Click() { ShowBitmapOutput(common::WidgetPicture(this), this); }

void Tbootstrapform::Button1Click() {
    verdwijneditor();
    // A copy, not a reference: the comments are edited in place, and the copy is what shows
    // afterwards whether anything changed.
    const std::vector<std::string> before = Boot().CommentLines(Boot().kind);
    EditComments(this, Boot().CommentLines(Boot().kind));
    if (Boot().CommentLines(Boot().kind) != before) SetDocumentChanged();
    showeditor();
}

void Tbootstrapform::inforbuttonClick() {
    // Made at the first use and kept for later ones, with the window as its parent.
    if (!hints_) hints_ = new common::thintset(this);
    hints_->ShowAt(QStringLiteral("shintalgemeen"), GeneralHint, QPoint(350, 350));
}

// Switching the separator off also moves it away, so it does not return at its former place when
// it is switched on again.
void Tbootstrapform::CheckBox6Click() {
    run_.slider.shown = CheckBox6->isChecked();
    if (!run_.slider.shown) run_.slider.x = -100;
    tekensamplepanel();
}

void Tbootstrapform::PaintBox3MouseDown() { run_.dragging = true; }
void Tbootstrapform::PaintBox3MouseUp() { run_.dragging = false; }

// The panel is redrawn only when MoveSeparator reports a change, as this runs for each mouse
// movement over the box.
void Tbootstrapform::PaintBox3MouseMove(int x) {
    if (MoveSeparator(run_.slider, run_.dragging, x, run_.pixeltovalue, run_.pixeloffset, PaintBox3)) tekensamplepanel();
}

// Receives the events of the paint boxes before they do. The event goes on to the base class in
// every case, so nothing is swallowed here.
bool Tbootstrapform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PaintBox3) SeparatorMouseEvent(*this, event);
    if (event->type() == QEvent::Resize) {
        // Qt has already set the new size when a resize event arrives, so the panels can read it.
        // The first two are redrawn together because the second takes its width from the first
        // one's bitmap.
        if (watched == PaintBox1 || watched == PaintBox2) {
            tekendotplotpanel();
            tekenshufflepanel();
        } else if (watched == PaintBox3) {
            tekensamplepanel();
        }
    }
    return common::TshoweditForm::eventFilter(watched, event);
}

// ------------------------------------------------------------------------------ pictures

void Tbootstrapform::RedrawAll() {
    // The data panel must come before the resample panel, which uses the width of its bitmap.
    tekendotplotpanel();
    tekenshufflepanel();
    tekensamplepanel();
}

void Tbootstrapform::tekendotplotpanel() {
    // At least one pixel each way, so a box that has no size yet still gives a bitmap to draw on.
    bitmap1_.SetSize(std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()));
    tekendotplot(Boot(), run_, bitmap1_.Canvas());
    ShowDataLabels();
    PaintBox1->DrawPicture(0, 0, bitmap1_.Image());
}

void Tbootstrapform::tekenshufflepanel() {
    // The width comes from the data panel's bitmap, so both pictures have the same horizontal
    // extent. After a change of width tekendotplotpanel has to run first.
    bitmap2_.SetSize(bitmap1_.Width(), std::max(1, PaintBox2->height()));
    tekenshuffle(Boot(), run_, bitmap2_.Canvas());
    PaintBox2->DrawPicture(0, 0, bitmap2_.Image());
}

// The bitmap is kept as the background for the drop: EndPhase draws the moving ball on a copy of
// it.
void Tbootstrapform::tekensamplepanel() {
    bitmap3_.SetSize(std::max(1, PaintBox3->width()), std::max(1, PaintBox3->height()));
    tekensample(Boot(), run_, bitmap3_.Canvas());
    PaintBox3->DrawPicture(0, 0, bitmap3_.Image());
}

QImage Tbootstrapform::Picture(int panel) const {
    const common::toverlaypaintbox* box = panel == 1 ? PaintBox1 : panel == 2 ? PaintBox2 : PaintBox3;
    return box->Composed();
}

// Shows the statistics of the data on the page of the active kind. A list without values shows
// dots, as there is no mean or median to give.
void Tbootstrapform::ShowDataLabels() {
    const tBoot& b = Boot();
    if (b.kind == BootOneSample) {
        Label26->setNum(b.count);
        const bool median = b.statkindOne == 1;
        SetText(Label28, b.count < 1 ? std::string("...")
                                     : Fixed(median ? b.maxdecimals + 2 : b.decimals + 2, median ? b.median : b.mean));
    } else if (b.kind == BootTwoSamples) {
        Label15->setNum(b.countA);
        Label16->setNum(b.countB);
        const bool medians = b.statkindTwo == 1;
        // Means and medians get their decimals from different fields: with decimals 2 and
        // maxdecimals 1, both come out at two decimals here.
        const int d = medians ? b.maxdecimals + 1 : b.decimals;
        SetText(Label20, b.countA < 1 ? std::string("...") : Fixed(d, medians ? b.medianA : b.meanA));
        SetText(Label21, b.countB < 1 ? std::string("...") : Fixed(d, medians ? b.medianB : b.meanB));
        SetText(Label81, Fixed(d, medians ? b.diffmedians : b.diffmeans));
        SetText(Label23, b.stddiff == MissingReal ? std::string("...") : rtl::Format("%.4f", {b.stddiff}));
    } else {
        Label55->setNum(b.count);
        SetText(Label59, b.count < 1 ? std::string("...") : Trim(b.constant));
        SetText(Label60, b.count < 1 ? std::string("...") : Trim(b.slope));
    }
    Label2->setText(StatisticName(b));
}

// Shows the latest resample. Its number of values is taken from the data, because drawing with
// replacement gives a resample of the same size.
void Tbootstrapform::ShowResampleLabels() {
    const tBoot& b = Boot();
    if (b.kind == BootOneSample) {
        Label36->setNum(b.count);
        const bool median = b.statkindOne == 1;
        SetText(Label40, Fixed(median ? b.maxdecimals + 2 : b.decimals + 2, median ? b.resamplemedian : b.resamplemean));
    } else if (b.kind == BootRegression) {
        Label47->setNum(b.count);
        SetText(Label49, Trim(b.resampleconstant));
        SetText(Label51, Trim(b.resampleslope));
    } else {
        Label64->setNum(b.countA);
        Label3->setNum(b.countB);
        const bool medians = b.statkindTwo == 1;
        SetText(Label7, Fixed(b.decimals, medians ? b.resamplemedianA : b.resamplemeanA));
        SetText(Label11, Fixed(b.decimals, medians ? b.resamplemedianB : b.resamplemeanB));
        SetText(Label17, Fixed(b.decimals, b.Resampled()));
    }
    Label42->setNum(run_.resamplecount);
}

void Tbootstrapform::ShowDistributionLabels() {
    if (run_.resamplecount <= 0) return;
    const int d = Boot().decimals + 2;
    Label66->setNum(run_.resamplecount);
    SetText(Label38, Fixed(d, run_.Mean()));
    // A standard deviation needs at least two resamples; after the first one the label keeps its
    // dots.
    if (run_.resamplecount > 1) SetText(Label39, Fixed(d, run_.SD()));
}

// ------------------------------------------------------------------------------ the run

void Tbootstrapform::startsimuleren() { Control().startsimuleren(); }
void Tbootstrapform::stopsimuleren() { Control().stopsimuleren(); }
void Tbootstrapform::volgendestap() { Control().volgendestap(); }

// The argument governs the choice of kind alone. Editing is switched off in both directions, and
// after a run the next selected cell turns it on again through OnSelectCell.
void Tbootstrapform::LockInputs(bool running) {
    for (int g = 1; g <= 4; ++g) {
        Grid(g)->HideEditor();
        Grid(g)->SetOption(widgets::goEditing, false);
    }
    ComboBox2->setEnabled(!running);
}

void Tbootstrapform::SetCountColumns(bool on) {
    for (int g = 1; g <= 4; ++g) {
        widgets::TDrawGrid* d = Grid(g);
        // This index of the Count column must agree with countcol in CellText. From the width of
        // 40 given to column 0, the new column becomes 50 wide.
        const int plain = g == 4 ? 3 : 2;
        d->SetColCount(on ? plain + 1 : plain);
        if (on) d->SetColWidth(plain, d->ColWidth(0) + 10);
    }
    RepaintGrids();
}

void Tbootstrapform::RepaintGrids() {
    for (int g = 1; g <= 4; ++g) Grid(g)->Invalidate();
}

// Takes the choices from the widgets once more and refuses a start without data, with a message.
// Two samples need a number in both lists, the other kinds in their own list.
bool Tbootstrapform::CanStart() {
    tBoot& b = Boot();
    b.kind = ComboBox2->currentIndex();
    b.statkindOne = RadioButton1->isChecked() ? 0 : 1;
    b.statkindTwo = RadioButton3->isChecked() ? 0 : 1;
    b.statkindRegression = RadioButton5->isChecked() ? 0 : 1;
    if (b.kind == BootTwoSamples ? b.countA == 0 || b.countB == 0 : !b.HasValues(b.kind)) {
        common::ShowMessageBox(b.kind == BootTwoSamples ? "Both lists should contain numbers" : "List must contain numbers",
                               "", common::mtCustom, common::mbOKOnly);
        return false;
    }
    return true;
}

// Prepares the records first and locks the inputs, so that they stay as they are during the run.
// Old results are wiped before run_ is reset on the new records.
void Tbootstrapform::OnStart() {
    tBoot& b = Boot();
    b.Prepare();
    LockInputs(true);
    maakschoon();
    run_.Reset(b);
    // Must be on before the Count columns appear, because CellText leaves them blank while it is
    // off.
    run_.running = true;
    SetCountColumns(true);
    run_.slider.countleft = run_.slider.countright = 0;
    RedrawAll();
}

// Puts one ball in its place and repaints the grids for the counts. The resample panel is left to
// the caller, which has to redraw it.
void Tbootstrapform::Land(int slot) {
    run_.Land(Boot(), slot);
    RepaintGrids();
}

// One call from the run control. In fast and normal mode it makes a whole resample; in step mode
// one resample takes many calls, a ball at a time, and ballindex is 0 or higher as long as it is
// unfinished.
void Tbootstrapform::Step() {
    tBoot& b = Boot();
    if (run_.AtMaximum()) {
        Control().stopsimuleren();
        return;
    }
    const int mode = Mode();
    if (mode == common::ModeStep && run_.anim.ballindex >= 0) {
        // A step that comes during a fall does not wait for it. With ball 3 in the air, ball 3
        // lands here, ballindex becomes 4 and gooien starts ball 4.
        if (Control().timer2().enabled && run_.anim.ballindex < Slots()) {
            // The falling ball lands at once and the next one starts.
            Control().SetTimer2(false);
            run_.fallingslot = -1;
            Land(run_.anim.ballindex);
            ++run_.anim.ballindex;
            tekenshufflepanel();
        }
        gooien();
        return;
    }
    run_.NewResample(b);
    ShowResampleLabels();
    if (mode == common::ModeFast) {
        ShowDistributionLabels();
        // In fast mode nothing is animated, so the new resample belongs to the picture of the
        // distribution at once.
        run_.showncount = run_.resamplecount;
        run_.LandAll(b);
        RepaintGrids();
        tekenshufflepanel();
    } else {
        // The distribution is drawn one resample behind until the ball for the new one has
        // dropped. With 8 resamples made, 7 are shown.
        run_.showncount = run_.resamplecount - 1;
        tekenshufflepanel();
        startgooien();
    }
    tekensamplepanel();
}

void Tbootstrapform::startgooien() {
    const tBoot& b = Boot();
    // For two samples the throwing time is divided over A's balls, in line with the limit that
    // gooien uses.
    run_.anim.startgooien(Control().now(), b.kind == BootTwoSamples ? b.countA : b.count, 2000);
    dropdone_ = false;
    // Timer 1 stops during the animation so that no new resample begins halfway; EndPhase starts
    // it again in normal mode.
    Control().SetTimer1(false);
    Control().SetTimer2(true, tballanimation::TickInterval);
    // In step mode the first ball starts right away; in normal mode the first tick of timer 2 does
    // it.
    if (Mode() == common::ModeStep) gooien();
}

// Draws the ball on a copy of the panel's bitmap. The bitmap itself stays without it, so the next
// position needs no erasing. The slot must exist in resampled, and slots from countA on get B's
// colour.
void Tbootstrapform::ShowFallingBall(int slot, int y) {
    QImage composed = bitmap2_.Image().copy();
    canvas::tcanvas c(composed);
    const tposition& p = Boot().resampled[size_t(slot)];
    DrawBall(c, p.x, y, BootBallRadius,
             Boot().kind == BootTwoSamples && slot >= Boot().countA ? GroupBColour : GroupAColour);
    PaintBox2->DrawPicture(0, 0, composed);
}

// Throws the balls of one resample. In step mode a call starts one ball and ballvallen moves it;
// in normal mode each tick works out from the elapsed time which ball is falling and how far.
void Tbootstrapform::gooien() {
    tBoot& b = Boot();
    tballanimation& a = run_.anim;
    const int n = Slots();
    if (Mode() == common::ModeStep) {
        if (a.ballindex < n) {
            // The loop begins at slot 0 again for each ball, so balls that landed before are
            // passed to Land once more.
            for (int i = 0; i < a.ballindex; ++i) run_.Land(b, i);
            RepaintGrids();
            run_.fallingslot = a.ballindex;
            tekenshufflepanel();
            a.startmark = Control().now();
            Control().SetTimer2(true, tballanimation::TickInterval);
        } else {
            // The last ball has landed, so the drop into the distribution begins. EndPhase with 0
            // completes the resample now, and later ticks call it with the elapsed time.
            a.StartDrop(Control().now());
            Control().SetTimer2(true, tballanimation::TickInterval);
            EndPhase(0);
        }
        return;
    }
    const double e = a.Elapsed(Control().now());
    if (e < a.throwtime) {
        // Two samples share the time among A's balls; B's appear when the end phase starts.
        const int thrown = b.kind == BootTwoSamples ? b.countA : n;
        // The ball's number follows from the time: with perballtime 200 and e 450, 450 / 200 =
        // 2.25 gives ball 2. The limit keeps rounding near the end from giving a ball that does
        // not exist.
        const int k = std::min(thrown - 1, int(std::trunc(e / a.perballtime)));
        // The panel is drawn anew just when another ball is due. The loop also lands balls that
        // were skipped by a late tick: from 3 to 6 it places 3, 4 and 5.
        if (k != run_.fallingslot) {
            for (int i = 0; i < k; ++i) run_.Land(b, i);
            RepaintGrids();
            a.ballsplaced = k;
            run_.fallingslot = k;
            tekenshufflepanel();
        }
        // The part of the fall that is done: in the example 0.25, so the ball is at a quarter of
        // the way down to its place.
        const double f = e / a.perballtime - std::trunc(e / a.perballtime);
        ShowFallingBall(k, int(rtl::Round(f * b.resampled[size_t(k)].y)));
    } else {
        EndPhase(e);
    }
}

// Moves the single ball of step mode. Its height grows evenly with time: halfway through FallTime
// it is at half of its final y.
void Tbootstrapform::ballvallen() {
    tballanimation& a = run_.anim;
    const double e = a.Elapsed(Control().now());
    const int slot = a.ballindex;
    if (e < double(tballanimation::FallTime)) {
        ShowFallingBall(slot, int(rtl::Round(e / tballanimation::FallTime * Boot().resampled[size_t(slot)].y)));
        return;
    }
    // The timer stops after each ball, so the next one waits for another Step.
    Control().SetTimer2(false);
    run_.fallingslot = -1;
    Land(slot);
    ++a.ballindex;
    tekenshufflepanel();
}

// Chooses what a tick of timer 2 does. In step mode an index below Slots() is a falling ball, an
// index at Slots() is the end phase, and -1 means there is nothing to animate.
void Tbootstrapform::Timer2Timer() {
    const int mode = Mode();
    // After a change to fast mode a tick can still come in; the animation then ends here.
    if (mode == common::ModeFast) {
        Control().SetTimer2(false);
        return;
    }
    if (mode == common::ModeNormal) {
        gooien();
    } else if (run_.anim.ballindex >= 0 && run_.anim.ballindex < Slots()) {
        ballvallen();
    } else if (run_.anim.ballindex >= 0) {
        EndPhase(run_.anim.Elapsed(Control().now()));
    } else {
        Control().SetTimer2(false);
    }
}

// Finishes a resample in stages that depend on the elapsed time e: up to dropstart the full
// resample is at rest, until dropend a ball drops into the distribution, and after that the
// resample is counted there.
void Tbootstrapform::EndPhase(double e) {
    tBoot& b = Boot();
    tballanimation& a = run_.anim;
    // Done once per resample, though ticks keep coming. LandAll also places the balls that have
    // not been thrown, among them B's in normal mode.
    if (a.newset) {
        run_.LandAll(b);
        RepaintGrids();
        run_.fallingslot = -1;
        a.newset = false;
        tekenshufflepanel();
        tekensamplepanel();
        SetLandingPlace(b, run_);
    }
    if (e <= a.dropstart) return;
    if (e < a.dropend) {
        QImage composed = bitmap3_.Image().copy();
        canvas::tcanvas c(composed);
        const int h = c.TextHeight("h");
        // Runs from two text heights below the top to dropy. With h 15 and dropy 230, halfway
        // gives 0.5 * (230 - 30) + 30 = 130.
        const int y = int(rtl::Round((e - a.dropstart) / (a.dropend - a.dropstart) * (run_.dropy - 2 * h))) + 2 * h;
        DrawBall(c, run_.dropx, y, BootBallRadius, canvas::clBlue);
        PaintBox3->DrawPicture(0, 0, composed);
        return;
    }
    // Ticks go on after the drop, so the flag makes the labels and the distribution catch up just
    // once.
    if (!dropdone_) {
        dropdone_ = true;
        ShowDistributionLabels();
        run_.showncount = run_.resamplecount;
        tekensamplepanel();
    }
    if (Mode() == common::ModeNormal) {
        // In normal mode the result stays on view for a while before timer 1 brings the next
        // resample.
        if (e > a.dropend + 2000) {
            a.ballindex = -1;
            Control().SetTimer2(false);
            Control().SetTimer1(true);
        }
    } else {
        // In step mode both timers stay off. With ballindex at -1 the next Step draws a new
        // resample.
        a.ballindex = -1;
        Control().SetTimer2(false);
    }
}

// Breaks off an animation at any stage. The resample was already counted in run_ when it was
// drawn, so nothing is lost: showncount catches up and the panels are redrawn without a falling
// ball.
void Tbootstrapform::afrondenstap() {
    Control().SetTimer2(false);
    run_.anim.ballindex = -1;
    run_.anim.newset = false;
    run_.fallingslot = -1;
    run_.showncount = run_.resamplecount;
    ShowDistributionLabels();
    RedrawAll();
}

// Without a clock argument the window takes the one left by SetBootstrapClock, if there is one.
// prepareform has to be done before ShowModal shows the window.
void startenbootstrap() {
    auto* window = new Tbootstrapform;
    window->prepareform();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

}  // namespace stats

// Ties the module code to the function that opens the window. The int that the registry passes by
// reference is left unchanged.
STATS_REGISTER_MODULE(stats::BootstrapModuleCode, [](int&) { stats::startenbootstrap(); })
