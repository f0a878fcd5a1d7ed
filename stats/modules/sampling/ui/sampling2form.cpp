/*
 * Builds and runs the window that draws pairs of samples from two populations and charts the test
 * statistic of each pair. The constructor lays out the widgets and wires them up; prepareform then
 * loads a set-up, after which edits go into setup_ and the pictures are redrawn from model_.
 * During a run the run bar calls back into StartRun, Step and StopRun. toonuitvoer takes the pairs
 * that are due and shows them at once or animates them, with phase_ tracking the stage of the
 * animation. The guard ready_ keeps values set by the code from being treated as edits by the
 * user. setup_ is a plain pointer into CurrentDistSampling2, so replacing that object means
 * setting setup_ and calling model_->SetSetup again.
 */
#include "stats/modules/sampling/ui/sampling2form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/widgets/cellcopy.h"
#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/realspinbox.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/sampling/ui/samplingwindowkit.h"

namespace stats {

using samplingui::Chart;
using samplingui::Fit;
using samplingui::Named;
using samplingui::Tool;

// The one-argument constructor passes this clock to the run bar; the other constructor takes its
// clock from the variant instead.
common::tmsclock Sampling2Clock;

namespace {

// The first is the wait after schoonmaken or StopRun, the second the pace once drawing ahead has
// begun. QTimer::start(200) puts the long wait back each time, and the first tick that finds work
// switches the interval to 10.
constexpr int DrawAheadDelay = 200, DrawAheadInterval = 10;  // ms

QString Q(const std::string& s) { return codec::ToQString(s); }
// A figure counts as missing when it is infinite, not a number, or has a magnitude of MissingReal
// or more, whatever its sign. The finite test is made on the value as a double, so an extended too
// large for a double is missing as well.
bool Known(extended v) { return std::isfinite(double(v)) && std::fabs(v) < MissingReal; }
std::string Figure(extended v, const char* format) { return Known(v) ? rtl::Format(format, {v}) : ".."; }

// The position in this list is the number stored in populationkind, so the order is part of the
// saved set-up. "Own distribution" has to stay at index twopopkind::Own, because PopulationMouse
// selects it by that number.
const char* const KindNames[9] = {"'Normal'",   "Proportions", "Uniform",   "'Exponential'",   "Left skewed",
                                  "Right skewed", "Two peaks",  "V-shape", "Own distribution"};




// The range and the two decimals limit what the box can hold: 1500 put into a box that ends at
// 1000 becomes 1000. This is why setform reads the boxes back into the set-up after filling them.
QDoubleSpinBox* RealEdit(QWidget* parent, const char* name, double lo, double hi) {
    auto* e = Named(new widgets::TRealSpinBox(parent), name);
    e->setRange(lo, hi);
    e->setSingleStep(1);
    e->setDecimals(2);
    return e;
}

// Makes a right-aligned figure label that shows two dots until tekenlabels, tekenlabelssample or
// vullabels fills it.
QLabel* Value(QWidget* parent, QGridLayout* g, int row, int col, const QString& name) {
    auto* l = new QLabel(QStringLiteral(".."), parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight);
    g->addWidget(l, row, col);
    return l;
}

}  // namespace

Tsampling2Form::Tsampling2Form(QWidget* parent)
    : Tsampling2Form(parent, tvariant{common::Sampling2RunProfile(), Sampling2Clock}) {}

// Only builds and connects; the controls get their values in prepareform, which has to run before
// the window is shown. The variant supplies the run profile, the clock and whether this window
// handles timer 2 itself.
Tsampling2Form::Tsampling2Form(QWidget* parent, tvariant variant) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("sampling2Form"));
    setWindowTitle(QStringLiteral("Sampling from two populations"));
    if (!CurrentDistSampling2) CurrentDistSampling2 = tdistsampling::Create();
    // CurrentDistSampling2 owns the set-up, and it outlives this window, so a second opening finds
    // the same settings. setup_ and the model merely refer to it.
    setup_ = CurrentDistSampling2.get();
    model_ = std::make_unique<tsampling2run>(*setup_);
    resize(1280, 900);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    // ---- the tool bar
    auto* bar = new QHBoxLayout;
    Startbutton = Tool(this, "Startbutton", "Start", "Start");
    onderbrbutton = Tool(this, "onderbrbutton", "Interrupt", "Onderbreken");
    doorgaanbutton = Tool(this, "doorgaanbutton", "Continue", "Doorgaan");
    SpeedButton0 = Tool(this, "SpeedButton0", "Step", "Stap");
    SpeedButton1 = Tool(this, "SpeedButton1", "Normal", "Normaal");
    SpeedButton2 = Tool(this, "SpeedButton2", "Fast", "Snel");
    Stopbutton = Tool(this, "Stopbutton", "Stop", "Stop");
    Button3 = Named(new QPushButton(QStringLiteral("Turbo 1000"), this), "Button3");
    // Return in a number box takes the number; it never starts a turbo run.
    Button3->setAutoDefault(false);
    BitBtn9 = Tool(this, "BitBtn9", "Open", "Open");
    BitBtn10 = Tool(this, "BitBtn10", "Save", "Save");
    BitBtn4 = Tool(this, "BitBtn4", "Output", "Output");
    inforbutton = Tool(this, "inforbutton", "Info", "Info");
    infobutton = Tool(this, "infobutton", "Help", "Help");
    okbtn = Tool(this, "okbtn", "Close", "Close");
    editorbutton = makeeditorbutton(this);
    for (QWidget* b : std::initializer_list<QWidget*>{Startbutton, onderbrbutton, doorgaanbutton, SpeedButton0,
                                                      SpeedButton1, SpeedButton2, Stopbutton, Button3})
        bar->addWidget(b);
    bar->addStretch();
    for (QWidget* b : std::initializer_list<QWidget*>{BitBtn9, BitBtn10, BitBtn4, inforbutton, infobutton, okbtn,
                                                      editorbutton})
        bar->addWidget(b);
    outer->addLayout(bar);

    // ---- the two populations: settings left, pictures right
    auto* kindrow = new QHBoxLayout;
    ComboBox1 = Named(new QComboBox(this), "ComboBox1");
    // Adding the first item already makes a combo box emit currentIndexChanged. The handlers are
    // connected further down, after all boxes are filled, so they do not see it.
    for (const char* k : KindNames) ComboBox1->addItem(QString::fromLatin1(k));
    ComboBox1->setMaxVisibleItems(10);
    kindrow->addWidget(ComboBox1);
    Button1 = Named(new QPushButton(QStringLiteral("Make distributions equal"), this), "Button1");
    kindrow->addWidget(Button1);
    Label74 = Named(new QLabel(QStringLiteral("Population 2"), this), "Label74");
    UpDownLeft = Named(new QPushButton(QStringLiteral("<"), this), "UpDownLeft");
    UpDownRight = Named(new QPushButton(QStringLiteral(">"), this), "UpDownRight");
    for (QWidget* w : std::initializer_list<QWidget*>{Label74, UpDownLeft, UpDownRight}) kindrow->addWidget(w);
    LabelMouse = Named(new QLabel(QStringLiteral("Change the distribution of the population with the mouse"), this),
                       "LabelMouse");
    kindrow->addWidget(LabelMouse);
    kindrow->addStretch();
    outer->addLayout(kindrow);

    // Each population: its box (parameters or statistics, size) and its picture.
    Notebook1 = Named(new QStackedWidget(this), "Notebook1");  // pages of population 1
    Notebook2 = Named(new QStackedWidget(this), "Notebook2");  // pages of population 2
    // Builds the settings box and the picture of population k, and stores the new widgets in the
    // members passed by reference. Both populations go through the same code so that their pages
    // keep the same numbers; ShowKindPages sets both books to one page index.
    auto populationrow = [&](int k, QStackedWidget* book, QSpinBox*& size, QDoubleSpinBox*& mean,
                             QDoubleSpinBox*& sd, QSlider*& track, QLabel*& green, QLabel*& red,
                             std::array<QLabel*, 4>& values, common::tpicturebox*& box) {
        auto* row = new QHBoxLayout;
        auto* group = Named(new QGroupBox(k == 1 ? QStringLiteral("Population 1") : QStringLiteral("Population 2"), this),
                            k == 1 ? "LMDGroupBox1" : "LMDGroupBox8");
        group->setFixedWidth(260);
        auto* gv = new QVBoxLayout(group);
        // Page 0: the normal parameters.
        auto* normal = new QWidget(book);
        auto* gn = new QGridLayout(normal);
        mean = RealEdit(normal, k == 1 ? "gemnormaal" : "gemnormaal2", k == 1 ? -1000 : 0, 1000);
        sd = RealEdit(normal, k == 1 ? "sprnormaal" : "sprnormaal2", 0, 1000);
        gn->addWidget(new QLabel(QStringLiteral("\u03BC"), normal), 0, 0);
        gn->addWidget(mean, 0, 1);
        gn->addWidget(new QLabel(QStringLiteral("\u03C3"), normal), 1, 0);
        gn->addWidget(sd, 1, 1);
        book->addWidget(normal);
        // Page 1: the proportions.
        auto* props = new QWidget(book);
        auto* gp = new QGridLayout(props);
        gp->addWidget(new QLabel(Q(rtl::Format("Proportion %s", {std::string("Green")})), props), 0, 0);
        green = Named(new QLabel(props), k == 1 ? "Label4" : "Label50");
        gp->addWidget(green, 0, 1);
        gp->addWidget(new QLabel(Q(rtl::Format("Proportion %s", {std::string("Red")})), props), 1, 0);
        red = Named(new QLabel(props), k == 1 ? "Label5" : "Label51");
        gp->addWidget(red, 1, 1);
        track = Named(new QSlider(Qt::Horizontal, props), k == 1 ? "TrackBar1" : "TrackBar2");
        // The slider counts hundredths: position 37 stands for a proportion of 0.37.
        track->setRange(0, 100);
        gp->addWidget(track, 2, 0, 1, 2);
        book->addWidget(props);
        // Page 2: the statistics of a shaped population.
        auto* stats = Named(new QGroupBox(QStringLiteral("Statistics distribution"), book), k == 1 ? "LMDGroupBox5" : "LMDGroupBox9");
        auto* gs = new QGridLayout(stats);
        const char* caps[4] = {"\u03BC", "\u03C3", "Variance", "Skewness"};
        for (int i = 0; i < 4; ++i) {
            gs->addWidget(new QLabel(QString::fromUtf8(caps[i]), stats), i, 0);
            // The object names run on from a base for each population: Label19 to Label22 for the
            // first, Label69 to Label72 for the second. The order is mean, standard deviation,
            // variance, skewness, and vullabels fills the array in that same order.
            values[size_t(i)] = Value(stats, gs, i, 1, QStringLiteral("Label%1").arg((k == 1 ? 19 : 69) + i));
        }
        // Read-only figures: on a short window they scroll, the parameters of the other pages stay whole.
        book->addWidget(common::ScrollWhenShort(stats, book));
        gv->addWidget(book);
        auto* sizerow = new QHBoxLayout;
        sizerow->addWidget(new QLabel(QStringLiteral("Size"), group));
        size = Named(new QSpinBox(group), k == 1 ? "LMDSpinEdit5" : "LMDSpinEdit1");
        // The lower bound of 1 matters beyond the display: StartRun and toonuitvoer divide by the
        // sum of the two sample sizes.
        size->setRange(1, 10000);
        sizerow->addWidget(size);
        gv->addLayout(sizerow);
        row->addWidget(group, 0);
        box = Chart(this, k == 1 ? "PaintBox1" : "PaintBox6");
        row->addWidget(box, 1);
        return row;
    };
    auto* row1 = populationrow(1, Notebook1, LMDSpinEdit5, gemnormaal, sprnormaal, TrackBar1, Label4, Label5,
                               Population1Values, PaintBox1);
    auto* view = Named(new QGroupBox(QStringLiteral("View"), this), "LMDGroupBox3");
    auto* gview = new QVBoxLayout(view);
    CheckBox2 = Named(new QCheckBox(QStringLiteral("In Population"), view), "CheckBox2");
    CheckBox3 = Named(new QCheckBox(QStringLiteral("In Sample"), view), "CheckBox3");
    CheckBox4 = Named(new QCheckBox(QStringLiteral("In Sampling Distribution"), view), "CheckBox4");
    gemiddelde = Named(new QCheckBox(QStringLiteral("Mean"), view), "gemiddelde");
    mediaan = Named(new QCheckBox(QStringLiteral("Median"), view), "mediaan");
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox2, CheckBox3, CheckBox4, gemiddelde, mediaan})
        gview->addWidget(w);
    view->setFixedWidth(300);
    row1->addWidget(view, 0);
    // The four picture rows are each added with stretch 1, so they share the height that the tool
    // bar and the kind row leave over.
    outer->addLayout(row1, 1);
    auto* row2 = populationrow(2, Notebook2, LMDSpinEdit1, gemnormaal2, sprnormaal2, TrackBar2, Label50, Label51,
                               Population2Values, PaintBox6);
    // An empty widget as wide as the View box above keeps the two population pictures equally
    // wide. PopulationMouse depends on that, since it converts positions in either picture with
    // the single frame popframe_.
    auto* spacer2 = new QWidget(this);
    spacer2->setFixedWidth(300);
    row2->addWidget(spacer2, 0);
    outer->addLayout(row2, 1);

    // ---- the sample pair
    auto* row3 = new QHBoxLayout;
    auto* samplebox = Named(new QGroupBox(QStringLiteral("Sample"), this), "LMDGroupBox2");
    samplebox->setFixedWidth(260);
    auto* gsb = new QGridLayout(samplebox);
    Label44 = Named(new QLabel(QStringLiteral("Sample"), samplebox), "Label44");
    LabelSampleNumber = Named(new QLabel(samplebox), "LabelSampleNumber");
    gsb->addWidget(Label44, 0, 0);
    gsb->addWidget(LabelSampleNumber, 0, 1);
    histogramsample = Named(new QCheckBox(QStringLiteral("Bar chart"), samplebox), "histogramsample");
    gsb->addWidget(histogramsample, 1, 0, 1, 2);
    gsb->setRowStretch(2, 1);
    row3->addWidget(samplebox, 0);
    PaintBox2 = Chart(this, "PaintBox2");
    row3->addWidget(PaintBox2, 1);
    // The figures of the pair: numeric or proportions.
    auto* figures = Named(new QGroupBox(QStringLiteral("Statistics sample"), this), "LMDGroupBox6");
    figures->setFixedWidth(300);
    auto* gf = new QVBoxLayout(figures);
    Notebook3 = Named(new QStackedWidget(figures), "Notebook3");
    {
        auto* page = new QWidget(Notebook3);
        auto* g = new QGridLayout(page);
        g->setVerticalSpacing(0);
        g->addWidget(new QLabel(QStringLiteral("1"), page), 0, 1, Qt::AlignRight);
        g->addWidget(new QLabel(QStringLiteral("2"), page), 0, 2, Qt::AlignRight);
        const char* caps[5] = {"Count", "Mean", "Standard deviation", "Variance", "Median"};
        for (int i = 0; i < 5; ++i) {
            g->addWidget(new QLabel(QString::fromLatin1(caps[i]), page), i + 1, 0);
            // The counts have an array of their own, so the other four captions shift down by one:
            // i = 1, the mean, goes into NumericValues1[0] on grid row 2, and i = 4, the median,
            // into index 3 on row 5. tekenlabels writes indexes 0 to 3 in this order.
            if (i == 0) {
                CountValues[0] = Value(page, g, 1, 1, QStringLiteral("Count1"));
                CountValues[1] = Value(page, g, 1, 2, QStringLiteral("Count2"));
            } else {
                NumericValues1[size_t(i - 1)] = Value(page, g, i + 1, 1, QStringLiteral("Numeric1_%1").arg(i - 1));
                NumericValues2[size_t(i - 1)] = Value(page, g, i + 1, 2, QStringLiteral("Numeric2_%1").arg(i - 1));
            }
        }
        // These captions belong to grid rows 6 to 10 and must keep the order of the tests array in
        // tekenlabels. A test has one value for the pair, so it is placed in the last column only.
        const char* tests[5] = {"t-test (equal variances)", "t-test unequal variances", "Wilcoxon rank sum test",
                                "Levene", "s1\u00B2/s2\u00B2"};
        for (int i = 0; i < 5; ++i) {
            g->addWidget(new QLabel(QString::fromUtf8(tests[i]), page), i + 6, 0);
            TestValues[size_t(i)] = Value(page, g, i + 6, 2, QStringLiteral("TestValue%1").arg(i));
        }
        Notebook3->addWidget(page);
    }
    {
        auto* page = new QWidget(Notebook3);
        auto* g = new QGridLayout(page);
        g->setVerticalSpacing(0);
        g->addWidget(new QLabel(QStringLiteral("1"), page), 0, 1, Qt::AlignRight);
        g->addWidget(new QLabel(QStringLiteral("2"), page), 0, 2, Qt::AlignRight);
        g->addWidget(new QLabel(QStringLiteral("Proportion Green"), page), 1, 0);
        ShareValues[0] = Value(page, g, 1, 1, QStringLiteral("Share1"));
        ShareValues[1] = Value(page, g, 1, 2, QStringLiteral("Share2"));
        g->addWidget(new QLabel(QStringLiteral("Aantal groen"), page), 2, 0);
        GreenValues[0] = Value(page, g, 2, 1, QStringLiteral("Green1"));
        GreenValues[1] = Value(page, g, 2, 2, QStringLiteral("Green2"));
        g->addWidget(new QLabel(QStringLiteral("z-test"), page), 3, 0);
        ProportionTestValues[0] = Value(page, g, 3, 2, QStringLiteral("ProportionZ"));
        g->addWidget(new QLabel(QStringLiteral("Chi-square"), page), 4, 0);
        ProportionTestValues[1] = Value(page, g, 4, 2, QStringLiteral("ProportionChi"));
        PaintBox4 = Chart(page, "PaintBox4");
        PaintBox4->setMinimumSize(260, 90);
        // The callback builds the cells from the model each time it is called, so the text follows
        // the current pair and not the one present when the window was built.
        common::CopyDrawnTable(*PaintBox4, 6, 4, [this](int col, int row) { return PairTableText(PairTableCells(*model_), col, row); });
        g->addWidget(PaintBox4, 5, 0, 1, 3);
        Notebook3->addWidget(page);
    }
    gf->addWidget(Notebook3);
    // Read-only too: on a low screen the pair's figures scroll as the distribution's do.
    row3->addWidget(common::ScrollWhenShort(figures, this), 0);
    outer->addLayout(row3, 1);

    // ---- the sampling distribution of the statistic
    auto* row4 = new QHBoxLayout;
    auto* distof = Named(new QGroupBox(QStringLiteral("Distribution of"), this), "LMDGroupBox4");
    distof->setFixedWidth(260);
    auto* gd = new QVBoxLayout(distof);
    ComboBox2 = Named(new QComboBox(distof), "ComboBox2");
    // The item index is stored as setup_->statistic. Here the variance ratio comes before Levene,
    // the reverse of the rows in the sample figures, so one list cannot be used to index the
    // other.
    ComboBox2->addItems({QStringLiteral("t-test (equal variances)"), QStringLiteral("Wilcoxon rank sum test"),
                         QStringLiteral("s1\u00B2/s2\u00B2"), QStringLiteral("Levene")});
    ComboBox3 = Named(new QComboBox(distof), "ComboBox3");
    ComboBox3->addItems({QStringLiteral("z-test"), QStringLiteral("Chi-square")});
    CheckBox6 = Named(new QCheckBox(QStringLiteral("Separators"), distof), "CheckBox6");
    LabelNull = Named(new QLabel(distof), "LabelNull");
    LabelNull->setWordWrap(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox2, ComboBox3, CheckBox6, LabelNull}) gd->addWidget(w);
    gd->addStretch();
    row4->addWidget(distof, 0);
    PaintBox3 = Chart(this, "PaintBox3");
    row4->addWidget(PaintBox3, 1);
    GroupStatistics = Named(new QGroupBox(QStringLiteral("Statistics: "), this), "GroupStatistics");
    GroupStatistics->setFixedWidth(300);
    {
        auto* g = new QGridLayout(GroupStatistics);
        g->setVerticalSpacing(0);
        // tekenlabelssample fills SummaryValues by fixed index, so a caption moved here has to be
        // moved there too. Index 5, for example, is the difference between the quartiles.
        const char* caps[9] = {"Count",   "Mean",    "Standard deviation", "Variance", "Skewness",
                               "Interquartile range", "Minimum", "Maximum", "Median"};
        for (int i = 0; i < 9; ++i) {
            g->addWidget(new QLabel(QString::fromLatin1(caps[i]), GroupStatistics), i, 0);
            SummaryValues[size_t(i)] = Value(GroupStatistics, g, i, 1, QStringLiteral("Summary%1").arg(i));
        }
    }
    row4->addWidget(common::ScrollWhenShort(GroupStatistics, this), 0);
    outer->addLayout(row4, 1);

    // ---- wiring
    PaintBox1->OnResize = [this] { tekenverdeling(); };
    PaintBox6->OnResize = [this] { tekenverdeling2(); };
    PaintBox2->OnResize = [this] { tekensample(); };
    PaintBox3->OnResize = [this] { drawsamples(); };
    PaintBox4->OnResize = [this] { tekenchikwadraat(); };
    // Turns the three mouse events of a picture into one handler with a kind: 0 for press, 1 for
    // move, 2 for release. The handler is copied into each callback, so it outlives this lambda's
    // call.
    auto mouse = [](common::tpicturebox* box, std::function<void(int, int, int)> handler) {
        box->OnMousePress = [handler](QMouseEvent* e) { handler(e->pos().x(), e->pos().y(), 0); };
        box->OnMouseMove = [handler](QMouseEvent* e) { handler(e->pos().x(), e->pos().y(), 1); };
        box->OnMouseRelease = [handler](QMouseEvent* e) { handler(e->pos().x(), e->pos().y(), 2); };
    };
    mouse(PaintBox1, [this](int x, int y, int kind) { PopulationMouse(1, x, y, kind); });
    mouse(PaintBox6, [this](int x, int y, int kind) { PopulationMouse(2, x, y, kind); });
    // Only the horizontal position is passed on, because a separator is found and moved by its x
    // alone.
    mouse(PaintBox3, [this](int x, int, int kind) { SeparatorMouse(x, kind); });
    PaintBox2->OnMouseMove = [this](QMouseEvent*) { PaintBox2->setCursor(Qt::ArrowCursor); };

    // The chosen index goes into setup_ before ComboBox1Change is called, since that method takes
    // no argument and works from the set-up through the model. While ready_ is false, the index
    // was set by the code and nothing must be marked as changed.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!ready_) return;
        setup_->populationkind = i;
        setup_->changed.on = true;
        ComboBox1Change();
    });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!ready_) return;
        setup_->statistic = i;
        setup_->changed.on = true;
        ComboBox2Change();
    });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!ready_) return;
        setup_->test = i;
        setup_->changed.on = true;
        ComboBox2Change();
    });
    // One handler serves all four boxes; the member pointer tells it which field of the set-up to
    // write. It looks up setup_ when the signal arrives, so it follows a set-up opened later.
    auto normaledit = [this](QDoubleSpinBox* e, extended tdistsampling::*field) {
        connect(e, &QDoubleSpinBox::valueChanged, this, [this, field](double v) {
            if (!ready_) return;
            setup_->*field = v;
            setup_->changed.on = true;
            tekenverdeling();
            tekenverdeling2();
        });
    };
    normaledit(gemnormaal, &tdistsampling::normalmean);
    normaledit(sprnormaal, &tdistsampling::normalsd);
    normaledit(gemnormaal2, &tdistsampling::secondnormalmean);
    normaledit(sprnormaal2, &tdistsampling::secondnormalsd);
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int v) {
        if (!ready_) return;
        // The long double divisor makes this a division in extended precision; an integer divisor
        // would turn every position below 100 into 0.
        setup_->proportion1 = v / 100.0L;
        setup_->changed.on = true;
        vullabels();
        tekenverdeling();
    });
    connect(TrackBar2, &QSlider::valueChanged, this, [this](int v) {
        if (!ready_) return;
        setup_->proportion2 = v / 100.0L;
        setup_->changed.on = true;
        vullabels();
        tekenverdeling2();
    });
    auto sizeedit = [this](QSpinBox* e, int32_t tdistsampling::*field) {
        connect(e, &QSpinBox::valueChanged, this, [this, field](int v) {
            // A size equal to the stored one is ignored, because going on would call schoonmaken
            // and throw away the pairs drawn so far.
            if (!ready_ || v == setup_->*field) return;
            setup_->*field = v;
            setup_->changed.on = true;
            schoonmaken();
        });
    };
    sizeedit(LMDSpinEdit5, &tdistsampling::samplesize1);
    sizeedit(LMDSpinEdit1, &tdistsampling::samplesize2);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(UpDownLeft, &QPushButton::clicked, this, [this] { UpDown1Click(-1); });
    connect(UpDownRight, &QPushButton::clicked, this, [this] { UpDown1Click(1); });
    // The field and the view flag are set before ready_ is tested, unlike in the edit handlers. In
    // this way setform's setChecked calls also bring view_ up to date while a set-up is loading;
    // only the changed mark and the redrawing wait for ready_.
    auto display = [this](QCheckBox* box, uint8_t tdistsampling::*field, bool tpairview::*flag) {
        connect(box, &QCheckBox::toggled, this, [this, field, flag](bool on) {
            setup_->*field = on ? 1 : 0;
            view_.*flag = on;
            if (!ready_) return;
            setup_->changed.on = true;
            tekenverdeling();
            tekenverdeling2();
            tekensample();
            drawsamples();
        });
    };
    display(CheckBox2, &tdistsampling::showpopulation, &tpairview::inpopulation);
    display(CheckBox3, &tdistsampling::showsample, &tpairview::insample);
    display(CheckBox4, &tdistsampling::showdistribution, &tpairview::indistribution);
    display(gemiddelde, &tdistsampling::meanmark, &tpairview::mean);
    display(mediaan, &tdistsampling::medianmark, &tpairview::median);
    // As with the display boxes, view_ follows even while loading. Only the statistic chart shows
    // separators, so nothing else is redrawn.
    connect(CheckBox6, &QCheckBox::toggled, this, [this](bool on) {
        setup_->intervalshifting = on ? 1 : 0;
        view_.separators = on;
        if (!ready_) return;
        setup_->changed.on = true;
        drawsamples();
    });
    connect(histogramsample, &QCheckBox::toggled, this, [this](bool on) {
        setup_->samplehistogram = on ? 1 : 0;
        view_.barchart = on;
        if (!ready_) return;
        setup_->changed.on = true;
        // The falling animation is made for separate dots, and DrawFalling skips it for bars.
        // Landing the pair first means that the chart shows a complete sample in either form.
        LandAll();
        tekensample();
        drawsamples();
    });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(okbtn, &QToolButton::clicked, this, [this] { close(); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(Sampling2HelpContext); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    // The set-up is handed over as a function and not as a reference, because OpenSetupFile
    // replaces the object that setup_ points to.
    samplingui::WireFileButtons(
        this, BitBtn4, BitBtn9, BitBtn10, OpenDialog1, SaveDialog1, "*.SAMPLE2|*.SAMPLE2",
        [this]() -> tdistsampling& { return *setup_; },
        [this](const std::string& name) { return OpenSetupFile(name); },
        [this](const std::string& name) { return SaveSetupFile(name); });

    timer3_.setInterval(100);
    connect(&timer3_, &QTimer::timeout, this, [this] { Timer3Timer(); });
    // A pair at a time while the window waits, so Start finds its first batch drawn. It begins a
    // moment after the last change, so editing the set-up stays smooth with large samples.
    connect(&drawahead_, &QTimer::timeout, this, [this] {
        // The tests run from left to right, so nothing is drawn ahead while a set-up is loading or
        // a run is going. When DrawAheadOfStart returns false the timer stops, until schoonmaken
        // or StopRun starts it again.
        if (!ready_ || run_->control().running() ||
            !model_->DrawAheadOfStart(LMDSpinEdit5->value(), LMDSpinEdit1->value(), run_->control().stockbatch))
            drawahead_.stop();
        else if (drawahead_.interval() != DrawAheadInterval)
            drawahead_.setInterval(DrawAheadInterval);
    });

    common::trunactions run;
    // Starting is never refused: StartRun does the preparation and the answer is always true.
    run.canstart = [this] {
        StartRun();
        return true;
    };
    run.onstop = [this] { StopRun(); };
    run.step = [this](bool) { Step(); };
    // No step is accepted while timer3_ is moving the statistic of the last pair into the chart.
    run.canstep = [this] { return !timer3_.isActive(); };
    run.fallframe = [this] { FallFrame(); };
    run.fallended = [this] { FallEnded(); };
    // Without owntimer2 the callback stays unset, so the window adds no timer 2 handling of its
    // own.
    if (variant.owntimer2) run.timer2 = [this] { Timer2Timer(); };
    // The run bar comes last because it needs the buttons and callbacks made above. The variant is
    // moved from here, so owntimer2 had to be read before this.
    run_ = std::make_unique<common::SimulationRunBar>(
        this, std::move(variant.profile), std::move(run),
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton,
                            {SpeedButton0, SpeedButton1, SpeedButton2}},
        std::move(variant.clock));
    // The same number as in the caption of Button3 and in the call in Button3Click; the three
    // should change together.
    run_->turbocount = [] { return 1000; };
}

