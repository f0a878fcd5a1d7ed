// The Bayes window (module 6015): Bayesian updating on six pages under a title panel with its tool
// bar. "Proportion" (a beta prior, data and the beta posterior with two interval sliders) and
// "Categories" (Bayes' rule as a table, opened and saved as a ".bayes" file) are built in
// bayespages.cpp; the discrete, decision, two-sided and normal-distribution pages in
// bayesmodelpages.cpp, which lend their work to the frame through `hooks`.
//
// The run control animates the decision page and the normal-distribution page: one run bar (the
// decision page's buttons, Timer1) whose ticks step the run going; the normal page's own buttons
// follow it, and its run goes on behind another page while the decision page's stops on a change
// of page. The category table and the discrete model are globals of the run
// (bayesmodel.h): a second opening finds them as the first left them.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "common/frame/showeditform.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/bayes/decisionpage.h"
#include "stats/modules/bayes/discretepage.h"
#include "stats/modules/bayes/normalpage.h"
#include "stats/modules/bayes/proportionpage.h"
#include "stats/numerics/distribution.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;
class QMouseEvent;
class QPainter;
class QRect;
class QTimer;

namespace common {
class SimulationRunBar;
class SimulationRunControl;
class thintset;
class toverlaypaintbox;
class tpicturebox;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TDrawGrid;
class TUpDown;
}

namespace stats {

inline constexpr int BayesModuleCode = 6015;
inline constexpr int BayesHelpContext = 112;

enum tbayespage {
    BayesProportionPage = 0,
    BayesCategoriesPage = 1,
    BayesDiscretePage = 2,
    BayesDecisionPage = 3,
    BayesTwoSidedPage = 4,
    BayesNormalPage = 5,
};

// What an edition may word differently: the window's texts and its help.
struct tbayesdesign {
    QString caption = QStringLiteral("Bayes");
    QString title = QStringLiteral("Bayes");
    std::array<QString, 6> pages{QStringLiteral("Proportion"),
                                 QStringLiteral("Categories"),
                                 QStringLiteral("Discrete"),
                                 QStringLiteral("Decide under uncertainty"),
                                 QStringLiteral("Two sided"),
                                 QStringLiteral("Normal distribution")};
    int helpcontext = BayesHelpContext;
    QString generalinfo = QString::fromLatin1(
        "Bayesian statistics uses a different paradigm than the usual statistics. The core of the Bayesian "
        "approach is that the population parameter is not an (unknown) constant, but a distribution.\r\nThe a "
        "priori distribution is the distribution that the population parameter has before the experiment. The "
        "outcome of the experiment gives a likelihood for each value of the parameter. \r\nThe a priori "
        "distribution together with the likelihood function gives the a posteriori distribution. The law of "
        "Bayes is used here.");
    // The header row of the categories grid.
    std::array<QString, 6> headers{QStringLiteral("No."),        QStringLiteral("Categorie"), QStringLiteral("Priror"),
                                   QStringLiteral("Likelihood"), QStringLiteral("Product"),   QStringLiteral("Posterior")};
    // PREPAREFORM sets up the assignment button.
    bool assignment = true;
    // The tool bar's open, save and clear buttons are enabled only on the "Categories" page.
    bool toolbarfiles = true;
    // The "Two sided" page is drawn only while it is shown.
    bool twosidedwhenshown = false;
    tclassicalstyle classical;
};

// The work the other pages lend the frame; each may be left empty.
struct tbayeshooks {
    // PREPAREFORM: the discrete page's start on the first opening of a run (shapes chosen, prior and
    // likelihood filled), or its start on a later one; the normal page's "Posterior" check.
    std::function<void(bool firstopening)> prepare;
    // The decision page drawn again (its run shows `stap`'s slices).
    std::function<void()> tekenbeslissing;
    // The normal page's animation: its own work at start, one step, its own work at stop.
    std::function<void()> startsimuleren1;
    std::function<void()> volgendestap1;
    std::function<void()> stopsimuleren1;
    // After every change of the run bar (the normal page's buttons follow it).
    std::function<void()> runchanged;
};

class Tbayesform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tbayesform(QWidget* parent = nullptr, tbayesdesign design = {});
    ~Tbayesform() override;

    void PREPAREFORM();
    void getform() {}
    void setform();

