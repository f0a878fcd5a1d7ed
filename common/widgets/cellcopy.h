// Ctrl+C (and Ctrl+Insert) on the grids that show results: the cells go to the clipboard as a
// spreadsheet takes them, a tab between cells and a line per row (common/records writes them),
// with the texts exactly as the grid shows them.
#pragma once

#include <qnamespace.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QTableView;
class QWidget;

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

// A grid that writes its texts as it draws them copies those texts, as each cell draws them (the
// pieces of a cell on one line joined as they touch, separate ones by a blank, so a head of two
// lines comes on one): the block its selection spans where it selects blocks of cells and more
// than one cell is selected, else the whole grid, its heading rows included. A string grid
// without drawing of its own gives its cells' texts the same way.
void CopyGridAsDrawn(widgets::TDrawGrid& grid);

// A grid that takes no keyboard focus, its window's keys being an experiment's, copies (as its
// Copy does) with Ctrl+C and Ctrl+Insert pressed anywhere in the window where the focus does not
// claim them itself (an edit's selection); a draw grid that has the focus and copies keeps its own.
void CopyFromWindow(widgets::TDrawGrid& grid, QWidget& window);
// The same for grids on pages of one window: the one that shows copies.
void CopyFromWindow(std::initializer_list<widgets::TDrawGrid*> grids, QWidget& window);

// A table drawn as a picture (a chart's table of figures) copies with Ctrl+C and Ctrl+Insert in
// its window while it shows: the cells of its cols columns and rows rows as text gives them in
// Windows-1252, heads included; a table with no text beeps.
void CopyDrawnTable(QWidget& picture, int cols, int rows, std::function<std::string(int col, int row)> text);

// The texts each cell of columns left..right and rows top..bottom draws, row by row, in UTF-8.
std::vector<std::vector<std::string>> DrawnGridTexts(widgets::TDrawGrid& grid, int left, int top, int right, int bottom);

// A table copies the block its selection spans (Ctrl+A selects all of it), where Qt's own Copy
// would take the current cell alone; a table with no more than one cell selected, or that
// cannot select more, copies whole, as it shows, with the heads it shows above and before it.
void CopySelectedCells(QTableView& table);

// The text a table's cell copies where a widget stands in it (a formula drawn as a picture):
// the model's data under this role, asked where the cell has no text of its own.
inline constexpr int CopiedTextRole = Qt::UserRole + 0x43;

}  // namespace common
