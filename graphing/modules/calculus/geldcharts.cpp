// The period staircases, the annuity, debt and bond bar charts and the survival graphs of the
// financial-mathematics window.
#include <algorithm>
#include <cmath>

#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/financeaxis.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/numberformat.h"
#include "graphing/modules/calculus/gelddraw.h"
#include "graphing/modules/calculus/geldmodel.h"
#include "graphing/modules/study/studydrawing.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using namespace canvas;

// ---- period page

extended PeriodeMinimum(int32_t jaren) {
    // The thresholds are exclusive: a term of 7 gives -0.5, 8 gives -0.9, 16 gives -1.9, and 26 or
    // more gives -2.9. Zero and negative terms fall into the first branch.
    if (jaren < 8) return -0.5L;
    if (jaren < 16) return -0.9L;
    if (jaren < 26) return -1.9L;
    return -2.9L;
}

// Works out a vertical range that leaves a tenth of the growth free below K and above the top. K =
// 100, p = 5 and xmax = 10 give top = 100 * e^0.5 = 164.87, a margin of 6.49 and a range of about
// 93.51 to 171.36.
void PeriodeBereik(extended K, extended p, extended xmax, extended& ymin, extended& ymax) {
    // Written as a negated comparison so that NaN also becomes 0.
    if (!(K > 0)) K = 0;
    // Continuous compounding is the limit of ever more periods a year, so for a positive rate its
    // value at xmax lies above every staircase with a finite number of periods. Below 0.1 percent
    // the growth would be too small to give the axis a usable height, so a fixed 5 percent plus
    // 0.02 takes its place.
    extended top = p >= 0.1L ? K * std::exp(xmax * p / 100) : K * 1.05L + 0.02L;
    // Keeps the range from collapsing: K = 0 gives top = 1, a margin of 0.1 and the range -0.1 to
    // 1.1.
    top = std::max<extended>(top, 1);
    const extended margin = (top - K) / 10;
    ymin = K - margin;
    ymax = top + margin;
}

namespace {

// A polyline of pixel points in which a point continuing a vertical or horizontal run replaces
// the run's end: a staircase of many steps in one pixel column becomes one segment, with the
// same pixels.
class tstaircase {
public:
    // Expects points that keep moving the same way along a run, as the steps of a growing capital
    // do. A point that turned back would replace the run's end and shorten the line.
    void Add(TPoint p) {
        const size_t n = points_.size();
        if (n && points_[n - 1] == p) return;
        if (n >= 2) {
            const TPoint a = points_[n - 2], b = points_[n - 1];
            // With (5,9) and (5,7) stored, adding (5,4) leaves (5,9) and (5,4). Exact equality of
            // all three coordinates is needed, so slanted runs are kept point by point.
            if ((a.X == b.X && b.X == p.X) || (a.Y == b.Y && b.Y == p.Y)) {
                points_[n - 1] = p;
                return;
            }
        }
        points_.push_back(p);
    }
    void Draw(tcanvas& c) {
        if (points_.size() >= 2) c.Polyline(points_);
    }
    bool Empty() const { return points_.empty(); }
    // Must not be called on an empty line; TekenPeriode tests Empty() first.
    TPoint Last() const { return points_.back(); }

private:
    std::vector<TPoint> points_;
};

}  // namespace

