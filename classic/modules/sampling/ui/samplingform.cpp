/*
 * Runs a teaching window that draws samples from an adjustable population and builds up the
 * distribution of a chosen statistic or test value. The constructor creates the controls and wires
 * them; a change is stored in the shared set-up behind setup_, and the affected pictures are then
 * redrawn from the model. The run bar drives the simulation: StartRun clears and locks, Step has
 * toonuitvoer take the owed samples into the model, Timer2Timer animates the fall, and StopRun
 * shows what is still owed and unlocks. prepareform has to load the controls through setform
 * first, because most change handlers return while loaded_ is false. Drawing also stores the chart
 * frames that the mouse handlers later use to turn pixels into values.
 */
#include "classic/modules/sampling/ui/samplingform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "classic/modules/sampling/ui/launcher.h"
#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/realspinbox.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/sampling/samplingrun.h"
#include "stats/modules/sampling/ui/samplingwindowkit.h"

namespace classic {

using stats::samplingui::Chart;
using stats::samplingui::Fit;
using stats::samplingui::Named;
using stats::samplingui::Tool;

namespace {

QString SamplingQ(const std::string& s) { return codec::ToQString(s); }

// Holds the clock meant for the next form. The function-local static is created on first use, so
// SetSamplingClock can fill it at any moment before a form is constructed.
common::tmsclock& SamplingNextClock() {
    static common::tmsclock clock;
    return clock;
}

// The order is a contract: the index is what the chooser stores as the set-up's statistic, and
// zettitel looks the name up by that same index, 0 to 6.
const char* const StatisticNames[7] = {"Mean",    "Standard deviation", "Variance", "Median", "Interquartile range",
                                       "Minimum", "Maximum"};
// The index of a name is also the index of its formula page in Notebook3, so the order here and
// the order of the textpage calls in BuildTestPage must stay equal.
const char* const TestNames[3] = {"z-test", "t-test", "Chi-square"};
// Index 0 is the proportion and 1 the count. ComboBox2Change and aanpassenpagina test for these
// numbers when they choose the unit of the sliders.
const char* const ProportionStatisticNames[2] = {"Proportion Green", "Count Green"};

// A caption and value label in a grid row; the value label, named, is returned.
QLabel* Row(QGridLayout* g, const char* caption, const char* name) {
    // The row count is read before anything is added, so a call appends below the earlier rows and
    // the order of the calls is the order on screen. The grid must already belong to a widget,
    // since both labels take g->parentWidget() as their parent.
    const int row = g->rowCount();
    g->addWidget(new QLabel(QString::fromUtf8(caption), g->parentWidget()), row, 0);
    auto* v = Named(new QLabel(QStringLiteral(".."), g->parentWidget()), name);
    v->setAlignment(Qt::AlignRight);
    g->addWidget(v, row, 1);
    return v;
}

QGridLayout* Grid(QWidget* box) {
    auto* g = new QGridLayout(box);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(0);
    return g;
}

// Same order as the texts from stats::CollectionTexts, which tekenlabelssample and tekenlabelstest
// copy in by index. Moving a caption here without moving its text would put a number under the
// wrong name.
const char* const CollectionCaptions[9] = {"Count",   "Mean",    "Standard deviation", "Variance", "Skewness",
                                           "Interquartile range", "Minimum", "Maximum", "Median"};

// The box of the statistics of a list of sample statistics.
std::array<QLabel*, 9> CollectionBox(QGroupBox* box, const char* prefix) {
    QGridLayout* g = Grid(box);
    std::array<QLabel*, 9> labels{};
    for (int i = 0; i < 9; ++i)
        labels[size_t(i)] = Row(g, CollectionCaptions[i], (std::string(prefix) + std::to_string(i)).c_str());
    // The empty row after the last one takes all spare height, which keeps the nine statistics
    // together at the top of the box.
    g->setRowStretch(g->rowCount(), 1);
    return labels;
}

QDoubleSpinBox* RealEdit(QWidget* parent, const char* name, double step) {
    auto* e = Named(new widgets::TRealSpinBox(parent), name);
    e->setRange(0, 1000);
    e->setDecimals(2);
    e->setSingleStep(step);
    return e;
}

// Shared by the side panels left and right of the charts in all rows. Equal widths let the three
// charts line up under each other, which they need because they are drawn with one common class
// width.
constexpr int SideWidth = 230;

}  // namespace

// Has to be called before the form is constructed. The constructor moves the clock out and leaves
// an empty one behind, so one call serves one form.
void SetSamplingClock(common::tmsclock clock) { SamplingNextClock() = std::move(clock); }

// Builds everything in a fixed order: set-up and model, widgets, signal wiring, and the run bar
// last. Starting values given to the controls before the wiring reach no handler, and the run
// bar's callbacks use widgets that must exist by then.
TsamplingForm::TsamplingForm(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("samplingForm"));
    setWindowTitle(QStringLiteral("Sampling distribution"));
    // The set-up is owned by the global CurrentDistSampling and may outlive this form; setup_ is a
    // plain pointer into it. Whoever replaces the global, as prepareform and OpenSetupFile do,
    // must refresh setup_ and hand the new set-up to the model as well.
    if (!stats::CurrentDistSampling) stats::CurrentDistSampling = stats::tdistsampling::Create();
    setup_ = stats::CurrentDistSampling.get();
    model_ = std::make_unique<tsamplingstock>(*setup_);
    resize(1280, 900);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    // ---- the tool bar
    auto* bar = new QHBoxLayout;
    BitBtn1 = Tool(this, "BitBtn1", "Close", "Close");
    HelpBtn = Tool(this, "HelpBtn", "Help", "Help");
    inforbutton = Tool(this, "inforbutton", "Info", "Info");
    BitBtn4 = Tool(this, "BitBtn4", "Output", "Output");
    BitBtn10 = Tool(this, "BitBtn10", "Save", "Save");
    BitBtn9 = Tool(this, "BitBtn9", "Open", "Open");
    editorbutton = makeeditorbutton(this);
    Startbutton = Tool(this, "Startbutton", "Begin", "Begin");
    Stopbutton = Tool(this, "Stopbutton", "Stop", "Stop");
    onderbrbutton = Tool(this, "onderbrbutton", "Interrupt", "Interrupt");
    doorgaanbutton = Tool(this, "doorgaanbutton", "Continue", "Continue");
    SpeedButton0 = Tool(this, "SpeedButton0", "Step", "Step");
    SpeedButton1 = Tool(this, "SpeedButton1", "Normal", "Normal");
    SpeedButton2 = Tool(this, "SpeedButton2", "Fast", "Fast");
    Button3 = Named(new QPushButton(QStringLiteral("1000 X"), this), "Button3");
    for (QWidget* b : std::initializer_list<QWidget*>{BitBtn1, HelpBtn, inforbutton, BitBtn4, BitBtn10, BitBtn9,
                                                      editorbutton})
        bar->addWidget(b);
    bar->addStretch();
    for (QWidget* b : std::initializer_list<QWidget*>{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton,
                                                      SpeedButton0, SpeedButton1, SpeedButton2, Button3})
        bar->addWidget(b);
    outer->addLayout(bar);

