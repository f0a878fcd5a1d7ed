/*
 * Runs the distributions window, with tab pages for the binomial, hypergeometric, Poisson and
 * normal distributions, for plots and for the central limit theorem. A change in a control calls
 * its page's drawing method, which reads the controls, tests them, draws on the bitmap from
 * ChartBitmap() and hands the image to the page's paint box; refused input leads to a red notice
 * instead. On the normal page berekennormaal first solves for the unknown quantity and writes the
 * fields back, after which tekennormaal draws from those texts. The count pages keep their last
 * page description and picture in members, so that a selected table row can recolour the bars
 * later. The four distribution pages draw nothing until prepareform sets klaar, and
 * startenverdeling therefore goes through constructor, SetPage, prepareform and ShowModal in that
 * order.
 */
#include "stats/modules/distributions/ui/verdelingsform.h"
#include "stats/modules/distributions/ui/pagecontrols.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/documentnames.h"
#include "stats/app/documentreader.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/numerics/distributionlist.h"
#include "stats/numerics/gammanormal.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"
#include "platform/widgets/drawnicon.h"

namespace stats {

namespace {

using namespace pagecontrols;

// The program's own number texts (its decimal separator, never the C library's locale).
std::string Format(const char* f, extended v) { return rtl::Format(f, {v}); }


QCheckBox* Check(QWidget* parent, const char* name, const QString& text) {
    return Named(new QCheckBox(text, parent), name);
}

// The largest distribution list read: far above any list a pupil makes.
constexpr size_t LargestListFile = size_t(16) << 20;

const tinstelobject& Profile() { return ActiveProfile(); }

// A table of a count page: 4 columns, rows 20 pixels high, one title row.
widgets::TDrawGrid* Table(QWidget* parent, const char* name, std::initializer_list<int> widths, int rows) {
    auto* g = Named(new widgets::TDrawGrid(parent), name);
    // The count comes before the widths, so that SetColWidth addresses columns that are there.
    g->SetColCount(int(widths.size()));
    int c = 0, total = 0;
    for (int w : widths) {
        g->SetColWidth(c++, w);
        // One pixel more per column for the line between cells.
        total += w + 1;
    }
    g->SetDefaultRowHeight(20);
    g->SetFixedCols(0);
    g->SetFixedRows(1);
    g->SetRowCount(rows);
    // For the widths 40, 73, 71 and 67 the total is 251 + 4 = 255, which makes the table 279
    // pixels wide. FitTableToFont uses the same sum, so a change of the 24 has to be made in both
    // places.
    g->setFixedWidth(total + 24);
    g->setMinimumHeight(130);
    return g;
}

// The title rows of the count pages' tables.
const char* const BinomialTitles[4] = {" k ", "P( X <= k )", "P( X = k)", "P( X >= k)"};
// FitTableToFont takes these arrays by reference to exactly four entries, so a title list of
// another length does not compile there.
const char* const HyperTitles[4] = {" k ", "P( X <= k )", "P( X = k )", "P( X >= k)"};
const char* const PoissonTitles[4] = {"k", "P(X<=k)", "P(X=k)", "P(X>=k)"};

// Fits a count table to its font: each column widens to its title and to its widest value (the
// k of `lastk`, a probability of four decimals), the rows take the font's height with the
// cells' top margin, and the table widens with its columns. In a large desktop font the titles
// and the probabilities' first digits would otherwise be cut at the cells' edges.
void FitTableToFont(widgets::TDrawGrid& g, const char* const (&titles)[4], int32_t lastk) {
    constexpr int margin = 8;  // the values stand 5 pixels from the right edge
    for (int c = 0; c < 4; ++c) widgets::WidenColumnToText(g, c, QString::fromLatin1(titles[c]), margin);
    widgets::WidenColumnToText(g, 0, QString::number(lastk), margin);
    // The sample has the shape of a cell made with " %6.4f", for instance " 0.5000": a blank, one
    // digit, the separator and four decimals.
    for (int c = 1; c < 4; ++c) widgets::WidenColumnToText(g, c, QStringLiteral(" 0.0000"), margin);
    // The 4 pixels are the 2 that PaintCell leaves above the text and 2 below it. A font 25 pixels
    // high gives rows of 29, while a font of 16 or less keeps the 20 that Table set.
    g.SetDefaultRowHeight(std::max(20, QFontMetrics(g.font()).height() + 4));
    int total = 0;
    for (int c = 0; c < g.ColCount(); ++c) total += g.ColWidth(c) + 1;
    // This runs with each drawing of a page, and a new fixed width can make Qt lay the page out
    // again, so an unchanged width is left alone.
    if (g.width() != total + 24) g.setFixedWidth(total + 24);
}

// A cell of the tables: a title centred 2 pixels below the top; values right-aligned 5 pixels from
// the right edge, blue with white text when selected.
void PaintCell(QPainter& p, int row, const QRect& r, unsigned state, const QString& text) {
    // The title row returns before the fill, so it keeps the background already there and does not
    // turn blue when selected.
    if (row == 0) {
        p.setPen(Qt::black);
        p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, text);
        return;
    }
    // The state is a set of flags, of which one bit is tested here; the others have no influence
    // on the colours.
    const bool selected = (state & widgets::gdSelected) != 0;
    p.fillRect(r, selected ? QColor(Qt::blue) : QColor(Qt::white));
    p.setPen(selected ? Qt::white : Qt::black);
    p.drawText(r.adjusted(0, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, text);
}

// The pictures of the one-bound and two-bound buttons: a small curve with the regions.
QPixmap BoundsPicture(bool two) {
    // The 48 pixels of width stand for z from -3 to 3, as z = (x - 24) / 8. The top lies at x =
    // 24, where y = 26 - 22 = 4, and the axis lies at y = 26. The region lines come first and the
    // outline last, so that the black curve stays visible on top of the colours.
    return widgets::DrawnPixmap(QSize(48, 28), [two](QPainter& p) {
        QPolygonF curve;
        for (int x = 0; x <= 48; ++x) {
            const double z = (x - 24) / 8.0;
            curve << QPointF(x, 26 - 22 * std::exp(-z * z / 2));
        }
        p.setPen(Qt::black);
        for (int x = 0; x <= 48; ++x) {
            const double z = (x - 24) / 8.0;
            // With one bound the blue part ends at x = 16, which is z = -1. With two bounds it is
            // both tails outside x = 12 and x = 36, which is z = -1.5 and z = 1.5.
            const bool blue = two ? (x < 12 || x > 36) : x < 16;
            p.setPen(blue ? Qt::blue : Qt::yellow);
            p.drawLine(x, 26, x, int(26 - 22 * std::exp(-z * z / 2)) + 1);
        }
        p.setPen(Qt::black);
        p.drawPolyline(curve);
        p.drawLine(0, 26, 48, 26);
    }, Qt::white);
}

// inforbuttonClick indexes this array with the page number, so the texts must stand in tab order:
// binomial, hypergeometric, Poisson, normal.
const char* const GeneralTexts[4] = {
    "A binomial distribution is determined by two parameters:\r\nn  is the number of experiments\r\np  is the "
    "probability of success\r\rThe random variable, X, models the number of successes.",
    "A hypergeometric distribution has three parameters\r\n- N  is the size of the population\r\n- D  is the size "
    "of the subgroup\r\n- n  is the size of the sample (without replacement)\r\nThe random variable  X  models the "
    "number of successes,\r\n(the number of elements from the subgroup in the sample).",
    "A Poisson distribution is determined by one parameter: its mean lambda. This is the mean number of events per "
    "(unit time) interval. It is also called the rate.\r\nThe random variable  X  is the number of events occurring "
    "in a time interval.",
    "A normal distribution is determined by two  parameters:\r\nmean (mu)  is the mean\r\nsd (sigma)  is the "
    "standard deviation\r\rThe random variable is continuous.\r\nYou can drag and/or enter numbers.",
};
// Three entries, for pages 0 to 2, which have a count table. Page 3 has none, and inforbuttonClick
// takes another branch there before it could use index 3.
const char* const TableTexts[3] = {
    "Click the table. The accompanying part of the graph is drawn red.",
    "Click on a box in the table for the corresponding part of the graph to be shown in red.",
    "Click on a box in the table for the corresponding part of the graph to be shown in red.",
};
// Indexed by page number like GeneralTexts. The first three texts point at the box with the key
// figures, the fourth at the radio button radiogrens1.
const char* const FigureTexts[4] = {
    "The numbers are the parameters of the normal distribution which best fits this binomial distribution.",
    "These are the parameters of the normal distribution which is the best approximation to the hypergeometric "
    "distribution being studied.",
    "These are the parameters of the normal distribution which give the best approximation to the Poisson "
    "distribution being studied.",
    "The default is that you can change the position of the border, which causes the corresponding probabilities "
    "to change.\r\nAlternatively you can change the mean or the s.d.",
};
const char* const PlotsGeneralText =
    "You can compare different distributions:\r\n- globally, using graphs\r\n- more precisely, using the cumulative "
    "distribution functions.";
const char* const DiceGeneralText =
    "If you throw a dice more often the distribution of the sum of the pips and the mean changes.\r\nThe "
    "distribution will look more like the normal distribution.\r\nThis is true whether the dice are fair or biased.";
// These objects match the drag targets that NormalPress recognises: 1 for the mean, 2 and 3 for
// the bounds, 4 and 5 for the two sigma markers. A new target needs a line here as well.
const char* const DragText =
    "There are three objects which you can drag:\r\n- the mean (red dot)\r\n- the standard deviation (green "
    "dot)\r\n- the boundary between the yellow and blue regions.";
const char* const AdaptText =
    "\"Adapt graph\": the graph can be made clearly visible by adjustments to the axes.\r\n\"z-axis\": shows the "
    "axis for the standardized normal distribution, with mu=0 and sigma=1";

// The key figures of a count page: "Expected value" and "Standard deviation" with their values.
QGroupBox* Figures(QWidget* parent, const char* name, const char* meanname, const char* sdname, QLabel*& mean,
                   QLabel*& sd) {
    // The box belongs to its parent and the labels to the box. The two value labels also go back
    // through the references, because the drawing method of the page writes their texts later.
    auto* g = Named(new QGroupBox(QStringLiteral("Property distribution"), parent), name);
    auto* l = new QGridLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Expected value"), g), 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Standard deviation"), g), 1, 0);
    mean = Named(new QLabel(g), meanname);
    sd = Named(new QLabel(g), sdname);
    l->addWidget(mean, 0, 1);
    l->addWidget(sd, 1, 1);
    return g;
}

