/*
 * Runs a window with three pages about regression lines: a cloud of points edited with the mouse,
 * a simulation that gathers fitted lines from a model, and a search for the best line with two
 * scroll bars. Each page has its own state and follows one path: input changes the state, shared
 * functions calculate and draw into a bitmap, and the bitmap is handed to a picture box. The run
 * bar drives the simulation through callbacks. After construction prepareform has to run, because
 * it makes the points and lets later resizes rebuild the pictures.
 */
#include "classic/modules/regression/ui/regresptform.h"
#include "common/widgets/cellcopy.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/picturebox.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/regression/ui/regresptform.h"
#include "stats/modules/regression/ui/regresptkit.h"
#include "stats/output/pictureoutput.h"

namespace classic {

using namespace stats::regressionui;
using rtl::extended;
using stats::tlijn;

namespace {

constexpr int RegressionLinesCode = 5010;
// Index of the third tab. It depends on the order of the addTab calls, in which the points page is
// 0 and the simulation page 1.
constexpr int SearchPage = 2;

}  // namespace

// The table of the simulated lines: "No.", "a" (slope), "b" (constant); row 0 of the grid is its
// header.
class tconstantslopemodel : public QAbstractTableModel {
public:
    // Keeps a reference and copies no lines, so a cell is read from the simulation when it is
    // asked for. A view hears of new lines only through Refresh.
    explicit tconstantslopemodel(const stats::tregressionsimulation& sim) : sim_(sim) {}
    // rows_ counts the header as a row and Qt does not, hence one less: 200 grid rows are 199
    // model rows.
    int rowCount(const QModelIndex& = {}) const override { return rows_ - 1; }
    int columnCount(const QModelIndex& = {}) const override { return 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole) return Q(CellText(index.column(), index.row() + 1));
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignHCenter | Qt::AlignTop);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
        return Q(CellText(section, 0));
    }
    // Takes grid rows, where 0 is the header and row 7 shows lijnen[6]. Rows past the last line
    // give an empty text, so the table can have more rows than there are lines.
    std::string CellText(int column, int row) const {
        static const char* const Headers[3] = {"No.", "a", "b"};
        if (row == 0) return column >= 0 && column < 3 ? Headers[column] : "";
        if (row < 1 || size_t(row) > sim_.lijnen.size()) return "";
        const tlijn& l = sim_.lijnen[size_t(row - 1)];
        switch (column) {
            case 0: return rtl::Format("%d", {row});
            case 1: return rtl::Format("%.4f", {rtl::extended(l.b1)});
            case 2: return rtl::Format("%.4f", {rtl::extended(l.b0)});
            default: return "";
        }
    }
    int Rows() const { return rows_; }
    // The row count may change only between the begin and end calls, or the view would work with
    // stale indexes. A reset also drops the selection, which is why LinesTableChanged selects a
    // row again afterwards.
    void Refresh() {
        beginResetModel();
        rows_ = stats::LinesGridRows(int(sim_.lijnen.size()));
        endResetModel();
    }

private:
    const stats::tregressionsimulation& sim_;
    int rows_ = 200;
};