// Draws the axes, then for each shown entry of termijnen compounds K period by period and collects
// the steps as pixel points before drawing them in one go. The returned mapping is the one the
// lines were drawn with.
tpixelmapping TekenPeriode(tbitmap& picture, t_assen& axes, const std::vector<std::unique_ptr<ttermijn>>& termijnen,
                           extended K, extended p, int32_t jaren, const tfont& font, int64_t* steps) {
    BlankPicture(picture, font);
    // An empty minimum text counts as "not set"; the default is written into the caller's axes,
    // value and text together, so it stays there after the call.
    if (axes.ymintext.empty()) {
        axes.ymin = -0.5L;
        axes.ymintext = "-0.5";
    }
    const tpixelmapping m = DrawStudyAxes(picture, axes, axes.xmin, axes.xmax, axes.ymin, axes.ymax);
    // Cleared before the early return, so a caller that passes steps also gets 0 when no staircase
    // is drawn.
    if (steps) *steps = 0;
    if (!(K > 0) || p < 0) return m;
    tcanvas& c = picture.Canvas();
    // Runs from the last entry to the first, so where staircases overlap the first entry of the
    // list ends up on top.
    for (size_t i = termijnen.size(); i-- > 0;) {
        const ttermijn& t = *termijnen[i];
        if (!t.tonen || t.perioden < 1) continue;
        const int32_t n = t.perioden;
        // The growth factor of one period: p = 6 with n = 12 gives 1 + 6/1200 = 1.005.
        const extended f = 1 + p / (100 * extended(n));
        extended v = K;
        tstaircase line;
        // Widened before the multiplication, since years times periods can exceed 32 bits.
        const int64_t count = int64_t(jaren) * n;
        // Starts at period 0 even when the window begins later, because v at any period is the
        // product of all the earlier ones.
        for (int64_t k = 0; k < count; ++k) {
            const extended next = v * f;
            // Times come from k rather than from adding 1/n repeatedly, so rounding errors do not
            // pile up along the axis.
            const extended t0 = extended(k) / n, t1 = extended(k + 1) / n;
            if (t0 < axes.xmax && t1 > axes.xmin) {
                const TPoint a = WorldToPixel(m, t0, v), b = WorldToPixel(m, t1, v);
                // Only the first visible step needs its starting point. Each later step starts
                // where the previous rise ended, so it adds a horizontal piece at v and then the
                // rise to next.
                if (line.Empty()) line.Add(a);
                line.Add(b);
                line.Add(WorldToPixel(m, t1, next));
            }
            v = next;
        }
        // Counts the computed periods of all drawn entries, including those outside the window.
        if (steps) *steps += count;
        c.Pen.Width = 1;
        c.Pen.Color = t.kleur;
        line.Draw(c);
        // Marks the end of the last visible step, after its rise.
        if (!line.Empty()) FilledDisc(c, line.Last(), 2, t.kleur);
    }
    c.Pen.Color = clBlack;
    DrawAxisLabels(c, m);
    return m;
}

// ---- bar charts

namespace {

// The whole picture white, in the font with a black pen of width 1.
void Blank(tbitmap& picture, const tfont& font) {
    tcanvas& c = picture.Canvas();
    c.Font = font;
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, picture.Width(), picture.Height()));
}

}  // namespace

// The centre of year k's column, with n + 1 equal columns for years 0 to n. With left = 50, right
// = 600 and n = 10 a column is 50 wide, so year 0 stands at 75 and year 10 at 575.
int tstaafgrafiek::Kolom(int k, int n) const {
    return int(rtl::Round(left + (k + 0.5L) * extended(right - left) / (n + 1)));
}

// Maps 0 to bottom and asmaximum to top. With bottom = 300, top = 20 and asmaximum = 1500, the
// value 750 lands on row 160. Without a positive maximum every value lies on the axis, which also
// avoids the division.
int tstaafgrafiek::Hoogte(extended v) const {
    if (!(asmaximum > 0)) return bottom;
    return ClampToScreen(bottom - v / asmaximum * (bottom - top));
}

namespace {

struct tlegenda {
    std::string tekst;
    TColor kleur;
};

// The frame every chart shares: picture, value axis, year axis, legend and the row labels.
class tstaafkader {
public:
    tstaafkader(tbitmap& picture, const tfont& font) : c(picture.Canvas()), w(picture.Width()), hh(picture.Height()) {
        Blank(picture, font);
        // Measured after Blank, which puts the font into the canvas; the layout of the whole chart
        // is built from this line height.
        h = Regelhoogte(c);
    }