// A group box that tells of a click on itself.
class tclickbox : public QGroupBox {
public:
    tclickbox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        QGroupBox::mousePressEvent(e);
        // The base class handles the press first. A press that a child control accepts, such as
        // one on a check box, does not arrive here, so the callback stands for a click on the box
        // itself or on a plain label in it.
        if (OnClick) OnClick();
    }
};

// Ctrl+C on a table copies it whole, its values without the blanks that align them on screen.
void CopyTable(widgets::TDrawGrid& grid, std::function<QString(int col, int row)> cell) {
    // The callback moves into the lambda that the grid's copy command uses. A screen cell "
    // 0.5000" is copied as "0.5000". The callers' callbacks hold the form, which must therefore
    // live as long as the grid; the grid is a child widget inside that form.
    common::CopyWholeGrid(grid, [cell = std::move(cell)](int col, int row) {
        return rtl::Trim(codec::FromQString(cell(col, row)));
    });
}

}  // namespace

// ------------------------------------------------------------------------------ small controls
tprobabilityspin::tprobabilityspin(QWidget* parent, const char* name) : widgets::TRealSpinBox(parent) {
    setObjectName(QString::fromLatin1(name));
    // The value itself is held to six decimals; shown_ governs just the text, so hiding decimals
    // does not round the number used in the calculations.
    setDecimals(6);
    // Without keyboard tracking valueChanged waits for Enter, loss of focus or a step. Half-typed
    // text such as "0." would otherwise start a calculation.
    setKeyboardTracking(false);
    setMinimumWidth(80);
}
// Sets the least number of decimals in the text. The value does not change, but its text may, so
// the text is also written directly to the line edit.
void tprobabilityspin::SetShownDecimals(int d) {
    shown_ = d;
    setValue(value());
    lineEdit()->setText(textFromValue(value()));
}
void tprobabilityspin::stepBy(int steps) {
    // Takes over what has been typed before the step is made, because typed text is not yet the
    // value without keyboard tracking. This can emit valueChanged, and the handler of kansbin may
    // then choose a new step size, which the step below already uses.
    interpretText();
    QDoubleSpinBox::stepBy(steps);
}
// The chosen decimals, more where the value has them (a typed 0.31731 keeps its fifth).
QString tprobabilityspin::textFromValue(double value) const {
    // Starts at shown_ decimals and adds one at a time until rounding reproduces the value within
    // 1e-9, with decimals() as the limit. With shown_ at 4, the value 0.25 becomes 0.2500, while
    // 0.31731 differs from 0.3173 by 0.00001 and so gets a fifth decimal.
    int d = shown_;
    while (d < decimals() && std::fabs(std::round(value * std::pow(10.0, d)) / std::pow(10.0, d) - value) > 1e-9) ++d;
    // QString::number writes a point whatever the locale, so the separator of the program is put
    // in afterwards.
    return WithProgramSeparator(QString::number(value, 'f', d));
}

tnumberedit::tnumberedit(QWidget* parent, const char* name, const QString& text) : QLineEdit(text, parent) {
    setObjectName(QString::fromLatin1(name));
    setMaximumWidth(90);
}
void tnumberedit::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    // Just single printable characters are filtered. Arrows, Backspace and the Ctrl shortcuts have
    // no printable text and go on to QLineEdit. Whether the whole text is a number is decided
    // later, when TextToReal reads it.
    if (t.size() == 1 && t[0].isPrint()) {
        const QChar ch = t[0];
        if (!(ch.isDigit() || ch == u' ' || ch == u',' || ch == u'-' || ch == u'.')) return;  // dropped
    }
    QLineEdit::keyPressEvent(e);
}

