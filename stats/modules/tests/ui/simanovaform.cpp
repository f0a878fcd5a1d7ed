/*
 * Runs the window in which one-factor and two-factor ANOVA experiments are simulated, with a tab
 * page for each. The constructor builds the widgets; PrepareModule must run before anything is
 * shown, since the drawing methods dereference CurrentAnova and CurrentTwoAnova. A user action
 * changes the experiment or its list of F results, after which ShowOneFactor or ShowTwoFactor
 * refreshes labels, table and pictures. Both pages share the sliders, the run timer, the F maximum
 * and the F panel scale, so several methods first ask which page is in front. The registrations at
 * the end open the window by module code.
 */
#include "stats/modules/tests/ui/simanovaform.h"
#include "common/widgets/cellcopy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>

#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/frame/picturebox.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/updown.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/tabel.h"
#include "stats/output/woordform.h"
#include "stats/modules/tests/ui/anovasetupform.h"

namespace stats {

namespace {

QString SimanovaQ(const std::string& s) { return codec::ToQString(s); }

// Returns the pointer with its own type W, so that a widget can be created, named and stored in a
// single expression without a cast.
template <class W>
W* SimanovaNamed(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QToolButton* Tool(QWidget* parent, const char* name, const char* text, const char* hint, bool checkable = false) {
    auto* b = SimanovaNamed(new QToolButton(parent), name);
    // The run and clear buttons carry characters outside Latin-1, so the text is read as UTF-8,
    // unlike the object names.
    b->setText(QString::fromUtf8(text));
    b->setToolTip(QString::fromUtf8(hint));
    b->setCheckable(checkable);
    return b;
}

QPushButton* Push(QWidget* parent, const char* name, const QString& text, int tag = 0) {
    auto* b = SimanovaNamed(new QPushButton(text, parent), name);
    // With tag 0 no property is set, and reading it back with toInt() gives 0. The sampling
    // buttons take their count from this property, so they need a nonzero tag.
    if (tag) b->setProperty("tag", tag);
    return b;
}

const char* const TableHint =
    "Changing with the \"spin\" buttons changes the sums of squares of the groups, but does not change the sum of "
    "squares within the group.";
const char* const RandomHint = "Random numbers are drawn again. The shifts remain the same.";

// The table's column widths.
constexpr int OneFactorWidths[6] = {98, 38, 99, 113, 56, 64};
constexpr int TwoFactorWidths[6] = {97, 38, 114, 129, 56, 64};

// The "Simulate" box of a page: the sample count, the run toggle, the three random-number
// buttons (tags 1, 100, 1000) and the clear button.
struct tsimulatebox {
    QGroupBox* box;
    QLabel* caption;
    QLabel* samples;
    QToolButton* run;
    QPushButton *random, *hundred, *thousand;
    QToolButton* clear;
};
// The order of names is fixed: sample count, run, random, 100 X, 1000 X, clear. The caption label
// gets its object name here but its text later, from SetTexts. The struct holds plain pointers;
// the Qt parent owns the widgets, so the copy returned to the page builder may simply go out of
// scope.
tsimulatebox SimulateBox(QWidget* page, const char* name, const char* caption, const std::array<const char*, 6>& names) {
    tsimulatebox s;
    s.box = SimanovaNamed(new QGroupBox(QStringLiteral("Simulate"), page), name);
    auto* g = new QGridLayout(s.box);
    s.caption = SimanovaNamed(new QLabel(s.box), caption);
    g->addWidget(s.caption, 0, 0, Qt::AlignHCenter);
    s.samples = SimanovaNamed(new QLabel(s.box), names[0]);
    g->addWidget(s.samples, 1, 0, Qt::AlignHCenter);
    // Checkable, because the checked state is what the click handlers read to decide between
    // starting and stopping the timer.
    s.run = Tool(s.box, names[1], "\u25B6", "Run", true);
    s.random = Push(s.box, names[2], QStringLiteral("Random\nnumbers"), 1);
    s.hundred = Push(s.box, names[3], QStringLiteral("100 X"), 100);
    s.thousand = Push(s.box, names[4], QStringLiteral("1000 X"), 1000);
    s.clear = Tool(s.box, names[5], "\u2716", "Clear");
    g->addWidget(s.run, 0, 1, 2, 1);
    g->addWidget(s.random, 0, 2, 2, 1);
    g->addWidget(s.hundred, 0, 3);
    g->addWidget(s.thousand, 1, 3);
    g->addWidget(s.clear, 0, 4, 2, 1);
    return s;
}

// The tool bar of a page: editor, close, output, info, help and word-processor buttons.
struct ttoolbar {
    QWidget* bar;
    QToolButton *editor, *close, *output, *info, *help, *word;
};
// Takes the names in the order editor, close, output, info, help, word. No signals are connected
// here: Build does that once both pages exist, because the handlers are the same for the two bars.
ttoolbar PageToolBar(QWidget* page, const char* name, const std::array<const char*, 6>& names) {
    ttoolbar t;
    t.bar = SimanovaNamed(new QWidget(page), name);
    auto* l = new QGridLayout(t.bar);
    t.editor = common::TshoweditForm::makeeditorbutton(t.bar, QString::fromLatin1(names[0]));
    t.close = Tool(t.bar, names[1], "Close", "Close");
    t.output = Tool(t.bar, names[2], "Output", "Output");
    t.info = Tool(t.bar, names[3], "Info", "Info");
    t.help = Tool(t.bar, names[4], "Help", "Help");
    t.word = Tool(t.bar, names[5], "Word", "Word");
    const std::array<QToolButton*, 6> buttons{t.editor, t.close, t.output, t.info, t.help, t.word};
    for (int i = 0; i < 6; ++i) l->addWidget(buttons[size_t(i)], 0, i);
    // On a narrow screen the last three stand under the first three.
    common::FoldWhenNarrow(*t.bar, [l, buttons] {
        // A button is taken out of its old cell before it is added to the new one, so the layout
        // holds it once. Button 4, for example, goes from row 0, column 4 to row 1, column 1.
        for (int i = 3; i < 6; ++i) {
            l->removeWidget(buttons[size_t(i)]);
            l->addWidget(buttons[size_t(i)], 1, i - 3);
        }
    });
    return t;
}

// Sets up a table that shows itself whole and has no scroll bars, so the fixed size has to cover
// all rows and columns. The caller must still assign OnDrawCell, as default drawing is switched
// off. The widths array must hold six values.
widgets::TDrawGrid* AnovaGrid(QWidget* parent, const char* name, int rows, const int* widths) {
    auto* g = SimanovaNamed(new widgets::TDrawGrid(parent), name);
    common::CopyGridAsDrawn(*g);
    g->SetColCount(6);
    g->SetRowCount(rows);
    g->SetFixedCols(0);
    g->SetFixedRows(1);
    g->SetDefaultRowHeight(24);
    // Each column takes its width plus one pixel for the grid line, and 4 pixels are added for the
    // frame. The one-factor widths add up to 468, which gives 468 + 6 + 4 = 478. The height
    // follows the same pattern: 24 + 1 for a row, plus 4.
    int total = 4;
    for (int i = 0; i < 6; ++i) {
        g->SetColWidth(i, widths[i]);
        total += widths[i] + 1;
    }
    g->setFixedSize(total, rows * 25 + 4);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A table to read, not to select in: the cells are drawn by the window.
    g->DefaultDrawing = false;
    g->setFocusPolicy(Qt::NoFocus);
    QFont f = g->font();
    f.setPointSize(8);
    g->setFont(f);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

// Widens a table's columns, never below their designed widths, so that every cell's text fits
// whole: large means and spreads give sums of squares of many digits.
void FitAnovaGrid(widgets::TDrawGrid* g, const int* widths, const std::function<std::string(int, int)>& cell) {
    // The designed widths are passed in afresh on each call, not the current ones, so a table that
    // grew for long numbers is measured again from its design. The 4 is the same allowance that
    // AnovaGrid uses.
    const int total = 4 + widgets::WidenColumnsToTexts(*g, std::vector<int>(widths, widths + 6), 10,
                                                       [&](int col, int row) { return SimanovaQ(cell(col, row)); });
    // The fixed width is touched only when it differs, which spares the layout a new pass on each
    // sample of a run.
    if (g->width() != total) g->setFixedWidth(total);
}

}  // namespace

// Makes widgets only. No experiment is created here, so the resize and cell-drawing handlers have
// to cope with a null experiment until PrepareModule has run.
TsimanovaForm::TsimanovaForm(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("simanovaForm"));
    Build();
}

TsimanovaForm::~TsimanovaForm() = default;

QString TsimanovaForm::WindowCaption() const { return QStringLiteral("ANOVA"); }

QString TsimanovaForm::PageCaption(int page) const {
    return page == 0 ? QStringLiteral("One factor ANOVA") : QStringLiteral("Two factor ANOVA");
}

QString TsimanovaForm::GeneralHint() const {
    return QStringLiteral(
        "Analysis of Variance investigates wether the differences between the groups are larger than the "
        "differences within the group.\nEach group has the same number of observations.\nEach observation is drawn "
        "from a normal distribution. The shifts are added to this number.\nThen the sum of squares is calculated "
        "for the ANOVA table.\nWith the \"spin\" buttons all the observations of one group can be changed by the "
        "same amount.");
}

QString TsimanovaForm::SampleCaption() const { return QStringLiteral("Sample"); }
QString TsimanovaForm::SeparatorCaption() const { return QStringLiteral("Separators"); }
QString TsimanovaForm::MuCaption() const { return QStringLiteral("\u00B5 ="); }
QString TsimanovaForm::SigmaCaption() const { return QStringLiteral("\u03C3 ="); }
QString TsimanovaForm::FDistributionText(const tverdeling& f) const { return SimanovaQ(DistributionDescription(f)); }

// Needs the widgets of both pages, so Build calls it after the two page builders. Labels and check
// boxes with the same role on the two pages are filled in pairs to keep their texts equal.
void TsimanovaForm::SetTexts() {
    setWindowTitle(WindowCaption());
    PageControl1->setTabText(0, PageCaption(0));
    PageControl1->setTabText(1, PageCaption(1));
    for (QLabel* l : {Label13, Label11}) l->setText(SampleCaption());
    for (QCheckBox* b : {CheckBox6, CheckBox3}) b->setText(SeparatorCaption());
    for (QLabel* l : {Label4, Label20}) l->setText(MuCaption());
    for (QLabel* l : {Label14, Label21}) l->setText(SigmaCaption());
}

// The caller owns the returned dialog and destroys it when its unique_ptr goes out of scope, ahead
// of the parent window.
std::unique_ptr<tanovasetupbase> TsimanovaForm::MakeSetupDialog(int page) {
    return MakeAnovaSetup<Tanovasetupform, Tanovasetup2form>(this, page);
}

// ---------------------------------------------------------------- creation

void TsimanovaForm::Build() {
    setWindowTitle(WindowCaption());
    resize(1280, 860);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageControl1 = SimanovaNamed(new QTabWidget(this), "PageControl1");
    outer->addWidget(PageControl1);
    // The pages are added before currentChanged is connected, so adding the first tab does not set
    // off a redraw.
    PageControl1->addTab(BuildOneFactorPage(), PageCaption(0));
    PageControl1->addTab(BuildTwoFactorPage(), PageCaption(1));
    // The tables take no focus; Ctrl+C in the window copies the one that shows.
    common::CopyFromWindow({DrawGrid1, DrawGrid2}, *this);
    // The tool bars of both pages do the same.
    for (int page = 0; page < 2; ++page) {
        connect(page ? BitBtn8 : okbtn, &QToolButton::clicked, this, &TsimanovaForm::okbtnClick);
        connect(page ? BitBtn9 : BitBtn5, &QToolButton::clicked, this, &TsimanovaForm::BitBtn5Click);
        connect(page ? BitBtn10 : inforbutton, &QToolButton::clicked, this, &TsimanovaForm::inforbuttonClick);
        connect(page ? helpbtn2 : helpbtn, &QToolButton::clicked, this, &TsimanovaForm::helpbtnClick);
        connect(page ? wordbutton2 : wordbutton, &QToolButton::clicked, this, &TsimanovaForm::wordbuttonClick);
    }
    // SetPage clears built_ around its own page switch, so that only a switch by the user leads to
    // PageControl1Change.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (built_) PageControl1Change();
    });

