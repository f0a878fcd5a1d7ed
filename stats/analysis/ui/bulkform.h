// "Descriptive statistics bulk output" (mode 0) and "Frequency-table bulk output" (mode 1): the
// descriptive statistics or the frequency tables of the chosen variables, in one run, to the
// printer, the output file, the clipboard or the word processor. Variables move between the two
// lists of the choice dialogs (ttwolistform); the selection's order is the output order. The statistics and tables are made by the
// descriptive-statistics and frequency-table windows (stats/charts/ui), which are never shown.
//
// Opener (OpenBulkOutput does this):
//   TBulkForm d(parent);
//   d.prepareform(mode);   // caption, options page, lists and the target from the shared settings
//   d.exec();
#pragma once

#include <vector>

#include "stats/choice/twolistform.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace print {
class tprintjob;
}

namespace stats {

class tbusyprinting;
class Tshowfrekform;
class tvariabele;

// Tables printed one below the other: the first 3·h below the page's top, each next one 3·h
// below the bottom of the one before; a table whose bottom would lie below the page height less
// 2·h starts a new page at the very top, unless it is the first on its page (then it is drawn
// where it is: a new page would leave this one empty).
class ttablepager {
public:
    ttablepager(int pageheight, int h) : pageheight_(pageheight), h_(h), y_(3 * h) {}
    // The top of the next table, which reaches height below its top; newpage when it starts a
    // new page.
    int Place(int height, bool& newpage);

private:
    int pageheight_, h_, y_;
    bool used_ = false;
};

class TBulkForm : public ttwolistform {
    Q_OBJECT

public:
    explicit TBulkForm(QWidget* parent = nullptr);

    int Mode = 0;  // 0 descriptive statistics, 1 frequency tables

    // Caption, options page and source list of the mode; "Show comments variable" hidden and
    // unchecked when the data set is divided; the target from the shared settings.
    void prepareform(int mode);
    // The variables of the two lists, in their order.
    std::vector<tvariabele*> Sources() const;
    std::vector<tvariabele*> Selection() const { return ChosenVariables(); }

    // ---- handlers
    void Button3Click();  // original order
    void Button4Click();  // alphabetic
    void OKBtnClick();
    // The moves' buttons, OK while variables are chosen, the file item's caption, the
    // descriptions.
    void SetButtons() override;
    void ShowDescriptions();

    // ---- controls (design names; the lists, their labels and the moves are ttwolistform's)
    QStackedWidget* Notebook1;
    QCheckBox* CheckBox1;  // "Standard deviation"
    QCheckBox* CheckBox2;  // "Quartiles"
    QCheckBox* CheckBox3;  // "Percentages"
    QCheckBox* CheckBox4;  // "Cumulative"
    QCheckBox* checkbox5;  // "Show comments variable"
    QGroupBox* RadioGroup1;
    QRadioButton* RadioGroup1Items[4];
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    static constexpr int HelpContext = 190;

private:
    void RunDescriptives(int target);
    void RunFrequencies(int target);
    // The frequency window on the variable with the dialog's options, counted.
    void PrepareFrequencies(Tshowfrekform& w, tvariabele& v);
    void PrintFrequencies(Tshowfrekform& w, print::tprintjob& job, tbusyprinting& busy);
    QButtonGroup* target_ = nullptr;
};

// The data table's road: the dialog of the mode (0 descriptive statistics, 1 frequency tables)
// over the current data set, shown modally.
void OpenBulkOutput(QWidget* parent, int mode);

}  // namespace stats