// ------------------------------------------------------------------------------------ window
Tverdelingsform::Tverdelingsform(QWidget* parent) : common::TshoweditForm(parent) {
    // Builds the widgets and connects them, without drawing a distribution: the drawing methods
    // return at once until prepareform sets klaar.
    setObjectName(QStringLiteral("verdelingsform"));
    setWindowTitle(QStringLiteral("Distributions"));
    resize(1100, 760);
    // A list named on the command line is used once; later windows start with the default list.
    if (!DistributionListName.empty()) {
        // Emptying the global while taking its value is what makes the name count for a single
        // window.
        const std::string name = std::exchange(DistributionListName, std::string());
        verdelingen = ReadDocumentReported(name, LargestListFile,
                                           [](stream::Stream& s) { return tfunctielijst::ReadDocument(s); });
    }
    // Also reached when the named file could not be read, since the result is then empty. The
    // window opens with the default list in that case.
    if (!verdelingen) verdelingen = tfunctielijst::CreateDefault();

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    titelpanel = new common::ttitlepanel(this, PageCaption(0));
    titellabel = titelpanel->titellabel;
    ToolBar1 = titelpanel->ToolBar1;
    Veegbutton = titelpanel->AddButton("Veegbutton", QStringLiteral("Original"), QStringLiteral("Original"));
    wisbutton = titelpanel->AddButton("wisbutton", QStringLiteral("Clear"), QStringLiteral("Clear"));
    SpeedButton1 = titelpanel->AddButton("SpeedButton1", QStringLiteral("Open"), QStringLiteral("Open"));
    SpeedButton2 = titelpanel->AddButton("SpeedButton2", QStringLiteral("Save"), QStringLiteral("Save"));
    BitBtn1 = titelpanel->AddButton("BitBtn1", QStringLiteral("Word"), QStringLiteral("Word"));
    BitBtn4 = titelpanel->AddButton("BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = titelpanel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(ToolBar1);
    titelpanel->AddWidget(editorbutton);
    HelpBtn = titelpanel->AddButton("HelpBtn", QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = titelpanel->AddButton("OKBtn", QStringLiteral("Close"), QStringLiteral("Close"));
    // The list commands belong to the plots page; only its module code shows them.
    wisbutton->hide();
    SpeedButton1->hide();
    SpeedButton2->hide();
    main->addWidget(titelpanel);

    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    main->addWidget(PageControl1, 1);
    // The tab index is the page number used by PageCaption, ActivePaintBox, HelpBtnClick, the hint
    // texts and the module registrations below, so the order of these addTab calls must not change
    // on its own.
    PageControl1->addTab(BuildBinomialPage(), PageCaption(0));
    PageControl1->addTab(BuildHyperPage(), PageCaption(1));
    PageControl1->addTab(BuildPoissonPage(), PageCaption(2));
    PageControl1->addTab(BuildNormalPage(), PageCaption(3));
    PageControl1->widget(0)->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->widget(1)->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->widget(2)->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->widget(3)->setObjectName(QStringLiteral("TabSheet4"));
    // PlotsPage and CentralLimitPage have to equal the indices 4 and 5 that these two calls
    // produce; the object names below and the tables of captions and paint boxes rely on it.
    PageControl1->addTab(BuildPlotsPage(), PageCaption(PlotsPage));
    PageControl1->addTab(BuildSumPage(), PageCaption(CentralLimitPage));
    PageControl1->widget(PlotsPage)->setObjectName(QStringLiteral("TabSheet8"));
    PageControl1->widget(CentralLimitPage)->setObjectName(QStringLiteral("TabSheet6"));
    dodefaults();

    // The notice is a child of the form but stands in no layout, so ShowNotice can place it
    // freely. It is made after the tab control, and Qt puts a later sibling on top, so it covers
    // the page.
    faltbutton = new common::trednotice(this);
    faltbutton->setObjectName(QStringLiteral("faltbutton"));
    faltbutton->hide();
    hints = new common::thintset(this);

    // Connected after the tabs are added. The first addTab makes its tab current and emits
    // currentChanged, and PageChanged would then use faltbutton and hints before they exist.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
    connect(Veegbutton, &QToolButton::clicked, this, [this] { VeegbuttonClick(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { WordClick(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { OutputClick(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(HelpBtn, &QToolButton::clicked, this, [this] { HelpBtnClick(); });
    connect(wisbutton, &QToolButton::clicked, this, [this] { wisbuttonClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });

    // The first computation gives the probabilities of the form's values.
    laatstgewijzigd = 0;
}

Tverdelingsform::~Tverdelingsform() = default;

QString Tverdelingsform::PageCaption(int page) const {
    static const char* const captions[6] = {"Binomial distribution", "Hyper geometric distribution",
                                            "Poisson distribution",  "Normal distribution",
                                            "Plots of distributions", "Central Limit theorem"};
    // The clamp keeps the index inside the array; currentIndex() of a tab control without tabs is
    // -1, for example, and would give the first caption.
    return QString::fromLatin1(captions[std::clamp(page, 0, 5)]);
}

void Tverdelingsform::showEvent(QShowEvent* e) {
    common::TshoweditForm::showEvent(e);
    // Asked for after the base class has handled the event. OKBtn was added last, so its right
    // edge tells how much room the row of buttons takes.
    ToolBar1->setMinimumWidth(OKBtn->geometry().right() + 45);
}

QWidget* Tverdelingsform::BuildBinomialPage() {
    // The page with the picture above and a row for the settings below. PaintBox0 is set by this
    // call, so the callbacks that use it are attached afterwards.
    auto [page, bottom] = PictureOverSettings(PaintBox0, "PaintBox0");
    auto* settings = Named(new QGroupBox(QStringLiteral("Settings"), page), "GroupBox5");
    auto* g = new QGridLayout(settings);
    auto* Label1 = Named(new QLabel(QStringLiteral("Count n"), settings), "Label1");
    auto* Label2 = Named(new QLabel(QStringLiteral("Prob."), settings), "Label2");
    aantalbin = Spin(settings, "aantalbin", 1, BinomialCountMaximum(), 10);
    aantalbin->setToolTip(QStringLiteral("Choose count>1 and smaller than 10000"));
    kansbin = new tprobabilityspin(settings, "kansbin");
    kansbin->setRange(0, 1);
    kansbin->setValue(0.5);
    // A start value: the valueChanged handler below replaces it with the step that ProbabilityStep
    // gives for the current probability.
    kansbin->setSingleStep(0.1);
    kansbin->setToolTip(QStringLiteral("Choose probability between 0 and 1"));
    kansbin->setProperty("tag", 1);
    auto* Label3 = Named(new QLabel(QStringLiteral("p"), settings), "Label3");
    g->addWidget(Label1, 0, 0);
    g->addWidget(aantalbin, 0, 1);
    g->addWidget(Label2, 1, 0);
    g->addWidget(kansbin, 1, 1);
    g->addWidget(Label3, 1, 2);
    CheckBox4 = Check(settings, "CheckBox4", QStringLiteral("Cumulative"));
    CheckBox1 = Check(settings, "CheckBox1", QStringLiteral("Normal approximation"));
    CheckBox15 = Check(settings, "CheckBox15", QStringLiteral("Boxplot"));
    LMDCheckBox6 = Check(settings, "LMDCheckBox6", QStringLiteral("Zoom"));
    g->addWidget(CheckBox4, 0, 3);
    g->addWidget(CheckBox1, 1, 3);
    g->addWidget(CheckBox15, 0, 4);
    g->addWidget(LMDCheckBox6, 1, 4);
    bottom->addWidget(settings);
    // Twelve rows suit the starting count of 10: the title row and k from 0 to 10. BinomialFrom
    // sets n + 2 rows again with each accepted drawing.
    DrawGrid0 = Table(page, "DrawGrid0", {40, 73, 71, 67}, 12);
    bottom->addWidget(DrawGrid0);
    GroupBox4 = Figures(page, "GroupBox4", "Label12", "Label40", Label12, Label40);
    bottom->addWidget(GroupBox4);
    bottom->addStretch(1);

    // The picture is a bitmap made to the size of the paint box, so a new size needs a new
    // drawing.
    PaintBox0->OnResize = [this] { tekenbin(); };
    CopyTable(*DrawGrid0, [this](int c, int r) { return BinomialCell(c, r); });
    DrawGrid0->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned s) {
        DrawBinomialCell(p, c, r, rect, s);
    };
    // The cell being selected is passed on as it arrives instead of being read from Col() and
    // Row(). A selection that changes while a drawing runs is ignored, which keeps BinomialFrom
    // from being entered again by its own change of the row count.
    DrawGrid0->OnSelectCell = [this](int c, int r, bool&) {
        if (!binguard.Busy()) BinomialFrom(c, r);
    };
    connect(aantalbin, &QSpinBox::valueChanged, this, [this] {
        // During a drawing the change is reported to the guard instead of starting a second
        // drawing inside the first. BinomialFrom also compares the controls with its starting
        // values at the end of a round.
        if (!binguard.Busy()) tekenbin(); else binguard.Again();
    });
    connect(kansbin, &QDoubleSpinBox::valueChanged, this, [this] {
        // Step and shown decimals follow the size of the probability. The decimals are set only
        // when they differ, because SetShownDecimals rewrites the text of the field that is
        // emitting this signal.
        const auto step = ProbabilityStep(kansbin->value());
        kansbin->setSingleStep(double(step.step));
        if (kansbin->ShownDecimals() != step.decimals) kansbin->SetShownDecimals(step.decimals);
        if (!binguard.Busy()) tekenbin(); else binguard.Again();
    });
    for (QCheckBox* c : {CheckBox4, CheckBox1, CheckBox15, LMDCheckBox6})
        connect(c, &QCheckBox::toggled, this, [this] { tekenbin(); });
    return page;
}

QWidget* Tverdelingsform::BuildHyperPage() {
    auto [page, bottom] = PictureOverSettings(PaintBox2, "PaintBox2");
    auto* settings = Named(new QGroupBox(QStringLiteral("Settings"), page), "GroupBox8");
    auto* g = new QGridLayout(settings);
    // The spin boxes limit the three numbers one by one. Whether N, D and n fit together is judged
    // by HypergeometricRefusal when tekenhyper runs, so an odd combination can stand in the fields
    // for a moment while the user changes them in turn.
    spinedit2 = Spin(settings, "spinedit2", 2, 1000, 30);
    spinedit3 = Spin(settings, "spinedit3", 1, 1000, 10);
    spinedit4 = Spin(settings, "spinedit4", 1, 1000, 15);
    g->addWidget(Named(new QLabel(QStringLiteral("Population of size N"), settings), "Label5"), 0, 0);
    g->addWidget(spinedit2, 0, 1);
    g->addWidget(Named(new QLabel(QStringLiteral("Size of subgroup D"), settings), "Label7"), 1, 0);
    g->addWidget(spinedit3, 1, 1);
    g->addWidget(Named(new QLabel(QStringLiteral("Sample of size n"), settings), "Label6"), 2, 0);
    g->addWidget(spinedit4, 2, 1);
    CheckBox6 = Check(settings, "CheckBox6", QStringLiteral("Cumulative"));
    CheckBox3 = Check(settings, "CheckBox3", QStringLiteral("Normal approximation"));
    LMDCheckBox2 = Check(settings, "LMDCheckBox2", QStringLiteral("Boxplot"));
    g->addWidget(CheckBox6, 0, 2);
    g->addWidget(CheckBox3, 1, 2);
    g->addWidget(LMDCheckBox2, 2, 2);
    bottom->addWidget(settings);
    // The larger of the starting D = 10 and n = 15, plus 2: a title row and k from 0 to 15. The
    // handler below uses the same rule with the current values.
    DrawGrid2 = Table(page, "DrawGrid2", {40, 73, 71, 67}, std::max(10, 15) + 2);
    bottom->addWidget(DrawGrid2);
    GroupBox3 = Figures(page, "GroupBox3", "Label30", "Label38", Label30, Label38);
    bottom->addWidget(GroupBox3);
    bottom->addStretch(1);

    PaintBox2->OnResize = [this] { tekenhyper(); };
    CopyTable(*DrawGrid2, [this](int c, int r) { return HyperCell(c, r); });
    DrawGrid2->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned s) {
        DrawHyperCell(p, c, r, rect, s);
    };
    // A selected cell does not change the distribution, so the bars are repainted on the existing
    // picture instead of computing the page again.
    DrawGrid2->OnSelectCell = [this](int c, int r, bool&) { RedrawHyperBars(c, r); };
    for (QSpinBox* s : {spinedit2, spinedit3, spinedit4})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            if (hyperguard.Busy()) {
                hyperguard.Again();
                return;
            }
            tekenhyper();
            // The table runs to the larger of n and D, whereas the picture stops at the smaller.
            // With D = 10 and n = 15 there are 17 rows, for k up to 15, beside a graph that ends
            // at 10.
            DrawGrid2->SetRowCount(std::max(spinedit4->value(), spinedit3->value()) + 2);
            DrawGrid2->viewport()->update();
        });
    for (QCheckBox* c : {CheckBox6, CheckBox3, LMDCheckBox2})
        connect(c, &QCheckBox::toggled, this, [this] { tekenhyper(); });
    return page;
}

QWidget* Tverdelingsform::BuildPoissonPage() {
    auto [page, bottom] = PictureOverSettings(PaintBox3, "PaintBox3");
    auto* settings = Named(new tclickbox(QStringLiteral("Settings"), page), "GroupBox9");
    settings->OnClick = [this] { tekenpoisson(); };  // a click on the box repaints the picture
    auto* g = new QGridLayout(settings);
    RVSpinEdit1 = Named(new widgets::TRealSpinBox(settings), "RVSpinEdit1");
    // Above 1000 may be typed: the page then says what it accepts.
    RVSpinEdit1->setRange(0, 100000);
    RVSpinEdit1->setDecimals(2);
    RVSpinEdit1->setSingleStep(0.5);
    RVSpinEdit1->setValue(1);
    RVSpinEdit1->setToolTip(QStringLiteral("Choose number >0"));
    g->addWidget(Named(new QLabel(QStringLiteral("Lambda"), settings), "Label17"), 0, 0);
    g->addWidget(RVSpinEdit1, 0, 1);
    g->addWidget(Named(new QLabel(QStringLiteral("(Mean)"), settings), "Label50"), 1, 0);
    CheckBox7 = Check(settings, "CheckBox7", QStringLiteral("Cumulative"));
    CheckBox2 = Check(settings, "CheckBox2", QStringLiteral("Normal approximation"));
    LMDCheckBox3 = Check(settings, "LMDCheckBox3", QStringLiteral("Boxplot"));
    g->addWidget(CheckBox7, 0, 2);
    g->addWidget(CheckBox2, 1, 2);
    g->addWidget(LMDCheckBox3, 2, 2);
    bottom->addWidget(settings);
    // A provisional number of rows; tekenpoisson replaces it by PoissonTableRows as soon as a
    // lambda is accepted.
    DrawGrid3 = Table(page, "DrawGrid3", {40, 73, 71, 67}, 10);
    bottom->addWidget(DrawGrid3);
    GroupBox6 = Figures(page, "GroupBox6", "Label64", "Label66", Label64, Label66);
    bottom->addWidget(GroupBox6);
    bottom->addStretch(1);

    PaintBox3->OnResize = [this] { tekenpoisson(); };
    CopyTable(*DrawGrid3, [this](int c, int r) { return PoissonCell(c, r); });
    DrawGrid3->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned s) {
        DrawPoissonCell(p, c, r, rect, s);
    };
    DrawGrid3->OnSelectCell = [this](int c, int r, bool&) { RedrawPoissonBars(c, r); };
    // The table shows a window on the values of k, starting at poissonbegin. The key handler moves
    // that window, as the rows themselves do not reach further.
    DrawGrid3->OnKeyDown = [this](QKeyEvent* e, bool& handled) { PoissonKey(e, handled); };
    connect(RVSpinEdit1, &QDoubleSpinBox::valueChanged, this, [this] { tekenpoisson(); });
    for (QCheckBox* c : {CheckBox7, CheckBox2, LMDCheckBox3})
        connect(c, &QCheckBox::toggled, this, [this] { tekenpoisson(); });
    return page;
}

QWidget* Tverdelingsform::BuildNormalPage() {
    auto [page, bottom] = PictureOverSettings(PaintBox1, "PaintBox1");

    auto* bounds = new QGridLayout;
    Image1 = Named(new QLabel(page), "Image1");
    Image1->setPixmap(BoundsPicture(false));
    Image2 = Named(new QLabel(page), "Image2");
    Image2->setPixmap(BoundsPicture(true));
    LMDRadioButton1 = Named(new QRadioButton(page), "LMDRadioButton1");
    LMDRadioButton2 = Named(new QRadioButton(page), "LMDRadioButton2");
    // This button, radiogrens1 and checkbox13 get their first state before their signals are
    // connected, so no calculation starts while the page is half built.
    LMDRadioButton1->setChecked(true);
    bounds->addWidget(Image1, 0, 0);
    bounds->addWidget(LMDRadioButton1, 0, 1);
    bounds->addWidget(Image2, 1, 0);
    bounds->addWidget(LMDRadioButton2, 1, 1);
    bottom->addLayout(bounds);

    auto* fields = new QGridLayout;
    Label76 = Named(new QLabel(QString::fromUtf8("\xCE\xBC"), page), "Label76");
    Label77 = Named(new QLabel(QString::fromUtf8("\xCF\x83"), page), "Label77");
    Label73 = Named(new QLabel(QStringLiteral("Bound"), page), "Label73");
    Label52 = Named(new QLabel(QStringLiteral("Right\r\nbound"), page), "Label52");
    // The starting fields hold the standard normal distribution with the bound at -2. The right
    // bound stays empty because one bound is chosen at first.
    Edit29 = new tnumberedit(page, "Edit29", QStringLiteral("0"));
    Edit30 = new tnumberedit(page, "Edit30", QStringLiteral("1"));
    Edit27 = new tnumberedit(page, "Edit27", QStringLiteral("-2"));
    Edit32 = new tnumberedit(page, "Edit32", QString());
    fields->addWidget(Label76, 0, 0);
    fields->addWidget(Edit29, 0, 1);
    fields->addWidget(Label77, 1, 0);
    fields->addWidget(Edit30, 1, 1);
    fields->addWidget(Label73, 0, 2);
    fields->addWidget(Edit27, 0, 3);
    fields->addWidget(Label52, 1, 2);
    fields->addWidget(Edit32, 1, 3);
    Label47 = Named(new QLabel(page), "Label47");
    Label51 = Named(new QLabel(page), "Label51");
    auto swatch = [page](const char* name, QColor colour) {
        auto* s = Named(new QLabel(page), name);
        s->setFixedSize(16, 16);
        // A label does not paint its own background by default; without this the palette colour
        // set below would not show.
        s->setAutoFillBackground(true);
        QPalette p = s->palette();
        p.setColor(QPalette::Window, colour);
        s->setPalette(p);
        return s;
    };
    RVSpinEdit4 = new tprobabilityspin(page, "RVSpinEdit4");
    RVSpinEdit5 = new tprobabilityspin(page, "RVSpinEdit5");
    for (tprobabilityspin* s : {RVSpinEdit4, RVSpinEdit5}) {
        // The probabilities 0 and 1 are left out because the bound that belongs to them on a
        // normal curve lies at infinity.
        s->setRange(0.00001, 0.99999);
        s->setSingleStep(0.001);
        s->SetShownDecimals(4);
    }
    fields->addWidget(Label47, 0, 4);
    fields->addWidget(swatch("Shape1", Qt::blue), 0, 5);
    fields->addWidget(RVSpinEdit4, 0, 6);
    fields->addWidget(Label51, 1, 4);
    fields->addWidget(swatch("Shape2", Qt::yellow), 1, 5);
    fields->addWidget(RVSpinEdit5, 1, 6);
    bottom->addLayout(fields);

    auto* checks = new QVBoxLayout;
    checkbox13 = Check(page, "checkbox13", QStringLiteral("Adapt graph"));
    checkbox13->setChecked(true);
    CheckBox14 = Check(page, "CheckBox14", QStringLiteral("z-axis"));
    LMDCheckBox1 = Check(page, "LMDCheckBox1", QStringLiteral("Boxplot"));
    checks->addWidget(checkbox13);
    checks->addWidget(CheckBox14);
    checks->addWidget(LMDCheckBox1);
    bottom->addLayout(checks);

    GroupBox10 = Named(new QGroupBox(QStringLiteral("Look for parameter"), page), "GroupBox10");
    auto* r = new QVBoxLayout(GroupBox10);
    // The profile field oppervlakte decides the wording: true gives "Probability" and false gives
    // "Area". normaalbuttons uses the same rule for the labels of the two fields.
    radiogrens1 = Named(new QRadioButton(Profile().oppervlakte ? QStringLiteral("Bound/Probability")
                                                               : QStringLiteral("Bound/Area"),
                                         GroupBox10),
                        "radiogrens1");
    Radiomu1 = Named(new QRadioButton(QString::fromUtf8("\xCE\xBC"), GroupBox10), "Radiomu1");
    Radiosigma1 = Named(new QRadioButton(QString::fromUtf8("\xCF\x83"), GroupBox10), "Radiosigma1");
    radiogrens1->setChecked(true);
    r->addWidget(radiogrens1);
    r->addWidget(Radiomu1);
    r->addWidget(Radiosigma1);
    bottom->addWidget(GroupBox10);
    bottom->addStretch(1);

    // The two bound buttons exclude each other through this group. The three buttons below do so
    // because they are the radio buttons with GroupBox10 as their parent.
    auto* boundsgroup = new QButtonGroup(page);
    boundsgroup->addButton(LMDRadioButton1);
    boundsgroup->addButton(LMDRadioButton2);
    connect(LMDRadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        // One choice toggles two buttons. Acting on the button that goes on alone gives one
        // conversion per choice.
        if (on) normaalomzetten();
    });
    connect(LMDRadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) normaalomzetten();
    });
    int tag = 0;
    for (QRadioButton* b : {radiogrens1, Radiomu1, Radiosigma1}) {
        // gezochte becomes 0 for the bound or probability, 1 for mu and 2 for sigma, in the order
        // of this list. The number is copied per button, since the lambdas outlive the local
        // variable tag.
        const int t = tag++;
        connect(b, &QRadioButton::toggled, this, [this, t](bool on) {
            if (!on) return;
            gezochte = t;
            normaalbuttons();
        });
    }
    // Records what the user changed last and recalculates. The first number is 0 for a bound, 1
    // for a probability, 2 for mu and 3 for sigma. The second is the bound field, where 0 leaves
    // welkeveld as it is.
    auto edited = [this](int what, int field) {
        if (bijwerken) return;
        laatstgewijzigd = what;
        if (field) welkeveld = field;
        berekennormaal();
    };
    // textEdited reports typing and not setText, so results written into these fields do not come
    // back here. The valueChanged signals of the spin boxes do fire for setValue, which is why
    // ProbabilityChanged has to test bijwerken.
    connect(Edit27, &QLineEdit::textEdited, this, [edited] { edited(0, 0); });
    connect(Edit32, &QLineEdit::textEdited, this, [edited] { edited(0, 2); });
    connect(Edit29, &QLineEdit::textEdited, this, [edited] { edited(2, 0); });
    connect(Edit30, &QLineEdit::textEdited, this, [edited] { edited(3, 0); });
    connect(RVSpinEdit4, &QDoubleSpinBox::valueChanged, this, [this] { ProbabilityChanged(1); });
    connect(RVSpinEdit5, &QDoubleSpinBox::valueChanged, this, [this] { ProbabilityChanged(2); });
    connect(checkbox13, &QCheckBox::toggled, this, [this](bool on) {
        aanpassen = on;
        // Fitting the axes changes nothing in the numbers, so a drawing is enough and no
        // calculation is needed.
        if (!bijwerken) tekennormaal();
    });
    for (QCheckBox* c : {CheckBox14, LMDCheckBox1})
        connect(c, &QCheckBox::toggled, this, [this] { tekennormaal(); });
    PaintBox1->OnResize = [this] { tekennormaal(); };
    PaintBox1->OnMousePress = [this](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton) NormalPress(e->position().toPoint().x(), e->position().toPoint().y());
    };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        // While a target is held with the left button, the mouse moves it and the cursor test
        // below is skipped.
        if (sleepdoel && (e->buttons() & Qt::LeftButton)) {
            NormalMove(p.x(), false);
            return;
        }
        const tnormalpicture& n = normalpicture_;
        // These areas repeat the tests in NormalPress, so that the hand appears where a press
        // would take hold. A change to the one needs the same change in the other.
        const bool over = (gezochte != 1 && std::abs(p.x() - n.gemx) <= 10 && std::abs(p.y() - n.gemy) <= 10) ||
                          (std::abs(p.x() - n.grensx1) <= 10 && std::abs(p.y() - n.baseline) > 10) ||
                          (LMDRadioButton2->isChecked() && std::abs(p.x() - n.grensx2) <= 10 &&
                           std::abs(p.y() - n.baseline) > 10) ||
                          (gezochte == 0 && std::abs(p.y() - n.sdy) <= 10 &&
                           (std::abs(p.x() - n.sdx1) <= 10 || std::abs(p.x() - n.sdx2) <= 10));
        PaintBox1->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    };
    PaintBox1->OnMouseRelease = [this](QMouseEvent* e) {
        // The last position is handled with released set, which ends the drag and lets the axes
        // adapt again if that option is on.
        if (sleepdoel) NormalMove(e->position().toPoint().x(), true);
    };
    return page;
}

