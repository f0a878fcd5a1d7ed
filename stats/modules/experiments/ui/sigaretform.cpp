/*
 * Runs the smoking experiment window: the settings feed the model, the model simulates one person
 * of each group at a draw, and three pictures show the plot, the survival curves and the
 * statistics. A changed setting goes through SettingsChanged into the model and on to the graph.
 * The run bar drives a run through its callbacks: BeginExperiment empties the plot, Draw adds
 * leaves, and FinishExperiment closes the experiment and redraws the plot and the statistics. A
 * resized box gets its picture fitted and drawn again. prepareform has to follow the constructor,
 * since it works out the geometry by which the leaves are placed.
 */
#include "stats/modules/experiments/ui/sigaretform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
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
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/experimentresults.h"

namespace stats {

namespace {

QString SigaretQ(const std::string& s) { return codec::ToQString(s); }

// The legend is laid out by this height: an entry in place 2 starts at y = 88, and its check box
// is 40 high, which leaves 4 pixels to the next entry.
constexpr int LegendRowHeight = 44;
constexpr int PanelFontSize = 10;

// The low byte of the colour is red, the next green and the third blue, so 0x00FF8000 gives red 0,
// green 128 and blue 255.
QColor Colour(canvas::TColor c) { return QColor(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255)); }

}  // namespace

