// A paint box of the experiment windows: shows the off-screen picture the window draws into and
// tells the window when its size changes, so the window lays its picture out again.
#pragma once

#include <QWidget>
#include <functional>

class QMouseEvent;

#include "platform/canvas/canvas.h"

namespace stats {

class tbitmapbox : public QWidget {
public:
    tbitmapbox(QWidget* parent, const char* name, const canvas::tbitmap& picture);
    std::function<void()> OnResize;
    // The mouse in the window's hands (a window that follows the pointer turns mouse tracking on).
    std::function<void(QMouseEvent*)> OnMouseDown, OnMouseMove, OnMouseUp;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    const canvas::tbitmap& picture_;
};

// Gives the picture the box's size (at least 50 x 50) when it differs.
void FitPicture(canvas::tbitmap& picture, const QWidget& box);

}  // namespace stats
