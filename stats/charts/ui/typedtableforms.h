// The two dialogs of the data plot's "Options" menu on a typed frequency table:
// Tbesstafrekform, the statistics of a frequency distribution, and Tdataplotnormalform, the
// normal approximation. Both keep their sums in the model of stats/charts/typedtable.h and
// recompute whenever a box changes; the opener sets dataSet and calls prepareform.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "stats/charts/typedtable.h"
#include "stats/data/variablehandle.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;

namespace stats {

class Tbesstafrekform : public QDialog {
    Q_OBJECT
public:
    explicit Tbesstafrekform(QWidget* parent = nullptr);

    tsetup* dataSet = nullptr;
    // Fills the boxes: the numeric variables with a value; "no weights" first in ComboBox2.
    void prepareform();
    // The values and weights variables of the boxes (null: none chosen, or "no weights").
    tvariabele* valuesVariable() const;
    tvariabele* weightsVariable() const;
    const tfreqstatistics& statistics() const { return stats_; }
    std::string StatusText() const;

    void ComboChange();
    void BitBtn4Click();  // Output: the target dialog, then the lines
    void BitBtn1Click();  // Word: the lines to the word processor at once

    QLabel* Label1;
    QComboBox* ComboBox1;  // "Variable"
    QComboBox* ComboBox2;  // "Frequency"
    QTableWidget* StringGrid1;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel;
    QPushButton* HelpBtn;
    QPushButton* BitBtn4;
    QPushButton* BitBtn1;
    QPushButton* CloseBtn;

private:
    void SendOutput(bool word);
    std::vector<tvariablehandle> variables_;
    tfreqstatistics stats_;
};

class Tdataplotnormalform : public QDialog {
    Q_OBJECT
public:
    explicit Tdataplotnormalform(QWidget* parent = nullptr);

    tsetup* dataSet = nullptr;
    // Fills both boxes with the numeric variables with at least three values; none chosen.
    void prepareform();
    tvariabele* observationsVariable() const;
    tvariabele* frequencyVariable() const;
    const tnormalfit& fit() const { return fit_; }
    std::string StatusText() const;
    // The variable OK appended; null before.
    tvariabele* added() const { return added_.Find(dataSet); }

    void ComboChange();
    void OKBtnClick();

    QLabel* Label1;
    QComboBox* ComboBox1;  // "Observations"
    QComboBox* ComboBox2;  // "Frequency"
    QPlainTextEdit* Memo1;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    std::vector<tvariablehandle> variables_;
    tnormalfit fit_;
    tvariablehandle added_;
};

}  // namespace stats