void Tverdelingsform::prepareform() {
    prepareeditorbuttons(editorbutton);
    QApplication::restoreOverrideCursor();
    // Measured before the first drawing, because the drawing methods copy lijnhoogte into the page
    // descriptions.
    lijnhoogte = LineHeight(ChartBitmap().Canvas());
    Veegbutton->setVisible(Page() == 0 || Page() == 3);
    faltbutton->hide();
    // From here on the drawing methods do their work; the calls below depend on it.
    klaar = true;
    // The labels and enabled fields are set first. berekennormaal then fills in the probabilities
    // that belong to the starting bound, mean and standard deviation.
    normaalbuttons();
    berekennormaal();
    kansbin->setValue(0.5);
    // setValue emits nothing when the value stays the same, so the drawing is asked for
    // explicitly. The other pages are drawn here too, because PageChanged does not draw a
    // distribution page when the user switches tabs.
    tekenbin();
    tekenhyper();
    tekenpoisson();
    FillListBox();
    ListChanged();
    tekensom();
}

int Tverdelingsform::Page() const { return PageControl1->currentIndex(); }

void Tverdelingsform::SetPage(int page) {
    {
        // With the signal blocked PageChanged does not run, so the title, the button and the
        // notice are set by hand below.
        const QSignalBlocker quiet(PageControl1);
        PageControl1->setCurrentIndex(page);
    }
    titellabel->setText(PageCaption(page));
    // The button is shown on pages 0 and 3 because VeegbuttonClick has something to reset on those
    // two.
    Veegbutton->setVisible(page == 0 || page == 3);
    faltbutton->hide();
}

