// Tontwerpvarform: the variable definition dialog (name, kind, decimals, comment, Classes and
// Labels). It edits the variable it is given as the user types: a caller that edits a variable
// of the data set hands in a working copy (tvariabele::CreateCopy) and frees it on Cancel.
//
//     Tontwerpvarform d(parent);
//     d.SetDialogs(&classes, &labels);   // or nullptr to hide a button
//     d.SetVariable(copy.get());
//     d.prepareform();
//     if (d.exec() == QDialog::Accepted) ... d.kindchanged ...
#pragma once

#include "stats/shell/variables/variabledialog.h"

class QLineEdit;

namespace stats {

class tvarlist;

class Tontwerpvarform : public tvariabledialog {
    Q_OBJECT

public:
    explicit Tontwerpvarform(QWidget* parent = nullptr);

    // The kind list, the decimals (at most the profile's algdecimaal and 10; an integer or labels
    // variable without decimals gets 3), name and comment, the kind chosen; then setbuttons.
    void prepareform();
    // Classes for kinds 1 and 2, Labels for 16 and 4, decimals for 2; the spin shows them.
    void setbuttons() override;

    // The name check of OK: on, a name found in the list (case ignored) is refused.
    const tvarlist* namelist = nullptr;
    bool namecheck = false;

    QLabel* Label1 = nullptr;  // "Name variable"
    QLineEdit* Edit1 = nullptr;
    QLabel* Label4 = nullptr;  // "Comment"
    QLineEdit* Edit2 = nullptr;

protected:
    void DecimalsChanged(int value) override;
    bool TakesSourceValues() const override { return true; }
    bool CanClose() override;
};

}  // namespace stats
