#include "stats/modules/regression/ui/regresptform.h"

#include <QAbstractTableModel>
#include <QApplication>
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/picturebox.h"
#include "common/frame/windowpicture.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/moduleregistry.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "stats/output/pictureoutput.h"

namespace stats {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QToolButton* Tool(QWidget* parent, const char* name, const char* text, const char* hint) {
    auto* b = Named(new QToolButton(parent), name);
    b->setText(QString::fromUtf8(text));
    b->setToolTip(QString::fromUtf8(hint));
    return b;
}

QPushButton* Push(QWidget* parent, const char* name, const char* text) {
    return Named(new QPushButton(QString::fromUtf8(text), parent), name);
}

QCheckBox* Check(QWidget* parent, const char* name, const char* text, bool checked = false) {
    auto* c = Named(new QCheckBox(QString::fromUtf8(text), parent), name);
    c->setChecked(checked);
    return c;
}

QLabel* Text(QWidget* parent, const char* name, const char* text = "") {
    return Named(new QLabel(QString::fromUtf8(text), parent), name);
}

QDoubleSpinBox* Spin(QWidget* parent, const char* name, double value, int decimals) {
    auto* s = Named(new QDoubleSpinBox(parent), name);
    s->setRange(0, 1000);
    s->setSingleStep(1);
    s->setDecimals(decimals);
    s->setValue(value);
    return s;
}

QScrollBar* Scroll(QWidget* parent, const char* name) {
    auto* s = Named(new QScrollBar(Qt::Horizontal, parent), name);
    s->setRange(0, 100);
    s->setMinimumWidth(120);
    return s;
}

// A box that shows a text with Greek letters, sub- and superscripts drawn by DrawSymbolText.
common::tpicturebox* SymbolBox(QWidget* parent, const char* name, int width, int height) {
    auto* b = new common::tpicturebox(parent, name);
    b->setFixedSize(width, height);
    return b;
}

void DrawSymbolPicture(common::tpicturebox* box, const std::string& text, int x, int y, int size, bool bold,
                       canvas::TColor background) {
    canvas::tbitmap b(std::max(1, box->width()), std::max(1, box->height()));
    canvas::tcanvas& c = b.Canvas();
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = background;
    c.FillRect(canvas::TRect{0, 0, b.Width(), b.Height()});
    c.Font.Size = size;
    c.Font.SetBold(bold);
    c.Brush.Style = canvas::bsClear;
    int out = 0;
    DrawSymbolText(x, y, c, out, text);
    box->SetPicture(b.Image());
}

void Fit(canvas::tbitmap& b, const QWidget* box) {
    const int w = std::max(1, box->width()), h = std::max(1, box->height());
    if (b.Width() != w || b.Height() != h) b.SetSize(w, h);
}

QVBoxLayout* Column(QWidget* parent, int width) {
    auto* panel = new QWidget(parent);
    panel->setFixedWidth(width);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(2, 2, 2, 2);
    return v;
}

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons) {
    auto* h = new QHBoxLayout;
    for (QWidget* b : buttons) h->addWidget(b);
    h->addStretch();
    return h;
}

constexpr const char* PointsMemo =
    "Points can be added or deleted with the right-hand mouse button.\r\nPoints can be moved with the left-hand "
    "mouse button.\r\nThe red point is (x-mean, y-mean).";
constexpr const char* SearchInfo =
    "The best line is the line with the smallest possible sum of squares.\rWith the scrollbars you can shift and "
    "turn the line.";
constexpr const char* SimulationInfo =
    "The values of observation points are simulated for a given regression line . The x-value is given (but can be "
    "changed); y-values are normally distributed (with changable standarddeviation). \r\nNext the regression line "
    "through the simulated points is calculated.\r\nThe x-values (at the bottom of the screen) can be changed. The "
    "closer the x-values are the greater the differences between the lines.";
constexpr const char* ResidualInfo =
    "In many way's the linear model for regression can fail.\r\nResidual plots often shows this inadequacies "
    "clear\r\nHeteroscedacity is the phenomen that the variance depends of the value of the independent "
    "variable\r\nHeteroscedacity goes from large to small or from small to large in this module\r\nIndependence: the "
    "value of the next point depends very much on the value of the previous point\r\nSkewness and kurtosis can be "
    "used as measure for normality of the residuals";
constexpr const char* MeanInfo =
    "Model to explain \"Regression to the mean\".\r\nTwo times the same task has to be done.\r\nAn example of such "
    "a task is:  Throwing a coin to a pile\r\nThe model is:  Succes = Talent + Luck with Talent and Luck both "
    "normally distributed.\r\nThe simulation is done with 300 persons.\r\nHow well predicts the score of first "
    "attempt the score of the second attempt and vice versa?";

const char* const ModelFormula = "Y = {\\beta}{\\sub 0} + {\\beta}{\\sub 1}X + {\\eps} in {\\eps} ~ N(0,{\\sigma}{\\sup 2})";

// The tab bar of a page control whose current page may have its tab hidden: the launch codes of
// pages 3 and 4 show them without a tab, and the bar then draws its visible tabs with none of
// them selected (the plain bar would draw the hidden tab's caption in its corner).
class thiddenpagetabbar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void paintEvent(QPaintEvent* e) override {
        const int current = currentIndex();
        if (current < 0 || isTabVisible(current)) {
            QTabBar::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        for (int i = 0; i < count(); ++i) {
            if (!isTabVisible(i)) continue;
            QStyleOptionTab tab;
            initStyleOption(&tab, i);
            tab.state &= ~QStyle::State_Selected;
            p.drawControl(QStyle::CE_TabBarTab, tab);
        }
    }
};

class tpagecontrol : public QTabWidget {
public:
    explicit tpagecontrol(QWidget* parent) : QTabWidget(parent) { setTabBar(new thiddenpagetabbar(this)); }
};

}  // namespace

int RegressionPageOfCode(int code) {
    switch (code) {
        case RegressionToTheMeanModuleCode: return 4;
        case SimulatedLinesModuleCode: return 2;
        case ResidualPlotModuleCode: return 3;
        default: return 0;
    }
}

// The simulated lines' table: row 0 of the grid is its header.
class tlinestablemodel : public QAbstractTableModel {
public:
    explicit tlinestablemodel(const tregressionsimulation& sim) : sim_(sim) {}
    int rowCount(const QModelIndex& = {}) const override { return rows_ - 1; }
    int columnCount(const QModelIndex& = {}) const override { return 8; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole) return Q(LinesCellText(sim_.lijnen, index.column(), index.row() + 1));
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignHCenter | Qt::AlignTop);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
        return Q(LinesCellText(sim_.lijnen, section, 0));
    }
    int Rows() const { return rows_; }
    void Refresh() {
        beginResetModel();
        rows_ = LinesGridRows(int(sim_.lijnen.size()));
        endResetModel();
    }

private:
    const tregressionsimulation& sim_;
    int rows_ = 200;
};