    // ---- upper panel: the population
    auto* upper = new QHBoxLayout;
    auto* popbox = Named(new QGroupBox(QStringLiteral("Population"), this), "GroupBox1");
    auto* gp = new QVBoxLayout(popbox);
    ComboBox1 = Named(new QComboBox(popbox), "ComboBox1");
    // The position in this list is the populationkind stored in the set-up, so the combo has to be
    // filled in the order of the array.
    for (const char* k : stats::ClassicPopulationKinds) ComboBox1->addItem(QString::fromLatin1(k));
    gp->addWidget(ComboBox1);
    // Page 0 is for proportions and page 1 for the other populations. aanpassenpagina selects by
    // these numbers, so the pages must be added in this order.
    Notebook1 = Named(new QStackedWidget(popbox), "Notebook1");
    {
        auto* page = new QWidget(Notebook1);  // "Default": the proportion green
        auto* g = new QGridLayout(page);
        Label1 = Named(new QLabel(page), "Label1");
        Label4 = Named(new QLabel(page), "Label4");
        Label3 = Named(new QLabel(page), "Label3");
        Label5 = Named(new QLabel(page), "Label5");
        g->addWidget(Label1, 0, 0);
        g->addWidget(Label5, 0, 1);
        g->addWidget(Label3, 1, 0);
        g->addWidget(Label4, 1, 1);
        // Whole percents: a position of 37 is stored as a proportion of 0.37. That proportion is
        // the green one, shown in Label4, while Label5 shows the remaining 0.63 for red.
        TrackBar1 = Named(new QSlider(Qt::Horizontal, page), "TrackBar1");
        TrackBar1->setRange(0, 100);
        g->addWidget(TrackBar1, 2, 0, 1, 2);
        g->setRowStretch(3, 1);
        Notebook1->addWidget(page);
    }
    {
        auto* page = new QWidget(Notebook1);  // "proportie": the statistics of the shape
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(0, 0, 0, 0);
        auto* box = Named(new QGroupBox(QStringLiteral("Statistics distribution"), page), "GroupBox2");
        QGridLayout* g = Grid(box);
        // Elements of a braced list are evaluated from left to right, so the rows appear as
        // written. vullabels fills the labels by index in the same order: mean, deviation,
        // variance, skewness, interquartile range.
        PopulationLabels = {Row(g, "\u00B5", "Label19"), Row(g, "\u03C3", "Label20"), Row(g, "Variance", "Label21"),
                            Row(g, "Skewness", "Label22"), Row(g, "Interquartile range", "Label23")};
        v->addWidget(box);
        Memo3 = Named(new QLabel(QStringLiteral("Change the distribution of the population with the mouse"), page),
                      "Memo3");
        Memo3->setWordWrap(true);
        v->addWidget(Memo3);
        v->addStretch();
        Notebook1->addWidget(page);
    }
    gp->addWidget(Notebook1);
    upper->addWidget(popbox, 0);
    PaintBox1 = Chart(this, "PaintBox1");
    upper->addWidget(PaintBox1, 1);
    auto* marks = Named(new QGroupBox(QStringLiteral("View"), this), "GroupBox3");
    auto* gv = new QVBoxLayout(marks);
    CheckBox2 = Named(new QCheckBox(QStringLiteral("In Population"), marks), "CheckBox2");
    CheckBox2->setStyleSheet(QStringLiteral("color: red"));
    CheckBox3 = Named(new QCheckBox(QStringLiteral("In Sample"), marks), "CheckBox3");
    CheckBox4 = Named(new QCheckBox(QStringLiteral("In Distribution of samples"), marks), "CheckBox4");
    gemiddelde = Named(new QCheckBox(QStringLiteral("Mean"), marks), "gemiddelde");
    mediaan = Named(new QCheckBox(QStringLiteral("Median"), marks), "mediaan");
    // The four radio buttons share one parent, which makes Qt treat them as one exclusive group.
    // Their order gives the spread marks 1 to 4 used in the set-up.
    LMDRadioButton1 = Named(new QRadioButton(QStringLiteral("m \u00B1 s"), marks), "LMDRadioButton1");
    LMDRadioButton2 = Named(new QRadioButton(QStringLiteral("m \u00B1 2 s"), marks), "LMDRadioButton2");
    LMDRadioButton3 = Named(new QRadioButton(QStringLiteral("Interquartile range"), marks), "LMDRadioButton3");
    LMDRadioButton4 = Named(new QRadioButton(QStringLiteral("None"), marks), "LMDRadioButton4");
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox2, CheckBox3, CheckBox4, gemiddelde, mediaan,
                                                      LMDRadioButton1, LMDRadioButton2, LMDRadioButton3,
                                                      LMDRadioButton4})
        gv->addWidget(w);
    gv->addStretch();
    upper->addWidget(marks, 0);
    outer->addLayout(upper, 1);

    // ---- middle panel: the sample
    auto* middle = new QHBoxLayout;
    auto* samplebox = Named(new QGroupBox(QStringLiteral("Sample"), this), "GroupBox4");
    auto* gs = new QGridLayout(samplebox);
    Label7 = Named(new QLabel(QStringLiteral("Size"), samplebox), "Label7");
    LMDSpinEdit5 = Named(new QSpinBox(samplebox), "LMDSpinEdit5");
    // The range comes before the value, and both come before the signal is connected. The 6 is a
    // starting value that setform replaces with the size from the set-up.
    LMDSpinEdit5->setRange(1, 10000);
    LMDSpinEdit5->setValue(6);
    gs->addWidget(Label7, 0, 0);
    gs->addWidget(LMDSpinEdit5, 0, 1);
    Label44 = Named(new QLabel(QStringLiteral("Number sample"), samplebox), "Label44");
    Label42 = Named(new QLabel(samplebox), "Label42");
    gs->addWidget(Label44, 1, 0);
    gs->addWidget(Label42, 1, 1);
    Histogramsample = Named(new QCheckBox(QStringLiteral("Bar chart"), samplebox), "Histogramsample");
    boxplot = Named(new QCheckBox(QStringLiteral("Boxplot"), samplebox), "boxplot");
    gs->addWidget(Histogramsample, 2, 0);
    gs->addWidget(boxplot, 2, 1);
    gs->setRowStretch(3, 1);
    middle->addWidget(samplebox, 0);
    PaintBox2 = Chart(this, "PaintBox2");
    middle->addWidget(PaintBox2, 1);
    // Page 0 shows the full statistics and page 1 the proportion and count. tekenlabels fills
    // both, so switching pages needs no recalculation.
    Notebook4 = Named(new QStackedWidget(this), "Notebook4");
    {
        auto* box = Named(new QGroupBox(QStringLiteral("Statistics sample"), Notebook4), "GroupBox5");
        QGridLayout* g = Grid(box);
        SampleLabels = {Row(g, "Count", "Label64"),    Row(g, "Mean", "Label28"),
                        Row(g, "Standard deviation", "Label29"), Row(g, "Variance", "Label30"),
                        Row(g, "Skewness", "Label31"), Row(g, "Interquartile range", "Label32"),
                        Row(g, "Minimum", "Label56"),  Row(g, "Maximum", "Label58"),
                        Row(g, "Median", "Label46")};
        g->setRowStretch(g->rowCount(), 1);
        Notebook4->addWidget(box);
    }
    {
        auto* box = Named(new QGroupBox(QStringLiteral("Sample"), Notebook4), "GroupBox6");
        QGridLayout* g = Grid(box);
        ProportionLabels = {Row(g, "Count", "Label6"), Row(g, "Proportion Green", "Label11"),
                            Row(g, "Count Green", "Label79")};
        g->setRowStretch(g->rowCount(), 1);
        Notebook4->addWidget(box);
    }
    middle->addWidget(Notebook4, 0);
    outer->addLayout(middle, 1);

    // ---- lower panel: the distribution page and the test page
    Notebook2 = Named(new QStackedWidget(this), "Notebook2");
    {
        auto* page = new QWidget(Notebook2);
        auto* h = new QHBoxLayout(page);
        h->setContentsMargins(0, 0, 0, 0);
        auto* distof = Named(new QGroupBox(QStringLiteral("Distribution of"), page), "GroupBox7");
        auto* gd = new QVBoxLayout(distof);
        // ComboBox2 and ComboBox5 occupy the same panel, and aanpassenpagina shows one of them:
        // ComboBox5 for proportions, ComboBox2 otherwise.
        ComboBox2 = Named(new QComboBox(distof), "ComboBox2");
        for (const char* t : StatisticNames) ComboBox2->addItem(QString::fromLatin1(t));
        ComboBox5 = Named(new QComboBox(distof), "ComboBox5");
        for (const char* t : ProportionStatisticNames) ComboBox5->addItem(QString::fromLatin1(t));
        histogram = Named(new QCheckBox(QStringLiteral("Bar chart"), distof), "histogram");
        CheckBox1 = Named(new QCheckBox(QStringLiteral("Normal approximation"), distof), "CheckBox1");
        LMDCheckBox1 = Named(new QCheckBox(QStringLiteral("Zoom"), distof), "LMDCheckBox1");
        CheckBox5 = Named(new QCheckBox(QStringLiteral("Separator"), distof), "CheckBox5");
        Button1 = Named(new QPushButton(QStringLiteral("Tests"), distof), "Button1");
        for (QWidget* w : std::initializer_list<QWidget*>{ComboBox2, ComboBox5, histogram, CheckBox1, LMDCheckBox1,
                                                          CheckBox5, Button1})
            gd->addWidget(w);
        gd->addStretch();
        h->addWidget(distof, 0);
        PaintBox3 = Chart(page, "PaintBox3");
        h->addWidget(PaintBox3, 1);
        SamplesBox = Named(new QGroupBox(QStringLiteral("Stats mean"), page), "GroupBox8");
        SamplesStatistics = CollectionBox(SamplesBox, "SamplesStatistic");
        h->addWidget(SamplesBox, 0);
        distof->setFixedWidth(SideWidth);
        SamplesBox->setFixedWidth(SideWidth);
        Notebook2->addWidget(page);
    }
    // Has to be the second page, since index 1 is what Button1Click shows and what getform reads
    // back as testpageshown. The call also creates PaintBox11, CheckBox6, the parameter edits and
    // other controls that the wiring below connects to, so it cannot move further down.
    Notebook2->addWidget(BuildTestPage(Notebook2));
    outer->addWidget(Notebook2, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{popbox, marks, samplebox, Notebook4}) w->setFixedWidth(SideWidth);

    // ---- texts of the proportions page
    Label1->setText(SamplingQ(rtl::Format("Proportion %s", {std::string("Red")})));
    Label3->setText(SamplingQ(rtl::Format("Proportion %s", {std::string("Green")})));
    Notebook1->setCurrentIndex(1);

    // ---- wiring
    PaintBox1->OnResize = [this] { tekenverdeling(); };
    // The sample picture's width sets the class width of all three pictures.
    PaintBox2->OnResize = [this] {
        // All three pictures are drawn again because SampleWidth() reads the width of PaintBox2.
        // Redrawing the sample alone would leave the classes of the other two out of line with it.
        tekenverdeling();
        drawsample(true);
        drawsamples();
    };
    PaintBox3->OnResize = [this] { drawsamples(); };
    PaintBox11->OnResize = [this] { drawsamples(); };
    // Folds the three mouse events into one handler with a kind: 0 for press, 1 for move, 2 for
    // release. The handler is captured by value, so it stays alive inside the picture box after
    // the constructor ends.
    auto mouse = [](common::tpicturebox* box, std::function<void(int, int, int)> handler) {
        box->OnMousePress = [handler](QMouseEvent* e) { handler(e->pos().x(), e->pos().y(), 0); };
        box->OnMouseMove = [handler](QMouseEvent* e) { handler(e->pos().x(), e->pos().y(), 1); };
        box->OnMouseRelease = [handler](QMouseEvent* e) { handler(e->pos().x(), e->pos().y(), 2); };
    };
    mouse(PaintBox1, [this](int x, int y, int kind) { PaintBox1Mouse(x, y, kind); });
    // The sliders move horizontally, so y is dropped. The flag tells the pages apart: false for
    // the distribution page, true for the test page.
    mouse(PaintBox3, [this](int x, int, int kind) { SliderMouse(false, x, kind); });
    mouse(PaintBox11, [this](int x, int, int kind) { SliderMouse(true, x, kind); });

    connect(LMDSpinEdit5, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit5Change(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    // A chooser stores its index in the set-up, then the window follows it.
    auto chooser = [this](QComboBox* box, int32_t stats::tdistsampling::*field, std::function<void()> follow) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, field, follow](int i) {
            // While setform fills the controls, loaded_ is false; without this test each filled-in
            // value would be written back, mark the set-up as changed and start a redraw. Qt
            // reports -1 when a combo has no selection, and that must not be stored as an index.
            if (!loaded_ || i < 0) return;
            setup_->*field = i;
            setup_->changed.on = true;
            follow();
        });
    };
    chooser(ComboBox1, &stats::tdistsampling::populationkind, [this] { ComboBox1Change(); });
    chooser(ComboBox2, &stats::tdistsampling::statistic, [this] { ComboBox2Change(); });
    chooser(ComboBox5, &stats::tdistsampling::proportionstatistic, [this] { ComboBox2Change(); });
    chooser(ComboBox4, &stats::tdistsampling::secondtest, [this] { ComboBox2Change(); });
    chooser(ComboBox3, &stats::tdistsampling::test, [this] { ComboBox3Change(); });
    // Every mark choice redraws the three pictures.
    auto mark = [this](QCheckBox* box, uint8_t stats::tdistsampling::*field) {
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
            if (!loaded_) return;
            setup_->*field = on ? 1 : 0;
            setup_->changed.on = true;
            tekenverdeling();
            drawsample(false);
            drawsamples();
        });
    };
    mark(CheckBox2, &stats::tdistsampling::marksatpopulation);
    mark(CheckBox3, &stats::tdistsampling::marksatsample);
    mark(CheckBox4, &stats::tdistsampling::marksatdistribution);
    mark(gemiddelde, &stats::tdistsampling::meanmark);
    mark(mediaan, &stats::tdistsampling::medianmark);
    // Captured by value below, so the handler of each button keeps its own number from 1 to 4
    // while this counter goes on.
    int spread = 1;
    for (QRadioButton* r : {LMDRadioButton1, LMDRadioButton2, LMDRadioButton3, LMDRadioButton4}) {
        connect(r, &QRadioButton::toggled, this, [this, spread](bool on) {
            // One click toggles two buttons: the old one goes off and the new one on. Ignoring the
            // first signal keeps the old number from being stored and the pictures from being
            // drawn twice.
            if (!loaded_ || !on) return;
            setup_->spreadmark = spread;
            setup_->changed.on = true;
            tekenverdeling();
            drawsample(false);
            drawsamples();
        });
        ++spread;
    }
    // Stores a check box like mark does, but leaves the redrawing to the function given, because
    // these options touch one picture rather than three.
    auto redraw = [this](QCheckBox* box, uint8_t stats::tdistsampling::*field, std::function<void()> then) {
        connect(box, &QCheckBox::toggled, this, [this, field, then](bool on) {
            if (!loaded_) return;
            setup_->*field = on ? 1 : 0;
            setup_->changed.on = true;
            then();
        });
    };
    redraw(histogram, &stats::tdistsampling::distributionhistogram, [this] {
        // The normal approximation can be chosen only while the distribution is shown as bars, so
        // its box follows this one.
        CheckBox1->setVisible(histogram->isChecked());
        drawsamples();
    });
    redraw(Histogramsample, &stats::tdistsampling::samplehistogram, [this] { drawsample(true); });
    redraw(CheckBox1, &stats::tdistsampling::normalapproximation, [this] { drawsamples(); });
    redraw(CheckBox5, &stats::tdistsampling::intervalshifting, [this] { drawsamples(); });
    redraw(CheckBox6, &stats::tdistsampling::testintervalshifting, [this] { drawsamples(); });
    connect(LMDCheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        if (!loaded_) return;
        // Stored the other way round: a checked Zoom box is zoomoff 0. setform, getform and
        // drawsamples have to keep to the same inversion.
        setup_->zoomoff = on ? 0 : 1;
        setup_->changed.on = true;
        drawsamples();
    });
    // This choice is not written to the set-up and does not mark it as changed; drawsample reads
    // the box itself each time.
    connect(boxplot, &QCheckBox::toggled, this, [this] { drawsample(false); });
    // The test parameters; the t-test's mean acts at once as the others do. Each redraws its own
    // text page, then the test distribution and every stocked sample's test statistic follow.
    auto testedit = [this](QDoubleSpinBox* e, extended stats::tdistsampling::*field, std::function<void()> text) {
        connect(e, &QDoubleSpinBox::valueChanged, this, [this, field, text](double v) {
            if (!loaded_) return;
            setup_->*field = v;
            setup_->changed.on = true;
            text();
            verdelingaanpassen();
            verschuiftest();
        });
    };
    testedit(RVSpinEdit2, &stats::tdistsampling::ztestsd, [this] { tekenpaintbox10(); });
    testedit(RVSpinEdit3, &stats::tdistsampling::ztestmean, [this] { tekenpaintbox10(); });
    testedit(RVSpinEdit4, &stats::tdistsampling::ttestmean, [this] { tekenpaintbox6(); });
    testedit(RVSpinEdit6, &stats::tdistsampling::chisquarevalue, [this] { tekenPaintBox7(); });
    testedit(RVSpinEdit1, &stats::tdistsampling::binomialproportion, [this] { tekenpaintbox8(); });
    // A page shown for the first time takes its size now.
    connect(Notebook3, &QStackedWidget::currentChanged, this, [this] { tekentestteksten(); });
    // The formula pictures are drawn to the size of their box, and for two of them the edits are
    // placed from that drawing, so a resize has to go through the full drawing method.
    PaintBox10->OnResize = [this] { tekenpaintbox10(); };
    PaintBox6->OnResize = [this] { tekenpaintbox6(); };
    PaintBox7->OnResize = [this] { tekenPaintBox7(); };
    PaintBox8->OnResize = [this] { tekenpaintbox8(); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { close(); });
    connect(HelpBtn, &QToolButton::clicked, this, [] { stats::ShowHelpTopic(SamplingHelpContext); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    // The set-up is fetched by a function at the moment it is needed. A reference bound here would
    // dangle once OpenSetupFile has replaced the set-up.
    stats::samplingui::WireFileButtons(
        this, BitBtn4, BitBtn9, BitBtn10, OpenDialog1, SaveDialog1, "*.SAMPLE|*.SAMPLE",
        [this]() -> stats::tdistsampling& { return *setup_; },
        [this](const std::string& name) { return OpenSetupFile(name); },
        [this](const std::string& name) { return SaveSetupFile(name); });

    // A single pause of one second, started by Timer2Timer after a statistic has landed, so that
    // the result can be looked at before a normal run goes on.
    hold_.setSingleShot(true);
    hold_.setInterval(1000);
    // The state is tested again on expiry, since the run may have been stopped or its speed
    // changed during that second. run_ is created further down, but the timer can fire only from
    // the event loop, after the constructor.
    connect(&hold_, &QTimer::timeout, this, [this] {
        common::SimulationRunControl& c = run_->control();
        if (c.running() && c.speedmode() == common::ModeNormal) c.SetTimer1(true);
    });

    common::trunactions run;
    run.onstart = [this] { StartRun(); };
    run.onstop = [this] { StopRun(); };
    run.step = [this](bool) { Step(); };
    run.timer2 = [this] { Timer2Timer(); };
    // Created last, because its callbacks touch the widgets and the model. std::exchange takes the
    // waiting clock and leaves an empty one, so a clock that was set once does not pass on to a
    // later form.
    run_ = std::make_unique<common::SimulationRunBar>(
        this, common::ClassicSamplingRunProfile(), std::move(run),
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton,
                            {SpeedButton0, SpeedButton1, SpeedButton2}},
        std::exchange(SamplingNextClock(), common::tmsclock()));
}

