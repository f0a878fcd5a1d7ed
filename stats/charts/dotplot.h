// The dot plot of one numeric variable: one dot per selected case with a value, along a
// horizontal value axis, stacked where dots would overlap; per group of a divided data set one
// panel each, or one plot with the dots in their group's colour. Over the dots a box plot with
// outliers and an interval for the population median, and movable separators on the axis that
// count (or give the percentage of) the values between them. Plain model code over the cases'
// work fields (workvalue, dotoffset, dotheight, mark for "placed", groupindex for the combined
// class); the drawing goes on platform/canvas, so the picture is tested without a window. The
// window (ui/dotplotform.h) owns one tdotplot and feeds it its control states and sizes.
//
// What is costly is the stacking; it is computed again only when its inputs change (the dots'
// offsets and groups, the radius, whether dots are shown): a click, a check box or a separator
// drag redraws from the stored heights.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/data/dataset.h"
#include "stats/draw/chartaxes.h"
#include "stats/math/descriptives.h"

namespace stats {

// ---------------------------------------------------------------------------------- stacking
// One dot to stack: its pixel offset from the axis start and its group (dots of different
// groups never touch); the stacking gives its height above the axis and marks it placed.
struct tstackdot {
    int32_t x = 0;
    int32_t group = 0;
    int32_t height = 0;
    bool placed = false;
};

// Stacks the dots in list order with radius r (at least 1) and returns the largest height (at
// least r). First every dot that no earlier placed dot of its group touches (|dx| < 2r) rests on
// the axis at height r; then rounds with a limit rising by r from 2r: each waiting dot walks the
// placed dots of its group in list order, rising onto each one it touches that reaches above
// h - r (h := its height + round(sqrt(4r^2 - dx^2)), the last such dot deciding), and is placed
// at h unless h passed the limit on the way.
int32_t StackDotPlot(std::span<tstackdot> dots, int32_t radius);

// ---------------------------------------------------------------------------------- separators
// A separator on the axis of one panel: it counts the values of its group below it.
struct tdotseparator {
    extended Position = 0.5;  // fraction of the axis length; below 0 left of the axis start
    extended Value = 0;
    int32_t X = 0;            // pixel x
    int32_t FootY = 0;        // y of the axis where it was last drawn
    int32_t BelowCount = 0;   // values of its group below Value
    int32_t GroupCount = 0;   // values of its group
    bool Dirty = true;        // Value and the counts are to be computed again
    int32_t FirstClass = -1;  // its group; -1 in one plot
    int32_t SecondClass = -1;
    int32_t GroupKey = 0;
    tdotseparator* Previous = nullptr;  // neighbours of the same group after sorting
    tdotseparator* Next = nullptr;
};

// The states of the window's controls that the drawing reads.
struct tdotview {
    bool dots = true;            // "Dots" - "Visible"
    bool separators = false;     // "Separators" - "Visible"
    bool percentages = false;    // "Percentages" rather than "Counts"
    bool boxplot = false;        // "Boxplot" - "Visible"
    bool outliers = false;       // "Outliers"
    bool medianinterval = false; // "Interval median population"
};

// The window's sizes the layout needs.
struct tdotgeometry {
    int32_t width = 0;          // the paint box
    int32_t height = 0;
    int32_t rightedge = 0;      // x of the button panel while it is visible, else the paint box width
    int32_t groupboxwidth = 0;  // the case grid's group box
};

class tdotplot {
public:
    static constexpr int32_t MaxPoints = 2000;
    // The classes of the one plot, and of a place beside every group's panel.
    static constexpr int32_t OnePlot = -1;
    static constexpr int32_t NoGroup = -2;

    tdotplot();
    ~tdotplot();
    tdotplot(const tdotplot&) = delete;
    tdotplot& operator=(const tdotplot&) = delete;

    tvariabele* Variable = nullptr;  // not owned; the window keeps it current
    t_as Axis;
    std::vector<std::unique_ptr<tdotseparator>> Separators;
    std::string Title;
    int32_t TitleHeight = 0;
    bool PerGroup = false;
    int32_t Radius = 5;
    int32_t PanelColumns = 1;
    int32_t PanelRows = 1;
    int32_t PanelHeight = 0;
    int32_t PanelWidth = 0;
    int32_t AxisLeft = 40;
    int32_t AxisRight = 0;
    int32_t SecondClassCount = 1;
    int32_t MaxHeight = 0;
    extended HeightScale = 1;
    int32_t ValueCount = 0;
    int32_t SelectedCase = -1;  // position in the data set, -1 for none
    tstatisticslist Statistics;
    tvaluelist StatValues;
    tdotseparator* ActiveSeparator = nullptr;
    tdotseparator* LastHitSeparator = nullptr;
    int32_t DownX = 0, DownY = 0;
    tdotview View;
    tdotgeometry Geometry;

