/*
 * Paints the last picture it was given over a white ground and passes resize and mouse events on
 * to callbacks that the owner may leave unset.
 */
#include "common/frame/picturebox.h"
#include "platform/canvas/screenpainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace common {

tpicturebox::tpicturebox(QWidget* parent, const char* name) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    // Without tracking, Qt reports moves only while a button is held, and OnMouseMove would miss
    // plain hovering.
    setMouseTracking(true);
    setMinimumSize(300, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void tpicturebox::SetPicture(const QImage& picture) {
    picture_ = picture;
    // Only asks for a repaint; the drawing follows in paintEvent.
    update();
}

void tpicturebox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, picture_);
}

void tpicturebox::resizeEvent(QResizeEvent*) {
    if (OnResize) OnResize();
}
void tpicturebox::mousePressEvent(QMouseEvent* e) {
    if (OnMousePress) OnMousePress(e);
}
void tpicturebox::mouseMoveEvent(QMouseEvent* e) {
    if (OnMouseMove) OnMouseMove(e);
}
void tpicturebox::mouseReleaseEvent(QMouseEvent* e) {
    if (OnMouseRelease) OnMouseRelease(e);
}

}  // namespace common
