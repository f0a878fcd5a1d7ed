/*
 * Keeps a picture and, apart from it, a layer of marks that can be drawn over it and wiped without
 * touching it. The layer is two images that say, bit by bit, what a picture bit of 0 (keep0_) and
 * of 1 (keep1_) turns into; black and white there mean no change. DrawMark learns a mark's effect
 * by drawing it on black and on white and folds it into the layer, and Composed applies the layer
 * to a copy of the picture for painting. A table of dirty blocks, short runs of pixels within one
 * row, lets the loops skip what no mark touched, so it must cover each changed pixel.
 */
#include "common/frame/overlaypaintbox.h"
#include "platform/canvas/screenpainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace common {

namespace {

// Serves both as the alpha bits of a pixel and as opaque black.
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

// Qt does not erase the background of an opaque widget, so paintEvent has to fill the whole
// exposed area itself.
toverlaypaintbox::toverlaypaintbox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    Fit();
}

// Brings the picture and both layers to the widget's size, at least 1 by 1. The methods that draw
// or compose call it too, because Qt holds back the resize event of a hidden widget until it
// shows. New room is white in the picture and neutral in the layers; what falls outside a smaller
// size is lost.
void toverlaypaintbox::Fit() const
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (picture_.size() == size)
        return;
    picture_ = picture_.isNull() ? Filled(size, 0xFFFFFFFFu) : Resized(picture_, size, 0xFFFFFFFFu);
    keep0_ = keep0_.isNull() ? Filled(size, Opaque) : Resized(keep0_, size, Opaque);
    keep1_ = keep1_.isNull() ? Filled(size, 0xFFFFFFFFu) : Resized(keep1_, size, 0xFFFFFFFFu);
    FindDirtyBlocks();
}

// Rebuilds the table from the layers' pixels, as a new width changes the number of blocks per row
// and with it each index. The division rounds up: 10 pixels in blocks of 4 would give (10 + 3) / 4
// = 3 blocks, the last 2 pixels wide.
void toverlaypaintbox::FindDirtyBlocks() const
{
    const int w = keep0_.width(), h = keep0_.height();
    blocksPerRow_ = (w + Block - 1) / Block;
    dirty_.assign(size_t(blocksPerRow_) * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const auto* k0 = reinterpret_cast<const uint32_t*>(keep0_.constScanLine(y));
        const auto* k1 = reinterpret_cast<const uint32_t*>(keep1_.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if ((k0[x] & 0xFFFFFFu) != 0 || (k1[x] | Opaque) != 0xFFFFFFFFu)
                dirty_[size_t(y) * size_t(blocksPerRow_) + size_t(x / Block)] = 1;
    }
}

void toverlaypaintbox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Fit();
}

// Replaces pixels instead of blending them. The layers stay as they are, so marks already made
// apply to the new picture as well.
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

// Calls `draw` twice, so it must draw the same both times. The two results describe the mark fully
// when each bit it makes depends only on the bit beneath, as with copying or xor.
void toverlaypaintbox::DrawMark(const std::function<void(canvas::tcanvas&)>& draw)
{
    Fit();
    const int w = picture_.width(), h = picture_.height();
    // Two scratch pictures of the box's size, kept between marks as fresh black and white
    // canvases: a drag draws one mark per move, and only what a mark touched is put back.
    if (scratch0_.size() != picture_.size()) {
        scratch0_ = Filled(picture_.size(), Opaque);
        scratch1_ = Filled(picture_.size(), 0xFFFFFFFFu);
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
    const std::vector<uint32_t> black(size_t(Block), Opaque), white(size_t(Block), 0xFFFFFFFFu);
    // The mark after the marks so far: a bit the layer makes b becomes what the mark makes of b.
    int top = h, bottom = -1, left = w, right = -1;
    for (int y = 0; y < h; ++y) {
        auto* m0 = reinterpret_cast<uint32_t*>(on0.scanLine(y));
        auto* m1 = reinterpret_cast<uint32_t*>(on1.scanLine(y));
        auto* k0 = reinterpret_cast<uint32_t*>(keep0_.scanLine(y));
        auto* k1 = reinterpret_cast<uint32_t*>(keep1_.scanLine(y));
        for (int b = 0; b < blocksPerRow_; ++b) {
            const int x0 = b * Block, n = std::min(Block, w - x0);
            const size_t bytes = size_t(n) * sizeof(uint32_t);
            // This quick test includes the alpha byte; a block that differs only there goes on to
            // the pixel test, which ignores alpha.
            if (std::memcmp(m0 + x0, black.data(), bytes) == 0 && std::memcmp(m1 + x0, white.data(), bytes) == 0)
                continue;  // the mark did not draw here
            bool changed = false;
            for (int x = x0; x < x0 + n; ++x) {
                const uint32_t a0 = m0[x], a1 = m1[x];
                if ((a0 & 0xFFFFFFu) == 0 && (a1 | Opaque) == 0xFFFFFFFFu)
                    continue;  // the mark leaves this pixel alone
                changed = true;
                const uint32_t b0 = k0[x], b1 = k1[x];
                // Example for one colour byte: an xor with FF gives a0 = FF and a1 = 00. On a
                // neutral layer (00, FF) it makes k0 = FF and k1 = 00; the same mark again makes
                // 00 and FF, so it has undone itself.
                k0[x] = ((b0 & a1) | (~b0 & a0)) | Opaque;
                k1[x] = ((b1 & a1) | (~b1 & a0)) | Opaque;
            }
            // The scratch pictures must be black and white again before the next mark, also where
            // no pixel counted as changed.
            std::memcpy(m0 + x0, black.data(), bytes);
            std::memcpy(m1 + x0, white.data(), bytes);
            if (!changed)
                continue;
            dirty_[size_t(y) * size_t(blocksPerRow_) + size_t(b)] = 1;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x0);
            right = std::max(right, x0 + n - 1);
        }
    }
    // A mark wholly outside the box, or one without effect, needs no repaint.
    if (bottom < 0)
        return;
    marked_ = true;
    // The edges are inclusive, hence the + 1; left and right are rounded out to whole blocks.
    update(QRect(left, top, right - left + 1, bottom - top + 1));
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

// The clear brush leaves the inside of the frame unmarked.
void toverlaypaintbox::MarkFrame(const canvas::TRect& r, canvas::TColor color, canvas::TPenMode mode)
{
    DrawMark([&](canvas::tcanvas& c) {
        c.Pen.Color = color;
        c.Pen.Mode = mode;
        c.Brush.Style = canvas::bsClear;
        c.Rectangle(r);
    });
}

// Resets the dirty blocks to neutral and repaints only the rectangle around them; pixels elsewhere
// are neutral already.
void toverlaypaintbox::ClearMarks()
{
    if (!marked_)
        return;
    const int w = keep0_.width(), h = keep0_.height();
    int top = h, bottom = -1, left = w, right = -1;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = dirty_.data() + size_t(y) * size_t(blocksPerRow_);
        auto* k0 = reinterpret_cast<uint32_t*>(keep0_.scanLine(y));
        auto* k1 = reinterpret_cast<uint32_t*>(keep1_.scanLine(y));
        for (int b = 0; b < blocksPerRow_; ++b) {
            if (!row[b])
                continue;
            const int x0 = b * Block, n = std::min(Block, w - x0);
            std::fill(k0 + x0, k0 + x0 + n, Opaque);
            std::fill(k1 + x0, k1 + x0 + n, 0xFFFFFFFFu);
            row[b] = 0;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x0);
            right = std::max(right, x0 + n - 1);
        }
    }
    marked_ = false;
    if (bottom >= 0)
        update(QRect(left, top, right - left + 1, bottom - top + 1));
}

