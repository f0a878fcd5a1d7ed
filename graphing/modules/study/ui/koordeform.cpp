/*
 * Builds and runs the window for studying the gradient of one function, on one tab as successive
 * chords from a start point and on the other as a sweep along the x axis that leaves slope dots
 * and fills a table. Drawing goes through layers: tekenf renders axes and curves into background
 * and records the scale in drawing, tekenrest copies background to overlay and adds the marks of
 * the shown tab, and ShowOverlay puts overlay in the paint box. Code that changes axes, function
 * or size has to run them in that order. The run bar drives both tabs through volgendestap, and
 * tab_ decides which engine, chords or sweep, is stepped.
 */
#include "graphing/modules/study/ui/koordeform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/frame/titlepanel.h"
#include "common/widgets/cellcopy.h"
#include "graphing/graph/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/graph/ui/optiesform.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/graph/ui/tabelin.h"
#include "graphing/graph/valuetable.h"
#include "graphing/modules/study/ui/calculusstart.h"
#include "graphing/modules/study/ui/difzoom.h"
#include "graphing/modules/study/ui/studybox.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"

namespace graphing {

namespace {

QString KoordeQ(const std::string& s) { return codec::ToQString(s); }
const QString Delta = QString(QChar(0x0394));

// Falls back to "x" without a document or axes, so labels and table heads can be drawn before a
// graph exists.
std::string XName() { return moduleGraphDocument && moduleGraphDocument->axes ? moduleGraphDocument->axes->xname : "x"; }
std::string YName() { return moduleGraphDocument && moduleGraphDocument->axes ? moduleGraphDocument->axes->yname : "y"; }

void Warn(const char* text) { ShowMessageKind(text, common::mtWarning, common::mbOK); }

// The left side of the derivative: f'(x) = with the x name, or dy/dx = (the profile's toondydx).
std::string DerivativePrefix() {
    // With axes named t and s this gives "ds/dt = ", and without toondydx "f'(t) = ".
    if (ActiveProfile().toondydx) return "d" + YName() + "/d" + XName() + " = ";
    return "f'(" + XName() + ") = ";
}

QToolButton* SmallButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    // Holding the button down still counts as one click, so a press changes a value by one factor
    // of ten or flips the sign once.
    b->setAutoRepeat(false);
    return b;
}

}  // namespace

// The callback is kept instead of fixed strings; texts are fetched again at each paint, so
// update() is enough after an axis name changes.
tpaintedfraction::tpaintedfraction(QWidget* parent, std::function<std::pair<QString, QString>()> texts)
    : QWidget(parent), texts_(std::move(texts)) {}

std::pair<QString, QString> tpaintedfraction::Texts() const { return texts_(); }

// Both texts are centred in a box as wide as the wider one, with the bar spanning that width. At a
// height of 40 the bar lies at y 20, the upper box takes rows 0 to 18 and the lower box starts at
// 21.
void tpaintedfraction::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const auto [top, bottom] = texts_();
    const QFontMetrics fm(p.font());
    const int w = std::max(fm.horizontalAdvance(top), fm.horizontalAdvance(bottom));
    const int middle = height() / 2;
    p.drawText(QRect(4, 0, w, middle - 1), Qt::AlignHCenter | Qt::AlignBottom, top);
    p.drawLine(4, middle, 4 + w, middle);
    p.drawText(QRect(4, middle + 1, w, height() - middle - 1), Qt::AlignHCenter | Qt::AlignTop, bottom);
}

