// Ctrl+C (and Ctrl+Insert) on the grids that show results: the cells go to the clipboard as a
// spreadsheet takes them, a tab between cells and a line per row (common/records writes them),
// with the texts exactly as the grid shows them.
#pragma once

#include <functional>
#include <string>

class QTableWidget;

namespace widgets {
class TDrawGrid;
}

namespace common {

// The cells of columns left..right and rows top..bottom in Windows-1252, trailing rows with
// nothing in them left out; empty when no cell holds a text.
std::string CopiedGridCells(int left, int top, int right, int bottom,
                            const std::function<std::string(int col, int row)>& text);

// A draw grid of results has no block to select: its Copy takes the whole table, the heading
// rows included, as text gives each cell.
void CopyWholeGrid(widgets::TDrawGrid& grid, std::function<std::string(int col, int row)> text);

// A draw grid whose cells are selected in blocks copies the selected block.
void CopySelectedCells(widgets::TDrawGrid& grid, std::function<std::string(int col, int row)> text);

// A table of results copies the block its selection spans (Ctrl+A selects all of it), where
// Qt's own Copy would take the current cell alone; a table that selects nothing copies whole.
void CopySelectedCells(QTableWidget& table);

}  // namespace common
