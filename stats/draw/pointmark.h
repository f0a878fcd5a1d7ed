// Point marks for charts of many thousands of points: a small mark (a circle, a diamond) is
// drawn once by the canvas and kept as its pixels, which are then set at every point instead of
// asking the painter for one shape each. The picture is the same as the canvas drawing each one.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/canvas/canvas.h"

namespace stats {

struct tpointmark {
    std::vector<int> dx, dy;
    std::vector<uint32_t> argb;
    int reach = 0;  // no pixel lies further than this from the centre
};

// The mark that draw(canvas, centre) paints round (centre, centre) within reach of it. It is
// drawn on white and on black; the pixels that agree are the mark's, so a clear brush leaves
// the inside out.
tpointmark MakePointMark(int reach, const std::function<void(canvas::tcanvas&, int centre)>& draw);

// The pixels of a 32-bit picture, taken once for many stamps.
struct tpixels {
    explicit tpixels(QImage& image);
    uint32_t* bits;
    int stride, width, height;
};
// Stamps the mark centred on (x, y), the pixels outside the picture left out.
void StampPointMark(const tpixels& image, const tpointmark& mark, int x, int y);

// The shape that draw(canvas, x, y) paints round (x, y), within reach of it, at every point in
// order with the canvas's pen and brush: stamped where the canvas draws plainly (no clip, the pen
// copying), else drawn by the canvas at each point.
void DrawPointMarks(canvas::tcanvas& c, std::span<const canvas::TPoint> points, int reach,
                    const std::function<void(canvas::tcanvas&, int x, int y)>& draw);

}  // namespace stats
