// "Independent samples": one test variable compared between two groups of cases that value ranges
// of a split variable define: Wilcoxon's rank-sum test and the t-tests with equal and unequal
// variances. The window chooses its variables itself, on the first of its two pages.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "stats/data/variablehandle.h"
#include "stats/ranktests/ranktests.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QWidget;

namespace stats {

class Twilcrangform : public QDialog {
    Q_OBJECT

public:
    explicit Twilcrangform(QWidget* parent = nullptr);

    // The commands the window answers inside the program (no other program can send them).
    enum tcommand { Recompute = 1025, Output = 1026, CloseWindow = 1027 };
    // False for a number that is not one of the three.
    bool Command(int command);

    // Shows the chosen variables, computes when both are chosen, and shows or hides the groups.
    void preparevariabelen();
    // Computes everything and fills the labels; false when a group has no case or N = 2.
    bool calculate();
    void refreshcalculations() { calculate(); }
    // Whether the tab set may change to a page; beeps when it may not.
    bool TabSet1Change(int newtab);

    const tindependentresult& Result() const { return result_; }
    const tgroupbounds& Bounds() const { return bounds_; }
    std::vector<std::string> OutputLines() const { return IndependentOutput(texts_); }
    int BeepCount() const { return beeps_; }

    QStackedWidget* Notebook1;
    QGroupBox* GroupBox1;
    QLabel* Label11;
    QComboBox* ComboBox2;
    QGroupBox* GroupBox6;
    QLabel* Label13;
    QComboBox* ComboBox3;
    QGroupBox* GroupBox7;
    QLabel *Label25, *Label26, *Label27, *Label28, *Label29, *Label30;
    QGroupBox* GroupBox2;
    QLabel *Label2, *Label3, *Label4, *Label6, *Label7, *Label8;
    QLabel* Label1;
    QLabel* Label16;
    QGroupBox* GroupBox3;
    QLabel* Label14;
    QGroupBox* GroupBox4;
    QLabel *Label15, *Label9, *Label10, *Label12;
    QTabBar* TabSet1;
    QWidget* Panel1;
    QPushButton* HelpBtn;
    QPushButton* BitBtn1;
    QPushButton* BitBtn4;
    int helpcontext = 1210;

private:
    void FillCombos();
    void ComboBox2Change(int index);
    void ComboBox3Change(int index);
    void BitBtn4Click();
    void Beep();

    tvariablehandle split_, test_;
    std::vector<tvariablehandle> items_;  // the variables of both combo boxes, in their order
    tgroupbounds bounds_;
    tindependentresult result_;
    tindependenttexts texts_;
    int shownpage_ = 0;
    int beeps_ = 0;
};

}  // namespace stats