Tsigaretform::Tsigaretform(QWidget* parent)
    : texperimentform(parent, {"sigaretform", "The effect of smoking on life-expectation", "SpeedButton4", "infobutton",
                               "BitBtn1"}) {
    resize(1180, 800);
    setWindowState(windowState() | Qt::WindowMaximized);
    SpeedButton4 = savebutton;
    infobutton = helpbutton;
    BitBtn1 = closebutton;
    // Saving stays off until onstop finds enough finished experiments.
    SpeedButton4->setEnabled(false);

    auto* band = new QHBoxLayout;
    outer->addLayout(band, 0);
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Settings"), this), "GroupBox1");
    auto* gs = new QGridLayout(GroupBox1);
    gs->addWidget(new QLabel(QStringLiteral("Group 1"), GroupBox1), 0, 1);
    gs->addWidget(new QLabel(QStringLiteral("Group 2"), GroupBox1), 0, 2);
    RadioButton1 = Named(new QRadioButton(QStringLiteral("Male"), GroupBox1), "RadioButton1");
    RadioButton2 = Named(new QRadioButton(QStringLiteral("Female"), GroupBox1), "RadioButton2");
    RadioButton3 = Named(new QRadioButton(QStringLiteral("Male"), GroupBox1), "RadioButton3");
    RadioButton4 = Named(new QRadioButton(QStringLiteral("Female"), GroupBox1), "RadioButton4");
    // All four buttons share one parent, and by default Qt would let just one of them be checked.
    // A button group for each pair keeps the sex of group 1 independent of that of group 2.
    auto* sex1 = new QButtonGroup(this);
    sex1->addButton(RadioButton1);
    sex1->addButton(RadioButton2);
    auto* sex2 = new QButtonGroup(this);
    sex2->addButton(RadioButton3);
    sex2->addButton(RadioButton4);
    RadioButton2->setChecked(true);
    RadioButton3->setChecked(true);
    auto* g1 = new QHBoxLayout;
    g1->addWidget(RadioButton1);
    g1->addWidget(RadioButton2);
    auto* g2 = new QHBoxLayout;
    g2->addWidget(RadioButton3);
    g2->addWidget(RadioButton4);
    gs->addLayout(g1, 1, 1);
    gs->addLayout(g2, 1, 2);
    gs->addWidget(new QLabel(QStringLiteral("Number of cigarettes per day"), GroupBox1), 2, 0);
    SpinEdit1 = Named(new QSpinBox(GroupBox1), "SpinEdit1");
    SpinEdit2 = Named(new QSpinBox(GroupBox1), "SpinEdit2");
    for (QSpinBox* s : {SpinEdit1, SpinEdit2}) {
        // No fewer than none: a negative number would make smoking lengthen life.
        s->setRange(0, 10000);
        s->setValue(20);
    }
    gs->addWidget(SpinEdit1, 2, 1);
    gs->addWidget(SpinEdit2, 2, 2);
    band->addWidget(GroupBox1, 0);
    GroupBox2 = Named(new QGroupBox(QStringLiteral("Data analysis"), this), "GroupBox2");
    auto* gt = new QVBoxLayout(GroupBox2);
    PaintBox3 = new tbitmapbox(GroupBox2, "PaintBox3", statistics_);
    PaintBox3->setMinimumSize(420, 110);
    PaintBox3->OnResize = [this] { tekenstatistiek(); };
    gt->addWidget(PaintBox3);
    band->addWidget(GroupBox2, 1);

    Splitter1 = Named(new QSplitter(Qt::Horizontal, this), "Splitter1");
    outer->addWidget(Splitter1, 1);
    GroupBox3 = Named(new QGroupBox(QStringLiteral("Experimental results"), Splitter1), "GroupBox3");
    auto* gr = new QVBoxLayout(GroupBox3);
    PaintBox1 = new tbitmapbox(GroupBox3, "PaintBox1", panel_);
    PaintBox1->setMinimumSize(300, 300);
    // A resize draws the persons drawn so far again. This callback is set before run_ exists, so
    // tekenresultaten has to cope with an empty run_.
    PaintBox1->OnResize = [this] { tekenresultaten(model_.done); };
    gr->addWidget(PaintBox1);
    GroupBox4 = Named(new QGroupBox(QStringLiteral("Survival analysis"), Splitter1), "GroupBox4");
    auto* gg = new QHBoxLayout(GroupBox4);
    PaintBox2 = new tbitmapbox(GroupBox4, "PaintBox2", graph_);
    PaintBox2->setMinimumSize(300, 300);
    PaintBox2->OnResize = [this] { prepareformgrafiek(); };
    gg->addWidget(PaintBox2, 1);
    Legend = Named(new QWidget(GroupBox4), "Legend");
    Legend->setFixedWidth(190);
    Legend->setMinimumHeight(4 * LegendRowHeight);
    for (size_t b = 0; b < 4; ++b) {
        Shapes[b] = new QFrame(Legend);
        Shapes[b]->setObjectName(QStringLiteral("Shape%1").arg(b + 1));
        Shapes[b]->setFixedSize(24, 12);
        Shapes[b]->setFrameShape(QFrame::Box);
        // The frame paints its palette's Window colour only when it fills its own background, so
        // the coloured box needs this setting as well as the palette below.
        Shapes[b]->setAutoFillBackground(true);
        QPalette palette = Shapes[b]->palette();
        palette.setColor(QPalette::Window, Colour(LegendColours[b]));
        Shapes[b]->setPalette(palette);
        CheckBoxes[b] = new QCheckBox(Legend);
        CheckBoxes[b]->setObjectName(QStringLiteral("CheckBox%1").arg(b + 1));
        CheckBoxes[b]->setChecked(true);
        // Connected after setChecked, so that building the legend doesn't draw the graph from
        // settings that haven't been read yet.
        connect(CheckBoxes[b], &QCheckBox::toggled, this, [this] { prepareformgrafiek(); });
    }
    gg->addWidget(Legend, 0, Qt::AlignTop);
    Splitter1->addWidget(GroupBox3);
    Splitter1->addWidget(GroupBox4);

    common::trunactions run;
    // The settings are locked before they are read into the model, so they can't change under a
    // run. Only after Start are the plot and the statistics drawn again, so both show the
    // restarted model.
    run.onstart = [this] {
        SetSettingsEnabled(false);
        SpeedButton4->setEnabled(false);
        SettingsChanged();
        model_.Start();
        model_.done = 0;
        GroupBox2->setTitle(QStringLiteral("Data analysis"));
        run_->control().drawsperexperiment = SmokingExperimentSize;
        tekenresultaten(0);
        tekenstatistiek();
    };
    run.onstop = [this] {
        SetSettingsEnabled(true);
        // Nine experiments still leave the button off; from the tenth on the results can be saved.
        SpeedButton4->setEnabled(model_.experiments > 9);
    };
    run.beginexperiment = [this] { BeginExperiment(); };
    run.draw = [this] { Draw(); };
    run.finishexperiment = [this] { FinishExperiment(); };
    // run_ is null up to this line, which is why event and tekenresultaten test it. The callbacks
    // above use it without a test, as they are handed to the run bar itself.
    run_ = std::make_unique<common::SimulationRunBar>(this, common::SmokingRunProfile(), std::move(run),
                                                      RunButtons());
    run_->control().drawsperexperiment = SmokingExperimentSize;

    for (QSpinBox* s : {SpinEdit1, SpinEdit2})
        connect(s, &QSpinBox::valueChanged, this, [this] { SettingsChanged(); });
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        connect(b, &QRadioButton::toggled, this, [this] { SettingsChanged(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] {
        ShowHelpTopic(SmokingHelpContext);
        GroupBox1->setFocus();
    });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { close(); });
    // The signals were connected after the default values were set, so the first reading into the
    // model has to be called here.
    SettingsChanged();
}

