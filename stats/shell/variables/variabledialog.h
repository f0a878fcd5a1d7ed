// What the variable definition dialog and the new-variables dialog share: the kind list (each
// entry carrying its kind code, the profile deciding which are offered), the decimals spin, the
// Classes and Labels buttons that open the class-design and value-label dialogs on a copy of the
// variable's grouping, and the kind-changed result of OK.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace stats {

class tvariabele;
class Tontwerpindelingsform;
class Tontwerplabelsform;

class tvariabledialog : public QDialog {
    Q_OBJECT

public:
    explicit tvariabledialog(QWidget* parent = nullptr);

    // The variable under edit (owned by the caller) and the two dialogs the caller made for it;
    // without a dialog its button stays hidden.
    void SetVariable(tvariabele* variable) { variable_ = variable; }
    tvariabele* Variable() const { return variable_; }
    void SetDialogs(Tontwerpindelingsform* classes, Tontwerplabelsform* labels);

    // The kind now differs from the kind at preparation (set by OK).
    bool kindchanged = false;

    QLabel* Label2 = nullptr;  // "Variable Type"
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label3 = nullptr;  // "Number of decimals"
    QSpinBox* SpinEdit1 = nullptr;
    QPushButton* ClassesBtn = nullptr;
    QPushButton* LabelsBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

    virtual void setbuttons() = 0;

protected:
    // The kind list for the variable, its kind chosen (none for kind 0) and remembered.
    void FillKinds();
    void KindChosen(int index);
    virtual void DecimalsChanged(int value) = 0;
    // Whether Classes takes over the observed values of the copy's source first.
    virtual bool TakesSourceValues() const = 0;
    void ClassesClick();
    void LabelsClick();
    // OK: the kind-changed flag, then closes with OK when CanClose agrees.
    virtual bool CanClose() { return true; }
    void OKClick();

    tvariabele* variable_ = nullptr;
    int preparedkind_ = 0;
    bool filling_ = false;
    Tontwerpindelingsform* classes_ = nullptr;
    Tontwerplabelsform* labels_ = nullptr;
};

}  // namespace stats
