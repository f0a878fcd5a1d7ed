// The one-way analysis of variance and Kruskal-Wallis window of Tabulon Classic: three pages in a
// notebook chosen by a tab strip at the bottom (variables; the analysis-of-variance table with the
// Kruskal-Wallis table and its explanation; the dot graph per class). It reads the classes the
// data set keeps for its cases and computes with classic::tclassicanova. Output goes through the
// shared output-target dialog (printer, file, clipboard, word processor); the Graph page sends its
// picture to the picture output window. The data table opens it:
//
//   classic::OpenAnovaForm(owner);   // fills both lists, prepares, shows modally, frees it
//
// The grouping in force when it opened goes back to the data set when it closes.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "classic/analysis/classicanova.h"
#include "stats/draw/chartaxes.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QWidget;

namespace widgets {
class TDrawGrid;
class TStringGrid;
}  // namespace widgets

namespace stats {
class tindeling;
class tsetup;
class tvariabele;
}  // namespace stats

namespace classic {

class TANOVAform : public QDialog {
    Q_OBJECT

public:
    explicit TANOVAform(QWidget* parent = nullptr);
    ~TANOVAform() override;

    // Fills both lists with the data set's integer, real and label variables of at least two
    // values, then prepareform.
    void FillVariableLists();
    // Lists, tables and labels after the data set and the chosen variables; computes when a
    // grouping is in force and a dependent variable is chosen.
    void prepareform();
    // Everything; false when the observations could not be collected.
    bool calculate();
    void vulstringgrid();
    // Cell texts of the analysis-of-variance and the Kruskal-Wallis tables (drawn and output).
    std::string geefcel(int col, int row) const;
    std::string geefcel2(int col, int row) const;
    // Draws the graph into the shared chart bitmap; false when drawing failed.
    bool tekenanova();
    // The three lines about K of the output.
    std::vector<std::string> KLines() const;
    // The probability line in the format, with |K| and its tail; "..." for both without ranks.
    std::string KProbabilityText(const char* format) const;

    void TabSet1Click(int index);
    bool TabSet1Change(int newtab);
    void ComboBox2Change();
    void ComboBox3Change();
    void BitBtn4Click();
    void HelpBtnClick();

    const tclassicanova& Analysis() const { return anova_; }
    tclassicanova& Analysis() { return anova_; }
    int BeepCount() const { return beeps_; }

    QStackedWidget* Notebook1;
    QGroupBox* GroupBox1;
    QComboBox* ComboBox2;
    widgets::TStringGrid* StringGrid1;
    QGroupBox* GroupBox6;
    QComboBox* ComboBox3;
    QLabel* Label1;
    widgets::TDrawGrid* DrawGrid1;
    QLabel* Label2;
    widgets::TDrawGrid* DrawGrid2;
    QLabel* Label3;
    QWidget* PaintBox1;
    QTabBar* TabSet1;
    QPushButton* OKBtn;
    QPushButton* HelpBtn;
    QPushButton* BitBtn4;

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void Beep();
    void Restore();
    stats::tsetup* DataSet() const;
    bool Ready() const;

    tclassicanova anova_;
    const stats::tvariabele* dependent_ = nullptr;
    stats::t_as axis_;
    uint64_t datasetserial_ = 0;
    bool wasgrouped_ = false;
    bool restored_ = false;
    std::unique_ptr<stats::tindeling> savedgrouping_;
    int shownpage_ = 0;
    int beeps_ = 0;
};

// Opens the window on the current data set as the data table's command does; false without one.
bool OpenAnovaForm(QWidget* owner);

}  // namespace classic