    // The value axis from 0 to the rounded-up maximum in 3 parts (0 .. 1 when the largest value
    // is not above 0), standing right of the widest of its labels and the texts.
    void Assen(extended largest, int toprow, int bottomrow, const std::vector<std::string>& teksten, int extra) {
        extended top = largest > 0 ? RoundTickStep(3, largest) : 0;
        if (!(top > 0)) top = 1;
        as = t_as::CreateAxis();
        as.minimum = 0;
        as.maximum = top;
        as.count = 3;
        as.horizontal = false;
        // The label width depends on the range and count, so these are set first.
        int left = as.LabelWidth(c);
        // RijLabel ends its text 5 pixels left of the axis, so the 10 extra pixels leave another 5
        // at the picture's edge.
        for (const std::string& t : teksten) left = std::max(left, c.TextWidth(t) + 10);
        g.left = left + extra;
        g.top = toprow;
        g.bottom = bottomrow;
        // Stays at least one pixel right of the axis in a very narrow picture, so column widths
        // remain positive.
        g.right = std::max(w - 2 * h, g.left + 1);
        g.asmaximum = top;
        as.x1 = as.x2 = g.left;
        as.y1 = g.top;
        as.y2 = g.bottom;
    }
    // Needs the geometry from Assen, and sets the column widths that Stap and Decimalen depend on;
    // hence the order Assen, Teken, Decimalen, then the numbers.
    void Teken(const std::string& caption, int n) {
        c.Pen.Color = clBlack;
        c.Brush.Style = bsClear;
        as.Draw(c, true, caption, true);
        c.MoveTo(g.left, g.bottom);
        c.LineTo(g.right, g.bottom);
        g.kolombreedte = (g.right - g.left) / (n + 1);
        kolom = extended(g.right - g.left) / (n + 1);
        // Uses the last year's text as the widest one, plus 4 pixels of space. kolom must already
        // be set, as Stap divides by it.
        const int jaarstap = Stap(c.TextWidth(rtl::IntToStr(n)) + 4, 1);
        for (int k = 0; k <= n; ++k) {
            const int x = g.Kolom(k, n);
            c.MoveTo(x, g.bottom);
            c.LineTo(x, g.bottom + 2);
            // Every year has its tick; only the number is left out between steps.
            if (k % jaarstap != 0) continue;
            const std::string t = rtl::IntToStr(k);
            c.TextOut(x - c.TextWidth(t) / 2, g.bottom + 3, t);
        }
        c.Brush.Style = bsSolid;
    }
    // Fills the top row from right to left, so the first item stands at the far right. An item
    // takes its text width plus 2h: a box of h, a gap of h/2, the text, and h/2 before its right
    // neighbour.
    void Legenda(const std::vector<tlegenda>& items) {
        int x = w;
        for (const tlegenda& l : items) {
            x -= c.TextWidth(l.tekst) + 2 * h;
            c.Brush.Style = bsSolid;
            c.Brush.Color = l.kleur;
            c.Pen.Color = clBlack;
            c.Rectangle(x, 2, x + h, 2 + h);
            c.Brush.Style = bsClear;
            c.TextOut(x + h + h / 2, 2, l.tekst);
        }
        c.Brush.Style = bsSolid;
        c.Brush.Color = clWhite;
    }
    // Row 0 is the line of the year numbers, so rows for values start at 1.
    int Rij(int k) const { return g.bottom + k * h + 5; }
    void RijLabel(int k, const std::string& t) {
        c.Brush.Style = bsClear;
        c.TextOut(g.left - 5 - c.TextWidth(t), Rij(k), t);
    }
    // Every how many columns a text of the width, in the share of a column, stands clear of the
    // next: 1 while every column has room. A term of thousands of years gets a year number and
    // its values every so many columns instead of one black smear of digits.
    int Stap(int width, extended share) const {
        const extended room = share * kolom;
        // A text of 32 pixels in 12.5 pixels of room gives ceil(2.56) = 3, so columns 0, 3, 6 and
        // so on are written. The cap keeps the quotient within int for extremely narrow columns.
        return room > 0 && width > room ? int(std::min<extended>(std::ceil(width / room), 1e9L)) : 1;
    }
    // Whether the numbers of year k are written: every getalstap-th year, and only numbers.
    bool Getoond(int k) const { return k % getalstap == 0; }
    // The value with the chart's decimals, its whole part ending at the column's centre.
    void Getal(int x, int k, extended v) {
        const std::string t = rtl::Format("%.*f", {g.decimalen, v});
        c.Brush.Style = bsClear;
        // Only the whole part is measured, so the decimal points of a column line up under each
        // other and the decimals run on to the right of the centre.
        c.TextOut(x - c.TextWidth(geheeldeel(t)), Rij(k), t);
    }
    // The decimals of the chart: 2, then 1 or 0 when the widest number's text would not fit the
    // share of a column.
    void Decimalen(extended widest, extended share) {
        const extended room = share * g.kolombreedte;
        g.decimalen = 2;
        if (c.TextWidth(rtl::Format("%.2f", {widest})) > room)
            g.decimalen = c.TextWidth(rtl::Format("%.1f", {widest})) <= room ? 1 : 0;
        // Measured with the decimals just chosen: dropping decimals comes first, and only a number
        // still too wide makes columns go without text.
        getalstap = Stap(c.TextWidth(rtl::Format("%.*f", {g.decimalen, widest})), share);
    }
    // A bar of the kind's place (-1 left of the centre, 0 centred, 1 right of it) from v0 to v1.
    void Staaf(int x, int place, extended v0, extended v1, TColor kleur) {
        // Places -1 and 1 meet at x, so a pair of bars stands side by side around the column's
        // centre.
        const int x1 = place < 0 ? x - h : place == 0 ? x - h / 2 : x;
        // The two values may come in either order; a bar of less than one pixel row is not drawn.
        const int y0 = g.Hoogte(v0), y1 = g.Hoogte(v1);
        if (y0 == y1) return;
        c.Brush.Style = bsSolid;
        c.Brush.Color = kleur;
        // Columns narrower than a bar: the first bars stay right of the axis, off its labels.
        const int from = std::max(x1, g.left + 1);
        // A bar that would lie wholly on or left of the axis has nothing left after the shift and
        // is skipped.
        if (from < x1 + h) c.FillRect(Rect(from, std::min(y0, y1), x1 + h, std::max(y0, y1)));
        c.Brush.Color = clWhite;
    }

