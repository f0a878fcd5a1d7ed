// The Squares game (module 5007): one token walks round the board throw after throw and every
// square it lands on is counted, in counts or percentages. The model is tsquaresgame, the board
// squaresdraw.h; the run is the shared run bar in the step pattern, one step a throw: Step and
// Normal show the dice, the walk and the path of the turn, Fast catches up with the clock in
// turns and redraws the board once a tick. Frames, dice and messages drawn straight on the paint
// box are marks of its overlay layer, which the next full redraw takes away.
#pragma once

#include <memory>

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/squaresdraw.h"
#include "stats/modules/experiments/squaresgame.h"
#include "stats/modules/experiments/ui/experimentframe.h"

namespace common {
class toverlaypaintbox;
}

namespace stats {

inline constexpr int SquaresModuleCode = 5007;
inline constexpr int SquaresHelpContext = 1045;

class Tsquaresform : public texperimentform {
    Q_OBJECT

public:
    explicit Tsquaresform(QWidget* parent = nullptr);
    ~Tsquaresform() override;

    void prepareform();
    void FormActivate();
    void startsimuleren();
    void StopbuttonClick();
    void volgendestap(bool draw);
    void Timer1Timer();
    void SpeedButton3Click();
    void BitBtn4Click();
    void inforbuttonClick();
    void tekenbord();
    void tekenposities();

    const tsquaresgame& Model() const { return model_; }
    tsquaresgame& Model() { return model_; }
    const tsquaresboard& Geometry() const { return geometry_; }
    const canvas::tbitmap& BoardPicture() const { return board_; }
    const canvas::tbitmap& ShownPicture() const { return shown_; }
    common::SimulationRunBar& Run() { return *run_; }
    bool Percentages() const;
    bool DiceShown() const { return dicex_ >= 0; }
    int beeps = 0;  // the beeps of the walk, one a square

    QToolButton *infobutton, *okbutton;  // help and close as the design names them
    QToolButton* SpeedButton3;           // "Percentages"
    common::toverlaypaintbox* PaintBox1;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    tsquaresgame model_;
    tsquaresboard geometry_;
    canvas::tbitmap board_, shown_;
    QImage under1_, under2_;  // what lies under each die
    int dicex_ = -1, dicey_ = 0, dice2x_ = 0, dice2y_ = 0;
    std::string shownmessage_;
    // The catch-up's mark: the clock and the turns when the mode or the run state last changed.
    int64_t mark_ = 0;
    int32_t markturns_ = 0;
    int lastmode_ = -1, laststate_ = -1;
    bool lastrunning_ = false;

    void Frame(int square, canvas::TColor colour);
    void ShowThrow();
    void tekendobbelstenen();
    void RewriteCounts(const std::vector<int>& squares);
    void Changed();

    std::unique_ptr<common::SimulationRunBar> run_;
};

void startensquares();

}  // namespace stats
