#include "graphing/graph/plotting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "graphing/formula/codewalk.h"
#include "graphing/formula/pixelroad.h"
#include "graphing/formula/straightcode.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/programvalues.h"

namespace graphing {

using namespace canvas;

namespace {

// One sample of a walk: the parameter (x for a formula, t for a curve), the point and whether
// it is defined. The samples of a block also carry their pixel, worked out once: every sample of
// a plain run is the end of one segment and the start of the next.
struct tsample {
    extended p = 0, x = 0, y = 0;
    bool ok = false;
    int8_t placed = 0;  // 1: pixel is the point's, -1: the point has none (a logarithmic axis), 0: not known
    TPoint pixel{};
};

// The value of a formula at x: straight code prepared once for the drawing, other code through
// EvaluateFunctie; the same value either way.
inline extended ValueAt(const tstraightcode& code, const tfunctie& f, bool& ok, extended x, tworkbudget* budget)
{
    if (code.Prepared())
        return code.Evaluate(ok, x, Variable102, Variable103);
    return EvaluateFunctie(f, ok, x, budget);
}

// The pixels of one drawing: value to pixel, runs of segments gathered into polylines, single
// pixels, dots, circles and pole marks.
class tplotter {
public:
    tplotter(tcanvas& c, const tplotarea& area, TColor colour, bool lines)
        : c_(c), m_(area.mapping), xscale_(m_.xscale), xoffset_(m_.xoffset), yscale_(m_.yscale),
          yoffset_(m_.yoffset), width_(area.width), height_(area.height), colour_(colour), lines_(lines)
    {
    }
    ~tplotter() { Flush(); }
    tplotter(const tplotter&) = delete;
    tplotter& operator=(const tplotter&) = delete;

    // False where a logarithmic axis gets a coordinate that is not positive.
    bool ToPixel(extended x, extended y, TPoint& p) const
    {
        if (m_.xlog) {
            if (!(x > 0))
                return false;
            x = std::log(x);
        }
        if (m_.ylog) {
            if (!(y > 0))
                return false;
            y = std::log(y);
        }
        p = TPoint{Column(x), Row(y)};
        return true;
    }
    // The pixel column and row of coordinates on linear axes.
    int Column(extended x) const { return ClampToScreen(x * xscale_ + xoffset_); }
    int Row(extended y) const { return ClampToScreen(y * yscale_ + yoffset_); }
    extended XScale() const { return xscale_; }
    extended XOffset() const { return xoffset_; }
    extended YScale() const { return yscale_; }
    extended YOffset() const { return yoffset_; }
    bool XLog() const { return m_.xlog; }
    bool YLog() const { return m_.ylog; }


    // Line mode: a line from a to b; the other modes set the pixel of b.
    void Segment(const tsample& a, const tsample& b)
    {
        TPoint pa, pb;
        if (PixelOf(a, pa) && PixelOf(b, pb))
            Join(pa, pb);
    }

    // Segment between two pixels.
    void Join(TPoint pa, TPoint pb)
    {
        if (!lines_) {
            c_.SetPixel(pb.X, pb.Y, colour_);
            return;
        }
        // Most samples of a graph fall on the pixel of the one before.
        if (pa == pb && run_ > 0 && points_[run_ - 1] == pa)
            return;
        // A segment wholly beside the picture sets no pixel: the branches of a pole run off to
        // the clamped rows of +-16000 and back.
        if ((pa.Y < 0 && pb.Y < 0) || (pa.Y >= height_ && pb.Y >= height_) || (pa.X < 0 && pb.X < 0) ||
            (pa.X >= width_ && pb.X >= width_))
            return;
        if (run_ == 0 || !(points_[run_ - 1] == pa)) {
            Flush();
            points_[run_++] = pa;
        }
        if (pb == points_[run_ - 1])
            return;
        if (run_ == points_.size()) {
            const TPoint last = points_[run_ - 1];
            Flush();
            points_[run_++] = last;
        }
        points_[run_++] = pb;
    }