    tcanvas& c;
    int w, hh, h = 1;
    extended kolom = 1;  // a year's column, unrounded
    int getalstap = 1;
    t_as as;
    tstaafgrafiek g;
};

}  // namespace

tstaafgrafiek TekenAnnuiteit(tbitmap& picture, extended K, extended p, int32_t n, const tannuiteitbeeld& o,
                             const tfont& font) {
    const tannuiteit a = Annuiteit(K, p, n);
    tstaafkader f(picture, font);
    const int h = f.h;
    // The seven lines below the axis hold the year numbers and up to five rows: interest, payment
    // and sum of pay-offs, then present value and its sum.
    f.Assen(a.annuiteit, h, f.hh - 7 * h,
            {"Present value", "Payment", "Interest", "Sum pay-offs", "Annuity", "Sum NPV"}, 0);
    f.Teken("Annuity", n);
    // The total of all payments serves as the widest number. A sixth of each column stays free
    // between neighbours.
    f.Decimalen(n * a.annuiteit, 5.0L / 6);
    std::vector<tlegenda> legenda;
    if (o.contant) legenda.push_back({"Present value", clGreen});
    if (o.renteaflossing) {
        legenda.push_back({"Payment", clLime});
        legenda.push_back({"Interest", clBlue});
    } else {
        legenda.push_back({"Annuity", clNavy});
    }
    f.Legenda(legenda);
    // The first row of the present-value pair: 2 below the single annuity row, 4 below the three
    // rows of the split payment.
    int next = 2;
    if (o.getallen) {
        if (o.renteaflossing) {
            f.RijLabel(1, "Interest");
            f.RijLabel(2, "Payment");
            f.RijLabel(3, "Sum pay-offs");
            next = 4;
        } else {
            f.RijLabel(1, "Annuity");
        }
        if (o.contant) {
            f.RijLabel(next, "Present value");
            f.RijLabel(next + 1, "Sum NPV");
        }
    }
    // The main bar moves left of the centre only when a present-value bar takes the right side.
    const int main = o.contant ? -1 : 0;
    for (int e = 0; e <= n && e < int(a.jaren.size()); ++e) {
        const tannuiteitjaar& j = a.jaren[size_t(e)];
        const int x = f.g.Kolom(e, n);
        // Drawn before the year 0 test, so year 0 can show a present value but gets no payment bar
        // or numbers.
        if (o.contant) f.Staaf(x, 1, 0, j.contant, clGreen);
        if (e < 1) continue;
        if (o.renteaflossing) {
            f.Staaf(x, main, 0, j.aflossing, clLime);
            // Stacked on the pay-off: with an annuity of 120 and a pay-off of 80, lime fills 0 to
            // 80 and blue 80 to 120, the interest share.
            f.Staaf(x, main, j.aflossing, a.annuiteit, clBlue);
        } else {
            f.Staaf(x, main, 0, a.annuiteit, clNavy);
        }
        if (!o.getallen || !f.Getoond(e)) continue;
        if (o.renteaflossing) {
            f.Getal(x, 1, j.rente);
            f.Getal(x, 2, j.aflossing);
            f.Getal(x, 3, j.somaflossing);
        } else {
            f.Getal(x, 1, a.annuiteit);
        }
        if (o.contant) {
            f.Getal(x, next, j.contant);
            f.Getal(x, next + 1, j.somcontant);
        }
    }
    return f.g;
}

