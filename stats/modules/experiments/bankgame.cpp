/*
 * Plays the dice game in three steps, one per call of volgendeworp: clear the last result, throw,
 * pay. The cells the players stand on are chosen separately and must be set before paying.
 * Matches, losers and paid describe one game, while balance and bank add up until Start; the two
 * cell functions turn these into table text.
 */
#include "stats/modules/experiments/bankgame.h"

#include "platform/rtl/rtl.h"

namespace stats {

void tbankgame::RandomCells() {
    for (int& c : cells) c = rtl::Random(6);
}

void tbankgame::OrderedCells() {
    for (int i = 0; i < BankPlayers; ++i) cells[size_t(i)] = i;
}

void tbankgame::Start() {
    losers = paid = 0;
    balance.fill(0);
    bank = 0;
    // -1 means not yet paid, distinct from 0, which is a lost game.
    matches.fill(-1);
    phase = 0;
    games = 0;
}

std::string tbankgame::maaklabel4(int n) const {
    std::string s = "Game " + std::to_string(n) + "   " + "Throw";
    if (dice[0] >= 0) {
        s += ":";
        // Dice are stored from 0, so 1, 4, 4 reads "Throw:2-5-5".
        for (int d = 0; d < BankDice; ++d) s += (d ? "-" : "") + std::to_string(dice[size_t(d)] + 1);
    }
    return s;
}

int tbankgame::volgendeworp() {
    // The caller gets the step just carried out, not the next one.
    const int done = phase;
    switch (phase) {
        case 0:
            matches.fill(-1);
            losers = paid = 0;
            dice.fill(-1);
            label = maaklabel4(games + 1);
            break;
        case 1:
            for (int& d : dice) d = rtl::Random(6);
            break;
        default:
            Pay();
            // Built before games goes up, so the label keeps this game's number and now includes
            // the throw.
            label = maaklabel4(games + 1);
            break;
    }
    if (phase == 2) {
        phase = 0;
        ++games;
    } else {
        ++phase;
    }
    return done;
}

// A player gains one unit per matching die or loses one if none matches: dice 1, 4, 4 give cell 4
// two units. The bank takes the opposite amount, so bank plus balances stays zero.
void tbankgame::Pay() {
    losers = paid = 0;
    for (int i = 0; i < BankPlayers; ++i) {
        int m = 0;
        for (int d : dice)
            if (d == cells[size_t(i)]) ++m;
        matches[size_t(i)] = m;
        if (m > 0) {
            balance[size_t(i)] += m;
            bank -= m;
            paid += m;
        } else {
            balance[size_t(i)] -= 1;
            bank += 1;
            ++losers;
        }
    }
}

std::string tbankgame::GameCell(int col, int row) const {
    if (row == 0) return col == 1 ? "Profit" : col == 2 ? "Losses" : "";
    if (row >= 1 && row <= BankPlayers) {
        const int i = row - 1;
        if (col == 0) return std::string(1, char('A' + i)) + "-" + std::to_string(cells[size_t(i)] + 1);
        const int m = matches[size_t(i)];
        if (m < 0) return "";
        if (col == 1) return std::to_string(m);
        if (col == 2) return m > 0 ? "0" : "1";
        return "";
    }
    if (row == BankPlayers + 1) {
        if (col == 0) return "Bank";
        if (losers == 0 && paid == 0) return "";
        if (col == 1) return std::to_string(losers);
        if (col == 2) return std::to_string(paid);
    }
    return "";
}

std::string tbankgame::StatisticsCell(int col, int row) const {
    if (row == 0) {
        if (col == 0) return "Total";
        if (col >= 1 && col <= BankPlayers) return std::string(1, char('A' + col - 1));
        return col == BankPlayers + 1 ? "Bank" : "";
    }
    if (col == 0) return row == 1 ? "Profit" : row == 2 ? "Losses" : "";
    if (col < 1 || col > BankPlayers + 1) return "";
    const int64_t b = col <= BankPlayers ? balance[size_t(col - 1)] : bank;
    // The net balance goes in one row: -3 shows profit 0 and losses 3.
    if (row == 1) return b > 0 ? std::to_string(b) : "0";
    if (row == 2) return b <= 0 ? std::to_string(-b) : "0";
    return "";
}

}  // namespace stats
