// "Descriptive statistics": a table of count, mean, median, mode, extremes, standard deviations,
// variances, quartiles, skewness and kurtosis of one or more numeric variables of the current
// data set, or of one variable per group of a divided data set. The numbers come from
// CollectStatistics; the rows and texts from tdesctable (stats/charts/descstats.h).
//
// Openers (the data table, the composite windows, module windows, the bulk output):
//   auto* w = new Tbesstaform;
//   w->chosenVariables = {...};        // not divided; or w->currentVariable when divided
//   w->showPopulationRows = false;     // module windows
//   w->maakuitvoer();
//   w->prepareform();
//   w->ShowModal();                    // frees itself; or dock it and set dockPanel
#pragma once

#include <vector>

#include "common/frame/showeditform.h"
#include "stats/charts/descstats.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace widgets {
class TDrawGrid;
}

namespace stats {

class Tstatplotform;

class Tbesstaform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tbesstaform(QWidget* parent = nullptr);
    ~Tbesstaform() override;

    // ---- the openers' fields
    std::vector<const tvariabele*> chosenVariables;  // shown when not divided (the data set's)
    const tvariabele* currentVariable = nullptr;      // shown per group when divided
    bool showPopulationRows = true;
    QWidget* dockPanel = nullptr;  // the composite window's panel while docked

    // ---- what the window shows
    tstatisticslist statisticsList;
    tvaluelist valueList;
    std::vector<tdescrow> rowCodes;
    int extraDecimals = 0;  // 3 with "selbol_veeldecimalen", read at creation
    tdesctable table;

    // ---- the published protocol
    // Recomputes the descriptions over the current data set (does not repaint).
    void maakuitvoer();
    void maakuitvoer(tvaluelist& values);
    // Rows and columns from the check boxes and the division; repaints.
    void prepareform();
    // 0 printer, 1 file, 2 clipboard, 3 word processor; description adds the description line of
    // the current variable when divided, of every chosen variable otherwise (those that have
    // one, in their order); interactive is handed to the output dialog.
    void exportuitvoer(int target, bool description, bool interactive);
    // The text of a cell and whether it is a label (column 0).
    void haalwaarde(int col, int row, std::string& text, bool& label) const;
    void refreshcalculations();

    // ---- handlers
    void Button1Click();  // choose variables
    void Button2Click();  // divide
    void BitBtn2Click();  // chart of the means
    void BitBtn4Click();  // output
    void BitBtn1Click();  // word processor
    void helpbtnClick();
    // Fills the chart window with the means of the current variable per group.
    void FillMeansChart(Tstatplotform& form) const;

    void FormClose() override;

    // ---- controls (design names)
    widgets::TDrawGrid* DrawGrid1;
    QLabel* Panel2;
    QWidget* Panel1;
    QCheckBox* CheckBox3;  // "Median"
    QCheckBox* CheckBox4;  // "Mode"
    QCheckBox* CheckBox1;  // "SD"
    QCheckBox* CheckBox5;  // "Variance"
    QCheckBox* CheckBox2;  // "Quartiles"
    QCheckBox* LMDCheckBox2;  // "Skewness"
    QCheckBox* LMDCheckBox3;  // "Kurtosis"
    QGroupBox* LMDRadioGroup1;  // "Order"
    QRadioButton* LMDRadioGroup1_0;
    QRadioButton* LMDRadioGroup1_1;
    QPushButton* Button1;  // "Variable"
    QPushButton* Button2;  // "Divide"
    QPushButton* BitBtn2;  // "Data plot"
    QPushButton* helpbtn;
    QPushButton* okbtn;
    QPushButton* BitBtn4;
    QPushButton* BitBtn1;
    QToolButton* editorbutton;
    QLabel* Label1;
    QMenu* Centrummaten1;
    QAction* Variabele1;
    QAction* Buttons1;
    QAction* Splitsen1;
    QAction* Mediaan1;
    QAction* Modus1;
    QAction* Kwartielen1;
    QAction* Standaarddeviatie1;
    QAction* Variantie1;
    QAction* Scheefheid1;
    QAction* Kurtosis1;
    QAction* Sluiten1;

    static constexpr int HelpContext = 210;

private:
    void FormActivate();
    void DrawGrid1DrawCell(class QPainter& painter, int col, int row, const QRect& rect, unsigned state);
    int Order() const;
    bool Divided() const;
};

}  // namespace stats