tstaafgrafiek TekenSchuld(tbitmap& picture, extended K, extended p, int32_t n, const tannuiteitbeeld& o,
                          const tfont& font) {
    const tannuiteit a = Annuiteit(K, p, n);
    tstaafkader f(picture, font);
    const int h = f.h;
    // The axis is scaled to the starting debt K. Four lines below it are enough for the year
    // numbers and two rows.
    f.Assen(K, h, f.hh - 4 * h, {"Debt", "Present value"}, 0);
    f.Teken("Debt", n);
    f.Decimalen(K, 5.0L / 6);
    std::vector<tlegenda> legenda;
    if (o.contant) legenda.push_back({"Present value", clGreen});
    legenda.push_back({"Debt", clRed});
    f.Legenda(legenda);
    if (o.getallen) {
        f.RijLabel(1, "Debt");
        if (o.contant) f.RijLabel(2, "Present value");
    }
    for (int e = 0; e <= n && e < int(a.jaren.size()); ++e) {
        const tannuiteitjaar& j = a.jaren[size_t(e)];
        const int x = f.g.Kolom(e, n);
        // Unlike the payments, the debt has a bar and numbers in year 0 as well.
        f.Staaf(x, o.contant ? -1 : 0, 0, j.schuld, clRed);
        if (o.contant) f.Staaf(x, 1, 0, j.contantschuld, clGreen);
        if (!o.getallen || !f.Getoond(e)) continue;
        f.Getal(x, 1, j.schuld);
        if (o.contant) f.Getal(x, 2, j.contantschuld);
    }
    return f.g;
}