    bool PixelOf(const tsample& s, TPoint& p) const
    {
        if (s.placed == 0)
            return ToPixel(s.x, s.y, p);
        p = s.pixel;
        return s.placed > 0;
    }

    void PutPixel(extended x, extended y)
    {
        TPoint p;
        if (ToPixel(x, y, p))
            c_.SetPixel(p.X, p.Y, colour_);
    }

    void PutDot(int radius, extended x, extended y)
    {
        TPoint p;
        if (ToPixel(x, y, p))
            c_.Ellipse(p.X - radius, p.Y - radius, p.X + radius + 1, p.Y + radius + 1);
    }

    void PutCircle(extended x, extended y)
    {
        Flush();
        const TBrushStyle saved = c_.Brush.Style;
        c_.Brush.Style = bsClear;
        PutDot(3, x, y);
        c_.Brush.Style = saved;
    }

    // A red dashed vertical line at the column of x: dashes of 10 pixels every 20.
    void Asymptote(extended x)
    {
        if (m_.xlog && !(x > 0))
            return;
        Flush();
        const int col = ClampToScreen((m_.xlog ? std::log(x) : x) * m_.xscale + m_.xoffset);
        c_.Pen.Color = clRed;
        c_.Pen.Style = psSolid;
        for (int row = 0; row < height_; row += 20) {
            c_.MoveTo(col, row);
            c_.LineTo(col, row + 10);
        }
        c_.Pen.Color = colour_;
        c_.Pen.Style = psSolid;
    }

    void Flush()
    {
        if (run_ >= 2)
            c_.Polyline(std::span<const TPoint>(points_.data(), run_));
        run_ = 0;
    }

private:
    tcanvas& c_;
    const tpixelmapping& m_;
    const extended xscale_, xoffset_, yscale_, yoffset_;
    int width_, height_;
    TColor colour_;
    bool lines_;
    std::array<TPoint, 512> points_{};
    size_t run_ = 0;
};

// The sample step, probe budget, tolerance and jump threshold of a density.
struct tdensity {
    extended step = 0;
    int budget = 6;
    extended tolerance = 0;
    extended jump = 0;
};

int DensityIndex(uint8_t d) { return d > 2 ? 1 : int(d); }

// The walk shared by formulas (Curve false: the parameter is x, one direction) and curves
// (Curve true: the parameter is t, directions of x and of y). Its samples come in blocks.
template <bool Curve>
class twalk {
public:
    twalk(tplotter& out, const tfunctie& fx, const tfunctie* fy, const tdensity& d, extended end, bool multiply,
          bool pole, bool doubleroad, tworkbudget* budget)
        : out_(out), fx_(fx), fy_(fy), d_(d), end_(end), multiply_(multiply), pole_(pole), double_(doubleroad),
          budget_(budget), factor_(multiply ? std::exp(d.step) : 1), sx_(fx)
    {
        if (fy)
            sy_.emplace(*fy);
    }

    long Evaluations() const { return evaluations_; }

