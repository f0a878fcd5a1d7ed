// The regression-lines window (modules 5010, 5022, 5026 and 5027): five pages of one page
// control. "Points": the user places points and sees the regression lines; "Find best line": a
// line shifted and turned by hand against its sum of squares; "Simulation ": lines fitted to
// samples around a model line, with their table and the program's charts over them; the residual
// plot and regression to the mean, whose tabs stay hidden (their codes open them directly).
// The models and pictures live in stats/modules/regression; the run goes through the shared run
// bar.
#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/regression/regressiondraw.h"
#include "stats/modules/regression/regressionlines.h"
#include "stats/modules/regression/residuals.h"
#include "stats/modules/regression/simulatedlines.h"
#include "stats/modules/regression/talentluck.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolButton;

namespace common {
class SimulationRunBar;
class SimulationRunControl;
class thintset;
class tpicturebox;
}  // namespace common

namespace widgets {
class TScrolledPicture;
}

namespace stats {

inline constexpr int RegressionLinesModuleCode = 5010;
inline constexpr int RegressionToTheMeanModuleCode = 5022;
inline constexpr int SimulatedLinesModuleCode = 5026;
inline constexpr int ResidualPlotModuleCode = 5027;
inline constexpr int RegressionLinesHelpContext = 340;

// The texts of the points page's memo and of the search and simulation pages' Info balloons.
extern const char* const PointsMemo;
extern const char* const SearchInfo;
extern const char* const SimulationInfo;

// The analysis windows over a run's lines (tag 0 bar chart, 1 frequency table, 2 statistics,
// 3 data table): the lines become the current data set by `build` while the window is open, the
// first variable grouped in `classes`; under 10 lines the message "Too few observations, at least
// 10" and false.
bool ShowLinesAnalysis(common::TshoweditForm& owner, const tlijnen& lines,
                       std::unique_ptr<tsetup> (*build)(const tlijnen&), int classes, int tag);

// The page a launch code opens: 4 for 5022, 2 for 5026, 3 for 5027, else 0.
int RegressionPageOfCode(int code);

class tlinestablemodel;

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
    void teken2(int highlight);
    void volgendestap();
    void wisbuttonClick();
    void SpeedButton7Click(int tag);
    common::SimulationRunControl& RunControl();
    // ---- residual page
    void Button3Click();  // new sample
    void Button4Click();  // reset
    void transformresidu();
    void plotregressie();
    // ---- regression to the mean
    void ShowModelEquations();
    void Button2Click();  // new sample
    void tekengemiddelde();
    void tekenplot();
    void FillGroupTable();

    // ---- models and pictures (read by tests)
    const std::vector<tpunt>& Points() const { return punten_; }
    const tkleinstekwadraten& PointsFit() const { return pointsfit_; }
    const tpointsscale& PointsScale() const { return pointsscale_; }
    const tbestlinesearch& Search() const { return search_; }
    const tregressionsimulation& Simulation() const { return sim_; }
    const tresidumodel& Residuals() const { return residu_; }
    const ttalentluck& TalentLuck() const { return talent_; }
    const canvas::tbitmap& PointsPicture() const { return pointspicture_; }
    const canvas::tbitmap& SearchPicture() const { return searchpicture_; }
    const canvas::tbitmap& SimulationPicture() const { return simpicture_; }
    const QImage& SimulationShown() const { return simshown_; }
    const canvas::tbitmap& ScatterPicture() const { return scatterpicture_; }
    const canvas::tbitmap& ResidualPicture() const { return residualpicture_; }
    const canvas::tbitmap& TalentPlotPicture() const { return plotpicture_; }
    int BarPictureFullWidth() const { return barwidth_; }
    common::thintset* Hints() const { return hints_; }
    int LinesTableRows() const;  // the grid's rows, header included
    bool Swapped() const { return swapped_; }
    bool GroupBy1() const { return groupby1_; }