void Tverdelingsform::PageChanged() {
    titellabel->setText(PageCaption(Page()));
    grafdobbelafsluiten();
    Veegbutton->setVisible(Page() == 0 || Page() == 3);
    faltbutton->hide();
    hints->HideAll();
}

tdistpaintbox* Tverdelingsform::ActivePaintBox() const {
    // In tab order, which is not the order of the numbers in the names: page 1 has PaintBox2, page
    // 2 has PaintBox3 and page 3 has PaintBox1.
    tdistpaintbox* boxes[6] = {PaintBox0, PaintBox2, PaintBox3, PaintBox1, PaintBox4, PaintBox5};
    return boxes[std::clamp(Page(), 0, 5)];
}

void Tverdelingsform::ShowNotice(const std::string& message, QWidget* over) {
    // Centred over the given widget, 20 pixels below its top. The point is converted to the form's
    // coordinates because the notice is a child of the form.
    const QPoint at = over->mapTo(this, QPoint((over->width() - common::RedNoticeSize.width()) / 2, 20));
    faltbutton->SetPosition(at);
    faltbutton->ShowMessage(Q(message));
}

// ------------------------------------------------------------------------------ binomial page
bool Tverdelingsform::tekenbin() { return BinomialFrom(DrawGrid0->Col(), DrawGrid0->Row()); }

// Draws the page for a given table cell and repeats until the controls still hold the values the
// round began with. Events during a drawing can change them, and the picture would then belong to
// old input. The result tells whether the last round produced a picture.
bool Tverdelingsform::BinomialFrom(int col, int row) {
    if (!klaar) return false;
    bool drawn = false;
    binguard.Run([&] {
        int rounds = 0;
        for (;;) {
            const extended count = aantalbin->value();
            const extended p = kansbin->value();
            const bool cumulative = CheckBox4->isChecked(), normal = CheckBox1->isChecked();
            const int32_t n = int32_t(rtl::Round(count));
            canvas::tbitmap& bitmap = ChartBitmap();
            // A paint box that has not been laid out can have a width or height of 0; the bitmap
            // is kept at one pixel or more.
            bitmap.SetSize(std::max(1, PaintBox0->width()), std::max(1, PaintBox0->height()));
            std::string refusal = BinomialRefusal(count, p);
            if (refusal.empty() && n > BinomialCountMaximum()) refusal = "Choose count>1 and smaller than 10000";
            if (!refusal.empty()) {
                // The old graph is wiped, so that it is not taken for the graph of the refused
                // input. binp and binn keep the last accepted values, and the table goes on
                // showing those.
                bitmap.Canvas().Brush.Color = canvas::clWhite;
                bitmap.Canvas().FillRect(canvas::Rect(0, 0, bitmap.Width(), bitmap.Height()));
                PaintBox0->SetPicture(bitmap.Image());
                ShowNotice(refusal, PaintBox0);
                DrawGrid0->viewport()->update();
                drawn = false;
            } else {
                faltbutton->hide();
                // BinomialCell reads these two members, so they are set before the table gets its
                // rows and is painted again.
                binp = p;
                binn = n;
                const tbinomialview view = BinomialView(n, p, cumulative, LMDCheckBox6->isChecked(), PaintBox0->height());
                tcountpage& page = binpage_;
                // Starts from an empty description, so nothing of the previous drawing is left in
                // a field that is not set below.
                page = tcountpage{};
                page.lo = view.lo;
                page.hi = view.hi;
                page.scale = view.scale;
                page.cumulative = cumulative;
                page.normal = normal;
                page.boxplot = CheckBox15->isChecked();
                page.bars = Profile().selbol_balken;
                SetBinomialProbabilities(page, n, p);
                const int32_t lo = view.lo, hi = view.hi;
                // The limits are captured by value because the description stays in binpage_ after
                // the local variables are gone.
                page.labelled = [lo, hi](int32_t k) { return BinomialLabelled(k, lo, hi); };
                page.selcolumn = col;
                // Row 0 holds the titles, so row 1 stands for k = 0 and row 6 for k = 5. With the
                // title row selected selk is -1, which is no value of the distribution.
                page.selk = row - 1;
                // For n = 10 and p = 0.5 the mean is 5 and the standard deviation is the square
                // root of 2.5, shown as 5.00 and 1.58.
                page.mean = n * p;
                page.sd = std::sqrt(n * p * (1 - p));
                page.righttext = std::to_string(n);
                page.lijnhoogte = lijnhoogte;
                binpicture_ = DrawCountPage(page, bitmap);
                Label12->setText(Q(Format("%.2f", n * p)));
                Label40->setText(Q(Format("%.2f", std::sqrt(n * p * (1 - p)))));
                // The values 0 to n make n + 1 rows, and the titles take one more.
                DrawGrid0->SetRowCount(n + 2);
                FitTableToFont(*DrawGrid0, BinomialTitles, n);
                DrawGrid0->viewport()->update();
                PaintBox0->SetPicture(bitmap.Image());
                drawn = true;
            }
            // The probability was widened from a double to extended, so converting it back gives
            // exactly the same number and the comparison needs no tolerance.
            const bool same = aantalbin->value() == count && kansbin->value() == double(p) &&
                              CheckBox4->isChecked() == cumulative && CheckBox1->isChecked() == normal;
            // After 21 drawings the loop ends in any case, so controls that keep changing cannot
            // hold the program here.
            if (same || ++rounds > 20) break;
        }
    });
    return drawn;
}

QString Tverdelingsform::BinomialCell(int col, int row) const {
    if (row == 0) return QString::fromLatin1(BinomialTitles[col]);
    // Without a probability strictly between 0 and 1 the cells below the titles stay blank.
    if (!(binp > 0 && binp < 1)) return {};
    const int32_t k = row - 1;
    if (col == 0) return QString::number(k);
    if (binn < 2) return {};
    // Columns 1 and 3 both include k itself. For n = 10, p = 0.5 and k = 5 the row reads 0.6230,
    // 0.2461 and 0.6230, and the outer two add up to 1 plus the middle one.
    extended v = 0;
    if (col == 1) v = BinomialAtMost(k, binn, binp);
    else if (col == 2) v = kansbinomiaal(k, binn, binp);
    else v = BinomialAtLeast(k, binn, binp);
    // A result that is infinite or not a number gives a blank cell instead of a text such as
    // "nan".
    return std::isfinite(double(v)) ? Q(Format(" %6.4f", v)) : QString();
}

