/*
 * Shows a chart in a widget and turns mouse drags into zooming and scrolling. The chart is drawn
 * into a kept picture, which painting copies to the screen with the zoom frame on top. One mouse
 * action runs from press to release, and changes to the chart reach the picture at the next paint
 * that redraws it. Pixel positions refer to the last drawing.
 */
#include "platform/chart/chartcontrol.h"
#include "platform/canvas/screenpainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace chart {

tchartcontrol::tchartcontrol(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    chart_.Width = width();
    chart_.Height = height();
}

void tchartcontrol::SetAutoRepaint(bool on)
{
    autoRepaint_ = on;
}

// Redraws at once, even with auto repaint off, when painting alone would keep showing the old
// picture.
void tchartcontrol::Repaint()
{
    DrawPicture();
    update();
}

void tchartcontrol::DrawPicture()
{
    // The picture of the same size is drawn over (the chart fills all of it); a copy handed
    // out before keeps what it showed, as the image detaches.
    const int w = std::max(width(), 1), h = std::max(height(), 1);
    if (picture_.width() != w || picture_.height() != h)
        picture_ = canvas::NewCanvasImage(w, h);
    canvas::tcanvas c(picture_);
    chart_.Draw(c, canvas::TRect{0, 0, w, h});
    c.Flush();
}

QRect tchartcontrol::ZoomRubberBand() const
{
    return action_ == taction::Zoom ? QRect(from_, to_).normalized() : QRect();
}

void tchartcontrol::paintEvent(QPaintEvent*)
{
    const bool sizeChanged = picture_.size() != size();
    // While only the zoom frame moves, the kept picture is reused and the chart is not drawn
    // again. With auto repaint off, only a missing picture is drawn here.
    if ((autoRepaint_ && !bandOnly_) || picture_.isNull() || (sizeChanged && autoRepaint_))
        DrawPicture();
    bandOnly_ = false;
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, picture_);
    if (const QRect band = ZoomRubberBand(); !band.isEmpty()) {
        // An inverting dotted frame shows on every colour of the chart.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(band);
    }
}

void tchartcontrol::resizeEvent(QResizeEvent* e)
{
    // The chart's own size follows the widget, so copies and exports match what is on screen.
    chart_.Width = width();
    chart_.Height = height();
    QWidget::resizeEvent(e);
}

// Drops the running action but leaves the flag set; the release or the next press clears it.
bool tchartcontrol::Cancelled()
{
    if (!chart_.CancelMouse)
        return false;
    if (action_ == taction::Zoom)
        update();  // the zoom rectangle goes
    action_ = taction::None;
    return true;
}

void tchartcontrol::mousePressEvent(QMouseEvent* e)
{
    // A new mouse action: what the editor asked to ignore is over.
    chart_.CancelMouse = false;
    action_ = taction::None;
    from_ = to_ = e->position().toPoint();
    if (!chart_.HasAxes())
        return;
    const canvas::TRect plot = chart_.PlotRect();
    const bool inPlot = from_.x() >= plot.Left && from_.x() < plot.Right && from_.y() >= plot.Top &&
                        from_.y() < plot.Bottom;
    // A zoom must start inside the plot, while a scroll may start anywhere in the widget.
    if (e->button() == Qt::LeftButton && chart_.AllowZoom && inPlot)
        action_ = taction::Zoom;
    else if (e->button() == Qt::RightButton && chart_.AllowPanning != tpanning::None)
        action_ = taction::Scroll;
}

void tchartcontrol::mouseMoveEvent(QMouseEvent* e)
{
    if (action_ == taction::None || Cancelled())
        return;
    const QPoint at = e->position().toPoint();
    if (action_ == taction::Zoom) {
        to_ = at;
        bandOnly_ = true;
        update();
        return;
    }
    // While scrolling, to_ holds the previous position, so moves at x 10, 14 and 20 scroll by 4
    // and then 6.
    const QPoint d = at - to_;
    to_ = at;
    if (d.isNull())
        return;
    chart_.ScrollBy(d.x(), d.y());
    update();
    Notify(OnScroll);
}

void tchartcontrol::mouseReleaseEvent(QMouseEvent* e)
{
    if (Cancelled()) {
        chart_.CancelMouse = false;
        return;
    }
    const taction done = action_;
    if (done == taction::None)
        return;
    to_ = e->position().toPoint();
    action_ = taction::None;
    if (done == taction::Scroll)
        return;
    const int dx = to_.x() - from_.x(), dy = to_.y() - from_.y(), least = chart_.ZoomMinimumPixels;
    const bool across = chart_.ZoomDirection != tzoomdirection::Vertical;
    const bool down = chart_.ZoomDirection != tzoomdirection::Horizontal;
    // Undo is tested first and needs one direction only. With both directions and a minimum of 16,
    // 20 left and 50 down undoes, 40 right and 30 down zooms, and 40 right and 10 down does
    // nothing.
    if ((across && dx < -least) || (down && dy < -least)) {
        chart_.UndoZoom();
        update();
        Notify(OnUndoZoom);
    } else if ((!across || dx > least) && (!down || dy > least)) {
        chart_.ZoomRect(canvas::TRect{from_.x(), from_.y(), to_.x(), to_.y()});
        update();
        Notify(OnZoom);
    } else {
        update();  // the zoom rectangle goes
    }
}

void tchartcontrol::mouseDoubleClickEvent(QMouseEvent*)
{
    // A double click starts no zoom or scroll of its own.
    action_ = taction::None;
    Notify(OnDblClick);
}

}  // namespace chart
