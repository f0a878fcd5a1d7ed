/*
 * Draws the points of two sequences against each other into an off-screen picture, and lets the
 * user zoom, drag, rescale and animate it. A new view goes through Full, which redraws axes and
 * points; an animation step goes through tekenenscherm alone, which adds only the new points, with
 * drawnUpTo recording how far the picture has come. The terms are read from the current sequence
 * model. The caller sets the two record pointers and their numbers before prepareform; the
 * pointers are not owned, so the window has to be gone before those records are replaced.
 */
#include "graphing/modules/sequences/ui/recurfaseform.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "graphing/graph/axes.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/modules/diffeq/ui/steppingform.h"
#include "graphing/modules/sequences/sequencedraw.h"
#include "graphing/modules/sequences/sequencemodel.h"

namespace graphing {

namespace {

std::string NumberText(extended v) {
    std::string s;
    FormatNumber(-1, s, v);
    return s;
}

}  // namespace

TrecurfaseForm::TrecurfaseForm(QWidget* owner)
    : common::tcompanionwindow(owner, common::tcompanionplace::CentredOnOwner), axes(std::make_unique<t_assen>()) {
    setObjectName(QStringLiteral("recurfaseform"));
    // Closing destroys the object, so an owner that keeps a pointer has to drop it on the Closed
    // signal.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Plot graph"));
    resize(509, 487);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(33);
    v->addWidget(ToolBar1);
    auto button = [this](const char* name, const char* text, const char* hint) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromUtf8(hint));
        b->setFocusPolicy(Qt::NoFocus);  // the window sees the keys
        ToolBar1->addWidget(b);
        return b;
    };
    BitBtn7 = button("BitBtn7", "Clipboard", "Clipboard");
    BitBtn6 = button("BitBtn6", "Printer", "Printer");
    // A tool bar shows its widgets through their actions: the action is what hides the button.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == BitBtn6) a->setVisible(ActiveProfile().printen);
    asbutton = button("asbutton", "Axes", "Axes");
    SpeedButton4 = button("SpeedButton4", "Zoom in", "Zoom in");
    Speedzoomuit21 = button("Speedzoomuit21", "Zoom out", "Zoom out");
    sleepbutton = button("sleepbutton", "Drag graph", "Drag graph");
    sleepbutton->setCheckable(true);
    SpeedButton3 = button("SpeedButton3", "Original", "Original");
    SpeedButton5 = button("SpeedButton5", "Animate", "Animate");
    SpeedButton5->setCheckable(true);
    BitBtn5 = button("BitBtn5", "Help", "Help");
    BitBtn8 = button("BitBtn8", "Main menu", "Main menu");
    PaintBox1 = new tdvbox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // Moves must arrive without a pressed button too: MouseMove puts a standing selection frame
    // back after a redraw has wiped it.
    PaintBox1->setMouseTracking(true);
    PaintBox1->setMinimumSize(100, 100);
    v->addWidget(PaintBox1, 1);
    // The design's 509 pixels, or what the toolbar's ten captions need.
    resize(std::max(509, ToolBar1->sizeHint().width() + 8), 487);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(20);

    connect(BitBtn7, &QToolButton::clicked, this, [this] { QGuiApplication::clipboard()->setImage(Screen()); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { PrintOrCopyBitmap(Screen(), this); });
    connect(asbutton, &QToolButton::clicked, this, [this] { startasgetal(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { Zoom(false); });
    connect(Speedzoomuit21, &QToolButton::clicked, this, [this] { Zoom(true); });
    connect(sleepbutton, &QToolButton::toggled, this, [this](bool on) {
        if (!on) return;
        // A band selected earlier would stay framed on the screen while the graph is dragged, so
        // it is dropped and the plain picture shown.
        bandActive = false;
        ShowPicture();
    });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { OriginalClick(); });
    connect(SpeedButton5, &QToolButton::toggled, this, [this](bool on) { AnimateClick(on); });
    connect(BitBtn5, &QToolButton::clicked, this, [] { ShowHelpTopic(SequenceHelpContext); });
    connect(BitBtn8, &QToolButton::clicked, this, [this] { close(); });
    connect(Timer1, &QTimer::timeout, this, [this] { TimerTick(); });
    PaintBox1->down = [this](QMouseEvent* e) { MouseDown(e); };
    PaintBox1->moved = [this](QMouseEvent* e) { MouseMove(e); };
    PaintBox1->up = [this](QMouseEvent* e) { MouseUp(e); };
}

// Defaulted here and not in the header, where t_assen is only declared: the unique_ptr needs the
// complete type to delete it.
TrecurfaseForm::~TrecurfaseForm() = default;

// Needs a current model, which is not checked here. The ranges go to two places: axes keeps them
// as the home position for OriginalClick, while view.view is what zooming and dragging change.
void TrecurfaseForm::prepareform() {
    const trecurobject& m = *currentSequenceModel;
    const tviewrect r = PhaseRanges(m, horizontalNumber, verticalNumber);
    axes->xname = horizontalRecord ? horizontalRecord->name : "";
    axes->yname = verticalRecord ? verticalRecord->name : "";
    axes->xmin = r.xmin;
    axes->xmax = r.xmax;
    axes->ymin = r.ymin;
    axes->ymax = r.ymax;
    axes->xmintext = NumberText(r.xmin);
    axes->xmaxtext = NumberText(r.xmax);
    axes->ymintext = NumberText(r.ymin);
    axes->ymaxtext = NumberText(r.ymax);
    view.view = r;
    // The largest count tekenenscherm will accept: with termEnd 12 it is 10.
    endIndex = m.termEnd - 2;
    shownUpTo = endIndex;
    Full();
}

// The number of terms may have changed, so endIndex is taken again before drawing. Since shownUpTo
// jumps to the end, a running animation finishes at its next tick.
void TrecurfaseForm::refreshdiagram() {
    if (!currentSequenceModel) return;
    endIndex = currentSequenceModel->termEnd - 2;
    startenoplossen();
    shownUpTo = endIndex;
    tekenenscherm(endIndex);
}

void TrecurfaseForm::prepareaxes() {
    // At least one pixel each way, so that a collapsed paint box still gives a bitmap that can be
    // drawn on.
    picture.SetSize(std::max(PaintBox1->width(), 1), std::max(PaintBox1->height(), 1));
    canvas::tcanvas& c = picture.Canvas();
    c.Pen = canvas::tpen{};
    c.Brush = canvas::tbrush{};
    c.FillRect(canvas::TRect{0, 0, picture.Width(), picture.Height()});
    // The fill has wiped the points, so tekenenscherm must begin again at nmin.
    drawnUpTo = -1;
    const tviewrect& v = view.view;
    bool xdec = false, ydec = false;
    DrawAxes(*axes, picture.Width(), picture.Height(), v.xmin, v.xmax, v.ymin, v.ymax, false, false, xdec, ydec);
    DrawAxesFull(*axes, picture.Width(), picture.Height(), c, v.xmin, v.xmax, v.ymin, v.ymax, false, false, mapping);
}

void TrecurfaseForm::startenoplossen() {
    if (!currentSequenceModel) return;
    shownUpTo = currentSequenceModel->nmin + 1;
    prepareaxes();
    tekenenscherm(shownUpTo);
}

// Adds points to the existing picture instead of drawing it anew, which keeps an animation step
// cheap.
void TrecurfaseForm::tekenenscherm(int32_t count) {
    if (!currentSequenceModel) return;
    if (picture.Width() != std::max(PaintBox1->width(), 1) || picture.Height() != std::max(PaintBox1->height(), 1)) {
        // startenoplossen resets shownUpTo and calls this method again; that inner call finds the
        // sizes equal and goes no deeper. The saved value then lets the animation go on where it
        // was.
        const int32_t keep = shownUpTo;
        startenoplossen();
        shownUpTo = keep;
    }
    const trecurobject& m = *currentSequenceModel;
    count = std::min(count, endIndex);
    // Fewer than two computed indices: the axes only. Drawn over a picture that holds the points
    // up to drawnUpTo, only what comes after them changes it.
    if (endIndex >= m.nmin + 1) {
        // With nmin 0, drawnUpTo 5 and count 6 the drawing starts at 5. With drawnUpTo -1, or
        // beyond count, it starts at nmin.
        const int32_t from = drawnUpTo >= m.nmin && drawnUpTo <= count ? drawnUpTo : m.nmin;
        DrawPhasePoints(picture.Canvas(), mapping, m, horizontalNumber, verticalNumber, from, count);
        drawnUpTo = std::max(drawnUpTo, count);
        // Drawn again after the points, which may have covered the labels.
        DrawAxisLabels(picture.Canvas(), mapping);
    }
    ShowPicture();
}

// Wipes the selection frame but leaves bandActive alone, so a band that is still active gets its
// frame back at the next mouse move.
void TrecurfaseForm::ShowPicture() {
    PaintBox1->ClearMarks();
    PaintBox1->DrawPicture(0, 0, picture.Image());
    bandDrawn = false;
}

QImage TrecurfaseForm::Screen() const { return PaintBox1->Composed(); }

void TrecurfaseForm::Full() {
    prepareaxes();
    startenoplossen();
    shownUpTo = endIndex;
    tekenenscherm(endIndex);
}

// Ends an animation from any state, running or paused, by drawing the remaining points at once.
void TrecurfaseForm::afsluitenoplossen() {
    {
        // Without the blocker, unchecking would emit toggled and enter this method a second time
        // through AnimateClick.
        const QSignalBlocker b(SpeedButton5);
        SpeedButton5->setChecked(false);
    }
    const bool running = Timer1->isActive() || shownUpTo < endIndex;
    Timer1->stop();
    if (running && shownUpTo < endIndex) {
        shownUpTo = endIndex;
        tekenenscherm(endIndex);
    }
    asbutton->setEnabled(true);
}

void TrecurfaseForm::AnimateClick(bool on) {
    if (!on) {
        afsluitenoplossen();
        return;
    }
    const trecurobject* m = currentSequenceModel.get();
    // One step needs two indices: with nmin 0, endIndex must be at least 1. Otherwise the button
    // springs back silently.
    if (!m || endIndex < m->nmin + 1) {
        const QSignalBlocker b(SpeedButton5);
        SpeedButton5->setChecked(false);
        return;
    }
    // The axes dialog replaces the ranges and hides the window, so it stays unavailable until
    // afsluitenoplossen enables it again.
    asbutton->setEnabled(false);
    startenoplossen();
    shownUpTo = m->nmin + 1;
    tekenenscherm(shownUpTo);
    Timer1->setInterval(PhaseInterval(endIndex));
    Timer1->start();
}

void TrecurfaseForm::TimerTick() {
    ++shownUpTo;
    tekenenscherm(shownUpTo);
    if (shownUpTo >= endIndex) afsluitenoplossen();
}

// Escape and space are accepted even when nothing is being animated, so the base class does not
// get to act on them.
void TrecurfaseForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (SpeedButton5->isChecked()) afsluitenoplossen();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Space) {
        if (SpeedButton5->isChecked() && shownUpTo < endIndex) {
            // Pausing only stops the timer; shownUpTo keeps the position, and the interval chosen
            // in AnimateClick still holds on resuming.
            if (Timer1->isActive()) Timer1->stop();
            else Timer1->start();
        }
        e->accept();
        return;
    }
    common::tcompanionwindow::keyPressEvent(e);
}

