// The dancing samples' pictures.
#include "stats/modules/resampling/dancingsamplesdraw.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QImage>

#include "platform/rtl/rtl.h"
#include "stats/data/variable.h"
#include "stats/draw/drawing.h"
#include "stats/math/descriptives.h"

namespace stats {

using namespace canvas;

namespace {

// Every pixel position on these panels is computed in extended and rounded here once, at the end.
int R(extended v) { return int(rtl::Round(v)); }

// Starts from a fresh tfont, so nothing set on the canvas font earlier carries over.
void SetFont(tcanvas& c, int size, bool bold, TColor colour) {
    c.Font = tfont{};
    c.Font.Size = size;
    c.Font.SetBold(bold);
    c.Font.Color = colour;
}

// A bar's height is count * H / top, measured up from baseline: with baseline 200, H 100 and top
// 20, a count of 5 gives y = 200 - 25 = 175. A class with count 0 gets neither bar nor number, and
// a top of 0 is taken as 1 to keep the division defined.
void Bars(tcanvas& c, const tdancingscale& s, const ttelgeg& counts, int baseline, int H, int top, TColor colour,
          TColor labelbrush, int extra) {
    for (size_t j = 0; j < counts.counts.size(); ++j) {
        const int count = counts.counts[j];
        const int y = R(baseline - extended(count) * H / std::max(top, 1));
        // Set again for each class, because writing the number leaves the brush at labelbrush.
        c.Brush.Color = colour;
        c.Pen.Color = clBlack;
        if (count > 0) c.Rectangle(s.ClassStart(int(j)) + s.bargap, y, s.ClassEnd(int(j)) - s.bargap + extra, baseline + 1);
        if (count > 0) {
            const std::string t = std::to_string(count);
            c.Brush.Color = labelbrush;
            // Centres the number on its class: with left 40, cw 50, j 1 and a text 10 wide, (150 +
            // 80 - 10) / 2 = 110, so the text runs from 110 to 120 around the class middle 115.
            c.TextOut(R(((2 * extended(j) + 1) * s.cw + 2 * s.left - c.TextWidth(t)) / 2), y - s.a, t);
        }
    }
}

// The dot of radius 4 as the canvas draws it (black outline, filled), kept per colour: the
// pixels it sets, relative to its centre.
struct tdotpixel {
    int dx, dy;
    QRgb rgb;
};
// Draws one dot per new colour on a small probe bitmap and keeps the pixels that differ from the
// background; later calls with that colour return the kept list. The reference points into a
// vector that grows with each new colour, so finish with it before asking for another colour.
const std::vector<tdotpixel>& DotPixels(TColor colour) {
    static std::vector<std::pair<TColor, std::vector<tdotpixel>>> made;
    for (const auto& [c, pixels] : made)
        if (c == colour) return pixels;
    constexpr TColor Key = RGB(1, 2, 3);
    tbitmap probe(12, 12);
    tcanvas& c = probe.Canvas();
    c.Brush.Color = Key;
    c.Pen.Color = Key;
    c.FillRect(TRect{0, 0, 12, 12});
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.Brush.Color = colour;
    c.Ellipse(6 - 4, 6 - 4, 6 + 4, 6 + 4);
    const QImage& image = probe.Image();
    // Read back from a corner the ellipse does not reach, so that the comparison below uses the
    // value the image really stores.
    const QRgb key = image.pixel(0, 0);
    std::vector<tdotpixel> pixels;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            if (image.pixel(x, y) != key) pixels.push_back({x - 6, y - 6, image.pixel(x, y)});
    made.emplace_back(colour, std::move(pixels));
    return made.back().second;
}

// Returns the baseline of group 0, the lowest; group i stands i * B higher. B goes in and out:
// without bars or dots it is cut to at most 4 * a and the bands are centred. Height 400, G 2, a 12
// and B 180 give B 48 and a baseline of 96 + 152 = 248. Callers must therefore derive H from B
// after this call.
int Baseline0(int height, int lh, int a, int G, bool box, bool shapes, int& B) {
    if (box && shapes) return height - 5 * a;
    if (!shapes) {
        B = std::min(B, 4 * a);
        const int top = (height - G * B) / 2;
        return G * B + top;
    }
    return G * B + lh;
}

}  // namespace

// Rounds from the unrounded class width, so errors do not add up over the classes, and since
// ClassEnd(j) is ClassStart(j + 1), neighbouring classes share an edge exactly.
int tdancingscale::ClassStart(int j) const { return R(j * cw + left); }

void DrawDancingDots(tcanvas& c, const tcaselist& cases, size_t from, size_t to, TColor colour) {
    // Thousands of dots a frame: stamped as the canvas would draw each, straight into the image.
    const std::vector<tdotpixel>& dot = DotPixels(colour);
    QImage* image = c.Image();
    // Stamping writes whole QRgb values and so needs 32 bits a pixel. Other canvases get one
    // Ellipse per dot, outlined with the canvas's current pen, which is why the callers reset the
    // pen first.
    if (!image || image->depth() != 32) {
        c.Brush.Color = colour;
        for (size_t i = from; i < to && i < cases.size(); ++i) {
            const tpersoon& p = *cases[i];
            c.Ellipse(p.dotoffset() - 4, p.dotheight() - 4, p.dotoffset() + 4, p.dotheight() + 4);
        }
        return;
    }
    const int w = image->width(), h = image->height();
    for (size_t i = from; i < to && i < cases.size(); ++i) {
        const int x0 = cases[i]->dotoffset(), y0 = cases[i]->dotheight();
        for (const tdotpixel& d : dot) {
            const int x = x0 + d.dx, y = y0 + d.dy;
            // Clips pixel by pixel, since scanLine gives a bare pointer and a dot near the edge
            // may reach past the image.
            if (x >= 0 && y >= 0 && x < w && y < h) reinterpret_cast<QRgb*>(image->scanLine(y))[x] = d.rgb;
        }
    }
}

// Goes with LightColour by index: dark for dots and titles, light for bars and boxes. The colours
// repeat from the fourth group on.
TColor DarkColour(int group) {
    switch (group % 3) {
        case 0: return RGB(0, 0, 255);
        case 1: return RGB(255, 0, 0);
        default: return RGB(0, 128, 0);
    }
}

TColor LightColour(int group) {
    switch (group % 3) {
        case 0: return RGB(0, 255, 255);
        case 1: return RGB(255, 117, 117);
        default: return RGB(0, 255, 0);
    }
}

// The box reaches a above and below y, the end ticks half of that. A memory box is only an
// outline, so the picture beneath stays visible. The brush is put back afterwards, but the pen is
// left black with width 1, whatever it was before.
void DrawDancingBox(tcanvas& c, const tdancingscale& s, const ttelgeg& g, int y, bool memory, TColor colour) {
    if (g.count <= 0 || g.minimum == MissingReal) return;  // a group without cases has no box
    auto x = [&](extended v) { return R(s.sx * v + s.ox); };
    const int a = s.a;
    const TBrushStyle brush = c.Brush.Style;
    const TColor brushcolour = c.Brush.Color;
    c.Pen.Color = memory ? clSilver : clBlack;
    c.Pen.Width = 2;
    c.MoveTo(x(g.minimum), y);
    c.LineTo(x(g.lowerquartile), y);
    if (memory) {
        DrawRectangleOutline(x(g.lowerquartile), y - a, x(g.upperquartile), y + a, c);
    } else {
        c.Brush.Color = colour;
        c.Brush.Style = bsSolid;
        c.Rectangle(x(g.lowerquartile), y - a, x(g.upperquartile), y + a);
    }
    c.Brush.Style = brush;
    c.Brush.Color = brushcolour;
    c.MoveTo(x(g.upperquartile), y);
    c.LineTo(x(g.maximum), y);
    for (extended v : {g.maximum, g.minimum}) {
        c.MoveTo(x(v), y - a / 2);
        c.LineTo(x(v), y + a / 2);
    }
    // The median comes last so that the box's fill does not cover it.
    c.Pen.Color = memory ? clFuchsia : clRed;
    c.Pen.Width = memory ? 1 : 3;
    c.MoveTo(x(g.median), y - a);
    c.LineTo(x(g.median), y + a);
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
}

// Fills in the scale that DrawDancingSample only reads, so this panel has to be drawn first and
// again whenever width, grouping or variable changes. Without a grouping or a variable it clears
// the panel and leaves the scale as it was.
void DrawDancingPopulation(tdancingsamples& m, const tdancingsamplesview& view, tdancingscale& s, tcanvas& c,
                           int width, int height) {
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.Brush.Color = clBtnFace;
    c.FillRect(TRect{0, 0, width, height});
    if (!m.grouping || !m.variable) return;
    tindeling& grouping = *m.grouping;
    const int G = m.Groups();

    // The scale.
    SetFont(c, 8, false, clBlack);
    const int W = c.TextWidth("W");
    s.axis.LineHeight = s.a;
    s.axis.MakeLabels(4 * W, width - 4 * W, height, grouping, c);
    s.left = s.axis.Left;
    s.right = s.axis.Right;
    const int classes = std::max<int>(1, int(grouping.titles.size()));
    s.cw = extended(s.right - s.left) / classes;
    // Labels use one unit per class from 0; other kinds use the class limits. Start 10, width 5, 4
    // classes, left 40 and right 240 give sx = 200 / 20 = 10 and ox = 40 - 100 = -60, so value 15
    // lands at 90, the start of class 1.
    extended lo = 0, hi = classes;
    if (m.variable->kind == KindLabels) {
        s.bargap = DancingBarGap(s.right - s.left, classes);
    } else {
        s.bargap = 0;
        lo = grouping.fixed.start;
        hi = grouping.fixed.start + classes * grouping.fixed.width;
    }
    s.sx = (s.right - s.left) / (hi - lo == 0 ? 1 : hi - lo);
    s.ox = s.left - s.sx * lo;
    // For labels a dot moves half a class to the right, into the middle of its bar; for other
    // kinds it stands at its value.
    s.dotox = m.variable->kind == KindLabels ? s.ox + s.sx / 2 : s.ox;

    SetFont(c, 11, true, clBlue);
    c.TextOut(10, 0, view.populationtitle + std::to_string(m.population.size()));
    const int lh = c.TextHeight("h");
    const std::string title = VariableTitle(*m.variable);
    c.TextOut(width - c.TextWidth(title), 0, title);
    const int a = s.a;
    int B = R(extended(height - lh - 2 * a) / G);
    const int base0 = Baseline0(height, lh, a, G, view.populationbox, view.populationbars, B);
    // The 4 * a kept free above the bars holds the count labels and the box of the group above.
    // With B 150 and a 12, the tallest bar ends 102 above its baseline and its label 114, while
    // the next group's box reaches down to 117.
    const int H = view.populationbox ? B - 4 * a : B - 2 * a;
    if (G > 1 && m.dataset)
        for (int i = 0; i < G; ++i) {
            const int bi = base0 - i * B;
            const std::string t = GroupTitle(*m.dataset, i);
            c.Font.Color = DarkColour(i);
            c.TextOut(width - c.TextWidth(t) - 10, bi - 3 * lh, t);
            const std::string n = "n = " + std::to_string(m.populationcounts[size_t(i)].count);
            c.TextOut(width - c.TextWidth(n) - 10, bi - 2 * lh, n);
        }
    SetFont(c, 8, false, clBlack);
    for (int i = 0; i < G && size_t(i) < m.populationcounts.size(); ++i) {
        const int bi = base0 - i * B;
        const ttelgeg& g = m.populationcounts[size_t(i)];
        const TColor colour = G == 1 ? clSilver : LightColour(i);
        // Without bars only the lowest group gets an axis, which then serves all the boxes.
        if (i == 0 || view.populationbars) {
            s.axis.AxisY = s.axis.AxisYEnd = base0;
            s.axis.DrawAxis(c, 0, -i * B, i == 0);
        }
        // M = 0 (no class holds a case) draws no bars.
        if (view.populationbars && m.M > 0) Bars(c, s, g, bi, H, m.M, colour, clBtnFace, 1);
        if (view.populationbox) {
            // With bars, the lowest group's box goes under the axis and the other boxes just under
            // their own baseline; without bars, each box stands above its baseline.
            const int y = view.populationbars ? (i == 0 ? base0 + 3 * a + 5 : bi + a + 9) : bi - 3 * a + 5;
            DrawDancingBox(c, s, g, y, false, colour);
        }
    }
    c.Brush = tbrush{};
}

// Besides drawing, this may write dotoffset and dotheight into the sample's cases, where later
// repaints and tdotfall find them.
void DrawDancingSample(tdancingsamples& m, tdancingsamplesview& view, const tdancingscale& s, tcanvas& c, int width,
                       int height) {
    const int n = m.samplesize;
    // The vertical scale follows from the sample size and m.p, not from the counts, so bar heights
    // stay comparable from one sample to the next.
    const int ymax = DancingSampleYmax(n, m.p);
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.FillRect(TRect{0, 0, width, height});
    SetFont(c, 11, true, clBlue);
    c.TextOut(10, 0, view.sampletitle + std::to_string(n));
    const int lh = c.TextHeight("h");
    if (!m.variable || !m.grouping) return;
    const int G = m.Groups();
    if (G > DancingMaxGroups) return;
    const int a = s.a;
    int B = R(extended(height - lh - 3 * a) / G);
    const bool shapes = view.samplebars || view.dotplot;
    const int base0 = Baseline0(height, lh, a, G, view.samplebox, shapes, B);
    const int H = view.samplebox ? B - 4 * a : B - 2 * a;
    if (G == 1) {
        const std::string t = m.variable->name;
        c.TextOut(width - c.TextWidth(t) - 10, 0, t);
    } else if (view.running && m.dataset) {
        for (int i = 0; i < G; ++i) {
            const std::string t = GroupTitle(*m.dataset, i);
            c.Font.Color = DarkColour(i);
            c.TextOut(width - c.TextWidth(t) - 10, base0 - i * B - 2 * lh, t);
        }
    }
    SetFont(c, 8, false, clBlack);
    // A copy, because the scale is shared with the population panel and its axis must keep its own
    // baseline.
    t_xas axis = s.axis;
    axis.AxisY = axis.AxisYEnd = base0;
    // Used for both the current box and the remembered ones, so that they lie at the same height.
    auto boxy = [&](int i) {
        const int bi = base0 - i * B;
        return shapes ? (i == 0 ? base0 + 3 * a + 5 : bi + a + 9) : bi - 2 * lh;
    };
    for (int i = 0; i < G && size_t(i) < m.samplecounts.size(); ++i) {
        const int bi = base0 - i * B;
        ttelgeg& g = m.samplecounts[size_t(i)];
        c.Pen = tpen{};
        if (i == 0 || shapes) axis.DrawAxis(c, 0, -i * B, i == 0);
        if (n <= 0) continue;  // no sample yet
        // Bars and box wait for dotsatonce, so they stay hidden while the dots are still falling.
        if (view.samplebars && view.dotsatonce) Bars(c, s, g, bi, H, ymax, LightColour(i), clWhite, 0);
        if (view.dotplot) {
            c.Brush.Color = DarkColour(i);
            // Only a new sample moves the dots; a plain repaint uses the places stored in the
            // cases. Offsets are set before StackSampleDots runs.
            if (view.newsample) {
                for (tpersoon* p : g.cases) p->setdotoffset(R(s.sx * p->workvalue() + s.dotox));
                StackSampleDots(g.cases, bi, bi - H);
            }
            if (view.dotsatonce) DrawDancingDots(c, g.cases, 0, g.cases.size(), DarkColour(i));
            c.Brush = tbrush{};
        }
        if (view.samplebox && view.dotsatonce) DrawDancingBox(c, s, g, boxy(i), false, G == 1 ? clBlue : LightColour(i));
    }
    if (view.showmemory && n > 0) {
        for (size_t k = 0; k < m.memory.size(); ++k) {
            if (int(k) == m.memoryindex || !m.memory[k]) continue;
            const ttelgegmat& slot = *m.memory[k];
            // The sample to compare with: its own memory slot when filled, otherwise the live
            // counts.
            const ttelgegmat* current = m.memory[size_t(m.memoryindex)] ? &*m.memory[size_t(m.memoryindex)] : &m.samplecounts;
            for (int i = 0; i < G && size_t(i) < slot.size(); ++i) {
                const int bi = base0 - i * B;
                if (view.samplebars) {
                    // Needed for each group, since DrawDancingBox leaves the pen black.
                    c.Pen.Color = clSilver;
                    for (size_t j = 0; j < slot[size_t(i)].counts.size(); ++j) {
                        const int count = slot[size_t(i)].counts[j];
                        // A remembered level equal to the current bar's is left out, so that
                        // silver does not paint over the top of that bar.
                        if (size_t(i) < current->size() && j < (*current)[size_t(i)].counts.size() &&
                            (*current)[size_t(i)].counts[j] == count)
                            continue;
                        const int y = R(bi - extended(count) * H / std::max(ymax, 1));
                        c.MoveTo(s.ClassStart(int(j)) + s.bargap, y);
                        c.LineTo(s.ClassEnd(int(j)) - s.bargap, y);
                    }
                }
                if (view.samplebox) DrawDancingBox(c, s, slot[size_t(i)], boxy(i), true, clSilver);
            }
        }
        c.Pen = tpen{};
    }
    view.newsample = false;
}

// Progress counts ten units per dot, and case j of each group falls at the same time. The call
// that reaches 10 * n returns true without drawing any dots.
bool tdotfall::Advance(tdancingsamples& m, tcanvas& c, int owed) {
    const int v = std::max(1, owed);
    if (progress + v >= 10 * n) {
        progress = 10 * n;
        return true;
    }
    c.Pen = tpen{};
    // Dots 1 .. n by j, so case j - 1: those from progress div 10 to (progress + v) div 10.
    const size_t from = size_t(std::max(progress / 10, 1) - 1), to = size_t(std::min((progress + v) / 10, n));
    // From progress 25 with owed 10, from is 1 and to is 3: case 1 is stamped once more and case 2
    // is added. DrawDancingDots stops at the end of a group with fewer cases.
    for (size_t i = 0; i < m.samplecounts.size(); ++i)
        if (to > from) DrawDancingDots(c, m.samplecounts[i].cases, from, to, DarkColour(int(i)));
    c.Brush = tbrush{};
    progress += v;
    return false;
}

// Waits at 2 * a for five units, then moves in a straight line towards dotheight. With a 12 and
// dotheight 124, t = 5 gives 24, t = 7 gives (248 + 72) / 5 = 64 and t = 9 gives 104; the final
// place is reached when Advance stamps the dot.
int tdotfall::FallingY(const tpersoon& p, int a) const {
    const int t = progress % 10;
    if (t < 5) return 2 * a;
    return ((t - 5) * p.dotheight() + (10 - t) * 2 * a) / 5;
}

}  // namespace stats
