/*
 * Runs the scatter plot window, in which two variables are fitted with the model of the chosen tab
 * or with a line the user searches by hand. startregressie rebuilds `fits` for the data set's
 * division, preparevariabelen computes them and fills the texts, and RedrawChart passes the state
 * of the controls to `chart` and draws it. Tab numbers double as model numbers, with the search
 * tab behind them. While `updating_` is set, handlers ignore changes made by the code itself.
 * Choices about curve, bands and probability are kept in RegressionSettings and so outlive the
 * window.
 */
#include "stats/analysis/ui/regresform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "common/messages/messages.h"
#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "stats/analysis/ui/regrestoetsform.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/choice/splitsenform.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"
#include "platform/canvas/screenpainter.h"

namespace stats {

namespace {

constexpr int HelpContext = 1360;
// The item role under which aanpassendrawgrid stores a cell's exponent beside its text, for the
// delegate to draw.
constexpr int ExponentRole = Qt::UserRole + 1;

QString Q(const std::string& s) { return codec::ToQString(s); }
// Captions pass through the codec like the data texts, since some hold the raised 2 as a single
// byte beyond ASCII.
QString L(const char* s) { return codec::ToQString(s); }

// Returns the widget with its own type, so creating, naming and storing it fit in one expression.
template <class W>
W* Named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, const char* hint = nullptr)
{
    auto* b = Named(new QPushButton(L(text), parent), name);
    b->setAutoDefault(false);
    if (hint) b->setToolTip(L(hint));
    return b;
}

// The page of the statistics notebook: captions per model.
const char* const PageCaptions[4][4] = {
    {"Number of pairs ", "Covariance:", "Correlation coefficient", "Coefficient of determination, R\xB2"},
    {"Number of pairs ", "Coefficient of determination, R\xB2", nullptr, nullptr},
    {"Count", "Correlation coefficient", "Coefficient of determination, R\xB2", nullptr},
    {"Number of pairs ", "Correlation coefficient", "Coefficient of determination, R\xB2", nullptr},
};

// The group table's cells: the text, and the exponent raised 5 pixels after it (models 2, 3).
class tgroupcelldelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Space above the text in pixels. aanpassendrawgrid sets 2 for linear and quadratic and 10 for
    // the other models, whose rows are higher to make room for the exponent.
    int top = 2;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The view uses one painter for many cells, so the smaller font set below must not reach
        // the next cell.
        p->save();
        // The table's real headers are hidden, so row 0 gets the button colour to look like one.
        p->fillRect(option.rect, index.row() == 0 ? option.palette.button() : option.palette.base());
        const QString text = index.data(Qt::DisplayRole).toString();
        const QString exponent = index.data(ExponentRole).toString();
        const QFontMetrics fm(option.font);
        const int x = option.rect.left() + 2;
        // drawText takes the baseline, hence the ascent added to the top.
        p->drawText(x, option.rect.top() + top + fm.ascent(), text);
        if (!exponent.isEmpty()) {
            QFont small = option.font;
            // One point smaller but not below 6, which also covers a font sized in pixels, whose
            // point size is -1.
            small.setPointSize(std::max(small.pointSize() - 1, 6));
            p->setFont(small);
            // Starts 5 pixels after the text, measured in the normal font. aanpassendrawgrid
            // counts the same 5 pixels when it sets the column width.
            p->drawText(x + fm.horizontalAdvance(text) + 5, option.rect.top() + top - 2 + QFontMetrics(small).ascent() - 4,
                        exponent);
        }
        p->restore();
    }
};

}  // namespace

// One object for the whole run of the program, made on the first call. Each scatter plot window
// reads and writes it, so a choice made in one window is the starting point of the next.
tregressionsettings& RegressionSettings()
{
    static tregressionsettings settings;
    return settings;
}

// ------------------------------------------------------------------------ the two paint boxes

tregrespaintbox::tregrespaintbox(Tregresform& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setMinimumSize(300, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Only copies the finished picture. Whatever changes the plot must therefore call RedrawChart
// first, as update() alone would show the old one.
void tregrespaintbox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, form_.chart.labels.Image());
}

// A click changes just the picture that paintEvent shows, so a repaint is enough and nothing is
// computed again.
void tregrespaintbox::mousePressEvent(QMouseEvent* e)
{
    form_.chart.PointLabel(int(e->position().x()), int(e->position().y()));
    update();
}

// The picture is drawn at the widget's size, so a new size needs a new drawing and not a stretched
// copy.
void tregrespaintbox::resizeEvent(QResizeEvent*) { form_.RedrawChart(); }

tmodelpaintbox::tmodelpaintbox(Tregresform& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setMinimumSize(300, 110);
}

