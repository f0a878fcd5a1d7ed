/*
 * Draws samples from one population again and again and shows the population, the current sample
 * and the growing distribution of a statistic in three charts. The controls write into the
 * program-wide set-up, which setup_ and the model both refer to; their handlers then clear,
 * recompute or just redraw. During a run the run bar's control calls back into the window: Step
 * paces the fall, toonuitvoer takes the owed samples, FallFrame lands their values, and FallEnded
 * starts timer3_, which drops the statistic. While setform fills the controls, suspended_ keeps
 * their signals from writing back. prepareform must run before the window is shown.
 */
#include "stats/modules/sampling/ui/samplingform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/frame/windowpicture.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/realspinbox.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/numerics/distribution.h"
#include "stats/modules/sampling/ui/samplingwindowkit.h"

namespace stats {

using samplingui::Chart;
using samplingui::Fit;
using samplingui::Named;
using samplingui::Tool;

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

// A figure that could not be computed holds MissingReal, so that value and larger magnitudes count
// as unknown. A NaN fails the comparison too and is also unknown.
bool Known(extended v) { return std::fabs(v) < MissingReal; }

// Decimals of the figures written without a fixed format; trailing zeros go.
constexpr int DefaultPrecision = 4;
constexpr int SideWidth = 240;



QDoubleSpinBox* RealEdit(QWidget* parent, const char* name, double lo, double hi, double step, int decimals) {
    auto* e = Named(new widgets::TRealSpinBox(parent), name);
    e->setRange(lo, hi);
    e->setSingleStep(step);
    e->setDecimals(decimals);
    return e;
}


QSpinBox* WholeEdit(QWidget* parent, const char* name, int lo, int hi) {
    auto* e = Named(new QSpinBox(parent), name);
    e->setRange(lo, hi);
    return e;
}

// A parameter page of a notebook: each edit in a row after its caption.
QGridLayout* ParameterPage(QStackedWidget* book, std::initializer_list<std::pair<const char*, QWidget*>> rows) {
    auto* page = new QWidget(book);
    auto* g = new QGridLayout(page);
    int row = 0;
    for (const auto& [caption, edit] : rows) {
        g->addWidget(new QLabel(QString::fromUtf8(caption), page), row, 0);
        // Adding an edit to the grid makes the page its parent, so it does not matter that callers
        // create their edits with the notebook or another page as parent.
        g->addWidget(edit, row++, 1);
    }
    // A page's index is the number of pages added before it. The constructor's order of calls must
    // therefore stay in step with the indexes chosen in aanpassenpagina and paginabepalen.
    book->addWidget(page);
    return g;
}

// The read-only mean and SD of a population under its parameters.
void FigureLabels(QGridLayout* g, QLabel*& mean, const char* meanname, QLabel*& sd, const char* sdname) {
    mean = Named(new QLabel(g->parentWidget()), meanname);
    sd = Named(new QLabel(g->parentWidget()), sdname);
    // Read once, before either label is in the grid: below two parameter rows the mean goes to row
    // 2 and the SD to row 3, below a single one to rows 1 and 2.
    const int row = g->rowCount();
    g->addWidget(mean, row, 0, 1, 2);
    g->addWidget(sd, row + 1, 0, 1, 2);
}

// A missing figure becomes an empty text, which differs from the \"..\" shown when there is no
// sample at all.
std::string Stat(extended v, const char* format = "%2.2f") { return Known(v) ? rtl::Format(format, {v}) : ""; }

// The position in the list is the value stored in the set-up's statistic field, so reordering the
// names would change the meaning of saved set-ups. zettitel uses the same index.
const char* const StatisticNames[7] = {"Mean",    "Standard deviation", "Variance", "Median", "Interquartile range",
                                       "Minimum", "Maximum"};
// The index is the set-up's test field and also the page of Notebook3 with that test's parameters.
// Proportions do not use this list; they have page 3 of the notebook.
const char* const TestNames[3] = {"z-test", "t-test", "Chi-square"};
// The index is the set-up's populationkind. The first five names each have a parameter page of
// their own; the last five share the sixth page with the shape figures.
const char* const KindNames[10] = {"Normal",      "Uniform discrete", "Uniform",   "Exponential",
                                   "Proportions", "Left skewed",      "Right skewed", "Two peaks",
                                   "V-shape",     "Own distribution"};

// A label grid of captions and values; the value labels are returned.
template <size_t N>
std::array<QLabel*, N> StatisticsGrid(QWidget* box, const char* prefix, const std::array<const char*, N>& captions) {
    auto* g = new QGridLayout(box);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(0);
    std::array<QLabel*, N> values{};
    for (size_t i = 0; i < N; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(captions[i]), box), int(i), 0);
        values[i] = new QLabel(QStringLiteral(".."), box);
        // Object names are the prefix with the row number, so the ten sample figures run from
        // SampleValue0 to SampleValue9.
        values[i]->setObjectName(QString::fromLatin1(prefix) + QString::number(i));
        values[i]->setAlignment(Qt::AlignRight);
        g->addWidget(values[i], int(i), 1);
    }
    // The empty row below the last figure takes the spare height, which keeps the captions packed
    // at the top of the box.
    g->setRowStretch(int(N), 1);
    return values;
}

}  // namespace

