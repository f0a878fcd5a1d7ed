#include "stats/draw/dotwriter.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace stats {

void DrawDot(canvas::tcanvas& c, int x, int y, canvas::TColor colour, int r) {
    c.Pen = canvas::tpen{};
    c.Pen.Color = colour;
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = colour;
    c.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
}

// The pixels of one shape relative to the top left of its rectangle, row by row: spans of pixels
// and their values.
struct tdotwriter::tstamp {
    canvas::tpen pen;
    canvas::tbrush brush;
    int width = 0, height = 0;
    QImage::Format format = QImage::Format_Invalid;
    bool exact = false;  // the shape stayed inside the room it was drawn in
    struct tspan {
        int dy = 0, dx = 0, count = 0;
        size_t first = 0;  // its values in `values`
    };
    std::vector<tspan> spans;
    std::vector<uint32_t> values;

    bool Of(const canvas::tpen& p, const canvas::tbrush& b, int w, int h, QImage::Format f) const {
        return pen == p && brush == b && width == w && height == h && format == f;
    }
};

namespace {

// The shape drawn by the canvas on two backgrounds: the pixels that come out alike on both are
// its own (a pen that mixes with what lies below has none, and the shape is drawn by the canvas).
tdotwriter::tstamp MakeDotStamp(const canvas::tpen& pen, const canvas::tbrush& brush, int w, int h,
                                QImage::Format format) {
    tdotwriter::tstamp st;
    st.pen = pen;
    st.brush = brush;
    st.width = w;
    st.height = h;
    st.format = format;
    // A hatched brush lies on the canvas's own grid, so its pixels follow the place.
    if (pen.Mode != canvas::pmCopy || (brush.Style != canvas::bsSolid && brush.Style != canvas::bsClear)) return st;
    const int margin = 4 + pen.Width, sw = w + 2 * margin, sh = h + 2 * margin;
    QImage on[2] = {QImage(sw, sh, format), QImage(sw, sh, format)};
    on[0].fill(0xFF000000u);
    on[1].fill(0xFFFFFFFFu);
    for (QImage& image : on) {
        canvas::tcanvas c(image);
        c.Pen = pen;
        c.Brush = brush;
        c.Ellipse(margin, margin, margin + w, margin + h);
        c.Flush();
    }
    st.exact = true;
    for (int y = 0; y < sh; ++y) {
        const auto* a = reinterpret_cast<const uint32_t*>(on[0].constScanLine(y));
        const auto* b = reinterpret_cast<const uint32_t*>(on[1].constScanLine(y));
        for (int x = 0; x < sw; ++x) {
            if (a[x] != b[x]) continue;
            if (x == 0 || y == 0 || x == sw - 1 || y == sh - 1) st.exact = false;
            if (st.spans.empty() || st.spans.back().dy != y - margin ||
                st.spans.back().dx + st.spans.back().count != x - margin)
                st.spans.push_back({y - margin, x - margin, 0, st.values.size()});
            ++st.spans.back().count;
            st.values.push_back(a[x]);
        }
    }
    return st;
}

const tdotwriter::tstamp& DotStamp(const canvas::tpen& pen, const canvas::tbrush& brush, int w, int h,
                                   QImage::Format format) {
    // A picture uses a few colours and sizes: the stamps made stay for the next pictures.
    static std::vector<std::unique_ptr<tdotwriter::tstamp>> stamps;
    for (const auto& st : stamps)
        if (st->Of(pen, brush, w, h, format)) return *st;
    stamps.push_back(std::make_unique<tdotwriter::tstamp>(MakeDotStamp(pen, brush, w, h, format)));
    return *stamps.back();
}

}  // namespace

tdotwriter::tdotwriter(canvas::tcanvas& c) : c_(c) {
    bounds_ = c.ClipRect();
    image_ = c.Image();
    if (image_ && !image_->isNull()) {
        bits_ = image_->bits();
        stride_ = image_->bytesPerLine();
    }
}

void tdotwriter::Dot(int x, int y, canvas::TColor colour, int r) {
    canvas::tpen pen;
    pen.Color = colour;
    Put(x - r, y - r, x + r + 1, y + r + 1, pen, canvas::tbrush{colour, canvas::bsSolid});
}

void tdotwriter::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    Put(x1, y1, x2, y2, c_.Pen, c_.Brush);
}

void tdotwriter::Put(int x1, int y1, int x2, int y2, const canvas::tpen& pen, const canvas::tbrush& brush) {
    const int w = x2 - x1, h = y2 - y1;
    auto drawn = [&] {
        c_.Pen = pen;
        c_.Brush = brush;
        c_.Ellipse(x1, y1, x2, y2);
    };
    if (!bits_) {
        drawn();
        return;
    }
    if (!last_ || !last_->Of(pen, brush, w, h, image_->format())) last_ = &DotStamp(pen, brush, w, h, image_->format());
    if (!last_->exact) {
        drawn();
        image_ = c_.Image();  // the painter ended again; the pixels may have moved
        bits_ = image_->bits();
        return;
    }
    for (const tstamp::tspan& s : last_->spans) {
        const int row = y1 + s.dy;
        if (row < bounds_.Top || row >= bounds_.Bottom) continue;
        const int from = std::max(x1 + s.dx, bounds_.Left), to = std::min(x1 + s.dx + s.count, bounds_.Right);
        if (from >= to) continue;
        auto* line = reinterpret_cast<uint32_t*>(bits_ + row * stride_);
        const uint32_t* v = last_->values.data() + s.first + (from - x1 - s.dx);
        std::copy(v, v + (to - from), line + from);
    }
}

}  // namespace stats