    // ---- tool bar
    void okbtnClick();
    void infobuttonClick();
    void inforbuttonClick();
    void PageControl1Change();
    // Open and save the category file through the dialogs; a file chosen is handed to the next two.
    void openButton11Click();
    void SpeedButton4Click();
    // Reads into a new list, which replaces the current one only then; false (after the message)
    // when the file cannot be read.
    bool OpenCategories(const std::string& path);
    // False (after the platform's message) when the file cannot be written; the old file stays whole.
    bool SaveCategories(const std::string& path);

    // ---- run control (the decision page; the normal page through the `1` methods)
    void startsimuleren();
    void stopsimuleren();
    void volgendestap();
    void startsimuleren1();
    void stopsimuleren1();
    void zetwachttellen();
    void onderbreken(int t);
    void SpeedButton0Click(int tag);
    void onderbrbuttonClick();
    void Timer1Timer();
    common::SimulationRunControl& RunControl();
    const QTimer& Timer1() const;

    // ---- proportion page
    void tekenproportie();
    const tproportionpicture& ProportionPicture() const { return proportionpicture_; }
    tproportioninput ProportionInput() const;

    // ---- categories page
    void BitBtn2Click();  // insert before
    void BitBtn1Click();  // insert after
    void BitBtn3Click();  // delete
    // The text a cell of the category grid shows.
    QString CategoryCellText(int col, int row) const;

    int HelpContext() const { return design_.helpcontext; }
    const tbayesdesign& Design() const { return design_; }
    int Page() const;
    void SetPage(int page);

    tbayeshooks hooks;

    // ---- shared state
    canvas::tbitmap bitmap;
    canvas::tbitmap klassiekbitmap;
    t_assen assen, assen2, assen3;
    tproportionbetas betas;  // betaprior, betalikelihood, betaposterior
    tverdeling expprior, expprior2, datanormaal, studentverdeling, chikwadraatverdeling;
    int regelhoogte = 0;
    bool actief = false;
    bool voorbereid = false;
    bool herberekenen = true;
    int stap = -1;
    int stap1 = -1;
    bool slepen = false, sleepkwadratisch = false, sleeplineair = false, sleepkosten = false;
    tbayesschuiven schuiven;
    std::vector<extended> verwachtverlies;  // 201 used, 204 kept

    // ---- frame controls
    common::ttitlepanel* Panel2;
    QLabel* titellabel;
    QWidget* ToolBar1;
    QToolButton *SpeedButton13, *openButton11, *SpeedButton4, *BitBtn4, *inforbutton, *editorbutton,
        *infobutton, *okbtn;
    QTabWidget* PageControl1;
    QWidget *TabSheet2, *TabSheet6, *TabSheet3, *TabSheet1, *TabSheet4, *TabSheet5;
    common::thintset* hints;

    // ---- run buttons of the decision page ("Show cumulative loss")
    QGroupBox* GroupBox7;
    QToolButton *Startbutton, *onderbrbutton, *doorgaanbutton, *SpeedButton0, *SpeedButton1, *SpeedButton2,
        *Stopbutton;

    // ---- the decision pages' number edits whose defaults the frame sets
    QDoubleSpinBox *RVSpinEditgem, *RVSpinEditgem2, *RVSpinEdit10, *RVSpinEdit15, *RVSpinEdit18, *RVSpinEditsigma,
        *RVSpinEditsigma2, *RVSpinEditprior, *RVSpinEditprior1, *RVSpinEditprior2, *RVSpinEditnumberdata,
        *RVSpinEditnumberdata2, *RVSpinEdit16;

    // ---- proportion page
    QGroupBox *GroupBox3, *GroupBox4, *GroupBox5;
    QDoubleSpinBox *RVSpinEdit1, *RVSpinEdit2, *RVSpinEdit6, *RVSpinEdit5;
    QLabel *Label34, *Label29, *Label30;
    QCheckBox *CheckBox1, *CheckBox6;
    common::tpicturebox* PaintBox2;

    // ---- categories page
    QToolButton *BitBtn2, *BitBtn3, *BitBtn1;
    widgets::TDrawGrid* DrawGrid1;

    // ---- discrete page
    tdiscretepage discrete;
    QGroupBox *GroupBox1, *GroupBox2;
    QComboBox *ComboBox1, *ComboBox2;
    widgets::TUpDown *UpDown1, *UpDown2, *UpDown3, *UpDown4;
    QGroupBox* RadioGroup1;  // "Not", "Prior", "Likelihood"
    QButtonGroup* RadioGroup1Items;
    QCheckBox* CheckBox4;
    common::tpicturebox* PaintBox3;
    void vulgmat();
    void vulgmat2();
    void tekenen();
    void ComboBox1Change();
    void ComboBox2Change();
    // The arrows: shift (UpDown1, UpDown2) and spread (UpDown3, UpDown4).
    void UpDownClick(bool prior, bool spread, bool next);

