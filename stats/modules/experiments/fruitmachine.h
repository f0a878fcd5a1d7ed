// The fruit machine of module 5009: seven reel symbols with their stops on each of the three
// reels, nineteen prizes in order of precedence, the expected pay-out of the design, and the play
// of the play window (one coin a play, the clock, the hour table and the running statistics).
// Plain C++: the play window (ui/speelfruitform.h) owns one; the design window (ui/fruitform.h)
// edits its lists in place; fruitdraw.h draws the cabinet, the clock and the symbols.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "stats/draw/drawing.h"

namespace stats {

using rtl::extended;

inline constexpr int FruitReels = 3;
inline constexpr int32_t DefaultPlaysPerHour = 600;
inline constexpr int FirstHourTable = 6;   // entries of the hour table at Start (hours 1..5 and room)
inline constexpr int HourTableGrowth = 5;

using tsymbollist = std::vector<std::unique_ptr<tschijf>>;
using tprizelist = std::vector<std::unique_ptr<tprijs>>;

// The machine as the play window builds it: the symbols "pineapple" .. "melon" with their
// pictures and the nineteen prizes of the fixed table.
void BuildFruitMachine(tsymbollist& symbols, tprizelist& prizes);

// Fills every symbol's cumulative stops and every prize's winning combinations and gives the
// expected pay-out as a fraction of the stakes; none while a reel has no stops (no play is then
// possible). An earlier prize that a later one contains (it names the same symbol on every reel
// the later one names) takes its combinations away from the later one, so each combination
// counts for the first prize it wins.
std::optional<extended> docalculations(const tsymbollist& symbols, const tprizelist& prizes);
// The reel totals (stops summed over the symbols).
std::array<int64_t, FruitReels> ReelTotals(const tsymbollist& symbols);
// The percentage as the windows write it: "%.2f" of 100 E, empty when there is none.
std::string ExpectedPercentage(const std::optional<extended>& e);

// The symbol at a drawn position 0 .. total - 1 of the reel: the first whose cumulative stops
// (as docalculations filled them) exceed it; -1 for none.
int SymbolAtPosition(const tsymbollist& symbols, int reel, int64_t position);
// The first prize whose entries each name the reel's symbol or any; -1 for no prize.
int PrizeOf(const tprizelist& prizes, const std::array<const tschijf*, FruitReels>& reels);

// A uniform draw 0 .. n - 1 from the program's generator, also for totals beyond 32 bits.
int64_t RandomStop(int64_t n);

struct tfruitresult {
    bool played = false;
    int prize = -1;        // the prize won, -1 for none
    bool hourdone = false; // this play completed an hour
    int hour = 0;          // that hour
    bool grew = false;     // and the hour table grew for it
};

class tfruitplay {
public:
    tfruitplay();

    tsymbollist symbols;
    tprizelist prizes;
    std::optional<extended> expected;

    int32_t playsperhour = DefaultPlaysPerHour;
    int64_t counter = 0;      // plays of the run
    int64_t totalpayout = 0;  // coins won in the run
    int64_t hourpayout = 0;   // coins won in the hour under way
    // The hour table: entry h (from 1) is hour h's winnings less its stakes; entry 0 stays 0.
    std::vector<extended> hours = std::vector<extended>(FirstHourTable, 0);
    std::array<int, FruitReels> reels{-1, -1, -1};  // the symbols shown, -1 before the first play
    bool won = false;
    int lastprize = -1;  // the prize row that stays selected

    // The expected percentage again, after the design changed.
    void docalculations();
    // A fresh run: no plays, no winnings, the hour table and every prize's hits back to 0.
    void Start();
    // One play of one coin; nothing while a reel has no stops.
    tfruitresult gooien();
    tfruitresult gooien(const std::array<int64_t, FruitReels>& positions);
    const tschijf* Reel(int r) const;

    // The clock: minutes of play, round(plays · 60 / plays per hour); 0 while no hour can pass.
    int64_t Minutes() const;

    // The statistics as the window writes them.
    std::string StatisticsCaption() const;  // "Statistics of  n games."
    std::string TotalPayoutText() const;
    std::string ProfitCaption() const;      // "Total profit ", "Quits" or "Total losses "
    std::string ProfitAmount() const;
    std::string ObservedText(bool percentsign = true) const;  // empty before the first play
    std::string CostPerHourText() const;    // empty before the first play and at 0 plays an hour
    std::string HourText(int h) const;      // "%.2f" of hour h's entry

    // The prize table's cell: header row 0, then a row per prize (hits, the three symbols, payout).
    std::string PrizeCell(int col, int row) const;
};

// A prize's symbol on a reel as the tables show it: its name, "---" for any.
std::string PrizeSymbolName(const tprijs& prize, int reel);

}  // namespace stats
