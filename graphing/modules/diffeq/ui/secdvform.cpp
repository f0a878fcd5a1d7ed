/*
 * Builds the second-order window and runs its solver step by step, with the start x, y and y' in
 * start0, start1 and start2 of the current model. There are two levels of drawing: rebuildscherm
 * draws the whole picture with all stored runs, and updatescherm only puts the start marker and
 * the zoom band over it and refreshes the edits. Finished runs stay in oplossingen, so that a
 * zoom, a drag or new axes can draw them again. klaar guards the edits and resizes while the
 * window itself writes values.
 */
#include "graphing/modules/diffeq/ui/secdvform.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/modelroutines.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/editdialogs.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/graph/filecaption.h"
#include "graphing/modules/diffeq/ui/defsecdvform.h"
#include "graphing/modules/diffeq/ui/dvfiles.h"
#include "graphing/modules/diffeq/sliders.h"
#include "graphing/modules/diffeq/ui/dvslider.h"
#include "graphing/modules/diffeq/ui/dvform.h"
#include "platform/codec/codec.h"

namespace graphing {

using namespace secondorder;

namespace {

QString SecdvQ(const std::string& s) { return codec::ToQString(s); }

tsecdvobject& SecdvModel() { return CurrentModel(currentSecondOrderModel); }
void SecdvWarning(const std::string& text) { WarnOK(text); }

std::string NumberText(extended v) {
    std::string s;
    FormatNumber(-1, s, v);
    return s;
}

}  // namespace

Tsecdvform::Tsecdvform(QWidget* parent)
    : Tsteppingform(parent, "secdvform", QString::fromLatin1(SecondOrderTitle), SecondOrderHelpContext,
                    SecondOrderDocument) {
    auto act = [this](QMenu* m, const char* name, const char* text) { return AddAction(m, name, text); };
    AddFileMenu();
    EditMenu = menubar->addMenu(QStringLiteral("&Edit"));
    DiffEq1 = act(EditMenu, "DiffEq1", "Differential Equation");
    EditMenu->addSeparator();
    Function1 = act(EditMenu, "Function1", "Function");
    DeleteFunction1 = act(EditMenu, "DeleteFunction1", "Delete function");
    EditMenu->addSeparator();
    Curve1 = act(EditMenu, "Curve1", "Parametric curves");
    DeleteCurve1 = act(EditMenu, "DeleteCurve1", "Delete parametric curve");
    EditMenu->addSeparator();
    DeleteAll1 = act(EditMenu, "DeleteAll1", "&Delete all");
    AxesMenu = menubar->addMenu(QStringLiteral("&Axes"));
    AxesDialog1 = act(AxesMenu, "AxesDialog1", "Axes...");
    Square1 = act(AxesMenu, "Square1", "Square");
    MethodMenu = menubar->addMenu(QStringLiteral("Method"));
    Rekenstap1 = act(MethodMenu, "Rekenstap1", "Calculation step");
    MethodMenu->addSeparator();
    Euler1 = act(MethodMenu, "Euler1", "Euler");
    Eulermetvoorspeller1 = act(MethodMenu, "Eulermetvoorspeller1", "Euler with predictor");
    RungaKutta1 = act(MethodMenu, "RungaKutta1", "Runge-Kutta");
    MethodMenu->addSeparator();
    BestX1 = act(MethodMenu, "BestX1", "Best X");
    BestXY1 = act(MethodMenu, "BestXY1", "Best X or Y");
    ViewMenu = menubar->addMenu(QStringLiteral("View"));
    ShowDe1 = act(ViewMenu, "ShowDe1", "Show d.e.");
    ShowFunction1 = act(ViewMenu, "ShowFunction1", "Formula of the function");
    ShowCurve1 = act(ViewMenu, "ShowCurve1", "Equation of the parametric curve");
    AddHelpMenu("&?");
    for (QAction* a : {Euler1, Eulermetvoorspeller1, RungaKutta1, BestX1, BestXY1, ShowDe1, ShowFunction1, ShowCurve1})
        a->setCheckable(true);
    for (QAction* a : {ShowDe1, ShowFunction1, ShowCurve1}) a->setChecked(true);
    // Action groups are exclusive by default, so checking one method unchecks the others.
    // prepareform sets the first check from the model, and geefmethode relies on there being one.
    auto* methods = new QActionGroup(this);
    for (QAction* a : {Euler1, Eulermetvoorspeller1, RungaKutta1}) methods->addAction(a);
    auto* best = new QActionGroup(this);
    for (QAction* a : {BestX1, BestXY1}) best->addAction(a);
    DeleteFunction1->setEnabled(false);
    DeleteCurve1->setEnabled(false);

    auto button = [this](const char* name, const char* text, const char* hint) { return AddButton(name, text, hint); };
    BitBtn7 = button("BitBtn7", "Clipboard", "Clipboard");
    BitBtn6 = button("BitBtn6", "Printer", "Printer");
    asbutton = button("asbutton", "Axes", "Axes");
    SpeedButton4 = button("SpeedButton4", "Zoom in", "Zoom in");
    Speedzoomuit21 = button("Speedzoomuit21", "Zoom out", "Zoom out");
    sleepbutton = button("sleepbutton", "Drag graph", "Drag graph");
    sleepbutton->setCheckable(true);
    Vierkantbutton = button("Vierkantbutton", "Square", "Square");
    SpeedButton3 = button("SpeedButton3", "Original", "Original");
    BitBtn11 = button("BitBtn11", "d.e.", "Differential Equation");
    BitBtn9 = button("BitBtn9", "f(x)", "Function");
    BitBtn10 = button("BitBtn10", "x(t),y(t)", "par.curve");
    AddRunButtons();
    Veegbutton = button("Veegbutton", "Erase", "Erase");
    SpeedButton22 = button("SpeedButton22", "Change direction", "Change direction");
    std::tie(BitBtn5, BitBtn8) = AddClosingButtons("BitBtn5", "BitBtn8");

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    PaintBox1 = new tdvbox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMouseTracking(true);
    PaintBox1->setMinimumSize(200, 200);
    auto* picturecolumn = new QVBoxLayout;
    picturecolumn->addWidget(PaintBox1, 1);
    Frame1 = new TFrame1(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFixedHeight(40);
    // Hidden until vulschuiven finds a sliding parameter to drive.
    Frame1->hide();
    picturecolumn->addWidget(Frame1);
    body->addLayout(picturecolumn, 1);
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("RightPanel"));
    side->setFixedWidth(156);
    auto* sv = new QVBoxLayout(side);
    sv->setContentsMargins(2, 2, 2, 2);
    body->addWidget(side);
    MethodGroup = new QGroupBox(QStringLiteral("Method"), side);
    MethodGroup->setObjectName(QStringLiteral("MethodGroup"));
    auto* mg = new QVBoxLayout(MethodGroup);
    MethodLabel = new QLabel(MethodGroup);
    MethodLabel->setObjectName(QStringLiteral("MethodLabel"));
    StepLabel = new QLabel(MethodGroup);
    StepLabel->setObjectName(QStringLiteral("StepLabel"));
    StepLabel->setWordWrap(true);
    mg->addWidget(MethodLabel);
    mg->addWidget(StepLabel);
    sv->addWidget(MethodGroup);
    FieldGroup = new QGroupBox(QStringLiteral("Direction field"), side);
    FieldGroup->setObjectName(QStringLiteral("FieldGroup"));
    auto* fg = new QGridLayout(FieldGroup);
    auto edit = [&](const char* name) {
        auto* e = new tnumberedit(FieldGroup);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    XLabel = new QLabel(QStringLiteral("x :"), FieldGroup);
    XLabel->setObjectName(QStringLiteral("XLabel"));
    Edit1 = edit("Edit1");
    Edit2 = edit("Edit2");
    Edit3 = edit("Edit3");
    Edit4 = new QLineEdit(FieldGroup);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    // y'' is a result and not an input: updatescherm computes it from the three edits above.
    Edit4->setEnabled(false);
    fg->addWidget(XLabel, 0, 0);
    fg->addWidget(Edit1, 0, 1);
    fg->addWidget(new QLabel(QStringLiteral("y :"), FieldGroup), 1, 0);
    fg->addWidget(Edit2, 1, 1);
    fg->addWidget(new QLabel(QStringLiteral("y' :"), FieldGroup), 2, 0);
    fg->addWidget(Edit3, 2, 1);
    fg->addWidget(new QLabel(QStringLiteral("y'' :"), FieldGroup), 3, 0);
    fg->addWidget(Edit4, 3, 1);
    sv->addWidget(FieldGroup);
    EquationDisplay = AddFormulaDisplay(side, sv, "EquationDisplay");
    // The function's display and the curve's pair each stand in a raised bevel 4 pixels wider
    // on every side, which hides with them; a display sits 10 pixels under the one above.
    auto bevel = [&](const char* name) {
        auto* b = new QFrame(side);
        b->setObjectName(QString::fromLatin1(name));
        b->setFrameStyle(QFrame::Panel | QFrame::Raised);
        b->setLineWidth(1);
        auto* l = new QVBoxLayout(b);
        // The frame's own line takes one pixel on each side, so the layout adds one less: a margin
        // of 4 is made up of 3 pixels of layout and 1 of line.
        l->setContentsMargins(FormulaBevelMargin - 1, FormulaBevelMargin - 1, FormulaBevelMargin - 1,
                              FormulaBevelMargin - 1);
        l->setSpacing(FormulaDisplayGap);
        // Makes the bevel follow the fixed sizes that updateformules gives the displays inside it.
        l->setSizeConstraint(QLayout::SetFixedSize);
        sv->addWidget(b, 0, Qt::AlignLeft);
        return std::pair{b, l};
    };
    sv->setSpacing(FormulaDisplayGap);
    auto [fb, fl] = bevel("FunctionBevel");
    FunctionBevel = fb;
    FunctionDisplay = AddFormulaDisplay(fb, fl, "FunctionDisplay");
    auto [cb, cl] = bevel("CurveBevel");
    CurveBevel = cb;
    CurveXDisplay = AddFormulaDisplay(cb, cl, "CurveXDisplay");
    CurveYDisplay = AddFormulaDisplay(cb, cl, "CurveYDisplay");
    sv->addStretch();

    pic.picture.SetSize(200, 200);
    markering.visible = true;
    MakeRunBar(common::SecondOrderRunProfile());
    WireCommands(BitBtn7, BitBtn6);
    stoprunonleave = true;

    connect(Frame1, &TFrame1::Edit1Change, this, [this](TFrame1*) { tekenenmetschuif(); });
    connect(Frame1->ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The combo box lists schuifnamen in the same order, so one index serves both; -1, which
        // Qt gives when nothing is selected, is left out.
        if (i >= 0 && size_t(i) < schuifnamen.size()) schuifaanpassen(schuifnamen[size_t(i)]);
    });
    PaintBox1->down = [this](QMouseEvent* e) { MouseDown(e); };
    PaintBox1->moved = [this](QMouseEvent* e) { MouseMove(e); };
    PaintBox1->up = [this](QMouseEvent* e) { MouseUp(e); };
    PaintBox1->resized = [this] {
        // Before prepareform has finished there may be no valid view to draw; it makes its own
        // rebuild at the end.
        if (klaar) rebuildscherm();
    };

    connect(asbutton, &QToolButton::clicked, this, [this] { AxesClick(); });
    connect(AxesDialog1, &QAction::triggered, this, [this] { AxesClick(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { Zoom(false); });
    connect(Speedzoomuit21, &QToolButton::clicked, this, [this] { Zoom(true); });
    connect(sleepbutton, &QToolButton::clicked, this, [this] {
        // A band cannot stay when the mouse changes its task, since in drag mode a press inside it
        // would no longer zoom.
        kadergetoond = false;
        updatescherm();
    });
    connect(Vierkantbutton, &QToolButton::clicked, this, [this] { SquareClick(); });
    connect(Square1, &QAction::triggered, this, [this] { SquareClick(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { origineel(); });
    connect(BitBtn11, &QToolButton::clicked, this, [this] { definedv(); });
    connect(DiffEq1, &QAction::triggered, this, [this] { definedv(); });
    connect(BitBtn9, &QToolButton::clicked, this, [this] { FunctionClick(); });
    connect(Function1, &QAction::triggered, this, [this] { FunctionClick(); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] { CurveClick(); });
    connect(Curve1, &QAction::triggered, this, [this] { CurveClick(); });
    connect(DeleteFunction1, &QAction::triggered, this, [this] {
        SecdvModel().comparefunction.reset();
        // The view item is checked again, so that a function added later is visible at once even
        // if the old one had been hidden.
        ShowFunction1->setChecked(true);
        updateformules();
        // Must follow the reset: the slider names are gathered from the function and the curve
        // that are left.
        vulschuiven();
        rebuildscherm();
    });
    connect(DeleteCurve1, &QAction::triggered, this, [this] {
        SecdvModel().comparecurve.reset();
        ShowCurve1->setChecked(true);
        updateformules();
        vulschuiven();
        rebuildscherm();
    });
    connect(DeleteAll1, &QAction::triggered, this, [this] { DeleteAllClick(); });
    connect(Veegbutton, &QToolButton::clicked, this, [this] { schoon(); });
    connect(SpeedButton22, &QToolButton::clicked, this, [this] {
        SecdvModel().direction = !SecdvModel().direction;
        // Only the marker changes with the direction, so the picture itself is not drawn again.
        updatescherm();
    });
    for (QAction* a : {Euler1, Eulermetvoorspeller1, RungaKutta1})
        connect(a, &QAction::triggered, this, [this, a] { MethodLabel->setText(a->text()); });
    // The stepping mode follows the check at once, as in the first-order window.
    connect(BestX1, &QAction::triggered, this, [] { SecdvModel().option = BestX; });
    connect(BestXY1, &QAction::triggered, this, [] { SecdvModel().option = BestXOrY; });
    connect(Rekenstap1, &QAction::triggered, this, [this] { Rekenstap1Click(); });
    for (QAction* a : {ShowDe1, ShowFunction1, ShowCurve1})
        connect(a, &QAction::triggered, this, [this] { updateformules(); });
    // textEdited comes only from typing and not from setText, so values written by the window do
    // not come back as edits.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { StartEdited(0); });
    connect(Edit2, &QLineEdit::textEdited, this, [this] { StartEdited(1); });
    connect(Edit3, &QLineEdit::textEdited, this, [this] { StartEdited(2); });
}

Tsecdvform::~Tsecdvform() = default;

// Fills the window from the model, after defining, opening or new axes as well as at the start.
// The order matters: the view is taken from the axes, a first drawing works out the ticks, the
// ticks give the start point, and only then is the final picture drawn. Any start point set before
// is replaced.
void Tsecdvform::prepareform() {
    klaar = false;
    tsecdvobject& m = SecdvModel();
    run_->control().SetSpeedMode(run_->control().speedmode());
    run_->control().zetwachttellen();
    view.origineel(*m.axes);
    MethodLabel->setText(QString::fromLatin1(MethodName(m.method)));
    if (m.steptext.empty()) m.steptext = NumberText(m.step);
    Rekenstap1->setText(QStringLiteral("Calculation step ") + SecdvQ(m.steptext));
    StepLabel->setText(Rekenstap1->text());
    updateformules();
    // The start goes to the middle ticks of the axes as this view draws them.
    m.axes->yname = m.axes->equationname.empty() ? "y" : m.axes->equationname;
    // This drawing is needed for the ticks read just below. The size is at least 1 by 1, because
    // the paint box may not have been laid out yet.
    pic.Rebuild(m, view.view, oplossingen, std::max(PaintBox1->width(), 1), std::max(PaintBox1->height(), 1));
    const auto& xt = m.axes->xticks;
    const auto& yt = m.axes->yticks;
    // The middle tick is at index size / 2: of 5 ticks the one at index 2, of 4 also the one at
    // index 2. For y at least three ticks are needed, else the start is 0; x takes what there is,
    // and 0 only without ticks.
    m.start0 = xt.empty() ? 0 : xt[xt.size() / 2].value;
    m.start1 = yt.size() >= 3 ? yt[yt.size() / 2].value : 0;
    m.start2 = 1;
    zetstartwaarden();
    (m.method == Euler ? Euler1 : m.method == EulerPredictor ? Eulermetvoorspeller1 : RungaKutta1)->setChecked(true);
    (m.option == BestX ? BestX1 : BestXY1)->setChecked(true);
    markering.forward = m.direction;
    vulschuiven();
    klaar = true;
    markering.size = QFontMetrics(PaintBox1->font()).lineSpacing();
    // A newly prepared window has no run under way, whatever the run object held before.
    run.bezig = false;
    BitBtn8->setVisible(!NoMainMenu);
    run_->Sync();
    rebuildscherm();
    zetbuttons();
    geefcaption();
}

void Tsecdvform::geefcaption() {
    const std::string& name = SecdvModel().filename;
    setWindowTitle(CaptionWithFile(SecondOrderTitle, name));
}

void Tsecdvform::zetbuttons() { XLabel->setText(SecdvModel().axes->xname == "t" ? QStringLiteral("t :") : QStringLiteral("x :")); }

// Reads the menu and not the model, because rebuildscherm may have put the method of an older run
// in the model. Runge-Kutta is the answer when neither of the other two is checked.
int Tsecdvform::geefmethode() const {
    return Euler1->isChecked() ? Euler : Eulermetvoorspeller1->isChecked() ? EulerPredictor : RungeKutta;
}

// Draws everything again at the current view and paint box size: the picture with its stored runs,
// then the marker on top. It is the call to use after a change of view, function, curve or stored
// runs.
void Tsecdvform::rebuildscherm() {
    tsecdvobject& m = SecdvModel();
    // A replay steps the model's own values; the start, direction and step stay.
    const tstate start{m.start0, m.start1, m.start2};
    const bool direction = m.direction;
    const extended step = m.step;
    pic.Rebuild(m, view.view, oplossingen, std::max(PaintBox1->width(), 1), std::max(PaintBox1->height(), 1));
    if (!oplossingen.empty()) {
        // After the replay the model holds the method and stepping mode of the last stored run.
        // These may differ from the menu checks, which startoplossen reads again before a new run.
        m.method = oplossingen.back().methode;
        m.option = oplossingen.back().stapmodus;
    }
    m.start0 = start.x;
    m.start1 = start.y;
    m.start2 = start.v;
    m.direction = direction;
    m.step = step;
    // Drawing again can change the mapping, and the marker must use the same one as the picture to
    // stand on the right point.
    markering.mapping = pic.mapping;
    updatescherm();
}

// klaar is off while the edits are written, so StartEdited ignores any change signal. The former
// value is put back rather than true, since prepareform calls this while the window is not ready.
void Tsecdvform::zetstartwaarden() {
    tsecdvobject& m = SecdvModel();
    const bool was = klaar;
    klaar = false;
    Edit1->SetValueDirect(m.start0);
    Edit2->SetValueDirect(m.start1);
    Edit3->SetValueDirect(m.start2);
    klaar = was;
}

// Puts the screen together from the finished picture, the start marker, the band and the edits,
// without drawing the curves again. It is cheap enough to be called for each mouse move and each
// step.
void Tsecdvform::updatescherm() {
    tsecdvobject& m = SecdvModel();
    // A new bitmap is made from the picture on each call and the marker is drawn on that, so the
    // marker at the previous point needs no erasing.
    canvas::tbitmap screen(pic.picture.Image());
    markering.mapping = pic.mapping;
    markering.paintbox = &screen.Canvas();
    markering.px = m.start0;
    markering.py = m.start1;
    markering.gradient = m.start2;
    markering.forward = m.direction;
    markering.Draw();
    // The canvas belongs to the local bitmap and is gone on return, so the marker must not keep
    // its address.
    markering.paintbox = nullptr;
    PaintBox1->ClearMarks();
    PaintBox1->DrawPicture(0, 0, screen.Image());
    // The band may be drawn in any direction, so its corners are sorted here: from (80,120) to
    // (30,40) gives left 30, top 40, right 80, bottom 120.
    if (kadergetoond)
        PaintBox1->MarkFrame(canvas::TRect{std::min(kaderx1, kaderx2), std::min(kadery1, kadery2),
                                           std::max(kaderx1, kaderx2), std::max(kadery1, kadery2)},
                             canvas::clBlack, canvas::pmNotXor);
    // The edits are rewritten only where they hold a correct number, so a typing stays.
    bool allcorrect = true;
    const bool was = klaar;
    klaar = false;
    const extended values[3] = {m.start0, m.start1, m.start2};
    tnumberedit* edits[3] = {Edit1, Edit2, Edit3};
    for (int i = 0; i < 3; ++i) {
        edits[i]->CheckNumberEditText();
        if (edits[i]->correct()) {
            // The text is replaced only when its value differs: a typed 0.50 stays while the model
            // holds 0.5, and the cursor is not disturbed.
            if (edits[i]->value() != values[i]) edits[i]->SetValueDirect(values[i]);
        } else {
            allcorrect = false;
        }
    }
    klaar = was;
    // Set before the return below, so they follow the start point also when there is no equation
    // yet.
    Variable102 = m.start1;
    Variable103 = m.start2;
    if (!m.slope || m.slope->code.empty()) return;
    extended f = 0;
    // y'' is shown only when all three edits are correct and the equation has a value there;
    // otherwise the field is emptied rather than left with the value of another point. For y''=-y
    // at y = 2 it is minus two.
    if (allcorrect && AccelerationAt(*m.slope, {m.start0, m.start1, m.start2}, f))
        Edit4->setText(SecdvQ(ReadingText(NumberText(f))));
    else
        Edit4->clear();
}

QImage Tsecdvform::Screen() const { return PaintBox1->Composed(); }

void Tsecdvform::StartEdited(int which) {
    if (!klaar) return;
    tnumberedit* e = which == 0 ? Edit1 : which == 1 ? Edit2 : Edit3;
    e->CheckNumberEditText();
    tsecdvobject& m = SecdvModel();
    // A wrong number leaves the model at its last good value; updatescherm then keeps the typed
    // text and empties y''.
    if (e->correct()) (which == 0 ? m.start0 : which == 1 ? m.start1 : m.start2) = e->value();
    updatescherm();
}

// Called with true by startoplossen and with false by sluitenoplossen. During a run each step
// writes the start point and direction, so the controls that would change them are off, as are
// dragging, zooming and the choice of method.
void Tsecdvform::SetRunning(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, sleepbutton, SpeedButton22, SpeedButton4,
                                                      Speedzoomuit21})
        w->setEnabled(!on);
    MethodMenu->setEnabled(!on);
}

// Takes the method and stepping mode from the menu, tries the start point and stores the new run.
// On failure it returns false before anything is disabled or stored, so the window remains as it
// was apart from the model's method and mode.
bool Tsecdvform::startoplossen() {
    tsecdvobject& m = SecdvModel();
    const bool bestex = BestX1->isChecked();
    m.option = bestex ? BestX : BestXOrY;
    m.method = geefmethode();
    if (!m.slope || !run.Start(*m.slope, {m.step, m.method, bestex}, {m.start0, m.start1, m.start2}, m.direction)) {
        SecdvWarning(UseDifferentStartMessage);
        return false;
    }
    SetRunning(true);
    kadergetoond = false;
    // The run is stored before its first step, because volgendestap keeps the step count in the
    // last element. From here until the run ends that element belongs to the running solution.
    oplossingen.push_back(run.huidigeoplossing);
    updatescherm();
    return true;
}

// Makes one step, adds its line to the picture and moves the start point along, so the marker and
// the edits show where the run is.
void Tsecdvform::volgendestap() {
    if (!run.bezig || oplossingen.empty()) return;
    tsecdvobject& m = SecdvModel();
    // Taken before the step, so that the segment begins at the point being left.
    const tstate from = run.current;
    tstate next;
    const bool ok = run.Step(*m.slope, next);
    // Written before the test for failure, so that the stored run also has the right count when it
    // breaks off here.
    oplossingen.back().aantalstappen = run.stapnummer;
    if (!ok) {
        SecdvWarning(NoDerivativeMessage);
        StopRun();
        return;
    }
    // Only the new piece is drawn on the standing picture; drawing everything again would replay
    // all the runs at each step.
    pic.DrawSegment(from, next);
    m.start0 = next.x;
    m.start1 = next.y;
    m.start2 = next.v;
    // The direction is taken from the run after each step, so a run that turns back in x also
    // turns the marker.
    m.direction = run.xstijgend;
    zetstartwaarden();
    updatescherm();
}

void Tsecdvform::sluitenoplossen() {
    tsecdvobject& m = SecdvModel();
    tstate start{m.start0, m.start1, m.start2};
    bool direction = m.direction;
    // End takes the start and direction as variables and may change them, so the model gets them
    // back from the locals afterwards.
    run.End(start, direction);
    m.start0 = start.x;
    m.start1 = start.y;
    m.start2 = start.v;
    m.direction = direction;
    SetRunning(false);
    zetstartwaarden();
    updatescherm();
}

// A press has one of three effects: in drag mode it begins a drag, inside a visible band it zooms,
// and elsewhere it sets a new start point and the first corner of a new band.
void Tsecdvform::MouseDown(QMouseEvent* e) {
    // definedv sets this moment a little ahead, so a press left over from its dialog does not move
    // the start point.
    if (negeertot.isValid() && QDateTime::currentDateTime() < negeertot) return;
    StopRun();
    const int x = int(e->position().x()), y = int(e->position().y());
    if (sleepbutton->isChecked()) {
        sleep = QPoint(x, y);
        muisneer = true;
        return;
    }
    if (kadergetoond) {
        const bool out = e->button() == Qt::RightButton || (e->modifiers() & Qt::ControlModifier);
        // Strictly inside: a press on the border counts as outside, drops the band and begins a
        // new one. Inside it, the left button zooms in, and the right button or Ctrl zooms out.
        if (x > std::min(kaderx1, kaderx2) && x < std::max(kaderx1, kaderx2) && y > std::min(kadery1, kadery2) &&
            y < std::max(kadery1, kadery2)) {
            Zoom(out);
            return;
        }
        kadergetoond = false;
    }
    // Both corners begin at the press, so the band has no size until the mouse moves.
    kaderx1 = kaderx2 = x;
    kadery1 = kadery2 = y;
    muisneer = true;
    tsecdvobject& m = SecdvModel();
    // Only x and y follow the mouse; y' keeps its value.
    pic.ToWorld(x, y, m.start0, m.start1);
    zetstartwaarden();
    updatescherm();
}

void Tsecdvform::MouseMove(QMouseEvent* e) {
    const int x = int(e->position().x()), y = int(e->position().y());
    if (sleepbutton->isChecked()) {
        if (!muisneer) return;
        // The shift is counted from the previous move and the origin goes along with the mouse.
        // Moving from 100 to 103 to 108 shifts the view by 3 and then by 5; with a fixed origin
        // the second shift would be 8, and the graph would run ahead of the mouse.
        view.Drag(pic.mapping, x - sleep.x(), y - sleep.y());
        sleep = QPoint(x, y);
        rebuildscherm();
        return;
    }
    if (muisneer && !run.bezig) {
        kaderx2 = x;
        kadery2 = y;
        // The band must be more than 10 pixels in both directions, so an unsteady click does not
        // make one: 11 by 11 is shown, 40 by 10 is not.
        kadergetoond = std::abs(kaderx2 - kaderx1) > 10 && std::abs(kadery2 - kadery1) > 10;
        updatescherm();
    }
}

// The band stays visible after the button is released, waiting for a press inside it or for a zoom
// button.
void Tsecdvform::MouseUp(QMouseEvent*) { muisneer = false; }

void Tsecdvform::Zoom(bool out) {
    const int w = PaintBox1->width(), h = PaintBox1->height();
    // Without a band the middle half of the picture is used.
    const bool band = kadergetoond;
    // Four zeros stand for no band. When the zoom is refused the band is kept and the picture is
    // only shown again, not rebuilt.
    if (!view.ZoomToBand(pic.mapping, w, h, band ? kaderx1 : 0, band ? kadery1 : 0, band ? kaderx2 : 0,
                         band ? kadery2 : 0, out)) {
        updatescherm();
        return;
    }
    kadergetoond = false;
    rebuildscherm();
}

// Gives a unit on the y axis the same length as one on the x axis by changing the y range only.
// With 800 by 400 pixels, equal screen resolution both ways and x from -10 to 10, there are 40
// pixels to a unit, so y spans 10 units: a range centred on 0 becomes -5 to 5.
void Tsecdvform::SquareClick() {
    const double r =
        PaintBox1->logicalDpiY() > 0 ? double(PaintBox1->logicalDpiX()) / PaintBox1->logicalDpiY() : 1.0;
    tviewrect& v = view.view;
    const extended p = PaintBox1->width() / (v.xmax - v.xmin);
    // A range that begins at 0 keeps its lower end there and only the top moves, so in the same
    // example it becomes 0 to 10; any other range keeps its centre.
    if (v.ymin != 0) {
        const extended c = (v.ymin + v.ymax) / 2, half = extended(r) / 2 * PaintBox1->height() / p;
        v.ymin = c - half;
        v.ymax = c + half;
    } else {
        v.ymax = extended(r) * PaintBox1->height() / p;
    }
    rebuildscherm();
}

void Tsecdvform::origineel() {
    const t_assen& a = *SecdvModel().axes;
    view.view = {a.xmin, a.xmax, a.ymin, a.ymax};
    // Axes with equal y limits would give a view without height, so half the x width is added on
    // both sides: x from 0 to 10 with y at 3 gives y from -2 to 8.
    if (a.ymin == a.ymax) {
        const extended d = (a.xmax - a.xmin) / 2;
        view.view.ymin -= d;
        view.view.ymax += d;
    }
    rebuildscherm();
}

// Drops the stored runs only; the extra function, the curve and the start point stay.
void Tsecdvform::schoon() {
    oplossingen.clear();
    rebuildscherm();
}

// Besides the runs, the extra function and the curve go as well, while the equation and the axes
// stay. The objects are dropped first, because updateformules and vulschuiven show what is left of
// them.
void Tsecdvform::DeleteAllClick() {
    tsecdvobject& m = SecdvModel();
    oplossingen.clear();
    m.comparefunction.reset();
    m.comparecurve.reset();
    updateformules();
    vulschuiven();
    rebuildscherm();
}

// The model is changed only after the text has passed both tests, so Cancel or a wrong number
// keeps the old step. Zero is refused, since a run with it would not get any further.
void Tsecdvform::Rekenstap1Click() {
    tsecdvobject& m = SecdvModel();
    std::string text = NumberText(m.step);
    if (!common::AskText("Input increment", "Step size calculation", text)) return;
    extended v = 0;
    std::string error;
    if (!TextToNumber(text, v, error)) {
        SecdvWarning(error);
        return;
    }
    if (v == 0) {
        SecdvWarning("Choose a non-zero number");
        return;
    }
    m.step = v;
    // The text is kept beside the value, so the step is shown as it was typed.
    m.steptext = text;
    Rekenstap1->setText(QStringLiteral("Calculation step ") + SecdvQ(text));
    StepLabel->setText(Rekenstap1->text());
}

// Shows each formula that exists and is checked in the View menu, and fits the displays to the
// side panel. Must be called after each change of the equation, the function, the curve or one of
// the checks.
void Tsecdvform::updateformules() {
    tsecdvobject& m = SecdvModel();
    if (m.slope) EquationDisplay->SetFunctieWithPrefix(*m.slope, "y''=");
    EquationDisplay->setVisible(ShowDe1->isChecked() && m.slope);
    const bool f = m.comparefunction && ShowFunction1->isChecked();
    if (f) FunctionDisplay->SetFunctieWithPrefix(*m.comparefunction, FunctionLabel("f", "x"));
    FunctionDisplay->setVisible(f);
    // The curve's displays appear only as a pair, so both formulas have to be there.
    const bool k = m.comparecurve && m.comparecurve->xformula && m.comparecurve->yformula && ShowCurve1->isChecked();
    if (k) {
        CurveXDisplay->SetFunctieWithPrefix(*m.comparecurve->xformula, FunctionLabel("x", "t"));
        CurveYDisplay->SetFunctieWithPrefix(*m.comparecurve->yformula, FunctionLabel("y", "t"));
    }
    CurveXDisplay->setVisible(k);
    CurveYDisplay->setVisible(k);
    FunctionBevel->setVisible(f);
    CurveBevel->setVisible(k);
    // The side panel's room: 152 pixels, less the bevel round a framed display.
    for (Tformule* d : {EquationDisplay, FunctionDisplay, CurveXDisplay, CurveYDisplay}) {
        d->RelayoutFormula();
        // With a bevel margin of 4 a framed display has 152 - 8 = 144 pixels; the equation stands
        // without a frame and has 150.
        const int room = d == EquationDisplay ? 150 : 152 - 2 * FormulaBevelMargin;
        d->setFixedSize(std::min(std::max(d->FormulaWidth(), 1), room), std::max(d->FormulaHeight(), 1));
    }
    // Deleting depends on whether the object exists and not on whether its formula is shown, so a
    // hidden function can still be deleted.
    DeleteFunction1->setEnabled(m.comparefunction != nullptr);
    DeleteCurve1->setEnabled(m.comparecurve != nullptr);
}

// Must follow each change of the function or the curve, since the slider would otherwise offer
// names that are gone. schuifnamen is replaced before the frame is filled, so that the combo box
// and the list agree.
void Tsecdvform::vulschuiven() {
    tsecdvobject& m = SecdvModel();
    schuifnamen = SliderNames(m.comparefunction.get(), m.comparecurve.get());
    const std::string chosen = FillSliderFrame(*Frame1, schuifnamen, schuifnaam);
    if (!chosen.empty()) schuifaanpassen(chosen);
}

void Tsecdvform::schuifaanpassen(const std::string& name) {
    tsecdvobject& m = SecdvModel();
    tparam* p = FindSlidingParameter(m.comparefunction.get(), m.comparecurve.get(), name);
    // A name that is no longer found leaves the slider and schuifnaam unchanged.
    if (!p) return;
    schuifnaam = name;
    Frame1->Label1->setText(SecdvQ(name));
    Frame1->SetParameter(true, p->slidervalue, p->maximum, p->minimum);
}

void Tsecdvform::tekenenmetschuif() {
    if (schuifnaam.empty()) return;
    // A move while the slider's own redraw is under way is taken and drawn once that redraw
    // ends; a move during a run only sets the slider.
    Frame1->TakeEditValue();
    // run.bezig is true during a real run but also during the slider's own redraw below. Busy
    // tells the two apart: in a real run the routine ends here, while in a redraw the move goes on
    // to schuifbezig.
    if (run.bezig && !schuifbezig.Busy()) return;
    schuifbezig.Run([this] {
        // Tested inside the callback, because the frame may have been hidden by the time a
        // held-back move is drawn.
        if (!Frame1->isVisible()) return;
        tsecdvobject& m = SecdvModel();
        SetSliderValue(m.comparefunction.get(), m.comparecurve.get(), schuifnaam, Frame1->Value());
        // Meanwhile the window counts as running.
        run.bezig = true;
        // Resets run.bezig on every way out of the redraw, an exception included; if it stayed
        // true, later slider moves would be taken for moves during a run.
        struct done {
            bool& b;
            ~done() { b = false; }
        } d{run.bezig};
        rebuildscherm();
    });
}

void Tsecdvform::definedv() {
    StopRun();
    int r = QDialog::Rejected;
    {
        Tdefsecdvform dialog(this);
        r = execdialog(dialog);
    }
    if (r == QDialog::Accepted) {
        zetbuttons();
        prepareform();
        // The stored runs belong to the old equation and must not be replayed with the new one, so
        // they go at once after the window is filled.
        schoon();
        SetDocumentChanged();
    }
    updatescherm();
    // Set after Cancel as well, since a press left over from closing the dialog can come either
    // way.
    negeertot = QDateTime::currentDateTime().addMSecs(86);
}

void Tsecdvform::FunctionClick() {
    StopRun();
    tsecdvobject& m = SecdvModel();
    // A cancelled dialog leaves the function as it was, and the document is not marked as changed.
    if (!EditComparisonFunction(this, *m.axes, "f(x) =", m.comparefunction)) return;
    SetDocumentChanged();
    updateformules();
    vulschuiven();
    rebuildscherm();
}

void Tsecdvform::CurveClick() {
    StopRun();
    tsecdvobject& m = SecdvModel();
    // The curve is edited on axes of its own, from -5 to 5 both ways, and not on those of the
    // model, so the model's axes and their names are not touched.
    auto axes = t_assen::CreateWithRanges("-5", "5", "-5", "5");
    axes->xname = "x";
    axes->yname = "y";
    if (!EditComparisonCurve(this, std::move(axes), m.comparecurve)) return;
    SetDocumentChanged();
    updateformules();
    vulschuiven();
    rebuildscherm();
}

void Tsecdvform::AxesClick() {
    StopRun();
    bool nameschanged = false, ok = false;
    std::unique_ptr<t_assen> axes;
    AxisSettingsDialog(true, nullptr, false, nameschanged, ok, axes, *SecdvModel().axes, this);
    if (!ok || !axes) return;
    SecdvModel().axes = std::move(axes);
    // The dialog delivers a new axes object, so these names must be set on it again; prepareform
    // reads equationname for the y axis.
    SecdvModel().axes->equationname = "y";
    SecdvModel().axes->extraname = "y'";
    SetDocumentChanged();
    // The stored runs stay and are drawn again on the new axes.
    prepareform();
}

void Tsecdvform::OpenClick() {
    StopRun();
    if (!AskSaveDocument() || !OpenSecondOrderDocument(this, "Open")) return;
    // Cleared before prepareform, which draws the stored runs and would otherwise replay those of
    // the previous document with the new equation.
    oplossingen.clear();
    prepareform();
    SetDocumentChanged(false);
}

// A double-click on a formula opens the dialog it came from, except during a run. Without a
// function, a double-click on the function's display opens the curve dialog instead.
bool Tsecdvform::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick && !run_->control().running()) {
        if (watched == EquationDisplay) {
            definedv();
            return true;
        }
        if (watched == FunctionDisplay) {
            if (SecdvModel().comparefunction) FunctionClick();
            else CurveClick();
            return true;
        }
        if (watched == CurveXDisplay || watched == CurveYDisplay) {
            CurveClick();
            return true;
        }
    }
    return common::TshoweditForm::eventFilter(watched, e);
}

void startsecdv() {
    // Created first, because prepareform needs a model even when the window only stands behind the
    // dialog.
    if (!currentSecondOrderModel) currentSecondOrderModel = tsecdvobject::Create();
    if (currentSecondOrderModel->defined) {
        auto* w = new Tsecdvform;
        w->prepform();
        w->prepareform();
        w->setWindowState(Qt::WindowMaximized);
        w->ShowModal();
        return;
    }
    // Not defined yet: the dialog over a prepared window; on Cancel the model stays, not defined.
    auto* behind = new Tsecdvform;
    behind->prepform();
    behind->prepareform();
    behind->showMaximized();
    int r = QDialog::Rejected;
    {
        Tdefsecdvform dialog(behind);
        r = dialog.exec();
    }
    // The window behind the dialog was prepared with the undefined model, so it is closed and a
    // new one is built from the accepted definition.
    behind->close();
    if (r != QDialog::Accepted) return;
    auto* w = new Tsecdvform;
    w->prepform();
    w->prepareform();
    w->setWindowState(Qt::WindowMaximized);
    w->ShowModal();
}

}  // namespace graphing
