/*
 * Simulates experiments of throwing one or two coins and shows them as charts, a result grid and
 * statistics. The controls write the settings into model_, which throws and counts, while the form
 * draws from it into the bitmaps chart_, funnel_ and two_. The run bar drives a run through
 * callbacks: StartExperiments, then BeginExperiment, ThrowCoins and FinishExperiment for the
 * experiments, and SetIdleControls when it stops. model_.coins follows the radio buttons, whereas
 * model_.runcoins is what the callbacks, the grids and the saved data go by, so the two may differ
 * once a run is over.
 */
#include "stats/modules/experiments/ui/muntenform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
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
#include "stats/modules/experiments/resultgrid.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/experimentframe.h"
#include "stats/modules/experiments/ui/experimentresults.h"

namespace stats {

namespace {

QString MuntenQ(const std::string& s) { return codec::ToQString(s); }
std::string MuntenS(const QString& s) { return codec::FromQString(s); }

QToolButton* MuntenTool(QWidget* parent, const char* name, const char* text, const char* hint) {
    auto* b = Named(new QToolButton(parent), name);
    b->setText(QString::fromLatin1(text));
    b->setToolTip(QString::fromLatin1(hint));
    return b;
}

const char* const MuntenGeneralHint =
    "Each experiment consists of a number of throws of one or two coins.\r\nYou can see how each experiment "
    "develops.\r\nThe results of all of the experiments together are also given.";

}  // namespace

Tmuntenform::Tmuntenform(QWidget* parent)
    : texperimentform(parent, {"muntenform", "Coins", "SpeedButton6", "infobutton", "BitBtn1"}) {
    resize(1180, 760);
    // These buttons are made by the base form; the members here are second names for the same
    // objects.
    SpeedButton6 = savebutton;
    infobutton = helpbutton;
    BitBtn1 = closebutton;

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left, 0);

