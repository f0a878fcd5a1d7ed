// The window of the game "What distribution is it?" (module 6019, Tkiezenform). The program picks
// one of two distributions in secret; the player draws samples from it and says which one it was.
// The two distributions of each kind of game are set up on three pages (two number pools, two
// proportions of Black, two normal distributions) and kept in the current distribution pair
// (CurrentGuessingGame), which the editors write into as they change and which outlives the
// window. Save and Open write and read the pair's ".gok" file.
#pragma once

#include <QImage>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/frame/showeditform.h"
#include "stats/modules/devices/gok.h"
#include "stats/modules/devices/gokdraw.h"
#include "stats/modules/devices/gokgame.h"
#include "stats/modules/devices/gokgamedraw.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolButton;
class QWidget;

namespace common {
class thintset;
class tpicturebox;
}  // namespace common

namespace stats {

inline constexpr int GuessingGameModuleCode = 6019;
inline constexpr int GuessingGameHelpContext = 940;

// The millisecond clock the next window paces its falling draws by (tests move it by hand); the
// steady clock when none is set.
void SetGuessingGameClock(std::function<int64_t()> clock);

class Tkiezenform : public common::TshoweditForm {
    Q_OBJECT

public:
    Tkiezenform();
    ~Tkiezenform() override;

    void prepareform();
    // The editors from the pair, and the pair from the editors.
    void setform();
    void getform();

    // File commands with the file chosen; false when nothing changed or was written (the user has
    // been told why).
    bool OpenFile(const std::string& nameOrAddress);
    bool SaveFile(const std::string& name);

    // The set-up pictures of the active page (tekenvaas); placeanew: new ball places.
    void tekenvaas(bool placeanew);
    void vullabels();
    void justifylabels();
    void SetAnswerCaptions();
    // False, after the warning, while a game is being played.
    bool PageControl1Changing();

    void inforbuttonClick();
    void Button6Click();
    void SpeedButton2Click();

    // The game: Play, one frame of the falling batch, an answer (1 or 2), the end of a game.
    void BitBtn4Click();
    void Timer1Timer();
    void BitBtn2Click(int answer);
    void startsimuleren();
    void stopsimuleren();
    void berekenodds();
    // The sample picture in full (drawsample) for the draws shown.
    void RedrawSample();

    tgok& Pair() const { return *CurrentGuessingGame; }
    tgokpage Page() const;
    bool Bars() const;
    bool Playing() const { return game_.playing; }
    const tgokgame& Game() const { return game_; }
    tgokgame& Game() { return game_; }
    int Games() const { return game_.games; }
    int Correct() const { return game_.correct; }
    int Score() const { return game_.score; }
    const tgoksampleview& SampleView() const { return sampleview_; }
    const tgokpictures& Pictures() const { return pictures_; }
    common::thintset* Hints() const { return hints_; }

    // ---- controls (object names as named here)
    QToolButton *SpeedButton2, *SpeedButton5, *SpeedButton1, *BitBtn1, *inforbutton, *editorbutton, *infobutton,
        *OKBtn;
    QWidget* ToolBar1;
    QTabWidget* PageControl1;
    QWidget *TabSheet3, *TabSheet1, *TabSheet2;
    QGroupBox *LMDGroupBox6, *LMDGroupBox7;
    QPlainTextEdit *Memo1, *Memo2;
    common::tpicturebox *PaintBox6, *PaintBox7;
    QGroupBox *LMDGroupBox1, *LMDGroupBox2;
    QLabel *Label12, *Label14, *Label13, *Label15, *Label24, *Label26, *Label25, *Label27;
    QSlider *TrackBar1, *TrackBar2;
    common::tpicturebox *PaintBox1, *PaintBox2;
    QGroupBox *LMDGroupBox3, *LMDGroupBox4;
    QDoubleSpinBox *RVSpinEdit1, *RVSpinEdit2, *RVSpinEdit3, *RVSpinEdit4;
    common::tpicturebox* PaintBox4;
    QWidget* viewbox;  // the two view buttons
    QRadioButton *RadioButton1, *RadioButton2;
    common::tpicturebox* PaintBox3;
    QLabel *Label2, *Label6, *Label4, *Label7, *Label5, *Label8;
    QCheckBox* CheckBox1;
    QLabel *Label44, *Label42;
    QGroupBox* GroupBox2;
    QRadioButton *RadioButton3, *RadioButton6, *RadioButton4, *RadioButton5;
    QPushButton* BitBtn4;
    QGroupBox* GroupBox3;
    QPushButton *BitBtn2, *BitBtn3;
    common::tpicturebox* PaintBox5;
    QPushButton* Button6;
    QCheckBox* CheckBox2;
    QWidget* Panel12;
    QLabel *Label111, *Label116;
    QGroupBox* GroupBox1;
    QLabel* Label19;
    QWidget* Panel5;
    QCheckBox* CheckBox3;
    QTimer Timer1;

protected:
    void FormShow() override;
    void FormClose() override;
    bool SaveDocument() override;

private:
    bool setupready_ = false;
    tgokgame game_;
    tgoksampleview sampleview_;
    canvas::tbitmap samplepicture_;
    std::function<int64_t()> clock_;
    int lastpage_ = 0;
    bool pageguard_ = false;
    tgokpictures pictures_;
    common::thintset* hints_ = nullptr;

    tgoksizes Sizes() const;
    void ShowPictures();
    void Memo1Change();
    void TrackBarChange(int distribution);
    void RVSpinEdit1Change();
    void PageControl1Change();
    void CheckBox2Click();
    void RedrawLights();
    void ShowDrawCount(int n);
    void LockSetUp(bool locked);
    int BatchSize() const;
    bool ChooseFile(bool save, std::string& name);
    void SpeedButton1Click();
    void SpeedButton5Click();
    void OKBtnClick();
};

}  // namespace stats
