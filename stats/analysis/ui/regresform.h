// The scatter-plot and regression window: the scatter plot or the residual plot of two numeric
// variables, the fitted model of the chosen tab (linear, quadratic, exponential, power) with its
// equation and key figures, one fit per sub group when the data set is divided, confidence and
// prediction bands, "Find best line" on which the user moves a line by hand, and "Tests", which
// opens the tests window. The fits are tregressionset, the picture tregressionchart.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "common/frame/showeditform.h"
#include "stats/analysis/regressionchart.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QToolButton;

namespace stats {

// What the scatter-plot window keeps for the whole run of the program.
struct tregressionsettings {
    std::string bandprobability = "0.95";
    bool bands = false;
    bool curve = true;
};
tregressionsettings& RegressionSettings();

class Tregresform;

// The chart area: shows the label picture and passes clicks on for the point labels.
class tregrespaintbox : public QWidget {
    Q_OBJECT
public:
    tregrespaintbox(Tregresform& form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Tregresform& form_;
};

// The model box: the model title and the equation of the total record.
class tmodelpaintbox : public QWidget {
    Q_OBJECT
public:
    tmodelpaintbox(Tregresform& form, QWidget* parent);
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Tregresform& form_;
};

class Tregresform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tregresform(QWidget* parent = nullptr);
    ~Tregresform() override;

    // ---- the opening sequence
    void SetVariables(tvariabele* horizontal, tvariabele* vertical);
    void startregressie();
    void preparevariabelen();
    void maaktabs();
    void createtabs();
    void aanpassendrawgrid();
    void prepform();

    // ---- handlers
    void TabControl1Change();
    void ComboBox1Change();  // horizontal variable
    void ComboBox2Change();  // vertical variable
    void ProbabilityChange();     // the text changed: draw with it
    void ProbabilityEntered();    // typed or chosen: a text that is no number is reported once
    void CurveClick();
    void BandsClick();
    void PlotKindClick();
    void PlotButtonClick();
    void ScrollBarChange();
    void Button1Click();  // "Tests"
    void Button2Click();  // "Divide"
    void Button3Click();  // "Title for plot"
    void OutputClick();
    void WordClick();
    void HelpClick();
    // Redraws the chart now (the paint box shows the result).
    void RedrawChart();

    // The group table's cell texts (row 0 the header); exponent: a text raised after it.
    std::string GroupCell(int row, int col, std::string* exponent = nullptr) const;
    // The statistics label of a page: "Number of pairs " etc., and its value " v ".
    std::string StatisticsValue(int page, int line) const;

    tregressionset fits;
    tregressionchart chart;
    int currentmodel = ModelLinear;
    int searchtab = -1;
    // The two variables; the window lives only for its modal run, in which the list stays.
    tvariabele* xvariable = nullptr;
    tvariabele* yvariable = nullptr;

    QLabel* Label1 = nullptr;  // "Horizontal variable"
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label2 = nullptr;  // "Vertical variable"
    QComboBox* ComboBox2 = nullptr;
    QPushButton* Button2 = nullptr;  // "Divide"
    QPushButton* Button1 = nullptr;  // "Tests"
    QPushButton* Button3 = nullptr;  // "Title for plot"
    QPushButton* BitBtn1 = nullptr;  // Close
    QPushButton* BitBtn2 = nullptr;  // Output
    QPushButton* BitBtn3 = nullptr;  // Help
    QPushButton* BitBtn4 = nullptr;  // Word
    QToolButton* editorbutton = nullptr;
    QTabBar* TabControl1 = nullptr;
    tregrespaintbox* PaintBox1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // "Model"
    tmodelpaintbox* PaintBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Regression curve"
    QCheckBox* CheckBox2 = nullptr;  // "Draw bands"
    QGroupBox* GroupBox3 = nullptr;  // "Draw bands"
    QComboBox* ComboBox3 = nullptr;  // probability
    QGroupBox* RadioGroup1 = nullptr;  // plot kind
    QRadioButton* ScatterButton = nullptr;
    QRadioButton* ResidualButton = nullptr;
    QGroupBox* GroupBox4 = nullptr;  // "Scatter plot": one plot or one per group
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QStackedWidget* Notebook1 = nullptr;  // statistics page, group table, search page
    QGroupBox* GroupBox2 = nullptr;       // "Data"
    QStackedWidget* Notebook2 = nullptr;  // the four statistics pages
    QLabel* StatLabels[4][4] = {};
    QLabel* StatValues[4][4] = {};
    QTableWidget* DrawGrid1 = nullptr;    // the group table
    QScrollBar* ScrollBar1 = nullptr;     // slope
    QScrollBar* ScrollBar2 = nullptr;     // constant
    QLabel* Label5 = nullptr;             // the search line's equation
    QLabel* Label6 = nullptr;             // "Sum of Squares"
    QLabel* Label7 = nullptr;             // the sum
    QLabel* Label8 = nullptr;             // the best line
    QCheckBox* CheckBox3 = nullptr;       // "Show best line"
    QCheckBox* CheckBox4 = nullptr;       // "Squares"
    QWidget* SearchPage = nullptr;

    int MessagesShown() const { return messages_; }

private:
    tvariabele* X() const { return xvariable; }
    tvariabele* Y() const { return yvariable; }
    void SyncChart();
    void RefreshSearchTexts();
    void FillVariableBox(QComboBox* box, const tvariabele* chosen);
    std::string reported_;  // the last bad probability text reported
    int messages_ = 0;
    bool updating_ = false;
};

// The data table's "Scatter plot" after the two variables are chosen: the window made, set as
// the profile and the kept settings say, computed and shown modally.
void OpenScatterPlot(QWidget* owner, tvariabele* horizontal, tvariabele* vertical);
// The same up to the modal run, for the opener and for tests.
Tregresform* PrepareScatterPlot(QWidget* owner, tvariabele* horizontal, tvariabele* vertical);

}  // namespace stats
