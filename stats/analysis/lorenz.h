// The Lorenz curve of a numeric variable with no negative values: the cumulative share of the
// total against the cumulative share of the cases, the cases in ascending order of their values;
// one panel per group of a divided data set. The window (stats/analysis/ui/lorentzform.h) holds
// the panels and draws them with DrawLorenz on a bitmap of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/app/globals.h"
#include "stats/draw/chartaxes.h"

namespace stats {

class tsetup;
class tvariabele;

// One panel: its name (the group's title, or the variable's name) and its values, ascending.
struct tlorenzpanel {
    std::string name;
    std::vector<extended> values;
    extended sum = 0;
};

struct tlorenzdata {
    std::vector<tlorenzpanel> panels;
    extended minimum = MissingReal;
    extended maximum = -MissingReal;
    bool divided = false;
};

// The panels from CollectStatistics: the selected cases' values, missing values and cases
// without a group left out.
tlorenzdata CollectLorenz(tsetup& dataset, const tvariabele& variable);

// The curve's points as shares from 0 to 1: (0, 0), then (i / n, C_i / S) for i = 1 .. n. Empty
// when there are no values or they add up to 0.
std::vector<std::pair<extended, extended>> LorenzPoints(const std::vector<extended>& sortedvalues);

// The whole picture on the bitmap (its size is the paint box's): white, the title at the top,
// then each panel with its frame, "%" at both axes, its name and its curve. A panel whose values
// add up to 0 keeps its frame, axes and name and has no curve. axes: the pair the layout uses
// (both 0 .. 100). Returns the title's height.
int DrawLorenz(canvas::tbitmap& bitmap, t_assen& axes, const tlorenzdata& data, const std::string& title);

}  // namespace stats