// Order matters here: the widgets are created first, then the starting values are set, then
// MakeRunBar takes the finished run buttons, and the edit signals are connected last. Values put
// in the fields before that point do not reach the change handlers.
Tkoordeform::Tkoordeform(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("koordeform"));
    setWindowTitle(QStringLiteral("Gradient"));
    resize(1100, 720);
    auto* outer = new QVBoxLayout(this);
    auto* title = new common::ttitlepanel(this, QStringLiteral("Gradient"));
    auto add = [title](const char* name, const char* caption, const char* hint) {
        return title->AddButton(name, QString::fromLatin1(caption), QString::fromLatin1(hint));
    };
    BitBtn7 = add("BitBtn7", "Clipboard", "Clipboard");
    BitBtn6 = add("BitBtn6", "Printer", "Printer");
    SpeedButton8 = add("SpeedButton8", "Axes", "Axes");
    formulebutton = add("formulebutton", "formula", "Edit formula");
    SpeedButton14 = add("SpeedButton14", "table", "Edit table");
    afgeleidebutton = add("afgeleidebutton", "derivative", "Edit derivative");
    inzoombutton = add("inzoombutton", "Zoom", "Zoom out");
    // The checked state mirrors whether the zoom window is open; CloseZoom, inzoomafsluiten and
    // inzoombuttonClick keep the two in step.
    inzoombutton->setCheckable(true);
    // Both tabs share this one set of run buttons; MakeRunBar binds them to the run of the shown
    // tab.
    const tcalculusrunbuttons run = AddCalculusRunButtons(title, "Normal");
    Startbutton = run.Startbutton;
    onderbrbutton = run.onderbrbutton;
    doorgaanbutton = run.doorgaanbutton;
    SpeedButton0 = run.SpeedButton0;
    SpeedButton1 = run.SpeedButton1;
    SpeedButton2 = run.SpeedButton2;
    stopbutton = run.stopbutton;
    veegbutton = run.veegbutton;
    editorbutton = common::TshoweditForm::makeeditorbutton(title->ToolBar1);
    title->AddWidget(editorbutton);
    BitBtn5 = add("BitBtn5", "Help", "Help");
    BitBtn3 = add("BitBtn3", "Main menu", "Main menu");
    outer->addWidget(title);

    auto* body = new QHBoxLayout;
    const tcalculusgraph graph = AddCalculusGraph(this, body, 4);
    PaintBox1 = graph.PaintBox1;
    Formule1 = graph.Formule1;
    Formule2 = graph.Formule2;
    Label4 = graph.Label4;

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFixedWidth(232);
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("TabSheet1"));
    auto* p1 = new QVBoxLayout(page1);
    auto row = [](QVBoxLayout* l) {
        auto* r = new QHBoxLayout;
        r->setSpacing(0);
        l->addLayout(r);
        return r;
    };
    auto label = [](QWidget* parent, const char* name) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    QHBoxLayout* r1 = row(p1);
    Label1 = label(page1, "Label1");
    Edit1 = new tnumberedit(page1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    r1->addWidget(Label1);
    r1->addWidget(Edit1);
    r1->addStretch();
    QHBoxLayout* r2 = row(p1);
    Label2 = label(page1, "Label2");
    Label3 = label(page1, "Label3");
    r2->addWidget(Label2);
    r2->addWidget(Label3);
    r2->addStretch();
    QHBoxLayout* r3 = row(p1);
    PaintBox2 = label(page1, "PaintBox2");
    numberedit2 = new tnumberedit(page1);
    numberedit2->setObjectName(QStringLiteral("numberedit2"));
    numberedit2->setFixedWidth(70);
    SpinButton1Up = SmallButton(page1, "SpinButton1Up", QString(QChar(0x25B2)));
    SpinButton1Down = SmallButton(page1, "SpinButton1Down", QString(QChar(0x25BC)));
    SpeedButton4 = SmallButton(page1, "SpeedButton4", QString(QChar(0x00B1)));
    r3->addWidget(PaintBox2);
    r3->addWidget(numberedit2);
    r3->addSpacing(5);
    auto* spin1 = new QVBoxLayout;
    spin1->setSpacing(0);
    spin1->addWidget(SpinButton1Up);
    spin1->addWidget(SpinButton1Down);
    r3->addLayout(spin1);
    r3->addSpacing(5);
    r3->addWidget(SpeedButton4);
    r3->addStretch();
    DrawGrid1 = new widgets::TDrawGrid(page1);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->SetColCount(3);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetRowCount(2);
    DrawGrid1->SetDefaultRowHeight(21);
    // Integer division gives 208 / 3 = 69 pixels a column. This is a first value; zetstartpunten
    // sets the width again from the panel.
    DrawGrid1->SetDefaultColWidth((232 - 16 - 8) / 3);
    // Stays hidden until volgendestap1 has a chord to list.
    DrawGrid1->hide();
    p1->addWidget(DrawGrid1, 1);
    p1->addStretch();
    PageControl1->addTab(page1, QStringLiteral("Gradient"));

    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("TabSheet2"));
    auto* p2 = new QVBoxLayout(page2);
    auto* group = new QGroupBox(QStringLiteral("Gradient function"), page2);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* gl = new QVBoxLayout(group);
    // (f(x+h) - f(x)) over h in the axis names, h written as delta x with the profile's delta.
    Formule3 = new tpaintedfraction(group, [] {
        // Evaluated while painting, so a new axis name or delta setting appears as soon as
        // preparebuttons calls update() on the fraction.
        const QString x = KoordeQ(XName());
        const QString h = ActiveProfile().delta ? Delta + x : QStringLiteral("h");
        return std::make_pair(QStringLiteral("f(") + x + QStringLiteral("+") + h + QStringLiteral(")") + QChar(0x2212) +
                                  QStringLiteral("f(") + x + QStringLiteral(")  "),
                              h);
    });
    Formule3->setObjectName(QStringLiteral("Formule3"));
    Formule3->setMinimumHeight(40);
    gl->addWidget(Formule3);
    auto* hrow = new QHBoxLayout;
    PaintBox4 = label(group, "PaintBox4");
    tnumberedit1 = new tnumberedit(group);
    tnumberedit1->setObjectName(QStringLiteral("tnumberedit1"));
    tnumberedit1->setFixedWidth(70);
    SpinButton2Up = SmallButton(group, "SpinButton2Up", QString(QChar(0x25B2)));
    SpinButton2Down = SmallButton(group, "SpinButton2Down", QString(QChar(0x25BC)));
    SpeedButton9 = SmallButton(group, "SpeedButton9", QString(QChar(0x00B1)));
    hrow->addWidget(PaintBox4);
    hrow->addWidget(tnumberedit1);
    auto* spin2 = new QVBoxLayout;
    spin2->setSpacing(0);
    spin2->addWidget(SpinButton2Up);
    spin2->addWidget(SpinButton2Down);
    hrow->addLayout(spin2);
    hrow->addWidget(SpeedButton9);
    hrow->addStretch();
    gl->addLayout(hrow);
    p2->addWidget(group);
    DrawGrid2 = new widgets::TDrawGrid(page2);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    DrawGrid2->SetColCount(3);
    DrawGrid2->SetFixedCols(0);
    DrawGrid2->SetFixedRows(1);
    DrawGrid2->SetRowCount(2);
    DrawGrid2->SetDefaultRowHeight(21);
    DrawGrid2->SetDefaultColWidth(66);
    p2->addWidget(DrawGrid2, 1);
    PageControl1->addTab(page2, QStringLiteral("Gradient function"));
    body->addWidget(PageControl1);
    outer->addLayout(body, 1);

    // FormCreate: h 0.1, both speeds Normal, no derivative yet.
    sweep.h = 0.1L;
    // The change handler is not connected yet, which is why sweep.h is set separately just above.
    tnumberedit1->SetNumberEditText("0.1");
    calculusDerivative.reset();
    BitBtn6->setVisible(ActiveProfile().printen);
    {
        const QFontMetrics fm(DrawGrid2->font());
        DrawGrid2->SetColWidth(2, fm.horizontalAdvance(QStringLiteral("Slope")) + 20);
    }
    // Provisional size; tekenf resizes both bitmaps to the paint box before drawing.
    background.SetSize(200, 200);
    overlay.SetSize(200, 200);
    MakeRunBar();

    // Resizes that arrive while the window is being set up are ignored; prepareform clears the
    // flag and then draws by itself.
    PaintBox1->resized = [this] {
        if (!settingup_) FormResize();
    };
    PaintBox1->down = [this](int x, int y) { PaintBox1MouseDown(x, y); };
    // Row 0 is the head, painted by hand because its third cell is a fraction. The rows below take
    // their text from chords, with the grid row number passed on unchanged.
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int r, const QRect& rect, unsigned) {
        p.save();
        if (r == 0) {
            const QString xs = Delta + KoordeQ(XName()), ys = Delta + KoordeQ(YName());
            if (col < 2) {
                p.drawText(rect, Qt::AlignCenter, col == 0 ? xs : ys);
            } else {
                // Delta y over delta x with a bar between.
                const int mid = rect.top() + rect.height() / 2;
                p.drawText(QRect(rect.left(), rect.top(), rect.width(), mid - rect.top()), Qt::AlignHCenter | Qt::AlignBottom, ys);
                const int w = p.fontMetrics().horizontalAdvance(ys.length() > xs.length() ? ys : xs);
                p.drawLine(rect.center().x() - w / 2, mid, rect.center().x() + w / 2, mid);
                p.drawText(QRect(rect.left(), mid + 1, rect.width(), rect.bottom() - mid), Qt::AlignHCenter | Qt::AlignTop, xs);
            }
        } else {
            p.drawText(rect, Qt::AlignCenter, KoordeQ(chords.CellText(col, r)));
        }
        p.restore();
    };
    DrawGrid2->OnDrawCell = [this](QPainter& p, int col, int r, const QRect& rect, unsigned) {
        if (r == 0) {
            const QString t = col == 0 ? KoordeQ(XName()) : col == 1 ? KoordeQ(YName()) : QStringLiteral("Slope");
            p.drawText(rect, Qt::AlignCenter, t);
            return;
        }
        // The grid has a row for each tick from the start, while sweep.rows grows during the run.
        // With 4 rows stored, grid row 4 reads rows[3] and grid row 5 stays blank.
        if (size_t(r) > sweep.rows.size()) return;
        const thelling& h = sweep.rows[size_t(r - 1)];
        p.drawText(rect.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter,
                   KoordeQ(col == 0 ? h.x : col == 1 ? h.fx : h.slope));
    };
    // Ctrl+C copies either table whole; a spreadsheet has no delta, so the heads spell it.
    common::CopyWholeGrid(*DrawGrid1, [this](int col, int r) -> std::string {
        if (r > 0) return CopiedValueText(chords.CellText(col, r));
        const std::string dx = "delta " + XName(), dy = "delta " + YName();
        return col == 0 ? dx : col == 1 ? dy : dy + " / " + dx;
    });
    common::CopyWholeGrid(*DrawGrid2, [this](int col, int r) -> std::string {
        if (r == 0) return col == 0 ? XName() : col == 1 ? YName() : std::string("Slope");
        // A row the sweep has not reached copies as empty text, matching the blank row on screen.
        if (size_t(r) > sweep.rows.size()) return {};
        const thelling& h = sweep.rows[size_t(r - 1)];
        return CopiedValueText(col == 0 ? h.x : col == 1 ? h.fx : h.slope);
    });
    // The tables only show.
    DrawGrid1->OnSelectCell = [](int, int, bool& can) { can = false; };
    DrawGrid2->OnSelectCell = [](int, int, bool& can) { can = false; };
    connect(Edit1, &tnumberedit::OnChange, this, [this] { Edit1Change(); });
    connect(numberedit2, &tnumberedit::OnChange, this, [this] { numberedit2Change(); });
    connect(tnumberedit1, &tnumberedit::OnChange, this, [this] { tnumberedit1Change(); });
    connect(SpinButton1Up, &QToolButton::clicked, this, [this] { SpinButton1UpClick(); });
    connect(SpinButton1Down, &QToolButton::clicked, this, [this] { SpinButton1DownClick(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpinButton2Up, &QToolButton::clicked, this, [this] { SpinButton2UpClick(); });
    connect(SpinButton2Down, &QToolButton::clicked, this, [this] { SpinButton2DownClick(); });
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    // currentChanged arrives after the tab widget has already switched, so a refusal has to switch
    // back. Until PageControl1Change runs, tab_ still holds the previous tab and serves as the
    // place to return to.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == tab_) return;
        if (!PageControl1Changing()) {
            // Refused: the run's tab stays in front.
            QSignalBlocker block(PageControl1);
            PageControl1->setCurrentIndex(tab_);
            return;
        }
        PageControl1Change();
    });
    connect(formulebutton, &QToolButton::clicked, this, [this] { formulebuttonClick(); });
    connect(SpeedButton14, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
    connect(afgeleidebutton, &QToolButton::clicked, this, [this] { afgeleidebuttonClick(); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    connect(inzoombutton, &QToolButton::clicked, this, [this] { inzoombuttonClick(); });
    connect(veegbutton, &QToolButton::clicked, this, [this] { veegbuttonClick(); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] { CopyPictureToClipboard(PaintBox1->Composed()); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { PrintOrCopyBitmap(PaintBox1->Composed(), this); });
    connect(BitBtn5, &QToolButton::clicked, this, [] { ShowHelpTopic(GradientHelpContext); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { close(); });
}

// The run's callbacks capture this and use the widgets, so the run is destroyed while they still
// exist. CloseZoom also needs inzoombutton alive, and the base class deletes the child widgets
// only after this body.
Tkoordeform::~Tkoordeform() {
    run_.reset();
    CloseZoom();
}

// Replaces the run bar for the tab in tab_, with that tab's profile and remembered speed. The
// callbacks read tab_ when they are called, so tab_ may change only while no run is active, which
// PageControl1Changing enforces.
void Tkoordeform::MakeRunBar() {
    const bool second = tab_ == 1;
    common::trunactions actions;
    // Carries the checks that onstart relies on: startoplossen2 confirms the document and axes
    // that onstart then dereferences without a test.
    actions.canstart = [this] { return tab_ == 0 ? startoplossen1() : startoplossen2(); };
    actions.onstart = [this] {
        if (tab_ == 0) {
            // fx0 was settled by startoplossen1 and may be a value the user typed because the
            // function could not be calculated there.
            chords.Start(Edit1->value(), chords.fx0, numberedit2->value());
            // The zoom window holds its own copies of the start values, so they are passed on
            // again after chords.Start and the old chord is dropped before it redraws.
            if (zoom_) {
                zoom_->fx0 = chords.fx0;
                zoom_->x0 = chords.x0;
                zoom_->dx = chords.dx;
                zoom_->aspect = Aspect();
                zoom_->ForgetChord();
                zoom_->tekenzoomfunctie();
            }
            SetEditing1(false);
            sweep.Clear();
            chords.ClearChord();
            tekenrest();
            ShowOverlay();
        } else {
            SetEditing2(false);
            // Read again from the field, so the sweep uses the h that is shown and that
            // startoplossen2 has checked.
            sweep.h = tnumberedit1->value();
            const t_assen* a = moduleGraphDocument->axes.get();
            sweep.Start(drawing.xmin, drawing.xmax, a->xticks);
            PaintBox1->ClearMarks();
            tekenrest();
            ShowOverlay();
            // Sets the column widths for the whole sweep in advance, before the first row is
            // filled.
            FillSlopeColumns();
            DrawGrid2->viewport()->update();
        }
    };
    actions.step = [this](bool) { volgendestap(); };
    actions.onstop = [this] {
        if (tab_ == 0) afsluitenoplossen1();
        else afsluitenoplossen2();
    };
    actions.changed = [this] {
        // run_ is null while a bar is being constructed and while the old one is being destroyed,
        // so a call at either moment leaves the stored speeds alone.
        if (run_) speedmode[size_t(tab_)] = run_->control().speedmode();
    };
    // make_unique builds the new bar before the assignment releases the old one. Without this
    // reset two bars would hold the same buttons for a moment.
    run_.reset();
    run_ = std::make_unique<common::SimulationRunBar>(
        this, common::GradientRunProfile(second), std::move(actions),
        common::trunbuttons{Startbutton, stopbutton, onderbrbutton, doorgaanbutton, {SpeedButton0, SpeedButton1, SpeedButton2}});
    // The hints as the window gives them, not the bar's.
    Startbutton->setToolTip(QStringLiteral("Start"));
    onderbrbutton->setToolTip(QStringLiteral("Interrupt"));
    doorgaanbutton->setToolTip(QStringLiteral("continue"));
    tempotool();
}

// No run bar counts as not running, so this can be asked at any time.
bool Tkoordeform::running() const { return run_ && run_->control().running(); }
int Tkoordeform::ShownTab() const { return tab_; }

// Puts the shown tab's remembered speed into the control and lets the buttons follow. It needs
// run_ to exist, so it comes after the assignment in MakeRunBar.
void Tkoordeform::tempotool() {
    run_->control().SetSpeedMode(speedmode[size_t(tab_)]);
    run_->Sync();
}

// A double click on the shown formula opens the table editor when the function is a table and the
// formula editor otherwise. Returning true ends the event here; everything else goes to the base
// class.
bool Tkoordeform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Formule1 && event->type() == QEvent::MouseButtonDblClick) {
        if (calculusFunction && calculusFunction->IsTable()) SpeedButton14Click();
        else formulebuttonClick();
        return true;
    }
    return common::TshoweditForm::eventFilter(watched, event);
}

void Tkoordeform::closeEvent(QCloseEvent* e) {
    CloseZoom();
    common::TshoweditForm::closeEvent(e);
}

// The start point follows the ticks of the graph as it is shown: before the first showing the
// paint box has no size of its own yet.
void Tkoordeform::showEvent(QShowEvent* e) {
    common::TshoweditForm::showEvent(e);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. They must not reset the start point, nor may a showing during a run.
    if (e->spontaneous() || settingup_ || running()) return;
    // Comes first because zetstartpunten picks its point from the x range that tekenf stores in
    // drawing.
    tekenf();
    if (calculusFunction) zetstartpunten();
    else ShowOverlay();
    preparebuttons();
}

void Tkoordeform::prepform() { prepareeditorbuttons(editorbutton); }

// Brings the window in line with the current profile, function and axes. It also ends the setup
// phase, after which resizes of the paint box are handled by FormResize.
void Tkoordeform::prepareform() {
    BitBtn6->setVisible(ActiveProfile().printen);
    ShowMainMenuButton(BitBtn3);
    tempotool();
    preparebuttons();
    DrawGrid1->hide();
    settingup_ = false;
    tekenf();
    chords.xchanged = true;
    if (firstpreparation) {
        // The head row has to hold delta y above delta x, so it gets twice the default height, 42
        // pixels instead of 21. Once is enough, as the row height is not changed elsewhere here.
        DrawGrid1->SetRowHeight(0, 2 * DrawGrid1->DefaultRowHeight());
        firstpreparation = false;
    }
    if (calculusFunction) zetstartpunten();
    afgeleidebutton->setEnabled(tab_ == 1);
    inzoombutton->setEnabled(tab_ == 0);
}

// Refreshes all that depends on axis names, profile, function or derivative, and places the
// derivative at the top right of the graph. Code that changes one of these calls it again
// afterwards; it does not redraw the graph itself.
void Tkoordeform::preparebuttons() {
    const std::string x = XName(), y = YName();
    Label1->setText(KoordeQ(x + " = "));
    Label2->setText(KoordeQ(y + " = "));
    PaintBox2->setText(Delta + KoordeQ(x + " = "));
    const bool delta = ActiveProfile().delta;
    PaintBox4->setText(delta ? Delta + KoordeQ(x) : QStringLiteral("for h is"));
    Formule3->update();
    if (calculusFunction) {
        if (calculusFunction->IsTable()) {
            Formule1->tablexname = x;
            Formule1->tableyname = y;
        }
        // The display gets a copy, so it keeps showing the old formula until this method runs
        // again after an edit.
        Formule1->SetFunctie(CopyFunctie(*calculusFunction));
    }
    // Leaves the right half of the graph for the derivative: a paint box 800 wide limits the
    // formula to 400, and a very narrow one still allows 50.
    Formule1->setMaximumWidth(std::max(PaintBox1->width() / 2, 50));
    if (calculusDerivative) {
        Label4->setText(KoordeQ(DerivativePrefix()));
        Formule2->SetFunctie(CopyFunctie(*calculusDerivative));
        // Both sizes must be settled before the moves, which count back from the right edge. With
        // a paint box of 800, a formula 120 wide and a prefix 60 wide, the formula starts at 676
        // and the prefix at 616.
        Label4->adjustSize();
        Formule2->adjustSize();
        const int right = PaintBox1->width() - 4;
        Formule2->move(right - Formule2->width(), 4);
        Label4->move(Formule2->x() - Label4->width(), 4 + (Formule2->height() - Label4->height()) / 2);
        Label4->show();
        Formule2->show();
    } else {
        Label4->hide();
        Formule2->hide();
    }
    // One row for each x tick plus the head, so 11 ticks give 12 rows.
    if (moduleGraphDocument && moduleGraphDocument->axes)
        DrawGrid2->SetRowCount(int(moduleGraphDocument->axes->xticks.size()) + 1);
}

// The height in y units of one pixel divided by its width in x units. With an x range of 10, a y
// range of 20 and 400 by 200 pixels this is 20/10 * 400/200 = 4, the same as 0.1 per pixel over
// 0.025. The zoom window takes it to match the graph's proportions.
extended Tkoordeform::Aspect() const {
    const extended w = drawing.xmax - drawing.xmin;
    // A zero x range or a drawing without height would divide by zero, so equal scales are
    // assumed.
    if (!(w != 0) || drawing.height <= 0) return 1;
    return (drawing.ymax - drawing.ymin) / w * (extended(drawing.width) / drawing.height);
}

// Chooses a new start point and step from the axis ticks, evaluates the function there and shows
// the result. It relies on tekenf having filled drawing, and it drops the present chord, so it is
// meant for a new function or a fresh showing and not during a run.
void Tkoordeform::zetstartpunten() {
    // The table's panel: the page less its margins until the page has been laid out.
    const int panel = std::max(DrawGrid1->width(), PageControl1->width() - 24);
    DrawGrid1->SetDefaultColWidth((panel - 8) / 3);
    speedmode[0] = common::ModeNormal;
    // The buttons show the speed of the tab in front, so on the second tab the reset waits in
    // speedmode[0] until that tab is opened.
    if (tab_ == 0) tempotool();
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    const t_assen& a = *moduleGraphDocument->axes;
    const tstartpoint s = ChooseStartPoint(a.xticks, drawing.xmin, drawing.xmax);
    chords.x0 = s.x0;
    chords.dx = s.dx;
    bool ok = false;
    chords.fx0 = calculusFunction ? ValueAt(*calculusFunction, s.x0, ok) : UnsetValue;
    {
        // Unblocked, the first assignment would run Edit1Change, which marks x as changed and
        // redraws before the step field has been filled.
        QSignalBlocker b1(Edit1), b2(numberedit2);
        Edit1->SetNumberEditText(NumberToText(-1, s.x0));
        numberedit2->SetNumberEditText(NumberToText(-1, s.dx));
    }
    Label3->setText(ok ? KoordeQ(NumberToText(-1, chords.fx0)) : QStringLiteral("****"));
    // When the function has a value here, fx0 is up to date and a start can use it. Otherwise the
    // flag stays set and startoplossen1 asks the user for the value.
    chords.xchanged = !ok;
    chords.ClearChord();
    tekenrest();
    ShowOverlay();
}

// Redraws axes and curves at the present size of the paint box and replaces drawing, the scale
// that marks, mouse clicks and the zoom window use. The overlay is left without marks, so
// tekenrest has to follow where marks should stay, and ShowOverlay to make the result visible.
void Tkoordeform::tekenf() {
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    // A paint box that has not been laid out can be empty; at least 2 by 2 pixels keeps the
    // bitmaps and the scale usable.
    const int w = std::max(PaintBox1->width(), 2), h = std::max(PaintBox1->height(), 2);
    background.SetSize(w, h);
    overlay.SetSize(w, h);
    moduleGraphDocument->FitAxes();
    t_assen& a = *moduleGraphDocument->axes;
    // These are copies, so a y range adjusted for square axes applies to this drawing alone and
    // a.ymin and a.ymax keep their values.
    extended ymin = a.ymin, ymax = a.ymax;
    if (a.square) equalunits(DpiRatio(PaintBox1), w, h, a.xmin, a.xmax, ymin, ymax);
    drawing = DrawKoordenBackground(background, a, calculusFunction, calculusDerivative.get(), a.xmin, a.xmax, ymin,
                                    ymax, ActiveProfile().diktegrafiek);
    overlay.Canvas().Draw(0, 0, background.Image());
}

// Starts from the clean background each time, which removes earlier marks without having to erase
// them one by one.
void Tkoordeform::tekenrest() {
    overlay.Canvas().Draw(0, 0, background.Image());
    if (!calculusFunction) return;
    if (tab_ == 0) {
        // UnsetValue means that no function value is known at the start point, so there is no
        // height at which to draw the marks.
        if (chords.fx0 != UnsetValue && Edit1->correct())
            DrawChordMarks(overlay.Canvas(), drawing, Edit1->value(), chords.fx0, chords, *calculusFunction);
    } else {
        DrawSlopeDots(overlay.Canvas(), drawing, sweep.points);
    }
}

void Tkoordeform::ShowOverlay() { PaintBox1->DrawPicture(0, 0, overlay.Image()); }

// Decides whether a chord run may start and settles chords.fx0, the height of the start point.
// Returning false leaves the fields open for editing.
bool Tkoordeform::startoplossen1() {
    if (!calculusFunction) return false;
    if (!Edit1->correct()) return false;
    // Anything smaller than 1e-30 in size counts as zero, because the step is the divisor of the
    // slope. A negative step is allowed.
    if (!numberedit2->correct() || std::fabs(numberedit2->value()) < 1e-30L) {
        Warn(ChooseNonZeroMessage);
        return false;
    }
    bool ok = false;
    const extended x0 = Edit1->value();
    const extended y = ValueAt(*calculusFunction, x0, ok);
    // xchanged tells that fx0 has not been settled for this x. A value typed in the dialog clears
    // it, so a second start from the same point keeps that value and does not ask again.
    // Cancelling leaves it set and the question returns.
    if (!ok && chords.xchanged) {
        const std::string text = Edit1->Text();
        Tgetalform d(this);
        d.Label1()->setText(KoordeQ("The program cannot calculate f(" + text + ")"));
        d.Label3()->setText(KoordeQ("f(" + text + ")="));
        if (execdialog(d) != QDialog::Accepted) return false;
        chords.fx0 = d.number;
        Label3->setText(KoordeQ(NumberToText(-1, chords.fx0)));
        chords.xchanged = false;
    } else if (ok && chords.xchanged) {
        chords.fx0 = y;
    }
    if (chords.fx0 == UnsetValue) return false;
    return true;
}

// Locks the controls that would change the start point, step, function or axes under a running
// chord series, and releases them afterwards.
void Tkoordeform::SetEditing1(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton4, veegbutton, Edit1, numberedit2, SpinButton1Up,
                                                       SpinButton1Down, SpeedButton8, formulebutton})
        w->setEnabled(on);
    if (on) SpeedButton9->setEnabled(true);
}

