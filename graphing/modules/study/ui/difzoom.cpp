/*
 * Keeps a graph enlarged around one point in a background bitmap and lays the current chord over a
 * copy of it in a front bitmap, so a new chord needs no new graph. Painting shows the front
 * bitmap; when its size differs from the window's, graph and chord are redrawn first. The owner
 * sets x0, fx0, dx and aspect before the graph is drawn.
 */
#include "graphing/modules/study/ui/difzoom.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphdocument.h"
#include "platform/canvas/screenpainter.h"

namespace graphing {

TdifinzoomForm::TdifinzoomForm(QWidget* owner) : common::tcompanionwindow(owner) {
    setObjectName(QStringLiteral("difinzoomForm"));
    setWindowTitle(QStringLiteral("Zoom window"));
    // Only a close box.
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(80, 60);
}

bool TdifinzoomForm::Fits() const { return front.Width() == width() && front.Height() == height(); }

void TdifinzoomForm::tekenzoomfunctie() {
    const int w = std::max(width(), 2), h = std::max(height(), 2);
    background.SetSize(w, h);
    front.SetSize(w, h);
    layout = ZoomLayout(calculusFunction, x0, dx, fx0, aspect, w, h);
    // The dx the layout came back with is kept, so the next redraw starts from it.
    dx = layout.dx;
    static const t_assen fallback;
    const t_assen& axes = moduleGraphDocument && moduleGraphDocument->axes ? *moduleGraphDocument->axes : fallback;
    drawing = DrawZoomGraph(background, axes, calculusFunction, x0, fx0, layout);
    front.Canvas().Draw(0, 0, background.Image());
    update();
}

void TdifinzoomForm::tekenraaklijn(extended x, extended w10, extended y0, extended y1) {
    chordx0 = x;
    chordw10 = w10;
    chordy0 = y0;
    chordy1 = y1;
    // After a change of size the old background no longer fits, so it is rebuilt before the chord
    // goes over it.
    if (!Fits()) tekenzoomfunctie();
    front.Canvas().Draw(0, 0, background.Image());
    const t_assen* a = moduleGraphDocument ? moduleGraphDocument->axes.get() : nullptr;
    DrawZoomChord(front.Canvas(), drawing, x, w10, y0, y1, a ? a->xname : "x", a ? a->yname : "y");
    update();
}

void TdifinzoomForm::paintEvent(QPaintEvent*) {
    if (!Fits()) {
        tekenzoomfunctie();
        // The rebuild has wiped the chord from the front bitmap; the stored values put it back.
        if (chordx0 != UnsetValue) tekenraaklijn(chordx0, chordw10, chordy0, chordy1);
    }
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, front.Image());
}

void TdifinzoomForm::resizeEvent(QResizeEvent* e) {
    common::tcompanionwindow::resizeEvent(e);
    FormResize();
}

void TdifinzoomForm::FormResize() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s || !isVisible()) return;
    const QRect g = s->availableGeometry();
    if (y() < toplimit) {
        move(x(), toplimit);
        // With toplimit 200, g.bottom() 1039 and height 900, 1100 passes the bottom and the height
        // becomes 839.
        if (y() + height() > g.bottom()) resize(width(), std::max(g.bottom() - toplimit, minimumHeight()));
    }
}

}  // namespace graphing