Tsampling2Form::~Tsampling2Form() {
    // The timers and the callbacks of the run bar reach into the model and the widgets. They are
    // stopped and released here, in a fixed order, before the members and child widgets are
    // destroyed.
    timer3_.stop();
    drawahead_.stop();
    run_.reset();
}

common::SimulationRunControl& Tsampling2Form::RunControl() { return run_->control(); }

// ------------------------------------------------------------------------------ set-up

void Tsampling2Form::prepareform() {
    // Filling the controls raises the same signals as a user's edit. With ready_ false the
    // handlers return before they mark the set-up as changed or start redrawing.
    ready_ = false;
    if (!PendingSamplingFileName.empty()) {
        const std::string name = PendingSamplingFileName;
        // The name is copied and cleared before the file is opened, so a file that fails is not
        // tried again at the next call.
        PendingSamplingFileName.clear();
        // An unreadable document keeps the set-up there was (its reader has said why).
        if (auto e = OpenSamplingExperiment(name)) CurrentDistSampling2 = std::move(e);
    }
    if (!CurrentDistSampling2) CurrentDistSampling2 = tdistsampling::Create();
    setup_ = CurrentDistSampling2.get();
    model_->SetSetup(*setup_);
    prepareeditorbuttons(editorbutton);
    setform();
    // The argument is false when a set-up has just been loaded, here and in OpenSetupFile, and
    // true when the user picks another kind in ComboBox1Change.
    model_->vulgmat(false);
    ShowKindPages();
    schoonmaken();
    vullabels();
    ready_ = true;
    tekenverdeling();
    tekenverdeling2();
}

