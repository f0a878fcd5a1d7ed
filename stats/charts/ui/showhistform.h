// "Bar chart" and "Frequency polygon": the frequency distribution of one variable over the
// classes of a grouping as bars, a histogram or a polygon, in counts or percentages, per class or
// cumulative; undivided with the fitted normal curve and the mean and median markers; divided
// in one panel per group, side by side or stacked. The chart (stats/charts/barchart.h) is drawn
// into the chart bitmap and copied to the paint box.
//
// Openers:
//   auto* w = new Tshowhistform;
//   w->IsBarChart() = true;                 // false: frequency polygon
//   w->HelpContext = 1550;                  // 1015 for the polygon
//   w->Grouping() = tindeling::CreateCopy(*v.grouping);
//   w->Grouping()->variable = &v;
//   SetNewClassCount(*w->Grouping(), BarChartClassCount(v.valuecount));
//   UpdateVariableSummary(*CurrentDataSet, v);
//   w->GroupMode() = CurrentDataSet->grouped ? 1 : 0;
//   w->Title().clear();
//   w->maakuitvoer();
//   w->prepareform(canvas::clWhite);
//   w->ShowModal();
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "common/frame/showeditform.h"
#include "stats/charts/barchart.h"

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QToolButton;

namespace stats {

class Tshowhistform;
class TNormaalform;
class Tstatplotform;

class thistpaintbox : public QWidget {
    Q_OBJECT
public:
    explicit thistpaintbox(Tshowhistform& form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Tshowhistform& form_;
    QImage shown_;
};

class Tshowhistform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tshowhistform(QWidget* parent = nullptr);
    ~Tshowhistform() override;

    // ---- the chart and the openers' fields
    tbarchart chart;
    bool& IsBarChart() { return chart.IsBarChart; }
    uint8_t& GroupMode() { return chart.GroupMode; }
    std::unique_ptr<tindeling>& Grouping() { return chart.Grouping(); }
    std::string& Title() { return chart.Title; }
    bool AutoCaption = true;
    int HelpContext = 1550;
    QWidget* DockPanel = nullptr;
    QPointer<TNormaalform> NormalPlot;

    // ---- the published protocol
    void maakuitvoer();
    // Controls into their state, the descriptions rebuilt, the chart repainted.
    void prepareform(canvas::TColor background);
    // The chart into the chart bitmap at the paint box's size; false when drawing failed.
    bool tekenhist(canvas::TColor background);
    // The chart as the paint box shows it (empty when drawing failed).
    QImage Picture();

    // ---- handlers
    void SpeedButtonClick(int tag);
    void CheckprocentClick();
    void CheckcumulClick();
    void Button1Click();  // variable
    void Button2Click();  // classes
    void Button3Click();  // normal probability plot
    void Button4Click();  // title
    void Button5Click();  // divide
    void BitBtn1Click();  // data plot
    void BitBtn4Click();  // output
    void BitBtn2Click();  // word processor
    void helpbtnClick();
    // The data plot's chart of the same frequencies.
    void FillDataPlot(Tstatplotform& form) const;

    void FormClose() override;

    // ---- controls (design names)
    thistpaintbox* PaintBox1;
    QWidget* Panel1;
    QPushButton* Button1;  // "Variable"
    QPushButton* Button5;  // "Divide"
    QPushButton* Button2;  // "Classes"
    QPushButton* Button4;  // "Title"
    QPushButton* Button3;  // "Prob.plot"
    QCheckBox* Checkprocent;
    QCheckBox* Checkcumul;
    QCheckBox* CheckBox1;  // "Mean"
    QCheckBox* CheckBox2;  // "Median"
    QCheckBox* Checknormaal;
    QPushButton* BitBtn1;  // "Data plot"
    QPushButton* BitBtn4;  // output
    QPushButton* BitBtn2;  // word
    QPushButton* helpbtn;
    QPushButton* okbtn;
    QToolButton* editorbutton;
    QToolButton* SpeedButton1;  // bar chart: side by side
    QToolButton* SpeedButton2;  // bar chart: stacked
    QToolButton* SpeedButton3;  // bar chart: panels
    QToolButton* SpeedButton4;  // polygon: panels
    QToolButton* SpeedButton5;  // polygon: stacked
    QToolButton* SpeedButton6;  // polygon: side by side
    QMenu* Histogram1;
    QAction* Cumulatief1;
    QAction* Normaleverdeling1;
    QAction* Normaalwaarschijnlijkheidspapier1;
    QAction* Splitsen1;
    QAction* Indeling1;
    QAction* Titel1;
    QAction* Variabele1;
    QAction* Buttonszichtbaar1;
    QAction* Sluiten1;

private:
    bool Divided() const;
    int Kind() const;
    void Repaint();
    void HandToNormalPlot();
    void TakeVariable(tvariabele& v);
};

}  // namespace stats
