// Tsamplebelgform, "Sampling for proportion" (module 5016): a population grid of N balls, a
// secret share of them blue, and sample after sample of n balls drawn from it by the shared run
// bar (Step builds a sample ball by ball over 1.5 s, Normal and Fast draw whole samples on the
// clock); the results list, the running dot diagram, the Results histogram with the margin of
// error, and two pages whose tabs stay hidden but which are kept up to date: the confidence
// intervals of every sample (with the "Algorithm" formula view) and the hypothesis test on the
// simulated counts. The model is plain code (proportion.h), the pictures proportiondraw.h.
#pragma once

#include <array>
#include <memory>
#include <string>

#include <QDialog>
#include <QImage>

#include "common/frame/showeditform.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/canvas/canvas.h"
#include "platform/richtext/ui/richtextui.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/resampling/proportion.h"
#include "stats/modules/resampling/proportiondraw.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;
class QWidget;

namespace widgets {
class TDrawGrid;
}

namespace common {
class SimulationRunBar;
class thintset;
class tnumberedit;
class toverlaypaintbox;
class ttitlepanel;
}  // namespace common

namespace stats {

inline constexpr int ProportionSamplingHelpContext = 1555;

// The formula view's rich-text view: a hat is drawn over every text of the "pdakje" style.
class tformulaview : public richtext::ui::Viewer {
    Q_OBJECT
public:
    explicit tformulaview(QWidget* parent = nullptr);
    static constexpr int HatProperty = 0x100000 + 2117;  // QTextFormat::UserProperty + n
    int hatsdrawn = 0;  // hats drawn by the last paint

protected:
    void paintEvent(QPaintEvent* e) override;
};

// "Confidence intervals": how the margin of error is computed.
class Tsample_toonrekenwijzeform : public QDialog {
    Q_OBJECT
public:
    explicit Tsample_toonrekenwijzeform(QWidget* parent = nullptr);
    tformulaview* RichViewEdit1;
    richtext::Document& Doc();
    // Text in one of the styles (0 normal, 1 root sign, 2 p with a hat) at the end.
    void AddText(const QString& text, int style);
    void NewParagraph(int parastyle = 0);
};

class Tsamplebelgform : public common::TshoweditForm {
    Q_OBJECT

public:
    // clock: the run bar's and the Step animation's milliseconds (the steady clock when empty).
    explicit Tsamplebelgform(QWidget* parent = nullptr, common::tmsclock clock = {});
    ~Tsamplebelgform() override;

    void prepareform();
    // The controls the View menu's switches show; an edition may show more.
    virtual void zetzichtbaar();
    void treksteekproef();
    // The run bar's published names.
    bool startsimuleren();
    void afsluitensimuleren();
    void volgendestap();
    // The Step animation: the balls due by the clock, the sample finished after the last.
    void AnimationTick();
    bool Animating() const;

    void Button1Click();   // "Secret proportion blue"
    void Button2Click();   // "Sort"
    void SpeedButton3Click();   // "Data analysis"
    bool SpeedButton6Click();   // save
    void SpeedButton15Click();  // "To Excel"
    void BitBtn4Click();        // "Output"
    void BitBtn1Click();        // "Algorithm"
    void inforbuttonClick();
    void ComboBox3Change();
    void tekenhypothese();
    void tekentrekking();
    void tekentrekking4();
    void tekensteekproef();

    common::SimulationRunControl& Control();
    tproportionpopulation& Population() { return pop_; }
    tsample* Run() { return run_.get(); }
    const tproportionintervals& Intervals() const { return iv_; }
    const thypothesis& Test() const { return test_; }
    int samplecounter() const { return samplecounter_; }
    int targetsamples() const { return targetsamples_; }
    bool steprequested() const { return steprequested_; }
    bool Theory() const;
    bool WithoutReplacement() const;
    QImage Picture(int box) const;  // the paint box's picture (1 .. 4)
    const t_assen& ResultAxes() const { return resultaxes_; }  // of the last picture drawn
    const tdotstacks& DotStacks() const { return dotstacks_; }  // of the last dot diagram drawn
    QImage GridCell(widgets::TDrawGrid* grid, int col, int row);  // a cell as drawn
    std::string ListCellText(int col, int row) const;  // the results list
    std::string IntervalText(int col, int row) const;  // the interval list

