// Thercodeform: the recode dialog. One numeric variable of the data set is recoded into another
// (an existing one or a new one) by a list of rules "If source <op> value then target = value",
// applied to every case on OK (stats/math/recoding.h). One shared instance, made at program
// start (trecodeforms), keeps source, target and rules between uses; each showing drops the rules
// when either variable has left the data set.
//
//     hercodeform->SetDataSet(dataset);
//     hercodeform->FillLists();       // sources: integer, real, labels; targets: "<New variable>" too
//     if (hercodeform->exec() == QDialog::Accepted) ...   // the rules were applied
#pragma once

#include <QDialog>
#include <memory>

#include "stats/data/variablehandle.h"
#include "stats/math/recoding.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace stats {

class tsetup;

class Thercodeform : public QDialog {
    Q_OBJECT

public:
    explicit Thercodeform(QWidget* parent = nullptr);

    void SetDataSet(tsetup* dataset) { dataset_ = dataset; }
    // Both lists from the data set: the integer, real and labels variables in data-set order, the
    // target list headed by "<New variable>".
    void FillLists();

    tvariabele* Source() const;
    tvariabele* Target() const;
    const tomzetlist& Rules() const { return rules_; }
    // An incomplete or unreadable rule beeps; counted for the tests.
    int beeps = 0;

    QLabel* Label1 = nullptr;       // "If "
    QLabel* Label2 = nullptr;       // "Source variable"
    QComboBox* ComboBox1 = nullptr; // source list
    QComboBox* ComboBox2 = nullptr; // operator list
    QLabel* Label3 = nullptr;       // "value"
    QLineEdit* Edit1 = nullptr;     // rule value
    QLabel* Label4 = nullptr;       // "then"
    QLabel* Label5 = nullptr;       // "Target variable"
    QComboBox* ComboBox3 = nullptr; // target list
    QLabel* Label6 = nullptr;       // "="
    QLabel* Label7 = nullptr;       // "value"
    QLineEdit* Edit2 = nullptr;     // target value
    QPushButton* AddBtn = nullptr;
    QLabel* Label8 = nullptr;       // "List with formulas"
    QTableWidget* StringGrid1 = nullptr;  // the rules
    QPushButton* DeleteBtn = nullptr;
    QTableWidget* StringGrid2 = nullptr;  // the target's value labels
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SourceChosen(int index);
    void TargetChosen(int index);
    void NewTarget();
    void AddClick();
    void DeleteClick();
    void OKClick();
    // The source and target chosen again in their lists (rules dropped when one has gone).
    void Activate();
    void ChooseIn(QComboBox* list, const tvariabele* v);
    // OK, the rule grid and the value-label grid after every change.
    void UpdateControls();
    void Beep();

    tsetup* dataset_ = nullptr;
    tvariablehandle source_;
    tvariablehandle target_;
    tomzetlist rules_;
    bool filling_ = false;
};

// The shared recode dialog while the holder lives (null otherwise).
extern Thercodeform* hercodeform;
class trecodeforms {
public:
    trecodeforms();
    ~trecodeforms();
    trecodeforms(const trecodeforms&) = delete;
    trecodeforms& operator=(const trecodeforms&) = delete;

private:
    std::unique_ptr<Thercodeform> hercode_;
};

}  // namespace stats
