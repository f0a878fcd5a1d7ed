/*
 * Paints the ball pool, the spinner's disc with its pointer, and the picture of one results
 * variable. The disc and its scale share one measure, a fraction of a turn clockwise from 12
 * o'clock, which AngleOfFraction and Sector turn into drawing angles so that a slice and its label
 * meet. The pool is painted from places that RandomPoolPositions filled beforehand. DrawSample
 * shortens the case list for a moment, refreshes the variable's summary and hands over to DrawDots
 * or tekenhist; the latter goes from grouping to frequency table, axes, bars and caption, leaving
 * its counts and labels in the view.
 */
#include "stats/modules/devices/pooldraw.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>

#include "stats/app/numbertext.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/draw/barchartaxes.h"
#include "stats/draw/chartaxes.h"
#include "stats/math/entryrules.h"
#include "stats/math/freqtables.h"
#include "stats/modules/devices/poolrun.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/gammanormal.h"

namespace stats {

namespace {

QColor Rgb(uint32_t c) { return QColor(int(c >> 16) & 255, int(c >> 8) & 255, int(c) & 255); }

// The chart colours the number sectors cycle through.
const uint32_t SectorColours[] = {0xFF0000, 0x0000FF, 0x00FF00, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x808080, 0x800000};

constexpr double Pi = 3.14159265358979323846;
// The most ticks a disc of discrete values gets: one every tenth of a degree.
constexpr int64_t DiscTicks = 3600;

// Centre and radius in pixels. At takes an angle counter-clockwise from 3 o'clock and subtracts
// the sine part, because pixel rows count downwards.
struct tdisc {
    int cx, cy, r;
    QPoint At(double theta, double rho) const {
        return QPoint(cx + int(std::lround(rho * std::cos(theta))), cy - int(std::lround(rho * std::sin(theta))));
    }
};

// Fraction 0 is the top of the disc and growing fractions run clockwise: 0.25 gives angle 0, the
// right-hand side, and 0.5 gives -Pi/2, the bottom.
double AngleOfFraction(double f) { return Pi / 2 - 2 * Pi * f; }

void Sector(QPainter& p, const tdisc& d, double f1, double f2, const QColor& fill) {
    p.setBrush(fill);
    // Qt's pie: start and span in sixteenths of a degree, counter-clockwise from 3 o'clock.
    const int start = int(std::lround((90 - 360 * f1) * 16));
    // A negative span makes Qt run clockwise: the quarter from 0 to 0.25 starts at 1440 and spans
    // -1440.
    const int span = -int(std::lround(360 * (f2 - f1) * 16));
    p.drawPie(QRect(d.cx - d.r, d.cy - d.r, 2 * d.r, 2 * d.r), start, span);
}

// Draws a ten-pixel mark outwards from the rim and places the text at its outer end, to the right
// of it on the right half and to the left otherwise, so that the text grows away from the disc.
void Label(QPainter& p, const tdisc& d, const std::string& text, double theta, std::vector<std::string>* labels) {
    if (labels) labels->push_back(text);
    const int x1 = int(std::lround(d.r * std::cos(theta))), y1 = -int(std::lround(d.r * std::sin(theta)));
    const int x2 = int(std::lround((d.r + 10) * std::cos(theta))), y2 = -int(std::lround((d.r + 10) * std::sin(theta)));
    p.drawLine(d.cx + x1, d.cy + y1, d.cx + x2, d.cy + y2);
    const QString t = QString::fromStdString(text);
    const QFontMetrics fm = p.fontMetrics();
    const int w = fm.horizontalAdvance(t), h = fm.boundingRect('h').height();
    const int x = x1 > 0 ? d.cx + x2 : d.cx + x2 - w;
    // y1 counts downwards here, so the lower part of the disc gets its text below the mark's end,
    // the upper part above it, and the two sides centred on it.
    const int y = y1 > d.r / 2 ? d.cy + y2 : y1 < -(d.r / 2) ? d.cy + y2 - h : d.cy + y2 - h / 2;
    // y is the top of the text, but drawText wants the baseline.
    p.drawText(x, y + fm.ascent(), t);
}

void Tick(QPainter& p, const tdisc& d, double theta) { p.drawLine(d.At(theta, d.r), d.At(theta, d.r + 5)); }

}  // namespace

int PoolBallRadius(const tball& pool, bool colourpage, const QFont& font) {
    if (colourpage) return pool.totalballs <= 29 ? 20 : pool.totalballs <= 49 ? 10 : 5;
    const QFontMetrics fm(font);
    int r = 10;
    // The width of the widest text becomes the radius, not the diameter, so a number takes at most
    // half the width of its ball.
    for (const std::string& t : pool.valuetexts) r = std::max(r, fm.horizontalAdvance(QString::fromStdString(t)));
    return r;
}

// places.radius must be set before the call, since the margins are worked out from it. The spots
// are drawn anew on every call; the order of the balls is shuffled only on reshuffle or when their
// number changed.
void RandomPoolPositions(tpoolslots& places, const tball& pool, bool colourpage, int w, int h, bool reshuffle) {
    const int n = pool.PoolSize(colourpage);
    const bool changed = int(places.ball.size()) != n;
    if (reshuffle || changed) {
        places.ball.resize(size_t(n));
        places.x.resize(size_t(n));
        places.y.resize(size_t(n));
    }
    // Renumbering on every call also brings back the balls that were marked -1 as taken out.
    for (int i = 0; i < n; ++i) places.ball[size_t(i)] = i;
    if (reshuffle || changed)
        for (int i = 0; i < n; ++i) std::swap(places.ball[size_t(i)], places.ball[size_t(rtl::Random(n))]);
    const int r = places.radius;
    const int left = w / 20 + 5 + r, top = h / 10 + 5 + r;
    // Centres stay a radius and 5 pixels inside the box: for a width of 400 and a radius of 20,
    // left is 45 and width 310, so x runs from 45 to 354. The floor of 1 keeps the range given to
    // Random positive in a very small picture.
    const int width = std::max(1, 19 * w / 20 - 5 - r - left), height = std::max(1, 9 * h / 10 - 5 - r - top);
    for (int i = 0; i < n; ++i) {
        places.x[size_t(i)] = left + rtl::Random(width);
        places.y[size_t(i)] = top + rtl::Random(height);
    }
}

bool DrawPool(QImage& picture, tball& pool, bool colourpage, const tpoolslots& places) {
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = picture.width(), h = picture.height();
    p.setPen(QPen(Qt::black, 10));
    // The line starts and ends on the top edge, at a fifth and four fifths of the width, which
    // leaves the box open between them. Half of its 10-pixel pen lies inside, which the 5 pixels
    // in RandomPoolPositions allow for.
    const QPoint box[] = {{w / 5, h / 10}, {w / 20, h / 10}, {w / 20, 9 * h / 10}, {19 * w / 20, 9 * h / 10},
                          {19 * w / 20, h / 10}, {4 * w / 5, h / 10}};
    p.drawPolyline(box, 6);
    p.setPen(QPen(Qt::black, 1));
    const int r = places.radius;
    const QFontMetrics fm = p.fontMetrics();
    const int hh = fm.boundingRect('h').height();
    for (size_t i = 0; i < places.ball.size(); ++i) {
        const int b = places.ball[i];
        if (b < 0) continue;
        const QPoint c(places.x[i], places.y[i]);
        if (colourpage) {
            // On the colour page a place holds a ball number, not a colour: the cumulative counts
            // turn it into an index in colours, so they must match the counts at this point. An
            // index outside the list is painted white.
            const int k = pool.BallIndexOfCumulative(b);
            p.setBrush(Rgb(size_t(k) < pool.colours.size() ? PaletteColour(pool.colours[size_t(k)].colour) : 0xFFFFFF));
            p.drawEllipse(c, r, r);
        } else if (size_t(b) < pool.sortedtexts.size()) {
            p.setBrush(QColor(255, 221, 255));
            p.drawEllipse(c, r, r);
            const QString t = QString::fromStdString(pool.sortedtexts[size_t(b)]);
            p.drawText(c.x() - fm.horizontalAdvance(t) / 2, c.y() - hh / 2 + fm.ascent(), t);
        }
    }
    return true;
}


bool DrawDisc(QImage& picture, tspinner& s, int page, bool texts_ok, std::vector<std::string>* labels) {
    if (labels) labels->clear();
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = picture.width(), h = picture.height();
    const tdisc d{w / 2, h / 2, std::max(5, std::min(w, h) / 2 - 20)};
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(d.cx, d.cy), d.r, d.r);
    bool ok = true;
    if (page == SpinnerColours) {
        s.RebuildCumulative();
        int before = 0;
        for (const tbal& b : s.colours) {
            // A colour without balls takes no arc: counts of 3, 0 and 1 in a total of 4 give the
            // sectors 0 to 0.75 and 0.75 to 1.
            if (b.count < 1) continue;
            Sector(p, d, double(before) / s.totalballs, double(before + b.count) / s.totalballs, Rgb(PaletteColour(b.colour)));
            before += b.count;
        }
    } else if (page == SpinnerNumbers) {
        // A list that does not read leaves the plain white disc, without the hub.
        if (!s.PrepareBallValues()) return false;
        const int distinct = int(s.distinctvalues.size());
        // With more than three sectors, k becomes the smallest number from 2 up that does not
        // divide distinct - 1, so the last sector does not share colour 0 with the first, its
        // neighbour at 12 o'clock. For 7 sectors, 2 and 3 divide 6, so k is 4 and the last sector
        // gets colour 2.
        int k = 2;
        if (distinct > 3)
            while ((distinct - 1) % k == 0) ++k;
        int before = 0;
        for (int i = 0; i < distinct; ++i) {
            const int c = s.distinctcounts[size_t(i)];
            const double f1 = double(before) / s.valuecount, f2 = double(before + c) / s.valuecount;
            Sector(p, d, f1, f2, Rgb(SectorColours[i % k % 8]));
            Label(p, d, FormatRealTrimZeros(2, s.distinctvalues[size_t(i)]), AngleOfFraction((f1 + f2) / 2), labels);
            before += c;
        }
    } else if (!texts_ok) {
        ok = false;
    } else {
        switch (s.distribution) {
            case DistUniform: {
                extended start = 0, second = 0;
                int count = 0;
                const extended width = s.uniformto - s.uniformfrom;
                // An empty range gets no scale, and the division by width below is not reached;
                // the disc and hub are still drawn.
                if (width <= 0) break;
                ChooseAxisScale(3, s.uniformfrom, s.uniformto, start, second, count);
                const extended step = second - start;
                if (step <= 0) break;
                // Counted, not summed: a step below the precision of the ends would never get there.
                for (int i = 0; i <= count + 1; ++i) {
                    const extended x = start + i * step;
                    // The upper end is left out because it falls on the same point of the rim as
                    // the lower end: from 0 to 1, the label 1 would cover the 0 at the top.
                    if (!(x < s.uniformto)) break;
                    if (x >= s.uniformfrom)
                        Label(p, d, FormatRealTrimZeros(2, x), AngleOfFraction(double((x - s.uniformfrom) / width)), labels);
                }
                break;
            }
            case DistDiscrete: {
                // Taken in 64 bits, as the difference of two 32-bit ends can overflow.
                const int64_t span = int64_t(s.discreteto) - s.discretefrom;
                if (span < 0) break;
                const int64_t n = span + 1;
                // Distance between labelled values. Up to 50 values each get a sector and a label;
                // 1 to 100 (span 99) is labelled by tens, 1 to 1000 (span 999) by fifties.
                const int m = span < 50 ? 1 : span < 100 ? 10 : span < 250 ? 25 : span < 1000 ? 50 : 100;
                if (m == 1) {
                    for (int64_t v = s.discretefrom; v <= s.discreteto; ++v) {
                        const int64_t j = v - s.discretefrom;
                        Sector(p, d, double(j) / n, double(j + 1) / n, Qt::white);
                        Label(p, d, std::to_string(v), AngleOfFraction((j + 0.5) / n), labels);
                    }
                    break;
                }
                // More ticks than a tenth of a degree each would only fill the ring again: past
                // that many values every how-manieth one is ticked, so the work is the disc's.
                const int64_t tickevery = std::max<int64_t>(1, n / DiscTicks);
                // Multiples of m are passed over because Label draws its own longer mark there.
                // The fraction is the middle of the value's slice: for n = 100 the first value
                // sits at 0.005.
                for (int64_t j = 0; j < n; j += tickevery)
                    if ((s.discretefrom + j) % m != 0) Tick(p, d, AngleOfFraction(double(2 * j + 1) / (2 * n)));
                // First multiple of m at or above discretefrom. The outer remainder keeps a start
                // that is already a multiple, and the sum also holds below zero: with m = 10, 1
                // gives 10, 20 stays 20, and -7 gives 0.
                const int64_t firstlabel = s.discretefrom + ((m - s.discretefrom % m) % m);
                for (int64_t v = firstlabel; v <= s.discreteto; v += m) {
                    const int64_t j = v - s.discretefrom;
                    Label(p, d, std::to_string(v), AngleOfFraction(double(2 * j + 1) / (2 * n)), labels);
                }
                break;
            }
            case DistBernoulli: {
                // The sector for 1 comes first, from 0 to the probability, which agrees with
                // SpinInto giving 1 when u is below it. At 0.3 the labels sit at 0.15 and 0.65.
                const double q = double(s.bernoullip);
                Sector(p, d, 0, q, QColor(0, 255, 0));
                Label(p, d, "1", AngleOfFraction(q / 2), labels);
                Sector(p, d, q, 1, QColor(255, 0, 0));
                Label(p, d, "0", AngleOfFraction((q + 1) / 2), labels);
                break;
            }
            default:
                // Marks run from -3 to 3 standard deviations in steps of 0.1, each placed at its
                // cumulative probability, so equal arcs mean equal chances. The mean falls at 0.5,
                // the bottom, and the marks crowd together towards the top.
                for (int j = -30; j <= 30; ++j) {
                    const double z = j / 10.0;
                    const double theta = AngleOfFraction(double(NormalCdf(z)));
                    // Whole deviations and plus or minus 0.5 and 1.5 get a label; 2.5 stays a bare
                    // tick, as the scale is already dense there.
                    if (j % 10 == 0 || std::abs(j) == 15 || std::abs(j) == 5)
                        Label(p, d, FormatRealTrimZeros(4, s.normalmean + z * s.normalsd), theta, labels);
                    else
                        Tick(p, d, theta);
                }
                break;
        }
    }
    if (!ok) return false;
    // Drawn last so that the hub covers the point where the sectors meet.
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(d.cx, d.cy), 5, 5);
    return true;
}

