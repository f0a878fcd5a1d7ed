/*
 * Shows an angle, counted in steps of 5 degrees, on a circle and beside it the graph of its sine,
 * cosine or tangent. FormResize derives the radius, the centre and the graph's scale, which the
 * hit tests and the drawing share, so it has to run before them. The hit tests turn a pointer
 * position into a step index without changing the model. The drawing first brings the current step
 * into the range of the chosen mode and then paints circle, angle and graph from it.
 */
#include "graphing/modules/study/gonio.h"

#include <cmath>

#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/modules/study/studydrawing.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using namespace canvas;

namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;
constexpr TColor Diameter = RGB(166, 153, 83);

// Step 18 is 90 degrees, which gives pi/2.
long double Radians(int32_t k) { return 5.0L * k * Pi / 180; }

int Screen(long double v) { return ClampToScreen(v); }

std::string SpacedMinus(std::string t) {
    if (!t.empty() && t[0] == '-') t = "- " + t.substr(1);
    return t;
}

}  // namespace

void tgoniomodel::FormResize(int windowwidth, int paintheight, int wwidth, int paintboxheight) {
    W = std::max(wwidth, 1);
    // The circle and a graph of 2π R beside it fill the width.
    R = int(rtl::Round((windowwidth - 7 * W) / 8.283185307179586477L));
    // When the height is the tighter limit, the circle plus W above and below fills it: height 200
    // with W = 10 gives R = 90.
    if (paintheight < 4 * W + 2 * R) R = int(rtl::Round(paintheight / 2.0L - W));
    // A small window can make the results above zero or negative; the minimum keeps later
    // divisions by R and the graph length meaningful.
    R = std::max(R, 4);
    cx = R + W;
    cy = paintboxheight / 2;
    gx0 = cx + R + 3 * W;
    // Pixels per degree along the graph's axis, about 1.745 for R = 100.
    p = R * 2 * double(Pi) / 360;
}

void tgoniomodel::volgendestap() {
    ++k;
    // The plain mode runs from 0 to 71 and wraps to 0, as 72 would be the full turn.
    if (!symmetric && k > 71) k = 0;
    // After 35 comes -36, the same direction as 36, so a run does not show 180 degrees twice.
    if (symmetric && k > 35) k = -36;
}

int tgoniomodel::GraphLength() const { return int(rtl::Round(2 * Pi * R)); }
// In symmetric mode zero lies in the middle of the graph, 180 degrees from its left end.
int tgoniomodel::GraphOrigin() const { return symmetric ? gx0 + int(rtl::Round(180 * p)) : gx0; }

// Splits a label into pieces to be drawn from left to right, each with its own font. In the Symbol
// font the letter p appears as pi.
std::vector<tgoniomodel::tpart> tgoniomodel::LabelParts(const std::string& label, bool radianlabel) const {
    if (!radianlabel) return {{label, false}};
    if (lefttoright) return {{label, true}};
    // Read from right to left: the digits in the degree font, pi in the Symbol font.
    if (label == "p/2") return {{"2/", false}, {"p", true}};
    if (label == "3p/2" || label == "3/2p") return {{"p", true}, {"2/3", false}};
    if (label == "-p/2") return {{"p-", true}, {"/2", false}};
    if (label == "-p") return {{"p-", true}};
    if (label == "2p") return {{"p", true}, {"2", false}};
    return {{label, true}};
}

std::string tgoniomodel::Caption() const {
    static const char* const names[3] = {"Trig: SINE", "Trig: COSINE", "Trig: TANGENT"};
    return names[f < 0 || f > 2 ? 0 : f];
}

std::string tgoniomodel::CellText(int col, int row, bool& symbol) const {
    symbol = false;
    if (col == 0) {
        static const char* const values[3] = {"Sine of the angle", "Cosine of the angle", "Tangent of the angle"};
        if (row == 0) return "Angle in degrees is";
        if (row == 1) return "Angle in radians is";
        return values[f < 0 || f > 2 ? 0 : f];
    }
    if (row == 0) return rtl::IntToStr(5 * int64_t(k)) + "\xB0";
    if (row == 1) {
        // Multiples of 18 are the quarter turns, which get an exact label instead of a decimal.
        if (k != 0 && k % 18 == 0) {
            symbol = true;
            switch (k) {
            case 18: return "p/2";
            case 36: return "p";
            case 54: return "3p/2";
            case -18: return "-p/2";
            case -36: return "-p";
            default: break;
            }
            // A multiple without a label, such as 72, falls through to the decimal text, which
            // must not be shown in the Symbol font.
            symbol = false;
        }
        return SpacedMinus(rtl::Format("%.4f", {Radians(k)}));
    }
    // The tangent has no value at 90, 270 and -90 degrees, so the cell stays empty.
    if (f == 2 && (k == 18 || k == 54 || k == -18)) return "";
    const long double a = Radians(k);
    const long double v = f == 0 ? std::sin(a) : f == 1 ? std::cos(a) : std::tan(a);
    return SpacedMinus(rtl::Format("%.4f", {v}));
}

