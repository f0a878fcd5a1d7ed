// The pictures of the random-numbers window: the results graph of one variable (a dot plot below
// 50 experiments, a histogram from 50 on, with the mean and standard deviation of the run) and
// the preview of the chosen model's distribution with its current parameters.
#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/draw/barchartaxes.h"

namespace stats {

using rtl::extended;

class t_as;
class tindeling;
class tsetup;
class trandommodel;
class trandomrun;
struct trandominput;

// What the results graph keeps and what its last drawing showed.
struct trandomgraph {
    std::unique_ptr<tindeling> histogramclasses;  // the last histogram's grouping, for the analyses
    std::shared_ptr<t_as> axis;                   // the dot plot's value axis
    std::string classcount;                       // "Class count": empty for "Auto"
    bool normalapproximation = false;
    bool meanline = true;  // the run's mean and standard deviation at the bottom
    // The last drawing.
    bool histogram = false;
    int top = 0;
    std::vector<int> classcounts;
    t_xas classaxis;  // the histogram's class axis as drawn
    std::string meantext;  // the mean line, "" when not drawn
    bool normalcurve = false;

    trandomgraph();
    ~trandomgraph();
};

// The histogram's class count over the values counted: 20 from 31 values on, else a third of
// them, at least 2; a "Class count" above 1 (that fits 16 bits) replaces it.
int HistogramClassCount(int values, const std::string& classcount);

// The graph of variable `position` of the run's results at the picture's size; nothing without
// results. The run's running sums give the mean line.
void DrawResults(QImage& picture, trandomrun& run, int position, trandomgraph& graph);

// The preview's shape in model units, for what the picture shows.
struct tpreviewshape {
    int page = -1;  // -1: refused parameters (only the empty frame)
    extended xmin = 0, xmax = 0, ytop = 0;
    std::vector<std::pair<extended, extended>> lines;    // vertical lines: x and height
    std::vector<std::pair<extended, extended>> outline;  // a filled shape's points
};

inline constexpr unsigned PreviewBackground = 0xE4FCFB, PreviewLine = 0x1A747D, PreviewFill = 0x28B4C4;

// The preview of the model's distribution over the picture (its size kept). The parameter state
// is checked again from the controls first; a refusal leaves the empty frame.
tpreviewshape tekenuniform(QImage& picture, trandommodel& model, const trandominput& input);

}  // namespace stats
