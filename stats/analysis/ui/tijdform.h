// "Time series": a time variable and a vertical variable of the current data set in time order,
// with the moving average and the seasonal patterns of an additive and a multiplicative model
// for a chosen period (stats/analysis/timeseries.h). Three pages: the variables and settings
// with the two pattern grids, the chart, and the table. The data table opens it:
//
//     stats::OpenTimeSeries(owner, time, vertical);   // prepares, shows modally, frees it
#pragma once

#include <memory>
#include <string>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/analysis/timeseries.h"
#include "stats/data/variablehandle.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QWidget;

namespace widgets {
class TDrawGrid;
}

namespace stats {

class Ttijdform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Ttijdform(QWidget* parent = nullptr);
    ~Ttijdform() override;

    static constexpr int HelpContext = 1620;

    // The openers' fields (variables of the current data set).
    void SetTimeVariable(const tvariabele* v);
    void SetVerticalVariable(const tvariabele* v);
    const tvariabele* TimeVariable() const;
    const tvariabele* VerticalVariable() const;

    void prepform();
    // Rereads the data set and recomputes everything; runs on every change.
    void preparevariabelen();
    // Draws the chart on the window's bitmap at the paint box's size; false when it failed.
    bool drawtijd();
    void refreshcalculations();
    void BitBtn4Click();
    void Button1Click();
    void Button4Click();
    void TabSet1Click(int index);
    std::vector<std::string> maakoutputlist0() const;
    std::vector<std::string> maakoutputlist2() const;

    const ttimeseries& Series() const { return series_; }
    bool Ready() const { return ready_; }
    ttimeseriesoptions Options() const;
    ttimeserieslabels Labels() const;
    const canvas::tbitmap& ChartBitmap() const { return chart_; }

    QTabBar* TabSet1;
    QStackedWidget* Notebook1;
    QPushButton* HelpBtn;
    QPushButton* BitBtn1;   // "Close"
    QPushButton* BitBtn4;   // "Output"
    QToolButton* editorbutton;
    QGroupBox* GroupBox1;
    QLabel* Label7;
    QLabel* Label6;
    QLabel* Label5;
    QLabel* Label23;
    QLabel* Label11;
    QLabel* Label13;
    QPushButton* Button1;
    QPushButton* Button4;
    QGroupBox* GroupBox6;
    QLabel* Label1;
    QSpinBox* SpinEdit1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QLabel* Panel3;
    QLabel* Label3;
    QLabel* Label8;
    QLabel* Label2;
    QLabel* Label4;
    widgets::TDrawGrid* DrawGrid1;
    widgets::TDrawGrid* DrawGrid2;
    widgets::TDrawGrid* DrawGrid3;
    QWidget* PaintBox1;

    void FormShow() override;

private:
    void DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& rect);
    void PatternCell(QPainter& p, const std::string& text, const QRect& rect);
    void ShowVariables();
    const tvariabele* ChooseVariable();

    tvariablehandle time_, vertical_;
    ttimeseries series_;
    bool ready_ = false;
    int timedecimals_ = 0, verticaldecimals_ = 0;
    canvas::tbitmap chart_;
    ttimeseriesaxes axes_;
};

// The window on the two variables, modal, then freed.
void OpenTimeSeries(QWidget* owner, const tvariabele* time, const tvariabele* vertical);

}  // namespace stats
