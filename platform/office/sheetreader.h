// Spreadsheet input: the used range of a sheet of an xlsx, ods or csv file, as the trimmed texts
// of its cells. Every read is bounded; a damaged or unreadable file is refused with
// stream::read_error and gives nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace office {

// The used range: the smallest block of the sheet that holds every cell with content.
struct tsheetrange {
    int firstrow = 0, firstcol = 0;  // where the block starts in the sheet, 0-based
    int rowcount = 0, colcount = 0;
    // UTF-8 texts, trimmed, column by column and within a column from the top. A cell gives its
    // value, not the text the sheet shows for it, the same from xlsx and ods: a number (a
    // percentage and an amount too) the shortest text of its value with the process-wide
    // decimal separator, a date "2024-03-15", a time "13:45:00", both "2024-03-15 13:45:00", a
    // truth value "TRUE" or "FALSE", a text cell its text.
    std::vector<std::string> texts;
    const std::string& Text(int col, int row) const { return texts.at(size_t(col) * size_t(rowcount) + size_t(row)); }
};

enum class tsheetformat { Xlsx, Ods, Csv };

// Bounds of what is read.
inline constexpr size_t MaxSheetFileBytes = size_t(256) << 20;
inline constexpr size_t MaxSheetCells = 5000000;

// The format of the bytes: an xlsx or ods archive by its entries, anything else is taken as
// separated text. Throws stream::read_error for an archive of neither kind and for the older
// binary Excel format.
tsheetformat SheetFormatOf(const uint8_t* data, size_t size);

// The active sheet of an xlsx or ods workbook (the first when none is marked active); for csv
// the whole text, its separator the most frequent of ";", "," and tab in the first line, its
// characters UTF-8 (a byte-order mark is dropped) or else Windows-1252.
tsheetrange ReadSheet(const uint8_t* data, size_t size, tsheetformat format);
tsheetrange ReadSheetFile(const std::string& path);

}  // namespace office
