// Tformuleform, "Calculate": computes one numeric variable of a data set from a formula, for every
// case or for the selected ones only. The formula is typed or built from the palette (digits,
// operators, seven variable buttons, the function menus). The variable to fill lives in the data
// set (tsetup::formulavariable), each variable's last formula in the variable (tvariabele::formula).
// One instance lives for the whole run (tformulaforms, made at start).
//
//     formuleform->SetDataSet(ds);
//     ds->formulavariable = target;   // or null
//     formuleform->changevariables = ...;  // how the opener keeps its view through InsertVariable
//     if (formuleform->exec() == QDialog::Accepted || formuleform->newvariable) ...refresh...
#pragma once

#include <functional>

#include "stats/shell/filters/formulawindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace stats {

class tsetup;

// Runs a change of the data set's variable list for the opener, which keeps its own view of the
// variables through it; without one the change simply runs.
using tvariablechange = std::function<void(const std::function<void()>&)>;

class Tformuleform : public tformulawindow {
    Q_OBJECT

public:
    explicit Tformuleform(QWidget* parent = nullptr);
    ~Tformuleform() override;

    void SetDataSet(tsetup* dataset) { dataset_ = dataset; }
    tsetup* DataSet() const { return dataset_; }
    tvariablechange changevariables;

    // Set when a variable was added from this dialog; cleared on activation.
    bool newvariable = false;
    // Set when the formula field changed since activation.
    bool typed = false;

    // The activation: targets, check box, variable buttons; the formula field emptied.
    void FormActivate();
    // Fills the variable-button list and the seven buttons.
    void filllistbox() { FillButtons(dataset_); }
    // "Apply formula to all records": hidden (every case selected) or checked.
    bool AllRecords() const;

    QGroupBox* GroupBox1 = nullptr;  // "Formula"
    QComboBox* ComboBox1 = nullptr;  // the variable to fill
    QLabel* Label1 = nullptr;        // "="
    QCheckBox* CheckBox1 = nullptr;  // "Apply formula to all records"

    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FillTargets();
    void TargetChosen(int index);
    void NewVariableStep();
    bool Compute();

    tsetup* dataset_ = nullptr;
    bool filling_ = false;
};

// The shared instance while the holder lives; null otherwise.
extern Tformuleform* formuleform;

struct tformulaforms : tsharedwindow<Tformuleform> {
    tformulaforms() : tsharedwindow(formuleform) {}
};

}  // namespace stats
