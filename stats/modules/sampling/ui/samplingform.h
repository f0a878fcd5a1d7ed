// The sampling-distribution window (module 2004): a population of a chosen shape, samples of a
// chosen size drawn from it and the distribution of a sample statistic growing as they fall
// into the charts; a second page shows the distribution of a test statistic beside the one it
// follows under the null hypothesis. The model is tsamplingrun over the program-wide set-up
// CurrentDistSampling; the pictures come from samplingdraw.h; the run goes through the shared
// run bar.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/frame/picturebox.h"
#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "platform/widgets/filedialog.h"
#include "stats/modules/sampling/samplingdraw.h"
#include "stats/modules/sampling/samplingrun.h"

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

namespace stats {

inline constexpr int SamplingModuleCode = 2004;
inline constexpr int SamplingHelpContext = 1590;

class TsamplingForm : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit TsamplingForm(QWidget* parent = nullptr);
    ~TsamplingForm() override;

    void prepareform();
    void setform();
    void getform() {}  // the controls write the set-up as they change

    // ---- run (Start .. Stop on the run bar)
    void startsimuleren();
    void stopsimuleren();
    void volgendestap();
    void toonuitvoer();
    void schoonmaken();
    void Button3Click();
    common::SimulationRunControl& RunControl();
    const QTimer& Timer3() const { return timer3_; }
    void Timer3Timer();

    // ---- set-up
    void ComboBox1Change();
    void aanpassenpagina();
    void ComboBox2Change();
    void Button1Click();
    void Button2Click();
    void ComboBox3Change();
    void zettitel();
    // Opens a set-up file; a file that cannot be read keeps the current set-up.
    bool OpenSetupFile(const std::string& name);
    bool SaveSetupFile(const std::string& name);

    // ---- pictures and labels
    void tekenpopulatie();
    void tekensample();
    void tekenverdeling();
    void tekenlabels(bool show);
    void tekenlabelssample(bool show);
    void vullabels();
    void InfoClick();

    tsamplingrun& Run() { return *run_model_; }
    tdistsampling& Setup() { return *setup_; }
    const canvas::tbitmap& PopulationPicture() const { return popbitmap_; }
    const canvas::tbitmap& SamplePicture() const { return samplebitmap_; }
    const canvas::tbitmap& DistributionPicture() const { return distbitmap_; }
    const tchartframe& PopulationFrame() const { return popframe_; }
    const tsamplingview& View() const { return view_; }
    const tchartframe& SampleFrame() const { return sampleframe_; }
    const tchartframe& DistributionFrameShown() const { return distframe_; }
    tseparatorpair& Separators(bool testpage) { return testpage ? testseparators_ : distseparators_; }
    common::thintset* Hints() const { return hints_; }
    int SampleFramesDrawn() const { return sampleframes_; }

    // ---- controls (object names as named here)
    QToolButton *BitBtn1, *HelpBtn, *inforbutton, *BitBtn4, *BitBtn9, *BitBtn10, *editorbutton;
    QToolButton *Startbutton, *Stopbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton1,
        *SpeedButton2, *SpeedButton4;
    QPushButton* Button3;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5;
    QStackedWidget *Notebook1, *Notebook2, *Notebook3, *Notebook4;
    QDoubleSpinBox *gemnormaal, *sprnormaal, *vanreal, *totreal, *lambda;
    QSpinBox *vangeheel, *totgeheel, *RVSpinEdit5;
    QDoubleSpinBox *RVSpinEdit1, *RVSpinEdit2, *RVSpinEdit3, *RVSpinEdit4, *RVSpinEdit6;
    QSlider* TrackBar1;
    QRadioButton *RadioButton1, *RadioButton2;
    QLabel *LabelGreen, *LabelRed, *LabelMouse, *LabelUniformMean, *LabelUniformSD, *LabelExpMean, *LabelExpSD;
    QLabel *LabelSampleNumber, *LabelSampleCaption, *LabelReference;
    QGroupBox *GroupPopulation, *GroupSample, *GroupSampleStatistics, *GroupDistributionStatistics, *GroupShape;
    QCheckBox *Histogramsample, *Boxplot, *histogram, *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5,
        *CheckBox6, *gemiddelde, *mediaan, *LMDCheckBox1;
    QRadioButton *LMDRadioButton1, *LMDRadioButton2, *LMDRadioButton3, *LMDRadioButton4;
    QPushButton *Button1, *Button2, *Button4, *Button5, *Button6;
    common::tpicturebox *PaintBox1, *PaintBox2, *PaintBox3, *PaintBox4;
    std::array<common::tpicturebox*, 4> LegendBoxes{};
    std::array<QLabel*, 10> SampleValues{};       // "Statistics sample"
    std::array<QLabel*, 3> ProportionValues{};    // "Sample" of proportions
    std::array<QLabel*, 9> DistributionValues{};  // "Statistics: ..."
    std::array<QLabel*, 5> ShapeValues{};         // "Statistics distribution"

private:
    tdistsampling* setup_;
    std::unique_ptr<tsamplingrun> run_model_;
    canvas::tbitmap popbitmap_, samplebitmap_, distbitmap_, legendbitmaps_[4];
    tchartframe popframe_, sampleframe_, distframe_;
    tseparatorpair distseparators_, testseparators_;
    tsamplingview view_;
    QTimer timer3_;
    int statcounter_ = 0;
    bool suspended_ = false;
    bool selfswitched_ = false;  // the window switched the distribution's bar chart on
    bool drawingpopulation_ = false;
    int sampleframes_ = 0;
    common::thintset* hints_ = nullptr;

public:
    widgets::tfiledialog OpenDialog1{widgets::tfiledialog::Open, "SAMPLE"};
    widgets::tfiledialog SaveDialog1{widgets::tfiledialog::Save, "SAMPLE"};

private:

    void StartCheckAndClear(bool& ok);
    void StartRun();
    void StopRun();
    void Step();
    void FallFrame();
    void FallEnded();
    void ParametersChanged();
    void SampleSizeChanged();
    void TestParameterChanged(bool refreshbox);
    void tekentestlegend();
    void verdelingaanpassen();
    void paginabepalen();
    void SwitchBarsOn();
    void SetBarChart(bool on);  // the box and the set-up, without its change handler
    void SetSetupControlsEnabled(bool on);
    void PopulationMouse(int x, int y, int kind);
    void SeparatorMouse(common::tpicturebox* box, int x, int kind);
    void RefreshProportionLabels();

    // The run bar; last, so that it goes first when the window goes.
    std::unique_ptr<common::SimulationRunBar> run_;
};

void startensampling();

}  // namespace stats