// Builds and wires the controls but does not load the set-up's values into them; that is
// prepareform's work. The order matters: set-up and model first, then the controls, then the
// signals, and the run bar last because it takes the finished buttons.
TsamplingForm::TsamplingForm(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("samplingForm"));
    setWindowTitle(QStringLiteral("Sampling distribution"));
    // The set-up outlives the window, so an existing one is taken over. setup_ is a plain pointer
    // into it and has to be renewed, together with the model's, whenever CurrentDistSampling gets
    // another object.
    if (!CurrentDistSampling) CurrentDistSampling = tdistsampling::Create();
    setup_ = CurrentDistSampling.get();
    run_model_ = std::make_unique<tsamplingrun>(*setup_);
    resize(1280, 900);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    // ---- the tool bar
    auto* bar = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Sampling distribution"), this);
    QFont tf = title->font();
    tf.setPointSize(14);
    tf.setBold(true);
    title->setFont(tf);
    bar->addWidget(title);
    bar->addStretch();
    Startbutton = Tool(this, "Startbutton", "Begin", "Begin");
    onderbrbutton = Tool(this, "onderbrbutton", "Interrupt", "Interrupt");
    doorgaanbutton = Tool(this, "doorgaanbutton", "Continue", "Continue");
    SpeedButton0 = Tool(this, "SpeedButton0", "Step", "Step");
    SpeedButton1 = Tool(this, "SpeedButton1", "Normal", "Normal");
    SpeedButton2 = Tool(this, "SpeedButton2", "Fast", "Fast");
    Stopbutton = Tool(this, "Stopbutton", "Stop", "Stop");
    SpeedButton4 = Tool(this, "SpeedButton4", "Clear", "Verwijder tot nog toe behaalde resultaten");
    Button3 = Named(new QPushButton(QStringLiteral("Turbo 1000"), this), "Button3");
    // Return in a number box takes the number; it never starts a turbo run.
    Button3->setAutoDefault(false);
    BitBtn9 = Tool(this, "BitBtn9", "Open", "Open");
    BitBtn10 = Tool(this, "BitBtn10", "Save", "Save");
    BitBtn4 = Tool(this, "BitBtn4", "Output", "Output");
    inforbutton = Tool(this, "inforbutton", "Info", "Info");
    HelpBtn = Tool(this, "HelpBtn", "Help", "Help");
    BitBtn1 = Tool(this, "BitBtn1", "Close", "Close");
    editorbutton = makeeditorbutton(this);
    for (QWidget* b : std::initializer_list<QWidget*>{Startbutton, onderbrbutton, doorgaanbutton, SpeedButton0,
                                                      SpeedButton1, SpeedButton2, Stopbutton, SpeedButton4, Button3,
                                                      BitBtn9, BitBtn10, BitBtn4, inforbutton, HelpBtn, BitBtn1,
                                                      editorbutton})
        bar->addWidget(b);
    outer->addLayout(bar);

    // ---- upper panel: the population
    auto* upper = new QHBoxLayout;
    auto* upperleft = new QVBoxLayout;
    GroupPopulation = Named(new QGroupBox(QStringLiteral("Population"), this), "GroupPopulation");
    auto* gp = new QVBoxLayout(GroupPopulation);
    ComboBox1 = Named(new QComboBox(GroupPopulation), "ComboBox1");
    for (const char* k : KindNames) ComboBox1->addItem(QString::fromLatin1(k));
    gp->addWidget(ComboBox1);
    // The pages follow the order of KindNames: normal, discrete, uniform, exponential,
    // proportions, and one page for the remaining five kinds.
    Notebook1 = Named(new QStackedWidget(GroupPopulation), "Notebook1");
    gemnormaal = RealEdit(Notebook1, "gemnormaal", 0, 1000, 1, 2);
    sprnormaal = RealEdit(Notebook1, "sprnormaal", 0, 1000, 0.5, 2);
    ParameterPage(Notebook1, {{"\u03BC", gemnormaal}, {"\u03C3", sprnormaal}});
    vangeheel = WholeEdit(Notebook1, "vangeheel", SmallestDiscreteBound, LargestDiscreteBound);
    totgeheel = WholeEdit(Notebook1, "totgeheel", SmallestDiscreteBound, LargestDiscreteBound);
    ParameterPage(Notebook1, {{"From", vangeheel}, {"To", totgeheel}});
    vanreal = RealEdit(Notebook1, "vanreal", 0, 1000, 1, 0);
    totreal = RealEdit(Notebook1, "totreal", 0, 1000, 1, 0);
    FigureLabels(ParameterPage(Notebook1, {{"Van", vanreal}, {"Tot", totreal}}), LabelUniformMean, "LabelUniformMean",
                 LabelUniformSD, "LabelUniformSD");
    // The lower bound is the smallest step that five decimals can show, which keeps the parameter
    // above zero.
    lambda = RealEdit(Notebook1, "lambda", 0.00001, 1000, 0.5, 5);
    FigureLabels(ParameterPage(Notebook1, {{"\u03BB", lambda}}), LabelExpMean, "LabelExpMean", LabelExpSD, "LabelExpSD");
    {
        auto* page = new QWidget(Notebook1);
        auto* g = new QGridLayout(page);
        LabelGreen = Named(new QLabel(page), "LabelGreen");
        LabelRed = Named(new QLabel(page), "LabelRed");
        g->addWidget(LabelGreen, 0, 0, 1, 2);
        g->addWidget(LabelRed, 1, 0, 1, 2);
        TrackBar1 = Named(new QSlider(Qt::Horizontal, page), "TrackBar1");
        // The slider works in whole percents; its handler stores 35 as 0.35.
        TrackBar1->setRange(0, 100);
        g->addWidget(TrackBar1, 2, 0, 1, 2);
        RadioButton1 = Named(new QRadioButton(QStringLiteral("Ball pool"), page), "RadioButton1");
        RadioButton2 = Named(new QRadioButton(QStringLiteral("Distribution"), page), "RadioButton2");
        RadioButton1->setChecked(true);
        g->addWidget(RadioButton1, 3, 0);
        g->addWidget(RadioButton2, 3, 1);
        Notebook1->addWidget(page);
    }
    {
        auto* page = new QWidget(Notebook1);
        auto* v = new QVBoxLayout(page);
        GroupShape = Named(new QGroupBox(QStringLiteral("Statistics distribution"), page), "GroupShape");
        // Captions and figures are paired by position only: the array in vullabels must keep this
        // order.
        ShapeValues = StatisticsGrid<5>(GroupShape, "ShapeValue",
                                        {"\u00B5", "\u03C3", "Variance", "Skewness", "Interquartile range"});
        v->addWidget(GroupShape);
        LabelMouse = Named(new QLabel(QStringLiteral("Change the distribution of the population with the mouse"), page),
                           "LabelMouse");
        LabelMouse->setWordWrap(true);
        v->addWidget(LabelMouse);
        Notebook1->addWidget(page);
    }
    gp->addWidget(Notebook1);
    upperleft->addWidget(GroupPopulation);
    Button4 = Named(new QPushButton(QStringLiteral("Hide population"), this), "Button4");
    upperleft->addWidget(Button4);
    upperleft->addStretch();
    upper->addLayout(upperleft, 0);
    PaintBox1 = Chart(this, "PaintBox1");
    upper->addWidget(PaintBox1, 1);
    // The marker box ("View") on the right of the upper panel.
    auto* view = Named(new QGroupBox(QStringLiteral("View"), this), "GroupView");
    auto* gv = new QVBoxLayout(view);
    CheckBox2 = Named(new QCheckBox(QStringLiteral("In Population"), view), "CheckBox2");
    CheckBox3 = Named(new QCheckBox(QStringLiteral("In Sample"), view), "CheckBox3");
    CheckBox4 = Named(new QCheckBox(QStringLiteral("In Sampling Distribution"), view), "CheckBox4");
    gemiddelde = Named(new QCheckBox(QStringLiteral("Mean"), view), "gemiddelde");
    mediaan = Named(new QCheckBox(QStringLiteral("Median"), view), "mediaan");
    // Radio buttons with the same parent exclude one another, so these four form one choice,
    // separate from the ball pool pair on the proportions page.
    LMDRadioButton1 = Named(new QRadioButton(QStringLiteral("( x\u0304 \u00B1 s)"), view), "LMDRadioButton1");
    LMDRadioButton2 = Named(new QRadioButton(QStringLiteral("( x\u0304 \u00B1 2 s)"), view), "LMDRadioButton2");
    LMDRadioButton3 = Named(new QRadioButton(QStringLiteral("Interquartile range"), view), "LMDRadioButton3");
    LMDRadioButton4 = Named(new QRadioButton(QStringLiteral("None"), view), "LMDRadioButton4");
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox2, CheckBox3, CheckBox4, gemiddelde, mediaan,
                                                      LMDRadioButton1, LMDRadioButton2, LMDRadioButton3,
                                                      LMDRadioButton4})
        gv->addWidget(w);
    upper->addWidget(view, 0);
    outer->addLayout(upper, 1);

    // ---- middle panel: the sample
    auto* middle = new QHBoxLayout;
    auto* middleleft = new QVBoxLayout;
    GroupSample = Named(new QGroupBox(QStringLiteral("Sample"), this), "GroupSample");
    auto* gs = new QGridLayout(GroupSample);
    gs->addWidget(new QLabel(QStringLiteral("Size"), GroupSample), 0, 0);
    // The box accepts sizes that a run may still refuse: StartCheckAndClear tests against
    // SamplingTooLarge when the user starts.
    RVSpinEdit5 = WholeEdit(GroupSample, "RVSpinEdit5", 1, 1000000);
    gs->addWidget(RVSpinEdit5, 0, 1);
    LabelSampleCaption = Named(new QLabel(QStringLiteral("Sample"), GroupSample), "LabelSampleCaption");
    LabelSampleNumber = Named(new QLabel(GroupSample), "LabelSampleNumber");
    gs->addWidget(LabelSampleCaption, 1, 0);
    gs->addWidget(LabelSampleNumber, 1, 1);
    Histogramsample = Named(new QCheckBox(QStringLiteral("Bar chart"), GroupSample), "Histogramsample");
    Boxplot = Named(new QCheckBox(QStringLiteral("Boxplot"), GroupSample), "Boxplot");
    gs->addWidget(Histogramsample, 2, 0);
    gs->addWidget(Boxplot, 2, 1);
    Button5 = Named(new QPushButton(QStringLiteral("Hide sample"), GroupSample), "Button5");
    gs->addWidget(Button5, 3, 0, 1, 2);
    middleleft->addWidget(GroupSample);
    middleleft->addStretch();
    middle->addLayout(middleleft, 0);
    PaintBox2 = Chart(this, "PaintBox2");
    middle->addWidget(PaintBox2, 1);
    Notebook4 = Named(new QStackedWidget(this), "Notebook4");
    GroupSampleStatistics = Named(new QGroupBox(QStringLiteral("Statistics sample"), Notebook4), "GroupSampleStatistics");
    // tekenlabelssample fills these by position, so a change of order here needs the same change
    // there.
    SampleValues = StatisticsGrid<10>(GroupSampleStatistics, "SampleValue",
                                      {"Count", "Mean", "Standard deviation", "S.E. of the mean", "Variance",
                                       "Skewness", "Interquartile range", "Minimum", "Maximum", "Median"});
    Notebook4->addWidget(GroupSampleStatistics);
    auto* propbox = Named(new QGroupBox(QStringLiteral("Sample"), Notebook4), "GroupProportionSample");
    ProportionValues = StatisticsGrid<3>(propbox, "ProportionValue", {"Count", "Proportion Green", "Count Green"});
    Notebook4->addWidget(propbox);
    middle->addWidget(Notebook4, 0);
    outer->addLayout(middle, 1);

    // ---- lower panel: the sampling distribution and the test page
    auto* lower = new QHBoxLayout;
    auto* lowerleft = new QVBoxLayout;
    auto* distof = Named(new QGroupBox(QStringLiteral("Distribution of"), this), "GroupDistributionOf");
    auto* gd = new QVBoxLayout(distof);
    ComboBox2 = Named(new QComboBox(distof), "ComboBox2");
    for (const char* s : StatisticNames) ComboBox2->addItem(QString::fromLatin1(s));
    ComboBox5 = Named(new QComboBox(distof), "ComboBox5");
    // Index 0 is the proportion and 1 the count. The conversion of the separators and the title
    // both depend on that order.
    ComboBox5->addItems({QStringLiteral("Proportion Green"), QStringLiteral("Count Green")});
    gd->addWidget(ComboBox2);
    gd->addWidget(ComboBox5);
    histogram = Named(new QCheckBox(QStringLiteral("Bar chart"), distof), "histogram");
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Normal approximation"), distof), "CheckBox1");
    LMDCheckBox1 = Named(new QCheckBox(QStringLiteral("Zoom"), distof), "LMDCheckBox1");
    CheckBox5 = Named(new QCheckBox(QStringLiteral("Separators"), distof), "CheckBox5");
    Button6 = Named(new QPushButton(QStringLiteral("Hide distribution"), distof), "Button6");
    Button1 = Named(new QPushButton(QStringLiteral("Tests"), distof), "Button1");
    for (QWidget* w : std::initializer_list<QWidget*>{histogram, CheckBox1, LMDCheckBox1, CheckBox5, Button6, Button1})
        gd->addWidget(w);
    lowerleft->addWidget(distof);
    lowerleft->addStretch();
    lower->addLayout(lowerleft, 0);
    Notebook2 = Named(new QStackedWidget(this), "Notebook2");
    {
        auto* page = new QWidget(Notebook2);
        auto* h = new QHBoxLayout(page);
        h->setContentsMargins(0, 0, 0, 0);
        PaintBox3 = Chart(page, "PaintBox3");
        h->addWidget(PaintBox3, 1);
        Notebook2->addWidget(page);
    }
    {
        auto* page = new QWidget(Notebook2);
        auto* h = new QHBoxLayout(page);
        h->setContentsMargins(0, 0, 0, 0);
        // The test's settings scroll where a low screen leaves the lower panel short.
        QVBoxLayout* side = common::AddColumnThatScrollsWhenShort(*h, page);
        ComboBox3 = Named(new QComboBox(page), "ComboBox3");
        for (const char* t : TestNames) ComboBox3->addItem(QString::fromLatin1(t));
        ComboBox4 = Named(new QComboBox(page), "ComboBox4");
        ComboBox4->addItem(QStringLiteral("Z-test"));
        side->addWidget(ComboBox3);
        side->addWidget(ComboBox4);
        Notebook3 = Named(new QStackedWidget(page), "Notebook3");
        // The number must equal the page's place in Notebook3, so the calls below have to run from
        // 0 to 3. Pages 0 to 2 match the index of the test, page 3 serves proportions. The legend
        // box goes in the row under the page's edits.
        auto legendpage = [&](int i, std::initializer_list<std::pair<const char*, QWidget*>> edits) {
            QGridLayout* g = ParameterPage(Notebook3, edits);
            LegendBoxes[size_t(i)] = new common::tpicturebox(g->parentWidget(), ("LegendBox" + std::to_string(i)).c_str());
            LegendBoxes[size_t(i)]->setMinimumSize(220, 100);
            g->addWidget(LegendBoxes[size_t(i)], g->rowCount(), 0, 1, 2);
        };
        RVSpinEdit2 = RealEdit(page, "RVSpinEdit2", 0, 1000, 0.5, 2);
        RVSpinEdit3 = RealEdit(page, "RVSpinEdit3", -1000, 1000, 0.5, 2);
        RVSpinEdit4 = RealEdit(page, "RVSpinEdit4", -1000, 1000, 0.5, 2);
        RVSpinEdit6 = RealEdit(page, "RVSpinEdit6", 0.01, 1000, 0.5, 2);
        RVSpinEdit1 = RealEdit(page, "RVSpinEdit1", 0.01, 0.99, 0.01, 2);
        legendpage(0, {{"\u03C3", RVSpinEdit2}, {"\u03BC\u2080", RVSpinEdit3}});
        legendpage(1, {{"\u03BC\u2080", RVSpinEdit4}});
        legendpage(2, {{"\u03C3\u2080", RVSpinEdit6}});
        legendpage(3, {{"p\u2080", RVSpinEdit1}});
        side->addWidget(Notebook3);
        CheckBox6 = Named(new QCheckBox(QStringLiteral("Separators"), page), "CheckBox6");
        Button2 = Named(new QPushButton(QStringLiteral("Distributions"), page), "Button2");
        side->addWidget(CheckBox6);
        side->addWidget(Button2);
        side->addStretch();
        auto* chart = new QVBoxLayout;
        PaintBox4 = Chart(page, "PaintBox4");
        chart->addWidget(PaintBox4, 1);
        LabelReference = Named(new QLabel(page), "LabelReference");
        chart->addWidget(LabelReference, 0);
        h->addLayout(chart, 1);
        Notebook2->addWidget(page);
    }
    lower->addWidget(Notebook2, 1);
    // Both pages share the statistics box: of the sample statistics, or of the test statistics.
    GroupDistributionStatistics =
        Named(new QGroupBox(QStringLiteral("Statistics: mean"), this), "GroupDistributionStatistics");
    DistributionValues = StatisticsGrid<9>(GroupDistributionStatistics, "DistributionValue",
                                           {"Count", "Mean", "Standard deviation", "Variance", "Skewness",
                                            "Interquartile range", "Minimum", "Maximum", "Median"});
    lower->addWidget(GroupDistributionStatistics, 0);
    outer->addLayout(lower, 1);

    // The side columns are equally wide, so the three charts stand over one another and a
    // value's column on one is its column on the others.
    for (QWidget* w : std::initializer_list<QWidget*>{GroupPopulation, Button4, view, GroupSample, Notebook4, distof,
                                                      GroupDistributionStatistics})
        w->setFixedWidth(SideWidth);

    // ---- wiring
    auto redrawall = [this] {
        if (suspended_) return;
        tekenpopulatie();
        tekensample();
        tekenverdeling();
    };
    PaintBox1->OnResize = [this] { tekenpopulatie(); };
    PaintBox2->OnResize = [this] { tekensample(); };
    PaintBox3->OnResize = [this] { tekenverdeling(); };
    PaintBox4->OnResize = [this] { tekenverdeling(); };
    for (auto* b : LegendBoxes) b->OnResize = [this] { tekentestlegend(); };
    auto mouse = [](common::tpicturebox* box, std::function<void(int, int, int)> handler) {
        // The lambdas each hold a copy of the handler, since the parameter is gone by the time a
        // mouse event arrives. The last number is 0 for a press, 1 for a move and 2 for a release,
        // as PopulationMouse and SeparatorMouse expect.
        box->OnMousePress = [handler](QMouseEvent* e) { handler(e->pos().x(), e->pos().y(), 0); };
        box->OnMouseMove = [handler](QMouseEvent* e) { handler(e->pos().x(), e->pos().y(), 1); };
        box->OnMouseRelease = [handler](QMouseEvent* e) { handler(e->pos().x(), e->pos().y(), 2); };
    };
    mouse(PaintBox1, [this](int x, int y, int kind) { PopulationMouse(x, y, kind); });
    mouse(PaintBox3, [this](int x, int, int kind) { SeparatorMouse(PaintBox3, x, kind); });
    mouse(PaintBox4, [this](int x, int, int kind) { SeparatorMouse(PaintBox4, x, kind); });

    for (QDoubleSpinBox* e : {gemnormaal, sprnormaal, vanreal, totreal, lambda})
        connect(e, &QDoubleSpinBox::valueChanged, this, [this] { ParametersChanged(); });
    for (QSpinBox* e : {vangeheel, totgeheel})
        connect(e, &QSpinBox::valueChanged, this, [this] { ParametersChanged(); });
    connect(RVSpinEdit5, &QSpinBox::valueChanged, this, [this] { SampleSizeChanged(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int v) {
        if (suspended_) return;
        // Samples drawn with the old proportion do not belong with the new one, so the proportion
        // is stored first and the collected results are then cleared.
        setup_->proportion1 = v / 100.0L;
        setup_->changed.on = true;
        schoonmaken();
        RefreshProportionLabels();
        tekenpopulatie();
    });
    // The two radio buttons exclude one another, so choosing the other one toggles this one as
    // well and a single connection covers both directions.
    connect(RadioButton1, &QRadioButton::toggled, this, [this] {
        view_.ballpool = RadioButton1->isChecked();
        tekenpopulatie();
    });
    // A chooser stores its index in the set-up, then the window follows it.
    auto chooser = [this](QComboBox* box, int32_t tdistsampling::*field, std::function<void(int)> follow) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, field, follow](int i) {
            if (suspended_) return;
            setup_->*field = i;
            setup_->changed.on = true;
            follow(i);
        });
    };
    chooser(ComboBox1, &tdistsampling::populationkind, [this](int) { ComboBox1Change(); });
    chooser(ComboBox2, &tdistsampling::statistic, [this](int) { ComboBox2Change(); });
    chooser(ComboBox5, &tdistsampling::proportionstatistic, [this](int i) {
        // Separators in proportion units become counts and back.
        const extended n = std::max(1, run_model_->n);
        // The second separator tells which unit the pair is in. With n = 50, a pair of 0.4 and 0.6
        // becomes 20 and 30 on the change to counts, and is divided by 50 on the way back.
        if (i == 1 && distseparators_.value[1] < 1) {
            for (extended& v : distseparators_.value) v *= n;
        } else if (i == 0 && distseparators_.value[1] > 1) {
            for (extended& v : distseparators_.value) v /= n;
        }
        ComboBox2Change();
    });
    chooser(ComboBox4, &tdistsampling::secondtest, [this](int) { ComboBox2Change(); });
    chooser(ComboBox3, &tdistsampling::test, [this](int) { ComboBox3Change(); });
    // Ties a check box to a 0 or 1 field that affects only how things are drawn: the samples are
    // kept and the three charts are drawn again.
    auto flag = [this, redrawall](QCheckBox* box, uint8_t tdistsampling::*field) {
        connect(box, &QCheckBox::toggled, this, [this, field, redrawall](bool on) {
            if (suspended_) return;
            setup_->*field = on ? 1 : 0;
            setup_->changed.on = true;
            redrawall();
        });
    };
    flag(CheckBox2, &tdistsampling::marksatpopulation);
    flag(CheckBox3, &tdistsampling::marksatsample);
    flag(CheckBox4, &tdistsampling::marksatdistribution);
    flag(gemiddelde, &tdistsampling::meanmark);
    flag(mediaan, &tdistsampling::medianmark);
    flag(CheckBox1, &tdistsampling::normalapproximation);
    flag(CheckBox5, &tdistsampling::intervalshifting);
    flag(CheckBox6, &tdistsampling::testintervalshifting);
    connect(LMDCheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        if (suspended_) return;
        // The stored field is the opposite of the check box: ticking Zoom stores 0. The separators
        // also lose their placed mark, because the picture's range changes.
        setup_->zoomoff = on ? 0 : 1;
        setup_->changed.on = true;
        distseparators_.placed = false;
        tekenverdeling();
    });
    // The box plot choice lives in the view only. It is not part of the set-up, so it sets no
    // changed mark and needs no suspended_ test.
    connect(Boxplot, &QCheckBox::toggled, this, [this](bool on) {
        view_.boxplot = on;
        tekensample();
    });
    int spread = 1;
    for (QRadioButton* r : {LMDRadioButton1, LMDRadioButton2, LMDRadioButton3, LMDRadioButton4}) {
        // spread is captured by value, so the buttons store 1, 2, 3 and 4 in turn; setform
        // subtracts 1 to find the button again.
        connect(r, &QRadioButton::toggled, this, [this, spread, redrawall](bool on) {
            // Changing the choice toggles two buttons, the old one off and the new one on. Only
            // the one switched on may store its number.
            if (suspended_ || !on) return;
            setup_->spreadmark = spread;
            setup_->changed.on = true;
            redrawall();
        });
        ++spread;
    }
    connect(histogram, &QCheckBox::toggled, this, [this](bool on) {
        if (suspended_) return;
        // With more than 2000 samples taken, leaving the bar chart first throws the results away:
        // at 2000 they are kept, at 2001 they are cleared.
        if (!on && run_model_->taken > 2000) schoonmaken();
        setup_->distributionhistogram = on ? 1 : 0;
        setup_->changed.on = true;
        // The normal approximation can be chosen only with the bar chart, so its box comes and
        // goes with the bars.
        CheckBox1->setVisible(on);
        tekenverdeling();
    });
    connect(Histogramsample, &QCheckBox::toggled, this, [this](bool on) {
        if (suspended_) return;
        // The same rule for the sample chart: a sample size above 3000 is not kept when the bars
        // are switched off.
        if (!on && run_model_->n > 3000) schoonmaken();
        setup_->samplehistogram = on ? 1 : 0;
        setup_->changed.on = true;
        tekensample();
    });
    // Ties a test parameter to its set-up field. The last argument goes on to TestParameterChanged
    // and says whether the statistics box must be rewritten as well as the chart.
    auto testedit = [this](QDoubleSpinBox* e, extended tdistsampling::*field, bool box) {
        connect(e, &QDoubleSpinBox::valueChanged, this, [this, field, box](double v) {
            if (suspended_) return;
            setup_->*field = v;
            setup_->changed.on = true;
            TestParameterChanged(box);
        });
    };
    testedit(RVSpinEdit2, &tdistsampling::ztestsd, true);
    testedit(RVSpinEdit3, &tdistsampling::ztestmean, true);
    testedit(RVSpinEdit4, &tdistsampling::ttestmean, false);
    testedit(RVSpinEdit6, &tdistsampling::chisquarevalue, true);
    testedit(RVSpinEdit1, &tdistsampling::binomialproportion, false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // The new state is the opposite of what is visible now. The choice is kept in the set-up but
    // does not mark it as changed, and the chart is drawn again only when it comes back.
    connect(Button4, &QPushButton::clicked, this, [this] {
        const bool show = !PaintBox1->isVisible();
        Notebook1->setVisible(show);
        PaintBox1->setVisible(show);
        ComboBox1->setVisible(show);
        LabelMouse->setVisible(show && run_model_->shaped());
        setup_->showpopulation = show ? 1 : 0;
        Button4->setText(show ? QStringLiteral("Hide population") : QStringLiteral("Show population"));
        if (show) tekenpopulatie();
    });
    connect(Button5, &QPushButton::clicked, this, [this] {
        setup_->showsample = setup_->showsample ? 0 : 1;
        PaintBox2->setVisible(setup_->showsample);
        Button5->setText(setup_->showsample ? QStringLiteral("Hide sample") : QStringLiteral("Show sample"));
        if (setup_->showsample) tekensample();
    });
    connect(Button6, &QPushButton::clicked, this, [this] {
        setup_->showdistribution = setup_->showdistribution ? 0 : 1;
        // The two pages have a paint box each for the same picture, so both are hidden or shown
        // together and the choice holds after a change of page.
        PaintBox3->setVisible(setup_->showdistribution);
        PaintBox4->setVisible(setup_->showdistribution);
        Button6->setText(setup_->showdistribution ? QStringLiteral("Hide distribution")
                                                  : QStringLiteral("Show distribution"));
        if (setup_->showdistribution) tekenverdeling();
    });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { schoonmaken(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { close(); });
    connect(HelpBtn, &QToolButton::clicked, this, [] { ShowHelpTopic(SamplingHelpContext); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { InfoClick(); });
    // The set-up is passed as a function instead of a reference, because opening a file puts
    // another object behind setup_.
    samplingui::WireFileButtons(
        this, BitBtn4, BitBtn9, BitBtn10, OpenDialog1, SaveDialog1, "*.SAMPLE|*.SAMPLE",
        [this]() -> tdistsampling& { return *setup_; },
        [this](const std::string& name) { return OpenSetupFile(name); },
        [this](const std::string& name) { return SaveSetupFile(name); });

    // Timer3Timer stops at its twentieth tick, so at 200 ms a tick the statistic takes about 4
    // seconds to come down.
    timer3_.setInterval(200);
    connect(&timer3_, &QTimer::timeout, this, [this] { Timer3Timer(); });

    common::trunactions run;
    run.canstart = [this] {
        bool ok = true;
        StartCheckAndClear(ok);
        return ok;
    };
    run.onstart = [this] { StartRun(); };
    run.onstop = [this] { StopRun(); };
    run.step = [this](bool) { Step(); };
    // A new step waits until the previous statistic has landed, as long as timer3_ is running.
    run.canstep = [this] { return !timer3_.isActive(); };
    run.fallframe = [this] { FallFrame(); };
    run.fallended = [this] { FallEnded(); };
    // The control gets its callbacks by move and its buttons by pointer, so the buttons must exist
    // already. The callbacks use the window's members, which is why the destructor removes the run
    // bar first.
    run_ = std::make_unique<common::SimulationRunBar>(
        this, common::SamplingRunProfile(), std::move(run),
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton,
                            {SpeedButton0, SpeedButton1, SpeedButton2}});
}

TsamplingForm::~TsamplingForm() {
    // The timer and the run bar go first, while the model, the bitmaps and the controls that their
    // callbacks use still exist.
    timer3_.stop();
    run_.reset();
}

common::SimulationRunControl& TsamplingForm::RunControl() { return run_->control(); }

// ------------------------------------------------------------------------------ preparing

void TsamplingForm::prepareform() {
    if (!PendingSamplingFileName.empty()) {
        // The name is copied and cleared before the file is read, so a document is tried once
        // only, even when reading it fails.
        const std::string name = PendingSamplingFileName;
        PendingSamplingFileName.clear();
        // An unreadable document keeps the set-up there was (its reader has said why).
        if (auto e = OpenSamplingExperiment(name)) CurrentDistSampling = std::move(e);
    }
    if (!CurrentDistSampling) CurrentDistSampling = tdistsampling::Create();
    // The assignments above may have released the object that setup_ pointed to. Pointer and model
    // are bound to the current set-up before anything else uses them.
    setup_ = CurrentDistSampling.get();
    run_model_->SetSetup(*setup_);
    Button1->hide();  // the test page is reached through a set-up that shows it
    Button3->setVisible(ActiveProfile().selbol_sampling1000);
    Button3->setText(Q("Turbo " + std::to_string(ActiveProfile().selbol_turbo_sampling)));
    prepareeditorbuttons(editorbutton);
    // The controls must show the set-up before the pages are fitted to it, and the test page is
    // opened last, when the model and the parameter pages are ready.
    setform();
    run_model_->Clear();
    tekenlabels(false);
    tekenlabelssample(false);
    zettitel();
    aanpassenpagina();
    if (setup_->testpageshown) Button1Click();
}

void TsamplingForm::setform() {
    // Without this, the first setValue on a parameter would run ParametersChanged, which copies
    // every parameter box into the set-up and so overwrites the loaded values that have not
    // reached their boxes yet.
    suspended_ = true;
    const tdistsampling& s = *setup_;
    // Values from a file may be out of range, so indexes are clamped here and a sample size below
    // 1 is shown as 1.
    ComboBox1->setCurrentIndex(std::clamp(s.populationkind, 0, 9));
    RVSpinEdit5->setValue(std::max(1, s.samplesize1));
    samplingui::ShowSharedSetup(*this, s);
    QRadioButton* spread[4] = {LMDRadioButton1, LMDRadioButton2, LMDRadioButton3, LMDRadioButton4};
    // The stored mark runs from 1 to 4 and the array from 0 to 3; a stored 0 selects the first
    // button and a 7 the last.
    spread[std::clamp(s.spreadmark, 1, 4) - 1]->setChecked(true);
    gemnormaal->setValue(double(s.normalmean));
    sprnormaal->setValue(double(s.normalsd));
    lambda->setValue(double(s.exponentialparameter));
    vangeheel->setValue(s.discretefrom);
    totgeheel->setValue(s.discreteto);
    vanreal->setValue(double(s.continuousfrom));
    totreal->setValue(double(s.continuousto));
    Notebook1->setVisible(s.showpopulation);
    PaintBox1->setVisible(s.showpopulation);
    ComboBox1->setVisible(s.showpopulation);
    Button4->setText(s.showpopulation ? QStringLiteral("Hide population") : QStringLiteral("Show population"));
    PaintBox2->setVisible(s.showsample);
    Button5->setText(s.showsample ? QStringLiteral("Hide sample") : QStringLiteral("Show sample"));
    PaintBox3->setVisible(s.showdistribution);
    PaintBox4->setVisible(s.showdistribution);
    Button6->setText(s.showdistribution ? QStringLiteral("Hide distribution") : QStringLiteral("Show distribution"));
    suspended_ = false;
    // SampleSizeChanged was silenced while the box was filled, so the model's own copy of the size
    // is set here, before its vulgmat.
    run_model_->n = std::max(1, s.samplesize1);
    run_model_->vulgmat();
}

void TsamplingForm::zettitel() {
    std::string name;
    // The test page goes first: while it is open the box describes test statistics, whatever
    // statistic is chosen on the other page. The name is put in lower case after the prefix, as in
    // \"Statistics: median\".
    if (setup_->testpageshown) {
        name = run_model_->proportions() ? "Z-test" : TestNames[std::clamp(setup_->test, 0, 2)];
    } else if (run_model_->proportions()) {
        name = setup_->proportionstatistic == 1 ? "Count Green" : "Proportion Green";
    } else {
        name = StatisticNames[std::clamp(setup_->statistic, 0, 6)];
    }
    GroupDistributionStatistics->setTitle(Q("Statistics: " + rtl::LowerCase(name)));
}

void TsamplingForm::ComboBox1Change() {
    // Samples of the old kind are useless for the new one. They are cleared before the pages
    // change, and both separator pairs lose their placed mark because their values belonged to the
    // old population.
    schoonmaken();
    aanpassenpagina();
    distseparators_.placed = false;
    testseparators_.placed = false;
}

void TsamplingForm::aanpassenpagina() {
    // Fits the whole window to the kind of population: which choosers and pages are visible, where
    // the separators start, the title and the figures. It ends by clearing, so the charts are
    // drawn again with the new kind.
    const bool props = run_model_->proportions();
    const int n = std::max(1, run_model_->n);
    Boxplot->setVisible(!props);
    TrackBar1->setVisible(props);
    Notebook4->setCurrentIndex(props ? 1 : 0);
    if (props) {
        testseparators_.value = {-1.96L, 1.96L};
        // The separators start in the units of the statistic shown: for a count with n = 20 at 1
        // and 19, for a proportion at 0 and 1.
        if (setup_->proportionstatistic == 1)
            distseparators_.value = {1, extended(n - 1)};
        else
            distseparators_.value = {0, 1};
        RefreshProportionLabels();
    } else {
        testseparators_.value = {5, 35};
    }
    LabelMouse->setVisible(!props && setup_->showpopulation);
    // Kinds 5 to 9 have no parameters to fill in and share page 5, so kind 7 also ends up there.
    Notebook1->setCurrentIndex(std::min(run_model_->kind(), 5));
    paginabepalen();
    ComboBox3->setVisible(!props);
    ComboBox2->setVisible(!props);
    ComboBox4->setVisible(props);
    ComboBox5->setVisible(props);
    zettitel();
    run_model_->vulgmat();
    vullabels();
    schoonmaken();
}

void TsamplingForm::paginabepalen() {
    // Proportions have a single test with its own page, 3; for the other kinds the page is the
    // clamped test index. tekentestlegend makes the same choice, and the two must agree or the
    // legend is drawn on a hidden page.
    Notebook3->setCurrentIndex(run_model_->proportions() ? 3 : std::clamp(setup_->test, 0, 2));
    tekentestlegend();
}

void TsamplingForm::RefreshProportionLabels() {
    const extended p = setup_->proportion1;
    // The red share is derived and not stored: a proportion of 0.35 gives \"Proportion Green
    // 0.35\" and \"Proportion Red 0.65\".
    LabelGreen->setText(Q(rtl::Format("Proportion %s", {std::string("Green")}) + " " + rtl::Format("%.2f", {p})));
    LabelRed->setText(Q(rtl::Format("Proportion %s", {std::string("Red")}) + " " + rtl::Format("%.2f", {1 - p})));
}

void TsamplingForm::vullabels() {
    const tpopulationfigures f = run_model_->Figures();
    const std::string m = "m = " + FormatRealTrim(DefaultPrecision, f.mean);
    const std::string s = "s = " + FormatRealTrim(DefaultPrecision, f.sd);
    // Written in the symbol font, so "m" and "s" read as mu and sigma whatever fonts the desktop has.
    canvas::tfont symbol;
    symbol.Name = "Symbol";
    // Both pages get the same figures whatever the kind, since the notebook shows only the page of
    // the current kind.
    for (QLabel* l : {LabelUniformMean, LabelExpMean}) l->setText(canvas::FontText(symbol, m));
    for (QLabel* l : {LabelUniformSD, LabelExpSD}) l->setText(canvas::FontText(symbol, s));
    // The shape box applies only to the kinds with a drawn shape. Its variance is worked out as
    // the square of the SD, and a missing figure shows \"..\".
    if (run_model_->shaped()) {
        const tclasspopulation& p = run_model_->shape();
        auto two = [](extended v) { return Known(v) ? rtl::Format("%.2f", {v}) : std::string(".."); };
        const extended values[5] = {p.mean, p.sd, p.sd * p.sd, p.skewness, p.interquartilerange};
        for (int i = 0; i < 5; ++i) ShapeValues[size_t(i)]->setText(Q(two(values[i])));
    }
}

// ------------------------------------------------------------------------------ changes

void TsamplingForm::ParametersChanged() {
    if (suspended_) return;
    tdistsampling& s = *setup_;
    // All seven values are copied, whichever box has changed. That is correct only while the other
    // boxes still show what the set-up holds, which setform sees to.
    s.normalmean = gemnormaal->value();
    s.normalsd = sprnormaal->value();
    s.exponentialparameter = lambda->value();
    s.discretefrom = vangeheel->value();
    s.discreteto = totgeheel->value();
    s.continuousfrom = vanreal->value();
    s.continuousto = totreal->value();
    s.changed.on = true;
    vullabels();
    schoonmaken();
}

void TsamplingForm::SampleSizeChanged() {
    if (suspended_) return;
    const int n = RVSpinEdit5->value();
    // A signal that brings no new size must not cost the user the collected samples, so it ends
    // here.
    if (n == setup_->samplesize1) return;
    setup_->samplesize1 = n;
    setup_->changed.on = true;
    // The size is held twice, in the set-up and in the model, and both have to change before the
    // reference distribution is described and the results are cleared.
    run_model_->n = n;
    verdelingaanpassen();
    schoonmaken();
}

void TsamplingForm::TestParameterChanged(bool refreshbox) {
    // The legend and the description of the reference distribution are kept up to date even while
    // the test page is closed. The chart and the statistics box follow only when the page is open.
    tekentestlegend();
    verdelingaanpassen();
    run_model_->verschuiftest();
    if (setup_->testpageshown) {
        tekenverdeling();
        if (refreshbox) tekenlabels(!run_model_->collection.Empty());
    }
}

void TsamplingForm::verdelingaanpassen() {
    // Writes the name of the distribution under the null hypothesis and, on a second line, its
    // description below the test chart.
    const tverdeling d = ReferenceDistribution(run_model_->Reference());
    LabelReference->setText(Q(DistributionName(d)) + QStringLiteral("\n") + Q(DistributionDescription(d)));
}

void TsamplingForm::ComboBox2Change() {
    // Unlike another population, another statistic leaves the samples in place: the model
    // recomputes from them, and then the chart and both boxes follow. Button2Click also uses this
    // to return from the test page.
    distseparators_.placed = false;
    zettitel();
    run_model_->Recompute();
    tekenverdeling();
    tekenlabels(!run_model_->collection.Empty());
    tekenlabelssample(run_model_->Current() != nullptr);
}

void TsamplingForm::Button1Click() {
    // The grabbed separator is a single index for both pages, so a change of page has to let go of
    // it.
    view_.dragging = -1;
    // Set before the calls below, since zettitel and tekenverdeling look at this flag to choose
    // between sample and test statistics.
    setup_->testpageshown = 1;
    zettitel();
    paginabepalen();
    extended lo, hi;
    run_model_->CriticalValues(lo, hi);
    // The separators start at the critical values of the chosen test.
    testseparators_.Place(lo, hi);
    verdelingaanpassen();
    run_model_->grenzenbepalen();
    Notebook2->setCurrentIndex(1);
    tekenverdeling();
    tekenlabels(!run_model_->collection.Empty());
}

void TsamplingForm::Button2Click() {
    setup_->testpageshown = 0;
    Notebook2->setCurrentIndex(0);
    view_.dragging = -1;
    ComboBox2Change();
}

void TsamplingForm::ComboBox3Change() {
    // Another test has other critical values, so the separators are placed anew before the page,
    // the title, the description and the chart follow.
    extended lo, hi;
    run_model_->CriticalValues(lo, hi);
    testseparators_.Place(lo, hi);
    paginabepalen();
    zettitel();
    verdelingaanpassen();
    run_model_->grenzenbepalen();
    tekenverdeling();
    tekenlabels(!run_model_->collection.Empty());
}

bool TsamplingForm::OpenSetupFile(const std::string& name) {
    auto e = OpenSamplingExperiment(name);
    if (!e) return false;  // the reader has told the user; the set-up stays as it was
    // The run is ended while the old set-up is still there, because StopRun takes the samples
    // still owed and draws with it.
    if (run_->control().running()) stopsimuleren();
    // A later save proposes the file just opened; SaveSetupFile does the same for the open dialog.
    SaveDialog1.FileName = name;
    CurrentDistSampling = std::move(e);
    setup_ = CurrentDistSampling.get();
    run_model_->SetSetup(*setup_);
    // By now the new set-up is in place. An error in showing it is reported, but the method still
    // returns true because the file itself was read.
    try {
        distseparators_.placed = testseparators_.placed = false;
        setform();
        run_model_->vulgmat();
        // setform silences the choosers, so the handler for a new population is called by hand; it
        // clears the old results and fits the pages.
        ComboBox1Change();
        Notebook2->setCurrentIndex(setup_->testpageshown ? 1 : 0);
        if (setup_->testpageshown) Button1Click();
        else ComboBox2Change();
    } catch (const std::exception& ex) {
        common::ShowMessageBox(common::ErrorText(ex), "", common::mtError, common::mbOK);
    }
    return true;
}

bool TsamplingForm::SaveSetupFile(const std::string& name) {
    getform();
    // A failed save is reported and returns false, and the open dialog keeps its earlier file
    // name.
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

void TsamplingForm::PopulationMouse(int x, int y, int kind) {
    // A press decides for the whole drag whether it draws: only on a population with a shape and
    // not during a run. The press itself goes on to the code below, so a single click already sets
    // a height.
    if (kind == 0) drawingpopulation_ = run_model_->shaped() && !run_->control().running();
    if (kind == 2) {
        drawingpopulation_ = false;
        return;
    }
    if (!drawingpopulation_) return;
    const tchartframe& f = popframe_;
    if (x <= f.axisstart || x >= f.axisend) return;
    // The class is the whole number of class widths past the start of the axis: with the start at
    // 50 and w = 30, x = 125 gives 75 / 30 = 2. The lower limit of 1 prevents a division by zero.
    const int cls = (x - f.axisstart) / std::max(1, f.w);
    // A mouse above the chart counts as the top and one below the axis as height 0, so dragging
    // past the edge still gives a valid height.
    const int yc = std::clamp(y, f.top, f.baseline);
    // Pixels run downwards, so the height is measured up from the baseline: with top 20 and
    // baseline 120, y = 70 gives half of vmax.
    const extended h = extended(f.baseline - yc) / std::max(1, f.baseline - f.top) * run_model_->vmax;
    // Read before the height is set, because afterwards the population counts as the user's own
    // and the chooser has to follow.
    const bool wasown = run_model_->kind() == samplingkind::Own;
    if (!run_model_->SetOwnHeight(cls, h)) return;
    setup_->changed.on = true;
    if (!wasown) {
        // With its signal on, the chooser would run ComboBox1Change and so clear and refit the
        // window in the middle of the drag.
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(samplingkind::Own);
    }
    vullabels();
    tekenpopulatie();
}

void TsamplingForm::SeparatorMouse(common::tpicturebox* box, int x, int kind) {
    const bool testpage = box == PaintBox4;
    const bool on = testpage ? setup_->testintervalshifting : setup_->intervalshifting;
    if (!on) return;
    tseparatorpair& pair = Separators(testpage);
    // A separator can be grabbed within 4 pixels on either side of where it was last drawn.
    auto near = [&](int i) { return std::abs(x - pair.pixel[size_t(i)]) <= 4; };
    if (kind == 0) {
        // When the two are close together the first one wins: with separators at pixels 200 and
        // 203, a press at 202 takes the first.
        view_.dragging = near(0) ? 0 : near(1) ? 1 : -1;
        return;
    }
    if (kind == 2) {
        view_.dragging = -1;
        return;
    }
    if (view_.dragging < 0) {
        // Without a grab, a move only changes the cursor to show that a separator can be taken
        // here.
        box->setCursor(near(0) || near(1) ? Qt::SizeHorCursor : Qt::ArrowCursor);
        return;
    }
    // The pixel is turned into a value with the frame of the last drawing, so the separator keeps
    // its place on the axis when the chart is resized.
    pair.value[size_t(view_.dragging)] = distframe_.Value(x);
    tekenverdeling();
}

// ------------------------------------------------------------------------------ run

void TsamplingForm::startsimuleren() { run_->control().startsimuleren(); }
void TsamplingForm::stopsimuleren() { run_->control().stopsimuleren(); }
void TsamplingForm::volgendestap() { run_->control().volgendestap(); }

void TsamplingForm::StartCheckAndClear(bool& ok) {
    // The clearing comes before the check, so the results are gone even when the size is then
    // refused.
    schoonmaken();  // also switches off a bar chart the window switched on itself
    // A fall or a dropping statistic left over from before would otherwise go on into the new run.
    run_->control().SetTimer2(false);
    timer3_.stop();
    const int n = RVSpinEdit5->value();
    if (n >= SamplingTooLarge) {
        common::ShowMessageBox("Sample too large", "", common::mtInformation, common::mbOK);
        ok = false;
        return;
    }
    run_model_->n = std::max(1, n);
    ok = true;
}

void TsamplingForm::StartRun() {
    tsamplingrun& m = *run_model_;
    m.grenzenbepalen();
    // The two extremes start at opposite ends, n and 0, as is usual for a running minimum and
    // maximum.
    m.smallestcount = std::max(1, setup_->samplesize1);
    m.largestcount = 0;
    // The interval is divided over the values of the sample, so larger samples fall faster: 500
    // for a sample of 20 and 100 for one of 100. The timer itself stays off here.
    run_->control().SetTimer2(false, 10000 / std::max(1, m.n));
    TrackBar1->setEnabled(false);
    LabelSampleNumber->clear();
    LabelSampleNumber->show();
    LabelSampleCaption->setText(QStringLiteral("Sample"));
    LabelSampleCaption->show();
    RVSpinEdit5->setEnabled(false);
    // Above 1000 values the sample is shown as bars. The toggle handler still stores the choice
    // and redraws, but the set-up is not marked as changed, since the user did not make this
    // choice.
    if (m.n > 1000 && !setup_->samplehistogram)
        samplingui::WithoutChangedMark(*setup_, [this] { Histogramsample->setChecked(true); });
    SetSetupControlsEnabled(false);
    m.taken = 0;
}

void TsamplingForm::StopRun() {
    SpeedButton4->setEnabled(true);
    // Stopping during a fall puts the current sample in its final state at once, before it is
    // drawn.
    run_model_->MarkCurrentShown();
    tekensample();
    // Samples still owed by the control are taken and shown now. The timer and the fall counter
    // are reset after this, so that nothing it sets in motion carries on after the stop.
    toonuitvoer();
    timer3_.stop();
    run_->control().fall.fallcounter = 0;
    TrackBar1->setEnabled(true);
    RVSpinEdit5->setEnabled(true);
    SetSetupControlsEnabled(true);
    histogram->setEnabled(true);
    Histogramsample->setEnabled(true);
    tekenverdeling();
}

void TsamplingForm::SetSetupControlsEnabled(bool on) {
    // Covers the choice and parameters of the population. The slider and the sample size are
    // locked separately in StartRun and StopRun.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, gemnormaal, sprnormaal, vangeheel, totgeheel, vanreal,
                                                      totreal, lambda})
        w->setEnabled(on);
}