    // ---- controls (object names as named here)
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet3, *TabSheet2, *LMDTabSheet2, *LMDTabSheet1;
    // points
    common::tpicturebox* PaintBox1;
    QCheckBox *Check3, *Check2, *Check1, *CheckBox2;
    QLabel *Label2, *Label3, *Label4, *Label5, *Label9, *Label10, *Label40, *Label41;
    QPlainTextEdit* Memo1;
    QToolButton *BitBtn4, *BitBtn6, *infobutton, *editorbutton;
    // search
    common::tpicturebox* PaintBox3;
    QScrollBar *ScrollBar1, *ScrollBar2;
    QLabel *Label11, *Label12, *Label13, *Label14, *Label15, *Label16;
    QCheckBox *CheckBox1, *CheckBox3;
    QPushButton* Button1;
    QToolButton *BitBtn7, *BitBtn8, *BitBtn9, *BitBtn10, *editorbutton2;
    // simulation
    common::tpicturebox* PaintBox2;
    QGroupBox *GroupBox1, *GroupBox2, *LMDGroupBox1;
    QDoubleSpinBox *RVSpinEdit5, *RVSpinEdit6, *RVSpinEdit7;
    common::tpicturebox *PaintBox7, *PaintBox8, *PaintBox9, *PaintBox10;
    QLabel *Label17, *Label19, *Label42, *Label43;
    QToolButton *Startbutton, *Stopbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton1,
        *SpeedButton2, *wisbutton;
    QToolButton *SpeedButton7, *SpeedButton8, *BitBtn15;
    QPushButton* BitBtn16;
    QTableView* DrawGrid1;
    QToolButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn5, *editorbutton3;
    // residual plot
    QGroupBox *LMDGroupBox8, *GroupBox8, *GroupBox10, *GroupBox11;
    QDoubleSpinBox *RVSpinEdit9, *RVSpinEdit10, *RVSpinEdit8;
    common::tpicturebox *PaintBox11, *PaintBox12, *PaintBox13, *PaintBox14;
    QPushButton *Button3, *Button4;
    QScrollBar *ScrollBar3, *ScrollBar4, *ScrollBar5, *ScrollBar6, *ScrollBar7;
    QLabel *Label1, *Label6, *Label7, *Label36;
    common::tpicturebox *PaintBox17, *PaintBox18, *PaintBox19, *PaintBox20;
    QLabel *Label8, *Label25, *Label35, *Label37, *Label38, *Label39;
    QCheckBox *CheckBox7, *CheckBox8;
    common::tpicturebox *PaintBox15, *PaintBox16;
    QTableWidget* DrawGrid3;
    QToolButton *BitBtn17, *BitBtn18, *BitBtn19, *BitBtn20, *editorbutton4;
    // regression to the mean
    QGroupBox *GroupBox3, *GroupBox4, *GroupBox5, *GroupBox6, *GroupBox7;
    QDoubleSpinBox *RVSpinEdit1, *RVSpinEdit2, *RVSpinEdit3, *RVSpinEdit4;
    QLabel *Label20, *Label26, *Label27, *Label28, *Label29, *Label30, *Label31, *Label32, *Label33, *Label34;
    common::tpicturebox* PaintBox6;
    QPushButton* Button2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6;
    QCheckBox *CheckBox4, *CheckBox5, *CheckBox6, *LMDCheckBox1, *LMDCheckBox2;
    QToolButton *SpeedButton5, *SpeedButton6;
    widgets::TScrolledPicture* ScrollBox1;  // the bar picture (PaintBox4)
    common::tpicturebox* PaintBox5;
    QTableWidget* DrawGrid2;
    QToolButton *BitBtn11, *BitBtn12, *BitBtn13, *BitBtn14, *editorbutton5;

protected:
    void FormShow() override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    std::vector<tpunt> punten_;
    tkleinstekwadraten pointsfit_;
    tpointsscale pointsscale_;
    tpointsview pointsview_;
    int dragged_ = -1;
    tbestlinesearch search_;
    tregressionsimulation sim_;
    int simdragged_ = -1, simdragcolumn_ = 0;
    tresidumodel residu_;
    ttalentluck talent_;
    bool swapped_ = false, groupby1_ = true;
    int barwidth_ = 0;
    canvas::tbitmap pointspicture_, searchpicture_, simpicture_, scatterpicture_, residualpicture_, plotpicture_;
    QImage simshown_;
    tlinestablemodel* linesmodel_ = nullptr;
    common::thintset* hints_ = nullptr;
    QAbstractButton* currenteditor_ = nullptr;
    bool preparing_ = false;
    bool prepared_ = false;

    void BuildPointsPage();
    void BuildSearchPage();
    void BuildSimulationPage();
    void BuildResidualPage();
    void BuildMeanPage();
    void PageControl1Change(int index);
    void PointsMouse(int kind, QMouseEvent* e);
    void SimulationMouse(int kind, QMouseEvent* e);
    void ShowSimulation();  // the picture on PaintBox2 with what is drawn over it
    void SimulationSpinChanged();
    void StartRun();
    void StopRun();
    void LinesTableChanged();
    void ResidualSettings();
    tbarview BarView() const;
    void Info(const char* text, QPoint at);
    bool PicturesResized() const;
    static bool PictureResized(const canvas::tbitmap& b, const QWidget* box);
    void FitPointsPicture();
    void FitSimulationPicture();

    // The run bar; last, so that it goes first when the window goes.
    std::unique_ptr<common::SimulationRunBar> run_;
};

}  // namespace stats