void Tverdelingsform::DrawBinomialCell(QPainter& p, int col, int row, const QRect& r, unsigned state) {
    PaintCell(p, row, r, state, BinomialCell(col, row));
}

// ------------------------------------------------------------------------ hypergeometric page
bool Tverdelingsform::tekenhyper() {
    if (!klaar) return false;
    FitTableToFont(*DrawGrid2, HyperTitles, std::max(spinedit4->value(), spinedit3->value()));
    bool drawn = false;
    hyperguard.Run([&] {
        // Ends as soon as N, D and n are the same after the drawing as before it, with 20 rounds
        // as the limit.
        for (int rounds = 0; rounds < 20; ++rounds) {
            const int32_t N = spinedit2->value(), D = spinedit3->value(), n = spinedit4->value();
            canvas::tbitmap& bitmap = ChartBitmap();
            bitmap.SetSize(std::max(1, PaintBox2->width()), std::max(1, PaintBox2->height()));
            const std::string refusal = HypergeometricRefusal(N, D, n);
            if (!refusal.empty()) {
                // Unlike on the binomial page, the paint box gets no new image here, so the last
                // accepted graph stays visible under the notice.
                ShowNotice(refusal, PaintBox2);
                drawn = false;
            } else {
                faltbutton->hide();
                const bool cumulative = CheckBox6->isChecked();
                thyperfigures f = HypergeometricFigures(N, D, n, cumulative);
                // Stands between computing the figures and taking f.scale, as it works on the
                // figures and the scale is read from them below.
                HyperScale(f, N, D, n, cumulative);
                // The number of successes cannot exceed the sample or the subgroup. With n = 15
                // and D = 10 the axis runs from 0 to 10.
                const int32_t m = std::min(n, D);
                tcountpage& page = hyperpage_;
                page = tcountpage{};
                page.lo = 0;
                page.hi = m;
                page.scale = f.scale;
                page.cumulative = cumulative;
                page.normal = CheckBox3->isChecked();
                page.boxplot = LMDCheckBox2->isChecked();
                page.bars = Profile().selbol_balken;
                // N, D and n are captured by value, because RedrawHyperBars uses the kept
                // description after this call has returned.
                page.prob = [N, D, n](int32_t i) { return HypergeometricProbability(N, D, n, i); };
                page.above = [N, D, n](int32_t i) { return HypergeometricCumulative(N, D, n, i + 1); };
                page.labelled = [m](int32_t k) { return CountLabelled(k, m); };
                page.selcolumn = DrawGrid2->Col();
                page.selk = DrawGrid2->Row() - 1;
                page.mean = f.mean;
                page.sd = std::sqrt(f.variance);
                page.righttext = std::to_string(n);
                page.lijnhoogte = lijnhoogte;
                Label30->setText(Q(Format("%.6f", f.mean)));
                Label38->setText(Q(Format("%.6f", std::sqrt(f.variance))));
                if (m > 0) {
                    hyperpicture_ = DrawCountPage(page, bitmap);
                    PaintBox2->SetPicture(bitmap.Image());
                    drawn = true;
                }
            }
            if (N == spinedit2->value() && D == spinedit3->value() && n == spinedit4->value()) break;
        }
    });
    return drawn;
}

void Tverdelingsform::RedrawHyperBars(int col, int row) {
    // Without a finished picture there are no bars to recolour, and during a drawing tekenhyper
    // will set the picture itself.
    if (!hyperpicture_.drawn || hyperguard.Busy()) return;
    canvas::tbitmap& bitmap = ChartBitmap();
    // The bitmap is used by the other pages too, so this page's own picture is put back before the
    // bars are painted on it.
    bitmap.Assign(PaintBox2->Picture());
    hyperpage_.selcolumn = col;
    hyperpage_.selk = row - 1;
    RedrawCountBars(hyperpage_, hyperpicture_, bitmap);
    PaintBox2->SetPicture(bitmap.Image());
}

QString Tverdelingsform::HyperCell(int col, int row) const {
    if (row == 0) return QString::fromLatin1(HyperTitles[col]);
    const int32_t k = row - 1;
    // Reads the spin boxes directly and not values kept from the last drawing, so the table
    // follows the fields even when tekenhyper refuses the combination.
    return col == 0 ? QString::number(k)
                    : Q(HypergeometricCell(spinedit2->value(), spinedit3->value(), spinedit4->value(), k, col));
}

void Tverdelingsform::DrawHyperCell(QPainter& p, int col, int row, const QRect& r, unsigned state) {
    PaintCell(p, row, r, state, HyperCell(col, row));
}

// ------------------------------------------------------------------------------- Poisson page
bool Tverdelingsform::tekenpoisson() {
    if (!klaar) return false;
    faltbutton->hide();
    const extended lambda = RVSpinEdit1->value();
    // Stored before the test, so PoissonCell works with the lambda in the field even when no graph
    // is drawn for it.
    poissonlambda = lambda;
    if (!PoissonAccepted(lambda)) {
        ShowNotice(PoissonRefusalText, PaintBox3);
        return false;
    }
    canvas::tbitmap& bitmap = ChartBitmap();
    bitmap.SetSize(std::max(1, PaintBox3->width()), std::max(1, PaintBox3->height()));
    const bool cumulative = CheckBox7->isChecked();
    // The steps depend on each other: the vertical range M gives the last value poissonK, and that
    // gives both the rows of the table and the end H of the axis.
    const extended M = PoissonVerticalRange(lambda, cumulative);
    poissonK = PoissonEnd(lambda, M);
    DrawGrid3->SetRowCount(PoissonTableRows(poissonK));
    // The last row shows k = poissonbegin + RowCount - 2, so the number given here is large enough
    // for the widest k in the first column.
    FitTableToFont(*DrawGrid3, PoissonTitles, poissonbegin + DrawGrid3->RowCount());
    const int32_t H = PoissonAxisEnd(poissonK);
    tcountpage& page = poissonpage_;
    page = tcountpage{};
    page.lo = 0;
    page.hi = H;
    page.scale.range = M;
    page.scale.maximum = M;
    page.cumulative = cumulative;
    page.normal = CheckBox2->isChecked();
    page.boxplot = LMDCheckBox3->isChecked();
    page.bars = Profile().selbol_balken;
    page.prob = [lambda](int32_t i) { return PoissonProbability(i, lambda); };
    page.above = [lambda](int32_t i) { return PoissonCumulativeExact(i + 1, lambda); };
    page.labelled = [H](int32_t k) { return CountLabelled(k, H); };
    page.selcolumn = DrawGrid3->Col();
    // The table may start further on than 0. With poissonbegin = 5, row 1 stands for k = 5 and row
    // 3 for k = 7. RedrawPoissonBars and PoissonCell use the same conversion.
    page.selk = DrawGrid3->Row() + poissonbegin - 1;
    page.mean = lambda;
    // The variance of a Poisson distribution equals its mean, so lambda = 4 gives a standard
    // deviation of 2.
    page.sd = std::sqrt(lambda);
    page.righttext = std::to_string(H);
    page.lijnhoogte = lijnhoogte;
    poissonpicture_ = DrawCountPage(page, bitmap);
    DrawGrid3->viewport()->update();
    Label64->setText(RVSpinEdit1->text());
    Label66->setText(Q(Format("%.4f", std::sqrt(lambda))));
    poissonhoogste = H;
    PaintBox3->SetPicture(bitmap.Image());
    return true;
}

void Tverdelingsform::RedrawPoissonBars(int col, int row) {
    if (!poissonpicture_.drawn) return;
    canvas::tbitmap& bitmap = ChartBitmap();
    // As on the hypergeometric page, the kept picture is loaded first, since the bitmap may hold
    // the drawing of another page.
    bitmap.Assign(PaintBox3->Picture());
    poissonpage_.selcolumn = col;
    poissonpage_.selk = row + poissonbegin - 1;
    RedrawCountBars(poissonpage_, poissonpicture_, bitmap);
    PaintBox3->SetPicture(bitmap.Image());
}

void Tverdelingsform::PoissonKey(QKeyEvent* e, bool& handled) {
    const int row = DrawGrid3->Row();
    // Up on the first value row moves the window one value back instead of moving the selection
    // into the titles. At poissonbegin = 0 there is nothing before it, and the key is left to the
    // grid.
    if (e->key() == Qt::Key_Up && row == 1 && poissonbegin >= 1) {
        --poissonbegin;
        handled = true;
    } else if (e->key() == Qt::Key_Down && row == 11) {
        // The selection stays on row 11 while the values move up beneath it: with poissonbegin at
        // 0 that row is k = 10, and after this step it is k = 11.
        ++poissonbegin;
        handled = true;
    } else if (e->key() == Qt::Key_PageUp) {
        // Ten values back, but not below k = 0: from 7 the window goes to 0. The page keys are not
        // marked as handled, so the grid receives them as well.
        poissonbegin = std::max(0, poissonbegin - 10);
    } else if (e->key() == Qt::Key_PageDown) {
        poissonbegin += 10;
    }
    // A later window can contain longer numbers, such as 100 after 99, so the first column is
    // measured again.
    FitTableToFont(*DrawGrid3, PoissonTitles, poissonbegin + DrawGrid3->RowCount());
    DrawGrid3->viewport()->update();
    // The same row may now stand for another k, so the coloured bars have to follow the window.
    RedrawPoissonBars(DrawGrid3->Col(), DrawGrid3->Row());
}

