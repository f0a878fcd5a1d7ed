// "Kendall's tau and Spearman's rho": the two rank correlations of two variables as a read-only
// report.
#pragma once

#include <QDialog>

#include "stats/data/variablehandle.h"
#include "stats/ranktests/ranktests.h"

class QPlainTextEdit;
class QPushButton;

namespace stats {

class Trhotauform : public QDialog {
    Q_OBJECT

public:
    explicit Trhotauform(QWidget* parent = nullptr);

    void SetVariables(const tvariabele* first, const tvariabele* second);
    // Reads the pairs of the current data set, ranks them, computes and writes the report.
    void prepareform();
    void refreshcalculations() { prepareform(); }
    const trankcorrelation& Result() const { return result_; }
    std::vector<std::string> ReportLines() const { return lines_; }

    QPlainTextEdit* Memo1;
    QPushButton* OKBtn;
    QPushButton* HelpBtn;
    QPushButton* bitbtn4;
    QPushButton* button1;
    int helpcontext = 900;

protected:
    // Every key press to the memo is swallowed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void button1Click();
    void bitbtn4Click();

    trankcorrelation result_;
    std::vector<std::string> lines_;
    tvariablehandle variable1_, variable2_;
};

}  // namespace stats
