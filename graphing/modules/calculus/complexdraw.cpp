/*
 * Paints two bitmaps, the domain plane with the user's figures and the co-domain plane with their
 * images, and keeps a list from which both can be painted again. A full redraw blanks the planes,
 * draws the axes and passes them the two pixel mappings, then replays the list; an added figure is
 * drawn at once on the existing bitmaps and appended to it. Every shape ends up as an array of
 * domain points that DrawImage evaluates one by one and joins on the co-domain bitmap. The
 * conversions to pixels rest on the mappings, so a full redraw has to come before any figure is
 * added.
 */
#include "graphing/modules/calculus/complexdraw.h"

#include <algorithm>
#include <cmath>

#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/graphpicture.h"

namespace graphing {

using canvas::TColor;
using canvas::TPoint;

namespace {

constexpr extended TwoPi = 2 * 3.14159265358979323846264338327950288L;

// A size of 0 or less becomes 1, so the bitmap always has a pixel to draw on. Pen and brush go
// back to their defaults first, because the fill would otherwise use whatever the last drawing
// left behind.
void BlankPlane(canvas::tbitmap& b, int w, int h)
{
    b.SetSize(std::max(w, 1), std::max(h, 1));
    canvas::tcanvas& c = b.Canvas();
    c.Pen = canvas::tpen{};
    c.Brush = canvas::tbrush{};
    c.FillRect(canvas::TRect{0, 0, b.Width(), b.Height()});
}

// The width is measured after bold is set, so the right-hand title ends 5 pixels from the edge: a
// text 70 wide on a bitmap of 400 starts at 325. The clear brush lets the axes show through
// between the letters; font and brush are put back for the drawing that follows.
void Title(canvas::tbitmap& b, const char* text, bool right)
{
    canvas::tcanvas& c = b.Canvas();
    const canvas::tfont keep = c.Font;
    c.Font.SetBold(true);
    c.Brush.Style = canvas::bsClear;
    const int x = right ? b.Width() - c.TextWidth(text) - 5 : 5;
    c.TextOut(x, 0, text);
    c.Brush = canvas::tbrush{};
    c.Font = keep;
}

// Each coordinate is clamped on its own, so a line to a point far outside the plane can get
// another slope than the exact one.
TPoint ToPixel(const tpixelmapping& m, tcomplex z)
{
    return {ClampToScreen(m.xscale * z.re + m.xoffset), ClampToScreen(m.yscale * z.im + m.yoffset)};
}

// Divides by the scales, which must not be 0. It undoes ToPixel up to the rounding, but not for a
// point that was clamped.
tcomplex FromPixel(const tpixelmapping& m, int x, int y)
{
    return {(extended(x) - m.xoffset) / m.xscale, (extended(y) - m.yoffset) / m.yscale};
}

// At least 1, since the callers divide by the result. P enters here once more for callers that
// have already multiplied by it: 20 points per line with P = 3 arrive as 60 and leave as 180.
int SampleSteps(int steps, int p) { return std::max(1, steps) * std::clamp(p, 1, 11); }

}  // namespace

// The second modulo brings negative numbers into the table as well: 15 gives entry 0 and -1 gives
// entry 14.
TColor FigureColour(int n) { return GraphColourTable[((n % 15) + 15) % 15]; }

// ---------------------------------------------------------------- recorded figures

void tactie::Redraw(tcomplexpicture& owner, tcomplexobject& model, const tcomplexview& view) const
{
    // The same product that AddLine, AddRectangle and AddEllipse pass, so a replayed figure gets
    // the samples it had when it was first drawn.
    const int steps = model.pointsPerLine * std::clamp(owner.P, 1, 11);
    switch (kind) {
    // Both grids are computed from the view passed in and not from stored points, so after a zoom
    // they fill the new view, while the other figures keep their world coordinates.
    case Grid: owner.DrawGrid(model, view); break;
    case PolarGrid: owner.POLARTEKENEN(model, view); break;
    case Segment: owner.DrawSegmentImage(model, steps, colour, {x1, y1}, {x2, y2}); break;
    case Ellipse: owner.DrawEllipseImage(model, steps, colour, {x1, y1}, {x2, y2}); break;
    case Rectangle: owner.DrawRectangleImage(model, steps, colour, {x1, y1}, {x2, y2}); break;
    default: break;
    }
}

// ---------------------------------------------------------------- the picture

void tcomplexpicture::Redraw(tcomplexobject& model, int domainWidth, int domainHeight, int rangeWidth,
                             int rangeHeight)
{
    BlankPlane(domainBitmap, domainWidth, domainHeight);
    BlankPlane(rangeBitmap, rangeWidth, rangeHeight);
    // The replay uses the recorded colours and leaves this count alone, so the first figure added
    // after a full redraw takes the first colour again.
    figureCount = 0;
    bool xdec = false, ydec = false;
    const tcomplexview& d = domainView;
    // The size is read back from the bitmap, as BlankPlane may have raised it to 1.
    DrawAxes(*model.domainAxes, domainBitmap.Width(), domainBitmap.Height(), d.xmin, d.xmax, d.ymin, d.ymax, false,
             false, xdec, ydec);
    DrawAxesFull(*model.domainAxes, domainBitmap.Width(), domainBitmap.Height(), domainBitmap.Canvas(), d.xmin,
                 d.xmax, d.ymin, d.ymax, false, false, domainMap);
    const tcomplexview& r = rangeView;
    DrawAxes(*model.rangeAxes, rangeBitmap.Width(), rangeBitmap.Height(), r.xmin, r.xmax, r.ymin, r.ymax, false, false,
             xdec, ydec);
    DrawAxesFull(*model.rangeAxes, rangeBitmap.Width(), rangeBitmap.Height(), rangeBitmap.Canvas(), r.xmin, r.xmax,
                 r.ymin, r.ymax, false, false, rangeMap);
    Title(domainBitmap, "Domain", false);
    Title(rangeBitmap, "Co-domain", true);
    // The replay waits until both mappings belong to the new views, and the labels follow it so
    // that no figure runs across them.
    for (const tactie& f : figures)
        f.Redraw(*this, model, domainView);
    DrawAxisLabels(domainBitmap.Canvas(), domainMap);
    DrawAxisLabels(rangeBitmap.Canvas(), rangeMap);
}

TPoint tcomplexpicture::DomainToPixel(tcomplex z) const { return ToPixel(domainMap, z); }
TPoint tcomplexpicture::ImageToPixel(tcomplex w) const { return ToPixel(rangeMap, w); }
tcomplex tcomplexpicture::PixelToDomain(int x, int y) const { return FromPixel(domainMap, x, y); }
tcomplex tcomplexpicture::PixelToRange(int x, int y) const { return FromPixel(rangeMap, x, y); }

// Evaluates the samples in order, so neighbours in the array become neighbours on the curve.
// Breaking the line at an undefined sample keeps the two sides of a pole from being joined: with 5
// samples of which the third is undefined, two lines are drawn, 0 to 1 and 3 to 4.
void tcomplexpicture::DrawImage(const tcomplexobject& model, TColor colour, const tcomplex* samples, int count)
{
    canvas::tcanvas& c = rangeBitmap.Canvas();
    c.Pen.Color = colour;
    c.Pen.Style = canvas::psSolid;
    c.Pen.Mode = canvas::pmCopy;
    // Runs of defined samples go out as one polyline each; an undefined sample ends a run.
    std::vector<TPoint> run;
    run.reserve(size_t(count));
    auto flush = [&] {
        // A lone defined sample between two undefined ones makes no line and stays invisible,
        // unless dotsOnly is set.
        if (run.size() >= 2)
            c.Polyline(run);
        run.clear();
    };
    for (int i = 0; i < count; ++i) {
        tcomplex w;
        if (!EvaluateComplex(model, samples[i], w)) {
            flush();
            continue;
        }
        const TPoint p = ImageToPixel(w);
        // Dots bypass the run, which then stays empty, so flush has nothing to draw in this mode.
        if (dotsOnly)
            c.SetPixel(p.X, p.Y, colour);
        else
            run.push_back(p);
    }
    // The last run has no undefined sample after it and would be lost without this call.
    flush();
}

// The outline in the domain goes through the very points that are evaluated, so both planes show
// the same polygon. It is drawn as a line even when dotsOnly is set.
void tcomplexpicture::DrawSamples(const tcomplexobject& model, TColor colour, std::vector<tcomplex>& samples)
{
    canvas::tcanvas& c = domainBitmap.Canvas();
    c.Pen.Color = colour;
    c.Pen.Style = canvas::psSolid;
    c.Pen.Mode = canvas::pmCopy;
    std::vector<TPoint> line;
    line.reserve(samples.size());
    for (const tcomplex& z : samples)
        line.push_back(DomainToPixel(z));
    c.Polyline(line);
    DrawImage(model, colour, samples.data(), int(samples.size()));
}

// The line in the domain needs just its two ends, but its image may be curved and takes n + 1
// samples. From 0 to 1 with n = 4 these are 0, 0.25, 0.5, 0.75 and 1; they are found by repeated
// addition, so the last may differ from z1 by rounding.
void tcomplexpicture::DrawSegmentImage(const tcomplexobject& model, int steps, TColor colour, tcomplex z0,
                                       tcomplex z1)
{
    const int n = SampleSteps(steps, P);
    const tcomplex d{(z1.re - z0.re) / n, (z1.im - z0.im) / n};
    canvas::tcanvas& c = domainBitmap.Canvas();
    c.Pen.Color = colour;
    c.Pen.Style = canvas::psSolid;
    c.Pen.Mode = canvas::pmCopy;
    const TPoint a = DomainToPixel(z0), b = DomainToPixel(z1);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    std::vector<tcomplex> samples(size_t(n) + 1);
    tcomplex z = z0;
    for (int i = 0; i <= n; ++i) {
        samples[size_t(i)] = z;
        z = {z.re + d.re, z.im + d.im};
    }
    DrawImage(model, colour, samples.data(), n + 1);
}

// Sample n lies a full turn from sample 0, which closes the circle and its image. Each angle is
// computed from i, so rounding does not add up along the way.
void tcomplexpicture::DrawCircleImage(const tcomplexobject& model, int steps, TColor colour, tcomplex centre,
                                      extended radius)
{
    const int n = SampleSteps(steps, P);
    const extended t = TwoPi / n;
    std::vector<tcomplex> samples(size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        samples[size_t(i)] = {centre.re + radius * std::cos(i * t), centre.im + radius * std::sin(i * t)};
    DrawSamples(model, colour, samples);
}

// The corners may come in any order, as the half axes are absolute distances from the centre: (0,
// 0) and (4, 2) give centre (2, 1) and half axes 2 and 1.
void tcomplexpicture::DrawEllipseImage(const tcomplexobject& model, int steps, TColor colour, tcomplex z0,
                                       tcomplex z1)
{
    const tcomplex c{(z0.re + z1.re) / 2, (z0.im + z1.im) / 2};
    const extended a = std::fabs(z0.re - c.re), b = std::fabs(z1.im - c.im);
    const int n = SampleSteps(steps, P);
    const extended t = TwoPi / n;
    std::vector<tcomplex> samples(size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        samples[size_t(i)] = {c.re + a * std::cos(i * t), c.im + b * std::sin(i * t)};
    DrawSamples(model, colour, samples);
}

// Each side is a segment with the full number of steps; the first corner is repeated as the fifth
// to close the figure.
void tcomplexpicture::DrawRectangleImage(const tcomplexobject& model, int steps, TColor colour, tcomplex z0,
                                         tcomplex z1)
{
    const tcomplex corners[5] = {{z0.re, z0.im}, {z1.re, z0.im}, {z1.re, z1.im}, {z0.re, z1.im}, {z0.re, z0.im}};
    for (int i = 0; i < 4; ++i)
        DrawSegmentImage(model, steps, colour, corners[i], corners[i + 1]);
}

// Counting from 1 to M avoids drawing the same ray at angle 0 and at 2 pi: M = 4 gives 90, 180,
// 270 and 360 degrees. M = 0 draws nothing and divides by nothing.
void tcomplexpicture::DrawRays(const tcomplexobject& model, int steps, TColor colour, tcomplex centre, extended R)
{
    const int M = model.polarRays;
    for (int i = 1; i <= M; ++i) {
        const extended a = TwoPi * i / M;
        DrawSegmentImage(model, steps, colour, centre, {centre.re + R * std::cos(a), centre.im + R * std::sin(a)});
    }
}

// Dividing by the count plus one keeps the lines off the edges of the view: 3 vertical lines in -4
// .. 4 stand at -2, 0 and 2. The two colours tell apart the images of the two directions.
void tcomplexpicture::DrawGrid(const tcomplexobject& model, const tcomplexview& v)
{
    const int V = model.verticalLines, H = model.horizontalLines, N0 = model.pointsPerLine;
    for (int i = 1; i <= V; ++i) {
        const extended x = v.xmin + i * (v.xmax - v.xmin) / (V + 1);
        DrawSegmentImage(model, N0, canvas::clPurple, {x, v.ymin}, {x, v.ymax});
    }
    for (int j = 1; j <= H; ++j) {
        const extended y = v.ymin + j * (v.ymax - v.ymin) / (H + 1);
        DrawSegmentImage(model, N0, canvas::clBlue, {v.xmin, y}, {v.xmax, y});
    }
}

// The radius is half the width of the view, whatever its height, so in a view wider than it is
// high the outer circles pass the top and bottom. With R = 4 and 4 circles the radii are 4, 3, 2
// and 1.
void tcomplexpicture::POLARTEKENEN(const tcomplexobject& model, const tcomplexview& v)
{
    const tcomplex c{(v.xmin + v.xmax) / 2, (v.ymin + v.ymax) / 2};
    const extended R = (v.xmax - v.xmin) / 2;
    const int N = model.polarCircles;
    for (int k = N; k >= 1; --k)
        DrawCircleImage(model, model.pointsPerLine, canvas::clPurple, c, R * k / N);
    DrawRays(model, model.pointsPerLine, canvas::clBlue, c, R);
}

// Call it after the figure is drawn, since it ends by painting the labels over both planes. The
// grids pass empty points, which their replay does not read.
void tcomplexpicture::Record(uint8_t kind, tcomplex z0, tcomplex z1, TColor colour)
{
    tactie f;
    f.kind = kind;
    f.x1 = z0.re;
    f.y1 = z0.im;
    f.x2 = z1.re;
    f.y2 = z1.im;
    f.colour = colour;
    figures.push_back(f);
    // The figure just drawn and its image stay under the axis labels.
    DrawAxisLabels(domainBitmap.Canvas(), domainMap);
    DrawAxisLabels(rangeBitmap.Canvas(), rangeMap);
}

void tcomplexpicture::AddGrid(const tcomplexobject& model)
{
    DrawGrid(model, domainView);
    Record(tactie::Grid, {}, {}, canvas::clBlue);
}

void tcomplexpicture::AddPolarGrid(const tcomplexobject& model)
{
    POLARTEKENEN(model, domainView);
    Record(tactie::PolarGrid, {}, {}, canvas::clBlue);
}

void tcomplexpicture::AddLine(const tcomplexobject& model, tcomplex z0, tcomplex z1)
{
    // The colour is taken before the count moves on, and it is stored with the figure because the
    // count starts again at every full redraw.
    const TColor colour = FigureColour(figureCount++);
    DrawSegmentImage(model, model.pointsPerLine * std::clamp(P, 1, 11), colour, z0, z1);
    Record(tactie::Segment, z0, z1, colour);
}

void tcomplexpicture::AddRectangle(const tcomplexobject& model, tcomplex z0, tcomplex z1)
{
    const TColor colour = FigureColour(figureCount++);
    DrawRectangleImage(model, model.pointsPerLine * std::clamp(P, 1, 11), colour, z0, z1);
    Record(tactie::Rectangle, z0, z1, colour);
}

void tcomplexpicture::AddEllipse(const tcomplexobject& model, tcomplex z0, tcomplex z1)
{
    const TColor colour = FigureColour(figureCount++);
    DrawEllipseImage(model, model.pointsPerLine * std::clamp(P, 1, 11), colour, z0, z1);
    Record(tactie::Ellipse, z0, z1, colour);
}

// Each step of the drag becomes a segment of its own in the list. As the count stays put, the next
// line, rectangle or ellipse gets this colour too.
void tcomplexpicture::AddFollowStep(const tcomplexobject& model, tcomplex z0, tcomplex z1)
{
    // One drag keeps one colour: the count moves on only for lines, rectangles and ellipses.
    const TColor colour = FigureColour(figureCount);
    DrawSegmentImage(model, model.pointsPerLine * std::clamp(P, 1, 11), colour, z0, z1);
    Record(tactie::Segment, z0, z1, colour);
}

}  // namespace graphing
