// Tselsplitsform, "Filter with formula": the user types a condition in the formula language, or
// builds it with the digit, operator, variable and function buttons, and OK keeps selected only
// the cases for which it holds (stats/formula/recordcondition.h). One instance lives for the
// whole run (tfilterforms, made at start) and keeps its condition between uses.
//
// Filter use (the data table): SetDataSet, removeselection, prepareform, exec; OK has applied the
// condition. Condition-only use (the formula list's record deletion): the opener also sets the
// caption and hides RemoveButton; OK then applies nothing and the opener reads Condition().
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stats/formula/recordcondition.h"
#include "stats/shell/filters/formulapalette.h"
#include "stats/shell/filters/toonallform.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

namespace stats {

class tsetup;
class tvariabele;

class Tselsplitsform : public QDialog {
    Q_OBJECT

public:
    explicit Tselsplitsform(QWidget* parent = nullptr);
    ~Tselsplitsform() override;

    void SetDataSet(tsetup* dataset) { dataset_ = dataset; }
    tsetup* DataSet() const { return dataset_; }
    // Selects every case again and refreshes the opener (its undo-selection command).
    std::function<void()> removeselection;

    // Forgets the previous compiled code, compiles the condition in the field, enables the
    // remove-selection button when cases are excluded and fills the variable buttons.
    void prepareform();
    // Replaces the field's selection with the text (inserts it at the caret when nothing is
    // selected) and gives the field the focus.
    void zendtext(const std::string& text);

    // The condition as typed.
    std::string Condition() const;
    // The condition compiled; empty while it is empty or invalid.
    const formula::tcondition& Compiled() const { return compiled_; }
    // The variables the buttons page through: integer, real and labels variables in order, then
    // null for the record number.
    const std::vector<const tvariabele*>& ButtonList() const { return buttons_->List(); }
    // The overview window while it is open.
    TtoonallForm* Overview() const { return overview_; }

    QLabel* Label1 = nullptr;  // "Formula"
    QLineEdit* Edit1 = nullptr;
    std::vector<QPushButton*> Digits;           // "Digit0" .. "Digit9"
    std::vector<QPushButton*> Operators;        // "Operator100" .. by tag
    std::vector<QPushButton*> VariableButtons;  // "VariableButton0" .. "VariableButton7"
    QScrollBar* ScrollBar1 = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* SpecialButton = nullptr;   // "Special functions"
    QPushButton* OverviewButton = nullptr;  // "View labels \nand variables"
    QPushButton* RemoveButton = nullptr;    // "Remove present\nselection"
    QPushButton* HelpBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QMenu* FunctionMenu = nullptr;  // the four groups, built once

private:
    void Recompile();
    void ShowFunctionMenu();
    void OpenOverview();
    void RemoveSelection();
    void OKClick();

    tsetup* dataset_ = nullptr;
    formula::tcondition compiled_;
    std::unique_ptr<tvariablebuttons> buttons_;
    QPointer<TtoonallForm> overview_;
};

// The shared instance while the holder below lives; null otherwise.
extern Tselsplitsform* selsplitsform;

// Made once by the program's start, in its order of shared windows.
struct tfilterforms : tsharedwindow<Tselsplitsform> {
    tfilterforms() : tsharedwindow(selsplitsform) {}
};

}  // namespace stats
