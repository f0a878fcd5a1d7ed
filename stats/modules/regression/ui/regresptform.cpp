/*
 * Builds the regression window with its five pages and ties their widgets to the models behind
 * them. An event changes a model, the fit is worked out again, the picture is drawn into a bitmap
 * kept by the form, and the bitmap's image goes to the page's paint box. prepareform must run once
 * after construction and before the window is shown; until it has set prepared_, resizing does not
 * re-prepare anything. While preparing_ is set, the scrollbar and picture-resize handlers of the
 * points and search pages stay quiet, so that values set by the code do not start a recalculation.
 * Four launch codes share one launcher and differ only in the page they open.
 */
#include "stats/modules/regression/ui/regresptform.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/picturebox.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/regression/ui/regresptkit.h"
#include "stats/output/pictureoutput.h"

namespace stats {

using namespace regressionui;

const char* const PointsMemo =
    "Points can be added or deleted with the right-hand mouse button.\r\nPoints can be moved with the left-hand "
    "mouse button.\r\nThe red point is (x-mean, y-mean).";
// The lone carriage return is a line break here; Info turns it into a newline before the hint is
// shown.
const char* const SearchInfo =
    "The best line is the line with the smallest possible sum of squares.\rWith the scrollbars you can shift and "
    "turn the line.";

namespace {

// The tab bar of a page control whose current page may have its tab hidden: the launch codes of
// pages 3 and 4 show them without a tab, and the bar then draws its visible tabs with none of
// them selected (the plain bar would draw the hidden tab's caption in its corner).
class thiddenpagetabbar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void paintEvent(QPaintEvent* e) override {
        const int current = currentIndex();
        // A negative index means there are no tabs, and it must be tested before isTabVisible.
        // With a visible current tab the ordinary painting is right.
        if (current < 0 || isTabVisible(current)) {
            QTabBar::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        for (int i = 0; i < count(); ++i) {
            // Skipping hidden tabs leaves out the current one as well, and that is the tab the
            // plain bar would have drawn.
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
    // Qt wants a replacement tab bar set before the first tab is added, so it happens in the
    // constructor.
    explicit tpagecontrol(QWidget* parent) : QTabWidget(parent) { setTabBar(new thiddenpagetabbar(this)); }
};

}  // namespace

// The numbers are positions in the tab order set up by the form's constructor. The search page, 1,
// has no code of its own, and any other code opens the points page.
int RegressionPageOfCode(int code) {
    switch (code) {
        case RegressionToTheMeanModuleCode: return 4;
        case SimulatedLinesModuleCode: return 2;
        case ResidualPlotModuleCode: return 3;
        default: return 0;
    }
}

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
    // This order fixes the page indexes used by RegressionPageOfCode, PicturesResized and
    // PageControl1Change, so a page moved or inserted here must be followed there.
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
    // Only the pages that can be reached count for the window's least size (the tabs shown and the
    // page a launch code opens): the wide pages of the other codes would keep it off a small screen.
    auto countReachablePages = [this] {
        for (int i = 0; i < PageControl1->count(); ++i) {
            const bool reached = PageControl1->isTabVisible(i) || i == PageControl1->currentIndex();
            const auto policy = reached ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            PageControl1->widget(i)->setSizePolicy(policy, policy);
        }
    };
    // Called once by hand, because the first page became current before the signal was connected.
    countReachablePages();
    connect(PageControl1, &QTabWidget::currentChanged, this, countReachablePages);
    // Connected only after the pages are built: adding the first tab already changes the current
    // page, and the handler uses the editor buttons of all five pages. It runs after
    // countReachablePages, since Qt calls slots in the order of their connection.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });

    for (QToolButton* closer : {BitBtn6, BitBtn10, BitBtn5, BitBtn19, BitBtn14})
        connect(closer, &QToolButton::clicked, this, [this] { close(); });
    for (QToolButton* help : {infobutton, BitBtn9, BitBtn3, BitBtn20, BitBtn13})
        connect(help, &QToolButton::clicked, this, [] { ShowHelpTopic(RegressionLinesHelpContext); });

