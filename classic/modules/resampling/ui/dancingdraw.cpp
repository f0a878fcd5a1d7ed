/*
 * Paints the population and the current sample as histograms, boxes and dots, with one horizontal
 * band per group and group 0 at the bottom. DrawClassicPopulation has MakeScale fill the shared
 * tclassicscale, and DrawClassicSample only reads it, so the population has to be drawn first for
 * both pictures to line up on the same x axis. The text height s.a is read here and never set, and
 * all vertical spacing is built from it. Until the model has a grouping, a variable and computed
 * results, both painters stop after the background, the sample picture also showing its title.
 */
#include "classic/modules/resampling/ui/dancingdraw.h"

#include <algorithm>
#include <string>

#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/draw/drawing.h"
#include "stats/math/descriptives.h"

namespace classic {

using namespace canvas;
using stats::extended;
using stats::ttelgeg;

namespace {

int R(extended v) { return int(rtl::Round(v)); }

// Starts from a fresh font, so that no bold or colour set earlier carries over.
void SetFont(tcanvas& c, int size, bool bold, TColor colour) {
    c.Font = tfont{};
    c.Font.Size = size;
    c.Font.SetBold(bold);
    c.Font.Color = colour;
}

// The axis labels of the equal-width division, whatever page the class design was left on.
void MakeScale(stats::tdancingsamples& m, tclassicscale& s, tcanvas& c, int width, int height) {
    // The division is changed on a copy, which leaves the user's own grouping as it was.
    auto equal = stats::tindeling::CreateCopy(*m.grouping);
    equal->variable = m.variable;
    equal->division = 0;
    SetFont(c, 8, false, clBlack);
    const int W = c.TextWidth("W");
    s.axis.LineHeight = s.a;
    s.axis.MakeLabels(4 * W, width - 4 * W, height, *equal, c);
    // At least one class, so that the class width below never divides by zero. An axis from 40 to
    // 440 with 8 classes gives cw = 50.
    s.classes = std::max<int>(1, m.grouping->fixed.count);
    s.start = m.grouping->fixed.start == stats::MissingReal ? 0 : m.grouping->fixed.start;
    s.width = m.grouping->fixed.width == stats::MissingReal ? 1 : m.grouping->fixed.width;
    s.cw = extended(s.axis.Right - s.axis.Left) / s.classes;
}

// A count centred over its bar, one axis text height above its top, on the given ground.
void CountText(tcanvas& c, const tclassicscale& s, int j, int top, int count, TColor ground) {
    const std::string t = std::to_string(count);
    c.Brush.Style = bsSolid;
    c.Brush.Color = ground;
    // With Left = 40, cw = 50 and j = 2 the bar's centre is 165, so a text 12 pixels wide starts
    // at 159.
    c.TextOut(R(s.axis.Left + (j + 0.5L) * s.cw - c.TextWidth(t) / 2.0L), top - s.a, t);
}

}  // namespace

TColor DancingGroupColour(int group) { return TColor(stats::GroupColour(group + 2)); }

// Maps a value linearly to a pixel. With start 0, ten classes of width 10 and an axis from 50 to
// 450, sx is 4 and the value 25 lands on 150. An empty range is treated as 1 to avoid dividing by
// zero; values outside the classes are not clamped.
int tclassicscale::X(extended v) const {
    const extended hi = start + classes * width;
    const extended sx = (axis.Right - axis.Left) / (hi - start == 0 ? 1 : hi - start);
    return R(v * sx + axis.Left - sx * start);
}

// One bar's right edge and the next bar's left edge come from the same rounding, so no gaps open
// between them. j equal to the number of classes gives the axis's right end.
int tclassicscale::ClassStart(int j) const { return R(axis.Left + j * cw); }

// Stays at 2a up to step 5, then moves in equal parts to reach place at step 10. With a = 10,
// place = 120 and k = 8 it gives (2 * 20 + 3 * 120) / 5 = 80.
int ClassicFallingY(int k, int a, int place) {
    if (k <= 5) return 2 * a;
    return ((10 - k) * 2 * a + (k - 5) * place) / 5;
}

void DrawClassicBox(tcanvas& c, const tclassicscale& s, const ttelgeg& g, int y, bool grey, TColor colour) {
    if (g.count <= 0 || g.minimum == stats::MissingReal) return;  // a group without cases has no box
    const int a = s.a;
    c.Pen.Color = grey ? clSilver : colour;
    c.Pen.Width = 2;
    c.MoveTo(s.X(g.minimum), y);
    c.LineTo(s.X(g.lowerquartile), y);
    stats::DrawRectangleOutline(s.X(g.lowerquartile), y - a, s.X(g.upperquartile), y + a, c);
    c.MoveTo(s.X(g.upperquartile), y);
    c.LineTo(s.X(g.maximum), y);
    // The median comes last, on top of the box, and is red for grey boxes too.
    c.Pen.Color = clRed;
    c.MoveTo(s.X(g.median), y - a);
    c.LineTo(s.X(g.median), y + a);
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
}

void DrawClassicPopulation(stats::tdancingsamples& m, tclassicscale& s, tcanvas& c, int width, int height, bool bars,
                           bool box) {
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.Brush.Color = clSilver;
    c.FillRect(TRect{0, 0, width, height});
    // Leaves s untouched; DrawClassicSample stops on the same conditions and so does not use it
    // unfilled.
    if (!m.grouping || !m.variable || !m.computed) return;
    MakeScale(m, s, c, width, height);
    const int G = m.Groups(), a = s.a;

    SetFont(c, 11, true, clBlue);
    c.TextOut(10, 0, "Population distribution     n = " + std::to_string(m.population.size()));
    // Measured while the title's larger font is still set; the labels use it as their line height.
    s.h = c.TextHeight("h");
    int r = R(extended(height - s.h) / G);
    int axisline = height - 2 * a;
    if (!bars) {
        // Without bars a band needs no more than four text heights, and the axis moves up to just
        // below the bands.
        r = std::min(r, 4 * a);
        axisline = G * r + s.h;
    }
    if (G > 1 && m.dataset)
        for (int i = 0; i < G && size_t(i) < m.populationcounts.size(); ++i) {
            const int y = (G - i - 1) * r;
            c.Font.Color = DancingGroupColour(i);
            const std::string t = stats::GroupTitle(*m.dataset, i);
            c.TextOut(width - c.TextWidth(t) - 10, y, t);
            const std::string n = "n = " + std::to_string(m.populationcounts[size_t(i)].count);
            c.TextOut(width - c.TextWidth(n) - 10, y + s.h, n);
        }
    SetFont(c, 8, false, clBlack);
    // Negative, since y grows downwards, and shared by all groups so that their bars compare. With
    // r = 150, a = 12 and M = 38 it is -3 pixels per case, so the tallest bar is 114 high and 3a
    // stays free.
    const extended scale = extended(3 * a - r) / std::max(m.M, 1);
    for (int i = 0; i < G && size_t(i) < m.populationcounts.size(); ++i) {
        const int base = axisline - i * r;
        const ttelgeg& g = m.populationcounts[size_t(i)];
        const TColor colour = G == 1 ? SingleGroupGrey : DancingGroupColour(i);
        c.Pen = tpen{};
        if (i == 0 || bars) {
            s.axis.AxisY = s.axis.AxisYEnd = axisline;
            s.axis.DrawAxis(c, 0, -i * r, i == 0);
        }
        if (bars && m.M > 0)
            for (size_t j = 0; j < g.counts.size(); ++j) {
                const int count = g.counts[j];
                const int top = R(base + count * scale);
                // Set again for each bar, because CountText leaves the brush on the silver ground.
                c.Brush.Style = bsSolid;
                c.Brush.Color = colour;
                c.Pen.Color = clBlack;
                c.Rectangle(s.ClassStart(int(j)), top, s.ClassStart(int(j) + 1) + 1, base);
                if (count > 0) CountText(c, s, int(j), top, count, clSilver);
            }
        // The box's centre line lies 5 pixels above the top that a bar of M cases reaches in this
        // band.
        if (box) DrawClassicBox(c, s, g, axisline - r + 3 * a - i * r - 5, false, colour);
    }
    c.Brush = tbrush{};
    c.Pen = tpen{};
}

void DrawClassicSample(stats::tdancingsamples& m, stats::tdancingsamplesview& view, const tclassicscale& s,
                       tcanvas& c, int width, int height) {
    const int n = m.samplesize;
    // The height scale follows from n and p and not from the sample drawn, so bars of successive
    // samples can be compared.
    const int top = stats::DancingSampleYmax(n, m.p);
    c.Pen = tpen{};
    c.Brush = tbrush{};
    c.FillRect(TRect{0, 0, width, height});
    SetFont(c, 11, true, clBlue);
    c.TextOut(10, 0, "Samples of size " + std::to_string(n));
    const int h = c.TextHeight("h");
    if (!m.variable || !m.grouping || !m.computed) return;
    const int G = m.Groups(), a = s.a;
    int r = R(extended(height - h) / G);
    const bool shapes = view.samplebars || view.dotplot;
    int axisline = height - 2 * a;
    if (!shapes) {
        r = std::min(r, 4 * a);
        axisline = G * r + h;
    }
    // The height left for bars or dots in a band.
    const int b = r - 3 * a;
    int dotbase = axisline, boxline = axisline - 3 * a;
    // Above bars the box sits at the height of a full bar; without bars the dots start on the
    // box's line, 3a above the axis. With axisline = 300, r = 150 and a = 12, boxline is 186 with
    // bars and 264 without.
    if (view.samplebars) {
        boxline = axisline - b;
    } else if (view.samplebox) {
        dotbase = axisline - 3 * a;
    }
    if (G == 1) {
        c.TextOut(width - c.TextWidth(m.variable->name) - 10, 0, m.variable->name);
    } else if (view.running && m.dataset) {
        for (int i = 0; i < G; ++i) {
            const std::string t = stats::GroupTitle(*m.dataset, i);
            c.Font.Color = DancingGroupColour(i);
            c.TextOut(width - c.TextWidth(t) - 10, view.samplebox ? boxline - i * r : (G - i) * r, t);
        }
    }
    SetFont(c, 8, false, clBlack);
    const extended scale = extended(3 * a - r) / std::max(top, 1);
    // Bars are outlined and not filled, so the remembered samples stay visible beneath the current
    // one.
    auto outlines = [&](const ttelgeg& g, int base, TColor colour) {
        c.Pen.Color = colour;
        for (size_t j = 0; j < g.counts.size(); ++j) {
            const int y = R(base + g.counts[j] * scale);
            stats::DrawRectangleOutline(s.ClassStart(int(j)), y, s.ClassStart(int(j) + 1), base, c);
        }
        c.Pen.Color = clBlack;
    };
    // The remembered samples first, under the current one.
    if (view.showmemory && n > 0)
        for (size_t k = 0; k < m.memory.size(); ++k) {
            // The current sample's slot is skipped because it is drawn in colour below; empty
            // slots have nothing to draw.
            if (int(k) == m.memoryindex || !m.memory[k]) continue;
            const stats::ttelgegmat& slot = *m.memory[k];
            for (int i = 0; i < G && size_t(i) < slot.size(); ++i) {
                if (view.samplebars) outlines(slot[size_t(i)], axisline - i * r, clSilver);
                if (view.samplebox) DrawClassicBox(c, s, slot[size_t(i)], boxline - i * r, true, clSilver);
            }
        }
    // A copy, because s is shared with the population picture and only the height of the axis
    // differs here.
    stats::t_xas axis = s.axis;
    axis.AxisY = axis.AxisYEnd = axisline;
    for (int i = 0; i < G && size_t(i) < m.samplecounts.size(); ++i) {
        const int base = axisline - i * r;
        stats::ttelgeg& g = m.samplecounts[size_t(i)];
        const TColor colour = G == 1 ? clBlack : DancingGroupColour(i);
        c.Pen = tpen{};
        if (i == 0 || view.samplebars || (view.dotplot && !view.samplebox)) axis.DrawAxis(c, 0, -i * r, i == 0);
        if (n <= 0) continue;  // no sample yet
        if (view.samplebars && view.dotsatonce) {
            outlines(g, base, colour);
            for (size_t j = 0; j < g.counts.size(); ++j)
                if (g.counts[j] > 0) CountText(c, s, int(j), R(base + g.counts[j] * scale), g.counts[j], clWhite);
            // CountText left a solid white brush, which must not carry over to the dots.
            c.Brush = tbrush{};
        }
        if (view.dotplot) {
            // Places are worked out once per sample, x first and then the stacking within a height
            // of b; later repaints reuse them.
            if (view.newsample) {
                for (stats::tpersoon* p : g.cases) p->setdotoffset(s.X(p->workvalue()));
                stats::StackSampleDots(g.cases, dotbase - i * r, dotbase - b - i * r);
            }
            if (view.dotsatonce) stats::DrawDancingDots(c, g.cases, 0, g.cases.size(), clWhite);
            c.Brush = tbrush{};
        }
        if (view.samplebox && view.dotsatonce)
            DrawClassicBox(c, s, g, boxline - i * r, false, G == 1 ? clBlue : DancingGroupColour(i));
    }
    c.Pen = tpen{};
    // Cleared after the loop, since clearing it inside would leave the groups after the first
    // without places.
    view.newsample = false;
}

}  // namespace classic
