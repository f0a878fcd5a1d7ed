/*
 * Builds the window and connects three things: the settings, the run control and the two drawing
 * stages. A settings change or the start of a run copies the spin boxes into model_; each step of
 * the run then calls OneRepetition, which asks the model for one repetition, extends the table and
 * redraws. Drawing has two levels: tekenregen lays out the empty field in fieldpicture_ and keeps
 * its geometry in field_, and tekenstap combines these with the model's cells into shown_, which
 * PaintBox1 shows. So tekenstap needs a tekenregen before it, and a change of size or of rows and
 * columns has to go through tekenregen.
 */
#include "stats/modules/experiments/ui/regenform.h"
#include "common/widgets/cellcopy.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/experimentresults.h"

namespace stats {

// Read while the constructor runs, like the flag below it, so a new value has no effect on a
// window that is already open.
const char* RainColourCellsCaption = "Colour cells";
bool RainAnalysisHints = true;

namespace {

QString RegenQ(const std::string& s) { return codec::ToQString(s); }

// The range is set before the value because a new QSpinBox runs from 0 to 99 and setValue clamps:
// a start value of 1000 would otherwise become 99.
QSpinBox* RegenSpin(QWidget* parent, const char* name, int min, int max, int value, int step = 1) {
    auto* s = Named(new QSpinBox(parent), name);
    s->setRange(min, max);
    s->setValue(value);
    s->setSingleStep(step);
    return s;
}

QToolButton* RegenTool(QWidget* parent, const char* name, const QString& text, const char* hint) {
    auto* b = Named(new QToolButton(parent), name);
    b->setText(text);
    b->setToolTip(QString::fromLatin1(hint));
    return b;
}

// The heading row and four rows for repetitions; OneRepetition adds more when they are needed.
constexpr int FirstTableRows = 5;

}  // namespace

Tregenform::Tregenform(QWidget* parent)
    : texperimentform(parent, {"regenform", "Random rain", nullptr, "helpbutton", "closebutton"}) {
    setWindowTitle(QStringLiteral("Random rain"));
    resize(1180, 760);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The window's own names for buttons that the base form already made: these are second
    // pointers to the same objects, so connecting or disabling one affects the other.
    BitBtn1 = Named(BitBtn4, "BitBtn1");
    helpbutton1 = helpbutton;
    closebutton1 = closebutton;

    Splitter1 = Named(new QSplitter(Qt::Horizontal, this), "Splitter1");
    outer->addWidget(Splitter1, 1);
    PaintBox1 = new tbitmapbox(Splitter1, "PaintBox1", shown_);
    PaintBox1->setMinimumSize(200, 200);
    PaintBox1->OnResize = [this] { tekenregen(); };
    Splitter1->addWidget(PaintBox1);

    auto* side = new QWidget(Splitter1);
    auto* right = new QVBoxLayout(side);
    auto* settings = new QGridLayout;
    // The edits start from the model's own values, and their signals are connected further down,
    // so filling them here does not run SettingsChanged.
    SpinEdit1 = RegenSpin(side, "SpinEdit1", 1, 500, model_.rows);
    SpinEdit2 = RegenSpin(side, "SpinEdit2", 1, 500, model_.columns);
    SpinEdit3 = RegenSpin(side, "SpinEdit3", 0, 1000000, model_.drops);
    SpinEdit4 = RegenSpin(side, "SpinEdit4", 1, 1000000000, model_.target, 1000);
    Label5 = Named(new QLabel(side), "Label5");
    settings->addWidget(new QLabel(QStringLiteral("Number of rows"), side), 0, 0);
    settings->addWidget(SpinEdit1, 0, 1);
    settings->addWidget(new QLabel(QStringLiteral("Number of columns"), side), 1, 0);
    settings->addWidget(SpinEdit2, 1, 1);
    settings->addWidget(new QLabel(QStringLiteral("Number of cells"), side), 2, 0);
    settings->addWidget(Label5, 2, 1);
    settings->addWidget(new QLabel(QStringLiteral("Number of points"), side), 3, 0);
    settings->addWidget(SpinEdit3, 3, 1);
    settings->addWidget(new QLabel(QStringLiteral("Number of times"), side), 4, 0);
    settings->addWidget(SpinEdit4, 4, 1);
    right->addLayout(settings);

    auto* groups = new QHBoxLayout;
    GroupBox2 = Named(new QGroupBox(QString::fromLatin1(RainColourCellsCaption), side), "GroupBox2");
    auto* colours = new QVBoxLayout(GroupBox2);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("empty"), GroupBox2), "CheckBox1");
    CheckBox2 = Named(new QCheckBox(QStringLiteral("1 point"), GroupBox2), "CheckBox2");
    CheckBox3 = Named(new QCheckBox(QStringLiteral(">1 point"), GroupBox2), "CheckBox3");
    CheckBox1->setChecked(true);
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3}) colours->addWidget(b);
    groups->addWidget(GroupBox2);
    GroupBox3 = Named(new QGroupBox(QStringLiteral("Analysis"), side), "GroupBox3");
    auto* analysis = new QVBoxLayout(GroupBox3);
    SpeedButton7 = RegenTool(GroupBox3, "SpeedButton7", QStringLiteral("Bar chart"), "Bar chart");
    SpeedButton8 = RegenTool(GroupBox3, "SpeedButton8", QStringLiteral("Frequency-table"), "Frequency-table");
    if (!RainAnalysisHints) {
        SpeedButton7->setToolTip(QString());
        SpeedButton8->setToolTip(QString());
    }
    SpeedButton9 = RegenTool(GroupBox3, "SpeedButton9", QStringLiteral("Descriptive statistics"), "Descriptive statistics");
    for (QToolButton* b : {SpeedButton7, SpeedButton8, SpeedButton9}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        analysis->addWidget(b);
    }
    groups->addWidget(GroupBox3);
    right->addLayout(groups);

    auto* caption = new QHBoxLayout;
    SpeedButton5 = RegenTool(side, "SpeedButton5", QString(), "");
    SpeedButton5->setArrowType(Qt::LeftArrow);
    SpeedButton6 = RegenTool(side, "SpeedButton6", QString(), "");
    SpeedButton6->setArrowType(Qt::RightArrow);
    caption->addStretch();
    caption->addWidget(SpeedButton5);
    caption->addWidget(new QLabel(QStringLiteral("Frequency"), side));
    caption->addWidget(SpeedButton6);
    caption->addStretch();
    right->addLayout(caption);

    DrawGrid1 = Named(new widgets::TDrawGrid(side), "DrawGrid1");
    common::CopyGridAsDrawn(*DrawGrid1);
    DrawGrid1->SetColCount(4);
    DrawGrid1->SetRowCount(FirstTableRows);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetFixedCols(1);
    DrawGrid1->SetDefaultColWidth(70);
    DrawGrid1->SetDefaultRowHeight(20);
    DrawGrid1->SetOption(widgets::goRowSelect, true);
    // With default drawing off, the text and background of a cell come from DrawCell alone.
    DrawGrid1->DefaultDrawing = false;
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        DrawCell(p, col, row, rect);
    };
    right->addWidget(DrawGrid1, 1);
    // The means row is a separate grid of one row, with the same column count, column width and
    // fixed column as the table, so that each mean stands under its own column.
    DrawGrid2 = Named(new widgets::TDrawGrid(side), "DrawGrid2");
    common::CopyGridAsDrawn(*DrawGrid2);
    DrawGrid2->SetColCount(4);
    DrawGrid2->SetRowCount(1);
    DrawGrid2->SetFixedRows(0);
    DrawGrid2->SetFixedCols(1);
    DrawGrid2->SetDefaultColWidth(70);
    DrawGrid2->SetDefaultRowHeight(20);
    DrawGrid2->DefaultDrawing = false;
    // No scroll bars here: the left column is set from DrawGrid1, and a bar of its own would let
    // the means drift away from their columns.
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setFixedHeight(26);
    DrawGrid2->OnDrawCell = [this](QPainter& p, int col, int, const QRect& rect, unsigned) { DrawMeanCell(p, col, rect); };
    right->addWidget(DrawGrid2);
    // The means row scrolls with the table.
    DrawGrid1->OnTopLeftChanged = [this] { DrawGrid2->SetLeftCol(DrawGrid1->LeftCol()); };
    Splitter1->addWidget(side);
    Splitter1->setStretchFactor(0, 3);
    Splitter1->setStretchFactor(1, 2);
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { tekenregen(); });

    common::trunactions run;
    // Start gets the current number of columns, because the user may have widened the table before
    // the run. The row count falls back to the first size, so a long earlier run leaves no empty
    // rows behind.
    run.onstart = [this] {
        model_.rows = SpinEdit1->value();
        model_.columns = SpinEdit2->value();
        model_.drops = SpinEdit3->value();
        model_.target = SpinEdit4->value();
        model_.Start(DrawGrid1->ColCount());
        DrawGrid1->SetRowCount(FirstTableRows);
        SetSettingsEnabled(false);
        tekenregen();
    };
    run.onstop = [this] { SetSettingsEnabled(true); };
    run.step = [this](bool) { OneRepetition(); };
    run_ = std::make_unique<common::SimulationRunBar>(this, common::RainRunProfile(), std::move(run), RunButtons());

    // These three settings determine the field and its drops, so a change discards the cells on
    // show.
    for (QSpinBox* s : {SpinEdit1, SpinEdit2, SpinEdit3})
        connect(s, &QSpinBox::valueChanged, this, [this] { SettingsChanged(); });
    // The number of times leaves the cells valid, so it goes straight to the model. This edit also
    // stays enabled during a run, and the new target counts from the next check in OneRepetition.
    connect(SpinEdit4, &QSpinBox::valueChanged, this, [this](int v) { model_.target = v; });
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3})
        connect(b, &QCheckBox::toggled, this, [this] { tekenregen(); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(0); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton7Click(1); });
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton7Click(2); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { ChangeTableWidth(false); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { ChangeTableWidth(true); });
    connect(inforbutton, &QToolButton::clicked, this, [this] {
        hints->ShowAt(QStringLiteral("shintalgemeen"),
                      QStringLiteral("When it rains the number of raindrops differs from place to place. Rain falling "
                                     "is a random process, you can simulate here."),
                      QPoint(350, 150));
    });
    connect(helpbutton1, &QToolButton::clicked, this, [] { ShowHelpTopic(RainHelpContext); });
    connect(closebutton1, &QToolButton::clicked, this, [this] { close(); });
    Label5->setText(QString::number(model_.Cells()));
}

