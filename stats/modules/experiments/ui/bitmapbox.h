// A paint box of the experiment windows: shows the off-screen picture the window draws into and
// tells the window when its size changes, so the window lays its picture out again.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/canvas/canvas.h"

namespace stats {

class tbitmapbox : public QWidget {
public:
    tbitmapbox(QWidget* parent, const char* name, const canvas::tbitmap& picture);
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    const canvas::tbitmap& picture_;
};

// Gives the picture the box's size (at least 50 x 50) when it differs.
void FitPicture(canvas::tbitmap& picture, const QWidget& box);

}  // namespace stats