    // The arrow sliders: ten shift sliders, then the 5 x 5 interaction sliders.
    for (int i = 0; i < 35; ++i) {
        // There is one set of sliders for both pages. PaintBox1 is just the first parent;
        // PlaceSliders moves them to the picture box that needs them.
        auto* u = new widgets::TUpDown(PaintBox1);
        u->setObjectName(QStringLiteral("UpDown%1").arg(i + 1));
        u->SetRange(-100, 100);
        u->SetPosition(0);
        // Sliders 0 to 9 get tags 1 to 10 for group, column and row shifts; sliders 10 to 34 get
        // tags 100 to 124 for interactions. Index 17 becomes tag 107, which SliderClick reads as
        // row 1, column 2. Slider() holds the reverse mapping and must change along with this
        // line.
        u->SetTag(i < 10 ? i + 1 : 100 + (i - 10));
        u->OnClick = [this](widgets::TUpDown* sender, widgets::TUDBtnType b) {
            SliderClick(sender->Tag(), b == widgets::btNext);
        };
        u->hide();
        sliders_[size_t(i)] = u;
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The interval is in milliseconds, so a run draws one sample a second.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TsimanovaForm::Timer1Timer);

    hints_ = new common::thintset(this);
    // Both separators start at F = 3. The value is in units of F, not pixels, so it keeps its
    // meaning when a panel is resized.
    for (auto& s : separators_) s.value = 3.0L;
    ComboBox2->setCurrentIndex(0);
    // The means box and its Switch button start hidden to match the unticked CheckBox1;
    // CheckBox1Click shows and hides the two together.
    GroupBox6->hide();
    Button7->hide();
    SetTexts();
    // Set last, since from here on the guarded handlers may run and they use widgets from both
    // pages.
    built_ = true;
}

