// What the graphing window shows of its document and how the mouse and the scroll bars change
// it, without a window: the view (the coordinate rectangle drawn now) with its scroll base, the
// zoom steps, dragging, squaring, the pixel <-> value conversions of a drawn picture, text boxes
// moved on it, and the program-wide state the graphing window shares with the list window, the
// tables and the calculus modules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphing/graph/pixelmapping.h"
#include "graphing/graph/textbox.h"

namespace graphing {

class t_assen;
class tfunctie;
class tfunctielijst;
class tkromme;
struct tgraphitem;

// ---- program-wide state of the graphing window (activeFunction is in calculusdocument.h)
extern tkromme* activeCurve;
extern int activeIndex;
extern tkromme* lastActiveCurve;
extern tfunctie* incrementsFunction;
extern tfunctie* tracedFunction;
extern int lastAddedIndex;
extern bool animationRunning;
extern bool highPrecision;
extern int printScaleX, printScaleY;

// The messages of the view commands.
inline constexpr const char* ChooseLargerMessage = "Choose larger domain or range";
inline constexpr const char* AreaTooSmallMessage = "Area too small. Cannot zoom";
inline constexpr const char* AreaTooLargeMessage = "Area too large. Cannot zoom";

struct tviewrect {
    extended xmin = -5, xmax = 5, ymin = -5, ymax = 5;
    bool operator==(const tviewrect&) const = default;
};

// The view and its scroll base; the scroll bars (-100 .. 100) move the view relative to the base.
class tgraphview {
public:
    tviewrect view;
    tviewrect base;
    int scrollx = 0, scrolly = 0;

    // View and base from the axes' ranges (y from x when the y range is empty), bars at 0.
    void origineel(const t_assen& axes);
    // The base becomes the view and both bars go to 0.
    void Rebase();
    // The horizontal bar at p: the view is the base moved by p * 1.5 % of its width.
    void ScrollHorizontal(int p);
    // The vertical bar at p: down (p > 0) shows lower values.
    void ScrollVertical(int p);
    // Halves (in) or doubles (out) the view around its centre and rebases; false after the
    // warning when the view is too small or too large for it.
    bool ZoomIn();
    bool ZoomOut();
    // The view inside the rectangle of two corner pixels of a picture drawn with the mapping;
    // false after "Choose larger domain or range" when it is narrower than 1e-10.
    bool ZoomToRect(const tpixelmapping& m, int x1, int y1, int x2, int y2);
    // Zooms to a band of corner pixels: in, the view becomes the band; out, the old view lands
    // where the band was. A band of 10 pixels or less either way counts as the middle half of
    // the w x h picture. False after "Area too small. Cannot zoom" or "Area too large. Cannot
    // zoom" (judged on the computed view); the view stays then. The base is left alone.
    bool ZoomToBand(const tpixelmapping& m, int w, int h, int x1, int y1, int x2, int y2, bool out);
    // The vertical range centred on its middle so that one unit is as long on both axes.
    void SquareVertical(int w, int h, double dx, double dy);
    // One unit as long on both axes for a paint box of w x h pixels whose screen has dx and dy
    // pixels per inch; the view only grows. Rebases.
    void Square(int w, int h, double dx, double dy);
    // The view moved against a mouse movement of (dx, dy) pixels (the base stays).
    void Drag(const tpixelmapping& m, int dx, int dy);
    // Before drawing: a logarithmic axis needs a positive upper end (false: switch it off) and
    // gets a lower end of upper / 50 when its own is not positive.
    static void CheckLogarithmic(bool& on, extended& low, extended high);
};

// Pixel <-> value on a picture drawn with the mapping (a logarithmic axis in logarithms).
extended ValueAtColumn(const tpixelmapping& m, int column);
extended ValueAtRow(const tpixelmapping& m, int row);

// A text box dragged by (dx, dy) pixels on a picture of width x height.
void DragTextBox(ttextbox& box, const tpixelmapping& m, int dx, int dy, int width, int height);
// Switches a text box between a place on the screen and a place on the axes.
void SwitchTextBoxPlace(ttextbox& box, const tpixelmapping& m, int width, int height);
// A new text box with the lines at a pixel position, in the font: not transparent, white,
// centred, on the screen, with a black border of width 1; appended to the document.
ttextbox& AddTextBox(tfunctielijst& d, std::vector<std::string> lines, int x, int y, const tboxfont& font);
// Frees the box when the document holds it; an emptied list is freed too.
bool DeleteTextBox(tfunctielijst& d, const ttextbox* box);
// A border width typed as text: a whole number >= 0, else nothing.
bool ReadBorderWidth(const std::string& text, int32_t& width);

}  // namespace graphing

namespace graphing {

// What the document's contents allow of the graphing window's commands.
struct tcommandstates {
    int curves = 0;            // CountFormulaCurves
    bool edit = false;         // at least one graph
    bool tables = false;       // curves > 0
    bool sumdifference = false;  // curves > 1
    bool convertfit = false;   // at least one table graph
    bool trace = false;        // a shown formula
};
tcommandstates CommandStates(tfunctielijst& d);

// Makes a graph active: -1 none, -2 the first shown graph (else the first graph). Sets
// activeFunction or activeCurve (and lastActiveCurve) and activeIndex.
void MakeActiveGraph(const tfunctielijst* d, int index);

// The item goes: the program-wide pointers on its formula or curve (activeFunction, activeCurve,
// lastActiveCurve, incrementsFunction, tracedFunction) are cleared.
void ForgetGraph(const tgraphitem& item);
// The document is replaced or freed: no program-wide pointer is left on any of its graphs, and
// activeIndex is -1 when no graph stays active.
void ForgetGraphsOf(const tfunctielijst& d);

}  // namespace graphing
