// Tnieuwvarsform: one kind, decimals, classes and labels for several new variables at once. The
// caller sets the caption ("Definition of n new variables") and the names line, and on OK makes
// the new variables as copies of the template.
#pragma once

#include "stats/shell/variables/variabledialog.h"

namespace stats {

class Tnieuwvarsform : public tvariabledialog {
    Q_OBJECT

public:
    explicit Tnieuwvarsform(QWidget* parent = nullptr);

    // The kind list for the template, its kind chosen; OK waits for a kind; then setbuttons.
    void prepareform();
    // Classes for kinds 1 and 2, Labels for 16, 4 and 1, decimals for 2; the spin shows the
    // template's VariableDecimals.
    void setbuttons() override;

    QLabel* Label1 = nullptr;  // "Names variables"
    QLabel* Label5 = nullptr;  // the names the new variables get

protected:
    void DecimalsChanged(int value) override;
    bool TakesSourceValues() const override { return false; }
};

}  // namespace stats
