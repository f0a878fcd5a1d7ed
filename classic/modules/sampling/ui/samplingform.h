// Tabulon Classic's sampling-distribution window (module 2004): a population of one of nine
// shapes (or drawn with the mouse), samples of a chosen size falling into the sample picture and
// the distribution of their statistic growing below; a second page shows the distribution of a
// z, t or chi-square statistic beside its test distribution. The model is tsamplingstock over the
// program-wide set-up stats::CurrentDistSampling (the Classic set-up under this edition); the run
// goes through the shared run bar with the Classic profile.
#pragma once

#include <QImage>
#include <QTimer>
#include <array>
#include <memory>
#include <string>

#include "classic/modules/sampling/samplingpictures.h"
#include "classic/modules/sampling/samplingstock.h"
#include "common/frame/picturebox.h"
#include "common/frame/showeditform.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/canvas/canvas.h"
#include "platform/widgets/filedialog.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace common {
class SimulationRunBar;
class SimulationRunControl;
class thintset;
}  // namespace common

namespace classic {

inline constexpr int SamplingModuleCode = 2004;
inline constexpr int SamplingHelpContext = 1590;

// The clock of the next window's run bar (tests); the steady clock when none is set.
void SetSamplingClock(common::tmsclock clock);

class TsamplingForm : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit TsamplingForm(QWidget* parent = nullptr);
    ~TsamplingForm() override;

    void prepareform();
    void setform();
    void getform();
    // Each activation of an idle window starts afresh (aanpassenpagina); a run goes on untouched.
    void FormActivate();

    // ---- settings and pages
    void aanpassenpagina();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void Button1Click();
    void Button2Click();
    void paginabepalen();
    void schuivenbepalen();
    void verdelingaanpassen();
    void verschuiftest();
    void zettitel();
    void LMDSpinEdit5Change();
    void TrackBar1Change();
    // Opens a set-up file; one that cannot be read keeps the current set-up.
    bool OpenSetupFile(const std::string& name);
    bool SaveSetupFile(const std::string& name);
    // The population drawn with the mouse at a pixel of PaintBox1 (kind 0 press, 1 move, 2 release).
    void PaintBox1Mouse(int x, int y, int kind);

    // ---- the run
    void schoonmaken();
    void startsimuleren();
    void stopsimuleren();
    void volgendestap();
    void toonuitvoer();
    void Timer2Timer();
    void Button3Click();
    common::SimulationRunControl& RunControl();
    const QTimer& Timer1() const;
    const QTimer& Timer2() const;
    // The one-second hold after a statistic has landed in normal mode, before Timer1 runs again.
    const QTimer& HoldTimer() const { return hold_; }
    bool StatisticFalling() const { return phase_ == StatisticPhase; }

    // ---- pictures and texts
    void tekenverdeling();          // the population
    void drawsample(bool place);    // the current sample
    void drawsamples();             // the distribution (or the test page's picture)
    void vullabels();
    void tekenlabels(bool show);
    void tekenlabelssample(bool show);
    void tekenlabelstest(bool show);
    // The text pages of the four tests: their formulas with the current parameters.
    void tekenpaintbox10();
    void tekenpaintbox6();
    void tekenPaintBox7();
    void tekenpaintbox8();
    void tekentestteksten();
    const canvas::tbitmap& TestTextPicture(int page) const { return textbitmaps_[size_t(page)]; }
    void inforbuttonClick();

    tsamplingstock& Model() { return *model_; }
    stats::tdistsampling& Setup() { return *setup_; }
    const canvas::tbitmap& PopulationPicture() const { return popbitmap_; }
    const canvas::tbitmap& SamplePicture() const { return samplebitmap_; }
    const canvas::tbitmap& DistributionPicture() const { return distbitmap_; }
    const stats::tchartframe& PopulationFrame() const { return popframe_; }
    const stats::tchartframe& SampleFrame() const { return sampleframe_; }
    const stats::tchartframe& DistributionFrame() const { return distframe_; }
    // The mouse over the distribution picture (page 0) or the test picture (kind 0 press, 1 move, 2 release).
    void SliderMouse(bool testpage, int x, int kind);
    std::array<extended, 2>& Sliders(bool testpage) { return testpage ? testsliders_ : distsliders_; }

