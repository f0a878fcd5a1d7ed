#include "common/frame/overlaypaintbox.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdint>

namespace common {

namespace {

constexpr uint32_t Opaque = 0xFF000000u;

QImage Filled(QSize size, uint32_t pixel)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 dpi, as the canvas draws its fonts
    image.setDotsPerMeterY(3780);
    image.fill(pixel);
    return image;
}

// The same image in a new size: the top-left part kept, the new room `pixel`.
QImage Resized(const QImage& old, QSize size, uint32_t pixel)
{
    QImage image = Filled(size, pixel);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, old);
    return image;
}

}  // namespace

toverlaypaintbox::toverlaypaintbox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    Fit();
}

void toverlaypaintbox::Fit() const
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (picture_.size() == size)
        return;
    picture_ = picture_.isNull() ? Filled(size, 0xFFFFFFFFu) : Resized(picture_, size, 0xFFFFFFFFu);
    keep0_ = keep0_.isNull() ? Filled(size, Opaque) : Resized(keep0_, size, Opaque);
    keep1_ = keep1_.isNull() ? Filled(size, 0xFFFFFFFFu) : Resized(keep1_, size, 0xFFFFFFFFu);
}

void toverlaypaintbox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Fit();
}

void toverlaypaintbox::DrawPicture(int x, int y, const QImage& picture)
{
    Fit();
    {
        QPainter p(&picture_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(x, y, picture);
    }
    update();
}

void toverlaypaintbox::DrawMark(const std::function<void(canvas::tcanvas&)>& draw)
{
    Fit();
    // Two scratch pictures of the box's size, kept between marks: a drag draws one per move.
    if (scratch0_.size() != picture_.size()) {
        scratch0_ = Filled(picture_.size(), Opaque);
        scratch1_ = Filled(picture_.size(), 0xFFFFFFFFu);
    } else {
        scratch0_.fill(Opaque);
        scratch1_.fill(0xFFFFFFFFu);
    }
    QImage& on0 = scratch0_;
    QImage& on1 = scratch1_;
    {
        canvas::tcanvas c0(on0);
        draw(c0);
    }
    {
        canvas::tcanvas c1(on1);
        draw(c1);
    }
    // The mark after the marks so far: a bit the layer makes b becomes what the mark makes of b.
    bool any = false;
    int top = picture_.height(), bottom = -1;
    for (int y = 0; y < picture_.height(); ++y) {
        const auto* m0 = reinterpret_cast<const uint32_t*>(on0.constScanLine(y));
        const auto* m1 = reinterpret_cast<const uint32_t*>(on1.constScanLine(y));
        auto* k0 = reinterpret_cast<uint32_t*>(keep0_.scanLine(y));
        auto* k1 = reinterpret_cast<uint32_t*>(keep1_.scanLine(y));
        bool row = false;
        for (int x = 0; x < picture_.width(); ++x) {
            const uint32_t a0 = m0[x], a1 = m1[x];
            if ((a0 & 0xFFFFFFu) == 0 && (a1 | Opaque) == 0xFFFFFFFFu)
                continue;  // the mark leaves this pixel alone
            row = true;
            const uint32_t b0 = k0[x], b1 = k1[x];
            k0[x] = ((b0 & a1) | (~b0 & a0)) | Opaque;
            k1[x] = ((b1 & a1) | (~b1 & a0)) | Opaque;
        }
        if (row) {
            any = true;
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (!any)
        return;
    marked_ = true;
    update(QRect(0, top, width(), bottom - top + 1));
}

void toverlaypaintbox::MarkLine(int x1, int y1, int x2, int y2, canvas::TColor color, canvas::TPenMode mode)
{
    DrawMark([&](canvas::tcanvas& c) {
        c.Pen.Color = color;
        c.Pen.Mode = mode;
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    });
}

void toverlaypaintbox::MarkFrame(const canvas::TRect& r, canvas::TColor color, canvas::TPenMode mode)
{
    DrawMark([&](canvas::tcanvas& c) {
        c.Pen.Color = color;
        c.Pen.Mode = mode;
        c.Brush.Style = canvas::bsClear;
        c.Rectangle(r);
    });
}

void toverlaypaintbox::ClearMarks()
{
    if (!marked_)
        return;
    keep0_.fill(Opaque);
    keep1_.fill(0xFFFFFFFFu);
    marked_ = false;
    update();
}

bool toverlaypaintbox::HasMarks() const
{
    if (!marked_)
        return false;
    for (int y = 0; y < keep0_.height(); ++y) {
        const auto* k0 = reinterpret_cast<const uint32_t*>(keep0_.constScanLine(y));
        const auto* k1 = reinterpret_cast<const uint32_t*>(keep1_.constScanLine(y));
        for (int x = 0; x < keep0_.width(); ++x)
            if ((k0[x] & 0xFFFFFFu) != 0 || (k1[x] | Opaque) != 0xFFFFFFFFu)
                return true;
    }
    return false;
}

QImage toverlaypaintbox::Composed() const { return Composed(picture_.rect()); }

QImage toverlaypaintbox::Composed(const QRect& area) const
{
    Fit();
    const QRect r = area.intersected(picture_.rect());
    if (r.isEmpty())
        return QImage();
    QImage out = picture_.copy(r);
    if (!marked_)
        return out;
    for (int y = 0; y < r.height(); ++y) {
        auto* o = reinterpret_cast<uint32_t*>(out.scanLine(y));
        const auto* k0 = reinterpret_cast<const uint32_t*>(keep0_.constScanLine(r.top() + y)) + r.left();
        const auto* k1 = reinterpret_cast<const uint32_t*>(keep1_.constScanLine(r.top() + y)) + r.left();
        for (int x = 0; x < r.width(); ++x)
            o[x] = ((o[x] & k1[x]) | (~o[x] & k0[x])) | Opaque;
    }
    return out;
}

void toverlaypaintbox::paintEvent(QPaintEvent* e)
{
    Fit();
    QPainter p(this);
    const QRect r = e->rect().intersected(picture_.rect());
    if (!r.isEmpty())
        p.drawImage(r.topLeft(), Composed(r));
    // Room the picture does not cover yet (a resize on its way) shows white.
    const QRegion rest = QRegion(e->rect()).subtracted(QRegion(picture_.rect()));
    for (const QRect& b : rest)
        p.fillRect(b, Qt::white);
}

}  // namespace common