void TrecurfaseForm::resizeEvent(QResizeEvent* e) {
    common::tcompanionwindow::resizeEvent(e);
    // Resizes that come before the window is visible are skipped; there may be no prepared axes to
    // draw yet.
    if (!currentSequenceModel || !isVisible()) return;
    if (SpeedButton5->isChecked()) afsluitenoplossen();
    // The paint box takes its new size in the layout first.
    if (QLayout* l = layout()) l->activate();
    Full();
}

void TrecurfaseForm::Zoom(bool out) {
    const bool useband = bandActive;
    // Cleared before the outcome is known: the band is used up even if the zoom is refused, and
    // ShowPicture then removes its frame.
    bandActive = false;
    const int w = picture.Width(), h = picture.Height();
    // Without a band the middle half of the view: halved or doubled about its centre.
    const bool ok = !useband ? (out ? view.ZoomOut() : view.ZoomIn())
                             : view.ZoomToBand(mapping, w, h, band[0], band[1], band[2], band[3], out);
    if (!ok) {
        ShowPicture();
        return;
    }
    Full();
}

void TrecurfaseForm::OriginalClick() {
    view.view = {axes->xmin, axes->xmax, axes->ymin, axes->ymax};
    if (axes->ymin == axes->ymax) {
        // A flat range has no height to scale by, so it gets the width of x: x from 0 to 10 with y
        // at 4 shows y from -1 to 9. The axes themselves stay flat.
        const extended half = (axes->xmax - axes->xmin) / 2;
        view.view.ymin = axes->ymin - half;
        view.view.ymax = axes->ymin + half;
    }
    Full();
}

