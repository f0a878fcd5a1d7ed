// Tabulon Classic's fruit machine (module 5009): Tabulon's play window with its machine, prizes,
// clock, statistics and "Rollers and prices", as the simpler machine. A picture of the cabinet
// is stretched over the paint box and each play puts its three symbols into the reel windows at
// once: no lever animation, no blinking and no cost of each hour. A win in Step or Normal mode
// stays on screen for two seconds, during which no play starts.
#pragma once

#include <QTimer>
#include <array>

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/ui/speelfruitform.h"

namespace classic {

// The cabinet's own picture, 245 x 300 pixels, its reel openings empty.
const canvas::tbitmap& FruitMachinePicture();
inline constexpr int FruitPictureWidth = 245, FruitPictureHeight = 300;

// The reel windows on a paint box of W x H: the edges (128, 350)-(188, 412), (278, 350)-(338, 412)
// and (428, 350)-(488, 412) of a 654 x 641 box, scaled to W and H and rounded.
std::array<canvas::TRect, 3> FruitReelWindows(int W, int H);

inline constexpr int FruitHoldMs = 2000;

class Tspeelfruitform : public stats::Tspeelfruitform {
    Q_OBJECT

public:
    explicit Tspeelfruitform(QWidget* parent = nullptr);

    // One play: the clock, three draws in reel order, the symbols, the prize (or no row
    // selected), the labels and, for a win in Step or Normal mode, the hold.
    void gooien() override;
    // The end of the hold: the symbols drawn again and the run goes on.
    void EndHold();

    const std::array<canvas::TRect, 3>& ReelWindows() const { return reels_; }
    // The hold after a win (single shot, on the monotonic clock).
    QTimer Hold;

protected:
    void tekenfruit() override;
    void PullLever() override;
    void RunStopped() override;

private:
    std::array<canvas::TRect, 3> reels_{};

    void DrawReels();
};

void RegisterFruitModule();

}  // namespace classic