// Adds one chord and updates the graph, the zoom window and the table before testing for the end,
// so the last chord is shown as well.
void Tkoordeform::volgendestap1() {
    if (!running() || !calculusFunction) return;
    const bool more = chords.Step(*calculusFunction);
    tekenrest();
    if (chords.chordvalid && zoom_) zoom_->tekenraaklijn(chords.x0, chords.LastWidth10(), chords.fx0, chords.fx1);
    ShowOverlay();
    // The head plus the rows filled so far: after 3 chords the grid has 4 rows.
    DrawGrid1->SetRowCount(chords.rowsfilled + 1);
    DrawGrid1->show();
    DrawGrid1->viewport()->update();
    if (!more) run_->control().stopsimuleren();
}

// The picture and the table are left as they are, so the finished series can still be studied.
void Tkoordeform::afsluitenoplossen1() { SetEditing1(true); }

bool Tkoordeform::startoplossen2() {
    if (!calculusFunction || !moduleGraphDocument || !moduleGraphDocument->axes) return false;
    // The same zero limit as for the chord step; fabs lets a negative h through.
    if (!tnumberedit1->correct() || std::fabs(tnumberedit1->value()) < 1e-30L) {
        Warn(ChooseHNonZeroMessage);
        return false;
    }
    return true;
}

