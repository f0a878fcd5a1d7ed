// The roulette window (module 5008): ten players with a fixed bet each play against the bank;
// the table shows the current player's bet (or the last pocket during a run), bars show every
// player's assets and the bank's profit. The model is troulette; the run is the shared run bar
// in the step pattern, one step a throw.
#pragma once

#include <array>
#include <memory>

#include "stats/modules/experiments/roulette.h"
#include "stats/modules/experiments/ui/experimentframe.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace widgets {
class TDrawGrid;
}

namespace stats {

inline constexpr int RouletteModuleCode = 5008;
inline constexpr int RouletteHelpContext = 1440;

class Tshowrouletteform : public texperimentform {
    Q_OBJECT

public:
    explicit Tshowrouletteform(QWidget* parent = nullptr);
    ~Tshowrouletteform() override;

    void prepareform();
    void startbuttonClick();
    void volgendestap();
    void afsluitensimulatie();
    void BitBtn1Click();   // "Fill"
    void wisbuttonClick(); // "Clear"
    void toonspeler(int i);
    void zetspeler(int i);
    void DrawGrid2Click(int col, int row);
    void inforbuttonClick();

    const troulette& Model() const { return model_; }
    troulette& Model() { return model_; }
    int CurrentPlayer() const { return current_; }
    const tcovered& CurrentCovered() const { return covered_; }
    int BarLimit() const { return limit_; }
    common::SimulationRunBar& Run() { return *run_; }

    QToolButton *infobutton, *okbutton, *wisbutton;
    QLabel *Label14, *Label15, *Label0;  // games, thrown, bank's profit
    QFrame* Shape0;                       // the bank's bar
    widgets::TDrawGrid* DrawGrid2;
    QLabel *nulpanel, *dubbelnulpanel;    // the 0 and 00 pockets
    QWidget* playerpanel;
    std::array<QRadioButton*, RoulettePlayers> radio{};
    std::array<QComboBox*, RoulettePlayers> kind{};
    std::array<QSpinBox*, RoulettePlayers> assets{};  // SpinEdit1, SpinEdit12 .. SpinEdit20
    std::array<QSpinBox*, RoulettePlayers> stake{};   // SpinEdit2 .. SpinEdit11
    std::array<QFrame*, RoulettePlayers> bar{};       // Shape1 .. Shape10
    std::array<QLabel*, RoulettePlayers> ruin{};      // Label27 .. Label35, Label26
    QGroupBox* amounts;
    QSpinBox *SpinEdit21, *SpinEdit22;
    QPushButton* BitBtn1;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    troulette model_;
    int current_ = 1;
    tcovered covered_;
    int limit_ = 0;

    void Select(int player);  // the player current, its radio button checked, the table shows its bet
    void LayOut();
    void ShowAll();
    void ShowPockets();
    void SetEditsEnabled(bool on);
    void DrawCell(QPainter& p, int col, int row, const QRect& rect);
    void Throw();
    void Ended();

    std::unique_ptr<common::SimulationRunBar> run_;
};

void startenroulette();

}  // namespace stats