TregresptForm::TregresptForm(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("RegresptForm"));
    setWindowTitle(QStringLiteral("Regression lines"));
    setWindowState(Qt::WindowMaximized);
    resize(1024, 740);
    hints_ = new common::thintset(this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    PageControl1 = Named(new tpagecontrol(this), "PageControl1");
    outer->addWidget(PageControl1);
    TabSheet1 = Named(new QWidget, "TabSheet1");
    TabSheet3 = Named(new QWidget, "TabSheet3");
    TabSheet2 = Named(new QWidget, "TabSheet2");
    LMDTabSheet2 = Named(new QWidget, "LMDTabSheet2");
    LMDTabSheet1 = Named(new QWidget, "LMDTabSheet1");
    PageControl1->addTab(TabSheet1, QStringLiteral("Points"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Find best line"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Simulation "));
    PageControl1->addTab(LMDTabSheet2, QStringLiteral("Residual plot"));
    PageControl1->addTab(LMDTabSheet1, QStringLiteral("Regression to the mean"));
    BuildPointsPage();
    BuildSearchPage();
    BuildSimulationPage();
    BuildResidualPage();
    BuildMeanPage();
    // Pages 3 and 4 are reached by their launch codes only.
    PageControl1->setTabVisible(3, false);
    PageControl1->setTabVisible(4, false);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });

    for (QToolButton* closer : {BitBtn6, BitBtn10, BitBtn5, BitBtn19, BitBtn14})
        connect(closer, &QToolButton::clicked, this, [this] { close(); });
    for (QToolButton* help : {infobutton, BitBtn9, BitBtn3, BitBtn20, BitBtn13})
        connect(help, &QToolButton::clicked, this, [] { ShowHelpTopic(RegressionLinesHelpContext); });

    common::trunactions run;
    run.onstart = [this] { StartRun(); };
    run.onstop = [this] { StopRun(); };
    run.step = [this](bool) { volgendestap(); };
    run_ = std::make_unique<common::SimulationRunBar>(
        this, common::RegressionRunProfile(), std::move(run),
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton,
                            {SpeedButton0, SpeedButton1, SpeedButton2}});
}

TregresptForm::~TregresptForm() { run_.reset(); }

common::SimulationRunControl& TregresptForm::RunControl() { return run_->control(); }

// ---------------------------------------------------------------- building the pages