    // ---- controls (object names as named here)
    common::ttitlepanel* titel;
    QToolButton *Startbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton1, *SpeedButton2;
    QToolButton *Stopbutton, *SpeedButton15, *BitBtn4, *inforbutton, *editorbutton, *BitBtn5, *okbtn;
    QLabel *Label2, *Label17, *Label20;
    QSpinBox *LMDSpinEdit1, *LMDSpinEdit2, *LMDSpinEdit4;
    QPushButton* button1;
    QGroupBox* GroupBox1;
    QLabel *Label4, *Label30, *Label5, *Label27;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4;
    QLabel *Label12, *Label25, *Label13, *Label14;
    QCheckBox* CheckBox1;
    QSlider* TrackBar1;
    widgets::TDrawGrid *DrawGrid1, *DrawGrid2, *DrawGrid3;
    common::toverlaypaintbox *PaintBox1, *PaintBox2, *PaintBox3, *PaintBox4;
    QLabel *Label6, *Label7;
    common::tnumberedit* tnumberedit1;
    QCheckBox* LMDCheckBox1;
    QWidget* Panel8;
    QToolButton *SpeedButton6, *SpeedButton3;
    QPushButton* Button2;
    // Confidence intervals.
    QLabel *Label24, *Label19, *Label8, *Label10, *Label9, *Label11, *Label31, *Label28, *Label29;
    QComboBox* ComboBox3;
    QPushButton* BitBtn1;
    // Testing hypotheses.
    QLabel *Label26, *Label15, *Label16, *Label1, *Label18, *Label3, *Label21, *Label23, *Label22;
    QGroupBox *GroupBox2, *GroupBox12, *RadioGroup3;
    QComboBox* ComboBox2;
    QSpinBox* LMDSpinEdit3;
    QRadioButton *LeftSide, *RightSide, *BothSides;
    // Menus.
    QAction *ToExcel1, *Output1, *Close1, *Withredrawal1, *Withoutredrawal1, *Withtheory1, *Withouttheory1;
    QAction *Newpopulation1, *Sizepopulation1, *Numberofsamples1, *Round1, *Rectangle1, *Clustering1;
    QAction *MarginofError1, *Normaldistribution1, *Confidenceintervals1, *Visible1, *Testinghypotheses1;
    QAction *Visible2, *Compare1, *Significant1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormClose() override;

private:
    tproportionpopulation pop_;
    std::unique_ptr<tsample> run_;
    tproportionintervals iv_;
    thypothesis test_;
    tsamplebars bars_;
    tintervalaxis intervalaxis_;
    t_assen resultaxes_;
    tdotstacks dotstacks_;
    tproportioncolours colours_;
    canvas::tbitmap picture_, sampleimage_, cellimage_;
    // The few pictures a grid cell can show (no ball; a ball of either colour, in the sample or
    // not), each drawn once for the cell size, the colours and the hiding of colours in `cellkey_`.
    struct tcellkey {
        int width = -1, height = -1;
        bool hidecolours = false;
        canvas::TColor blue = 0, other = 0, sample = 0;
        bool operator==(const tcellkey&) const = default;
    };
    tcellkey cellkey_;
    std::array<QImage, 5> cellpictures_;
    common::thintset* hints_ = nullptr;
    common::tmsclock clock_;
    QTimer* animation_ = nullptr;
    int samplecounter_ = 0;
    int targetsamples_ = 0;
    bool stepbusy_ = false;
    bool steprequested_ = false;
    bool stopping_ = false;
    bool created_ = false;
    bool guard_ = false;
    int64_t samplemark_ = 0;
    int textheight_ = 12;
    bool runseen_ = false;  // a run has started (save, Excel, data analysis)

    int VisibleGridCols() const;
    void ResizeGrid();
    void OnStart();
    void OnStop();
    void BeginStep();
    void FinishSample();
    void CompleteSample();
    void afrondenstap();
    void ShowCountLabels();
    void RepaintLists();
    void RedrawShownPage();
    void SetPagesForTheory();
    void UpdateCompareLabel();
    void LockInputs(bool running);
    tintervalmode IntervalMode() const;
    void DrawGridCell(QPainter& p, int col, int row, const QRect& r, unsigned state);
    void DrawListCell(QPainter& p, int col, int row, const QRect& r);
    void DrawIntervalCell(QPainter& p, int col, int row, const QRect& r);

    std::unique_ptr<common::SimulationRunBar> bar_;
};

// The clock of the next window the launcher opens (tests); empty: the steady clock.
void SetProportionSamplingClock(common::tmsclock clock);
void startensamplebelg();

}  // namespace stats
