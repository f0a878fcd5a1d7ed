/*
 * Keeps a chart's series and axes and draws them on a canvas, a printed page or an image for the
 * clipboard and files. Draw hands the space left by title, foot and legend either to one pie or to
 * the axes with their series. The axes path takes limits from the data, reserves room for labels,
 * places the scales and then paints. Those scales stay in scales_ afterwards: position queries,
 * zooming and scrolling read them, so they answer for the last drawing. Automatic limits are
 * renewed at each axes drawing, while a zoom fixes them until UndoZoom restores the saved ones.
 */
#include "platform/chart/chart.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <utility>

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>

#include "platform/canvas/labelplace.h"
#include "platform/jpeg/jpeg.h"
#include "platform/print/print.h"
#include "platform/print/printjob.h"
#include "platform/rtl/rtl.h"

namespace chart {

using canvas::TRect;
using canvas::tcanvas;

namespace {

// No white: the charts stand on white panels and walls, where a white bar or slice vanishes.
constexpr TColor Palette[] = {
    canvas::clRed,    canvas::clGreen, canvas::clYellow, canvas::clBlue,   canvas::clAqua,
    canvas::clGray,   canvas::clFuchsia, canvas::clTeal, canvas::clNavy,  canvas::clMaroon,
    canvas::clLime,   canvas::clOlive, canvas::clPurple,
};

// MarkStyleCaption indexes this table with the integer value of tmarkstyle, so the order here has
// to follow that enum.
const char* const MarkCaptions[MarkStyleCount] = {
    "Value", "Percent", "Label", "Label and Percent", "Label and Value", "Legend",
    "Percent Total", "Label and Percent Total", "X value", "X and Y values",
};

// Scales each channel down in whole numbers, dropping the fraction: 200 made 35 percent darker is
// 200 * 65 / 100 = 130.
TColor Darker(TColor c, int percent)
{
    // This comes first because the channel getters below read the value as plain red, green and
    // blue.
    c = canvas::ColorToRGB(c);
    auto f = [percent](int v) { return v * (100 - percent) / 100; };
    return canvas::RGB(f(canvas::GetRValue(c)), f(canvas::GetGValue(c)), f(canvas::GetBValue(c)));
}

// True for the kinds drawn against axes. NumPages, AxisInUse and DataRange use it to leave pies
// out.
bool IsCategoryKind(tserieskind k) { return k != tserieskind::Pie; }

}  // namespace

// Colours repeat after the 13 entries of the palette: index 13 gives clRed again.
TColor PaletteColor(int index)
{
    const int n = int(std::size(Palette));
    // The remainder of a negative number is negative in C++. Adding n and taking the remainder
    // again brings it into range: -1 becomes 12, the last colour.
    return Palette[((index % n) + n) % n];
}

const char* MarkStyleCaption(tmarkstyle style)
{
    // A style outside the table takes the caption at the nearer end instead of reading past it.
    return MarkCaptions[std::clamp(int(style), 0, MarkStyleCount - 1)];
}

// ------------------------------------------------------------------------------- numbers
std::string FormatNumber(double v, const std::string& format)
{
    // Infinities and NaN have no digits to lay out, so they come back without the prefix and
    // suffix.
    if (!std::isfinite(v))
        return rtl::FloatToStr(v);
    // The pattern is the run of '#', '0', ',' and '.'; what stands round it is copied as it is.
    const auto isPattern = [](char c) { return c == '#' || c == '0' || c == ',' || c == '.'; };
    // Only the first run of pattern characters counts. "$#,##0.00 m" splits into "$", "#,##0.00"
    // and " m", and 1234.5 becomes "$1,234.50 m" where the decimal separator is a point. A format
    // without such a run is all prefix, and the number follows it rounded to a whole.
    size_t b = 0;
    while (b < format.size() && !isPattern(format[b]))
        ++b;
    size_t e = b;
    while (e < format.size() && isPattern(format[e]))
        ++e;
    const std::string prefix = format.substr(0, b), pattern = format.substr(b, e - b),
                      suffix = format.substr(e);
    const size_t point = pattern.find('.');
    // A comma asks for grouping only before the decimal point. Without a point, find gives npos
    // and substr takes the whole pattern.
    const bool group = pattern.substr(0, point).find(',') != std::string::npos;
    int required = 0, optional = 0;
    // After the point a '0' demands a digit and a '#' allows one; other pattern characters count
    // for nothing. "0.0#" gives one required and one optional decimal.
    if (point != std::string::npos)
        for (char c : pattern.substr(point + 1))
            (c == '0' ? required : optional) += (c == '0' || c == '#') ? 1 : 0;
    const int decimals = required + optional;
    // The absolute value is formatted and the sign put back at the end, so that the splitting and
    // grouping below meet digits only.
    std::string digits = rtl::FloatToStrFixed(std::fabs(v), decimals);
    const char sep = rtl::DecimalSeparator();
    std::string whole = digits, frac;
    if (const size_t p = digits.find(sep); p != std::string::npos) {
        whole = digits.substr(0, p);
        frac = digits.substr(p + 1);
    }
    // Zeros are dropped from the end only down to the required decimals: with "0.0#" 2.50 becomes
    // 2.5 and 2.00 becomes 2.0.
    while (int(frac.size()) > required && !frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (group && whole.size() > 3) {
        // Takes whichever of comma and point is not the decimal separator, so the two signs cannot
        // be confused.
        const char thousands = sep == ',' ? '.' : ',';
        std::string g;
        for (size_t i = 0; i < whole.size(); ++i) {
            // A separator goes in where the digits still to come are a multiple of three: in
            // 1234567 before the digits at index 1 and index 4.
            if (i > 0 && (whole.size() - i) % 3 == 0)
                g += thousands;
            g += whole[i];
        }
        whole = g;
    }
    std::string out = whole;
    if (!frac.empty())
        out += sep + frac;
    // A negative number that rounds to nothing loses its sign: -0.004 with "0.00" is written 0.00,
    // not -0.00.
    const bool zero = std::all_of(out.begin(), out.end(), [](char c) { return c < '1' || c > '9'; });
    if (v < 0 && !zero)
        out = "-" + out;
    return prefix + out + suffix;
}

// ------------------------------------------------------------------------------- series
tseries::tseries(tserieskind kind, std::string title) : Title(std::move(title)), kind_(kind) {}

// Takes the number of points so far as x, so points added this way stand at 0, 1, 2 and so on
// along the category axis.
int tseries::Add(double value, const std::string& label, TColor color)
{
    return AddXY(double(points_.size()), value, label, color);
}

// Points keep the order in which they are added, whatever their x. Paging, marks and palette
// colours go by the returned index, not by x.
int tseries::AddXY(double x, double y, const std::string& label, TColor color)
{
    points_.push_back(tchartpoint{x, y, label, color, false});
    return Count() - 1;
}

// A null point takes the next x as Add does, so the points after it keep their places. Its 0 is no
// value: totals, value ranges and the drawing skip it through the Null flag.
int tseries::AddNull(const std::string& label)
{
    points_.push_back(tchartpoint{double(points_.size()), 0, label, canvas::clDefault, true});
    return Count() - 1;
}

// clDefault stands for a point without a colour of its own. Such a point takes the palette colour
// of its index or the colour of the series.
TColor tseries::PointColor(int i) const
{
    const tchartpoint& p = Point(i);
    if (p.Color != canvas::clDefault)
        return p.Color;
    return ColorEachPoint ? PaletteColor(i) : SeriesColor;
}

// Sums negative values too, unlike DrawPie, which adds up only values above zero for its slices.
double tseries::Total() const
{
    double t = 0;
    for (const tchartpoint& p : points_)
        if (!p.Null)
            t += p.Y;
    return t;
}

// The chart-wide total is passed in because a series does not know the others. Only the two
// PercentTotal styles use it; the other percent styles relate the point to the total of its own
// series.
std::string tseries::MarkText(int i, double chartTotal) const
{
    const tchartpoint& p = Point(i);
    const std::string value = FormatNumber(p.Y, ValueFormat);
    const auto percentOf = [&](double total) {
        // A total of zero, as with no points or values that cancel out, shows 0 percent instead of
        // dividing by zero.
        return FormatNumber(total == 0 ? 0 : p.Y / total * 100, PercentFormat);
    };
    // An unlabelled point shows its value where the style asks for a label, so the mark is not
    // left blank.
    const std::string label = p.Label.empty() ? value : p.Label;
    switch (Marks.Style) {
    case smsValue: return value;
    case smsPercent: return percentOf(Total());
    case smsLabel: return label;
    case smsLabelPercent: return label + " " + percentOf(Total());
    case smsLabelValue: return label + " " + value;
    case smsLegend: return label;
    case smsPercentTotal: return percentOf(chartTotal);
    case smsLabelPercentTotal: return label + " " + percentOf(chartTotal);
    case smsXValue: return FormatNumber(p.X, ValueFormat);
    case smsXY: return FormatNumber(p.X, ValueFormat) + " " + value;
    }
    return value;
}

// ------------------------------------------------------------------------------- axes
taxis::taxis(tchart& owner, taxisposition position) : owner_(owner), position_(position)
{
    TitleFont.Style = canvas::fsBold;
    // Beside a vertical axis a turned title takes only its text height from the plot's width,
    // which is the room DrawAxesAndSeries sets aside for it.
    if (!Horizontal())
        TitleAngle = 90;
}

// Switching on renews the limits at once, so Minimum and Maximum are right before the next
// drawing. Switching off keeps the present limits as fixed ones.
void taxis::SetAutomatic(bool on)
{
    AutomaticMinimum = on;
    AutomaticMaximum = on;
    if (on)
        AdjustLimits();
}

// Takes the ends in either order and fixes both, so that the next drawing does not replace them
// with the range of the data. ZoomRect and ScrollBy set their results through here.
void taxis::SetMinMax(double minimum, double maximum)
{
    Minimum = std::min(minimum, maximum);
    Maximum = std::max(minimum, maximum);
    AutomaticMinimum = AutomaticMaximum = false;
}

// A logarithmic axis needs values above zero, so the data and the fixed limits are checked before
// the flag is set. Automatic limits are not checked, since they are taken from the data again. A
// refusal throws axis_error and leaves the axis linear, even if it was logarithmic before.
void taxis::SetLogarithmic(bool on)
{
    if (on) {
        double lo = 0, hi = 0;
        bool any = false;
        // The last argument asks for the bare data of all pages. The range for drawing would
        // include the zero that bars and areas stand on, and that zero would get them refused.
        owner_.DataRange(*this, lo, hi, any, false);
        const bool badData = any && lo <= 0;
        const bool badLimits = (!AutomaticMinimum && Minimum <= 0) || (!AutomaticMaximum && Maximum <= 0);
        if (badData || badLimits) {
            logarithmic_ = false;
            throw axis_error(LogarithmicRefusedMessage);
        }
    }
    logarithmic_ = on;
}

void taxis::AdjustLimits()
{
    double lo = 0, hi = 0;
    bool any = false;
    owner_.DataRange(*this, lo, hi, any, true);
    // When no point was found, DataRange leaves its starting extremes in lo and hi, which are no
    // usable limits.
    if (!any) {
        lo = 0;
        hi = 1;
    }
    // Each end is renewed on its own, so one can be fixed while the other follows the data.
    if (AutomaticMinimum)
        Minimum = lo;
    if (AutomaticMaximum)
        Maximum = hi;
}

std::string taxis::FormatValue(double v) const
{
    if (DateTime) {
        // Days since 30 December 1899; below one day only the time of day.
        const double days = std::floor(v);
        // days comes from floor, not truncation, so the time of day is positive below zero as
        // well: -0.25 is day -1 plus 0.75 of a day, written 18:00:00.
        const int seconds = int(std::lround((v - days) * 86400)) % 86400;
        const std::string time = rtl::Format("%d:%.2d:%.2d", {seconds / 3600, seconds / 60 % 60, seconds % 60});
        if (v < 1)
            return time;
        // A value of 2.25 is day 2, 1 January 1900, and 21600 seconds, written "1-1-1900 6:00:00".
        const QDate d = QDate(1899, 12, 30).addDays(qint64(days));
        return rtl::Format("%d-%d-%d", {d.day(), d.month(), d.year()}) + " " + time;
    }
    return FormatNumber(v, ValuesFormat);
}

// ------------------------------------------------------------------------------- chart
namespace {
// The scale of one axis as the last drawing placed it.
struct tscaleaxis {
    // from may be greater than to: on an upright axis pixels count downwards while values grow
    // upwards. Pos and Value work with either order.
    double lo = 0, hi = 1;
    double from = 0, to = 1;  // pixels of lo and hi
    bool log = false;
    // Whether a series was plotted on this axis in the last drawing. Zooming and scrolling leave
    // the other axes alone.
    bool used = false;
    // Interpolates between the two ends without clamping, so a value outside lo to hi gives a
    // pixel outside them. With lo 0 at pixel 100 and hi 10 at pixel 300, 2.5 lies at 150. On a
    // logarithmic scale from 1 to 1000 the value 10 lies a third of the way along.
    double Pos(double v) const
    {
        double a = lo, b = hi, x = v;
        // log10 has no finite result for zero or less. The floor of 1e-300 gives -300 instead,
        // which puts such a value far off the low end.
        if (log) {
            a = std::log10(std::max(a, 1e-300));
            b = std::log10(std::max(b, 1e-300));
            x = std::log10(std::max(v, 1e-300));
        }
        // A range of a single value has no slope to divide by; its values go to the middle.
        if (b == a)
            return (from + to) / 2;
        return from + (x - a) / (b - a) * (to - from);
    }
    // The value at a pixel: the inverse of Pos.
    double Value(double pixel) const
    {
        if (to == from)
            return lo;
        const double f = (pixel - from) / (to - from);
        // Interpolates between the exponents and raises the result again: halfway between 1 and
        // 100 is 10.
        if (log) {
            const double a = std::log10(std::max(lo, 1e-300)), b = std::log10(std::max(hi, 1e-300));
            return std::pow(10.0, a + f * (b - a));
        }
        return lo + f * (hi - lo);
    }
};
}  // namespace

// Indexed with taxisposition as an integer, like axes_ and unzoomed_, so one index means the same
// axis in all three.
struct tchart::tscale {
    tscaleaxis axis[4];
};

// True also for a title without lines, so a caller that gets false can take Text.front().
bool ttitle::Empty() const
{
    return std::all_of(Text.begin(), Text.end(), [](const std::string& s) { return s.empty(); });
}

tchart::tchart() : scales_(std::make_unique<tscale>())
{
    // Each axis keeps a reference to this chart, through which it asks for the range of the data,
    // so the chart has to stay where it is while its axes live.
    for (int i = 0; i < 4; ++i)
        axes_[i] = std::make_unique<taxis>(*this, taxisposition(i));
    Title.Font.Size = 10;
    Title.Font.Color = canvas::clBlue;
}

// Defined after tscale, whose full type is needed to destroy what scales_ owns.
tchart::~tchart() = default;

// The colour is chosen before the series joins the list, so the first one takes palette index 0.
// The list owns the series through a pointer, so the returned reference stays valid while others
// are added, until this one is removed.
tseries& tchart::AddSeries(tserieskind kind, const std::string& title)
{
    auto s = std::make_unique<tseries>(kind, title);
    s->SeriesColor = PaletteColor(SeriesCount());
    if (kind == tserieskind::Pie)
        s->ColorEachPoint = true;
    series_.push_back(std::move(s));
    return *series_.back();
}

// The index must be that of an existing series, since erase does not check it. The series is
// destroyed, and references to it end here.
void tchart::RemoveSeries(int i)
{
    series_.erase(series_.begin() + i);
}

// at() throws for a bad from before anything has changed. The target counts in the list without
// the moved series and is clamped, so a large one means the end: moving A to 1 in A, B, C gives B,
// C and then B, A, C.
void tchart::MoveSeries(int from, int to)
{
    auto s = std::move(series_.at(size_t(from)));
    series_.erase(series_.begin() + from);
    series_.insert(series_.begin() + std::clamp(to, 0, SeriesCount()), std::move(s));
}

// The points are kept. A series that becomes a pie gets a colour for each point, as in AddSeries,
// because its slices would otherwise look alike. The setting stays on if the series changes to
// another kind later.
void tchart::ChangeSeriesType(int i, tserieskind kind)
{
    tseries& s = Series(i);
    if (kind == tserieskind::Pie && s.kind_ != tserieskind::Pie)
        s.ColorEachPoint = true;
    s.kind_ = kind;
}

// The chart-wide total that MarkText needs for its PercentTotal styles; inactive series do not
// count.
double tchart::TotalOfAllSeries() const
{
    double t = 0;
    for (const auto& s : series_)
        if (s->Active)
            t += s->Total();
    return t;
}

// Overwrites what was set on the single series. A series added afterwards does not take the
// setting over, as AddSeries does not look at it.
void tchart::set_eachcolor(bool on)
{
    for (auto& s : series_)
        s->ColorEachPoint = on;
    eachcolor_ = on;
}

// Works like set_eachcolor: the present series are overwritten and the value is kept as the
// chart's own.
void tchart::set_marks(bool on)
{
    for (auto& s : series_)
        s->Marks.Visible = on;
    marks_ = on;
}

int tchart::NumPages() const
{
    // Zero or less switches paging off.
    if (MaxPointsPerPage <= 0)
        return 1;
    int most = 0;
    for (const auto& s : series_)
        if (s->Active && IsCategoryKind(s->Kind()))
            most = std::max(most, s->Count());
    // Rounds up, so the last page may be partly filled: 25 points at 10 a page give (25 + 9) / 10
    // = 3 pages. A chart without points still has one page.
    return std::max(1, (most + MaxPointsPerPage - 1) / MaxPointsPerPage);
}

void tchart::SetPage(int page)
{
    const int was = page_;
    // Pages count from 1; a number outside the pages there are goes to the nearest one.
    page_ = std::clamp(page, 1, NumPages());
    // A zoom fixed the axes to values of the page it was made on; another page shows its own.
    if (page_ != was)
        UndoZoom();
}

int tchart::FirstPointShown() const
{
    // The page is limited again here because the points or the page size may have changed since
    // SetPage. Page 3 at 10 points a page starts at index 20.
    return MaxPointsPerPage > 0 ? (std::min(page_, NumPages()) - 1) * MaxPointsPerPage : 0;
}

// Goes by the longest active series, so callers lower the result to the count of the series at
// hand. Without points it is -1, and loops from the first to the last point do not run.
int tchart::LastPointShown() const
{
    int most = 0;
    for (const auto& s : series_)
        if (s->Active)
            most = std::max(most, s->Count());
    int last = most - 1;
    if (MaxPointsPerPage > 0)
        last = std::min(last, FirstPointShown() + MaxPointsPerPage - 1);
    return last;
}

// Compares with the opposite side, not with the side itself, so a setting that names neither side
// puts the series on both axes.
bool tchart::SeriesOnAxis(const tseries& s, const taxis& a) const
{
    switch (a.Position()) {
    case taxisposition::Left: return s.VertAxis != tvertaxis::Right;
    case taxisposition::Right: return s.VertAxis != tvertaxis::Left;
    case taxisposition::Bottom: return s.HorizAxis != thorizaxis::Top;
    case taxisposition::Top: return s.HorizAxis != thorizaxis::Bottom;
    }
    return false;
}

// An axis without an active series takes no room, is not drawn and does not answer to zooming or
// scrolling.
bool tchart::AxisInUse(const taxis& a) const
{
    for (const auto& s : series_)
        if (s->Active && IsCategoryKind(s->Kind()) && SeriesOnAxis(*s, a))
            return true;
    return false;
}

// Values run along the vertical axes, except for horizontal bars, where they run along the
// horizontal ones. The comparison covers both cases: it is true when both sides are true or both
// are false.
bool tchart::ValueAxis(const taxis& a, const tseries& s) const
{
    return a.Horizontal() == (s.Kind() == tserieskind::HorizBar);
}

// Collects Y on a series' value axis and X on its category axis, over the active series that use
// the axis. For drawing it keeps to the current page and adds room for bars and for single values;
// otherwise it gives the bare range of all points, which SetLogarithmic needs for its check.
void tchart::DataRange(const taxis& a, double& lo, double& hi, bool& any, bool forDrawing) const
{
    any = false;
    // Starting from the far extremes lets the first point replace both. They remain when nothing
    // is found, so callers have to look at any before using lo and hi.
    lo = std::numeric_limits<double>::max();
    hi = std::numeric_limits<double>::lowest();
    const int first = forDrawing ? FirstPointShown() : 0;
    for (const auto& s : series_) {
        if (!s->Active || !IsCategoryKind(s->Kind()) || !SeriesOnAxis(*s, a))
            continue;
        const bool values = ValueAxis(a, *s);
        const int last = forDrawing ? std::min(LastPointShown(), s->Count() - 1) : s->Count() - 1;
        for (int i = first; i <= last; ++i) {
            const tchartpoint& p = s->Point(i);
            // A null point still has its place among the categories, so it counts on the category
            // axis but not on the value axis.
            if (p.Null && values)
                continue;
            const double v = values ? p.Y : p.X;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            any = true;
        }
        const bool bars = s->Kind() == tserieskind::Bar || s->Kind() == tserieskind::HorizBar;
        // A logarithmic axis has no place for zero, so its range stays that of the data.
        if (forDrawing && any && values && (bars || s->Kind() == tserieskind::Area) && !a.Logarithmic()) {
            // Bars and areas stand on zero.
            lo = std::min(lo, 0.0);
            hi = std::max(hi, 0.0);
        }
        // Bars are centred on their x. For points 0 to 4 the axis runs from -0.5 to 4.5, so that
        // the first and last bar are not cut in half.
        if (forDrawing && any && !values && bars) {
            // Room for the bars at the ends of the category axis.
            lo = std::min(lo, double(first) - 0.5);
            hi = std::max(hi, double(last) + 0.5);
        }
    }
    // A single value leaves no span to scale. A linear axis gets 1 on either side, so 5 gives 4 to
    // 6; a logarithmic one gets a power of ten, so 100 gives 10 to 1000.
    if (any && forDrawing && hi == lo) {
        if (a.Logarithmic()) {
            lo /= 10;
            hi *= 10;
        } else {
            lo -= 1;
            hi += 1;
        }
    }
}

// Answers in pixels of the last drawing. Before any drawing the starting scale applies, which maps
// 0 to 1 onto pixels 0 to 1.
int tchart::CalcPosValue(taxisposition axis, double v) const
{
    return int(std::lround(scales_->axis[int(axis)].Pos(v)));
}

// Undoes CalcPosValue, up to the rounding to a whole pixel.
double tchart::CalcPosPoint(taxisposition axis, int pixel) const
{
    return scales_->axis[int(axis)].Value(pixel);
}

// False before the first drawing and after a pie, since Draw clears the flags and only the axes
// path sets them again.
bool tchart::HasAxes() const
{
    return std::any_of(std::begin(scales_->axis), std::end(scales_->axis),
                       [](const tscaleaxis& a) { return a.used; });
}

// ------------------------------------------------------------------------------- zoom
void tchart::KeepUnzoomed()
{
    // Only the first zoom or scroll saves the limits. Saving again would store limits already
    // zoomed, and UndoZoom could not get back to the original ones.
    if (zoomed_)
        return;
    for (int k = 0; k < 4; ++k) {
        const taxis& a = *axes_[k];
        unzoomed_[k] = {a.Minimum, a.Maximum, a.AutomaticMinimum, a.AutomaticMaximum};
    }
    zoomed_ = true;
}

// Zooming follows ZoomDirection and scrolling follows AllowPanning. An axis that the last drawing
// did not use is refused in both cases.
bool tchart::ZoomsAxis(const taxis& a, bool zooming) const
{
    if (!scales_->axis[int(a.Position())].used)
        return false;
    // The comparison of the two truth values pairs a horizontal zoom with horizontal axes and a
    // vertical one with vertical axes.
    if (zooming)
        return ZoomDirection == tzoomdirection::Both ||
               (ZoomDirection == tzoomdirection::Horizontal) == a.Horizontal();
    return AllowPanning == tpanning::Both ||
           (AllowPanning == tpanning::Horizontal && a.Horizontal()) ||
           (AllowPanning == tpanning::Vertical && !a.Horizontal());
}

// The rectangle is given in pixels of the last drawing. Each axis that takes part reads the values
// at its two edges and makes them its fixed limits; the new picture appears only when the chart is
// drawn again.
void tchart::ZoomRect(const TRect& r)
{
    if (!HasAxes())
        return;
    for (int k = 0; k < 4; ++k) {
        taxis& a = *axes_[k];
        if (!ZoomsAxis(a, true))
            continue;
        // A rectangle without width (or height) has no values to show.
        if ((a.Horizontal() ? r.Left == r.Right : r.Top == r.Bottom))
            continue;
        KeepUnzoomed();
        tscaleaxis& sc = scales_->axis[k];
        // Both edges are read before the scale changes, as the second would otherwise be measured
        // on the new limits. On an upright axis the top edge has the larger value; SetMinMax puts
        // the pair in order.
        const double v1 = sc.Value(a.Horizontal() ? r.Left : r.Top);
        const double v2 = sc.Value(a.Horizontal() ? r.Right : r.Bottom);
        a.SetMinMax(v1, v2);
        // The scale follows at once, so that another zoom or scroll before the next drawing starts
        // from these limits.
        sc.lo = a.Minimum;
        sc.hi = a.Maximum;
    }
}

// The distances are in pixels. With 0 to 10 on pixels 100 to 300, dx = 20 reads the values at 80
// and 280 and gives -1 to 9. Shifting pixels instead of values suits logarithmic axes too, where
// both limits change by the same factor.
void tchart::ScrollBy(int dx, int dy)
{
    if (!HasAxes() || AllowPanning == tpanning::None)
        return;
    for (int k = 0; k < 4; ++k) {
        taxis& a = *axes_[k];
        const int d = a.Horizontal() ? dx : dy;
        if (d == 0 || !ZoomsAxis(a, false))
            continue;
        KeepUnzoomed();
        tscaleaxis& sc = scales_->axis[k];
        // The values under the mouse move with it.
        const double v1 = sc.Value(sc.Pos(sc.lo) - d), v2 = sc.Value(sc.Pos(sc.hi) - d);
        a.SetMinMax(v1, v2);
        sc.lo = a.Minimum;
        sc.hi = a.Maximum;
    }
}

// Puts back the limits and automatic flags of all four axes, also of those the zoom did not touch,
// so limits set while zoomed are lost. The scales still describe the zoomed picture until the next
// drawing.
void tchart::UndoZoom()
{
    if (!zoomed_)
        return;
    for (int k = 0; k < 4; ++k) {
        taxis& a = *axes_[k];
        const tlimits& l = unzoomed_[k];
        a.Minimum = l.Minimum;
        a.Maximum = l.Maximum;
        a.AutomaticMinimum = l.AutomaticMinimum;
        a.AutomaticMaximum = l.AutomaticMaximum;
    }
    zoomed_ = false;
}

QImage tchart::DrawToImage(int width, int height)
{
    // A size of zero or less becomes one pixel, so that there is an image to draw on.
    QImage image = canvas::NewCanvasImage(std::max(width, 1), std::max(height, 1));
    {
        // The canvas has its own block, so it is flushed and gone before the image is returned.
        // Drawing here also sets the scales to positions in this image.
        tcanvas c(image);
        Draw(c, TRect{0, 0, image.width(), image.height()});
        c.Flush();
    }
    return image;
}

// Draws a fresh picture in the chart's own Width and Height instead of copying the screen. Where
// there is no clipboard, nothing happens.
void tchart::CopyToClipboard()
{
    if (auto* clip = QGuiApplication::clipboard())
        clip->setImage(DrawToImage(Width, Height));
}

void tchart::SaveToBitmapFile(const std::string& path)
{
    canvas::tbitmap(DrawToImage(Width, Height)).SaveToBmpFile(path);
}

void tchart::SaveToPngFile(const std::string& path)
{
    canvas::tbitmap(DrawToImage(Width, Height)).SaveToPngFile(path);
}

void tchart::SaveToJpegFile(const std::string& path, int quality)
{
    jpeg::SaveJpegFile(path, DrawToImage(Width, Height), quality);
}

namespace {
// The returned function refers to the chart and does not copy it, so the chart must outlive the
// printing or the preview that calls it.
print::tpagesource ChartPage(tchart& c)
{
    return [&c](print::tprintjob& job) {
        // The chart is laid out anew in a rectangle scaled to the page, not drawn small and
        // enlarged.
        const QRect t = print::ScaledToPage(QSize(c.Width, c.Height), QSize(job.PageWidth(), job.PageHeight()));
        // Right and bottom are left plus width and top plus height because QRect::right() is one
        // pixel less, while a TRect ends just past its last pixel.
        c.Draw(job.Canvas(), TRect{t.left(), t.top(), t.left() + t.width(), t.top() + t.height()});
    };
}
}  // namespace

// Goes by the first bytes of the file, not by its name, so a JPEG under another extension is read
// as one.
void tchart::LoadBackImage(const std::string& path)
{
    // A file that cannot be opened has no head: the bitmap reader then reports it.
    uint8_t head[4] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // gcount gives the bytes really read, so a file shorter than the buffer is judged only by what
    // it holds.
    if (jpeg::IsJpeg(head, size_t(in.gcount()))) {
        BackImage = jpeg::LoadJpegFile(path);
        return;
    }
    // Its clear parts kept: the panel or the back wall shows through them.
    BackImage = canvas::tbitmap::ReadPictureFile(path);
}

void tchart::Print()
{
    // front() is reached only when Empty() is false, which means that the title has at least one
    // line.
    print::PrintPages(ChartPage(*this), Title.Empty() ? "Chart" : Title.Text.front());
}

bool tchart::PrintPreview(QWidget* parent)
{
    // Takes the same page function as Print, so the preview is laid out by the same code as the
    // paper.
    return print::ShowPrintPreview(parent, ChartPage(*this), QStringLiteral("Print preview"));
}

// ------------------------------------------------------------------------------- drawing
namespace {

// The text of one title block, centred, from the top (or upwards from the bottom).
int DrawTitle(tcanvas& c, const ttitle& t, const TRect& r, bool fromBottom)
{
    // The result is the height that Draw takes from the chart, so a hidden or empty title costs no
    // room.
    if (!t.Visible || t.Empty())
        return 0;
    c.Font = t.Font;
    c.Brush.Style = canvas::bsClear;
    // One height, from a tall letter and one that goes below the line, serves for all lines; an
    // empty line keeps its place too.
    const int h = c.TextHeight("Wg");
    // Two pixels stay free above and two below: three lines of 13 pixels take 43.
    const int total = int(t.Text.size()) * h + 4;
    int y = fromBottom ? r.Bottom - total + 2 : r.Top + 2;
    for (const std::string& line : t.Text) {
        c.TextOut((r.Left + r.Right - c.TextWidth(line)) / 2, y, line);
        y += h;
    }
    return total;
}

// Steps of 1, 2 and 5 times a power of ten, the smallest that keeps labels `room` pixels apart.
double NiceStep(double span, double pixels, double room)
{
    // log10 below needs a number above zero; without a span or pixels a step of 1 is as good as
    // another.
    if (span <= 0 || pixels <= 0)
        return 1;
    // The span that `room` pixels cover. A span of 100 on 400 pixels with room for 30 wants 7.5: p
    // starts at 1, the steps 1, 2 and 5 are too small, and the next power gives 10.
    const double wanted = span * std::max(room, 1.0) / pixels;
    double p = std::pow(10.0, std::floor(std::log10(wanted)));
    for (;;) {
        for (double m : {1.0, 2.0, 5.0})
            if (m * p >= wanted)
                return m * p;
        p *= 10;
    }
}

// One tick: its value on the axis and the text beside it. Categories use it too, with the point's
// X as the value.
struct tlabel {
    double value;
    std::string text;
};

// The ticks of a value axis over pixels: steps of the increment, or of 1, 2 and 5 times a power of
// ten that keep labels `room` pixels apart (powers of ten on a logarithmic axis).
std::vector<tlabel> ValueTicks(const taxis& a, const tscaleaxis& sc, double pixels, double room)
{
    std::vector<tlabel> out;
    if (sc.log) {
        // Walks the whole exponents around the range and keeps the powers inside it: 20 to 5000
        // tries 10 to 10000 and keeps 100 and 1000.
        for (double e = std::floor(std::log10(sc.lo)); e <= std::ceil(std::log10(sc.hi)) && out.size() < 400; ++e) {
            const double v = std::pow(10.0, e);
            // The small tolerance keeps a limit that is itself a power of ten when log10 and pow
            // round it slightly off.
            if (v >= sc.lo * (1 - 1e-12) && v <= sc.hi * (1 + 1e-12))
                out.push_back({v, a.FormatValue(v)});
        }
        return out;
    }
    const double span = sc.hi - sc.lo;
    double step = a.Increment > 0 ? a.Increment : NiceStep(span, pixels, room);
    // A fixed increment wins over the room for labels, unless it would give more than 1000 steps;
    // then the step is chosen as for an automatic axis.
    if (span / step > 1000)
        step = NiceStep(span, pixels, room);
    // The ticks counted, not stepped to: on values of many digits a step may lie below their
    // precision (a line of equal 18-digit values), and adding it would never pass the end.
    const double first = std::ceil(sc.lo / step - 1e-9) * step;
    // For 3 to 17 in steps of 5, first is 5 and count is 2, which gives 5, 10 and 15. The
    // billionth of a step added here keeps a tick that falls on the upper limit. A range that
    // holds no multiple of the step gives a count below zero and no ticks.
    const double count = std::floor((sc.hi + step * 1e-9 - first) / step);
    for (int i = 0; i <= count && i <= 1000; ++i) {
        const double v = first + i * step;
        // Next to zero, first + i * step can leave a tiny remainder; it is made exactly 0 so that
        // the label reads as zero.
        out.push_back({std::fabs(v) < step * 1e-9 ? 0.0 : v, a.FormatValue(std::fabs(v) < step * 1e-9 ? 0.0 : v)});
    }
    return out;
}

// The side of the arrow's end on which the text stands. The end of DrawAxesAndSeries also takes
// the arrow's direction from it.
enum class tmarkside { Above, Below, Right, Left };

// A mark noted while the series are drawn and painted once they are all done, so that no later
// series covers it. The pointer leads into the chart's own list, so it holds only during the
// drawing.
struct tmarkplace {
    const tseries* s;
    int i;
    int x, y;
    tmarkside side;  // bars carry their marks beyond their value's end
};

// Sets width and mode along with colour and style, so nothing remains from an earlier step. A
// wider pen has to be set after this call.
void SetPen(tcanvas& c, TColor colour, canvas::TPenStyle style = canvas::psSolid)
{
    c.Pen.Color = colour;
    c.Pen.Style = style;
    c.Pen.Width = 1;
    c.Pen.Mode = canvas::pmCopy;
}

// The style is set as well because drawing text leaves the brush at bsClear.
void SetBrush(tcanvas& c, TColor colour)
{
    c.Brush.Color = colour;
    c.Brush.Style = canvas::bsSolid;
}

// One mark: an arrow from the point (px, py) to (qx, qy), then the text in its box beside the
// arrow's end.
void DrawMark(tcanvas& c, const tseries& s, const std::string& text, int px, int py, int qx, int qy,
              tmarkside side)
{
    c.Font = s.Marks.Font;
    // The box is wider than its text by three pixels on either side and higher by one above and
    // below, matching the offset of TextOut at the end.
    const int w = c.TextWidth(text) + 6, h = c.TextHeight(text) + 2;
    SetPen(c, s.Marks.ArrowColor);
    c.MoveTo(px, py);
    c.LineTo(qx, qy);
    const bool vertical = side == tmarkside::Above || side == tmarkside::Below;
    // Above and below, the box is centred on the arrow's end; to the right it starts there and to
    // the left it ends there.
    const int left = vertical ? qx - w / 2 : side == tmarkside::Right ? qx : qx - w;
    const int top = side == tmarkside::Above ? qy - h : side == tmarkside::Below ? qy : qy - h / 2;
    const TRect box{left, top, left + w, top + h};
    if (!s.Marks.Transparent) {
        SetPen(c, canvas::clBlack);
        SetBrush(c, s.Marks.BackColor);
        c.Rectangle(box);
    }
    c.Brush.Style = canvas::bsClear;
    c.TextOut(box.Left + 3, box.Top + 1, text);
}

bool IsBar(tserieskind k) { return k == tserieskind::Bar || k == tserieskind::HorizBar; }

// The text as it fits in `room` pixels: whole, or its beginning with "..." marking the cut (the
// dots alone where not even one letter fits beside them).
std::string Fitted(tcanvas& c, const std::string& text, int room)
{
    if (c.TextWidth(text) <= room)
        return text;
    const std::string dots = "...";
    size_t lo = 0, hi = text.size();  // the longest beginning that fits lies in lo .. hi - 1
    // Halves the range in each round, which works because a longer beginning is not narrower: 1000
    // letters take about 10 measurements instead of up to 1000. hi starts at the full length,
    // which the test above has found too wide.
    while (hi - lo > 1) {
        const size_t mid = (lo + hi) / 2;
        (c.TextWidth(text.substr(0, mid) + dots) <= room ? lo : hi) = mid;
    }
    return text.substr(0, lo) + dots;
}

}  // namespace

void tchart::Draw(tcanvas& c, const TRect& r)
{
    // Cleared first because a pie sets none of them; left over from an earlier drawing, they would
    // let a pie be zoomed.
    for (auto& a : scales_->axis)
        a.used = false;
    SetPen(c, canvas::clBlack, canvas::psClear);
    SetBrush(c, Panel.Color);
    c.FillRect(r);
    if (Panel.BevelOuter) {
        SetBrush(c, canvas::clBtnShadow);
        c.FrameRect(r);
    }
    TRect inner{r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4};
    if (!BackImage.isNull() && !BackImageInside)
        c.StretchDrawOver(inner, BackImage);
    // Title and foot take their height before the legend is placed, so the legend stands between
    // them, and all three shrink the area left for the chart.
    inner.Top += DrawTitle(c, Title, inner, false);
    inner.Bottom -= DrawTitle(c, Foot, inner, true);
    if (Legend.Visible)
        DrawLegend(c, inner);
    // The first active series decides how the chart looks: a pie is drawn alone, while after any
    // other kind the axes path skips the pies in the list.
    tseries* first = nullptr;
    for (auto& s : series_)
        if (s->Active) {
            first = s.get();
            break;
        }
    if (first && first->Kind() == tserieskind::Pie) {
        plot_ = inner;
        if (!BackImage.isNull() && BackImageInside)
            c.StretchDrawOver(inner, BackImage);
        // Half the percentage of the height: 15 percent on 400 pixels gives 15 * 400 / 200 = 30.
        const int depth = View3D ? Chart3DPercent * std::max(inner.Height(), 0) / 200 : 0;
        DrawPie(c, *first, inner, depth);
        return;
    }
    DrawAxesAndSeries(c, inner);
}

// Stands at the right edge, centred in height, and takes its width from r, so that the caller goes
// on with what is left.
void tchart::DrawLegend(tcanvas& c, TRect& r)
{
    struct entry {
        TColor colour;
        std::string text;
    };
    std::vector<entry> entries;
    std::vector<const tseries*> active;
    for (const auto& s : series_)
        if (s->Active)
            active.push_back(s.get());
    if (active.empty())
        return;
    // Lists either the points of the first active series or the names of the series. Auto picks
    // the points for a single series or a pie, where one name would say little.
    const bool values = Legend.Style == tlegendstyle::Values ||
                        (Legend.Style == tlegendstyle::Auto &&
                         (active.size() == 1 || active.front()->Kind() == tserieskind::Pie));
    if (values) {
        const tseries& s = *active.front();
        // Pies are drawn whole, without pages, so their legend lists each point.
        const bool paged = s.Kind() != tserieskind::Pie;
        const int from = paged ? FirstPointShown() : 0;
        const int to = paged ? std::min(LastPointShown(), s.Count() - 1) : s.Count() - 1;
        for (int i = from; i <= to; ++i) {
            const tchartpoint& p = s.Point(i);
            entries.push_back({s.PointColor(i), p.Label.empty() ? FormatNumber(p.Y, s.ValueFormat) : p.Label});
        }
    } else {
        for (const tseries* s : active)
            entries.push_back({s->SeriesColor, s->Title.empty() ? s->Name : s->Title});
    }
    // With nothing to list, r stays as it was and the chart keeps the full width.
    if (entries.empty())
        return;
    c.Font = Legend.Font;
    const int lh = c.TextHeight("Wg") + 2;
    // The legend takes at most half the chart's width, so that the pie or the plot keeps its
    // room: longer names are cut with "..." to the rest.
    const int most = std::max(r.Width() / 2 - lh - 14, c.TextWidth("W..."));
    int tw = 0;
    for (entry& e : entries) {
        int w = c.TextWidth(e.text);
        if (w > most) {
            e.text = Fitted(c, e.text, most);
            w = c.TextWidth(e.text);
        }
        tw = std::max(tw, w);
    }
    // The line height also sets the column of the colour boxes: a box reaches from 4 to lh, the
    // text starts at lh + 6, and 8 pixels stay free behind the longest text.
    const int w = tw + lh + 14;
    // At least one line is shown, even in an area too low for it. A height of 100 with lines of 15
    // takes 94 / 15 = 6.
    const int fits = std::max(1, (r.Height() - 6) / lh);
    const int n = std::min(int(entries.size()), fits);
    const int h = n * lh + 6;
    const int top = r.Top + std::max(0, (r.Height() - h) / 2);
    const TRect box{r.Right - w, top, r.Right, top + h};
    SetPen(c, canvas::clBlack, Legend.Frame ? canvas::psSolid : canvas::psClear);
    SetBrush(c, Legend.Color);
    c.Rectangle(box);
    // Entries past the legend's height leave their last line to "...", which says there are more.
    const bool more = n < int(entries.size());
    for (int k = 0; k < n; ++k) {
        const int y = box.Top + 3 + k * lh;
        c.Brush.Style = canvas::bsClear;
        if (more && k == n - 1) {
            c.TextOut(box.Left + lh + 6, y + 1, "...");
            break;
        }
        SetPen(c, canvas::clBlack);
        SetBrush(c, entries[size_t(k)].colour);
        c.Rectangle(box.Left + 4, y + 2, box.Left + 4 + lh - 4, y + lh - 2);
        c.Brush.Style = canvas::bsClear;
        c.TextOut(box.Left + lh + 6, y + 1, entries[size_t(k)].text);
    }
    // Six pixels more than the box, as a gap between the legend and the chart.
    r.Right -= w + 6;
}

// Finds the room for the marks, then the radii, and draws the side, the slices and the marks in
// that order, each over the one before. Angles are in radians, counter-clockwise from the right; y
// takes the sine with a minus because pixels count downwards.
void tchart::DrawPie(tcanvas& c, tseries& s, const TRect& r, int depth)
{
    // Nulls and values of zero or less make no slice. The loops that draw slices and marks skip
    // the same points, which keeps the angles in step and makes the shares fill the circle.
    const double total = [&] {
        double t = 0;
        for (const tchartpoint& p : s.Points())
            if (!p.Null && p.Y > 0)
                t += p.Y;
        return t;
    }();
    const double chartTotal = TotalOfAllSeries();
    TRect area = r;
    c.Font = s.Marks.Font;
    // Marks stand on either side of the pie, each at most a quarter of the chart wide so that the
    // pie keeps half of it: longer ones are cut with "...".
    const int markRoom = std::max(r.Width() / 4 - 14, c.TextWidth("W..."));
    std::vector<bool> markCut;  // the marks longer than their room
    if (s.Marks.Visible) {
        int mw = 0;
        markCut.resize(size_t(s.Count()));
        for (int i = 0; i < s.Count(); ++i) {
            const int w = c.TextWidth(s.MarkText(i, chartTotal));
            // Remembered for each point, so that the loop that draws the marks knows which ones to
            // shorten.
            markCut[size_t(i)] = w > markRoom;
            mw = std::max(mw, markCut[size_t(i)] ? c.TextWidth(Fitted(c, s.MarkText(i, chartTotal), markRoom)) : w);
        }
        const int mh = c.TextHeight("Wg") + 12;
        // Both sides get the room of the widest mark, which keeps the pie in the middle.
        area = TRect{r.Left + mw + 14, r.Top + mh, r.Right - mw - 14, r.Bottom - mh};
    }
    // The side hangs below the pie, so its depth is taken from the bottom before the centre is
    // found.
    area.Bottom -= depth;
    const int cx = (area.Left + area.Right) / 2, cy = (area.Top + area.Bottom) / 2;
    int rx = std::max(area.Width() / 2, 1), ry = std::max(area.Height() / 2, 1);
    if (s.Circled)
        rx = ry = std::min(rx, ry);
    // Pulled-out slices need room beyond the radius.
    const int explode = std::clamp(s.ExplodePercent, 0, 100);
    // Shrinks the radius so that a slice pulled out still ends inside the area: with 25 percent,
    // 100 becomes 80, and 80 plus a shift of 20 reaches 100 again.
    rx = std::max(1, rx * 100 / (100 + explode));
    ry = std::max(1, ry * 100 / (100 + explode));
    // A custom radius replaces the calculated one as it stands, so it is not reduced for marks,
    // depth or pulled-out slices.
    if (s.CustomXRadius > 0)
        rx = s.CustomXRadius;
    if (s.CustomYRadius > 0)
        ry = s.CustomYRadius;
    // Stored before the return below, so the radii are up to date even for a pie without slices.
    s.xradius_ = rx;
    s.yradius_ = ry;
    if (total <= 0)
        return;
    constexpr double Tau = 6.283185307179586;
    // Where a slice whose middle is at angle m stands off the centre.
    const auto offsetX = [&](double m) { return int(std::lround(std::cos(m) * rx * explode / 100.0)); };
    const auto offsetY = [&](double m) { return -int(std::lround(std::sin(m) * ry * explode / 100.0)); };
    // The slices about the centre (x, y), on the canvas `on`; the side's in their darker colours.
    const auto slices = [&](tcanvas& on, int x, int y, bool band) {
        double a = 0;
        for (int i = 0; i < s.Count(); ++i) {
            const tchartpoint& p = s.Point(i);
            if (p.Null || p.Y <= 0)
                continue;
            const double sweep = p.Y / total * Tau;
            const TColor colour = band ? Darker(s.PointColor(i), 35) : s.PointColor(i);
            // The side's outline has the colour of its fill, as black edges repeated at each depth
            // would darken it.
            SetPen(on, band ? colour : canvas::clBlack);
            SetBrush(on, colour);
            const int x0 = x + offsetX(a + sweep / 2), y0 = y + offsetY(a + sweep / 2);
            // The rays are given by points four radii out. Rounding to whole pixels turns a ray
            // less out there than at the rim, which matters for narrow slices.
            const int x3 = x0 + int(std::lround(std::cos(a) * rx * 4)), y3 = y0 - int(std::lround(std::sin(a) * ry * 4));
            const int x4 = x0 + int(std::lround(std::cos(a + sweep) * rx * 4)),
                      y4 = y0 - int(std::lround(std::sin(a + sweep) * ry * 4));
            // One slice that fills the circle is drawn as an ellipse, without the radius lines
            // that a pie piece would show.
            if (sweep >= Tau - 1e-9)
                on.Ellipse(x0 - rx, y0 - ry, x0 + rx, y0 + ry);
            else if (x3 != x4 || y3 != y4)
                on.Pie(x0 - rx, y0 - ry, x0 + rx, y0 + ry, x3, y3, x4, y4);
            // A sliver whose rays meet at one point four radii out is left to its neighbours'
            // edges: equal rays would draw the whole ellipse over the slices before it.
            a += sweep;
        }
    };
    if (depth > 0) {
        // The side is the slices drawn at each depth from the deepest up to 1. Each layer is the
        // one at depth 1 moved down, and a pixel shows the nearest layer that covers it: on an
        // image that layer is drawn once, on a clear picture, and read down each column (a pie
        // of 1000 slices 60 pixels deep was 60000 slices drawn). Another device (a printer)
        // takes the layers one by one.
        const int reach = std::max(rx, ry) * explode / 100 + 2;
        // Nothing outside the clip can be seen, so the layer is made only as large as the part
        // that can matter.
        const TRect bounds = c.ClipRect();
        const int left = std::max(cx - rx - reach, bounds.Left), right = std::min(cx + rx + reach, bounds.Right);
        // The layer starts up to depth - 1 rows above the clip, because a pixel up there still
        // shows inside once it is moved down.
        const int top = std::max(cy + 1 - ry - reach, bounds.Top - depth + 1);
        const int bottom = std::min(cy + 1 + ry + reach, bounds.Bottom);
        QImage* image = c.Image();
        if (!image) {
            // From the deepest up, so that each nearer layer covers the one behind it.
            for (int d = depth; d >= 1; --d)
                slices(c, cx, cy + d, true);
        } else if (left < right && top < bottom) {
            // The layer is drawn on a plain picture, which the painter fills fastest, over a
            // colour that no slice of the side takes.
            std::vector<uint32_t> taken;
            for (int i = 0; i < s.Count(); ++i)
                taken.push_back(canvas::ToQColor(Darker(s.PointColor(i), 35)).rgb());
            std::sort(taken.begin(), taken.end());
            // Steps up from a starting colour until the sorted list does not hold it. The list is
            // finite, so after at most one try more than it has entries a free colour is found.
            uint32_t clear = 0xFF010203u;
            while (std::binary_search(taken.begin(), taken.end(), clear))
                ++clear;
            // This format has 32 bits for each pixel with a full alpha byte, as rgb() gives them,
            // so pixels can be compared directly with clear.
            QImage layer(right - left, bottom - top, QImage::Format_RGB32);
            layer.fill(clear);
            {
                tcanvas on(layer);
                // Moves the centre by the layer's own corner, and one row down for the layer at
                // depth 1.
                slices(on, cx - left, cy + 1 - top, true);
                on.Flush();
            }
            // The layer's lowest row still shows depth - 1 rows further down, so the walk goes on
            // past the layer to there or to the end of the clip.
            const int last = std::min(bottom + depth - 1, bounds.Bottom);
            // as_const selects the reading form of bits(); the other form could copy the image's
            // data first.
            const auto* from = reinterpret_cast<const uint32_t*>(std::as_const(layer).bits());
            auto* to = reinterpret_cast<uint32_t*>(image->bits());
            // The pointers step in whole pixels of four bytes, so the line lengths are turned from
            // bytes into pixels.
            const qsizetype fromline = layer.bytesPerLine() / 4, toline = image->bytesPerLine() / 4;
            for (int x = left; x < right; ++x) {
                int seen = std::numeric_limits<int>::min();  // the lowest row of the layer so far that it covers
                uint32_t colour = 0;
                for (int y = top; y < last; ++y) {
                    if (y < bottom) {
                        const uint32_t p = from[(y - top) * fromline + (x - left)];
                        if (p != clear) {
                            seen = y;
                            colour = p;
                        }
                    }
                    // A layer pixel shows in its own row and the depth - 1 rows below. With depth
                    // 3, one at row 10 colours rows 10, 11 and 12, unless a lower pixel of the
                    // layer, which is nearer, takes over. Rows above the clip are read but not
                    // written.
                    if (y >= bounds.Top && seen > y - depth)
                        to[y * toline + x] = colour;
                }
            }
        }
    }
    slices(c, cx, cy, false);
    if (!s.Marks.Visible)
        return;
    double a = 0;
    // DrawEvery is a divisor below, so it must be at least 1.
    const int every = std::clamp(s.Marks.DrawEvery, 1, 5000);
    c.Font = s.Marks.Font;
    for (int i = 0; i < s.Count(); ++i) {
        const tchartpoint& p = s.Point(i);
        if (p.Null || p.Y <= 0)
            continue;
        const double sweep = p.Y / total * Tau, m = a + sweep / 2;
        // The angle moves on before the mark may be skipped; otherwise the marks that follow would
        // point at the wrong slices.
        a += sweep;
        if (i % every != 0)
            continue;
        const std::string text = markCut[size_t(i)] ? Fitted(c, s.MarkText(i, chartTotal), markRoom) : s.MarkText(i, chartTotal);
        const int mx = cx + offsetX(m), my = cy + offsetY(m);
        // The arrow runs from the rim at the slice's middle to 10 pixels beyond it, starting from
        // the slice's shifted centre if it is pulled out.
        const int px = mx + int(std::lround(std::cos(m) * rx)), py = my - int(std::lround(std::sin(m) * ry));
        const int qx = mx + int(std::lround(std::cos(m) * (rx + 10))), qy = my - int(std::lround(std::sin(m) * (ry + 10)));
        DrawMark(c, s, text, px, py, qx, qy, std::cos(m) >= 0 ? tmarkside::Right : tmarkside::Left);
    }
}

// Each step needs the one before: limits and labels give the room of each axis, the rooms give the
// plot, and the plot gives the pixel ranges by which ticks and series are placed. The series are
// painted inside a clip and their marks after it.
void tchart::DrawAxesAndSeries(tcanvas& c, const TRect& r)
{
    // Working data of one axis for one drawing. lh is the height of a label line, labelw the width
    // of the widest label, and room the pixels the axis takes from the chart's edge.
    struct axisinfo {
        taxis* a;
        tscaleaxis* sc;
        bool shown = false;
        std::vector<tlabel> categories;  // labels at category positions, when the data has them
        int lh = 0, room = 0, labelw = 0;
    } info[4];
    bool anyMarks = false;
    for (const auto& s : series_)
        anyMarks = anyMarks || (s->Active && s->Marks.Visible);
    const int first = FirstPointShown(), last = LastPointShown();
    for (int k = 0; k < 4; ++k) {
        axisinfo& ai = info[k];
        ai.a = axes_[k].get();
        ai.sc = &scales_->axis[k];
        taxis& a = *ai.a;
        tscaleaxis& sc = *ai.sc;
        sc.used = AxisInUse(a);
        double lo = 0, hi = 1;
        bool any = false;
        DataRange(a, lo, hi, any, true);
        if (!any) {
            lo = 0;
            hi = 1;
        }
        // Automatic ends are taken from the data at each drawing, so new points show without a
        // call of AdjustLimits; fixed ends stay.
        if (a.AutomaticMinimum)
            a.Minimum = lo;
        if (a.AutomaticMaximum)
            a.Maximum = hi;
        sc.lo = a.Minimum;
        sc.hi = a.Maximum;
        sc.log = a.Logarithmic();
        // Limits can be set after the axis became logarithmic, so they may not suit it. Only the
        // scale is corrected, not the axis: with an upper limit of 500 a bad lower one becomes
        // 0.5.
        if (sc.log && sc.lo <= 0)
            sc.lo = sc.hi > 0 ? sc.hi / 1000 : 1;
        if (sc.log && sc.hi <= sc.lo)
            sc.hi = sc.lo * 10;
        // Category labels come from the first series that has the axis as its category axis.
        for (const auto& s : series_) {
            if (!s->Active || !IsCategoryKind(s->Kind()) || !SeriesOnAxis(*s, a) || ValueAxis(a, *s))
                continue;
            const int to = std::min(last, s->Count() - 1);
            bool labelled = false;
            // One label is enough to make categories of all points on the page, the unlabelled
            // ones with an empty text. Without any label the axis shows numbers.
            for (int i = first; i <= to; ++i)
                labelled = labelled || !s->Point(i).Label.empty();
            if (labelled)
                for (int i = first; i <= to; ++i)
                    ai.categories.push_back({s->Point(i).X, s->Point(i).Label});
            break;
        }
        ai.shown = AxesVisible && a.Visible && sc.used;
        c.Font = a.LabelsFont;
        ai.lh = c.TextHeight("Wg");
        {
            // A category name takes a part of the chart: one written along its axis its share of
            // the axis's length, a quarter at the least, so that its neighbours keep labels too;
            // one standing out from it (turned under a horizontal axis, beside a vertical one) a
            // third of the chart, so that the plot keeps its room. Longer ones end in "...".
            const bool along = a.Horizontal() == (a.LabelsAngle % 180 == 0);
            // This comes down to the width for labels written across and the height for turned
            // ones, whichever axis they belong to.
            const int length = a.Horizontal() == along ? r.Width() : r.Height();
            const int shares = std::max(int(ai.categories.size()), 1);
            const int room = along ? std::max(length / 4, length / shares - 2 * canvas::LabelGap) : length / 3;
            for (tlabel& l : ai.categories) {
                int w = c.TextWidth(l.text);
                if (w > std::max(room, 1)) {
                    l.text = Fitted(c, l.text, std::max(room, 1));
                    w = c.TextWidth(l.text);
                }
                ai.labelw = std::max(ai.labelw, w);
            }
        }
        // For numbers the two ends serve as a first guess of the width; upright labels on vertical
        // axes are measured again on their real ticks below.
        if (ai.categories.empty())
            ai.labelw = std::max(c.TextWidth(a.FormatValue(sc.lo)), c.TextWidth(a.FormatValue(sc.hi)));
        if (ai.shown) {
            const bool turned = a.LabelsAngle % 180 != 0;
            // Labels parallel to their axis take their height from the plot, and those standing
            // out from it their width. The six pixels are for the tick and the gaps.
            if (a.Labels)
                ai.room = (a.Horizontal() != turned ? ai.lh : ai.labelw) + 6;
            if (!a.Title.empty()) {
                c.Font = a.TitleFont;
                ai.room += c.TextHeight(a.Title) + 4;
            }
            ai.room += 2;
        }
    }
    // The labels of a vertical value axis are as wide as the widest of its ticks' labels, which
    // may be wider than those of its ends (3.8 between 0 and 4): their room is measured on the
    // ticks of the height the horizontal axes leave, the most the axis gets, so the finest step.
    for (axisinfo& ai : info) {
        const taxis& a = *ai.a;
        // Only here does the width of number labels set the room; the other axes got theirs from
        // the line height, the categories or turned text.
        if (a.Horizontal() || !ai.shown || !a.Labels || !ai.categories.empty() || a.LabelsAngle % 180 != 0)
            continue;
        c.Font = a.LabelsFont;
        int widest = ai.labelw;
        for (const tlabel& l : ValueTicks(a, *ai.sc, r.Height() - info[1].room - info[3].room, ai.lh * 1.5))
            widest = std::max(widest, c.TextWidth(l.text));
        // room already holds the first guess, so only the difference is added.
        ai.room += widest - ai.labelw;
        ai.labelw = widest;
    }
    // The indexes are those of taxisposition: 0 left, 1 bottom, 2 right, 3 top.
    const int w0 = r.Width() - info[0].room - info[2].room, h0 = r.Height() - info[1].room - info[3].room;
    // Goes by the shorter side, so that a long flat chart does not become deeper than it is high:
    // 15 percent of 300 is 45.
    const int depth = View3D ? std::max(0, Chart3DPercent * std::min(w0, h0) / 100) : 0;
    // The depth leads up and to the right, so the front of the plot gives up that much at its top
    // and right.
    TRect plot{r.Left + info[0].room, r.Top + info[3].room + depth, r.Right - info[2].room - depth,
               r.Bottom - info[1].room};
    // A chart too small for its labels keeps a plot of one pixel, so that the rectangle does not
    // turn inside out.
    plot.Right = std::max(plot.Right, plot.Left + 1);
    plot.Bottom = std::max(plot.Bottom, plot.Top + 1);
    plot_ = plot;
    c.Font = canvas::tfont{};
    const int markRoom = anyMarks ? c.TextHeight("Wg") + 12 : 0;
    // Room at the ends of the axes for what stands beside the values, so that nothing is cut
    // off: point markers, half a mark on either side of lines, points and areas, and a whole
    // mark to the right of horizontal bars.
    int pointerPad = 0, sidePad = 0, barEndRoom = 0, barStartRoom = 0, belowRoom = 0;
    {
        const double total = TotalOfAllSeries();
        for (const auto& s : series_) {
            if (!s->Active || !IsCategoryKind(s->Kind()))
                continue;
            if (s->Kind() == tserieskind::Point || (s->Kind() == tserieskind::Line && s->Pointer))
                pointerPad = 4;
            if (!s->Marks.Visible)
                continue;
            c.Font = s->Marks.Font;
            const int every = std::clamp(s->Marks.DrawEvery, 1, 5000), to = std::min(last, s->Count() - 1);
            int widest = 0;
            bool negative = false;
            // Measures only the marks that will be drawn, by the same test on the index as markAt;
            // the 6 added is the padding of DrawMark's box.
            for (int i = first; i <= to; ++i)
                if (!s->Point(i).Null && i % every == 0) {
                    negative = negative || s->Point(i).Y < 0;
                    widest = std::max(widest, c.TextWidth(s->MarkText(i, total)) + 6);
                }
            if (s->Kind() == tserieskind::Bar) {
                if (negative)
                    belowRoom = markRoom;
                // The marks stand centred over their bars: one wider than half a bar's slot
                // beside it, at the first or last bar, needs room at the ends of the axis, p with
                // (width - 2 p) / 2 n + p >= widest / 2 for n slots.
                const int n = to - first + 1;
                // With marks 80 wide, a plot of 300 and 5 bars, over is 41 - 30 = 11 and the pad
                // is (55 + 3) / 4 = 14, the quotient 13.75 rounded up.
                const int over = widest / 2 + 1 - plot.Width() / (2 * std::max(n, 1));
                // A single bar stands in the middle, where padding both ends gains nothing, and
                // the formula would divide by zero.
                if (n > 1 && over > 0)
                    sidePad = std::max(sidePad, (over * n + n - 2) / (n - 1));
            } else if (s->Kind() == tserieskind::HorizBar) {
                // Eight pixels of arrow and two to spare beside the box.
                barEndRoom = std::max(barEndRoom, widest + 10);
                if (negative)
                    barStartRoom = barEndRoom;
            } else {
                sidePad = std::max(sidePad, widest / 2 + 1);
            }
        }
        // The limits keep wide marks from pushing the data out: pads of a quarter or a third at
        // both ends leave at least a third of the plot.
        sidePad = std::min(std::max(sidePad, pointerPad), plot.Width() / 4);
        barEndRoom = std::min(barEndRoom, plot.Width() / 3);
        barStartRoom = std::min(barStartRoom, plot.Width() / 3);
        belowRoom = std::min(belowRoom, plot.Height() / 3);
        c.Font = canvas::tfont{};
    }
    for (axisinfo& ai : info) {
        tscaleaxis& sc = *ai.sc;
        // Only ends that follow the data get the room: fixed limits (a zoom) fill the plot.
        const bool autoLo = ai.a->AutomaticMinimum, autoHi = ai.a->AutomaticMaximum;
        if (ai.a->Horizontal()) {
            // from is the pixel of the low limit, to that of the high one. Right and Bottom lie
            // just past the plot, hence the 1 taken off them.
            sc.from = plot.Left + (autoLo ? std::max(sidePad, barStartRoom) : 0);
            sc.to = plot.Right - 1 - (autoHi ? std::max(sidePad, barEndRoom) : 0);
        } else {
            sc.from = plot.Bottom - 1 - (autoLo ? std::max(pointerPad, belowRoom) : 0);
            // The room for marks at the top is kept with a fixed limit too; only the pad for point
            // markers depends on the automatic end.
            sc.to = plot.Top + std::max(std::min(markRoom, plot.Height() / 3), autoHi ? pointerPad : 0);
        }
        // Swapping the pixel ends is all that an inverted axis needs, since everything drawn later
        // is placed through Pos.
        if (ai.a->Inverted)
            std::swap(sc.from, sc.to);
    }

    // The back wall and, in 3-D, the edges that join it to the front.
    if (BackWall.Visible) {
        SetPen(c, canvas::clBlack);
        if (BackWall.Transparent)
            c.Brush.Style = canvas::bsClear;
        else
            SetBrush(c, BackWall.Color);
        // The back wall is the plot's rectangle moved right and up by the depth; without 3-D it is
        // the plot itself.
        c.Rectangle(plot.Left + depth, plot.Top - depth, plot.Right + depth, plot.Bottom - depth);
        if (depth > 0) {
            c.MoveTo(plot.Left, plot.Bottom - 1);
            c.LineTo(plot.Left + depth, plot.Bottom - 1 - depth);
            c.MoveTo(plot.Right, plot.Bottom - 1);
            c.LineTo(plot.Right + depth, plot.Bottom - 1 - depth);
            c.MoveTo(plot.Left, plot.Top);
            c.LineTo(plot.Left + depth, plot.Top - depth);
        }
    }

    // The back image inside the axes, over the back wall.
    if (!BackImage.isNull() && BackImageInside)
        c.StretchDrawOver(TRect{plot.Left + depth + 1, plot.Top - depth + 1, plot.Right + depth - 1, plot.Bottom - depth - 1},
                          BackImage);

    // Ticks: the categories, or steps of the increment (powers of ten on a logarithmic axis).
    const auto ticks = [&](const axisinfo& ai) {
        std::vector<tlabel> out;
        const taxis& a = *ai.a;
        const tscaleaxis& sc = *ai.sc;
        if (!ai.categories.empty()) {
            // Labels that would overlap are left out, keeping every n-th.
            const double pixels = std::fabs(sc.to - sc.from);
            const bool turned = a.LabelsAngle % 180 != 0;
            const double room = (a.Horizontal() != turned ? ai.labelw + 6 : ai.lh + 2);
            // Only the categories within the scale (a zoomed axis shows part of them).
            const double lo = std::min(sc.lo, sc.hi), hi = std::max(sc.lo, sc.hi), eps = (hi - lo) * 1e-9;
            std::vector<const tlabel*> inside;
            for (const tlabel& l : ai.categories)
                if (l.value >= lo - eps && l.value <= hi + eps)
                    inside.push_back(&l);
            const int n = int(inside.size());
            // Twenty names that need 60 pixels each on an axis of 400 give 1200 / 400 = 3, so
            // every third one is kept.
            const int every = std::max(1, int(std::ceil(room * n / std::max(pixels, 1.0))));
            for (int i = 0; i < n; i += every)
                out.push_back(*inside[size_t(i)]);
            return out;
        }
        // Labels written across a horizontal axis stand side by side and need their width; in the
        // other cases the line height sets the distance.
        const double room = a.Horizontal() && a.LabelsAngle % 180 == 0 ? ai.labelw + 8 : ai.lh * 1.5;
        return ValueTicks(a, sc, std::fabs(sc.to - sc.from), room);
    };

    // The grid is drawn before the test of shown, so an axis that is hidden but in use still has
    // its grid lines.
    const auto drawAxis = [&](const axisinfo& ai) {
        const taxis& a = *ai.a;
        const tscaleaxis& sc = *ai.sc;
        const std::vector<tlabel> t = ticks(ai);
        const bool primary = a.Position() == taxisposition::Left || a.Position() == taxisposition::Bottom;
        // Only the left and bottom axes draw a grid. Its lines lie on the back wall, which is why
        // they are moved by the depth.
        if (a.Grid && primary && sc.used)
            for (const tlabel& l : t) {
                SetPen(c, canvas::clGray, canvas::psDot);
                c.Brush.Style = canvas::bsClear;
                const int p = int(std::lround(sc.Pos(l.value)));
                if (a.Horizontal()) {
                    c.MoveTo(p + depth, plot.Top - depth + 1);
                    c.LineTo(p + depth, plot.Bottom - depth - 1);
                } else {
                    c.MoveTo(plot.Left + depth + 1, p - depth);
                    c.LineTo(plot.Right + depth - 1, p - depth);
                }
            }
        if (!ai.shown)
            return;
        SetPen(c, canvas::clBlack);
        // The axis line runs just outside the plot: one pixel before Left and Top, and on Right
        // and Bottom themselves, which already lie past it.
        int edge = 0;
        switch (a.Position()) {
        case taxisposition::Left: edge = plot.Left - 1; c.MoveTo(edge, plot.Top); c.LineTo(edge, plot.Bottom); break;
        case taxisposition::Right: edge = plot.Right; c.MoveTo(edge, plot.Top); c.LineTo(edge, plot.Bottom); break;
        case taxisposition::Bottom: edge = plot.Bottom; c.MoveTo(plot.Left - 1, edge); c.LineTo(plot.Right + 1, edge); break;
        case taxisposition::Top: edge = plot.Top - 1; c.MoveTo(plot.Left - 1, edge); c.LineTo(plot.Right + 1, edge); break;
        }
        const bool turned = a.LabelsAngle % 180 != 0;
        if (a.Labels) {
            c.Font = a.LabelsFont;
            // Orientation counts in tenths of a degree, so 900 writes upwards. Such a text starts
            // at its lower end, which is why the turned cases below add the width, or half of it,
            // to y.
            c.Font.Orientation = turned ? 900 : 0;
            c.Brush.Style = canvas::bsClear;
            // Labels written across a horizontal axis stand whole inside the chart and clear of
            // each other: long numbers or names label every k-th tick, the end ones moved inside.
            std::vector<std::optional<int>> across;
            if (a.Horizontal() && !turned) {
                std::vector<canvas::tlabeltick> places;
                for (const tlabel& l : t)
                    places.push_back({int(std::lround(sc.Pos(l.value))), c.TextWidth(l.text)});
                across = canvas::EveryKthLabel(places, {r.Left, r.Right});
            }
            // Each tick gets its short line, even where its label is left out. across has entries
            // only for upright labels on a horizontal axis, so the Bottom and Top cases must test
            // turned before they read it.
            for (size_t i = 0; i < t.size(); ++i) {
                const tlabel& l = t[i];
                const int p = int(std::lround(sc.Pos(l.value)));
                const int w = c.TextWidth(l.text);
                SetPen(c, canvas::clBlack);
                switch (a.Position()) {
                case taxisposition::Left:
                    c.MoveTo(edge - 3, p); c.LineTo(edge, p);
                    if (turned) c.TextOut(edge - 4 - ai.lh, p + w / 2, l.text);
                    else c.TextOut(edge - 4 - w, p - ai.lh / 2, l.text);
                    break;
                case taxisposition::Right:
                    c.MoveTo(edge + 1, p); c.LineTo(edge + 4, p);
                    if (turned) c.TextOut(edge + 4, p + w / 2, l.text);
                    else c.TextOut(edge + 5, p - ai.lh / 2, l.text);
                    break;
                case taxisposition::Bottom:
                    c.MoveTo(p, edge + 1); c.LineTo(p, edge + 4);
                    if (turned) c.TextOut(p - ai.lh / 2, edge + 5 + w, l.text);
                    else if (across[i]) c.TextOut(*across[i], edge + 4, l.text);
                    break;
                case taxisposition::Top:
                    c.MoveTo(p, edge - 3); c.LineTo(p, edge);
                    if (turned) c.TextOut(p - ai.lh / 2, edge - 4, l.text);
                    else if (across[i]) c.TextOut(*across[i], edge - 4 - ai.lh, l.text);
                    break;
                }
            }
        }
        if (!a.Title.empty()) {
            c.Font = a.TitleFont;
            const bool up = a.TitleAngle % 180 != 0;
            c.Font.Orientation = up ? 900 : 0;
            c.Brush.Style = canvas::bsClear;
            const int tw = c.TextWidth(a.Title), th = c.TextHeight(a.Title);
            // Titles are centred on the plot, not on the whole chart, so they stay beside the data
            // when the legend or the labels take room on one side.
            const int midx = (plot.Left + plot.Right) / 2, midy = (plot.Top + plot.Bottom) / 2;
            switch (a.Position()) {
            case taxisposition::Left:
                if (up) c.TextOut(r.Left, midy + tw / 2, a.Title); else c.TextOut(r.Left, midy - th / 2, a.Title);
                break;
            case taxisposition::Right:
                if (up) c.TextOut(r.Right - th, midy + tw / 2, a.Title); else c.TextOut(r.Right - tw, midy - th / 2, a.Title);
                break;
            case taxisposition::Bottom: c.TextOut(midx - tw / 2, r.Bottom - th - 2, a.Title); break;
            case taxisposition::Top: c.TextOut(midx - tw / 2, r.Top + 2, a.Title); break;
            }
        }
        // The font stays in the canvas after this, so the turn is taken back for whatever is
        // written next.
        c.Font.Orientation = 0;
    };
    if (AxisBehind)
        for (const axisinfo& ai : info)
            drawAxis(ai);

    // The series, clipped to the plot and its depth.
    std::vector<tmarkplace> places;
    // The clip reaches up and right by the depth, for the tops and sides of the bars, and one row
    // below the plot.
    c.SetClipRect(TRect{plot.Left, plot.Top - depth, plot.Right + depth, plot.Bottom + 1});
    // Counted before any bar is drawn, since the width of each depends on how many series share a
    // slot.
    int barSeries = 0;
    for (const auto& s : series_)
        if (s->Active && IsBar(s->Kind()))
            ++barSeries;
    int barIndex = 0;
    for (const auto& sp : series_) {
        const tseries& s = *sp;
        if (!s.Active || !IsCategoryKind(s.Kind()))
            continue;
        const bool horiz = s.Kind() == tserieskind::HorizBar;
        // A series set to neither side in particular is drawn on the bottom and left scales.
        const tscaleaxis& hs = scales_->axis[int(s.HorizAxis == thorizaxis::Top ? taxisposition::Top : taxisposition::Bottom)];
        const tscaleaxis& vs = scales_->axis[int(s.VertAxis == tvertaxis::Right ? taxisposition::Right : taxisposition::Left)];
        const tscaleaxis& cat = horiz ? vs : hs;
        const tscaleaxis& val = horiz ? hs : vs;
        const int to = std::min(last, s.Count() - 1);
        // Bars and areas start at zero, or at the nearest limit when zero is off the scale: on 10
        // to 50 they start at 10. A logarithmic scale has no zero, so they start at its low end.
        const double origin = val.log ? val.lo : std::clamp(0.0, std::min(val.lo, val.hi), std::max(val.lo, val.hi));
        const double p0 = val.Pos(origin);
        const auto at = [&](const tchartpoint& p, int& x, int& y) {
            const double cp = cat.Pos(p.X), vp = val.Pos(p.Y);
            x = int(std::lround(horiz ? vp : cp));
            y = int(std::lround(horiz ? cp : vp));
        };
        const bool withMarks = s.Marks.Visible;
        const int every = std::clamp(s.Marks.DrawEvery, 1, 5000);
        // Marks are drawn unclipped, so a point outside the plot (zoomed or scrolled away) has none.
        const auto markAt = [&](int i, int x, int y, tmarkside side = tmarkside::Above) {
            const bool inside = x >= plot.Left - 1 && x <= plot.Right + depth + 1 && y >= plot.Top - depth - 1 &&
                                y <= plot.Bottom + 1;
            if (withMarks && i % every == 0 && inside)
                places.push_back({&s, i, x, y, side});
        };
        switch (s.Kind()) {
        case tserieskind::Bar:
        case tserieskind::HorizBar: {
            // The pixels between two neighbouring categories. With 100 of them and two bar series,
            // group is 70 and each bar 35 wide; they start 35 pixels before the centre and at the
            // centre.
            const double catw = std::fabs(cat.Pos(1) - cat.Pos(0));
            const double group = catw * 0.7, bw = std::max(1.0, group / std::max(barSeries, 1));
            // Series side by side, each with the whole depth.
            const int d = s.Flat ? 0 : depth;
            for (int i = first; i <= to; ++i) {
                const tchartpoint& p = s.Point(i);
                if (p.Null)
                    continue;
                const double a0 = cat.Pos(p.X) - group / 2 + barIndex * bw;
                const double v = val.Pos(p.Y);
                // Both edges are rounded from their exact places, so neighbouring bars meet
                // without gaps or overlaps. A bar is at least one pixel wide.
                const int c0 = int(std::lround(a0)), c1 = std::max(c0 + 1, int(std::lround(a0 + bw)));
                // Sorted by pixel, so bars on either side of the origin give a proper rectangle.
                // With the 1 added below, a bar of value zero still shows as a line.
                const int v0 = int(std::lround(std::min(v, p0))), v1 = int(std::lround(std::max(v, p0)));
                const TRect bar = horiz ? TRect{v0, c0, v1 + 1, c1} : TRect{c0, v0, c1, v1 + 1};
                const TColor colour = s.PointColor(i);
                const TRect front = bar;
                SetPen(c, s.Border ? canvas::clBlack : colour);
                // The top and side faces are slanted by the depth and darkened by 15 and 35
                // percent, so they stand apart from the front, which is painted last over their
                // edges.
                if (d > 0) {
                    SetBrush(c, Darker(colour, 15));
                    const canvas::TPoint top[] = {{front.Left, front.Top}, {front.Left + d, front.Top - d},
                                                  {front.Right - 1 + d, front.Top - d}, {front.Right - 1, front.Top}};
                    c.Polygon(top);
                    SetBrush(c, Darker(colour, 35));
                    const canvas::TPoint side[] = {{front.Right - 1, front.Top}, {front.Right - 1 + d, front.Top - d},
                                                   {front.Right - 1 + d, front.Bottom - 1 - d}, {front.Right - 1, front.Bottom - 1}};
                    c.Polygon(side);
                }
                SetBrush(c, colour);
                SetPen(c, s.Border ? canvas::clBlack : colour);
                c.Rectangle(front);
                // The mark stands beyond the value's end of the bar, away from the origin.
                const bool beyond = v >= p0;  // the end lies right of (or below) the origin
                // Pixels count downwards, so for upright bars on an axis that is not inverted the
                // end of a negative value lies beyond, and its mark goes below.
                if (horiz)
                    markAt(i, beyond ? front.Right : front.Left, (front.Top + front.Bottom) / 2,
                           beyond ? tmarkside::Right : tmarkside::Left);
                else
                    markAt(i, (front.Left + front.Right) / 2, beyond ? front.Bottom - 1 : front.Top,
                           beyond ? tmarkside::Below : tmarkside::Above);
            }
            // Moves on once for each bar series, the same ones that barSeries counted, so each
            // gets its own place in the slot.
            ++barIndex;
            break;
        }
        case tserieskind::Line:
        case tserieskind::Point:
        case tserieskind::Area: {
            // The points since the last null. A null closes the run, which leaves a gap in the
            // line or area.
            std::vector<canvas::TPoint> run;
            // Point markers go over the line they sit on.
            struct tmarker {
                int x, y, i;
            };
            std::vector<tmarker> markers;
            const bool pointers = s.Kind() == tserieskind::Point || (s.Kind() == tserieskind::Line && s.Pointer);
            const auto drawMarkers = [&] {
                for (const tmarker& m : markers) {
                    SetPen(c, canvas::clBlack);
                    SetBrush(c, s.PointColor(m.i));
                    c.Rectangle(m.x - 3, m.y - 3, m.x + 4, m.y + 4);
                }
                markers.clear();
            };
            // A run of one point gives no line or area; its marker is still drawn if the series
            // has markers.
            const auto flush = [&] {
                if (run.empty())
                    return;
                if (s.Kind() == tserieskind::Line && run.size() > 1) {
                    SetPen(c, s.SeriesColor);
                    c.Pen.Width = View3D ? 2 : 1;
                    c.Polyline(run);
                } else if (s.Kind() == tserieskind::Area && run.size() > 1) {
                    std::vector<canvas::TPoint> poly = run;
                    const int base = int(std::lround(p0));
                    // Two points on the origin, below the last and the first point, close the
                    // area.
                    poly.push_back({run.back().X, base});
                    poly.push_back({run.front().X, base});
                    SetPen(c, canvas::clBlack);
                    SetBrush(c, s.SeriesColor);
                    c.Polygon(poly);
                }
                run.clear();
                drawMarkers();
            };
            for (int i = first; i <= to; ++i) {
                const tchartpoint& p = s.Point(i);
                if (p.Null) {
                    flush();
                    continue;
                }
                int x = 0, y = 0;
                at(p, x, y);
                // Stairs: the line keeps its height up to the next value, then steps.
                if (s.Stairs && s.Kind() != tserieskind::Point && !run.empty())
                    run.push_back({x, run.back().Y});
                // With stairs, going from (10, 50) to (20, 30) has just put in (20, 50), so the
                // line runs level and then steps.
                run.push_back({x, y});
                if (pointers)
                    markers.push_back({x, y, i});
                markAt(i, x, y);
            }
            // No null follows the last run, so it is drawn here.
            flush();
            break;
        }
        case tserieskind::Pie: break;
        }
    }
    // Axis labels, titles and marks may lie outside the plot, so the clip has to end before they
    // are drawn.
    c.ResetClip();
    if (!AxisBehind)
        for (const axisinfo& ai : info)
            drawAxis(ai);
    const double total = TotalOfAllSeries();
    for (const tmarkplace& m : places) {
        // The arrow leads 8 pixels away from the value, towards the side where the text stands.
        const int dx = m.side == tmarkside::Right ? 8 : m.side == tmarkside::Left ? -8 : 0;
        const int dy = m.side == tmarkside::Below ? 8 : m.side == tmarkside::Above ? -8 : 0;
        DrawMark(c, *m.s, m.s->MarkText(m.i, total), m.x, m.y, m.x + dx, m.y + dy, m.side);
    }
}

}  // namespace chart
