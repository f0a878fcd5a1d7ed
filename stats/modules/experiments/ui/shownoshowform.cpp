/*
 * Runs the overbooking simulation behind a window of settings, totals, a loss graph and a result
 * grid. The spin boxes feed SettingsChanged, which copies them into model_.settings and refreshes
 * graph, grid and labels. The run bar drives the simulation through three callbacks: one locks the
 * boxes and starts the model, one takes a step and shows its row, and one unlocks the boxes.
 * Totals and cell texts come from model_ at the time of a refresh, and the graph is drawn into
 * picture_, the bitmap handed to PaintBox1.
 */
#include "stats/modules/experiments/ui/shownoshowform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/resultgrid.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/experimentframe.h"

namespace stats {

namespace {

QString ShownoshowQ(const std::string& s) { return codec::ToQString(s); }

// The range goes in before the value: a new QSpinBox runs from 0 to 99 and would cut a larger
// start value, say 150, down to 99.
QSpinBox* ShownoshowSpin(QWidget* parent, const char* name, int min, int max, int value) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

}  // namespace

Tshownoshowform::Tshownoshowform(QWidget* parent)
    : texperimentform(parent, {"shownoshowform", "Reserve a seat on the plane", nullptr, "InfoButton", "okbtn"}) {
    resize(1100, 720);
    InfoButton = helpbutton;
    okbtn = closebutton;

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left, 0);
    GroupBox1 = new QGroupBox(QStringLiteral("Settings"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* gs = new QGridLayout(GroupBox1);
    const tnoshowsettings d;
    LMDSpinEdit1 = ShownoshowSpin(GroupBox1, "LMDSpinEdit1", 0, 10000, d.x);
    LMDSpinEdit2 = ShownoshowSpin(GroupBox1, "LMDSpinEdit2", 0, MaxNoShowPercentage, d.d);
    LMDSpinEdit3 = ShownoshowSpin(GroupBox1, "LMDSpinEdit3", 0, 10000, d.a);
    LMDSpinEdit4 = ShownoshowSpin(GroupBox1, "LMDSpinEdit4", 0, 10000, d.b);
    LMDSpinEdit5 = ShownoshowSpin(GroupBox1, "LMDSpinEdit5", 1, 1000, d.S);
    // The rows on screen follow this list and not the numbers in the names: LMDSpinEdit5 comes
    // first. SettingsChanged reads the boxes by name, so rows can be reordered here without
    // touching it.
    const std::pair<const char*, QSpinBox*> settings[] = {{"Number of chairs", LMDSpinEdit5},
                                                          {"Number of oversold", LMDSpinEdit1},
                                                          {"Perc. of no-shows", LMDSpinEdit2},
                                                          {"Compensation costs per passenger", LMDSpinEdit3},
                                                          {"Revenue per passenger", LMDSpinEdit4}};
    int row = 0;
    for (auto [caption, spin] : settings) {
        gs->addWidget(new QLabel(QString::fromLatin1(caption), GroupBox1), row, 0);
        gs->addWidget(spin, row++, 1);
    }
    left->addWidget(GroupBox1);
    GroupBox2 = new QGroupBox(QStringLiteral("Total"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* gt = new QGridLayout(GroupBox2);
    LabelResult = new QLabel(GroupBox2);
    LabelResult->setObjectName(QStringLiteral("LabelResult"));
    QFont bold = LabelResult->font();
    bold.setBold(true);
    LabelResult->setFont(bold);
    gt->addWidget(LabelResult, 0, 0, 1, 2);
    // The captions pair by index with the values in schrijflabels, so a change of order has to be
    // made in both. Grid row 0 belongs to LabelResult, hence the i + 1 below.
    const char* captions[5] = {"Number of free chairs", "Number of oversold", "Average loss per flight",
                               "Percentage not occupied", "Percentage oversold"};
    for (int i = 0; i < 5; ++i) {
        gt->addWidget(new QLabel(QString::fromLatin1(captions[i]), GroupBox2), i + 1, 0);
        ValueLabels[size_t(i)] = new QLabel(GroupBox2);
        ValueLabels[size_t(i)]->setObjectName(QStringLiteral("ValueLabel%1").arg(i));
        ValueLabels[size_t(i)]->setMinimumWidth(80);
        ValueLabels[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gt->addWidget(ValueLabels[size_t(i)], i + 1, 1);
    }
    left->addWidget(GroupBox2);
    left->addStretch();

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    PaintBox1 = new tbitmapbox(this, "PaintBox1", picture_);
    PaintBox1->setMinimumSize(500, 300);
    PaintBox1->OnResize = [this] { tekengrafiek(); };
    right->addWidget(PaintBox1, 1);
    DrawGrid1 = NewResultGrid(this, "DrawGrid1", {60, 120, 120, 120, 120});
    // Room for the two header lines of 20 pixels that DrawCell puts under each other.
    DrawGrid1->SetRowHeight(0, 40);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int r, const QRect& rect, unsigned) {
        DrawCell(p, col, r, rect);
    };
    CopyWholeResultGrid(*DrawGrid1, [this](int col, int row) { return CellText(col, row); });
    DrawGrid1->setMinimumHeight(220);
    right->addWidget(DrawGrid1, 1);

    common::trunactions run;
    // The settings are copied into the model before Start, so the run begins with what the locked
    // boxes show; the labels and the grid are refreshed after it.
    run.onstart = [this] {
        SetSettingsEnabled(false);
        SettingsChanged();
        model_.Start();
        schrijflabels();
        DrawGrid1->Invalidate();
    };
    run.onstop = [this] { SetSettingsEnabled(true); };
    // The model moves first, since the newest row follows from model_.flights. Making that row
    // current also moves the highlight, which DrawCell gives to the current row.
    run.step = [this](bool) {
        model_.volgendestap();
        schrijflabels();
        DrawGrid1->SetRow(NewestGridRow(model_.flights));
        DrawGrid1->MakeVisible(0, NewestGridRow(model_.flights));
        DrawGrid1->Invalidate();
    };
    run_ = std::make_unique<common::SimulationRunBar>(
        this, common::OverbookingRunProfile(), std::move(run),
        RunButtons());

    // Connected after the boxes have their start values and after DrawGrid1 and the labels exist,
    // because SettingsChanged uses them.
    for (QSpinBox* s : {LMDSpinEdit1, LMDSpinEdit2, LMDSpinEdit3, LMDSpinEdit4, LMDSpinEdit5})
        connect(s, &QSpinBox::valueChanged, this, [this] { SettingsChanged(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(InfoButton, &QToolButton::clicked, this, [this] {
        ShowHelpTopic(OverbookingHelpContext);
        GroupBox1->setFocus();
    });
    connect(okbtn, &QToolButton::clicked, this, [this] {
        afsluitensimuleren();
        accept();
    });
    schrijflabels();
}

// Defined here and not in the header, where SimulationRunBar is just declared: unique_ptr needs
// the complete type to delete it.
Tshownoshowform::~Tshownoshowform() = default;

void Tshownoshowform::prepareform() {
    prepareeditorbuttons(editorbutton);
    schrijflabels();
    tekengrafiek();
}

void Tshownoshowform::FormShow() {
    TshoweditForm::FormShow();
    prepareform();
}

void Tshownoshowform::startsimuleren() { run_->control().startsimuleren(); }
// Does nothing when no run is going, so the close button can call it without a test of its own.
void Tshownoshowform::afsluitensimuleren() {
    if (run_->control().running()) run_->control().stopsimuleren();
}
void Tshownoshowform::volgendestap() { run_->control().volgendestap(); }

void Tshownoshowform::SetSettingsEnabled(bool on) {
    for (QSpinBox* s : {LMDSpinEdit1, LMDSpinEdit2, LMDSpinEdit3, LMDSpinEdit4, LMDSpinEdit5}) s->setEnabled(on);
}

// Every change redraws the graph; the grid's columns follow the settings too.
void Tshownoshowform::SettingsChanged() {
    // The model is brought up to date before anything is redrawn, as the graph, the cell texts and
    // the totals are made from it. Setting the no-show box to 12, for example, stores 12 in d and
    // then redraws with it.
    tnoshowsettings& s = model_.settings;
    s.x = LMDSpinEdit1->value();
    s.d = LMDSpinEdit2->value();
    s.a = LMDSpinEdit3->value();
    s.b = LMDSpinEdit4->value();
    s.S = LMDSpinEdit5->value();
    tekengrafiek();
    DrawGrid1->Invalidate();
    schrijflabels();
}

void Tshownoshowform::schrijflabels() {
    LabelResult->setText(ShownoshowQ(model_.ResultCaption()));
    const std::string values[5] = {model_.FreeChairs(), model_.Oversold(), model_.AverageLoss(),
                                   model_.PercentageFree(), model_.PercentageOversold()};
    for (int i = 0; i < 5; ++i) ValueLabels[size_t(i)]->setText(ShownoshowQ(values[i]));
}

void Tshownoshowform::tekengrafiek() {
    // The floor of 200 by 150 keeps the bitmap at a usable size whatever the box reports: a height
    // of 100 is drawn as 150.
    const int w = std::max(PaintBox1->width(), 200), h = std::max(PaintBox1->height(), 150);
    if (picture_.Width() != w || picture_.Height() != h) picture_.SetSize(w, h);
    // The stats:: is needed: inside the class the bare name finds this member, which takes no
    // arguments, and not the free function that draws.
    graph_ = stats::tekengrafiek(model_.settings, picture_.Canvas(), w, h);
    PaintBox1->update();
}

QString Tshownoshowform::CellText(int col, int row) const {
    // The two header lines become one text for copying; trimmed() drops the line break left at an
    // end when one of them is empty.
    if (row == 0)
        return ShownoshowQ(tnoshowsimulation::HeaderLine(col, 0) + "\n" + tnoshowsimulation::HeaderLine(col, 1)).trimmed();
    return ShownoshowQ(model_.CellText(col, row));
}

void Tshownoshowform::DrawCell(QPainter& p, int col, int row, const QRect& rect) {
    // Before the first flight the current row holds no result, so the test on flights keeps it
    // from being highlighted.
    const bool selected = row > 0 && row == DrawGrid1->Row() && model_.flights > 0;
    PrepareResultCell(p, *DrawGrid1, rect, row, selected);
    if (row == 0) {
        for (int line = 0; line < 2; ++line)
            p.drawText(QRect(rect.left(), rect.top() + 20 * line, rect.width(), 20), Qt::AlignCenter,
                       ShownoshowQ(tnoshowsimulation::HeaderLine(col, line)));
        return;
    }
    p.drawText(rect.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, CellText(col, row));
}

void Tshownoshowform::inforbuttonClick() {
    hints->ShowAt(QStringLiteral("shintalgemeen"),
                  QStringLiteral("Each simulation shows how many passengers do not show up and the resulting loss to the airline."),
                  QPoint(200, 20));
    hints->ShowPointingAt(QStringLiteral("shintgrid"), QStringLiteral("One line for each simulation."), DrawGrid1);
    hints->ShowPointingAt(QStringLiteral("shintgrafiek"), QStringLiteral("Graph of the losses to be expected. Where is the optimum?"),
                          PaintBox1);
    hints->ShowPointingAt(QStringLiteral("shintresultaat"),
                          QStringLiteral("The results for all of the simulations together: the total as well as the mean."),
                          ValueLabels[4]);
}

void startennoshow() { StartExperimentWindow<Tshownoshowform>(); }

}  // namespace stats

// Ties the module code to the function that opens the window; the int& argument is not used.
STATS_REGISTER_MODULE(stats::OverbookingModuleCode, [](int&) { stats::startennoshow(); })