// Builds page 1 of Notebook2: test settings on the left, chart in the middle, statistics on the
// right. It connects no signals itself; the constructor does that after this method has filled the
// members.
QWidget* TsamplingForm::BuildTestPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* h = new QHBoxLayout(page);
    h->setContentsMargins(0, 0, 0, 0);
    auto* side = Named(new QGroupBox(QStringLiteral("Test"), page), "GroupBox10");
    auto* v = new QVBoxLayout(side);
    ComboBox3 = Named(new QComboBox(side), "ComboBox3");
    for (const char* t : TestNames) ComboBox3->addItem(QString::fromLatin1(t));
    ComboBox4 = Named(new QComboBox(side), "ComboBox4");
    // With this single entry the index stored as secondtest is 0 whenever a choice is made.
    ComboBox4->addItem(QStringLiteral("Z-test"));
    v->addWidget(ComboBox3);
    v->addWidget(ComboBox4);
    Notebook3 = Named(new QStackedWidget(side), "Notebook3");
    RVSpinEdit2 = RealEdit(side, "RVSpinEdit2", 0.5);
    RVSpinEdit3 = RealEdit(side, "RVSpinEdit3", 0.5);
    RVSpinEdit4 = RealEdit(side, "RVSpinEdit4", 0.5);
    RVSpinEdit6 = RealEdit(side, "RVSpinEdit6", 0.5);
    RVSpinEdit1 = RealEdit(side, "RVSpinEdit1", 0.01);
    // Starting values, set before any signal is connected, so they change nothing in the set-up.
    RVSpinEdit2->setValue(5);
    RVSpinEdit3->setValue(20);
    RVSpinEdit4->setValue(20);
    RVSpinEdit6->setValue(5);
    // The pages "ztest", "ttest", "chikwadraat" and "bintest": the formula of the test with the
    // edits of its parameters; those of the z- and t-test stand in the text where it leaves room.
    auto textpage = [this](const char* name, std::initializer_list<QDoubleSpinBox*> edits, bool inside) {
        auto* p = new QWidget(Notebook3);
        auto* g = new QVBoxLayout(p);
        g->setContentsMargins(0, 0, 0, 0);
        auto* box = new common::tpicturebox(p, name);
        box->setMinimumSize(200, 110);
        for (QDoubleSpinBox* e : edits) {
            // An edit inside the formula becomes a child of the picture box and belongs to no
            // layout; PlaceEdits gives it its position after each drawing. The other edits are
            // laid out above the picture and need no placing.
            if (inside) {
                e->setParent(box);
                e->setFixedWidth(80);
            } else {
                g->addWidget(e);
            }
        }
        g->addWidget(box, 1);
        Notebook3->addWidget(p);
        return box;
    };
    // The order of these four calls fixes the page numbers: 0 to 2 follow the test index and 3 is
    // the page for proportions. paginabepalen relies on this, and textbitmaps_ is indexed in the
    // same way.
    PaintBox10 = textpage("PaintBox10", {RVSpinEdit2, RVSpinEdit3}, true);
    PaintBox6 = textpage("PaintBox6", {RVSpinEdit4}, true);
    PaintBox7 = textpage("PaintBox7", {RVSpinEdit6}, false);
    PaintBox8 = textpage("PaintBox8", {RVSpinEdit1}, false);
    v->addWidget(Notebook3);
    CheckBox6 = Named(new QCheckBox(QStringLiteral("Separator"), side), "CheckBox6");
    Button2 = Named(new QPushButton(QStringLiteral("Distributions"), side), "Button2");
    v->addWidget(CheckBox6);
    v->addWidget(Button2);
    v->addStretch();
    side->setFixedWidth(SideWidth);
    // The test's settings scroll where a low screen leaves the lower panel short.
    h->addWidget(common::ScrollWhenShort(side, page), 0);
    auto* chart = new QVBoxLayout;
    PaintBox11 = Chart(page, "PaintBox11");
    chart->addWidget(PaintBox11, 1);
    h->addLayout(chart, 1);
    LMDGroupBox9 = Named(new QGroupBox(QStringLiteral("Stats z-test"), page), "LMDGroupBox9");
    auto* boxlayout = new QVBoxLayout;
    TestStatistics = CollectionBox(LMDGroupBox9, "TestStatistic");
    // Holds the name and description of the current test distribution, written by
    // verdelingaanpassen.
    Label78 = Named(new QLabel(page), "Label78");
    Label78->setWordWrap(true);
    boxlayout->addWidget(LMDGroupBox9, 1);
    boxlayout->addWidget(Label78, 0);
    LMDGroupBox9->setFixedWidth(SideWidth);
    Label78->setFixedWidth(SideWidth);
    h->addLayout(boxlayout, 0);
    return page;
}

