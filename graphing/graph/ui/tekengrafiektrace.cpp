// The graphing window's traces and animation: picking and following a graph with the trace
// button down, the table and curve marks, the curve trace with its t slider and table window,
// and the animation clock with its pen heads.
#include <QAction>
#include <QGridLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include <cmath>

#include "graphing/formula/evaluate.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/graph/ui/tracekrommeform.h"
#include "platform/widgets/drawnicon.h"

namespace graphing {

namespace {

// The Animate button's two pictures: a graph with a pen at its end, the pen a little further on
// in the second.
QIcon AnimateGlyph(bool second)
{
    return widgets::DrawnIcon(QSize(20, 20), [second](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.drawLine(2, 17, 18, 17);
        p.drawLine(3, 2, 3, 18);
        QPainterPath graph;
        graph.moveTo(3, 15);
        const double end = second ? 15 : 11;
        for (double x = 3; x <= end; x += 0.5) graph.lineTo(x, 15 - 10 * std::sin((x - 3) / 16 * 3.1416));
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawPath(graph);
        const QPointF tip(end, 15 - 10 * std::sin((end - 3) / 16 * 3.1416));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::yellow);
        const QPointF head[] = {tip, tip + QPointF(-4, -2), tip + QPointF(3, 0), tip + QPointF(-4, 2)};
        p.drawPolygon(head, 4);
    });
}

// A disc mark at (x, y), in logarithms on logarithmic axes; UnsetValue or a value a logarithmic
// axis cannot show drops it.
void RequestDisc(tdiscmark& mark, extended x, extended y, const tpixelmapping& m)
{
    mark.requested = x != UnsetValue && y != UnsetValue;
    if (!mark.requested) return;
    if ((m.xlog && !(x > 0)) || (m.ylog && !(y > 0))) {
        mark.requested = false;
        return;
    }
    mark.x = m.xlog ? std::log(x) : x;
    mark.y = m.ylog ? std::log(y) : y;
}

}  // namespace

void Ttekengrafiekform::ConnectTraceCommands()
{
    picture.readout = &tracer;


    SetAnimateGlyph(false);
    connect(SpeedButton4, &QToolButton::clicked, this, &Ttekengrafiekform::SpeedButton4Click);
    connect(tracebutton, &QToolButton::clicked, this, &Ttekengrafiekform::tracebuttonClick);
    connect(SpeedButton7, &QToolButton::clicked, this, &Ttekengrafiekform::SpeedButton7Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &Ttekengrafiekform::SpeedButton9Click);
    connect(Timer1, &QTimer::timeout, this, &Ttekengrafiekform::Timer1Timer);
    TraceMenu->menuAction()->setCheckable(true);
    for (QObject* o : std::initializer_list<QObject*>{SpeedButton4, tracebutton, SpeedButton7, SpeedButton9})
        MarkBuilt(o);
    // "Table with trace curve" waits for the curve trace.
    SpeedButton9->setEnabled(false);

    // The space key pauses and resumes a running animation before any control sees it.
    spacekey_ = new QShortcut(QKeySequence(Qt::Key_Space), this);
    spacekey_->setContext(Qt::WindowShortcut);
    spacekey_->setEnabled(false);
    connect(spacekey_, &QShortcut::activated, this, [this] {
        if (!animationRunning) return;
        if (Timer1->isActive()) Timer1->stop();
        else Timer1->start();
    });
}

void Ttekengrafiekform::PrepareTrace()
{
    tracer.document = document();
    tracer.steps = Discreet1->isChecked();
    tracer.lefttoright = ActiveProfile().left_to_right;
}

// ------------------------------------------------------------------------------- function trace

void Ttekengrafiekform::tracezoeken(int column, int row)
{
    tfunctielijst* d = document();
    if (!d) return;
    const ttracepick pick = PickNearestFormula(*d, picture.mapping, column, row);
    if (!pick.formula) return;
    TakeTracePick(pick);
    ttracemark& t = picture.trace;
    t.lastformula = nullptr;
    t.requested = tracebutton->isChecked();
    t.column = column;
    t.formula = pick.formula;
    updatescherm();
}

void Ttekengrafiekform::zettracevraag(int column, int /*row*/)
{
    ttracemark& t = picture.trace;
    t.requested = tracebutton->isChecked() && tracedFunction != nullptr && column >= picture.mapping.leftmargin;
    if (t.requested) {
        t.column = column;
        t.formula = tracedFunction;
    }
    updatescherm();
}

void Ttekengrafiekform::tracebuttonClick()
{
    tracesuit();
    TraceMenu->menuAction()->setChecked(tracebutton->isChecked());
    if (tracebutton->isChecked()) tracezoeken(PaintBox1->width() / 2, PaintBox1->height() / 2);
    redrawrequest = true;
    updatescherm();
}

void Ttekengrafiekform::toonpunten(extended x, extended y)
{
    RequestDisc(picture.tablemark, x, y, picture.mapping);
    updatescherm();
}

void Ttekengrafiekform::showpuntentracekromme(extended x, extended y)
{
    RequestDisc(picture.curvemark, x, y, picture.mapping);
    updatescherm();
}

// ------------------------------------------------------------------------------- curve trace