void Tkoordeform::SetEditing2(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{formulebutton, SpeedButton9, SpeedButton8, veegbutton,
                                                       afgeleidebutton, tnumberedit1, SpinButton2Up, SpinButton2Down})
        w->setEnabled(on);
}

// Makes each column as wide as the widest text it will show, head included, plus 10 pixels. The
// texts for all ticks are measured before the sweep, so columns do not jump while rows are being
// added.
void Tkoordeform::FillSlopeColumns() {
    if (!calculusFunction || !moduleGraphDocument || !moduleGraphDocument->axes) return;
    const QFontMetrics fm(DrawGrid2->font());
    const tticklist& ticks = moduleGraphDocument->axes->xticks;
    const std::string heads[3] = {XName(), YName(), "Slope"};
    for (int col = 0; col < 3; ++col) {
        int w = fm.horizontalAdvance(KoordeQ(heads[col]));
        for (const std::string& t : sweep.ColumnTexts(*calculusFunction, ticks, col))
            w = std::max(w, fm.horizontalAdvance(KoordeQ(t)));
        DrawGrid2->SetColWidth(col, w + 10);
    }
}

// Adds the new dot straight onto the overlay, since tekenrest would draw the whole series again at
// each step. It does not show the overlay; volgendestap does that once after a batch.
void Tkoordeform::volgendestap2() {
    if (!running() || !calculusFunction) return;
    const size_t rows = sweep.rows.size();
    const bool more = sweep.Step(*calculusFunction);
    // linesok has to imply that the sweep holds a point, because back() on an empty list is
    // undefined.
    if (sweep.linesok) DrawSlopeDot(overlay.Canvas(), drawing, sweep.linex, sweep.points.back().y);
    // Steps can fall between ticks and add no table row, so the grid is repainted only when a row
    // has been added.
    if (sweep.rows.size() != rows) DrawGrid2->viewport()->update();
    if (!more) run_->control().stopsimuleren();
}