// Copies the set-up into the controls, then writes back what the controls really hold, so that the
// numbers on screen and the numbers used in a run agree. It ends with ready_ true, whatever the
// value was on entry.
void Tsampling2Form::setform() {
    const tdistsampling& s = *setup_;
    ready_ = false;
    LMDSpinEdit5->setValue(std::max(1, s.samplesize1));
    LMDSpinEdit1->setValue(std::max(1, s.samplesize2));
    // The clamps keep the index inside the list: a stored 12 selects entry 8 and a stored -1 entry
    // 0. An index outside the list would leave the combo box without a selection.
    ComboBox1->setCurrentIndex(std::clamp(s.populationkind, 0, 8));
    ComboBox2->setCurrentIndex(std::clamp(s.statistic, 0, 3));
    ComboBox3->setCurrentIndex(std::clamp(s.test, 0, 1));
    const extended p1 = s.proportion1, p2 = s.proportion2;
    // The slider holds whole hundredths, so a stored 0.333 becomes position 33, and the lines
    // below put 0.33 back into the set-up.
    TrackBar1->setValue(int(rtl::Round(100 * p1)));
    TrackBar2->setValue(int(rtl::Round(100 * p2)));
    setup_->proportion1 = TrackBar1->value() / 100.0L;
    setup_->proportion2 = TrackBar2->value() / 100.0L;
    histogramsample->setChecked(s.samplehistogram);
    CheckBox2->setChecked(s.showpopulation);
    CheckBox3->setChecked(s.showsample);
    CheckBox4->setChecked(s.showdistribution);
    gemiddelde->setChecked(s.meanmark);
    mediaan->setChecked(s.medianmark);
    CheckBox6->setChecked(s.intervalshifting);
    const extended m1 = s.normalmean, s1 = s.normalsd, m2 = s.secondnormalmean, s2 = s.secondnormalsd;
    gemnormaal->setValue(double(m1));
    sprnormaal->setValue(double(s1));
    gemnormaal2->setValue(double(m2));
    sprnormaal2->setValue(double(s2));
    // The edits' bounds may have clipped a value; the set-up holds what they show.
    setup_->normalmean = gemnormaal->value();
    setup_->normalsd = sprnormaal->value();
    setup_->secondnormalmean = gemnormaal2->value();
    setup_->secondnormalsd = sprnormaal2->value();
    setup_->samplesize1 = LMDSpinEdit5->value();
    setup_->samplesize2 = LMDSpinEdit1->value();
    ready_ = true;
}