    // The run bar drives the simulation through these three callbacks. The step's flag is not
    // used.
    common::trunactions run;
    run.onstart = [this] { StartRun(); };
    run.onstop = [this] { StopRun(); };
    run.step = [this](bool) { volgendestap(); };
    // Made last, because it takes the start, stop, pause and speed buttons that the page builders
    // create.
    run_ = std::make_unique<common::SimulationRunBar>(
        this, common::RegressionRunProfile(), std::move(run),
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton,
                            {SpeedButton0, SpeedButton1, SpeedButton2}});
}

// The run bar's callbacks use this form, so it goes first, while the other members and the widgets
// still exist.
TregresptForm::~TregresptForm() { run_.reset(); }

common::SimulationRunControl& TregresptForm::RunControl() { return run_->control(); }

// ---------------------------------------------------------------- building the pages

void TregresptForm::BuildPointsPage() {
    const tpageside page = PageSide(TabSheet1, 260);
    QHBoxLayout* h = page.page;
    QVBoxLayout* side = page.side;
    QWidget* panel = page.panel;
    BitBtn4 = Tool(panel, "BitBtn4", "Output", "Output");
    editorbutton = makeeditorbutton(panel, QStringLiteral("editorbutton"));
    infobutton = Tool(panel, "infobutton", "Help", "Help");
    BitBtn6 = Tool(panel, "BitBtn6", "Close", "Close");
    side->addLayout(ButtonRow({BitBtn4, editorbutton, infobutton, BitBtn6}));
    // The panel helper returns its widgets in a struct; they are copied to members so that the
    // handlers and the fit can reach them by name.
    const tpointspanel p = PointsPanel(panel, side, true);
    Check2 = p.Check2;
    Check3 = p.Check3;
    Check1 = p.Check1;
    CheckBox2 = p.CheckBox2;
    Label2 = p.Label2;
    Label3 = p.Label3;
    Label4 = p.Label4;
    Label5 = p.Label5;
    Label40 = p.Label40;
    Label41 = p.Label41;
    Label9 = p.Label9;
    Label10 = p.Label10;
    Memo1 = p.Memo1;
    PaintBox1 = new common::tpicturebox(TabSheet1, "PaintBox1");
    h->addWidget(PaintBox1, 1);

    // A page shown for the first time takes its size only then: its picture follows without a
    // re-preparation, which the window's own resize does.
    PaintBox1->OnResize = [this] {
        if (preparing_ || !PictureResized(pointspicture_, PaintBox1)) return;
        // The order matters: the fit to the box moves the points' pixels, berekenlijn then works
        // out the squares from them, and only after that can the page be drawn.
        FitPointsPicture();
        berekenlijn();
        teken(-1);
    };
    // The kinds are 0 for press, 1 for move and 2 for release, and EditPoints tells them apart by
    // that number.
    PaintBox1->OnMousePress = [this](QMouseEvent* e) { PointsMouse(0, e); };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) { PointsMouse(1, e); };
    PaintBox1->OnMouseRelease = [this](QMouseEvent* e) { PointsMouse(2, e); };
    auto view = [this] {
        // The braces fill the view by position, so this order of check boxes must follow the order
        // of its fields. The equations of the two regression lines are shown only while their
        // lines are.
        pointsview_ = {Check3->isChecked(), Check2->isChecked(), Check1->isChecked(), CheckBox2->isChecked()};
        Label2->setVisible(Check2->isChecked());
        Label3->setVisible(Check3->isChecked());
        teken(-1);
    };
    for (QCheckBox* c : {Check3, Check2, Check1, CheckBox2}) connect(c, &QCheckBox::toggled, this, view);
    connect(BitBtn4, &QToolButton::clicked, this, [this] { ShowBitmapOutput(pointspicture_, this); });
}