// The pause timer is stopped first because its handler uses run_. The run bar then goes while the
// form's widgets still exist; the child widgets are deleted later, by the base class destructor.
TsamplingForm::~TsamplingForm() {
    hold_.stop();
    run_.reset();
}

common::SimulationRunControl& TsamplingForm::RunControl() { return run_->control(); }
const QTimer& TsamplingForm::Timer1() const { return run_->Timer1(); }
const QTimer& TsamplingForm::Timer2() const { return run_->Timer2(); }

// The base class handles the event first and its result is returned unchanged; window activation
// merely triggers FormActivate in addition.
bool TsamplingForm::event(QEvent* e) {
    const bool r = common::TshoweditForm::event(e);
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return r;
}

// ------------------------------------------------------------------------------ preparing

void TsamplingForm::prepareform() {
    // The name is copied and cleared before the file is opened, so a file that fails to load is
    // not tried again at the next preparation.
    if (!stats::PendingSamplingFileName.empty()) {
        const std::string name = stats::PendingSamplingFileName;
        stats::PendingSamplingFileName.clear();
        // A file that cannot be read keeps the set-up there was (its reader has said why).
        if (auto e = stats::OpenSamplingExperiment(name)) stats::CurrentDistSampling = std::move(e);
    }
    if (!stats::CurrentDistSampling) stats::CurrentDistSampling = stats::tdistsampling::Create();
    // The pointer and the model are renewed before setform and the drawing methods run, since
    // those read through both. Until this is done they may still refer to the set-up just
    // replaced.
    setup_ = stats::CurrentDistSampling.get();
    model_->SetSetup(*setup_);
    // The active profile decides whether the 1000-fold button and the way to the test page are
    // offered at all.
    Button3->setVisible(stats::ActiveProfile().selbol_sampling1000);
    Button1->setVisible(stats::ActiveProfile().selbol_samplingtesten);
    distsliders_ = {5, 35};
    prepareeditorbuttons(editorbutton);
    setform();
    tekentestteksten();
    drawing_ = false;
    tekenlabels(false);
    tekenlabelssample(false);
    tekenlabelstest(false);
    zettitel();
    // The first activation adapts the pages too; an offscreen window may never be activated.
    aanpassenpagina();
}

