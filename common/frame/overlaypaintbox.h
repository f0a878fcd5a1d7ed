// The paint box of a module window whose pictures are drawn off screen and whose marks are drawn
// "straight on the screen": rubber lines and rectangles while the mouse drags, cursors, frames,
// the steps of an animation. It keeps two things apart:
//   - the picture, which drawing routines hand over as to any canvas::tpaintbox (DrawPicture);
//   - a layer of marks, each drawn on a canvas in its pen's mode: pmCopy, pmXor, pmNotXor or any
//     of the sixteen. An xor or not-xor mark drawn a second time takes itself away again.
// The paint event shows the picture with the layer over it, so a repaint (a window moved over
// it, a page shown again) neither loses a mark nor draws it twice, and a new picture keeps the
// marks on it: a rubber line drawn before a redraw is taken away after it by drawing it again.
//
//   box->DrawMark([&](canvas::tcanvas& c) {                    // the rubber rectangle
//       c.Pen.Mode = canvas::pmNotXor;
//       c.Brush.Style = canvas::bsClear;
//       c.Rectangle(x1, y1, x2, y2);
//   });
//   box->XorLine(x, 0, x, box->Height(), canvas::clBlack);    // a cursor line; again: gone
//
// The layer keeps, per pixel and per colour bit, what the marks so far make of that bit (keep,
// flip, set or clear), which is all any raster mode can do; a mark is drawn twice, once on black
// and once on white, which tells what it does to every bit, and is folded into the layer.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QImage>
#include <QWidget>

#include "platform/canvas/canvas.h"

namespace common {

class toverlaypaintbox : public QWidget, public canvas::tpaintbox {
    Q_OBJECT
public:
    explicit toverlaypaintbox(QWidget* parent = nullptr);

    // canvas::tpaintbox: the box's size; the picture at (x, y), kept until the next one.
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    void DrawPicture(int x, int y, const QImage& picture) override;

    // The picture without the marks (the box's size; white where nothing was drawn).
    const QImage& Picture() const
    {
        Fit();
        return picture_;
    }

    // A mark drawn by `draw` on a canvas of the box's size, in the modes the canvas's pen and
    // brush are given inside it (a fresh canvas: black one-pixel pen, pmCopy, white solid brush).
    void DrawMark(const std::function<void(canvas::tcanvas&)>& draw);
    // The usual marks: a line (one pixel, end pixel left out) and a rectangle's outline.
    void MarkLine(int x1, int y1, int x2, int y2, canvas::TColor color, canvas::TPenMode mode);
    void MarkFrame(const canvas::TRect& r, canvas::TColor color, canvas::TPenMode mode);
    void XorLine(int x1, int y1, int x2, int y2, canvas::TColor color = canvas::clBlack)
    {
        MarkLine(x1, y1, x2, y2, color, canvas::pmXor);
    }
    // Takes every mark away at once (a drag that ends, a new run of the animation).
    void ClearMarks();
    // True while some mark changes some pixel.
    bool HasMarks() const;

    // What the box shows: the picture with the marks over it.
    QImage Composed() const;
    QImage Composed(const QRect& area) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Picture and layer follow the box's size (a hidden box gets its resize event late).
    void Fit() const;

    mutable QImage picture_;
    // Per pixel: the colour bits a mark makes of a 0 bit (keep0_) and of a 1 bit (keep1_). No
    // marks: keep0_ all 0, keep1_ all 1.
    mutable QImage keep0_, keep1_;
    // Kept as the fresh canvases of a mark (black and white) between marks, so that a mark's
    // pixels are found, and put back, block by block rather than over the whole box.
    QImage scratch0_, scratch1_;
    bool marked_ = false;
    // Which blocks of the layer (rows of Block pixels) some mark changes: a mark, a clear and a
    // composition then touch only those, whatever the box's size.
    static constexpr int Block = 64;
    mutable std::vector<uint8_t> dirty_;
    mutable int blocksPerRow_ = 0;
    void FindDirtyBlocks() const;
};

}  // namespace common
