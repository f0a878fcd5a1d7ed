/*
 * Runs the dice window: it builds the controls, keeps two grids and two charts in step with
 * model_, and hands its own steps to a run bar as callbacks. The bar calls StartRun, then for each
 * experiment BeginExperiment, ThrowDice per throw and FinishExperiment, and SetIdleControls on a
 * stop. model_ holds the throws and totals, view_ the chart layout shared by both charts, and
 * chart_ and sum_ the pictures drawn on before a paint box is told to update. The layout has to be
 * made by prepareform before anything is drawn, and prep2 builds on it.
 */
#include "stats/modules/devices/ui/dobbelenform.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/experimentresults.h"

namespace stats {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

const char* const GeneralHint =
    "An experiment consists of throwing one, two or three dice.\r\nYou see the progress of each "
    "experiment.\r\nThe results and totals are recorded.";

}  // namespace

// Sets the starting values before connecting any signal, so building the window sets off none of
// the handlers. The 30 throws therefore do not reach model_.n through valueChanged; StartRun reads
// the box itself.
Tdobbelenform::Tdobbelenform(QWidget* parent)
    : texperimentform(parent, {"dobbelenform", "Throw dice", "SpeedButton6", "infobutton", "BitBtn1"}) {
    resize(1100, 760);
    // These are second names for buttons the base class already made, not new widgets.
    SpeedButton6 = savebutton;
    infobutton = helpbutton;
    BitBtn1 = closebutton;

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left, 0);

    GroupBox1 = Named(new QGroupBox(QStringLiteral("Settings"), this), "GroupBox1");
    auto* gs = new QGridLayout(GroupBox1);
    RadioGroup1 = Named(new QGroupBox(QStringLiteral("Number of dice"), GroupBox1), "RadioGroup1");
    auto* rl = new QVBoxLayout(RadioGroup1);
    const char* items[3] = {"One", "Two", "Three"};
    for (int i = 0; i < 3; ++i) {
        DiceButtons[size_t(i)] = new QRadioButton(QString::fromLatin1(items[i]), RadioGroup1);
        DiceButtons[size_t(i)]->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        rl->addWidget(DiceButtons[size_t(i)]);
    }
    DiceButtons[0]->setChecked(true);
    gs->addWidget(RadioGroup1, 0, 0, 1, 2);
    gs->addWidget(new QLabel(QStringLiteral("Number of throws "), GroupBox1), 1, 0);
    LMDSpinEdit1 = Named(new QSpinBox(GroupBox1), "LMDSpinEdit1");
    LMDSpinEdit1->setRange(0, MaxDiceThrows);
    LMDSpinEdit1->setValue(30);
    gs->addWidget(LMDSpinEdit1, 1, 1);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Show sum"), GroupBox1), "CheckBox1");
    gs->addWidget(CheckBox1, 2, 0, 1, 2);
    left->addWidget(GroupBox1);

    GroupBox2 = Named(new QGroupBox(QStringLiteral("Experiment "), this), "GroupBox2");
    auto* ge = new QGridLayout(GroupBox2);
    ge->addWidget(new QLabel(QStringLiteral("Experiment "), GroupBox2), 0, 0);
    Label10 = Named(new QLabel(QStringLiteral("0"), GroupBox2), "Label10");
    ge->addWidget(Label10, 0, 1);
    ge->addWidget(new QLabel(QStringLiteral("Throw"), GroupBox2), 1, 0);
    Label11 = Named(new QLabel(QStringLiteral("0"), GroupBox2), "Label11");
    ge->addWidget(Label11, 1, 1);
    // Lets the box itself hold the keyboard focus, which the help button hands to it after opening
    // the topic.
    GroupBox2->setFocusPolicy(Qt::StrongFocus);
    left->addWidget(GroupBox2);

    DrawGrid1 = NewResultGrid(this, "DrawGrid1", {40, 40, 40, 40, 40, 40, 40});
    DrawGrid1->SetFixedCols(1);
    DrawGrid1->SetDefaultColWidth(40);
    DrawGrid1->setMinimumWidth(320);
    left->addWidget(DrawGrid1, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    Splitter1 = Named(new QSplitter(Qt::Vertical, this), "Splitter1");
    GroupBox4 = Named(new QGroupBox(QStringLiteral("Experiment "), Splitter1), "GroupBox4");
    auto* g4 = new QVBoxLayout(GroupBox4);
    PaintBox1 = new tbitmapbox(GroupBox4, "PaintBox1", chart_);
    g4->addWidget(PaintBox1);
    GroupBox5 = Named(new QGroupBox(QStringLiteral("Sum of all experiments"), Splitter1), "GroupBox5");
    auto* g5 = new QVBoxLayout(GroupBox5);
    PaintBox2 = new tbitmapbox(GroupBox5, "PaintBox2", sum_);
    g5->addWidget(PaintBox2);
    Splitter1->addWidget(GroupBox4);
    Splitter1->addWidget(GroupBox5);
    // Matches the unticked CheckBox1; CheckBox1Click shows the box and draws its chart.
    GroupBox5->hide();
    Splitter1->setMinimumSize(560, 360);
    right->addWidget(Splitter1, 1);

    GroupBox3 = Named(new QGroupBox(QStringLiteral("Analyze results"), this), "GroupBox3");
    auto* g3 = new QVBoxLayout(GroupBox3);
    DrawGrid2 = NewResultGrid(GroupBox3, "DrawGrid2", {40, 40, 40, 40, 40, 40, 40});
    DrawGrid2->SetOption(widgets::goRowSelect, false);
    DrawGrid2->SetFixedRows(1);
    DrawGrid2->SetFixedCols(1);
    DrawGrid2->SetDefaultColWidth(40);
    // Means of many throws outgrow the columns: a pupil may widen them as well.
    DrawGrid2->SetOption(widgets::goColSizing, true);
    // 72 pixels, whether prepareform gives the grid two rows or three, so the layout beside it
    // does not shift.
    DrawGrid2->setFixedHeight(3 * 22 + 6);
    g3->addWidget(DrawGrid2);
    right->addWidget(GroupBox3, 0);

    for (widgets::TDrawGrid* g : {DrawGrid1, DrawGrid2}) {
        const int grid = g == DrawGrid1 ? 1 : 2;
        g->OnDrawCell = [this, grid](QPainter& p, int col, int row, const QRect& rect, unsigned) {
            DrawCell(grid, p, col, row, rect);
        };
        // The numbers of experiments still to come are no results.
        CopyWholeResultGrid(*g, [this, grid](int col, int row) {
            // In the experiments grid a row counts as still to come when its column 1 is empty,
            // and then its number is blanked too. The header row and the summary grid are copied
            // as displayed.
            return grid == 1 && row > 0 && CellText(1, 1, row).isEmpty() ? QString() : CellText(grid, col, row);
        });
    }

    // The callbacks capture this, so they may only be called while the window lives; run_ is a
    // member and goes with it. The struct is moved into the bar and is not to be used after that.
    common::trunactions run;
    run.onstart = [this] { StartRun(); };
    run.onstop = [this] { SetIdleControls(); };
    run.beginexperiment = [this] { BeginExperiment(); };
    run.draw = [this] { ThrowDice(); };
    run.finishexperiment = [this] { FinishExperiment(); };
    run_ = std::make_unique<common::SimulationRunBar>(this, common::DiceRunProfile(), std::move(run), RunButtons());
    // The clock ticks from the start; its ticks do nothing until a run begins.
    run_->control().SetTimer1(true);

    for (int i = 0; i < 3; ++i)
        connect(DiceButtons[size_t(i)], &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioGroup1Click();
        });
    // The box is disabled during a run, so n stays fixed from the first throw to the last.
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { model_.n = v; });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] {
        ShowHelpTopic(DiceHelpContext);
        GroupBox2->setFocus();
    });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { close(); });
    PaintBox1->OnResize = [this] { prepareform(); };
    PaintBox2->OnResize = [this] { prep2(); };

    model_.Clear();
    SetGridColumns();
}

