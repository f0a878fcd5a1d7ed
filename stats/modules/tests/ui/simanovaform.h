// The analysis-of-variance simulation (modules 3009 and 3010): observations drawn from one
// normal distribution plus shifts the pupil sets with arrow sliders, per group on the one-factor
// page and per row, column and cell on the two-factor page; the ANOVA table with p-values, the
// pictures of the observations and the distribution of F over many samples, drawn one at a time,
// by hundreds or thousands, or on a timer. The experiments are CurrentAnova and CurrentTwoAnova,
// which outlive the window; the window owns the sample lists (stats/modules/tests/
// anovasimulation.h) and draws through anovadraw.h.
#pragma once

#include <QTimer>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/tests/anovadraw.h"
#include "stats/modules/tests/anovasimulation.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace common {
class thintset;
class tpicturebox;
}  // namespace common

namespace widgets {
class TDrawGrid;
class TUpDown;
}  // namespace widgets

namespace stats {

inline constexpr int OneFactorAnovaModuleCode = 3009;
inline constexpr int TwoFactorAnovaModuleCode = 3010;
inline constexpr int SimAnovaHelpContext = 10;

class tanovasetupbase;

class TsimanovaForm : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit TsimanovaForm(QWidget* parent = nullptr);
    ~TsimanovaForm() override;

    // Before showing: the editor buttons, the lists, the F-axis maximum, and the experiments of
    // the run with a first sample each when they do not exist yet.
    void PrepareModule();
    // Makes the page current without its change handling (the launcher's choice).
    void SetPage(int page);
    int Page() const;
    void ShowOneFactor();
    void ShowTwoFactor();
    void maakanova(int count);
    void maaktwoanova(int count);
    // An arrow of the slider with this tag, as its click.
    void SliderClick(int tag, bool right);

    const tsamplelist& OneFactorSamples() const { return onelist_; }
    const tsamplelist& TwoFactorSamples() const { return twolist_; }
    extended FMaximum() const { return fmax_; }
    int Effect() const;
    const tfpanelscale& PanelScale() const { return scale_; }
    const tseparatorview& SeparatorView(int page) const { return views_[size_t(page)]; }
    const t_schuif& Separator(int page) const { return separators_[size_t(page)]; }
    widgets::TUpDown* Slider(int tag) const;
    const QTimer& Timer() const { return *Timer1; }
    common::thintset* Hints() const { return hints_; }
    // The text of a table cell as shown (output false) or sent to the word processor; an edition
    // may label the rows otherwise.
    virtual std::string geefcel1(int col, int row, bool output = true) const;
    virtual std::string geefcel2(int col, int row, bool output = true) const;

    // ---- controls (object names as named here)
    QTabWidget* PageControl1;
    // page 0
    QLabel *LabelGroups, *LabelObservations1, *LabelMu1, *LabelSigma1, *LabelSamples1;
    QLabel *Label4, *Label14, *Label13;  // "µ =", "σ =", "Sample"
    QPushButton *BitBtn3, *BitBtn4, *Button3;            // Settings, Shifts 0, Formulas
    QToolButton* SpeedButton2;                           // run toggle
    QPushButton *RandomButton1, *Button100, *Button1000; // tags 1, 100, 1000
    QToolButton* wisbutton;
    QToolButton *editorbutton, *okbtn, *BitBtn5, *inforbutton, *helpbtn, *wordbutton;
    common::tpicturebox* PaintBox1;  // the group picture
    widgets::TDrawGrid* DrawGrid1;
    common::tpicturebox* PaintBox2;  // the F panel
    QLabel* Label12;
    QCheckBox* CheckBox6;
    // page 1
    QLabel *LabelRows, *LabelColumns, *LabelObservations2, *LabelMu2, *LabelSigma2, *LabelSamples2;
    QLabel *Label20, *Label21, *Label11;  // "µ =", "σ =", "Sample"
    QPushButton *BitBtn6, *BitBtn7, *Button2;
    QToolButton* SpeedButton3;
    QPushButton *RandomButton2, *Button100two, *Button1000two;
    QToolButton* wisbuttontwo;
    QToolButton *editorbutton2, *BitBtn8, *BitBtn9, *BitBtn10, *helpbtn2, *wordbutton2;
    QCheckBox *CheckBox1, *CheckBox2;  // Draw means, Interaction
    QPushButton* Button7;              // Switch
    common::tpicturebox* PaintBox5;    // the cell picture
    widgets::TDrawGrid* DrawGrid2;
    QGroupBox* GroupBox6;              // Means
    common::tpicturebox* PaintBox6;
    common::tpicturebox* PaintBox3;    // the F panel
    QComboBox* ComboBox2;
    QLabel* Label24;
    QCheckBox* CheckBox3;
    QTimer* Timer1;

    // Handlers, public so that a test can call what a click calls.
    void PageControl1Change();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Timer1Timer();
    void wisbuttonClick();
    void wisbuttontwoClick();
    void okbtnClick();
    void BitBtn5Click();
    void inforbuttonClick();
    void helpbtnClick();
    void wordbuttonClick();
    void BitBtn4Click();  // Shifts 0, one factor
    void BitBtn7Click();  // Shifts 0, two factors
    void BitBtn3Click();  // Settings, one factor
    void BitBtn6Click();  // Settings, two factors
    void Button3Click();  // Formulas, one factor
    void Button2Click();  // Formulas, two factors
    void ComboBox2Change();
    void Button7Click();
    void CheckBox1Click();

    void FormClose() override;

protected:
    // The texts and dialogs an edition may give otherwise.
    virtual QString WindowCaption() const;
    virtual QString PageCaption(int page) const;
    virtual QString GeneralHint() const;
    virtual QString SampleCaption() const;
    virtual QString SeparatorCaption() const;
    virtual QString MuCaption() const;
    virtual QString SigmaCaption() const;
    // The text beside an F panel.
    virtual QString FDistributionText(const tverdeling& f) const;
    virtual tanovastyle PictureStyle() const { return {}; }
    // Called once the window's controls exist, so that an edition's texts are its own.
    void SetTexts();
    virtual std::unique_ptr<tanovasetupbase> MakeSetupDialog(int page);

private:
    void Build();
    QWidget* BuildOneFactorPage();
    QWidget* BuildTwoFactorPage();
    void tekenanova1();
    void tekentwoanova();
    void tekenmeans();
    void tekenanovas();
    void tekentwoanovas();
    void PlaceSliders(common::tpicturebox* box, const std::vector<tsliderplace>& places);
    void StopRun();
    void PanelMouseDown(int page, int x);
    void PanelMouseMove(int page, int x);
    void DrawTableCell(int page, QPainter& p, int col, int row, const QRect& rect);

    tsamplelist onelist_, twolist_;
    extended fmax_ = StartFMaximum;
    std::array<t_schuif, 2> separators_{};
    std::array<tseparatorview, 2> views_{};
    int drag_ = -1;  // the page whose separator is dragged, -1 for none
    t_assen axes_, twoaxes_;
    t_as meansaxis_;
    tfpanelscale scale_;
    std::array<widgets::TUpDown*, 35> sliders_{};
    common::thintset* hints_ = nullptr;
    bool built_ = false;
};

void startensimanova(int code);
// Prepares a new window (an edition's own or Tabulon's), opens it on the page of the module code
// and shows it modally; the window frees itself when it closes.
void ShowSimAnova(TsimanovaForm* window, int code);

}  // namespace stats
