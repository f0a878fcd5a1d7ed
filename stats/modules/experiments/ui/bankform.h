// The dice game against the bank (module 5013): six players on the cells of a board, three dice,
// the game table of the last game and the running totals of every player and of the bank. The
// model is tbankgame; the run is the shared run bar in the step pattern, one step a phase of a
// game in Step mode and the rest of a game in Normal and Fast mode.
#pragma once

#include <memory>

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/bankgame.h"
#include "stats/modules/experiments/ui/experimentframe.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace widgets {
class TDrawGrid;
}

namespace stats {

class tbitmapbox;

inline constexpr int BankModuleCode = 5013;
inline constexpr int BankHelpContext = 150;

class Tbankform : public texperimentform {
    Q_OBJECT

public:
    explicit Tbankform(QWidget* parent = nullptr);
    ~Tbankform() override;

    void prepareform();
    void startsimuleren();
    void StopbuttonClick();
    void volgendestap();
    void volgendeworp();
    void BitBtn2Click();  // A-1 .. F-6
    void BitBtn3Click();  // random positions
    void inforbuttonClick();
    void tekenautos();

    const tbankgame& Model() const { return model_; }
    tbankgame& Model() { return model_; }
    const canvas::tbitmap& BoardPicture() const { return board_; }
    common::SimulationRunBar& Run() { return *run_; }

    QToolButton *BitBtn1, *OKBtn;  // help and close as the design names them
    QGroupBox *GroupBox1, *GroupBox2;  // "Settings", "Data analysis"
    QPushButton *BitBtn2, *BitBtn3;
    QListWidget* ListBox1;  // the three steps of a game
    QLabel* Label4;         // the game label
    tbitmapbox* PaintBox3;  // the board
    widgets::TDrawGrid *DrawGrid1, *DrawGrid2;  // statistics, game

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    tbankgame model_;
    canvas::tbitmap board_;

    void Repaint();
    void ShowPhase(int phase);

    std::unique_ptr<common::SimulationRunBar> run_;
};

void startenbank();

}  // namespace stats