void DrawPointer(QImage& picture, const QImage& disc, double f, const std::string& text) {
    // The pointer goes on a copy, so the disc picture stays clean and can serve for the next
    // position without being drawn again.
    picture = disc.copy();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = picture.width(), h = picture.height();
    // The same radius formula as in DrawDisc; the two must change together, or the pointer no
    // longer fits the disc.
    const int cx = w / 2, cy = h / 2, r = std::max(5, std::min(w, h) / 2 - 20);
    const double theta = 2 * Pi * f;
    auto at = [&](double dd, double e) {
        return QPointF(cx + std::round(e * std::cos(theta) + dd * std::sin(theta)),
                       cy + std::round(e * std::sin(theta) - dd * std::cos(theta)));
    };
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(at(0, 0), at(r / 2, 0));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    const QPointF tri[] = {at(r / 2, 15), at(r / 2, -15), at(r / 2 + 30, 0)};
    p.drawPolygon(tri, 3);
    if (!text.empty()) {
        QFont font = p.font();
        font.setBold(true);
        font.setPointSize(font.pointSize() + 6);
        p.setFont(font);
        const QString t = QString::fromStdString(" " + text + " ");
        const QFontMetrics fm(font);
        const int tw = fm.horizontalAdvance(t), hh = fm.boundingRect('h').height();
        const QRect box(w - 10 - tw, h - 10 - hh - fm.height(), tw, fm.height());
        p.fillRect(box, QColor(192, 192, 192));
        p.drawText(box, Qt::AlignCenter, t);
    }
}

