// Cells as a spreadsheet or a text editor puts them on the clipboard: rows of fields, the fields
// separated by tabs and the rows by line ends of any system (CR LF, LF, CR). A field that starts
// with a double quote runs to its closing quote and may hold tabs and line ends; two quotes inside
// it stand for one. The text is Windows-1252, as the data set keeps it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stats {

struct tpastedcells {
    std::vector<std::vector<std::string>> rows;

    // The fields of the longest row.
    size_t Width() const;
    // The field at (col, row); an empty text past the end of a short row.
    const std::string& Field(size_t col, size_t row) const;
    // One field only: what goes into the current cell as if it were typed.
    bool Single() const { return rows.size() == 1 && rows[0].size() == 1; }
};

// The rows of the text. One line end at the very end closes the last row and makes no empty row
// after it (a single cell copied from a spreadsheet comes as "3,5" CR LF); an empty text gives one
// empty field.
tpastedcells ReadPastedCells(std::string_view text);

}  // namespace stats