void Ttekengrafiekform::speed7click()
{
    const bool show = lastActiveCurve != nullptr && SpeedButton7->isChecked();
    if (show) {
        SetEnabled(SpeedButton9, true);
        const QSize before = PaintBox1->size();
        Framekromme->show();
        // The frame takes room from the graph: the graph is drawn for its new size now, so that
        // the curve point set below is not dropped by the repaint that follows.
        Panel2->layout()->activate();
        if (PaintBox1->size() != before) tekenfuncties();
        const extended mid = (lastActiveCurve->tmin + lastActiveCurve->tmax) / 2;
        Framekromme->SetParameter(true, mid, lastActiveCurve->tmax, lastActiveCurve->tmin);
        Framekromme->update();
    } else {
        Framekromme->StopRun();
        Framekromme->hide();
        // A disabled button cannot be released, so its table goes with it.
        if (tracekrommeform) tracekrommeform->close();
        SpeedButton9->setChecked(false);
        SpeedButton9->setEnabled(false);
        if (picture.curvemark.requested) {
            picture.curvemark.requested = false;
            updatescherm();
        }
    }
}

void Ttekengrafiekform::speed9click()
{
    if (SpeedButton9->isChecked() && !tracekrommeform) {
        auto* table = new Ttracekrommeform(&lastActiveCurve, this);
        table->onclose = [this] {
            tracekrommeform = nullptr;
            SpeedButton9->setChecked(false);
        };
        const QPoint corner = mapToGlobal(QPoint(width(), height()));
        table->move(corner.x() - 20 - table->width(), corner.y() - 50 - table->height());
        table->docalculations(Framekromme->Value());
        table->show();
        tracekrommeform = table;
    } else if (!SpeedButton9->isChecked() && tracekrommeform) {
        tracekrommeform->close();
    }
}

// ------------------------------------------------------------------------------- animation

void Ttekengrafiekform::SetAnimateGlyph(bool second)
{
    SpeedButton4->setIcon(AnimateGlyph(second));
    SpeedButton4->setProperty("glyph", second ? "ANIMATE2" : "ANIMATE1");
}

void Ttekengrafiekform::EnableWhileAnimating(bool on)
{
    if (QWidget* frame4 = findChild<QWidget*>(QStringLiteral("Frame4"))) {
        frame4->setEnabled(on);
        if (!on) {
            if (auto* run = frame4->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))) run->setChecked(false);
            if (auto* clock = frame4->findChild<QTimer*>(QStringLiteral("Timer1"))) clock->stop();
        }
    }
    for (QObject* o : std::initializer_list<QObject*>{SpeedButton13, SpeedButton15, SpeedButton2, SpeedButton3,
                       SpeedButton14, SpeedButton8, SpeedButton5, Speedzoomuit21, SpeedButton10, Speeduitzoomen1,
                       SpeedButton1, tracebutton, SpeedButton12, SpeedButton6})
        SetEnabled(o, on);
    for (const char* name : {"Bestand1", "Invoer1", "Assen1", "Tabel1"})
        if (auto* m = MainMenu1->findChild<QMenu*>(QString::fromLatin1(name))) m->menuAction()->setEnabled(on);
    if (listwindow) listwindow->setEnabled(on);
    // What the document allows decides again (among it "Increase": an active, shown formula).
    if (on) zetbuttons();
}

void Ttekengrafiekform::SpeedButton4Click()
{
    if (SpeedButton4->isChecked()) startanimate();
    else stopanimate();
}

void Ttekengrafiekform::startanimate()
{
    tfunctielijst* d = document();
    if (!d || !d->axes) {
        SpeedButton4->setChecked(false);
        return;
    }
    if (animationRunning) return;
    // The run ends on the last full drawing: there must be one for the paint box's size.
    if (picture.background.Width() != PaintBox1->width() || picture.background.Height() != PaintBox1->height())
        tekenfuncties();
    TakeDrawSwitches();
    animationRunning = true;
    EnableWhileAnimating(false);
    animation.Start(*d, picture, view, switches, *PaintBox1);
    spacekey_->setEnabled(true);
    SpeedButton4->setChecked(true);
    volgendeanimate();
    if (animationRunning) Timer1->start();
}

void Ttekengrafiekform::volgendeanimate()
{
    tfunctielijst* d = document();
    if (!animationRunning) return;
    if (!d || !d->axes) {
        stopanimate();
        return;
    }
    SetAnimateGlyph(tgraphanimation::SecondGlyph(animation.ticks));
    if (animation.Step(*d, picture, view, switches, *PaintBox1)) stopanimate();
}

void Ttekengrafiekform::stopanimate()
{
    Timer1->stop();
    const bool wasrunning = animationRunning;
    animationRunning = false;
    if (spacekey_) spacekey_->setEnabled(false);
    if (wasrunning) {
        if (picture.background.Width() == PaintBox1->width() && picture.background.Height() == PaintBox1->height()) {
            picture.graph.Assign(picture.background.Image());
            picture.fullrefresh = true;
            updatescherm();
        } else {
            tekenfuncties();
        }
    }
    SpeedButton4->setChecked(false);
    SetAnimateGlyph(false);
    if (wasrunning) EnableWhileAnimating(true);
}

}  // namespace graphing
