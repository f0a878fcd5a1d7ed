// The discriminant-analysis window: the dividing variable and its two groups, the chosen
// variables, the weights on the first page and every case's score on the second.
#pragma once

#include <QDialog>

#include "stats/analysis/discriminant.h"
#include "stats/data/variablehandle.h"

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableWidget;

namespace stats {

class Tdiscform : public QDialog {
    Q_OBJECT

public:
    explicit Tdiscform(QWidget* parent = nullptr);

    // ComboBox2 with the numeric variables that have at least two values.
    void FillDividers();
    // "Choose variables": the shared dialog; on OK the chosen variables and a new computation.
    void Button2Click();
    // A dividing variable picked: its label groups, or the bounds dialog.
    void ComboBox2Change(int index);
    // Takes the chosen variables (tests and the dialog) and recomputes.
    void SetVariables(const std::vector<tvariabele*>& chosen);
    void Recompute();
    // A tab change is allowed only after a successful computation; otherwise a beep.
    void TabSet1Click(int index);
    void BitBtn4Click();
    void SendOutput();

    tdiscriminant analysis;

    QTabBar* TabSet1 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // "Dividing variable"
    QComboBox* ComboBox2 = nullptr;
    QPushButton* Button2 = nullptr;  // "Choose variables"
    QGroupBox* GroupBox2 = nullptr;  // "Weights"
    QPlainTextEdit* Memo1 = nullptr;
    QTableWidget* DrawGrid1 = nullptr;
    QPushButton* BitBtn4 = nullptr;  // "Output"
    QPushButton* OKBtn = nullptr;    // "Close"
    QPushButton* HelpBtn = nullptr;  // "Help"

private:
    void ShowResults();
    void SelectDivider();
    bool Ready() const;

    tvariablehandle divider_;
    std::vector<tvariablehandle> dividers_;  // ComboBox2's entries
    std::vector<tvariablehandle> variables_;
};

// The data table's "Discriminant analysis": the window, shown modally.
void OpenDiscriminantAnalysis(QWidget* owner);

}  // namespace stats
