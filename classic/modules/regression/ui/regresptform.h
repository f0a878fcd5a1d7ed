// Tabulon Classic's regression-lines window (module 5010): three pages, "Points", "Simulation "
// and "Find best line", over the models and pictures of Tabulon's window
// (stats/modules/regression). The Points page shows no R²; the Simulation page takes its model
// (slope, constant, SD) from three number edits that accept plain numbers only, draws a step's
// points as small squares with a thin red line, keeps the table of slopes and constants, and its
// speed buttons step and run the clock also outside a run; the search takes its first cloud.
#pragma once

#include <QImage>
#include <memory>
#include <vector>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/regression/regressiondraw.h"
#include "stats/modules/regression/regressionlines.h"
#include "stats/modules/regression/simulatedlines.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTableView;
class QToolButton;

namespace common {
class SimulationRunBar;
class SimulationRunControl;
class thintset;
class tnumberedit;
class tpicturebox;
}  // namespace common

namespace classic {

class tconstantslopemodel;

class TregresptForm : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit TregresptForm(QWidget* parent = nullptr);
    ~TregresptForm() override;

    void prepareform();
    void preparerenform();

    // ---- points page
    void berekenlijn();
    void teken(int highlight);
    // ---- search page
    void preparezoek();
    void bepaalzoeklijn();
    void zoekteken();
    // ---- simulation page
    void tekensimulatie();
    void PaintBox2Paint();  // the picture (drawn anew when its size is off), Label1, the x positions
    void teken2(int highlight);
    void volgendestap();
    void wisbuttonClick();
    void SpeedButton7Click(int tag);
    common::SimulationRunControl& RunControl();

    // ---- models and pictures (read by tests)
    const std::vector<stats::tpunt>& Points() const { return punten_; }
    const stats::tkleinstekwadraten& PointsFit() const { return pointsfit_; }
    const stats::tbestlinesearch& Search() const { return search_; }
    const stats::tregressionsimulation& Simulation() const { return sim_; }
    stats::tregressionsimulation& Simulation() { return sim_; }
    const canvas::tbitmap& PointsPicture() const { return pointspicture_; }
    const canvas::tbitmap& SearchPicture() const { return searchpicture_; }
    const canvas::tbitmap& SimulationPicture() const { return simpicture_; }
    const QImage& SimulationShown() const { return simshown_; }
    common::thintset* Hints() const { return hints_; }
    int LinesTableRows() const;  // the grid's rows, header included

    // ---- controls (object names as named here)
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3;
    // points
    common::tpicturebox* PaintBox1;
    QCheckBox *Check3, *Check2, *Check1, *CheckBox2;
    QLabel *Label2, *Label3, *Label4, *Label5, *Label9, *Label10;
    QPlainTextEdit* Memo1;
    QToolButton *BitBtn4, *BitBtn6, *infobutton, *SpeedButton3;
    // simulation
    common::tpicturebox* PaintBox2;
    QGroupBox *GroupBox1, *GroupBox2, *LMDGroupBox1;
    QLabel *Label7, *Label8, *Label6, *Label1;
    common::tnumberedit *tnumberedit2, *tnumberedit3, *tnumberedit1;  // slope, constant, SD
    QLabel *Label17, *Label18, *Label19;
    QToolButton *Startbutton, *Stopbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton1,
        *SpeedButton2, *wisbutton;
    QToolButton *SpeedButton7, *SpeedButton8, *BitBtn15;
    QTableView* DrawGrid1;
    QToolButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn5, *editorbutton;
    // search
    common::tpicturebox* PaintBox3;
    QScrollBar *ScrollBar1, *ScrollBar2;
    QLabel *Label11, *Label12, *Label13, *Label14, *Label15, *Label16;
    QCheckBox *CheckBox1, *CheckBox3;
    QPushButton* Button1;
    QToolButton *BitBtn7, *BitBtn8, *BitBtn9, *BitBtn10, *SpeedButton4;

protected:
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<stats::tpunt> punten_;
    stats::tkleinstekwadraten pointsfit_;
    stats::tpointsscale pointsscale_;
    stats::tpointsview pointsview_;
    int dragged_ = -1;
    stats::tbestlinesearch search_;
    stats::tregressionsimulation sim_;
    int simdragged_ = -1, simdragcolumn_ = 0;
    canvas::tbitmap pointspicture_, searchpicture_, simpicture_;
    QImage simshown_;
    tconstantslopemodel* linesmodel_ = nullptr;
    common::thintset* hints_ = nullptr;
    bool preparing_ = false;
    bool prepared_ = false;

    void BuildPointsPage();
    void BuildSimulationPage();
    void BuildSearchPage();
    void PageControl1Change(int index);
    void PointsMouse(int kind, QMouseEvent* e);
    void SimulationMouse(int kind, QMouseEvent* e);
    void ModelEdited(common::tnumberedit* edit);
    void StartRun();
    void StopRun();
    void LinesTableChanged();
    void Info(const char* text, QPoint at);
    bool PicturesResized() const;
    static bool PictureResized(const canvas::tbitmap& b, const QWidget* box);
    void FitPointsPicture();
    void FitSimulationPicture();

    // The run bar; last, so that it goes first when the window goes.
    std::unique_ptr<common::SimulationRunBar> run_;
};

// The Classic launcher of module 5010 (the Points page always), replacing Tabulon's.
void RegisterRegressionModule();

}  // namespace classic
