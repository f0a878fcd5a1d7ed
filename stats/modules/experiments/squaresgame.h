// The Squares game of module 5007: one token walks round a board of 40 squares, throw after throw,
// with two dice, the doubles rule, two decks of 16 cards (Chance and the General Ledger) that move
// it, and the Go To Jail square; every square the token lands on is counted, so pupils see why
// some streets are visited more often than others. Plain C++: the window (ui/squaresform.h) owns
// one and draws the board with squaresdraw.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace stats {

inline constexpr int SquaresCount = 40;
inline constexpr int SquaresDeck = 16;
inline constexpr int SquaresJail = 10;
inline constexpr int SquaresGoToJail = 30;
inline constexpr int SquaresMostCatchUp = 1000;  // throws of one Fast tick beyond the first

struct tsquare {
    const char* first;   // the first line of the name
    const char* second;  // the second part, "" when none
    uint32_t colour;     // 0xRRGGBB
};

// The squares in the order of play, Go first.
const std::array<tsquare, SquaresCount>& SquaresBoard();
bool IsChanceSquare(int square);  // 7, 22, 36
bool IsLedgerSquare(int square);  // 2, 17, 33

// A deck of 16 cards taken in a cyclic order; `positions` holds the place (1..16) of each of its
// moving cards, the others move nothing.
template <int N>
struct tsquaresdeck {
    int counter = 0;  // 0 before the first card, then 1..16
    std::array<int, N> positions{};
    // The next card: the index of the moving card at that place, or -1.
    int Draw() {
        counter = counter % SquaresDeck + 1;
        for (int i = 0; i < N; ++i)
            if (positions[size_t(i)] == counter) return i;
        return -1;
    }
};

inline constexpr int ChanceMoving = 7;  // Market, Seafront, Go, East Station, back three, Linden, jail
inline constexpr int LedgerMoving = 3;  // Go, Mill Lane, jail

class tsquaresgame {
public:
    tsquaresgame();

    int position = 0;
    int doubles = 0;  // doubles thrown in a row in the current turn
    std::array<int32_t, SquaresCount> visits{};
    int32_t positions = 0;  // the total of the visits
    int32_t throws = 0, turns = 0, passes = 0;
    // The squares of the current turn, the first where it began; pathshown false after a throw
    // made without drawing.
    std::vector<int> path;
    bool pathshown = false;
    int d1 = 0, d2 = 0;   // the last throw's dice
    int walkfrom = 0;     // the square the last throw started from
    std::string message;  // of the last throw; empty when nothing special happened

    tsquaresdeck<ChanceMoving> chance;
    tsquaresdeck<LedgerMoving> ledger;

    // Both decks shuffled (the moving cards on distinct random places) and restarted.
    void init();
    // A fresh run: every counter 0, the token on Go. No throw is made.
    void Start();
    // One throw with random dice; with draw false the path is not kept (Fast mode).
    void volgendestap(bool draw);
    // One throw with these dice (1..6 each).
    void Throw(int die1, int die2, bool draw);
    // Fast mode: the throws a clock of `interval` ms owes `elapsed` ms after the mark, counted in
    // turns since `markturns`; when any are owed (at least 0) they and one more are made without
    // drawing, at most SquaresMostCatchUp + 1. Returns the throws made.
    int CatchUp(int64_t elapsed, int interval, int32_t markturns);

    // The output's lines: the header, the four counters and, when there are positions, one line a
    // square with its visits or, with percentages, 100 * visits / positions.
    std::vector<std::string> OutputLines(bool percentages) const;
    // A square's count as the board shows it ("" in percentages while there are no positions).
    std::string CountText(int square, bool percentages) const;

private:
    void Visit(int square);
    bool ChanceCard();  // true when the card moved the token
    bool LedgerCard();
};

}  // namespace stats
