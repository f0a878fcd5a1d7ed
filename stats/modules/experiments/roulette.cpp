/*
 * Plays roulette for a fixed row of players. A bet is kept as a kind and an anchor, and
 * CoveredNumbers expands that pair into a set of numbers. Start copies the set and the multiplier
 * into each player, and Throw settles with those copies alone, so a bet changed during a run
 * counts only after the next Start, and without a Start no number wins. The text and bar functions
 * read the state that Throw leaves.
 */
#include "stats/modules/experiments/roulette.h"

#include <algorithm>

#include "platform/rtl/rtl.h"

namespace stats {

std::array<const char*, RouletteBetKinds> RouletteBetTexts = {
    "single", "two vertical", "two horizontal", "trio",        "four",   "six",
    "twelve", "row(12)",      "odd or even",    "eighteen",    "Colour"};

namespace {

// Indexed by kind, in the same order as RouletteBetTexts and the switches below. Each value is 36
// divided by the numbers covered, less the stake itself: a trio gives 36 / 3 - 1 = 11.
constexpr int Payouts[RouletteBetKinds] = {35, 17, 17, 11, 8, 5, 2, 2, 1, 1, 1};

// The numbers of colour 1; the other eighteen have colour 2.
constexpr int ColourOne[18] = {1, 3, 5, 7, 9, 12, 14, 18, 19, 21, 23, 24, 25, 27, 30, 32, 34, 36};

// Out-of-range player numbers go to the nearest player: 0 gives index 0 and 11 gives index 9, so
// the array index stays valid.
int Player(int i) { return std::clamp(i, 1, RoulettePlayers) - 1; }

}  // namespace

int RoulettePayout(int kind) { return kind >= 0 && kind < RouletteBetKinds ? Payouts[kind] : 0; }

int RouletteColour(int n) {
    return std::find(std::begin(ColourOne), std::end(ColourOne), n) != std::end(ColourOne) ? 1 : 2;
}

int bepaaleerste(int kind, int n) {
    switch (kind) {
        case 0: return n;
        case 1: return n % 3 == 0 ? n - 1 : n;
        // The pair is n and n + 3, so a number in the last column moves back one: 35 gives 32,
        // covering 32 and 35.
        case 2: return n < 34 ? n : n - 3;
        case 3: return 3 * ((n - 1) / 3) + 1;
        case 4: {
            // The square needs a number above and a column to the right, so both edges are
            // corrected: 36 becomes 35, then 32, covering 32, 33, 35 and 36.
            const int m = n % 3 == 0 ? n - 1 : n;
            return m < 34 ? m : m - 3;
        }
        case 5: return n > 33 ? 31 : 3 * ((n - 1) / 3) + 1;
        case 6: return 12 * ((n - 1) / 12) + 1;
        case 7: return ((n - 1) % 3) + 1;
        case 8: return n % 2 == 1 ? 1 : 2;
        case 9: return n > 18 ? 19 : 1;
        case 10: return RouletteColour(n);
        default: return -1;
    }
}

tcovered CoveredNumbers(int kind, int anchor) {
    tcovered c;
    // Anchoring again accepts a raw table number and leaves a stored anchor as it is. This holds
    // for colours too: number 1 has colour 1 and number 2 has colour 2.
    const int b = bepaaleerste(kind, anchor);
    auto set = [&](int n) {
        if (n >= 1 && n <= 36) c.set(size_t(n));
    };
    switch (kind) {
        case 0: set(b); break;
        case 1: set(b); set(b + 1); break;
        case 2: set(b); set(b + 3); break;
        case 3: for (int k = 0; k < 3; ++k) set(b + k); break;
        case 4: set(b); set(b + 1); set(b + 3); set(b + 4); break;
        case 5: for (int k = 0; k < 6; ++k) set(b + k); break;
        case 6: for (int k = 0; k < 12; ++k) set(b + k); break;
        case 7: for (int k = 0; k < 12; ++k) set(b + 3 * k); break;
        case 8: for (int n = b == 1 ? 1 : 2; n <= 36; n += 2) set(n); break;
        case 9: for (int k = 0; k < 18; ++k) set(b + k); break;
        case 10: for (int n = 1; n <= 36; ++n) if (RouletteColour(n) == b) set(n); break;
        default: break;
    }
    return c;
}

std::string BetHint(int kind, int anchor) {
    std::string s = kind >= 0 && kind < RouletteBetKinds ? RouletteBetTexts[size_t(kind)] : "";
    s += ":";
    const tcovered c = CoveredNumbers(kind, anchor);
    bool first = true;
    for (int n = 1; n <= 36; ++n) {
        if (!c.test(size_t(n))) continue;
        if (!first) s += ",";
        s += std::to_string(n);
        first = false;
    }
    return s;
}

void troulette::RandomStrategies() {
    for (auto& p : players) {
        p.kind = rtl::Random(RouletteBetKinds);
        p.anchor = bepaaleerste(p.kind, rtl::Random(36) + 1);
    }
}

void troulette::SetKind(int player, int kind) {
    troulettePlayer& p = players[size_t(Player(player))];
    p.kind = std::clamp(kind, 0, RouletteBetKinds - 1);
    // The new anchor is made from the old anchor, not from the number first clicked: a single on
    // 17 becomes the twelve from 13, and going back to single then gives 13.
    p.anchor = bepaaleerste(p.kind, std::clamp(p.anchor, 1, 36));
}

void troulette::Choose(int player, int n) {
    troulettePlayer& p = players[size_t(Player(player))];
    p.anchor = bepaaleerste(p.kind, std::clamp(n, 1, 36));
}

tcovered troulette::Covered(int player) const {
    const troulettePlayer& p = players[size_t(Player(player))];
    return CoveredNumbers(p.kind, p.anchor);
}

void troulette::Start() {
    for (auto& p : players) {
        p.payout = RoulettePayout(p.kind);
        p.covered = CoveredNumbers(p.kind, p.anchor);
    }
}

// With two zeros the draw runs from -1, which is DoubleZero, to 36; otherwise from 0 to 36.
int troulette::DrawPocket() const { return twozeros ? rtl::Random(38) - 1 : rtl::Random(37); }

bool troulette::Throw() { return Throw(DrawPocket()); }

bool troulette::Throw(int drawnpocket) {
    pocket = drawnpocket;
    thrown = true;
    const int p = pocket == DoubleZero ? 0 : pocket;  // 00 takes the stakes as 0 does
    ++throws;
    // Counted afresh on each throw, leaving out players ruined earlier as well as those ruined
    // now.
    inthegame = RoulettePlayers;
    for (auto& pl : players) {
        if (pl.assets < 1) {
            --inthegame;
            continue;
        }
        // A player short of the full stake bets what is left: with assets 7 and stake 10, a loss
        // takes 7 and leaves exactly 0.
        const int64_t s = std::min(pl.stake, pl.assets);
        if (p != 0 && pl.covered.test(size_t(p))) {
            pl.assets += s * pl.payout;
            bank -= s * pl.payout;
        } else {
            pl.assets -= s;
            bank += s;
            if (pl.assets < 1) {
                pl.ruin = throws;
                --inthegame;
            }
        }
    }
    return inthegame == 0;
}

int troulette::RuinedPlayers() const {
    return int(std::count_if(players.begin(), players.end(), [](const troulettePlayer& p) { return p.assets < 1; }));
}

void troulette::Fill(int64_t assets, int64_t stake) {
    for (auto& p : players) {
        p.assets = assets;
        p.stake = stake;
        p.ruin = 0;
    }
}

void troulette::Clear(int64_t assets, int64_t stake) {
    Fill(assets, stake);
    throws = 0;
    bank = 0;
    thrown = false;
}

std::string troulette::PocketText() const {
    if (!thrown) return "";
    return pocket == DoubleZero ? "00" : std::to_string(pocket);
}

std::string troulette::ThrowsText() const { return throws == 0 ? "..." : std::to_string(throws); }

troulettebar troulette::Bar(int i, int limit) const {
    troulettebar b;
    limit = std::max(limit, 0);
    if (i == 0) {
        // The bank's bar: lime for a profit, red (its width the loss) once it has paid out more.
        b.visible = bank != 0;
        b.red = bank <= 0;
        // One pixel stands for four units, cut off at the limit while still 64 bits wide: a bank
        // of -350 gives 87.
        b.width = int(std::min<int64_t>((bank < 0 ? -bank : bank) / 4, limit));
        return b;
    }
    const int64_t a = players[size_t(Player(i))].assets;
    b.visible = a > 0;
    b.width = b.visible ? int(std::min<int64_t>(a / 4, limit)) : 0;
    return b;
}

std::string troulette::RuinText(int player) const {
    const troulettePlayer& p = players[size_t(Player(player))];
    // Assets of 0 set by Fill give no label, because ruin is recorded only by a losing throw.
    if (p.assets > 0 || p.ruin <= 0) return "";
    return "after " + std::to_string(p.ruin) + " " + " throws.";
}

}  // namespace stats