void TsamplingForm::SetBarChart(bool on) {
    // The toggle handler would mark the set-up as changed and, when switching off after more than
    // 2000 samples, clear the results. The signal is blocked, and the stored field and the normal
    // approximation box are updated here instead.
    const QSignalBlocker block(histogram);
    histogram->setChecked(on);
    setup_->distributionhistogram = on ? 1 : 0;
    CheckBox1->setVisible(on);
}

void TsamplingForm::SwitchBarsOn() {
    // Only a switch made by the window itself is remembered, so that schoonmaken undoes that one
    // and leaves bars chosen by the user alone.
    if (!setup_->distributionhistogram) {
        selfswitched_ = true;
        SetBarChart(true);
    }
    CheckBox1->show();
    // The user cannot go back to dots while there are so many samples; StopRun and schoonmaken
    // release the box again.
    histogram->setEnabled(false);
}

// volgendestap's own part: the control has queued what is owed.
void TsamplingForm::Step() {
    common::SimulationRunControl& c = run_->control();
    c.SetTimer2(false);
    // With both bar charts on a normal-mode run keeps going (the clock stays on).
    c.fall.Prepare(run_model_->n, common::tfallpacer::PerUnitOf300ms);
    toonuitvoer();
    // Tested after the new samples are in: 1000 still leaves the choice free, 1001 forces the
    // bars. If they were on already, only the box is locked.
    if (run_model_->collection.Count() > 1000 && !histogram->isChecked()) SwitchBarsOn();
    else if (run_model_->collection.Count() > 1000) histogram->setEnabled(false);
}

