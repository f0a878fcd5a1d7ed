// The chart on a window: shows a tchart at the control's size and lets the user zoom and scroll
// it with the mouse.
//
//   left button, dragged right and down    zooms to the dragged rectangle (drawn while dragging)
//   left button, dragged left or up        undoes the zoom and the scrolling
//   right button, dragged                  scrolls the axes with the mouse
//
// A drag shorter than the chart's ZoomMinimumPixels does nothing. While the chart's CancelMouse
// is set (the chart editor closed in the middle of a mouse action), the action under way is
// dropped and its release ignored.
#pragma once

#include <functional>

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "platform/chart/chart.h"

namespace chart {

class tchartcontrol : public QWidget {
public:
    explicit tchartcontrol(QWidget* parent = nullptr);

    tchart& Chart() { return chart_; }
    const tchart& Chart() const { return chart_; }

    // Off: the control keeps showing what it drew last until Repaint (while a dialog changes
    // the chart step by step).
    bool AutoRepaint() const { return autoRepaint_; }
    void SetAutoRepaint(bool on);
    // Draws the chart again now.
    void Repaint();

    // The drawn picture of the chart as the control shows it, without the zoom rectangle.
    const QImage& Picture() const { return picture_; }

    std::function<void()> OnDblClick;
    std::function<void()> OnZoom;
    std::function<void()> OnUndoZoom;
    std::function<void()> OnScroll;

    // The rectangle being dragged for a zoom (empty when none).
    QRect ZoomRubberBand() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    enum class taction { None, Zoom, Scroll };
    void DrawPicture();
    // True (and the action dropped) when the chart asks to ignore the mouse.
    bool Cancelled();
    void Notify(const std::function<void()>& f) { if (f) f(); }

    tchart chart_;
    QImage picture_;
    bool autoRepaint_ = true;
    bool bandOnly_ = false;  // the next paint only moves the zoom rectangle
    taction action_ = taction::None;
    QPoint from_, to_;
};

}  // namespace chart
