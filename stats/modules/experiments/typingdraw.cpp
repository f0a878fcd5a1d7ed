/*
 * Paints the game's two pictures from a tleren without changing it: the rows of predictions and
 * typed digits, and the graph of the score. TypingLayout turns the canvas size, its font and the
 * number of digits typed into rows and columns; tekentikafdeling places its marks by that result
 * and returns where the cursor belongs, which is what DrawCursor takes. tekenpaintbox2 works from
 * the count and the history, and fills in the caller's axes before it draws along them.
 */
#include "stats/modules/experiments/typingdraw.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace stats::typing {

using namespace canvas;

namespace {

const TColor ButtonFace = RGB(240, 240, 240);
const TColor Green = clGreen;
const char* const PredictionText = "Prediction : ";

}  // namespace

// Measures with the font the canvas has at the call, so the font size must be set first. The lower
// limits of 1 keep the divisions here, and the caller's division by the row length, away from zero
// on a tiny canvas.
tlayout TypingLayout(const tcanvas& c, int width, int height, int32_t typed) {
    tlayout l;
    l.w = std::max(1, c.TextWidth("W"));
    l.h = std::max(1, c.TextHeight("H"));
    l.x0 = c.TextWidth(PredictionText) + 2 * l.w;
    // Two columns are given up: one blank before the first position, one at the right edge. With
    // width 800, x0 100 and w 10 a row has 70 - 2 = 68 positions, the last from 780 to 790.
    l.rowlength = std::max(1, (width - l.x0) / l.w - 2);
    l.scrollstep = std::max(1, width / l.w - 1);
    // Rows start 2h down and are 4h apart; a row needs 3h.
    l.rows = std::max(1, (height - 2 * l.h + l.h) / (4 * l.h));
    l.capacity = l.rows * l.rowlength;
    // Whole rows move up, so that the position of the next digit is always in view.
    const int32_t positions = typed + 1;
    // The excess is rounded up to whole rows. With 3 rows of 50, 149 digits need 150 positions and
    // first stays 0; the 150th digit makes it 151, and first becomes (1 + 49) / 50 * 50 = 50, one
    // row up.
    if (positions > l.capacity) l.first = ((positions - l.capacity + l.rowlength - 1) / l.rowlength) * l.rowlength;
    return l;
}

tcursor tekentikafdeling(tbitmap& picture, const tleren& m) {
    tcanvas& c = picture.Canvas();
    const int W = picture.Width(), H = picture.Height();
    c.Brush.Style = bsSolid;
    c.Brush.Color = m.predicting ? clWhite : ButtonFace;
    c.FillRect(Rect(0, 0, W, H));
    c.Font.Size = TypingFontSize;
    c.Font.Color = clBlack;
    tcursor cursor;
    // Before the prediction phase the picture is just the background, and the cursor returned has
    // height 0.
    if (!m.predicting) return cursor;
    // The text lines of the rows need 2h at the top for the title.
    const tlayout l = TypingLayout(c, W, H - 2 * c.TextHeight("H"), m.typed);
    const int w = l.w, h = l.h;
    cursor.height = h;
    c.Brush.Style = bsClear;
    c.TextOut(2 * w, h / 3, "Type 0 or 1 without thinking");
    auto text = [&](int x, int y, TColor colour, std::string_view s) {
        c.Font.Color = colour;
        c.TextOut(x, y, s);
    };
    // A full section holds thousands of marks: each kind (a digit in its colour, a green or red
    // circle) is drawn once on white and copied, which costs a fraction of drawing the text.
    auto stamp = [&](int width, int height, const std::function<void(tcanvas&)>& draw) {
        auto b = std::make_unique<tbitmap>(width, height);
        tcanvas& sc = b->Canvas();
        // The stamp takes over the canvas's font, so that its text has the size w and h were
        // measured in.
        sc.Font = c.Font;
        sc.Brush.Style = bsClear;
        draw(sc);
        return b;
    };
    auto digit = [&](char d, TColor colour) {
        return stamp(w, h, [&](tcanvas& sc) {
            sc.Font.Color = colour;
            sc.TextOut(0, 0, std::string_view(&d, 1));
        });
    };
    auto circle = [&](TColor colour) {
        return stamp(2 * w / 3 + 1, h + 1, [&](tcanvas& sc) {
            sc.Brush.Style = bsSolid;
            sc.Brush.Color = colour;
            sc.Pen.Color = clBlack;
            sc.Ellipse(0, 0, 2 * w / 3, h);
        });
    };
    const std::unique_ptr<tbitmap> typedstamps[2] = {digit('0', clBlack), digit('1', clBlack)};
    const std::unique_ptr<tbitmap> predictedstamps[2] = {digit('0', Green), digit('1', Green)};
    const std::unique_ptr<tbitmap> good = circle(clGreen), wrong = circle(clRed);
    auto bit = [](char d) { return d == '1' ? 1 : 0; };
    // Runs one past the digits typed: the last position has a prediction but no digit or mark yet,
    // and the cursor keeps its place from that last pass.
    for (int32_t i = l.first; i <= m.typed; ++i) {
        const int slot = i - l.first;
        const int row = slot / l.rowlength;
        const int y = 4 * h * row + 2 * h;
        if (slot % l.rowlength == 0) {
            c.Pen.Color = clSilver;
            c.Pen.Width = 1;
            c.MoveTo(0, y - h / 2);
            c.LineTo(W, y - h / 2);
            text(w, y, clRed, "Correct");
            text(l.x0 - w, y, clRed, ":");
            text(w, y + h, Green, PredictionText);
            text(l.x0 - w, y + h, Green, ":");
            text(w, y + 2 * h, clBlack, "Type ");
            text(l.x0 - w, y + 2 * h, clBlack, ":");
        }
        const int x = (slot % l.rowlength + 1) * w + l.x0;
        const size_t p = size_t(i) + 1;
        // Guards the array as well as the picture: after 9999 digits the last p is 10000, which
        // predictions still has and digits has not.
        if (i < m.typed) {
            c.Draw(x, y, (m.digits[p] == m.predictions[p] ? good : wrong)->Image());
            c.Draw(x, y + 2 * h, typedstamps[bit(m.digits[p])]->Image());
        }
        c.Draw(x, y + h, predictedstamps[bit(m.predictions[p])]->Image());
        cursor.x = x;
        cursor.y = y + 2 * h;
    }
    c.Font.Color = clBlack;
    c.Brush.Style = bsSolid;
    return cursor;
}

