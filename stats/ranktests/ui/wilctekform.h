// "Paired comparison (t-test+)": the signed-rank test and the t-test for matched pairs of two
// variables of the same cases, with the mean and spread of each.
#pragma once

#include <QDialog>

#include "stats/data/variablehandle.h"
#include "stats/ranktests/ranktests.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace stats {

class Twilctekform : public QDialog {
    Q_OBJECT

public:
    explicit Twilctekform(QWidget* parent = nullptr);

    void SetVariables(const tvariabele* first, const tvariabele* second);
    // Gathers the pairs of the current data set, computes both tests and fills the labels.
    void calculate();
    void refreshcalculations() { calculate(); }
    // The lines of the output.
    std::vector<std::string> OutputLines() const;
    const tpairedresult& Result() const { return result_; }

    QLabel* Label1;
    QPushButton* OKBtn;
    QPushButton* Button2;
    QPushButton* HelpBtn;
    QPushButton* BitBtn4;
    QLabel* Label4;
    QGroupBox* GroupBox5;
    QLabel* Label2;
    QGroupBox* GroupBox8;
    QLabel* Label3;
    QGroupBox* GroupBox3;
    QLabel* Label14;
    QGroupBox* GroupBox4;
    QLabel* Label15;
    int helpcontext = 1300;

private:
    void Button1Click();
    void BitBtn4Click();

    tpairedresult result_;
    tvariablehandle variable1_, variable2_;
};

}  // namespace stats
