// The area module's model (module 2002): the area between the graph of f and the horizontal axis
// over [a, b] approximated by strips, one strip a step, so that the pupil sees the sum grow. The
// tab "Area" sums by one method (left, middle, right or random point rectangles, trapezia or
// Simpson parabolas); the tab "Area function" keeps a running sum for any of the six at once, a
// dot of A(x) at each strip's right end. Every number is a sum of function values: nothing is
// integrated exactly. Each strip adds its height times its signed width q, so that a run from
// right to left (b < a) counts the other way round.
//
// Also the bookkeeping of the interval edits: the number of strips and the width of each tab,
// and whether a typed width divides the interval (the strip count's spin turns silver when not).
// No window: tests step it with a fixed seed of the process generator.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "graphing/graph/programvalues.h"

namespace graphing {

class tfunctie;

inline constexpr int AreaModuleCode = 2002;
inline constexpr int AreaHelpContext = 615;
inline constexpr int32_t MostStrips = 10000;
// The strip counts of the two tabs when the window opens.
inline constexpr int32_t AreaTabStrips = 10;
inline constexpr int32_t AreaFunctionStrips = 400;
// A run ends when x is this close to b.
inline constexpr extended AreaEndTolerance = 1e-15L;

// The methods in the model's order (the check boxes and radio buttons show Middle first).
enum tareamethod { amLeft, amMiddle, amRight, amRandom, amTrapezium, amSimpson };
inline constexpr int AreaMethodCount = 6;

// What the value label of a method that failed reads on the tab "Area function", and the total
// of the tab "Area" once a strip could not be computed.
inline constexpr const char* FailedMethodText = "  ....  ";
inline constexpr const char* NoTotalText = "...";

// FormatNumber with the profile's digits.
std::string AreaNumberText(extended v);

// The strips of one tab: their number, their width and whether that width was typed and does
// not divide the interval into whole strips.
struct tstriptab {
    int32_t count = AreaTabStrips;
    extended width = 0;
    bool mismatch = false;
};

// The interval edits ("Start", "End", "Number" and "Step") and what each tab keeps of them. The
// window passes each edit's change in and shows the spin as `spin` (silver when `silver`); the
// model asks it to write a width into the "Step" edit through `showstep`, which the window does
// without passing that change back.
class tareainterval {
public:
    tareainterval();

    extended a = 0, b = 1;
    std::array<tstriptab, 2> tabs;
    int shown = 0;       // the tab page shown
    int32_t spin = AreaTabStrips;
    bool silver = false;
    extended s = 0;      // the width the run uses
    bool suppress = false;
    std::function<void(extended)> showstep;

    // The spin's value changed: the width follows the count, the spin is consistent again.
    void LMDSpinEdit1Change(int32_t n);
    // The "Step" edit changed (valid false: no number): the count follows when the width divides
    // the interval, else the spin turns silver.
    void Edit1Change(bool valid, extended width);
    // The "Start" and "End" edits changed.
    void Edit2Change(extended v);
    void Edit3Change(extended v);
    // Another tab page is shown: the spin and width become that tab's (the window sets suppress
    // meanwhile, so that writing the edits changes nothing).
    void TabChanged(int tab);
    // The widths that follow their counts are recomputed for the interval as it is now.
    void prepareform();

private:
    void Store();
};

// One strip as it was made: from x to x + q, and the values of f it needed, each with its flag.
struct tareastrip {
    extended x = 0, q = 0;
    extended fL = 0, fM = 0, fR = 0, fRand = 0;
    bool okL = false, okM = false, okR = false, okRand = false;
    // Tab "Area": the height of a rectangle (the value at its point) and whether the strip's
    // values were all computed, so that it is drawn.
    extended height = 0;
    bool drawn = false;
    // Tab "Area function": the methods that drew a dot and the ones that failed at this strip.
    std::array<bool, AreaMethodCount> dotted{}, failednow{};
};

// A run of either tab.
class tareasum {
public:
    extended a = 0, b = 1, s = 0.1L;
    bool randomwidth = false;
    bool ascending = true;
    extended x = 0;
    tareamethod method = amLeft;
    extended total = 0;  // UnsetValue after a failure
    std::array<bool, AreaMethodCount> methods{};
    std::array<extended, AreaMethodCount> sums{};
    std::array<bool, AreaMethodCount> failed{};

    // A run over [from, to] with strips of width |width| in the run's direction.
    void Start(extended from, extended to, extended width, bool random);
    // The next strip of the tab "Area" by `method`, or of the tab "Area function" by the methods
    // still on; x moves on in both, also after a failure.
    tareastrip StepArea(const tfunctie& f);
    tareastrip StepFunction(const tfunctie& f);
    // x reached b: the run is over.
    bool Done() const;
    // The total's text: the sum, or "..." after a failure.
    std::string TotalText() const;

private:
    extended StripWidth();
    void Advance(extended q);
};

}  // namespace graphing
