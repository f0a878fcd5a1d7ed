// The Galton board and the lattice of routes: one triangle of pins (or lattice points) with the
// exact binomial probability of reaching each, placed on a bitmap, the counts of a simulation and
// the enumeration of all lattice routes of a length. The Galton window (module 6002) drops balls
// through it; the lattice window (module 6003) walks every route one by one. The pictures of both
// are drawn by galtondraw.cpp. The model reads and writes no files.
//
// Pin j of row i has list index i(i+1)/2 + j. On the board j is the number of steps to the right
// (`next2`, down-right); in the lattice it is the number of steps up (`next2`), i - j steps right.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"

namespace stats {

class t_assen;
class t_as;

using rtl::extended;

inline constexpr int32_t MaxGaltonPins = 100;   // so 12 rows at most
inline constexpr int32_t MaxGaltonRows = 12;
inline constexpr const char* TooManyBranchesText = "Too many branches";

class tgalton;

class tgat {
public:
    explicit tgat(tgalton* model) : owner(model) {}

    int32_t count = 0;          // balls that reached it, or routes through it
    tgat* next1 = nullptr;      // board: down-left; lattice: right
    tgat* next2 = nullptr;      // board: down-right; lattice: up
    extended prob = 0;          // probability of reaching it
    extended routeprob = 0;     // probability of one particular route to it
    int32_t x = 0, y = 0;       // x is the left edge of its cell
    int32_t labely = 0;         // the y of its Galton label
    tgalton* owner;
    tgat* taken = nullptr;      // the child the current ball or route took from here

    bool IsEnd() const { return !next1 && !next2; }
    // Adds 1 to this pin and to every pin after it along `taken`.
    void CountRoute();
    // Clears `taken` along the current route from this pin.
    void ClearRoute();
    // Places the children from this pin's position.
    void PlaceChildren();

    // ---- the picture (galtondraw.cpp)
    void Draw(canvas::tcanvas& c) const;
    void DrawCountColumn(canvas::tcanvas& c, int bin) const;
    void DrawBar(canvas::tcanvas& c, extended perball) const;
};

class tgalton {
public:
    // Sets the defaults (4 rows, p 0.5, 100 balls, Galton mode), measures the units in the
    // bitmap's font and builds. The bitmap is the caller's and must outlive the model.
    explicit tgalton(canvas::tbitmap* picture);
    ~tgalton();
    tgalton(const tgalton&) = delete;
    tgalton& operator=(const tgalton&) = delete;

    // ---- settings
    int32_t rows = 4;
    extended p = 0.5L;          // probability of the first child (board: left; lattice: right)
    int32_t balls = 100;
    bool lattice = false;
    bool barchart = false;
    bool theory = false;
    int32_t view = 0;           // lattice: 0 routes, 1 routes table, 2 probability table, 3 bar chart

    // ---- the pins, root first, row by row
    std::vector<std::unique_ptr<tgat>> pins;
    tgat& Root() const { return *pins.front(); }
    tgat& Pin(int row, int j) const { return *pins[size_t(row * (row + 1) / 2 + j)]; }
    // The pin of the last row reached by k steps of the second kind.
    tgat& End(int k) const { return Pin(rows, k); }

    // ---- run state
    bool running = false;
    int32_t done = 0;
    std::vector<tgat*> route;   // the current ball's path, rows + 1 entries
    std::vector<bool> ups;      // one flag per step of the current lattice route
    bool moreroutes = false;
    std::string routetext;
    int32_t upcount = 0;

    bool valid = true;
    std::string errortext;

    // Rebuilds the pins for rows and p; refuses more than MaxGaltonPins, keeping the old pins.
    void Build();
    // Sizes the bitmap to the available area (or what the picture needs) and places every pin.
    void Layout();
    int32_t NeededWidth() const;
    int32_t NeededHeight();
    // The next lattice route; false when the route it made is the last one (all up), or when
    // there were none left (then nothing changes).
    bool NextRoute();

    // Galton: counts and `done` to 0 and `route` sized for a new run.
    void StartBalls();
    // Galton: one ball through the rows by rtl::Random; false (nothing done) once all balls fell.
    bool DropBall();
    // Lattice: counts to 0, the all-right route marked and counted, `done` 1.
    void StartRoutes();
    // Lattice: the next route marked and counted; false when none was left.
    bool CountNextRoute();

    // The probability at the mode of Bin(rows, p), which scales both bar charts.
    extended LargestBinomial() const;

    // ---- the picture (galtondraw.cpp)
    canvas::tbitmap* bitmap;
    int32_t h = 0;               // half the height of "H"
    int32_t cellw = 0, cellh = 0;
    int32_t availablewidth = 0, availableheight = 0;
    int32_t xoffset = 0, yoffset = 0;
    int32_t barheight = 0;       // the Galton bar area
    std::unique_ptr<t_assen> axes;
    std::unique_ptr<t_as> extraaxis;
    // The title the lattice bar chart gives its second (vertical) axis; an edition words it
    // otherwise.
    std::string secondaxistitle = "Number of successes";

    void MeasureUnits();
    // The texts of the count table's boxes under bin b (0 .. rows), or of the "Total" column for
    // b = rows + 1: the count, the share of all balls and, with theory, the expected share.
    std::vector<std::string> CountColumn(int bin) const;
    void Draw();
    void DrawBarChart(canvas::tcanvas& c);
    void DrawRoutesTable(canvas::tcanvas& c);
    void DrawProbTable(canvas::tcanvas& c);
    void DrawLatticeChart(canvas::tcanvas& c);

private:
    int32_t StartWidth() const;
    void DrawCountTable(canvas::tcanvas& c);
};

}  // namespace stats
