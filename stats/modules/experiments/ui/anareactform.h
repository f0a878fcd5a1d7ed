// The analysis menu of experiment results: one measured variable of the current data set in the
// statistics program's descriptive statistics, bar chart, frequency polygon, frequency table,
// pie chart, box plot and show-all windows, undivided or divided by one of two label variables
// ("Divide"), and the data itself in the experiment data grid ("View data"). The reaction-time
// and metronome windows open it through OpenExperimentAnalysis, which makes their data set
// current for the menu's life.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "stats/data/dataset.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace stats {

class Tanareactform : public QDialog {
    Q_OBJECT

public:
    explicit Tanareactform(QWidget* parent = nullptr);

    // The opener's set-up on the current data set: every variable's summary brought up to date,
    // the radio buttons enabled by what occurs (and, when enabled, checked, so the split is set
    // at once: Player last), "Divide" shown only when one of them is enabled.
    void Prepare(tvariabele& measured, tvariabele& first, tvariabele& second);

    tvariabele* measured = nullptr;
    tvariabele* firstsplit = nullptr;
    tvariabele* secondsplit = nullptr;

    QPushButton *BitBtn7, *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn9, *BitBtn8;
    QGroupBox* GroupBox1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;

    void BitBtn7Click();
    void BitBtn1Click();
    void BitBtn2Click(int tag);
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn9Click();
    void RadioButton1Click();
    void Split(tvariabele* by);

private:
    QWidget* stowed_;  // never shown: holds controls of the opened windows that must not show
    void Stow(QWidget* control);
    void Centre();  // as small as its controls allow, in the middle of the screen
};

struct tanalysisopening {
    int measured = 0, first = 0, second = 0;  // positions of the variables in the data set
    std::string caption;                      // empty: "Reaction time"
    std::string firstcaption;                 // empty: "Mouse/button"
};

// Makes `dataset` current, shows the menu owned by `owner` on it modally and gives the data set
// back, the previous current data set current again, also when a window of the menu throws.
void OpenExperimentAnalysis(QWidget* owner, std::unique_ptr<tsetup>& dataset, const tanalysisopening& how);

}  // namespace stats
