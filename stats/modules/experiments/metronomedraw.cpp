/*
 * Draws the metronome, its swinging pendulum and the plot of a game's taps. tekenmetronoom paints
 * the still parts and saves them in the background bitmap; tekenslinger then lays that bitmap over
 * the last frame and draws the pendulum on it. So tekenmetronoom has to come first, and again when
 * the picture's size changes, since both take their units from that size. Drawing also writes to
 * the model: tekenslinger stores the weight's corners and DrawTapView clears firstprompt.
 */
#include "stats/modules/experiments/metronomedraw.h"

#include <cmath>
#include <vector>

#include "stats/data/variable.h"

namespace stats::metronome {

using namespace canvas;

namespace {

const TColor Orange = RGB(255, 128, 0);

}  // namespace

// All divisions drop the remainder: 800 by 600 gives c 400, p 200, q 66 and r 50.
tunits tunits::Of(int width, int height) {
    tunits u;
    u.W = width;
    u.H = height;
    u.c = width / 2;
    u.p = width / 4;
    u.q = u.p / 3;
    u.r = height / 12;
    return u;
}

TRect tekenmetronoom(tbitmap& picture, tbitmap& background, const QImage& backdrop, TSize client, TSize edit) {
    const tunits u = tunits::Of(picture.Width(), picture.Height());
    const int W = u.W, H = u.H, c = u.c, p = u.p, q = u.q, r = u.r;
    tcanvas& cv = picture.Canvas();
    cv.FillRect(Rect(0, 0, W, H));
    if (!backdrop.isNull()) cv.StretchDraw(Rect(0, 0, std::max(client.cx, 1), std::max(client.cy, 1)), backdrop);

    cv.Pen.Width = 10;
    cv.Pen.Color = clBlack;
    cv.Brush.Style = bsSolid;
    cv.Brush.Color = Orange;
    const TPoint body[6] = {{p, r}, {p + q, q + r}, {c - r, H - r}, {r, H - r}, {p - q, q + r}, {p, r}};
    cv.Polygon(body);

    // The inner trapezoid: the body's right edge moved 20 pixels inwards, mirrored about the axis.
    const double denominator = double(p + q + r - c);
    const double E = denominator != 0 ? double(q + 2 * r - H) / denominator : -1e9;
    const double J = (r + q) - (p + q) * E;
    const double inner = J + 20 * std::sqrt(E * E + 1);
    const int y1 = r + q + 20, y2 = H - r - 20;
    const double x1 = (y1 - inner) / E, x2 = (y2 - inner) / E;
    cv.Brush.Color = clYellow;
    const TPoint trapezoid[4] = {{int(std::lround(2 * p - x1)), y1},
                                 {int(std::lround(x1)), y1},
                                 {int(std::lround(x2)), y2},
                                 {int(std::lround(2 * p - x2)), y2}};
    cv.Polygon(trapezoid);
    cv.MoveTo(p, y1);
    cv.LineTo(p, y2);

    cv.Pen.Width = 1;
    cv.Brush.Color = clWhite;
    // Centres the edit in the base, the bar from H - r to H that is drawn next.
    const int left = p - edit.cx / 2, top = (2 * H - r - edit.cy) / 2;

    cv.Brush.Color = Orange;
    cv.Rectangle(r, H - r, c - r, H);

    const int size = cv.Font.Size;
    cv.Font.Size = 2 * size;
    cv.Brush.Style = bsClear;
    cv.TextOut(left + edit.cx + 5, top, "bpm");
    cv.Brush.Style = bsSolid;
    cv.Font.Size = size;

    // The copy is made before any pendulum is drawn, so it can wipe out the previous one. The
    // sizes are held to at least 1 for very small pictures.
    background.SetSize(std::max(1, W / 2), std::max(1, H));
    background.Canvas().CopyRect(Rect(0, 0, background.Width(), background.Height()), cv,
                                 Rect(0, 0, background.Width(), background.Height()));
    return Rect(left, top, left + edit.cx, top + edit.cy);
}

double tekenslinger(tbitmap& picture, const tbitmap& background, tmetronoom& m, bool on, int64_t elapsed) {
    const tunits u = tunits::Of(picture.Width(), picture.Height());
    const int H = u.H, p = u.p, q = u.q;
    double a = 0;
    if (on) {
        const double beat = 60000.0 / std::max(m.tempo, 1);
        const double f = double(elapsed) / beat;
        // The angle runs from -0.2 to 0.2 radians within each beat. At tempo 120 a beat is 500 ms,
        // so 125 ms after the tick f is 0.25 and the angle -0.1.
        a = (f - std::floor(f)) * 0.4 - 0.2;
    }
    tcanvas& cv = picture.Canvas();
    cv.Draw(0, 0, background.Image());
    const int px = p, py = H - q - 20;
    const double ca = std::cos(a), sa = std::sin(a);
    auto turn = [&](TPoint pt) {
        const long e = std::lround((pt.X - px) * ca - (pt.Y - py) * sa);
        // pendulumside mirrors the sideways offset about the axis, so the same run of angles can
        // serve for the swing to either side.
        const int x = m.pendulumside ? int(px + e) : int(px - e);
        const int y = py + int(std::lround((pt.X - px) * sa + (pt.Y - py) * ca));
        return TPoint{x, y};
    };
    cv.Pen.Color = clSilver;
    cv.Pen.Width = 10;
    const TPoint top = turn({p, 2 * q});
    cv.MoveTo(px, py);
    cv.LineTo(top.X, top.Y);

    // Tempo 40 lies at 3 * q and 210 more would lie at H - q. With H 600 and q 66, tempo 52 gives
    // 12 / 210 * 336 + 198 = 217. DraggedTempo has to keep the same scale.
    const int yw = int(std::lround(double(m.tempo - 40) / 210 * (H - 4 * q) + 3 * q));
    m.weight = {TPoint{p + q / 2, yw}, TPoint{p - q / 2, yw}, TPoint{p - q / 3, yw + q / 2}, TPoint{p + q / 3, yw + q / 2}};
    const TPoint turned[4] = {turn(m.weight[0]), turn(m.weight[1]), turn(m.weight[2]), turn(m.weight[3])};
    cv.Pen.Width = 1;
    cv.Pen.Color = clBlack;
    cv.Brush.Style = bsSolid;
    cv.Brush.Color = clGray;
    cv.Polygon(turned);
    DrawPrompt(cv, u.W, "Press space bar to start", true);
    return a;
}

TRect DrawPrompt(tcanvas& c, int width, const std::string& text, bool rightedge) {
    const tfont normal = c.Font;
    c.Font.Size = 2 * normal.Size;
    c.Font.SetBold(true);
    c.Brush.Style = bsSolid;
    c.Brush.Color = clYellow;
    c.Pen.Color = clBlue;
    c.Pen.Width = 1;
    const int tw = c.TextWidth(text), ww = c.TextWidth("w");
    int x1 = width / 2, x2 = x1 + tw + 2 * ww;
    // With width 800, a text of 400 and a "w" of 20, the box would end at 840. It then runs from
    // 355 to 795 with rightedge, and from 180 to 620 without.
    if (x2 > width) {
        if (rightedge) {
            x2 = width - 5;
            x1 = x2 - tw - 2 * ww;
        } else {
            x1 = (width - tw - 2 * ww) / 2;
            x2 = x1 + tw + 2 * ww;
        }
    }
    const int th = c.TextHeight("h");
    const int y1 = 5 * th - 10, y2 = y1 + th + 20;
    c.RoundRect(x1, y1, x2, y2, 20, 20);
    c.Font.Color = clBlue;
    c.Brush.Style = bsClear;
    c.TextOut(x1 + 10, y1 + 10, text);
    c.Brush.Style = bsSolid;
    c.Font = normal;
    // The font's colour and the pen are left black whatever they were before; the other font
    // settings come back from the copy.
    c.Font.Color = clBlack;
    c.Pen.Color = clBlack;
    return Rect(x1, y1, x2, y2);
}

void DrawTapView(tbitmap& picture, t_as& axis, tmetronoom& m, bool off) {
    const int W = picture.Width(), H = picture.Height();
    tcanvas& cv = picture.Canvas();
    // The line is drawn at the tempo the timer really beats, from its whole milliseconds: 60000 /
    // 1154 = 51.99 for tempo 52.
    const extended reference = m.musicgame ? MissingReal : extended(60000) / std::max(m.interval, 1);
    std::vector<tsort> values;
    values.reserve(m.gametaps.size());
    for (const tscore* t : m.gametaps) values.emplace_back(0, t->tempo, 0);
    DrawDotPlotBitmap(picture, axis, &values, nullptr, nullptr, 10, reference, false);
    const tfont normal = cv.Font;
    cv.Font.Size = 2 * normal.Size;
    const std::string count = "Number " + std::to_string(m.gametaps.size());
    cv.Brush.Style = bsClear;
    cv.TextOut((axis.x1 + axis.x2 - cv.TextWidth(count)) / 2, H - cv.TextHeight("h"), count);
    cv.Brush.Style = bsSolid;
    cv.Font = normal;
    if (off && !m.finished) DrawPrompt(cv, W, "Press space bar to start", true);
    // The first prompt appears in a single drawing, as its flag is cleared here. promptpending
    // stays set until StartGame, so its prompt returns with each redraw.
    if (m.promptpending || m.firstprompt) {
        DrawPrompt(cv, W, m.firstprompt ? "Press the spacebar to the beat" : "Press space bar to start", false);
        m.firstprompt = false;
    }
}

}  // namespace stats::metronome
