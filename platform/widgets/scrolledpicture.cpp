/*
 * Shows either a bitmap that a callback draws for the visible part or a whole picture handed over;
 * whole_ says which. Scrolling, resizing and explicit calls lead to Redraw, which fills visible_
 * and schedules a repaint of the inner box. The box's paint event then copies visible_ to the
 * screen, so drawing the model and painting the widget are separate steps. Mouse events on the box
 * are passed on as signals of the scroll area.
 */
#include "platform/widgets/scrolledpicture.h"
#include "platform/canvas/screenpainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace widgets {

class tpicturebox : public QWidget {
public:
    explicit tpicturebox(TScrolledPicture* owner) : QWidget(owner), owner_(owner)
    {
        setObjectName("PaintBox");
        setMouseTracking(true);
        // Qt does not clear the background under this attribute, so paintEvent has to cover the
        // whole box, which its white fill does.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        const QImage& img = owner_->visible_.Image();
        // The visible bitmap stands where the view does; a whole picture at the origin.
        const QPoint at = owner_->whole_ ? QPoint(0, 0) : QPoint(owner_->OffsetX(), owner_->OffsetY());
        p.fillRect(rect(), Qt::white);
        p.drawImage(at, img);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        emit owner_->MousePressed(e->position().toPoint().x(), e->position().toPoint().y(), e->button());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        emit owner_->MouseMoved(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        emit owner_->MouseReleased(e->position().toPoint().x(), e->position().toPoint().y(), e->button());
    }

private:
    TScrolledPicture* owner_;
};

TScrolledPicture::TScrolledPicture(QWidget* parent) : QScrollArea(parent)
{
    box_ = new tpicturebox(this);
    setWidget(box_);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Base);
    box_->resize(1, 1);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Redraw(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Redraw(); });
}

void TScrolledPicture::SetPictureSize(int width, int height)
{
    const QSize s(std::max(width, 1), std::max(height, 1));
    if (box_->size() != s)
        box_->resize(s);
}

QSize TScrolledPicture::PictureSize() const { return box_->size(); }
int TScrolledPicture::OffsetX() const { return horizontalScrollBar()->value(); }
int TScrolledPicture::OffsetY() const { return verticalScrollBar()->value(); }

// Leaves whole-picture mode but draws nothing yet; the new drawer first runs at the next Redraw.
void TScrolledPicture::SetDrawer(tdrawer drawer)
{
    drawer_ = std::move(drawer);
    whole_ = false;
}

void TScrolledPicture::Redraw()
{
    if (whole_ || !drawer_)
        return;
    // The drawer may resize the picture, which can move a scroll bar and call back here while
    // visible_ is being drawn. The request is noted and the running loop draws again.
    if (drawing_) {
        again_ = true;
        return;
    }
    drawing_ = true;
    // A picture size set by the drawer can bring or take a scroll bar, and with it the view's
    // size and the offsets: a few runs settle it.
    for (int run = 0; run < 3; ++run) {
        again_ = false;
        const QSize view = viewport()->size();
        visible_.SetSize(std::max(view.width(), 1), std::max(view.height(), 1));
        drawer_(visible_, OffsetX(), OffsetY());
        // If the drawer makes the picture taller than a 300 wide view, a vertical bar may narrow
        // the view to 285; the second run then draws for 285. The limit of three ends a case where
        // the bar comes and goes in turn.
        if (!again_ && viewport()->size() == view)
            break;
    }
    drawing_ = false;
    box_->update();
}

void TScrolledPicture::ShowPicture(const QImage& picture)
{
    // Set before the resize below: that can change a scroll value and call Redraw, which would
    // otherwise let the drawer overwrite the assigned picture.
    whole_ = true;
    visible_.Assign(picture);
    SetPictureSize(picture.width(), picture.height());
    box_->update();
}

void TScrolledPicture::resizeEvent(QResizeEvent* event)
{
    // The base class goes first so that the scroll bars suit the new size when Redraw reads the
    // offsets.
    QScrollArea::resizeEvent(event);
    Redraw();
}

}  // namespace widgets
