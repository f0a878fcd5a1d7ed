/*
 * Builds the simulation page, draws the repeated regression lines, and opens the windows that
 * analyse them. Two images share the work: simpicture_ keeps the background and the grey earlier
 * lines, and simshown_ is a fresh copy with the current positions and newest line on top. A run
 * goes through StartRun, then volgendestap for each new line, then StopRun; the lines collect in
 * sim_.lijnen, which the table model reads directly. ShowLinesAnalysis turns those lines into a
 * temporary current data set for as long as its window is open.
 */
#include "stats/modules/regression/ui/regresptform.h"
#include "common/widgets/cellcopy.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/picturebox.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/math/variableops.h"
#include "stats/modules/regression/ui/regresptkit.h"
#include "stats/output/pictureoutput.h"

namespace stats {

using namespace regressionui;

const char* const SimulationInfo =
    "The values of observation points are simulated for a given regression line . The x-value is given (but can be "
    "changed); y-values are normally distributed (with changable standarddeviation). \r\nNext the regression line "
    "through the simulated points is calculated.\r\nThe x-values (at the bottom of the screen) can be changed. The "
    "closer the x-values are the greater the differences between the lines.";

// The simulated lines' table: row 0 of the grid is its header.
class tlinestablemodel : public QAbstractTableModel {
public:
    // Keeps a reference, not a copy, so the simulation has to exist for as long as the table asks
    // for data.
    explicit tlinestablemodel(const tregressionsimulation& sim) : sim_(sim) {}
    // rows_ counts the header as row 0 of the grid, which the view shows as a separate header.
    // With rows_ at 200 there are 199 rows in the view, and view row 0 asks LinesCellText for grid
    // row 1.
    int rowCount(const QModelIndex& = {}) const override { return rows_ - 1; }
    int columnCount(const QModelIndex& = {}) const override { return 8; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole) return Q(LinesCellText(sim_.lijnen, index.column(), index.row() + 1));
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignHCenter | Qt::AlignTop);
        // An empty value leaves every other role, such as font or colour, to the view's defaults.
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
        return Q(LinesCellText(sim_.lijnen, section, 0));
    }
    int Rows() const { return rows_; }
    // The row count may change only between the begin and end calls, so that the view drops its
    // old indexes. A reset also clears the selection, which is why LinesTableChanged selects the
    // last line again afterwards.
    void Refresh() {
        beginResetModel();
        rows_ = LinesGridRows(int(sim_.lijnen.size()));
        endResetModel();
    }

private:
    const tregressionsimulation& sim_;
    int rows_ = 200;
};