Tregenform::~Tregenform() = default;

// Call it after construction: it draws the first field, which the constructor itself does not do.
void Tregenform::prepareform() {
    prepareeditorbuttons(editorbutton);
    tekenregen();
}

// These three pass the request to the run control, which comes back through the onstart, onstop
// and step functions given to it in the constructor.
void Tregenform::startsimuleren() { run_->control().startsimuleren(); }
void Tregenform::stopsimuleren() { run_->control().stopsimuleren(); }
void Tregenform::volgendestap() { run_->control().volgendestap(); }

// The order of the flags matters: empty cells, cells with one point, cells with more than one.
traincolouring Tregenform::Colouring() const {
    return traincolouring{CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked()};
}

// SpinEdit4 is left out on purpose of the list, since the target may change while the run goes on.
void Tregenform::SetSettingsEnabled(bool on) {
    for (QSpinBox* s : {SpinEdit1, SpinEdit2, SpinEdit3}) s->setEnabled(on);
}

// The model is updated before the label reads Cells(), and the old cells are discarded before
// drawing, because their counts belong to a field with other dimensions.
void Tregenform::SettingsChanged() {
    model_.rows = SpinEdit1->value();
    model_.columns = SpinEdit2->value();
    model_.drops = SpinEdit3->value();
    Label5->setText(QString::number(model_.Cells()));
    model_.DiscardCells();
    if (model_.Cells() > 0) tekenregen();
}