// Nothing is done during a run, because aanpassenpagina ends in schoonmaken, and that would empty
// the model under the running simulation. Before setform has finished there is nothing to adapt to
// either.
void TsamplingForm::FormActivate() {
    if (!loaded_ || run_->control().running()) return;
    aanpassenpagina();
}

// Copies the set-up into the controls. loaded_ is false meanwhile, so the handlers guarded by it
// neither write back nor redraw; the caller has to draw afterwards, as prepareform and
// OpenSetupFile do.
void TsamplingForm::setform() {
    loaded_ = false;
    const stats::tdistsampling& s = *setup_;
    // Values out of range are limited for display only: a populationkind of 12 selects entry 8,
    // while the set-up keeps 12 because the chooser's handler is silent here.
    ComboBox1->setCurrentIndex(std::clamp(s.populationkind, 0, 8));
    LMDSpinEdit5->setValue(std::clamp(s.samplesize1, 1, 10000));
    stats::samplingui::ShowSharedSetup(*this, s);
    // A spread mark outside 1 .. 4 leaves the buttons as they are.
    QRadioButton* spread[4] = {LMDRadioButton1, LMDRadioButton2, LMDRadioButton3, LMDRadioButton4};
    // The marks count from 1 and the array from 0, so mark 3 checks the third button, the
    // interquartile range.
    if (s.spreadmark >= 1 && s.spreadmark <= 4) spread[s.spreadmark - 1]->setChecked(true);
    // The model gets a sample size of at least 1, even if the set-up holds 0 or less.
    model_->n = std::max(1, s.samplesize1);
    loaded_ = true;
}

// The reverse of setform, used before saving. It reads all controls at once, so the saved file
// matches the window whatever the separate handlers have stored so far.
void TsamplingForm::getform() {
    stats::tdistsampling& s = *setup_;
    s.populationkind = ComboBox1->currentIndex();
    s.statistic = ComboBox2->currentIndex();
    s.test = ComboBox3->currentIndex();
    s.secondtest = ComboBox4->currentIndex();
    s.proportionstatistic = ComboBox5->currentIndex();
    s.proportion1 = TrackBar1->value() / 100.0L;
    s.samplesize1 = LMDSpinEdit5->value();
    s.ztestsd = RVSpinEdit2->value();
    s.ztestmean = RVSpinEdit3->value();
    s.ttestmean = RVSpinEdit4->value();
    s.chisquarevalue = RVSpinEdit6->value();
    s.binomialproportion = RVSpinEdit1->value();
    s.samplehistogram = Histogramsample->isChecked();
    s.distributionhistogram = histogram->isChecked();
    s.marksatpopulation = CheckBox2->isChecked();
    s.marksatsample = CheckBox3->isChecked();
    s.marksatdistribution = CheckBox4->isChecked();
    s.meanmark = gemiddelde->isChecked();
    s.medianmark = mediaan->isChecked();
    s.normalapproximation = CheckBox1->isChecked();
    s.intervalshifting = CheckBox5->isChecked();
    s.testintervalshifting = CheckBox6->isChecked();
    // The page is read from the stacked widget, where index 1 is the test page, rather than from a
    // control of its own.
    s.testpageshown = Notebook2->currentIndex() == 1;
    QRadioButton* spread[4] = {LMDRadioButton1, LMDRadioButton2, LMDRadioButton3, LMDRadioButton4};
    // If no button is checked the old spreadmark stays, which also preserves a value outside 1 to
    // 4 that setform could not show.
    for (int i = 0; i < 4; ++i)
        if (spread[i]->isChecked()) s.spreadmark = i + 1;
    s.zoomoff = !LMDCheckBox1->isChecked();
}

// Composes the title of the statistics box from the chosen statistic in lower case: index 4
// without proportions gives "Stats interquartile range". The index is clamped, so an odd value
// from a file cannot read past the tables.
void TsamplingForm::zettitel() {
    const char* name = model_->proportions() ? ProportionStatisticNames[std::clamp(setup_->proportionstatistic, 0, 1)]
                                             : StatisticNames[std::clamp(setup_->statistic, 0, 6)];
    SamplesBox->setTitle(SamplingQ(rtl::Format("Stats %s", {rtl::LowerCase(name)})));
}

// Adapts the window to the kind of population: visible controls, notebook pages, slider positions,
// title and labels. It ends by clearing the samples, which belong to the former population.
// model_->vulgmat() comes before the labels and pictures that are read from the model.
void TsamplingForm::aanpassenpagina() {
    const bool props = model_->proportions();
    boxplot->setVisible(!props);
    TrackBar1->setVisible(props);
    Notebook1->setCurrentIndex(props ? 0 : 1);
    Notebook4->setCurrentIndex(props ? 1 : 0);
    Memo3->setVisible(!props);
    if (props) {
        // The starting sliders follow the unit on the axis. For counts with a sample size of 6
        // they stand at 1 and 5; for proportions at 0 and 1. On the test page testsliders_ is set
        // instead, and distsliders_ keeps its values.
        if (setup_->testpageshown)
            testsliders_ = {-1.96L, 1.96L};
        else if (setup_->proportionstatistic == 1)
            distsliders_ = {1, extended(LMDSpinEdit5->value() - 1)};
        else
            distsliders_ = {0, 1};
    } else {
        testsliders_ = {5, 35};
    }
    paginabepalen();
    for (QWidget* w : std::initializer_list<QWidget*>{LMDCheckBox1, ComboBox3, ComboBox2}) w->setVisible(!props);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox4, ComboBox5}) w->setVisible(props);
    zettitel();
    model_->vulgmat();
    vullabels();
    schoonmaken();
}

// The chooser has already stored the new kind when this runs, so adapting the pages, with the
// clearing that goes with it, is all that remains.
void TsamplingForm::ComboBox1Change() { aanpassenpagina(); }

// Proportions have a page of their own, number 3; otherwise the test index is the page number,
// clamped to the three tests.
void TsamplingForm::paginabepalen() {
    Notebook3->setCurrentIndex(model_->proportions() ? 3 : std::clamp(setup_->test, 0, 2));
}

void TsamplingForm::schuivenbepalen() { model_->TestSliders(testsliders_[0], testsliders_[1]); }

// Only renews the text under the test statistics; it draws nothing. It has to follow any change of
// test, parameter or sample size, since the distribution is asked from the model at that moment.
void TsamplingForm::verdelingaanpassen() {
    const stats::tverdeling d = model_->TestDistribution();
    Label78->setText(SamplingQ(stats::DistributionName(d)) + QStringLiteral("\n") + SamplingQ(stats::DistributionDescription(d)));
}

// The model is brought up to date first, because drawsamples draws from what the model holds.
void TsamplingForm::verschuiftest() {
    model_->verschuiftest();
    drawsamples();
}

// One width for all three pictures, so that a class is equally wide in each. While PaintBox2 has
// no width yet, the width of the last sample bitmap is used instead.
int TsamplingForm::SampleWidth() const { return PaintBox2->width() > 0 ? PaintBox2->width() : samplebitmap_.Width(); }

// The positions come from the text drawing and are relative to the picture box, which is the
// parent of these edits. second may be null for a formula with one parameter; raise() keeps the
// edits on top of their siblings.
void TsamplingForm::PlaceEdits(const teditplaces& e, QDoubleSpinBox* first, QDoubleSpinBox* second) {
    first->move(e.left[0], e.top[0]);
    first->raise();
    if (second) {
        second->move(e.left[1], e.top[1]);
        second->raise();
    }
}

void TsamplingForm::tekenpaintbox10() {
    canvas::tbitmap& b = textbitmaps_[0];
    Fit(b, PaintBox10);
    // The drawing goes first, since it returns the free places in the formula; the edits then move
    // there. The bitmap must have been fitted to the box before that, or the places would belong
    // to another size.
    PlaceEdits(DrawZTestText(b, *setup_), RVSpinEdit2, RVSpinEdit3);
    PaintBox10->SetPicture(b.Image());
}