    void Run(extended start)
    {
        b_.p = start;
        Eval(b_);
        c_.p = start + d_.step;
        Eval(c_);
        rising_ = Dir(b_, c_);
        while (c_.p < end_) {
            // A turn whose bracket closed on b itself hands back the same b and c: found again,
            // it would hold the walk there for ever, so the walk then steps on past it.
            const bool stalled = a_.p == b_.p && b_.p == c_.p;
            a_ = b_;
            b_ = c_;
            const int before = rising_;
            if (!Next(c_))
                break;
            rising_ = Dir(b_, c_);
            if (stalled)
                continue;
            if (a_.ok && b_.ok && c_.ok && rising_ == before) {
                out_.Segment(a_, b_);
                Glide();
                continue;
            }
            // The refinements compare their probes with a, b and c, also at the same x: all of
            // them are then the extended evaluator's values, whichever road the walk took.
            if (double_) {
                Eval(a_);
                Eval(b_);
                Eval(c_);
            }
            if (a_.ok && b_.ok && c_.ok)
                Turn(before);
            else
                Edge(a_, b_, c_);
        }
        if (b_.ok && c_.ok)
            out_.Segment(b_, c_);
    }

private:
    // The plain steps that follow a plain step, taken straight from the block: while the next
    // sample is defined and the graph keeps its direction, each step only draws the segment
    // from a to b. Left as the loop above leaves them after as many steps: c the block's last
    // sample used, b and a the two before it.
    void Glide()
    {
        // c is the block's sample next_ - 1 (the step just taken read it), a, b and c are defined,
        // and b lies before c, so the next step neither stalls nor needs a new block.
        const size_t first = next_;
        if (first >= count_ || !oks_[first] || rises_[first] != rising_)
            return;
        out_.Segment(b_, c_);
        size_t j = first + 1;
        for (; j < count_ && oks_[j] && rises_[j] == rising_; ++j)
            if (placed_[j - 2] > 0 && placed_[j - 1] > 0)
                out_.Join(pixels_[j - 2], pixels_[j - 1]);
        if (j - first == 1)
            a_ = b_;
        else
            Load(a_, j - 3);
        Load(b_, j - 2);
        Load(c_, j - 1);
        next_ = j;
    }

    // Sample i of the block.
    void Load(tsample& s, size_t i) const
    {
        s.p = xs_[i];
        if constexpr (Curve) {
            s.x = xv_[i];
            s.y = yv_[i];
        } else {
            s.x = xs_[i];
            s.y = xv_[i];
        }
        s.ok = oks_[i];
        s.placed = placed_[i];
        s.pixel = pixels_[i];
    }

    // Dir of the block's samples i and j.
    int DirAt(size_t i, size_t j) const
    {
        if constexpr (Curve)
            return (xv_[i] < xv_[j] ? 1 : 0) | (yv_[i] < yv_[j] ? 2 : 0);
        else
            return xv_[i] < xv_[j] ? 1 : 0;
    }

    extended Value(const tstraightcode& code, const tfunctie& f, bool& ok, extended p) const
    {
        return ValueAt(code, f, ok, p, budget_);
    }

    void Eval(tsample& s)
    {
        s.placed = 0;
        if constexpr (Curve) {
            evaluations_ += 1;
            s.x = Value(sx_, fx_, s.ok, s.p);
            if (s.ok) {
                evaluations_ += 1;
                s.y = Value(*sy_, *fy_, s.ok, s.p);
            }
        } else {
            evaluations_ += 1;
            s.x = s.p;
            s.y = Value(sx_, fx_, s.ok, s.p);
        }
    }

    extended Advance(extended p) const { return multiply_ ? p * factor_ : p + d_.step; }

    // The walk's next sample after c: from the block evaluated ahead while the walk keeps to
    // its regular steps; a new block where a refinement moved c. False when the steps no
    // longer advance (a step below the resolution of the reals there).
    bool Next(tsample& c)
    {
        if (!(next_ > 0 && next_ < count_ && xs_[next_ - 1] == c.p)) {
            // A walk that used up its block goes on with a long one; after a refinement, whose
            // next turn may be near, the block is short, so that little is evaluated in vain.
            const bool onward = count_ > 0 && next_ == count_ && xs_[count_ - 1] == c.p;
            Refill(c.p, onward ? Block : FirstBlock);
        }
        if (next_ >= count_)
            return false;
        Load(c, next_++);
        return true;
    }