// Builds the page from the top row down to the splitter and stores the widgets in members. The
// resize handlers test for an experiment because Qt can size the boxes before PrepareModule has
// made one.
QWidget* TsimanovaForm::BuildOneFactorPage() {
    auto* page = SimanovaNamed(new QWidget(PageControl1), "TabSheet1");
    auto* v = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    v->addLayout(top);

    auto* settings = SimanovaNamed(new QGroupBox(QStringLiteral("Settings"), page), "GroupBox10");
    auto* sg = new QGridLayout(settings);
    sg->addWidget(new QLabel(QStringLiteral("Number of groups"), settings), 0, 0);
    LabelGroups = SimanovaNamed(new QLabel(settings), "LabelGroups");
    sg->addWidget(LabelGroups, 0, 1);
    sg->addWidget(new QLabel(QStringLiteral("Number of observations\nfor each group"), settings), 1, 0);
    LabelObservations1 = SimanovaNamed(new QLabel(settings), "LabelObservations1");
    sg->addWidget(LabelObservations1, 1, 1);
    sg->setColumnMinimumWidth(2, 30);
    Label4 = SimanovaNamed(new QLabel(settings), "Label4");
    sg->addWidget(Label4, 0, 3);
    LabelMu1 = SimanovaNamed(new QLabel(settings), "LabelMu1");
    sg->addWidget(LabelMu1, 0, 4);
    Label14 = SimanovaNamed(new QLabel(settings), "Label14");
    sg->addWidget(Label14, 1, 3);
    LabelSigma1 = SimanovaNamed(new QLabel(settings), "LabelSigma1");
    sg->addWidget(LabelSigma1, 1, 4);
    BitBtn3 = Push(settings, "BitBtn3", QStringLiteral("Settings"));
    BitBtn4 = Push(settings, "BitBtn4", QStringLiteral("Shifts 0"));
    Button3 = Push(settings, "Button3", QStringLiteral("Formulas"));
    sg->addWidget(BitBtn3, 0, 5);
    sg->addWidget(BitBtn4, 1, 5);
    sg->addWidget(Button3, 2, 5);
    top->addWidget(settings);

    // The names must follow the order that SimulateBox expects, because the members below are
    // filled from the struct by role and not by name.
    const tsimulatebox s = SimulateBox(page, "GroupBox1", "Label13", {"LabelSamples1", "SpeedButton2", "RandomButton1", "Button100", "Button1000", "wisbutton"});
    LabelSamples1 = s.samples;
    Label13 = s.caption;
    SpeedButton2 = s.run;
    RandomButton1 = s.random;
    Button100 = s.hundred;
    Button1000 = s.thousand;
    wisbutton = s.clear;
    top->addWidget(s.box);
    top->addStretch();
    const ttoolbar t = PageToolBar(page, "ToolBar1", {"editorbutton", "okbtn", "BitBtn5", "inforbutton", "helpbtn", "wordbutton"});
    editorbutton = t.editor;
    okbtn = t.close;
    BitBtn5 = t.output;
    inforbutton = t.info;
    helpbtn = t.help;
    wordbutton = t.word;
    top->addWidget(t.bar, 0, Qt::AlignTop);

    auto* splitter = SimanovaNamed(new QSplitter(Qt::Horizontal, page), "Splitter1");
    v->addWidget(splitter, 1);
    PaintBox1 = new common::tpicturebox(splitter, "PaintBox1");
    PaintBox1->setMinimumSize(300, 200);
    splitter->addWidget(PaintBox1);
    auto* right = new QWidget(splitter);
    auto* rv = new QVBoxLayout(right);
    auto* table = SimanovaNamed(new QGroupBox(QStringLiteral("ANOVA Table"), right), "GroupBox3");
    auto* tl = new QVBoxLayout(table);
    DrawGrid1 = AnovaGrid(table, "DrawGrid1", OneFactorTableRows, OneFactorWidths);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) { DrawTableCell(0, p, col, row, r); };
    tl->addWidget(DrawGrid1);
    rv->addWidget(table);
    auto* fbox = SimanovaNamed(new QGroupBox(QStringLiteral("Distribution of statistic (F-Distribution)"), right), "GroupBox4");
    auto* fl = new QVBoxLayout(fbox);
    PaintBox2 = new common::tpicturebox(fbox, "PaintBox2");
    PaintBox2->setMinimumSize(300, 200);
    // Without mouse tracking, move events arrive only while a button is down, and PanelMouseMove
    // could not change the cursor when the pointer passes over the separator.
    PaintBox2->setMouseTracking(true);
    fl->addWidget(PaintBox2, 1);
    auto* frow = new QHBoxLayout;
    Label12 = SimanovaNamed(new QLabel(fbox), "Label12");
    CheckBox6 = SimanovaNamed(new QCheckBox(fbox), "CheckBox6");
    frow->addWidget(Label12);
    frow->addStretch();
    frow->addWidget(CheckBox6);
    fl->addLayout(frow);
    rv->addWidget(fbox, 1);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    connect(BitBtn3, &QPushButton::clicked, this, &TsimanovaForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TsimanovaForm::BitBtn4Click);
    connect(Button3, &QPushButton::clicked, this, &TsimanovaForm::Button3Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TsimanovaForm::SpeedButton2Click);
    // The three buttons share one handler; the tag of 1, 100 or 1000 is the number of samples to
    // draw.
    for (QPushButton* b : {RandomButton1, Button100, Button1000})
        connect(b, &QPushButton::clicked, this, [this, b] { maakanova(b->property("tag").toInt()); });
    connect(wisbutton, &QToolButton::clicked, this, &TsimanovaForm::wisbuttonClick);
    connect(CheckBox6, &QCheckBox::toggled, this, [this] { tekenanovas(); });
    PaintBox1->OnResize = [this] {
        if (built_ && Page() == 0 && CurrentAnova) tekenanova1();
    };
    PaintBox2->OnResize = [this] {
        if (built_ && CurrentAnova) tekenanovas();
    };
    PaintBox2->OnMousePress = [this](QMouseEvent* e) { PanelMouseDown(0, e->position().toPoint().x()); };
    PaintBox2->OnMouseMove = [this](QMouseEvent* e) { PanelMouseMove(0, e->position().toPoint().x()); };
    // Releasing the button ends the drag wherever the pointer is. The separator keeps the value
    // from the last move.
    PaintBox2->OnMouseRelease = [this](QMouseEvent*) { drag_ = -1; };
    return page;
}