    // ---- controls (object names as named here)
    QToolButton *BitBtn1, *HelpBtn, *inforbutton, *BitBtn4, *BitBtn9, *BitBtn10, *editorbutton;
    QToolButton *Startbutton, *Stopbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton1,
        *SpeedButton2;
    QPushButton *Button1, *Button2, *Button3;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5;
    QStackedWidget *Notebook1, *Notebook2, *Notebook3, *Notebook4;
    QSpinBox* LMDSpinEdit5;
    QDoubleSpinBox *RVSpinEdit1, *RVSpinEdit2, *RVSpinEdit3, *RVSpinEdit4, *RVSpinEdit6;
    QSlider* TrackBar1;
    QLabel *Label1, *Label3, *Label4, *Label5, *Label7, *Label42, *Label44, *Label78, *Memo3;
    // The population's mean, standard deviation, variance, skewness and interquartile range.
    std::array<QLabel*, 5> PopulationLabels{};  // Label19 .. Label23
    // The current sample: count, mean, sd, variance, skewness, IQR, minimum, maximum, median.
    std::array<QLabel*, 9> SampleLabels{};  // Label64, Label28 .. Label32, Label56, Label58, Label46
    std::array<QLabel*, 3> ProportionLabels{};  // Label6, Label11, Label79
    std::array<QLabel*, 9> SamplesStatistics{};  // the box "Stats ..." of the distribution page
    std::array<QLabel*, 9> TestStatistics{};     // LMDGroupBox9
    QGroupBox *SamplesBox, *LMDGroupBox9;
    QCheckBox *histogram, *Histogramsample, *boxplot, *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5,
        *CheckBox6, *gemiddelde, *mediaan, *LMDCheckBox1;
    QRadioButton *LMDRadioButton1, *LMDRadioButton2, *LMDRadioButton3, *LMDRadioButton4;
    common::tpicturebox *PaintBox1, *PaintBox2, *PaintBox3, *PaintBox11;
    common::tpicturebox *PaintBox10, *PaintBox6, *PaintBox7, *PaintBox8;  // the test pages' texts

    widgets::tfiledialog OpenDialog1{widgets::tfiledialog::Open, "SAMPLE"};
    widgets::tfiledialog SaveDialog1{widgets::tfiledialog::Save, "SAMPLE"};

protected:
    bool event(QEvent* e) override;

private:
    enum tphase { ValuesPhase, StatisticPhase };

    stats::tdistsampling* setup_;
    std::unique_ptr<tsamplingstock> model_;
    canvas::tbitmap popbitmap_, samplebitmap_, distbitmap_;
    tblankarea sampleblank_, distblank_;  // what the last sample and distribution pictures left white
    std::array<canvas::tbitmap, 4> textbitmaps_;
    QImage fallbase_;  // the distribution picture under the falling statistic
    stats::tchartframe popframe_, sampleframe_, distframe_;
    std::array<extended, 2> distsliders_{5, 35}, testsliders_{5, 35};
    int dragging_ = -1;  // the slider taken by the mouse
    bool loaded_ = false;  // setform has filled the controls
    bool drawing_ = false;  // the mouse draws the population
    tphase phase_ = ValuesPhase;
    int statcounter_ = 0;
    QTimer hold_;
    common::thintset* hints_ = nullptr;

    void StartRun();
    void StopRun();
    void Step();
    void ForceBars();
    int SampleWidth() const;
    void PlaceEdits(const teditplaces& e, QDoubleSpinBox* first, QDoubleSpinBox* second);
    QWidget* BuildTestPage(QWidget* parent);

    // The run bar; last, so that it goes first when the window goes.
    std::unique_ptr<common::SimulationRunBar> run_;
};

// Registers module 2004's launcher, in place of Tabulon's.
void RegisterSamplingModule();

}  // namespace classic