void DrawCursor(tcanvas& c, const tcursor& at) {
    const tpen pen = c.Pen;
    // With a black pen, not-xor inverts the pixels below, so a second call with the same position
    // and height restores them. The two lines lie side by side and never invert a pixel twice.
    c.Pen.Mode = pmNotXor;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    // Two one-pixel lines: a pen of width 2 in a raster mode would be widened unevenly.
    for (int dx = 0; dx < 2; ++dx) {
        c.MoveTo(at.x + dx, at.y);
        c.LineTo(at.x + dx, at.y + at.height);
    }
    c.Pen = pen;
}

void tekenpaintbox2(tbitmap& picture, const tleren& m, t_assen& axes) {
    tcanvas& c = picture.Canvas();
    const int W = picture.Width(), H = picture.Height();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, W, H));
    c.Font.Size = 8;
    c.Font.Color = clBlack;
    c.Pen = tpen{};
    const int th = c.TextHeight("h");
    t_as& hz = axes.horizontalaxis;
    t_as& v = axes.verticalaxis;
    axes.canvas = &c;
    hz.horizontal = true;
    v.horizontal = false;
    hz.fixedticks = v.fixedticks = true;
    hz.tickcount = v.tickcount = 5;
    hz.textheight = v.textheight = th;
    hz.x1 = c.TextWidth("1000") + 30;
    // The axis keeps a length of at least 10 pixels, however narrow the picture.
    hz.x2 = std::max(hz.x1 + 10, W - c.TextWidth("100"));
    hz.y1 = hz.y2 = H - 3 * th;
    hz.minimum = 0;
    hz.maximum = GraphAxisEnd(m.typed);
    v.x1 = v.x2 = hz.x1;
    v.y1 = 2 * th;
    v.y2 = hz.y1;
    v.minimum = 0;
    v.maximum = 100;
    // Light grid lines at the ticks, under everything.
    c.Pen.Color = RGB(225, 225, 225);
    for (int i = 1; i <= 5; ++i) {
        // Multiplied before dividing, so that rounding does not add up: on an axis of 403 pixels
        // the first line is at 80 and the fifth exactly at 403, where steps of 80 would end at
        // 400.
        const int x = hz.x1 + (hz.x2 - hz.x1) * i / 5;
        const int y = v.y2 - (v.y2 - v.y1) * i / 5;
        c.MoveTo(x, v.y1);
        c.LineTo(x, v.y2);
        c.MoveTo(hz.x1, y);
        c.LineTo(hz.x2, y);
    }
    c.Pen.Color = clBlack;
    // Five equal steps on both axes, as the grid lines have them: the ticks are not refitted.
    DrawAxisText(hz, c, true, true, "Count");
    DrawAxisText(v, c, true, true, "");
    c.Brush.Style = bsClear;
    c.TextOut(hz.x1, 2, "Percent good");
    c.Brush.Style = bsSolid;
    if (m.typed <= 0) return;
    const double sx = double(hz.x2 - hz.x1) / double(hz.maximum - hz.minimum);
    const double sy = double(v.y2 - v.y1) / 100.0;
    std::vector<TPoint> points;
    points.reserve(size_t(m.typed));
    // Starts at 1, since n is the divisor. With 3 correct after 4 digits the point is at 75
    // percent; on an axis 200 pixels high that is 150 pixels above v.y2, as y grows downwards.
    for (int32_t n = 1; n <= m.typed; ++n) {
        const double percent = 100.0 * m.history[size_t(n)] / n;
        points.push_back({hz.x1 + int(std::lround(n * sx)), v.y2 - int(std::lround(percent * sy))});
    }
    c.Pen.Color = clBlue;
    c.Pen.Width = 2;
    // A line needs two points, so after the first digit its point is given twice.
    if (points.size() == 1) points.push_back(points[0]);
    c.Polyline(points);
    c.Pen = tpen{};
}

}  // namespace stats::typing