QString Tverdelingsform::PoissonCell(int col, int row) const {
    if (row == 0) return QString::fromLatin1(PoissonTitles[col]);
    // The qualification is needed because this method has the same name as the free function and
    // would hide it.
    return Q(stats::PoissonCell(poissonlambda, row + poissonbegin - 1, col));
}

void Tverdelingsform::DrawPoissonCell(QPainter& p, int col, int row, const QRect& r, unsigned state) {
    PaintCell(p, row, r, state, PoissonCell(col, row));
}

// -------------------------------------------------------------------------------- normal page
void Tverdelingsform::ProbabilityChanged(int field) {
    // A change written by berekennormaal or by another method that has set bijwerken is not input
    // from the user and must not start a new calculation.
    if (bijwerken) return;
    laatstgewijzigd = 1;
    kansgewijzigd = true;
    welkeveld = field;
    berekennormaal();
    // Done after the calculation, because berekennormaal may have written both fields and each
    // needs the step that fits its new value.
    for (QDoubleSpinBox* s : {RVSpinEdit4, RVSpinEdit5}) s->setSingleStep(double(ProbabilityStep(s->value()).step));
}

// Collects the texts of all fields with a note of what changed last, lets the free function solve
// for the quantity looked for, and writes the results back before drawing. The fields themselves
// carry the numbers: tekennormaal reads the texts written here.
void Tverdelingsform::berekennormaal() {
    tnormalinput in;
    in.twobounds = LMDRadioButton2->isChecked();
    in.gezochte = gezochte;
    in.laatstgewijzigd = laatstgewijzigd;
    in.welkeveld = welkeveld;
    in.kansgewijzigd = kansgewijzigd;
    in.bound = S(Edit27->text());
    in.right = S(Edit32->text());
    in.mu = S(Edit29->text());
    in.sigma = S(Edit30->text());
    in.p1 = S(RVSpinEdit4->text());
    in.p2 = S(RVSpinEdit5->text());
    const tnormalresult r = stats::berekennormaal(in);
    // From here to the end the changes made to the fields are the program's own; without the flag
    // the valueChanged signals of the probability fields would call this method again.
    bijwerken = true;
    auto write = [](QLineEdit* e, const std::string& t) {
        // An equal text is not set again, because setText moves the cursor to the end, which would
        // disturb someone typing in the middle of a number.
        if (S(e->text()) != t) e->setText(Q(t));
    };
    auto writep = [](tprobabilityspin* s, const std::string& t) {
        if (S(s->text()) == t) return;
        const size_t dot = t.find_first_of(".,");
        // Counts the characters after the separator: "0.31731" has 7 characters with the point at
        // index 1, so 7 - 1 - 1 = 5 decimals. A text with fewer than four decimals, or without a
        // separator, is shown with four.
        s->SetShownDecimals(dot == std::string::npos ? 4 : std::max(4, int(t.size() - dot - 1)));
        extended v = 0;
        std::string error;
        if (TextToReal(t, v, error)) s->setValue(double(v));
    };
    if (r.ok()) {
        write(Edit27, r.bound);
        // With one bound this field is disabled and kept empty by normaalbuttons, so no result
        // goes into it.
        if (in.twobounds) write(Edit32, r.right);
        write(Edit29, r.mu);
        write(Edit30, r.sigma);
        writep(RVSpinEdit4, r.p1);
        writep(RVSpinEdit5, r.p2);
        // The bounds are kept once the page has really been drawn, so normaalgrens1 and
        // normaalgrens2 belong to the last successful picture. normaalomzetten starts from them.
        if (tekennormaal()) {
            normaalgrens1 = r.L;
            normaalgrens2 = r.R;
        }
    } else {
        // After a refusal the other fields keep what the user typed, so that it can be corrected;
        // just the first probability may be replaced.
        if (!r.p1.empty() && r.p1 != in.p1) writep(RVSpinEdit4, r.p1);
        if (r.beep) QApplication::beep();
        ShowNotice(r.message, PaintBox1);
    }
    bijwerken = false;
    // These two marks describe a single change and are cleared for the next one. laatstgewijzigd
    // stays, as a later recalculation still needs to know which quantity was set last.
    kansgewijzigd = false;
    welkeveld = 0;
}

// Draws the curve from the texts in the fields, without solving anything. The result tells
// berekennormaal whether there is a picture that belongs to its bounds.
bool Tverdelingsform::tekennormaal() {
    if (!klaar) return false;
    faltbutton->hide();
    extended mu = 0, sigma = 0;
    std::string error;
    // The standard deviation is read only if the mean is a number, so the message concerns the
    // first field that fails.
    if (!TextToReal(S(Edit29->text()), mu, error) || !TextToReal(S(Edit30->text()), sigma, error)) {
        ShowNotice(error.empty() ? std::string("Enter a number for mu and sigma") : error, PaintBox1);
        return false;
    }
    normaalmu = mu;
    normaalsigma = sigma;
    // Written as a negation so that a value that is not a number is refused together with zero and
    // negative ones.
    if (!(sigma > 0)) {
        ShowNotice("Choose sigma>0", PaintBox1);
        return false;
    }
    tnormalpage page;
    page.mu = mu;
    page.sigma = sigma;
    page.twobounds = LMDRadioButton2->isChecked();
    // Both start from the bounds of the last successful calculation. With one bound in use R keeps
    // that value, because the right field is not read.
    extended L = normaalgrens1, R = normaalgrens2;
    TextToReal(S(Edit27->text()), L, error);
    if (page.twobounds) TextToReal(S(Edit32->text()), R, error);
    page.L = L;
    page.R = R;
    page.zaxis = CheckBox14->isChecked();
    page.boxplot = LMDCheckBox1->isChecked();
    // The first drawing fits the axes whatever the check box says, as there are no earlier axes to
    // keep. Later drawings without fitting go on with normalaxes_.
    page.fit = aanpassen || eerstekeer;
    eerstekeer = false;
    page.lijnhoogte = lijnhoogte;
    canvas::tbitmap& bitmap = ChartBitmap();
    bitmap.SetSize(std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()));
    // The kept picture also holds the pixel positions of the mean, the bounds and the sigma
    // markers, which the mouse handlers test, and the conversion from a pixel to a value.
    normalpicture_ = DrawNormalPage(page, normalaxes_, bitmap);
    PaintBox1->SetPicture(bitmap.Image());
    return normalpicture_.drawn;
}

// Brings labels, colours and enabled fields in line with the number of bounds and the quantity
// looked for, and then draws. It does not calculate; callers that need new numbers call
// berekennormaal as well.
void Tverdelingsform::normaalbuttons() {
    bijwerken = true;
    const bool two = LMDRadioButton2->isChecked();
    Label52->setEnabled(two);
    Edit32->setEnabled(two);
    auto colour = [](QLineEdit* e, bool white) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, white ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
        e->setPalette(p);
    };
    colour(Edit32, two);
    if (!two) Edit32->clear();
    Label73->setText(two ? QStringLiteral("Left\r\nbound") : QStringLiteral("Bound"));
    const bool prob = Profile().oppervlakte;
    Label47->setText(two ? (prob ? QStringLiteral("Probability\r\ntails") : QStringLiteral("Area\r\ntails"))
                         : (prob ? QStringLiteral("Probability\r\nleft side") : QStringLiteral("Area\r\nleft")));
    Label51->setText(two ? (prob ? QStringLiteral("Probability\r\nmiddle") : QStringLiteral("Area\r\nmiddle"))
                         : (prob ? QStringLiteral("Probability\r\nright side") : QStringLiteral("Area\r\nright")));
    // The parameter looked for is a result and not input, so its field is disabled and grey: mu
    // when gezochte is 1 and sigma when it is 2.
    Edit29->setEnabled(gezochte != 1);
    colour(Edit29, gezochte != 1);
    Edit30->setEnabled(gezochte != 2);
    colour(Edit30, gezochte != 2);
    bijwerken = false;
    tekennormaal();
}

void Tverdelingsform::normaalomzetten() {
    // The bounds count as the last change, so the probabilities are derived from them and not the
    // other way round.
    laatstgewijzigd = 0;
    if (LMDRadioButton2->isChecked()) {
        extended L = 0, R = 0;
        // The two bounds are derived from the last drawn bound and the mean. They are written
        // before berekennormaal runs, which reads the texts and would find the right field empty.
        TwoBoundsFrom(normaalgrens1, normaalmu, L, R);
        bijwerken = true;
        Edit32->setText(Q(Fixed4(R)));
        Edit27->setText(Q(Fixed4(L)));
        bijwerken = false;
    }
    berekennormaal();
    // Comes after the calculation; it empties the right field when one bound is left, changes the
    // labels and draws once more.
    normaalbuttons();
}

// Decides which object a press takes hold of, within 10 pixels, and stores it in sleepdoel: 1 the
// mean, 2 and 3 the bounds, 4 and 5 the sigma markers, 0 nothing. The first match wins, so the
// mean goes before a bound at the same place.
bool Tverdelingsform::NormalPress(int x, int y) {
    const tnormalpicture& n = normalpicture_;
    sleepdoel = 0;
    if (!n.drawn) return false;
    // A parameter that is being looked for cannot be dragged: the mean is excluded when gezochte
    // is 1, and the sigma markers react only when it is 0. The bounds are taken hold of more than
    // 10 pixels away from the axis.
    if (gezochte != 1 && std::abs(x - n.gemx) <= 10 && std::abs(y - n.gemy) <= 10) sleepdoel = 1;
    else if (std::abs(x - n.grensx1) <= 10 && std::abs(y - n.baseline) > 10) sleepdoel = 2;
    else if (LMDRadioButton2->isChecked() && std::abs(x - n.grensx2) <= 10 && std::abs(y - n.baseline) > 10) sleepdoel = 3;
    else if (gezochte == 0 && std::abs(x - n.sdx1) <= 10 && std::abs(y - n.sdy) <= 10) sleepdoel = 4;
    else if (gezochte == 0 && std::abs(x - n.sdx2) <= 10 && std::abs(y - n.sdy) <= 10) sleepdoel = 5;
    return sleepdoel != 0;
}

