// The cobweb module's model: the iteration x -> f(x) from a starting point, point by point under
// the run control or rebuilt whole after a change of the start or a parameter; the picture of
// the graph with the line y = x and the cobweb, the time graph of u against its index, the
// window's own zoom, and the texts of its table. No window: tests draw it into an image.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "graphing/graph/axes.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/graph/programvalues.h"
#include "platform/canvas/canvas.h"

namespace graphing {

class tfunctie;

inline constexpr int CobwebModuleCode = 2003;
inline constexpr int CobwebHelpContext = 700;
// A recomputation keeps at most this many points.
inline constexpr int MaxRecomputedPoints = 101;

inline constexpr const char* ChooseAnotherStartMessage = "Choose another starting point";
inline constexpr const char* CannotCalculateAtPointFormat = "Calculatins can no longer be made at point (%s;%s)";

// One point of the iteration; UnsetValue marks a missing coordinate.
struct tpunt {
    extended x = UnsetValue, y = UnsetValue;
    bool Present() const { return x != UnsetValue && y != UnsetValue; }
};

class tcobweb {
public:
    std::vector<tpunt> points;
    // The index letter: "t" numbers the sequence from 0, "n" from 1.
    bool indext = false;

    // The first point (x0, f(x0)); false, with the points as they were, when f has no value at x0.
    bool Start(const tfunctie& f, extended x0);
    // One more point (y of the last, f of that); the point is appended also when f failed there,
    // with the missing value as its y. False then.
    bool Step(const tfunctie& f);
    // The same number of points again from x0, at most MaxRecomputedPoints; after a failed
    // evaluation both coordinates are missing.
    void Recompute(const tfunctie& f, extended x0);
    void Erase() { points.clear(); }

    // The index letter and the number of table row r (r >= 1).
    const char* IndexLetter() const { return indext ? "t" : "n"; }
    int RowNumber(int row) const { return indext ? row - 1 : row; }
    // The table's rows: a header and one per point, at least 2.
    int TableRows() const { return std::max(int(points.size()) + 1, 2); }
    // The text of cell (col 0..2, row >= 1): the number, x and y; "***" for a missing value,
    // empty beyond the points.
    std::string CellText(int col, int row) const;
    // The warning after a failed step: the point before the failed one.
    std::string FailedStepMessage() const;
};

// The window's ranges.
struct tranges {
    extended xmin = -5, xmax = 5, ymin = -10, ymax = 10;
    bool operator==(const tranges&) const = default;
};

// The main picture as two layers, so that a step of a run draws only its own lines: `under` holds
// the axes, the graph, the line y = x and the cobweb's lines of the first `drawn` points; the
// starting dot and the axis labels lie over it.
struct tcobweblayers {
    canvas::tbitmap under;
    size_t drawn = 0;
    canvas::TPoint at;  // where the cobweb's last line ends
    // The picture's tools as the dot and the labels found them.
    canvas::tpen pen;
    canvas::tbrush brush;
    canvas::tfont font;
    bool valid = false;
};

// The main picture: the axes of the document for the ranges (default axes without one), the
// graph of f in black at the pen width, the line y = x in fuchsia, the cobweb in red and the red
// dot at the starting point. Returns the mapping. axes may be null (no calculus document).
// With `layers`, they are made anew from this picture (valid with a graph drawn).
tpixelmapping DrawCobweb(canvas::tbitmap& picture, t_assen* axes, const tfunctie* f, const tcobweb& web,
                         extended start, const tranges& r, int penwidth, tcobweblayers* layers = nullptr);
// The picture DrawCobweb draws once points have been added to the web since it made `layers`
// with the mapping m: their lines added to the layer under, the dot and the labels put over it
// again. False, with nothing drawn, when the layers do not hold the web's earlier points.
bool DrawCobwebGrown(canvas::tbitmap& picture, tcobweblayers& layers, const tpixelmapping& m, const tcobweb& web,
                     extended start);

// The time graph's layout: its horizontal end and the half-size of its squares.
struct ttimegraph {
    extended xmax = 10;
    int halfsize = 4;
};
ttimegraph TimeGraphLayout(int points);

// The time graph as two layers, so that a step of a run whose axes stay draws only its own point:
// `under` holds the axes and the squares and lines of the first `drawn` points; the axis labels
// lie over it.
struct ttimegraphlayers {
    canvas::tbitmap under;
    size_t drawn = 0;
    ttimegraph layout;
    extended ymin = 0, ymax = 0;
    tpixelmapping mapping;
    canvas::tfont font;  // the picture's as the labels found it
    bool valid = false;
};

// The time graph into its picture with its own axes (names "n"/"t" and "u"). With `layers`, they
// are made anew from this picture.
void DrawTimeGraph(canvas::tbitmap& picture, t_assen& axes, const tcobweb& web, extended ymin, extended ymax,
                   ttimegraphlayers* layers = nullptr);
// The picture DrawTimeGraph draws once points have been added to the web since it made `layers`:
// their squares and lines added to the layer under, the labels put over it again. False, with
// nothing drawn, when the axes would change (the web's length passed a step of its layout, other
// vertical bounds, another size) or the layers do not hold the web's earlier points.
bool DrawTimeGraphGrown(canvas::tbitmap& picture, ttimegraphlayers& layers, const tcobweb& web, extended ymin,
                        extended ymax);

enum class tzoomresult { zoomed, toosmall, toolarge };
// The window's zoom. With a rectangle its world corners (a..b, c..d, sorted by the caller);
// without, the central half of the document's ranges. Zoom out widens the document's ranges by
// the same factors. The ranges change only when the result is zoomed.
tzoomresult CobwebZoom(bool out, bool rectangle, extended a, extended b, extended c, extended d,
                       const tranges& document, tranges& ranges);

}  // namespace graphing
