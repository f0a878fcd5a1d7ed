// "Dotplot": the dot plot of one numeric variable (stats/charts/dotplot.h) in a paint box, with
// the grid of the selected case's values at the left and the button panel at the right: view
// (one plot or one panel per group), dots (radius, visible), separators (visible, counts or
// percentages) and the box-plot overlay (visible, outliers, interval of the population median).
//
// Openers (the data table and the module windows do exactly this):
//   auto* w = new Tdotplotform;
//   w->SetVariable(&v);
//   UpdateVariableSummary(*CurrentDataSet, v);
//   w->plot.PerGroup = CurrentDataSet->grouped;
//   w->plot.Title.clear();
//   w->maakuitvoer();
//   w->prepform();
//   w->prepareform(canvas::clWhite);
//   w->ShowModal();
// OpenDotPlot below does these steps.
#pragma once

#include <string>

#include <QWidget>

#include "common/frame/showeditform.h"
#include "stats/charts/dotplot.h"
#include "stats/data/variablehandle.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace widgets {
class TDrawGrid;
}

namespace stats {

class Tdotplotform;

// The paint box: shows ChartBitmap and hands the mouse to the window.
class tdotpaintbox : public QWidget {
    Q_OBJECT
public:
    tdotpaintbox(Tdotplotform& form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Tdotplotform& form_;
};

class Tdotplotform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tdotplotform(QWidget* parent = nullptr);
    ~Tdotplotform() override;

    tdotplot plot;

    // The variable shown (of the current data set).
    void SetVariable(tvariabele* v);
    tvariabele* Variable() const;

    // ---- the published protocol
    void maakuitvoer();
    void prepform();
    // Control states, layout, stacking and the picture into ChartBitmap; no copy to the screen.
    void prepareform(canvas::TColor colour);
    // ChartBitmap to the paint box's size, cleared, then prepareform; false when drawing failed.
    bool tekendotplot(canvas::TColor colour);

    // ---- handlers
    void Button1Click();  // variable
    void Button5Click();  // divide
    void Button4Click();  // title
    void SpeedButton3Click(QToolButton* pressed);
    void LMDSpinEdit1Change(int value);
    void CheckBoxClick();       // dots, separators, counts or percentages, box plot
    void OverlayOptionClick();  // outliers, median interval: the box plot is shown with them
    void Buttonszichtbaar1Click();
    void BitBtn4Click();  // output
    void BitBtn2Click();  // word processor
    void HelpBtnClick();
    void Verwijderschuif1Click();
    void PaintBox1MouseDown(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& global);
    void PaintBox1MouseMove(int x, int y, Qt::MouseButtons buttons);
    void PaintBox1MouseUp(int y);
    void PaintBox1DblClick();
    void Panel3Resize();

    // The grid's text of a cell: "Name" and "Value", then each variable and its value in the
    // selected case.
    std::string CellText(int col, int row) const;
    // "Recno %d of %d".
    void ShowRecordNumber();

    // ---- controls (design names)
    QMenu* Histogram1;  // "Dotplot"
    QAction* Splitsen1;
    QAction* Titel1;
    QAction* Variabele1;
    QAction* Buttonszichtbaar1;
    QAction* Sluiten1;
    QGroupBox* GroupBox1;
    widgets::TDrawGrid* DrawGrid1;
    QWidget* Panel3;
    tdotpaintbox* PaintBox1;
    QWidget* Panel1;
    QPushButton* Button1;
    QPushButton* Button5;
    QPushButton* Button4;
    QGroupBox* GroupBox4;
    QToolButton* SpeedButton2;  // one plot (tag 2)
    QToolButton* SpeedButton3;  // per group (tag 1)
    QGroupBox* GroupBox5;
    QLabel* Label1 = nullptr;  // none in the older edition
    QSpinBox* LMDSpinEdit1;
    QCheckBox* CheckBox4;
    QGroupBox* GroupBox2;
    QCheckBox* CheckBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QGroupBox* GroupBox3;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* LMDCheckBox2 = nullptr;  // none in the older edition
    QToolButton* editorbutton;
    QPushButton* BitBtn4;
    QPushButton* BitBtn2;
    QPushButton* helpbtn;
    QPushButton* okbtn;
    QMenu* PopupMenu1;
    QAction* Verwijderschuif1;

    static constexpr int HelpContext = 370;

private:
    tvariablehandle variable_;
    void Redraw();  // tekendotplot(white) and the copy
    void Recompute();  // maakuitvoer, prepareform(white), the copy and the grid
};

// Opens the window on the variable of the current data set, modally.
void OpenDotPlot(tvariabele& variable);

}  // namespace stats
