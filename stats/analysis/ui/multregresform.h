// The multiple-regression window: the fitted equation, the multiple correlation, the variance
// table, the coefficients and the residuals of tmultregression, with the Variables button that
// reopens the choice dialog and the output of both tables to the shared targets.
#pragma once

#include <QDialog>

#include <memory>

#include "stats/analysis/multregression.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace stats {

class TmultivarForm;

class Tmultregresform : public QDialog {
    Q_OBJECT

public:
    explicit Tmultregresform(QWidget* parent = nullptr);
    ~Tmultregresform() override;

    // The choice dialog, filled by the opener with the numeric variables; kept for Variables.
    TmultivarForm& choicedialog();
    // Takes the dialog's choice: its dependent and its chosen list in order.
    void TakeChoice();
    // The sums of products, the solution and the labels and grids; without a result (too few
    // cases, a singular matrix) every result text is empty.
    void prepareuitvoer();
    void maakuitvoer();
    void prepareform();
    // Reopens the choice dialog; on OK the new choice is computed and shown.
    void Button1Click();
    // The output of the equation, the variance table and the coefficients to the target chosen in
    // the shared output dialog (printer: the two tables 100 printer pixels apart).
    void BitBtn4Click();
    // "Residual plot": a new plot window over the fitted cases, shown modally.
    void Button2Click();
    void SendOutput(int target);

    tmultregression regression;

    QLabel* Label1 = nullptr;  // "The regression equation :"
    QLabel* Label2 = nullptr;  // the equation
    QLabel* Label4 = nullptr;  // the multiple correlation
    QLabel* Label5 = nullptr;  // "Parameters"
    QLabel* Label3 = nullptr;  // "Variantie analyse"
    QLabel* Label8 = nullptr;  // skewness
    QLabel* Label9 = nullptr;  // kurtosis
    QTableWidget* DrawGrid1 = nullptr;  // coefficients
    QTableWidget* DrawGrid2 = nullptr;  // variance table
    QTableWidget* DrawGrid5 = nullptr;  // residuals
    QTabWidget* PageControl1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Variables"
    QPushButton* Button2 = nullptr;  // "Residual plot"
    QPushButton* BitBtn4 = nullptr;  // "Output"
    QPushButton* OKBtn = nullptr;    // "Close"
    QPushButton* HelpBtn = nullptr;  // "Help"

private:
    std::unique_ptr<TmultivarForm> choice_;
};

}  // namespace stats

namespace stats {

// The data table's "Multiple regression": numbers the cases, fills the choice dialog with the
// numeric variables that have a value and, after OK, computes and shows the window modally.
void OpenMultipleRegression(QWidget* owner);

}  // namespace stats