Tdobbelenform::~Tdobbelenform() = default;

int Tdobbelenform::SpeedMode() const { return run_->control().speedmode(); }

// Gives both grids a caption column plus one column per total: 6 totals make 7 columns. Widths go
// back to 40 before FitGridColumns runs, because that method only widens; without the reset,
// columns widened for a large number of throws would stay wide after a smaller one is chosen.
void Tdobbelenform::SetGridColumns() {
    const int columns = DiceTotals(model_.d) + 1;
    DrawGrid1->SetColCount(columns);
    DrawGrid2->SetColCount(columns);
    // The first column is as wide as its widest caption.
    const QFontMetrics fm(DrawGrid2->font());
    DrawGrid2->SetColWidth(0, std::max(fm.horizontalAdvance(QStringLiteral("Mean")),
                                       fm.horizontalAdvance(QStringLiteral("Total score"))) + 10);
    for (int c = 1; c < columns; ++c) {
        DrawGrid1->SetColWidth(c, 40);
        DrawGrid2->SetColWidth(c, 40);
    }
    FitGridColumns();
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

// A column narrower than its texts would lose their leading digits (they stand right-aligned):
// it grows to the widest text and its margins, never shrinking below what it has.
void Tdobbelenform::FitGridColumns() {
    for (widgets::TDrawGrid* g : {DrawGrid1, DrawGrid2}) {
        const int grid = g == DrawGrid1 ? 1 : 2;
        const QFontMetrics fm(g->font());
        // A count never exceeds the throws of an experiment: the table's widest text is known
        // without looking at every experiment.
        const int widestcount = fm.horizontalAdvance(QString::number(std::max(model_.n, 0)));
        for (int c = 1; c < g->ColCount(); ++c) {
            // For the experiments grid only the header row is measured and the widest possible
            // count stands in for the rest. The summary grid has few rows, so each of its cells is
            // measured.
            int need = grid == 1 ? widestcount : 0;
            for (int r = 0; r < (grid == 1 ? 1 : g->RowCount()); ++r)
                need = std::max(need, fm.horizontalAdvance(CellText(grid, c, r)));
            need += 10;
            // A text of 52 pixels needs 62 with its margins, so a column of 40 grows to 62, while
            // one already at 70, perhaps widened by hand, is left alone.
            if (g->ColWidth(c) < need) g->SetColWidth(c, need);
        }
    }
}

// Brings grids and the experiment chart in line with the settings, the model and the size of
// PaintBox1. The row count comes first because SetGridColumns ends by measuring all summary rows,
// and the layout comes before the drawing because tekenworpen draws from view_.
void Tdobbelenform::prepareform() {
    prepareeditorbuttons(editorbutton);
    DrawGrid2->SetRowCount(ActiveProfile().selbol_sd ? 3 : 2);
    SetGridColumns();
    FitPicture(chart_, *PaintBox1);
    LayoutDiceChart(model_, view_, chart_.Canvas(), chart_.Width(), chart_.Height());
    tekenworpen(model_, view_, chart_.Canvas(), model_.diceatstart == model_.d);
    PaintBox1->update();
}

// Redraws the sum chart. LayoutDiceSumChart is given a height but no width, so view_ must already
// be laid out for the current width; when chart_ no longer matches PaintBox1, prepareform runs
// first. Widths under 50 are compared as 50.
void Tdobbelenform::prep2() {
    if (chart_.Width() != std::max(PaintBox1->width(), 50)) prepareform();
    FitPicture(sum_, *PaintBox2);
    LayoutDiceSumChart(view_, sum_.Height());
    tekenworpensom(model_, view_, sum_.Canvas());
    PaintBox2->update();
}

// Covers the number of dice, the number of throws and saving. CheckBox1 is left out, so the sum
// chart can be shown or hidden in the middle of a run.
void Tdobbelenform::SetSettingsEnabled(bool on) {
    RadioGroup1->setEnabled(on);
    LMDSpinEdit1->setEnabled(on);
    SpeedButton6->setEnabled(on);
}

// Start's own work; the run bar has seeded the generator and then applies the mode and makes
// the first throw (Step) or the whole first experiment.
void Tdobbelenform::StartRun() {
    // n is read before anything uses it: the bar's draws per experiment and the column widths both
    // depend on it.
    model_.n = LMDSpinEdit1->value();
    model_.Clear();
    SetSettingsEnabled(false);
    // Undoes the rows that BeginExperiment added during an earlier, longer run.
    DrawGrid1->SetRowCount(DiceGridRows);
    run_->control().drawsperexperiment = model_.n;
    run_->control().drawcounter = 0;
    prepareform();
    prep2();
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

// Leaves model_ as it is, so the results of the stopped run can still be saved.
void Tdobbelenform::SetIdleControls() { SetSettingsEnabled(true); }

void Tdobbelenform::BeginExperiment() {
    model_.throwcounter = 0;
    tekenworpen(model_, view_, chart_.Canvas(), false);
    // The experiment about to begin is numbered one past those counted so far: after 3 it is 4,
    // and it takes grid row 4 because row 0 is the header.
    const int c = model_.Count() + 1;
    Label10->setText(QString::number(c));
    GroupBox4->setTitle(Q(rtl::Format("  Experiment : %d   ", {int64_t(c)})));
    // Rows are added in blocks, so that the grid is not resized for each experiment. With 100 rows
    // and c at 98 the grid grows to 200; its last row is then 199, the number column 0 is widened
    // for.
    if (DrawGrid1->RowCount() <= c + 2) {
        DrawGrid1->SetRowCount(c + 102);
        // Every row carries its number, right-aligned: a long run's numbers outgrow the column.
        widgets::WidenColumnToText(*DrawGrid1, 0, QString::number(c + 101), 10);
    }
    // DrawCell highlights the grid's current row, so moving it here makes the highlight follow the
    // run.
    DrawGrid1->SetRow(c);
    DrawGrid1->MakeVisible(0, c);
}

void Tdobbelenform::ThrowDice() {
    // i is the position of the thrown total counted from 0, so its grid column is i + 1, after the
    // column of experiment numbers.
    const int i = model_.ThrowDice();
    // A timed tick shows the window once, at its end: the counts, the throw number and the
    // table's line are brought up to date there.
    const bool step = SpeedMode() == common::ModeStep;
    DrawDiceBar(model_, view_, chart_.Canvas(), i, false, step);
    if (step) {
        Label11->setText(QString::number(model_.throwcounter));
        DrawGrid1->InvalidateCell(i + 1, model_.Count());
    }
    PaintBox1->update();
}

// Closes the experiment in the model first, since the summary grid and the sum chart read their
// figures from it. Outside step mode it also catches up on what ThrowDice left out: the counts on
// the bars, the throw number and the grid.
void Tdobbelenform::FinishExperiment() {
    model_.FinishExperiment();
    if (SpeedMode() != common::ModeStep) {
        for (int i = 0; i < DiceTotals(model_.d); ++i) DrawDiceCount(model_, view_, chart_.Canvas(), i);
        Label11->setText(QString::number(model_.throwcounter));
        DrawGrid1->Invalidate();
    }
    // Summary figures can grow longer with each experiment, so the columns are fitted again before
    // the grid repaints.
    FitGridColumns();
    DrawGrid2->Invalidate();
    // A hidden sum chart is not kept up to date; CheckBox1Click redraws it whole through prep2
    // when it is shown again.
    if (GroupBox5->isVisible()) {
        tekenworpensom(model_, view_, sum_.Canvas());
        PaintBox2->update();
    }
}

// Takes the new number of dice, the second button giving 2, and drops all recorded experiments,
// since their totals belong to other columns. The labels, title, row count and draw counter go
// back to their starting state with them, then prepareform and prep2 lay everything out again.
void Tdobbelenform::RadioGroup1Click() {
    for (int i = 0; i < 3; ++i)
        if (DiceButtons[size_t(i)]->isChecked()) model_.d = i + 1;
    model_.Clear();
    run_->control().drawcounter = 0;
    Label10->setText(QStringLiteral("0"));
    Label11->setText(QStringLiteral("0"));
    GroupBox4->setTitle(QStringLiteral("Experiment "));
    DrawGrid1->SetRowCount(DiceGridRows);
    prepareform();
    prep2();
}

void Tdobbelenform::CheckBox1Click() {
    GroupBox5->setVisible(CheckBox1->isChecked());
    if (CheckBox1->isChecked()) prep2();
}

// Grid 1 is the experiments, any other number the summary. Drawing, measuring and copying all take
// their text from here, so a column is fitted to the same text that is painted.
QString Tdobbelenform::CellText(int grid, int col, int row) const {
    return Q(grid == 1 ? model_.ExperimentCell(col, row) : model_.SummaryCell(col, row));
}

void Tdobbelenform::DrawCell(int grid, QPainter& p, int col, int row, const QRect& rect) {
    widgets::TDrawGrid* g = grid == 1 ? DrawGrid1 : DrawGrid2;
    const bool header = row == 0 || col == 0;
    // Only an experiment row within the model's count is highlighted; the current row of an empty
    // grid and the summary grid stay plain. The number in column 0 is drawn as a header even on
    // the selected row.
    const bool selected = grid == 1 && row > 0 && row == g->Row() && row <= model_.Count();
    PrepareResultCell(p, *g, rect, header ? 0 : row, selected && !header);
    const QString t = CellText(grid, col, row);
    if (grid == 1) {
        if (row == 0)
            p.drawText(rect, Qt::AlignCenter, t);
        else
            p.drawText(rect.adjusted(0, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, t);
    } else if (col == 0) {
        p.drawText(rect.adjusted(5, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, t);
    } else {
        p.drawText(rect.adjusted(0, 1, -5, 0), Qt::AlignRight | Qt::AlignTop, t);
    }
}

// The data set is built by a callback rather than beforehand, so the saving routine decides when
// it is made. The result of that routine is passed on unchanged.
bool Tdobbelenform::SpeedButton6Click() {
    return SaveExperimentResults(*this, model_.Count(), {"DICE", false, "", 1},
                                 [this] { return model_.BuildResultDataSet(); });
}

void Tdobbelenform::inforbuttonClick() {
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(GeneralHint), QPoint(200, 20));
    hints->ShowPointingAt(QStringLiteral("shintgrid"),
                          QStringLiteral("Summary of the results. One line for each experiment."), DrawGrid1);
    hints->ShowPointingAt(QStringLiteral("shintgrafiek"),
                          QStringLiteral("A bar chart showing the results as the experiment progresses."), PaintBox1);
    hints->ShowPointingAt(QStringLiteral("shintresultaat"), QStringLiteral("Results of all of the experiments together."),
                          DrawGrid2);
    hints->SetLeader(QStringLiteral("shintresultaat"));
}

void startendobbelen() { StartExperimentWindow<Tdobbelenform>(); }

}  // namespace stats

// Ties the module code to the function that opens the window; the int reference handed to the
// callback is ignored.
STATS_REGISTER_MODULE(stats::DiceModuleCode, [](int&) { stats::startendobbelen(); })
