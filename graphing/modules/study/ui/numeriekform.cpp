/*
 * Iterates a function from a starting point and shows the points as a cobweb picture, a table and,
 * on request, a time graph. The points live in web; the run bar's callbacks check the start, begin
 * a run, add one step at a time and close it. A full redraw by tekenf leaves the mapping and
 * layers that later steps draw on and that zooming reads, so it has to come before either. A new
 * start value, slider value or index letter goes through RecomputeIterations, which rebuilds the
 * points and then redraws. Zooming changes only the window's own ranges, while the axes stay with
 * the document.
 */
#include "graphing/modules/study/ui/numeriekform.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/frame/titlepanel.h"
#include "common/widgets/cellcopy.h"
#include "common/frame/windowpicture.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/canvashelpers.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/sliderframe.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/valuetable.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/modules/study/ui/calculusstart.h"
#include "graphing/modules/study/ui/studybox.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"

namespace graphing {

namespace {

QString NumeriekQ(const std::string& s) { return codec::ToQString(s); }

void Warn(const std::string& text) { ShowMessageKind(text, common::mtWarning, common::mbOK); }

tranges RangesOf(const t_assen& a) { return tranges{a.xmin, a.xmax, a.ymin, a.ymax}; }

// The font two points larger (the grid's font may be set in pixels).
QFont Larger(QFont f, int points) {
    // A font set in pixels reports a point size of -1, so its pixel size is changed instead, at
    // four pixels to three points. The division is in integers: 12 pixels with 2 points added
    // gives 12 + 8 / 3 = 14, and with -2 points 10.
    if (f.pointSize() > 0) f.setPointSize(f.pointSize() + points);
    else f.setPixelSize(f.pixelSize() + points * 4 / 3);
    return f;
}

// Puts two opposite corners in order, since a drag may run in any direction: (50, 80) and (20,
// 100) give left 20, top 80, right 50, bottom 100.
canvas::TRect Sorted(canvas::TPoint a, canvas::TPoint b) {
    return canvas::TRect{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

}  // namespace

// Builds the widgets first, then the run bar on its buttons, and connects the handlers last, so
// that setting the first values of the fields does not start a recomputation on a half-built
// window.
Tnumeriekform::Tnumeriekform(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("numeriekform"));
    setWindowTitle(QStringLiteral("Cobweb methods"));
    resize(1100, 720);
    auto* outer = new QVBoxLayout(this);
    auto* title = new common::ttitlepanel(this, QStringLiteral("Cobweb methods"));
    auto add = [title](const char* name, const char* caption, const char* hint) {
        return title->AddButton(name, QString::fromLatin1(caption), QString::fromLatin1(hint));
    };
    ClipboardButton = add("ClipboardButton", "Clipboard", "Clipboard");
    PrinterButton = add("PrinterButton", "Printer", "Printer");
    formulebutton = add("formulebutton", "formula", "Edit formula");
    SpeedButton8 = add("SpeedButton8", "Boundaries", "Boundaries");
    inzoombutton = add("inzoombutton", "Zoom in", "Zoom in");
    uitzoombutton = add("uitzoombutton", "Zoom out", "Zoom out");
    vierkantbutton = add("vierkantbutton", "Square", "Square");
    origineelbutton = add("origineelbutton", "Original", "Original");
    extravensterbutton = add("extravensterbutton", "Time graph", "Time graph");
    extravensterbutton->setCheckable(true);
    Startbutton = add("Startbutton", "Start", "Start");
    onderbrbutton = add("onderbrbutton", "Interrupt", "Interrupt");
    doorgaanbutton = add("doorgaanbutton", "continue", "continue");
    SpeedButton0 = add("SpeedButton0", "Step", "Step");
    SpeedButton1 = add("SpeedButton1", "Normal", "Normal");
    SpeedButton2 = add("SpeedButton2", "Fast", "Fast");
    Stopbutton = add("Stopbutton", "Stop", "Stop");
    Veegbutton = add("Veegbutton", "Erase", "Erase");
    AddStudyTail(title, editorbutton, HelpButton, MainMenuButton);
    outer->addWidget(title);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    PaintBox1 = new tcalculusbox(Splitter1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    TimePanel = new QWidget(Splitter1);
    TimePanel->setObjectName(QStringLiteral("TimePanel"));
    TimePanel->setMinimumWidth(100);
    auto* tl = new QVBoxLayout(TimePanel);
    tl->setContentsMargins(0, 0, 0, 0);
    PaintBox2 = new tcalculusbox(TimePanel);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    tl->addWidget(PaintBox2);
    Splitter1->addWidget(PaintBox1);
    Splitter1->addWidget(TimePanel);
    // The hidden panel doubles as the switch for the time graph: the drawing methods test its
    // visibility and skip that graph while it is closed.
    TimePanel->hide();
    left->addWidget(Splitter1, 1);
    TFrame11 = new TFrame1(this);
    TFrame11->setObjectName(QStringLiteral("TFrame11"));
    TFrame11->SpeedButton2->setToolTip(QStringLiteral("Original"));
    TFrame11->SpeedButton1->setToolTip(QStringLiteral("Automatic"));
    TFrame11->TrackBar1->setToolTip(QStringLiteral("Speed"));
    TFrame11->hide();
    left->addWidget(TFrame11);
    body->addLayout(left, 1);

    auto* side = new QVBoxLayout;
    Formule1 = new Tformule(this);
    Formule1->setObjectName(QStringLiteral("Formule1"));
    Formule2 = new Tformule(this);
    Formule2->setObjectName(QStringLiteral("Formule2"));
    side->addWidget(Formule1);
    side->addWidget(Formule2);
    auto* letters = new QHBoxLayout;
    RadioButton1 = new QRadioButton(QStringLiteral("n"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("t"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    letters->addWidget(RadioButton1);
    letters->addWidget(RadioButton2);
    letters->addStretch();
    side->addLayout(letters);
    auto* startgroup = new QGroupBox(QStringLiteral("Starting point"), this);
    startgroup->setObjectName(QStringLiteral("GroupBox1"));
    auto* sl = new QVBoxLayout(startgroup);
    numberedit1 = new tnumberedit(startgroup);
    numberedit1->setObjectName(QStringLiteral("numberedit1"));
    numberedit1->Settospin(true);
    numberedit1->SetIncrement(0.1L);
    sl->addWidget(numberedit1);
    side->addWidget(startgroup);
    DrawGrid1 = new widgets::TDrawGrid(this);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->SetColCount(3);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetRowCount(2);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetDefaultColWidth(110);
    DrawGrid1->SetColWidth(0, 50);
    DrawGrid1->SetRowHeight(0, 42);
    // The index column of 50, two value columns of 110 and 24 spare pixels make 294, so the
    // columns fit side by side.
    DrawGrid1->setMinimumWidth(50 + 2 * 110 + 24);
    side->addWidget(DrawGrid1, 1);
    body->addLayout(side);
    outer->addLayout(body, 1);

    // A first size only; tekenf sets the picture to the size of PaintBox1 before it draws.
    picture.SetSize(200, 200);
    timeaxes = DefaultAxes();
    timeaxes->xmax = 0;

    common::trunactions actions;
    // Refuses a run when there is no function or when the function cannot be evaluated at the
    // starting point. The value itself is dropped; only ok counts. startenoplossing relies on this
    // test, because it uses the function without checking it.
    actions.canstart = [this] {
        bool ok = hasfunction();
        if (ok) EvaluateFunctie(*calculusFunction, ok, numberedit1->value());
        if (!ok) Warn(ChooseAnotherStartMessage);
        return ok;
    };
    actions.onstart = [this] { startenoplossing(); };
    actions.step = [this](bool) { volgendestap(); };
    actions.onstop = [this] { afsluitenoplossen(); };
    common::trunprofile profile = common::CobwebRunProfile();
    profile.hints.speed = {"Step", "Normal", "Fast"};
    run_ = std::make_unique<common::SimulationRunBar>(
        this, profile, std::move(actions),
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton, {SpeedButton0, SpeedButton1, SpeedButton2}});

    PaintBox1->resized = [this] { tekenf(); };
    // A hidden time graph is not redrawn on a resize; extravensterbuttonClick draws it when the
    // panel opens.
    PaintBox2->resized = [this] {
        if (TimePanel->isVisible()) tekentijd();
    };
    PaintBox1->down = [this](int x, int y) { PaintBoxMouseDown(x, y); };
    PaintBox1->moved = [this](int x, int y) { PaintBoxMouseMove(x, y); };
    PaintBox1->up = [this](int x, int y) { PaintBoxMouseUp(x, y); };
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) {
        // The header cells change the painter's font, so its state is saved here and restored at
        // the end, or the change would carry over to cells drawn later.
        p.save();
        QFont f = p.font();
        if (row == 0) {
            const QFont big = Larger(f, 2);
            const std::string letter = web.IndexLetter();
            if (col == 0) {
                // Subtracting the ascent puts the baseline 18 pixels below the top of the cell,
                // whatever the height of the font.
                p.setFont(big);
                p.drawText(QRect(r.left(), r.top() + 18 - QFontMetrics(big).ascent(), r.width() - 5, 40),
                           Qt::AlignRight | Qt::AlignTop, NumeriekQ(letter));
            } else if (moduleGraphDocument && moduleGraphDocument->axes) {
                std::string name = col == 1 ? moduleGraphDocument->axes->xname : moduleGraphDocument->axes->yname;
                // Where the profile does not read from left to right, the axis name is drawn with
                // its characters reversed. The copied header text below keeps the name as it is
                // stored.
                if (!ActiveProfile().left_to_right) {
                    std::string reversed;
                    ReverseText(name, reversed);
                    name = reversed;
                }
                p.setFont(big);
                p.drawText(QRect(r.left(), r.top() + 1, r.width(), 18), Qt::AlignHCenter | Qt::AlignTop, NumeriekQ(name));
                p.setFont(f);
                const QFontMetrics fm(f);
                // The u ends at the centre of the cell and its index starts there, in a smaller
                // font and lower down, so the pair reads as a subscript.
                const int centre = r.left() + r.width() / 2;
                p.drawText(centre - fm.horizontalAdvance(QStringLiteral("u")), r.top() + 18 + fm.ascent(),
                           QStringLiteral("u"));
                const std::string index = col == 1 ? letter : letter + "+1";
                const QFont small = Larger(f, -2);
                p.setFont(small);
                p.drawText(centre, r.top() + 26 + QFontMetrics(small).ascent(), NumeriekQ(index));
            }
        } else {
            p.drawText(r.adjusted(0, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, NumeriekQ(web.CellText(col, row)));
        }
        p.restore();
    };
    // Ctrl+C: the index, the axis names with u of the index under them, and the points.
    common::CopyWholeGrid(*DrawGrid1, [this](int col, int row) -> std::string {
        // The header is row 0, so the values start at row 1. With axes x and y and the letter n,
        // the copied headers are "n", "x u_n" and "y u_n+1".
        if (row > 0) return CopiedValueText(web.CellText(col, row));
        const std::string letter = web.IndexLetter();
        if (col == 0) return letter;
        if (!moduleGraphDocument || !moduleGraphDocument->axes) return {};
        const t_assen& a = *moduleGraphDocument->axes;
        return (col == 1 ? a.xname : a.yname) + " u_" + (col == 1 ? letter : std::string(letter) + "+1");
    });
    // A double click on either display acts as the formula button.
    Formule1->installEventFilter(this);
    Formule2->installEventFilter(this);
    // Half-typed or invalid input is passed over, so the points stay those of the last correct
    // starting value.
    connect(numberedit1, &tnumberedit::OnChange, this, [this] {
        if (numberedit1->correct()) RecomputeIterations();
    });
    // The two buttons exclude each other, so this one toggles whichever of them is chosen, and a
    // single connection gives one call for each change.
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { RadioButton1Click(); });
    connect(TFrame11->ComboBox1, &QComboBox::currentIndexChanged, this, [this](int) { TFrame11ComboBox1Change(); });
    connect(TFrame11, &TFrame1::Edit1Change, this, [this](TFrame1*) { TFrame11Edit1Change(); });
    connect(formulebutton, &QToolButton::clicked, this, [this] { formulebuttonClick(); });
    connect(Veegbutton, &QToolButton::clicked, this, [this] { VeegbuttonClick(); });
    connect(inzoombutton, &QToolButton::clicked, this, [this] { inzoomButtonClick(false); });
    connect(uitzoombutton, &QToolButton::clicked, this, [this] { inzoomButtonClick(true); });
    connect(vierkantbutton, &QToolButton::clicked, this, [this] { maakvierkant(); });
    connect(origineelbutton, &QToolButton::clicked, this, [this] { origineelbuttonClick(); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    connect(extravensterbutton, &QToolButton::clicked, this, [this] { extravensterbuttonClick(); });
    connect(ClipboardButton, &QToolButton::clicked, this, [this] { CopyPictureToClipboard(DrawingArea()); });
    connect(PrinterButton, &QToolButton::clicked, this, [this] { PrintOrCopyBitmap(DrawingArea(), this); });
    connect(HelpButton, &QToolButton::clicked, this, [] { ShowHelpTopic(CobwebHelpContext); });
    connect(MainMenuButton, &QToolButton::clicked, this, [this] { close(); });
}

Tnumeriekform::~Tnumeriekform() = default;

// Returning true ends the handling of the double click here; other events go on to the base class.
// This route does not depend on the formula button being enabled, so formulebuttonClick makes its
// own test for a run.
bool Tnumeriekform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && (watched == Formule1 || watched == Formule2)) {
        formulebuttonClick();
        return true;
    }
    return common::TshoweditForm::eventFilter(watched, event);
}

bool Tnumeriekform::hasfunction() const { return calculusFunction && moduleGraphDocument; }

void Tnumeriekform::prepform() { prepareeditorbuttons(editorbutton); }

// Brings the window in line with the current function and axes. Without axes the ranges fall back
// to their defaults and only the picture is drawn. Otherwise the ranges are taken from the axes,
// so an earlier zoom is given up.
void Tnumeriekform::prepareform() {
    PrinterButton->setVisible(ActiveProfile().printen);
    ShowMainMenuButton(MainMenuButton);
    run_->Sync();
    if (!moduleGraphDocument || !moduleGraphDocument->axes) {
        ranges = tranges{};
        tekenf();
        return;
    }
    t_assen& a = *moduleGraphDocument->axes;
    if (hasfunction()) {
        // Sets the index letter and the substituted formula. It also redraws, still with the old
        // ranges; the tekenf at the end draws with the new ones.
        RadioButton1Click();
        ranges = RangesOf(a);
    } else {
        // Without a function only the x range follows the axes, and the y range keeps what it had.
        ranges.xmin = a.xmin;
        ranges.xmax = a.xmax;
    }
    // The ranges the Original button goes back to. Zooming and squaring leave this copy alone.
    saved = ranges;
    zetstartwaarde();
    Formule1->RelayoutFormula();
    Formule2->RelayoutFormula();
    moduleGraphDocument->FitAxes();
    tekenf();
}

// Puts the starting point back to one fixed text. A field that already holds this text is checked
// again instead of being set.
void Tnumeriekform::zetstartwaarde() {
    if (!hasfunction()) return;
    run_->Sync();
    const std::string zero = NumberToText(-1, 0);
    if (numberedit1->Text() != zero) numberedit1->SetNumberEditText(zero);
    else numberedit1->CheckNumberEditText();
}

void Tnumeriekform::vulschuiven() { FillCalculusSliders(*TFrame11, parametername); }

void Tnumeriekform::TFrame11ComboBox1Change() { ChooseCalculusSlider(*TFrame11, parametername); }

void Tnumeriekform::TFrame11Edit1Change() {
    // The typed value has to reach the slider first, because RecomputeIterations reads it from
    // there.
    TFrame11->TakeEditValue();
    RecomputeIterations();
}

// Applies the slider value to the function, recomputes the points from the starting value and
// redraws, in that order, since the points depend on the changed function. With no function, or
// with an incorrect starting value, the points stay as they are and only the drawing is renewed.
void Tnumeriekform::RecomputeIterations() {
    guard_.Run([this] {
        const extended v = TFrame11->Value();
        tfunctie* f = calculusFunction;
        if (f && f->HasSliders() && !parametername.empty()) ApplySliderValue(*f, parametername, v);
        if (f && numberedit1->correct()) web.Recompute(*f, numberedit1->value());
        tekenf();
        DrawGrid1->viewport()->update();
        // The slider moved on while this was drawn: once more with its value now.
        if (TFrame11->Value() != v) guard_.Again();
    });
}

void Tnumeriekform::ShowPicture() {
    PaintBox1->DrawPicture(0, 0, picture.Image());
    // The new picture ends a drag in progress: with pressed cleared, mouse moves are ignored until
    // the next press.
    pressed = drawn = false;
}

// Draws the whole cobweb at the present size of the box and keeps mapping and layers for the zoom
// and for single steps. The number of table rows is set here too, so callers that change web need
// only call this and refresh the grid.
void Tnumeriekform::tekenf() {
    if (PaintBox1->width() < 2 || PaintBox1->height() < 2) return;
    picture.SetSize(PaintBox1->width(), PaintBox1->height());
    t_assen* axes = moduleGraphDocument ? moduleGraphDocument->axes.get() : nullptr;
    if (!axes) ranges = tranges{};
    mapping = DrawCobweb(picture, axes, hasfunction() ? calculusFunction : nullptr, web, numberedit1->value(), ranges,
                         ActiveProfile().diktegrafiek, &layers);
    DrawGrid1->SetRowCount(web.TableRows());
    // Only switches the button off; formulebuttonClick switches it on again once a formula has
    // been accepted.
    if (!hasfunction()) Startbutton->setEnabled(false);
    ShowPicture();
    if (TimePanel->isVisible()) tekentijd();
}

void Tnumeriekform::tekentijd() {
    if (PaintBox2->width() < 2 || PaintBox2->height() < 2) return;
    timepicture.SetSize(PaintBox2->width(), PaintBox2->height());
    // The time graph takes the y range of the cobweb, so zooming there changes this graph as well.
    // The layers filled here are what tekentijdgrown adds to.
    DrawTimeGraph(timepicture, *timeaxes, web, ranges.ymin, ranges.ymax, &timelayers);
    PaintBox2->DrawPicture(0, 0, timepicture.Image());
}

void Tnumeriekform::tekentijdgrown() {
    // The new point alone while the axes stay; the whole graph when its layout moves on.
    if (PaintBox2->width() != timepicture.Width() || PaintBox2->height() != timepicture.Height() ||
        !DrawTimeGraphGrown(timepicture, timelayers, web, ranges.ymin, ranges.ymax)) {
        tekentijd();
        return;
    }
    PaintBox2->DrawPicture(0, 0, timepicture.Image());
}

// Boundaries, formula and erase are off from startenoplossing until afsluitenoplossen, because
// each of them would change the points or the axes under a run.
void Tnumeriekform::SetEditing(bool on) {
    SpeedButton8->setEnabled(on);
    formulebutton->setEnabled(on);
    Veegbutton->setEnabled(on);
}

bool Tnumeriekform::startenoplossing() {
    SetEditing(false);
    // The points are started afresh before the table and picture are drawn, so nothing of an
    // earlier run remains in them.
    web.Start(*calculusFunction, numberedit1->value());
    DrawGrid1->SetRowCount(web.TableRows());
    tekenf();
    return true;
}

// Adds one point and shows it in the table and the drawings. The table is updated before the
// result is looked at, so it matches web after a failed step too.
void Tnumeriekform::volgendestap() {
    if (!hasfunction()) return;
    const bool ok = web.Step(*calculusFunction);
    DrawGrid1->SetRowCount(web.TableRows());
    // Row 0 holds the headers, so the number of points is also the row of the last one: with 3
    // points row 3 is selected.
    DrawGrid1->SetRow(int(web.points.size()));
    DrawGrid1->viewport()->update();
    if (ok) {
        // Only the new point's lines are drawn: a long run takes each step as fast as its first.
        if (PaintBox1->width() != picture.Width() || PaintBox1->height() != picture.Height() ||
            !DrawCobwebGrown(picture, layers, mapping, web, numberedit1->value())) {
            tekenf();
            return;
        }
        ShowPicture();
        if (TimePanel->isVisible()) tekentijdgrown();
        return;
    }
    // The run is stopped before the message is shown, so that the step that failed is not followed
    // by another.
    run_->control().stopsimuleren();
    Warn(web.FailedStepMessage());
}

void Tnumeriekform::afsluitenoplossen() {
    SetEditing(true);
    numberedit1->setEnabled(true);
}

void Tnumeriekform::formulebuttonClick() {
    // A double click on a formula gets here even while the formula button is disabled, so a
    // running solution is tested for here and answered with a beep.
    if (run_->control().running()) {
        ++beeps;
        QApplication::beep();
        return;
    }
    tcalculusformula o;
    o.parametersallowed = true;
    o.slidersonly = true;
    if (EditCalculusFormula(this, o)) {
        vulschuiven();
        Startbutton->setEnabled(true);
        prepareform();
    }
    tekenf();
    // From here on the code runs after a cancelled edit too. The points are erased before
    // prepareform recomputes, and Formule1 is given a copy, so the display does not hold
    // calculusFunction itself.
    web.Erase();
    if (hasfunction()) Formule1->SetFunctie(CopyFunctie(*calculusFunction));
    prepareform();
    update();
}

void Tnumeriekform::VeegbuttonClick() {
    web.Erase();
    tekenf();
    DrawGrid1->viewport()->update();
}

void Tnumeriekform::RadioButton1Click() {
    // Called for a change to either letter and also from prepareform, so it reads the state of the
    // button instead of assuming a click.
    web.indext = RadioButton2->isChecked();
    if (hasfunction() && moduleGraphDocument->axes) {
        const t_assen& a = *moduleGraphDocument->axes;
        const std::string letter = web.IndexLetter();
        // Shows the function as a recurrence: with axes x and y and the letter n, x is replaced by
        // u with index n and y by u with index n+1.
        Formule2->ShowSubstituted(a.xname, "u", letter, a.yname, "u", letter + "+1", *calculusFunction->edittree);
    }
    RecomputeIterations();
    DrawGrid1->viewport()->update();
}

// Zooms in or out. If a rectangle is waiting, its corners are turned from pixels into axis values
// and passed along; otherwise the four values stay 0 and rectangle is false.
void Tnumeriekform::inzoomButtonClick(bool out) {
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    extended a = 0, b = 0, c = 0, d = 0;
    // Kept apart because pending is cleared below, before CobwebZoom has to know whether there was
    // a rectangle.
    const bool rectangle = pending;
    if (pending) {
        const canvas::TRect r = Sorted(pressat, corner);
        // Has to come before pending is cleared, because EraseRubber does nothing when neither
        // drawn nor pending is set.
        EraseRubber();
        pending = false;
        // Undoes the mapping of the last drawing: with an offset of 100 and a scale of 50 pixels
        // per unit, pixel 200 becomes (200 - 100) / 50 = 2.
        a = (r.Left - mapping.xoffset) / mapping.xscale;
        b = (r.Right - mapping.xoffset) / mapping.xscale;
        // Pixel rows count downward, so the bottom of the rectangle gives the first y value and
        // the top the second.
        c = (r.Bottom - mapping.yoffset) / mapping.yscale;
        d = (r.Top - mapping.yoffset) / mapping.yscale;
    }
    // Only a zoom that succeeded is drawn; the other two results just give a message.
    switch (CobwebZoom(out, rectangle, a, b, c, d, RangesOf(*moduleGraphDocument->axes), ranges)) {
        case tzoomresult::toosmall: Warn(AreaTooSmallMessage); break;
        case tzoomresult::toolarge: Warn(AreaTooLargeMessage); break;
        case tzoomresult::zoomed: tekenf(); break;
    }
}

void Tnumeriekform::origineelbuttonClick() {
    ranges = saved;
    tekenf();
}

void Tnumeriekform::maakvierkant() {
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    SquareStudyAxes(PaintBox1, *moduleGraphDocument->axes, ranges.xmin, ranges.xmax, ranges.ymin, ranges.ymax);
    tekenf();
}

void Tnumeriekform::SpeedButton8Click() {
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    bool nameschanged = false, ok = false;
    std::unique_ptr<t_assen> result;
    verdwijneditor();
    AxisSettingsDialog(true, moduleGraphDocument.get(), true, nameschanged, ok, result, *moduleGraphDocument->axes, this);
    showeditor();
    // This test comes after showeditor, so the editor call is paired on a cancelled dialog as
    // well.
    if (!ok || !result) return;
    // The document takes over the new axes and the old ones are destroyed, so no reference to them
    // may be used past this line. prepareform then reads the ranges from the new axes.
    moduleGraphDocument->axes = std::move(result);
    // With a function the points are not erased here, since prepareform recomputes them.
    if (!calculusFunction) web.Erase();
    prepareform();
    tekenf();
    update();
}

void Tnumeriekform::extravensterbuttonClick() {
    const bool on = extravensterbutton->isChecked();
    TimePanel->setVisible(on);
    if (on) {
        const int total = Splitter1->width();
        // Subtracting the half keeps the sum exact for odd widths: 1001 gives 501 and 500.
        Splitter1->setSizes({total - total / 2, total / 2});
        // Lets the layout give PaintBox2 its new size first, because tekentijd measures the box
        // and draws nothing when it is under 2 pixels.
        QApplication::processEvents();
        tekentijd();
    }
}

// Drawing the same rectangle a second time with XOR restores the pixels below it. This works only
// while pressat and corner still have the values it was drawn with.
void Tnumeriekform::EraseRubber() {
    if (drawn || pending) PaintBox1->DrawMark([this](canvas::tcanvas& c) { XorRect(Sorted(pressat, corner), c); });
    drawn = false;
}

// A press inside a waiting rectangle zooms in on it, and a press outside removes it. In both cases
// the press also starts a new drag from this point.
void Tnumeriekform::PaintBoxMouseDown(int x, int y) {
    if (pending) {
        const canvas::TRect r = Sorted(pressat, corner);
        if (PointInsideRect(x, y, r)) {
            inzoomButtonClick(false);
        } else {
            EraseRubber();
        }
        pending = false;
    }
    pressed = true;
    drawn = false;
    pressat = corner = canvas::TPoint{x, y};
}

void Tnumeriekform::PaintBoxMouseMove(int x, int y) {
    if (!pressed) return;
    // The old rectangle has to go before corner moves, or the second XOR would miss the pixels of
    // the first.
    if (drawn) EraseRubber();
    corner = canvas::TPoint{x, y};
    PaintBox1->DrawMark([this](canvas::tcanvas& c) { XorRect(Sorted(pressat, corner), c); });
    drawn = true;
}

void Tnumeriekform::PaintBoxMouseUp(int, int) {
    // Only a drag that drew a rectangle leaves one waiting for the zoom; a plain click leaves
    // nothing.
    if (pressed && drawn) pending = true;
    pressed = false;
}

// The picture for the clipboard and the printer: the cobweb box with the slider frame below it
// when that is visible. A box 600 high and a frame 40 high give an image of 640 rows, and without
// the frame it is 600.
QImage Tnumeriekform::DrawingArea() const {
    QImage area(PaintBox1->width(), PaintBox1->height() + (TFrame11->isVisible() ? TFrame11->height() : 0),
                QImage::Format_RGB32);
    area.fill(Qt::white);
    QPainter p(&area);
    p.drawImage(0, 0, PaintBox1->Composed());
    if (TFrame11->isVisible()) p.drawImage(0, PaintBox1->height(), common::WidgetPicture(TFrame11));
    return area;
}

}  // namespace graphing