// Mirrors the one-factor page and adds the view options, the means chart and the choice of effect.
// Its sampling buttons call maaktwoanova, and its mouse handlers pass page 1 so that the second
// separator and view are used.
QWidget* TsimanovaForm::BuildTwoFactorPage() {
    auto* page = SimanovaNamed(new QWidget(PageControl1), "TabSheet2");
    auto* v = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    v->addLayout(top);

    auto* settings = SimanovaNamed(new QGroupBox(QStringLiteral("Settings"), page), "GroupBox7");
    auto* sg = new QGridLayout(settings);
    sg->addWidget(new QLabel(QStringLiteral("Number of rows"), settings), 0, 0);
    LabelRows = SimanovaNamed(new QLabel(settings), "LabelRows");
    sg->addWidget(LabelRows, 0, 1);
    sg->addWidget(new QLabel(QStringLiteral("Number of columns"), settings), 1, 0);
    LabelColumns = SimanovaNamed(new QLabel(settings), "LabelColumns");
    sg->addWidget(LabelColumns, 1, 1);
    sg->addWidget(new QLabel(QStringLiteral("Number of observations\nfor each cell"), settings), 2, 0);
    LabelObservations2 = SimanovaNamed(new QLabel(settings), "LabelObservations2");
    sg->addWidget(LabelObservations2, 2, 1);
    sg->setColumnMinimumWidth(2, 30);
    Label20 = SimanovaNamed(new QLabel(settings), "Label20");
    sg->addWidget(Label20, 0, 3);
    LabelMu2 = SimanovaNamed(new QLabel(settings), "LabelMu2");
    sg->addWidget(LabelMu2, 0, 4);
    Label21 = SimanovaNamed(new QLabel(settings), "Label21");
    sg->addWidget(Label21, 1, 3);
    LabelSigma2 = SimanovaNamed(new QLabel(settings), "LabelSigma2");
    sg->addWidget(LabelSigma2, 1, 4);
    BitBtn6 = Push(settings, "BitBtn6", QStringLiteral("Settings"));
    BitBtn7 = Push(settings, "BitBtn7", QStringLiteral("Shifts 0"));
    Button2 = Push(settings, "Button2", QStringLiteral("Formulas"));
    sg->addWidget(BitBtn6, 0, 5);
    sg->addWidget(BitBtn7, 1, 5);
    sg->addWidget(Button2, 2, 5);
    top->addWidget(settings);

    const tsimulatebox s = SimulateBox(page, "GroupBox5", "Label11", {"LabelSamples2", "SpeedButton3", "RandomButton2", "Button100two", "Button1000two", "wisbuttontwo"});
    LabelSamples2 = s.samples;
    Label11 = s.caption;
    SpeedButton3 = s.run;
    RandomButton2 = s.random;
    Button100two = s.hundred;
    Button1000two = s.thousand;
    wisbuttontwo = s.clear;
    top->addWidget(s.box);

    auto* view = SimanovaNamed(new QGroupBox(QStringLiteral("View"), page), "GroupBox8");
    auto* vg = new QGridLayout(view);
    CheckBox1 = SimanovaNamed(new QCheckBox(QStringLiteral("Draw means"), view), "CheckBox1");
    CheckBox2 = SimanovaNamed(new QCheckBox(QStringLiteral("Interaction"), view), "CheckBox2");
    Button7 = Push(view, "Button7", QStringLiteral("Switch"));
    vg->addWidget(CheckBox1, 0, 0);
    vg->addWidget(CheckBox2, 1, 0);
    vg->addWidget(Button7, 0, 1);
    top->addWidget(view);
    top->addStretch();

    const ttoolbar t = PageToolBar(page, "ToolBar2", {"editorbutton2", "BitBtn8", "BitBtn9", "BitBtn10", "helpbtn2", "wordbutton2"});
    editorbutton2 = t.editor;
    BitBtn8 = t.close;
    BitBtn9 = t.output;
    BitBtn10 = t.info;
    helpbtn2 = t.help;
    wordbutton2 = t.word;
    top->addWidget(t.bar, 0, Qt::AlignTop);

    auto* splitter = SimanovaNamed(new QSplitter(Qt::Horizontal, page), "Splitter2");
    v->addWidget(splitter, 1);
    PaintBox5 = new common::tpicturebox(splitter, "PaintBox5");
    PaintBox5->setMinimumSize(300, 200);
    splitter->addWidget(PaintBox5);
    auto* right = new QWidget(splitter);
    auto* rv = new QVBoxLayout(right);
    auto* table = SimanovaNamed(new QGroupBox(QStringLiteral("ANOVA Table"), right), "GroupBox9");
    auto* tl = new QVBoxLayout(table);
    DrawGrid2 = AnovaGrid(table, "DrawGrid2", TwoFactorTableRows, TwoFactorWidths);
    DrawGrid2->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) { DrawTableCell(1, p, col, row, r); };
    tl->addWidget(DrawGrid2);
    rv->addWidget(table);
    GroupBox6 = SimanovaNamed(new QGroupBox(QStringLiteral("Means"), right), "GroupBox6");
    auto* ml = new QVBoxLayout(GroupBox6);
    PaintBox6 = new common::tpicturebox(GroupBox6, "PaintBox6");
    PaintBox6->setMinimumSize(250, 150);
    ml->addWidget(PaintBox6);
    rv->addWidget(GroupBox6, 1);
    auto* fbox = SimanovaNamed(new QGroupBox(QStringLiteral("Distribution of statistic (F-Distribution)"), right), "GroupBox11");
    auto* fl = new QVBoxLayout(fbox);
    PaintBox3 = new common::tpicturebox(fbox, "PaintBox3");
    PaintBox3->setMinimumSize(300, 200);
    PaintBox3->setMouseTracking(true);
    fl->addWidget(PaintBox3, 1);
    auto* frow = new QHBoxLayout;
    ComboBox2 = SimanovaNamed(new QComboBox(fbox), "ComboBox2");
    // The position in this list is the effect number that Effect() returns: 0 for rows, 1 for
    // columns, 2 for interaction. Changing the order would change which F test is drawn.
    ComboBox2->addItems({QStringLiteral("No row effect"), QStringLiteral("No column effect"), QStringLiteral("No interaction")});
    Label24 = SimanovaNamed(new QLabel(fbox), "Label24");
    CheckBox3 = SimanovaNamed(new QCheckBox(fbox), "CheckBox3");
    frow->addWidget(ComboBox2);
    frow->addWidget(Label24);
    frow->addStretch();
    frow->addWidget(CheckBox3);
    fl->addLayout(frow);
    rv->addWidget(fbox, 1);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    connect(BitBtn6, &QPushButton::clicked, this, &TsimanovaForm::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TsimanovaForm::BitBtn7Click);
    connect(Button2, &QPushButton::clicked, this, &TsimanovaForm::Button2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TsimanovaForm::SpeedButton3Click);
    for (QPushButton* b : {RandomButton2, Button100two, Button1000two})
        connect(b, &QPushButton::clicked, this, [this, b] { maaktwoanova(b->property("tag").toInt()); });
    connect(wisbuttontwo, &QToolButton::clicked, this, &TsimanovaForm::wisbuttontwoClick);
    // Connected after the items are added, so filling the list does not trigger it; built_ covers
    // the setCurrentIndex in Build.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] {
        if (built_) ComboBox2Change();
    });
    // Uses clicked and not toggled, so a setChecked from code would not show or hide the means
    // box.
    connect(CheckBox1, &QCheckBox::clicked, this, &TsimanovaForm::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { ShowTwoFactor(); });
    connect(Button7, &QPushButton::clicked, this, &TsimanovaForm::Button7Click);
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { tekentwoanovas(); });
    PaintBox5->OnResize = [this] {
        if (built_ && Page() == 1 && CurrentTwoAnova) tekentwoanova();
    };
    // The means chart is drawn again once the layout has given its box a size. While the box is
    // hidden there is nothing to refresh.
    PaintBox6->OnResize = [this] {
        if (built_ && CurrentTwoAnova && GroupBox6->isVisible()) tekenmeans();
    };
    PaintBox3->OnResize = [this] {
        if (built_ && CurrentTwoAnova) tekentwoanovas();
    };
    PaintBox3->OnMousePress = [this](QMouseEvent* e) { PanelMouseDown(1, e->position().toPoint().x()); };
    PaintBox3->OnMouseMove = [this](QMouseEvent* e) { PanelMouseMove(1, e->position().toPoint().x()); };
    PaintBox3->OnMouseRelease = [this](QMouseEvent*) { drag_ = -1; };
    return page;
}

