// "Metronome" (module 5020): the tapping game. The metronome ticks (Timer1, round(60000 / tempo)
// ms, a tone with "On with sound ") and its pendulum swings (Timer2, 51 ms) until the first space
// press starts a game; every further press is a tap, timed by the stopwatch. The taps go to the
// data table and the analysis menu of experiment results; music from a file may play meanwhile.
#pragma once

#include <QTimer>
#include <functional>
#include <memory>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/experiments/metronome.h"
#include "stats/modules/experiments/stopwatch.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace common {
class thintset;
class ttitlepanel;
}  // namespace common

namespace sound {
class tmusicplayer;
}

namespace stats {

// The metronome choice a new window starts on: 0 "On with sound ", 1 "On without sound"
// (Tabulon Classic), 2 "Off".
extern int MetronomeInitialChoice;

class tbitmapbox;
class tradiolist;

class Tmetronoomform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tmetronoomform(QWidget* parent = nullptr);
    ~Tmetronoomform() override;

    metronome::tmetronoom& Model() { return model_; }
    TStopWatch& StopWatch() { return stopwatch_; }
    const canvas::tbitmap& Picture() const { return picture_; }
    sound::tmusicplayer& Music() { return *music_; }
    // The tick count the pendulum swings by (the steady clock in ms); a test sets its own.
    std::function<int64_t()> TickCount;

    void prepareform();
    void startsimuleren();
    void stopsimuleren();
    void tekenpaint();
    void tekenslinger();

    // Handlers (the design's names).
    void FormKeyPress(char key);
    void Timer1Timer();
    void Timer2Timer();
    void LMDRadioGroup1Change();
    void LMDRadioGroup2Change();
    void Edit1Change();
    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(int y);
    void PaintBox1MouseUp();
    void StopbuttonClick() { stopsimuleren(); }
    void volgendClick();
    void Button2Click();
    // The file chosen in the open dialog; false (a message, nothing changed) when it cannot be played.
    bool OpenMusicFile(const std::string& path);
    void MediaPlayer2Click(int button);  // 0 Play, 1 Pause, 2 Stop, 3 Back
    void Button3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn7Click();
    void inforbuttonClick();
    void infobuttonClick();

    // ---- controls (design names)
    common::ttitlepanel* titel;
    QGroupBox *LMDGroupBox1, *LMDGroupBox2, *LMDGroupBox3;
    QLabel *Label3, *Label4;
    QComboBox* ComboBox1;
    QSpinBox* SpinEdit1;
    tradiolist *LMDRadioGroup1, *LMDRadioGroup2;
    QWidget* MediaPlayer2;
    QToolButton *PlayButton, *PauseButton, *StopMusicButton, *BackButton;
    QPushButton *Button2, *BitBtn1, *BitBtn2, *Button3;
    QToolButton *volgend, *Stopbutton, *SpeedButton1, *BitBtn7, *inforbutton, *editorbutton, *infobutton, *BitBtn8;
    tbitmapbox* PaintBox1;
    QLineEdit* Edit1;
    QTimer Timer1, Timer2;
    common::thintset* hints;
    bool openbymouse = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Closing stops the ticks and the pendulum: no tick sounds from a closed window.
    void FormClose() override;

private:
    metronome::tmetronoom model_;
    TStopWatch stopwatch_;
    std::unique_ptr<tsetup> dataset_;
    canvas::tbitmap picture_{1, 1};
    canvas::tbitmap background_{1, 1};
    t_as axis_;
    std::unique_ptr<sound::tmusicplayer> music_;
    bool dragging_ = false;
    int dragy_ = 0;
    int32_t dragtempo_ = 0;

    bool MetronomeOn() const;
    void SetDataButtons(bool on);
};

}  // namespace stats