// Lays out the controls and the table at the left and the picture at the right. The connections
// follow once the widgets exist, so the start values 0.6, 0.6 and 0.2 do not set off
// SimulationSpinChanged.
void TregresptForm::BuildSimulationPage() {
    const tpageside page = PageSide(TabSheet2, 360);
    QHBoxLayout* h = page.page;
    QVBoxLayout* side = page.side;
    QWidget* panel = page.panel;
    Startbutton = Tool(panel, "Startbutton", "Begin", "Begin");
    onderbrbutton = Tool(panel, "onderbrbutton", "Interrupt", "Interrupt");
    doorgaanbutton = Tool(panel, "doorgaanbutton", "Continue", "Continue");
    SpeedButton0 = Tool(panel, "SpeedButton0", "Step", "Step");
    SpeedButton1 = Tool(panel, "SpeedButton1", "Normal", "Normal");
    SpeedButton2 = Tool(panel, "SpeedButton2", "Fast", "Fast");
    Stopbutton = Tool(panel, "Stopbutton", "Stop", "Stop");
    side->addLayout(ButtonRow({Startbutton, onderbrbutton, doorgaanbutton, SpeedButton0, SpeedButton1, SpeedButton2,
                               Stopbutton}));
    wisbutton = Tool(panel, "wisbutton", "Clear", "Clear");
    BitBtn1 = Tool(panel, "BitBtn1", "Output", "Output");
    BitBtn2 = Tool(panel, "BitBtn2", "Info", "Info");
    editorbutton3 = makeeditorbutton(panel, QStringLiteral("editorbutton3"));
    BitBtn3 = Tool(panel, "BitBtn3", "Help", "Help");
    BitBtn5 = Tool(panel, "BitBtn5", "Close", "Close");
    side->addLayout(ButtonRow({wisbutton, BitBtn1, BitBtn2, editorbutton3, BitBtn3, BitBtn5}));

    const tmodelgroup model = ModelGroup(panel, "GroupBox1", {"PaintBox7", "PaintBox8", "PaintBox9", "PaintBox10"},
                                         {"RVSpinEdit5", "RVSpinEdit6", "RVSpinEdit7"}, 0.6, 0.6, 0.2);
    GroupBox1 = model.box;
    PaintBox7 = model.formula;
    PaintBox8 = model.beta0label;
    PaintBox9 = model.beta1label;
    PaintBox10 = model.sigmalabel;
    RVSpinEdit5 = model.beta0;
    RVSpinEdit6 = model.beta1;
    RVSpinEdit7 = model.sigma;
    side->addWidget(GroupBox1);

    GroupBox2 = Named(new QGroupBox(QStringLiteral("Estimated best regression line"), panel), "GroupBox2");
    auto* ge = new QGridLayout(GroupBox2);
    Label17 = Text(GroupBox2, "Label17", "y = b0+b1x");
    Label19 = Text(GroupBox2, "Label19", "Correlation coefficient");
    Label43 = Text(GroupBox2, "Label43", "R\u00B2");
    Label42 = Text(GroupBox2, "Label42");
    Label42->setAlignment(Qt::AlignRight);
    // Stays hidden until StartRun shows it, as there is no correlation to square before a run.
    Label42->hide();
    ge->addWidget(Label17, 0, 0, 1, 2);
    ge->addWidget(Label19, 1, 0, 1, 2);
    ge->addWidget(Label43, 2, 0);
    ge->addWidget(Label42, 2, 1);
    side->addWidget(GroupBox2);

    DrawGrid1 = Named(new QTableView(panel), "DrawGrid1");
    common::CopySelectedCells(*DrawGrid1);
    linesmodel_ = new tlinestablemodel(sim_);
    // A view does not take ownership of its model, so the model is made a child of the table and
    // is deleted with it.
    linesmodel_->setParent(DrawGrid1);
    DrawGrid1->setModel(linesmodel_);
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->verticalHeader()->setDefaultSectionSize(20);
    DrawGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int widths[8] = {39, 82, 83, 78, 88, 64, 64, 64};
    for (int i = 0; i < 8; ++i) DrawGrid1->setColumnWidth(i, widths[i]);
    side->addWidget(DrawGrid1, 1);

    LMDGroupBox1 = Named(new QGroupBox(QStringLiteral("Presentation"), panel), "LMDGroupBox1");
    auto* gp = new QGridLayout(LMDGroupBox1);
    SpeedButton7 = Tool(LMDGroupBox1, "SpeedButton7", "Bar chart", "Bar chart");
    SpeedButton8 = Tool(LMDGroupBox1, "SpeedButton8", "Frequency table", "Frequency table");
    BitBtn15 = Tool(LMDGroupBox1, "BitBtn15", "Statistics", "Centrummaten");
    BitBtn16 = Push(LMDGroupBox1, "BitBtn16", "Analyze results");
    for (QToolButton* b : {SpeedButton7, SpeedButton8, BitBtn15}) b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    gp->addWidget(SpeedButton7, 0, 0);
    gp->addWidget(SpeedButton8, 0, 1);
    gp->addWidget(BitBtn15, 1, 0);
    gp->addWidget(BitBtn16, 1, 1);
    side->addWidget(LMDGroupBox1);
    PaintBox2 = new common::tpicturebox(TabSheet2, "PaintBox2");
    // Without tracking, move events come only while a button is held, and the cursor could not
    // change when the mouse merely passes over a point.
    PaintBox2->setMouseTracking(true);
    h->addWidget(PaintBox2, 1);

    PaintBox2->OnResize = [this] {
        // Nothing is redrawn while the form is being prepared or when the picture already has the
        // right size. Otherwise the bitmap is fitted first, then the background drawn, then the
        // copy with the positions shown.
        if (preparing_ || !PictureResized(simpicture_, PaintBox2)) return;
        FitSimulationPicture();
        tekensimulatie();
        ShowSimulation();
    };
    // The first argument tells the shared handler which event it gets: 0 for a press, 1 for a
    // move, 2 for a release.
    PaintBox2->OnMousePress = [this](QMouseEvent* e) { SimulationMouse(0, e); };
    PaintBox2->OnMouseMove = [this](QMouseEvent* e) { SimulationMouse(1, e); };
    PaintBox2->OnMouseRelease = [this](QMouseEvent* e) { SimulationMouse(2, e); };
    for (QDoubleSpinBox* s : {RVSpinEdit5, RVSpinEdit6, RVSpinEdit7})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { SimulationSpinChanged(); });
    connect(wisbutton, &QToolButton::clicked, this, [this] { wisbuttonClick(); });
    // The tag chooses the window in ShowLinesAnalysis: 0 bar chart, 1 frequency table, 2
    // statistics, 3 the data table.
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(0); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton7Click(1); });
    connect(BitBtn15, &QToolButton::clicked, this, [this] { SpeedButton7Click(2); });
    connect(BitBtn16, &QPushButton::clicked, this, [this] { SpeedButton7Click(3); });
    // The output gets simpicture_, without the positions and the newest line, which are painted
    // only on the simshown_ copy.
    connect(BitBtn1, &QToolButton::clicked, this, [this] { ShowBitmapOutput(simpicture_, this); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { Info(SimulationInfo, QPoint(200, 600)); });
}