    // Settings.
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Settings"), this), "GroupBox1");
    auto* gs = new QGridLayout(GroupBox1);
    gs->addWidget(new QLabel(QStringLiteral("Number of throws"), GroupBox1), 0, 0);
    SpinEdit1 = Named(new QSpinBox(GroupBox1), "SpinEdit1");
    // At least one throw, so an experiment always has an end to reach.
    SpinEdit1->setRange(1, 100000);
    SpinEdit1->setValue(100);
    gs->addWidget(SpinEdit1, 0, 1, 1, 2);
    gs->addWidget(new QLabel(QStringLiteral("Probability of a head"), GroupBox1), 1, 0);
    Edit1 = Named(new QLineEdit(QStringLiteral("0.5"), GroupBox1), "Edit1");
    Edit1->setMaximumWidth(90);
    gs->addWidget(Edit1, 1, 1);
    auto* spin = Named(new QWidget(GroupBox1), "SpinButton3");
    auto* sl = new QVBoxLayout(spin);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    // The two arrows form a spin button for the probability; they work on the text of Edit1, see
    // SpinButton3Click.
    SpinButton3Up = MuntenTool(spin, "SpinButton3Up", "", "");
    SpinButton3Up->setArrowType(Qt::UpArrow);
    SpinButton3Down = MuntenTool(spin, "SpinButton3Down", "", "");
    SpinButton3Down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {SpinButton3Up, SpinButton3Down}) {
        b->setFixedSize(18, 12);
        sl->addWidget(b);
    }
    gs->addWidget(spin, 1, 2);
    RadioButton1 = Named(new QRadioButton(QStringLiteral("One coin"), GroupBox1), "RadioButton1");
    RadioButton2 = Named(new QRadioButton(QStringLiteral("Two coins"), GroupBox1), "RadioButton2");
    // Set before the signals are connected further down, so no handler runs while the other
    // controls do not exist yet. The other starting choices rely on this too.
    RadioButton1->setChecked(true);
    gs->addWidget(RadioButton1, 2, 0);
    gs->addWidget(RadioButton2, 2, 1, 1, 2);
    LMDRadioGroup1 = Named(new QGroupBox(QStringLiteral("Funnel"), GroupBox1), "LMDRadioGroup1");
    auto* fl = new QHBoxLayout(LMDRadioGroup1);
    // The position in this list is the button's number, and Options passes it on as the funnel
    // choice, so FunnelNone has to stay the index of "None".
    const char* funnels[4] = {"90 %", "95 %", "99 %", "None"};
    auto* funnelgroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        FunnelButtons[size_t(i)] = new QRadioButton(QString::fromLatin1(funnels[i]), LMDRadioGroup1);
        FunnelButtons[size_t(i)]->setObjectName(QStringLiteral("Funnel%1").arg(i));
        funnelgroup->addButton(FunnelButtons[size_t(i)], i);
        fl->addWidget(FunnelButtons[size_t(i)]);
    }
    FunnelButtons[FunnelNone]->setChecked(true);
    gs->addWidget(LMDRadioGroup1, 3, 0, 1, 3);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Grid"), GroupBox1), "CheckBox1");
    gs->addWidget(CheckBox1, 4, 0);
    left->addWidget(GroupBox1);

    GroupBox2 = Named(new QGroupBox(QStringLiteral("Experiment "), this), "GroupBox2");
    auto* ge = new QHBoxLayout(GroupBox2);
    LabelExperiment = Named(new QLabel(QStringLiteral("Experiment "), GroupBox2), "LabelExperiment");
    LabelThrow = Named(new QLabel(QStringLiteral("Throw"), GroupBox2), "LabelThrow");
    ge->addWidget(LabelExperiment);
    ge->addWidget(LabelThrow);
    left->addWidget(GroupBox2);

    // Page 0 belongs to one coin and page 1 to two coins, here as well as in Notebook1 and
    // Notebook2, because RadioButton1Click gives all three the same index.
    GridPages = Named(new QStackedWidget(this), "GridPages");
    DrawGrid1 = NewResultGrid(GridPages, "DrawGrid1", {80, 80, 80});
    DrawGrid2 = NewResultGrid(GridPages, "DrawGrid2", {64, 64, 64, 64});
    for (widgets::TDrawGrid* g : {DrawGrid1, DrawGrid2}) {
        // The number by which CellText and DrawCell know the grid: 1 for one coin, 2 for two
        // coins. The handlers keep their own copy of it.
        const int grid = g == DrawGrid1 ? 1 : 2;
        g->OnDrawCell = [this, grid](QPainter& p, int col, int row, const QRect& rect, unsigned) {
            DrawCell(grid, p, col, row, rect);
        };
        // Copying takes its text from CellText, as the drawing does, so the copy matches what the
        // grid shows.
        CopyWholeResultGrid(*g, [this, grid](int col, int row) { return CellText(grid, col, row); });
        GridPages->addWidget(g);
    }
    GridPages->setMinimumWidth(290);
    left->addWidget(GridPages, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    Notebook2 = Named(new QStackedWidget(this), "Notebook2");
    auto* onepage = new QWidget(Notebook2);
    auto* op = new QHBoxLayout(onepage);
    op->setContentsMargins(0, 0, 0, 0);
    // Each box shows one bitmap of the form: drawing goes into the bitmap first, and update() then
    // brings it to the screen.
    PaintBox1 = new tbitmapbox(onepage, "PaintBox1", chart_);
    PaintBox1->setFixedWidth(260);
    PaintBox2 = new tbitmapbox(onepage, "PaintBox2", funnel_);
    op->addWidget(PaintBox1);
    op->addWidget(PaintBox2, 1);
    auto* twopage = new QWidget(Notebook2);
    auto* tp = new QHBoxLayout(twopage);
    tp->setContentsMargins(0, 0, 0, 0);
    PaintBox3 = new tbitmapbox(twopage, "PaintBox3", two_);
    tp->addWidget(PaintBox3);
    Notebook2->addWidget(onepage);
    Notebook2->addWidget(twopage);
    Notebook2->setMinimumSize(600, 330);
    right->addWidget(Notebook2, 1);

    // Statistics of all experiments.
    auto* statsrow = new QHBoxLayout;
    Notebook1 = Named(new QStackedWidget(this), "Notebook1");
    auto* page1 = Named(new QGroupBox(QStringLiteral("Analyze results"), Notebook1), "GroupBox3");
    auto* g1 = new QGridLayout(page1);
    // The order is fixed by two other places: vullabels fills the labels in this order, and
    // prepareform hides number 1 (SD), 4 and 6 (quartiles) and 5 (median) by index.
    const char* captions[7] = {"Mean", "SD", "Minimum", "Maximum", "Lower quartile", "Median", "Upper quartile"};
    const char* names[7] = {"LabelMean", "LabelSD", "LabelMinimum", "LabelMaximum", "LabelLower", "LabelMedian",
                            "LabelUpper"};
    for (int i = 0; i < 7; ++i) {
        CaptionLabels[size_t(i)] = new QLabel(QString::fromLatin1(captions[i]), page1);
        ValueLabels[size_t(i)] = Named(new QLabel(page1), names[i]);
        ValueLabels[size_t(i)]->setMinimumWidth(70);
        // The first four go in the left pair of columns and the other three in the right pair.
        // Median, i = 5, lands in row 1 with its caption in column 2 and its value in column 3.
        const int row = i < 4 ? i : i - 4, col = i < 4 ? 0 : 2;
        g1->addWidget(CaptionLabels[size_t(i)], row, col);
        g1->addWidget(ValueLabels[size_t(i)], row, col + 1);
    }
    RadioButton3 = Named(new QRadioButton(QStringLiteral("Numbers"), page1), "RadioButton3");
    RadioButton4 = Named(new QRadioButton(QStringLiteral("Percentages"), page1), "RadioButton4");
    RadioButton3->setChecked(true);
    g1->addWidget(RadioButton3, 4, 0);
    g1->addWidget(RadioButton4, 4, 1);
    SpeedButton3 = MuntenTool(page1, "SpeedButton3", "Bar chart", "Bar chart");
    SpeedButton5 = MuntenTool(page1, "SpeedButton5", "Frequency table", "Frequency-table");
    g1->addWidget(SpeedButton3, 4, 2);
    g1->addWidget(SpeedButton5, 4, 3);
    auto* page2 = new QWidget(Notebook1);
    auto* g2 = new QHBoxLayout(page2);
    const char* outcomes[3] = {"0 Head", "1 Head", "2 Heads"};
    const char* outcaptions[4] = {"Mean", "SD", "Min.", "Max."};
    // k is the number of heads, the same number ShowOutcomeLabels passes to model_.OutcomeLabels.
    for (int k = 0; k < 3; ++k) {
        auto* box = new QGroupBox(QString::fromLatin1(outcomes[k]), page2);
        auto* bl = new QGridLayout(box);
        for (int i = 0; i < 4; ++i) {
            auto* caption = new QLabel(QString::fromLatin1(outcaptions[i]), box);
            // Only the SD captions are kept, since prepareform has to hide them along with their
            // values.
            if (i == 1) OutcomeSDCaptions[size_t(k)] = caption;
            auto* value = new QLabel(box);
            value->setObjectName(QStringLiteral("LabelOutcome%1_%2").arg(k).arg(i));
            value->setMinimumWidth(50);
            OutcomeLabels[size_t(k)][size_t(i)] = value;
            bl->addWidget(caption, i, 0);
            bl->addWidget(value, i, 1);
        }
        g2->addWidget(box);
    }
    auto* twobuttons = new QVBoxLayout;
    SpeedButton7 = MuntenTool(page2, "SpeedButton7", "Bar chart", "Bar chart");
    SpeedButton8 = MuntenTool(page2, "SpeedButton8", "Frequency table", "Frequency-table");
    twobuttons->addWidget(SpeedButton7);
    twobuttons->addWidget(SpeedButton8);
    g2->addLayout(twobuttons);
    Notebook1->addWidget(page1);
    Notebook1->addWidget(page2);
    statsrow->addWidget(Notebook1, 1);
    boxplotbutton = MuntenTool(this, "boxplotbutton", "Boxplot", "Boxplot");
    boxplotbutton->setCheckable(true);
    boxplotbutton->setChecked(true);
    statsrow->addWidget(boxplotbutton, 0, Qt::AlignTop);
    right->addLayout(statsrow, 0);


    // The run bar decides when a step is due, and these callbacks say what the step does. They use
    // the controls made above, so the bar is built after them.
    common::trunactions run;
    run.onstart = [this] { StartExperiments(); };
    run.onstop = [this] { SetIdleControls(); };
    run.beginexperiment = [this] { BeginExperiment(); };
    run.draw = [this] { ThrowCoins(); };
    run.finishexperiment = [this] { FinishExperiment(); };
    run_ = std::make_unique<common::SimulationRunBar>(
        this, common::CoinRunProfile(), std::move(run),
        RunButtons());

    // Unlike textEdited, textChanged also reports setText. SpinButton3Click depends on that to get
    // its new value into the model.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(SpinButton3Up, &QToolButton::clicked, this, [this] { SpinButton3Click(true); });
    connect(SpinButton3Down, &QToolButton::clicked, this, [this] { SpinButton3Click(false); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    // One connection is enough for the pair: choosing either button toggles RadioButton1 on or
    // off.
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { RadioButton1Click(); });
    connect(RadioButton4, &QRadioButton::toggled, this, [this] { vullabels(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { prepareform(); });
    // The funnel choice changes only the drawing, so no new layout is needed.
    connect(funnelgroup, &QButtonGroup::idClicked, this, [this] { tekenworpen(); });
    connect(boxplotbutton, &QToolButton::clicked, this, [this] { boxplotbuttonClick(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(0); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton3Click(1); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton3Click(0); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton3Click(1); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] {
        ShowHelpTopic(CoinsHelpContext);
        GroupBox2->setFocus();
    });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { close(); });
    // A change in the size of one box fits all three bitmaps and lays out the views again.
    for (tbitmapbox* box : {PaintBox1, PaintBox2, PaintBox3}) box->OnResize = [this] { prepareform(); };

    // Fills the labels from the model before any run, so they do not start out blank by accident
    // of layout.
    vullabels();
    ShowOutcomeLabels();
}

Tmuntenform::~Tmuntenform() = default;

int Tmuntenform::SpeedMode() const { return run_->control().speedmode(); }

// Collects the drawing choices from the controls at the moment of drawing, so no copy of them has
// to be kept up to date. With no funnel button checked, the default of tcoinoptions remains.
tcoinoptions Tmuntenform::Options() const {
    tcoinoptions o;
    for (int i = 0; i < 4; ++i)
        if (FunnelButtons[size_t(i)]->isChecked()) o.funnel = i;
    o.lattice = CheckBox1->isChecked();
    o.boxplot = boxplotbutton->isChecked();
    return o;
}

void Tmuntenform::SizePictures() {
    FitPicture(chart_, *PaintBox1);
    FitPicture(funnel_, *PaintBox2);
    FitPicture(two_, *PaintBox3);
}

void Tmuntenform::ShowPictures() {
    PaintBox1->update();
    PaintBox2->update();
    PaintBox3->update();
}

// Brings the whole form in line with the profile, the settings and the sizes of the boxes. It runs
// after every change that affects the layout: a resize, a new probability or number of throws,
// another number of coins, or the start of a run.
void Tmuntenform::prepareform() {
    prepareeditorbuttons(editorbutton);
    const tinstelobject& profile = ActiveProfile();
    // The indexes follow the captions of the constructor: 1 is the SD, 4 and 6 are the quartiles,
    // 5 is the median. Caption and value are hidden together.
    ValueLabels[1]->setVisible(profile.selbol_sd);
    CaptionLabels[1]->setVisible(profile.selbol_sd);
    for (int k = 0; k < 3; ++k) {
        OutcomeLabels[size_t(k)][1]->setVisible(profile.selbol_sd);
        OutcomeSDCaptions[size_t(k)]->setVisible(profile.selbol_sd);
    }
    for (int i : {4, 6}) {
        ValueLabels[size_t(i)]->setVisible(profile.selbol_kwartiel);
        CaptionLabels[size_t(i)]->setVisible(profile.selbol_kwartiel);
    }
    ValueLabels[5]->setVisible(profile.selbol_mediaan);
    CaptionLabels[5]->setVisible(profile.selbol_mediaan);
    // The order counts: the bitmaps get their size first, the layout is computed from those sizes,
    // and tekenworpen draws with the layout.
    SizePictures();
    LayoutCoinViews(model_, views_, funnel_.Canvas(), chart_.Width(), chart_.Height(), funnel_.Width(),
                    funnel_.Height(), two_.Width(), two_.Height());
    tekenworpen();
    DrawGrid1->Invalidate();
}

// Redraws the view for the number of coins now chosen, which need not be that of the last run.
// With one coin these are the bar chart and the funnel graph, with two coins the single chart of
// the outcomes.
void Tmuntenform::tekenworpen() {
    if (model_.coins == 1) {
        DrawCurrentChart(model_, views_, chart_.Canvas());
        DrawFunnel(model_, views_, Options(), funnel_.Canvas());
    } else {
        DrawTwoCoinChart(model_, views_, two_.Canvas());
    }
    ShowPictures();
}

// Writes the statistics of all experiments, as numbers or percentages. The order of the values
// must match ValueLabels.
void Tmuntenform::vullabels() {
    const tcoinlabels t = model_.Labels(RadioButton4->isChecked());
    const std::string* values[7] = {&t.mean, &t.sd, &t.minimum, &t.maximum, &t.lower, &t.median, &t.upper};
    for (int i = 0; i < 7; ++i) ValueLabels[size_t(i)]->setText(MuntenQ(*values[i]));
}

void Tmuntenform::ShowOutcomeLabels() {
    for (int k = 0; k < 3; ++k) {
        const toutcomelabels t = model_.OutcomeLabels(k);
        const std::string* values[4] = {&t.mean, &t.sd, &t.minimum, &t.maximum};
        for (int i = 0; i < 4; ++i) OutcomeLabels[size_t(k)][size_t(i)]->setText(MuntenQ(*values[i]));
    }
}

void Tmuntenform::SetSettingsEnabled(bool on) {
    // The casts give the list one element type; the controls are of different classes and the
    // compiler would not settle on a common one.
    for (QWidget* w : {static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(SpinButton3Up), static_cast<QWidget*>(SpinButton3Down),
                       static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(SpeedButton6)})
        w->setEnabled(on);
}

// Start's own work; the run bar has seeded the generator and then applies the mode and makes
// the first throw (Step) or the whole first experiment.
void Tmuntenform::StartExperiments() {
    // Settings go into the model before Start. The probability is not read here, because
    // Edit1Change stores each valid text as it is typed.
    model_.coins = RadioButton1->isChecked() ? 1 : 2;
    model_.n = SpinEdit1->value();
    model_.Start();
    // A new run shows no statistics yet; the first experiment's end writes them.
    for (QLabel* l : ValueLabels) l->setText(QStringLiteral("....."));
    // Comes after Start, so the outcome labels show the state of the new run and not the previous
    // one.
    ShowOutcomeLabels();
    SetSettingsEnabled(false);
    // The run bar has to know how many throws make up one experiment; it must equal the n the
    // model counts to.
    run_->control().drawsperexperiment = model_.n;
    // Lays out and draws everything for the settings just taken, before the first throw adds to
    // the pictures.
    prepareform();
}

// The run bar calls this when a run stops; it undoes the lock set by StartExperiments.
void Tmuntenform::SetIdleControls() {
    SetSettingsEnabled(true);
    LMDRadioGroup1->setEnabled(true);
}

void Tmuntenform::DoPendingSteps() { run_->control().DoPendingSteps(); }

// Prepares the pictures and the grid for the next experiment. The bar chart starts empty each
// time, while the funnel graph is redrawn only when the model reports a new batch; otherwise the
// new path is added to those already there.
void Tmuntenform::BeginExperiment() {
    const bool batch = model_.BeginExperiment();
    if (model_.runcoins == 1) {
        ClearCurrentPlot(views_, chart_.Canvas());
        if (batch) DrawFunnel(model_, views_, Options(), funnel_.Canvas());
    }
    // Read after model_.BeginExperiment, and used both for the caption and for finding the newest
    // row.
    const int c = model_.RecordCount();
    LabelExperiment->setText(MuntenQ(rtl::Format("Experiment %d", {int64_t(c)})));
    widgets::TDrawGrid* grid = model_.runcoins == 1 ? DrawGrid1 : DrawGrid2;
    grid->SetRow(NewestGridRow(c));
    // Row 0 holds the headers, so there is something to scroll to only from row 1 on.
    if (NewestGridRow(c) >= 1) grid->MakeVisible(0, NewestGridRow(c));
}

// Makes one step of the run and draws only what it changed. In fast mode the bars and the screen
// updates for one coin are left out, since drawing every throw would take most of the time;
// FinishExperiment makes up for them.
void Tmuntenform::ThrowCoins() {
    const int mode = SpeedMode();
    const bool fast = mode == common::ModeFast;
    const int outcome = model_.Throw(fast);
    LabelThrow->setText(fast ? QStringLiteral("...") : MuntenQ(rtl::Format("Throw %d", {int64_t(model_.d)})));
    if (model_.runcoins == 1) {
        DrawFunnelThrow(model_, views_, funnel_.Canvas());
        if (!fast) {
            if (model_.coins == 1) {
                // Outcome 1 raises bar 0, the other outcome bar 1, in the order of the columns
                // Heads and Tails.
                DrawCurrentBar(model_, views_, chart_.Canvas(), outcome == 1 ? 0 : 1);
                // At the last throw bar 1 is drawn whichever way the coin fell, so it is up to
                // date when the experiment ends. With n = 100 this happens at d = 100.
                if (model_.d == model_.n) DrawCurrentBar(model_, views_, chart_.Canvas(), 1);
            }
            PaintBox1->update();
            PaintBox2->update();
            DrawGrid1->Invalidate();
        } else if (model_.d == model_.n) {
            DrawGrid1->Invalidate();
        }
    } else {
        // The chart of two coins is drawn for each step, in fast mode too, provided two coins are
        // still chosen.
        if (model_.coins == 2) DrawTwoCoinBar(model_, views_, two_.Canvas(), outcome);
        PaintBox3->update();
        DrawGrid2->Invalidate();
    }
}

// Closes the experiment in the model first, so that the labels and the boxplot below include it.
void Tmuntenform::FinishExperiment() {
    model_.FinishExperiment();
    // Two coins have statistics for each outcome and neither funnel graph nor boxplot, so the rest
    // does not apply.
    if (model_.runcoins == 2) {
        ShowOutcomeLabels();
        return;
    }
    // ThrowCoins skipped the bars in fast mode, so both are drawn here with their final heights.
    if (SpeedMode() == common::ModeFast && model_.coins == 1) {
        DrawCurrentBar(model_, views_, chart_.Canvas(), 0);
        DrawCurrentBar(model_, views_, chart_.Canvas(), 1);
        PaintBox1->update();
    }
    vullabels();
    // A boxplot needs more than one result. With 2 or 3 finished experiments the gray form is
    // drawn, from 4 on the full one; boxplotbuttonClick uses the same limit.
    if (model_.RecordCount() >= 2) {
        if (boxplotbutton->isChecked()) {
            if (model_.finished >= 4)
                tekenboxplot(model_, views_, funnel_.Canvas());
            else
                tekenboxplotgray(model_, views_, funnel_.Canvas());
        }
    }
    // Also brings out the path that fast mode drew into funnel_ without showing it.
    PaintBox2->update();
}

void Tmuntenform::Edit1Change() {
    // The stored paths belong to the former probability and do not fit a graph for another one.
    model_.ClearPaths();
    extended v = model_.p;
    // A text that cannot be read, as happens halfway through typing, leaves the probability in the
    // model as it was.
    if (!ReadCoinProbability(MuntenS(Edit1->text()), v)) return;
    // Another way of writing the same value, such as 0.50 for 0.5, needs no new layout.
    if (v == model_.p) return;
    model_.p = v;
    prepareform();
}

// Steps from the value in the edit, or from the model's value when that text cannot be read. It
// writes only the text; the change reaches the model through Edit1Change, so there is one path for
// typing and for the arrows.
void Tmuntenform::SpinButton3Click(bool up) {
    extended v = model_.p;
    if (!ReadCoinProbability(MuntenS(Edit1->text()), v)) v = model_.p;
    const extended next = up ? CoinProbabilityUp(v) : CoinProbabilityDown(v);
    Edit1->setText(MuntenQ(rtl::FloatToStr(next)));
}

// Paths of the former length no longer fit the graph, so they are cleared before the new layout is
// made with the new n.
void Tmuntenform::SpinEdit1Change() {
    model_.ClearPaths();
    model_.n = SpinEdit1->value();
    prepareform();
    // The run bar and the model each count the throws of the current experiment; both go back to 0
    // together so that they stay in step.
    run_->control().drawcounter = 0;
    model_.d = 0;
}

// Switches all pages to the chosen number of coins. Boxplot, funnel and grid belong to the graph
// of one coin and disappear with it. The results of the last run are kept; CellText leaves the
// cells empty until the choice fits that run again.
void Tmuntenform::RadioButton1Click() {
    model_.coins = RadioButton1->isChecked() ? 1 : 2;
    const int page = model_.coins == 1 ? 0 : 1;
    Notebook1->setCurrentIndex(page);
    Notebook2->setCurrentIndex(page);
    GridPages->setCurrentIndex(page);
    boxplotbutton->setVisible(model_.coins == 1);
    LMDRadioGroup1->setVisible(model_.coins == 1);
    CheckBox1->setVisible(model_.coins == 1);
    prepareform();
}

// Draws or erases the boxplot directly in funnel_, so the paths need not be drawn again. Below 4
// finished experiments it is the gray form, as in FinishExperiment.
void Tmuntenform::boxplotbuttonClick() {
    if (!boxplotbutton->isChecked())
        EraseBoxPlot(views_, funnel_.Canvas());
    else if (model_.finished < 4)
        tekenboxplotgray(model_, views_, funnel_.Canvas());
    else
        tekenboxplot(model_, views_, funnel_.Canvas());
    PaintBox2->update();
}

// Gives the text of one cell for drawing as well as for copying. Any cell without a result gives
// an empty text, which DrawCell uses to recognize an empty row.
QString Tmuntenform::CellText(int grid, int col, int row) const {
    static const char* const Headers[2][4] = {{"exp.", "Heads", "Tails", ""}, {"exp.", "0 Head", "1 Head", "2 Heads"}};
    // The limit on col comes before the lookup, so a column beyond the headers never reads past
    // the array.
    if (row == 0) return col < (grid == 1 ? 3 : 4) ? QString::fromLatin1(Headers[grid - 1][col]) : QString();
    const int number = ResultOfGridRow(model_.RecordCount(), row);
    // Number 0 means that the row has no experiment. The other two tests leave a grid empty when
    // the chosen coins are not those of the run, or when the run belongs to the other grid.
    if (number == 0 || model_.coins != model_.runcoins || model_.runcoins != grid) return {};
    if (col == 0) return QString::number(number);
    if (col > (grid == 1 ? 2 : 3)) return {};
    // Experiments count from 1 and the records from 0, and column 0 holds the number. In grid 1,
    // experiment 3 and column 2 give records[2].c[1], the tails of the third experiment.
    return QString::number(model_.records[size_t(number - 1)].c[size_t(col - 1)]);
}

void Tmuntenform::DrawCell(int grid, QPainter& p, int col, int row, const QRect& rect) {
    widgets::TDrawGrid* g = grid == 1 ? DrawGrid1 : DrawGrid2;
    // The header and rows without a result are not marked as selected, even when the grid's
    // current row is there.
    const bool selected = row > 0 && row == g->Row() && !CellText(grid, 0, row).isEmpty();
    PrepareResultCell(p, *g, rect, row, selected);
    const QString t = CellText(grid, col, row);
    if (row == 0)
        p.drawText(rect, Qt::AlignCenter, t);
    else
        p.drawText(rect.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, t);
}

bool Tmuntenform::SpeedButton6Click() {
    // Follows runcoins and not the radio buttons, so a switch after the run does not change which
    // data set is built.
    const int k = model_.runcoins == 1 ? 1 : 3;
    return SaveExperimentResults(*this, model_.RecordCount(), {"Coin", true, ""},
                                 [this, k] { return model_.BuildResultDataSet(k); });
}

// Serves the buttons of both statistics pages: tag 0 asks for the bar chart and tag 1 for the
// frequency table.
void Tmuntenform::SpeedButton3Click(int tag) {
    const int k = model_.runcoins == 1 ? 1 : 3;
    ShowExperimentChart(*this, model_.RecordCount(), tag, [this, k] { return model_.BuildResultDataSet(k); });
}

void Tmuntenform::inforbuttonClick() {
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(MuntenGeneralHint), QPoint(350, 200));
    hints->ShowPointingAt(QStringLiteral("shintgrid"), QStringLiteral("Survey of the results. One line for each experiment."),
                          GridPages);
    hints->ShowPointingAt(QStringLiteral("shintgrafiek"),
                          model_.coins == 1
                              ? QStringLiteral("The graph shows the changing total percentage of heads. A boxplot can be made as well.")
                              : QStringLiteral("2 coins: a bar chart showing the results as the experiment progresses."),
                          model_.coins == 1 ? static_cast<QWidget*>(PaintBox2) : static_cast<QWidget*>(PaintBox3));
    hints->ShowPointingAt(QStringLiteral("shintresultaat"), QStringLiteral("Results of all of the experiments together."),
                          Notebook1);
}

void startenmunten() { StartExperimentWindow<Tmuntenform>(); }

}  // namespace stats

STATS_REGISTER_MODULE(stats::CoinsModuleCode, [](int&) { stats::startenmunten(); })
