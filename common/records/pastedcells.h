// Cells as a spreadsheet or a text editor puts them on the clipboard: rows of fields, the fields
// separated by tabs and the rows by line ends of any system (CR LF, LF, CR). A field that starts
// with a double quote runs to its closing quote and may hold tabs and line ends; two quotes inside
// it stand for one. The text is Windows-1252, as the models keep it.
//
// The fields stand one after another in one text, found by where each ends, so that a paste of a
// million short rows costs a few bytes a field beside its own text rather than a string and a
// row object each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class tpastedcells {
public:
    size_t RowCount() const { return rowStarts_.size(); }
    // The fields of one row, and of the longest row.
    size_t RowWidth(size_t row) const;
    size_t Width() const { return width_; }
    // The field at (col, row); an empty text past the end of a short row or of the rows.
    std::string_view Field(size_t col, size_t row) const;
    // One field only: what goes into the current cell as if it were typed.
    bool Single() const { return ends_.size() == 1; }

    // Building, a field and a row at a time.
    void Reserve(size_t bytes) { text_.reserve(bytes); }
    void AddField(std::string_view field);
    void EndRow();

private:
    std::string text_;
    std::vector<uint32_t> ends_;       // where each field ends in text_
    std::vector<uint32_t> rowStarts_;  // the first field of each row
    size_t width_ = 0;
    size_t open_ = 0;                  // the first field of the row being built
};

// The clipboard's UTF-8 text in Windows-1252. Web pages and word processors write minus signs and
// thin or no-break spaces that Windows-1252 lacks or that no number reader takes; they become
// the plain minus and the blank that the programs read.
std::string PastedText(std::string_view utf8);

// The rows of the text. One line end at the very end closes the last row and makes no empty row
// after it (a single cell copied from a spreadsheet comes as "3,5" CR LF); an empty text gives one
// empty field.
tpastedcells ReadPastedCells(std::string_view text);

// Cells the other way, as a spreadsheet takes them from the clipboard: the fields of a row joined
// by tabs, every row ended by CR LF. A field that holds a tab or a line end, or starts with a
// double quote, is quoted with its quotes doubled, so that ReadPastedCells gives it back whole.
class tcopiedcells {
public:
    void AddField(std::string_view field);
    void EndRow();
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    bool rowStarted_ = false;
};

}  // namespace common