    void Refill(extended from, size_t length)
    {
        count_ = 0;
        next_ = 0;
        // A formula on linear axes: the samples' columns come with their x, their rows and
        // directions with their y. The loops keep to locals, which stay in the registers.
        const bool linear = !Curve && !out_.XLog() && !out_.YLog();
        extended p = from;
        const extended end = end_, step = d_.step, factor = factor_;
        const extended xscale = out_.XScale(), xoffset = out_.XOffset();
        const bool multiply = multiply_;
        size_t count = 0;
        while (count < length) {
            extended n = multiply ? p * factor : p + step;  // Advance
            if (n > end)
                n = end;
            if (!(n > p))
                break;
            xs_[count] = n;
            if (linear)
                pixels_[count].X = ClampToScreen(n * xscale + xoffset);
            ++count;
            p = n;
            if (n >= end)
                break;
        }
        count_ = count;
        if (count_ == 0)
            return;
        auto block = double_ ? EvaluatePixelBlock : EvaluateFunctieBlock;
        if constexpr (Curve) {
            block(fx_, xs_.data(), xv_.data(), oks_.data(), int(count_), budget_);
            evaluations_ += long(count_);
            // (A sample whose x is undefined keeps the y its place in the block last had.)
            for (size_t i = 0; i < count_; ++i) {
                if (oks_[i]) {
                    evaluations_ += 1;
                    bool ok = true;
                    yv_[i] = Value(*sy_, *fy_, ok, xs_[i]);
                    oks_[i] = ok;
                }
                placed_[i] = out_.ToPixel(xv_[i], yv_[i], pixels_[i]) ? 1 : -1;
            }
        } else {
            block(fx_, xs_.data(), xv_.data(), oks_.data(), int(count_), budget_);
            evaluations_ += long(count_);
            if (linear) {
                const extended yscale = out_.YScale(), yoffset = out_.YOffset();
                extended before = xv_[0];
                for (size_t i = 0; i < count; ++i) {
                    const extended y = xv_[i];
                    pixels_[i].Y = ClampToScreen(y * yscale + yoffset);
                    placed_[i] = 1;
                    rises_[i] = before < y ? 1 : 0;
                    before = y;
                }
                return;
            }
            for (size_t i = 0; i < count_; ++i)
                placed_[i] = out_.ToPixel(xs_[i], xv_[i], pixels_[i]) ? 1 : -1;
        }
        for (size_t i = 1; i < count_; ++i)
            rises_[i] = int8_t(DirAt(i - 1, i));
    }

    static int Dir(const tsample& u, const tsample& v)
    {
        if constexpr (Curve)
            return (u.x < v.x ? 1 : 0) | (u.y < v.y ? 2 : 0);
        else
            return u.y < v.y ? 1 : 0;
    }
    static extended Diff(const tsample& u, const tsample& v)
    {
        if constexpr (Curve)
            return std::fabs(u.x - v.x) + std::fabs(u.y - v.y);
        else
            return std::fabs(u.y - v.y);
    }
    static extended Size(const tsample& u)
    {
        if constexpr (Curve)
            return std::fabs(u.x) + std::fabs(u.y);
        else
            return std::fabs(u.y);
    }

    // Follows the graph from its last defined sample to the edge of the domain by bisection.
    // In the third case (a defined, b not) the closest defined probe becomes the walk's b.
    void Edge(const tsample& a, tsample& b, const tsample& c)
    {
        tsample start;
        extended h;
        bool third = false;
        if (a.ok && b.ok && !c.ok) {
            out_.Segment(a, b);
            start = b;
            h = (c.p - b.p) / 2;
        } else if (b.ok && c.ok && !a.ok) {
            out_.Segment(b, c);
            start = b;
            h = (a.p - b.p) / 2;
        } else if (a.ok && !b.ok) {
            start = a;
            h = (b.p - a.p) / 2;
            third = true;
        } else {
            return;
        }
        const extended outward = h > 0 ? 1 : -1;
        tsample last = start, previous = start, probe = start;
        for (int counter = 1;;) {
            probe.p += h;
            Eval(probe);
            if (probe.ok) {
                out_.Segment(last, probe);
                previous = last;
                last = probe;
                h = outward * std::fabs(h) / 2;
            } else {
                h = -outward * std::fabs(h) / 2;
            }
            ++counter;
            if ((probe.ok || counter >= d_.budget) && counter > 5 &&
                (Diff(previous, last) < d_.tolerance || counter >= d_.budget))
                break;
        }
        if constexpr (!Curve) {
            if (std::fabs(last.y) > d_.jump && pole_)
                out_.Asymptote(last.p + h);
        }
        if (third && probe.ok && last.p < c.p)
            b = last;
    }