void TregresptForm::BuildPointsPage() {
    auto* h = new QHBoxLayout(TabSheet1);
    h->setContentsMargins(2, 2, 2, 2);
    QVBoxLayout* side = Column(TabSheet1, 260);
    QWidget* panel = side->parentWidget();
    BitBtn4 = Tool(panel, "BitBtn4", "Output", "Output");
    editorbutton = makeeditorbutton(panel, QStringLiteral("editorbutton"));
    infobutton = Tool(panel, "infobutton", "Help", "Help");
    BitBtn6 = Tool(panel, "BitBtn6", "Close", "Close");
    side->addLayout(ButtonRow({BitBtn4, editorbutton, infobutton, BitBtn6}));
    Check2 = Check(panel, "Check2", "Regression of y on x", true);
    Label2 = Text(panel, "Label2");
    Check3 = Check(panel, "Check3", "Regression of x on y");
    Label3 = Text(panel, "Label3");
    Label3->hide();
    Check1 = Check(panel, "Check1", "Center line");
    CheckBox2 = Check(panel, "CheckBox2", "Squares");
    for (QWidget* w : std::initializer_list<QWidget*>{Check2, Label2, Check3, Label3, Check1, CheckBox2})
        side->addWidget(w);
    auto* values = new QGridLayout;
    Label4 = Text(panel, "Label4", "Correlation coefficient");
    Label5 = Text(panel, "Label5");
    Label40 = Text(panel, "Label40", "R\u00B2");
    Label41 = Text(panel, "Label41");
    Label41->setAlignment(Qt::AlignRight);
    Label9 = Text(panel, "Label9", "Sum of Squares");
    Label10 = Text(panel, "Label10");
    values->addWidget(Label4, 0, 0);
    values->addWidget(Label5, 0, 1);
    values->addWidget(Label40, 1, 0);
    values->addWidget(Label41, 1, 1);
    values->addWidget(Label9, 2, 0);
    values->addWidget(Label10, 2, 1);
    side->addLayout(values);
    Memo1 = Named(new QPlainTextEdit(panel), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QString::fromLatin1(PointsMemo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    side->addWidget(Memo1);
    side->addStretch();
    h->addWidget(panel);
    PaintBox1 = new common::tpicturebox(TabSheet1, "PaintBox1");
    h->addWidget(PaintBox1, 1);

    PaintBox1->OnResize = [this] {
        if (!preparing_ && (pointspicture_.Width() != PaintBox1->width() || pointspicture_.Height() != PaintBox1->height()))
            preparerenform();
    };
    PaintBox1->OnMousePress = [this](QMouseEvent* e) { PointsMouse(0, e); };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) { PointsMouse(1, e); };
    PaintBox1->OnMouseRelease = [this](QMouseEvent* e) { PointsMouse(2, e); };
    auto view = [this] {
        pointsview_ = {Check3->isChecked(), Check2->isChecked(), Check1->isChecked(), CheckBox2->isChecked()};
        Label2->setVisible(Check2->isChecked());
        Label3->setVisible(Check3->isChecked());
        teken(-1);
    };
    for (QCheckBox* c : {Check3, Check2, Check1, CheckBox2}) connect(c, &QCheckBox::toggled, this, view);
    connect(BitBtn4, &QToolButton::clicked, this, [this] { ShowBitmapOutput(pointspicture_, this); });
}

void TregresptForm::BuildSearchPage() {
    auto* h = new QHBoxLayout(TabSheet3);
    h->setContentsMargins(2, 2, 2, 2);
    QVBoxLayout* side = Column(TabSheet3, 260);
    QWidget* panel = side->parentWidget();
    BitBtn7 = Tool(panel, "BitBtn7", "Output", "Output");
    BitBtn8 = Tool(panel, "BitBtn8", "Info", "Info");
    editorbutton2 = makeeditorbutton(panel, QStringLiteral("editorbutton2"));
    BitBtn9 = Tool(panel, "BitBtn9", "Help", "Help");
    BitBtn10 = Tool(panel, "BitBtn10", "Close", "Close");
    side->addLayout(ButtonRow({BitBtn7, BitBtn8, editorbutton2, BitBtn9, BitBtn10}));
    auto* g = new QGridLayout;
    Label12 = Text(panel, "Label12", "Slope");
    Label11 = Text(panel, "Label11", "Constant");
    ScrollBar1 = Scroll(panel, "ScrollBar1");
    ScrollBar2 = Scroll(panel, "ScrollBar2");
    // The scroll bars stand 10 pixels right of the wider of their labels.
    g->setHorizontalSpacing(10);
    g->addWidget(Label12, 0, 0);
    g->addWidget(ScrollBar1, 0, 1);
    g->addWidget(Label11, 1, 0);
    g->addWidget(ScrollBar2, 1, 1);
    side->addLayout(g);
    CheckBox1 = Check(panel, "CheckBox1", "Show best line");
    CheckBox3 = Check(panel, "CheckBox3", "Squares");
    Button1 = Push(panel, "Button1", "Again");
    Label15 = Text(panel, "Label15", "Equation of the line");
    Label16 = Text(panel, "Label16");
    Label13 = Text(panel, "Label13", "Sum of Squares");
    Label14 = Text(panel, "Label14");
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, CheckBox3, Button1, Label15, Label16, Label13, Label14})
        side->addWidget(w);
    side->addStretch();
    h->addWidget(panel);
    PaintBox3 = new common::tpicturebox(TabSheet3, "PaintBox3");
    h->addWidget(PaintBox3, 1);

    PaintBox3->OnResize = [this] {
        if (preparing_ || PageControl1->currentIndex() != 1) return;
        if (searchpicture_.Width() != PaintBox3->width() || searchpicture_.Height() != PaintBox3->height())
            preparerenform();
    };
    auto scrolled = [this] {
        if (!preparing_) bepaalzoeklijn();
    };
    connect(ScrollBar1, &QScrollBar::valueChanged, this, scrolled);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, scrolled);
    connect(Button1, &QPushButton::clicked, this, [this] { preparezoek(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { zoekteken(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { zoekteken(); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] {
        if (search_.prepared) ShowBitmapOutput(searchpicture_, this);
    });
    connect(BitBtn8, &QToolButton::clicked, this, [this] { Info(SearchInfo, QPoint(200, 100)); });
}

void TregresptForm::BuildSimulationPage() {
    auto* h = new QHBoxLayout(TabSheet2);
    h->setContentsMargins(2, 2, 2, 2);
    QVBoxLayout* side = Column(TabSheet2, 360);
    QWidget* panel = side->parentWidget();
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

    GroupBox1 = Named(new QGroupBox(QStringLiteral("Model for regression"), panel), "GroupBox1");
    auto* gm = new QGridLayout(GroupBox1);
    PaintBox7 = SymbolBox(GroupBox1, "PaintBox7", 280, 22);
    gm->addWidget(PaintBox7, 0, 0, 1, 2);
    PaintBox8 = SymbolBox(GroupBox1, "PaintBox8", 30, 20);
    PaintBox9 = SymbolBox(GroupBox1, "PaintBox9", 30, 20);
    PaintBox10 = SymbolBox(GroupBox1, "PaintBox10", 30, 20);
    RVSpinEdit5 = Spin(GroupBox1, "RVSpinEdit5", 0.6, 2);
    RVSpinEdit6 = Spin(GroupBox1, "RVSpinEdit6", 0.6, 2);
    RVSpinEdit7 = Spin(GroupBox1, "RVSpinEdit7", 0.2, 2);
    gm->addWidget(PaintBox8, 1, 0);
    gm->addWidget(RVSpinEdit5, 1, 1);
    gm->addWidget(PaintBox9, 2, 0);
    gm->addWidget(RVSpinEdit6, 2, 1);
    gm->addWidget(PaintBox10, 3, 0);
    gm->addWidget(RVSpinEdit7, 3, 1);
    side->addWidget(GroupBox1);

    GroupBox2 = Named(new QGroupBox(QStringLiteral("Estimated best regression line"), panel), "GroupBox2");
    auto* ge = new QGridLayout(GroupBox2);
    Label17 = Text(GroupBox2, "Label17", "y = b0+b1x");
    Label19 = Text(GroupBox2, "Label19", "Correlation coefficient");
    Label43 = Text(GroupBox2, "Label43", "R\u00B2");
    Label42 = Text(GroupBox2, "Label42");
    Label42->setAlignment(Qt::AlignRight);
    Label42->hide();
    ge->addWidget(Label17, 0, 0, 1, 2);
    ge->addWidget(Label19, 1, 0, 1, 2);
    ge->addWidget(Label43, 2, 0);
    ge->addWidget(Label42, 2, 1);
    side->addWidget(GroupBox2);

    DrawGrid1 = Named(new QTableView(panel), "DrawGrid1");
    linesmodel_ = new tlinestablemodel(sim_);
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
    h->addWidget(panel);
    PaintBox2 = new common::tpicturebox(TabSheet2, "PaintBox2");
    PaintBox2->setMouseTracking(true);
    h->addWidget(PaintBox2, 1);

    PaintBox7->OnResize = [this] { DrawSymbolPicture(PaintBox7, ModelFormula, 3, 3, 10, false, canvas::clBtnFace); };
    PaintBox8->OnResize = [this] { DrawSymbolPicture(PaintBox8, "{\\beta}{\\sub 0}", 0, 0, 10, false, canvas::clBtnFace); };
    PaintBox9->OnResize = [this] { DrawSymbolPicture(PaintBox9, "{\\beta}{\\sub 1}", 0, 0, 10, false, canvas::clBtnFace); };
    PaintBox10->OnResize = [this] { DrawSymbolPicture(PaintBox10, "{\\sigma}", 0, 0, 10, false, canvas::clBtnFace); };
    PaintBox2->OnResize = [this] {
        if (!preparing_ && (simpicture_.Width() != PaintBox2->width() || simpicture_.Height() != PaintBox2->height()))
            preparerenform();
    };
    PaintBox2->OnMousePress = [this](QMouseEvent* e) { SimulationMouse(0, e); };
    PaintBox2->OnMouseMove = [this](QMouseEvent* e) { SimulationMouse(1, e); };
    PaintBox2->OnMouseRelease = [this](QMouseEvent* e) { SimulationMouse(2, e); };
    for (QDoubleSpinBox* s : {RVSpinEdit5, RVSpinEdit6, RVSpinEdit7})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { SimulationSpinChanged(); });
    connect(wisbutton, &QToolButton::clicked, this, [this] { wisbuttonClick(); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(0); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton7Click(1); });
    connect(BitBtn15, &QToolButton::clicked, this, [this] { SpeedButton7Click(2); });
    connect(BitBtn16, &QPushButton::clicked, this, [this] { SpeedButton7Click(3); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { ShowBitmapOutput(simpicture_, this); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { Info(SimulationInfo, QPoint(200, 600)); });
}

void TregresptForm::BuildResidualPage() {
    auto* h = new QHBoxLayout(LMDTabSheet2);
    h->setContentsMargins(2, 2, 2, 2);
    QVBoxLayout* side = Column(LMDTabSheet2, 300);
    QWidget* panel = side->parentWidget();
    BitBtn17 = Tool(panel, "BitBtn17", "Output", "Uitvoer");
    BitBtn18 = Tool(panel, "BitBtn18", "Info", "Info");
    editorbutton4 = makeeditorbutton(panel, QStringLiteral("editorbutton4"));
    BitBtn20 = Tool(panel, "BitBtn20", "Help", "Help");
    BitBtn19 = Tool(panel, "BitBtn19", "Close", "Sluiten");
    side->addLayout(ButtonRow({BitBtn17, BitBtn18, editorbutton4, BitBtn20, BitBtn19}));

    LMDGroupBox8 = Named(new QGroupBox(QStringLiteral("Model for regression"), panel), "LMDGroupBox8");
    auto* gm = new QGridLayout(LMDGroupBox8);
    PaintBox11 = SymbolBox(LMDGroupBox8, "PaintBox11", 280, 22);
    gm->addWidget(PaintBox11, 0, 0, 1, 2);
    PaintBox12 = SymbolBox(LMDGroupBox8, "PaintBox12", 30, 20);
    PaintBox13 = SymbolBox(LMDGroupBox8, "PaintBox13", 30, 20);
    PaintBox14 = SymbolBox(LMDGroupBox8, "PaintBox14", 30, 20);
    RVSpinEdit9 = Spin(LMDGroupBox8, "RVSpinEdit9", 60, 2);
    RVSpinEdit10 = Spin(LMDGroupBox8, "RVSpinEdit10", 3, 2);
    RVSpinEdit8 = Spin(LMDGroupBox8, "RVSpinEdit8", 10, 2);
    gm->addWidget(PaintBox12, 1, 0);
    gm->addWidget(RVSpinEdit9, 1, 1);
    gm->addWidget(PaintBox13, 2, 0);
    gm->addWidget(RVSpinEdit10, 2, 1);
    gm->addWidget(PaintBox14, 3, 0);
    gm->addWidget(RVSpinEdit8, 3, 1);
    Button3 = Push(LMDGroupBox8, "Button3", "New Sample");
    Button4 = Push(LMDGroupBox8, "Button4", "Reset");
    gm->addWidget(Button3, 4, 0);
    gm->addWidget(Button4, 4, 1);
    side->addWidget(LMDGroupBox8);

    GroupBox8 = Named(new QGroupBox(QStringLiteral("Deviations from model"), panel), "GroupBox8");
    auto* gd = new QGridLayout(GroupBox8);
    Label1 = Text(GroupBox8, "Label1", "Non-linear(quadratic)");
    Label6 = Text(GroupBox8, "Label6", "Cyclical");
    Label7 = Text(GroupBox8, "Label7", "Heteroscedacity");
    Label36 = Text(GroupBox8, "Label36", "Independence");
    ScrollBar3 = Scroll(GroupBox8, "ScrollBar3");
    ScrollBar4 = Scroll(GroupBox8, "ScrollBar4");
    ScrollBar5 = Scroll(GroupBox8, "ScrollBar5");
    ScrollBar6 = Scroll(GroupBox8, "ScrollBar6");
    ScrollBar7 = Scroll(GroupBox8, "ScrollBar7");
    PaintBox17 = SymbolBox(GroupBox8, "PaintBox17", 33, 41);
    PaintBox18 = SymbolBox(GroupBox8, "PaintBox18", 33, 41);
    gd->addWidget(Label1, 0, 0, 1, 2);
    gd->addWidget(ScrollBar3, 1, 0, 1, 2);
    gd->addWidget(Label6, 2, 0, 1, 2);
    gd->addWidget(ScrollBar4, 3, 0, 1, 2);
    gd->addWidget(Label7, 4, 0, 1, 2);
    gd->addWidget(PaintBox17, 5, 0);
    gd->addWidget(ScrollBar5, 5, 1);
    gd->addWidget(PaintBox18, 6, 0);
    gd->addWidget(ScrollBar6, 6, 1);
    gd->addWidget(Label36, 7, 0, 1, 2);
    gd->addWidget(ScrollBar7, 8, 0, 1, 2);
    side->addWidget(GroupBox8);

    GroupBox10 = Named(new QGroupBox(QStringLiteral("Estimated best regression line"), panel), "GroupBox10");
    auto* ge = new QVBoxLayout(GroupBox10);
    Label37 = Text(GroupBox10, "Label37");
    Label38 = Text(GroupBox10, "Label38");
    Label39 = Text(GroupBox10, "Label39");
    PaintBox19 = SymbolBox(GroupBox10, "PaintBox19", 200, 20);
    PaintBox20 = SymbolBox(GroupBox10, "PaintBox20", 200, 20);
    for (QWidget* w : std::initializer_list<QWidget*>{Label37, Label38, Label39, PaintBox19, PaintBox20}) ge->addWidget(w);
    side->addWidget(GroupBox10);
    GroupBox11 = Named(new QGroupBox(QStringLiteral("Residual         "), panel), "GroupBox11");
    auto* gr = new QVBoxLayout(GroupBox11);
    Label8 = Text(GroupBox11, "Label8");
    Label25 = Text(GroupBox11, "Label25");
    Label35 = Text(GroupBox11, "Label35");
    for (QWidget* w : std::initializer_list<QWidget*>{Label8, Label25, Label35}) gr->addWidget(w);
    side->addWidget(GroupBox11);
    CheckBox7 = Check(panel, "CheckBox7", "Join points");
    CheckBox8 = Check(panel, "CheckBox8", "Fix vertical scale");
    side->addWidget(CheckBox7);
    side->addWidget(CheckBox8);
    side->addStretch();
    h->addWidget(panel);

    auto* plots = new QVBoxLayout;
    PaintBox15 = new common::tpicturebox(LMDTabSheet2, "PaintBox15");
    PaintBox16 = new common::tpicturebox(LMDTabSheet2, "PaintBox16");
    plots->addWidget(PaintBox15, 1);
    plots->addWidget(PaintBox16, 1);
    h->addLayout(plots, 1);
    DrawGrid3 = Named(new QTableWidget(ResidualCount, 2, LMDTabSheet2), "DrawGrid3");
    DrawGrid3->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Y")});
    DrawGrid3->verticalHeader()->hide();
    DrawGrid3->verticalHeader()->setDefaultSectionSize(22);
    DrawGrid3->setColumnWidth(0, 64);
    DrawGrid3->setColumnWidth(1, 98);
    DrawGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid3->setFixedWidth(64 + 98 + 24);
    h->addWidget(DrawGrid3);

    PaintBox11->OnResize = [this] { DrawSymbolPicture(PaintBox11, ModelFormula, 3, 3, 10, false, canvas::clBtnFace); };
    PaintBox12->OnResize = [this] { DrawSymbolPicture(PaintBox12, "{\\beta}{\\sub 0}", 0, 0, 10, false, canvas::clBtnFace); };
    PaintBox13->OnResize = [this] { DrawSymbolPicture(PaintBox13, "{\\beta}{\\sub 1}", 0, 0, 10, false, canvas::clBtnFace); };
    PaintBox14->OnResize = [this] { DrawSymbolPicture(PaintBox14, "{\\sigma}", 0, 0, 10, false, canvas::clBtnFace); };
    // The funnels of a spread growing to the right and to the left.
    auto funnel = [](common::tpicturebox* box, bool right) {
        canvas::tbitmap b(std::max(1, box->width()), std::max(1, box->height()));
        canvas::tcanvas& c = b.Canvas();
        const int W = b.Width(), H = b.Height();
        c.Brush.Color = canvas::clBtnFace;
        c.FillRect(canvas::TRect{0, 0, W, H});
        const int from = right ? 0 : W, to = right ? W : 0;
        c.MoveTo(from, H / 2 - 5);
        c.LineTo(to, 0);
        c.MoveTo(from, H / 2 + 5);
        c.LineTo(to, H);
        box->SetPicture(b.Image());
    };
    PaintBox17->OnResize = [this, funnel] { funnel(PaintBox17, true); };
    PaintBox18->OnResize = [this, funnel] { funnel(PaintBox18, false); };
    PaintBox15->OnResize = [this] { plotregressie(); };
    PaintBox16->OnResize = [this] { plotregressie(); };
    PaintBox19->OnResize = [this] { plotregressie(); };
    // PaintBox20 has no paint of its own: plotregressie writes it, and a click writes it again.
    PaintBox20->OnMousePress = [this](QMouseEvent*) {
        DrawSymbolPicture(PaintBox20, rtl::Format("s{\\sub b1} = %.4f", {residu_.sb1}), 0, 2, 8, true, canvas::clBtnFace);
    };
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    for (QScrollBar* s : {ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6, ScrollBar7})
        connect(s, &QScrollBar::valueChanged, this, [this] { transformresidu(); });
    for (QDoubleSpinBox* s : {RVSpinEdit9, RVSpinEdit10, RVSpinEdit8})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { transformresidu(); });
    connect(CheckBox8, &QCheckBox::toggled, this, [this] { transformresidu(); });
    connect(CheckBox7, &QCheckBox::toggled, this, [this] { plotregressie(); });
    connect(BitBtn17, &QToolButton::clicked, this, [this] { ShowBitmapOutput(common::WindowPicture(this, {}), this); });
    connect(BitBtn18, &QToolButton::clicked, this, [this] { Info(ResidualInfo, QPoint(200, 600)); });
}

void TregresptForm::BuildMeanPage() {
    auto* h = new QHBoxLayout(LMDTabSheet1);
    h->setContentsMargins(2, 2, 2, 2);
    QVBoxLayout* side = Column(LMDTabSheet1, 300);
    QWidget* panel = side->parentWidget();
    BitBtn11 = Tool(panel, "BitBtn11", "Output", "Uitvoer");
    BitBtn12 = Tool(panel, "BitBtn12", "Info", "Info");
    editorbutton5 = makeeditorbutton(panel, QStringLiteral("editorbutton5"));
    BitBtn13 = Tool(panel, "BitBtn13", "Help", "Help");
    BitBtn14 = Tool(panel, "BitBtn14", "Close", "Sluiten");
    side->addLayout(ButtonRow({BitBtn11, BitBtn12, editorbutton5, BitBtn13, BitBtn14}));

    auto* model = new QHBoxLayout;
    Label28 = Text(panel, "Label28", "Success = ");
    Label29 = Text(panel, "Label29", "Talent");
    Label30 = Text(panel, "Label30", " + ");
    Label31 = Text(panel, "Label31", "Luck");
    for (QWidget* w : std::initializer_list<QWidget*>{Label28, Label29, Label30, Label31}) model->addWidget(w);
    model->addStretch();
    side->addLayout(model);
    auto group = [&](QGroupBox*& box, const char* name, const char* title, QDoubleSpinBox*& mean, const char* meanname,
                     double m, QDoubleSpinBox*& sd, const char* sdname, double s) {
        box = Named(new QGroupBox(QString::fromUtf8(title), panel), name);
        auto* g = new QGridLayout(box);
        mean = Spin(box, meanname, m, 0);
        sd = Spin(box, sdname, s, 0);
        g->addWidget(new QLabel(QStringLiteral("\u00B5 ="), box), 0, 0);
        g->addWidget(mean, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("s ="), box), 1, 0);
        g->addWidget(sd, 1, 1);
        side->addWidget(box);
    };
    group(GroupBox4, "GroupBox4", "Talent", RVSpinEdit3, "RVSpinEdit3", 40, RVSpinEdit4, "RVSpinEdit4", 10);
    group(GroupBox3, "GroupBox3", "Luck", RVSpinEdit1, "RVSpinEdit1", 40, RVSpinEdit2, "RVSpinEdit2", 15);
    GroupBox7 = Named(new QGroupBox(QStringLiteral("Equation regression lines model"), panel), "GroupBox7");
    auto* ge = new QVBoxLayout(GroupBox7);
    Label20 = Text(GroupBox7, "Label20");
    PaintBox6 = SymbolBox(GroupBox7, "PaintBox6", 200, 20);
    Label26 = Text(GroupBox7, "Label26");
    Label27 = Text(GroupBox7, "Label27");
    for (QWidget* w : std::initializer_list<QWidget*>{Label20, PaintBox6, Label26, Label27}) ge->addWidget(w);
    side->addWidget(GroupBox7);
    Button2 = Push(panel, "Button2", "New Sample");
    side->addWidget(Button2);
    GroupBox6 = Named(new QGroupBox(QStringLiteral("View"), panel), "GroupBox6");
    auto* gv = new QVBoxLayout(GroupBox6);
    RadioButton1 = Named(new QRadioButton(QStringLiteral("In order number"), GroupBox6), "RadioButton1");
    RadioButton2 = Named(new QRadioButton(QStringLiteral("In order total first attempt"), GroupBox6), "RadioButton2");
    RadioButton3 = Named(new QRadioButton(QStringLiteral("In order total second attempt"), GroupBox6), "RadioButton3");
    RadioButton4 = Named(new QRadioButton(QStringLiteral("In order luck first attempt"), GroupBox6), "RadioButton4");
    RadioButton5 = Named(new QRadioButton(QStringLiteral("In order luck second attempt"), GroupBox6), "RadioButton5");
    RadioButton6 = Named(new QRadioButton(QStringLiteral("In order talent"), GroupBox6), "RadioButton6");
    RadioButton1->setChecked(true);
    CheckBox4 = Check(GroupBox6, "CheckBox4", "Show talent");
    CheckBox5 = Check(GroupBox6, "CheckBox5", "Show luck");
    CheckBox6 = Check(GroupBox6, "CheckBox6", "Show rank order\r\nper attempt");
    CheckBox6->setText(QStringLiteral("Show rank order\nper attempt"));
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                                      RadioButton5, RadioButton6, CheckBox4, CheckBox5, CheckBox6})
        gv->addWidget(w);
    side->addWidget(GroupBox6);
    side->addStretch();
    h->addWidget(panel);

    auto* right = new QVBoxLayout;
    auto* graphrow = new QHBoxLayout;
    Label32 = Text(LMDTabSheet1, "Label32", "Graph");
    SpeedButton5 = Tool(LMDTabSheet1, "SpeedButton5", "\u21C4", "Volgorde wijzigen");
    graphrow->addWidget(Label32);
    graphrow->addWidget(SpeedButton5);
    graphrow->addStretch();
    right->addLayout(graphrow);
    ScrollBox1 = Named(new widgets::TScrolledPicture(LMDTabSheet1), "ScrollBox1");
    ScrollBox1->PaintBox()->setObjectName(QStringLiteral("PaintBox4"));
    right->addWidget(ScrollBox1, 1);
    GroupBox5 = Named(new QGroupBox(QStringLiteral("Result"), LMDTabSheet1), "GroupBox5");
    auto* gres = new QHBoxLayout(GroupBox5);
    PaintBox5 = new common::tpicturebox(GroupBox5, "PaintBox5");
    gres->addWidget(PaintBox5, 1);
    auto* table = new QVBoxLayout;
    auto* tablerow = new QHBoxLayout;
    Label33 = Text(GroupBox5, "Label33", "Table");
    SpeedButton6 = Tool(GroupBox5, "SpeedButton6", "\u21C4", "Volgorde wijzigen");
    tablerow->addWidget(Label33);
    tablerow->addWidget(SpeedButton6);
    tablerow->addStretch();
    table->addLayout(tablerow);
    Label34 = Text(GroupBox5, "Label34", "Score 1=");
    Label34->hide();  // the design's caption, unused by the page
    DrawGrid2 = Named(new QTableWidget(5, 4, GroupBox5), "DrawGrid2");
    DrawGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid2->horizontalHeader()->hide();
    DrawGrid2->verticalHeader()->hide();
    DrawGrid2->setMinimumWidth(85 + 6 * 64 + 8);
    table->addWidget(DrawGrid2, 1);
    LMDCheckBox1 = Check(GroupBox5, "LMDCheckBox1", "Show regression line");
    LMDCheckBox2 = Check(GroupBox5, "LMDCheckBox2", "Show mean");
    table->addWidget(LMDCheckBox1);
    table->addWidget(LMDCheckBox2);
    gres->addLayout(table);
    right->addWidget(GroupBox5, 1);
    h->addLayout(right, 1);

    // As high as the view; fifteen screens wide, of which only the part in view is drawn.
    ScrollBox1->SetDrawer([this](canvas::tbitmap& visible, int ox, int) {
        ScrollBox1->SetPictureSize(barwidth_, visible.Height());
        DrawBarPicture(visible.Canvas(), talent_, BarView(), barwidth_, ox);
    });
    PaintBox5->OnResize = [this] { tekenplot(); };
    PaintBox6->OnResize = [this] { ShowModelEquations(); };
    for (QDoubleSpinBox* s : {RVSpinEdit1, RVSpinEdit2, RVSpinEdit3, RVSpinEdit4})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { ShowModelEquations(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) tekengemiddelde();
        });
    for (QCheckBox* c : {CheckBox4, CheckBox5, CheckBox6}) connect(c, &QCheckBox::toggled, this, [this] { tekengemiddelde(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] {
        swapped_ = !swapped_;
        tekenplot();
        FillGroupTable();
    });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] {
        groupby1_ = !groupby1_;
        tekenplot();
        FillGroupTable();
    });
    for (QCheckBox* c : {LMDCheckBox1, LMDCheckBox2})
        connect(c, &QCheckBox::toggled, this, [this] {
            FillGroupTable();
            tekenplot();
        });
    connect(BitBtn11, &QToolButton::clicked, this, [this] { ShowBitmapOutput(common::WindowPicture(this, {}), this); });
    connect(BitBtn12, &QToolButton::clicked, this, [this] { Info(MeanInfo, QPoint(200, 600)); });
}