void TsamplingForm::tekenpaintbox6() {
    canvas::tbitmap& b = textbitmaps_[1];
    Fit(b, PaintBox6);
    PlaceEdits(DrawTTestText(b, *setup_), RVSpinEdit4, nullptr);
    PaintBox6->SetPicture(b.Image());
}

void TsamplingForm::tekenPaintBox7() {
    canvas::tbitmap& b = textbitmaps_[2];
    Fit(b, PaintBox7);
    // Here the edit stands outside the picture, so the drawing gives no position to apply. The
    // sample size is passed along, which is why LMDSpinEdit5Change redraws the texts too.
    stats::DrawTestText(b, 2, *setup_, setup_->samplesize1, setup_->binomialproportion);
    PaintBox7->SetPicture(b.Image());
}

void TsamplingForm::tekenpaintbox8() {
    canvas::tbitmap& b = textbitmaps_[3];
    Fit(b, PaintBox8);
    stats::DrawTestText(b, 3, *setup_, setup_->samplesize1, setup_->binomialproportion);
    PaintBox8->SetPicture(b.Image());
}

void TsamplingForm::tekentestteksten() {
    tekenpaintbox10();
    tekenpaintbox6();
    tekenPaintBox7();
    tekenpaintbox8();
}

// Goes to the test page. Any slider drag is dropped, because dragging_ is shared by both pages.
// testpageshown is set before drawsamples, which uses it to choose PaintBox11 instead of
// PaintBox3. OpenSetupFile calls this as well when a file was saved with the test page open.
void TsamplingForm::Button1Click() {
    dragging_ = -1;
    LMDGroupBox9->setTitle(SamplingQ(rtl::Format("Stats %s", {rtl::LowerCase(ComboBox3->currentText().toStdString())})));
    setup_->testpageshown = 1;
    paginabepalen();
    schuivenbepalen();
    verdelingaanpassen();
    model_->grenzenbepalen();
    Notebook2->setCurrentIndex(1);
    drawsamples();
    tekenlabelstest(model_->Current() != nullptr);
}

// Goes back to the distribution page. testpageshown is reset first, so that the drawing done by
// ComboBox2Change lands in PaintBox3; that method also recomputes the statistic and renews the
// labels.
void TsamplingForm::Button2Click() {
    setup_->testpageshown = 0;
    Notebook2->setCurrentIndex(0);
    dragging_ = -1;
    ComboBox2Change();
}

// Changes the test without going through schoonmaken, so the samples drawn so far are shown under
// the new test. The sliders, the distribution text and the bounds are renewed before the picture
// is drawn.
void TsamplingForm::ComboBox3Change() {
    schuivenbepalen();
    Notebook3->setCurrentIndex(std::clamp(setup_->test, 0, 2));
    LMDGroupBox9->setTitle(SamplingQ(rtl::Format("Stats %s", {rtl::LowerCase(ComboBox3->currentText().toStdString())})));
    verdelingaanpassen();
    model_->grenzenbepalen();
    drawsamples();
    if (model_->Current()) tekenlabelstest(true);
}

// Serves both statistic choosers, the second test chooser and the return from the test page. The
// samples themselves stay; their statistic is recomputed from them.
void TsamplingForm::ComboBox2Change() {
    zettitel();
    if (model_->proportions()) {
        // The sliders follow the unit of the statistic: proportions or counts of the sample.
        const extended n = std::max(1, LMDSpinEdit5->value());
        // The upper slider tells which unit the pair is in: above 1 it must be a count, below 1 a
        // proportion. With size 6, sliders 1 and 5 become about 0.17 and 0.83; the other way, 0.5
        // and 0.9 become 3 and 5.4. An upper slider of exactly 1 fits either unit and is left
        // alone.
        if (setup_->proportionstatistic == 0 && distsliders_[1] > 1) {
            for (extended& v : distsliders_) v /= n;
        } else if (setup_->proportionstatistic == 1 && distsliders_[1] < 1) {
            for (extended& v : distsliders_) v *= n;
        }
    }
    model_->RecomputeStatistic();
    drawsamples();
    tekenlabels(model_->Current() != nullptr);
    tekenlabelssample(true);
}

void TsamplingForm::LMDSpinEdit5Change() {
    // An unchanged size must stop here, because the steps below clear all samples.
    if (!loaded_ || LMDSpinEdit5->value() == setup_->samplesize1) return;
    setup_->samplesize1 = LMDSpinEdit5->value();
    setup_->changed.on = true;
    // During a run the model keeps the n it was started with, so samples of different sizes do not
    // get mixed.
    if (!run_->control().running()) model_->n = setup_->samplesize1;
    verdelingaanpassen();
    tekentestteksten();
    schoonmaken();
}

// The set-up is changed first, then the samples are cleared, since they came from the former
// proportion. The labels and the population picture are renewed from the new value.
void TsamplingForm::TrackBar1Change() {
    if (!loaded_) return;
    setup_->proportion1 = TrackBar1->value() / 100.0L;
    setup_->changed.on = true;
    schoonmaken();
    vullabels();
    tekenverdeling();
}

bool TsamplingForm::OpenSetupFile(const std::string& name) {
    // The run is stopped before the file is read, so it stays stopped even when reading fails.
    if (run_->control().running()) stopsimuleren();
    auto e = stats::tdistsampling::LoadFromFile(name);
    if (!e) return false;  // the reader has told the user; the set-up stays as it was
    SaveDialog1.FileName = name;
    // This assignment releases the former set-up. setup_ and the model still point to it until the
    // next two steps, so nothing that reads the set-up may be put in between.
    stats::CurrentDistSampling = std::move(e);
    setup_ = stats::CurrentDistSampling.get();
    model_->SetSetup(*setup_);
    setform();
    tekentestteksten();
    model_->vulgmat();
    aanpassenpagina();
    // aanpassenpagina does not switch Notebook2, so a file saved with the test page open has to
    // open that page here.
    if (setup_->testpageshown) Button1Click();
    return true;
}

// Collects the controls into the set-up and writes it. An error is shown to the user and reported
// as false; the name is offered in the open dialog only after a successful save.
bool TsamplingForm::SaveSetupFile(const std::string& name) {
    getform();
    try {
        setup_->SaveToFile(name);
    } catch (const std::exception& ex) {
        common::ShowMessageBox(common::ErrorText(ex), "", common::mtError, common::mbOK);
        return false;
    }
    OpenDialog1.FileName = name;
    return true;
}

// ------------------------------------------------------------------------------ mouse

void TsamplingForm::PaintBox1Mouse(int x, int y, int kind) {
    // Press and release merely switch drawing on and off; the shape changes on a move in between,
    // and not while a run is active.
    if (kind == 0) drawing_ = true;
    if (kind == 2) drawing_ = false;
    if (kind != 1 || !drawing_ || run_->control().running()) return;
    const stats::tchartframe& f = popframe_;
    const int w = std::max(1, f.w);
    // The population has 81 classes of w pixels. With the axis at 40 and w = 5, x may run from 41
    // to 444: 444 gives class 404 / 5 = 80, the last one, and 445 would give 81 and is refused.
    if (x <= f.axisstart || x >= f.axisstart + 81 * w) return;
    int cls = (x - f.axisstart) / w;
    if (model_->proportions()) {
        // For proportions there are two wide bars, at classes 5 to 15 and 65 to 75, which stand
        // for classes 0 and 1. A move between or beside them does nothing.
        if (cls >= 5 && cls <= 15)
            cls = 0;
        else if (cls >= 65 && cls <= 75)
            cls = 1;
        else
            return;
    }
    // Dragging above or below the chart counts as its edge. Halfway between top and baseline, the
    // height is half of the model's scale; max guards the division when the frame has no height.
    const int yc = std::clamp(y, f.top, f.baseline);
    const extended height = model_->scale() * (f.baseline - yc) / std::max(1, f.baseline - f.top);
    bool becameown = false;
    // A false result means there is nothing to redraw, and the set-up is not marked as changed.
    if (!model_->DrawHeight(cls, height, becameown)) return;
    setup_->changed.on = true;
    if (becameown) {
        // The signal is blocked because the chooser would run aanpassenpagina, which resets the
        // sliders and pages in the middle of the drag. The combo only has to show that the
        // population is now the user's own.
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(classickind::Own);
    }
    vullabels();
    tekenverdeling();
}

