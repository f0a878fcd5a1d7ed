// The two-population sampling window (module 2010): two populations of one kind, a sample from
// each drawn again and again, a two-sample statistic per pair collected beside its distribution
// under the null hypothesis. The model is tsampling2run over the program-wide set-up
// CurrentDistSampling2; the pictures come from twopopulationdraw.h; the run goes through the
// shared run bar.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "common/frame/picturebox.h"
#include "common/frame/showeditform.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/canvas/canvas.h"
#include "platform/widgets/filedialog.h"
#include "stats/modules/sampling/twopopulationdraw.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace common {
class SimulationRunBar;
class thintset;
}  // namespace common

namespace stats {

inline constexpr int Sampling2ModuleCode = 2010;
inline constexpr int Sampling2HelpContext = 1535;
// The clock of the next window's run bar (tests put a fake one here); empty: the steady clock.
extern common::tmsclock Sampling2Clock;

class Tsampling2Form : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tsampling2Form(QWidget* parent = nullptr);
    ~Tsampling2Form() override;

    void prepareform();
    virtual void setform();
    void getform();

    // ---- set-up
    virtual void ComboBox1Change();
    void Button1Click();
    void UpDown1Click(int direction);
    void ComboBox2Change();
    void schoonmaken();
    void vullabels();
    virtual void zettitel();
    // A set-up file that cannot be read keeps the current set-up.
    virtual bool OpenSetupFile(const std::string& name);
    bool SaveSetupFile(const std::string& name);

    // ---- run
    void startsimuleren();
    void stopsimuleren();
    void volgendestap();
    virtual void toonuitvoer();
    void Button3Click();
    common::SimulationRunControl& RunControl();
    void Timer3Timer();  // a tick of the falling statistic
    const QTimer& Timer3() const { return timer3_; }
    int StatisticTick() const { return stattick_; }
    int FallPhase() const { return phase_; }  // 0 none, 1 sample 1, 2 sample 2, 3 the statistic

    // ---- pictures and figures
    virtual void tekenverdeling();   // population 1
    virtual void tekenverdeling2();  // population 2
    virtual void tekensample();
    virtual void drawsamples();
    void tekenchikwadraat();
    void tekenlabels(bool show);
    void tekenlabelssample(bool show);
    void inforbuttonClick();

    tsampling2run& Run() { return *model_; }
    tdistsampling& Setup() { return *setup_; }
    const canvas::tbitmap& Population1Picture() const { return pop1bitmap_; }
    const canvas::tbitmap& Population2Picture() const { return pop2bitmap_; }
    const canvas::tbitmap& SamplePicture() const { return samplebitmap_; }
    const canvas::tbitmap& StatisticPicture() const { return statbitmap_; }
    const canvas::tbitmap& TablePicture() const { return tablebitmap_; }
    const tchartframe& PopulationFrame() const { return popframe_; }
    const tchartframe& StatisticFrame() const { return statframe_; }
    const tseparators2& SeparatorsShown() const { return separators_; }
    common::thintset* Hints() const { return hints_; }

    // ---- controls (object names as named here)
    QToolButton *Startbutton, *Stopbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton1,
        *SpeedButton2;
    QPushButton* Button3;
    QToolButton *BitBtn9, *BitBtn10, *BitBtn4, *inforbutton, *infobutton, *okbtn, *editorbutton;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    QSpinBox *LMDSpinEdit5, *LMDSpinEdit1;
    QDoubleSpinBox *gemnormaal, *sprnormaal, *gemnormaal2, *sprnormaal2;
    QSlider *TrackBar1, *TrackBar2;
    QStackedWidget *Notebook1, *Notebook2, *Notebook3;
    QPushButton *Button1, *UpDownLeft, *UpDownRight;
    QLabel *Label74, *LabelMouse, *Label4, *Label5, *Label50, *Label51, *LabelSampleNumber, *Label44, *LabelNull;
    QGroupBox *GroupStatistics;
    QCheckBox *CheckBox2, *CheckBox3, *CheckBox4, *gemiddelde, *mediaan, *CheckBox6, *histogramsample;
    common::tpicturebox *PaintBox1, *PaintBox6, *PaintBox2, *PaintBox3, *PaintBox4;
    std::array<QLabel*, 4> Population1Values{}, Population2Values{};  // mean, SD, variance, skewness
    std::array<QLabel*, 2> CountValues{};
    std::array<QLabel*, 4> NumericValues1{}, NumericValues2{};  // mean, SD, variance, median
    std::array<QLabel*, 5> TestValues{};    // pooled t, Welch t, rank sum, Levene, s1²/s2²
    std::array<QLabel*, 2> ShareValues{}, GreenValues{};
    std::array<QLabel*, 2> ProportionTestValues{};  // z, chi-square
    std::array<QLabel*, 9> SummaryValues{};

