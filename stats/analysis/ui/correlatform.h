// The correlation-matrix window: the matrix of the chosen variables on its first page, the
// reliability of the same variables as the items of one scale on its second, "Variables" to
// choose again and the output of either page to the shared targets.
#pragma once

#include <QDialog>

#include "stats/analysis/correlation.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableWidget;

namespace stats {

class Tcorrelatform : public QDialog {
    Q_OBJECT

public:
    explicit Tcorrelatform(QWidget* parent = nullptr);
    ~Tcorrelatform() override;

    // The chosen variables, in order, before maakuitvoer.
    void SetVariables(const std::vector<tvariabele*>& chosen);
    // Computes the matrix and fills the grid; too few cases hide it.
    void maakuitvoer();
    // The reliability page (runs at every click on its tab).
    void reliability();
    // maakuitvoer, then the grid and the item list again.
    void refreshcalculations();
    // Reopens the shared choice dialog; on OK the new choice is computed and shown.
    void Button1Click();
    void TabSet1Click(int index);
    // The output of the page shown to the target chosen in the shared output dialog.
    void BitBtn4Click();
    void SendOutput(int target);

    tcorrelation correlation;
    int labelcolumn = 0;  // x of the value column in the item list

    QTabBar* TabSet1 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QTableWidget* DrawGrid1 = nullptr;
    QLabel* Label1 = nullptr;  // "Confidence analysis"
    QLabel* Label2 = nullptr;  // alpha
    QLabel* Label3 = nullptr;  // standardized item alpha
    QLabel* Label4 = nullptr;  // "Alpha if variable is removed"
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Variables"
    QPushButton* BitBtn4 = nullptr;  // "Output"
    QPushButton* OKBtn = nullptr;    // "Close"
    QPushButton* HelpBtn = nullptr;  // "Help"

private:
    void FillGrid();
    // The lines of the page shown into the output dialog's memo; false when there are none.
    bool FillMemo();
    void ShowFirstPage();
};

// The data table's "Correlation matrix": the window on the chosen variables, shown modally.
void OpenCorrelationMatrix(QWidget* owner, const std::vector<tvariabele*>& chosen);

}  // namespace stats