// The reverse of setform: collects the state of the controls into the set-up. SaveSetupFile calls
// it first, so that the file holds what the window shows.
void Tsampling2Form::getform() {
    tdistsampling& s = *setup_;
    s.samplesize1 = LMDSpinEdit5->value();
    s.samplesize2 = LMDSpinEdit1->value();
    s.samplehistogram = histogramsample->isChecked();
    s.showpopulation = CheckBox2->isChecked();
    s.showsample = CheckBox3->isChecked();
    s.showdistribution = CheckBox4->isChecked();
    s.meanmark = gemiddelde->isChecked();
    s.medianmark = mediaan->isChecked();
    s.populationkind = ComboBox1->currentIndex();
    s.statistic = ComboBox2->currentIndex();
    s.test = ComboBox3->currentIndex();
    s.proportion1 = TrackBar1->value() / 100.0L;
    s.proportion2 = TrackBar2->value() / 100.0L;
    s.intervalshifting = CheckBox6->isChecked();
    s.normalmean = gemnormaal->value();
    s.normalsd = sprnormaal->value();
    s.secondnormalmean = gemnormaal2->value();
    s.secondnormalsd = sprnormaal2->value();
    // What population 2 shows is what is saved with the own distribution.
    if (model_->kind() == twopopkind::Own) model_->KeepOwnDistribution2();
}

