// The data-plot window: the one chart window of the data plots (the data table's plot of chosen
// variables, the pie chart, the histogram, the descriptive-statistics plot). The caller makes
// it, fills its chart and shows it modally:
//
//   stats::Tstatplotform form(parent);
//   form.HelpContext = 315;
//   chart::tchart& c = form.Chart1->Chart();
//   auto& s = c.AddSeries(chart::tserieskind::Bar, "Length");
//   ...
//   form.exec();            // or ShowModal(), after which the window has freed itself
//   bool view3d = c.View3D;  // what the user left in the editor
//
// The window itself offers the chart editor ("Edit"), paging through long series ("&Vorige",
// "&Volgende"), the print preview, the clipboard and the word processor. As every module window
// it carries the assignment-text button.
#pragma once

#include <QPoint>
#include <vector>

#include "platform/chart/chartcontrol.h"
#include "platform/chart/ui/charteditor.h"
#include "common/frame/showeditform.h"

class QPushButton;
class QToolButton;
class QWidget;

namespace stats {

class tvariabele;

class Tstatplotform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit Tstatplotform(QWidget* parent = nullptr);
    ~Tstatplotform() override;

    // The chart, below the button panel, and the editor bound to it.
    chart::tchartcontrol* Chart1;
    chart::TChartEditor ChartEditor1;
    // The plotted variables and the variable of the horizontal axis, for the caller's own use;
    // the variables belong to the data set. The list is emptied when the window closes.
    std::vector<tvariabele*> PlotVariables;
    tvariabele* HorizontalVariable = nullptr;
    int HelpContext = 1570;

    QToolButton* editorbutton;
    QPushButton* Button2;         // "Edit"
    QPushButton* ButtonPrevious;  // "&Vorige"
    QPushButton* ButtonNext;      // "&Volgende"
    QPushButton* BitBtn4;         // output: the print preview
    QPushButton* BitBtn7;         // clipboard
    QPushButton* BitBtn1;         // word processor
    QPushButton* HelpBtn;
    QPushButton* OKBtn;

    // The handlers, by the names the buttons call them.
    void FormCreate();
    void FormActivate();
    void setbuttons();
    void ButtonNextClick();
    void ButtonPreviousClick();
    void Button2Click();
    void BitBtn4Click();
    void BitBtn7Click();
    void BitBtn1Click();
    void HelpBtnClick();
    void OKBtnClick();
    void FormShow() override;
    void FormClose() override;

    // The chart as the clipboard and the word processor get it: the chart's size, white behind.
    QImage ChartPicture();

protected:
    bool event(QEvent* e) override;
};

}  // namespace stats
