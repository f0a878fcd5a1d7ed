// The distributions window: one page each for the binomial, hypergeometric, Poisson and normal
// distributions, under a title panel with its tool bar. Every page redraws its picture from its
// inputs into the program's chart bitmap and copies it to its paint box; a page that refuses its
// inputs shows the red notice instead. The pages' computations and pictures are plain code
// (distributionpages.h, distributiondraw.h); this window reads the controls and writes results.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/frame/picturebox.h"
#include "common/frame/redrawguard.h"
#include "common/frame/showeditform.h"
#include "platform/widgets/realspinbox.h"
#include "stats/modules/distributions/distributiondraw.h"
#include "stats/modules/distributions/distributionplots.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace common {
class thintset;
class trednotice;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TColorComboBox;
class TDrawGrid;
}

namespace stats {

class tfunctielijst;

inline constexpr int BinomialDistributionModuleCode = 2001;
inline constexpr int NormalDistributionModuleCode = 2002;
inline constexpr int HypergeometricDistributionModuleCode = 2005;
inline constexpr int PoissonDistributionModuleCode = 2006;
inline constexpr int DistributionPlotsModuleCode = 2003;
inline constexpr int CentralLimitModuleCode = 2007;
inline constexpr int DistributionHelpContexts[6] = {170, 730, 1330, 1100, 620, 200};
inline constexpr int PlotsPage = 4, CentralLimitPage = 5;

class TgrafdobbelForm;

// A page's picture (the kit's picture box).
using tdistpaintbox = common::tpicturebox;

// A probability spin edit: the value kept to 6 decimals, shown with the decimals the page chose.
class tprobabilityspin : public widgets::TRealSpinBox {
public:
    explicit tprobabilityspin(QWidget* parent, const char* name);
    void SetShownDecimals(int d);
    int ShownDecimals() const { return shown_; }
    // A step right after typing starts from the typed value with the step that value sets: the
    // text is taken (and its change handlers run) before the step.
    void stepBy(int steps) override;

protected:
    QString textFromValue(double value) const override;

private:
    int shown_ = 2;
};

// A number edit of the normal page: only digits, minus, point, comma, space, backspace and Enter.
class tnumberedit : public QLineEdit {
public:
    tnumberedit(QWidget* parent, const char* name, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class Tverdelingsform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tverdelingsform(QWidget* parent = nullptr);
    ~Tverdelingsform() override;

    void prepareform();
    // Selects a page from code: the title and the "Original" button follow, no change handler runs.
    void SetPage(int page);
    int Page() const;

    // The pages' drawings; each returns true when it drew a picture.
    bool tekenbin();
    bool tekenhyper();
    bool tekenpoisson();
    bool tekennormaal();
    void berekennormaal();
    void normaalbuttons();
    void normaalomzetten();
    void verschuifnormaal(int x, bool adapt);
    // The drag of the normal page: press, move and release on its paint box.
    bool NormalPress(int x, int y);
    bool NormalMove(int x, bool released);

    virtual void VeegbuttonClick();
    virtual void HelpBtnClick();
    virtual void inforbuttonClick();
    void OutputClick();
    void WordClick();
    // Opens a distribution list: read whole into a new list, which replaces the old one only then.
    bool OpenList(const std::string& path);
    // Saves the list; a file that cannot be written is reported.
    bool SaveList(const std::string& path);

    // The plots page: the list commands and the picture.
    bool Button1Click();
    void BitBtn5Click();
    void Button2Click();
    void wisbuttonClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    bool tekenverdelingen();
    const tplotpicture& PlotPicture() const { return plotpicture_; }
    const t_assen& PlotAxes() const { return *hoofdassen; }

    // The central-limit page.
    void dodefaults();
    virtual bool tekensom();
    void SpinEdit13Change();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void createsdClick();
    void grafdobbelafsluiten();
    const tsumpicture& SumPicture() const { return sumpicture_; }
    // The texts of the two tables' cells.
    QString PlotCellText(int col, int row) const;
    QString SumCellText(int col, int row) const;
    // The plots' table: each column as wide as its widest text, never below its designed width.
    void FitPlotTable();
    TgrafdobbelForm* DiceGraphs() const { return grafdobbel_; }
    std::array<extended, 6> dobbelkansen{};
    extended dobbelverwachting = 3.5L, dobbelsd = 1.708L;

    int HelpContext() const { return helpcontext_; }
    const tfunctielijst* Distributions() const { return verdelingen.get(); }
    const tcountpicture& BinomialPicture() const { return binpicture_; }
    const tcountpicture& HyperPicture() const { return hyperpicture_; }
    const tcountpicture& PoissonPicture() const { return poissonpicture_; }
    const tnormalpicture& NormalPicture() const { return normalpicture_; }
    const tcountpage& BinomialPage() const { return binpage_; }
    extended BinomialAxisMaximum() const { return binpage_.scale.maximum; }
    extended HyperAxisMaximum() const { return hyperpage_.scale.maximum; }
    int poissonbegin = 0;
    int poissonhoogste = 0;
    int32_t poissonK = 0;

    // Frame
    common::ttitlepanel* titelpanel;
    QLabel* titellabel;
    QWidget* ToolBar1;
    QToolButton *Veegbutton, *wisbutton, *SpeedButton1, *SpeedButton2, *BitBtn1, *BitBtn4, *inforbutton,
        *editorbutton, *HelpBtn, *OKBtn;
    common::trednotice* faltbutton;
    QTabWidget* PageControl1;
    common::thintset* hints;

    // Binomial page
    tdistpaintbox* PaintBox0;
    QSpinBox* aantalbin;
    tprobabilityspin* kansbin;
    QCheckBox *CheckBox4, *CheckBox1, *CheckBox15, *LMDCheckBox6;
    widgets::TDrawGrid* DrawGrid0;
    QLabel *Label12, *Label40;
    QGroupBox* GroupBox4;

    // Hypergeometric page
    tdistpaintbox* PaintBox2;
    QSpinBox *spinedit2, *spinedit3, *spinedit4;
    QCheckBox *CheckBox6, *CheckBox3, *LMDCheckBox2;
    widgets::TDrawGrid* DrawGrid2;
    QLabel *Label30, *Label38;
    QGroupBox* GroupBox3;

    // Poisson page
    tdistpaintbox* PaintBox3;
    QDoubleSpinBox* RVSpinEdit1;
    QCheckBox *CheckBox7, *CheckBox2, *LMDCheckBox3;
    widgets::TDrawGrid* DrawGrid3;
    QLabel *Label64, *Label66;
    QGroupBox* GroupBox6;

    // Normal page
    tdistpaintbox* PaintBox1;
    QRadioButton *LMDRadioButton1, *LMDRadioButton2, *radiogrens1, *Radiomu1, *Radiosigma1;
    QLabel *Image1, *Image2;
    tnumberedit *Edit29, *Edit30, *Edit27, *Edit32;
    QLabel *Label76, *Label77, *Label73, *Label52, *Label47, *Label51;
    tprobabilityspin *RVSpinEdit4, *RVSpinEdit5;
    QCheckBox *checkbox13, *CheckBox14, *LMDCheckBox1;
    QGroupBox* GroupBox10;

    // Normal page state
    int gezochte = 0, laatstgewijzigd = 0, welkeveld = 0;
    bool kansgewijzigd = false, bijwerken = false, aanpassen = true, eerstekeer = true;
    extended normaalmu = 0, normaalsigma = 1;
    extended normaalgrens1 = -2, normaalgrens2 = 2;
    int sleepdoel = 0;

    // Plots page
    tdistpaintbox* PaintBox4;
    QListWidget* ListBox1 = nullptr;
    QPushButton *Button1, *BitBtn5, *Button2;
    widgets::TColorComboBox* LMDColorComboBox1;
    QComboBox* ComboBox1;
    QStackedWidget* Notebook2;
    QLineEdit *Edit4, *Edit6, *Edit7, *Edit24, *Edit8, *Edit25, *Edit26;
    QSpinBox *SpinEdit5, *SpinEdit6, *SpinEdit7, *SpinEdit8, *SpinEdit9, *Spinedit10, *SpinEdit11, *SpinEdit12,
        *SpinEdit14;
    QCheckBox *CheckBox11, *CheckBox10, *CheckBox5, *CheckBox9;
    widgets::TDrawGrid* DrawGrid1;

    // Central-limit page
    tdistpaintbox* PaintBox5;
    std::array<QLineEdit*, 6> dobbeledits{};  // Edit9 .. Edit14
    QSpinBox* spinedit13;
    QPushButton *Button3, *button5, *button6, *Button4, *createsd;
    QLabel* Label37;
    QCheckBox *CheckBox12, *CheckBox8;
    QGroupBox* GroupBox2;
    QWidget* sumpanel;
    widgets::TDrawGrid* DrawGrid5;

protected:
    QWidget* BuildPlotsPage();
    QWidget* BuildSumPage();
    // The table of the dice's expectations, variances and standard deviations by count.
    static widgets::TDrawGrid* BuildDiceTable(QWidget* parent);
    // "Original" on the normal page: mean 0, SD 1, bound -2 (and the right bound 2), the bound
    // searched again, then recomputed with the graph adapted.
    void ResetNormalPage(bool rightbound);
    // Reads the six faces of the dice page: false, with the notice and the rescale button shown,
    // when their sum is off 1; otherwise the accepted faces are kept (a negative one is refused
    // with a warning and the last ones stay) and a text that is no number is left in notice.
    bool TakeDiceFaces(std::string& notice);
    // The count limit of the binomial page (a derived window may set another).
    virtual int BinomialCountMaximum() const { return 4000; }
    // The vertical scale of the hypergeometric page (a derived window may set its own).
    virtual void HyperScale(thyperfigures&, int32_t /*N*/, int32_t /*D*/, int32_t /*n*/, bool /*cumulative*/) {}
    virtual QString PageCaption(int page) const;
    void showEvent(QShowEvent* e) override;
    bool SaveDocument() override;

    // A derived window varies pages with these.
    QWidget* BuildBinomialPage();
    QWidget* BuildHyperPage();
    QWidget* BuildPoissonPage();
    QWidget* BuildNormalPage();
    void PageChanged();
    void ShowNotice(const std::string& message, QWidget* over);
    // The tables' cells as they show, the title row included; drawn and copied alike.
    QString BinomialCell(int col, int row) const;
    QString HyperCell(int col, int row) const;
    QString PoissonCell(int col, int row) const;
    void DrawBinomialCell(QPainter& p, int col, int row, const QRect& r, unsigned state);
    void DrawHyperCell(QPainter& p, int col, int row, const QRect& r, unsigned state);
    void DrawPoissonCell(QPainter& p, int col, int row, const QRect& r, unsigned state);
    void PoissonKey(QKeyEvent* e, bool& handled);
    void RedrawPoissonBars(int col, int row);
    void RedrawHyperBars(int col, int row);
    void ProbabilityChanged(int field);
    bool BinomialFrom(int col, int row);
    virtual tdistpaintbox* ActivePaintBox() const;

    bool klaar = false;
    int lijnhoogte = 0;
    int helpcontext_ = 0;
    extended binp = 0.5L;
    int32_t binn = 10;
    extended poissonlambda = 1;
    std::unique_ptr<tfunctielijst> verdelingen;
    common::tredrawguard binguard, hyperguard;
    tcountpage binpage_, hyperpage_, poissonpage_;
    tcountpicture binpicture_, hyperpicture_, poissonpicture_;
    tnormalaxes normalaxes_;
    tnormalpicture normalpicture_;

    // Plots and central-limit pages
    void ListChanged();
    void DrawListItem(QPainter& p, int row, const QRect& r, bool selected);
    int ListItemWidth(int row) const;
    void DrawPlotCell(QPainter& p, int col, int row, const QRect& r);
    void DrawSumCell(QPainter& p, int col, int row, const QRect& r);
    void FillListBox();
    std::array<std::string, 6> DiceTexts() const;
    void SetDiceTexts(const std::array<std::string, 6>& texts);
    std::unique_ptr<t_assen> hoofdassen;
    tplotpicture plotpicture_;
    t_assen sumassen_;
    tsumpicture sumpicture_;
    bool bezigsom = false;
    TgrafdobbelForm* grafdobbel_ = nullptr;
};

// The axes dialog of the plots page.
class Tassenform : public QDialog {
    Q_OBJECT
public:
    explicit Tassenform(QWidget* parent = nullptr);
    QLineEdit *Edit15, *Edit16, *Edit17, *Edit18, *Edit1, *Edit2;
    QPushButton *HelpButton, *OKButton, *CancelButton;
    // Whether the entries allow closing with OK.
    bool EntriesParse() const;

    void done(int result) override;
};

// Opens the window on a page (0 binomial, 1 hypergeometric, 2 Poisson, 3 normal, 4 plots,
// 5 central limit), modally.
void startenverdeling(int page);

}  // namespace stats