bool tgoniomodel::cirkelpunt(int X, int Y, int32_t& index) const {
    if (X >= gx0) return false;
    const double dx = X - cx, dy = Y - cy;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Accepts a ring from half to one and a half times the radius. This also excludes the centre,
    // where the division by d below would fail.
    if (!(d > R / 2.0 && d < 1.5 * R)) return false;
    // The arc cosine covers only 0 to 180 degrees, giving 0 to 36; straight above the centre gives
    // 18.
    index = int32_t(rtl::Round(std::acos(dx / d) * 36 / 3.14159));
    // Screen y grows downwards, so a larger Y is the lower half: straight below the centre, 18
    // becomes 54, and in symmetric mode -18.
    if (Y > cy) index = 72 - index;
    if (symmetric && index > 36) index -= 72;
    // Just under the right end of the diameter the mirrored index is 72, which is direction 0
    // again.
    if (!symmetric && index > 71) index = 0;
    return true;
}

bool tgoniomodel::aspunt(int X, int Y, int32_t& index) const {
    if (!(X > gx0 && std::abs(Y - cy) < R / 5)) return false;
    // The graph is 2πR long for 360 degrees, so the angle follows the pointer along it.
    index = int32_t(rtl::Round(extended(X - gx0) / std::max(GraphLength(), 1) * 72));
    if (symmetric) index -= 36;
    // A pointer beyond the right end stays at the last step instead of wrapping to 0.
    index = std::min<int32_t>(index, symmetric ? 36 : 71);
    return true;
}

namespace {

// Draws the parts of a label left to right from x at the top y.
int PartsWidth(tcanvas& c, const std::vector<tgoniomodel::tpart>& parts, const tfont& degree) {
    int w = 0;
    for (const auto& part : parts) {
        // Each piece is measured in the font it will be drawn in, which leaves the canvas with the
        // font of the last piece.
        c.Font = part.symbol ? symbolFont() : degree;
        w += c.TextWidth(part.text);
    }
    return w;
}
int PartsHeight(tcanvas& c, const std::vector<tgoniomodel::tpart>& parts, const tfont& degree) {
    int h = 0;
    for (const auto& part : parts) {
        c.Font = part.symbol ? symbolFont() : degree;
        // Empty text is measured as a digit so that it still has a line's height.
        h = std::max(h, c.TextHeight(part.text.empty() ? "0" : part.text));
    }
    return h;
}
void DrawParts(tcanvas& c, int x, int y, const std::vector<tgoniomodel::tpart>& parts, const tfont& degree) {
    for (const auto& part : parts) {
        c.Font = part.symbol ? symbolFont() : degree;
        c.TextOut(x, y, part.text);
        x += c.TextWidth(part.text);
    }
    c.Font = degree;
}

}  // namespace

