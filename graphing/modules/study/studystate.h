// What the function study modules keep between their openings: the axes of the line, parabola
// and exponential windows (made from the profile on first use, cleared when the teacher window's
// settings change so that the next opening builds them anew) and the trigonometric window's
// angle index. The line's points are lineStartPoint1/2 (graphing/graph/profilelist.h).
#pragma once

#include <cstdint>
#include <memory>

#include "graphing/graph/axes.h"

namespace graphing {

extern std::unique_ptr<t_assen> LineAxes;
extern std::unique_ptr<t_assen> ParabolaAxes;
extern std::unique_ptr<t_assen> GrowthAxes;
// The angle of the trigonometric window in steps of 5 degrees.
extern int32_t goniok;

// The axes of the line and parabola windows as the profile in force gives them: both ranges from
// "from" to "to" (-5 and 5 when empty), names "xaxis" and "yaxis" (x and y when empty), units
// "eenheidx" and "eenheidy" cut to 30 characters.
std::unique_ptr<t_assen> StudyAxesFromProfile();
// The exponential window's axes: x from "set_groei_van" to "set_groei_tot" (-5 and 5 for a text
// that is no number), y from -2 to 10, names "set_groei_naamxas" and "set_groei_naamyas".
std::unique_ptr<t_assen> GrowthAxesFromProfile();

// LineAxes, ParabolaAxes and GrowthAxes, each made when absent.
t_assen& TheLineAxes();
t_assen& TheParabolaAxes();
t_assen& TheGrowthAxes();

// Equal scales: the vertical range fitted to the horizontal one so that a unit is as long on both
// axes, for a paint box of width x height with the screen's horizontal / vertical dots per inch
// as ratio. A range from 0 keeps its bottom at 0; any other is fitted around its middle.
void maakvierkant(extended ratio, int width, int height, extended xmin, extended xmax, extended& ymin,
                  extended& ymax);

}  // namespace graphing