namespace {

// The dot plot of fewer than 50 experiments on the shared dot-plot drawing.
void DrawDots(QImage& picture, tsetup& results, tvariabele& v, tsampleview& view) {
    const int w = picture.width(), h = picture.height();
    canvas::tbitmap dots(w, h);
    // Made once and then kept in the view, so later drawings work with the same axis object.
    if (!view.axis) view.axis = std::make_shared<t_as>();
    const bool coloured = view.colourmode != 0;
    // Only a whole-number or label value can serve as an index in the view's colours. Other kinds,
    // and values outside the list, fall back to the default pink.
    const bool whole = v.kind == KindInteger || v.kind == KindLabels;
    for (int i = 0; coloured && i < results.cases->Count(); ++i) {
        tpersoon& c = (*results.cases)[i];
        uint32_t rgb = view.onecolour;
        if (view.colourmode == 1) {
            const int k = whole ? CaseInteger(v, c) : -1;
            rgb = k >= 0 && size_t(k) < view.colours.size() ? view.colours[size_t(k)] : 0xFFDDFF;
        }
        // The group index carries the dot's colour itself here, not a group number, and whatever
        // the case held in it before is overwritten.
        c.setgroupindex(int32_t(canvas::RGB(int(rgb >> 16) & 255, int(rgb >> 8) & 255, int(rgb) & 255)));
    }
    DrawDotPlotBitmap(dots, *view.axis, nullptr, &results, &v, 5, MissingReal, coloured);
    picture = dots.Image().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// top must be positive, as every bar height is divided by it; CountAxisTop gives at least 5. The
// products are formed in 64 bits before the division.
int DrawHistogramBars(canvas::tcanvas& c, const t_xas& x, int axisline, const std::vector<int>& counts, int top,
                      bool percentage, const tsampleview& view) {
    int total = 0;
    for (int n : counts) total += n;
    const canvas::TTextMetric m = c.GetTextMetrics();
    const int lh = m.tmHeight + m.tmExternalLeading;
    c.Brush.Style = canvas::bsSolid;
    for (size_t i = 0; i < counts.size() && i < x.Labels.size(); ++i) {
        const int n = counts[i];
        const int height = x.PlotHeight;
        // In percentage mode top is a percentage. With 10 of 40 cases, a top of 30 and a plot of
        // 300 pixels, 300 * 10 * 100 / 30 = 10000, and divided by 40 that is a bar of 250 pixels,
        // or 25/30 of the plot.
        const int bar = percentage && total > 0 ? axisline - int(rtl::Round(extended((int64_t(height) * n * 100) / top) / total))
                                                : axisline - int(int64_t(n) * height / top);
        uint32_t rgb = 0xFFDDFF;
        if (view.colourmode == 1 && i < view.colours.size()) rgb = view.colours[i];
        if (view.colourmode == 2) rgb = view.onecolour;
        const canvas::TColor colour = canvas::RGB(int(rgb >> 16) & 255, int(rgb >> 8) & 255, int(rgb) & 255);
        // One pixel off each side keeps neighbouring bars apart; a class too narrow for that gets
        // no bar.
        const int left = x.Labels[i].left + 1, right = x.Labels[i].right - 1;
        c.Brush.Color = colour;
        c.Pen.Color = colour;
        if (right > left && bar < axisline) c.FillRect(canvas::TRect{left, bar, right, axisline});
        const std::string label = percentage && total > 0 ? FormatFixed(extended(n) / total * 100, 1) + "%" : std::to_string(n);
        // Every label is appended, also one too wide to be drawn below. The list is not emptied
        // here; DrawSample does that before each histogram.
        const_cast<tsampleview&>(view).barlabels.push_back(label);
        const int w = c.TextWidth(label);
        if (w < x.Labels[i].right - x.Labels[i].left) {
            c.Brush.Color = canvas::clWhite;
            c.TextOut((x.Labels[i].left + x.Labels[i].right - w) / 2, bar - lh, label);
        }
    }
    // Back to black on white, so the caption drawn next does not take over the last bar's colours.
    c.Pen.Color = canvas::clBlack;
    c.Brush.Color = canvas::clWhite;
    return total;
}

void DrawHistogramCaption(canvas::tcanvas& c, int width, int height, const tvariabele& v) {
    // Kept so that the description is measured and drawn in the normal size again, and the canvas
    // is handed back with the font size it came with.
    const int size = c.Font.Size;
    c.Font.Size = size * 2;
    const int th = c.TextHeight("h");
    c.TextOut((width - c.TextWidth(v.name)) / 2, height - th * 3 / 2 - 10, v.name);
    c.Font.Size = size;
    if (!v.description.empty())
        c.TextOut((width - c.TextWidth(v.description)) / 2, height - c.TextHeight("h") - 5, v.description);
}

// The order matters: the class axis starts at the count axis's AxisX, and the count axis takes its
// bottom from the class axis's AxisYEnd. Only when both are known can PlotHeight be set and either
// axis be drawn.
void DrawHistogramAxes(canvas::tcanvas& c, tindeling& grouping, int top, bool percent, int w, int h, t_xas& x,
                       t_yas& y) {
    const canvas::TTextMetric tm = c.GetTextMetrics();
    const int lh = tm.tmHeight + tm.tmExternalLeading;
    x.LineHeight = y.LineHeight = lh;
    y.Percent = percent;
    y.MakeLabels(c, grouping, top);
    x.MakeLabels(y.AxisX, w - 10, h - 3 * lh, grouping, c);
    y.Bottom = x.AxisYEnd;
    // Two text lines stay free at the top, which leaves room for the label over a bar that reaches
    // high.
    y.Top = 2 * lh;
    x.PlotHeight = y.Bottom - y.Top;
    y.DrawAxis(c, 0, 0, x.Right, grouping);
    x.DrawAxis(c, 0, 0, true);
}

// Appends to the view's classcounts and barlabels, so the caller empties them first. The picture
// is assigned only at the very end; each false return leaves it untouched.
bool tekenhist(QImage& picture, tsetup& results, tvariabele& v, tsampleview& view) {
    std::unique_ptr<tindeling> grouping = CountingGrouping(v);
    if (!grouping) return false;
    PrepareGrouping(*grouping);
    RebuildGrouping(*grouping);
    if (grouping->classcount <= 0) return false;
    tfreklist table;
    tfrekcolumn& column = table.AddColumn(grouping->classcount + 1);
    BuildFrequencyTable(results, table, *grouping);
    column.MakeCumulative();
    int m = 0, total = 0;
    for (int i = 0; i < grouping->classcount; ++i) {
        m = std::max(m, int(column.counts[size_t(i)]));
        total += column.counts[size_t(i)];
        view.classcounts.push_back(column.counts[size_t(i)]);
    }
    if (total <= 0) return false;
    // The axis then has to reach the highest percentage instead of the highest count: 7 of 20
    // cases gives 35, and CountAxisTop makes that 50.
    if (view.percentage) m = int(rtl::Round(extended(m) / total * 100));
    view.top = CountAxisTop(m);
    const int w = picture.width(), h = picture.height();
    canvas::tbitmap bitmap(w, h);
    canvas::tcanvas& c = bitmap.Canvas();
    t_yas y;
    t_xas x;
    DrawHistogramAxes(c, *grouping, view.top, view.percentage, w, h, x, y);
    DrawHistogramBars(c, x, y.Bottom, view.classcounts, view.top, view.percentage, view);
    DrawHistogramCaption(c, w, h, v);
    picture = bitmap.Image().convertToFormat(QImage::Format_RGB32);
    return true;
}

bool DrawSample(QImage& picture, tsetup& results, tvariabele& v, int cases, tsampleview& view) {
    cases = std::max(0, std::min(cases, results.cases->Count()));
    // A newest case left out is off the list while the picture is drawn.
    std::vector<std::unique_ptr<tpersoon>> aside;
    while (results.cases->Count() > cases) aside.push_back(results.cases->Extract(results.cases->Count() - 1));
    // The summary must describe the shortened list, because valuecount decides below whether there
    // is something to draw.
    UpdateVariableSummary(results, v);
    bool drawn = false;
    if (v.valuecount > 0) {
        view.classcounts.clear();
        view.barlabels.clear();
        view.histogram = cases >= 50;
        if (view.histogram)
            drawn = tekenhist(picture, results, v, view);
        else {
            DrawDots(picture, results, v, view);
            drawn = true;
        }
    }
    // Cases were taken from the end, so the last one set aside is the earliest. Adding from the
    // back restores the order: with 5 cases cut to 3, aside holds the fifth and then the fourth,
    // and the fourth returns first. A return before this loop would lose them.
    while (!aside.empty()) {
        results.cases->Add(std::move(aside.back()));
        aside.pop_back();
    }
    // Done again for the full list, so the variable does not keep the figures of the shortened
    // one.
    UpdateVariableSummary(results, v);
    return drawn;
}

}  // namespace stats