void Tsampling2Form::ShowKindPages() {
    // The numbers follow the order in which populationrow adds its pages: normal parameters,
    // proportions, statistics. Notebook3 has only two pages, so there every kind but proportions
    // shares page 0.
    const int page = model_->normal() ? 0 : model_->proportions() ? 1 : 2;
    Notebook1->setCurrentIndex(page);
    Notebook2->setCurrentIndex(page);
    Notebook3->setCurrentIndex(model_->proportions() ? 1 : 0);
    LabelMouse->setVisible(model_->shaped());
    ComboBox3->setVisible(model_->proportions());
    ComboBox2->setVisible(!model_->proportions());
    for (QWidget* w : std::initializer_list<QWidget*>{UpDownLeft, UpDownRight, Label74}) w->setVisible(model_->shaped());
    LabelSampleNumber->hide();
    Label44->hide();
    zettitel();
}

void Tsampling2Form::ComboBox1Change() {
    ShowKindPages();
    // This comes before the boxes are filled, because the controls of population 2 are then set
    // from the set-up as it stands after the call.
    model_->vulgmat(true);
    if (model_->proportions()) {
        // The old value is kept and put back, instead of setting true, so that a caller that had
        // switched the handlers off finds them still off.
        const bool was = ready_;
        ready_ = false;
        TrackBar2->setValue(TrackBar1->value());
        ready_ = was;
    }
    if (model_->normal()) {
        const bool was = ready_;
        ready_ = false;
        gemnormaal2->setValue(double(setup_->secondnormalmean));
        sprnormaal2->setValue(double(setup_->secondnormalsd));
        ready_ = was;
    }
    vullabels();
    schoonmaken();
}

// Gives population 2 the settings of population 1 and shows them. The drawn pairs belong to the
// old populations, so schoonmaken discards them.
void Tsampling2Form::Button1Click() {
    model_->gelijken();
    setup_->changed.on = true;
    const bool was = ready_;
    ready_ = false;
    gemnormaal2->setValue(double(setup_->secondnormalmean));
    sprnormaal2->setValue(double(setup_->secondnormalsd));
    TrackBar2->setValue(TrackBar1->value());
    // The slider's handler is silent here, so its work is done by hand: with the first slider at
    // 40, the second moves to 40 and proportion2 becomes 0.40.
    setup_->proportion2 = TrackBar2->value() / 100.0L;
    ready_ = was;
    schoonmaken();
    model_->berekeningen();
    tekenverdeling();
    tekenverdeling2();
    vullabels();
}

void Tsampling2Form::UpDown1Click(int direction) {
    // Shifting applies to shaped populations only, and not during a run, when pairs are being
    // drawn from the present shape.
    if (!model_->shaped() || run_->control().running()) return;
    model_->pop2.Shift(direction);
    // A drawn population 2 is saved as it shows, moved or not.
    if (model_->kind() == twopopkind::Own) setup_->changed.on = true;
    schoonmaken();
    model_->berekeningen();
    vullabels();
    tekenverdeling2();
}

// Shows either the proportions or the statistics of the shape and leaves the labels of the other
// page as they were. Except for the proportions, the figures come from the model's classes, which
// is why callers run berekeningen or vulgmat first.
void Tsampling2Form::vullabels() {
    const tdistsampling& s = *setup_;
    if (model_->proportions()) {
        Label4->setText(Q(rtl::Format("%.2f", {s.proportion1})));
        // Red is not stored but is what green leaves over: a proportion of 0.37 gives 0.63.
        Label5->setText(Q(rtl::Format("%.2f", {1 - s.proportion1})));
        Label50->setText(Q(rtl::Format("%.2f", {s.proportion2})));
        Label51->setText(Q(rtl::Format("%.2f", {1 - s.proportion2})));
        return;
    }
    for (int k = 0; k < 2; ++k) {
        const tclasspopulation& p = (k == 0 ? model_->pop1 : model_->pop2).classes;
        auto& labels = k == 0 ? Population1Values : Population2Values;
        // The variance is worked out here from the standard deviation; an sd of 1.5 is shown with
        // a variance of 2.25.
        const extended v[4] = {p.mean, p.sd, p.sd * p.sd, p.skewness};
        for (int i = 0; i < 4; ++i) labels[size_t(i)]->setText(Q(Figure(v[i], "%.2f")));
    }
}

