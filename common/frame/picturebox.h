// A module page's graph: shows the picture the window drew for it and hands its size changes and
// its mouse to the window, which redraws on a resize.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QMouseEvent;

namespace common {

class tpicturebox : public QWidget {
public:
    tpicturebox(QWidget* parent, const char* name);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    std::function<void()> OnResize;
    std::function<void(QMouseEvent*)> OnMousePress, OnMouseMove, OnMouseRelease;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage picture_;
};

}  // namespace common