Tsigaretform::~Tsigaretform() = default;

// The order counts: the picture takes the size of its box first, and PrepareResultsPanel derives
// the geometry from that size. Draw and tekenresultaten both rely on this geometry.
void Tsigaretform::prepareform() {
    prepareeditorbuttons(editorbutton);
    FitPicture(panel_, *PaintBox1);
    PrepareResultsPanel(panelgeometry_, panel_.Canvas(), panel_.Width(), panel_.Height());
    run_->control().zetwachttellen();
}

void Tsigaretform::startexperiment() { run_->control().startsimuleren(); }
void Tsigaretform::stopexperiment() { run_->control().stopsimuleren(); }
void Tsigaretform::DoPendingSteps() { run_->control().DoPendingSteps(); }

// The base class handles the event first and its answer is returned unchanged. Events can arrive
// while the constructor is still at work, so run_ is tested before the plot is drawn.
bool Tsigaretform::event(QEvent* e) {
    const bool handled = texperimentform::event(e);
    // Coming back to the window shows the plot again without the means.
    if (e->type() == QEvent::WindowActivate && run_) tekenresultaten(0);
    return handled;
}

void Tsigaretform::SetSettingsEnabled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit1, SpinEdit2, RadioButton1, RadioButton2, RadioButton3,
                                                     RadioButton4})
        w->setEnabled(on);
}

void Tsigaretform::SettingsChanged() {
    // Only the Male button of each pair is read; unchecked means a woman. With the starting values
    // group 1 is female and group 2 male, both with 20 cigarettes a day.
    model_.groups[0].sex = RadioButton1->isChecked() ? SexMan : SexWoman;
    model_.groups[1].sex = RadioButton3->isChecked() ? SexMan : SexWoman;
    model_.groups[0].cigarettes = SpinEdit1->value();
    model_.groups[1].cigarettes = SpinEdit2->value();
    prepareformgrafiek();
}

