// The roulette game of module 5008: ten players, each with a fixed bet (a kind of bet anchored
// at a number of the table), their assets and stake, play against the bank throw by throw until
// all are ruined. Plain C++: the window (ui/rouletteform.h) owns one and shows its players and
// the bank as bars.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

namespace stats {

inline constexpr int RoulettePlayers = 10;
inline constexpr int RouletteBetKinds = 11;
inline constexpr int32_t RouletteAssets = 300;
inline constexpr int32_t RouletteStake = 10;
inline constexpr int DoubleZero = -1;  // the pocket 00 while its throw is shown

// The bet kinds in the order of the players' lists: "single" .. "Colour".
// An edition may respell one (Tabulon Classic's "Color").
extern std::array<const char*, RouletteBetKinds> RouletteBetTexts;
// The net payout of a winning unit stake of the kind.
int RoulettePayout(int kind);
// The colour (1 or 2) of a number 1..36.
int RouletteColour(int n);
// The anchor of a bet of that kind on the table's number n (1..36), or -1 for a kind not known.
int bepaaleerste(int kind, int n);
// The numbers a bet covers, a flag per number 1..36 (0 never: no bet covers a zero).
using tcovered = std::bitset<37>;
tcovered CoveredNumbers(int kind, int anchor);
// The player's hint: the kind's text, ":" and the covered numbers joined by ",".
std::string BetHint(int kind, int anchor);
// The table's cell (column 0..11, row 0..2) holds this number.
inline int TableNumber(int col, int row) { return 3 * col + row + 1; }

struct troulettePlayer {
    int64_t assets = RouletteAssets;
    int64_t stake = RouletteStake;
    int kind = 0;
    int anchor = 1;
    // What Start copied for the run: the covered numbers and the multiplier.
    tcovered covered;
    int payout = 0;
    int ruin = 0;  // the throw that ruined the player, 0 while none
};

// One asset bar: shown or not, its width in pixels and whether it is red (the bank below 0).
struct troulettebar {
    bool visible = false;
    int width = 0;
    bool red = false;
};

class troulette {
public:
    explicit troulette(bool twozeros = false) : twozeros(twozeros) {}

    const bool twozeros;  // 0 and 00 on the wheel, else 0 only
    std::array<troulettePlayer, RoulettePlayers> players{};  // players 1..10 at 0..9
    int64_t bank = 0;
    int throws = 0;
    int pocket = 0;        // the last thrown pocket, DoubleZero for 00
    bool thrown = false;   // a pocket has been thrown since the window was made or cleared
    int inthegame = RoulettePlayers;

    // Each player a random kind of bet, anchored at a random number.
    void RandomStrategies();
    // Changes a player's kind, the anchor kept and made anew for the kind.
    void SetKind(int player, int kind);
    // A click on the table's number n moves the player's bet there.
    void Choose(int player, int n);
    tcovered Covered(int player) const;

    // Start of a run: every player's covered numbers and multiplier as they stand now.
    void Start();
    // The pocket of the next throw (00 as DoubleZero).
    int DrawPocket() const;
    // One throw: pays and collects every stake. True when it ruined the last player.
    bool Throw();
    bool Throw(int drawnpocket);
    int RuinedPlayers() const;

    // Every player the given assets and stake, the ruins forgotten.
    void Fill(int64_t assets, int64_t stake);
    // Fill, and the bank and the count of throws back to 0.
    void Clear(int64_t assets, int64_t stake);

    std::string PocketText() const;
    std::string ThrowsText() const;  // "..." before the first throw
    // Player 1..10, or the bank at 0, as a bar no wider than limit.
    troulettebar Bar(int i, int limit) const;
    // A ruined player's label, empty when it is not shown.
    std::string RuinText(int player) const;
};

}  // namespace stats
