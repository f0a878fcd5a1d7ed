// Tselsplitsform, "Filter with formula": the user types a condition in the formula language, or
// builds it with the digit, operator, variable and function buttons, and OK keeps selected only
// the cases for which it holds (stats/formula/recordcondition.h). One instance lives for the
// whole run (tfilterforms, made at start) and keeps its condition between uses.
//
// Filter use (the data table): SetDataSet, removeselection, prepareform, exec; OK has applied the
// condition. Condition-only use (the formula list's record deletion): the opener also sets the
// caption and hides RemoveButton; OK then applies nothing and the opener reads Condition().
#pragma once

#include <functional>
#include <string>

#include "stats/formula/recordcondition.h"
#include "stats/shell/filters/formulawindow.h"

class QLabel;

namespace stats {

class Tselsplitsform : public tformulawindow {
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

    // The condition as typed.
    std::string Condition() const;
    // The condition compiled; empty while it is empty or invalid.
    const formula::tcondition& Compiled() const { return compiled_; }

    QLabel* Label1 = nullptr;               // "Formula"
    QPushButton* RemoveButton = nullptr;    // "Remove present\nselection"

private:
    void Recompile();
    void RemoveSelection();
    void OKClick();

    tsetup* dataset_ = nullptr;
    formula::tcondition compiled_;
};

// The shared instance while the holder below lives; null otherwise.
extern Tselsplitsform* selsplitsform;

// Made once by the program's start, in its order of shared windows.
struct tfilterforms : tsharedwindow<Tselsplitsform> {
    tfilterforms() : tsharedwindow(selsplitsform) {}
};

}  // namespace stats
