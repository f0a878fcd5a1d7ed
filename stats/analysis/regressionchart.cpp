/*
 * Draws the scatter plot or residual plot of a regression into a bitmap, with fitted curves, bands
 * and a search line that the user moves by hand. tekenregressie is the entry point: it clears the
 * bitmap, lets prepareform set the axis ranges and margins, then draws one plot or one panel per
 * sub group. Each panel gets a mapping from values to pixels, and the points, curves and bands go
 * through it. Drawing also stores each dot's pixel position and, in the residual plot, its
 * residual in the case, where PointLabel later finds them. The residual plot takes its axis ranges
 * from maakresidu_uitvoer, which therefore has to run first.
 */
#include "stats/analysis/regressionchart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include <QImage>

#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/draw/drawing.h"
#include "stats/math/matrices.h"

namespace stats {

using namespace canvas;

namespace {

// Half the width of a mark in pixels: a dot reaches 5 pixels to each side of its centre.
constexpr int Radius = 5;

int Round(extended v) { return int(rtl::Round(v)); }

// The range with a tenth of its span on each side, or one unit when it has no span.
void PaddedRange(extended low, extended high, extended& from, extended& to)
{
    // Values from 2 to 12 give the range 1 to 13; a single value 5 gives 4 to 6. The range must
    // not be empty, because Mapping divides by its length.
    const extended span = high - low;
    if (span < 1e-10L) {
        from = low - 1;
        to = high + 1;
    } else {
        from = low - 0.1L * span;
        to = high + 0.1L * span;
    }
}

}  // namespace

// Each shape and colour pair is drawn once and kept for the life of the program. The returned
// reference stays valid when later marks are added, since a std::map does not move its elements.
const tpointmark& PointMark(bool diamond, TColor colour)
{
    static std::map<std::pair<bool, TColor>, tpointmark> marks;
    auto [it, fresh] = marks.try_emplace({diamond, colour});
    if (!fresh) return it->second;
    it->second = MakePointMark(Radius + 1, [&](tcanvas& c, int c0) {
        c.Pen.Color = clBlack;
        c.Brush.Color = colour;
        if (diamond) {
            const TPoint corners[4] = {{c0 - Radius, c0}, {c0, c0 - Radius}, {c0 + Radius, c0}, {c0, c0 + Radius}};
            c.Polygon(corners);
        } else {
            c.Ellipse(c0 - Radius, c0 - Radius, c0 + Radius + 1, c0 + Radius + 1);
        }
    });
    return it->second;
}

// Cuts the segment to the rows top to bottom before rounding, so a steep curve keeps its direction
// at the plot's edge. Nothing is cut at the left and right: the callers here pass x positions that
// come from within the axis range.
void DrawRealSegment(tcanvas& c, extended x1, extended y1, extended x2, extended y2, int top, int bottom)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    // A segment wholly above or below the plot is dropped. This also keeps the divisions in cut
    // from being by zero: an end that needs cutting now has its other end on a different row.
    if ((y1 < top && y2 < top) || (y1 > bottom && y2 > bottom)) return;
    // With top 100, the segment from (0, 50) to (10, 150) gets x = 0 + 10 * 50 / 100 = 5, so it
    // starts at (5, 100).
    auto cut = [&](extended& xa, extended& ya, extended xb, extended yb) {
        // Moves (xa, ya) along the segment onto the row it crossed.
        if (ya < top) {
            xa += (xb - xa) * (top - ya) / (yb - ya);
            ya = top;
        } else if (ya > bottom) {
            xa += (xb - xa) * (bottom - ya) / (yb - ya);
            ya = bottom;
        }
    };
    cut(x1, y1, x2, y2);
    // The first end may have moved already, but it still lies on the same line, so the second cut
    // finds the right crossing.
    cut(x2, y2, x1, y1);
    if (!std::isfinite(x1) || !std::isfinite(x2)) return;
    c.MoveTo(Round(x1), Round(y1));
    c.LineTo(Round(x2), Round(y2));
}

// Only reads the text; the range is not tested here. tekenbanden itself demands a value strictly
// between 0 and 1.
bool tregressionchart::BandProbability(extended& p) const
{
    std::string error;
    return TextToReal(bandprobability, p, error);
}