// The model decides for each of the four entries whether it is shown, in which place and with what
// text. A hidden entry is still given its place and text, and a check box and its colour sample
// are shown or hidden together.
void Tsigaretform::PlaceLegend() {
    for (int b = 0; b < 4; ++b) {
        const bool shown = LegendVisible(model_, b);
        QCheckBox* box = CheckBoxes[size_t(b)];
        QFrame* shape = Shapes[size_t(b)];
        // Qt breaks a caption at a line feed, so each carriage return is turned into one.
        box->setText(SigaretQ(LegendText(model_, b)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        const int y = LegendPlace(model_, b) * LegendRowHeight;
        shape->move(0, y + 8);
        box->setGeometry(30, y, 160, LegendRowHeight - 4);
        box->setVisible(shown);
        shape->setVisible(shown);
    }
}

void Tsigaretform::prepareformgrafiek() {
    // The calculation comes first, because the legend and the curves are both made from the model.
    model_.berekenen();
    PlaceLegend();
    FitPicture(graph_, *PaintBox2);
    std::array<bool, 4> checked{};
    for (size_t b = 0; b < 4; ++b) checked[b] = CheckBoxes[b]->isChecked();
    graphrect_ = DrawSurvivalGraph(graph_.Canvas(), graph_.Width(), graph_.Height(), model_, checked);
    PaintBox2->update();
}

void Tsigaretform::tekenresultaten(int done) {
    FitPicture(panel_, *PaintBox1);
    panel_.Canvas().Font.Size = PanelFontSize;
    // The qualifier picks the free function; without it the name would find this method. As long
    // as there is no run bar, the last argument is false.
    stats::tekenresultaten(panel_.Canvas(), panel_.Width(), panel_.Height(), panelgeometry_, model_, done,
                           run_ && run_->control().running());
    PaintBox1->update();
}

void Tsigaretform::tekenstatistiek() {
    FitPicture(statistics_, *PaintBox3);
    statistics_.Canvas().Font.Size = PanelFontSize;
    stats::tekenstatistiek(statistics_.Canvas(), statistics_.Width(), statistics_.Height(), model_);
    PaintBox3->update();
}

// The plot is emptied before the first draw, since Draw only adds leaves to what the picture
// already holds.
void Tsigaretform::BeginExperiment() {
    model_.done = 0;
    model_.BeginExperiment();
    tekenresultaten(0);
}

// Adds one person of each group straight onto the panel picture instead of drawing the whole panel
// again. A leaf carries a decade and an index, which look up the value in the group's rows: decade
// 7 and index 2 read rows[g][7][2].
void Tsigaretform::Draw() {
    const auto leaves = model_.simuleerpersoon();
    for (int g = 0; g < 2; ++g) {
        const auto& n = leaves[size_t(g)];
        DrawLeaf(panel_.Canvas(), panelgeometry_, g, n.decade,
                 model_.rows[size_t(g)][size_t(n.decade)][size_t(n.index)]);
    }
    // A whole experiment in one tick is shown once, at its close.
    if (run_->control().speedmode() == common::ModeStep) PaintBox1->update();
}

// CloseExperiment goes first, as the plot, the title and the statistics read the model after it.
// The redraw also brings the leaves to the screen in the modes where Draw doesn't update the box.
void Tsigaretform::FinishExperiment() {
    model_.CloseExperiment();
    tekenresultaten(model_.done);
    GroupBox2->setTitle(SigaretQ(rtl::Format("Statistics: Number of simulations %d", {int64_t(model_.experiments)})));
    tekenstatistiek();
}

// The writing itself is a callback into the model, so SaveExperimentResults decides whether it
// happens. Its answer is passed on unchanged.
bool Tsigaretform::SpeedButton4Click() {
    return SaveExperimentResults(*this, model_.experiments, {"SMOKE", false, "Simulation finished. Save the results?"},
                                 [this] { return model_.maakbestand(); });
}

// Two balloons stand at fixed points; the other two take their place from the box they explain.
void Tsigaretform::inforbuttonClick() {
    hints->ShowAt(QStringLiteral("shintalgemeen"),
                  QStringLiteral("People who smoke tend to die sooner.\r\nWe start with two groups of young people "
                                 "aged 15, and simulate the ages at which they will die."),
                  QPoint(100, 40));
    hints->ShowPointingAt(QStringLiteral("shintpanel"),
                          QStringLiteral("Survey of the ages of dying with a stem and leaf plot.\r\nBefore the line are "
                                         "the decades.\r\nA red box means that the person's death was smoking-related."),
                          PaintBox1);
    hints->ShowPointingAt(QStringLiteral("shintgrafiek"),
                          QStringLiteral("Survival graphs to compare the theoretical life expectancy of smokers and "
                                         "non-smokers."),
                          PaintBox2);
    hints->ShowAt(QStringLiteral("shintresultaat"), QStringLiteral("Results of all of the simulations together."),
                  QPoint(700, 140));
    hints->SetLeader(QStringLiteral("shintresultaat"));
}

void startensigaret() { StartExperimentWindow<Tsigaretform>(); }

}  // namespace stats

// Ties the module code to the function that opens the window; the int given to the callback isn't
// used.
STATS_REGISTER_MODULE(stats::SmokingModuleCode, [](int&) { stats::startensigaret(); })
