// The value table of a graph document as the list window and the value-table windows show it:
// the x values of the rows from a start and a step, each shown graph's values beside them, the
// texts of the cells with as many decimals as the values need, and the column widths. Filled
// and formatted without a window: the caller measures texts and owns the grid.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"

namespace graphing {

using rtl::extended;

class tfunctielijst;

// Where the rows start, how far apart they lie and with how many decimals they are shown.
struct ttablerange {
    extended start = 0;
    extended step = 1;
    int32_t startdecimals = 0;
    int32_t stepdecimals = 0;
    int32_t decimals = 0;
};

// Decimals that show x: AutoDecimals above 5e-7 in size, else more the smaller it is (0 gets 11).
int32_t ChooseDecimals(extended x);
// The decimals of start and step, and the larger of the two as the table's decimals.
void ChooseRangeDecimals(ttablerange& range);

// The contents of a table: per column the texts and values of its rows (column 0 holds the x
// values), the x values, per column a width in pixels and the header lines the parameters give.
struct tvaluetable {
    std::vector<std::vector<std::string>> texts;
    std::vector<std::vector<extended>> values;
    std::vector<extended> xvalues;
    std::vector<int32_t> widths;
    std::vector<std::vector<std::string>> headers;  // "a = 2" per parameter, first 4 letters of its name
    int columns = 0;
    int rows = 0;
    int headerlines = 0;  // the header row is headerlines x 20 pixels high
};

// Measures a text in the font of the grid.
using ttextwidth = std::function<int(const std::string&)>;

// Fills the table from the document: every shown formula (graph index -1), or the one graph at
// that index (a formula with its family, or a curve's x(t) and y(t) per member). The rows are
// as many as fit below the header lines of a grid of visiblerows rows, at least 4. Values that
// the formula does not define stay as the evaluator gave them (UnsetValue).
void ValueTableFill(tvaluetable& table, tfunctielijst& document, int visiblerows, const ttextwidth& width,
                    int graphindex, const ttablerange& range);

// Turns the values of the filled table into texts with the decimals each column needs, "****"
// where a value is undefined, and a blank after the minus of negative numbers; the widths grow
// to the texts. With a grid width of 0 or more, the widths the grid's columns should get are
// returned (spread over a grid wider than the table needs); else none.
std::vector<int32_t> ValueTableFormat(tvaluetable& table, const ttextwidth& width, const ttablerange& range,
                                      int gridwidth = -1);

// A value cell before trimming: "****" for UnsetValue, else the value with the decimals; a text
// of 9 or more characters is written without decimals, or, when that is shorter than 8
// characters, with 8 less its length decimals.
std::string TableValueText(extended v, int decimals);

// Drops the trailing zeros of every text that holds the decimal separator, then a separator
// left at the end; other texts ("****", whole numbers) stay as they are.
void TrimTrailingZeros(std::vector<std::string>& texts);
// A value text of the table as a spreadsheet reads it: without the blank the table shows after
// a minus.
std::string CopiedValueText(std::string shown);

}  // namespace graphing
