// The spreadsheet import's model: the cell texts of a sheet (column by column, the first cell of a
// column its name), the guess of a kind for every column (the Tpoll records of PollColumns), the
// values a column shows for its kind, and the data set built from the cells with the kinds and
// the order of labels and options the user settled on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/data/dataset.h"
#include "stats/data/variable.h"

namespace stats {

// The cells of a sheet as the spreadsheet reader hands them over: colcount columns of
// cells.size() / colcount texts each, top row first. Rows beyond whole columns are ignored.
struct tsheetcells {
    std::vector<std::string> cells;
    int colcount = 0;

    int RowCount() const { return colcount > 0 ? int(cells.size()) / colcount : 0; }
    // Row 0 is the name row.
    const std::string& Cell(int col, int row) const { return cells[size_t(col) * size_t(RowCount()) + size_t(row)]; }
};

// The pieces of a text between commas, each trimmed, empty pieces included ("A,B" gives "A" and
// "B", "B, C" gives "B" and "C").
std::vector<std::string> SplitCommaText(const std::string& text);

// Analyses one column's value cells (the name not included) into a record.
std::unique_ptr<Tpoll> AnalyseColumn(const std::string& header, const std::vector<std::string>& values);
// Empties PollColumns and fills it with one analysed record per sheet column.
void AnalyseSheetColumns(const tsheetcells& sheet);

// The value list of a column for the record's chosen kind: integer and real every value cell
// (or "*" when it is not one), text every value cell, labels the distinct texts, multi-response
// the distinct items.
std::vector<std::string> ColumnValueList(const Tpoll& poll, const tsheetcells& sheet, int col);
// Labels and multi-response columns let the user order their list (labels are numbered and
// options lettered in that order).
bool KindHasOrderedList(int kind);

// How many options a multi-response variable may get: the answer-code letters from "A" on.
int MaxImportOptions();
// The longest text a text cell keeps.
inline constexpr size_t MaxImportText = 500;

// A new data set of one variable per record of polls (the sheet's columns in order, with their
// chosen kinds) and one case per value row. A multi-response column with more items than
// MaxImportOptions is refused: null, with error naming the column.
std::unique_ptr<tsetup> BuildSheetDataSet(const tsheetcells& sheet, const std::vector<std::unique_ptr<Tpoll>>& polls,
                                          std::string& error);

}  // namespace stats
