// Many small shapes of one kind (dots, balls), each as the canvas draws it, written straight into
// the canvas's image: the pixels of the shape are taken once from one the canvas draws, then
// copied to every place (clipped as the canvas clips). A picture of tens of thousands of dots then
// costs what copying their pixels costs. A canvas without an image, or a shape that the room it
// was drawn in does not hold whole, gets each from the canvas. Nothing else may be drawn on the
// canvas while the writer is in use.
#pragma once

#include <QImage>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"

namespace stats {

// A dot of radius r centred at (x, y), outline and inside of one colour, drawn by the canvas.
void DrawDot(canvas::tcanvas& c, int x, int y, canvas::TColor colour, int r);

class tdotwriter {
public:
    explicit tdotwriter(canvas::tcanvas& c);
    // What DrawDot draws.
    void Dot(int x, int y, canvas::TColor colour, int r);
    // What the canvas's Ellipse draws in x1 .. x2, y1 .. y2 with its pen and brush as they are now.
    void Ellipse(int x1, int y1, int x2, int y2);

    struct tstamp;

private:
    void Put(int x1, int y1, int x2, int y2, const canvas::tpen& pen, const canvas::tbrush& brush);

    canvas::tcanvas& c_;
    QImage* image_ = nullptr;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    rtl::TRect bounds_;
    const tstamp* last_ = nullptr;
};

}  // namespace stats