void TsamplingForm::toonuitvoer() {
    common::SimulationRunControl& c = run_->control();
    // TakeOwed says how many samples the clock or a button has asked for. Step and StopRun both
    // come here, so there may be nothing owed, and then nothing is drawn.
    const int k = c.TakeOwed();
    if (k <= 0) return;
    const bool fast = c.speedmode() == common::ModeFast;
    tsamplingrun& m = *run_model_;
    const tsamplingrun::ttaken r = m.TakeSamples(k, fast, c.running(), c.stockbatch);
    // Without a current sample there is nothing to show, and the charts and labels stay as they
    // were.
    if (r.current < 0) return;
    LabelSampleNumber->setText(QString::number(m.taken));
    tekenlabels(true);
    if (m.samplestock.Size() > 1500) SwitchBarsOn();
    // Only at a visible pace does each sample of proportions also redraw the population; in fast
    // mode that is skipped.
    if (!fast && m.proportions()) tekenpopulatie();
    tekensample();
    // The sample is drawn before its values start to fall. Fast mode has no fall, so its results
    // are shown at once.
    if (!fast) c.StartFall();
    tekenlabelssample(true);
    tekenverdeling();
    SpeedButton4->setEnabled(true);
}

void TsamplingForm::FallFrame() {
    tuitkomst* u = run_model_->Current();
    if (!u) return;
    const common::tfallpacer& fall = run_->control().fall;
    // The flags are set anew in each frame from the pacer's count: with 3 values landed, dots 0 to
    // 2 are marked and the rest are not. This also happens when the sample is hidden.
    for (int i = 0; i < int(u->sampledots.size()); ++i) u->sampledots[size_t(i)]->landed = i < fall.landed() ? 1 : 0;
    if (!setup_->showsample) return;  // paced, not drawn
    // Drawing the whole sample again wipes the falling value from its previous place; it is then
    // drawn on top at its new height.
    tekensample();
    const int falling = fall.falling();
    // The pacer's index can lie outside the sample, for instance when nothing is falling, and then
    // no value is drawn.
    if (falling >= 0 && falling < int(u->sampledots.size())) {
        const tposition& p = *u->sampledots[size_t(falling)];
        DrawFallingValue(samplebitmap_.Canvas(), sampleframe_, p, run_model_->proportions() && p.value >= 0.5L,
                         fall.fallcounter);
        // tekensample has already handed the box a picture without the falling value, so the box
        // needs the bitmap once more.
        PaintBox2->SetPicture(samplebitmap_.Image());
    }
}

