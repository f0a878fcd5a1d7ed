// "Boxplot": box plots of one or more numeric variables of the current data set, or of one
// variable per group of a divided data set, on one common value axis, horizontal or vertical.
// The picture is tboxplot's (stats/charts/boxplot.h), drawn into ChartBitmap at every paint and
// shown in a paint box in a scroll box.
//
// Openers (the data table, the composite windows, the reaction-time window):
//   auto* w = new Tboxplotform;
//   w->ChosenVariables() = {...};      // undivided; or w->Variable() = v when divided
//   w->maakuitvoer();
//   w->prepareform();
//   w->ShowModal();                    // frees itself; or dock it and set DockPanel
#pragma once

#include <vector>

#include <QWidget>

#include "common/frame/showeditform.h"
#include "stats/charts/boxplot.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace stats {

class tpicturebox;

class Tboxplotform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tboxplotform(QWidget* parent = nullptr);
    ~Tboxplotform() override;

    // ---- the openers' fields and the window's state
    tboxplot plot;
    const tvariabele*& Variable() { return plot.Variable; }
    std::vector<const tvariabele*>& ChosenVariables() { return plot.ChosenVariables; }
    std::string& Title() { return plot.Title; }
    bool Closing = false;
    QWidget* DockPanel = nullptr;  // the composite window's panel while docked

    // ---- the published protocol
    void maakuitvoer();
    // Lays the picture and the axis out (nothing while Closing).
    void prepareform();
    void refreshcalculations();
    // The whole picture into ChartBitmap; false when a step failed.
    bool drawboxplot(canvas::TColor colour);
    // The profile's switches on the controls, then prepareform (at every activation).
    void FormActivate();

    // ---- handlers
    void Button1Click();  // variables
    void Button4Click();  // title
    void Button5Click();  // divide
    void CheckBox1Click();
    void Uitschieters1Click();
    void RadioButton1Click();
    void Horizontaal1Click();
    void Buttonszichtbaar1Click();
    void BitBtn4Click();  // output
    void BitBtn2Click();  // word processor
    void helpbtnClick();

    void FormShow() override;
    void FormClose() override;

    // ---- controls (design names)
    QScrollArea* ScrollBox1;
    tpicturebox* PaintBox1;  // the picture, drawn at every paint
    QWidget* Panel1;
    QPushButton* Button1;  // "Variable" / "Variables"
    QPushButton* Button4;  // "Title"
    QPushButton* Button5;  // "Divide"
    QGroupBox* GroupBox1;  // "Boxplot"
    QCheckBox* CheckBox1;  // "Outliers"
    QRadioButton* RadioButton1;  // "Horizontal"
    QRadioButton* RadioButton2;  // "Vertical"
    QCheckBox* LMDCheckBox2 = nullptr;  // the interval of the population median (none in the older edition)
    QPushButton* BitBtn4;
    QPushButton* BitBtn2;
    QPushButton* helpbtn;
    QPushButton* okbtn;
    QToolButton* editorbutton;
    QMenu* Histogram1;  // "Boxplot"
    QAction* Horizontaal1;
    QAction* Uitschieters1;
    QAction* Titel1;
    QAction* Splitsen1;
    QAction* Variabele1;
    QAction* Buttonszichtbaar1;
    QAction* Sluiten1;

    static constexpr int HelpContext = 180;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool Divided() const;
    void Repaint();
};

}  // namespace stats
