// The coordinate system of the charts the statistics program paints itself (scatter plots,
// histograms, dot plots, box plots, distribution and simulation pictures): one axis with its
// range, automatic tick step and labels; a pair of axes with a grid of panels for one chart per
// group, a frame, grid lines, normal and distribution curves; sliders on an axis; and a whole
// stacked dot plot on a bitmap.
//
// A chart window sets the ranges, margins and pixel positions, lets DrawAxes choose the ticks,
// draws the axes with DrawAxisText or DrawPanelAxes, and maps its own values to pixels with
// the tick fields: value v lies at firsttickpixel + (v - firsttick) / tickstep * tickpixels.
//
// Axis texts use the chart font, enlarged by the profile's "selbol_extra_assen" points and bold
// with its "selbol_asbold"; every routine that enlarges the font restores size and style.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/data/dataset.h"
#include "stats/numerics/distribution.h"
#include "stats/app/globals.h"

namespace stats {

// A draggable marker on an axis; the chart windows that use sliders give the fields meaning.
class t_schuif {
public:
    extended value = 0;
    int32_t pixel = 0;
    extended fraction = 0;  // its place as a fraction of the axis length
    int32_t group = 0;
    bool active = true;
};

class t_schuiven {
public:
    int Count() const { return int(items_.size()); }
    t_schuif& Items(int i) { return *items_.at(size_t(i)); }
    const t_schuif& Items(int i) const { return *items_.at(size_t(i)); }
    t_schuif& Add();
    void Delete(int i);
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<t_schuif>> items_;
};

class t_as {
public:
    extended minimum = 0;
    extended maximum = 0;        // must exceed minimum before ticks are chosen
    int32_t tickcount = 0;       // tick intervals: ticks 0 .. tickcount are drawn
    int32_t textheight = 0;
    bool horizontal = false;
    bool fixedticks = true;      // tickcount equal steps from minimum; else tickstep and firsttick
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // horizontal: (x1, y1)-(x2, y1); vertical: (x1, y1) top to (x1, y2)
    extended firsttick = 0;
    extended tickstep = 0;
    extended tickpixels = 0;     // negative on a vertical axis
    extended firsttickpixel = 0;
    t_schuiven sliders;
    bool otherside = false;      // ticks and labels above (horizontal) or to the right (vertical)

    // The pixel of a value by the tick fields.
    extended Pixel(extended v) const;
};

// The step (and the first tick at or above L + 0.001 (U - L)) of one attempt for L < U and a
// kind, by the multiplier table.
void NiceStep(extended lower, extended upper, int kind, extended& step, extended& first);

// The tick label of a value: "0" within 1e-11 of zero, else the number with automatic decimals.
// Given the axis's tick step, a label keeps the decimals the step needs where the automatic ones
// (about six digits) would drop them, so that -123458.5 beside -123459 is not written -123458.
std::string AxisLabel(extended v, extended step = 0);

// Chooses firsttick, tickstep and tickcount so that the labels fit; draws nothing. With refit
// false only the first attempt is made. With the edition's firsttickaboveminimum the first tick
// lies above the minimum: integer steps start at the minimum's integer part plus 1, and an axis
// through zero at the lowest multiple of the step at least 0.001 of the range above it.
void DrawAxis(t_as& axis, canvas::tcanvas& c, bool refit);
// Draws the axis (its line when drawline), ticks, labels and title; stores textheight,
// tickpixels and firsttickpixel.
void DrawAxisText(t_as& axis, canvas::tcanvas& c, bool drawline, bool showlabels, const std::string& title);
// The width of the widest tick label plus that of "hh", in the enlarged font.
int MeasureAxisText(t_as& axis, canvas::tcanvas& c);
// A horizontal axis whose ticks are the value labels of a label variable.
void DrawLabelAxis(t_as& axis, canvas::tcanvas& c, const tvariabele& variable);

class t_assen {
public:
    t_assen();

    t_as horizontalaxis;
    t_as verticalaxis;
    int32_t columns = 0;
    int32_t panelcount = 0;
    int32_t lineheight = 0;
    int32_t cellwidth = 0, cellheight = 0;
    int32_t leftmargin = 0, topmargin = 0, bottommargin = 0;
    int32_t panelpadx = 0, panelpady = 0;
    int32_t chartwidth = 0, chartheight = 0;
    int32_t totalwidth = 0, totalheight = 0;
    extended curvescale = 1;
    canvas::tcanvas* canvas = nullptr;  // not owned

    void DrawAxes(bool refit);
    void MeasureFont();
    // columns, cell and chart sizes from panelcount (at least 1), the margins and the total size.
    void LayoutPanels();
    // Places both axes on panel `panel` (-1: the single chart area), draws them without lines,
    // the framed chart area, and the panel's title (with its colour mark) or the legend.
    void DrawPanelAxes(int panel, bool colourmark, bool legend, bool horizontallabels, bool verticallabels,
                       const std::string& horizontaltitle, const std::string& verticaltitle,
                       const std::vector<std::string>& titles);
    void DrawFrame();
    void DrawGridLines();
    // A normal density or distribution curve closed down to the axis; with fill the area under
    // it takes the colour. Nothing for sd <= 1e-10. The edition's bare curve (closednormalcurve
    // false) ignores fill: 101 points from the axis minimum to its maximum, denser near the mean
    // for the density, with no line to the axis and the pen width kept.
    void DrawNormalCurve(bool cumulative, canvas::TColor colour, extended mean, extended sd, bool fill);
    void DrawDensityCurve(const tverdeling& distribution, canvas::TColor colour);

    // The chart area: the horizontal axis's x1 .. x2, the vertical axis's top to the horizontal axis.
    canvas::TRect ChartArea() const;

private:
    void DrawBareNormalCurve(bool cumulative, canvas::TColor colour, extended mean, extended sd);
};

// Sets the vertical axis's maximum to the distribution's peak density and draws its density.
// Chi-square and F curves start at 0 on an axis through it; without the edition's
// densityfromzero every curve starts at the axis minimum, and a kind without a peak rule
// (exponential, the discrete kinds) takes the highest of its 201 points as its peak, and the pen
// keeps the curve's colour.
void DrawDistribution(t_assen& axes, const tverdeling& distribution, canvas::TColor colour, extended atleast = 0);
// (atleast: the vertical axis reaches at least this high, as a histogram drawn over the curve needs.)

// One dot of a stacked dot plot: its pixel offset from the axis start, its height above the
// axis and whether it is placed.
struct tdot {
    int32_t offset = 0;
    int32_t height = 0;
    bool placed = false;
};
// Places one dot on top of the placed ones it touches (radius r), when it stays below the limit.
void PlaceStackedDot(tdot& dot, const std::vector<tdot>& dots, int radius, int limit);
// Stacks every dot: rounds with a rising limit until all are placed.
void StackDots(std::vector<tdot>& dots, int radius);

// A whole dot plot on the bitmap: the values of the variable in the cases of the data set, or,
// without a data set, the items of values. Cases keep their dot in their dot fields and mark
// flag, items in their two class fields. reference: a value marked with a thick line, or
// MissingReal for none; colourbycase fills each case's dot with the colour in its group field.
void DrawDotPlotBitmap(canvas::tbitmap& bitmap, t_as& axis, std::vector<tsort>* values, tsetup* dataset,
                       tvariabele* variable, int radius, extended reference, bool colourbycase);

// The printer character width the data table's print set-up measured last (0 before that).
extern int32_t PrinterCharWidth;

}  // namespace stats
