/*
 * Plays the game for one token and counts where it lands. init lays the two decks and Start clears
 * the counts; both belong before the first throw. volgendestap rolls the dice and hands them to
 * Throw, which moves the token, applies the rule of three doubles and then lets card squares and
 * the go-to-jail square act. Each landing adds one to both visits and positions, so the visits sum
 * to positions and CountText can give shares. CatchUp runs many throws without keeping their
 * paths.
 */
#include "stats/modules/experiments/squaresgame.h"

#include <algorithm>

#include "platform/rtl/rtl.h"

namespace stats {

namespace {

// Written as 0xRRGGBB.
constexpr uint32_t Silver = 0xC0C0C0, Violet = 0xFF80FF, Aqua = 0x00FFFF, Fuchsia = 0xFF00FF, Orange = 0xFF8040,
                   Red = 0xFF0000, Yellow = 0xFFFF00, Olive = 0x808000, Blue = 0x0000FF;

// The index is the square's number, so the order must agree with IsChanceSquare, IsLedgerSquare
// and the card destinations. The second part of a name carries its own leading space.
const std::array<tsquare, SquaresCount> Board = {{
    {"Go", "", Silver},                    {"Mill", " Lane", Violet},
    {"General", " Ledger", Silver},        {"Brook", " Lane", Violet},
    {"Income", " Tax", Silver},            {"North", " Station", Silver},
    {"Oak", " Avenue", Aqua},              {"Chance", "", Silver},
    {"Elm", " Avenue", Aqua},              {"Cedar", " Avenue", Aqua},
    {"Jail", "", Silver},                  {"Linden", " Place", Fuchsia},
    {"Power", " Plant", Silver},           {"Maple", " Avenue", Fuchsia},
    {"Willow", " Avenue", Fuchsia},        {"East", " Station", Silver},
    {"Harbour", " Place", Orange},         {"General", " Ledger", Silver},
    {"River", " Avenue", Orange},          {"Lake", " Avenue", Orange},
    {"Free", " Parking", Silver},          {"Garden", " Avenue", Red},
    {"Chance", "", Silver},                {"Meadow", " Avenue", Red},
    {"Market", " Avenue", Red},            {"South", " Station", Silver},
    {"Castle", " Avenue", Yellow},         {"Bridge", " Avenue", Yellow},
    {"Water", " Tower", Silver},           {"Rose", " Gardens", Yellow},
    {"Go To", " Jail", Silver},            {"Hill", " Avenue", Olive},
    {"Upper Harbour", " Avenue", Olive},   {"General", " Ledger", Silver},
    {"Church", " Avenue", Olive},          {"West", " Station", Silver},
    {"Chance", "", Silver},                {"Palace Square", "", Blue},
    {"Luxury", " Tax", Silver},            {"Seafront", "", Blue},
}};

// A moving card: its destination (-3: three places back), the square the token must stand beyond
// for a pass of Go to count (-1: always, 40: never) and its message.
struct tcard {
    int destination;
    int passbeyond;
    const char* message;
};

// With East Station (15, 15) a token on 22 or 36 passes Go and one on 7 does not. Three places
// back leads from 7, 22 and 36 to 4, 19 and 33.
constexpr std::array<tcard, ChanceMoving> ChanceCards = {{
    {24, 24, "Chance: Continue to Market Avenue"},
    {39, 40, "Chance: Continue to Seafront"},
    {0, -1, "Chance: Go directly to GO"},
    {15, 15, "Chance: Continue to East Station"},
    {-3, 40, "Chance: Back three places"},
    {11, 11, "Chance: Continue to Linden Place"},
    {SquaresJail, 40, "Chance: Go directly to jail"},
}};

constexpr std::array<tcard, LedgerMoving> LedgerCards = {{
    {0, -1, "Ledger: Go  directly to GO"},
    {1, 1, "Ledger: Return to Mill Lane"},
    {SquaresJail, 40, "Funds: Go directly to jail"},
}};

// Distinct places out of 1..16, drawn one after the other from those left.
template <size_t N>
void Shuffle(std::array<int, N>& positions) {
    // A place drawn is erased, so no two cards share one: if index 3 comes up twice running, the
    // places are 4 and then 5. N must not exceed SquaresDeck, or the list runs empty.
    std::vector<int> left(SquaresDeck);
    for (int i = 0; i < SquaresDeck; ++i) left[size_t(i)] = i + 1;
    for (int& p : positions) {
        const int k = rtl::Random(int(left.size()));
        p = left[size_t(k)];
        left.erase(left.begin() + k);
    }
}

}  // namespace

const std::array<tsquare, SquaresCount>& SquaresBoard() { return Board; }

bool IsChanceSquare(int s) { return s == 7 || s == 22 || s == 36; }
bool IsLedgerSquare(int s) { return s == 2 || s == 17 || s == 33; }

tsquaresgame::tsquaresgame() { path.reserve(64); }

void tsquaresgame::init() {
    // The decks share one generator, so swapping these two lines would change the game that a
    // given seed produces.
    Shuffle(chance.positions);
    Shuffle(ledger.positions);
    chance.counter = ledger.counter = 0;
}

// The decks keep their order and counters here; only init lays them anew. The token starts on Go
// without a visit being counted.
void tsquaresgame::Start() {
    throws = turns = positions = passes = 0;
    visits.fill(0);
    position = 0;
    doubles = 0;
    path.clear();
    pathshown = false;
    message.clear();
}

// Records a landing but does not move the token; the caller sets position itself.
void tsquaresgame::Visit(int square) {
    path.push_back(square);
    ++visits[size_t(square)];
    ++positions;
}

template <class Deck, class Cards>
static bool PlayCard(tsquaresgame& g, Deck& deck, const Cards& cards) {
    const int k = deck.Draw();
    // A negative index means that the card drawn moves nobody, so the token stays and the message
    // is left as it was.
    if (k < 0) return false;
    const tcard& c = cards[size_t(k)];
    const int a = g.position;
    // Judged by the square the token leaves, so it comes before the move.
    if (c.passbeyond < 0 || a > c.passbeyond) ++g.passes;
    g.position = c.destination < 0 ? a + c.destination : c.destination;
    g.message = c.message;
    // A card that leads to its own square counts no landing, and returning false keeps the loop in
    // Throw from drawing again.
    if (g.position == a) return false;
    g.path.push_back(g.position);
    ++g.visits[size_t(g.position)];
    ++g.positions;
    return true;
}

bool tsquaresgame::ChanceCard() { return PlayCard(*this, chance, ChanceCards); }
bool tsquaresgame::LedgerCard() { return PlayCard(*this, ledger, LedgerCards); }

void tsquaresgame::volgendestap(bool draw) {
    // Two statements fix which die is drawn first; as arguments of one call their order would be
    // open.
    const int a = rtl::Random(6) + 1;
    const int b = rtl::Random(6) + 1;
    Throw(a, b, draw);
}

void tsquaresgame::Throw(int die1, int die2, bool draw) {
    // A throw after a double carries on the path of the same turn, provided that path was kept.
    // Otherwise the path starts again at the square the token stands on.
    if (doubles == 0 || !pathshown) {
        path.clear();
        path.push_back(position);
    }
    message.clear();
    // Throws that follow a double belong to the same turn, so throws can run ahead of turns.
    if (doubles == 0) ++turns;
    d1 = die1;
    d2 = die2;
    walkfrom = position;
    ++throws;
    // Tested before the wrap: from 38 a throw of 2 makes 40, which lands on Go and counts as a
    // pass.
    if (position + d1 + d2 > 39) ++passes;
    position = (position + d1 + d2) % SquaresCount;
    Visit(position);
    if (d1 == d2) {
        // The square of the third double is still counted as a landing, but the token is moved to
        // jail before the loop below, so that square does not act. Clearing doubles makes the next
        // throw a new turn.
        if (++doubles == 3) {
            if (position != SquaresJail) Visit(SquaresJail);
            position = SquaresJail;
            message = "Double three times. Go to jail";
            doubles = 0;
        }
    } else {
        doubles = 0;
    }
    // The square the token stands on acts once; a card that moves it makes the new square act in
    // turn (back three from 36 lands on a ledger square and draws its card once).
    for (bool moved = true; moved;) {
        moved = false;
        if (IsChanceSquare(position)) {
            moved = ChanceCard();
        } else if (IsLedgerSquare(position)) {
            moved = LedgerCard();
        } else if (position == SquaresGoToJail) {
            // No pass of Go is counted on this way, and moved stays false, so the loop ends here.
            position = SquaresJail;
            message = "Go to jail";
            Visit(SquaresJail);
        }
    }
    // Throw reads this next time to know whether the path still holds the earlier part of the
    // turn.
    pathshown = draw;
    if (!draw) path.clear();
}

int tsquaresgame::CatchUp(int64_t elapsed, int interval, int32_t markturns) {
    // The turns due by now less those played since the mark. With 1000 elapsed, an interval of 100
    // and 7 turns played, n is 3 and 4 throws follow.
    const int64_t n = rtl::Round(rtl::extended(elapsed) / std::max(1, interval) - (turns - markturns));
    if (n < 0) return 0;
    // The limit is applied in 64 bits, so a very long pause cannot overflow the int. As a throw
    // after a double adds no turn, k throws may give fewer than k turns; the next call makes up
    // for that.
    const int k = int(std::min<int64_t>(n, SquaresMostCatchUp)) + 1;
    for (int i = 0; i < k; ++i) volgendestap(false);
    return k;
}

std::string tsquaresgame::CountText(int square, bool percentages) const {
    const int32_t v = visits[size_t(square)];
    if (!percentages) return rtl::Format("%d", {v});
    // Before the first landing there is no share to give, and the division would be by zero.
    if (positions == 0) return "";
    // 3 visits out of 120 positions give 2.50.
    return rtl::Format("%.2f", {100.0L * v / positions});
}

std::vector<std::string> tsquaresgame::OutputLines(bool percentages) const {
    std::vector<std::string> lines{"Squares game ",
                                   rtl::Format("Number of turns %7d", {turns}),
                                   rtl::Format("Number of throws  %7d", {throws}),
                                   rtl::Format("Number of positions %7d", {positions}),
                                   rtl::Format("Number of times past Go %7d", {passes})};
    // Before the first throw the list holds just the heading and the four counters. A tab parts
    // name and count.
    if (positions > 0)
        for (int k = 0; k < SquaresCount; ++k) {
            const tsquare& s = Board[size_t(k)];
            lines.push_back(std::string(s.first) + " " + s.second + "\t" + CountText(k, percentages));
        }
    return lines;
}

}  // namespace stats