TregresptForm::TregresptForm(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("RegresptForm"));
    setWindowTitle(QStringLiteral("Regression lines"));
    setWindowState(Qt::WindowMaximized);
    resize(1024, 740);
    hints_ = new common::thintset(this);
    // These three values repeat the starting texts of the edits in BuildSimulationPage (constant
    // 0.6, slope 0.3, SD 0.2). Nothing copies them across at the start, so a change has to be made
    // in both places.
    sim_.beta0 = 0.6L;
    sim_.beta1 = 0.3L;
    sim_.sigma = 0.2L;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    outer->addWidget(PageControl1);
    TabSheet1 = Named(new QWidget, "TabSheet1");
    TabSheet2 = Named(new QWidget, "TabSheet2");
    TabSheet3 = Named(new QWidget, "TabSheet3");
    PageControl1->addTab(TabSheet1, QStringLiteral("Points"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Simulation "));
    PageControl1->addTab(TabSheet3, QStringLiteral("Find best line"));
    BuildPointsPage();
    BuildSimulationPage();
    BuildSearchPage();
    // Connected after the tabs are in, because adding the first tab already emits currentChanged,
    // and the handler would then draw on pages that are not built.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });

    for (QToolButton* closer : {BitBtn6, BitBtn5, BitBtn10})
        connect(closer, &QToolButton::clicked, this, [this] { close(); });
    for (QToolButton* help : {infobutton, BitBtn3, BitBtn9})
        connect(help, &QToolButton::clicked, this, [] { stats::ShowHelpTopic(stats::RegressionLinesHelpContext); });

    common::trunactions run;
    run.onstart = [this] { StartRun(); };
    run.onstop = [this] { StopRun(); };
    run.step = [this](bool) { volgendestap(); };
    // Made after the pages, since it is given the pointers to the buttons that BuildSimulationPage
    // creates.
    run_ = std::make_unique<common::SimulationRunBar>(
        this, common::ClassicRegressionRunProfile(), std::move(run),
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton,
                            {SpeedButton0, SpeedButton1, SpeedButton2}});
}

// The run bar is destroyed first, while the widgets and the simulation that its callbacks reach
// through this still exist.
TregresptForm::~TregresptForm() { run_.reset(); }

common::SimulationRunControl& TregresptForm::RunControl() { return run_->control(); }

// ---------------------------------------------------------------- building the pages

void TregresptForm::BuildPointsPage() {
    const tpageside page = PageSide(TabSheet1, 260);
    QVBoxLayout* side = page.side;
    QWidget* panel = page.panel;
    BitBtn4 = Tool(panel, "BitBtn4", "Output", "Output");
    SpeedButton3 = makeeditorbutton(panel, QStringLiteral("SpeedButton3"));
    infobutton = Tool(panel, "infobutton", "Help", "Help");
    BitBtn6 = Tool(panel, "BitBtn6", "Close", "Close");
    side->addLayout(ButtonRow({BitBtn4, SpeedButton3, infobutton, BitBtn6}));
    const tpointspanel p = PointsPanel(panel, side, false);
    Check2 = p.Check2;
    Check3 = p.Check3;
    Check1 = p.Check1;
    CheckBox2 = p.CheckBox2;
    Label2 = p.Label2;
    Label3 = p.Label3;
    Label4 = p.Label4;
    Label5 = p.Label5;
    Label9 = p.Label9;
    Label10 = p.Label10;
    Memo1 = p.Memo1;
    PaintBox1 = new common::tpicturebox(TabSheet1, "PaintBox1");
    page.page->addWidget(PaintBox1, 1);

    PaintBox1->OnResize = [this] {
        // Skipped during preparerenform, which fits the pictures itself, and when the size is
        // unchanged. Otherwise the fit comes first, because it gives the scale and the pixel
        // positions that the calculation and the drawing use.
        if (preparing_ || !PictureResized(pointspicture_, PaintBox1)) return;
        FitPointsPicture();
        berekenlijn();
        teken(-1);
    };
    PaintBox1->OnMousePress = [this](QMouseEvent* e) { PointsMouse(0, e); };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) { PointsMouse(1, e); };
    PaintBox1->OnMouseRelease = [this](QMouseEvent* e) { PointsMouse(2, e); };
    auto view = [this] {
        // The order is that of the fields in pointsview_, not of the numbers in the names. All
        // four are bool, so a swap would compile unnoticed.
        pointsview_ = {Check3->isChecked(), Check2->isChecked(), Check1->isChecked(), CheckBox2->isChecked()};
        Label2->setVisible(Check2->isChecked());
        Label3->setVisible(Check3->isChecked());
        teken(-1);
    };
    for (QCheckBox* c : {Check3, Check2, Check1, CheckBox2}) connect(c, &QCheckBox::toggled, this, view);
    connect(BitBtn4, &QToolButton::clicked, this, [this] { stats::ShowBitmapOutput(pointspicture_, this); });
}

