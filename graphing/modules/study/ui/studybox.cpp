#include "graphing/modules/study/ui/studybox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "graphing/graph/programvalues.h"

namespace graphing {

tstudybox::tstudybox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(200, 200);
}

void tstudybox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, screen.Image());
}

void tstudybox::resizeEvent(QResizeEvent*) {
    screen.SetSize(width(), height());
    if (resized) resized();
}

void tstudybox::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && down) down(int(e->position().x()), int(e->position().y()), e->modifiers());
}

void tstudybox::mouseMoveEvent(QMouseEvent* e) {
    if (moved) moved(int(e->position().x()), int(e->position().y()));
}

void tstudybox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && up) up(int(e->position().x()), int(e->position().y()));
}

void SetStudyCursor(QWidget* w, int cursor) {
    w->setCursor(cursor == 1 ? Qt::PointingHandCursor : cursor == 2 ? Qt::ClosedHandCursor : Qt::ArrowCursor);
}

void CopyPictureToClipboard(const QImage& picture) {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setImage(picture);
}

void ShowMainMenuButton(QToolButton* button) { button->setVisible(!NoMainMenu); }

double DpiRatio(const QWidget* w) {
    const int y = w->logicalDpiY();
    return y > 0 ? double(w->logicalDpiX()) / y : 1.0;
}

}  // namespace graphing