// Needed when the box size or the number of rows or columns changes. It ends in tekenstap, so a
// caller gets a complete picture from this one call.
void Tregenform::tekenregen() {
    FitPicture(fieldpicture_, *PaintBox1);
    // shown_ must have the size of fieldpicture_ before tekenstap draws on it; it is resized only
    // if the sizes differ.
    if (shown_.Width() != fieldpicture_.Width() || shown_.Height() != fieldpicture_.Height())
        shown_.SetSize(fieldpicture_.Width(), fieldpicture_.Height());
    // The stats:: prefix is required: inside the class the plain name finds the member function,
    // which hides the free function of the same name.
    field_ = stats::tekenregen(fieldpicture_, SpinEdit1->value(), SpinEdit2->value());
    tekenstap();
}

// Uses the layout that is already in field_, so a repetition costs no new layout of the field.
void Tregenform::tekenstap() {
    stats::tekenstap(fieldpicture_, field_, model_, Colouring(), shown_.Canvas());
    PaintBox1->update();
}

void Tregenform::OneRepetition() {
    model_.Repetition();
    const int done = model_.Done();
    // Keeps the heading, a row per repetition and one row to spare. With 5 rows, done = 3 needs 5
    // and nothing happens; done = 4 needs 6, so the table grows to 15 and lasts until done = 14.
    if (DrawGrid1->RowCount() < done + 2)
        DrawGrid1->SetRowCount(DrawGrid1->RowCount() + 10);
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
    // Row done + 1 is the spare row, which the growth above guarantees to exist. Moving there
    // scrolls the newest results into view, and as DrawCell marks no row beyond Done(), no result
    // looks selected during the run.
    DrawGrid1->SetRow(done + 1);
    DrawGrid1->MakeVisible(DrawGrid1->LeftCol(), done + 1);
    tekenstap();
    // Tested last, so the final repetition is in the table and the picture before the run stops.
    if (model_.TargetReached()) run_->control().stopsimuleren();
}