tstaafgrafiek TekenObligatie(tbitmap& picture, extended F, extended nominaal, extended effectief, int32_t n,
                             const tobligatiebeeld& o, const tfont& font) {
    const tobligatie b = Obligatie(F, nominaal, effectief, n);
    tstaafkader f(picture, font);
    const int h = f.h;
    // Scaled to the face value plus one coupon, the payment of a bond's final year: F = 1000 at 5
    // percent gives 1050.
    f.Assen((nominaal / 100 + 1) * F, 2 * h, f.hh - 5 * h, {"Pay-off bond", "Present value", "Sum NPV"}, 5);
    f.Teken("Pay-off bond", n);
    f.Decimalen(b.waarde, 4.0L / 5);
    std::vector<tlegenda> legenda;
    if (o.contant) legenda.push_back({"Present value", clGreen});
    legenda.push_back({"Pay-off bond", clBlue});
    f.Legenda(legenda);
    if (o.getallen) {
        f.RijLabel(1, "Pay-off bond");
        if (o.contant) {
            f.RijLabel(2, "Present value");
            f.RijLabel(3, "Sum NPV");
        }
    }
    extended som = 0;
    for (int k = 0; k <= n; ++k) {
        const int x = f.g.Kolom(k, n);
        // Year 0 and years beyond the stored payments count as 0, which Staaf turns into no bar at
        // all.
        const extended betaling = k >= 1 && size_t(k) < b.betalingen.size() ? b.betalingen[size_t(k)] : 0;
        const extended contant = k >= 1 && size_t(k) < b.contant.size() ? b.contant[size_t(k)] : 0;
        // Added before any of the skips below, so the running sum stays right when only every so
        // many years are written.
        som += contant;
        if (o.contant) f.Staaf(x, 1, 0, contant, clGreen);
        if (k < 1) continue;
        f.Staaf(x, o.contant ? -1 : 0, 0, betaling, clBlue);
        if (!o.getallen || !f.Getoond(k)) continue;
        f.Getal(x, 1, betaling);
        if (o.contant) {
            f.Getal(x, 2, contant);
            f.Getal(x, 3, som);
        }
    }
    if (o.duration) {
        // The formula of Kolom with a fractional year: a duration of 2.5 falls midway between the
        // centres of years 2 and 3.
        const int x = int(rtl::Round(f.g.left + (b.duration + 0.5L) * extended(f.g.right - f.g.left) / (n + 1)));
        f.c.Pen.Width = 3;
        f.c.Pen.Color = clBlack;
        f.c.MoveTo(x, f.g.top);
        f.c.LineTo(x, f.g.bottom);
        f.c.Pen.Width = 1;
    }
    return f.g;
}

// ---- survival page

extended KrommeWaarde(const tgeldmodel& model, int k, int s, int32_t x, int32_t m) {
    // k picks the curve and s the sex, 1 for man and 2 for woman; only curve 3 uses the starting
    // age m. An unknown k yields 0.
    switch (k) {
        case 0: return model.Overleving(s, x);
        case 1: return model.Sterfte(s, x);
        case 2: return model.Sterftekans(s, x);
        case 3: return model.OverlevingVanaf(s, x, m);
        default: return 0;
    }
}

namespace {

// Indexed by the same k as the cases of KrommeWaarde, so the two must keep the same order.
constexpr TColor KrommeKleur[4] = {clBlack, clRed, clBlue, clFuchsia};
constexpr int Kolommen = 106;  // ages 0 .. 105

}  // namespace

