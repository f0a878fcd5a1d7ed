// The parameter panel's grid that the formula dialog and the curve dialog share: one row per
// parameter with its name, and its start value and step (family) or its range and start
// (sliding); typed values go straight into the parameter, text that does not read is ignored.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/drawgrid.h"

class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace graphing {

struct tparam;

// A parameter as the grid shows it: its name and the object whose values it edits.
struct tgridparam {
    std::string name;
    tparam* param = nullptr;
};

class tparametergrid : public widgets::TDrawGrid {
    Q_OBJECT
public:
    explicit tparametergrid(QWidget* parent = nullptr);

    // The parameters shown, asked at every drawing and edit.
    std::function<std::vector<tgridparam>()> parameters;
    // Sliding mode ("From", "To", "Start") or family mode ("Value", "Step").
    std::function<bool()> sliding;

    // max(2, parameters + 1) rows.
    void SetRows(int parametercount);
    // 4 columns (sliding) or 3, widths from the grid's width as the panel lays them out.
    void SetColumns(bool slidingmode);

    // The texts a cell shows and the one its editor starts with.
    std::string CellText(int col, int row);
    std::string EditText(int col, int row);
    // Reads the text into the cell's value; false (nothing changed) when it is no number.
    bool StoreText(int col, int row, const std::string& text);

private:
    tparam* RowParam(int row, std::string* name = nullptr);
};

// The parameter panel of both dialogs: the title, the two mode choices, the number of graphs
// with its label, "Different colors" and the grid, made in the parent at the rectangle.
struct tparameterpanel {
    QFrame* panel = nullptr;
    QLabel* title = nullptr;
    QRadioButton* family = nullptr;   // "Family parameter"
    QRadioButton* sliding = nullptr;  // "Sliding parameter"
    QLabel* spinlabel = nullptr;
    QSpinBox* spin = nullptr;         // 0 .. 300, 1 at first
    QCheckBox* colours = nullptr;     // "Different colors"
    tparametergrid* grid = nullptr;
};
tparameterpanel MakeParameterPanel(QWidget* parent, const QRect& geometry, const char* spinlabelname,
                                   const QString& spintext, bool slidingfirst);
// What a change of mode does in both dialogs: the number of graphs and the colours only for a
// family, the grid's columns and the panel's title for the mode.
void ShowParameterMode(const tparameterpanel& p);

}  // namespace graphing
