// What a solve of a linear-programming model shows: the results report as rich-text lines, and
// the graphical solution of a model of two variables (its feasible corner points, the plotted
// range, the optimum in words).
//
//   std::vector<std::string> lines;
//   maakoplossing(t, s, lines);              // after SolveTranslation found an optimum
//   tlpgraphic g = MakeLpGraphic(t, s);      // only for t.VariableCount() == 2
#pragma once

#include <string>
#include <vector>

#include "graphing/modules/lp/lpmodel.h"

namespace graphing::lp {

// The sentence before the optimum, by direction.
std::string OptimumSentence(bool minimise);

// Text made safe inside an RTF group: "\", "{" and "}" escaped, bytes outside 32..127 as \'hh.
// The names come from the model's texts, which may come from a downloaded file.
std::string RtfEscape(const std::string& text);

// The report: font and colour tables, the optimum with the objective's name in italics, then one
// line per variable (alphabetical, case ignored) with its value and reduced cost in two
// right-aligned columns at 1420 and 2840 twips. reportLines is replaced.
void maakoplossing(const tlptranslation& t, const tlpsolution& s, std::vector<std::string>& reportLines);

// The lines joined as one RTF text (CR LF after each).
std::string JoinReport(const std::vector<std::string>& reportLines);

// One candidate corner point.
struct tpunt {
    extended x = 0, y = 0;
};

// One condition of a two-variable model: a1*x + a2*y (sense) b.
struct tlpline {
    extended a1 = 0, a2 = 0, b = 0;
    int32_t sense = 0;  // 1 >=, 0 =, -1 <=
};

// Whether the point satisfies x, y >= 0 and every condition. An = row accepts a point within
// 1e-10 of its right-hand side, relative to it when it exceeds 1: the solver's own tolerance, so
// corners computed with rounding stay in.
bool IsFeasiblePoint(const std::vector<tlpline>& rows, extended x, extended y);

struct tlpgraphic {
    std::vector<tlpline> rows;  // in store order
    std::vector<tpunt> points;  // the feasible candidates (a corner may come more than once)
    std::string xname, yname;   // variables 1 and 2
    extended xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    tpunt centre;
    bool fillRegion = false;    // the centre lies inside a region of some width and height
    extended level = 0;         // directionFactor * optimumValue
    extended direction = 1;
    extended c1 = 0, c2 = 0;    // entries 1 and 2 of objectiveCopy
    std::string resultText;     // two lines, separated by a carriage return
};

// The candidates are the rows' crossings with the axes and with each later row. Without any
// feasible candidate, or when the largest x or y of them is 0, that axis runs 0 .. 1 and the
// region is not filled (its centre would not lie inside it).
tlpgraphic MakeLpGraphic(const tlptranslation& t, const tlpsolution& s);

}  // namespace graphing::lp
