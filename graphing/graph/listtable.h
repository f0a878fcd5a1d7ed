// The rules of the list window's value table without a window: where a first table starts and
// how far its rows lie apart, how clicks on the x column refine and coarsen it, the titles and
// parameter lines of its header cells, which rows of a curve lie outside its t range, and the
// point of a cell on the graph. These rules are the list's own: the value-table windows start,
// coarsen and page differently on purpose.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "graphing/graph/valuetable.h"

namespace graphing {

class tfunctie;
class tfunctielijst;
class tkromme;

// A text width as the sum of the advances of its characters, each measured once: the table's
// texts are digits, signs, blanks and separators, which fonts set without kerning. A text with
// other than ASCII characters is measured whole.
class tcharwidths {
public:
    explicit tcharwidths(ttextwidth measure);
    int operator()(const std::string& text);

private:
    ttextwidth measure_;
    std::array<int, 128> widths_;
};

// Page Up and Page Down move the list table by this many steps.
inline constexpr int ListTablePageSteps = 5;

// The first table over low .. high: the first automatic tick and the tick step, a step strictly
// between 0.3 and 5 becoming 1; the decimals follow.
void ListTableStart(ttablerange& range, extended low, extended high);
// Start and step written with their decimals and read back, so that both are what the table
// shows; a text that does not read back leaves the value as it was.
void RoundListTableRange(ttablerange& range);
// Start moved by a number of steps (negative: back).
void MoveListTable(ttablerange& range, int steps);
// A left click on data row `row` (from 1): ten times finer steps with the clicked value kept in
// its row. False (nothing changed) when the step is 1e-10 or less in size.
bool RefineListTable(ttablerange& range, int row);
// A right click on data row `row`: ten times the step rounded to one digit, the clicked value
// kept in its row. False when the step is 1e10 or more in size.
bool CoarsenListTable(ttablerange& range, int row);

// The header lines of a value column (from 1) of the active formula or curve: the title, for a
// formula the y-axis name, then one line per parameter ("a = 2", with a blank after a minus;
// "abcd..= 2" when the full line is wider than maxwidth and has 5 or more characters).
std::vector<std::string> ListTableFormulaHeader(const tfunctie& f, int column, const std::string& yname,
                                                const ttextwidth& width, int maxwidth);
std::vector<std::string> ListTableCurveHeader(const tkromme& k, int column, const std::string& xname,
                                              const std::string& yname, const ttextwidth& width, int maxwidth);
// A text cut from its end until it is narrower than maxwidth.
std::string FitFromEnd(std::string text, const ttextwidth& width, int maxwidth);

// A t outside the curve's parameter range (such rows are drawn silver).
bool OutsideCurveRange(const tkromme& k, extended t);

// The point of data cell (row, column), both from 0, of the active formula or curve; y is
// UnsetValue where there is no point (hidden graph, undefined value, t outside the range).
void ListTablePoint(tfunctie* formula, tkromme* curve, const ttablerange& range, int row, int column,
                    extended& x, extended& y);

}  // namespace graphing