void TrecurfaseForm::startasgetal() {
    // This window stays on top and would cover the dialog, so it is hidden meanwhile. The dialog
    // works on a copy of the axes, which is taken over only on acceptance.
    hide();
    {
        TasgetalForm form(Owner());
        form.namesbutton = false;
        form.axes = CopyAxes(*axes);
        if (form.exec() == QDialog::Accepted && form.axes) {
            axes = std::move(form.axes);
            OriginalClick();
        }
    }
    show();
    ShowPicture();
}

// The corners are in drag order, so either may be the smaller. Points on the frame itself count as
// outside.
bool TrecurfaseForm::InsideBand(int x, int y) const {
    return x > std::min(band[0], band[2]) && x < std::max(band[0], band[2]) && y > std::min(band[1], band[3]) &&
           y < std::max(band[1], band[3]);
}

// With the drag button off, a press starts a band, zooms if it falls inside the active one (right
// button or Ctrl zooms out), or drops the band if it falls outside. That last press does not begin
// a new one.
void TrecurfaseForm::MouseDown(QMouseEvent* e) {
    const int x = int(e->position().x()), y = int(e->position().y());
    if (sleepbutton->isChecked()) {
        dragStart = QPoint(x, y);
        dragging = true;
        return;
    }
    if (!bandActive) {
        band[0] = band[2] = x;
        band[1] = band[3] = y;
        selecting = true;
        return;
    }
    if (InsideBand(x, y)) {
        Zoom(e->button() == Qt::RightButton || (e->modifiers() & Qt::ControlModifier));
        return;
    }
    bandActive = false;
    ShowPicture();
}