// Sets ranges and margins for the whole picture. Every panel shares the same two ranges, so the
// panels can be compared with each other.
void tregressionchart::prepareform()
{
    tcanvas& c = chart.Canvas();
    axes.canvas = &c;
    axes.MeasureFont();
    const int h = axes.lineheight;
    t_as& hx = axes.horizontalaxis;
    t_as& vy = axes.verticalaxis;
    hx.fixedticks = false;
    vy.fixedticks = false;
    // These four limits are the ones maakresidu_uitvoer left behind, so they fit only the model it
    // was last run for.
    if (residualplot) {
        hx.minimum = residualxlow;
        hx.maximum = residualxhigh;
        vy.minimum = residuallow;
        vy.maximum = residualhigh;
    } else {
        PaddedRange(xlow, xhigh, hx.minimum, hx.maximum);
        PaddedRange(ylow, yhigh, vy.minimum, vy.maximum);
    }
    const bool divided = fits && fits->divided;
    const bool panels = divided && pergroup && !fits->groups.empty();
    axes.panelcount = panels ? int(fits->groups.size()) : 1;
    axes.totalwidth = chart.Width();
    axes.totalheight = chart.Height();
    // The vertical axis's labels and title take the left margin; the chart title the top.
    axes.leftmargin = 2 * h;
    axes.topmargin = titleheight + (panels ? h : 0);
    axes.panelpadx = axes.panelpady = panels ? 2 * h : h;
    axes.bottommargin = !panels && divided ? 3 * h : 2 * h;
    // The axis ends depend on the panel size that LayoutPanels works out. At least one pixel is
    // kept, so that a very small window does not give an axis without length.
    auto layout = [&] {
        axes.LayoutPanels();
        hx.x1 = 0;
        hx.x2 = std::max(axes.chartwidth, 1);
        vy.y1 = 0;
        vy.y2 = std::max(axes.chartheight, 1);
        axes.DrawAxes(true);
    };
    // The layout runs twice: first with a provisional left margin, so that the vertical axis is
    // set up when its text is measured, then with the margin that the measured text needs.
    layout();
    // The vertical axis's tick labels and its title need room beside the two line heights.
    axes.leftmargin = 2 * h + MeasureAxisText(vy, c);
    layout();
}

// The mapping is taken last, from the axis ends as they stand once this panel's axes are drawn. It
// is valid for this panel only. Panel -1 is the single plot.
tplotmapping tregressionchart::DrawPanel(int panel, bool horizontallabels, bool verticallabels)
{
    static const std::vector<std::string> none;
    axes.DrawPanelAxes(panel, fits && fits->divided && panel >= 0, false, horizontallabels, verticallabels,
                       x ? x->name : "", y ? y->name : "", fits ? fits->groupnames : none);
    axes.DrawGridLines();
    return Mapping();
}

// Decides whether a case belongs in the panel and fetches its two values. The data set and both
// variables must be set, which the callers test first. When the data set is divided, a case
// without a group is left out of the single plot as well. The outputs are meaningful only when the
// result is true.
bool tregressionchart::PanelCase(const tpersoon& p, int panel, int& group, extended& vx, extended& vy) const
{
    if (!p.selected()) return false;
    group = 0;
    if (fits && fits->divided) {
        group = fits->GroupIndex(*dataset, p);
        if (group < 0 || (panel >= 0 && group != panel)) return false;
    }
    return GetCaseValue(*dataset, *x, p, vx) && GetCaseValue(*dataset, *y, p, vy);
}

// A pixel is value * scale + offset. An axis from 10 to 30 over pixels 50 to 450 gives sx = 20 and
// ox = 50 - 200 = -150, so 10 lands on 50 and 30 on 450. Rows count downwards, so sy is negative.
tplotmapping tregressionchart::Mapping() const
{
    tplotmapping m;
    const t_as& hx = axes.horizontalaxis;
    const t_as& vy = axes.verticalaxis;
    m.left = hx.x1;
    m.right = hx.x2;
    m.top = vy.y1;
    m.bottom = vy.y2;
    m.sx = extended(m.right - m.left) / (hx.maximum - hx.minimum);
    m.ox = m.left - hx.minimum * m.sx;
    m.sy = extended(m.top - m.bottom) / (vy.maximum - vy.minimum);
    m.oy = m.bottom - vy.minimum * m.sy;
    return m;
}