void TsamplingForm::FallEnded() {
    run_model_->MarkCurrentShown();
    if (tuitkomst* u = run_model_->Current()) u->shown = 0;  // its statistic is still to fall
    tekensample();
    // The fall of the sample's values passes into that of the statistic: the counter starts at 0
    // and timer3_ takes over, and canstep holds new steps back until it stops.
    statcounter_ = 0;
    timer3_.start();
}

void TsamplingForm::Timer3Timer() {
    // With the distribution hidden there is nothing to watch, so the count jumps to 20 and the
    // first tick already finishes the step.
    statcounter_ = setup_->showdistribution ? statcounter_ + 1 : 20;
    tsamplingrun& m = *run_model_;
    if (statcounter_ <= 19) {
        tuitkomst* u = m.Current();
        // Without a current sample the tick draws nothing, but the counter has moved on and the
        // timer still ends at 20.
        if (!u) return;
        tekenverdeling();
        // Bars and the test page have no dot for a single sample, so the statistic drops to the
        // baseline; otherwise it drops to the height of its own dot.
        const bool bars = m.onTestPage() || DistributionAsBars(m);
        DrawFallingStatistic(distbitmap_.Canvas(), distframe_, distframe_.X(m.Statistic(m.CurrentIndex())),
                             bars ? distframe_.baseline : u->y,
                             statcounter_, m.onTestPage());
        PaintBox3->SetPicture(distbitmap_.Image());
        PaintBox4->SetPicture(distbitmap_.Image());
        return;
    }
    timer3_.stop();
    run_->control().SetTimer2(false);
    // The statistic counts as landed from here. The collection keeps its state as the previous one
    // before the final drawing.
    m.MarkCurrentShown();
    m.collection.KeepPrevious();
    m.collection.previous.hasprevious = 1;
    tekenverdeling();
}

