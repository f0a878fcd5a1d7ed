/*
 * Shows a picture that its owner draws elsewhere: each paint copies it unscaled to the top left,
 * and resize and mouse events go on to callbacks that may be left unset.
 */
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "platform/canvas/screenpainter.h"

#include <QPainter>
#include <algorithm>

namespace stats {

// Only a reference to the picture is kept, so the picture must outlive the box.
tbitmapbox::tbitmapbox(QWidget* parent, const char* name, const canvas::tbitmap& picture)
    : QWidget(parent), picture_(picture) {
    setObjectName(QString::fromLatin1(name));
    // Qt no longer clears the background, so paintEvent must cover the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void tbitmapbox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, picture_.Image());
}

void tbitmapbox::resizeEvent(QResizeEvent*) {
    if (OnResize) OnResize();
}

void tbitmapbox::mousePressEvent(QMouseEvent* e) {
    if (OnMouseDown) OnMouseDown(e);
}

void tbitmapbox::mouseMoveEvent(QMouseEvent* e) {
    if (OnMouseMove) OnMouseMove(e);
}

void tbitmapbox::mouseReleaseEvent(QMouseEvent* e) {
    if (OnMouseUp) OnMouseUp(e);
}

void FitPicture(canvas::tbitmap& picture, const QWidget& box) {
    const int width = std::max(box.width(), 50), height = std::max(box.height(), 50);
    if (picture.Width() != width || picture.Height() != height) picture.SetSize(width, height);
}

}  // namespace stats