// ---------------------------------------------------------------- preparation

void TregresptForm::prepareform() {
    prepareeditorbuttons(editorbutton);
    currenteditor_ = editorbutton;
    for (QToolButton* b : {editorbutton2, editorbutton3, editorbutton4, editorbutton5}) {
        b->setCheckable(true);
        b->setVisible(editorbutton->isVisibleTo(this));
    }
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect g = s ? s->geometry() : QRect(0, 0, 1024, 768);
    pointsscale_.R = PointsRange(g.width(), g.height());
    barwidth_ = BarPictureWidth(g.width());
    pointsscale_.W = std::max(1, PaintBox1->width());
    pointsscale_.H = std::max(1, PaintBox1->height());
    punten_ = RandomPoints(pointsscale_);
    talent_.regressiegemiddelde();
    preparerenform();
    dragged_ = -1;
    swapped_ = false;
    groupby1_ = true;
    ShowModelEquations();
    tekengemiddelde();
    tekenplot();
    FillGroupTable();
    residu_.simulateresidu();
    transformresidu();
}

void TregresptForm::preparerenform() {
    preparing_ = true;
    common::SimulationRunControl& control = run_->control();
    control.SetSpeedMode(control.speedmode());
    if (control.running()) control.zetwachttellen();
    run_->Sync();
    Fit(pointspicture_, PaintBox1);
    pointspicture_.Canvas().Font.Size = PaintBox1->font().pointSize() > 0 ? PaintBox1->font().pointSize() : 8;
    pointsscale_.W = pointspicture_.Width();
    pointsscale_.H = pointspicture_.Height();
    for (tpunt& p : punten_) {
        p.px = pointsscale_.Px(p.x);
        p.py = pointsscale_.Py(p.y);
    }
    Fit(simpicture_, PaintBox2);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const extended ratio = s && s->logicalDotsPerInchY() > 0 ? s->logicalDotsPerInchX() / s->logicalDotsPerInchY() : 1;
    sim_.ResetPositions();
    sim_.SetScale(simpicture_.Width(), simpicture_.Height(), ratio);
    berekenlijn();
    search_.prepared = false;
    searchpicture_.SetSize(0, 0);
    preparing_ = false;
    if (PageControl1->currentIndex() == 1) preparezoek();
    teken(-1);
    tekensimulatie();
    ShowSimulation();
}