// Draws the percentage axis and the age axis by hand, fills in a matching mapping, and draws the
// chosen curves as one segment per year of age. The trace functions below rely on the returned
// mapping to get from a pixel back to an age.
tpixelmapping TekenOverleving(tbitmap& picture, const tgeldmodel& model, const toverlevingbeeld& o, const tfont& font) {
    tcanvas& c = picture.Canvas();
    const int w = picture.Width(), hh = picture.Height();
    Blank(picture, font);
    const int h = Regelhoogte(c);
    t_as as = t_as::CreateAxis();
    as.minimum = 0;
    as.maximum = 100;
    as.count = 5;
    as.horizontal = false;
    const int left = as.LabelWidth(c) + h;
    const int top = 2 * h, bottom = hh - 4 * h;
    // At least one pixel per age, so xscale never drops below 1 and the divisions by it hold.
    const int right = std::max(w - 5 * h, left + Kolommen);
    as.x1 = as.x2 = left;
    as.y1 = top;
    as.y2 = bottom;
    c.Brush.Style = bsClear;
    as.Draw(c, true, "Percentage", true);
    c.MoveTo(left, bottom);
    c.LineTo(right, bottom);

    tpixelmapping m;
    m.xscale = extended(right - left) / Kolommen;
    // Half a column of offset puts each age at the centre of its column, as in the bar charts.
    m.xoffset = left + 0.5L * m.xscale;
    // Negative because pixel rows grow downwards: 0 percent falls on bottom and 100 percent on
    // top.
    m.yscale = -extended(bottom - top) / 100;
    m.yoffset = bottom;
    m.xunitsperpixel = 1 / m.xscale;
    m.yunitsperpixel = 1 / m.yscale;
    // The world coordinates of pixel column 0 and, below, of row 0, found by solving scale * value
    // + offset = 0.
    m.xatcolumn0 = -m.xoffset / m.xscale;
    m.yatrow0 = -m.yoffset / m.yscale;
    m.leftmargin = left;
    m.bottommargin = hh - bottom;

    for (int a = 0; a < Kolommen; ++a) {
        const int x = ClampToScreen(a * m.xscale + m.xoffset);
        const int len = a % 10 == 0 ? 10 : a % 5 == 0 ? 5 : 2;
        c.MoveTo(x, bottom);
        c.LineTo(x, bottom + len);
        if (a % 10 == 0) {
            const std::string t = rtl::IntToStr(a);
            c.TextOut(x - c.TextWidth(t) / 2, bottom + 11, t);
        }
    }
    const int x105 = ClampToScreen(105 * m.xscale + m.xoffset);
    c.TextOut(x105 - c.TextWidth("Age"), bottom + 20, "Age");
    c.Brush.Style = bsSolid;

    // Each pass draws from age r to r + 1, so the last start is 104. With age as the outer loop,
    // later curves and the second sex cover earlier ones where they coincide.
    for (int r = 0; r <= 104; ++r)
        for (int s = 1; s <= 2; ++s) {
            if (!o.sekse[size_t(s - 1)]) continue;
            for (int k = 0; k < 4; ++k) {
                if (!o.krommen[size_t(k)]) continue;
                // Curve 3 exists only from its starting age on, and not at all when that age is
                // above the maximum.
                if (k == 3 && (r < o.marginaal || o.marginaal > MaxLeeftijd)) continue;
                c.Pen.Color = KrommeKleur[k];
                // A vertical line from the axis to 100 percent marks the starting age, in the
                // curve's own colour.
                if (k == 3 && r == o.marginaal) {
                    c.MoveTo(ClampToScreen(r * m.xscale + m.xoffset), bottom);
                    c.LineTo(ClampToScreen(r * m.xscale + m.xoffset), ClampToScreen(100 * m.yscale + m.yoffset));
                }
                const TPoint p0 = WorldToPixel(m, r, KrommeWaarde(model, k, s, r, o.marginaal));
                const TPoint p1 = WorldToPixel(m, r + 1, KrommeWaarde(model, k, s, r + 1, o.marginaal));
                c.MoveTo(p0.X, p0.Y);
                c.LineTo(p1.X, p1.Y);
            }
        }
    c.Pen.Color = clBlack;
    return m;
}

// The inverse of the age mapping, rounded to the nearest age: with xoffset = 62.5 and xscale = 5,
// X = 212 gives 29.9 and so 30. Nothing is limited here; a pixel outside the columns can give a
// negative or too high age, which callers must test.
int32_t OverlevingLeeftijd(const tpixelmapping& m, int X) {
    return int32_t(rtl::Round((X - m.xoffset) / m.xscale));
}