void TsamplingForm::Button3Click() {
    common::SimulationRunControl& c = run_->control();
    c.SetTimer2(false);
    zettitel();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int T = std::max(1, int(ActiveProfile().selbol_turbo_sampling));
    // The bars are switched on beforehand when this batch will push the stock past the limit: 600
    // samples and a turbo of 1000 make 1600, above 1500.
    if (c.running() && run_model_->samplestock.Size() + T > 1500) SwitchBarsOn();
    // A statistic still dropping is given up, because the batch moves past its sample.
    timer3_.stop();
    c.Button3Click(T);
    QApplication::restoreOverrideCursor();
}

void TsamplingForm::schoonmaken() {
    // Clears all results and returns the window to its state before a run. The model is emptied
    // before the drawing, so the charts and boxes come out empty; the Clear button stays off until
    // toonuitvoer has something to show.
    SpeedButton4->setEnabled(false);
    run_model_->Clear();
    tekenpopulatie();
    tekensample();
    tekenverdeling();
    tekenlabels(false);
    tekenlabelssample(false);
    LabelSampleNumber->hide();
    LabelSampleCaption->hide();
    // Bars that the window switched on itself go off again with the results that made them
    // necessary. A bar chart chosen by the user stays.
    if (selfswitched_) {
        selfswitched_ = false;
        SetBarChart(false);
    }
    histogram->setEnabled(true);
    Histogramsample->setEnabled(true);
}