bool TregresptForm::PicturesResized() const {
    auto differs = [](const canvas::tbitmap& b, const QWidget* w) {
        return b.Width() != std::max(1, w->width()) || b.Height() != std::max(1, w->height());
    };
    return differs(pointspicture_, PaintBox1) || differs(simpicture_, PaintBox2) ||
           (search_.prepared && PageControl1->currentIndex() == 1 && differs(searchpicture_, PaintBox3));
}

void TregresptForm::FormShow() { common::TshoweditForm::FormShow(); }

void TregresptForm::changeEvent(QEvent* e) {
    common::TshoweditForm::changeEvent(e);
    // Coming back from another window re-prepares only when a picture's size changed, so the x
    // positions the user placed and the search under way survive a click in the task window.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && PicturesResized()) preparerenform();
}

void TregresptForm::PageControl1Change(int index) {
    if (run_ && run_->control().running()) run_->control().stopsimuleren();
    hints_->HideAll();
    QAbstractButton* buttons[5] = {editorbutton, editorbutton2, editorbutton3, editorbutton4, editorbutton5};
    if (index >= 0 && index < 5) {
        QAbstractButton* next = buttons[index];
        const bool pressed = currenteditor_ && currenteditor_->isChecked();
        if (next != currenteditor_) {
            next->setVisible(editorbutton->isVisibleTo(this));
            prepareeditorbuttons(next);
            next->setChecked(pressed);
            currenteditor_ = next;
        }
    }
    switch (index) {
        case 0:
            Fit(pointspicture_, PaintBox1);
            teken(-1);
            break;
        case 1:
            if (!search_.prepared) preparezoek();
            else zoekteken();
            break;
        case 2: ShowSimulation(); break;
        default: break;
    }
    lastpage_ = index;
}