void TrecurfaseForm::MouseMove(QMouseEvent* e) {
    const int x = int(e->position().x()), y = int(e->position().y());
    if (dragging) {
        view.Drag(mapping, x - dragStart.x(), y - dragStart.y());
        // The start moves along, so each event shifts the view only by the distance since the
        // previous one.
        dragStart = QPoint(x, y);
        Full();
        return;
    }
    if (bandDrawn) {
        PaintBox1->ClearMarks();
        bandDrawn = false;
    }
    if (selecting) {
        band[2] = x;
        band[3] = y;
        // Both sides must exceed 10 pixels: 11 by 11 is a band, 10 by 40 is not. This keeps a
        // plain click from becoming a zoom area.
        bandActive = std::abs(band[2] - band[0]) > 10 && std::abs(band[3] - band[1]) > 10;
    }
    if (bandActive) {
        PaintBox1->MarkFrame(canvas::TRect{std::min(band[0], band[2]), std::min(band[1], band[3]),
                                           std::max(band[0], band[2]), std::max(band[1], band[3])},
                             canvas::clBlack, canvas::pmNotXor);
        bandDrawn = true;
    }
}

// bandActive survives the release, since it is the next press that zooms.
void TrecurfaseForm::MouseUp(QMouseEvent*) {
    selecting = false;
    dragging = false;
}

}  // namespace graphing