void TsamplingForm::SliderMouse(bool testpage, int x, int kind) {
    common::tpicturebox* box = testpage ? PaintBox11 : PaintBox3;
    if (!(testpage ? setup_->testintervalshifting : setup_->intervalshifting)) return;
    std::array<extended, 2>& values = Sliders(testpage);
    // The pixel positions come from the frame of the last drawsamples, so they match what is on
    // the screen.
    std::array<int, 2> pixels{distframe_.X(values[0]), distframe_.X(values[1])};
    // A slider can be grabbed within 4 pixels: one at 100 responds from 96 to 104.
    auto near = [&](int i) { return std::abs(x - pixels[size_t(i)]) <= 4; };
    if (kind == 0) {
        // When both sliders are within reach the first one is taken; -1 means that no slider is
        // held.
        dragging_ = near(0) ? 0 : near(1) ? 1 : -1;
        return;
    }
    if (kind == 2) {
        dragging_ = -1;
        return;
    }
    // Without a held slider a move only changes the cursor, to show where one can be grabbed.
    if (dragging_ < 0) {
        box->setCursor(near(0) || near(1) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    // A move that stays on the same pixel column would redraw an identical picture, so it is
    // skipped.
    if (x == pixels[size_t(dragging_)]) return;
    values[size_t(dragging_)] = distframe_.Value(x);
    drawsamples();
}

// ------------------------------------------------------------------------------ the run

void TsamplingForm::startsimuleren() { run_->control().startsimuleren(); }
void TsamplingForm::stopsimuleren() { run_->control().stopsimuleren(); }
void TsamplingForm::volgendestap() { run_->control().volgendestap(); }

// Empties the model first and redraws everything from that empty state. It also unlocks the bar
// chart box that ForceBars may have locked, though the box stays checked. It is called whenever
// the samples no longer fit the settings, and at the start of a run.
void TsamplingForm::schoonmaken() {
    model_->Clear();
    tekenverdeling();
    drawsample(true);
    drawsamples();
    tekenlabels(false);
    tekenlabelssample(false);
    tekenlabelstest(false);
    Label42->hide();
    Label44->hide();
    histogram->setEnabled(true);
}

// The old samples are cleared before the model starts with the size from the spin box. Size,
// population and proportion are then locked, since changing them would clear the samples during
// the run. Stopping hold_ prevents a pause left from an earlier run from starting the clock.
void TsamplingForm::StartRun() {
    schoonmaken();
    model_->StartRun(LMDSpinEdit5->value());
    hold_.stop();
    TrackBar1->setEnabled(false);
    Label42->clear();
    Label42->show();
    Label44->show();
    LMDSpinEdit5->setEnabled(false);
    ComboBox1->setEnabled(false);
}

void TsamplingForm::StopRun() {
    // Samples already owed are still taken and shown before anything is unlocked. toonuitvoer may
    // lock the bar chart box through ForceBars, so the enabling has to come after it.
    toonuitvoer();
    hold_.stop();
    for (QWidget* w : std::initializer_list<QWidget*>{TrackBar1, LMDSpinEdit5, ComboBox1, Histogramsample, histogram})
        w->setEnabled(true);
}

// volgendestap's own part: the control has queued what is owed.
void TsamplingForm::Step() {
    common::SimulationRunControl& c = run_->control();
    // The previous sample's fall is broken off before the new sample is taken; otherwise its ticks
    // would work on the new one.
    c.SetTimer2(false);
    if (c.speedmode() != common::ModeFast) {
        // With both bar charts a normal-mode run waits for each statistic to land.
        if (c.speedmode() == common::ModeNormal)
            c.SetTimer1(!(histogram->isChecked() && Histogramsample->isChecked()));
        // The fall is prepared for n values before toonuitvoer, which starts it once the sample
        // has been drawn.
        c.fall.Prepare(model_->n, common::tfallpacer::PerInterval);
    }
    toonuitvoer();
    // Past 1000 statistics the dots would fill the picture: bars, unless the user chose them.
    if (model_->statistics.Count() >= 1001 && !histogram->isChecked()) ForceBars();
}

// The distribution as bars from here on: the box checked and locked.
void TsamplingForm::ForceBars() {
    // Checking the box runs its handler, which marks the set-up as changed. The step goes through
    // WithoutChangedMark because the program made this choice, not the user.
    if (!histogram->isChecked())
        stats::samplingui::WithoutChangedMark(*setup_, [this] { histogram->setChecked(true); });
    histogram->setEnabled(false);
}

// Takes the samples the control says are owed and shows the last state of the model. Step and
// StopRun both call it, so finding nothing owed is normal and leaves the pictures alone.
void TsamplingForm::toonuitvoer() {
    common::SimulationRunControl& c = run_->control();
    const int owed = c.TakeOwed();
    if (owed <= 0) return;
    const bool fast = c.speedmode() == common::ModeFast;
    // The batch size applies to this Take alone; afterwards the usual refill is restored.
    model_->refill = c.stockbatch;
    model_->Take(owed, fast);
    model_->refill = StockRefill;
    Label42->setText(QString::number(model_->taken));
    tekenlabelssample(true);
    // The new sample starts with its values falling. The saved background belongs to an earlier
    // distribution picture, so it is emptied and built again when the statistic falls.
    phase_ = ValuesPhase;
    fallbase_ = QImage();
    if (model_->stock.Size() > 1500) ForceBars();
    if (!fast && model_->proportions()) tekenverdeling();
    // The sample is placed before StartFall, because Timer2Timer reads the positions of its dots.
    // In fast mode there is no fall and timer 2 stays off.
    drawsample(true);
    if (fast)
        c.SetTimer2(false);
    else
        c.StartFall();
    tekenlabels(true);
    if (setup_->testpageshown) tekenlabelstest(true);
    drawsamples();
}

// Animates one sample in two phases: first its values fall into the sample picture, then its
// statistic falls into the distribution. toonuitvoer sets the first phase, and this method itself
// moves on to the second.
void TsamplingForm::Timer2Timer() {
    common::SimulationRunControl& c = run_->control();
    if (c.speedmode() == common::ModeFast) return;
    stats::tuitkomst* u = model_->Current();
    if (!u) {
        c.SetTimer2(false);
        return;
    }
    if (phase_ == ValuesPhase) {
        const bool done = c.fall.Tick(c.now());
        // Marks follow the count of landed values: with 2 landed out of 6, dots 0 and 1 are drawn
        // in place. drawsample gets false, so that this redraw does not ask for a new placement.
        for (int i = 0; i < int(u->sampledots.size()); ++i) u->sampledots[size_t(i)]->landed = i < c.fall.landed();
        drawsample(false);
        if (!done) {
            const int falling = c.fall.falling();
            // Between two values there may be no falling index in range, and with bars in the
            // sample no separate dot is drawn.
            if (falling >= 0 && falling < int(u->sampledots.size()) && !setup_->samplehistogram) {
                const stats::tposition& p = *u->sampledots[size_t(falling)];
                PaintBox2->SetPicture(QImage());  // drawn over without copying it first
                classic::DrawFallingValue(samplebitmap_.Canvas(), sampleframe_, p, model_->proportions() && p.value >= 0.5L,
                                          c.fall.fallcounter, &sampleblank_);
                PaintBox2->SetPicture(samplebitmap_.Image());
            }
            return;
        }
        // The method does not return here: the first frame of the statistic's fall is drawn in
        // this same tick.
        phase_ = StatisticPhase;
        statcounter_ = 0;
        c.SetTimer2(true, 100);
        // The frames of the fall draw the dot over the picture as it stands now.
        drawsamples();
    }
    ++statcounter_;
    // Ticks 1 to 9 draw a falling frame; the tenth ends the fall, marks the statistic as shown and
    // draws the final picture.
    if (statcounter_ >= 10) {
        c.SetTimer2(false);
        fallbase_ = QImage();
        model_->MarkCurrentShown();
        drawsamples();
        // A normal run whose clock waited for the landing goes on after a second's look.
        if (!setup_->testpageshown && c.running() && c.speedmode() == common::ModeNormal && !c.timer1().enabled)
            hold_.start();
        return;
    }
    common::tpicturebox* box = setup_->testpageshown ? PaintBox11 : PaintBox3;
    Fit(distbitmap_, box);
    // A missing or resized background is renewed by drawsamples, which stores a copy in fallbase_
    // because the phase is StatisticPhase. Without this, a frame would be drawn over a picture of
    // the wrong size.
    if (fallbase_.isNull() || fallbase_.width() != distbitmap_.Width() || fallbase_.height() != distbitmap_.Height()) {
        drawsamples();
    }
    classic::DrawFallingStatisticFrame(distbitmap_, fallbase_, distframe_, model_->Statistic(model_->CurrentIndex()),
                                       statcounter_);
    box->SetPicture(distbitmap_.Image());
}

void TsamplingForm::Button3Click() {
    common::SimulationRunControl& c = run_->control();
    zettitel();
    // A pending pause must not restart the normal clock after this batch. The wait cursor stands
    // for as long as the call to the control takes.
    hold_.stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    c.Button3Click(1000);
    QApplication::restoreOverrideCursor();
}

// ------------------------------------------------------------------------------ pictures

void TsamplingForm::tekenverdeling() {
    Fit(popbitmap_, PaintBox1);
    // The frame is kept because PaintBox1Mouse uses it to turn a pixel into a class and a height.
    popframe_ = classic::DrawPopulation(*model_, popbitmap_, SampleWidth());
    PaintBox1->SetPicture(popbitmap_.Image());
}

// place is handed to DrawSample. Callers pass true after a new or cleared sample, a resize or a
// change of the bar chart, and false when only marks, the boxplot or landed dots change.
void TsamplingForm::drawsample(bool place) {
    Fit(samplebitmap_, PaintBox2);
    // The box lets go of the picture it shows, so that the next one is drawn without a copy first.
    PaintBox2->SetPicture(QImage());
    // The box plot needs a visible check box as well as a checked one: aanpassenpagina hides the
    // box for proportions without unchecking it.
    sampleframe_ =
        classic::DrawSample(*model_, samplebitmap_, SampleWidth(), place, boxplot->isChecked() && boxplot->isVisible(),
                            &sampleblank_);
    PaintBox2->SetPicture(samplebitmap_.Image());
}

// One bitmap and one frame serve both pages, with testpageshown deciding which box gets the
// picture. The frame is stored for SliderMouse and for the falling statistic, so both depend on
// the latest call.
void TsamplingForm::drawsamples() {
    const bool test = setup_->testpageshown;
    common::tpicturebox* box = test ? PaintBox11 : PaintBox3;
    Fit(distbitmap_, box);
    box->SetPicture(QImage());  // as in drawsample
    tpictureview view;
    view.samplewidth = SampleWidth();
    view.zoom = !setup_->zoomoff;
    view.bars = histogram->isChecked();
    distframe_ = classic::DrawDistribution(*model_, distbitmap_, view, &distblank_);
    // The sliders are drawn after the distribution so that they lie on top. The pixel positions
    // returned here are not kept; SliderMouse works them out again from the frame.
    if (test ? setup_->testintervalshifting : setup_->intervalshifting) {
        std::array<int, 2> pixels{};
        classic::DrawSliders(distbitmap_.Canvas(), distframe_, *model_, Sliders(test), pixels, test);
    }
    // A statistic falling meanwhile falls over the picture as it stands now.
    if (phase_ == StatisticPhase) fallbase_ = distbitmap_.Image();
    box->SetPicture(distbitmap_.Image());
}

// ------------------------------------------------------------------------------ texts

void TsamplingForm::vullabels() {
    // An unknown value is shown as two dots, as in a label that has not been filled yet.
    auto two = [](extended v) { return Known(v) ? rtl::Format("%.2f", {v}) : std::string(".."); };
    if (model_->proportions()) {
        // proportion1 is the green share: 0.37 shows 0.37 for green here and 0.63 for red below.
        Label4->setText(SamplingQ(two(setup_->proportion1)));
        Label5->setText(SamplingQ(two(1 - setup_->proportion1)));
        return;
    }
    const stats::tclasspopulation& p = model_->population();
    // The order must match the captions of PopulationLabels. The variance is derived from the
    // deviation, so a deviation of 3 shows 9.00.
    const extended values[5] = {p.mean, p.sd, p.sd * p.sd, p.skewness, p.interquartilerange};
    for (int i = 0; i < 5; ++i) PopulationLabels[size_t(i)]->setText(SamplingQ(two(values[i])));
}

// Without a current sample, or when show is false, both pages go back to dots. Otherwise both are
// filled, whichever is visible.
void TsamplingForm::tekenlabels(bool show) {
    const stats::tuitkomst* u = model_->Current();
    if (!u || !show) {
        for (QLabel* l : SampleLabels) l->setText(QStringLiteral(".."));
        for (QLabel* l : ProportionLabels) l->setText(QStringLiteral(".."));
        return;
    }
    // An unknown statistic of an existing sample gives an empty text, which keeps it apart from
    // the dots for no sample at all.
    auto stat = [](extended v, const char* format) { return Known(v) ? SamplingQ(rtl::Format(format, {v})) : QString(); };
    const QString size = QString::number(LMDSpinEdit5->value());
    // With an unknown deviation, both deviation and variance are passed on as missing, so that no
    // variance is calculated from a value that is not there.
    const bool spread = Known(u->sd);
    SampleLabels[0]->setText(size);
    SampleLabels[1]->setText(stat(u->mean, "%.2f"));
    SampleLabels[2]->setText(stat(spread ? u->sd : stats::MissingReal, "%2.2f"));
    SampleLabels[3]->setText(stat(spread ? u->sd * u->sd : stats::MissingReal, "%2.2f"));
    SampleLabels[4]->setText(stat(u->skewness, "%2.2f"));
    SampleLabels[5]->setText(stat(u->thirdquartile - u->firstquartile, "%2.2f"));
    SampleLabels[6]->setText(stat(u->minimum, "%2.2f"));
    SampleLabels[7]->setText(stat(u->maximum, "%2.2f"));
    SampleLabels[8]->setText(stat(u->median, "%2.2f"));
    ProportionLabels[0]->setText(size);
    ProportionLabels[1]->setText(stat(u->mean, "%.2f"));
    ProportionLabels[2]->setText(QString::number(u->roundedsum));
}

// Fills the box beside the distribution. An empty list of statistics is treated like show being
// false, so callers may pass true without checking first.
void TsamplingForm::tekenlabelssample(bool show) {
    const auto texts = stats::CollectionTexts(model_->statistics.current, model_->taken,
                                              show && !model_->statistics.Empty());
    for (int i = 0; i < 9; ++i) SamplesStatistics[size_t(i)]->setText(SamplingQ(texts[size_t(i)]));
}

// Takes the same list as tekenlabelssample but writes to the labels of the test page. toonuitvoer
// therefore calls it only when that page is shown, and Button1Click fills it on opening.
void TsamplingForm::tekenlabelstest(bool show) {
    const auto texts = stats::CollectionTexts(model_->statistics.current, model_->taken,
                                              show && !model_->statistics.Empty());
    for (int i = 0; i < 9; ++i) TestStatistics[size_t(i)]->setText(SamplingQ(texts[size_t(i)]));
}

void TsamplingForm::inforbuttonClick() {
    // The hints are created at the first click and reused afterwards; as a child of the form they
    // are deleted with it.
    if (!hints_) hints_ = new common::thintset(this);
    hints_->ShowAt(QStringLiteral("hintpopulation"),
                   QStringLiteral("Information about an unknown population you will obtain by using samples.\n"
                                  "This simulation shows how a sampling distribution is achieved."),
                   QPoint(50, 150));
    hints_->ShowPointingAt(QStringLiteral("hintsample"), QStringLiteral("Select the size and appearance of each sample."),
                           LMDSpinEdit5);
    // Points at the statistic chooser that is visible for the current population, since
    // aanpassenpagina hides the other one.
    hints_->ShowPointingAt(QStringLiteral("hintstatistic"), QStringLiteral("Choose the statistic of the samples."),
                           model_->proportions() ? ComboBox5 : ComboBox2);
    hints_->ShowPointingAt(QStringLiteral("hintchooser"),
                           QStringLiteral("Choose a population, you can change it with the mouse."), ComboBox1);
    hints_->SetLeader(QStringLiteral("hintchooser"));
}

// ------------------------------------------------------------------------------ launcher

void RegisterSamplingModule() {
    // Registers a function that creates the form when the module is started, so registering costs
    // no window. The int argument is not used.
    stats::RegisterModule(SamplingModuleCode, [](int&) { StartMaximised<TsamplingForm>(); });
}

}  // namespace classic