// ------------------------------------------------------------------------------ drawing

void TsamplingForm::tekenpopulatie() {
    Fit(popbitmap_, PaintBox1);
    const tchartframe before = popframe_;
    // A population with nothing to draw keeps the chart as it was; its axis still serves the others.
    const tpopulationfigures fig = run_model_->Figures();
    if (!fig.drawable) {
        // The scratch bitmap has the size of the real one, so the frame computed on it fits the
        // visible chart while the picture in the box stays untouched.
        canvas::tbitmap scratch(popbitmap_.Width(), popbitmap_.Height());
        popframe_ = DrawPopulationChart(*run_model_, scratch, view_);
    } else {
        popframe_ = DrawPopulationChart(*run_model_, popbitmap_, view_);
        PaintBox1->SetPicture(popbitmap_.Image());
    }
    // The sample and the sampling distribution copy this axis: drawn before it took its new
    // range or width (the charts are resized one by one, and the window's first drawing comes
    // before its population is set), they are drawn again on it.
    if (before.width != 0 && (before.lo != popframe_.lo || before.hi != popframe_.hi ||
                              before.axisstart != popframe_.axisstart || before.axisend != popframe_.axisend)) {
        tekensample();
        tekenverdeling();
    }
}

void TsamplingForm::tekensample() {
    Fit(samplebitmap_, PaintBox2);
    // The sample copies the population's axis, so the population must have been drawn at least
    // once.
    if (popframe_.width == 0) tekenpopulatie();
    sampleframe_ = DrawSampleChart(*run_model_, samplebitmap_, popframe_, view_);
    ++sampleframes_;
    PaintBox2->SetPicture(samplebitmap_.Image());
}