// Finds the shown curve whose value at this age is nearest to the percentage, over both shown
// sexes, and returns only its k; -1 when the age is out of range or no curve qualifies.
int KiesKromme(const tgeldmodel& model, const toverlevingbeeld& o, int32_t age, extended percentage) {
    if (age < 0 || age > MaxLeeftijd) return -1;
    int kies = -1;
    extended best = 0;
    for (int k = 0; k < 4; ++k) {
        if (!o.krommen[size_t(k)]) continue;
        if (k == 3 && age < o.marginaal) continue;
        for (int s = 1; s <= 2; ++s) {
            if (!o.sekse[size_t(s - 1)]) continue;
            const extended d = KrommeWaarde(model, k, s, age, o.marginaal) - percentage;
            // The first candidate is taken as it is, since best has no meaning yet. With values 90
            // and 40 and a percentage of 60, the squares 900 and 400 pick the second; on a tie the
            // earlier curve stays.
            if (kies < 0 || d * d < best) {
                kies = k;
                best = d * d;
            }
        }
    }
    return kies;
}

// Labels curve k at the age under column X, one label for each shown sex, and returns the texts in
// the order man, woman. The list is empty, and the picture untouched, when k or the age is out of
// range or curve 3 has not begun.
std::vector<std::string> TekenOverlevingTrace(tbitmap& picture, const tgeldmodel& model, const toverlevingbeeld& o,
                                              const tpixelmapping& m, int X, int k) {
    std::vector<std::string> teksten;
    const int32_t age = OverlevingLeeftijd(m, X);
    if (k < 0 || k > 3 || age < 0 || age > 104 || (k == 3 && age < o.marginaal)) return teksten;
    tcanvas& c = picture.Canvas();
    const int w = picture.Width(), hh = picture.Height();
    const int h = Regelhoogte(c), afstand = h / 3, straal = std::max(h / 4, 1);
    struct tlabel {
        std::string tekst;
        TPoint punt;
        int left = 0, top = 0;
    };
    std::vector<tlabel> labels;
    const char* namen[2] = {"Man (%d ; %.2f", "Woman (%d ; %.2f"};
    for (int s = 1; s <= 2; ++s) {
        if (!o.sekse[size_t(s - 1)]) continue;
        const extended v = KrommeWaarde(model, k, s, age, o.marginaal);
        tlabel l;
        // The closing "%)" is appended outside Format, where a percent sign would start a new
        // specifier. A result reads like "Man (65 ; 83.10%)".
        l.tekst = rtl::Format(namen[s - 1], {age, v}) + "%)";
        l.punt = WorldToPixel(m, age, v);
        labels.push_back(l);
    }
    int bw = 0;
    // Both boxes get the width of the longest text, so all texts must be known before any box is
    // placed.
    for (const tlabel& l : labels) bw = std::max(bw, c.TextWidth(l.tekst) + 2 * h);
    const int bh = 2 * h;
    for (tlabel& l : labels) {
        const TPoint box = TraceLabelPlace(w, hh, m.bottommargin, X, l.punt, bw, bh, afstand);
        l.left = box.X;
        l.top = box.Y;
    }
    if (labels.size() == 2) {
        tlabel& a = labels[0].top <= labels[1].top ? labels[0] : labels[1];  // the upper one
        tlabel& b = &a == &labels[0] ? labels[1] : labels[0];
        // The boxes overlap when the lower one starts within bh of the upper. With hh = 400, bh =
        // 30 and tops 100 and 110, the lower moves down to 130; with tops 300 and 310, the upper
        // moves up to 280. Moving towards the middle of the picture keeps the pair away from its
        // edges.
        if (b.top < a.top + bh) {
            if (a.top + bh / 2 < hh / 2) b.top = a.top + bh;
            else a.top = b.top - bh;
        }
    }
    for (const tlabel& l : labels) {
        DrawTraceLabel(c, X, l.punt, TPoint{l.left, l.top}, bw, bh, straal, true, l.tekst, h);
        teksten.push_back(l.tekst);
    }
    return teksten;
}

}  // namespace graphing