// Looks at the pixels because marked_ and the dirty table stay set when a second xor mark has
// cancelled the first.
bool toverlaypaintbox::HasMarks() const
{
    if (!marked_)
        return false;
    const int w = keep0_.width();
    for (int y = 0; y < keep0_.height(); ++y) {
        const uint8_t* row = dirty_.data() + size_t(y) * size_t(blocksPerRow_);
        const auto* k0 = reinterpret_cast<const uint32_t*>(keep0_.constScanLine(y));
        const auto* k1 = reinterpret_cast<const uint32_t*>(keep1_.constScanLine(y));
        for (int b = 0; b < blocksPerRow_; ++b) {
            if (!row[b])
                continue;
            for (int x = b * Block, end = std::min(w, x + Block); x < end; ++x)
                if ((k0[x] & 0xFFFFFFu) != 0 || (k1[x] | Opaque) != 0xFFFFFFFFu)
                    return true;
        }
    }
    return false;
}

QImage toverlaypaintbox::Composed() const { return Composed(picture_.rect()); }

// Returns the part of the area inside the picture, with the marks applied, or a null image when
// they do not meet. Pixel (0, 0) of the result is the top left of that part, not of the box.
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
        const uint8_t* row = dirty_.data() + size_t(r.top() + y) * size_t(blocksPerRow_);
        auto* o = reinterpret_cast<uint32_t*>(out.scanLine(y));
        const auto* k0 = reinterpret_cast<const uint32_t*>(keep0_.constScanLine(r.top() + y));
        const auto* k1 = reinterpret_cast<const uint32_t*>(keep1_.constScanLine(r.top() + y));
        // The first and last block may stick out of the area, so x is limited on both sides. With
        // blocks of 4, columns 5 to 9 would take 5 to 7 from block 1 and 8 to 9 from block 2.
        for (int b = r.left() / Block; b <= r.right() / Block; ++b) {
            if (!row[b])
                continue;  // no mark changes this block: the picture as it is
            const int end = std::min(r.right() + 1, (b + 1) * Block);
            for (int x = std::max(r.left(), b * Block); x < end; ++x) {
                uint32_t& p = o[x - r.left()];
                // Each picture bit picks its result: a 1 takes the bit of k1, a 0 that of k0. A
                // byte FF under an xor with FF (k0 = FF, k1 = 00) becomes 00.
                p = ((p & k1[x]) | (~p & k0[x])) | Opaque;
            }
        }
    }
    return out;
}

void toverlaypaintbox::paintEvent(QPaintEvent* e)
{
    Fit();
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    // Spread smoothly, a pixel takes a little of its neighbours: the area is composed one pixel
    // wider all round, so that its edge shows as a whole repaint shows it.
    const QRect r = e->rect().adjusted(-1, -1, 1, 1).intersected(picture_.rect());
    // The clip keeps the extra pixel around the area from being painted itself.
    p.setClipRect(e->rect());
    if (!r.isEmpty())
        p.drawImage(r.topLeft(), Composed(r));
    // Room the picture does not cover yet (a resize on its way) shows white.
    const QRegion rest = QRegion(e->rect()).subtracted(QRegion(picture_.rect()));
    for (const QRect& b : rest)
        p.fillRect(b, Qt::white);
}

}  // namespace common