    // The graph turns between a and c: the bracket narrows on the turn; a turn whose ends run
    // off beyond the jump threshold is a pole (formulas: with a pole operation) or a jump
    // between branches (curves) and is not joined.
    void Turn(int before)
    {
        tsample L = a_, M = b_, R = c_, P;
        P.p = (M.p + R.p) / 2;
        Eval(P);
        int counter = 1;
        // A probe outside the domain ends the turn: the edge is followed from the bracket and
        // the walk goes on from P to R.
        auto leave = [&](const tsample& u, tsample& v, const tsample& w) {
            Edge(u, v, w);
            b_ = P;
            c_ = R;
            rising_ = Dir(b_, c_);
        };
        for (;;) {
            ++counter;
            if (Dir(M, P) == before) {
                out_.Segment(L, M);
                L = M;
                M = P;
                P.p = (P.p + R.p) / 2;
                Eval(P);
                if (!P.ok)
                    return leave(L, M, P);
            } else {
                R = P;
                P = M;
                M.p = (L.p + M.p) / 2;
                Eval(M);
                if (!M.ok)
                    return leave(M, P, R);
            }
            const extended V = Diff(L, M) + Diff(M, P) + Diff(P, R);
            const extended S = Size(L) + Size(R);
            if (!(counter <= 4 || (V >= d_.tolerance && S <= 4 * d_.jump && counter <= 20)))
                break;
        }
        const extended S = Size(L) + Size(R);
        bool joined;
        if constexpr (Curve)
            joined = S <= 4 * d_.jump && counter <= 20;
        else
            joined = !(S > 4 * d_.jump && pole_);
        if (joined) {
            out_.Segment(L, R);
            c_ = R;
        } else {
            if constexpr (!Curve)
                out_.Asymptote((L.p + R.p) / 2);
            b_ = R;
            c_.p = R.p + (R.p - P.p) / 2;
            Eval(c_);
        }
        rising_ = Dir(b_, c_);
    }

    // The samples evaluated ahead: at most Block, FirstBlock after a refinement.
    static constexpr size_t Block = 128, FirstBlock = 32;

