// The bootstrap window (module 2012), "Bootstrap(With replacement)": one of three kinds of data
// (one sample, two independent samples, regression pairs) typed in grids, plotted with their
// statistics; a run draws resample after resample with replacement, lets its balls fall from the
// data into the resample view and its statistic into the distribution, which grows with its mean,
// standard deviation and the shares on either side of the observed statistic. The set-up is
// CurrentBoot (it outlives the window); the run is the window's (tbootrun), stepped by the shared
// run bar. Ball by ball and Set by set animate a resample on Timer2, timed with the bar's clock.
#pragma once

#include <memory>
#include <string>

#include "common/frame/showeditform.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/resampling/boot.h"
#include "stats/modules/resampling/bootrun.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QWidget;

namespace widgets {
class TDrawGrid;
}

namespace common {
class SimulationRunBar;
class thintset;
class toverlaypaintbox;
}  // namespace common

namespace stats {

inline constexpr int BootstrapModuleCode = 2012;
inline constexpr int BootstrapHelpContext = 108;

class Tbootstrapform : public common::TshoweditForm {
    Q_OBJECT

public:
    // clock: the run bar's and the animation's milliseconds (the steady clock when empty).
    explicit Tbootstrapform(QWidget* parent = nullptr, common::tmsclock clock = {});
    ~Tbootstrapform() override;

    void prepareform();
    void setform();
    void maakschoon();
    void ComboBox2Change();
    void RadioButton1Click();
    void RadioButton3Click();
    void RadioButton5Click();
    // Open and Save with the file chosen; false when nothing changed or was written (the user has
    // been told why).
    bool OpenFile(const std::string& nameOrAddress);
    bool SaveFile(const std::string& name);
    void SpeedButton5Click();  // Open, with the dialog
    void SpeedButton1Click();  // Save, with the dialog
    void BitBtn1Click();       // Output
    void Button1Click();       // Comments
    void inforbuttonClick();
    void CheckBox6Click();
    // A grid cell edited: grid 1 to 4, its column and row, the new text.
    void SetEditText(int grid, int col, int row, const std::string& text);

    void startsimuleren();
    void stopsimuleren();
    void volgendestap();
    void afrondenstap();
    void Timer2Timer();

    tBoot& Boot() { return *CurrentBoot; }
    const tbootrun& Run() const { return run_; }
    common::SimulationRunControl& Control();
    QImage Picture(int panel) const;
    // The text a grid shows in a cell (what its draw handler writes).
    std::string CellText(int grid, int col, int row) const;
    widgets::TDrawGrid* Grid(int grid) const;
    void PaintBox3MouseDown();
    void PaintBox3MouseMove(int x);
    void PaintBox3MouseUp();
    void RedrawAll();

    // ---- controls (object names as named here)
    QComboBox* ComboBox2;
    QStackedWidget *Notebook1, *Notebook2, *Notebook3;
    widgets::TDrawGrid *DrawGrid1, *DrawGrid2, *DrawGrid3, *DrawGrid4;
    QTabWidget* PageControl1;
    common::toverlaypaintbox *PaintBox1, *PaintBox2, *PaintBox3;
    QToolButton *SpeedButton5, *SpeedButton1, *BitBtn1, *inforbutton, *editorbutton, *infobutton, *OKBtn;
    QGroupBox* GroupBox1;
    QLabel *Label25, *Label26, *Label27, *Label28;
    QRadioButton *RadioButton1, *RadioButton2;
    QCheckBox* CheckBox1;
    QGroupBox* LMDGroupBox3;
    QLabel *Label8, *Label15, *Label16, *Label19, *Label20, *Label21, *Label58, *Label81, *Label18, *Label23;
    QRadioButton *RadioButton3, *RadioButton4;
    QCheckBox* CheckBox2;
    QGroupBox* GroupBox6;
    QLabel *Label52, *Label55, *Label53, *Label59, *Label54, *Label60;
    QRadioButton *RadioButton5, *RadioButton6;
    QCheckBox* CheckBox3;
    QToolButton* Button1;
    QGroupBox* LMDGroupBox1;
    QLabel *Label44, *Label42, *Label13;
    QSpinBox* LMDSpinEdit2;
    QToolButton *Startbutton, *stopbutton, *onderbrbutton, *doorgaanbutton;
    QToolButton *SpeedButton0, *SpeedButton2, *SpeedButton6;
    QGroupBox* GroupBox2;
    QLabel *Label35, *Label36, *Label37, *Label40;
    QGroupBox* LMDGroupBox6;
    QLabel *Label63, *Label64, *Label3, *Label4, *Label7, *Label11, *Label6, *Label17;
    QGroupBox* GroupBox3;
    QLabel *Label46, *Label47, *Label48, *Label49, *Label50, *Label51;
    QGroupBox* LMDGroupBox4;
    QLabel* Label2;
    QCheckBox* CheckBox6;
    QGroupBox* LMDGroupBox7;
    QLabel *Label65, *Label66, *Label33, *Label38, *Label34, *Label39;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool SaveDocument() override;

private:
    tbootrun run_;
    bool guard_ = false;     // programmatic changes of the controls run no handler
    bool dropdone_ = false;  // the landing of the animated statistic has been shown
    canvas::tbitmap bitmap1_, bitmap2_, bitmap3_;
    common::thintset* hints_ = nullptr;

    int Mode() const;
    int Slots() const;
    void tekendotplotpanel();
    void tekenshufflepanel();
    void tekensamplepanel();
    void ShowDataLabels();
    void ShowResampleLabels();
    void ShowDistributionLabels();
    void SetCaptions();
    void Rekind();
    void LockInputs(bool running);
    void SetCountColumns(bool on);
    void RepaintGrids();
    void Land(int slot);
    bool CanStart();
    void OnStart();
    void Step();
    void startgooien();
    void gooien();
    void ballvallen();
    void EndPhase(double e);
    void ShowFallingBall(int slot, int y);
    std::vector<std::string>& GridList(int grid, int col);

    std::unique_ptr<common::SimulationRunBar> bar_;
};

// The clock of the next window the launcher opens (tests); empty: the steady clock.
void SetBootstrapClock(common::tmsclock clock);
void startenbootstrap();

}  // namespace stats