// ---------------------------------------------------------------- preparation and pages

void TsimanovaForm::PrepareModule() {
    // Again here, where an edition's own texts take effect.
    SetTexts();
    prepareeditorbuttons(editorbutton, editorbutton2);
    // Without an assignment the second page's button would show a window that is not there.
    editorbutton2->setVisible(!editorbutton->isHidden());
    // The result lists belong to one session of the window. An experiment that already exists is
    // kept, and then its list starts empty and the sample label shows 0 until a new sample is
    // drawn.
    onelist_.clear();
    twolist_.clear();
    // One maximum serves the F panels of both pages, so it is reset once and then raised for the
    // first result of either experiment.
    fmax_ = StartFMaximum;
    if (!CurrentAnova) {
        CurrentAnova = t_anova::Create(4, 10, 50, 10);
        onelist_.push_back(tuitkomstF::CreateFromAnova(*CurrentAnova));
        RaiseFMaximum(fmax_, onelist_.back()->value);
    }
    if (!CurrentTwoAnova) {
        CurrentTwoAnova = t_twoanova::Create(4, 10, 3, 50, 10);
        // A two-factor result is made for one effect, so the current choice in ComboBox2 goes
        // along. Choosing another effect later passes the list through ChooseEffect.
        twolist_.push_back(tuitkomstF::CreateFromTwoAnova(*CurrentTwoAnova, Effect()));
        RaiseFMaximum(fmax_, twolist_.back()->value);
    }
}

void TsimanovaForm::SetPage(int page) {
    // Keeps the currentChanged handler from drawing during the switch. The caller has to call
    // ShowOneFactor or ShowTwoFactor itself, as ShowSimAnova does.
    built_ = false;
    PageControl1->setCurrentIndex(std::clamp(page, 0, 1));
    built_ = true;
}

int TsimanovaForm::Page() const { return PageControl1->currentIndex(); }
// A combo box without a selection reports -1; that is treated as effect 0.
int TsimanovaForm::Effect() const { return std::max(ComboBox2->currentIndex(), 0); }

// Reverse of the tag numbering in Build: tag 10 gives index 9, tag 100 gives index 10 and tag 124
// gives index 34. Tags in between or outside give null, which PlaceSliders skips.
widgets::TUpDown* TsimanovaForm::Slider(int tag) const {
    if (tag >= 1 && tag <= 10) return sliders_[size_t(tag - 1)];
    if (tag >= 100 && tag < 125) return sliders_[size_t(10 + tag - 100)];
    return nullptr;
}

// Hides the whole set first and then shows those in places, so sliders left over from a larger
// experiment or the other page disappear. Positions are relative to box, which is why the parent
// is changed before moving.
void TsimanovaForm::PlaceSliders(common::tpicturebox* box, const std::vector<tsliderplace>& places) {
    for (widgets::TUpDown* u : sliders_) {
        if (u->parentWidget() != box) u->setParent(box);
        u->hide();
    }
    for (const tsliderplace& p : places) {
        widgets::TUpDown* u = Slider(p.tag);
        if (!u) continue;
        u->move(p.left, p.top);
        u->setVisible(p.visible);
        // A reparented slider may lie below other children of the box; raising it keeps it
        // clickable.
        if (p.visible) u->raise();
    }
}

// Refreshes the whole first page from CurrentAnova and onelist_, and must be called after either
// has changed. CurrentAnova must not be null.
void TsimanovaForm::ShowOneFactor() {
    t_anova& x = *CurrentAnova;
    // Comes before the table is measured and drawn, so the cells are formed from the updated
    // experiment.
    UpdatePValue(x);
    LabelGroups->setText(QString::number(x.a));
    LabelObservations1->setText(QString::number(x.b));
    LabelMu1->setText(SimanovaQ(FormatReal(-1, x.mean)));
    LabelSigma1->setText(SimanovaQ(FormatReal(-1, x.standarddeviation)));
    LabelSamples1->setText(QString::number(onelist_.size()));
    // The measuring uses the same cell texts as DrawTableCell, with output false, so the widths
    // fit what is really painted.
    FitAnovaGrid(DrawGrid1, OneFactorWidths, [this](int col, int row) { return geefcel1(col, row, false); });
    DrawGrid1->viewport()->update();
    tekenanova1();
    tekenanovas();
}

