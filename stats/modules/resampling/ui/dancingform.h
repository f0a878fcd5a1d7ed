// The dancing windows: the part both share (the population data set swapped in while the window
// is open, "Show file", "Open file and select variables" through the many-samples file window),
// and Tveelplotsform, "Dancing scatterplots" (module 5052): sample after sample of n pairs of
// the population with its regression line, the population line and the grey lines of earlier
// samples, and the statistics of every sample as a data set for the data table.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "common/frame/showeditform.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/resampling/dancing.h"
#include "stats/modules/resampling/dancingdraw.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;
class QPushButton;
class QWidget;

namespace common {
class SimulationRunBar;
class thintset;
class toverlaypaintbox;
}  // namespace common

namespace stats {

class Tsteekproeven2form;

inline constexpr int DancingSamplesModuleCode = 5051;
inline constexpr int DancingScatterplotsModuleCode = 5052;
inline constexpr int DancingScatterplotsHelpContext = 312;
inline constexpr int DancingSamplesHelpContext = 310;

// The part both dancing windows share.
class tdancingform : public common::TshoweditForm {
    Q_OBJECT

public:
    ~tdancingform() override;

    // "Show file": a copy of the population in the data table; what changes there is dropped.
    void toonButtonClick();
    common::SimulationRunControl& Control();

    // The controls both windows have (object names as their designs name them).
    QToolButton *toonButton, *BitBtn9, *helpbtn, *okbtn, *BitBtn4, *BitBtn2, *inforbutton, *editorbutton;
    QToolButton *Startbutton, *Stopbutton, *onderbrbutton, *doorgaanbutton;
    QToolButton *SpeedButton0, *SpeedButton7, *SpeedButton8, *SpeedButton2;
    QSpinBox* LMDSpinEdit2;  // the sample size, 5 .. 10000
    QWidget *Panel2, *Panel7;  // the run buttons, centred

protected:
    explicit tdancingform(QWidget* parent);
    // The top row (open, show file, `extra`, output, Word, info, editor ... help, close) and the
    // run panel in `runparent`; `openhint` is the open button's hint.
    QHBoxLayout* MakeTopRow(const char* openhint, std::initializer_list<QWidget*> extra);
    void MakeRunPanel(QWidget* runparent);
    // The run bar over the run panel's buttons, with Close, Info, Show file wired.
    void MakeRunBar(common::trunprofile profile, common::trunactions actions, common::tmsclock clock);
    virtual void inforbuttonClick() = 0;
    std::unique_ptr<common::SimulationRunBar> bar_;
    // The program's own data set is current again as soon as the window closes.
    void FormClose() override;
    // Makes the population current (once, in prepareform).
    void SwapInPopulation();
    // The file window on `page` without its OK button; true when it closed with OK and a data
    // set, which is then current, the one before freed. On cancel everything is as before.
    // `take` reads the chooser's choice while its data set is current.
    bool ChooseFile(int page, const std::function<void(Tsteekproeven2form&)>& take);

private:
    std::unique_ptr<tdancingdataset> population_;
};

class Tveelplotsform : public tdancingform {
    Q_OBJECT

public:
    explicit Tveelplotsform(QWidget* parent = nullptr, common::tmsclock clock = {});
    using tdancingform::Control;
    ~Tveelplotsform() override;

    void prepareform();
    virtual void soortscherm();
    void disablescherm();
    void enablescherm();
    void ComboBox1Change();
    void ComboBox2Change();
    void BitBtn9Click();
    void BitBtn5Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void inforbuttonClick() override;
    void maakschoon();
    virtual void tekensample();
    virtual void volgendestap();
    bool startsimuleren();
    void stopsimuleren();

    tdancingplots& Model() { return model_; }
    const QImage& Picture() const;

    // Texts another edition may change before prepareform.
    std::string caption = "Dancing scatterplots";
    std::string nodatamessage = "Open file and select variables";
    std::string novariablesmessage = "Choose variables for horizontal and vertical axis";
    std::string notenoughmessage = NotEnoughInGroupDutch;
    std::string informationformat = "Each record shows the statistics of a sample of %d";
    std::string generalhint =
        "Each sample of n pairs gives its own regression line. With \"Show memory\" the lines of earlier samples "
        "stay in grey.";
    tdancingplotsview view;

    QGroupBox *GroupBox4, *GroupBox1, *GroupBox2, *GroupBox5, *GroupBox3;
    QComboBox *ComboBox1, *ComboBox2;
    QLabel *Label7, *Label22, *Label25, *Label2, *Label1;
    QCheckBox *CheckBox1, *CheckBox2;
    QPushButton* BitBtn5;
    common::toverlaypaintbox* PaintBox2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    tdancingplots model_;
    t_assen axes_;
    canvas::tbitmap picture_;
    bool filling_ = false;  // the lists are being filled: no change handler
    tvariabele* ListVariable(QComboBox* box) const;

private:
    common::thintset* hints_ = nullptr;
    void FillList(QComboBox* box, tvariabele* current);
};

// The clock of the next dancing window the launcher opens (tests); empty: the steady clock.
void SetDancingClock(common::tmsclock clock);
common::tmsclock TakeDancingClock();
void startenveelplots(QWidget* owner = nullptr);
void startenveelgraf(QWidget* owner = nullptr);
// What the data-set window's dancing pages open (done at program start).
void RegisterDancingWindows();

}  // namespace stats
