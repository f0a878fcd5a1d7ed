// The regression tests window: for the current model of the scatter-plot window and the whole
// data set, the parameter table with standard errors, t and p, the analysis-of-variance table
// with its F test, the confidence and prediction intervals at a chosen x, and the residuals with
// their skewness and kurtosis. The texts come from tregressiontests, so screen and output agree.
#pragma once

#include <QDialog>
#include <string>

#include "stats/analysis/regression.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace stats {

class Tregrestoetsform : public QDialog {
    Q_OBJECT

public:
    explicit Tregrestoetsform(QWidget* parent = nullptr);

    // Set by the opener: the model, the record with its residual list, the variables, the
    // moments, the x value and the scatter plot's band probability text.
    tregressiontests tests;
    std::string probabilitytext = "0.95";

    void prepareform();
    void toonvoorspelling();
    void LevelChosen();
    void XValueEdited();
    // "Output" asks for the target first; "Word" sends to the word processor at once.
    void BitBtn4Click(bool word);

    QLabel* Label1 = nullptr;  // model title
    QLabel* Label2 = nullptr;  // its exponent
    QLabel* Label3 = nullptr;  // equation
    QLabel* Label4 = nullptr;  // its exponent
    QTabWidget* PageControl1 = nullptr;
    QTableWidget* DrawGrid1 = nullptr;  // parameters
    QLabel* Label5 = nullptr;           // "ANOVA Table"
    QTableWidget* DrawGrid2 = nullptr;  // analysis of variance
    QLabel* Label6 = nullptr;           // "Value for x"
    QLineEdit* Edit1 = nullptr;
    QLabel* Label7 = nullptr;           // "Confidence level"
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label8 = nullptr;           // "Predicted for y"
    QLabel* Label9 = nullptr;           // the fitted value
    QLabel* Label10 = nullptr;          // "Prediction for mean"
    QTableWidget* DrawGrid3 = nullptr;
    QLabel* Label11 = nullptr;          // "For individual value"
    QTableWidget* DrawGrid4 = nullptr;
    QTableWidget* DrawGrid5 = nullptr;  // residuals
    QGroupBox* GroupBox1 = nullptr;     // "Residual"
    QLabel* Label12 = nullptr;          // skewness
    QLabel* Label13 = nullptr;          // kurtosis
    QPushButton* BitBtn1 = nullptr;     // Close
    QPushButton* BitBtn2 = nullptr;     // Help
    QPushButton* BitBtn3 = nullptr;     // Word
    QPushButton* BitBtn4 = nullptr;     // Output

private:
    void FillIntervals();
};

}  // namespace stats
