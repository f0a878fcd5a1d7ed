// The pictures of the analysis-of-variance simulation, drawn from the experiments and the sample
// lists onto a bitmap: the distribution-of-F panel (density, stacked dots or histogram, the
// draggable separator), the group picture of the one-factor page, the cell picture and the means
// chart of the two-factor page, and the formulas of the sums of squares. The pictures also say
// where the arrow sliders of the window go.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/tests/anovasimulation.h"

namespace stats {

// The arrow sliders' size, and how far the pictures lie below the top of their page's panel: the
// layout rules place the sliders in panel coordinates, the pictures give them in their own.
inline constexpr int AnovaSliderWidth = 34, AnovaSliderHeight = 17;
inline constexpr int AnovaPictureTop = 25;
// Up to this many samples an F panel shows dots; beyond, a histogram.
inline constexpr size_t MostDottedSamples = 500;

// Where one slider goes over a picture (its pixels), or that it is hidden.
struct tsliderplace {
    int tag = 0;
    int left = 0, top = 0;
    bool visible = false;
};

// What an F panel's frame leaves for its dots, histogram, separator and dragging.
struct tfpanelscale {
    extended a = 1, b = 0;      // pixel x = a * F + b
    extended min = 0, max = 1;  // the F range of the horizontal axis
    extended width = 0;         // histogram bin width
    int bins = 0;
    int left = 0, right = 0, axisy = 0;  // the horizontal axis
    int vtop = 0;                        // the vertical axis's top
    extended vmax = 0;                   // the density at the vertical axis's top
    int top = 0;                         // the drawing area's top below the title
};

// The separator as last drawn.
struct tseparatorview {
    bool drawn = false;
    int x = 0;
    int left = 0, right = 0;
    extended tail = 0;  // P(F > value)
};

// How an edition draws the page pictures: bold titles, the mean line two line heights below the
// group's title and the slider one line lower, and the text of a row's or column's shift.
struct tanovastyle {
    bool boldtitles = true;
    int meanlines = 2;       // line heights from a group's title to its mean line
    bool sliderbelow = true;  // the group's slider one line height lower
    std::string shiftformat = "Separators = %.3f";
};

// The whole F panel into the bitmap at W x H. separator: null when "Separators" is off; its
// value is held within the axis range. settop: the title sets the drawing area's top.
void DrawFPanel(canvas::tbitmap& bitmap, int W, int H, t_assen& axes, const tverdeling& fdistribution,
                extended fmax, tsamplelist& list, t_schuif* separator, bool settop, tfpanelscale& scale,
                tseparatorview& view);

// The one-factor group picture; sliders gets the places of shift sliders 1 to 10.
void DrawGroupPicture(canvas::tbitmap& bitmap, int W, int H, t_anova& anova, t_assen& axes,
                      std::vector<tsliderplace>& sliders, const tanovastyle& style = {});
// The two-factor cell picture; sliders gets shift sliders 1 to 10 and the interaction sliders
// (tags 100 + 5i + j), shown while interaction is on.
void DrawCellPicture(canvas::tbitmap& bitmap, int W, int H, t_twoanova& anova, t_assen& axes, bool interaction,
                     std::vector<tsliderplace>& sliders, const tanovastyle& style = {});
// The chart of the cell means: a line per row (orientation flag set) or per column.
void DrawMeansChart(canvas::tbitmap& bitmap, int W, int H, const t_twoanova& anova, t_as& axis);

// The names of the sums of squares (from the settings profile) and the values written after the
// formulas: kind 1 between, within, total; kind 2 rows, columns, interaction, error, total.
struct tanovaformulas {
    int kind = 1;
    int n = 0, C = 0, R = 0;
    std::string SSR = "SSBetween", SSE = "SSError", SST = "SSTotal", SSA = "SSA", SSB = "SSB", SSAB = "SSAB";
    std::vector<std::string> values;
};
// The formulas onto the canvas in its current font.
void DrawAnovaFormulas(canvas::tcanvas& c, const tanovaformulas& f);

}  // namespace stats