// ---------------------------------------------------------------- simulation page

void TregresptForm::tekensimulatie() {
    // A picture without width has nothing to draw on, so the call is skipped until the picture has
    // been fitted.
    if (simpicture_.Width() < 1) return;
    DrawSimulationBackground(simpicture_.Canvas(), sim_);
}

void TregresptForm::ShowSimulation() {
    // Works on a deep copy so that the positions leave no trace in simpicture_. Each call starts
    // again from the stored background.
    simshown_ = simpicture_.Image().copy();
    if (simshown_.isNull()) return;
    {
        // The inner scope ends the canvas before the image is handed to the box.
        canvas::tcanvas c(simshown_);
        DrawPositions(c, sim_, RVSpinEdit5->value(), RVSpinEdit6->value(), RVSpinEdit7->value(), false, -1);
    }
    PaintBox2->SetPicture(simshown_);
}

// Like ShowSimulation, but with the other drawing mode of DrawPositions and an index into xwaarden
// to highlight; -1 highlights none.
void TregresptForm::teken2(int highlight) {
    simshown_ = simpicture_.Image().copy();
    if (simshown_.isNull()) return;
    {
        canvas::tcanvas c(simshown_);
        DrawPositions(c, sim_, RVSpinEdit5->value(), RVSpinEdit6->value(), RVSpinEdit7->value(), true, highlight);
    }
    PaintBox2->SetPicture(simshown_);
}

// Adds one line to the run and shows it. teken2 has to come first, because it replaces simshown_
// and would wipe out the step drawn on it.
void TregresptForm::volgendestap() {
    const tlijn& line = sim_.Step();
    teken2(-1);
    {
        canvas::tcanvas c(simshown_);
        DrawSimulationStep(c, sim_, line);
    }
    PaintBox2->SetPicture(simshown_);
    Label17->setText(Q(rtl::Format("y = %.4f + %.4f x", {extended(line.b0), extended(line.b1)})));
    Label19->setText(Q(rtl::Format("Correlation coefficient = %.4f", {extended(line.r)})));
    // The square of the correlation is the share of variance explained: r = 0.9 shows as 0.8100.
    Label42->setText(Q(rtl::Format("%.4f", {line.r * line.r})));
    // Goes onto the background only after simshown_ was copied from it, so the line stands out in
    // this step and appears grey from the next copy on.
    DrawGreyLine(simpicture_.Canvas(), sim_, line);
    LinesTableChanged();
}

