// The pictures of the regression-lines window, each drawn from its page's model on a canvas: the
// points page, the best-line search, the simulation's background, x positions and step, the
// scatter and residual plots, and the bar picture and scatter plot of regression to the mean.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/modules/regression/regressionlines.h"
#include "stats/modules/regression/residuals.h"
#include "stats/modules/regression/simulatedlines.h"
#include "stats/modules/regression/talentluck.h"

namespace stats {

// A line of real pixel ends cut to the rows top .. bottom before it is rounded, so that a steep
// line far outside the picture keeps its slope.
void DrawClippedRealLine(canvas::tcanvas& c, extended x1, extended y1, extended x2, extended y2, int top, int bottom);
// The line DrawClippedRealLine draws, as its ends; nothing where it draws nothing.
std::optional<canvas::TSegment> ClippedRealLine(extended x1, extended y1, extended x2, extended y2, int top,
                                                int bottom);

// The half side of a drawn point, the half length of a tick and the editor's hit distance.
int PointRadius(const canvas::tcanvas& c);

// Axes through the middle; ticks one unit apart at the data scale (W / 6 pixels across, H / R
// down), labelled but for 0; "x" and "y".
void DrawPointsAxes(canvas::tcanvas& c, int W, int H, extended R, int radius);

struct tpointsview {
    bool xony = false;    // Check3
    bool yonx = true;     // Check2
    bool centre = false;  // Check1
    bool squares = false; // CheckBox2
};
// teken: the points page; highlight is the point drawn in lime (-1: none).
void DrawPointsPage(canvas::tcanvas& c, const tpointsscale& scale, const std::vector<tpunt>& points,
                    const tkleinstekwadraten& lsq, const tpointsview& view, int highlight);

// zoekteken without the labels.
void DrawSearchPage(canvas::tcanvas& c, const tbestlinesearch& search, bool showbest, bool squares);

// tekensimulatie: axes, the model line in lime and the earlier lines in grey.
void DrawSimulationBackground(canvas::tcanvas& c, const tregressionsimulation& sim);
// A fitted line in grey (1 pixel), then the model line again above it.
void DrawGreyLine(canvas::tcanvas& c, const tregressionsimulation& sim, const tlijn& line);
// The x positions and the sigma marks of the spin edits' model (beta0, beta1, sigma); with
// `highlighted` (teken2) the marks are lime and position `highlight` is green.
void DrawPositions(canvas::tcanvas& c, const tregressionsimulation& sim, extended beta0, extended beta1,
                   extended sigma, bool highlighted, int highlight);
// A step's points in lime and its fitted line in red.
void DrawSimulationStep(canvas::tcanvas& c, const tregressionsimulation& sim, const tlijn& line);
// Tabulon Classic's forms of the two: the x positions as bare silver lines (`highlight` green,
// -1 none); a step's points as 6 by 6 squares in the canvas's pen and brush, its line red, 1 pixel.
void DrawPositionLines(canvas::tcanvas& c, const tregressionsimulation& sim, int highlight);
void DrawSimulationStepSquares(canvas::tcanvas& c, const tregressionsimulation& sim, const tlijn& line);

// The residual page's scatter plot with the fitted line, and its residual plot over [-m, m].
void DrawResidualScatter(canvas::tcanvas& c, int W, int H, const tresidumodel& model, bool join);
void DrawResidualPlot(canvas::tcanvas& c, int W, int H, const tresidumodel& model, extended m);

struct tbarview {
    int order = -1;  // -1: in order number; else the tpersonkey of the checked order
    bool talent = false, luck = false, ranks = false;
};
// The bar picture's width for a screen width: a twentieth of it a person.
int BarPictureWidth(int screenwidth);
// tekengemiddelde for the part offsetx .. offsetx + c.Width() of a picture `width` wide: only
// the persons' columns in view are drawn.
void DrawBarPicture(canvas::tcanvas& c, const ttalentluck& model, const tbarview& view, int width, int offsetx);
// tekenplot.
void DrawTalentScatter(canvas::tcanvas& c, int W, int H, const ttalentluck& model, bool swapped, bool showline);

}  // namespace stats