void Tsampling2Form::zettitel() {
    GroupStatistics->setTitle(Q(rtl::Format("Statistics: %s", {rtl::LowerCase(model_->TestName())})));
}

// Handles a change of test in both combo boxes without calling schoonmaken. The null distribution
// is read after Recompute so that its text belongs to the new test, and the figures are shown if a
// current pair and collected statistics exist.
void Tsampling2Form::ComboBox2Change() {
    zettitel();
    model_->Recompute();
    const tverdeling& d = model_->nulldist;
    LabelNull->setText(Q(DistributionName(d)) + QStringLiteral("\n") + Q(DistributionDescription(d)));
    drawsamples();
    tekenlabels(model_->Current() != nullptr);
    tekenlabelssample(!model_->statlist.Empty());
}

// Brings the window back to the state without samples, after any change that makes the drawn pairs
// out of date. The animation is halted before model_->Clear, so that no tick of timer3_ continues
// with a pair that is gone.
void Tsampling2Form::schoonmaken() {
    timer3_.stop();
    phase_ = 0;
    model_->Clear();
    const tverdeling& d = model_->nulldist;
    LabelNull->setText(Q(DistributionName(d)) + QStringLiteral("\n") + Q(DistributionDescription(d)));
    tekenverdeling();
    tekenverdeling2();
    tekensample();
    tekenlabels(false);
    tekenlabelssample(false);
    drawsamples();
    tekenchikwadraat();
    LabelSampleNumber->hide();
    Label44->hide();
    // Starting a timer that is already running begins its wait anew, so a series of quick edits
    // leads to one start of drawing ahead, 200 ms after the last of them.
    drawahead_.start(DrawAheadDelay);
}

bool Tsampling2Form::OpenSetupFile(const std::string& name) {
    // The file is read before anything else is touched, so an unreadable one leaves even a running
    // simulation going.
    auto e = OpenSamplingExperiment(name);
    if (!e) return false;  // the reader has told the user; the set-up stays as it was
    // The run has to end while setup_ and the model still refer to the old set-up, because
    // stopping takes the pairs still due and redraws. The next lines then replace that object.
    if (run_->control().running()) stopsimuleren();
    // The opened name becomes the proposal for saving, and SaveSetupFile does the same the other
    // way round.
    SaveDialog1.FileName = name;
    CurrentDistSampling2 = std::move(e);
    setup_ = CurrentDistSampling2.get();
    model_->SetSetup(*setup_);
    setform();
    model_->vulgmat(false);
    ShowKindPages();
    vullabels();
    schoonmaken();
    return true;
}

