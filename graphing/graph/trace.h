// Reading values off the graphs of the graphing window without a window: picking the formula
// graph nearest to a click, the yellow read-out boxes of one traced graph or of every formula
// curve at the mouse's column (stacked so that they do not overlap), and the values of the curve
// trace (a point of a parametric curve with its derivatives). The read-out is drawn straight into
// the paint box over the graph picture of graphing/graph/graphpicture.h; nothing is plotted.
//
//   tgraphtrace trace(picture);          // picture.readout = &trace;
//   trace.document = doc;                // the formulas it reads
//   ttracepick p = PickNearestFormula(*doc, picture.mapping, column, row);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphing/graph/graphpicture.h"

namespace graphing {

class tkromme;

// The family member of tracedFunction the last pick found nearest.
extern int tracedMember;

// The formula graph nearest to a point, with its family member; none without a defined value.
struct ttracepick {
    tfunctie* formula = nullptr;
    int member = 0;
};
// Column and row on a picture drawn with the mapping; the distance is vertical, in logarithms on
// a logarithmic y axis where the value is positive.
ttracepick PickNearestFormula(const tfunctielijst& d, const tpixelmapping& m, int column, int row);
// After a pick: a family's parameters keep the picked member's values as their trace values.
void TakeTracePick(const ttracepick& pick);

// One read-out box of the all-graphs trace (one per formula curve).
struct tpositierec {
    int item = 0, member = 0;
    int width = 0, height = 0;
    extended value = 0;
    bool defined = false;
    std::string label;
    std::vector<std::string> lines;  // the parameter lines
    int top = 0, row = 0, column = 0;
    int lowesttop = 0, highesttop = 0;
    tfunctie* formula = nullptr;
};

// What a read-out showed last: its boxes, each with its texts, rectangle and dot.
struct ttraceshown {
    std::string label;
    std::vector<std::string> lines;
    canvas::TRect box{};
    canvas::TPoint dot{};
};

class tgraphtrace : public ttracereadout {
public:
    explicit tgraphtrace(tgraphpicture& picture);

    tfunctielijst* document = nullptr;
    bool steps = false;        // "Steps" ticked, else "Continue"
    bool lefttoright = true;   // the profile's left_to_right

    void DrawAll(canvas::tpaintbox& box, int column) override;
    void DrawOne(canvas::tpaintbox& box, int column, const tfunctie& formula) override;
    void Restore(canvas::tpaintbox& box) override;

    // The x a read-out at the column shows: in "Steps" a whole number of trace steps (the column
    // moves onto it), else rounded to the trace decimals.
    extended TraceX(int& column) const;
    // The boxes of every formula curve at the column, sorted by value (highest first), spread so
    // that they do not overlap when they all fit the graph area, and the common box left.
    std::vector<tpositierec> LayoutAll(int column, int width, int height, int& left, int& boxwidth);

    // What the last read-out showed (empty when it showed nothing).
    std::vector<ttraceshown> shown;
    // The read-out rectangle of the one-graph box.
    canvas::TRect readoutrect{};

private:
    int Decimals() const;
    int TextWidth(const std::string& text) const;
    std::vector<std::string> ParameterLines(const tfunctie& f) const;
    // Copies the graph picture under the region into the strip and returns a picture to draw on.
    void Compose(canvas::tpaintbox& box, const canvas::TRect& region);

    tgraphpicture& p_;
    canvas::tbitmap measure_{1, 1};
    canvas::TRect saved_{};
    bool hassaved_ = false;
};

// The curve trace's values at t of a curve (UnsetValue where none exists): the point, the
// derivatives by the symmetric difference of 1e-5 and dy/dx where |dx/dt| > 1e-10.
struct tcurvepoint {
    extended t = 0, x = 0, y = 0, dxdt = 0, dydt = 0, dydx = 0;
};
tcurvepoint CurvePointAt(const tkromme& k, extended t);
// The table's text of a value: the default digits, "****" for UnsetValue.
std::string CurveTableText(extended value);

}  // namespace graphing