void tgoniomodel::teken(tbitmap& picture) {
    if (!ready) return;
    const int h = picture.Height();
    tcanvas& c = picture.Canvas();
    BlankPicture(picture, degreefont);
    c.Brush.Style = bsClear;

    auto label = [&](const std::string& degrees, const std::string& rad, int x, int y, int align) {
        // align: 0 left of x and vertically centred, 1 centred above y, 2 centred below y.
        const auto parts = LabelParts(radians ? rad : degrees, radians);
        const int tw = PartsWidth(c, parts, degreefont), th = PartsHeight(c, parts, degreefont);
        if (align == 0) DrawParts(c, x, y - th / 2, parts, degreefont);
        else if (align == 1) DrawParts(c, x - tw / 2, y - th, parts, degreefont);
        else DrawParts(c, x - tw / 2, y, parts, degreefont);
    };

    // 1. The circle, its horizontal diameter and its centre.
    c.Pen.Color = clBlack;
    c.Ellipse(cx - R, cy - R, cx + R + 1, cy + R + 1);
    c.Pen.Color = Diameter;
    c.MoveTo(cx - R, cy);
    c.LineTo(cx + R, cy);
    c.Pen.Color = clBlack;
    c.Brush.Color = clBlack;
    c.Brush.Style = bsSolid;
    c.Ellipse(cx - 2, cy - 2, cx + 3, cy + 3);
    c.Brush.Style = bsClear;

    // 2, 3. Ticks round the circle.
    auto ray = [&](int degrees, int from, int to) {
        const long double a = degrees * Pi / 180;
        // The sine is subtracted because screen y grows downwards.
        c.MoveTo(Screen(cx + from * std::cos(a)), Screen(cy - from * std::sin(a)));
        c.LineTo(Screen(cx + to * std::cos(a)), Screen(cy - to * std::sin(a)));
    };
    c.Pen.Color = clBlack;
    for (int a : {0, 90, 180, 270}) ray(a, R, R + W);
    label("0", "0", cx + R + W + 5, cy, 0);
    label("90", "p/2", cx, cy - R - W, 1);
    if (!symmetric) label("270", "3p/2", cx, cy + R + W, 2);
    else label("- 90", "-p/2", cx, cy + R + W, 2);
    c.Pen.Color = clRed;
    for (int a : {30, 60, 120, 150, 210, 240, 300, 330}) ray(a, R, R + W / 2);

    // 4. The angle.
    if (!symmetric && k < 0) k += 72;
    if (symmetric && k > 36) k -= 72;
    const long double theta = Radians(k);
    const TPoint P{Screen(cx + R * std::cos(theta)), Screen(cy - R * std::sin(theta))};
    TPoint marked = P;

    if (f != 2) {
        // 5. Sine or cosine.
        c.Pen.Color = clBlack;
        c.Pen.Width = 1;
        c.MoveTo(P.X, P.Y);
        c.LineTo(cx, cy);
        // The path from P to the centre, to this foot and back to P is the right triangle of the
        // angle. Its horizontal side is the cosine and its vertical side the sine; the chosen one
        // is blue and thick.
        const TPoint foot{P.X, cy};
        c.Pen.Color = f == 1 ? clBlue : clBlack;
        c.Pen.Width = f == 1 ? 2 : 1;
        c.LineTo(foot.X, foot.Y);
        c.Pen.Color = f == 0 ? clBlue : clBlack;
        c.Pen.Width = f == 0 ? 2 : 1;
        c.LineTo(P.X, P.Y);
        if (f == 1) marked = foot;
    } else {
        // 6. Tangent.
        c.Pen.Width = 1;
        c.Pen.Color = Diameter;
        c.MoveTo(cx - R, cy);
        c.LineTo(cx + R, cy);
        c.MoveTo(cx + R, 0);
        c.LineTo(cx + R, h);
        // The tangent is read off on the vertical line touching the circle at its right. At 90
        // degrees the computed value is enormous, so it goes through Screen, and t is replaced
        // below.
        int t = Screen(cy - R * std::tan(theta));
        const bool vertical = symmetric ? (k == 18 || k == -18) : (k == 18 || k == 54);
        c.Pen.Color = clBlack;
        // For angles in the right half the line starts at the centre. In the left half it starts
        // at P and runs through the centre to the touching line: at 120 degrees from the upper
        // left to below the axis.
        if ((-18 <= k && k < 19) || k > 53) c.MoveTo(cx, cy);
        else c.MoveTo(P.X, P.Y);
        if (k == 18) c.LineTo(cx, 0);
        else if (k == 54 || k == -18) c.LineTo(cx, h);
        else c.LineTo(cx + R, t);
        // Without a tangent value the blue line shrinks to no length and the marked point falls on
        // the axis.
        if (vertical) t = cy;
        c.Pen.Color = clBlue;
        c.Pen.Width = 2;
        c.MoveTo(cx + R, cy);
        c.LineTo(cx + R, t);
        marked = TPoint{cx + R, t};
    }

    // 7. The angle's arcs.
    c.Pen.Color = clLime;
    c.Pen.Width = 2;
    // At step 0 both ends of the arc coincide, so there is nothing to draw.
    if (k != 0) {
        const int r5 = R / 5;
        for (int rr : {R, r5}) {
            // Arcs run counterclockwise from the first end to the second, so a negative angle
            // needs its ends swapped. The ends only give directions, which is why P also serves
            // the small arc.
            if (k > 0) c.Arc(cx - rr, cy - rr, cx + rr + 1, cy + rr + 1, cx + R, cy, P.X, P.Y);
            else c.Arc(cx - rr, cy - rr, cx + rr + 1, cy + rr + 1, P.X, P.Y, cx + R, cy);
        }
    }

    // 8. The graph's axes.
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    const int right = gx0 + GraphLength() + 10;
    const int vaxis = GraphOrigin();
    c.MoveTo(vaxis, 0);
    c.LineTo(vaxis, h);
    for (int y : {cy - R, cy + R}) {
        c.MoveTo(vaxis - 5, y);
        c.LineTo(vaxis + 6, y);
    }
    c.Font = degreefont;
    for (int i = 0; i < 2; ++i) {
        const std::string one = i == 0 ? "1" : "-1";
        const int y = i == 0 ? cy - R : cy + R;
        c.TextOut(vaxis - 10 - c.TextWidth(one), y - c.TextHeight(one) / 2, one);
    }
    c.MoveTo(gx0, cy);
    c.LineTo(right, cy);
    c.Pen.Color = clRed;
    for (int a : {30, 60, 120, 150, 210, 240, 300, 330}) {
        // Measured from the left end in both modes; in symmetric mode the mark at 30 stands for
        // -150 degrees.
        const int x = gx0 + int(rtl::Round(p * a));
        c.MoveTo(x, cy);
        c.LineTo(x, cy + 5);
    }
    c.Pen.Color = clBlack;
    static const char* const radlabels[2][5] = {{"", "p/2", "p", "3/2p", "2p"}, {"-p", "-p/2", "", "p/2", "p"}};
    for (int i = 0; i < 5; ++i) {
        const int a = 90 * i;
        const int x = gx0 + int(rtl::Round(p * a));
        c.MoveTo(x, cy - 5);
        c.LineTo(x, cy + 5);
        // The labels shift by half a turn in symmetric mode, so the positions 0 to 360 read -180
        // to 180.
        const int shown = symmetric ? a - 180 : a;
        std::string deg = (shown == 0) ? "" : rtl::IntToStr(shown);
        const std::string rad = radlabels[symmetric ? 1 : 0][i];
        if (deg.empty() && radians) continue;
        if ((radians ? rad : deg).empty()) continue;
        label(deg, rad, x, cy + 15, 2);
    }

    // 9. The marked point.
    c.Pen.Color = clRed;
    c.Pen.Width = 2;
    c.Brush.Style = bsClear;
    c.Ellipse(marked.X - 2, marked.Y - 2, marked.X + 3, marked.Y + 3);

    // 10. The graph up to the angle, one stroke per step.
    auto value = [&](int32_t j, bool& skip) {
        const long double a = Radians(j);
        // At the steps where the tangent has no value the graph gets a gap instead of a stroke.
        skip = f == 2 && (symmetric ? (j == 18 || j == -18) : (j == 18 || j == 54 || j == -18));
        return f == 0 ? std::sin(a) : f == 1 ? std::cos(a) : std::tan(a);
    };
    auto stroke = [&](int x, int32_t j) {
        bool skip;
        const long double v = value(j, skip);
        if (skip) return;
        const int y = Screen(cy - R * v);
        c.Pen.Width = 1;
        c.Pen.Color = clBlue;
        c.MoveTo(x, cy);
        c.LineTo(x, y);
        c.Pen.Color = clRed;
        c.Ellipse(x - 1, y - 1, x + 2, y + 2);
    };
    const int origin = GraphOrigin();
    // Positive angles include step 0. Negative ones start at -1 and grow leftwards: -1 lies 175
    // degrees from the left end, -36 at the left end itself. At step 0 no stroke is drawn.
    if (k > 0)
        for (int32_t j = 0; j <= k; ++j) stroke(origin + int(rtl::Round(p * 5 * j)), j);
    else if (k < 0)
        for (int32_t j = -1; j >= k; --j) stroke(gx0 + int(rtl::Round(p * (5 * j + 180))), j);

    // 11. The angle as a length on the axis.
    c.Pen.Color = clLime;
    c.Pen.Width = 2;
    c.MoveTo(origin, cy);
    // The length equals that of the arc on the circle: for R = 100 and 90 degrees both are about
    // 157 pixels.
    c.LineTo(origin + int(rtl::Round(p * 5 * k)), cy);
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
}

}  // namespace graphing