// The moving lines of the last step, drawn over the picture; the marks of the step before go.
void Tkoordeform::SweepMarks() {
    PaintBox1->ClearMarks();
    if (!running() || !sweep.linesok) return;
    const tsweeplines l = SweepLines(drawing, sweep.linex, sweep.fx, sweep.h, sweep.fxh);
    PaintBox1->DrawMark([&](canvas::tcanvas& c) {
        // In this mode the same line drawn twice restores what was underneath, and on white the
        // pen shows in its own colour.
        c.Pen.Mode = canvas::pmNotXor;
        c.Pen.Color = ChordRed;
        DrawSweepLines(c, l);
    });
}

// The single step entry for both tabs. The sweep takes FastSweepSteps steps per call in fast mode
// but shows the picture once, and the loop tests running() because volgendestap2 may end the run
// halfway.
void Tkoordeform::volgendestap() {
    if (!running()) return;
    if (tab_ == 0) {
        volgendestap1();
        return;
    }
    const int n = run_->control().speedmode() == common::ModeFast ? FastSweepSteps : 1;
    for (int i = 0; i < n && running(); ++i) volgendestap2();
    ShowOverlay();
    // Has to follow ShowOverlay, because the moving lines lie on top of the picture and are not
    // part of overlay.
    SweepMarks();
}