    // ---- decision page
    tdecisionmodel decision;
    tdecisionpicture decisionpicture;
    QGroupBox *GroupBox6, *GroupBox8, *LMDGroupBox1, *GroupBox9;
    QCheckBox* CheckBox2;
    QLabel* Label25;
    QPushButton* Button1;
    common::tpicturebox* PaintBox1;
    void tekenbeslis();

    // ---- two-sided page
    ttwosidedmodel twosided;
    tdecisionpicture twosidedpicture;
    tboundaries grenzen{MissingReal, MissingReal, MissingReal, MissingReal, false};
    std::vector<std::string> klassiekregels;  // the lines the classical panel wrote
    QGroupBox *GroupBox10, *GroupBox11, *LMDGroupBox2, *GroupBox12, *GroupBox13;
    QCheckBox* CheckBox3;
    QLabel* Label15;
    QPushButton* Button2;
    common::tpicturebox *PaintBox6, *PaintBox7;
    void tekenbeslis2();
    void tekenklassiek();

    // ---- normal-distribution page
    tbayesnormalpage normal;
    QGroupBox *GroupBox14, *GroupBox18, *GroupBox15, *GroupBox17, *GroupBox16, *GroupBox19;
    QDoubleSpinBox *RVSpinEdit8, *RVSpinEdit4, *RVSpinEdit7, *RVSpinEdit9, *RVSpinEdit3, *RVSpinEdit11;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6;
    QGroupBox* LMDCheckGroup1;
    QCheckBox *CheckPrior, *CheckLikelihood, *CheckPosterior;
    QToolButton *startbutton1, *Stopbutton1, *onderbrbutton1, *doorgaanbutton1, *SpeedButton3, *SpeedButton5,
        *SpeedButton6;
    common::toverlaypaintbox* PaintBox9;
    bool sleepdata = false, sleepprior = false;
    tbayesnormalinput NormalInput() const;
    void tekennormaal();
    void volgendestap1();

protected:
    bool SaveDocument() override;
    QWidget* BuildProportionPage();
    QWidget* BuildCategoriesPage();
    QWidget* BuildDecisionSheet();
    QWidget* BuildTwoSidedSheet();
    QWidget* BuildDiscretePage();
    QWidget* BuildNormalPage();
    void ConnectPages();

private:
    void PaintBox2MouseDown(QMouseEvent* e);
    void PaintBox2MouseMove(QMouseEvent* e);
    void PaintBox2MouseUp(QMouseEvent* e);
    void DrawCategoryCell(QPainter& p, int col, int row, const QRect& r);
    bool CategoryCellEditable(int col, int row) const;
    void SelectCategoryCell(int col, int row, bool& can);
    QString CategoryEditText(int col, int row) const;
    void SetCategoryEditText(int col, int row, const QString& text);
    int CurrentCategory() const;
    void SetPrepareDefaults(bool firstopening);
    void RunStep();
    // A page's picture drawn by `draw` into `bitmap`, sized to the page's box first; nothing while
    // another drawing is going or while the box has no size.
    void DrawPage(const QWidget* box, const std::function<void()>& draw);
    void PaintBox3Mouse(QMouseEvent* e, int kind);
    void PaintBox1Mouse(QMouseEvent* e, int kind);
    void PaintBox6Mouse(QMouseEvent* e, int kind);
    bool PaintBox9Mouse(QEvent* e);
    void SyncNormalRunButtons();
    void DecisionChanged(bool recompute);
    void TwoSidedChanged(bool recompute);

    tbayesdesign design_;
    tproportionpicture proportionpicture_;
    bool normalrun_ = false;  // the run going is the normal page's
    bool drawing_ = false;
    std::string lastfile_;

    // Last, so that it goes first when the window goes.
    std::unique_ptr<common::SimulationRunBar> run_;
};

// The run bar's profile: Step waits for Next, Normal 2000 ms, Fast 100 ms, starting in Fast, no
// catching up, the Dutch hints.
common::trunprofile BayesRunProfile();
// The clock the run bars of windows made from now on read (the steady clock when empty); tests
// set their own.
void SetBayesRunClock(common::tmsclock clock);

// Opens the window modally (module 6015).
void startenbayes();

}  // namespace stats
