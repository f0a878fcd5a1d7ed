// Tabulon Classic's distributions window: Tabulon's window on one fixed page (no tabs, no dice
// graphs), with the Classic inputs of the binomial, Poisson and normal pages, the Classic dice page
// (sum or mean of the throws) and the root-n page.
#pragma once

#include "classic/modules/distributions/ui/classicdice.h"
#include "stats/modules/distributions/ui/verdelingsform.h"

class QDoubleSpinBox;

namespace common {
class tnumberedit;
}

namespace classic {

// Pages of the notebook.
inline constexpr int BinomialPage = 0, NormalPage = 1, HyperPage = 2, PoissonPage = 3, PlotsPage = 4, DicePage = 5,
                     RootPage = 6;
inline constexpr int DistributionHelpContexts[7] = {170, 1100, 730, 1330, 620, 200, 1740};

// The step of the binomial probability input at value v.
double BinomialProbabilityStep(double v);
// The peak the hypergeometric page's vertical axis is scaled to (the axis runs to 1.2 times it).
extended HyperPeak(int32_t N, int32_t D, int32_t n);

class Tverdelingsform : public stats::Tverdelingsform {
    Q_OBJECT

public:
    explicit Tverdelingsform(QWidget* parent = nullptr);
    ~Tverdelingsform() override;

    void prepareform();
    // Selects the notebook page and writes its title; the window offers no other way to change it.
    void SelectPage(int page);
    int NotebookPage() const { return page_; }

    void VeegbuttonClick() override;
    void HelpBtnClick() override;
    void inforbuttonClick() override;
    bool tekensom() override;
    bool tekenworteln();
    void LMDExtSpinEdit2Change();
    void SpinEdit15Change();
    // The Poisson mean read from its edit; an empty text or a refused one draws nothing.
    bool Edit5Change();

    const tdicechartresult& DiceChart() const { return dicechart_; }
    const trootresult& RootPicture() const { return rootpicture_; }
    QString RootCellText(int col, int row) const;

    QTabWidget* Notebook1;
    QSpinBox* LMDExtSpinEdit1;
    QDoubleSpinBox* LMDExtSpinEdit2;
    QLineEdit* Edit5;
    common::tnumberedit *tnumberedit1, *tnumberedit2;
    QLabel* Label2;

    // Dice page
    QGroupBox* GroupBox7;
    QRadioButton *RadioButton5, *RadioButton6;
    QLabel *Label57, *Label58, *Label59, *Label60, *Label61, *Label62;

    // Root-n page
    stats::tdistpaintbox* PaintBox6;
    QSpinBox* spinedit15;
    QLabel* Label56;
    QCheckBox* CheckBox8;
    widgets::TDrawGrid* DrawGrid5;

protected:
    int BinomialCountMaximum() const override { return 1000; }
    QString PageCaption(int page) const override;
    void HyperScale(stats::thyperfigures& f, int32_t N, int32_t D, int32_t n, bool cumulative) override;
    stats::tdistpaintbox* ActivePaintBox() const override;

private:
    QWidget* BuildRootPage();
    void AdoptClassicInputs();
    void NormalEntered(int field);
    void ShowNormalProbabilities();
    void DrawRootCell(QPainter& p, int col, int row, const QRect& r, unsigned state);

    int page_ = 0;
    bool bezigwortel = false, stil = false;
    int invoer = 0;
    tdicechartresult dicechart_;
    trootresult rootpicture_;
    stats::t_assen diceassen_, rootassen_, derdeassen_;
};

// Opens the window on a notebook page, modally.
void startenverdeling(int page);
// Registers the window's launchers of the module codes 2001 .. 2007, replacing Tabulon's.
void RegisterDistributionModules();

}  // namespace classic