void TregresptForm::BuildSimulationPage() {
    const tpageside page = PageSide(TabSheet2, 300);
    QVBoxLayout* side = page.side;
    QWidget* panel = page.panel;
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
    editorbutton = makeeditorbutton(panel, QStringLiteral("editorbutton"));
    BitBtn3 = Tool(panel, "BitBtn3", "Help", "Help");
    BitBtn5 = Tool(panel, "BitBtn5", "Close", "Close");
    side->addLayout(ButtonRow({wisbutton, BitBtn1, BitBtn2, editorbutton, BitBtn3, BitBtn5}));

    GroupBox1 = Named(new QGroupBox(QStringLiteral("Model for regression"), panel), "GroupBox1");
    auto* gm = new QGridLayout(GroupBox1);
    Label7 = Text(GroupBox1, "Label7", "Slope");
    Label8 = Text(GroupBox1, "Label8", "Constant");
    Label6 = Text(GroupBox1, "Label6", "SD");
    auto edit = [this](const char* name, const char* text) {
        auto* e = Named(new common::tnumberedit(GroupBox1), name);
        e->SetIncrement(0.1L);
        e->SetNumberEditText(text);
        // Connected after the first text is set, so that text does not reach ModelEdited, which
        // compares with edits not yet assigned and repaints a PaintBox2 that does not exist yet.
        connect(e, &common::tnumberedit::OnChange, this, [this, e] { ModelEdited(e); });
        return e;
    };
    tnumberedit2 = edit("tnumberedit2", "0.3");
    tnumberedit3 = edit("tnumberedit3", "0.6");
    tnumberedit1 = edit("tnumberedit1", "0.2");
    gm->addWidget(Label7, 0, 0);
    gm->addWidget(Label8, 0, 1);
    gm->addWidget(Label6, 0, 2);
    gm->addWidget(tnumberedit2, 1, 0);
    gm->addWidget(tnumberedit3, 1, 1);
    gm->addWidget(tnumberedit1, 1, 2);
    Label1 = Text(GroupBox1, "Label1");
    gm->addWidget(Label1, 2, 0, 1, 3);
    side->addWidget(GroupBox1);
    // A click on "Slope" shows the picture as Output does.
    Label7->installEventFilter(this);

    GroupBox2 = Named(new QGroupBox(QStringLiteral("Estimated best regression line"), panel), "GroupBox2");
    auto* ge = new QVBoxLayout(GroupBox2);
    Label17 = Text(GroupBox2, "Label17", "y = a x + b");
    Label18 = Text(GroupBox2, "Label18", "s =");
    Label19 = Text(GroupBox2, "Label19", "Correlation coefficient");
    for (QLabel* l : {Label17, Label18, Label19}) ge->addWidget(l);
    side->addWidget(GroupBox2);

    DrawGrid1 = Named(new QTableView(panel), "DrawGrid1");
    common::CopySelectedCells(*DrawGrid1);
    linesmodel_ = new tconstantslopemodel(sim_);
    // setModel does not take ownership, so the grid is made the parent and deletes the model along
    // with itself.
    linesmodel_->setParent(DrawGrid1);
    DrawGrid1->setModel(linesmodel_);
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->verticalHeader()->setDefaultSectionSize(20);
    DrawGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int widths[3] = {50, 90, 90};
    for (int i = 0; i < 3; ++i) DrawGrid1->setColumnWidth(i, widths[i]);
    side->addWidget(DrawGrid1, 1);

    LMDGroupBox1 = Named(new QGroupBox(QStringLiteral("Presentation"), panel), "LMDGroupBox1");
    auto* gp = new QHBoxLayout(LMDGroupBox1);
    SpeedButton7 = Tool(LMDGroupBox1, "SpeedButton7", "Bar chart", "Bar chart");
    SpeedButton8 = Tool(LMDGroupBox1, "SpeedButton8", "Frequency table", "Frequency table");
    BitBtn15 = Tool(LMDGroupBox1, "BitBtn15", "Statistics", "Centrummaten");
    for (QToolButton* b : {SpeedButton7, SpeedButton8, BitBtn15}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        gp->addWidget(b);
    }
    side->addWidget(LMDGroupBox1);
    PaintBox2 = new common::tpicturebox(TabSheet2, "PaintBox2");
    PaintBox2->setMouseTracking(true);
    page.page->addWidget(PaintBox2, 1);

    PaintBox2->OnResize = [this] {
        // No size test is needed here, because PaintBox2Paint makes that test itself and redraws
        // the background when the size is off.
        if (preparing_) return;
        PaintBox2Paint();
    };
    PaintBox2->OnMousePress = [this](QMouseEvent* e) { SimulationMouse(0, e); };
    PaintBox2->OnMouseMove = [this](QMouseEvent* e) { SimulationMouse(1, e); };
    PaintBox2->OnMouseRelease = [this](QMouseEvent* e) { SimulationMouse(2, e); };
    connect(wisbutton, &QToolButton::clicked, this, [this] { wisbuttonClick(); });
    // The numbers are the tags handed on to ShowLinesAnalysis: 0 for the bar chart, 1 for the
    // frequency table, 2 for the statistics.
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(0); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton7Click(1); });
    connect(BitBtn15, &QToolButton::clicked, this, [this] { SpeedButton7Click(2); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { stats::ShowBitmapOutput(simpicture_, this); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { Info(stats::SimulationInfo, QPoint(200, 400)); });
}

void TregresptForm::BuildSearchPage() {
    const tpageside page = PageSide(TabSheet3, 260);
    QVBoxLayout* side = page.side;
    QWidget* panel = page.panel;
    BitBtn7 = Tool(panel, "BitBtn7", "Output", "Output");
    BitBtn8 = Tool(panel, "BitBtn8", "Info", "Info");
    SpeedButton4 = makeeditorbutton(panel, QStringLiteral("SpeedButton4"));
    BitBtn9 = Tool(panel, "BitBtn9", "Help", "Help");
    BitBtn10 = Tool(panel, "BitBtn10", "Close", "Close");
    side->addLayout(ButtonRow({BitBtn7, BitBtn8, SpeedButton4, BitBtn9, BitBtn10}));
    const tsearchpanel p = SearchPanel(panel, side);
    Label12 = p.Label12;
    Label11 = p.Label11;
    Label15 = p.Label15;
    Label16 = p.Label16;
    Label13 = p.Label13;
    Label14 = p.Label14;
    ScrollBar1 = p.ScrollBar1;
    ScrollBar2 = p.ScrollBar2;
    CheckBox1 = p.CheckBox1;
    CheckBox3 = p.CheckBox3;
    Button1 = p.Button1;
    PaintBox3 = new common::tpicturebox(TabSheet3, "PaintBox3");
    page.page->addWidget(PaintBox3, 1);

    PaintBox3->OnResize = [this] {
        if (preparing_ || !search_.prepared || !PictureResized(searchpicture_, PaintBox3)) return;
        Fit(searchpicture_, PaintBox3);
        // A new size changes only the scale; the search is not prepared again, so its state is
        // kept. R is the height counted in sixths of the width: 600 by 400 pixels gives 400 / 100
        // = 4.
        search_.scale.W = searchpicture_.Width();
        search_.scale.H = searchpicture_.Height();
        search_.scale.R = search_.scale.H / (search_.scale.W / 6.0L);
        bepaalzoeklijn();
    };
    auto scrolled = [this] {
        // Ignores the signals that preparezoek causes when it sets the two bars itself.
        if (!preparing_) bepaalzoeklijn();
    };
    connect(ScrollBar1, &QScrollBar::valueChanged, this, scrolled);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, scrolled);
    connect(Button1, &QPushButton::clicked, this, [this] { preparezoek(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { zoekteken(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { zoekteken(); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] {
        // Before the first preparation there is no search picture to put out.
        if (search_.prepared) stats::ShowBitmapOutput(searchpicture_, this);
    });
    connect(BitBtn8, &QToolButton::clicked, this, [this] { Info(stats::SearchInfo, QPoint(200, 100)); });
}

// ---------------------------------------------------------------- preparation

void TregresptForm::prepareform() {
    // First filling of the window. The scale has to be set before RandomPoints, which takes it,
    // and the points before preparerenform, which gives them pixel positions. prepared_ is set
    // last, so resize events that come earlier do nothing.
    prepareeditorbuttons(SpeedButton3, editorbutton, SpeedButton4);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect g = s ? s->geometry() : QRect(0, 0, 1024, 768);
    // The range follows the proportions of the screen rather than of the box, so it does not
    // change when the window is resized; W and H do follow the box.
    pointsscale_.R = stats::PointsRange(g.width(), g.height());
    pointsscale_.W = std::max(1, PaintBox1->width());
    pointsscale_.H = std::max(1, PaintBox1->height());
    punten_ = stats::RandomPoints(pointsscale_);
    preparerenform();
    dragged_ = -1;
    prepared_ = true;
}

// Fits and redraws the pages on opening, on a resize, and when a picture no longer matches its
// box. preparing_ keeps the boxes' own resize handlers and the scroll bars quiet in the meantime.
void TregresptForm::preparerenform() {
    preparing_ = true;
    common::SimulationRunControl& control = run_->control();
    control.SetSpeedMode(control.speedmode());
    if (control.running()) control.zetwachttellen();
    run_->Sync();
    FitPointsPicture();
    sim_.ResetPositions();
    FitSimulationPicture();
    berekenlijn();
    // The search page is dropped rather than fitted. It is set up again below if it is the page on
    // show, and otherwise by PageControl1Change when its tab is next opened.
    search_.prepared = false;
    searchpicture_.SetSize(0, 0);
    preparing_ = false;
    if (PageControl1->currentIndex() == SearchPage) preparezoek();
    teken(-1);
    tekensimulatie();
    PaintBox2Paint();
}

// A box without width or height counts as 1 pixel, so a 1 by 1 picture matches an empty box, while
// a picture set to 0 by 0 differs from every box.
bool TregresptForm::PictureResized(const canvas::tbitmap& b, const QWidget* box) {
    return b.Width() != std::max(1, box->width()) || b.Height() != std::max(1, box->height());
}

// Looks only at the page on show. A search page that is not prepared counts as unchanged, since it
// has no picture to compare.
bool TregresptForm::PicturesResized() const {
    switch (PageControl1->currentIndex()) {
        case 0: return PictureResized(pointspicture_, PaintBox1);
        case 1: return PictureResized(simpicture_, PaintBox2);
        case SearchPage: return search_.prepared && PictureResized(searchpicture_, PaintBox3);
        default: return false;
    }
}

void TregresptForm::FitPointsPicture() {
    Fit(pointspicture_, PaintBox1);
    // pointSize is -1 for a font whose size was given in pixels; 8 is used then.
    pointspicture_.Canvas().Font.Size = PaintBox1->font().pointSize() > 0 ? PaintBox1->font().pointSize() : 8;
    pointsscale_.W = pointspicture_.Width();
    pointsscale_.H = pointspicture_.Height();
    // The points' x and y are the lasting values, and px and py are derived from them, so they
    // have to be worked out anew whenever W or H changes.
    for (stats::tpunt& p : punten_) {
        p.px = pointsscale_.Px(p.x);
        p.py = pointsscale_.Py(p.y);
    }
}

void TregresptForm::FitSimulationPicture() {
    Fit(simpicture_, PaintBox2);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Ratio of horizontal to vertical dots per inch: 96 by 96 gives 1, which is also the value
    // used without a usable screen.
    const extended ratio = s && s->logicalDotsPerInchY() > 0 ? s->logicalDotsPerInchX() / s->logicalDotsPerInchY() : 1;
    sim_.SetScale(simpicture_.Width(), simpicture_.Height(), ratio);
}

void TregresptForm::resizeEvent(QResizeEvent* e) {
    common::TshoweditForm::resizeEvent(e);
    // The constructor's own resize arrives before there are points or pictures; prepared_ holds
    // the work back until prepareform is done.
    if (prepared_) preparerenform();
}

void TregresptForm::changeEvent(QEvent* e) {
    common::TshoweditForm::changeEvent(e);
    // Catches a size that went out of step while the window was inactive, and rebuilds only if the
    // picture on show is really off.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && PicturesResized()) preparerenform();
}

bool TregresptForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label7 && event->type() == QEvent::MouseButtonPress) stats::ShowBitmapOutput(simpicture_, this);
    // The press is passed on and not swallowed, so the label and the base class still handle it.
    return common::TshoweditForm::eventFilter(watched, event);
}

void TregresptForm::PageControl1Change(int index) {
    // A change of page ends a run, so no steps go on behind another page. The pointer is tested
    // because the signal is connected before the run bar exists.
    if (run_ && run_->control().running()) run_->control().stopsimuleren();
    hints_->HideAll();
    switch (index) {
        case 0:
            Fit(pointspicture_, PaintBox1);
            teken(-1);
            break;
        case 1: PaintBox2Paint(); break;
        case SearchPage:
            if (!search_.prepared) preparezoek();
            else zoekteken();
            break;
        default: break;
    }
}

void TregresptForm::Info(const char* text, QPoint at) {
    QString t = QString::fromLatin1(text);
    // Pairs are replaced before single returns; the other way round, one "\r\n" would become two
    // line ends.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    // Both Info buttons use this one balloon name, each with its own text and place.
    hints_->ShowAt(QStringLiteral("shintalgemeen"), t, at);
}

// ---------------------------------------------------------------- points page

void TregresptForm::berekenlijn() {
    // The r squared the shared calculation writes has no label here.
    stats::tpointstexts texts{codec::FromQString(Label5->text()), codec::FromQString(Label2->text()),
                              codec::FromQString(Label3->text()), "", codec::FromQString(Label10->text())};
    // The labels' present texts go in, so a text that the calculation leaves alone is written back
    // unchanged. When it reports failure only Label2 is cleared, and the other labels keep what
    // they showed.
    if (!stats::berekenlijn(punten_, pointsscale_, pointsfit_, texts)) {
        Label2->clear();
        return;
    }
    Label5->setText(Q(texts.label5));
    Label2->setText(Q(texts.label2));
    Label3->setText(Q(texts.label3));
    Label10->setText(Q(texts.label10));
}

// highlight is the index of the point to mark, and -1 marks none. The fit is drawn as last
// calculated, so berekenlijn has to come first after the points have changed.
void TregresptForm::teken(int highlight) {
    if (pointspicture_.Width() < 1) return;
    stats::DrawPointsPage(pointspicture_.Canvas(), pointsscale_, punten_, pointsfit_, pointsview_, highlight);
    PaintBox1->SetPicture(pointspicture_.Image());
}

void TregresptForm::PointsMouse(int kind, QMouseEvent* e) {
    // kind is 0 for a press, 1 for a move and 2 for a release. EditPoints changes the points and
    // remembers the dragged one in dragged_ between events; when it returns false, the calculation
    // and the drawing are skipped.
    int highlight = -1;
    if (!EditPoints(punten_, pointsscale_, stats::PointRadius(pointspicture_.Canvas()), kind, *e, dragged_, highlight)) return;
    berekenlijn();
    teken(highlight);
}

// ---------------------------------------------------------------- simulation page

void TregresptForm::tekensimulatie() {
    if (PictureResized(simpicture_, PaintBox2)) FitSimulationPicture();
    if (simpicture_.Width() < 1) return;
    // Draws the background in the lasting picture, on which volgendestap later adds a grey line
    // per step.
    stats::DrawSimulationBackground(simpicture_.Canvas(), sim_);
}

void TregresptForm::PaintBox2Paint() {
    // The picture as it stands unless its size is off; the model line moves only when it is
    // drawn anew (Start, Clear, a new size), while Label1 shows the edits' texts at once.
    if (PictureResized(simpicture_, PaintBox2)) tekensimulatie();
    // The slope is in tnumberedit2 and the constant in tnumberedit3, so the starting texts read "y
    // = 0.3 x + 0.6".
    Label1->setText(
        Q(rtl::Format("y = %s x + %s", {tnumberedit2->Text(), tnumberedit3->Text()})));
    teken2(simdragged_);
}

void TregresptForm::teken2(int highlight) {
    // Works on a copy: simpicture_ keeps the background and the grey lines, while the position
    // lines and the squares of a step exist only in simshown_ and vanish with the next copy.
    simshown_ = simpicture_.Image().copy();
    if (simshown_.isNull()) return;
    {
        canvas::tcanvas c(simshown_);
        stats::DrawPositionLines(c, sim_, highlight);
    }
    PaintBox2->SetPicture(simshown_);
}

void TregresptForm::volgendestap() {
    if (PictureResized(simpicture_, PaintBox2)) tekensimulatie();
    // One step of the run. The squares of the new line go on the shown copy, and its grey line
    // goes on simpicture_ only after that copy was made, so it first appears at the next redraw.
    // line is a reference, so the simulation's lines must not be changed before its last use here.
    const tlijn& line = sim_.Step();
    teken2(-1);
    {
        canvas::tcanvas c(simshown_);
        stats::DrawSimulationStepSquares(c, sim_, line);
    }
    PaintBox2->SetPicture(simshown_);
    Label17->setText(Q(rtl::Format("y = %.4f x + %.4f", {rtl::extended(line.b1), rtl::extended(line.b0)})));
    Label18->setText(Q(rtl::Format("s = %.4f", {rtl::extended(line.s)})));
    Label19->setText(Q(rtl::Format("Correlation coefficient = %.4f", {rtl::extended(line.r)})));
    stats::DrawGreyLine(simpicture_.Canvas(), sim_, line);
    LinesTableChanged();
}

void TregresptForm::LinesTableChanged() {
    linesmodel_->Refresh();
    const int lines = int(sim_.lijnen.size());
    ShowNumberWhole(DrawGrid1, 0, lines);
    // The newest line sits in model row lines - 1, and the model has Rows() - 1 rows. With 200
    // rows, 199 lines still fit and row 198 is selected; with more, no row is selected.
    if (lines > 0 && lines < linesmodel_->Rows()) {
        DrawGrid1->selectRow(lines - 1);
        DrawGrid1->scrollTo(linesmodel_->index(lines - 1, 0));
    }
}

int TregresptForm::LinesTableRows() const { return linesmodel_->Rows(); }

void TregresptForm::StartRun() {
    // Lines of an earlier run are dropped before the background is drawn with the current model.
    // The edits are then locked until StopRun, so that all lines of a run come from the same
    // slope, constant and SD.
    sim_.Clear();
    tekensimulatie();
    PaintBox2Paint();
    for (common::tnumberedit* e : {tnumberedit2, tnumberedit3, tnumberedit1}) e->setEnabled(false);
    LinesTableChanged();
}

void TregresptForm::StopRun() {
    for (common::tnumberedit* e : {tnumberedit2, tnumberedit3, tnumberedit1}) e->setEnabled(true);
}

void TregresptForm::wisbuttonClick() {
    sim_.Clear();
    // Needed before PaintBox2Paint, which redraws the background only when the size is off;
    // without it the grey lines would stay in the picture although their data are gone.
    tekensimulatie();
    PaintBox2Paint();
    Label17->setText(QStringLiteral("y = a x + b"));
    Label18->setText(QStringLiteral("s ="));
    LinesTableChanged();
}

void TregresptForm::ModelEdited(common::tnumberedit* edit) {
    // A formula or an unreadable text leaves the model as it was; so does an SD of 0 or below.
    if (!edit->IsPlainNumber() || !edit->correct()) return;
    const extended v = edit->value();
    // Any edit other than the slope and the constant is taken to be the SD. Slope and constant may
    // be 0 or negative: -0.3 is stored as a slope, but as an SD it returns without a repaint.
    if (edit == tnumberedit2) sim_.beta1 = v;
    else if (edit == tnumberedit3) sim_.beta0 = v;
    else if (v > 0) sim_.sigma = v;
    else return;
    PaintBox2Paint();
}

void TregresptForm::SimulationMouse(int kind, QMouseEvent* e) {
    // The x positions are not changed during a run, whose steps use the same simulation object.
    if (run_->control().running()) return;
    const int X = e->pos().x();
    if (kind == 0) {
        // A negative result means that no position line was hit. The right button, or a click with
        // Ctrl, then adds a position at this column, and on a hit removes it; a plain click on a
        // line starts a drag.
        const int hit = sim_.zoekpunt2(X);
        const bool edit = e->button() == Qt::RightButton || (e->modifiers() & Qt::ControlModifier);
        if (edit) {
            if (hit >= 0)
                sim_.xwaarden.erase(sim_.xwaarden.begin() + hit);
            else
                sim_.xwaarden.push_back(sim_.XOfPixel(X));
            // Erasing shifts the later indexes, so a remembered one could point to another
            // position: after removing 2, the old 3 is 2.
            simdragged_ = -1;
            teken2(-1);
        } else if (hit >= 0) {
            simdragged_ = hit;
            simdragcolumn_ = X;
            teken2(hit);
        }
    } else if (kind == 1) {
        // Without a drag, or when the mouse has moved only up or down, nothing changes. The index
        // is also checked against the present number of positions.
        if (simdragged_ < 0 || X == simdragcolumn_ || simdragged_ >= int(sim_.xwaarden.size())) return;
        simdragcolumn_ = X;
        sim_.xwaarden[size_t(simdragged_)] = sim_.XOfPixel(X);
        teken2(simdragged_);
    } else {
        simdragged_ = -1;
        teken2(-1);
    }
}

void TregresptForm::SpeedButton7Click(int tag) {
    if (!stats::ShowLinesAnalysis(*this, sim_.lijnen, stats::BuildConstantSlopeDataSet,
                                  stats::ConstantSlopeDataSetClasses, tag))
        return;
    // Done after the analysis returns true, in case the box on show has taken another size in the
    // meantime.
    if (PicturesResized()) preparerenform();
}

// ---------------------------------------------------------------- search page

void TregresptForm::preparezoek() {
    // A prepared picture keeps its size when Button1 is pressed again; after preparerenform it has
    // size 0 and is fitted anew.
    if (searchpicture_.Width() < 1 || !search_.prepared) Fit(searchpicture_, PaintBox3);
    // The first random cloud is kept, whatever its start positions.
    search_.preparezoek(searchpicture_.Width(), searchpicture_.Height(), false);
    // Without this, setting the first bar would run bepaalzoeklijn, which reads the second bar's
    // old value into position2, and the new start position would be lost before it reached its
    // bar.
    preparing_ = true;
    ScrollBar1->setValue(search_.position1);
    ScrollBar2->setValue(search_.position2);
    preparing_ = false;
    bepaalzoeklijn();
}

void TregresptForm::bepaalzoeklijn() {
    if (!search_.prepared) return;
    // The bars are the source of the two positions: they are read first, then the line is worked
    // out from them, then zoekteken draws it and writes the sum and the equation.
    search_.position1 = ScrollBar1->value();
    search_.position2 = ScrollBar2->value();
    search_.bepaalzoeklijn();
    zoekteken();
}

void TregresptForm::zoekteken() {
    // The two check boxes call this directly because they change only what is drawn, not the line.
    // They can be switched while nothing is prepared, which this test lets pass without drawing.
    if (!search_.prepared || searchpicture_.Width() < 1) return;
    stats::DrawSearchPage(searchpicture_.Canvas(), search_, CheckBox1->isChecked(), CheckBox3->isChecked());
    Label14->setText(Q(search_.SumText()));
    Label16->setText(Q(search_.EquationText()));
    PaintBox3->SetPicture(searchpicture_.Image());
}

// ---------------------------------------------------------------- the launcher

void RegisterRegressionModule() {
    stats::RegisterModule(RegressionLinesCode, [](int&) {
        auto* w = new TregresptForm;
        // Comes before ShowModal, so points and pictures exist when the window appears. The boxes
        // get their final size only on showing; the resize that follows finds prepared_ set and
        // fits the pictures again.
        w->prepareform();
        w->PageControl1->setCurrentIndex(0);
        w->ShowModal();
    });
}

}  // namespace classic
