// The pictures of the proportion-sampling window: a ball of the population grid, the two bars of
// the sample being drawn, the running dot diagram of the sample proportions, the Results
// histogram with the margin of error and the normal curve, the hypothesis view built on it, and
// a row of the confidence-interval list. Every routine takes the model and a canvas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/resampling/proportion.h"

namespace stats {

struct tproportioncolours {
    canvas::TColor blue = canvas::clAqua;        // blue balls
    canvas::TColor other = canvas::clFuchsia;    // the other balls
    canvas::TColor sample = canvas::clBlue;      // cells drawn into the sample, the Results dots
};

// One cell of the population grid (index = row * gridcols + column); nothing past N.
void DrawPopulationCell(canvas::tcanvas& c, const canvas::TRect& cell, const tproportionpopulation& pop,
                        int32_t index, bool selected, bool hidecolours, const tproportioncolours& colours);

// The sample bars' box: its axis and the geometry the bars use.
struct tsamplebars {
    t_as countaxis;
    int32_t textheight = 12;
    int32_t barleft = 0, barright = 0, top = 0, bottom = 0;
    extended countscale = -1, countbase = 0;
};
// Frame, axis and (when balls are drawn) the bars; a white box without a run.
void tekensteekproef(canvas::tcanvas& c, int w, int h, const tsample* run, extended p, tsamplebars& bars,
                     const tproportioncolours& colours);
void tekenworp(canvas::tcanvas& c, int h, const tsample& run, int32_t k, const tsamplebars& bars,
               const tproportioncolours& colours);

// Where the running dot diagram stacks its dots: the blue counts from `first` on, `group` of them
// to a bar, bar b's dots at x0 + b wpx, the k-th from below at bottom - (k - 1) dh; a dot at
// `limit` or above is left out.
struct tdotstacks {
    int32_t first = 0, group = 1;
    extended x0 = 0, wpx = 0, dh = 0;
    int bottom = 0, limit = 0;
};
// The running dot diagram of the sample proportions.
void tekentrekking4(canvas::tcanvas& c, int w, int h, const tsample* run, t_assen& axes,
                    tdotstacks* stacks = nullptr);

// What the Results histogram and the hypothesis view are laid out with.
struct thistogramlayout {
    int32_t first = 0, last = 0, group = 1, maxbars = 0, barwidth = 20, pitch = 20;
    std::vector<int32_t> counters;
    int32_t maxcount = 0;
    int32_t axisline = 0, top = 0, bottom = 0, th = 0;
    extended h = 20;
    bool drawn = false;
    int Pixel(const t_as& hx, extended v) const;
};

struct tresultsview {
    bool round = true;         // "Round", else "Rectangle"
    bool margin = true;        // "Margin of Error"
    bool normal = true;        // the "Normal distribution" check box
    bool marksecret = true;    // the profile's "steekproef geheim"
    tproportioncolours colours;
};
// The Results histogram; sets run->insidecount. Returns the layout (drawn false when blank).
thistogramlayout tekentrekking(canvas::tcanvas& c, int w, int h, tsample* run, t_assen& axes,
                               const tresultsview& view);
// The margin's counts: the smallest c with 100 c / n >= 100 p - m, the largest with 100 c / n <= 100 p + m.
void MarginCounts(int32_t n, extended p, extended m, int32_t& low, int32_t& high);

struct thypothesisview {
    bool round = true;
    bool significant = true;   // the menu "Significant"
    bool compare = true;       // the menu "Compare"
    bool normal = true;
    ttestside side = ttestside::BothSides;
};
// The hypothesis view of a worked test; sets run->insidecount.
thistogramlayout DrawHypothesisView(canvas::tcanvas& c, int w, int h, tsample* run, const thypothesis& test,
                                    t_assen& axes, const thypothesisview& view);

// The value axis of the interval list's bar column, and how values become pixels there.
struct tintervalaxis {
    extended minimum = 0, maximum = 1;
    int32_t steps = 5;
    extended scale = 0, offset = 0;
    int X(extended v) const;
};
// The axis for a run of n (0 .. 1 in five steps for n <= 19, else p +- 1.5 / sqrt(n) clipped).
tintervalaxis IntervalAxisFor(int32_t n, extended p);
// The interval list's texts of row r >= 1 for record r - 1 (column 0 .. 2), the header's in row 0.
std::string IntervalCellText(const tproportionintervals& iv, const tsample* run, int samplecounter, bool theory,
                             int col, int row);
// The bar column of a cell: the header's axis (row 0) or the sample's interval bar.
void DrawIntervalBar(canvas::tcanvas& c, const canvas::TRect& cell, const tproportionintervals& iv,
                     const tsample* run, int samplecounter, bool theory, int row, tintervalaxis& axis);

}  // namespace stats
