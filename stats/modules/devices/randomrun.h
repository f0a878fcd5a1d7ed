// A run of the random-numbers window without its widgets: the results data set that a start
// check builds (Sum, Mean and Spread, the formula variables, V1 .. Vn, the thrown numbers), one
// experiment drawn into it, the table's columns and cell texts, the running sums behind the
// graph's mean line, and the transfer between the window's controls and a simulation set-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/modules/devices/formulaset.h"
#include "stats/modules/devices/randommodels.h"

namespace stats {

class tsimulatie;

// What the window's controls hold besides the model's parameters.
struct trandomform {
    trandominput input;
    std::vector<std::string> formulas;  // the formula memo
    int32_t targetcount = 10000;        // "Number of times"
    bool table = true, graph = true;
    bool sum = false, mean = false, spread = false;
    bool normalapproximation = false;
    std::string classcount;  // "Class count": empty for "Auto"
    int32_t statistic = 0;   // the shown-variable position
};

// The running count, sum and sum of squares of one variable since the start.
struct trunningsum {
    int64_t count = 0;
    extended sum = 0, squares = 0;
};

class trandomrun {
public:
    trandommodel model;
    tformulalist formulas;
    std::unique_ptr<tsetup> newdataset;  // built by the last successful check, not yet running
    std::unique_ptr<tsetup> results;     // the running or finished results, while the window
                                         // has not lent them to CurrentDataSet
    tsetup* data = nullptr;              // the results wherever they live
    bool summaries = false;              // Sum, Mean and Spread exist
    int32_t firstformulaposition = 0;
    bool throwscolumn = false;
    int32_t experimentcount = 0;
    int32_t summarycolumns = 0;
    int32_t sumcolumn = -1, meancolumn = -1, spreadcolumn = -1;
    std::vector<trunningsum> running;  // by variable position of the results
    // The decimals of the value variables V1 .. Vn of a model with decimals.
    int32_t valuedecimals = 3;

    // The parameters, the new data set and the formulas; false with the reason gathered so far
    // (newdataset is then none).
    bool startcheck(const trandominput& input, const std::vector<std::string>& formulalines, std::string& reason);
    // The shown-variable list over a data set: Sum, Mean and Spread when they exist, then every
    // variable from the first formula on.
    std::vector<std::string> ShownVariables(const tsetup* ds) const;
    // The checked data set becomes the results; the counts and running sums start again.
    void Begin();
    // One experiment appended to the results.
    void volgendestap();

    // Sets summarycolumns and the column numbers; the table's column count.
    int32_t CountOutputColumns(bool sum, bool mean, bool spread);
    // The results variable of table column c, or none (the row-number column).
    tvariabele* ColumnVariable(int32_t c) const;
    // The text of a cell and whether it is left-aligned (a text value).
    std::string CellText(int32_t row, int32_t col, int32_t columns, bool& left) const;

    // The mean and standard deviation of the graph's mean line of variable i; false below two
    // values.
    bool MeanLine(int32_t i, extended& mean, extended& sd) const;
};

// The set-up of the window's controls (a fresh default set-up filled from them).
std::unique_ptr<tsimulatie> getform(const trandomform& form);
// The controls of a set-up. normalshown: "Normal approximation" is on view, so it is loaded.
void setform(const tsimulatie& setup, trandomform& form, bool normalshown);

// A value text with "-" gets a blank after its first character.
std::string SpacedValueText(std::string text);

}  // namespace stats