// Counterpart of ShowOneFactor for the second page. In this experiment a is the number of rows, c
// the number of columns and b the number of observations in a cell.
void TsimanovaForm::ShowTwoFactor() {
    t_twoanova& x = *CurrentTwoAnova;
    LabelRows->setText(QString::number(x.a));
    LabelColumns->setText(QString::number(x.c));
    LabelObservations2->setText(QString::number(x.b));
    LabelMu2->setText(SimanovaQ(FormatReal(-1, x.mean)));
    LabelSigma2->setText(SimanovaQ(FormatReal(-1, x.standarddeviation)));
    LabelSamples2->setText(QString::number(twolist_.size()));
    FitAnovaGrid(DrawGrid2, TwoFactorWidths, [this](int col, int row) { return geefcel2(col, row, false); });
    DrawGrid2->viewport()->update();
    tekentwoanova();
    // isVisibleTo also holds before the window itself is on screen, when isVisible would still be
    // false. ShowSimAnova calls this method before ShowModal.
    if (GroupBox6->isVisibleTo(this)) tekenmeans();
    tekentwoanovas();
}

// ---------------------------------------------------------------- drawing

void TsimanovaForm::tekenanova1() {
    // The draw methods all work in the one ChartBitmap(), so a picture must be handed to its box
    // before the next one is drawn.
    canvas::tbitmap& bitmap = ChartBitmap();
    std::vector<tsliderplace> places;
    DrawGroupPicture(bitmap, PaintBox1->width(), PaintBox1->height(), *CurrentAnova, axes_, places, PictureStyle());
    PaintBox1->SetPicture(bitmap.Image());
    // The sliders are shared, so they are placed only if this page is in front; otherwise they
    // would be taken away from the other page.
    if (Page() == 0) PlaceSliders(PaintBox1, places);
}

void TsimanovaForm::tekentwoanova() {
    canvas::tbitmap& bitmap = ChartBitmap();
    std::vector<tsliderplace> places;
    // The state of CheckBox2 is read on each draw, and so ticking it needs no more than a refresh.
    // The drawing also fills places with the slider positions that belong to this picture.
    DrawCellPicture(bitmap, PaintBox5->width(), PaintBox5->height(), *CurrentTwoAnova, axes_, CheckBox2->isChecked(), places,
                    PictureStyle());
    PaintBox5->SetPicture(bitmap.Image());
    if (Page() == 1) PlaceSliders(PaintBox5, places);
}

void TsimanovaForm::tekenmeans() {
    canvas::tbitmap& bitmap = ChartBitmap();
    DrawMeansChart(bitmap, PaintBox6->width(), PaintBox6->height(), *CurrentTwoAnova, meansaxis_);
    PaintBox6->SetPicture(bitmap.Image());
}

// Draws the F distribution with the collected results. DrawFPanel is also given scale_ and
// views_[0], which the mouse handlers use to find the separator and to turn pixels back into F
// values.
void TsimanovaForm::tekenanovas() {
    canvas::tbitmap& bitmap = ChartBitmap();
    const tverdeling f = OneFactorFDistribution(*CurrentAnova);
    Label12->setText(FDistributionText(f));
    // A null pointer means that no separator is wanted: either the box is unticked or the other
    // page is in front.
    t_schuif* separator = CheckBox6->isChecked() && Page() == 0 ? &separators_[0] : nullptr;
    DrawFPanel(bitmap, PaintBox2->width(), PaintBox2->height(), axes_, f, fmax_, onelist_, separator, true, scale_,
               views_[0]);
    PaintBox2->SetPicture(bitmap.Image());
}

// Same steps as tekenanovas, but the distribution depends on the chosen effect. scale_ is shared
// with the first page, so it has to come from the panel that is in front when a drag starts.
void TsimanovaForm::tekentwoanovas() {
    canvas::tbitmap& bitmap = ChartBitmap();
    const tverdeling f = TwoFactorFDistribution(*CurrentTwoAnova, Effect());
    Label24->setText(FDistributionText(f));
    t_schuif* separator = CheckBox3->isChecked() && Page() == 1 ? &separators_[1] : nullptr;
    DrawFPanel(bitmap, PaintBox3->width(), PaintBox3->height(), twoaxes_, f, fmax_, twolist_, separator, true, scale_,
               views_[1]);
    PaintBox3->SetPicture(bitmap.Image());
}

std::string TsimanovaForm::geefcel1(int col, int row, bool output) const {
    return OneFactorCell(*CurrentAnova, col, row, output);
}

std::string TsimanovaForm::geefcel2(int col, int row, bool output) const {
    return TwoFactorCell(*CurrentTwoAnova, col, row, output);
}

// Paints one cell of either table, since the grids do no drawing of their own. Headings are
// centred, the first column is left-aligned and the numbers are right-aligned so that their ends
// line up.
void TsimanovaForm::DrawTableCell(int page, QPainter& p, int col, int row, const QRect& r) {
    // A grid can be asked to paint before PrepareModule has created its experiment.
    if ((page == 0 && !CurrentAnova) || (page == 1 && !CurrentTwoAnova)) return;
    const QString text = SimanovaQ(page == 0 ? geefcel1(col, row, false) : geefcel2(col, row, false));
    p.fillRect(r, row == 0 ? palette().color(QPalette::Button) : QColor(Qt::white));
    p.setPen(Qt::black);
    // Both grids get the same 8-point font in AnovaGrid, so the font of the first serves for both.
    p.setFont(DrawGrid1->font());
    const QFontMetrics fm = p.fontMetrics();
    if (row == 0) {
        const int down = page == 0 || col == 3 ? 5 : 2;
        p.drawText(r.left() + (r.width() - fm.horizontalAdvance(text)) / 2, r.top() + down + fm.ascent(), text);
    } else if (col == 0) {
        p.drawText(r.left() + 5, r.top() + 2 + fm.ascent(), text);
    } else {
        // The text ends 5 pixels before the right edge. In a cell with right() at 113, a text 40
        // pixels wide starts at 113 - 5 - 40 = 68.
        p.drawText(r.right() - 5 - fm.horizontalAdvance(text), r.top() + 2 + fm.ascent(), text);
    }
}

// ---------------------------------------------------------------- sampling and shifts