// Removes the moving lines but keeps the dots, which are part of overlay, and then releases the
// controls.
void Tkoordeform::afsluitenoplossen2() {
    PaintBox1->ClearMarks();
    ShowOverlay();
    SetEditing2(true);
}

// Follows the start point as it is typed. Unreadable text shows dots and leaves the previous x0
// and fx0 in place. xchanged stays set even when the value is found, so the next start evaluates
// the function once more.
void Tkoordeform::Edit1Change() {
    chords.xchanged = true;
    if (!Edit1->correct()) {
        Label3->setText(QStringLiteral("...."));
        return;
    }
    if (!calculusFunction) return;
    chords.x0 = Edit1->value();
    bool ok = false;
    chords.fx0 = ValueAt(*calculusFunction, chords.x0, ok);
    chords.ClearChord();
    tekenrest();
    ShowOverlay();
    Label3->setText(ok ? KoordeQ(NumberToText(-1, chords.fx0)) : QStringLiteral("..."));
}

void Tkoordeform::numberedit2Change() {
    // Half-typed text is ignored, and chords.dx keeps the last readable step for the spin buttons
    // to fall back on.
    if (!numberedit2->correct()) return;
    chords.dx = numberedit2->value();
    tekenrest();
    ShowOverlay();
}

// Divides the step by ten, so 0.1 becomes 0.01. A step of 1e-9 or smaller in size is refused with
// a beep, and zero is first taken as 1, which gives 0.1.
void Tkoordeform::SpinButton1DownClick() {
    extended d = numberedit2->correct() ? numberedit2->value() : chords.dx;
    if (d == 0) d = 1;
    if (std::fabs(d) <= 1e-9L) {
        ++beeps;
        QApplication::beep();
        return;
    }
    chords.dx = d / 10;
    numberedit2->SetNumberEditText(NumberToText(-1, chords.dx));
    numberedit2Change();
}