// Returns true only when the file was written. An exception is shown as a message and gives false,
// and the name in the open dialog then stays as it was.
bool Tsampling2Form::SaveSetupFile(const std::string& name) {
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

void Tsampling2Form::PopulationMouse(int population, int x, int y, int kind) {
    if (kind == 0) {
        // A press only picks the population to draw on; the weights change with the moves that
        // follow. For kinds that are not shaped the value is 0, which matches neither population,
        // so the moves do nothing.
        dragging_ = model_->shaped() ? population : 0;
        return;
    }
    if (kind == 2) {
        dragging_ = 0;
        return;
    }
    if (dragging_ != population || run_->control().running()) return;
    // One frame serves both pictures; tekenverdeling sets it from the picture of population 1.
    const tchartframe& f = popframe_;
    if (x <= f.axisstart || x >= f.axisend) return;
    // Whole division gives the class under the pointer: with the axis starting at 40 and classes
    // 20 pixels wide, x = 95 gives 55 / 20 = class 2. The max prevents a division by zero while
    // the frame has no class width yet.
    const int cls = (x - f.axisstart) / std::max(1, f.w);
    // Going above the top or below the baseline gives the highest or the zero weight. With top 20
    // and baseline 200, y = 110 lies halfway, so the weight is half of populationscale.
    const int yc = std::clamp(y, f.top, f.baseline);
    const extended w = extended(f.baseline - yc) / std::max(1, f.baseline - f.top) * setup_->populationscale;
    // Noted before SetWeight, because after it the kind may have become Own.
    const bool wasown = model_->kind() == twopopkind::Own;
    // A refused weight ends here, so the set-up is not marked as changed and nothing is redrawn.
    if (!model_->SetWeight(population, cls, w)) return;
    setup_->changed.on = true;
    if (!wasown) {
        // The combo box has to show the new kind without its handler running. That would call
        // ComboBox1Change, which fills the populations anew and clears the window in the middle of
        // the drag.
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(twopopkind::Own);
    }
    vullabels();
    if (population == 1) tekenverdeling();
    else tekenverdeling2();
}

void Tsampling2Form::SeparatorMouse(int x, int kind) {
    // A separator can be grabbed up to 4 pixels to either side: one at pixel 100 answers from 96
    // to 104. The pixel positions are those passed to the last drawing of the statistic chart.
    auto near = [&](int i) { return std::abs(x - separators_.pixel[size_t(i)]) <= 4; };
    if (!setup_->intervalshifting) return;
    if (kind == 0) {
        // When the two separators lie close together the first one wins; -1 means that none is
        // held.
        separator_ = near(0) ? 0 : near(1) ? 1 : -1;
        return;
    }
    if (kind == 2) {
        separator_ = -1;
        return;
    }
    // With no separator held, a move only changes the cursor, to show where one can be grabbed.
    if (separator_ < 0) {
        PaintBox3->setCursor(near(0) || near(1) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    // The pixel is turned back into a value of the statistic with the frame of the last drawing.
    // The separator is kept as a value, so it keeps its place on the axis when the chart is
    // redrawn at another size.
    model_->separators[size_t(separator_)] = statframe_.Value(x);
    drawsamples();
}

// ------------------------------------------------------------------------------ run

void Tsampling2Form::startsimuleren() { run_->control().startsimuleren(); }
void Tsampling2Form::stopsimuleren() { run_->control().stopsimuleren(); }
void Tsampling2Form::volgendestap() { run_->control().volgendestap(); }

// Switches the controls that define the populations and the sample sizes, so that all pairs of a
// run come from the same set-up. The choice of test and the display boxes are left out and stay
// usable during a run.
void Tsampling2Form::SetSetupControlsEnabled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{LMDSpinEdit5, LMDSpinEdit1, Button1, ComboBox1, UpDownLeft,
                                                      UpDownRight, TrackBar1, TrackBar2, gemnormaal, sprnormaal,
                                                      gemnormaal2, sprnormaal2})
        w->setEnabled(on);
}

void Tsampling2Form::StartRun() {
    // Whatever was still moving or drawing ahead stops before the model starts, so no timer works
    // on the pairs while Start prepares them.
    timer3_.stop();
    drawahead_.stop();
    phase_ = 0;
    run_->control().SetTimer2(false);
    model_->Start(LMDSpinEdit5->value(), LMDSpinEdit1->value());
    // Only the interval is set here, with the timer still off. It is 500 ms divided over both
    // samples: sizes 10 and 15 give 20 ms, while 600 values in all would give 0, which is raised
    // to 1.
    run_->control().SetTimer2(false, std::max(500 / (model_->n1 + model_->n2), 1));
    LabelSampleNumber->clear();
    LabelSampleNumber->show();
    Label44->show();
    SetSetupControlsEnabled(false);
    tekensample();
}

void Tsampling2Form::StopRun() {
    // Pairs still due are taken first. This may start a new fall, so stopping timer3_ and landing
    // everything have to come after it.
    toonuitvoer();
    timer3_.stop();
    LandAll();
    SetSetupControlsEnabled(true);
    tekensample();
    drawsamples();
    drawahead_.start(DrawAheadDelay);
}

void Tsampling2Form::Step() {
    // A fall still going on is cut off, since toonuitvoer sets up the animation again for the pair
    // it takes.
    run_->control().SetTimer2(false);
    toonuitvoer();
}

// Takes the pairs that are due and shows the last state. In fast mode the pair is there at once
// and phase_ is 0. Otherwise phase_ goes through 1, sample 1 falling, 2, sample 2 falling, and 3,
// the statistic moving into the chart, and then back to 0.
void Tsampling2Form::toonuitvoer() {
    common::SimulationRunControl& c = run_->control();
    // When nothing is due the method leaves at once, so an animation in progress is not disturbed.
    const int k = c.TakeOwed();
    if (k <= 0) return;
    const bool fast = c.speedmode() == common::ModeFast;
    timer3_.stop();
    const tsampling2run::ttaken r = model_->TakePairs(k, fast, c.stockbatch);
    (void)r;
    LabelSampleNumber->setText(QString::number(model_->showncount));
    tekenlabelssample(true);
    if (fast) {
        phase_ = 0;
        view_.sample1landed = true;
        c.SetTimer2(false);
        tekensample();
    } else {
        phase_ = 1;
        view_.sample1landed = false;
        // The pacer is prepared for sample 1 alone; FallEnded prepares it again for sample 2. The
        // empty sample is drawn before the fall starts, so the picture no longer shows the
        // previous pair.
        c.fall.Prepare(model_->n1, common::tfallpacer::PerInterval);
        tekensample();
        c.StartFall();
        // Ticks come this often; how far a value falls follows the time elapsed.
        c.SetTimer2(true, std::max(500 / (model_->n1 + model_->n2), 1));
    }
    drawsamples();
    tekenlabels(true);
    tekenchikwadraat();
}

// Sets the landed mark of each value again from the number the pacer reports, instead of counting
// frames. If frames are missed the picture simply catches up: with landed() at 3, values 0, 1 and
// 2 lie still and the rest do not.
void Tsampling2Form::FallFrame() {
    tsamplepair* p = model_->Current();
    if (!p || phase_ < 1 || phase_ > 2) return;
    auto& values = phase_ == 1 ? p->values1 : p->values2;
    const common::tfallpacer& fall = run_->control().fall;
    for (int i = 0; i < int(values.size()); ++i) values[size_t(i)].landed = i < fall.landed() ? 1 : 0;
    DrawFalling();
}

// Draws the resting values first and then the one in the air on top, in the same bitmap. The whole
// sample is drawn again each frame, which wipes out the previous position of the falling value.
void Tsampling2Form::DrawFalling() {
    tsamplepair* p = model_->Current();
    tekensample();
    if (!p || phase_ < 1 || phase_ > 2 || view_.barchart) return;
    const common::tfallpacer& fall = run_->control().fall;
    auto& values = phase_ == 1 ? p->values1 : p->values2;
    const int i = fall.falling();
    // The pacer's index can lie outside the sample, when no value is in the air; then the picture
    // from tekensample stands.
    if (i >= 0 && i < int(values.size())) {
        DrawFallingPairValue(samplebitmap_.Canvas(), sampleframe_, *model_, phase_, values[size_t(i)], fall.fallcounter);
        PaintBox2->SetPicture(samplebitmap_.Image());
    }
}

// Comes at the end of each sample's fall. After sample 1 it prepares and starts the fall of sample
// 2 and returns; after sample 2 it hands over to timer3_, which moves the statistic into the
// chart.
void Tsampling2Form::FallEnded() {
    tsamplepair* p = model_->Current();
    if (!p) return;
    common::SimulationRunControl& c = run_->control();
    if (phase_ == 1) {
        // The last frame may have come before the last values were down, so all are marked here.
        for (tposition& v : p->values1) v.landed = 1;
        view_.sample1landed = true;
        phase_ = 2;
        c.fall.Prepare(model_->n2, common::tfallpacer::PerInterval);
        c.StartFall();
        c.SetTimer2(true, 100);
        tekensample();
        return;
    }
    for (tposition& v : p->values2) v.landed = 1;
    tekensample();
    phase_ = 3;
    stattick_ = 0;
    timer3_.start();
}

// Moves the statistic into the chart in steps of 100 ms. Ticks 1 to 9 draw the chart with the
// moving statistic on top; the tenth ends the phase and lets the statistic join the others, about
// a second after the start.
void Tsampling2Form::Timer3Timer() {
    ++stattick_;
    tsamplepair* p = model_->Current();
    // The pair can be gone when a tick arrives; then there is nothing to move and the timer stops
    // itself.
    if (!p) {
        timer3_.stop();
        return;
    }
    if (stattick_ < 10) {
        drawsamples();
        // A statistic that could not be calculated has no place on the axis, so nothing is drawn
        // for it. The ticks still run on, so the pair is completed in the same way.
        if (Known(p->value))
            DrawFallingPairStatistic(statbitmap_.Canvas(), statframe_, statframe_.X(p->value), stattick_);
        PaintBox3->SetPicture(statbitmap_.Image());
        return;
    }
    timer3_.stop();
    phase_ = 0;
    // The pair is marked before the chart is drawn, so that this drawing already counts its
    // statistic.
    model_->MarkCurrentShown();
    drawsamples();
}

// The pair lands at once: the animation stops and the statistic joins the chart.
void Tsampling2Form::LandAll() {
    run_->control().SetTimer2(false);
    timer3_.stop();
    phase_ = 0;
    view_.sample1landed = true;
    if (tsamplepair* p = model_->Current()) {
        // The list holds pointers to the two samples, so the marks are set in the pair itself and
        // not in copies.
        for (auto* values : {&p->values1, &p->values2})
            for (tposition& v : *values) v.landed = 1;
        model_->MarkCurrentShown();
    }
}

void Tsampling2Form::Button3Click() {
    common::SimulationRunControl& c = run_->control();
    // The animation is stopped before the large batch. The override cursor is a stack in Qt, so
    // each set needs its own restore.
    c.SetTimer2(false);
    timer3_.stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    c.Button3Click(1000);
    QApplication::restoreOverrideCursor();
}

// ------------------------------------------------------------------------------ pictures

void Tsampling2Form::tekenverdeling() {
    // A standard deviation of 0, which the box allows, would leave a normal curve without width.
    // In that case nothing is drawn and the previous picture stays; the other kinds do not use
    // these two values.
    if (!model_->normal() || (setup_->normalsd > 1e-8L && setup_->secondnormalsd >= 1e-8L)) {
        Fit(pop1bitmap_, PaintBox1);
        popframe_ = DrawTwoPopulation(*model_, 1, pop1bitmap_, view_);
        PaintBox1->SetPicture(pop1bitmap_.Image());
    }
}

void Tsampling2Form::tekenverdeling2() {
    // While a set-up is loading this drawing is skipped, also when schoonmaken or a resize asks
    // for it.
    if (!ready_) return;
    Fit(pop2bitmap_, PaintBox6);
    const tchartframe f = DrawTwoPopulation(*model_, 2, pop2bitmap_, view_);
    // The frame of population 1 is preferred. This one stands in only when the other picture has
    // not been drawn yet, so that mouse positions can be converted at all.
    if (popframe_.width == 0) popframe_ = f;
    PaintBox6->SetPicture(pop2bitmap_.Image());
}

void Tsampling2Form::tekensample() {
    Fit(samplebitmap_, PaintBox2);
    // The frame is kept because DrawFalling places the value in the air with it, on this same
    // bitmap.
    sampleframe_ = DrawPairSample(*model_, samplebitmap_, view_);
    PaintBox2->SetPicture(samplebitmap_.Image());
}

void Tsampling2Form::drawsamples() {
    Fit(statbitmap_, PaintBox3);
    // Both results are used between drawings: the frame by SeparatorMouse and Timer3Timer, the
    // separator pixels to find which one the mouse is near.
    statframe_ = DrawStatisticChart(*model_, statbitmap_, view_, separators_);
    PaintBox3->SetPicture(statbitmap_.Image());
}

void Tsampling2Form::tekenchikwadraat() {
    Fit(tablebitmap_, PaintBox4);
    DrawPairTable(*model_, tablebitmap_);
    PaintBox4->SetPicture(tablebitmap_.Image());
}

// Fills the figures of the current pair, or puts two dots everywhere when show is false or there
// is no pair. Both pages are filled whatever the kind, so the hidden page never holds the figures
// of an older pair.
void Tsampling2Form::tekenlabels(bool show) {
    const tsamplepair* p = show ? model_->Current() : nullptr;
    auto put = [](QLabel* l, const std::string& t) { l->setText(Q(t)); };
    if (!p) {
        for (auto* group : {&NumericValues1, &NumericValues2})
            for (QLabel* l : *group) l->setText(QStringLiteral(".."));
        for (QLabel* l : TestValues) l->setText(QStringLiteral(".."));
        for (QLabel* l : CountValues) l->setText(QStringLiteral(".."));
        for (QLabel* l : ShareValues) l->setText(QStringLiteral(".."));
        for (QLabel* l : GreenValues) l->setText(QStringLiteral(".."));
        for (QLabel* l : ProportionTestValues) l->setText(QStringLiteral(".."));
        return;
    }
    put(CountValues[0], std::to_string(p->n1));
    put(CountValues[1], std::to_string(p->n2));
    // An unknown spread leaves the label blank instead of showing dots. The test is made on the sd
    // before squaring, so a missing value never gets multiplied; an sd of 2.5 gives 2.50 or,
    // squared, 6.25.
    auto spread = [](extended sd, bool square) {
        return Known(sd) ? rtl::Format("%2.2f", {square ? sd * sd : sd}) : std::string();
    };
    for (int k = 0; k < 2; ++k) {
        auto& l = k == 0 ? NumericValues1 : NumericValues2;
        const extended mean = k == 0 ? p->mean1 : p->mean2, sd = k == 0 ? p->sd1 : p->sd2;
        put(l[0], Figure(mean, "%.2f"));
        put(l[1], spread(sd, false));
        put(l[2], spread(sd, true));
        put(l[3], Figure(k == 0 ? p->median1 : p->median2, "%2.2f"));
    }
    // This order is that of the captions in the constructor, not that of ComboBox2.
    const extended tests[5] = {p->pooledt, p->separatet, p->ranksum, p->levene, p->varianceratio};
    for (int i = 0; i < 5; ++i) put(TestValues[size_t(i)], Figure(tests[i], "%2.2f"));
    put(ShareValues[0], Figure(p->share1, "%.2f"));
    put(ShareValues[1], Figure(p->share2, "%.2f"));
    put(GreenValues[0], std::to_string(p->successes1));
    put(GreenValues[1], std::to_string(p->successes2));
    put(ProportionTestValues[0], Figure(p->proportionz, "%2.2f"));
    put(ProportionTestValues[1], Figure(p->proportionchisquare, "%2.2f"));
}

// Shows the summary of the statistics collected so far. An empty collection is treated like show =
// false, so callers may ask for it without checking.
void Tsampling2Form::tekenlabelssample(bool show) {
    const tstatisticcollection& l = model_->statlist;
    if (!show || l.Empty()) {
        for (QLabel* v : SummaryValues) v->setText(QStringLiteral(".."));
        return;
    }
    const tuitkomst& u = l.current;
    auto empty = [](extended v) { return Known(v) ? rtl::Format("%2.2f", {v}) : std::string(); };
    SummaryValues[0]->setText(QString::number(u.count));
    SummaryValues[1]->setText(Q(Figure(u.mean, "%.2f")));
    SummaryValues[2]->setText(Q(empty(u.sd)));
    SummaryValues[3]->setText(Q(Known(u.sd) ? empty(u.sd * u.sd) : ""));
    SummaryValues[4]->setText(Q(empty(u.skewness)));
    // The range is the third quartile minus the first: 1.5 and -0.5 give 2.00. With the first
    // quartile missing, the label stays blank.
    SummaryValues[5]->setText(Q(Known(u.firstquartile) ? empty(u.thirdquartile - u.firstquartile) : ""));
    SummaryValues[6]->setText(Q(empty(u.minimum)));
    SummaryValues[7]->setText(Q(Figure(u.maximum, "%2.2f")));
    SummaryValues[8]->setText(Q(Figure(u.median, "%2.2f")));
}

namespace {
// How far into the statistic chart the tail of its balloon points.
constexpr int ChartHintDepth = 8;
}  // namespace

void Tsampling2Form::inforbuttonClick() {
    // The set of balloons is made at the first click and kept for later ones.
    if (!hints_) hints_ = new common::thintset(this);
    // Each balloon below and to the right of what it explains; the general one an ellipse.
    auto hint = [this](const char* name, const char* text) {
        widgets::TBalloonHint* h = hints_->Add(QString::fromLatin1(name), QString::fromLatin1(text));
        h->SetBelowRight(true);
        return h;
    };
    widgets::TBalloonHint* general = hint("hintgeneral",
                                          "Information about the difference between two populations you obtain by using "
                                          "samples.\nThis simulation shows how the samples are formed.");
    general->SetElliptic(true);
    general->ShowAt(QPoint(50, 150));
    hint("hintsample", "The color of the dots shows from which population the element originates.")
        ->ShowPointingAt(PaintBox2);
    hint("hintkind",
         "Choose distribution  of populations. You can change any population with the mouse or shift population 2 "
         "using the buttons.")
        ->ShowPointingAt(ComboBox1);
    hint("hintsize", "Choose a sample size for both population 1 and population 2.")->ShowPointingAt(LMDSpinEdit1);
    // Only one of the two test boxes is visible, depending on the kind, and the balloon has to
    // point at that one.
    hint("hinttest", "Choose what statistic you wish to calculate.")
        ->ShowPointingAt(ComboBox3->isVisible() ? static_cast<QWidget*>(ComboBox3) : ComboBox2);
    hint("hintsave", "You can save your own distributions or proportion distributions.")->ShowPointingAt(BitBtn10);
    hint("hintchart",
         "A graph is drawn of the statistic when the null hypothesis is true.Each sample provides a statistic. If the "
         "null hypothesis is true, the difference can be seen between the observed distribution of the statistics and "
         "the theoretical distribution after a large number of samples has been drawn.\nSliders help get to visualize "
         "what percentage falls inside or outside certain limits.")
        // Near the chart's top, so that this tall balloon finds room below it, clear of the sample's.
        ->ShowAt(PaintBox3->mapTo(this, QPoint(PaintBox3->width() / 2, ChartHintDepth)));
    // Closing the chart's balloon closes the other six.
    hints_->SetLeader(QStringLiteral("hintchart"));
}

void startensampling2() {
    auto* window = new Tsampling2Form;
    // Loading comes before showing, so the user never meets the window with unfilled controls.
    // Adding the maximized flag to the present state keeps the other window flags.
    window->prepareform();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

}  // namespace stats

// Registers the launcher under the code of this module; the int the registry passes along is not
// used.
STATS_REGISTER_MODULE(stats::Sampling2ModuleCode, [](int&) { stats::startensampling2(); })
