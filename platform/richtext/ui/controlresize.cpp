// Resizing a control of the document by the handle at its lower right corner: the drag shows
// the new outline, the release applies it as one undo step.
#include <QMouseEvent>
#include <QPainter>

#include "platform/richtext/ui/richtextui.h"

namespace richtext::ui {

namespace {
constexpr int HandleSize = 6;
// Upper limit in pixels for each side, applied both to the outline during a drag and to the size
// written to the document.
constexpr int MaxControlSide = 4000;
}  // namespace

// Also drops a drag in progress: -1 in resizing_ means that no control is being dragged, and the
// stored size has not been touched yet.
void Editor::SetControlsResizable(bool on)
{
    resizable_ = on;
    resizing_ = -1;
    viewport()->update();
}

// An empty rectangle stands for "no handle". It contains no point, so the mouse handlers can test
// against it without asking first whether a control is selected.
QRect Editor::ResizeHandle() const
{
    if (!resizable_ || isReadOnly())
        return QRect();
    const int selected = SelectedControl();
    if (selected < 0)
        return QRect();
    const QRect r = ControlRect(selected);
    if (!r.isValid())
        return QRect();
    // Just outside the selection frame, so that the control itself keeps its own mouse.
    return QRect(r.right() + 2, r.bottom() + 2, HandleSize, HandleSize);
}

void Editor::ResizeControl(int position, int width, int height)
{
    if (!richtext::IsControlAt(*Doc(), position))
        return;
    // The whole record is read, changed in two fields and written back, so the controls are
    // synchronised before the read.
    SyncControls();
    ControlData d = richtext::ControlAt(*Doc(), position);
    d.width = std::clamp(width, 1, MaxControlSide);
    d.height = std::clamp(height, 1, MaxControlSide);
    QTextCursor c = textCursor();
    c.beginEditBlock();
    richtext::SetControlAt(*Doc(), position, d);
    c.endEditBlock();
    RefreshControls();
    viewport()->update();
}

void Editor::paintEvent(QPaintEvent* e)
{
    TextView::paintEvent(e);
    if (resizing_ >= 0) {
        const QRect r = ControlRect(resizing_);
        QPainter p(viewport());
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's size each way,
        // hence the -1.
        p.drawRect(QRect(r.topLeft(), resizeSize_).adjusted(0, 0, -1, -1));
        return;
    }
    const QRect handle = ResizeHandle();
    if (handle.isValid()) {
        QPainter p(viewport());
        p.fillRect(handle, Qt::black);
    }
}

void Editor::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && ResizeHandle().contains(e->pos())) {
        resizing_ = SelectedControl();
        const ControlData d = richtext::ControlAt(*Doc(), resizing_);
        resizeFrom_ = e->pos();
        resizeStart_ = resizeSize_ = QSize(d.width, d.height);
        e->accept();
        return;
    }
    TextView::mousePressEvent(e);
}

void Editor::mouseMoveEvent(QMouseEvent* e)
{
    if (resizing_ >= 0) {
        // Measured from the press, not from the last move, so clamping loses nothing: with a width
        // of 120, moving 150 to the left gives 1, and coming back to 10 right of the press gives
        // 130.
        const QPoint by = e->pos() - resizeFrom_;
        resizeSize_ = QSize(std::clamp(resizeStart_.width() + by.x(), 1, MaxControlSide),
                            std::clamp(resizeStart_.height() + by.y(), 1, MaxControlSide));
        viewport()->update();
        e->accept();
        return;
    }
    TextView::mouseMoveEvent(e);
    if (ResizeHandle().contains(e->pos()))
        viewport()->setCursor(Qt::SizeFDiagCursor);
}

void Editor::mouseReleaseEvent(QMouseEvent* e)
{
    if (resizing_ >= 0) {
        const int position = resizing_;
        // Cleared before the size is applied, so that a repaint caused by ResizeControl no longer
        // draws the outline. A click without a change of size writes nothing and leaves no undo
        // step.
        resizing_ = -1;
        if (resizeSize_ != resizeStart_)
            ResizeControl(position, resizeSize_.width(), resizeSize_.height());
        viewport()->update();
        e->accept();
        return;
    }
    TextView::mouseReleaseEvent(e);
}

}  // namespace richtext::ui