// Multiplies the step by ten while its size is below 1e11. Zero is first taken as 0.01, so both
// spin buttons lead from zero to 0.1.
void Tkoordeform::SpinButton1UpClick() {
    extended d = numberedit2->correct() ? numberedit2->value() : chords.dx;
    if (d == 0) d = 0.01L;
    if (std::fabs(d) < 1e11L) {
        chords.dx = d * 10;
        numberedit2->SetNumberEditText(NumberToText(-1, chords.dx));
        numberedit2Change();
    } else {
        ++beeps;
        QApplication::beep();
    }
}

// Flips the sign of the step, which puts the second point of the chord on the other side of the
// start point.
void Tkoordeform::SpeedButton4Click() {
    chords.dx = -(numberedit2->correct() ? numberedit2->value() : chords.dx);
    numberedit2->SetNumberEditText(NumberToText(-1, chords.dx));
    numberedit2Change();
}

void Tkoordeform::tnumberedit1Change() {
    if (tnumberedit1->correct()) sweep.h = tnumberedit1->value();
}

void Tkoordeform::SpinButton2DownClick() {
    sweep.h = tnumberedit1->value() / 10;
    tnumberedit1->SetNumberEditText(NumberToText(-1, sweep.h));
    // Reads h back from the field, so the sweep works with the number that is shown.
    tnumberedit1Change();
    chords.xchanged = true;
}

void Tkoordeform::SpinButton2UpClick() {
    sweep.h = tnumberedit1->value() * 10;
    tnumberedit1->SetNumberEditText(NumberToText(-1, sweep.h));
    tnumberedit1Change();
    chords.xchanged = true;
}

void Tkoordeform::SpeedButton9Click() {
    sweep.h = -tnumberedit1->value();
    tnumberedit1->SetNumberEditText(NumberToText(-1, sweep.h));
    tnumberedit1Change();
    chords.xchanged = true;
}

// The run callbacks choose their engine by tab_, so a switch during a run would step the wrong
// one. The zoom window belongs to the chord tab and is closed before leaving it.
bool Tkoordeform::PageControl1Changing() {
    if (running()) return false;
    CloseZoom();
    return true;
}

void Tkoordeform::PageControl1Change() {
    // Set before the calls below, since MakeRunBar takes its profile and speed from tab_ and
    // tekenrest its marks.
    tab_ = PageControl1->currentIndex();
    PaintBox1->ClearMarks();
    MakeRunBar();
    tekenrest();
    ShowOverlay();
    inzoombutton->setEnabled(tab_ == 0);
    afgeleidebutton->setEnabled(tab_ == 1);
    if (moduleGraphDocument && moduleGraphDocument->axes)
        DrawGrid2->SetRowCount(int(moduleGraphDocument->axes->xticks.size()) + 1);
}

// Edits the studied formula. The zoom window is closed first because it shows the function as it
// was. After acceptance the chord and the sweep are cleared, as their values belong to the old
// function.
void Tkoordeform::formulebuttonClick() {
    CloseZoom();
    tcalculusformula o;
    o.parametersallowed = false;
    o.slidersonly = false;
    o.namefield = false;
    // An existing formula keeps its name, cut to 20 characters below; a table or an empty study
    // gets a new name from the document.
    o.fixedname = calculusFunction && !calculusFunction->IsTable()
                      ? calculusFunction->name
                      : (moduleGraphDocument ? moduleGraphDocument->NewFunctionName() : std::string("f"));
    if (o.fixedname.size() > 20) o.fixedname.resize(20);
    o.withincrements = true;
    o.h = calculusChangeValue;
    if (EditCalculusFormula(this, o)) {
        // Refreshes the scale before zetstartpunten reads the x range from it.
        tekenf();
        zetstartpunten();
        chords.ClearChord();
        sweep.Clear();
        DrawGrid2->viewport()->update();
    }
    preparebuttons();
    tekenf();
    tekenrest();
    ShowOverlay();
}

// Edits the studied table in place, or creates a new one that replaces the studied formula in the
// document.
void Tkoordeform::SpeedButton14Click() {
    if (!moduleGraphDocument) return;
    tfunctielijst& d = *moduleGraphDocument;
    const bool wastable = calculusFunction && calculusFunction->IsTable();
    Ttabelinform dialog(this);
    dialog.isnew = !wastable;
    dialog.table = wastable ? calculusFunction : nullptr;
    dialog.vultabel(&d);
    if (!wastable) dialog.NameField()->setText(KoordeQ(d.NewFunctionName()));
    // The count test guards back() against an empty list.
    if (execdialog(dialog) == QDialog::Accepted && !wastable && d.Count() > 0) {
        // The new table was appended; it takes the place of the studied function.
        tgraphitem added = std::move(d.items.back());
        d.items.pop_back();
        auto old = std::find_if(d.items.begin(), d.items.end(),
                                [](const tgraphitem& i) { return calculusFunction && i.formula.get() == calculusFunction; });
        if (old != d.items.end()) d.items.erase(old);
        // calculusFunction is a plain pointer into the items and may be dangling once the old item
        // has been erased, so nothing may use it before this line. The address stays valid when
        // added is moved into the list below.
        calculusFunction = added.formula.get();
        d.items.insert(d.items.begin(), std::move(added));
        FreeDerivedFormulas();
    }
    preparebuttons();
    tekenf();
    ShowOverlay();
}

