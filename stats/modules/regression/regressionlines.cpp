/*
 * Fits least-squares lines to points, words them as equations, and runs a game in which two scroll
 * positions steer a hand line towards the best one. The points page passes its points through
 * berekenlijn, which fits them, then fills the texts and residual squares. The search draws points
 * from a random model, fits them once in InitSearchScales, and lets bepaalzoeklijn measure the
 * hand line against that stored fit. Pixels and squares are cached in the points, so they hold
 * only for the scale last used.
 */
#include "stats/modules/regression/regressionlines.h"

#include <cmath>

#include "stats/numerics/axisscale.h"

namespace stats {

// For (0,0), (1,1), (2,1) the spreads are 6 and 2 and c is 3, so byx is 0.5, bxy is 2/3 and r
// about 0.866.
void calculatelijn(const std::vector<tpunt>& points, tkleinstekwadraten& result) {
    const extended n = extended(points.size());
    extended sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    for (const tpunt& p : points) {
        sx += p.x;
        sy += p.y;
        sxy += p.x * p.y;
        sxx += p.x * p.x;
        syy += p.y * p.y;
    }
    result.sumx = sx;
    result.sumy = sy;
    result.n = int(points.size());
    const extended spreadx = n * sxx - sx * sx, spready = n * syy - sy * sy;
    const extended d = spreadx * spready;
    // Equal x values or equal y values make d zero, and the divisions below would fail. The sums
    // and n are already stored, so the means hold even for an invalid result.
    if (points.size() > 1 && d > 1e-20L) {
        const extended c = n * sxy - sx * sy;
        result.r = c / std::sqrt(d);
        result.byx = c / spreadx;
        result.ayx = sy / n - result.byx * sx / n;
        // Without covariance the x-on-y line stands upright at the mean of x; its slope as a
        // y-on-x line would divide by nothing.
        result.verticalxy = c == 0;
        result.bxy = result.verticalxy ? 0 : spready / c;
        result.axy = result.verticalxy ? 0 : sy / n - result.bxy * sx / n;
        result.bc = std::sqrt(spready / spreadx);
        // The root loses the sign, so the centre line takes its direction from the y-on-x line.
        if (result.byx < 0) result.bc = -result.bc;
        result.ac = sy / n - result.bc * sx / n;
        result.valid = true;
    } else {
        result.valid = false;
    }
}

std::string MinusRule(const std::string& text) {
    const size_t minus = text.find('-');
    if (minus == std::string::npos) return text;
    return text.substr(0, minus + 1) + " " + text.substr(minus + 1);
}

std::string Fixed4(extended v, bool leading) { return MinusRule(rtl::Format(leading ? " %.4f" : "%.4f", {v})); }

std::string LineEquation(const char* left, const char* right, extended slope, extended intercept) {
    const std::string s = Fixed4(slope);
    // A negative zero passes this test, and adding 0.0 turns it positive so that "+ -0.0000" can't
    // appear.
    if (intercept >= 0)
        return rtl::Format("%s = %s %s + %.4f", {left, s, right, intercept + 0.0L});
    return rtl::Format("%s = %s %s - %.4f", {left, s, right, -intercept});
}

int tpointsscale::Px(extended x) const { return ClampToPixel(x * W / 6.0L + W / 2.0L); }
int tpointsscale::Py(extended y) const { return ClampToPixel(y * (-H / R) + H / 2.0L); }

extended PointsRange(int screenwidth, int screenheight) {
    // A screen of 1200 by 940 gives 800 / 200 = 4 units. The floor of 0.5 keeps R positive, as the
    // scale divides by it.
    const extended r = (screenheight - 140) / (screenwidth / 6.0L);
    return r > 0.5L ? r : 0.5L;
}

bool berekenlijn(std::vector<tpunt>& points, const tpointsscale& scale, tkleinstekwadraten& result,
                 tpointstexts& texts) {
    calculatelijn(points, result);
    if (!result.valid) {
        texts.label2.clear();
        return false;
    }
    texts.label5 = Fixed4(result.r, true);
    texts.label2 = LineEquation("y", "x", result.byx, result.ayx);
    if (result.verticalxy) {
        // x = 0 y + mean x: the upright line in the form the label has.
        texts.label3 = LineEquation("x", "y", 0, result.MeanX());
    } else if (result.bxy != 0) {
        // Solves y = bxy x + axy for x: y = 2x + 1 becomes x = 0.5 y - 0.5.
        texts.label3 = LineEquation("x", "y", 1 / result.bxy, -(result.axy / result.bxy));
    } else {
        texts.label3.clear();
    }
    texts.label41 = rtl::Format(" %.4f", {result.r * result.r});
    extended ss = 0;
    const extended xs = scale.xs(), ys = scale.ys();
    for (tpunt& p : points) {
        const extended e = p.y - result.byx * p.x - result.ayx;
        ss += e * e;
        const int side = ClampToPixel(xs * e);
        // The square extends to the side where the line runs away from it. With a rising line, 100
        // pixels a unit and e = 0.5, the corner lies 50 pixels left and 50 down, on the line's
        // row.
        p.sqx = result.byx > 0 ? p.px - side : p.px + side;
        p.sqy = p.py - ClampToPixel(ys * e);
    }
    texts.label10 = Fixed4(ss, true);
    return true;
}

std::vector<tpunt> RandomPoints(const tpointsscale& scale, int count) {
    std::vector<tpunt> points(size_t(std::max(count, 0)));
    for (tpunt& p : points) {
        p.x = (rtl::Random() - 0.5L) * 0.8L * 6;
        p.y = (rtl::Random() - 0.5L) * 0.8L * scale.R;
        p.px = scale.Px(p.x);
        p.py = scale.Py(p.y);
    }
    return points;
}

int zoekpunt(const std::vector<tpunt>& points, int X, int Y, int radius) {
    for (size_t i = 0; i < points.size(); ++i)
        if (std::abs(points[i].px - X) <= radius && std::abs(points[i].py - Y) <= radius) return int(i);
    return -1;
}

// ---- the best-line search

const tsearchmodel SearchModels[5] = {
    {1, -1, 1}, {-1, 1, 1}, {0.5L, 0.71L, 0.5L}, {0.5L, -0.71L, 0.5L}, {0.8L, 0.3L, 0.2L},
};

void tbestlinesearch::InitSearchScales(int W, int H) {
    scale.W = std::max(W, 1);
    scale.H = std::max(H, 1);
    // Makes xs equal to -ys, so residual squares are truly square here.
    scale.R = scale.H / (scale.W / 6.0L);
    calculatelijn(zoekpunten, best);
    offset2 = 20 + rtl::Random(60);
    offset1 = 20 + rtl::Random(60);
    position1 = 20 + rtl::Random(60);
    position2 = 20 + rtl::Random(60);
}

void tbestlinesearch::preparezoek(int W, int H, bool retry) {
    const extended r2 = std::max(H, 1) / (std::max(W, 1) / 6.0L);
    do {
        model = rtl::Random(5);
        const tsearchmodel& m = SearchModels[model];
        zoekpunten.assign(16, tpunt{});
        for (tpunt& p : zoekpunten) {
            bool ok = true;
            do {
                p.x = (rtl::Random() - 0.5L) * 0.8L * 6;
                p.y = RandomNormal(ok, m.slope * p.x + m.intercept, m.sd);
            } while (!(std::fabs(p.y) < 0.4L * r2));
        }
        // The loop's test needs this fit and offset1. With offset1 at 50, a fitted slope of 0.3
        // spans -0.2 to 0.8 and is kept, while 0.6 spans 0.1 to 1.1 and is drawn again.
        InitSearchScales(W, H);
        // Kept only when ScrollBar1 reaches both rising and falling lines.
    } while (retry && (!best.valid || SlopeAt(0) * SlopeAt(100) >= 0));
    prepared = true;
    bepaalzoeklijn();
}

// Must run again after a position changes. The hand line meets the best line, and the sum its
// minimum, when both positions equal their offsets.
void tbestlinesearch::bepaalzoeklijn() {
    ah = InterceptAt(position2);
    bh = SlopeAt(position1);
    sumsquares = 0;
    if (!best.valid) return;
    const extended xs = scale.xs(), ys = scale.ys();
    for (tpunt& p : zoekpunten) {
        p.px = scale.Px(p.x);
        p.py = scale.Py(p.y);
        const extended e = p.y - bh * p.x - ah;
        sumsquares += e * e;
        const int side = ClampToPixel(xs * e);
        p.sqx = bh > 0 ? p.px - side : p.px + side;
        p.sqy = p.py - ClampToPixel(ys * e);
    }
}

std::string tbestlinesearch::SumText() const {
    return best.valid ? rtl::Format(" %.4f", {sumsquares}) : "....";
}

std::string tbestlinesearch::EquationText() const {
    return best.valid ? LineEquation("y", "x", bh, ah) : "...";
}

}  // namespace stats