// Draws the model's title, for two models the logarithmic form, and the fitted equation once both
// variables are known. Exponents are separate texts set higher, after the measured width of the
// text before them.
QImage tmodelpaintbox::Picture() const
{
    canvas::tbitmap b(std::max(width(), 300), std::max(height(), 110));
    canvas::tcanvas& c = b.Canvas();
    c.Brush.Color = canvas::clBtnFace;
    c.FillRect(canvas::Rect(0, 0, b.Width(), b.Height()));
    // Without a background behind the text, a raised exponent does not wipe out part of its
    // neighbour.
    c.Brush.Style = canvas::bsClear;
    const int model = form_.currentmodel;
    canvas::tfont font = ChartFont();
    font.Size += 2;
    font.SetBold(true);
    c.Font = font;
    const std::string title = ModelTitle(model);
    c.TextOut(10, 10, title);
    // Must come before the font is reset below, because the width has to be that of the bold
    // title. The title stands at height 10 and its exponent at 0.
    if (model == ModelExponential || model == ModelPower)
        c.TextOut(c.TextWidth(title) + 10, 0, model == ModelExponential ? "X" : "b");
    c.Font = ChartFont();
    int line = c.TextHeight("H") + 20;
    const int lh = c.TextHeight("H");
    if (model == ModelExponential) c.TextOut(10, line, "(Or log(Y) =  log(a) + X log(b) )");
    if (model == ModelPower) c.TextOut(10, line, "(Or log(Y) = log(a) + b log(X) )");
    // The extra line with the logarithms pushes the equation down for these two models; for the
    // others it takes that place itself.
    if (model == ModelExponential || model == ModelPower) line += lh + 10;
    const tvariabele* x = form_.xvariable;
    const tvariabele* y = form_.yvariable;
    if (x && y) {
        const tequation e = ModelEquation(form_.fits.total, model, x->name, y->name, model == ModelPower ? 6 : 3, 3, true, true);
        c.TextOut(10, line, e.text);
        // Raised by 10 pixels against the equation, like the exponent in the title.
        if (!e.exponent.empty()) c.TextOut(c.TextWidth(e.text) + 10, line - 10, e.exponent);
    }
    c.Flush();
    // A deep copy, because the bitmap that holds the pixels ends with this function.
    return b.Image().copy();
}

void tmodelpaintbox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, Picture());
}

// ------------------------------------------------------------------------------ the window

