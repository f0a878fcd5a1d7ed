// Module 1004, "Diagram of Change": the increments of the calculus formula over steps of h from a
// start, as bars, lamp posts or graph steps on the plane of its graph, with a value table whose
// increments stand between its rows, the formula or table to study, its sliding parameter, the
// axes dialog, printing and copying.
#pragma once

#include <memory>

#include "common/frame/redrawguard.h"
#include "common/frame/showeditform.h"
#include "graphing/modules/study/toename.h"

class QGroupBox;
class QRadioButton;
class QTimer;
class QToolButton;
class QWidget;

namespace widgets {
class TDrawGrid;
}

namespace graphing {

class Tformule;
class TFrame1;
class tcalculusbox;
class tnumberedit;

class TToenameform : public common::TshoweditForm {
    Q_OBJECT
public:
    explicit TToenameform(QWidget* parent = nullptr);
    ~TToenameform() override;

    void prepform();
    void PREPAREFORM();
    void FormResize();
    void tekenf();
    void vulschuiven();
    void tekening();
    void bepaalposities();
    void SpeedButton3Click();   // "formula"
    void SpeedButton14Click();  // "table"
    void SpeedButton5Click();   // "Axes"
    void RadioButton5Click();
    void TFrame11Edit1Change();
    void numberedit1Change();
    void numberedit2Change();
    void PaintBox1MouseDown(int x, int y);
    void MoveTable(int direction);
    // The group caption and the display after the formula or table changed.
    void ShowFormula();
    // The settings the drawing and the table read from the controls.
    ttoenamesettings Settings() const;

    canvas::tbitmap picture;
    ttoenamedrawing drawing;
    bool settingup = true, firstpreparation = true, refit = true;
    extended tablestart = 0;
    int repeatdirection = 0;
    std::string chosenparameter;
    int beeps = 0;  // a step too small beeps

    tcalculusbox* PaintBox1;
    TFrame1* TFrame11;
    QGroupBox *GroupBox1, *GroupBox4, *GroupBox5, *GroupBox6;
    Tformule* Formule1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton5, *RadioButton6;
    QWidget *PaintBox2, *PaintBox3;
    tnumberedit *numberedit1, *numberedit2;  // the step, the start
    widgets::TDrawGrid* DrawGrid1;
    QTimer* Timer2;
    QToolButton *BitBtn3, *BitBtn4, *SpeedButton3, *SpeedButton14, *SpeedButton5, *SpeedButton10, *SpeedButton7,
        *SpeedButton11, *HelpButton, *MainMenuButton, *editorbutton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPicture();
    // The table's rows: those its box shows whole (FormResize and each resize of the box).
    void FitTableRows();
    void DrawCell(class QPainter& p, int col, int row, const class QRect& r);
    common::tredrawguard guard_;
};

}  // namespace graphing
