// The randomisation-test window (module 2011), "Randomisation test (Without replacement)": two
// groups typed in memos, their dotplots and statistics; a run pours all values into one pool,
// draws a new group I of A's size without replacement (the rest is group II), shows the new
// groups and collects the difference of their means or medians into a distribution, which the
// observed difference A - B is compared with. The set-up is CurrentRoll (it outlives the
// window); the run is the window's (trandomtestrun), stepped by the shared run bar. Ball by ball
// and Set by set animate a reallocation on Timer2, timed with the run bar's clock.
#pragma once

#include <memory>
#include <string>

#include "common/frame/showeditform.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/resampling/randomtestrun.h"
#include "stats/modules/resampling/roll.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;

namespace common {
class SimulationRunBar;
class thintset;
class toverlaypaintbox;
}  // namespace common

namespace stats {

inline constexpr int RandomTestModuleCode = 2011;
inline constexpr int RandomTestHelpContext = 108;

class TrandomTestform : public common::TshoweditForm {
    Q_OBJECT

public:
    // clock: the run bar's and the animation's milliseconds (the steady clock when empty).
    explicit TrandomTestform(QWidget* parent = nullptr, common::tmsclock clock = {});
    ~TrandomTestform() override;

    void prepareform();
    void setform();
    void maakschoon();
    void Memo1Change();
    void RadioButton1Click();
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

    // The run (the published names of the run control).
    void startsimuleren();
    void stopsimuleren();
    void volgendestap();
    void afrondenstap();
    void Timer2Timer();

    tRoll& Roll() { return *CurrentRoll; }
    const trandomtestrun& Run() const { return run_; }
    common::SimulationRunControl& Control();
    common::SimulationRunBar& RunBar() { return *bar_; }
    // The pictures as the panels show them.
    QImage Picture(int panel) const;
    // Separator drag on the distribution panel, in its pixels.
    void PaintBox3MouseDown();
    void PaintBox3MouseMove(int x);
    void PaintBox3MouseUp();
    void RedrawAll();

    // ---- controls (object names as named here)
    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QLabel* Label2;
    QPlainTextEdit* Memo2;
    common::toverlaypaintbox* PaintBox1;
    common::toverlaypaintbox* PaintBox2;
    common::toverlaypaintbox* PaintBox3;
    QWidget* Panel1;
    QWidget* Panel4;
    QWidget* Panel5;
    QToolButton* SpeedButton5;  // Open
    QToolButton* SpeedButton1;  // Save
    QToolButton* BitBtn1;       // Output
    QToolButton* inforbutton;   // Info
    QToolButton* editorbutton;
    QToolButton* infobutton;    // Help
    QToolButton* OKBtn;         // Close
    QGroupBox* LMDGroupBox3;
    QLabel *Label8, *Label15, *Label16, *Label19, *Label20, *Label21, *Label58, *Label81, *Label18, *Label23;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QCheckBox* CheckBox1;
    QToolButton* Button1;
    QGroupBox* LMDGroupBox1;
    QLabel *Label44, *Label42, *Label13;
    QSpinBox* LMDSpinEdit2;
    QToolButton *Startbutton, *stopbutton, *onderbrbutton, *doorgaanbutton;
    QToolButton *SpeedButton0, *SpeedButton2, *SpeedButton6;
    QGroupBox* LMDGroupBox6;
    QLabel *Label63, *Label64, *Label3, *Label4, *Label7, *Label11, *Label6, *Label17;
    QGroupBox* LMDGroupBox4;
    QLabel* Label5;
    QCheckBox* CheckBox6;
    QGroupBox* LMDGroupBox7;
    QLabel *Label65, *Label66, *Label33, *Label38, *Label34, *Label39;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool SaveDocument() override;

private:
    trandomtestrun run_;
    bool editguard_ = false;
    bool dropdone_ = false;  // the landing of the animated difference has been shown
    canvas::tbitmap bitmap1_, bitmap2_, bitmap3_;
    common::thintset* hints_ = nullptr;

    int Mode() const;
    void tekendotplotpanel();
    void tekenpoolpanel();
    void tekenshufflepanel();
    void tekensamplepanel();
    void ShowShuffleLabels();
    void ShowDifferenceLabels();
    void ShowStatisticsLabels();
    void LockInputs(bool running);
    bool CanStart();
    void OnStart();
    void Step();
    void startgooien();
    void gooien();
    void ballvallen();
    void EndPhase(double e);
    void ShowFallingBall(int slot, int y);
    void MarkTaken(int upto);
    void SetCaptions();

    // The run bar; last, so that it goes first when the window goes.
    std::unique_ptr<common::SimulationRunBar> bar_;
};

// The clock of the next window the launcher opens (tests); empty: the steady clock.
void SetRandomTestClock(common::tmsclock clock);
void startenrandomtest();

}  // namespace stats