void TregresptForm::BuildSearchPage() {
    const tpageside page = PageSide(TabSheet3, 260);
    QHBoxLayout* h = page.page;
    QVBoxLayout* side = page.side;
    QWidget* panel = page.panel;
    BitBtn7 = Tool(panel, "BitBtn7", "Output", "Output");
    BitBtn8 = Tool(panel, "BitBtn8", "Info", "Info");
    editorbutton2 = makeeditorbutton(panel, QStringLiteral("editorbutton2"));
    BitBtn9 = Tool(panel, "BitBtn9", "Help", "Help");
    BitBtn10 = Tool(panel, "BitBtn10", "Close", "Close");
    side->addLayout(ButtonRow({BitBtn7, BitBtn8, editorbutton2, BitBtn9, BitBtn10}));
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
    h->addWidget(PaintBox3, 1);

    // Unlike a resize of the window, this keeps the search under way: the points and the
    // scrollbars stay, and only the scale follows the new size.
    PaintBox3->OnResize = [this] {
        if (preparing_ || !search_.prepared || !PictureResized(searchpicture_, PaintBox3)) return;
        Fit(searchpicture_, PaintBox3);
        search_.scale.W = searchpicture_.Width();
        search_.scale.H = searchpicture_.Height();
        // Gives both axes the same number of pixels a unit, with six units across. For 600 by 400
        // that is 100 pixels a unit, so R = 400 / 100 = 4.
        search_.scale.R = search_.scale.H / (search_.scale.W / 6.0L);
        bepaalzoeklijn();
    };
    auto scrolled = [this] {
        if (!preparing_) bepaalzoeklijn();
    };
    connect(ScrollBar1, &QScrollBar::valueChanged, this, scrolled);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, scrolled);
    connect(Button1, &QPushButton::clicked, this, [this] { preparezoek(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { zoekteken(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { zoekteken(); });
    // Before the first search there is no picture to put out, so the click does nothing.
    connect(BitBtn7, &QToolButton::clicked, this, [this] {
        if (search_.prepared) ShowBitmapOutput(searchpicture_, this);
    });
    connect(BitBtn8, &QToolButton::clicked, this, [this] { Info(SearchInfo, QPoint(200, 100)); });
}

// ---------------------------------------------------------------- preparation

void TregresptForm::prepareform() {
    prepareeditorbuttons(editorbutton);
    currenteditor_ = editorbutton;
    // The editor buttons of the other pages follow the first one. isVisibleTo is asked because
    // isVisible would still be false for a window that is not yet shown.
    for (QToolButton* b : {editorbutton2, editorbutton3, editorbutton4, editorbutton5}) {
        b->setCheckable(true);
        b->setVisible(editorbutton->isVisibleTo(this));
    }
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect g = s ? s->geometry() : QRect(0, 0, 1024, 768);
    // The range of y comes from the screen and not from the window, so resizing the window
    // stretches the picture but keeps the same range of values.
    pointsscale_.R = PointsRange(g.width(), g.height());
    barwidth_ = BarPictureWidth(g.width());
    // At least 1, so that the scale has no zero width or height. The scale must be complete before
    // the random points are drawn on it.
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
    // Set last, so that a resize during the preparation does not start it a second time.
    prepared_ = true;
}

// Brings the pages back to a fresh state at the present size: the x positions of the simulation
// are reset and the search is dropped, but the points of the first page stay and only get new
// pixels.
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
    // The old search is void. An emptied picture makes preparezoek fit it anew, which happens
    // below if the page is in view and otherwise when it is opened.
    search_.prepared = false;
    searchpicture_.SetSize(0, 0);
    preparing_ = false;
    if (PageControl1->currentIndex() == 1) preparezoek();
    teken(-1);
    tekensimulatie();
    ShowSimulation();
}

// A box with no width or height counts as one pixel, so a collapsed box does not differ from a
// picture of one pixel.
bool TregresptForm::PictureResized(const canvas::tbitmap& b, const QWidget* box) {
    return b.Width() != std::max(1, box->width()) || b.Height() != std::max(1, box->height());
}

// Only the page in view has its size: the others take theirs when they are shown.
bool TregresptForm::PicturesResized() const {
    switch (PageControl1->currentIndex()) {
        case 0: return PictureResized(pointspicture_, PaintBox1);
        case 1: return search_.prepared && PictureResized(searchpicture_, PaintBox3);
        case 2: return PictureResized(simpicture_, PaintBox2);
        default: return false;
    }
}

void TregresptForm::FitPointsPicture() {
    Fit(pointspicture_, PaintBox1);
    // pointSize is -1 for a font given in pixels, and then 8 points are used.
    pointspicture_.Canvas().Font.Size = PaintBox1->font().pointSize() > 0 ? PaintBox1->font().pointSize() : 8;
    pointsscale_.W = pointspicture_.Width();
    pointsscale_.H = pointspicture_.Height();
    // x and y are the points' real place; the pixels are derived from them and go stale whenever
    // the scale changes.
    for (tpunt& p : punten_) {
        p.px = pointsscale_.Px(p.x);
        p.py = pointsscale_.Py(p.y);
    }
}

void TregresptForm::FitSimulationPicture() {
    Fit(simpicture_, PaintBox2);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // The ratio of the screen's horizontal to vertical dots per inch lets the simulation allow for
    // pixels that are not square. Without a usable screen it is 1.
    const extended ratio = s && s->logicalDotsPerInchY() > 0 ? s->logicalDotsPerInchX() / s->logicalDotsPerInchY() : 1;
    sim_.SetScale(simpicture_.Width(), simpicture_.Height(), ratio);
}

// Qt also sends a resize when the window is first shown; before prepareform there is nothing to
// fit, hence the test.
void TregresptForm::resizeEvent(QResizeEvent* e) {
    common::TshoweditForm::resizeEvent(e);
    // Resizing the window re-prepares it: the six x positions again and a new search.
    if (prepared_) preparerenform();
}

void TregresptForm::FormShow() { common::TshoweditForm::FormShow(); }

// Qt sends an activation change both when the window gains the focus and when it loses it;
// isActiveWindow picks out the gain.
void TregresptForm::changeEvent(QEvent* e) {
    common::TshoweditForm::changeEvent(e);
    // Coming back from another window re-prepares only when a picture's size changed, so the x
    // positions the user placed and the search under way survive a click in the task window.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && PicturesResized()) preparerenform();
}

void TregresptForm::PageControl1Change(int index) {
    // A running simulation does not go on behind another page. run_ is tested because it is made
    // after this handler is connected.
    if (run_ && run_->control().running()) run_->control().stopsimuleren();
    hints_->HideAll();
    // Indexed by page, so it must stay in tab order.
    QAbstractButton* buttons[5] = {editorbutton, editorbutton2, editorbutton3, editorbutton4, editorbutton5};
    if (index >= 0 && index < 5) {
        QAbstractButton* next = buttons[index];
        // The pressed state passes from the old page's button to the new one, so an editor
        // switched on stays on across pages. If the page's button is already the current one,
        // nothing is carried over.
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
            // The search is prepared on the first visit after a re-preparation; later visits only
            // redraw it and keep the user's line.
            if (!search_.prepared) preparezoek();
            else zoekteken();
            break;
        case 2: ShowSimulation(); break;
        default: break;
    }
}

void TregresptForm::Info(const char* text, QPoint at) {
    QString t = QString::fromLatin1(text);
    // The pair must be replaced before the single carriage return, or each pair would end up as
    // two newlines.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    hints_->ShowAt(QStringLiteral("shintalgemeen"), t, at);
}

// ---------------------------------------------------------------- points page

void TregresptForm::berekenlijn() {
    // The texts start as the labels now stand, because a failed fit changes only some of them.
    tpointstexts texts{codec::FromQString(Label5->text()), codec::FromQString(Label2->text()),
                       codec::FromQString(Label3->text()), codec::FromQString(Label41->text()),
                       codec::FromQString(Label10->text())};
    // The stats:: prefix is needed, since the member of the same name hides the free function. On
    // failure only the y-on-x equation is cleared and the other labels keep their old text.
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

// highlight is the index of the point to mark, or -1 for none. A picture without width has not
// been fitted yet and is left alone.
void TregresptForm::teken(int highlight) {
    if (pointspicture_.Width() < 1) return;
    DrawPointsPage(pointspicture_.Canvas(), pointsscale_, punten_, pointsfit_, pointsview_, highlight);
    PaintBox1->SetPicture(pointspicture_.Image());
}

void TregresptForm::PointsMouse(int kind, QMouseEvent* e) {
    int highlight = -1;
    // dragged_ lives in the form because a drag runs over several events: the press picks the
    // point, and moves and release refer to it. A false result means nothing changed, and the
    // costlier fit and redraw are skipped.
    if (!EditPoints(punten_, pointsscale_, PointRadius(pointspicture_.Canvas()), kind, *e, dragged_, highlight)) return;
    berekenlijn();
    teken(highlight);
}

// ---------------------------------------------------------------- search page

void TregresptForm::preparezoek() {
    if (searchpicture_.Width() < 1 || !search_.prepared) Fit(searchpicture_, PaintBox3);
    search_.preparezoek(searchpicture_.Width(), searchpicture_.Height());
    // Setting the first scrollbar fires its handler, which would read the second bar's old value
    // into position2 before it had been passed on. The flag holds the handlers back, and
    // bepaalzoeklijn then runs once with both values.
    preparing_ = true;
    ScrollBar1->setValue(search_.position1);
    ScrollBar2->setValue(search_.position2);
    preparing_ = false;
    bepaalzoeklijn();
}

// The scrollbars are the source of the two positions: they are copied into the search, which works
// out the line and its sum of squares, and then the page is drawn.
void TregresptForm::bepaalzoeklijn() {
    if (!search_.prepared) return;
    search_.position1 = ScrollBar1->value();
    search_.position2 = ScrollBar2->value();
    search_.bepaalzoeklijn();
    zoekteken();
}

// Also called directly by the check boxes, which change what is shown but not the line, so nothing
// is recalculated.
void TregresptForm::zoekteken() {
    if (!search_.prepared || searchpicture_.Width() < 1) return;
    DrawSearchPage(searchpicture_.Canvas(), search_, CheckBox1->isChecked(), CheckBox3->isChecked());
    Label14->setText(Q(search_.SumText()));
    Label16->setText(Q(search_.EquationText()));
    PaintBox3->SetPicture(searchpicture_.Image());
}

// ---------------------------------------------------------------- the launcher

namespace {

void StartRegressionLines(int& code) {
    auto* w = new TregresptForm;
    // Prepared before the page is chosen, so the page change already finds filled models. The
    // points page is current from the start and gives no change signal, but the preparation has
    // drawn it.
    w->prepareform();
    w->PageControl1->setCurrentIndex(RegressionPageOfCode(code));
    w->ShowModal();
}

}  // namespace

// Each code is registered with the same function, which receives the code and derives the page
// from it.
STATS_REGISTER_MODULE(RegressionLinesModuleCode, StartRegressionLines)
STATS_REGISTER_MODULE(RegressionToTheMeanModuleCode, StartRegressionLines)
STATS_REGISTER_MODULE(SimulatedLinesModuleCode, StartRegressionLines)
STATS_REGISTER_MODULE(ResidualPlotModuleCode, StartRegressionLines)

}  // namespace stats
