// The statistical process control windows: the X-bar and R chart (Txkaartform), the p- and
// c-chart (Tpkaartform) with its small choice dialog (Tselpkaartform), and the data table's two
// openers. The windows compute and draw through stats/charts/controlchart; every edit, level
// and chart switch only changes the values in use and redraws.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "platform/canvas/canvas.h"
#include "stats/charts/controlchart.h"
#include "stats/data/variablehandle.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace stats {

inline constexpr int ControlChartHelpContext = 1545;

// What both chart windows share: the paint box, the level box, the buttons and the bitmap.
class tcontrolchartwindow : public QDialog {
    Q_OBJECT

public:
    explicit tcontrolchartwindow(QWidget* parent);
    ~tcontrolchartwindow() override;

    // Draws the chart into the bitmap at the paint box's size and shows it.
    void tekenkaart();
    // Scales both axes from the current value ranges.
    void zetgrenzen();
    const canvas::tbitmap& ChartBitmap() const { return bitmap_; }

    t_as horizontalaxis;
    t_as verticalaxis;

    QWidget* PaintBox1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioButton0 = nullptr;  // X-bar or p-chart
    QRadioButton* RadioButton1 = nullptr;  // R or c-chart
    QLabel* Label3 = nullptr;              // "Confidence level"
    QComboBox* ComboBox1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;   // "Original"
    QPushButton* helpbtn = nullptr;
    QPushButton* BitBtn4 = nullptr;        // "Output"
    QPushButton* BitBtn2 = nullptr;        // "Word"
    QPushButton* OKBtn = nullptr;          // "Close"

protected:
    // The controls of the chart's own values, placed above the level box.
    QWidget* ValuesPanel() const { return values_; }
    // The picture to draw, from the window's model.
    virtual tcontrolchartpicture Picture() const = 0;
    virtual bool Ready() const = 0;
    virtual void ChartKindChanged() = 0;
    virtual void OriginalClick() = 0;
    // Writes a text into an edit box without its change reaching the model.
    void WriteMuted(QLineEdit* edit, const std::string& text);
    // The level box at 0.999 and alpha set to 0.001.
    void ResetLevel(extended& alpha);
    bool muted = false;
    extended* alphaInUse = nullptr;

private:
    void LevelChanged(const QString& text);
    // The chart into the bitmap at the paint box's size.
    void Render();

    QWidget* values_ = nullptr;
    canvas::tbitmap bitmap_;
    friend class tcontrolpaintbox;
};

class Txkaartform : public tcontrolchartwindow {
    Q_OBJECT

public:
    explicit Txkaartform(QWidget* parent = nullptr);

    // The order variable (null: "Record number") and the chosen variables, before prepareform.
    void SetVariables(const tvariabele* order, const std::vector<tvariabele*>& variables);
    // Builds the subgroups; false after "Not enough observations" or "Variance too small".
    bool prepareform();
    txbarchart chart;
    QStackedWidget* Notebook1 = nullptr;
    QLabel* Label1 = nullptr;  // "Standard specified"
    QLabel* Label2 = nullptr;  // "Standard" / "deviation"
    QLabel* Label4 = nullptr;  // "Average range"
    QLineEdit* Edit1 = nullptr;  // specified mean
    QLineEdit* Edit2 = nullptr;  // specified standard deviation
    QLineEdit* Edit3 = nullptr;  // mean range

protected:
    tcontrolchartpicture Picture() const override;
    bool Ready() const override { return prepared_; }
    void ChartKindChanged() override;
    void OriginalClick() override;

private:
    void WriteValues();
    void EditChanged(QLineEdit* edit, extended& value);

    tvariablehandle order_;
    std::vector<tvariablehandle> variables_;
    bool prepared_ = false;
};

class Tselpkaartform : public QDialog {
    Q_OBJECT

public:
    explicit Tselpkaartform(QWidget* parent = nullptr);

    void AddVariable(const std::string& text, const tvariabele* variable);
    // After OK: the chosen variable, the chart and the number inspected.
    tvariabele* Chosen() const;
    bool CChart() const;
    int Inspected() const;

    QLabel* Label1 = nullptr;  // "Choose a variable"
    QListWidget* ListBox1 = nullptr;
    QLabel* Label2 = nullptr;  // the highlighted variable's description
    QLabel* Label3 = nullptr;  // "Number inspected"
    QSpinBox* LMDSpinEdit1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioButton0 = nullptr;  // "p-chart"
    QRadioButton* RadioButton1 = nullptr;  // "c-chart"
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    void Highlighted();
    void ChartChanged();
    void OKClick();
    tvariabele* Highlight() const;

    std::vector<tvariablehandle> variables_;
    tvariablehandle chosen_;
};

class Tpkaartform : public tcontrolchartwindow {
    Q_OBJECT

public:
    explicit Tpkaartform(QWidget* parent = nullptr);

    // The variable, the chart kind and the number inspected, before prepareform.
    void SetVariable(const tvariabele* variable, bool cchart, int inspected);
    // The counts of the selected cases; false (after "Not enough observations") when there are none.
    bool prepareform();

    tpcchart chart;

    QLabel* Label1 = nullptr;  // "Standard specified"
    QLineEdit* Edit1 = nullptr;

protected:
    tcontrolchartpicture Picture() const override;
    bool Ready() const override { return prepared_; }
    void ChartKindChanged() override;
    void OriginalClick() override;

private:
    void WriteValue();

    tvariablehandle variable_;
    bool cchart_ = false;
    int inspected_ = 100;
    bool prepared_ = false;
};

// The data table's "X-bar or R chart": the choice in "Selection for X-chart", then the window.
void OpenXChart(QWidget* owner);
// "p- or c-chart": the choice dialog, then the window.
void OpenPcChart(QWidget* owner);

}  // namespace stats