void TregresptForm::LinesTableChanged() {
    linesmodel_->Refresh();
    const int lines = int(sim_.lijnen.size());
    ShowNumberWhole(DrawGrid1, 0, lines);
    // Rows() includes the header, so the last line is selected only if the grid has a row for it.
    // With 200 grid rows, 199 lines still fit and the last one is view row 198. With no lines
    // nothing is selected.
    if (lines > 0 && lines < linesmodel_->Rows()) {
        DrawGrid1->selectRow(lines - 1);
        DrawGrid1->scrollTo(linesmodel_->index(lines - 1, 0));
    }
}

int TregresptForm::LinesTableRows() const { return linesmodel_->Rows(); }

// Empties the former run and locks the three parameters, so that all lines of one run come from
// the same model. StopRun unlocks them again.
void TregresptForm::StartRun() {
    sim_.Clear();
    tekensimulatie();
    Label42->show();
    for (QDoubleSpinBox* s : {RVSpinEdit5, RVSpinEdit6, RVSpinEdit7}) s->setEnabled(false);
    LinesTableChanged();
}

void TregresptForm::StopRun() {
    for (QDoubleSpinBox* s : {RVSpinEdit5, RVSpinEdit6, RVSpinEdit7}) s->setEnabled(true);
}

// Clears the lines before redrawing, since both the background and the table are made from sim_.
// The spin boxes keep their values.
void TregresptForm::wisbuttonClick() {
    sim_.Clear();
    tekensimulatie();
    ShowSimulation();
    Label17->setText(QStringLiteral("y = a x + b"));
    Label42->clear();
    LinesTableChanged();
}

void TregresptForm::SimulationSpinChanged() {
    // The model is updated before the two drawing calls, because the background is drawn from
    // sim_. ShowSimulation additionally passes the values straight from the spin boxes.
    sim_.beta0 = RVSpinEdit5->value();
    sim_.beta1 = RVSpinEdit6->value();
    // A sigma of 0 is not taken over: the model keeps the last positive one.
    if (RVSpinEdit7->value() > 0) sim_.sigma = RVSpinEdit7->value();
    tekensimulatie();
    ShowSimulation();
}

void TregresptForm::SimulationMouse(int kind, QMouseEvent* e) {
    // The x-values stay fixed during a run, so the mouse is ignored then, including for the
    // cursor.
    if (run_->control().running()) return;
    const int X = e->pos().x();
    if (kind == 0) {
        PaintBox2->unsetCursor();
        const int hit = sim_.zoekpunt2(X);
        // A right click, or a click with Ctrl held, edits the set of x-values: on a point it
        // removes that point, elsewhere it adds one at the clicked column.
        const bool edit = e->button() == Qt::RightButton || (e->modifiers() & Qt::ControlModifier);
        if (edit) {
            if (hit >= 0)
                sim_.xwaarden.erase(sim_.xwaarden.begin() + hit);
            else
                sim_.xwaarden.push_back(sim_.XOfPixel(X));
            teken2(-1);
            // Removing a point shifts the indexes behind it, so a remembered drag index would no
            // longer be reliable.
            simdragged_ = -1;
        } else if (hit >= 0) {
            simdragged_ = hit;
            simdragcolumn_ = X;
            teken2(hit);
        }
    } else if (kind == 1) {
        // No drag is going on, so a move only shows by the cursor whether a point lies under the
        // mouse.
        if (simdragged_ < 0) {
            if (sim_.zoekpunt2(X) >= 0)
                PaintBox2->setCursor(Qt::SplitHCursor);
            else
                PaintBox2->unsetCursor();
            return;
        }
        // A move that stays in the same pixel column changes nothing and is skipped. The second
        // test keeps the index inside the list in case it has become shorter since the press.
        if (X == simdragcolumn_ || simdragged_ >= int(sim_.xwaarden.size())) return;
        simdragcolumn_ = X;
        sim_.xwaarden[size_t(simdragged_)] = sim_.XOfPixel(X);
        teken2(simdragged_);
    } else {
        simdragged_ = -1;
    }
}

