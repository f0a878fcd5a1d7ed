// "Lorenz curve": the Lorenz curve of one numeric variable without negative values, one panel
// per group when the data set is divided (stats/analysis/lorenz.h). A menu and a button panel
// choose the variable, the title and the division; the picture goes to the picture output or the
// word processor. The data table opens it:
//
//     stats::OpenLorenzCurve(owner, variable);   // prepares, shows modally, frees it
#pragma once

#include <string>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/analysis/lorenz.h"
#include "stats/data/variablehandle.h"

class QAction;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace stats {

class TLorentzform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit TLorentzform(QWidget* parent = nullptr);
    ~TLorentzform() override;

    static constexpr int HelpContext = 1020;

    void SetVariable(const tvariabele* v);
    const tvariabele* Variable() const;
    std::string title;

    void prepform();
    void maakuitvoer();
    // Draws the picture on the window's bitmap at the paint box's size; false without data.
    bool tekenlorentz();
    void refreshcalculations();
    void prepareform();
    void Button1Click();
    void Button4Click();
    void Button2Click();
    void BitBtn4Click();
    void BitBtn2Click();

    const tlorenzdata& Data() const { return data_; }
    const t_assen& Axes() const { return axes_; }
    const canvas::tbitmap& ChartBitmap() const { return chart_; }

    QMenu* Lorenzcurve1;
    QAction* Variable1;
    QAction* Title1;
    QAction* Divide1;
    QAction* Buttons1;
    QAction* Close1;
    QWidget* Panel1;
    QPushButton* Button1;   // "Variables"
    QPushButton* Button4;   // "Title"
    QPushButton* Button2;   // "Divide"
    QPushButton* BitBtn4;   // Output
    QPushButton* BitBtn2;   // Word
    QPushButton* helpbtn;
    QPushButton* okbtn;
    QToolButton* editorbutton;
    QWidget* PaintBox1;

    // "Lorenz curve | " and the data set's title.
    void SetCaption();

private:

    tvariablehandle variable_;
    tlorenzdata data_;
    t_assen axes_;
    int titleheight_ = 0;
    canvas::tbitmap chart_;
};

void OpenLorenzCurve(QWidget* owner, const tvariabele* variable);

}  // namespace stats
