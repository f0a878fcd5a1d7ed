// The board of the dice game against the bank: six cells in two rows, the players as yellow
// ovals on their cells, and the thrown dice (white faces, 32 pixels) on the cells of their values.
#pragma once

#include <array>

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/bankgame.h"

namespace stats {

inline constexpr int BankDieSize = 32;

struct tbankboard {
    int c = 0, q = 0, u = 0, t = 0, s = 0;
    // Cell k's left edge and top.
    int CellLeft(int k) const { return c - 3 * u + ((2 * k) % 6) * u; }
    int CellTop(int k) const { return 2 * q * (k / 3); }
    std::array<canvas::TRect, BankPlayers> players{};  // the ovals as drawn
    std::array<canvas::TPoint, BankDice> dice{};       // top left of each die drawn
};

tbankboard tekenautos(const tbankgame& m, canvas::tcanvas& c, int width, int height);

}  // namespace stats
