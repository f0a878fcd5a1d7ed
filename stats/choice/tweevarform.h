// The two-variable dialog: two variables in two roles (row and column, horizontal and vertical,
// variable 1 and variable 2). One shared instance (choiceforms.h) that keeps its pair from one use
// to the next, by handle: a remembered variable is found again after the variable list changed,
// and one of a replaced data set is shown as "<unknown>" and dropped.
#pragma once

#include <QDialog>
#include <string>

#include "stats/data/variablehandle.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace stats {

class Ttweevarform : public QDialog {
    Q_OBJECT

public:
    explicit Ttweevarform(QWidget* parent = nullptr);

    void ClearList();
    void AddVariable(const std::string& text, const tvariabele* variable);

    // The pair, in the current data set (null: unset or gone).
    tvariabele* FirstVariable() const;
    tvariabele* SecondVariable() const;
    void SetFirstVariable(const tvariabele* variable);
    void SetSecondVariable(const tvariabele* variable);
    // Forgets both (a new data set was opened).
    void ClearVariables();
    // Forgets a remembered variable of the answer-set kind (for uses that cannot take one).
    void DropAnswerSets();

    // Shows the pair: names and descriptions of the variables still in the data set,
    // "<unknown>" for the others, which are dropped; OK only with both set.
    void prepareform();
    // Caption, role texts and help context of the mode (1 .. 5; another keeps the texts).
    void SetModeTexts();

    int mode = 0;
    int helpcontext = 0;
    int BeepCount() const { return beeps_; }

    QListWidget* ListBox1 = nullptr;
    QLabel* Label5 = nullptr;   // "Variables"
    QToolButton* IncludeBtn = nullptr;
    QLabel* Label6 = nullptr;   // first role
    QLabel* Label1 = nullptr;   // its name
    QLabel* Label2 = nullptr;   // its description
    QToolButton* SpeedButton2 = nullptr;
    QLabel* Label7 = nullptr;   // second role
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label8 = nullptr;   // description of the highlighted item
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    tvariabele* Highlighted() const;
    void ListClick();
    void ListDoubleClick();
    void OKClick();
    void Beep();

    // In the order the dialog keeps them: the second variable, then the first.
    tvariablehandle second_;
    tvariablehandle first_;
    int beeps_ = 0;
};

}  // namespace stats