// Draws everything anew. A standard exception on the way gives false, and the bitmap may then be
// only partly drawn.
bool tregressionchart::tekenregressie(int width, int height, TColor background)
{
    try {
        chart.SetSize(std::max(width, 1), std::max(height, 1));
        tcanvas& c = chart.Canvas();
        c.Font = ChartFont();
        c.Brush.Style = bsSolid;
        c.Brush.Color = background;
        c.Pen.Color = clBlack;
        c.Pen.Width = 1;
        c.FillRect(Rect(0, 0, chart.Width(), chart.Height()));
        DrawTextOnBitmap(chart, title, titleheight);
        prepareform();
        if (dataset)
            for (int i = 0; i < dataset->cases->Count(); ++i) {
                tpersoon& p = (*dataset->cases)[i];
                // -1 in both fields means that the case has no dot. Without this, PointLabel could
                // find cases at their positions from an earlier drawing.
                p.setdotoffset(-1);
                p.setdotheight(-1);
            }
        const bool panels = fits && fits->divided && pergroup && !fits->groups.empty();
        if (panels) {
            // Labels go only where no neighbour stands below or to the left: with 5 panels in 3
            // columns, panels 2, 3 and 4 get horizontal labels, and panels 0 and 3 get vertical
            // ones.
            const int n = axes.panelcount, columns = std::max(axes.columns, 1);
            for (int i = 0; i < n; ++i) {
                c.Brush.Color = background;
                if (residualplot)
                    tekenresidu(i, i >= n - columns, model, i % columns == 0);
                else
                    tekenpuntenwolk(i, i >= n - columns, i % columns == 0);
            }
        } else if (residualplot) {
            tekenresidu(-1, true, model, true);
        } else {
            tekenpuntenwolk(-1, true, true);
        }
        c.Flush();
        // PointLabel draws its box on this copy, so the chart itself stays free of boxes.
        labels.Assign(chart.Image());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A straight line needs only its two end points; the other models are drawn as a chain of short
// segments.
void tregressionchart::DrawModel(const tregression& record, const tplotmapping& m)
{
    if (model == ModelLinear)
        tekenlijn(record, true, m);
    else
        tekencurve(record, model, m);
}

// Draws the axes first, then the points, the squares of the search tab and last the lines. In a
// divided data set shown as a single plot, the points have their group's colours while the curve
// is that of the whole data set.
void tregressionchart::tekenpuntenwolk(int panel, bool horizontallabels, bool verticallabels)
{
    tcanvas& c = chart.Canvas();
    const TColor brush = c.Brush.Color;
    const bool divided = fits && fits->divided;
    const tplotmapping m = DrawPanel(panel, horizontallabels, verticallabels);
    sumofsquares = 0;
    if (dataset && x && y) {
        tppnlist& cases = *dataset->cases;
        // The points go straight into the picture; the squares of the search tab follow them.
        struct tsquare {
            int x1, y1, x2, y2;
        };
        std::vector<tsquare> squarelist;
        const tpixels image(*c.Image());
        for (int i = 0; i < cases.Count(); ++i) {
            tpersoon& p = cases[i];
            if (!p.selected()) continue;
            int group = 0;
            extended vx, vy;
            if (!PanelCase(p, panel, group, vx, vy)) continue;
            const extended fx = m.Px(vx), fy = m.Py(vy);
            // Written as a negated test so that NaN is skipped too. The bound keeps the values
            // within the int that Round returns.
            if (!(std::fabs(fx) < 1e9L && std::fabs(fy) < 1e9L)) continue;
            const int px = Round(fx), py = Round(fy);
            p.setdotoffset(px);
            p.setdotheight(py);
            if (px >= m.left && px <= m.right && py >= m.top && py <= m.bottom)
                StampPointMark(image, PointMark(false, divided ? TColor(GroupColour(group)) : clPurple), px, py);
            if (searchtab) {
                // The residual here is measured from the user's search line, not from the fitted
                // one.
                const extended e = vy - (slope * vx + constant);
                sumofsquares += e * e;
                if (squares) {
                    // A square on the screen: its side is the residual's height in pixels, also
                    // where the two axes have very different scales.
                    const int dy = Round(m.sy * e);
                    const int dx = m.sx * e < 0 ? -std::abs(dy) : std::abs(dy);
                    // The opposite corner lies on the row of the search line. With sy = -30 and e
                    // = 2, dy and dx are both -60; a rising line then puts the corner at (px + 60,
                    // py + 60), any other line at (px - 60, py + 60).
                    squarelist.push_back({px, py, slope > 0 ? px - dx : px + dx, py - dy});
                }
            }
        }
        if (!squarelist.empty()) {
            // The square of each residual, in the plot only.
            const TColor pen = c.Pen.Color;
            c.Pen.Color = clAqua;
            c.Brush.Style = bsClear;
            // A large residual gives a square that can run far past the plot, over the labels or
            // into another panel, so the drawing is clipped.
            c.SetClipRect(Rect(m.left, m.top, m.right + 1, m.bottom + 1));
            for (const tsquare& q : squarelist) c.Rectangle(q.x1, q.y1, q.x2, q.y2);
            c.ResetClip();
            c.Brush.Style = bsSolid;
            c.Pen.Color = pen;
        }
    }
    const tregression* record = fits ? fits->Record(panel) : nullptr;
    if (record) {
        // The search line belongs to the undivided data set. With sub groups, the search tab shows
        // the fitted model instead, and the sum and equation texts are not renewed.
        if (!searchtab || divided) {
            DrawModel(*record, m);
        } else {
            tekenzoeklijn(m);
            if (showbestline) tekenlijn(*record, true, m);
            sumtext = rtl::Format("%f", {sumofsquares});
            const std::string yname = y ? y->name : "";
            const std::string xname = x ? x->name : "";
            equationtext = yname + " = " + geefregressiestring(constant, slope, xname);
            bestlinetext = record->linearavailable ? yname + " = " + geefregressiestring(record->a, record->b, xname) : "";
        }
    }
    c.Brush.Style = bsSolid;
    c.Brush.Color = brush;
}

// Draws the fitted straight line between the two ends of the horizontal axis. On the search tab it
// follows showbestline, elsewhere curve; when the line is hidden, its bands are hidden too. A
// probability text that cannot be read also stops the line.
void tregressionchart::tekenlijn(const tregression& record, bool drawline, const tplotmapping& m)
{
    extended p;
    if (!BandProbability(p)) return;
    if (!record.linearavailable) return;
    if (!((searchtab && showbestline) || (!searchtab && curve))) return;
    const extended xmin = axes.horizontalaxis.minimum, xmax = axes.horizontalaxis.maximum;
    if (drawline)
        DrawRealSegment(chart.Canvas(), m.Px(xmax), m.Py(record.a + record.b * xmax), m.Px(xmin),
                        m.Py(record.a + record.b * xmin), m.top, m.bottom);
    if (bands) tekenbanden(record, false, ModelLinear, m);
}

// Joins 101 evenly spaced points of the fitted curve. The bands have their own switch and are
// drawn even when the curve is off.
void tregressionchart::tekencurve(const tregression& record, int curvemodel, const tplotmapping& m)
{
    if (!record.Available(curvemodel)) return;
    tcanvas& c = chart.Canvas();
    if (curve) {
        const extended xmin = axes.horizontalaxis.minimum, xmax = axes.horizontalaxis.maximum;
        bool previous = false;
        extended px0 = 0, py0 = 0;
        for (int i = 0; i <= 100; ++i) {
            const extended xi = xmin + (xmax - xmin) * i / 100;
            extended yi;
            const bool ok = record.Fitted(curvemodel, xi, yi) && std::isfinite(m.Py(yi));
            // Only two neighbouring valid points are joined, so the curve breaks where no value
            // can be formed. For the power model on an axis from -2 to 8, the steps up to x = 0
            // fail and the first segment runs from 0.1 to 0.2.
            if (ok && previous) DrawRealSegment(c, px0, py0, m.Px(xi), m.Py(yi), m.top, m.bottom);
            if (ok) {
                px0 = m.Px(xi);
                py0 = m.Py(yi);
            }
            previous = ok;
        }
    }
    if (bands) tekenbanden(record, false, curvemodel, m);
}

// Draws the four bounds along the axis in the same 100 steps as the curve. In residual mode the
// fitted value is subtracted, so the bounds lie around zero. Nothing is drawn without a
// probability between 0 and 1, an available model and enough degrees of freedom.
void tregressionchart::tekenbanden(const tregression& record, bool residualmode, int bandmodel, const tplotmapping& m)
{
    extended p, t;
    if (!BandProbability(p) || !(p > 0 && p < 1)) return;
    if (!record.Available(bandmodel) || !BandMultiplier(record.ResidualDf(bandmodel), p, t)) return;
    // Interval expects the multiplier already combined with the standard error; both are the same
    // at every x, so they are worked out once.
    const extended k = t * record.StandardError(bandmodel);
    tcanvas& c = chart.Canvas();
    const TColor pen = c.Pen.Color;
    const extended xmin = axes.horizontalaxis.minimum, xmax = axes.horizontalaxis.maximum;
    // Lines 0 and 3 the prediction bounds, 1 and 2 the confidence bounds.
    extended last[4][2] = {};
    // The zeros in last are never drawn, because last is read only after a valid step has filled
    // it.
    bool previous = false;
    for (int i = 0; i <= 100; ++i) {
        const extended xi = xmin + (xmax - xmin) * i / 100;
        extended yhat, bounds[4];
        bool ok = record.Fitted(bandmodel, xi, yhat) && record.Interval(bandmodel, xi, k, true, bounds[0], bounds[3]) &&
                  record.Interval(bandmodel, xi, k, false, bounds[1], bounds[2]);
        if (ok) {
            for (int j = 0; j < 4; ++j) {
                const extended v = residualmode ? bounds[j] - yhat : bounds[j];
                const extended px = m.Px(xi), py = m.Py(v);
                // A bound that cannot be placed stops the remaining lines of this step and also
                // keeps the next step from joining on to it.
                if (!std::isfinite(py)) ok = false;
                if (ok && previous) {
                    c.Pen.Color = j == 0 || j == 3 ? clRed : clLime;
                    DrawRealSegment(c, last[j][0], last[j][1], px, py, m.top, m.bottom);
                }
                last[j][0] = px;
                last[j][1] = py;
            }
        }
        previous = ok;
    }
    c.Pen.Color = clBlack;
    (void)pen;
}

// The red dot marks the point of the means. The least-squares line passes through it, so it helps
// the user to find that line.
void tregressionchart::tekenzoeklijn(const tplotmapping& m)
{
    tcanvas& c = chart.Canvas();
    const extended xmin = axes.horizontalaxis.minimum, xmax = axes.horizontalaxis.maximum;
    c.Pen.Width = 3;
    DrawRealSegment(c, m.Px(xmax), m.Py(slope * xmax + constant), m.Px(xmin), m.Py(slope * xmin + constant), m.top,
                    m.bottom);
    c.Pen.Width = 1;
    if (fits && fits->total.linearavailable) {
        const TColor brush = c.Brush.Color;
        c.Brush.Color = clRed;
        c.Brush.Style = bsSolid;
        const int px = Round(m.Px(fits->total.xmean)), py = Round(m.Py(fits->total.ymean));
        c.Ellipse(px - Radius, py - Radius, px + Radius + 1, py + Radius + 1);
        c.Brush.Color = brush;
    }
}

// Finds the axis ranges of the residual plot from the largest residual of the whole data set, so
// all panels share one scale. In a divided data set each case is measured against its own group's
// fit. When the model is not available for the total, the earlier ranges stay.
void tregressionchart::maakresidu_uitvoer()
{
    if (!fits || !dataset || !x || !y || !fits->total.Available(model)) return;
    extended M = 0;
    tppnlist& cases = *dataset->cases;
    for (int i = 0; i < cases.Count(); ++i) {
        tpersoon& p = cases[i];
        if (!p.selected()) continue;
        const tregression* record = &fits->total;
        if (fits->divided) {
            const int group = fits->GroupIndex(*dataset, p);
            if (group < 0) continue;
            record = fits->Record(group);
        }
        if (!record || !record->Available(model)) continue;
        extended vx, vy, fitted;
        if (!GetCaseValue(*dataset, *x, p, vx) || !GetCaseValue(*dataset, *y, p, vy)) continue;
        if (!record->Fitted(model, vx, fitted)) continue;
        const extended e = vy - fitted;
        p.setextra2(e);
        M = std::max(M, std::fabs(e));
    }
    // With every residual zero, or no usable case, the axis still needs a length and becomes -1.1
    // to 1.1. A largest residual of 4 gives -4.4 to 4.4.
    if (M == 0) M = 1;
    residuallow = -1.1L * M;
    residualhigh = 1.1L * M;
    PaddedRange(xlow, xhigh, residualxlow, residualxhigh);
}

// Draws the residuals of one panel, or of all cases for panel -1, around a zero line. The brush is
// put back on both ways out, because it is changed for the marks' surroundings by other drawing on
// the same canvas.
void tregressionchart::tekenresidu(int panel, bool horizontallabels, int residualmodel, bool verticallabels)
{
    tcanvas& c = chart.Canvas();
    const TColor brush = c.Brush.Color;
    const bool divided = fits && fits->divided;
    const tplotmapping m = DrawPanel(panel, horizontallabels, verticallabels);
    // The residual range is symmetric, so zero lies exactly halfway and needs no mapping.
    const int middle = (m.top + m.bottom) / 2;
    c.MoveTo(m.left, middle);
    c.LineTo(m.right, middle);
    const tregression* record = fits ? fits->Record(panel) : nullptr;
    if (!record || !record->Available(residualmodel) || !dataset || !x || !y) {
        c.Brush.Color = brush;
        return;
    }
    tppnlist& cases = *dataset->cases;
    const tpixels image(*c.Image());
    for (int i = 0; i < cases.Count(); ++i) {
        tpersoon& p = cases[i];
        if (!p.selected()) continue;
        int group = 0;
        extended vx, vy, fitted;
        if (!PanelCase(p, panel, group, vx, vy)) continue;
        // These models are fitted on logarithms, so cases without one took no part in the fit and
        // get no dot.
        if (residualmodel == ModelExponential && !(vy > 0)) continue;
        if (residualmodel == ModelPower && !(vx > 0 && vy > 0)) continue;
        // A sub group's own curve gives its cases' residuals in the single plot too.
        const tregression* own = record;
        if (divided && panel < 0) own = fits->Record(group);
        if (!own || !own->Available(residualmodel) || !own->Fitted(residualmodel, vx, fitted)) continue;
        const extended e = vy - fitted;
        // Kept for PointLabel, which shows this number beside the dot.
        p.setextra2(e);
        const extended fx = m.Px(vx), fy = m.Py(e);
        if (!(std::fabs(fx) < 1e9L && std::fabs(fy) < 1e9L)) continue;
        const int px = Round(fx), py = Round(fy);
        p.setdotoffset(px);
        p.setdotheight(py);
        if (px >= m.left && px <= m.right && py >= m.top && py <= m.bottom)
            StampPointMark(image, PointMark(true, divided ? TColor(GroupColour(group)) : clPurple), px, py);
    }
    // In the single plot these are the bands of the whole data set's fit, even when the dots are
    // measured from their groups' curves.
    if (bands) tekenbanden(*record, true, residualmodel, m);
    c.Brush.Color = brush;
}

// Sets up the search game from the total's fit, so ComputeFits must have run. Both the bar
// positions that give the best line and the starting positions are drawn at random from 20 to 79,
// so the bars do not give the answer away.
void tregressionchart::preparelijn(int width, int height)
{
    if (!fits) return;
    const tregression& t = fits->total;
    b0 = t.b;
    // The height of the fitted line at the mean of x, the point around which the search line
    // turns.
    y0 = t.b * t.xmean + t.a;
    levelstep = -extended(std::max(height, 1)) / 500;
    // The slope step follows the uncertainty of the slope but has a lower limit: width 400 and seb
    // 0.1 give max(0.5, 0.3) / 50, a step of -0.01.
    slopestep = -std::max(200 / extended(std::max(width, 1)), 3 * t.seb) / 50;
    sloperef = 20 + rtl::Random(60);
    levelref = 20 + rtl::Random(60);
    slopeposition = 20 + rtl::Random(60);
    levelposition = 20 + rtl::Random(60);
    bepaalzoeklijn(slopeposition, levelposition);
}

// Turns the bar positions into a line; with both bars at their reference it is the fitted line.
// The slope bar turns the line around the mean of x, and the level bar only shifts it. With b0 =
// 2, sloperef = 50, slopebar = 40 and step -0.01 the slope is 1.9; with mean 10, y0 = 25 and the
// level bar at its reference, the constant is 25 - 19 = 6, so the height at 10 is still 25.
void tregressionchart::bepaalzoeklijn(int slopebar, int levelbar)
{
    const extended xmean = fits ? fits->total.xmean : 0;
    slope = (sloperef - slopebar) * slopestep + b0;
    constant = (levelref - levelbar) * levelstep + y0 - slope * xmean;
}

// Shows a box with the values of the dot nearest to the given pixel and returns the index of its
// case, or -1 when there is none. It relies on the positions stored by the last drawing.
int tregressionchart::PointLabel(int px, int py)
{
    // A fresh copy wipes the box of the previous call, also when no dot is found this time.
    labels.Assign(chart.Image());
    if (!dataset || !x || !y) return -1;
    tppnlist& cases = *dataset->cases;
    int best = -1;
    int64_t distance = 0;
    for (int i = 0; i < cases.Count(); ++i) {
        const tpersoon& p = cases[i];
        if (p.dotoffset() < 0 && p.dotheight() < 0) continue;
        // The distance is the sum of the horizontal and vertical steps. Of dots equally near, the
        // first case wins.
        const int64_t d = std::llabs(int64_t(p.dotoffset()) - px) + std::llabs(int64_t(p.dotheight()) - py);
        if (best < 0 || d < distance) {
            best = i;
            distance = d;
        }
    }
    // A dot 25 pixels across and 15 down is at 40 and no longer counts; 39 still does.
    if (best < 0 || distance >= 40) return -1;
    const tpersoon& p = cases[best];
    bool nottext = false, asnumber = false;
    std::vector<std::string> lines = {
        "Record " + std::to_string(best + 1),
        "(" + CaseValueText(dataset, x, &p, nottext, asnumber) + " ; " + CaseValueText(dataset, y, &p, nottext, asnumber) +
            ")"};
    if (residualplot) lines.push_back("Residual plot " + FormatReal(-1, p.extra2()));
    tcanvas& c = labels.Canvas();
    c.Font = ChartFont();
    const int h = axes.lineheight > 0 ? axes.lineheight : c.TextHeight("H");
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, c.TextWidth(line));
    int width = widest + 15;
    if (residualplot) width = std::max(width, c.TextWidth(lines.back()) + 20);
    // One line height more than the text has lines: half of it is left above the text and half
    // below.
    const int height = (residualplot ? 4 : 3) * h;
    // Right of and below the point; to the left of it or higher up where the chart ends, so the
    // box is seen whole.
    int x0 = p.dotoffset() + 5, y0 = p.dotheight();
    // With a chart 400 wide, a box 100 wide and a dot at 350, the right side would end at 455, so
    // the box starts at 350 - 5 - 100 = 245.
    if (x0 + width >= labels.Width()) x0 = std::max(0, p.dotoffset() - 5 - width);
    if (y0 + height >= labels.Height()) y0 = std::max(0, labels.Height() - 1 - height);
    c.Brush.Style = bsSolid;
    c.Brush.Color = clYellow;
    c.Pen.Color = clBlack;
    c.Rectangle(x0, y0, x0 + width, y0 + height);
    for (size_t i = 0; i < lines.size(); ++i) c.TextOut(x0 + 5, y0 + h / 2 + int(i) * h, lines[i]);
    c.Flush();
    return best;
}

}  // namespace stats