void TsimanovaForm::maakanova(int count) {
    // The count is 1 from the timer and the clear button, or the tag of a sampling button. The
    // list and the maximum are passed along to be updated before the page is redrawn.
    DrawAnovaSamples(*CurrentAnova, onelist_, count, fmax_);
    ShowOneFactor();
}

void TsimanovaForm::maaktwoanova(int count) {
    DrawTwoAnovaSamples(*CurrentTwoAnova, twolist_, count, Effect(), fmax_);
    ShowTwoFactor();
}

// Shifts one group, row, column or cell by a fixed part of the standard deviation, then brings the
// list of results and the table up to date. The random draws are not repeated. Tags outside the
// current experiment return without a change, which also keeps the vector indexes in range.
void TsimanovaForm::SliderClick(int tag, bool right) {
    if (Page() == 0) {
        t_anova& x = *CurrentAnova;
        if (tag < 1 || tag > x.a) return;
        const extended step = x.standarddeviation / StepsPerSigma;
        x.groupeffects[size_t(tag - 1)] += right ? step : -step;
        // On this page the list is shifted before Compute, while the two-factor branch computes
        // first. The two Shifts 0 handlers keep the same orders.
        verschuiftotlist(onelist_, x, fmax_);
        x.Compute();
        ShowOneFactor();
        return;
    }
    t_twoanova& x = *CurrentTwoAnova;
    const extended step = (right ? 1 : -1) * x.standarddeviation / StepsPerSigma;
    // Low tags count the columns first and then the rows. With 3 columns and 4 rows, tag 3 is the
    // last column, tag 5 gives row index 5 - 3 - 1 = 1, and tag 8 matches nothing. Interaction
    // tags always step by 5 for a row, whatever the number of columns: 107 is row 1, column 2.
    if (tag >= 1 && tag <= x.c)
        x.columneffects[size_t(tag - 1)] += step;
    else if (tag > x.c && tag <= x.c + x.a)
        x.roweffects[size_t(tag - x.c - 1)] += step;
    else if (tag >= 100 && (tag - 100) / 5 < x.a && (tag - 100) % 5 < x.c)
        x.interactioneffects[x.Cell((tag - 100) / 5, (tag - 100) % 5)] += step;
    else
        return;
    x.Compute();
    verschuiftotlisttwo(twolist_, x, Effect(), fmax_);
    ShowTwoFactor();
}

void TsimanovaForm::BitBtn4Click() {
    t_anova& x = *CurrentAnova;
    // Zeroes the shifts but keeps the random draws, so what remains of the differences between
    // groups comes from chance.
    std::fill(x.groupeffects.begin(), x.groupeffects.end(), 0);
    verschuiftotlist(onelist_, x, fmax_);
    x.Compute();
    ShowOneFactor();
}

void TsimanovaForm::BitBtn7Click() {
    t_twoanova& x = *CurrentTwoAnova;
    // The three kinds of shift are cleared together before the single Compute, so no result is
    // calculated from a half-cleared experiment.
    for (auto* v : {&x.roweffects, &x.columneffects, &x.interactioneffects}) std::fill(v->begin(), v->end(), 0);
    x.Compute();
    verschuiftotlisttwo(twolist_, x, Effect(), fmax_);
    ShowTwoFactor();
}

void TsimanovaForm::ComboBox2Change() {
    // The results in the list belong to the effect chosen before, so the list and the maximum go
    // through ChooseEffect before the panel is drawn with the new distribution.
    ChooseEffect(twolist_, Effect(), fmax_);
    ShowTwoFactor();
}

void TsimanovaForm::CheckBox1Click() {
    const bool on = CheckBox1->isChecked();
    // The box is shown before drawing. If the layout then gives it another size, the OnResize
    // handler of PaintBox6 draws the chart again.
    GroupBox6->setVisible(on);
    Button7->setVisible(on);
    if (on) tekenmeans();
}

void TsimanovaForm::Button7Click() {
    // The choice is stored in the experiment and not in the window, so it goes when the experiment
    // is replaced. Only the means chart is redrawn here.
    CurrentTwoAnova->interactionshown = CurrentTwoAnova->interactionshown ? 0 : 1;
    tekenmeans();
}

// ---------------------------------------------------------------- run control

void TsimanovaForm::StopRun() {
    // Both toggles are released because the one timer serves both pages. setChecked does not emit
    // clicked, so the handlers of the run buttons are not called from here.
    Timer1->stop();
    SpeedButton2->setChecked(false);
    SpeedButton3->setChecked(false);
}

void TsimanovaForm::SpeedButton2Click() {
    // The button has already changed its checked state when clicked arrives, so checked here means
    // that the run has to begin.
    if (SpeedButton2->isChecked())
        Timer1->start();
    else
        Timer1->stop();
}

void TsimanovaForm::SpeedButton3Click() {
    if (SpeedButton3->isChecked())
        Timer1->start();
    else
        Timer1->stop();
}

void TsimanovaForm::Timer1Timer() {
    // The page in front decides which experiment gets the sample; the timer does not remember
    // which button started it.
    if (Page() == 0)
        maakanova(1);
    else
        maaktwoanova(1);
}

void TsimanovaForm::wisbuttonClick() {
    onelist_.clear();
    fmax_ = StartFMaximum;
    // Shows the emptied page first; maakanova then puts in one new sample and shows it again.
    ShowOneFactor();
    StopRun();
    maakanova(1);
}

void TsimanovaForm::wisbuttontwoClick() {
    // The run stops before the list is emptied, so no timer tick adds to the fresh start. One new
    // sample is then drawn, as in PrepareModule.
    StopRun();
    twolist_.clear();
    maaktwoanova(1);
}

void TsimanovaForm::PageControl1Change() {
    // A drag belongs to the panel of one page and may not carry over. The full refresh is needed
    // because the sliders and the scale still belong to the page that was left.
    drag_ = -1;
    if (Page() == 0)
        ShowOneFactor();
    else
        ShowTwoFactor();
    // A run does not follow the user to the other page; it has to be started again there.
    StopRun();
}

// ---------------------------------------------------------------- dialogs

void TsimanovaForm::BitBtn3Click() {
    auto dialog = MakeSetupDialog(0);
    // Cancelling leaves the experiment, the results and the maximum as they were.
    if (execdialog(*dialog) != QDialog::Accepted) return;
    // The samples of the replaced experiment have other means; they go with it.
    onelist_.clear();
    // The old maximum came from the dropped results, so the axis starts over. No sample is added
    // here, and the label shows 0 until one is drawn.
    fmax_ = StartFMaximum;
    ShowOneFactor();
}