// The lines of the run as the program's data set while one of its windows shows them.
void TregresptForm::SpeedButton7Click(int tag) {
    // False means that there were too few lines and no window was opened, so the picture sizes
    // need no check.
    if (!ShowLinesAnalysis(*this, sim_.lijnen, BuildLinesDataSet, LinesDataSetClasses, tag)) return;
    // The window opened over this one may have come back at another size.
    if (PicturesResized()) preparerenform();
}

bool ShowLinesAnalysis(common::TshoweditForm& owner, const tlijnen& lines,
                       std::unique_ptr<tsetup> (*build)(const tlijnen&), int classes, int tag) {
    const int count = int(lines.size());
    // Too few lines end the call before the editor is hidden or the data set changed. The 10 in
    // the message is plain text and does not follow LeastLinesForDataSet.
    if (count < LeastLinesForDataSet) {
        common::ShowMessageBox("Too few observations, at least 10", "", common::mtWarning, common::mbOK);
        return false;
    }
    std::unique_ptr<tsetup> set = build(lines);
    const std::string experiments = rtl::Format("%d experiments", {count});
    // Paired with showeditor at the end; the early return above makes neither call.
    owner.verdwijneditor();
    {
        // The former data set comes back however the window below leaves.
        tcurrentdataset current(set);
        // first refers into the temporary data set, so it may be used only inside this scope.
        tvariabele& first = (*CurrentDataSet->variables)[0];
        UpdateVariableSummary(*CurrentDataSet, first);
        first.grouping->variable = &first;
        // The summary is updated and the class count set before RebuildGrouping, which works from
        // this grouping.
        first.grouping->fixed.count = classes;
        RebuildGrouping(*first.grouping);
        auto grouping = [&first] {
            // Gives the window a grouping of its own, so that changes made there do not touch the
            // variable's. The copy is tied to first explicitly.
            std::unique_ptr<tindeling> g = tindeling::CreateCopy(*first.grouping);
            g->variable = &first;
            return g;
        };
        if (tag == 0) {
            auto* w = new Tshowhistform;
            w->IsBarChart() = true;  // the window's own switch: nothing program-wide stays on
            w->HelpContext = 1550;
            w->GroupMode() = 0;
            w->Histogram1->menuAction()->setVisible(false);
            w->Grouping() = grouping();
            w->maakuitvoer();
            w->prepareform(canvas::clWhite);
            w->Button5->hide();
            w->AutoCaption = false;
            // With 25 lines the title reads "Bar chart 25 experiments".
            w->setWindowTitle(Q("Bar chart " + experiments));
            w->ShowModal();
        } else if (tag == 1) {
            auto* w = new Tshowfrekform;
            w->frequencyGrouping() = grouping();
            w->tableTitle().clear();
            w->Histogram1->menuAction()->setVisible(false);
            w->maakuitvoer();
            w->setWindowTitle(Q("Frequency-table " + experiments));
            w->prepareform();
            w->Button4->hide();
            w->ShowModal();
        } else if (tag == 2) {
            auto* w = new Tbesstaform;
            // Takes the first two variables, so the build function has to deliver at least two.
            w->chosenVariables = {&(*CurrentDataSet->variables)[0], &(*CurrentDataSet->variables)[1]};
            w->maakuitvoer();
            w->Button1->setText(QStringLiteral("Variable"));
            w->prepareform();
            w->ShowModal();
        } else {
            // Every other tag ends here; the page sends 3. The summaries are invalidated before
            // the table opens on the data.
            InvalidateVariableSummaries(*CurrentDataSet);
            ShowDataTable("");
        }
    }
    owner.showeditor();
    return true;
}

}  // namespace stats