bool Tverdelingsform::NormalMove(int x, bool released) {
    if (!sleepdoel) return false;
    // A sigma marker may not be dropped onto the mean.
    const bool accepted = !(sleepdoel >= 4 && std::abs(x - normalpicture_.gemx) <= 10);
    // During the drag the axes stay as they are, so the scale does not shift under the mouse; on
    // release they may adapt if the user has chosen that. A sigma marker 8 pixels from the mean is
    // refused, because sigma would come close to 0.
    if (accepted) verschuifnormaal(x, released ? aanpassen : false);
    // The drag ends on release even when the last position was refused.
    if (released) sleepdoel = 0;
    return accepted;
}

// Turns a pixel position into a new value for the dragged object, writes it as text and
// recalculates as if the user had typed it. aanpassen is replaced for this one drawing and put
// back at the end.
void Tverdelingsform::verschuifnormaal(int x, bool adapt) {
    // Read before the calculation, which replaces normalpicture_ and with it the scale that
    // belongs to this pixel.
    const extended v = normalpicture_.ValueAt(x);
    const bool kept = aanpassen;
    aanpassen = adapt;
    bijwerken = true;
    switch (sleepdoel) {
    case 1:
        Edit29->setText(Q(Fixed4(v)));
        laatstgewijzigd = 2;
        break;
    case 2:
        Edit27->setText(Q(Fixed4(v)));
        laatstgewijzigd = 0;
        welkeveld = 1;
        break;
    case 3:
        Edit32->setText(Q(Fixed4(v)));
        laatstgewijzigd = 0;
        welkeveld = 2;
        break;
    default:
        // The distance to the mean serves both markers: with mu = 3, dragging one to 1.5 or the
        // other to 4.5 gives sigma = 1.5.
        Edit30->setText(Q(Fixed4(std::fabs(v - normaalmu))));
        laatstgewijzigd = 3;
        break;
    }
    bijwerken = false;
    berekennormaal();
    aanpassen = kept;
}

// ---------------------------------------------------------------------------------- tool bar
void Tverdelingsform::VeegbuttonClick() {
    if (Page() == 3) {
        ResetNormalPage(LMDRadioButton2->isChecked());
    } else if (Page() == 0) {
        {
            // Six controls change at once. With their signals blocked the page is drawn a single
            // time, by the tekenbin call after this block.
            const QSignalBlocker a(aantalbin), b(kansbin), c(CheckBox4), d(CheckBox1), e(CheckBox15), f(LMDCheckBox6);
            aantalbin->setValue(10);
            kansbin->setValue(0.5);
            for (QCheckBox* box : {CheckBox4, CheckBox1, CheckBox15, LMDCheckBox6}) box->setChecked(false);
        }
        tekenbin();
    }
}

void Tverdelingsform::ResetNormalPage(bool rightbound) {
    const bool kept = aanpassen;
    bijwerken = true;
    Edit29->setText(QStringLiteral("0"));
    Edit30->setText(QStringLiteral("1"));
    Edit27->setText(QStringLiteral("-2"));
    if (rightbound) Edit32->setText(QStringLiteral("2"));
    // This is the probability on the binomial page. If it changes, its own handler draws that page
    // again; bijwerken has no influence on that.
    kansbin->setValue(0.5);
    bijwerken = false;
    if (gezochte != 0) {
        // With the signal blocked the toggled handler does not run, so gezochte and the state of
        // the fields are set here. The button that goes off does report it, but its handler
        // returns at once.
        const QSignalBlocker quiet(radiogrens1);
        radiogrens1->setChecked(true);
        gezochte = 0;
        normaalbuttons();
    }
    laatstgewijzigd = 0;
    // The reset shows a fitted graph even if the user has switched fitting off; that choice is
    // restored after the drawing.
    aanpassen = true;
    berekennormaal();
    aanpassen = kept;
}

void Tverdelingsform::HelpBtnClick() {
    helpcontext_ = DistributionHelpContexts[std::clamp(Page(), 0, 5)];
    ShowHelpTopic(helpcontext_);
}

void Tverdelingsform::inforbuttonClick() {
    // The last two pages have hints of their own and return early, so the arrays indexed below
    // need entries for pages 0 to 3 only.
    if (Page() == PlotsPage) {
        hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(PlotsGeneralText), QPoint(200, 50));
        hints->ShowPointingAt(QStringLiteral("shintparameters"), QStringLiteral("Use this button to set up your axes."),
                              Button2);
        hints->ShowPointingAt(QStringLiteral("shinttabel"),
                              QStringLiteral("Cumulative probabilities for the x-value which you choose."), DrawGrid1);
        hints->ShowPointingAt(QStringLiteral("shintkentallen"),
                              QStringLiteral("Choose the distribution and its parameters. Add it to the list on the right."),
                              ComboBox1);
        hints->SetLeader(QStringLiteral("shintkentallen"));
        return;
    }
    if (Page() == CentralLimitPage) {
        hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(DiceGeneralText), QPoint(200, 50));
        hints->ShowPointingAt(QStringLiteral("shintkentallen"),
                              QStringLiteral("You can choose the probabilities of the scores on the dice."), GroupBox2);
        hints->SetLeader(QStringLiteral("shintkentallen"));
        return;
    }
    const int page = std::clamp(Page(), 0, 3);
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(GeneralTexts[page]), QPoint(200, 50));
    if (page == 3) {
        // The hint about dragging is placed at the height of the axis in the picture. The baseline
        // is counted from the top of the paint box and is therefore converted to the form.
        const QPoint axis = PaintBox1->mapTo(this, QPoint(0, normalpicture_.baseline));
        hints->ShowAt(QStringLiteral("shintaanpassen"), QString::fromLatin1(DragText), QPoint(width() / 3, axis.y()));
        hints->ShowPointingAt(QStringLiteral("shintparameters"), QString::fromLatin1(AdaptText), checkbox13);
    } else {
        widgets::TDrawGrid* tables[3] = {DrawGrid0, DrawGrid2, DrawGrid3};
        hints->ShowPointingAt(QStringLiteral("shinttabel"), QString::fromLatin1(TableTexts[page]), tables[page]);
    }
    // In page order, matching FigureTexts. The normal page has no box with key figures, so its
    // hint points at radiogrens1.
    QWidget* figures[4] = {GroupBox4, GroupBox3, GroupBox6, radiogrens1};
    hints->ShowPointingAt(QStringLiteral("shintkentallen"), QString::fromLatin1(FigureTexts[page]), figures[page]);
    hints->SetLeader(QStringLiteral("shintkentallen"));
}

void Tverdelingsform::OutputClick() { ShowBitmapOutput(ActivePaintBox()->Picture(), this); }

void Tverdelingsform::WordClick() { woordForm().plaatjenaarword(ActivePaintBox()->Picture()); }

bool Tverdelingsform::OpenList(const std::string& path) {
    // The new list is read completely before the old one is given up, so a file that cannot be
    // read costs the user nothing.
    auto list = ReadDocumentReported(path, LargestListFile,
                                     [](stream::Stream& s) { return tfunctielijst::ReadDocument(s); });
    if (!list) return false;  // the message is shown; the list stays
    verdelingen = std::move(list);
    SetDocumentChanged(false);
    // The list on the plots page is refreshed if its list box exists; the new list is in place
    // either way.
    if (ListBox1) {
        FillListBox();
        ListChanged();
    }
    return true;
}

bool Tverdelingsform::SaveList(const std::string& path) {
    try {
        verdelingen->SaveToFile(path);
        // Reached only when SaveToFile has not thrown. After an io_error the document still counts
        // as changed, the message is shown and the result is false.
        SetDocumentChanged(false);
        return true;
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return false;
    }
}

void startenverdeling(int page) {
    auto* window = new Tverdelingsform;
    // The page is chosen before prepareform, which asks Page() whether the button for the original
    // values should be visible.
    window->SetPage(page);
    window->prepareform();
    if (page == PlotsPage)
        for (QToolButton* b : {window->SpeedButton1, window->SpeedButton2, window->wisbutton}) b->show();
    // Maximising gives the paint boxes a new size, and their OnResize callbacks then draw the
    // pictures again to fit.
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

}  // namespace stats

// Each module code opens the same window on its own page. The numbers are tab indices, so they
// have to follow the order in which the constructor adds the tabs.
STATS_REGISTER_MODULE(stats::BinomialDistributionModuleCode, [](int&) { stats::startenverdeling(0); })
STATS_REGISTER_MODULE(stats::HypergeometricDistributionModuleCode, [](int&) { stats::startenverdeling(1); })
STATS_REGISTER_MODULE(stats::PoissonDistributionModuleCode, [](int&) { stats::startenverdeling(2); })
STATS_REGISTER_MODULE(stats::NormalDistributionModuleCode, [](int&) { stats::startenverdeling(3); })
STATS_REGISTER_MODULE(stats::DistributionPlotsModuleCode, [](int&) { stats::startenverdeling(stats::PlotsPage); })
STATS_REGISTER_MODULE(stats::CentralLimitModuleCode, [](int&) { stats::startenverdeling(stats::CentralLimitPage); })
