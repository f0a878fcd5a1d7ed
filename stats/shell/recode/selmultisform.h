// The multiple-response conversions (stats/math/recoding.h):
//   Tselmultisform   "Recode multiple-response": its first button splits one answer-set variable
//                    into yes/no variables, its second opens TomzetmuliForm; made per use by the
//                    data table, which enables the first button only when the data set has an
//                    answer-set variable and reads `changed` afterwards.
//   TomzetmuliForm   several labels variables into one answer-set variable by recode rules
//                    (variable, yes value, code, option text) edited in a grid.
// Both work on the current data set, which the shared choice dialogs list from.
#pragma once

#include <QDialog>
#include <QImage>
#include <string>

#include "stats/data/variablehandle.h"
#include "stats/math/recoding.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace stats {

// The pictures of the two conversions, drawn in code: "VANMULTI" (one answer set into several
// yes/no variables) and "NAARMULTI" (several variables into one answer set); any other name
// gives a null image.
QImage MultiPicture(const std::string& name);

class Tselmultisform : public QDialog {
    Q_OBJECT

public:
    explicit Tselmultisform(QWidget* parent = nullptr);

    // The data set got new variables or new values.
    bool changed = false;

    QPushButton* BitBtn1 = nullptr;  // one multiple-response variable to several yes/no variables
    QPushButton* BitBtn2 = nullptr;  // several variables to one multiple-response variable
    QPushButton* CloseBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    void SplitClick();
    void RulesClick();
};

class TomzetmuliForm : public QDialog {
    Q_OBJECT

public:
    explicit TomzetmuliForm(QWidget* parent = nullptr);

    // Clears changed, lists the answer-set variables as targets (the first chosen), prepareform.
    void startmulti();
    // The rule grid and "Execute recode rules" shown for at least one rule; the option memo.
    void prepareform();
    // The chosen target becomes the target; the memo lists its options.
    void vulmemo();

    tvariabele* Target() const;
    const tmymultilist& Rules() const { return rules_; }
    bool changed = false;

    QLabel* Image1 = nullptr;          // "NAARMULTI"
    QPlainTextEdit* Memo2 = nullptr;   // the conversion in words
    QGroupBox* GroupBox1 = nullptr;    // "From several variables"
    QPushButton* ChooseBtn = nullptr;  // "Choose variables"
    QGroupBox* GroupBox2 = nullptr;    // "To multiple-response"
    QComboBox* ComboBox1 = nullptr;    // the answer-set variables
    QPushButton* NewVarBtn = nullptr;  // "New variable"
    QPlainTextEdit* Memo1 = nullptr;   // the target's options
    QPushButton* HelpBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* ExecuteBtn = nullptr; // "Execute recode rules"
    QGroupBox* Panel1 = nullptr;       // "Recode rules"
    QTableWidget* StringGrid1 = nullptr;

private:
    void FillTargets(const tvariabele* choose);
    void ChooseClick();
    void NewVariableClick();
    void ExecuteClick();
    void CellEdited(int row, int col);
    void FillGrid();

    tvariablehandle target_;
    tmymultilist rules_;
    bool filling_ = false;
};

}  // namespace stats