void TregresptForm::Info(const char* text, QPoint at) {
    QString t = QString::fromLatin1(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    hints_->ShowAt(QStringLiteral("shintalgemeen"), t, at);
}

// ---------------------------------------------------------------- points page

void TregresptForm::berekenlijn() {
    tpointstexts texts{codec::FromQString(Label5->text()), codec::FromQString(Label2->text()),
                       codec::FromQString(Label3->text()), codec::FromQString(Label41->text()),
                       codec::FromQString(Label10->text())};
    if (!stats::berekenlijn(punten_, pointsscale_, pointsfit_, texts)) {
        Label2->clear();
        return;
    }
    Label5->setText(Q(texts.label5));
    Label2->setText(Q(texts.label2));
    Label3->setText(Q(texts.label3));
    Label41->setText(Q(texts.label41));
    Label10->setText(Q(texts.label10));
}

void TregresptForm::teken(int highlight) {
    if (pointspicture_.Width() < 1) return;
    DrawPointsPage(pointspicture_.Canvas(), pointsscale_, punten_, pointsfit_, pointsview_, highlight);
    PaintBox1->SetPicture(pointspicture_.Image());
}

void TregresptForm::PointsMouse(int kind, QMouseEvent* e) {
    const int X = e->pos().x(), Y = e->pos().y();
    const int radius = PointRadius(pointspicture_.Canvas());
    if (kind == 0) {
        const bool edit = e->button() == Qt::RightButton || (e->modifiers() & Qt::ControlModifier);
        const int hit = zoekpunt(punten_, X, Y, radius);
        if (edit) {
            if (hit >= 0) {
                punten_.erase(punten_.begin() + hit);
            } else {
                tpunt p;
                p.px = X;
                p.py = Y;
                p.x = pointsscale_.X(X);
                p.y = pointsscale_.Y(Y);
                punten_.push_back(p);
            }
            berekenlijn();
            teken(-1);
            dragged_ = -1;
        } else if (hit >= 0) {
            dragged_ = hit;
            teken(hit);
        }
    } else if (kind == 1) {
        if (dragged_ < 0 || dragged_ >= int(punten_.size())) return;
        const int W = pointsscale_.W, H = pointsscale_.H;
        tpunt& p = punten_[size_t(dragged_)];
        // A point stays two radii inside the picture's edge.
        if (!(2 * radius < X && X < W - 2 * radius && 2 * radius < Y && Y < H - 2 * radius)) return;
        if (X == p.px && Y == p.py) return;
        p.px = X;
        p.py = Y;
        p.x = pointsscale_.X(X);
        p.y = pointsscale_.Y(Y);
        berekenlijn();
        teken(dragged_);
    } else {
        berekenlijn();
        teken(-1);
        dragged_ = -1;
    }
}

// ---------------------------------------------------------------- search page

void TregresptForm::preparezoek() {
    if (searchpicture_.Width() < 1 || !search_.prepared) Fit(searchpicture_, PaintBox3);
    search_.preparezoek(searchpicture_.Width(), searchpicture_.Height());
    preparing_ = true;
    ScrollBar1->setValue(search_.position1);
    ScrollBar2->setValue(search_.position2);
    preparing_ = false;
    bepaalzoeklijn();
}

void TregresptForm::bepaalzoeklijn() {
    if (!search_.prepared) return;
    search_.position1 = ScrollBar1->value();
    search_.position2 = ScrollBar2->value();
    search_.bepaalzoeklijn();
    zoekteken();
}

void TregresptForm::zoekteken() {
    if (!search_.prepared || searchpicture_.Width() < 1) return;
    DrawSearchPage(searchpicture_.Canvas(), search_, CheckBox1->isChecked(), CheckBox3->isChecked());
    Label14->setText(Q(search_.SumText()));
    Label16->setText(Q(search_.EquationText()));
    PaintBox3->SetPicture(searchpicture_.Image());
}

// ---------------------------------------------------------------- simulation page

void TregresptForm::tekensimulatie() {
    if (simpicture_.Width() < 1) return;
    DrawSimulationBackground(simpicture_.Canvas(), sim_);
}

void TregresptForm::ShowSimulation() {
    simshown_ = simpicture_.Image().copy();
    if (simshown_.isNull()) return;
    {
        canvas::tcanvas c(simshown_);
        DrawPositions(c, sim_, RVSpinEdit5->value(), RVSpinEdit6->value(), RVSpinEdit7->value(), false, -1);
    }
    PaintBox2->SetPicture(simshown_);
}

void TregresptForm::teken2(int highlight) {
    simshown_ = simpicture_.Image().copy();
    if (simshown_.isNull()) return;
    {
        canvas::tcanvas c(simshown_);
        DrawPositions(c, sim_, RVSpinEdit5->value(), RVSpinEdit6->value(), RVSpinEdit7->value(), true, highlight);
    }
    PaintBox2->SetPicture(simshown_);
}

void TregresptForm::volgendestap() {
    const tlijn& line = sim_.Step();
    teken2(-1);
    {
        canvas::tcanvas c(simshown_);
        DrawSimulationStep(c, sim_, line);
    }
    PaintBox2->SetPicture(simshown_);
    Label17->setText(Q(rtl::Format("y = %.4f + %.4f x", {line.b0, line.b1})));
    Label19->setText(Q(rtl::Format("Correlation coefficient = %.4f", {line.r})));
    Label42->setText(Q(rtl::Format("%.4f", {line.r * line.r})));
    DrawGreyLine(simpicture_.Canvas(), sim_, line);
    LinesTableChanged();
}

void TregresptForm::LinesTableChanged() {
    linesmodel_->Refresh();
    const int lines = int(sim_.lijnen.size());
    if (lines > 0 && lines < linesmodel_->Rows()) {
        DrawGrid1->selectRow(lines - 1);
        DrawGrid1->scrollTo(linesmodel_->index(lines - 1, 0));
    }
}

int TregresptForm::LinesTableRows() const { return linesmodel_->Rows(); }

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

void TregresptForm::wisbuttonClick() {
    sim_.Clear();
    tekensimulatie();
    ShowSimulation();
    Label17->setText(QStringLiteral("y = a x + b"));
    Label42->clear();
    LinesTableChanged();
}

void TregresptForm::SimulationSpinChanged() {
    sim_.beta0 = RVSpinEdit5->value();
    sim_.beta1 = RVSpinEdit6->value();
    // A sigma of 0 is not taken over: the model keeps the last positive one.
    if (RVSpinEdit7->value() > 0) sim_.sigma = RVSpinEdit7->value();
    tekensimulatie();
    ShowSimulation();
}

void TregresptForm::SimulationMouse(int kind, QMouseEvent* e) {
    if (run_->control().running()) return;
    const int X = e->pos().x();
    if (kind == 0) {
        PaintBox2->unsetCursor();
        const int hit = sim_.zoekpunt2(X);
        const bool edit = e->button() == Qt::RightButton || (e->modifiers() & Qt::ControlModifier);
        if (edit) {
            if (hit >= 0)
                sim_.xwaarden.erase(sim_.xwaarden.begin() + hit);
            else
                sim_.xwaarden.push_back(sim_.XOfPixel(X));
            teken2(-1);
            simdragged_ = -1;
        } else if (hit >= 0) {
            simdragged_ = hit;
            simdragcolumn_ = X;
            teken2(hit);
        }
    } else if (kind == 1) {
        if (simdragged_ < 0) {
            if (sim_.zoekpunt2(X) >= 0)
                PaintBox2->setCursor(Qt::SplitHCursor);
            else
                PaintBox2->unsetCursor();
            return;
        }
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
    const int count = int(sim_.lijnen.size());
    if (count < LeastLinesForDataSet) {
        common::ShowMessageBox("Too few observations, at least 10", "", common::mtWarning, common::mbOK);
        return;
    }
    std::unique_ptr<tsetup> lines = BuildLinesDataSet(sim_.lijnen);
    const std::string experiments = rtl::Format("%d experiments", {count});
    verdwijneditor();
    {
        tcurrentdataset current(lines);
        tvariabele& b0 = (*CurrentDataSet->variables)[0];
        UpdateVariableSummary(*CurrentDataSet, b0);
        b0.grouping->variable = &b0;
        b0.grouping->fixed.count = LinesDataSetClasses;
        RebuildGrouping(*b0.grouping);
        auto grouping = [&b0] {
            std::unique_ptr<tindeling> g = tindeling::CreateCopy(*b0.grouping);
            g->variable = &b0;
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
            w->chosenVariables = {&(*CurrentDataSet->variables)[0], &(*CurrentDataSet->variables)[1]};
            w->maakuitvoer();
            w->Button1->setText(QStringLiteral("Variable"));
            w->prepareform();
            w->ShowModal();
        } else {
            InvalidateVariableSummaries(*CurrentDataSet);
            ShowDataTable("");
        }
    }
    showeditor();
    // The window opened over this one may have come back at another size.
    if (PicturesResized()) preparerenform();
}

// ---------------------------------------------------------------- residual page

void TregresptForm::ResidualSettings() {
    tresidusettings& t = residu_.settings;
    t.beta0 = RVSpinEdit9->value();
    t.beta1 = RVSpinEdit10->value();
    t.sigma = RVSpinEdit8->value();
    t.quadratic = ScrollBar3->value();
    t.cyclical = ScrollBar4->value();
    t.growing = ScrollBar5->value();
    t.shrinking = ScrollBar6->value();
    t.dependence = ScrollBar7->value();
}

void TregresptForm::Button3Click() {
    residu_.simulateresidu();
    transformresidu();
}

void TregresptForm::Button4Click() {
    preparing_ = true;
    for (QScrollBar* s : {ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6, ScrollBar7}) s->setValue(0);
    RVSpinEdit9->setValue(60);
    RVSpinEdit10->setValue(3);
    RVSpinEdit8->setValue(20);
    preparing_ = false;
    Button3Click();
}

void TregresptForm::transformresidu() {
    if (preparing_) return;
    ResidualSettings();
    residu_.transformresidu();
    plotregressie();
}

void TregresptForm::plotregressie() {
    residu_.plotregressie();
    Label8->setText(Q(residu_.SkewnessText()));
    Label25->setText(Q(residu_.KurtosisText()));
    Label35->setText(Q(residu_.DurbinWatsonText()));
    Label37->setText(Q(residu_.EquationText()));
    Label38->setText(Q(residu_.CorrelationText()));
    Label39->setText(Q(residu_.SText()));
    Fit(scatterpicture_, PaintBox15);
    DrawResidualScatter(scatterpicture_.Canvas(), scatterpicture_.Width(), scatterpicture_.Height(), residu_,
                        CheckBox7->isChecked());
    PaintBox15->SetPicture(scatterpicture_.Image());
    Fit(residualpicture_, PaintBox16);
    DrawResidualPlot(residualpicture_.Canvas(), residualpicture_.Width(), residualpicture_.Height(), residu_,
                     residu_.ResidualRange(CheckBox8->isChecked()));
    PaintBox16->SetPicture(residualpicture_.Image());
    for (int i = 0; i < ResidualCount; ++i) {
        auto cell = [](const QString& t) {
            auto* item = new QTableWidgetItem(t);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
            return item;
        };
        DrawGrid3->setItem(i, 0, cell(QString::number(i)));
        DrawGrid3->setItem(i, 1, cell(Q(rtl::Format("%.2f", {residu_.y[size_t(i)]}))));
    }
    DrawSymbolPicture(PaintBox19, rtl::Format("s{\\sub b0} = %.4f", {residu_.sb0}), 0, 2, 8, true, canvas::clBtnFace);
    DrawSymbolPicture(PaintBox20, rtl::Format("s{\\sub b1} = %.4f", {residu_.sb1}), 0, 2, 8, true, canvas::clBtnFace);
}

// ---------------------------------------------------------------- regression to the mean

void TregresptForm::ShowModelEquations() {
    const auto m = stats::ShowModelEquations(RVSpinEdit3->value(), RVSpinEdit4->value(), RVSpinEdit1->value(),
                                             RVSpinEdit2->value());
    talent_.muT = RVSpinEdit3->value();
    talent_.sT = RVSpinEdit4->value();
    talent_.muL = RVSpinEdit1->value();
    talent_.sL = RVSpinEdit2->value();
    if (!m) return;
    Label20->setText(Q(m->label20));
    Label26->setText(Q(m->label26));
    Label27->setText(Q(m->label27));
    DrawSymbolPicture(PaintBox6, m->rhosquared, 0, 3, 8, false, canvas::clBtnFace);
}

void TregresptForm::Button2Click() {
    talent_.regressiegemiddelde();
    tekengemiddelde();
    tekenplot();
    FillGroupTable();
}

tbarview TregresptForm::BarView() const {
    tbarview v;
    const QRadioButton* orders[5] = {RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
    for (int k = 0; k < 5; ++k)
        if (orders[k]->isChecked()) v.order = k;
    v.talent = CheckBox4->isChecked();
    v.luck = CheckBox5->isChecked();
    v.ranks = CheckBox6->isChecked();
    return v;
}

void TregresptForm::tekengemiddelde() {
    ScrollBox1->Redraw();
}

void TregresptForm::tekenplot() {
    Fit(plotpicture_, PaintBox5);
    DrawTalentScatter(plotpicture_.Canvas(), plotpicture_.Width(), plotpicture_.Height(), talent_, swapped_,
                      LMDCheckBox1->isChecked());
    PaintBox5->SetPicture(plotpicture_.Image());
}

// The table's fixed row and column are its first row and column: the grouping score's name in
// the corner, the other score's counts, the group sizes, and with "Show mean" both means and
// their difference.
void TregresptForm::FillGroupTable() {
    const int columns = LMDCheckBox2->isChecked() ? 7 : 4;
    const tgrouptable& t = talent_.groups[groupby1_ ? 0 : 1];
    const QString grouping = groupby1_ ? QStringLiteral("score 1") : QStringLiteral("score 2");
    const QString other = groupby1_ ? QStringLiteral("score 2") : QStringLiteral("score 1");
    DrawGrid2->clear();
    DrawGrid2->setColumnCount(columns);
    DrawGrid2->setRowCount(5);
    const int heights[5] = {36, 24, 24, 24, 24};
    for (int r = 0; r < 5; ++r) DrawGrid2->setRowHeight(r, heights[r]);
    for (int c = 0; c < columns; ++c) DrawGrid2->setColumnWidth(c, c == 0 ? 85 : 64);
    auto cell = [this](int r, int c, const QString& text, Qt::Alignment align) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(align);
        if (r == 0 || c == 0) item->setBackground(DrawGrid2->palette().button());
        DrawGrid2->setItem(r, c, item);
    };
    const Qt::Alignment head = Qt::AlignHCenter | Qt::AlignVCenter, value = Qt::AlignRight | Qt::AlignTop;
    cell(0, 0, grouping, Qt::AlignLeft | Qt::AlignVCenter);
    const QString headers[6] = {other + QStringLiteral("\nLower"), other + QStringLiteral("\nHigher"),
                                QStringLiteral("Total"),           QStringLiteral("score 1\nMean"),
                                QStringLiteral("score 2\nMean"),   QStringLiteral("Difference\n(2) - (1)")};
    for (int c = 1; c < columns; ++c) cell(0, c, headers[c - 1], c == 3 ? value | Qt::AlignBottom : head);
    const QString rows[4] = {QStringLiteral("Lowest %1").arg(t[0].size), QStringLiteral("Middle %1").arg(t[1].size),
                             QStringLiteral("Top %1").arg(t[2].size), QStringLiteral("Total")};
    for (int r = 0; r < 4; ++r) {
        cell(r + 1, 0, rows[r], Qt::AlignLeft | Qt::AlignTop);
        const tgrouprow& row = t[size_t(r)];
        const QString values[6] = {QString::number(row.lower), QString::number(row.higher), QString::number(row.size),
                                   Q(rtl::Format("%.2f", {row.mean1})), Q(rtl::Format("%.2f", {row.mean2})),
                                   Q(rtl::Format("%.2f", {row.difference}))};
        for (int c = 1; c < columns; ++c) cell(r + 1, c, values[c - 1], value);
    }
}

// ---------------------------------------------------------------- the launcher

namespace {

void StartRegressionLines(int& code) {
    auto* w = new TregresptForm;
    w->prepareform();
    w->PageControl1->setCurrentIndex(RegressionPageOfCode(code));
    w->ShowModal();
}

}  // namespace

STATS_REGISTER_MODULE(RegressionLinesModuleCode, StartRegressionLines)
STATS_REGISTER_MODULE(RegressionToTheMeanModuleCode, StartRegressionLines)
STATS_REGISTER_MODULE(SimulatedLinesModuleCode, StartRegressionLines)
STATS_REGISTER_MODULE(ResidualPlotModuleCode, StartRegressionLines)

}  // namespace stats