Tregresform::Tregresform(QWidget* parent) : common::TshoweditForm(parent)
{
    setWindowTitle(L("Scatter plot"));
    // The chart reads the fits through this pointer. Both are members of the window, so the
    // pointer holds as long as the chart.
    chart.fits = &fits;
    auto* main = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    main->addLayout(top);
    Label1 = Named(new QLabel(L("Horizontal variable"), this), "Label1");
    ComboBox1 = Named(new QComboBox(this), "ComboBox1");
    Label2 = Named(new QLabel(L("Vertical variable"), this), "Label2");
    ComboBox2 = Named(new QComboBox(this), "ComboBox2");
    Button2 = Button(this, "Button2", "Divide");
    Button1 = Button(this, "Button1", "Tests");
    Button3 = Button(this, "Button3", "Title for plot");
    editorbutton = makeeditorbutton(this);
    BitBtn1 = Button(this, "BitBtn1", "Close", "Close");
    BitBtn2 = Button(this, "BitBtn2", "Output", "Output");
    BitBtn3 = Button(this, "BitBtn3", "Help", "Help");
    BitBtn4 = Button(this, "BitBtn4", "Word", "Word");
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, ComboBox1, Label2, ComboBox2, Button2, Button1, Button3})
        top->addWidget(w);
    top->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{editorbutton, BitBtn2, BitBtn4, BitBtn3, BitBtn1}) top->addWidget(w);

    TabControl1 = Named(new QTabBar(this), "TabControl1");
    // This tab is permanent; createtabs removes and adds those behind it.
    TabControl1->addTab(L("Linear "));
    main->addWidget(TabControl1);

    auto* middle = new QHBoxLayout;
    main->addLayout(middle, 1);
    PaintBox1 = Named(new tregrespaintbox(*this, this), "PaintBox1");
    middle->addWidget(PaintBox1, 1);
    auto* side = new QVBoxLayout;
    middle->addLayout(side);

    GroupBox1 = Named(new QGroupBox(L("Model"), this), "GroupBox1");
    auto* modelbox = new QVBoxLayout(GroupBox1);
    PaintBox2 = Named(new tmodelpaintbox(*this, GroupBox1), "PaintBox2");
    modelbox->addWidget(PaintBox2);
    side->addWidget(GroupBox1);

    CheckBox1 = Named(new QCheckBox(L("Regression curve"), this), "CheckBox1");
    CheckBox1->setChecked(true);
    side->addWidget(CheckBox1);
    CheckBox2 = Named(new QCheckBox(L("Draw bands"), this), "CheckBox2");
    side->addWidget(CheckBox2);
    GroupBox3 = Named(new QGroupBox(L("Draw bands"), this), "GroupBox3");
    auto* bandbox = new QVBoxLayout(GroupBox3);
    bandbox->addWidget(Named(new QLabel(L("Confidence interval and prediction interval"), GroupBox3), "Label9"));
    auto* probline = new QHBoxLayout;
    probline->addWidget(Named(new QLabel(L("Probability"), GroupBox3), "Label10"));
    ComboBox3 = Named(new QComboBox(GroupBox3), "ComboBox3");
    ComboBox3->setEditable(true);
    // A typed probability is used without being added to the list of suggestions.
    ComboBox3->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : {"0.80", "0.90", "0.95", "0.975", "0.999", "0.9999"}) ComboBox3->addItem(L(item));
    probline->addWidget(ComboBox3);
    bandbox->addLayout(probline);
    side->addWidget(GroupBox3);

    RadioGroup1 = Named(new QGroupBox(this), "RadioGroup1");
    auto* kind = new QVBoxLayout(RadioGroup1);
    ScatterButton = Named(new QRadioButton(L("Scatter plot"), RadioGroup1), "ScatterButton");
    ResidualButton = Named(new QRadioButton(L("Residual plot"), RadioGroup1), "ResidualButton");
    ScatterButton->setChecked(true);
    kind->addWidget(ScatterButton);
    kind->addWidget(ResidualButton);
    side->addWidget(RadioGroup1);

    GroupBox4 = Named(new QGroupBox(L("Scatter plot"), this), "GroupBox4");
    auto* plots = new QHBoxLayout(GroupBox4);
    SpeedButton1 = Named(new QToolButton(GroupBox4), "SpeedButton1");
    SpeedButton2 = Named(new QToolButton(GroupBox4), "SpeedButton2");
    SpeedButton1->setText(L("1"));
    SpeedButton2->setText(L("1 2\n3 4"));
    SpeedButton1->setToolTip(L("One plot"));
    SpeedButton2->setToolTip(L("One plot per group"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2}) {
        b->setCheckable(true);
        // Exclusive within the group box: pressing one button releases the other, so reading
        // SpeedButton2 alone tells whether there is a plot per group.
        b->setAutoExclusive(true);
        b->setMinimumSize(40, 40);
        plots->addWidget(b);
    }
    SpeedButton1->setChecked(true);
    side->addWidget(GroupBox4);
    side->addStretch();

    // The lower panel: the statistics page, the group table or the search page.
    Notebook1 = Named(new QStackedWidget(this), "Notebook1");
    Notebook1->setMaximumHeight(190);
    main->addWidget(Notebook1);
    GroupBox2 = Named(new QGroupBox(L("Data"), Notebook1), "GroupBox2");
    auto* datalayout = new QVBoxLayout(GroupBox2);
    Notebook2 = Named(new QStackedWidget(GroupBox2), "Notebook2");
    datalayout->addWidget(Notebook2);
    // One page per model in the order of the model numbers, so the current model can serve as the
    // page index.
    for (int page = 0; page < 4; ++page) {
        auto* w = new QWidget(Notebook2);
        auto* grid = new QGridLayout(w);
        int row = 0;
        for (int line = 0; line < 4; ++line) {
            const char* caption = PageCaptions[page][line];
            // A missing caption makes no labels for that line, which is why StatisticsValue tests
            // the pointer before reading.
            if (!caption) continue;
            StatLabels[page][line] = new QLabel(L(caption), w);
            StatValues[page][line] = new QLabel(w);
            StatLabels[page][line]->setObjectName(QStringLiteral("StatLabel%1%2").arg(page).arg(line));
            StatValues[page][line]->setObjectName(QStringLiteral("StatValue%1%2").arg(page).arg(line));
            grid->addWidget(StatLabels[page][line], row, 0);
            grid->addWidget(StatValues[page][line], row, 1);
            ++row;
        }
        grid->setColumnStretch(2, 1);
        Notebook2->addWidget(w);
    }
    Notebook1->addWidget(GroupBox2);
    DrawGrid1 = Named(new QTableWidget(Notebook1), "DrawGrid1");
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->horizontalHeader()->hide();
    DrawGrid1->verticalHeader()->hide();
    // A view does not take ownership of its delegate; the grid is given as parent so that it is
    // freed with it.
    DrawGrid1->setItemDelegate(new tgroupcelldelegate(DrawGrid1));
    common::CopySelectedCells(*DrawGrid1);
    Notebook1->addWidget(DrawGrid1);
    SearchPage = Named(new QWidget(Notebook1), "SearchPage");
    auto* search = new QGridLayout(SearchPage);
    search->addWidget(Named(new QLabel(L("Slope"), SearchPage), "Label11"), 0, 0);
    ScrollBar1 = Named(new QScrollBar(Qt::Horizontal, SearchPage), "ScrollBar1");
    search->addWidget(ScrollBar1, 0, 1);
    search->addWidget(Named(new QLabel(L("Constant"), SearchPage), "Label12"), 1, 0);
    ScrollBar2 = Named(new QScrollBar(Qt::Horizontal, SearchPage), "ScrollBar2");
    search->addWidget(ScrollBar2, 1, 1);
    for (QScrollBar* b : {ScrollBar1, ScrollBar2}) {
        // Positions run from 0 to 100; bepaalzoeklijn turns them into a slope and a constant.
        b->setRange(0, 100);
        b->setMinimumWidth(200);
    }
    search->addWidget(Named(new QLabel(L("Equation of the line"), SearchPage), "Label13"), 2, 0);
    Label5 = Named(new QLabel(SearchPage), "Label5");
    search->addWidget(Label5, 2, 1);
    Label6 = Named(new QLabel(L("Sum of Squares"), SearchPage), "Label6");
    Label7 = Named(new QLabel(SearchPage), "Label7");
    search->addWidget(Label6, 0, 2);
    search->addWidget(Label7, 0, 3);
    CheckBox4 = Named(new QCheckBox(L("Squares"), SearchPage), "CheckBox4");
    search->addWidget(CheckBox4, 1, 2);
    CheckBox3 = Named(new QCheckBox(L("Show best line"), SearchPage), "CheckBox3");
    search->addWidget(CheckBox3, 3, 0);
    Label8 = Named(new QLabel(SearchPage), "Label8");
    search->addWidget(Label8, 3, 1);
    Label8->hide();
    search->setColumnStretch(4, 1);
    Notebook1->addWidget(SearchPage);

    // Called before the signals are connected, so the tab changes made here do not run
    // TabControl1Change on a window without data.
    createtabs();

    connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabControl1Change(); });
    // `activated` comes only from the user, so filling the boxes by code does not start a
    // calculation.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    // Two stages: each change of the text redraws silently, while choosing an item or leaving the
    // field checks the number and may report it.
    connect(ComboBox3, &QComboBox::currentTextChanged, this, [this] { ProbabilityChange(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ProbabilityEntered(); });
    connect(ComboBox3->lineEdit(), &QLineEdit::editingFinished, this, [this] { ProbabilityEntered(); });
    // `clicked` and not `toggled`: when TabControl1Change unticks the boxes for the search tab,
    // the stored settings stay untouched and can be put back later.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CurveClick(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { BandsClick(); });
    connect(ScatterButton, &QRadioButton::clicked, this, [this] { PlotKindClick(); });
    connect(ResidualButton, &QRadioButton::clicked, this, [this] { PlotKindClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { PlotButtonClick(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { PlotButtonClick(); });
    // Unlike `clicked`, valueChanged also comes from setValue, so ScrollBarChange has to look at
    // updating_.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBarChange(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBarChange(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] {
        RedrawChart();
        PaintBox2->update();
    });
    connect(CheckBox4, &QCheckBox::clicked, this, [this] { RedrawChart(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { OutputClick(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { HelpClick(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { WordClick(); });
    resize(1100, 800);
}

Tregresform::~Tregresform() = default;

// Only stores the pointers. Nothing is computed or shown until startregressie or preparevariabelen
// runs.
void Tregresform::SetVariables(tvariabele* horizontal, tvariabele* vertical)
{
    xvariable = horizontal;
    yvariable = vertical;
}

// Rebuilds the tabs from the profile and the division. With all models the search tab has index 4,
// without the extra three it has index 1, and with a divided data set there is none and searchtab
// is -1. Must run again whenever the division changes.
void Tregresform::createtabs()
{
    // Removing and adding tabs can move the current one, and TabControl1Change must not act on a
    // half-built row.
    updating_ = true;
    while (TabControl1->count() > 1) TabControl1->removeTab(TabControl1->count() - 1);
    if (ActiveProfile().selbol_regres_kwad)
        for (const char* t : {"Quadratic ", "Exponential", "Power"}) TabControl1->addTab(L(t));
    const bool divided = CurrentDataSet && CurrentDataSet->grouped;
    searchtab = -1;
    if (!divided) searchtab = TabControl1->addTab(L("Find best line"));
    if (TabControl1->currentIndex() < 0 || TabControl1->currentIndex() >= TabControl1->count()) TabControl1->setCurrentIndex(0);
    updating_ = false;
    // Falls back to the linear model when the tab of the current model no longer exists or the
    // current tab has become the search tab. updating_ is already off, so a real change of tab
    // goes through TabControl1Change.
    if (currentmodel >= TabControl1->count() || TabControl1->currentIndex() == searchtab) {
        currentmodel = ModelLinear;
        TabControl1->setCurrentIndex(0);
    }
}

void Tregresform::maaktabs()
{
    const tinstelobject& profile = ActiveProfile();
    const bool divided = CurrentDataSet && CurrentDataSet->grouped;
    RadioGroup1->setVisible(profile.selbol_regressie_residu);
    // The tests work on the total record, so the button is hidden for a divided data set, and on
    // the search tab as well.
    Button1->setVisible(profile.selbol_regressie_toetsen && !divided && TabControl1->currentIndex() != searchtab);
    setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("Scatter plot | ", CurrentDataSet.get())));
}

void Tregresform::FillVariableBox(QComboBox* box, const tvariabele* chosen)
{
    box->clear();
    if (!CurrentDataSet) return;
    tvariablelist list;
    ListVariables(*CurrentDataSet, list, true, KindInteger | KindReal | KindLabels, 2);
    for (const auto& [name, v] : list) {
        // The item carries the variable's address as a plain pointer; the two ComboBox handlers
        // cast it back to exactly this type.
        box->addItem(Q(name), QVariant::fromValue(static_cast<void*>(v)));
        if (v == chosen) box->setCurrentIndex(box->count() - 1);
    }
}

// The full restart after a new data set division: rebuild the groups, adapt the controls, refill
// the variable boxes, then compute and draw through preparevariabelen. Without a data set it does
// nothing.
void Tregresform::startregressie()
{
    if (!CurrentDataSet) return;
    fits.Rebuild(*CurrentDataSet);
    GroupBox4->setVisible(fits.divided);
    // A plot per group makes no sense without groups, and its button is hidden now, so the choice
    // goes back to one plot.
    if (!fits.divided) SpeedButton1->setChecked(true);
    maaktabs();
    Notebook2->setCurrentIndex(currentmodel);
    Notebook2->setCurrentIndex(0);
    // There are four pages, so the model number is kept within 0 to 3.
    Notebook2->setCurrentIndex(std::clamp(currentmodel, 0, 3));
    updating_ = true;
    FillVariableBox(ComboBox1, X());
    FillVariableBox(ComboBox2, Y());
    updating_ = false;
    preparevariabelen();
    PaintBox2->update();
    aanpassendrawgrid();
    // The "allowed" property is set by PrepareScatterPlot from the profile, so a setting left on
    // by another window cannot show the box where bands are not permitted.
    GroupBox3->setVisible(RegressionSettings().bands && CheckBox2->property("allowed").toBool());
}

// The one place where the state of the controls goes to the chart. It has to run before a chart
// method that depends on them; RedrawChart does this itself, other callers do it by hand.
void Tregresform::SyncChart()
{
    chart.dataset = CurrentDataSet.get();
    chart.x = X();
    chart.y = Y();
    chart.model = currentmodel;
    // The test against -1 keeps a missing search tab from matching a tab bar without a current
    // tab.
    chart.searchtab = searchtab >= 0 && TabControl1->currentIndex() == searchtab;
    chart.residualplot = ResidualButton->isChecked();
    chart.pergroup = SpeedButton2->isChecked();
    chart.curve = CheckBox1->isChecked();
    chart.bands = CheckBox2->isChecked();
    chart.showbestline = CheckBox3->isChecked();
    chart.squares = CheckBox4->isChecked();
    chart.bandprobability = RegressionSettings().bandprobability;
}

// Computes the fits for the chosen variables and brings texts, table, search line and picture up
// to date. It runs after each change of variable. With only one variable chosen it sets that one's
// limits and stops.
void Tregresform::preparevariabelen()
{
    if (!CurrentDataSet) return;
    tsetup& ds = *CurrentDataSet;
    tvariabele* x = X();
    tvariabele* y = Y();
    if (x) {
        UpdateVariableSummary(ds, *x);
        // A variable without values has no extremes, so the chart keeps the limits it had.
        if (x->valuecount > 0) {
            chart.xlow = VariableMinimum(*x);
            chart.xhigh = VariableMaximum(*x);
        }
    }
    if (y) {
        UpdateVariableSummary(ds, *y);
        if (y->valuecount > 0) {
            chart.ylow = VariableMinimum(*y);
            chart.yhigh = VariableMaximum(*y);
        }
    }
    if (!x || !y) return;
    // The order is fixed: ComputeFits works on what calculate has gathered from the cases.
    fits.calculate(ds, *x, *y);
    fits.ComputeFits();
    const tregression& t = fits.total;
    auto value = [](const std::string& s) { return Q(" " + s + " "); };
    const std::string dots = "...";
    StatValues[0][0]->setText(value(std::to_string(t.n)));
    // The covariance is in units of both variables, so their decimals add up: 2 for Y and 1 for X
    // pass 2 + 1 + 3 = 6 to FormatReal. Dots stand for a fit that is not available.
    StatValues[0][1]->setText(value(t.linearavailable ? FormatReal(y->decimals + x->decimals + 3, t.covariance) : dots));
    StatValues[0][2]->setText(value(t.linearavailable ? FormatReal(4, t.r) : dots));
    StatValues[0][3]->setText(value(t.linearavailable ? FormatReal(4, t.r2) : dots));
    StatValues[1][0]->setText(value(std::to_string(t.n)));
    // The quadratic fit stores R itself and not its square, so it is squared here and again in
    // GroupCell.
    StatValues[1][1]->setText(value(t.quadraticavailable ? FormatReal(4, t.quadratic.R * t.quadratic.R) : dots));
    // The exponential and power models have their own pair counts, which can differ from that of
    // the linear fit.
    StatValues[2][0]->setText(value(std::to_string(t.nE)));
    StatValues[2][1]->setText(value(t.exponentialavailable ? FormatReal(4, t.exponential.r) : dots));
    StatValues[2][2]->setText(value(t.exponentialavailable ? FormatReal(4, t.exponential.r2) : dots));
    StatValues[3][0]->setText(value(std::to_string(t.nP)));
    StatValues[3][1]->setText(value(t.poweravailable ? FormatReal(4, t.power.r) : dots));
    StatValues[3][2]->setText(value(t.poweravailable ? FormatReal(4, t.power.r2) : dots));
    PaintBox2->update();
    aanpassendrawgrid();
    // The chart needs the new variables and model before it can work out the start of the search
    // line.
    SyncChart();
    chart.preparelijn(PaintBox1->width(), PaintBox1->height());
    // Without the flag, setting the first bar would compute a line from its new value and the
    // second bar's old one.
    updating_ = true;
    ScrollBar1->setValue(chart.slopeposition);
    ScrollBar2->setValue(chart.levelposition);
    updating_ = false;
    // Read back from the bars, which hold values within 0 to 100 even if a computed position lies
    // outside.
    chart.bepaalzoeklijn(ScrollBar1->value(), ScrollBar2->value());
    RedrawChart();
}

// Returns the text as shown, with the space on either side, and an empty text for an index out of
// range or a line the page does not have.
std::string Tregresform::StatisticsValue(int page, int line) const
{
    if (page < 0 || page > 3 || line < 0 || line > 3 || !StatValues[page][line]) return "";
    return codec::FromQString(StatValues[page][line]->text());
}

// Gives the text of one cell of the group table: row 0 is the header, row 1 the total and row 2
// the first group. An exponent comes back separately, because it is drawn raised. Cells outside
// the table give an empty text.
std::string Tregresform::GroupCell(int row, int col, std::string* exponent) const
{
    // Emptied first, so a caller that reuses its string does not see the exponent of an earlier
    // cell.
    if (exponent) exponent->clear();
    const int model = currentmodel;
    if (row == 0) {
        switch (col) {
        case 0: return "Sub group";
        case 1: {
            const std::string title = ModelTitle(model);
            if (exponent && (model == ModelExponential || model == ModelPower)) *exponent = model == ModelExponential ? "X" : "b";
            return title;
        }
        case 2: return "Number of pairs";
        case 3: return "Coefficient of determination, R\xB2";
        case 4: return model == ModelLinear ? "Correlation coefficient" : "";
        default: return "";
        }
    }
    // Groups start two rows down, so row 4 reads group record 2. The null test below handles a row
    // without a record.
    const tregression* r = row == 1 ? &fits.total : fits.Record(row - 2);
    if (!r) return "";
    if (col == 0) return row == 1 ? "Total population" : size_t(row - 2) < fits.groupnames.size() ? fits.groupnames[size_t(row - 2)] : "";
    const bool available = r->Available(model);
    switch (col) {
    case 1: {
        // Availability is tested before the equation is built, since there are no coefficients to
        // write without a fit.
        if (!available) return model == ModelQuadratic ? ".." : "...";
        if (!X() || !Y()) return "";
        const tequation e = ModelEquation(*r, model, X()->name, Y()->name, model == ModelPower ? 6 : 2, 3, false,
                                          model == ModelExponential);
        if (exponent) *exponent = e.exponent;
        return e.text;
    }
    case 2: return std::to_string(r->Count(model));
    case 3: {
        if (!available) return model >= ModelExponential ? "... " : "...";
        // The last branch takes the power model, so a new model needs a branch of its own here.
        const extended d = model == ModelLinear ? r->r2
                           : model == ModelQuadratic ? r->quadratic.R * r->quadratic.R
                           : model == ModelExponential ? r->exponential.r2
                                                       : r->power.r2;
        return FormatReal(4, d);
    }
    case 4: return model == ModelLinear ? (available ? FormatReal(4, r->r) : "...") : "";
    default: return "";
    }
}

// Chooses the page of the lower panel and fills the group table when that is the one. The search
// tab goes first, then an undivided data set gets the statistics page. The table's content depends
// on currentmodel, so callers set that before calling.
void Tregresform::aanpassendrawgrid()
{
    const bool onsearch = searchtab >= 0 && TabControl1->currentIndex() == searchtab;
    if (onsearch) {
        Notebook1->setCurrentWidget(SearchPage);
        return;
    }
    if (!fits.divided) {
        Notebook1->setCurrentWidget(GroupBox2);
        return;
    }
    Notebook1->setCurrentWidget(DrawGrid1);
    const int model = currentmodel;
    // Header and total come before the groups: 3 groups give 5 rows.
    const int rows = int(fits.groups.size()) + 2;
    // The fifth column holds the correlation coefficient, which the table gives only for the
    // linear model.
    const int cols = model == ModelLinear ? 5 : 4;
    DrawGrid1->clear();
    DrawGrid1->setRowCount(rows);
    DrawGrid1->setColumnCount(cols);
    DrawGrid1->verticalHeader()->setDefaultSectionSize(model <= ModelQuadratic ? 20 : 27);
    // The cast relies on the constructor having installed this delegate and must change if another
    // one is set.
    static_cast<tgroupcelldelegate*>(DrawGrid1->itemDelegate())->top = model <= ModelQuadratic ? 2 : 10;
    const QFontMetrics fm(DrawGrid1->font());
    auto width = [&](const std::string& s) { return fm.horizontalAdvance(Q(s)); };
    int first = std::max({width("Total population"), width("Sub group")});
    for (const std::string& n : fits.groupnames) first = std::max(first, width(n));
    DrawGrid1->setColumnWidth(0, first + 10);
    // Sample texts for the widths of columns 1 to 4, measured in the grid's own font. The first is
    // a long model title used for all models, so that column has a steady least width.
    const char* widths[] = {"Quadratic Model Y  =  a + bX + cX\xB2", "Number of pairs", "Coefficient of determination, R\xB2",
                            "Correlation coefficient"};
    for (int c = 1; c < cols; ++c) DrawGrid1->setColumnWidth(c, width(widths[c - 1]) + 10);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            std::string exponent;
            const std::string text = GroupCell(r, c, &exponent);
            auto* item = new QTableWidgetItem(Q(text));
            item->setData(ExponentRole, Q(exponent));
            DrawGrid1->setItem(r, c, item);
            if (c == 1) {
                // Text, exponent with its gap of 5, and 10 to spare: 150 and 20 pixels need 185.
                // The column only grows here, so the widest equation decides.
                const int w = width(text) + (exponent.empty() ? 0 : width(exponent) + 5) + 10;
                if (w > DrawGrid1->columnWidth(1)) DrawGrid1->setColumnWidth(1, w);
            }
        }
}

void Tregresform::prepform() { prepareeditorbuttons(editorbutton); }

// Switches the window between the model tabs and the search tab. The controls are set by code
// without storing anything, since their handlers listen to clicks; a return to a model tab can
// therefore restore them from the settings.
void Tregresform::TabControl1Change()
{
    if (updating_) return;
    CheckBox3->setChecked(false);
    CheckBox4->setChecked(false);
    Label8->hide();
    const int index = TabControl1->currentIndex();
    const bool divided = fits.divided;
    if (searchtab >= 0 && index == searchtab) {
        Notebook1->setCurrentWidget(SearchPage);
        // The search is for a straight line, so it works with the linear fit.
        currentmodel = ModelLinear;
        CheckBox1->setChecked(false);
        CheckBox1->hide();
        // The variables, the plot kind and the plots per group are locked while searching, because
        // the search applies to one scatter plot of the present pair.
        ComboBox1->setEnabled(false);
        ComboBox2->setEnabled(false);
        RadioGroup1->setEnabled(false);
        ScatterButton->setChecked(true);
        Button2->hide();
        Button3->hide();
        Button1->hide();
        SpeedButton1->setChecked(true);
        GroupBox4->setEnabled(false);
        CheckBox2->setChecked(false);
        CheckBox2->hide();
        GroupBox3->hide();
        CheckBox3->show();
        CheckBox4->show();
    } else {
        Notebook2->setCurrentIndex(std::clamp(index, 0, 3));
        ComboBox1->setEnabled(true);
        ComboBox2->setEnabled(true);
        RadioGroup1->setEnabled(true);
        Button2->show();
        Button3->show();
        CheckBox2->setVisible(CheckBox2->property("allowed").toBool());
        // Brings back the user's own choice, which the search tab had unticked, provided the
        // profile allows bands.
        CheckBox2->setChecked(CheckBox2->property("allowed").toBool() && RegressionSettings().bands);
        GroupBox3->setVisible(CheckBox2->isChecked());
        CheckBox1->setVisible(CheckBox1->property("allowed").toBool());
        CheckBox1->setChecked(CheckBox1->property("allowed").toBool() && RegressionSettings().curve);
        GroupBox4->setEnabled(true);
        CheckBox3->hide();
        CheckBox4->hide();
        Notebook1->setCurrentWidget(divided ? static_cast<QWidget*>(DrawGrid1) : GroupBox2);
        // The index is the model number here, because the search tab was handled above.
        currentmodel = std::clamp(index, 0, 3);
        // Shows the Tests button again where it is permitted, after the search tab had hidden it.
        maaktabs();
        // Residuals belong to one model, so a new model needs new ones. SyncChart comes first, so
        // that they are computed for the model just chosen.
        if (chart.residualplot) {
            SyncChart();
            chart.maakresidu_uitvoer();
        }
    }
    RedrawChart();
    PaintBox2->update();
    // Comes last because headings, columns and row heights follow the new currentmodel.
    if (divided) aanpassendrawgrid();
}

void Tregresform::ComboBox1Change()
{
    if (updating_) return;
    xvariable = static_cast<tvariabele*>(ComboBox1->currentData().value<void*>());
    preparevariabelen();
}

void Tregresform::ComboBox2Change()
{
    if (updating_) return;
    yvariable = static_cast<tvariabele*>(ComboBox2->currentData().value<void*>());
    preparevariabelen();
}

// Runs on every keystroke, so the text may be unfinished, such as "0.". It is stored and drawn
// without a message; ProbabilityEntered does the reporting.
void Tregresform::ProbabilityChange()
{
    RegressionSettings().bandprobability = codec::FromQString(ComboBox3->currentText());
    RedrawChart();
}

// Checks the text once the user has finished with it. Enter can arrive through more than one
// signal, and the message box takes the focus from the field, so the same text may come in
// repeatedly; reported_ keeps it to one message.
void Tregresform::ProbabilityEntered()
{
    const std::string text = codec::FromQString(ComboBox3->currentText());
    RegressionSettings().bandprobability = text;
    extended p;
    std::string error;
    if (TextToReal(text, p, error)) {
        // A valid number ends the memory: "0.9x" is reported, then "0.95" clears it, and a second
        // "0.9x" is reported again.
        reported_.clear();
        return;
    }
    // One report per text entered; repainting never reports.
    if (text == reported_) return;
    reported_ = text;
    // Used when the conversion fails without giving a reason of its own.
    if (error.empty()) error = text + " is not a valid number";
    ++messages_;
    common::ShowMessageBox(error, "", common::mtWarning, common::mbOKOnly);
}

void Tregresform::CurveClick()
{
    RegressionSettings().curve = CheckBox1->isChecked();
    RedrawChart();
    PaintBox2->update();
}

void Tregresform::BandsClick()
{
    RegressionSettings().bands = CheckBox2->isChecked();
    RedrawChart();
    PaintBox2->update();
    GroupBox3->setVisible(CheckBox2->isChecked());
}

void Tregresform::PlotKindClick()
{
    if (ResidualButton->isChecked()) {
        // The residuals must exist before the plot is drawn. A return to the scatter plot needs
        // none, so it is simply redrawn.
        SyncChart();
        chart.maakresidu_uitvoer();
    }
    RedrawChart();
}

void Tregresform::PlotButtonClick()
{
    // Goes through the full restart, not only a redraw, so the fits and the panels below are
    // renewed as well.
    startregressie();
    RedrawChart();
}

void Tregresform::ScrollBarChange()
{
    // preparevariabelen sets both bars under this flag and then computes the line once itself.
    if (updating_) return;
    chart.bepaalzoeklijn(ScrollBar1->value(), ScrollBar2->value());
    RedrawChart();
}

// The texts are made while the chart is drawn, so this has to follow tekenregressie. Outside the
// search tab they are left alone.
void Tregresform::RefreshSearchTexts()
{
    if (!chart.searchtab) return;
    Label7->setText(Q(chart.sumtext));
    Label5->setText(Q(chart.equationtext));
    Label8->setText(Q(chart.bestlinetext));
    Label8->setVisible(CheckBox3->isChecked());
    // "Sum of Squares" keeps 30 pixels right of the equation, at least at 248.
    const int left = std::max(248, Label5->geometry().right() + 30);
    // Only the horizontal place changes. An equation ending at 230 puts these at 260; one ending
    // at 200 would give 230, so 248 is used.
    Label6->move(left, Label6->y());
    CheckBox4->move(left, CheckBox4->y());
    Label7->move(left + Label6->width() + 10, Label7->y());
}

// The way to a new picture after a change: copy the controls, draw at the widget's size, then
// show. When the chart reports that it drew nothing, the texts and the widget are not refreshed.
void Tregresform::RedrawChart()
{
    SyncChart();
    if (chart.tekenregressie(std::max(PaintBox1->width(), 50), std::max(PaintBox1->height(), 50), canvas::clWhite)) {
        RefreshSearchTexts();
        PaintBox1->update();
    }
}

// Opens the tests for the total record with the current model. The editor is put away before the
// modal window and comes back after it; the inner block makes sure the window is destroyed by
// then.
void Tregresform::Button1Click()
{
    if (!CurrentDataSet || !X() || !Y()) return;
    verdwijneditor();
    {
        Tregrestoetsform w(this);
        w.tests.model = currentmodel;
        // A pointer into this window's fits, which must not be rebuilt while the tests window is
        // open.
        w.tests.record = &fits.total;
        w.tests.dataset = CurrentDataSet.get();
        w.tests.x = X();
        w.tests.y = Y();
        w.tests.moments = BuildResidualList(*CurrentDataSet, fits.total, currentmodel, *X(), *Y());
        // The starting value is the middle of the horizontal axis as last drawn: an axis from 0 to
        // 20 gives 10.
        w.tests.x0 = (chart.axes.horizontalaxis.minimum + chart.axes.horizontalaxis.maximum) / 2;
        w.probabilitytext = RegressionSettings().bandprobability;
        // Has to follow the assignments above, since it fills the window from them.
        w.prepareform();
        w.exec();
    }
    showeditor();
}

void Tregresform::Button2Click()
{
    verdwijneditor();
    if (DivideDataSet(this)) {
        // The division decides whether there is a search tab, so the tabs are rebuilt before
        // anything that reads the current tab or model.
        createtabs();
        startregressie();
        preparevariabelen();
    }
    maaktabs();
    aanpassendrawgrid();
    showeditor();
}

void Tregresform::Button3Click()
{
    verdwijneditor();
    // Works on a copy, so Cancel leaves the title as it was.
    std::string title = chart.title;
    if (common::AskText("Title for scatter plot", "Title", title)) {
        // At most 255 bytes are kept.
        chart.title = title.substr(0, 255);
        RedrawChart();
    }
    showeditor();
}

// Output and Word both take chart.chart, not the chart.labels picture that the window shows and
// that clicks act on.
void Tregresform::OutputClick() { ShowBitmapOutput(chart.chart, this); }

void Tregresform::WordClick() { woordForm().plaatjenaarword(chart.chart.Image()); }

void Tregresform::HelpClick() { ShowHelpTopic(HelpContext); }

// ------------------------------------------------------------------------------ the opener

Tregresform* PrepareScatterPlot(QWidget* owner, tvariabele* horizontal, tvariabele* vertical)
{
    // The caller has to test for null. Otherwise it gets a window that is computed and drawn but
    // not yet shown.
    if (!CurrentDataSet) return nullptr;
    const tinstelobject& profile = ActiveProfile();
    tregressionsettings& settings = RegressionSettings();
    auto* w = new Tregresform(owner);
    w->setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("Scatter plot ", CurrentDataSet.get())));
    w->SetVariables(horizontal, vertical);
    {
        // The signals are already connected, and this text would otherwise start a redraw before
        // the window has been set up.
        QSignalBlocker block(w->ComboBox3);
        w->ComboBox3->setCurrentText(Q(settings.bandprobability));
    }
    w->currentmodel = ModelLinear;
    w->chart.title.clear();
    const bool curve = profile.selbol_regressielijn;
    // Remembers the profile's permission on the control itself, because visibility and tick change
    // with the tabs and cannot tell it later.
    w->CheckBox1->setProperty("allowed", curve);
    w->CheckBox1->setVisible(curve);
    w->Notebook2->setVisible(curve);
    w->CheckBox1->setChecked(curve && settings.curve);
    const bool bands = profile.selbol_regressie_residu;
    w->CheckBox2->setProperty("allowed", bands);
    w->CheckBox2->setVisible(bands);
    // This changes the shared settings, so later windows start without bands as well.
    if (!bands) settings.bands = false;
    w->CheckBox2->setChecked(bands && settings.bands);
    w->GroupBox3->setVisible(w->CheckBox2->isChecked());
    // Comes after the "allowed" properties, which it reads to decide on the band box.
    w->startregressie();
    w->preparevariabelen();
    w->prepform();
    return w;
}

void OpenScatterPlot(QWidget* owner, tvariabele* horizontal, tvariabele* vertical)
{
    if (Tregresform* w = PrepareScatterPlot(owner, horizontal, vertical)) {
        // Set before the window is shown, so it appears maximized at once; the resulting resize
        // makes the paint box draw the chart at its final size.
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
        w->ShowModal();
    }
}

}  // namespace stats
