// The fairground dice game of module 5013: six players A to F each stand on one of six cells,
// three dice are thrown, a player wins a coin for every die showing the cell's number and pays
// the bank one when none does. A game has three phases (choose, throw, pay). Plain C++: the
// window (ui/bankform.h) owns one and draws the board with bankdraw.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace stats {

inline constexpr int BankPlayers = 6;
inline constexpr int BankDice = 3;

class tbankgame {
public:
    std::array<int, BankPlayers> cells{};          // 0..5, shown as 1..6
    std::array<int, BankPlayers> matches{-1, -1, -1, -1, -1, -1};  // -1 before the game is paid
    std::array<int64_t, BankPlayers> balance{};
    int64_t bank = 0;
    std::array<int, BankDice> dice{-1, -1, -1};    // -1 not thrown, else 0..5
    int losers = 0;  // the bank's income of the game
    int paid = 0;    // the bank's outgo of the game
    int games = 0;   // games completed in the run
    int phase = 0;   // 0 choose, 1 throw, 2 pay
    std::string label;  // the game label

    void RandomCells();
    void OrderedCells();  // A on 1, ..., F on 6
    // A fresh run: the balances, the bank and the game's columns at 0, the first game's first phase next.
    void Start();
    // The phase under way, then the next; returns the phase performed.
    int volgendeworp();
    // Pays the game with the dice as they lie.
    void Pay();

    std::string maaklabel4(int n) const;
    // The game table (3 columns, rows 0..7) and the statistics table (8 columns, rows 0..2).
    std::string GameCell(int col, int row) const;
    std::string StatisticsCell(int col, int row) const;
};

}  // namespace stats