// Lets the user enter a derivative, drawn along with the function and shown at the top right. The
// dialog works on copies, so cancelling leaves the present derivative as it was.
void Tkoordeform::afgeleidebuttonClick() {
    if (running()) {
        ++beeps;
        QApplication::beep();
        return;
    }
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    Tdefform3 d(this);
    d.document = moduleGraphDocument.get();
    // The dialog gets its own axes, so what it does with them cannot reach the document.
    d.axes = CopyAxes(*moduleGraphDocument->axes);
    // An empty formula is a valid answer: it removes the derivative below.
    d.allowempty = true;
    d.isnew = !calculusDerivative;
    d.xbutton->setText(KoordeQ(XName()));
    d.Formule1->SetFunctie(calculusDerivative ? CopyFunctie(*calculusDerivative) : CreateFunctieFromText("", d.Formule1));
    d.Formule2->font.Size = 12;
    // Shows the fixed left side beside the input, while noprefix below keeps the edited formula to
    // the right side alone.
    d.Formule2->SetFunctie(CreateFunctieFromText(DerivativePrefix(), nullptr));
    d.Formule2->show();
    d.PaintBox1->show();
    d.Label2->setText(QStringLiteral("Derivative"));
    d.Edit1->hide();
    d.Label1->hide();
    d.parameterbutton->hide();
    d.noprefix = true;
    d.caption = QStringLiteral("Derivative");
    d.prepare();
    if (execdialog(d) == QDialog::Accepted) {
        if (d.Formule1->IsEmpty()) calculusDerivative.reset();
        else calculusDerivative = CopyFunctie(d.Formule1->Functie());
    }
    preparebuttons();
    tekenf();
    tekenrest();
    ShowOverlay();
}

void Tkoordeform::SpeedButton8Click() {
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    if (auto axes = AskStudyAxes(*this, *moduleGraphDocument->axes, true)) {
        // The old axes object is released here, so a reference to it taken earlier must not be
        // used after this line.
        moduleGraphDocument->axes = std::move(axes);
        tekenf();
        tekenrest();
        ShowOverlay();
        // The stored rows belong to the old ticks. The number of grid rows follows the new ticks
        // in preparebuttons.
        sweep.rows.clear();
        DrawGrid1->viewport()->update();
        DrawGrid2->viewport()->update();
    }
    preparebuttons();
}

// Closes the zoom window from this side. The pointer is cleared and the signal cut before the
// delete, so a Closed signal sent during destruction cannot reach inzoomafsluiten. Without an open
// window it does nothing, so callers need not check.
void Tkoordeform::CloseZoom() {
    if (!zoom_) return;
    TdifinzoomForm* z = zoom_;
    zoom_ = nullptr;
    z->disconnect(this);
    delete z;
    QSignalBlocker block(inzoombutton);
    inzoombutton->setChecked(false);
}

void Tkoordeform::inzoomafsluiten() {
    if (!zoom_) return;
    // Runs inside the window's own Closed signal, so the object must survive until that call has
    // returned; a direct delete would destroy it while its code is still active.
    zoom_->deleteLater();
    zoom_ = nullptr;
    QSignalBlocker block(inzoombutton);
    inzoombutton->setChecked(false);
}

// Opens the zoom window, or closes it when it is already open. The click has already toggled the
// button, so without a function the check mark has to be taken back.
void Tkoordeform::inzoombuttonClick() {
    if (zoom_) {
        CloseZoom();
        return;
    }
    if (!calculusFunction) {
        QSignalBlocker block(inzoombutton);
        inzoombutton->setChecked(false);
        return;
    }
    auto* z = new TdifinzoomForm(this);
    zoom_ = z;
    connect(z, &common::tcompanionwindow::Closed, this, [this] { inzoomafsluiten(); });
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect g = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // Two thirds of the graph's height with a minimum of 60, so a graph of 600 pixels gives a
    // window of 400.
    const int h = std::max(PaintBox1->height() * 2 / 3, 60);
    z->toplimit = PaintBox1->mapToGlobal(QPoint(0, 0)).y();
    // Unreadable input falls back on the last usable start point and step.
    z->x0 = Edit1->correct() ? Edit1->value() : chords.x0;
    z->dx = numberedit2->correct() ? numberedit2->value() : chords.dx;
    z->fx0 = chords.fx0;
    z->aspect = Aspect();
    // At the bottom of the screen, on the side away from P.
    const int left = z->x0 >= (drawing.xmin + drawing.xmax) / 2 ? g.left() : g.left() + g.width() / 2;
    z->resize(g.width() / 2, h);
    z->move(left, g.top() + g.height() - h);
    // Draws from the values copied above, so these have to be set first.
    z->tekenzoomfunctie();
    z->show();
    z->raise();
    QSignalBlocker block(inzoombutton);
    inzoombutton->setChecked(true);
}

// Shows the bare axes and curves. The start marks go too and come back with the next tekenrest,
// for instance after x or the step is edited.
void Tkoordeform::veegbuttonClick() {
    overlay.Canvas().Draw(0, 0, background.Image());
    ShowOverlay();
    chords.ClearChord();
    if (zoom_) {
        zoom_->ForgetChord();
        zoom_->tekenzoomfunctie();
    }
}

// A new size means a new scale, so a run is stopped first and the sweep's rows and tick position
// are reset together before the graph is redrawn.
void Tkoordeform::FormResize() {
    if (running()) run_->control().stopsimuleren();
    sweep.rows.clear();
    sweep.nexttick = 0;
    tekenf();
    tekenrest();
    ShowOverlay();
    DrawGrid2->viewport()->update();
    // toplimit is a screen coordinate, so it is worked out again from the new layout.
    if (zoom_) zoom_->toplimit = PaintBox1->mapToGlobal(QPoint(0, 0)).y();
    preparebuttons();
}

// Moves the start point to the clicked x. The height of the click is ignored, since the point
// takes its height from the function. An x scale of zero means there is no usable drawing to turn
// pixels into x.
void Tkoordeform::PaintBox1MouseDown(int x, int) {
    if (tab_ != 0 || running() || drawing.mapping.xscale == 0) return;
    Edit1->SetNumberEditText(NumberToText(-1, drawing.XAt(x)));
    chords.xchanged = true;
    Edit1Change();
}

}  // namespace graphing
