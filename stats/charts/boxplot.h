// Box plots on one common value axis: one box per chosen variable of an undivided data set, or
// one box per group of one variable of a divided one. Plain code on platform/canvas, so that the
// window (stats/charts/ui/boxplotform.h) only feeds it sizes and options and shows the bitmap.
//
//   tboxplot p;
//   p.ChosenVariables = {&x, &y};      // undivided; or p.Variable = &x when divided
//   p.maakuitvoer(dataset);             // the records and the value range
//   p.drawboxplot(dataset, ChartBitmap(), canvas::clWhite, boxwidth, boxheight);
//
// n boxes, B = Band (twice the font's line height), W = NameWidth: a horizontal plot is
// boxwidth - 2 wide and (n + 1) B + 3 lh + TitleHeight high; a vertical one boxheight - 2 high
// and (n + 2) B + W + 15 wide.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/math/descriptives.h"

namespace stats {

class tboxplot {
public:
    // ---- what is shown (the opener's)
    const tvariabele* Variable = nullptr;             // per group, when divided
    std::vector<const tvariabele*> ChosenVariables;   // one box each, when undivided
    std::string Title;

    // ---- options (the window's check boxes)
    bool Horizontal = true;
    bool Outliers = false;        // whiskers end at the 1.5 x IQR fences, outliers as crosses
    bool MedianInterval = false;  // the green interval of the population median

    // ---- computed
    tstatisticslist Statistics;  // per box its name and record
    tvaluelist StatValues;       // the sorted values of every group (divided)
    extended RangeMin = 0;
    extended RangeMax = 1;
    bool AnyValues = false;      // some box has a value; else only the frame is drawn
    t_as Axis;
    int Band = 0;
    int NameWidth = 0;
    int LineHeight = 0;
    int TitleHeight = 0;
    int Decimals = 10;
    bool Divided = false;        // as the data set was at the last maakuitvoer

    // Rebuilds the records and the range (a tenth of its width beyond the extremes at both
    // ends). Without any value the range is 0 .. 1.
    void maakuitvoer(tsetup& dataset);
    // Lays the bitmap and the axis out for a scroll box of the size; measures the title by
    // drawing it (the bitmap's canvas keeps its font).
    void prepareform(canvas::tbitmap& bitmap, int boxwidth, int boxheight);
    // The whole picture on the bitmap in the background colour; false when a step failed.
    bool drawboxplot(canvas::tbitmap& bitmap, canvas::TColor colour, int boxwidth, int boxheight);
    // The axis ticks, the frame and every box.
    void prepareboxplot(canvas::tcanvas& c);
    // One box in its band (left, top, right, bottom); nothing for a record without values.
    void tekenboxplot(canvas::tcanvas& c, const tvaluelist& values, const tbesstat& record,
                      const std::string& name, extended maximum, extended minimum, int left, int top,
                      int right, int bottom) const;

    // The pixel of a value on the axis (x when horizontal, y when vertical), and the centre
    // line of box i across it (y when horizontal, x when vertical), as the last layout put them.
    int Position(extended v) const;
    int CentreLine(int i) const;
    int Count() const { return int(Statistics.size()); }
};

// Where the whiskers end and which values are outliers: the values first..last of the sorted
// list with the record's quartiles; with outliers the fences lie 1.5 x IQR beyond the quartiles,
// else at the extremes. lowerend / upperend are positions in the list.
void WhiskerEnds(const tvaluelist& values, const tbesstat& record, bool outliers, int& lowerend, int& upperend);

}  // namespace stats