    tplotter& out_;
    const tfunctie& fx_;
    const tfunctie* fy_;
    tdensity d_;
    extended end_;
    bool multiply_;
    bool pole_;
    bool double_;
    tworkbudget* budget_;
    extended factor_;
    // The formulas prepared once for the drawing: the formula or x of the curve, y of the curve.
    const tstraightcode sx_;
    std::optional<tstraightcode> sy_;
    long evaluations_ = 0;
    tsample a_, b_, c_;
    int rising_ = 0;
    // The block: the parameters, the values (a formula's y, a curve's x and y), whether they are
    // defined and the pixels of the points.
    std::array<extended, Block> xs_{}, xv_{}, yv_{};
    std::array<bool, Block> oks_{};
    std::array<int8_t, Block> placed_{};
    std::array<int8_t, Block> rises_{};  // from 1 on: Dir of the sample before and this one
    std::array<TPoint, Block> pixels_{};
    size_t count_ = 0, next_ = 0;
};

// The canvas's pen colour, brush colour and clip region, given back when the drawing ends.
class tcanvasstate {
public:
    explicit tcanvasstate(tcanvas& c)
        : c_(c), pen_(c.Pen.Color), brush_(c.Brush.Color), clipped_(c.HasClip()), clip_(c.ClipRect())
    {
    }
    ~tcanvasstate()
    {
        c_.Pen.Color = pen_;
        c_.Brush.Color = brush_;
        if (clipped_)
            c_.SetClipRect(clip_);
        else
            c_.ResetClip();
    }
    tcanvasstate(const tcanvasstate&) = delete;
    tcanvasstate& operator=(const tcanvasstate&) = delete;

private:
    tcanvas& c_;
    TColor pen_, brush_;
    bool clipped_;
    TRect clip_;
};

void ClipToGraphArea(tcanvas& c, const tplotarea& area)
{
    if (area.leftclip > 0 || area.bottomclip > 0)
        c.SetClipRect(TRect{area.leftclip, 0, area.width, area.height - area.bottomclip});
}

extended Ln(extended v, bool logarithmic) { return logarithmic ? std::log(v) : v; }

constexpr extended MaxCurveSteps = 1 << 22;

// More whole numbers than this are not drawn one by one: dots of 2 pixels cover the picture long
// before, and the count bounds the work of a drawing whatever the range.
constexpr int64_t MaxWholeNumbers = int64_t(1) << 20;

long PlotWholeNumbers(const tfunctie& f, const tplotarea& area, tplotter& out, tcanvas& c, tworkbudget* budget)
{
    const extended lo = std::trunc(area.xmin), hi = std::trunc(area.xmax) + 1;
    if (!(hi - lo < MaxWholeNumbers))
        return 0;
    const tstraightcode code(f);
    const int64_t count = int64_t(hi - lo) + 1;
    const int radius = count > 30 ? 2 : count > 20 ? 3 : count > 10 ? 4 : 5;
    const TBrushStyle style = c.Brush.Style;
    c.Brush.Style = bsSolid;
    c.Brush.Color = TColor(f.colour);
    long evaluations = 0;
    for (int64_t i = 0; i < count; ++i) {
        const extended x = lo + extended(i);
        bool ok = false;
        const extended y = ValueAt(code, f, ok, x, budget);
        ++evaluations;
        if (ok)
            out.PutDot(radius, x, y);
    }
    c.Brush.Style = style;
    return evaluations;
}

void PlotTablePoints(const tfunctie& f, const tplotarea& area, tplotter& out, extended xstart, extended xend,
                     extended to)
{
    const std::vector<extended>& k = f.constants;
    const size_t points = k.size() >= 3 ? (k.size() - 1) / 2 : 0;
    auto X = [&](size_t i) { return k[2 * i - 1]; };
    auto Y = [&](size_t i) { return k[2 * i]; };
    if (f.tablemarkpoints)
        for (size_t i = 1; i <= points; ++i)
            if (X(i) != UnsetValue && Y(i) != UnsetValue && xstart <= X(i) && X(i) <= xend)
                out.PutCircle(X(i), Y(i));
    if (f.tablepointsonly || area.xlog || area.ylog)
        return;
    auto inrange = [&](extended y) { return area.ymin <= y && y <= area.ymax; };
    for (size_t i = 2; i <= points; ++i)
        if (X(i - 1) != UnsetValue && Y(i - 1) != UnsetValue && X(i) != UnsetValue && Y(i) != UnsetValue &&
            X(i - 1) >= area.xmin && X(i) <= to && inrange(Y(i - 1)) && inrange(Y(i)))
            out.Segment(tsample{X(i - 1), X(i - 1), Y(i - 1), true}, tsample{X(i), X(i), Y(i), true});
}

long PlotRandom(const tfunctie& f, int density, int width, extended xstart, extended xend, tplotter& out,
                tworkbudget* budget)
{
    const tstraightcode code(f);
    int64_t n = int64_t(4) << std::clamp(int(rtl::Trunc(std::log2(extended(std::max(width, 1))))), 0, 24);
    if (density == 0)
        n /= 4;
    else if (density == 2)
        n *= 16;
    for (int64_t i = 0; i <= n; ++i) {
        const extended r = rtl::Random();
        const extended x = r * xstart + (1 - r) * xend;
        bool ok = false;
        const extended y = ValueAt(code, f, ok, x, budget);
        if (ok)
            out.PutPixel(x, y);
    }
    return long(n + 1);
}

long PlotBinary(const tfunctie& f, int density, int width, extended xstart, extended xend, tplotter& out,
                tworkbudget* budget)
{
    const tstraightcode code(f);
    int k = int(rtl::Trunc(std::log2(extended(std::max(width, 1)))));
    k += density == 0 ? -2 : density == 2 ? 2 : 0;
    k = std::min(k, 30);
    extended D = xend - xstart;
    long evaluations = 0;
    for (int i = 1; i <= k; ++i) {
        D /= 2;
        for (int64_t j = 0;; ++j) {
            const extended x = xstart + D / 2 + extended(j) * D;
            if (!(x < xend))
                break;
            bool ok = false;
            const extended y = ValueAt(code, f, ok, x, budget);
            ++evaluations;
            if (ok)
                out.PutPixel(x, y);
        }
    }
    return evaluations;
}

}  // namespace

long PlotFunctie(const tfunctie& f, const tplotarea& area, tcanvas& c, TColor colour, extended from, extended to,
                 tworkbudget* budget)
{
    tcanvasstate state(c);
    c.Pen.Color = colour;
    const extended xstart = std::max({area.xmin, f.domainfrom, from});
    const extended xend = std::min({area.xmax, f.domainto, to});
    ClipToGraphArea(c, area);
    const uint8_t mode = f.drawmode;
    tplotter out(c, area, colour, mode == 0);
    long evaluations = 0;

    if (f.IsTable()) {
        PlotTablePoints(f, area, out, xstart, xend, to);
        if (f.tablepointsonly)
            return 0;
    }
    if (f.integerdomain) {
        out.Flush();
        return PlotWholeNumbers(f, area, out, c, budget);
    }
    if (!(xstart < xend) || (area.xlog && !(xstart > 0)))
        return 0;
    const int density = DensityIndex(f.pointsmode);
    if (mode == 2)
        return PlotRandom(f, density, area.width, xstart, xend, out, budget);
    if (mode == 3)
        return PlotBinary(f, density, area.width, xstart, xend, out, budget);

    const extended x0 = Ln(area.xmin, area.xlog), x1 = Ln(area.xmax, area.xlog);
    const extended y0 = Ln(area.ymin, area.ylog), y1 = Ln(area.ymax, area.ylog);
    static constexpr std::array<extended, 3> steps = {0.9371211L, 0.243175L, 0.0243175L};
    static constexpr std::array<int, 3> budgets = {6, 10, 20};
    static constexpr std::array<extended, 3> jumps = {100, 1000, 10000};
    static constexpr std::array<extended, 3> minimum = {1e-12L, 1e-12L, 1e-30L};
    tdensity d;
    d.step = steps[size_t(density)] * area.mapping.xunitsperpixel;
    // An area no wider than its margin (a window not laid out yet, or squeezed) has no column to
    // draw in; its negative scale would leave the walk only the tiny least step.
    if (!(d.step > 0))
        return evaluations;
    d.budget = budgets[size_t(density)];
    const extended yrange = y1 - y0, h = std::max(area.height, 1);
    d.tolerance = density == 0 ? yrange * 3 / h : density == 1 ? yrange / h * 0.5L : yrange / h / 4;
    d.jump = (std::fabs(y0) + std::fabs(y1)) * jumps[size_t(density)] + 100;
    extended minstep = std::min((std::fabs(x0) + std::fabs(x1)) * minimum[size_t(density)], (x1 - x0) / 200);
    if (minstep == 0)
        minstep = 1e-15L;
    if (!(d.step >= minstep))
        d.step = minstep;
    if (!(d.step > 0) || !std::isfinite(d.step))
        return evaluations;

    twalk<false> walk(out, f, nullptr, d, xend, area.xlog, HasPoleOperation(f.code), area.doubleroad, budget);
    walk.Run(xstart);
    return evaluations + walk.Evaluations();
}

tcurveplot PlotKromme(const tkromme& k, const tplotarea& area, tcanvas& c, TColor colour, extended from, extended to,
                      tworkbudget* budget, long* evaluations)
{
    tcanvasstate state(c);
    c.Pen.Color = colour;
    const extended x0 = Ln(area.xmin, area.xlog), x1 = Ln(area.xmax, area.xlog);
    const extended y0 = Ln(area.ymin, area.ylog), y1 = Ln(area.ymax, area.ylog);
    if (!(x1 - x0 >= 1e-10L) || !(x1 - x0 <= UnsetValue))
        return tcurveplot::cannotplot;
    if (!k.xformula || !k.yformula)
        return tcurveplot::nothing;
    const tfunctie& fx = *k.xformula;
    const uint8_t mode = fx.drawmode;
    if (mode == 2 || mode == 3)
        return tcurveplot::nothing;
    ClipToGraphArea(c, area);
    const int density = DensityIndex(fx.pointsmode);
    static constexpr std::array<extended, 3> steps = {0.9371211L, 0.243175L, 0.0243175L};
    static constexpr std::array<int, 3> budgets = {6, 10, 20};
    static constexpr std::array<extended, 3> jumps = {100, 1000, 10000};
    const extended D = (k.tmax - k.tmin) / 100;
    tdensity d;
    d.step = steps[size_t(density)] * D;
    d.budget = budgets[size_t(density)];
    const extended yrange = y1 - y0, h = std::max(area.height, 1);
    d.tolerance = density == 0 ? yrange * 3 / h : density == 1 ? yrange / h * 0.5L : yrange / h / 4;
    d.jump = (std::fabs(x0) + std::fabs(x1) + std::fabs(y0) + std::fabs(y1) + 100) * jumps[size_t(density)];
    const extended minstep =
        std::max((std::fabs(k.tmin) + std::fabs(k.tmax)) * (density == 2 ? 1e-30L : 1e-10L), extended(1e-20L));
    if (!(d.step >= minstep))
        d.step = minstep;
    if (!std::isfinite(d.step) || !(from < to))
        return tcurveplot::drawn;
    // A parameter interval drawn far beyond the curve's own one (which sizes the step) still
    // takes a bounded number of steps.
    if ((to - from) / d.step > MaxCurveSteps)
        d.step = (to - from) / MaxCurveSteps;

    tplotter out(c, area, colour, mode == 0);
    twalk<true> walk(out, fx, k.yformula.get(), d, to, false, false, area.doubleroad, budget);
    walk.Run(from);
    if (evaluations)
        *evaluations += walk.Evaluations();
    return tcurveplot::drawn;
}

tplotarea PlotAreaOf(const tpixelmapping& mapping, int width, int height, extended xmin, extended xmax, extended ymin,
                     extended ymax, bool xlog, bool ylog)
{
    tplotarea a;
    a.width = width;
    a.height = height;
    a.leftclip = mapping.leftmargin;
    a.bottomclip = mapping.bottommargin;
    a.xmin = xmin;
    a.xmax = xmax;
    a.ymin = ymin;
    a.ymax = ymax;
    a.xlog = xlog && mapping.xlog;  // as the axes were drawn: linear where a log range was unusable
    a.ylog = ylog && mapping.ylog;
    a.mapping = mapping;
    return a;
}

bool tcannotplotnotice::Report(extended xmin, extended xmax, bool xlog)
{
    if (shown_ && xmin == xmin_ && xmax == xmax_ && xlog == xlog_)
        return false;
    shown_ = true;
    xmin_ = xmin;
    xmax_ = xmax;
    xlog_ = xlog;
    ShowMessageKind(CannotPlotGraphMessage, common::mtInformation, common::mbOK);
    return true;
}

}  // namespace graphing
