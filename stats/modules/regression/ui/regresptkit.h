// What the pages of the regression-lines window build their controls from: named buttons, check
// boxes, labels, spin edits and scroll bars with the window's steps and bounds, boxes that show a
// text with Greek letters, and the model formula with its three labels that two pages show.
#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/modules/regression/regressionlines.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QMouseEvent;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTableView;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace common {
class tpicturebox;
}

namespace stats::regressionui {

QString Q(const std::string& s);

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QToolButton* Tool(QWidget* parent, const char* name, const char* text, const char* hint);
QPushButton* Push(QWidget* parent, const char* name, const char* text);
QCheckBox* Check(QWidget* parent, const char* name, const char* text, bool checked = false);
QLabel* Text(QWidget* parent, const char* name, const char* text = "");
// Widens the grid's column, never narrows it, so that `number` shows whole in the grid's font: a
// long run numbers its lines past what the column was made for.
void ShowNumberWhole(QTableView* grid, int column, int number);
// 0 to 1000 in steps of 1 with the decimals.
QDoubleSpinBox* Spin(QWidget* parent, const char* name, double value, int decimals);
// Positions 0 to 100.
QScrollBar* Scroll(QWidget* parent, const char* name);

// A box of fixed size that shows a text drawn by DrawSymbolText.
common::tpicturebox* SymbolBox(QWidget* parent, const char* name, int width, int height);
void DrawSymbolPicture(common::tpicturebox* box, const std::string& text, int x, int y, int size, bool bold,
                       canvas::TColor background);
// The model formula "Y = b0 + b1 X + e in e ~ N(0, s^2)" and the labels of the spin edits of
// b0, b1 and sigma, each drawn again when its box is sized.
void ModelFormulaBoxes(common::tpicturebox* formula, common::tpicturebox* beta0, common::tpicturebox* beta1,
                       common::tpicturebox* sigma);

// "Model for regression": the formula over the spin edits of b0, b1 and sigma with their labels
// (two decimals); the group's grid has room for more rows from row 4.
struct tmodelgroup {
    QGroupBox* box;
    QGridLayout* grid;
    common::tpicturebox *formula, *beta0label, *beta1label, *sigmalabel;
    QDoubleSpinBox *beta0, *beta1, *sigma;
};
tmodelgroup ModelGroup(QWidget* panel, const char* name, std::initializer_list<const char*> boxes,
                       std::initializer_list<const char*> spins, double beta0, double beta1, double sigma);

// A page: its side panel of fixed width on the left (the returned column) and the page's row,
// which takes the pictures after it.
struct tpageside {
    QHBoxLayout* page;
    QVBoxLayout* side;
    QWidget* panel;
};
tpageside PageSide(QWidget* sheet, int width);
// On a screen too short for the side panel's settings, they scroll; the pictures keep their room.
// The panel shows the page behind it, as it does without scrolling.
void ScrollSideWhenShort(const tpageside& page);

// The bitmap takes the box's size (at least 1 by 1).
void Fit(canvas::tbitmap& b, const QWidget* box);
// A side panel of fixed width and its column.
QVBoxLayout* Column(QWidget* parent, int width);
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons);

// The points page's side panel under its buttons: the lines' check boxes with their labels, the
// correlation, with `rsquared` the R² row (Label40, Label41), the sum of squares and the memo.
struct tpointspanel {
    QCheckBox *Check2, *Check3, *Check1, *CheckBox2;
    QLabel *Label2, *Label3, *Label4, *Label5, *Label40 = nullptr, *Label41 = nullptr, *Label9, *Label10;
    QPlainTextEdit* Memo1;
};
tpointspanel PointsPanel(QWidget* panel, QVBoxLayout* side, bool rsquared);

// The search page's side panel under its buttons: the slope and constant scroll bars, the check
// boxes, "Again" and the line's texts.
struct tsearchpanel {
    QLabel *Label12, *Label11, *Label15, *Label16, *Label13, *Label14;
    QScrollBar *ScrollBar1, *ScrollBar2;
    QCheckBox *CheckBox1, *CheckBox3;
    QPushButton* Button1;
};
tsearchpanel SearchPanel(QWidget* panel, QVBoxLayout* side);

// A mouse event on the points picture (kind 0 press, 1 move, 2 release): the right button or Ctrl
// adds a point or removes the one hit, the left takes one and drags it, two radii inside the
// picture. True when the page is to be computed and drawn again, with `highlight` the point shown
// as taken (-1: none).
bool EditPoints(std::vector<tpunt>& points, const tpointsscale& scale, int radius, int kind, const QMouseEvent& e,
                int& dragged, int& highlight);

}  // namespace stats::regressionui
