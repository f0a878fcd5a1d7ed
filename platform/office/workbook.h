// Spreadsheet output: a workbook of sheets held in memory, written whole as an xlsx file
// (libxlsxwriter), so that a run can keep adding sheets to one workbook.
//
// Texts are UTF-8 and always stored as text cells: a text that starts with "=", "+", "-" or "@"
// never becomes a formula.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace office {

class tworkbook {
public:
    // The size of a sheet, as the xlsx format allows it.
    static constexpr int MaxRows = 1048576;
    static constexpr int MaxCols = 16384;
    // Longer texts are cut to this many characters.
    static constexpr int MaxTextLength = 32767;

    // Adds a sheet and makes it the current one; a name that is empty, too long (over 31
    // characters), holds one of []:*?/\ or is taken already is refused with office_error.
    int AddSheet(const std::string& name);
    int SheetCount() const { return int(sheets_.size()); }
    const std::string& SheetName(int index) const;
    int Current() const { return current_; }

    // Cells of the current sheet, 0-based. Throws office_error without a sheet or outside the
    // sheet's size.
    void SetText(int row, int col, const std::string& text);
    void SetNumber(int row, int col, double value);

    // The workbook as an xlsx file written to a temporary file beside the path and renamed over
    // it; throws office_error.
    void Save(const std::string& path) const;

private:
    using tvalue = std::variant<std::string, double>;
    struct tsheet {
        std::string name;
        std::map<std::pair<int, int>, tvalue> cells;  // (row, col)
    };
    tsheet& CurrentSheet(int row, int col);

    std::vector<tsheet> sheets_;
    int current_ = -1;
};

}  // namespace office