void TsimanovaForm::BitBtn6Click() {
    auto dialog = MakeSetupDialog(1);
    if (execdialog(*dialog) != QDialog::Accepted) return;
    // Same as for one factor: results of the former experiment may not be mixed with those of the
    // new one.
    twolist_.clear();
    fmax_ = StartFMaximum;
    ShowTwoFactor();
}

void TsimanovaForm::Button3Click() {
    const t_anova& x = *CurrentAnova;
    Tanovaformulesform f(this);
    // The sums are passed in a fixed order: between, within, total. The two zeros stand where the
    // two-factor version gives its columns and rows.
    f.SetFormulas(1, x.b, 0, 0,
                  {rtl::Format("%.4f", {x.SSB}), rtl::Format("%.4f", {x.SSW}), rtl::Format("%.4f", {x.SST})});
    execdialog(f);
}

void TsimanovaForm::Button2Click() {
    const t_twoanova& x = *CurrentTwoAnova;
    Tanovaformulesform f(this);
    // Columns come before rows in this call. The sums follow as rows, columns, interaction, error,
    // total, each with four decimals.
    f.SetFormulas(2, x.b, x.c, x.a,
                  {rtl::Format("%.4f", {x.SSrows}), rtl::Format("%.4f", {x.SScolumns}),
                   rtl::Format("%.4f", {x.SSinteraction}), rtl::Format("%.4f", {x.SSE}), rtl::Format("%.4f", {x.SST})});
    execdialog(f);
}

// ---------------------------------------------------------------- the separator

void TsimanovaForm::PanelMouseDown(int page, int x) {
    const tseparatorview& v = views_[size_t(page)];
    // The separator can be gripped up to 4 pixels on either side: drawn at 120, it reacts from 116
    // to 124. drag_ then holds the page number, and -1 means that nothing is being dragged.
    drag_ = v.drawn && std::abs(x - v.x) <= 4 ? page : -1;
}

void TsimanovaForm::PanelMouseMove(int page, int x) {
    common::tpicturebox* box = page == 0 ? PaintBox2 : PaintBox3;
    const tseparatorview& v = views_[size_t(page)];
    // Without a drag on this page the method only sets the cursor, using the same 4-pixel margin
    // as PanelMouseDown so that the hand appears exactly where a press will grip.
    if (drag_ != page) {
        box->setCursor(v.drawn && std::abs(x - v.x) <= 4 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    // An unchanged position needs no redraw, and a zero scale factor would mean dividing by zero
    // below.
    if (x == v.x || scale_.a == 0) return;
    // Reverses the panel's mapping x = a * F + b. With a = 50 and b = 20, pixel 170 gives (170 -
    // 20) / 50 = 3. The redraw that follows shows the separator at its new value.
    separators_[size_t(page)].value = (x - scale_.b) / scale_.a;
    if (page == 0)
        tekenanovas();
    else
        tekentwoanovas();
}

// ---------------------------------------------------------------- tool bar

void TsimanovaForm::okbtnClick() { close(); }

// Hands over what ChartBitmap() holds at this moment, which is the picture that was drawn last.
void TsimanovaForm::BitBtn5Click() { ShowBitmapOutput(ChartBitmap(), this); }

void TsimanovaForm::helpbtnClick() { ShowHelpTopic(SimAnovaHelpContext); }

void TsimanovaForm::inforbuttonClick() {
    // The handler is shared by both tool bars, so the page in front decides which table and which
    // button the hints point at.
    const bool one = Page() == 0;
    widgets::TBalloonHint* general = hints_->Add(QStringLiteral("shintalgemeen"), GeneralHint());
    general->SetElliptic(true);
    hints_->SetLeader(QStringLiteral("shintalgemeen"));
    hints_->ShowPointingAt(QStringLiteral("shinttabel"), QString::fromLatin1(TableHint),
                           one ? static_cast<QWidget*>(DrawGrid1) : DrawGrid2);
    hints_->ShowPointingAt(QStringLiteral("shintrandom"), QString::fromLatin1(RandomHint),
                           one ? RandomButton1 : RandomButton2);
    general->ShowAt(QPoint(300, 400));
}

void TsimanovaForm::wordbuttonClick() {
    const bool one = Page() == 0;
    // Writes the captions, then the table, then the pictures, and that is the order in which they
    // are sent. The shared bitmap is drawn again right before each picture is passed on, because
    // it may still hold another one.
    TwoordForm& word = woordForm();
    word.lijstnaarword({std::string(), codec::FromQString(windowTitle()), codec::FromQString(PageCaption(Page()))});
    const int rows = one ? OneFactorTableRows : TwoFactorTableRows;
    // The table is indexed by row and then column, while geefcel1 and geefcel2 take the column
    // first. The output argument is left at its default here, whereas the window passes false.
    ttabel table(uint32_t(rows), AnovaTableColumns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < AnovaTableColumns; ++c)
            table.cells[size_t(r)][size_t(c)].text = one ? geefcel1(c, r) : geefcel2(c, r);
    word.SendTableToWord(table);
    if (one) {
        tekenanova1();
        word.plaatjenaarword(ChartBitmap().Image());
    } else {
        tekentwoanova();
        word.plaatjenaarword(ChartBitmap().Image());
        // The means chart is sent along even when its box is hidden in the window.
        tekenmeans();
        word.plaatjenaarword(ChartBitmap().Image());
    }
}

void TsimanovaForm::FormClose() {
    // The timer stops before the lists are emptied, so no sample is added to a closed window. The
    // experiments themselves are not reset here, and PrepareModule keeps the ones it finds.
    StopRun();
    hints_->HideAll();
    TshoweditForm::FormClose();
    onelist_.clear();
    twolist_.clear();
}

// ---------------------------------------------------------------- the launcher

void startensimanova(int code) { ShowSimAnova(new TsimanovaForm, code); }

// The order matters: PrepareModule creates the experiments, SetPage switches the tab without
// drawing, and the Show method then fills the page. ShowModal comes last, so the window opens with
// its contents in place.
void ShowSimAnova(TsimanovaForm* window, int code) {
    window->PrepareModule();
    // Any code other than the one-factor code opens the two-factor page.
    const int page = code == OneFactorAnovaModuleCode ? 0 : 1;
    window->SetPage(page);
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    if (page == 0)
        window->ShowOneFactor();
    else
        window->ShowTwoFactor();
    window->ShowModal();
}

}  // namespace stats

// Both module codes lead to the same window; the code is passed on so that ShowSimAnova can choose
// the page.
STATS_REGISTER_MODULE(stats::OneFactorAnovaModuleCode, [](int& code) { stats::startensimanova(code); })
STATS_REGISTER_MODULE(stats::TwoFactorAnovaModuleCode, [](int& code) { stats::startensimanova(code); })
