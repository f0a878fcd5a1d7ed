// The base of the two windows that edit one formula in a line field, the formula filter and the
// formula dialog: the field with its clear button, the digit and operator pad, the variable
// buttons with their scroll bar, "Special functions", the overview window, OK, Cancel and Help.
// A window lays out its own top row (Top()) and adds its own side buttons (Side()); every palette
// button and menu item goes through zendtext.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "stats/shell/filters/formulapalette.h"
#include "stats/shell/filters/toonallform.h"

class QBoxLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

namespace stats {

class tsetup;

struct tformulawindowshape {
    int buttons;      // variable buttons
    int scrollabove;  // the scroll bar shows above this many entries
    int narrowfrom;   // the buttons are 158 pixels wide from this many entries on
    std::vector<toperatorkey> operators;
    std::vector<int> menugroups;  // BuildFunctionMenu's order
    bool ignorecase;              // BuildFunctionMenu's duplicate rule
    int helpcontext;
};

class tformulawindow : public QDialog {
    Q_OBJECT

public:
    tformulawindow(QWidget* parent, const tformulawindowshape& shape);
    ~tformulawindow() override;

    // Puts the text in place of the field's selection (at the caret when nothing is selected)
    // and gives the field the focus.
    void zendtext(const std::string& text);
    // The variables the buttons page through (null: the record number).
    const std::vector<const tvariabele*>& ButtonList() const { return buttons_->List(); }
    // The overview window while it is open.
    TtoonallForm* Overview() const { return overview_; }

    QLineEdit* Edit1 = nullptr;
    QPushButton* ClearButton = nullptr;
    std::vector<QPushButton*> Digits;           // "Digit0" .. "Digit9"
    std::vector<QPushButton*> Operators;        // "Operator" + tag
    std::vector<QPushButton*> VariableButtons;  // "VariableButton0" ..
    QScrollBar* ScrollBar1 = nullptr;
    QPushButton* SpecialButton = nullptr;   // "Special functions"
    QPushButton* OverviewButton = nullptr;  // "View labels \nand variables"
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QMenu* FunctionMenu = nullptr;

protected:
    // The row above the pad, and the place for side buttons below the overview button.
    QBoxLayout* Top() const { return top_; }
    QBoxLayout* Side() const { return side_; }
    void FillButtons(const tsetup* dataset) { buttons_->Fill(FormulaButtonList(dataset)); }
    void CloseOverview();

private:
    std::unique_ptr<tvariablebuttons> buttons_;
    QPointer<TtoonallForm> overview_;
    QBoxLayout* top_ = nullptr;
    QBoxLayout* side_ = nullptr;
};

}  // namespace stats
