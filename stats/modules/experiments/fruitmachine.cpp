/*
 * Builds the fixed fruit machine, works out what it pays on average, and plays it coin by coin.
 * BuildFruitMachine fills the symbol and prize lists; docalculations derives the cumulative stops,
 * the combinations of each prize and the expected fraction from them; gooien turns drawn positions
 * into symbols, a prize and running totals. The cumulative stops are shared state:
 * SymbolAtPosition reads what the last docalculations stored, so a change of stops needs a new
 * docalculations before the next play. The text methods at the end format the counters and prizes
 * without changing them.
 */
#include "stats/modules/experiments/fruitmachine.h"

#include <limits>

#include "stats/modules/experiments/fruitdraw.h"

namespace stats {

namespace {

struct tsymboldef {
    const char* name;
    int stops[FruitReels];
};

// Each reel's column of stops adds up to 22, which gives 22 · 22 · 22 = 10648 combinations.
constexpr tsymboldef SymbolTable[ReelSymbolCount] = {
    {"pineapple", {1, 1, 1}}, {"bar", {1, 8, 1}},  {"orange", {1, 4, 7}}, {"cherry", {1, 2, 1}},
    {"bell", {10, 3, 1}},     {"prune", {5, 1, 10}}, {"melon", {3, 3, 1}},
};

// The values index SymbolTable and the list built from it, so the names must keep the table's row
// order. Any lies outside that range and becomes a null symbol.
enum { Pineapple, Bar, Orange, Cherry, Bell, Prune, Melon, Any = -1 };

struct tprizedef {
    int reel[FruitReels];
    int payout;
};

// The order decides, because PrizeOf takes the first match: three cherries must win the row of 20
// before the cherry rows of 5 and 2, which they also satisfy, are looked at.
constexpr tprizedef PrizeTable[] = {
    {{Pineapple, Pineapple, Pineapple}, 200}, {{Bar, Bar, Bar}, 100},          {{Melon, Melon, Melon}, 50},
    {{Orange, Orange, Orange}, 20},           {{Cherry, Cherry, Cherry}, 20},  {{Bell, Bell, Bell}, 20},
    {{Prune, Prune, Prune}, 20},              {{Cherry, Cherry, Any}, 5},      {{Any, Cherry, Cherry}, 5},
    {{Cherry, Any, Cherry}, 5},               {{Cherry, Any, Any}, 2},         {{Any, Cherry, Any}, 2},
    {{Any, Any, Cherry}, 2},                  {{Bell, Bell, Bar}, 18},         {{Bar, Bell, Bell}, 18},
    {{Prune, Prune, Bar}, 14},                {{Bar, Prune, Prune}, 14},       {{Orange, Orange, Bar}, 10},
    {{Bar, Orange, Orange}, 10},
};

}  // namespace

void BuildFruitMachine(tsymbollist& symbols, tprizelist& prizes) {
    symbols.clear();
    prizes.clear();
    for (int i = 0; i < ReelSymbolCount; ++i) {
        const tsymboldef& d = SymbolTable[i];
        auto s = std::make_unique<tschijf>(d.name, d.stops[0], d.stops[1], d.stops[2]);
        s->picture.Assign(ReelSymbolPicture(i));
        symbols.push_back(std::move(s));
    }
    // Prizes point at symbols owned by the symbol list, so the symbols are made first and must
    // live as long as the prizes refer to them.
    auto symbol = [&](int k) -> const tschijf* { return k == Any ? nullptr : symbols[size_t(k)].get(); };
    for (const tprizedef& d : PrizeTable)
        prizes.push_back(std::make_unique<tprijs>(symbol(d.reel[0]), d.payout, symbol(d.reel[1]), symbol(d.reel[2])));
}

std::array<int64_t, FruitReels> ReelTotals(const tsymbollist& symbols) {
    std::array<int64_t, FruitReels> t{};
    for (const auto& s : symbols)
        for (int r = 0; r < FruitReels; ++r) t[size_t(r)] += s->counts[size_t(r)];
    return t;
}

std::optional<extended> docalculations(const tsymbollist& symbols, const tprizelist& prizes) {
    std::array<int64_t, FruitReels> t{};
    for (const auto& s : symbols)
        for (int r = 0; r < FruitReels; ++r) {
            t[size_t(r)] += s->counts[size_t(r)];
            // The running total up to and including this symbol; the first reel of the fixed
            // machine gives 1, 2, 3, 4, 14, 19, 22.
            s->cumulative[size_t(r)] = t[size_t(r)];
        }
    // Products of three totals: extended holds them exactly up to 2^64, far beyond any reel.
    const extended all = extended(t[0]) * extended(t[1]) * extended(t[2]);
    extended e = 0;
    for (size_t k = 0; k < prizes.size(); ++k) {
        tprijs& p = *prizes[k];
        // Combinations before precedence: the stops of a named symbol, or the whole reel where any
        // symbol will do. Cherry, cherry, any gives 1 · 2 · 22 = 44.
        int64_t c = 1;
        for (int r = 0; r < FruitReels; ++r)
            c *= p.symbols[size_t(r)] ? p.symbols[size_t(r)]->counts[size_t(r)] : t[size_t(r)];
        // The earlier prizes are already reduced themselves, so nothing is taken off twice.
        // Cherry, any, any starts at 1 · 22 · 22 = 484 and loses 2 for three cherries and 42 and
        // 20 for the two pairs with a cherry on the first reel, which leaves 420.
        for (size_t j = 0; j < k; ++j) {
            bool contained = true;
            for (int r = 0; r < FruitReels; ++r)
                if (p.symbols[size_t(r)] && prizes[j]->symbols[size_t(r)] != p.symbols[size_t(r)]) contained = false;
            if (contained) c -= prizes[j]->combinations;
        }
        p.combinations = c;
        if (all > 0) e += extended(p.payout) * extended(c) / all;
    }
    // With an empty reel the stops and combinations are still filled in; only the expectation is
    // withheld, since it would divide by zero.
    if (all <= 0) return std::nullopt;
    return e;
}

std::string ExpectedPercentage(const std::optional<extended>& e) {
    return e ? rtl::Format("%.2f", {100 * *e}) : std::string();
}

int SymbolAtPosition(const tsymbollist& symbols, int reel, int64_t position) {
    // A symbol without stops has the same cumulative value as the one before it and is passed
    // over. On the first reel position 3 gives cherry (4 > 3) and position 4 gives bell (14 > 4).
    for (size_t i = 0; i < symbols.size(); ++i)
        if (symbols[i]->cumulative[size_t(reel)] > position) return int(i);
    return -1;
}

int PrizeOf(const tprizelist& prizes, const std::array<const tschijf*, FruitReels>& reels) {
    for (size_t k = 0; k < prizes.size(); ++k) {
        bool match = true;
        for (int r = 0; r < FruitReels; ++r) {
            const tschijf* s = prizes[k]->symbols[size_t(r)];
            // Symbols are compared by address, not by name, so the reels must point into the same
            // symbol list as the prizes.
            if (s && s != reels[size_t(r)]) match = false;
        }
        if (match) return int(k);
    }
    return -1;
}

int64_t RandomStop(int64_t n) {
    if (n <= 0) return 0;
    if (n <= std::numeric_limits<int32_t>::max()) return rtl::Random(int32_t(n));
    // Beyond 32 bits: rejection of the top slice keeps the draw uniform.
    const uint64_t un = uint64_t(n), limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % un;
    // limit is a multiple of n, so every remainder occurs equally often among the accepted values;
    // a plain modulo would favour the low ones.
    uint64_t x;
    do x = rtl::RandomBits();
    while (x >= limit);
    return int64_t(x % un);
}

std::string PrizeSymbolName(const tprijs& prize, int reel) {
    const tschijf* s = prize.symbols[size_t(reel)];
    return s ? s->name : "---";
}

tfruitplay::tfruitplay() {
    BuildFruitMachine(symbols, prizes);
    docalculations();
}

// The qualified name is needed: inside the class docalculations alone finds this member, which
// hides the free function.
void tfruitplay::docalculations() { expected = stats::docalculations(symbols, prizes); }

void tfruitplay::Start() {
    counter = 0;
    totalpayout = 0;
    hourpayout = 0;
    hours.assign(FirstHourTable, 0);
    won = false;
    for (auto& p : prizes) p->hits = 0;
}

// An index of -1, or one past the end of the present list, gives null.
const tschijf* tfruitplay::Reel(int r) const {
    const int k = reels[size_t(r)];
    return k >= 0 && size_t(k) < symbols.size() ? symbols[size_t(k)].get() : nullptr;
}

// The cumulative stops are those of the last docalculations: the design changes only between runs
// and Start checks the machine again.
tfruitresult tfruitplay::gooien() {
    // expected is empty if the last docalculations found a reel without stops; the result then
    // says not played and no counter moves.
    if (!expected) return {};
    const auto t = ReelTotals(symbols);
    std::array<int64_t, FruitReels> positions{};
    for (int r = 0; r < FruitReels; ++r) positions[size_t(r)] = RandomStop(t[size_t(r)]);
    return gooien(positions);
}

tfruitresult tfruitplay::gooien(const std::array<int64_t, FruitReels>& positions) {
    tfruitresult result;
    const auto t = ReelTotals(symbols);
    if (t[0] <= 0 || t[1] <= 0 || t[2] <= 0) return result;  // a reel without stops shows nothing
    result.played = true;
    ++counter;
    std::array<const tschijf*, FruitReels> shown{};
    for (int r = 0; r < FruitReels; ++r) {
        reels[size_t(r)] = SymbolAtPosition(symbols, r, positions[size_t(r)]);
        shown[size_t(r)] = Reel(r);
    }
    won = false;
    const int k = PrizeOf(prizes, shown);
    if (k >= 0) {
        tprijs& p = *prizes[size_t(k)];
        totalpayout += p.payout;
        hourpayout += p.payout;
        ++p.hits;
        // Set on a win only, so after a losing play it still names the previous winning row, while
        // won and result.prize describe the present play.
        lastprize = k;
        won = true;
        result.prize = k;
    }
    const int64_t g = playsperhour;
    if (g > 0 && counter % g == 0) {
        const int64_t h = counter / g;
        // The table grows by five entries until the hour fits.
        while (h >= int64_t(hours.size())) {
            hours.resize(hours.size() + HourTableGrowth, 0);
            result.grew = true;
        }
        // Each play stakes one coin, so g is also the hour's stake: 570 coins won in 600 plays are
        // stored as -30.
        hours[size_t(h)] = extended(hourpayout - g);
        hourpayout = 0;
        result.hourdone = true;
        result.hour = int(h);
    }
    return result;
}

int64_t tfruitplay::Minutes() const {
    if (playsperhour <= 0) return 0;
    return rtl::Round(extended(counter) * 60 / extended(playsperhour));
}

std::string tfruitplay::StatisticsCaption() const { return "Statistics of  " + std::to_string(counter) + " " + "games."; }

std::string tfruitplay::TotalPayoutText() const { return " " + std::to_string(totalpayout); }

// One coin a play makes counter the total stake as well, so comparing it with totalpayout tells
// profit from loss.
std::string tfruitplay::ProfitCaption() const {
    if (totalpayout > counter) return "Total profit ";
    if (totalpayout == counter) return "Quits";
    return "Total losses ";
}

// The amount carries no sign; the caption, chosen by the same comparisons, tells which way it
// goes.
std::string tfruitplay::ProfitAmount() const {
    if (totalpayout > counter) return " " + std::to_string(totalpayout - counter);
    if (totalpayout == counter) return "";
    return " " + std::to_string(counter - totalpayout);
}

std::string tfruitplay::ObservedText(bool percentsign) const {
    if (counter == 0) return "";
    return rtl::Format(" %.2f", {100 * extended(totalpayout) / extended(counter)}) + (percentsign ? " %" : "");
}

// Net result divided by hours played, negative for a loss: 1200 plays at 600 an hour that won 1140
// coins give -60 / 2 = -30.00.
std::string tfruitplay::CostPerHourText() const {
    if (counter == 0 || playsperhour <= 0) return "";
    return rtl::Format("  %.2f", {extended(totalpayout - counter) / (extended(counter) / extended(playsperhour))});
}

std::string tfruitplay::HourText(int h) const {
    if (h < 0 || size_t(h) >= hours.size()) return "";
    return rtl::Format("%.2f", {hours[size_t(h)]});
}

// Row r shows prize r - 1 and columns 1 to 3 show reels 0 to 2; a cell outside the table is empty.
std::string tfruitplay::PrizeCell(int col, int row) const {
    static const char* const header[5] = {"Numbers", "Roll 1", "Roll 2", "Roll 3", "Price"};
    if (row == 0) return col >= 0 && col < 5 ? header[col] : "";
    if (row < 1 || size_t(row) > prizes.size()) return "";
    const tprijs& p = *prizes[size_t(row - 1)];
    if (col == 0) return std::to_string(p.hits);
    if (col >= 1 && col <= 3) return PrizeSymbolName(p, col - 1);
    if (col == 4) return std::to_string(p.payout);
    return "";
}

}  // namespace stats
