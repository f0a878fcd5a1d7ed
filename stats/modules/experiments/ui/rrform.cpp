/*
 * Lets the user simulate a randomized response survey many times over and compare the estimates
 * with the theoretical values. The four settings are read into model_, which feeds the small table
 * of expected values, the chart, the grid of results and the statistics labels. The run bar drives
 * the simulation through callbacks set in the constructor: a check of the settings, the start,
 * then for each experiment a reset, a number of draws and a closing step. The chart is drawn into
 * the bitmap chart_, and an update of the paint box brings it to the screen. The settings stay
 * locked from the start of a run until it stops, because the draws work on the same model_ that
 * the edits write to.
 */
#include "stats/modules/experiments/ui/rrform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/analysis/twowaytable.h"
#include "stats/analysis/ui/tabletreehook.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/resultgrid.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/experimentframe.h"
#include "stats/modules/experiments/ui/experimentresults.h"

namespace stats {

namespace {

// The model works with std::string and the widgets with QString; RrQ and RrS are the two
// directions between them.
QString RrQ(const std::string& s) { return codec::ToQString(s); }
std::string RrS(const QString& s) { return codec::FromQString(s); }

const char* const RrGeneralHint =
    "Randomized response is a technique which tries to obtain answers to sensitive questions such as what "
    "proportion of people has ever been involved in shoplifting. For details see Help.\r\nYou select the "
    "proportion of people who answer the real question, and the proportion of \"Yes\" responses to the "
    "alternative question. You can then see how good the method is in estimating the proportion in which you "
    "are interested.";

// Makes one of the two probability edits, which spin in steps of 0.1 and begin at the number given
// as text. The object name matches the field that holds the edit.
common::tnumberedit* Probability(QWidget* parent, const char* name, const char* text) {
    auto* e = new common::tnumberedit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->Setkans(true);
    e->SetIncrement(0.1L);
    e->Settospin(true);
    e->SetNumberEditText(text);
    return e;
}

}  // namespace

// The order matters here: the widgets come first, then the run bar whose callbacks use them, then
// the signals. Because the signals are connected last, filling in the start values does not
// trigger a check of half-built settings; the one check at the end does that for the whole set.
Trrform::Trrform(QWidget* parent)
    : texperimentform(parent, {"rrform", "Randomized response", "SpeedButton4", "infobutton", "BitBtn1"}) {
    resize(1150, 760);
    SpeedButton4 = savebutton;
    infobutton = helpbutton;
    BitBtn1 = closebutton;

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left, 0);
    GroupBox1 = new QGroupBox(QStringLiteral("Settings"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* gs = new QGridLayout(GroupBox1);
    gs->addWidget(new QLabel(QStringLiteral("Number interviewed"), GroupBox1), 0, 0);
    SpinEdit1 = new QSpinBox(GroupBox1);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(2, 100000);
    SpinEdit1->setValue(100);
    gs->addWidget(SpinEdit1, 0, 1);
    gs->addWidget(new QLabel(QStringLiteral("Percentage alternative questions"), GroupBox1), 1, 0);
    auto* pct = new QHBoxLayout;
    Edit1 = new QLineEdit(QStringLiteral("30"), GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(80);
    pct->addWidget(Edit1);
    pct->addWidget(new QLabel(QStringLiteral("%"), GroupBox1));
    gs->addLayout(pct, 1, 1);
    gs->addWidget(new QLabel(QStringLiteral("Probability of real Yes"), GroupBox1), 2, 0);
    tnumberedit1 = Probability(GroupBox1, "tnumberedit1", "0.5");
    gs->addWidget(tnumberedit1, 2, 1);
    gs->addWidget(new QLabel(QStringLiteral("Probability alternative Yes"), GroupBox1), 3, 0);
    tnumberedit2 = Probability(GroupBox1, "tnumberedit2", "0.6");
    gs->addWidget(tnumberedit2, 3, 1);
    left->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral("Expected value"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* ge = new QVBoxLayout(GroupBox2);
    DrawGrid2 = new widgets::TDrawGrid(GroupBox2);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    DrawGrid2->SetColCount(4);
    DrawGrid2->SetRowCount(4);
    DrawGrid2->SetFixedRows(1);
    DrawGrid2->SetFixedCols(1);
    DrawGrid2->SetDefaultColWidth(60);
    DrawGrid2->SetColWidth(0, 115);
    DrawGrid2->SetDefaultRowHeight(22);
    // With default drawing off, DrawExpectedCell has to paint the background as well as the text
    // of a cell.
    DrawGrid2->DefaultDrawing = false;
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid has no scroll bars, so its fixed size must hold all cells: 115 + 3 * 60 = 295
    // pixels of columns and 4 * 22 = 88 of rows, plus grid lines and frame. A change of a column
    // width or row height above has to be carried through here.
    DrawGrid2->setFixedSize(115 + 3 * 60 + 4 * DrawGrid2->GridLineWidth() + 2 * DrawGrid2->frameWidth(),
                            4 * 22 + 4 * DrawGrid2->GridLineWidth() + 2 * DrawGrid2->frameWidth());
    DrawGrid2->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        DrawExpectedCell(p, col, row, rect);
    };
    CopyWholeResultGrid(*DrawGrid2, [this](int col, int row) { return RrQ(model_.ExpectedText(col, row)); });
    ge->addWidget(DrawGrid2);
    Button1 = new QPushButton(QStringLiteral("Table and tree"), GroupBox2);
    Button1->setObjectName(QStringLiteral("Button1"));
    ge->addWidget(Button1);
    left->addWidget(GroupBox2);

    GroupBox3 = new QGroupBox(QStringLiteral("Statistics of all experiments"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* gt = new QGridLayout(GroupBox3);
    // The order of the captions is the order of ValueLabels, and maaklabels fills the labels by
    // the same index: 0 maximum, 1 minimum, 2 mean, 3 SD.
    const char* captions[4] = {"Maximum", "Minimum", "Mean", "SD"};
    for (int i = 0; i < 4; ++i) {
        gt->addWidget(new QLabel(QString::fromLatin1(captions[i]), GroupBox3), i, 0);
        ValueLabels[size_t(i)] = new QLabel(QStringLiteral("....."), GroupBox3);
        ValueLabels[size_t(i)]->setObjectName(QStringLiteral("ValueLabel%1").arg(i));
        gt->addWidget(ValueLabels[size_t(i)], i, 1);
    }
    left->addWidget(GroupBox3);
    left->addStretch();

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    PaintBox1 = new tbitmapbox(this, "PaintBox1", chart_);
    PaintBox1->setMinimumSize(500, 300);
    // A new size changes the scale of the chart, so the layout is made again and not just the
    // picture. The path ends in Experiment(), which needs run_ to exist.
    PaintBox1->OnResize = [this] { prepareform(); };
    right->addWidget(PaintBox1, 1);
    // Nine columns; the last two are wider and DrawCell prints them in bold.
    DrawGrid1 = NewResultGrid(this, "DrawGrid1", {70, 70, 70, 70, 70, 70, 70, 85, 85});
    // The header has two lines of text, which DrawCell puts at 2 and 18 pixels from the top, each
    // 16 high, so they end at 34 within these 35.
    DrawGrid1->SetRowHeight(0, 35);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        DrawCell(p, col, row, rect);
    };
    CopyWholeResultGrid(*DrawGrid1, [this](int col, int row) { return CellText(col, row); });
    DrawGrid1->setMinimumHeight(220);
    right->addWidget(DrawGrid1, 1);

    // The actions are collected first and then moved into the run bar, which calls them back
    // during a run.
    common::trunactions run;
    // Start refuses quietly on settings that cannot be used, also a percentage that is no number.
    run.canstart = [this] { return goedeparameters(); };
    run.onstart = [this] { StartExperiments(); };
    run.onstop = [this] { SetIdleControls(); };
    // Setting d to 0 marks the start of an experiment; AskOne looks at it to know that the next
    // draw is the first. The chart is drawn afresh with the number of the new experiment.
    run.beginexperiment = [this] {
        model_.d = 0;
        tekenworpen();
    };
    run.draw = [this] { AskOne(); };
    // In a batch AskOne leaves out most drawing of the bars, so their final state is drawn here
    // once. Outside a batch the last draw has already shown them. The labels change per experiment
    // and not per draw.
    run.finishexperiment = [this] {
        if (run_->control().batching()) {
            DrawRRBars(model_, chartview_, chart_.Canvas());
            PaintBox1->update();
        }
        maaklabels();
    };
    run_ = std::make_unique<common::SimulationRunBar>(
        this, common::RandomizedResponseRunProfile(), std::move(run),
        RunButtons());

    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { goedeparameters(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { goedeparameters(); });
    connect(tnumberedit1, &common::tnumberedit::OnChange, this, [this] { goedeparameters(); });
    connect(tnumberedit2, &common::tnumberedit::OnChange, this, [this] { goedeparameters(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] {
        ShowHelpTopic(RandomizedResponseHelpContext);
        PaintBox1->setFocus();
    });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { close(); });
    // There is nothing to save yet; SetIdleControls enables the button once a run has stopped with
    // results.
    SpeedButton4->setEnabled(false);
    goedeparameters();
}

Trrform::~Trrform() {
    // The clock goes with the window; no tick reaches it any more.
    if (run_) run_->Timer1().stop();
}

// The edits are read again when the window is shown, so that model_.valid and the expected values
// agree with what the edits hold.
void Trrform::FormShow() {
    TshoweditForm::FormShow();
    goedeparameters();
}

// The counter of the run bar starts at zero and the chart wants a number from one: with 0 counted
// this gives 1.
int Trrform::Experiment() const { return run_->control().experimentcounter + 1; }

// Fits the bitmap, the layout and the picture to the paint box, in that order, since drawing uses
// the positions that LayoutRRChart puts in chartview_. Called on a resize and at the start of a
// run.
void Trrform::prepareform() {
    prepareeditorbuttons(editorbutton);
    // A very small box still gets a workable bitmap: a box of 120 by 90 is drawn as 200 by 150.
    const int w = std::max(PaintBox1->width(), 200), h = std::max(PaintBox1->height(), 150);
    if (chart_.Width() != w || chart_.Height() != h) chart_.SetSize(w, h);
    LayoutRRChart(model_, chartview_, chart_.Canvas(), w, h);
    tekenworpen();
    DrawGrid1->Invalidate();
}

// Reads the edits into model_.settings and keeps the verdict in model_.valid. It serves both as
// the handler of each change in the settings and as the condition for starting a run. The
// percentage goes along as text, so ReadRRSettings also judges whether it is a number. The
// expected table is repainted either way, valid or not.
bool Trrform::goedeparameters() {
    model_.valid = ReadRRSettings(SpinEdit1->value(), tnumberedit1->value(), RrS(Edit1->text()), tnumberedit2->value(),
                                  model_.settings);
    DrawGrid2->Invalidate();
    return model_.valid;
}

void Trrform::SetSettingsEnabled(bool on) {
    // The casts give the list one element type; without them the loop cannot deduce it from three
    // different widget classes.
    for (QWidget* w : {static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(tnumberedit1), static_cast<QWidget*>(tnumberedit2)})
        w->setEnabled(on);
}

// Locks the settings before the model starts, so they cannot change between draws. One draw is one
// person asked, hence N draws an experiment: with 100 interviewed, an experiment is complete after
// 100 calls of AskOne. The layout comes after model_.Start(), so that it is based on the model as
// the run begins with it.
void Trrform::StartExperiments() {
    SetSettingsEnabled(false);
    SpeedButton4->setEnabled(false);
    model_.Start();
    run_->control().drawsperexperiment = model_.settings.N;
    prepareform();
    maaklabels();
}

// Saving is possible only if there is at least one record, so a run that stops without any leaves
// the button disabled.
void Trrform::SetIdleControls() {
    SetSettingsEnabled(true);
    SpeedButton4->setEnabled(model_.RecordCount() > 0);
}

void Trrform::DoPendingSteps() { run_->control().DoPendingSteps(); }

// One draw of the run: the model asks one person, then the grid and, where needed, the bars
// follow.
void Trrform::AskOne() {
    // Taken before the model's own AskOne, because that call works on the same d.
    const bool first = model_.d == 0;
    model_.AskOne();
    if (first) {
        // Only the first draw of an experiment moves the selection to the newest row and scrolls
        // it into view. Later draws leave the grid where it is, so the user can look at an older
        // row meanwhile.
        DrawGrid1->SetRow(NewestGridRow(model_.RecordCount()));
        DrawGrid1->MakeVisible(0, NewestGridRow(model_.RecordCount()));
    }
    DrawGrid1->Invalidate();
    // The draws of a fast experiment come at once, and the bars are drawn when they are done:
    // each draw's bars cover the last ones (but near the axis), and nobody sees them in between.
    if (run_->control().batching() && !RRBarsNearTheAxis(model_, chartview_)) return;
    DrawRRBars(model_, chartview_, chart_.Canvas());
    PaintBox1->update();
}

void Trrform::maaklabels() {
    ValueLabels[0]->setText(RrQ(model_.MaximumText()));
    ValueLabels[1]->setText(RrQ(model_.MinimumText()));
    ValueLabels[2]->setText(RrQ(model_.MeanText()));
    ValueLabels[3]->setText(RrQ(model_.SDText()));
}

// Draws the entire chart, unlike AskOne, which adds just the bars to what is already there. It
// relies on a layout made earlier by prepareform.
void Trrform::tekenworpen() {
    DrawRRChart(model_, chartview_, chart_.Canvas(), Experiment());
    PaintBox1->update();
}

// The text of a cell as it is copied. A header joins its two lines with a line break, and
// trimmed() removes that break again when one of the lines is empty.
QString Trrform::CellText(int col, int row) const {
    if (row == 0) return RrQ(trrsimulation::HeaderLine(col, 0) + "\n" + trrsimulation::HeaderLine(col, 1)).trimmed();
    return RrQ(model_.CellText(col, row));
}

void Trrform::DrawCell(QPainter& p, int col, int row, const QRect& rect) {
    // The header is never shown as selected, and neither is the current row of a grid that has no
    // records yet.
    const bool selected = row > 0 && row == DrawGrid1->Row() && model_.RecordCount() > 0;
    PrepareResultCell(p, *DrawGrid1, rect, row, selected);
    if (row == 0) {
        p.drawText(QRect(rect.left(), rect.top() + 2, rect.width(), 16), Qt::AlignCenter,
                   RrQ(trrsimulation::HeaderLine(col, 0)));
        p.drawText(QRect(rect.left(), rect.top() + 18, rect.width(), 16), Qt::AlignCenter,
                   RrQ(trrsimulation::HeaderLine(col, 1)));
        return;
    }
    if (col >= 7) {
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
    }
    p.drawText(rect, Qt::AlignCenter, CellText(col, row));
}

void Trrform::DrawExpectedCell(QPainter& p, int col, int row, const QRect& rect) {
    p.fillRect(rect, row == 0 || col == 0 ? palette().button() : QBrush(Qt::white));
    p.setPen(palette().text().color());
    const QString t = RrQ(model_.ExpectedText(col, row));
    // Headings keep 3 pixels from the sides, the top row centred and the left column aligned left;
    // the numbers are aligned right, 5 pixels from the edge, so they line up below each other.
    if (row == 0 || col == 0)
        p.drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | (row == 0 ? Qt::AlignHCenter : Qt::AlignLeft), t);
    else
        p.drawText(rect.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, t);
}

// The data set is passed as a function, so building it is left to SaveExperimentResults, which
// also gets the number of records and the question to put to the user.
bool Trrform::SpeedButton6Click() {
    return SaveExperimentResults(*this, model_.RecordCount(), {"RR", false, "Simulation finished. Save the results?"},
                                 [this] { return model_.BuildResultDataSet(); });
}

// Hands the expected counts to the table and tree window as a two by two table. When no such
// window is available, nothing happens.
void Trrform::Button1Click() {
    const ttabletreewindow window = TableTreeWindow();
    if (!window) return;
    // The values read at the last check of the settings.
    const trrsettings& s = model_.settings;
    auto table = std::make_unique<tvulmat>(2, 2);
    table->rownames[1] = "Real question";
    table->rownames[2] = "Altern. question";
    table->colnames[1] = "Yes";
    table->colnames[2] = "No";
    table->rowvar = "type of question";
    table->colvar = "Yes or no";
    // Splits the N people over the two questions, with a the share that gets the alternative one.
    // For N = 100, a = 0.3, p = 0.5 and q = 0.6, real is 70 and alt 30; the rows become 35 and 35,
    // and 18 and 12. Cells are addressed by row and column, counted from 1.
    const extended real = (1 - s.a) * s.N, alt = s.N * s.a;
    table->Cell(1, 1) = real * s.p;
    table->Cell(2, 1) = alt * s.q;
    table->Cell(1, 2) = real * (1 - s.p);
    table->Cell(2, 2) = alt * (1 - s.q);
    // The totals are computed from the cells, so this has to follow the four assignments.
    table->ComputeTotals();
    {
        // The table is handed over to lent, which must live as long as the window uses it; table
        // itself is empty from here on. The block ends that loan before the focus goes back to the
        // title.
        tlenttable lent(std::move(table));
        verdwijneditor();
        window(this);
        showeditor();
    }
    titel->setFocus();
}

void Trrform::inforbuttonClick() {
    // The general hint is placed by the size of the window, at 920, 380 for a window of 1150 by
    // 760; the other two point at the widgets they explain.
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(RrGeneralHint),
                  QPoint(width() * 4 / 5, height() / 2));
    hints->ShowPointingAt(QStringLiteral("shinttabel"), QStringLiteral("Theoretical values."), DrawGrid2);
    hints->ShowPointingAt(QStringLiteral("shintresultaat"), QStringLiteral("Results of all of the experiments so far."),
                          GroupBox3);
}

void startenrr() { StartExperimentWindow<Trrform>(); }

}  // namespace stats

// Ties the module code to the function that opens the window. The int& that the registry passes is
// not used.
STATS_REGISTER_MODULE(stats::RandomizedResponseModuleCode, [](int&) { stats::startenrr(); })