    widgets::tfiledialog OpenDialog1{widgets::tfiledialog::Open, "SAMPLE2"};
    widgets::tfiledialog SaveDialog1{widgets::tfiledialog::Save, "SAMPLE2"};

protected:
    // What a variant of the window (an edition's own) sets before the run bar is made: its run
    // profile and clock, and whether its Timer2 ticks are its own animation (Timer2Timer) in
    // place of the pacing of the falling values.
    struct tvariant {
        common::trunprofile profile;
        common::tmsclock clock;
        bool owntimer2 = false;
    };
    Tsampling2Form(QWidget* parent, tvariant variant);
    // Timer2's tick when the variant animates itself.
    virtual void Timer2Timer() {}
    // The population pages, the lists and the hint for the kind.
    virtual void ShowKindPages();
    // The mouse on a population picture (kind 0 press, 1 move, 2 release).
    virtual void PopulationMouse(int population, int x, int y, int kind);
    virtual void StartRun();
    virtual void StopRun();
    virtual void Step();
    common::SimulationRunBar& RunBar() { return *run_; }
    const common::SimulationRunBar& RunBar() const { return *run_; }
    bool Ready() const { return ready_; }
    void SetReady(bool on) { ready_ = on; }
    tpairview& View() { return view_; }
    // The pictures by their paint box: PaintBox1, PaintBox6, PaintBox2 and PaintBox3.
    enum tpicture { PicturePopulation1, PicturePopulation2, PictureSample, PictureStatistic };
    canvas::tbitmap& Bitmap(tpicture p) {
        return p == PicturePopulation1 ? pop1bitmap_ : p == PicturePopulation2 ? pop2bitmap_
               : p == PictureSample    ? samplebitmap_ : statbitmap_;
    }
    // Population 2's picture has no frame of its own: it is population 1's.
    tchartframe& Frame(tpicture p) {
        return p == PictureSample ? sampleframe_ : p == PictureStatistic ? statframe_ : popframe_;
    }
    tseparators2& Separators() { return separators_; }
    void SetPhase(int phase) { phase_ = phase; }
    void SetSetupControlsEnabled(bool on);
    void LandAll();

private:
    tdistsampling* setup_;
    std::unique_ptr<tsampling2run> model_;
    canvas::tbitmap pop1bitmap_, pop2bitmap_, samplebitmap_, statbitmap_, tablebitmap_;
    tchartframe popframe_, sampleframe_, statframe_;
    tseparators2 separators_;
    tpairview view_;
    QTimer timer3_;
    QTimer drawahead_;  // idle time before a run draws its first batch
    int stattick_ = 0;
    int phase_ = 0;
    bool ready_ = false;
    int dragging_ = 0;     // the population drawn with the mouse, 0 none
    int separator_ = -1;   // the separator grabbed, -1 none
    common::thintset* hints_ = nullptr;

    void FallFrame();
    void FallEnded();
    void SeparatorMouse(int x, int kind);
    void DrawFalling();

    std::unique_ptr<common::SimulationRunBar> run_;
};

void startensampling2();

}  // namespace stats