// Narrowing ends at three columns: from 4 the table goes to 3, and a further request returns
// without touching the model or the means row.
void Tregenform::ChangeTableWidth(bool wider) {
    if (wider)
        DrawGrid1->SetColCount(DrawGrid1->ColCount() + 1);
    else if (DrawGrid1->ColCount() > 3)
        DrawGrid1->SetColCount(DrawGrid1->ColCount() - 1);
    else
        return;
    // The model and the means grid follow the new count at once; the left column is copied after
    // both counts are set, so that the two grids show the same columns.
    model_.SetTableColumns(DrawGrid1->ColCount());
    DrawGrid2->SetColCount(DrawGrid1->ColCount());
    DrawGrid2->SetLeftCol(DrawGrid1->LeftCol());
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

// The data set is handed over as a function, so it is built from the model's results at the moment
// ShowExperimentChart asks for it.
void Tregenform::SpeedButton7Click(int tag) {
    ShowExperimentChart(*this, model_.Done(), tag, [this] { return model_.BuildDataSet(); },
                        texperimentchart{15, true});
}

void Tregenform::DrawCell(QPainter& p, int col, int row, const QRect& rect) {
    // The heading and the rows still without a repetition are never marked as selected, although
    // the grid's current row may be one of them.
    const bool selected = row > 0 && row == DrawGrid1->Row() && row <= model_.Done();
    // Heading cells and the first column pass 0 instead of their row number, which gives them the
    // same treatment as each other; the first column also stays unmarked in a selected row.
    PrepareResultCell(p, *DrawGrid1, rect, row == 0 || col == 0 ? 0 : row, selected && col > 0);
    if (row == 0) {
        p.drawText(rect.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, RegenQ(model_.HeaderText(col)));
        return;
    }
    // The right edge is moved in by 10 pixels, so right-aligned numbers keep clear of the grid
    // line.
    p.drawText(rect.adjusted(0, 2, -10, 0), Qt::AlignRight | Qt::AlignTop, RegenQ(model_.CellText(col, row)));
}

// The first cell passes 0, as the heading cells of the table do, and the others pass 1; this row
// has no selection.
void Tregenform::DrawMeanCell(QPainter& p, int col, const QRect& rect) {
    PrepareResultCell(p, *DrawGrid2, rect, col == 0 ? 0 : 1, false);
    p.drawText(rect, Qt::AlignCenter, RegenQ(model_.MeanText(col)));
}

void startenregen() { StartExperimentWindow<Tregenform>(); }

}  // namespace stats

// Ties the module code to the function that opens the window; the int& argument is not used.
STATS_REGISTER_MODULE(stats::RainModuleCode, [](int&) { stats::startenregen(); })