    // Per group: divided, and the per-group view chosen.
    bool ShowsGroups(const tsetup& ds) const;

    // Every case's workvalue, and the statistics (one record, or one per group).
    void maakuitvoer(tsetup& ds);
    // The separators freed; one per group in the per-group view, else one for the plot.
    void schoneschuiven(const tsetup& ds);
    // Layout, axis range, dot positions, stacking (when its inputs changed) and the drawing.
    void prepareform(tsetup& ds, canvas::tbitmap& bitmap, canvas::TColor colour);
    // The drawing from the stored positions and heights.
    void drawdotplot(tsetup& ds, canvas::tbitmap& bitmap, canvas::TColor colour);
    // After a press that changed only the selected case (it was `previous`): the picture is
    // drawn again only around the dots of the old and the new selection, clipped there, which
    // gives the picture a whole redraw would. False when the last picture cannot be reused (none
    // drawn yet, another bitmap size or data set, nothing selected anew): redraw it whole then.
    bool RedrawSelection(tsetup& ds, canvas::tbitmap& bitmap, int32_t previous);

    // The panel under (x, y): its classes (both -1 in one plot); the axis moves to it.
    void bepaalpositie(const tsetup& ds, int32_t x, int32_t y, int32_t& c1, int32_t& c2);
    tdotseparator* FindSeparatorAt(int32_t x, int32_t y, int32_t c1, int32_t c2) const;
    void DeleteSeparator(tdotseparator* s);

    // The mouse. Press: true when the separator menu is to open (the press ends there);
    // otherwise a separator may be added and a case selected, and the window redraws.
    bool Press(tsetup& ds, int32_t x, int32_t y, bool right);
    // Moving with the left button: true when a separator moved (the window redraws).
    bool Drag(tsetup& ds, int32_t x, int32_t y);
    // Moving without a button: true over a separator (the hand cursor).
    bool Hover(tsetup& ds, int32_t x, int32_t y);
    void Release(int32_t y);
    // True when the last grabbed separator was under the press and is deleted.
    bool DoubleClick();

    // How often the dots were stacked: a redraw that reuses the heights does not count.
    int32_t StackCount() const { return stackcount_; }
    // The label text for n values of a group of count values.
    std::string SeparatorLabel(int32_t n, int32_t count) const;

private:
    struct tdotcase {
        int32_t index;   // position in the data set
        extended value;
        int32_t c1, c2;  // classes; -1 in an undivided data set
        int32_t group;   // combined class when divided, else 0
        int32_t x;
        int32_t height;
        bool placed;
    };
    std::vector<tdotcase> dots_;
    std::vector<tstackdot> stacked_;  // the input and result of the last stacking
    int32_t stackedradius_ = 0;
    int32_t stackedmax_ = 0;
    int32_t stackcount_ = 0;
    int32_t lineheight_ = 0;  // lh of the last layout
    // Where each of dots_ was drawn last (empty where it was not), and what that picture was
    // drawn for: a selection redraws only there.
    std::vector<canvas::TRect> dotrects_;
    struct tdrawn {
        const tsetup* ds = nullptr;
        size_t cases = 0;
        int32_t width = -1, height = -1;
        canvas::TColor colour = 0;
        uint64_t stamp = 0;  // the canvas's stamp after the drawing
    } drawn_;
    const canvas::TRect* dotclip_ = nullptr;  // while a selection is redrawn: the dots to draw

    void DrawPicture(tsetup& ds, canvas::tbitmap& bitmap, canvas::TColor colour);

    void Layout(tsetup& ds, canvas::tbitmap& bitmap);
    void AxisRange(tsetup& ds);
    void PlaceDots(tsetup& ds);
    void Stack(tsetup& ds);
    bool InPanel(const tdotcase& d, int32_t c1, int32_t c2) const;
    void PanelAxis(const tsetup& ds, int32_t row, int32_t column);
    void DrawAxisOf(tsetup& ds, canvas::tcanvas& c, const std::string& name);
    void tekendots(tsetup& ds, canvas::tcanvas& c, int32_t c1, int32_t c2, int32_t top);
    void tekenboxplot(canvas::tcanvas& c, const tvaluelist& values, const tbesstat& s);
    void titelsgroepen(const tsetup& ds, canvas::tcanvas& c);
    void DrawSeparators(const tsetup& ds, canvas::tcanvas& c, int32_t c1, int32_t c2, int32_t top);
    void DrawDotPlotCaption(canvas::tbitmap& bitmap);
    int32_t XOf(extended v) const;
    extended PositionOf(int32_t x) const;
};

}  // namespace stats