void TsamplingForm::tekenverdeling() {
    // The bitmap takes the size of the box on the page that is open.
    QWidget* box = setup_->testpageshown ? static_cast<QWidget*>(PaintBox4) : PaintBox3;
    Fit(distbitmap_, box);
    if (popframe_.width == 0) tekenpopulatie();
    distframe_ = DrawDistributionChart(*run_model_, distbitmap_, popframe_,
                                       setup_->testpageshown ? testseparators_ : distseparators_, view_);
    // Both boxes get the picture, so the page being opened does not show an older one.
    PaintBox3->SetPicture(distbitmap_.Image());
    PaintBox4->SetPicture(distbitmap_.Image());
}

void TsamplingForm::tekentestlegend() {
    const tdistsampling& s = *setup_;
    const int page = run_model_->proportions() ? 3 : std::clamp(s.test, 0, 2);
    // Each page has a bitmap of its own; only the page of the current test is drawn.
    canvas::tbitmap& b = legendbitmaps_[page];
    Fit(b, LegendBoxes[size_t(page)]);
    DrawTestText(b, page, s, run_model_->n, run_model_->p0());
    LegendBoxes[size_t(page)]->SetPicture(b.Image());
}

void TsamplingForm::tekenlabels(bool show) {
    // A request to show is overruled while the collection is empty, so callers may pass true
    // without checking for results first.
    const auto texts = CollectionTexts(run_model_->collection.current, run_model_->taken,
                                       show && !run_model_->collection.Empty());
    for (int i = 0; i < 9; ++i) DistributionValues[size_t(i)]->setText(Q(texts[size_t(i)]));
}

void TsamplingForm::tekenlabelssample(bool show) {
    const tuitkomst* u = run_model_->Current();
    // Without a current sample both grids go back to \"..\", even when the caller asked for
    // figures.
    show = show && u;
    if (!show) {
        for (QLabel* l : SampleValues) l->setText(QStringLiteral(".."));
        for (QLabel* l : ProportionValues) l->setText(QStringLiteral(".."));
        return;
    }
    // The standard error is the SD divided by the root of the count: an SD of 10 over 25 values
    // gives 2. A missing SD makes it missing too, and the lower limit of 1 prevents a division by
    // zero.
    const extended se = Known(u->sd) ? u->sd / std::sqrt(extended(std::max(1, u->count))) : MissingReal;
    const extended values[10] = {extended(u->count), u->mean, u->sd, se,
                                 Known(u->sd) ? u->sd * u->sd : MissingReal, u->skewness,
                                 u->thirdquartile - u->firstquartile, u->minimum, u->maximum, u->median};
    // The count is written as a whole number and the others with two decimals; a figure that is
    // missing leaves its label empty.
    for (int i = 0; i < 10; ++i)
        SampleValues[size_t(i)]->setText(
            Q(i == 0 ? std::to_string(u->count) : i == 1 ? Stat(values[i], "%.2f") : Stat(values[i])));
    ProportionValues[0]->setText(QString::number(u->count));
    // For proportions the sample mean is the share of green, and the rounded sum is their number:
    // 7 green out of 20 gives 0.35 and 7.
    ProportionValues[1]->setText(Q(Stat(u->mean, "%.2f")));
    ProportionValues[2]->setText(QString::number(u->roundedsum));
}

void TsamplingForm::InfoClick() {
    // Made at the first click and used again after that, with this window as its parent.
    if (!hints_) hints_ = new common::thintset(this);
    hints_->ShowAt(QStringLiteral("hintpopulation"),
                   QStringLiteral("Information about an unknown population you will obtain by using samples.\n"
                                  "This simulation shows how a sampling distribution is achieved."),
                   QPoint(50, 150));
    hints_->ShowPointingAt(QStringLiteral("hintsample"), QStringLiteral("Select the size and appearance of each sample."),
                           RVSpinEdit5);
    // The hint points to the chooser that is visible for this kind of population; the other one is
    // hidden.
    hints_->ShowPointingAt(QStringLiteral("hintstatistic"), QStringLiteral("Choose the statistic of the samples."),
                           run_model_->proportions() ? ComboBox5 : ComboBox2);
    hints_->ShowPointingAt(QStringLiteral("hintchooser"),
                           QStringLiteral("Choose a population, you can change it with the mouse."), ComboBox1);
    // Closing the population's hint closes the other three.
    hints_->SetLeader(QStringLiteral("hintchooser"));
}

void startensampling() {
    auto* window = new TsamplingForm;
    // The set-up is loaded before the window is maximised and shown, so its first picture already
    // belongs to the right population.
    window->prepareform();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

}  // namespace stats

STATS_REGISTER_MODULE(stats::SamplingModuleCode, [](int&) { stats::startensampling(); })
